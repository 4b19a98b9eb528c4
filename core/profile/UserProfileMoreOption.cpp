/*
 * Puts up a dimmed, modal layer at once and fills it only when the user details reply arrives. The
 * record from that reply decides whether the first button reads as a block or an unblock, and it
 * is also handed to the block and report popups. Taps reach one handler that tells the buttons
 * apart by tag. Unblocking sends a request, and its reply updates the profile underneath before
 * the menu closes itself.
 */
#include "core/profile/UserProfileMoreOption.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/BlockUser.h"
#include "core/profile/ReportPopUpLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kBlockZ = 100;
constexpr int kReportZ = 10000;
enum Option { kBlock = 1, kReport, kShare };

}  // namespace

UserProfileMoreOption* UserProfileMoreOption::create(int opener, int tableSource, const std::string& userToken) {
    auto* menu = make<UserProfileMoreOption>();
    menu->setContentSize(eng::Director::get().visibleSize());
    dimAsModal(menu);
    claimAllTouches(menu);
    consumeBackKey(menu, [menu] { menu->removeLayer(nullptr); });
    menu->opener = opener;
    menu->tableSource = tableSource;
    menu->token = userToken;
    // The profile screen carries this same node name, so a lookup by name alone does not tell the
    // two apart.
    menu->setName(UserProfileLayer::kNodeName);
    auto* shield = DisableLayer::create(menu->contentSize(), false, nullptr);
    shield->setOpacity(0);
    menu->addChild(shield);
    menu->blocker = shield;
    ApiFunctions().sendGetUserDetailsCall(
        onResult(menu, [menu](const eng::Json& result) { menu->onGetUserDetailsComplete(result); }), userToken, true,
        true, true);
    return menu;
}

// Serves the cross button, the back key and a finished unblock. The shield's handle is tested
// first because the shield may already be gone.
void UserProfileMoreOption::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    removeFromParent();
}

// Anything but a JSON object leaves the layer as create() made it: dimmed, without a panel, and
// closable by the back key.
void UserProfileMoreOption::onGetUserDetailsComplete(const eng::Json& result) {
    if (!result.isObject()) return;
    record = result;
    showUserDetails();
}

void UserProfileMoreOption::showUserDetails() {
    // With a visible origin of (0, 60) the canvas goes to (0, -60), so the design point (0, 60)
    // falls on this layer's own corner.
    eng::Node* root = adoptCanvas(this, "creator/MessagePopups.ccreator");
    // The layout is drawn for the whole design; this layer starts at the visible corner.
    if (root) root->setPosition(eng::Vec2{} - eng::Director::get().visibleOrigin());
    eng::Node* panel = root ? root->find<eng::Node>("MessagePopups/UserMoreOption") : nullptr;
    if (!panel) return;
    panel->setVisible(true);
    const std::pair<const char*, int> options[] = {
        {"blockUserBtn", kBlock}, {"reportUserBtn", kReport}, {"shareProfileBtn", kShare}};
    // Each button is looked up by name and skipped when the layout lacks it; the tag set here is
    // what optionsClickCall() later reads.
    for (const auto& [name, tag] : options) {
        if (auto* button = panel->child<eng::Button>(name)) {
            button->setTag(tag);
            button->onTap([this](eng::Widget* sender) { optionsClickCall(sender); });
        }
    }
    if (auto* cross = panel->child<eng::Button>("crossBtn")) cross->onTap([this] { removeLayer(nullptr); });
    if (viewerBlocked()) {
        if (auto* block = panel->child<eng::Button>("blockUserBtn")) block->setTitleText("Unblock");
    }
}

// The field "is_blocked" is matched against a user token, not read as a yes or no. An empty value
// is ruled out first, so it can never count as a match.
bool UserProfileMoreOption::viewerBlocked() const {
    const std::string blocked = hostValue::recordText(record, "is_blocked");
    return !blocked.empty() && Common::checkStringMatch(blocked, ApiFunctions::getUserDetails("user_token", 4));
}

void UserProfileMoreOption::optionsClickCall(eng::Node* sender) {
    if (sender->tag() == kBlock) showBlockPopup();
    if (sender->tag() == kReport) showReportPopup();
}

void UserProfileMoreOption::showBlockPopup() {
    // The same test chose the button's title, so the tap does what the title says: unblocking goes
    // straight to the server, while blocking asks for confirmation first.
    if (viewerBlocked()) return callToUnblockUser();
    auto* confirm = BlockUser::createScene(record);
    confirm->setAnchor({0, 0});
    addChild(confirm, kBlockZ);
}

void UserProfileMoreOption::showReportPopup() {
    auto* report = ReportPopUpLayer::create(record);
    report->setTag(1000);
    addChild(report, kReportZ);
}

void UserProfileMoreOption::callToUnblockUser() {
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this,
                 [this](const ApiEnvelope& reply) {
                     Common::showLayerOnScene(CustomPopUpLayer::create(
                         reply.title.c_str(), reply.message.c_str(), "OK", "", "SGreen-btn.png", "", 1,
                         CustomPopUpLayer::removePopUp, nullptr, nullptr));
                     // The profile is told only when it is the direct parent. This has to come
                     // before removeLayer(), which detaches the menu and with it the way to the
                     // parent.
                     if (auto* profile = dynamic_cast<UserProfileLayer*>(parent())) {
                         profile->unblockDataCall(1);
                     }
                     removeLayer(nullptr);
                 }),
        token, true);
}
