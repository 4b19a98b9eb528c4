/*
 * Lists the blocked players and lets the user lift a block. create lays out the canvas and then
 * requests the list; the reply is kept in listRecord, from which showBlockList builds the rows.
 * Each unblock button carries its player's token as its node name, which UnblockUserCall sends.
 * The reply to that shows the server's message and requests the list again, so the rows follow the
 * server's data and not a local edit.
 */
#include "core/profile/BlockUserList.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/Palette.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kPerPage = 50;
// The distance from one row's top to the next, whatever the height of the row picture; the scroll
// height is reckoned from it too.
constexpr float kRowHeight = 280;
constexpr float kFitSlack = 0.05f;

}  // namespace

BlockUserList* BlockUserList::create() {
    auto* list = make<BlockUserList>();
    list->setContentSize(eng::Director::get().visibleSize());
    list->setPosition(eng::Director::get().visibleOrigin());
    dimAsModal(list);
    claimAllTouches(list);
    consumeBackKey(list, [list] { list->removeLayer(nullptr); });
    list->setName(kNodeName);
    // Has to come before the request: the rows need the canvas and the scroll view that it finds.
    list->createComponents();
    list->getUsersBlockList();
    return list;
}

void BlockUserList::removeLayer(eng::Node*) {
    removeFromParent();
}

void BlockUserList::createComponents() {
    eng::Node* root = adoptCanvas(this, "creator/BlockUserList.ccreator");
    eng::Node* panel = root ? root->child<eng::Node>("BlockListPanel") : nullptr;
    if (!panel) return;
    canvas = root;
    const eng::Size visible = eng::Director::get().visibleSize();
    // The slack lets the canvas run slightly past the window instead of shrinking to an exact fit.
    // With 1800 visible and a canvas of 2000, the scale is 0.9 + 0.05 = 0.95, which makes it 1900
    // wide, 50 over on either side. The scale never rises above 1.
    const float fit = std::min(1.0f, visible.width / root->contentSize().width + kFitSlack);
    root->setAnchor({0.5f, 0.5f});
    root->setScale(fit);
    root->setPosition({contentSize().width / 2, contentSize().height / 2});
    for (const char* name : {"crossButton", "BackButton", "searchButton"}) {
        if (auto* button = panel->child<eng::Button>(name)) button->onTap([this] { removeLayer(nullptr); });
    }
    if (auto* search = panel->child<eng::Node>("searchButton")) search->setVisible(false);
    scrollView = panel->child<eng::ScrollView>("scrollview");
    if (scrollView) {
        scrollView->setSwallowTouches(false);
        scrollView->setLocalZ(scrollView->localZ() + 1);
    }
}

void BlockUserList::getUsersBlockList() {
    // The old rows go as soon as the request is made, so the list stands empty until the reply.
    // One page of up to kPerPage entries is asked for.
    if (scrollView) scrollView->removeAllChildren();
    ApiFunctions().sendGetBlockedUserList(
        onResult(this, [this](const eng::Json& result) { onCompleteGetBlockUsersList(result); }), 1, kPerPage);
}

void BlockUserList::onCompleteGetBlockUsersList(const eng::Json& result) {
    // A result of another kind leaves listRecord and the rows as they are.
    if (!result.isArray()) return;
    listRecord = result;
    showBlockList();
}

void BlockUserList::showBlockList() {
    eng::Node* panel = canvas ? canvas->child<eng::Node>("BlockListPanel") : nullptr;
    // This row of the layout is not copied; it only lends positions, the photo's shape and the
    // separator's texture to the rows built below.
    eng::Node* templateRow = panel ? panel->child<eng::Node>("chatBlog") : nullptr;
    if (!scrollView || !templateRow) return;
    // A reply replaces the rows of one before it, which would otherwise stand beside the new ones.
    scrollView->removeAllChildren();
    const std::size_t n = listRecord.size();
    const eng::Size view = scrollView->contentSize();
    // Never lower than the view, so that a short list starts at the top. In a view 1000 high, 3
    // rows need 840 and the container stays at 1000, while 10 rows make it 2800.
    scrollView->setInnerContainerSize({view.width, std::max(float(n) * kRowHeight, view.height)});
    // Heights count upwards from the bottom, so the rows start at the container's full height and
    // work down.
    nextRowTop = scrollView->innerContainerSize().height;
    const auto place = [&](const char* name) {
        eng::Node* node = templateRow->child<eng::Node>(name);
        // A name that the template lacks gives the row's own origin, so the label or button is
        // still added.
        return node ? node->position() : eng::Vec2{};
    };
    for (const eng::Json& entry : listRecord.elements()) {
        std::string name = Common::descaped(hostValue::recordText(entry, "name"));
        const std::string first = Common::getUserFirstName(name);
        auto* row = eng::Sprite::create("BlockUsers/row.png");
        row->setPosition({view.width / 2, nextRowTop - row->contentSize().height / 2});
        scrollView->addChild(row);
        if (auto* shape = templateRow->child<eng::Sprite>("img")) {
            auto* picture =
                CustomButton::create("defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png",
                                     hostValue::recordText(entry, "profile_image"), nullptr, "", false);
            if (picture) {
                picture->setPosition(shape->position());
                picture->setScale(shape->scaleX());
                picture->setPressedZoom(0);
                // The photo is a CustomButton only for its picture loading by address; it must not
                // react to taps.
                picture->setTouchEnabled(false);
                addStencilledPhoto(row, shape, picture);
            }
        }
        auto* nameLabel = eng::Label::create(first, "Roboto-Bold.ttf", 60);
        nameLabel->setAnchor({0, 0.5f});
        nameLabel->setPosition(place("name"));
        nameLabel->setTextColor({239, 239, 238, 255});
        row->addChild(nameLabel);
        const std::string since = hostValue::recordText(entry, "blocked_from");
        // With no date the label stays empty rather than showing a bare "Blocked on".
        auto* dateLabel = eng::Label::create(since.empty() ? "" : "Blocked on " + since, "Roboto-Regular.ttf", 44);
        dateLabel->setAnchor({0, 0.5f});
        dateLabel->setPosition(place("blockMessage"));
        dateLabel->setDimensions({700, 70});
        dateLabel->setOverflow(eng::Overflow::Clamp);
        dateLabel->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
        dateLabel->setTextColor(eng::Color4(look::kQuiet));
        row->addChild(dateLabel);
        auto* unblock = CustomButton::create(
            "BlockUsers/btlock_btn.png", "BlockUsers/btlock_btn.png", "BlockUsers/btlock_btn.png", "",
            [this](eng::Node* sender) { UnblockUserCall(sender); }, "", false);
        if (unblock) {
            unblock->setPosition(place("UnblockButton"));
            // UnblockUserCall reads the token back from this name, so renaming the button would
            // unblock the wrong user or none.
            unblock->setName(hostValue::recordText(entry, "user_token"));
            unblock->setTitleText("Unblock");
            unblock->setTitleFont("Roboto-BoldCondensed.ttf");
            unblock->setTitleFontSize(44);
            row->addChild(unblock);
        }
        if (auto* line = templateRow->child<eng::Sprite>("line")) {
            auto* separator = eng::Sprite::create(line->texture());
            separator->setPosition(line->position());
            // The depth of 10 keeps the line above the row's other children, which are added
            // without one.
            row->addChild(separator, 10);
        }
        // Comes to exactly kRowHeight: for a picture 240 high, 240 + (280 - 240) = 280. This keeps
        // the rows in step with the container height set above.
        nextRowTop -= row->contentSize().height + (kRowHeight - row->contentSize().height);
    }
}

void BlockUserList::UnblockUserCall(eng::Node* sender) {
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this, [this](const ApiEnvelope& reply) { onUnblockUserCompleted(reply); }), sender->name(), true);
}

void BlockUserList::onUnblockUserCompleted(const ApiEnvelope& reply) {
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
    getUsersBlockList();
}
