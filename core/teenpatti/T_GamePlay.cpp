/*
 * Deals a three-card hand across the table, and later borders and names the own cards. Dealing
 * first resets the previous hand through T_TurnChange, then sends one card to each dealt seat; on
 * arrival the seat gets the same record and lays its own cards. The strength event only reads its
 * record and leaves the marking to T_showHighlighCards, which must give the board the hand type
 * before it asks for the hand's name.
 */
#include "core/teenpatti/T_GamePlay.h"

#include <array>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "core/teenpatti/events/T_TurnChange.h"
#include "engine/action/Action.h"

namespace {

constexpr float kFirstFlight = 0.2f;
constexpr float kFlightStep = 0.01f;
constexpr float kDealtScale = 1.4f;

}  // namespace

void T_GamePlay::T_callBackDistributeCards(HostEventRecord record, GamePlay* table) {
    gamePlay = table;
    T_TurnChange().T_resetGamePlay({{"prevTurnType", "FIRST_MOVE"}});
    const std::vector<std::string> dealt = Common::splitString(hostValue::text(record, "usersList"), ',');
    // Here the key is only a switch: its value is not used as a length, and the flights take no
    // time at all.
    const bool atOnce = TeenPattiRecord::has(record, "animationDuration");
    float flight = atOnce ? 0 : kFirstFlight;
    if (!table->felt().laid()) return;
    // The loop walks its own vector, so a change to the table's seat list meanwhile cannot upset
    // it.
    for (const auto& seatRef : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers())) {
        Player* seat = seatRef.get();
        bool isDealt = seat->isOwnSeat();
        for (const std::string& token : dealt) isDealt = isDealt || Common::checkStringMatch(token, seat->publicId());
        if (!isDealt) continue;
        // A home with x 0 counts as not set, and the seat's current position stands in.
        const eng::Vec2 origin = seat->home().x != 0 ? seat->home() : seat->position();
        CustomCardSprite* card = table->felt().layCardToDeal();
        if (!card) continue;
        card->setScale(kDealtScale);
        const eng::Size size = seat->contentSize();
        // Where the seat lays the stack that replaces the card: at its place on the screen, which a five-chair room
        // moves off the chair's count from the own chair (the card flew to another place's corner, and past the
        // window's top), and clear of its gift button.
        const eng::Vec2 factors = Player::backCardFactors(seat->screenPlace());
        const eng::Vec2 local{size.width * factors.x, size.height * factors.y - 0.5f * card->contentSize().height};
        const eng::Size shown{card->contentSize().width * kDealtScale, card->contentSize().height * kDealtScale};
        const float clearance =
            seat->giftButtonClearance({{local.x - 0.5f * shown.width, local.y - 0.5f * shown.height}, shown});
        // Origin is taken as the seat's middle, local as measured from its lower left corner. A
        // 200 by 240 seat at (500, 400) with local (100, 50) gives (500, 330), and the gift
        // button's clearance is added to the height.
        const eng::Vec2 target{origin.x - 0.5f * size.width + local.x,
                               origin.y - 0.5f * size.height + local.y + clearance};
        // A seat may leave, or a snapshot rebuild the table, while the card flies: then it lands nowhere.
        eng::Handle<Player> arrival(seat);
        // The seat lays its cards before the flying one removes itself, so the place is not bare
        // in between.
        card->run(eng::sequence(eng::moveTo(flight, target), eng::call([arrival, record] {
                                    if (arrival) arrival->T_showDistributeCards(record, arrival.get());
                                }),
                                eng::removeSelf()));
        // Cards land one after another: 0.2 s, 0.21 s, 0.22 s. Skipped seats do not lengthen the
        // next flight.
        if (!atOnce) flight += kFlightStep;
    }
}

void T_GamePlay::T_callBackShowHandStrengthLayer(HostEventRecord record, GamePlay* table) {
    // A type that is missing or rejected by the reader becomes 0.
    const int type = hostValue::count(record, "type", TeenPattiRecord::kHandTypes).value_or(0);
    const std::string best = hostValue::text(record, "bestCards");
    Common::printCall("SHOW HAND STRENGTH ::%d,%s", type, best.c_str());
    T_showHighlighCards(best, type, false, "", table);
}

void T_GamePlay::T_showHighlighCards(const std::string& bestCards, int handType, bool greyRest,
                                     const std::string& topCards, GamePlay* table) {
    table->board().setOwnHand(handType);
    Player* own = table->seats().ownPlayer();
    if (own && own->firstCard()) {
        CustomCardSprite* first = own->firstCard();
        // The third card is a child of the first, found by its tag, so it cannot be looked up
        // without the first.
        const std::array<CustomCardSprite*, 3> cards{
            first, own->secondCard(), dynamic_cast<CustomCardSprite*>(first->childByTag(Player::kThirdCardTag))};
        for (CustomCardSprite* card : cards) {
            if (!card) break;
            card->setBorder(Common::checkCardIsWinningCard(bestCards, card->cardCode()));
            // Darkening goes by topCards and the border by bestCards, so one card can have both.
            if (greyRest) card->showHideBlackLayer(!Common::checkCardIsWinningCard(topCards, card->cardCode()));
        }
    }
    table->board().T_showHandName(table->board().ownHandName());
    if (!greyRest) table->board().showRankBadge(handType);
}
