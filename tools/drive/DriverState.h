#pragma once
// The driver's insides, shared by the files that implement Driver.

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverRemote.h"
#include "tools/drive/DriverServer.h"
#include "tools/screen/ScreenReader.h"

namespace drive {

struct ScreenSample;

/// The machine as the driver pretends it: an in-memory clipboard, addresses recorded, never opened.
class DriverPlatform final : public eng::Platform {
public:
    void openUrl(const std::string& url) override;
    void vibrate(float seconds) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void setTextInputActive(bool active) override;
    void quit() override;

    std::vector<std::string> opened;
    std::string clipboard;
    bool textInput = false;
    bool quitRequested = false;
};

/// What the layout watch has seen: the frames it checked and the findings beyond the intended ones.
struct LayoutWatch {
    struct Moving {
        int frames = 0;  // of running actions without a break
        eng::Vec2 at;    // its place at the last frame
    };
    std::unordered_map<const eng::Node*, Moving> moving;  // the shown nodes with running actions
    std::size_t previous = 0;                             // the last frame's signature; 0 while it was not settled
    std::size_t checked = 0;                              // the signature of the frame last checked
    int checks = 0;
    std::set<std::string> seen;  // each fault once, by its scene and its line without boxes
    std::vector<std::string> findings;
    int intended = 0;
    int open = 0;             // the faults met that wait for their mend (OpenFaults.h)
    std::size_t printed = 0;  // the findings a script has written out
    int stepNumber = 0;
    std::string step = "start";
    std::string within;  // the longer run that the step belongs to ("monkey input 7 of 50")
    /// The catalogue's sample that runs on its scene, whatever the player did since: its intended findings hold.
    const ScreenSample* sample = nullptr;
    eng::Handle<eng::Scene> sampleScene;
    /// Whether a text that reads a missing key is a finding: not where the answers are changed on the way.
    bool missingKeys = true;
    /// Whether the driver's finger is down: what it holds (a list past its end, a pressed button) is not settled.
    bool fingerDown = false;
};

struct Driver::State {
    Options options;
    std::string dataDir;
    bool ownsDataDir = false;
    std::mt19937_64 random;
    DriverPlatform platform;
    desktop::Lifecycle lifecycle;
    std::vector<std::string> missing;        // one line for each asset asked for that does not exist
    std::set<std::string>* noted = nullptr;  // where missing assets go instead of failing, while set
    bool launchedApp = false;                // the app's own first scene, not one a test gave
    std::unique_ptr<DriverServer> server;
    std::unique_ptr<RemoteServer> remote;  // instead of server, when the game server runs elsewhere
    /// The catalogue's sample last opened and its scene, until the player's first input: then what shows is his doing.
    const ScreenSample* openedSample = nullptr;
    eng::Handle<eng::Scene> openedScene;
    LayoutWatch watch;
    void leaveSample() { openedSample = nullptr; }

    /// The server in this process; a driver against another process's has none.
    DriverServer& localServer();
};

/// Makes a signed-up player on the server and stores the sign-in on the device, as --home starts. The web API is
/// asked through post (a form body in, the reply body out). Seed 1 is the usual player; others are players of
/// their own, for devices that share a server.
void seedHomePlayer(const std::function<std::string(const std::string&)>& post, std::uint64_t seed);

using screen::forEachShown;
/// The centre of a node's box in design points.
eng::Vec2 centreOf(const eng::Node& node);
/// Drops the drawing context made for shots, if any.
void releaseShotContext();
/// The frame as a shot draws it. The app's renderer stays detached: the driver draws only for its pictures.
eng::Image drawFrame();

}  // namespace drive
