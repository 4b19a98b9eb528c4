/*
 * Runs the app inside this process and plays its user: app time moves only through frame(), one
 * fixed step a call, and taps, drags, text and keys are handed to the director with frames between
 * them. After each step the server catches up, missing assets become errors and the layout is
 * watched. Waiting is built on framesUntil, which tests a condition between frames, so most waits
 * cost app time rather than real time. start() points process-wide services at this driver's state
 * and the destructor releases them, so drivers in one process must follow one another, not
 * overlap.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "core/app/ProcessState.h"
#include "core/home/HomeScene.h"
#include "desktop/App.h"
#include "desktop/AssetRoot.h"
#include "desktop/Lifecycle.h"
#include "desktop/Options.h"
#include "desktop/WindowShape.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

constexpr int kTouchId = 0;
// A drag is spread over this many frames, one move in each, so that the app sees a finger
// travelling rather than jumping.
constexpr int kDragSteps = 12;

std::string makeTemporaryDir() {
    // mkdtemp replaces the six X's in place, so afterwards the pattern itself is the name of the
    // new folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavlin-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw DriverError("cannot make a temporary data folder");
    return pattern;
}

constexpr double kHomeStartSeconds = 60;  // the splash and the connecting animation come first

// Rounds to the nearest frame, and gives 0 for a negative time. framesUntil rounds up instead.
int framesFor(double seconds) {
    return std::max(0, int(std::lround(seconds / Driver::kFrameSeconds)));
}

}  // namespace

// The platform's requests are only recorded, so that a test can look at them and nothing outside
// the process is touched.
void DriverPlatform::openUrl(const std::string& url) {
    opened.push_back(url);
}
void DriverPlatform::vibrate(float) {}
std::string DriverPlatform::clipboardText() {
    return clipboard;
}
void DriverPlatform::setClipboardText(const std::string& text) {
    clipboard = text;
}
void DriverPlatform::setTextInputActive(bool active) {
    textInput = active;
}
// Only noted: the driver goes on running frames, and restartApp clears the mark.
void DriverPlatform::quit() {
    quitRequested = true;
}

// An unset or empty variable gives the design size. A bad value throws rather than falling back,
// so that a run is not made at a size nobody asked for.
eng::Size defaultWindowSize() {
    constexpr eng::Size kDesign{2400, 1080};
    const char* asked = std::getenv("TAVLIN_DRIVE_SIZE");
    if (!asked || !*asked) return kDesign;
    const auto size = desktop::parseWindowSize(asked);
    if (!size || !desktop::supportedShape(*size))
        throw DriverError(
            fmt::format("TAVLIN_DRIVE_SIZE: \"{}\" is not a window of a shape the app is laid out for", asked));
    return *size;
}

std::uint64_t freshSeed() {
    const char* given = std::getenv("TAVLIN_SEED");
    if (!given || !*given) return std::random_device()();  // 32 bits: enough to tell runs apart, short to type
    std::uint64_t seed = 0;
    const std::string_view text(given);
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must fill the whole text: "12x" stops before the end, "-1" is no unsigned number
    // and a value over 64 bits is out of range, so all three are refused.
    if (failure != std::errc{} || end != text.data() + text.size())
        throw DriverError(fmt::format("TAVLIN_SEED: \"{}\" is no seed (a whole number)", given));
    return seed;
}

// A point comes first, as in pointOf, so a message names what would really be tapped.
std::string Target::describe() const {
    if (point) return fmt::format("{} {}", point->x, point->y);
    if (!beside.empty()) return fmt::format("\"{}\" beside \"{}\"", label, beside);
    return fmt::format("\"{}\"", label);
}

Driver::Driver() : Driver(Options{}) {}

Driver::Driver(Options options) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
    start(nullptr);
}

Driver::Driver(Options options, eng::Scene* first) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
    start(first);
}

// The order matters: folders and settings come before the core that reads them, and the server
// before the app that talks to it. With a first scene given, only that scene runs and the core is
// not launched.
void Driver::start(eng::Scene* first) {
    // Only a folder made here is removed in the end; one that the caller named is left alone.
    s_->ownsDataDir = s_->options.dataDir.empty();
    // Checked before any folder is made, so a refused size leaves nothing on the disk.
    if (!desktop::supportedShape(s_->options.size)) {
        throw DriverError(
            fmt::format("a window of {:.0f}x{:.0f} is of a shape the app is not laid out for (16:9 to 21:9)",
                        s_->options.size.width, s_->options.size.height));
    }
    s_->dataDir = s_->ownsDataDir ? makeTemporaryDir() : s_->options.dataDir;
    std::filesystem::create_directories(s_->dataDir);
    // The driver's own generator and the C library's rand() both start from the seed, so that its
    // number is enough to repeat their choices.
    s_->random.seed(s_->options.seed);
    std::srand(unsigned(s_->options.seed));

    auto& files = eng::Files::get();
    files.setAssetRoot(desktop::findAssetRoot());
    files.setWritableDir(s_->dataDir);
    desktop::openSettings(s_->dataDir);
    // The handler only takes a note; frame() throws later, when the app's own code is no longer on
    // the stack. It holds a plain pointer to the state, so the destructor has to take it out
    // again.
    eng::TextureCache::get().setMissingHandler([state = s_.get()](const std::string& name) {
        state->missing.push_back(fmt::format("the app asked for a picture that does not exist: \"{}\"", name));
    });
    eng::Layout::setMissingHandler([state = s_.get()](const std::string& file, const std::string& why) {
        state->missing.push_back(
            fmt::format("the app asked for a layout that cannot be loaded: \"{}\" ({})", file, why));
    });

    if (s_->options.server.empty()) {
        s_->server = std::make_unique<DriverServer>(s_->dataDir, s_->options.seed);
    } else {
        s_->remote = RemoteServer::connect(s_->dataDir, s_->options.server, s_->options.seed);
        if (!s_->remote) throw DriverError(fmt::format("--server: not a server address: \"{}\"", s_->options.server));
    }

    auto& director = eng::Director::get();
    director.setPlatform(&s_->platform);
    director.setWindowSize(s_->options.size);
    if (first) {
        director.runWithScene(first);
    } else {
        // The driver plays no sound; a machine without a sound card must not make the sound library talk.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Set only on this path, because restartApp can start again only what launchCore started.
        s_->launchedApp = true;
        desktop::launchCore();
        // After the first-run defaults, which would say that nobody has signed up here.
        // On a shared server each device signs up a player of its own; alone, the one player.
        if (s_->options.home) seedHomePlayer(homePost(), s_->remote ? s_->options.seed : 1);
    }
    // One frame runs before the constructor is done, so an asset missing right at the start is
    // reported here.
    frame();
    if (s_->options.home) expectScene(HomeScene::kSceneName, kHomeStartSeconds);
}

// The app is shut down first, while its server and the director are still there. The renderer, the
// platform and both missing handlers are then taken out of the process-wide objects, which would
// otherwise keep pointers into this state.
Driver::~Driver() {
    s_->lifecycle.shutDown();
    s_->server.reset();
    s_->remote.reset();
    auto& director = eng::Director::get();
    director.reset();
    director.setRenderer(nullptr);
    director.setPlatform(nullptr);
    eng::TextureCache::get().setMissingHandler(nullptr);
    eng::Layout::setMissingHandler(nullptr);
    releaseShotContext();
    eng::Settings::get().close();
    // The next driver in this process starts the core as a new process would.
    resetProcessState();
    if (s_->ownsDataDir) {
        // Removing the folder may fail, and a destructor must not throw, so the error is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(s_->dataDir, ignored);
    }
}

// The server moves after the app, to the time the app has just reached, so a request made in this
// step can be worked on before the next. A missing asset ends the very frame in which it was asked
// for.
void Driver::frame() {
    auto& director = eng::Director::get();
    director.frame(kFrameSeconds);
    serverCatchUp();
    failOnMissingAssets();
    watchLayout();
}

bool Driver::waitUntil(double seconds, const std::function<bool()>& done) {
    beginStep(fmt::format("wait until, up to {:.1f} s", seconds));
    return framesUntil(seconds, done);
}

// The condition is tested before each frame and once after the last: one that already holds costs
// no frame, and 0 seconds still gives one test. Frames that done() runs itself, as a tap in it
// does, are not counted, so more app time than asked for can pass.
bool Driver::framesUntil(double seconds, const std::function<bool()>& done) {
    const auto frames = long(std::ceil(seconds / kFrameSeconds));
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

// The local server is moved to the app's clock, so it needs no real time.
void Driver::serverCatchUp() {
    if (s_->server) {
        s_->server->advanceTo(eng::Director::get().time());
    } else {
        // Another process's server answers in real time: a frame lasts as long as it says.
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(kFrameSeconds * 1e6)));
    }
}

// The local server is called directly, without a connection. Either function holds a plain pointer
// to its server and must not be kept longer than the driver.
std::function<std::string(const std::string&)> Driver::homePost() {
    if (s_->remote) return [remote = s_->remote.get()](const std::string& body) { return remote->post(body); };
    return [server = s_->server.get()](const std::string& body) {
        return server->backend().answer("POST", "/api", body).body;
    };
}

DriverServer& Driver::State::localServer() {
    if (!server) throw DriverError("this needs the game server in the driver's own process, not --server");
    return *server;
}

void Driver::failOnMissingAssets() {
    if (s_->missing.empty()) return;
    // While a set for notes is in place, missing assets are gathered there and the run goes on.
    if (s_->noted) {
        s_->noted->insert(s_->missing.begin(), s_->missing.end());
        s_->missing.clear();
        return;
    }
    // The list is emptied before the throw, so a caller that catches the error does not get it
    // again from the next frame. Only the first entry is reported.
    std::string first = s_->missing.front();
    s_->missing.clear();
    throw DriverError(first);
}

// Targets and node positions are in design coordinates, while the director takes touches in window
// pixels.
eng::Vec2 Driver::pixelsOf(eng::Vec2 designPoint) const {
    return eng::Director::get().designToWindow(designPoint);
}

// A point is used as it stands, whether or not something is there; any other target must be found
// now, or this throws.
eng::Vec2 Driver::pointOf(const Target& target) const {
    if (target.point) return *target.point;
    eng::Node* node = find(target);
    if (!node) throw DriverError(fmt::format("nothing visible is called {}", target.describe()));
    return centreOf(*node);
}

void Driver::tap(const Target& target) {
    beginStep("tap " + target.describe());
    // The result is not looked at: a target that is visible but still moving is tapped where it
    // is, and one that is absent makes pointOf throw.
    if (!target.beside.empty()) waitUntilStill(target, kStillSeconds, {});
    press(target);
}

void Driver::tap(const Target& target, double seconds, const std::vector<Target>& answers) {
    beginStep("tap " + target.describe());
    waitUntilStill(target, seconds, answers);
    press(target);
}

// Press and release fall in separate frames, so the app gets to run with the finger down. The
// place is worked out once, so the release lands where the press did even when the node has moved
// in between.
void Driver::press(const Target& target) {
    s_->leaveSample();
    eng::Vec2 at = pixelsOf(pointOf(target));
    auto& director = eng::Director::get();
    director.touchBegan(kTouchId, at);
    s_->watch.fingerDown = true;
    frame();
    s_->watch.fingerDown = false;
    director.touchEnded(kTouchId, at);
    frame();
}

// A row slides in, scrolls, or is moved out of the way for a while (the own turn at a table does so with its
// panels): a player taps it once it stands in view and still.
bool Driver::waitUntilStill(const Target& target, double seconds, const std::vector<Target>& answers) {
    // A point has nothing to look for and so nothing to wait for.
    if (target.point) return true;
    std::vector<eng::Handle<eng::Node>> shown;
    Stillness seen;
    return framesUntil(seconds, [&] {
        if (shownStill(target, seen)) return true;
        answerNewcomer(answers, shown);
        return false;
    });
}

// A target without a neighbour only has to be visible. For one beside another, the first look at a
// box counts as 0 and each equal look after it adds 1; a moved or vanished box starts the count
// again. The caller keeps seen between looks and must use a fresh one for each wait.
bool Driver::shownStill(const Target& target, Stillness& seen) const {
    const eng::Node* node = find(target);
    if (target.beside.empty()) return node != nullptr;
    const std::optional<eng::Rect> now = node ? std::optional(node->worldBox()) : std::nullopt;
    seen.frames = now && now == seen.last ? seen.frames + 1 : 0;
    seen.last = now;
    return seen.frames >= kStillFrames;
}

// Moves in a straight line at even speed: step 3 of 12 is a quarter of the way, and step 12 is
// exactly at the end, so the finger lifts where it last was. The whole drag takes 14 frames.
void Driver::drag(eng::Vec2 from, eng::Vec2 to) {
    beginStep(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
    s_->leaveSample();
    auto& director = eng::Director::get();
    director.touchBegan(kTouchId, pixelsOf(from));
    s_->watch.fingerDown = true;
    frame();
    for (int step = 1; step <= kDragSteps; ++step) {
        float t = float(step) / kDragSteps;
        director.touchMoved(kTouchId, pixelsOf(from + (to - from) * t));
        frame();
    }
    s_->watch.fingerDown = false;
    director.touchEnded(kTouchId, pixelsOf(to));
    frame();
}

// Each test does one thing at most: finds the target still, answers a newcomer or makes one drag.
// The frames of a drag come on top of the seconds given, which count only the frames between
// tests.
void Driver::dragUntil(eng::Vec2 from, eng::Vec2 to, const Target& target, double seconds,
                       const std::vector<Target>& answers) {
    std::vector<eng::Handle<eng::Node>> shown;
    Stillness seen;
    const bool appeared = framesUntil(seconds, [&] {
        if (shownStill(target, seen)) return true;
        // A row in view is left to settle, and a list moved out of the way (the own turn at a table moves the
        // panels) is not dragged until it is back.
        if (!answerNewcomer(answers, shown) && !find(target) && listAt(from)) drag(from, to);
        return false;
    });
    if (!appeared) throw DriverError(fmt::format("{} did not appear within {} s", target.describe(), seconds));
}

void Driver::type(const std::string& text) {
    beginStep(fmt::format("type \"{}\"", text));
    s_->leaveSample();
    eng::Director::get().textInput(text);
    frame();
}

// Released in a later frame than pressed, so that the app runs once with the key held.
void Driver::key(eng::Key key) {
    beginStep(key == eng::Key::Back ? "key Back" : "key");
    s_->leaveSample();
    auto& director = eng::Director::get();
    director.keyPressed(key);
    frame();
    director.keyReleased(key);
    frame();
}

// A time that rounds to less than one frame runs none at all.
void Driver::wait(double seconds) {
    beginStep(fmt::format("wait {:.1f}", seconds));
    for (int i = framesFor(seconds); i > 0; --i) frame();
}

void Driver::expect(const Target& target, double seconds) {
    expect(target, seconds, {});
}

// Popups named in answers are tapped away while waiting, since one of them could cover the target
// or hold it back.
void Driver::expect(const Target& target, double seconds, const std::vector<Target>& answers) {
    beginStep("expect " + target.describe());
    if (!waitUntilStill(target, seconds, answers))
        throw DriverError(fmt::format("{} did not appear within {} s", target.describe(), seconds));
}

// One look without the target is enough: unlike an appearance, a disappearance does not have to
// last.
void Driver::expectGone(const Target& target, double seconds, const std::vector<Target>& answers) {
    beginStep("expect-gone " + target.describe());
    std::vector<eng::Handle<eng::Node>> shown;
    const bool gone = framesUntil(seconds, [&] {
        if (!find(target)) return true;
        answerNewcomer(answers, shown);
        return false;
    });
    if (!gone) throw DriverError(fmt::format("{} was still there after {} s", target.describe(), seconds));
}

// Taps at most one answer a call and says whether it did. shown carries the nodes already answered
// from one call to the next, so a popup that takes a while to close is tapped once, not at every
// test.
bool Driver::answerNewcomer(const std::vector<Target>& answers, std::vector<eng::Handle<eng::Node>>& shown) {
    std::vector<eng::Node*> now;
    for (const Target& answer : answers) {
        if (eng::Node* node = find(answer)) now.push_back(node);
    }
    // What has left the screen is tapped again when it comes back.
    std::erase_if(shown, [&](const auto& old) { return std::find(now.begin(), now.end(), old.get()) == now.end(); });
    for (eng::Node* node : now) {
        if (std::any_of(shown.begin(), shown.end(), [node](const auto& old) { return old.get() == node; })) continue;
        // Noted before the tap, whose frames may change the scene. For the same reason the
        // function returns right after it: the plain pointers in now may no longer be good.
        shown.emplace_back(node);
        const eng::Vec2 at = centreOf(*node);
        // Tapped as a point, which needs no search and no waiting for stillness.
        tap(Target::at(at.x, at.y));
        return true;
    }
    return false;
}

void Driver::expectScene(const std::string& name, double seconds) {
    beginStep("expect-scene " + name);
    auto& director = eng::Director::get();
    // The scene is looked at before each frame and again after the last, so 0 seconds means one
    // look and no frame. The loop is its own so that the error can name the scene found instead.
    for (int left = framesFor(seconds);; --left) {
        eng::Scene* scene = director.runningScene();
        if (scene && scene->name() == name) return;
        if (left <= 0) {
            throw DriverError(
                fmt::format("the scene is \"{}\", not \"{}\", after {} s", scene ? scene->name() : "", name, seconds));
        }
        frame();
    }
}

// Plays the end of one process and the start of the next on the same data folder, so what the app
// has written to disk is all it finds of its earlier life.
void Driver::restartApp() {
    if (!s_->launchedApp) throw DriverError("restart: the app was not started by the driver");
    beginStep("restart");
    s_->lifecycle.shutDown();
    // Requests still under way are dropped, so that no reply to the old app reaches the new one.
    eng::Http::get().cancelAll();
    eng::Director::get().reset();
    // A new process: it reads its settings from the file alone and finds the core's process-wide values as they
    // start.
    eng::Settings::get().unload();
    resetProcessState();
    // Before launchCore, which has to find the settings loaded.
    desktop::openSettings(s_->dataDir);
    s_->platform.quitRequested = false;
    // The old one has been shut down; the new app starts with a state of its own.
    s_->lifecycle = desktop::Lifecycle{};
    s_->localServer().restartHost();
    desktop::launchCore();
    frame();
}

// Needs the server in this process and throws with a remote one. The frame lets the app run once
// with the connection changed.
void Driver::setOnline(bool online) {
    beginStep(online ? "online" : "offline");
    s_->localServer().setOnline(online);
    frame();
}

// Works with either server. It begins no step and runs no frame, so the text is in place before
// the next action.
void Driver::say(const std::string& text) {
    (s_->remote ? s_->remote->host() : s_->localServer().host()).setSpokenText(text);
}

// A frame still runs after the change, so whatever the app does on leaving the foreground gets one
// step.
void Driver::background() {
    beginStep("background");
    s_->lifecycle.enterBackground();
    frame();
}

void Driver::foreground() {
    beginStep("foreground");
    s_->lifecycle.enterForeground();
    frame();
}

const std::string& Driver::dataDir() const {
    return s_->dataDir;
}
std::uint64_t Driver::seed() const {
    return s_->options.seed;
}
// Throws with a remote server, whose data lies in another process.
srv::Backend& Driver::server() {
    return s_->localServer().backend();
}
const std::vector<std::string>& Driver::openedUrls() const {
    return s_->platform.opened;
}

}  // namespace drive
