#pragma once
// The app without a window, for tests and for tavlin-drive: real input through hit testing, a virtual
// clock of 1/60 s frames, a temporary data folder, and the same run for the same seed.
//
//     Driver app;
//     app.tap(Target::text("Play"));
//     app.expect(Target::text("Welcome"), 5);
//
// Every command throws DriverError, with one line that says what went wrong, when it fails or when the
// app asked for a picture that does not exist.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Input.h"

namespace eng {
struct HttpRequest;
struct HttpResponse;
class Node;
class Scene;
}  // namespace eng
namespace srv {
class Backend;
}

namespace drive {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a command aims at: a visible text, a node name or a picture's file name (picture: that alone, with or without
/// its folders); or a point in design points.
/// With `beside`, the one of that name in the row of a visible "beside" (the Invite on Lena's row): of those that
/// share the smallest enclosing node with it, the nearest. Such a row counts as shown, and is tapped, once it
/// stands still.
struct Target {
    std::string label;
    std::optional<eng::Vec2> point;
    std::string beside;
    bool pictureOnly = false;

    static Target text(std::string label) { return {std::move(label), std::nullopt, {}}; }
    static Target picture(std::string file) { return {std::move(file), std::nullopt, {}, true}; }
    static Target at(float x, float y) { return {{}, eng::Vec2{x, y}, {}}; }
    [[nodiscard]] Target besides(std::string anchor) const {
        Target scoped = *this;
        scoped.beside = std::move(anchor);
        return scoped;
    }
    [[nodiscard]] std::string describe() const;
};

/// The window that a driver pretends unless told another: TAVLIN_DRIVE_SIZE ("1920x1080") when set to a shape the
/// app is laid out for, else 2400x1080; so that a program's journeys run at another shape as a whole.
eng::Size defaultWindowSize();

/// A seed that no one chose, for a run that tries what nobody thought of: TAVLIN_SEED when it is set (so that a run
/// that found a fault is repeated as it was), else one drawn from the system's entropy. Fails on a TAVLIN_SEED that
/// is no whole number.
std::uint64_t freshSeed();

/// Which of a file's records a replay deals: every parts-th, from the part-th on (1-based), so that parts
/// runs of one file share its records between them.
struct ReplayShare {
    int part = 1;
    int parts = 1;
};

class Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        eng::Size size = defaultWindowSize();  // the pretended window, in pixels
        std::string dataDir;                   // empty: a temporary folder, removed afterwards
        bool home = false;                     // start signed up on the home screen
        std::string server;  // a game server in another process ("http://127.0.0.1:47801/"); empty: in this one
        /// Checks the layout of each settled frame of the app's own screens (not a test's scene, not a sample just
        /// opened): see findings().
        bool watchLayout = true;
    };

    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr double kDefaultExpectSeconds = 30;
    /// How long a tap beside another target waits for it to stand still by default (a turn at a table lasts 15 s).
    static constexpr double kStillSeconds = 25;
    /// How many frames a row beside another keeps its place before it counts as still.
    static constexpr int kStillFrames = 6;

    /// Starts the app on its first scene.
    Driver();
    explicit Driver(Options options);
    /// Starts on the given scene instead (tests of the engine and of single screens).
    Driver(Options options, eng::Scene* first);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // ---- the commands ----
    /// Taps at once; a target beside another once it stands still, within kStillSeconds.
    void tap(const Target& target);
    /// Taps once the target shows and stands still, within the seconds, answering meanwhile as expect does: a
    /// row of a panel moved away for the own turn at a table comes back once the turn is answered.
    void tap(const Target& target, double seconds, const std::vector<Target>& answers = {});
    void drag(eng::Vec2 from, eng::Vec2 to);
    /// Drags again and again until target shows and stands still, as a player scrolls a list for a row: only while
    /// a list lies under the starting point, and answering meanwhile as expect does. Fails when the seconds run
    /// out.
    void dragUntil(eng::Vec2 from, eng::Vec2 to, const Target& target, double seconds,
                   const std::vector<Target>& answers = {});
    void type(const std::string& text);
    void key(eng::Key key);
    void wait(double seconds);
    /// Runs frames until done says so or the seconds run out; whether done said so.
    bool waitUntil(double seconds, const std::function<bool()>& done);
    void expect(const Target& target, double seconds = kDefaultExpectSeconds);
    /// Meanwhile taps what one of answers names, each time it comes into view: a player who answers every
    /// turn with the first button offered, until the hand is over.
    void expect(const Target& target, double seconds, const std::vector<Target>& answers);
    /// Waits until nothing visible is called target (answering as expect does); else fails.
    void expectGone(const Target& target, double seconds, const std::vector<Target>& answers = {});
    void expectScene(const std::string& name, double seconds = kDefaultExpectSeconds);
    void shot(const std::string& file);
    /// One JSON line per visible node: kind, name, text, picture, box ([x, y, width, height] in design points).
    [[nodiscard]] std::vector<std::string> tree() const;
    /// One line for each layout fault on the screen showing: a text that runs out of its box or its picture (the
    /// bubble laid under it among its siblings too), into the border drawn in its picture (as the asset builder
    /// wrote it in pictures.json), or that its label cut; a text that a clip other than a list's cuts, or that
    /// a list at its start cuts at its top; a control or a small picture straddling the edge of a bordered panel
    /// it lies on; a text or a control partly outside the visible area (where no scroll view clips it); a modal
    /// layer (one that takes every touch) that leaves part of the visible area uncovered, or that dims nothing
    /// over controls it blocks; two texts or two controls that overlap, or a control partly under a larger one;
    /// a text under an opaque picture drawn after it; a text that reads a missing key ("NOT_FOUND", "$NOT")
    /// where the answers are the server's own; and, on a sample of the catalogue opened with no input since,
    /// another scene than its own, or what it should show missing or under another modal layer.
    [[nodiscard]] std::vector<std::string> check() const;
    /// What the layout watch found so far: on each frame once the actions that a step started have ended (what loops
    /// for longer aside) and the screen differs from the one checked last, check()'s findings beyond the intended
    /// ones (IntendedFindings.h), each fault once, as "WxH, seed S, step N (what), scene "NAME": finding".
    [[nodiscard]] const std::vector<std::string>& findings() const;
    /// Told each finding of the watch as it is made, by every driver of this process; none by default.
    static void setFindingHandler(std::function<void(const std::string&)> handler);
    /// The scene's name and the texts visible on it, for a failure to show what was there instead.
    [[nodiscard]] std::string onScreen() const;
    /// Whether a visible node's line of tree() holds text.
    [[nodiscard]] bool showsText(std::string_view text) const;
    /// What the microphone hears at the next table voice recording.
    void say(const std::string& text);
    void background();
    void foreground();
    /// Hands the core one host event: a flat JSON object of texts ({"cmd":"connection",...}), or a message
    /// of the server's link ({"list":[...]}, {"tables":[...]}, {"snapshot":{...}}), as the host hands it over.
    void event(const std::string& json);
    /// The screens and popups that open and gallery know, one "name: what it is" a line.
    [[nodiscard]] std::vector<std::string> screens() const;
    /// Shows the screen or popup called name, filled with sample data.
    void open(const std::string& name);
    /// A shot of every screen and popup into dir, as NAME.png; those not built yet are listed, not shot. Each
    /// shown one is checked: a line "NAME: finding" for each of check()'s findings, those that are the design
    /// (IntendedFindings.h) and the faults that wait for their mend (OpenFaults.h) marked as such and counted
    /// apart; last "N screens, K open faults, M findings". With an empty dir
    /// nothing is drawn: the screens are only checked.
    struct GalleryResult {
        int screens = 0;
        int open = 0;  // faults that wait for their mend
        int findings = 0;
    };
    GalleryResult gallery(const std::string& dir, std::ostream& out);
    struct MonkeyResult {
        int inputs = 0;
        int restarts = 0;     // the app quit and was started again
        int backgrounds = 0;  // trips to the background and back
        int drops = 0;        // losses of the network, and its return
        int open = 0;         // faults of the layout watch that wait for their mend
        int findings = 0;     // of the layout watch, beyond the intended ones and those
    };
    /// count random inputs and waits, mostly taps on what can be tapped, with trips to the background and
    /// dropped connections; the same seed gives the same ones. When the app quits it is started again.
    /// Fails, naming the seed and the input, on an asset that does not exist and on a screen that nothing
    /// leaves: one whose tree stays the same over kMonkeyPatience inputs, a wait of kMonkeyPatienceSeconds,
    /// Back, and a tap on each thing on it that can be tapped (judged on the app's screens, not a test's scene).
    MonkeyResult monkey(int count);
    static constexpr int kMonkeyPatience = 60;
    static constexpr double kMonkeyPatienceSeconds = 45;
    struct HostileResult {
        int mutations = 0;
        int replies = 0;     // web answers changed, or replaced by one that is not JSON
        int events = 0;      // host events changed on the way, or changed copies handed over
        int eventKinds = 0;  // commands among the events that the server sent
        int screens = 0;     // screens of the catalogue opened under fire
        int restarts = 0;    // the app ended (as it does on an answer that is not JSON) and was started again
        int open = 0;        // faults of the layout watch that wait for their mend
        int findings = 0;    // of the layout watch, beyond the intended ones and those
        /// Assets that the app asked for and that do not exist, each once: under changed answers these are
        /// noted, not failed on, since a screen may fairly name a picture by what the server said.
        std::vector<std::string> missing;
    };
    /// Sees, and may change, each web answer before the app does; null for none.
    void setReplyFilter(std::function<void(const eng::HttpRequest&, eng::HttpResponse&)> filter);
    /// Plays the app, as the monkey does and opening the catalogue's screens, against a server whose web
    /// answers and host events are changed on the way until `mutations` changes were made; changed copies
    /// of the events seen are handed over too. Fails, naming the seed and the step, when a file or folder named
    /// by a hostile path is found outside the data folder (escapedFiles), the monkey finds a dead end, or the screen
    /// shows what no answer may make it show (an amount below zero, a seat off the table's places: wrongSight).
    HostileResult hostile(int mutations);
    /// Files and folders whose names hold Mutator::kEscapeMarker beside the data folder, the working folder
    /// and the assets, or above them, or in the temporary folder or the home folder.
    [[nodiscard]] std::vector<std::string> escapedFiles() const;
    /// The app quits and starts again in this process, on the same data folder and server, as a player who
    /// closes it and opens it again finds it. Only for an app that the driver started (not a first scene).
    void restartApp();
    /// The device loses the network (web requests fail, the real-time link drops) or regains it.
    void setOnline(bool online);
    struct ReplayResult {
        int hands = 0;
        int wrong = 0;
    };
    /// Deals the recorded hands of file (one JSON record a line) at a table the app watches, through the local
    /// server's dealer; a hand is wrong when a seat's balance on the app differs from the record's afterwards.
    /// Writes a line per wrong hand (the first few, by record number) and "N hands, M wrong".
    ReplayResult replay(const std::string& file, std::ostream& out, ReplayShare share = {});

    /// Runs a script of commands, one a line, '#' starting a comment; tree's lines go to out.
    /// A failure is a DriverError that names the line.
    void runScript(std::istream& script, std::ostream& out);
    void runCommand(const std::string& line, std::ostream& out);

    // ---- for tests ----
    /// Runs one frame of 1/60 s.
    void frame();
    /// Lets the in-process server run up to the app's clock, as frame() does after the app's part of a frame.
    void serverCatchUp();
    /// The web API as --home asks it: in this process, or over the network.
    std::function<std::string(const std::string&)> homePost();
    /// The frontmost visible node that the target names, or null.
    [[nodiscard]] eng::Node* find(const Target& target) const;
    [[nodiscard]] const std::string& dataDir() const;
    [[nodiscard]] std::uint64_t seed() const;
    /// The game server that answers the app, in this process.
    [[nodiscard]] srv::Backend& server();
    /// Addresses the app asked to open, in order.
    [[nodiscard]] const std::vector<std::string>& openedUrls() const;

private:
    struct State;
    void start(eng::Scene* first);
    void failOnMissingAssets();
    /// waitUntil without naming a step: within a command.
    bool framesUntil(double seconds, const std::function<bool()>& done);
    /// Names what the next frames follow from, for the watch's findings.
    void beginStep(std::string what);
    [[nodiscard]] bool watching() const;
    void watchLayout();
    void noteFinding(const std::string& finding);
    /// Signs a guest up with the server unless the stored record already holds a player it knows.
    void signInForSamples();
    [[nodiscard]] eng::Vec2 pixelsOf(eng::Vec2 designPoint) const;
    [[nodiscard]] eng::Vec2 pointOf(const Target& target) const;
    /// A touch at the target's centre, lifted a frame later.
    void press(const Target& target);
    /// Runs frames until the target shows and stands still, answering meanwhile; whether it did in time.
    bool waitUntilStill(const Target& target, double seconds, const std::vector<Target>& answers);
    /// Where a target beside another was at the last look, and for how many frames it has kept that place.
    struct Stillness {
        std::optional<eng::Rect> last;
        int frames = 0;
    };
    /// Whether the target shows; one beside another only once it has kept its place for kStillFrames (a panel
    /// that turns back mid-slide stands for a frame).
    bool shownStill(const Target& target, Stillness& seen) const;
    /// Whether a scrolling list is shown at the design point.
    [[nodiscard]] bool listAt(eng::Vec2 point) const;
    /// Taps the first of what answers name that was not on the screen at the last look; whether it tapped.
    bool answerNewcomer(const std::vector<Target>& answers, std::vector<eng::Handle<eng::Node>>& shown);
    std::unique_ptr<State> s_;
};

}  // namespace drive
