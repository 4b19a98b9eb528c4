#include "core/table/events/PlayerUpdateAmount.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {
constexpr float kSecondsPerDelayStep = 2.0f;
constexpr int kBadgeZ = 10000;
constexpr float kBadgeRise = 3.0f;
constexpr float kBadgeFade = 5.0f;
constexpr float kBadgeFontSize = 22;
}  // namespace

void PlayerUpdateAmount::playerUpdateAmount(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::int64_t steps = hostValue::integer(record, "delayMultiplier").value_or(0);
    if (steps == 0) {
        playAnimationAndSetValues(record);
        return;
    }
    table->run(eng::sequence(eng::delay(kSecondsPerDelayStep * float(steps)),
                             eng::call([record] { PlayerUpdateAmount().playAnimationAndSetValues(record); })));
}

void PlayerUpdateAmount::playAnimationAndSetValues(const HostEventRecord& record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::int64_t newAmount = hostValue::chips(record, "newTableAmount").value_or(0);
    // Both amounts lie within the ledger's range, so their difference cannot overflow.
    std::int64_t difference = newAmount - hostValue::chips(record, "oldTableAmount").value_or(0);
    int chair = hostValue::chair(record, "chairId").value_or(0);
    Player* badgeSeat = nullptr;
    for (const auto& seat : table->seatedPlayers()) {
        if (seat->serverChair() != chair) continue;
        seat->updatePlayerTableBalance(newAmount);
        badgeSeat = seat.get();
    }
    // Chips brought to the own seat left the wallet: the own record follows the server's balance.
    if (badgeSeat && badgeSeat == table->ownPlayer()) CppToAndroid::callUserGetBalance(true);
    if (!badgeSeat || difference == 0) return;
    bool gain = difference > 0;
    auto* badge = eng::Sprite::create(gain ? "green_amount_img.png" : "red_amount_img.png");
    if (!badge) return;
    eng::Size seat = badgeSeat->contentSize();
    badge->setPosition(0.5f * seat.width, 0);
    badgeSeat->addChild(badge, kBadgeZ);
    std::string text = (gain ? "+" : "-") + Common::convertNumberIntoNumberString(chips::gap(difference, 0), true, 0);
    auto* label =
        Common::makeLabel(text.c_str(), "Roboto-Bold.ttf", kBadgeFontSize, {}, {0, 0, 0}, 0, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(0.5f * badge->contentSize().width, 0.5f * badge->contentSize().height);
    badge->addChild(label);
    badge->run(
        eng::sequence(eng::spawn(eng::moveTo(kBadgeRise, {0.5f * seat.width, seat.height}), eng::fadeOut(kBadgeFade)),
                      eng::removeSelf()));
}
