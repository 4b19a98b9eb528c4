// At a live Hold'em table, filled to its nine chairs with house players, the own turns answered as a player would.
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "core/home/HomeScene.h"
#include "core/table/GamePlay.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "server/Backend.h"
#include "server/poker/HoldemTable.h"
#include "server/store/Users.h"
#include "tools/bench/Benches.h"
#include "tools/bench/NullRenderer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LiveTable.h"

namespace bench {
namespace {

using drive::Driver;
using drive::Target;

constexpr eng::Size kGlSize{1600, 720};
constexpr int kBareSprites = 200;
constexpr int kBareLayers = 3;
// Frames of each kind run before a served table says it is ready.
constexpr int kServeWarmUpFrames = 20;
// While hands are played for the growth, one frame in this many is drawn with GL, so that pictures uploaded and
// never freed would show.
constexpr int kDrawEvery = 30;
constexpr std::int64_t kHouseWallet = 1'000'000'000;
// The own player's wallet, so that a lost stack is always bought again: with an empty one the app offers the
// casino's bonus and, left unanswered, goes home, and the hands after that would be played without it.
constexpr std::int64_t kPlayerWallet = 1'000'000'000;

class FullTable {
public:
    /// slowdownMs: a busy wait in every frame's timed part, a known slowdown for checking a comparison.
    FullTable(double slowdownMs, bool processorTime)
        : app_({.seed = 5, .home = true}), slowdownMs_(slowdownMs), processorTime_(processorTime) {
        app_.wait(3);
        if (!drive::sitAtLiveHoldemTable(app_)) throw std::runtime_error("no buy-in came at the table");
        app_.wait(1);
        auto [table, seat] = drive::ownServerSeat(app_.server());
        if (!table) throw std::runtime_error("the own player sits at no table");
        table_ = table;
        own_ = seat->user;
        app_.server().ledger().credit(own_, kPlayerWallet, "bench");
    }

    Driver& app() { return app_; }

    /// Seats house players on the free chairs: a full public table makes room between hands, and the lobby's other
    /// tables hold most of the house, so the benchmark brings players of its own.
    void fill() {
        const auto& room = table_->room();
        while (seated() < room.chairCount && table_->seatHousePlayer(freeGuest(), room.limits.most)) {
        }
    }

    /// One frame as the driver runs it, the app's part timed; the own turn answered and a lost stack bought again.
    /// With gl, the frame is drawn there, changed or not, and waited for until its pixels are there.
    double frame(eng::OffscreenContext* gl = nullptr) {
        auto& director = eng::Director::get();
        FrameTimer watch(processorTime_);
        director.frame(Driver::kFrameSeconds);
        if (slowdownMs_ > 0) busyWait(slowdownMs_);
        if (gl) {
            if (!director.lastFrameDrew()) director.drawNow();
            gl->finish();
        }
        const double ms = watch.milliseconds();
        // The frames that a tap or a wait of the answer runs are not drawn with GL: nothing would wait for them,
        // and the software GL would hold them.
        eng::Renderer* drawing = director.renderer();
        if (drawing != &null_) director.setRenderer(&null_);
        app_.serverCatchUp();
        drive::answerOwnTurn(app_, roll_);
        if (app_.find(Target::text("btnPlay"))) app_.tap(Target::text("btnPlay"));
        if (drawing != &null_) director.setRenderer(drawing);
        return ms;
    }

    /// Draws nothing; the renderer of the frames that are not drawn with GL.
    eng::Renderer& null() { return null_; }

    /// Plays until count more hands have ended at the server's table, with gl (when given) drawing one frame in
    /// kDrawEvery and the null renderer the others. Fails when the app has left the table or the own player his
    /// chair, since the hands after that would be played without the app.
    void playHands(int count, eng::OffscreenContext* gl = nullptr) {
        auto& director = eng::Director::get();
        int ended = 0;
        bool wasRunning = table_->hand().isRunning();
        for (int frameNo = 0; ended < count; ++frameNo) {
            if (frameNo % 60 == 0) fill();
            // A drawn frame is waited for, as the window's swap waits for it.
            const bool drawn = gl && frameNo % kDrawEvery == 0;
            director.setRenderer(drawn ? static_cast<eng::Renderer*>(&gl->renderer()) : &null_);
            frame(drawn ? gl : nullptr);
            const bool running = table_->hand().isRunning();
            if (wasRunning && !running) {
                ++ended;
                checkStillPlaying(ended);
            }
            wasRunning = running;
        }
        director.setRenderer(&null_);
    }

    [[nodiscard]] int seated() const { return int(table_->seats().players().size()); }

private:
    void checkStillPlaying(int hands) const {
        if (!GamePlay::runningTable())
            throw std::runtime_error(fmt::format("the app left the table after {} hands", hands));
        if (!table_->seats().find(own_))
            throw std::runtime_error(fmt::format("the own player lost his chair after {} hands", hands));
    }

    /// A guest of the benchmark's who is not at the table, made when there is none.
    srv::UserId freeGuest() {
        for (srv::UserId user : guests_)
            if (!table_->seats().find(user)) return user;
        srv::Backend& server = app_.server();
        srv::UserId user = server.users().create(srv::UserKind::House, "", fmt::format("Guest {}", guests_.size() + 1));
        server.ledger().credit(user, kHouseWallet, "bench");
        guests_.push_back(user);
        return user;
    }

    NullRenderer null_;  // before the app, which it outlives
    Driver app_;
    srv::poker::HoldemTable* table_ = nullptr;
    srv::UserId own_ = 0;
    double slowdownMs_ = 0;
    bool processorTime_ = false;
    std::mt19937 roll_{11};
    std::vector<srv::UserId> guests_;
};

/// Frames that only the null renderer draws: the app's own work.
std::vector<double> timedFrames(FullTable& table, int count) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        if (i % 60 == 0) table.fill();
        samples.push_back(table.frame());
    }
    return samples;
}

/// The least a GL loop draws for a screen, full-screen layers and small sprites, one frame at a time.
class BareGlLoop {
public:
    BareGlLoop(eng::OffscreenContext& gl, bool processorTime)
        : gl_(gl),
          processorTime_(processorTime),
          view_({{0, 0}, eng::Director::get().visibleSize()}),
          texture_(eng::TextureCache::get().load("Add_Icon.png")) {
        std::mt19937 place(3);
        origins_.reserve(kBareSprites);
        for (int i = 0; i < kBareSprites; ++i)
            origins_.push_back({float(place() % int(view_.size.width)), float(place() % int(view_.size.height))});
    }

    /// Draws one frame; its time in milliseconds.
    double frame() {
        eng::GlRenderer& renderer = gl_.renderer();
        FrameTimer watch(processorTime_);
        renderer.beginFrame(view_, kGlSize, {0, 0, 0, 255});
        for (int layer = 0; layer < kBareLayers; ++layer) {
            const eng::Vec2 corners[4] = {
                {0, 0}, {view_.size.width, 0}, {view_.size.width, view_.size.height}, {0, view_.size.height}};
            renderer.drawQuad(nullptr, corners, {{0, 0}, {1, 1}}, {40, 30, 90, 120});
        }
        for (const eng::Vec2& at : origins_) {
            const float side = 108;
            const eng::Vec2 corners[4] = {at, {at.x + side, at.y}, {at.x + side, at.y + side}, {at.x, at.y + side}};
            renderer.drawQuad(texture_.get(), corners, {{0, 0}, {1, 1}}, {255, 255, 255, 255});
        }
        renderer.endFrame();
        gl_.finish();
        return watch.milliseconds();
    }

private:
    eng::OffscreenContext& gl_;
    bool processorTime_;
    eng::Rect view_;
    eng::Ref<eng::Texture> texture_;
    std::vector<eng::Vec2> origins_;
};

bool onHome() {
    return HomeScene::running() != nullptr;
}

/// Back at the table until its menu shows, then Exit to Lobby: a popup that is open (a buy-in after a lost stack,
/// the raise panel) takes the first Back itself.
void leaveTheTable(Driver& app) {
    for (int tries = 0; !app.find(Target::text("btnExitLobby")); ++tries) {
        if (tries == 3) throw std::runtime_error("Back at the table did not open its menu");
        app.key(eng::Key::Back);
        app.waitUntil(5, [&] { return app.find(Target::text("btnExitLobby")) != nullptr; });
    }
    app.tap(Target::text("btnExitLobby"));
    app.wait(2);
}

/// Home, Play Now, the buy-in closed, the table's menu, Exit to Lobby, and back home.
void tripToTheTable(Driver& app) {
    app.tap(Target::picture("poker_playNow.png"));
    app.expect(Target::text("btnPlay"), 30);
    app.key(eng::Key::Back);
    app.wait(0.5);
    leaveTheTable(app);
    app.key(eng::Key::Back);
    for (int i = 0; i < 100 && !onHome(); ++i) app.wait(0.1);
    if (!onHome()) throw std::runtime_error("the lobby's Back did not lead home");
    app.wait(1);
}

/// The frames drawn with GL, each table frame followed by a bare one, so that a machine growing busier or quieter
/// weighs on both alike.
struct GlFrames {
    std::vector<double> drawn, bare;
    std::size_t tableCalls = 0, bareCalls = 0;
};

GlFrames timedGlFrames(FullTable& table, eng::OffscreenContext& gl, BareGlLoop& bareLoop, int count) {
    GlFrames frames;
    for (int i = 0; i < count; ++i) {
        if (i % 60 == 0) table.fill();
        frames.drawn.push_back(table.frame(&gl));
        frames.tableCalls = gl.renderer().drawCalls();
        frames.bare.push_back(bareLoop.frame());
        frames.bareCalls = gl.renderer().drawCalls();
    }
    return frames;
}

std::unique_ptr<eng::OffscreenContext> glContext() {
    std::string why;
    auto gl = eng::OffscreenContext::create(int(kGlSize.width), int(kGlSize.height), &why);
    if (!gl) throw std::runtime_error("no GL context: " + why);
    gl->attachToDirector();
    return gl;
}

}  // namespace

void tableFigures(const Amounts& amounts, TableParts parts, std::vector<Figure>& figures) {
    FullTable table(amounts.slowdownMs, amounts.processorTime);
    eng::Renderer& null = table.null();
    auto& director = eng::Director::get();
    director.setRenderer(&null);
    table.playHands(2);
    if (parts.frames) {
        const std::vector<double> own = timedFrames(table, amounts.frames);
        figures.push_back(
            {"frame at a full table, app's own work (p99)", percentile(own, 0.99), 0.5, "ms",
             fmt::format("{} frames, {} seated, median {:.3f} ms", own.size(), table.seated(), median(own))});
    }

    auto gl = glContext();
    {
        // Drawn for the memory figure too, which counts the pictures that drawing uploads.
        BareGlLoop bareLoop(*gl, amounts.processorTime);
        const GlFrames frames = timedGlFrames(table, *gl, bareLoop, amounts.glFrames);
        if (parts.frames) {
            figures.push_back(
                {"the same frame drawn at 1600x720, times a bare GL loop", median(frames.drawn) / median(frames.bare),
                 1.1, "x",
                 fmt::format("median {:.2f} ms against {:.2f} ms; {} draw calls against {}", median(frames.drawn),
                             median(frames.bare), frames.tableCalls, frames.bareCalls)});
        }
    }
    if (!parts.growth) {
        director.setRenderer(nullptr);
        return;
    }
    figures.push_back({"memory at the table, software GL included", residentMegabytes(), 250, "MB",
                       "the driver's process, which holds the server too"});

    // Growth over hands: measured after a warm-up, with one frame in kDrawEvery drawn.
    director.setRenderer(&null);
    table.playHands(amounts.warmUpHands, gl.get());
    const double beforeHands = heldMegabytes();
    table.playHands(amounts.hands, gl.get());
    figures.push_back({fmt::format("growth over {} hands", amounts.hands), heldMegabytes() - beforeHands, 1, "MB"});

    // Growth over trips: leave the table for home first.
    director.setRenderer(&null);
    Driver& app = table.app();
    leaveTheTable(app);
    app.key(eng::Key::Back);
    app.wait(2);
    for (int i = 0; i < amounts.warmUpTrips; ++i) tripToTheTable(app);
    const double beforeTrips = heldMegabytes();
    for (int i = 0; i < amounts.trips; ++i) tripToTheTable(app);
    figures.push_back({fmt::format("growth over {} trips from home to table and back", amounts.trips),
                       heldMegabytes() - beforeTrips, 1, "MB"});
    director.setRenderer(nullptr);
}

void serveTableFrames(const Amounts& amounts, std::istream& asks, std::ostream& answers) {
    FullTable table(amounts.slowdownMs, amounts.processorTime);
    auto& director = eng::Director::get();
    director.setRenderer(&table.null());
    table.playHands(2);
    auto gl = glContext();
    BareGlLoop bareLoop(*gl, amounts.processorTime);
    // Untimed: the software GL compiles its drawing states and the pictures are uploaded in the first frames.
    director.setRenderer(&table.null());
    timedFrames(table, kServeWarmUpFrames);
    director.setRenderer(&gl->renderer());
    timedGlFrames(table, *gl, bareLoop, kServeWarmUpFrames);
    answers << "ready" << std::endl;
    std::string ask;
    while (std::getline(asks, ask)) {
        if (ask != "frames") throw std::runtime_error("asked for \"" + ask + "\" rather than frames");
        director.setRenderer(&table.null());
        const std::vector<double> own = timedFrames(table, amounts.frames);
        director.setRenderer(&gl->renderer());
        const GlFrames frames = timedGlFrames(table, *gl, bareLoop, amounts.glFrames);
        writeSamples(answers, {{"own", own}, {"drawn", frames.drawn}, {"bare", frames.bare}});
        answers << "done" << std::endl;
    }
    director.setRenderer(nullptr);
}

}  // namespace bench
