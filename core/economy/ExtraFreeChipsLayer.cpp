/*
 * Offers extra free chips over a running table and passes the player's choice to that table. The
 * two kinds of button are told apart by node name: "button" goes to the table's cross handler,
 * "btnMoreChips" asks its buy-in for the chips. The back key declines through removeLayer.
 */
#include "core/economy/ExtraFreeChipsLayer.h"

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {}  // namespace

ExtraFreeChipsLayer* ExtraFreeChipsLayer::create() {
    auto* popup = make<ExtraFreeChipsLayer>();
    dimAsModal(popup);
    popup->setCoverVisibleArea(true);
    consumeBackKey(popup, [popup] { popup->removeLayer(nullptr); });
    popup->intializeVariables();
    popup->createComponents();
    return popup;
}

void ExtraFreeChipsLayer::createComponents() {
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);

    eng::Node* canvas = adoptCanvas(this, "creator/MoreChips.ccreator");
    eng::Node* moreChips = canvas ? canvas->child<eng::Node>("moreChips") : nullptr;
    eng::Node* banner = moreChips ? moreChips->findPath("bg/red banner") : nullptr;
    if (!banner) return;
    if (GamePlay* table = GamePlay::runningTable()) {
        if (auto* title = banner->child<eng::Label>("title1")) {
            // The count shown is one more than the offers left, so 2 left reads "3/5".
            title->setText(fmt::format("{}/5 BONUS FROM THE CASINO", table->buyIn().extraFreeChipsOffersLeft() + 1));
        }
    }
    // Either name is looked for under both parents, and a button that is not there is skipped.
    for (eng::Node* parentOfButton : {banner, moreChips}) {
        for (const char* name : {"button", "btnMoreChips"}) {
            if (auto* button = parentOfButton->child<eng::Button>(name)) {
                button->onTap([this](eng::Widget* sender) { clickOnButtons(sender); });
            }
        }
    }
}

void ExtraFreeChipsLayer::clickOnButtons(eng::Node* sender) {
    // The table is looked up at each tap and not kept, so a tap with no running table does
    // nothing.
    GamePlay* table = GamePlay::runningTable();
    if (!table || !sender) return;
    if (sender->name() == "button")
        table->clickOnCrossButton(sender);
    else if (sender->name() == "btnMoreChips")
        table->buyIn().usergetExtraFreeChips();
}

void ExtraFreeChipsLayer::removeLayer(eng::Node*) {
    // Declined, the offer ends the buy-in it answered, so that the table's next request is heard. The
    // table's handle to the popup reads null from here on.
    if (GamePlay* table = GamePlay::runningTable()) table->buyIn().endPrompt();
    // Comes last, since the popup may be destroyed by it.
    removeFromParent();
}
