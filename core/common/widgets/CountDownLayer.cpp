/*
 * Loads a timer panel, takes the remaining seconds from the offer with the same banner type, and
 * counts them down with a scheduled tick. Each tick lowers the count, redraws the digits and
 * stores the count back in the shared offer list. The offers must therefore be in the list before
 * the layer is created, or no tick is scheduled.
 */
#include "core/common/widgets/CountDownLayer.h"

#include <algorithm>
#include <limits>

#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace {
constexpr const char* kTickKey = "count-down";
constexpr float kTickSeconds = 1.0f;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
// The most that the six boxes hold, two digits in the first: 999:59:59. The time comes from the server; a longer
// one shows this until it has counted down below it.
constexpr std::int64_t kMostShown = 999 * kSecondsPerHour + 59 * kSecondsPerMinute + 59;
}  // namespace

CountDownLayer* CountDownLayer::create(const std::string& timeText, const std::string& bannerType) {
    auto* layer = make<CountDownLayer>();
    if (!layer->init(timeText, bannerType)) return nullptr;
    return layer;
}

bool CountDownLayer::init(const std::string& newTimeText, const std::string& newBannerType) {
    setColors({0, 0, 255, 0}, {0, 0, 255, 0});
    timeText = newTimeText;
    bannerType = newBannerType;
    // Without a text or a type the layer stays empty, yet init succeeds, so create still returns a
    // layer.
    if (newTimeText.empty() || newBannerType.empty()) return true;

    eng::Node* root = eng::Layout::load("creator/BannerTimer.ccreator");
    eng::Node* panel = root ? root->findPath("Canvas/time_panel") : nullptr;
    if (!panel) return true;
    // The layer takes the panel's size before the panel is centred, since the centre is computed
    // from that size.
    setContentSize(panel->contentSize());
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition(contentSize().center());
    panel->removeFromParent(false);
    addChild(panel);
    timePanel = panel;

    if (!OfferDetail::offerDetail) return true;
    // There is no early exit, so the last matching offer decides; with no match the count stays at
    // 0.
    for (const OfferDetailInfo& offer : *OfferDetail::offerDetail)
        if (Common::checkStringMatch(offer.bannerType, bannerType)) remaining = offer.remainingSeconds;
    showTimerLabel();
    unschedule(kTickKey);
    schedule(
        kTickKey, [this](float elapsed) { updateTime(elapsed); }, kTickSeconds);
    return true;
}

void CountDownLayer::setDigit(const char* box, std::int64_t value) {
    if (!timePanel) return;
    if (auto* label = timePanel->find<eng::Label>(std::string(box) + "/lbl")) label->setText(std::to_string(value));
}

void CountDownLayer::showTimerLabel() {
    if (!timePanel) return;
    if (auto* l = timePanel->child<eng::Label>("lbl_hours")) l->setText("HOUR");
    if (auto* l = timePanel->child<eng::Label>("lbl_minuts")) l->setText("MIN");
    if (auto* l = timePanel->child<eng::Label>("lbl_second")) l->setText("SEC");
    // Only the displayed value is clamped; remaining keeps the full time. For 3725 seconds the
    // boxes read 01, 02 and 05: one hour, then 125 left over, which is two minutes and five
    // seconds.
    const std::int64_t shown = std::clamp<std::int64_t>(remaining, 0, kMostShown);
    std::int64_t hours = shown / kSecondsPerHour;
    std::int64_t minutes = (shown % kSecondsPerHour) / kSecondsPerMinute;
    std::int64_t seconds = (shown % kSecondsPerHour) % kSecondsPerMinute;
    // Hours above 99 put two digits in this box: 999 gives 99 here and 9 in the next.
    setDigit("H1", hours / 10);
    setDigit("H2", hours % 10);
    setDigit("M1", minutes / 10);
    setDigit("M2", minutes % 10);
    setDigit("S1", seconds / 10);
    setDigit("S2", seconds % 10);
}

void CountDownLayer::updateTime(float) {
    if (timeText.empty()) return;
    // The guard keeps the decrement from overflowing at the smallest 64-bit value.
    if (remaining > std::numeric_limits<std::int64_t>::min()) --remaining;
    // Hides the panel and ends the ticks, but goes on below so that the final count still reaches
    // the offer list.
    if (remaining <= 0) {
        if (timePanel) timePanel->setVisible(false);
        unschedule(kTickKey);
    }
    showTimerLabel();
    if (!OfferDetail::offerDetail) return;
    for (OfferDetailInfo& offer : *OfferDetail::offerDetail)
        if (Common::checkStringMatch(offer.bannerType, bannerType)) offer.remainingSeconds = remaining;
}
