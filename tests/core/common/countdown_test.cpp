/*
 * Checks the offer countdown layer, which finds its time in the static offer list by banner type
 * and shows it in six digit boxes. Each tick lowers the time, redraws the digits and writes the
 * rest back to the list, so a later layer goes on from there. The tests fill the list before
 * creating a layer, then wait a little over a second to get one tick.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/common/OfferDetail.h"
#include "core/common/widgets/CountDownLayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/Stage.h"

namespace {

// Creates the static list if there is none, then appends, so the first offer added to a new list
// is the one that front() returns.
void offer(const std::string& type, std::int64_t seconds) {
    if (!OfferDetail::offerDetail) OfferDetail::offerDetail.emplace();
    OfferDetailInfo info;
    info.bannerType = type;
    info.remainingSeconds = seconds;
    OfferDetail::offerDetail->push_back(info);
}

// Joins the six labels from hours to seconds, so 3725 seconds read "0,1,0,2,0,5". The commas keep
// the boxes apart, since the first can hold two digits.
std::string digits(CountDownLayer* layer) {
    std::string shown;
    for (const char* box : {"H1", "H2", "M1", "M2", "S1", "S2"}) {
        if (!shown.empty()) shown += ",";
        shown += layer->find<eng::Label>(std::string("time_panel/") + box + "/lbl")->text();
    }
    return shown;
}

CountDownLayer* countdown(Stage& stage, const std::string& type) {
    // The time text is the same for every test, while the digits follow the seconds in the offer
    // list.
    auto* layer = CountDownLayer::create("01:02:05", type);
    stage.scene()->addChild(layer);
    return layer;
}

}  // namespace

TEST(OfferCountdown, CountsDownOnceASecondAndWritesTheTimeBack) {
    Stage stage;
    offer("weekend", 3725);
    // The listed type is in lower case and the asked one in capitals, so the match must ignore
    // case.
    auto* layer = countdown(stage, "WEEKEND");
    EXPECT_EQ(digits(layer), "0,1,0,2,0,5");
    EXPECT_EQ(layer->find<eng::Label>("time_panel/lbl_hours")->text(), "HOUR");
    stage.wait(1.05f);
    EXPECT_EQ(digits(layer), "0,1,0,2,0,4");
    EXPECT_EQ(OfferDetail::offerDetail->front().remainingSeconds, 3724);

    // A later countdown for the same offer starts where this one is.
    auto* later = countdown(stage, "weekend");
    EXPECT_EQ(digits(later), "0,1,0,2,0,4");
}

TEST(OfferCountdown, AHundredHoursFillTheFirstBox) {
    Stage stage;
    offer("long", 360000);
    // 360000 seconds are 100 hours; the first box takes the 10 and the second the last 0.
    EXPECT_EQ(digits(countdown(stage, "long")), "10,0,0,0,0,0");
}

TEST(OfferCountdown, TheLastSecondHidesThePanelAndStopsTheTick) {
    Stage stage;
    offer("ending", 1);
    auto* layer = countdown(stage, "ending");
    EXPECT_EQ(digits(layer), "0,0,0,0,0,1");
    stage.wait(1.05f);
    EXPECT_EQ(digits(layer), "0,0,0,0,0,0");
    EXPECT_FALSE(layer->findPath("time_panel")->isVisible());
    stage.wait(3.0f);
    // A tick still running would have taken the count below zero during these three seconds.
    EXPECT_EQ(layer->remainingSeconds(), 0);
}

TEST(OfferCountdown, AnOfferThatIsNotListedShowsZeroAndHidesAtTheFirstTick) {
    Stage stage;
    offer("weekend", 500);
    auto* layer = countdown(stage, "festival");
    EXPECT_EQ(digits(layer), "0,0,0,0,0,0");
    stage.wait(1.05f);
    EXPECT_FALSE(layer->findPath("time_panel")->isVisible());
    stage.wait(3.0f);
    // The count starts at 0 and the first tick takes it to -1. It stays there through three more
    // seconds, which shows that the tick has stopped.
    EXPECT_EQ(layer->remainingSeconds(), -1);
    EXPECT_EQ(OfferDetail::offerDetail->front().remainingSeconds, 500);
}

TEST(OfferCountdown, EmptyTextsOrNoOfferListGiveALayerThatNeverTicks) {
    Stage stage;
    auto* empty = CountDownLayer::create("", "weekend");
    stage.scene()->addChild(empty);
    EXPECT_EQ(empty->childCount(), 0u);
    auto* unlisted = countdown(stage, "weekend");
    ASSERT_TRUE(unlisted->findPath("time_panel"));
    stage.wait(2.0f);
    // With no list at all the panel stays up, unlike an offer missing from an existing list, whose
    // first tick hides it.
    EXPECT_TRUE(unlisted->findPath("time_panel")->isVisible());
    EXPECT_EQ(unlisted->remainingSeconds(), 0);
}

// A time from the offer list is the server's: however large or small, the digits stay inside their boxes. The
// count shows at most 999:59:59, the most that the six boxes hold ("99" in the first), and never below zero; it
// still counts the time it was given.
TEST(OfferCountdown, ATimeBeyondWhatTheBoxesHoldShowsTheMostTheyHold) {
    struct Case {
        std::int64_t seconds;
        const char* shown;
        const char* afterATick;
    };
    // This is 3599999 seconds. One second more still shows the most both before and after a tick,
    // because the tick only brings it down to this value.
    constexpr std::int64_t kMost = 999 * 3600 + 59 * 60 + 59;
    for (const Case& c :
         {Case{std::numeric_limits<std::int64_t>::max(), "99,9,5,9,5,9", "99,9,5,9,5,9"},
          Case{922337203685477580, "99,9,5,9,5,9", "99,9,5,9,5,9"}, Case{kMost + 1, "99,9,5,9,5,9", "99,9,5,9,5,9"},
          Case{kMost, "99,9,5,9,5,9", "99,9,5,9,5,8"}, Case{-5, "0,0,0,0,0,0", "0,0,0,0,0,0"},
          Case{std::numeric_limits<std::int64_t>::min(), "0,0,0,0,0,0", "0,0,0,0,0,0"}}) {
        SCOPED_TRACE(c.seconds);
        Stage stage;
        // Without this, front() below would be the offer of an earlier case.
        OfferDetail::offerDetail.reset();
        offer("offer", c.seconds);
        auto* layer = countdown(stage, "offer");
        EXPECT_EQ(digits(layer), c.shown);
        for (const char* box : {"H1", "H2", "M1", "M2", "S1", "S2"}) {
            const auto* picture = layer->findPath(std::string("time_panel/") + box);
            const auto* label = picture->child<eng::Label>("lbl");
            // The text box is in the label's own coordinates, so it is moved to world coordinates
            // to compare it with the picture's box.
            const eng::Rect text = label->worldTransform().applyToRect(label->textBox());
            EXPECT_GE(text.minX(), picture->worldBox().minX()) << box << " " << label->text();
            EXPECT_LE(text.maxX(), picture->worldBox().maxX()) << box << " " << label->text();
        }
        stage.wait(1.05f);
        EXPECT_EQ(digits(layer), c.afterATick);
        if (c.seconds > 1) {
            // The list gets the true time less one second, not the capped time on show.
            EXPECT_EQ(OfferDetail::offerDetail->front().remainingSeconds, c.seconds - 1);
        }
    }
}
