#pragma once
// The table scene shared by both games: joining, seats, dealing, chat and the buy-in.

#include <vector>

#include "core/app/bridge/HostRecords.h"
#include "core/table/Player.h"
#include "core/teenpatti/T_GamePlay.h"

class GamePlay : public T_GamePlay {
public:
    static constexpr const char* kSceneName = "GAME_PLAY_SCENE";
    /// A new table scene that joins the table the process-wide table values describe.
    static eng::Scene* createScene();
    /// Shows the connecting loader and asks the host for the table anew; the argument is not used.
    void callGetGameCurrentState(float seconds);
    void callBackDistributeCards(HostEventRecord record);
    void callBackShowChatMessage(HostEventRecord record);
    void openTakeIntoGamePopUp(HostEventRecord record);
    /// Stands the own player up, who stays as a viewer; nothing while only watching.
    void removePlayerFromGame();
    /// Leaves the table for the home screen.
    void openHomeScene();
    /// The own seat; null while the player only watches.
    [[nodiscard]] Player* ownPlayer() const { return ownPlayer_.get(); }
    [[nodiscard]] eng::Node* notEnoughChipsPopup() const { return notEnoughChipsPopup_.get(); }
    [[nodiscard]] eng::Node* extraFreeChipsOffer() const { return extraFreeChipsOffer_.get(); }
    /// Every occupied seat at the table, the own one included.
    std::vector<eng::Ref<Player>> seatedPlayers;
    /// Raises shown in this betting round; picks the picture of chips flying into a bet pile.
    int raiseCount = 0;
    /// Hand ends in a row with a buy-in, no-chips or free-chips screen left open.
    int handEndCount = 0;

    /// A table that ends during a snapshot rebuild leaves no reconnect flag behind.
    void onExit() override;

protected:
    eng::Handle<Player> ownPlayer_;
    eng::Handle<eng::Node> notEnoughChipsPopup_;
    eng::Handle<eng::Node> extraFreeChipsOffer_;
};
