/*
 * Shows a modal popup with another player's card and one button per report reason. A button's tag
 * leads through the reason table to the word sent to the server along with the player's token.
 * When the call succeeds, a thank-you panel is laid over the popup, which itself stays open until
 * the cross or the back key closes it.
 */
#include "core/profile/ReportPopUpLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserCard.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

// Must differ from the tags in kReasons, because the cross and the reason buttons share one tap
// handler.
constexpr int kClose = 5;

// Ties a layout button to its tag and to the word the report carries. A new reason needs only a
// row here and a button of that name in the layout.
struct Reason {
    const char* button;
    int tag;
    const char* sent;
};
constexpr Reason kReasons[] = {
    {"photosBtn", 1, "avatar"}, {"spamBtn", 2, "spam"}, {"ageBtn", 3, "age"}, {"otherBtn", 4, "other"}};

// Adds a fresh copy of the layout to the given node on each call and returns the panel at path, or
// null. The caller makes the panel visible.
eng::Node* panelOf(eng::Node* into, const char* path) {
    eng::Node* root = adoptCanvas(into, "creator/MessagePopups.ccreator");
    if (!root) return nullptr;
    // The layout is drawn for the whole design; this layer starts at the visible corner.
    root->setPosition(eng::Vec2{} - eng::Director::get().visibleOrigin());
    return root->find<eng::Node>(path);
}

}  // namespace

ReportPopUpLayer* ReportPopUpLayer::create(const eng::Json& record) {
    auto* popup = make<ReportPopUpLayer>();
    popup->setContentSize(eng::Director::get().visibleSize());
    dimAsModal(popup);
    claimAllTouches(popup);
    consumeBackKey(popup, [popup] { popup->closePopup(); });
    // Set before createComponents(), which fills the card, and kept for the token that a later
    // report needs.
    popup->record = record;
    popup->createComponents();
    return popup;
}

void ReportPopUpLayer::closePopup() {
    removeFromParent();
}

void ReportPopUpLayer::createComponents() {
    eng::Node* panel = panelOf(this, "MessagePopups/ReportUser");
    eng::Node* main = panel ? panel->child<eng::Node>("reportMain") : nullptr;
    if (!main) return;
    panel->setVisible(true);
    main->setVisible(true);
    if (auto* cross = panel->child<eng::Button>("crossBtn")) {
        cross->setTag(kClose);
        cross->onTap([this](eng::Widget* sender) { clickOnActionsBtn(sender); });
    }
    // A button missing from the layout is skipped, and the others still work.
    for (const Reason& reason : kReasons) {
        if (auto* button = main->child<eng::Button>(reason.button)) {
            button->setTag(reason.tag);
            button->onTap([this](eng::Widget* sender) { clickOnActionsBtn(sender); });
        }
    }
    showUserOnCard(main, record);
    if (auto* location = main->child<eng::Label>("location")) {
        // A hidden location stays hidden here too.
        location->setText(hostValue::recordText(record, "hide_location", "0") == "1"
                              ? ""
                              : hostValue::recordText(record, "location"));
    }
}

void ReportPopUpLayer::clickOnActionsBtn(eng::Node* sender) {
    if (sender->tag() == kClose) return closePopup();
    for (const Reason& reason : kReasons) {
        if (reason.tag == sender->tag()) callReportMethod(reason.sent);
    }
}

void ReportPopUpLayer::callReportMethod(const char* reason) {
    ApiFunctions().sendUserReportCall(onResult(this, [this](const eng::Json&) { onUserReportComplete(); }), reason,
                                      hostValue::recordText(record, "user_token"));
}

void ReportPopUpLayer::onUserReportComplete() {
    // Covers the popup while the thank-you shows. The second layout copy is its child, so removing
    // the shield takes both away and leaves the report popup beneath.
    auto* shield = DisableLayer::create(contentSize(), false, nullptr);
    shield->setOpacity(0);
    addChild(shield);
    eng::Node* done = panelOf(shield, "MessagePopups/UserReported");
    if (!done) return;
    done->setVisible(true);
    if (auto* ok = done->child<eng::Button>("okBnt")) {
        // Holds a handle rather than a bare pointer and tests it, since the shield may already be
        // gone when the tap is handled.
        ok->onTap([shield = eng::Handle<eng::Node>(shield)] {
            if (shield) shield->removeFromParent();
        });
    }
}
