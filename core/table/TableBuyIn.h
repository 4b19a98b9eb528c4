#pragma once
// The buy-in of the own seat: the waiting rule, the buy-in popup, the automatic re-buy, "Not Enough Chips" with the
// casino's extra free chips, and the hands that end with one of them left unanswered. The table scene owns it and
// hands it out as buyIn().

#include <cstdint>

#include "core/host/HostRecords.h"
#include "engine/scene/Node.h"

namespace eng {
class Json;
}
class GamePlay;

class TableBuyIn {
public:
    explicit TableBuyIn(GamePlay& table) : scene(table) {}

    /// A table entry: no request, prompt or idle hand; the extra free chips offers left are read from the profile.
    void reset();

    /// "show-take-into-game": the buy-in popup after 5 s (asked by the server) or at once (asked by the user).
    void openTakeIntoGamePopUp(HostEventRecord record);
    /// openTakeIntoGamePopUp, after 2 s when "delayEnable" is "true"; nothing routes an event to it.
    void callBackTakeIntoGamePopup(HostEventRecord record);
    /// Sends "setPlayerTableLimit" with the amount and the automatic re-buy choice.
    void autoMaxMoneyAdd(std::int64_t amount);
    /// The extra-free-chips request while offers are left, else "Not Enough Chips".
    void showNotEnoughPopup();
    /// The extra-free-chips reply's "result": shows the offer.
    void onCompleteGetNewUserFreeChipsCompleted(const eng::Json& result);
    /// The offer's take button: buys in with the offered chips.
    void usergetExtraFreeChips();
    /// As usergetExtraFreeChips; no control is connected to it.
    void getNewUserFreeChips(eng::Node* sender);

    /// The own user asked for the buy-in (own avatar tap): the next prompt opens at once as a repeat buy-in.
    [[nodiscard]] bool requested() const { return isRequested; }
    void request() { isRequested = true; }
    /// A buy-in prompt is scheduled or open; further prompts are ignored meanwhile.
    [[nodiscard]] bool pending() const { return isPending; }
    /// A buy-in prompt is scheduled: further prompts are ignored until it is answered.
    void beginPrompt() { isPending = true; }
    /// The prompt was answered or declined: the next one is heard.
    void endPrompt() { isPending = false; }
    /// The buy-in closed: neither a request nor a prompt is left.
    void end();

    /// Hands ended in a row with a buy-in, no-chips or free-chips screen left unanswered.
    [[nodiscard]] int idleHands() const { return idleHandCount; }
    /// Counts a hand that ended with such a screen unanswered: true, the count starting again, on the second.
    bool countIdleHand();
    void clearIdleHands() { idleHandCount = 0; }

    /// The buy-in popup, the "Not Enough Chips" popup and the extra-free-chips offer while they show.
    [[nodiscard]] eng::Node* popup() const;
    [[nodiscard]] eng::Node* notEnoughChipsPopup() const { return storedNotEnoughChipsPopup.get(); }
    [[nodiscard]] eng::Node* extraFreeChipsOffer() const { return extraFreeChipsLayer.get(); }
    /// The casino's extra free chips offers left to the own user.
    [[nodiscard]] int extraFreeChipsOffersLeft() const { return extraFreeChipsLeft; }

private:
    /// The buy-in step after the wait: "Not Enough Chips", the automatic re-buy or the popup of the type.
    void takeIntoGameStep(const HostEventRecord& record, int type);

    GamePlay& scene;
    bool isRequested = false;
    bool isPending = false;
    int idleHandCount = 0;
    std::int64_t extraFreeChipsAmount = 0;
    int extraFreeChipsLeft = 0;
    eng::Handle<eng::Node> storedNotEnoughChipsPopup;
    eng::Handle<eng::Node> extraFreeChipsLayer;
};
