#include "tools/drive/LiveTable.h"

#include <SQLiteCpp/Statement.h>

#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "server/Backend.h"
#include "server/poker/HoldemTable.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

constexpr double kPollSeconds = 0.5;

void tapNode(Driver& app, const eng::Node* node) {
    eng::Vec2 centre = node->worldBox().center();
    app.tap(Target::at(centre.x, centre.y));
}

}  // namespace

bool sitAtLiveHoldemTable(Driver& app, double seconds) {
    app.tap(Target::picture("poker_playNow.png"));
    // Play Now seats the player at once or shows the lobby first; the buy-in comes at the chair.
    for (int poll = 0; poll * kPollSeconds < seconds; ++poll) {
        app.wait(kPollSeconds);
        if (app.find(Target::text("btnPlay"))) {
            app.tap(Target::text("btnPlay"));
            return true;
        }
        if (app.find(Target::picture("LobbyScreen/new/play button.png")))
            app.tap(Target::picture("LobbyScreen/new/play button.png"));
    }
    return false;
}

bool answerOwnTurn(Driver& app, std::mt19937& roll) {
    GamePlay* table = GamePlay::runningTable();
    GamePlayButtonsLayer* bar = table ? table->felt().actionBar() : nullptr;
    if (!bar || bar->hasActedThisTurn() || !bar->itemWithTag(TurnAction::kRaise)) return false;
    auto offered = [bar](int tag) {
        eng::Node* item = bar->itemWithTag(tag);
        return item && item->opacity() == 255 ? item : nullptr;
    };
    unsigned pick = roll() % 10;
    if (pick < 2) {
        if (eng::Node* raise = offered(TurnAction::kRaise)) {
            tapNode(app, raise);
            app.wait(0.3);
            if (auto* panel = table->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName)) {
                panel->setSliderPercent(int(roll() % 60));
                tapNode(app, panel->buttonWithTag(RaiseSliderLayer::kConfirmTag));
                return true;
            }
        }
    }
    if (pick == 2) {
        tapNode(app, bar->itemWithTag(TurnAction::kFold));
        return true;
    }
    for (int tag : {TurnAction::kCheck, TurnAction::kCall}) {
        if (eng::Node* item = offered(tag)) {
            tapNode(app, item);
            return true;
        }
    }
    tapNode(app, bar->itemWithTag(TurnAction::kFold));
    return true;
}

std::pair<srv::poker::HoldemTable*, const srv::SeatedPlayer*> ownServerSeat(srv::Backend& server) {
    for (const auto& table : server.tables().tables()) {
        auto* holdem = dynamic_cast<srv::poker::HoldemTable*>(table.get());
        if (!holdem) continue;
        for (const srv::SeatedPlayer& seated : holdem->seats().players())
            if (!isHousePlayer(server, seated.user)) return {holdem, &seated};
    }
    return {nullptr, nullptr};
}

bool isHousePlayer(srv::Backend& server, srv::UserId user) {
    SQLite::Statement query(server.database().sql(), "SELECT kind FROM users WHERE id = ?");
    query.bind(1, user);
    return query.executeStep() && query.getColumn(0).getString() == "house";
}

}  // namespace drive
