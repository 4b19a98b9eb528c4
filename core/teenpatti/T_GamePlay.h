#pragma once
// The Teen Patti side of the table scene: dealing three-card hands and showing their strength.
// GamePlay derives from it and hands over whenever the game type is 2; each operation takes the table.

#include <string>

#include "core/host/HostRecords.h"
#include "engine/scene/Scene.h"

class GamePlay;

class T_GamePlay : public eng::Scene {
public:
    ~T_GamePlay() override = default;

    /// "your-cards": the new-hand reset, then a face-down card flies to every dealt seat ("usersList", the own
    /// seat always); with "animationDuration" they all arrive at once.
    void T_callBackDistributeCards(HostEventRecord record, GamePlay* table);
    /// "type" and "bestCards" of the own hand.
    void T_callBackShowHandStrengthLayer(HostEventRecord record, GamePlay* table);
    /// Borders the own cards among bestCards (greyRest darkens those outside topCards), names the hand.
    void T_showHighlighCards(const std::string& bestCards, int handType, bool greyRest, const std::string& topCards,
                             GamePlay* table);

private:
    /// The table; it is the object itself.
    GamePlay* gamePlay = nullptr;
};
