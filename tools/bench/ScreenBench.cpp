// Screens opened a second time, and a conversation that has grown long.
#include <stdexcept>

#include <fmt/format.h>

#include "core/chat/PersonalChatLayer.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/bench/Benches.h"
#include "tools/bench/NullRenderer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/samples/ScreenCatalogue.h"

namespace bench {
namespace {

using drive::Driver;

constexpr int kConversationLength = 500;
constexpr int kNewMessages = 20;

/// From asking for the scene until it has been laid out and drawn once.
double openOnce(Driver& app, const drive::ScreenSample& sample) {
    // Returns -1 when the sample makes no scene, which the caller takes as a sample to skip. A
    // frame in which the director drew nothing is followed by a forced drawing, so that each time
    // includes one.
    auto& director = eng::Director::get();
    Stopwatch watch;
    eng::Scene* scene = sample.make();
    if (!scene) return -1;
    director.replaceScene(scene);
    app.frame();
    if (!director.lastFrameDrew()) director.drawNow();
    return watch.milliseconds();
}

// Builds a reply with count messages, each a minute after the one before. Message 125 is a "send",
// since 125 is odd, at 02:05:00 with the timing 1766207500. The clock starts again at 00:00 after
// 1440 messages.
std::string historyOf(int count) {
    std::string chats;
    for (int i = 0; i < count; ++i) {
        if (i) chats += ",";
        chats += fmt::format(
            R"({{"message":"Message number {} of a long evening at the tables","message_time":"2026-12-20 {:02}:{:02}:00",)"
            R"("type":"{}","message_timing":"{}"}})",
            i, (i / 60) % 24, i % 60, i % 2 ? "send" : "receive", 1766200000 + i * 60);
    }
    // The braces are single here because this text does not pass through fmt, which needs the
    // doubled ones above.
    return R"({"status":1,"result":{"chats":[)" + chats + "]}}";
}

}  // namespace

// Each sample is opened twice and only the second time counts, so what the first visit loads is
// not charged to it. The figure is the slowest screen, not an average.
void screenFigures(std::vector<Figure>& figures) {
    Driver app({.seed = 9, .home = true});
    NullRenderer null;
    auto& director = eng::Director::get();
    director.setRenderer(&null);

    double slowest = 0;
    std::string slowestName;
    int opened = 0;
    for (const drive::ScreenSample& sample : drive::screenCatalogue()) {
        // A sample without a scene is left out of the count as well.
        if (openOnce(app, sample) < 0) continue;
        app.wait(1);  // its replies and downloads, as a player's first visit has them
        const double second = openOnce(app, sample);
        app.wait(1);
        ++opened;
        if (second > slowest) {
            slowest = second;
            slowestName = sample.name;
        }
    }
    figures.push_back({"opening a screen for the second time (slowest)", slowest, 20, "ms",
                       fmt::format("{} screens, slowest {}, without GL", opened, slowestName)});
    // The director holds a plain pointer to the local renderer, so it is taken off before that
    // goes out of scope.
    director.setRenderer(nullptr);
}

void messageFigures(std::vector<Figure>& figures) {
    Driver app({.seed = 9, .home = true});
    NullRenderer null;
    auto& director = eng::Director::get();
    director.setRenderer(&null);
    app.open("home");
    auto* chat = PersonalChatLayer::create(director.visibleSize(), "bench-friend", "Meera", "");
    if (!chat) throw std::runtime_error("no conversation screen");
    director.runningScene()->addChild(chat, 100);
    app.wait(1);
    // The history is handed straight to the screen's reply handler, so its length does not depend
    // on what the server has stored.
    chat->onChatRequestCompleted((*eng::Json::parse(historyOf(kConversationLength)))["result"]);
    app.wait(1);
    std::vector<double> samples;
    // The conversation grows as it is measured: the last of the 20 messages joins one that already
    // holds 519.
    for (int i = 0; i < kNewMessages; ++i) {
        Stopwatch watch;
        chat->addIncoming(
            {{"chatMsg", fmt::format("And one more, number {}", i)}, {"senderReferralId", "bench-friend"}});
        app.frame();
        if (!director.lastFrameDrew()) director.drawNow();
        samples.push_back(watch.milliseconds());
        // Outside the timed part: what a message sets going can run on here without being charged
        // to the next sample.
        app.wait(0.2);
    }
    figures.push_back({fmt::format("a new message in a conversation of {} (slowest)", kConversationLength),
                       percentile(samples, 1.0), 5, "ms", fmt::format("{} messages, without GL", kNewMessages)});
    director.setRenderer(nullptr);
}

}  // namespace bench
