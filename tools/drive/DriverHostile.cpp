// The hostile peer: the app's own server, with its answers and events changed on the way by a Mutator,
// while the monkey plays, every screen of the catalogue is opened, and changed copies of the events seen
// so far are handed to whatever screen runs.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "desktop/DesktopHost.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"
#include "tools/drive/Mutator.h"
#include "tools/drive/check/HostileSights.h"
#include "tools/drive/samples/ScreenCatalogue.h"

namespace drive {
namespace {

// Of a hundred steps: the way to a table, monkey inputs, changed events handed over, screens opened; the
// rest waits. The tables are where most events are, so the run keeps going back to one.
constexpr int kTableSteps = 5;
constexpr std::array<const char*, 3> kWayToATable{"poker_playNow.png", "PLAY", "OK"};
constexpr int kMonkeySteps = kTableSteps + 35;
constexpr int kEventSteps = 52;
constexpr int kScreenSteps = 3;
// One answer in this many is no JSON at all, on which the app ends (and the driver starts it again).
constexpr std::size_t kNotJsonOneIn = 400;
constexpr std::size_t kKeptEvents = 300;
constexpr int kFramesToAnEvent = 2;

void addEntries(const std::filesystem::path& dir, const std::filesystem::path& dataDir,
                std::vector<std::string>& found) {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(dir, failure)) {
        std::string name = entry.path().filename().string();
        if (name.find(Mutator::kEscapeMarker) == std::string::npos) continue;
        if (entry.path().string().starts_with(dataDir.string())) continue;
        found.push_back(entry.path().string());
    }
}

// The command of an event, or the shape of one that has none.
std::string commandOf(const srv::Event& event) {
    if (const auto* record = std::get_if<srv::Record>(&event)) return desktop::valueOf(*record, "cmd");
    if (const auto* list = std::get_if<srv::RecordList>(&event)) return desktop::listCommand(list->records);
    return std::holds_alternative<srv::TableList>(event) ? "tables" : "snapshot";
}

// The next step of the way to a table that the screen shows, or null.
const char* wayToATable(const Driver& app) {
    for (const char* label : kWayToATable)
        if (app.find(Target::text(label))) return label;
    return nullptr;
}

// What the hostile peer changes, and the events it has seen, to hand changed copies of them over.
struct Barrage {
    explicit Barrage(std::uint64_t seed) : mutator(seed) {}

    void changeReply(eng::HttpResponse& response) {
        if (mutator.below(kNotJsonOneIn) == 0) {
            response.body = "<html>502 Bad Gateway</html>";
        } else if (coin()) {
            response.body = mutator.mutateJson(response.body);
        } else {
            return;
        }
        ++result.replies;
        ++result.mutations;
    }

    void changeEvent(srv::Event& event) {
        remember(event);
        if (!coin()) return;
        mutator.mutate(event);
        ++result.events;
        ++result.mutations;
    }

    /// A changed copy of one of the events seen; there must be one.
    srv::Event changedCopy() {
        srv::Event event = seen[mutator.below(seen.size())];
        mutator.mutate(event);
        ++result.events;
        ++result.mutations;
        return event;
    }

    Mutator mutator;
    Driver::HostileResult result;
    std::vector<srv::Event> seen;

private:
    bool coin() { return mutator.below(2) == 0; }

    void remember(const srv::Event& event) {
        kinds_.insert(commandOf(event));
        result.eventKinds = int(kinds_.size());
        if (seen.size() >= kKeptEvents) return;
        if (seenText_.insert(srv::encodeEvent(event)).second) seen.push_back(event);
    }

    std::set<std::string> seenText_, kinds_;
};

}  // namespace

void Driver::setReplyFilter(std::function<void(const eng::HttpRequest&, eng::HttpResponse&)> filter) {
    s_->server->setReplyFilter(std::move(filter));
}

std::vector<std::string> Driver::escapedFiles() const {
    auto dataDir = std::filesystem::weakly_canonical(s_->dataDir);
    std::set<std::filesystem::path> places{std::filesystem::temp_directory_path(), "/"};
    for (const auto& start :
         {dataDir, std::filesystem::current_path(), std::filesystem::weakly_canonical(eng::Files::get().assetRoot())}) {
        for (auto dir = start; !dir.empty(); dir = dir.parent_path()) {
            places.insert(dir);
            if (dir == dir.parent_path()) break;
        }
    }
    if (const char* home = std::getenv("HOME")) places.insert(home);
    std::vector<std::string> found;
    for (const auto& dir : places) addEntries(dir, dataDir, found);
    return found;
}

Driver::HostileResult Driver::hostile(int mutations) {
    if (!s_->launchedApp) throw DriverError("hostile: the app was not started by the driver");
    Barrage fire(s_->options.seed);
    HostileResult& result = fire.result;
    auto& server = s_->localServer();
    server.setReplyFilter([&](const eng::HttpRequest&, eng::HttpResponse& response) { fire.changeReply(response); });
    server.setEventFilter([&](srv::Event& event) { fire.changeEvent(event); });
    std::set<std::string> missing;
    s_->noted = &missing;
    struct Unhook {
        DriverServer& server;
        std::set<std::string>*& noted;
        bool& missingKeys;
        ~Unhook() {
            server.setReplyFilter(nullptr);
            server.setEventFilter(nullptr);
            noted = nullptr;
            missingKeys = true;
        }
    } unhook{server, s_->noted, s_->watch.missingKeys};
    s_->watch.missingKeys = false;
    const std::size_t findingsBefore = s_->watch.findings.size();
    const int openBefore = s_->watch.open;

    const auto& catalogue = screenCatalogue();
    for (int step = 0; result.mutations < mutations; ++step) {
        try {
            auto roll = int(fire.mutator.below(100));
            const char* way = wayToATable(*this);
            if (roll < kTableSteps && way) {
                tap(Target::text(way));
            } else if (roll < kMonkeySteps) {
                s_->watch.within = fmt::format("hostile step {}, ", step + 1);
                result.restarts += monkey(1).restarts;
            } else if (roll < kMonkeySteps + kEventSteps && !fire.seen.empty()) {
                server.host().deliver(fire.changedCopy());
                for (int i = 0; i < kFramesToAnEvent; ++i) frame();
            } else if (roll < kMonkeySteps + kEventSteps + kScreenSteps) {
                const ScreenSample& sample = catalogue[fire.mutator.below(catalogue.size())];
                if (eng::Scene* scene = sample.make()) {
                    eng::Director::get().replaceScene(scene);
                    s_->watch.sample = &sample;
                    s_->watch.sampleScene = scene;
                    frame();
                    ++result.screens;
                }
            } else {
                wait(0.5);
            }
            if (s_->platform.quitRequested || eng::Director::get().ended()) {
                ++result.restarts;
                restartApp();
            }
            if (auto wrong = wrongSight()) throw DriverError(*wrong);
            s_->watch.within = fmt::format("hostile step {}, ", step + 2);
        } catch (const DriverError& e) {
            throw DriverError(fmt::format("hostile peer, seed {}, step {}: {}", s_->options.seed, step + 1, e.what()));
        }
    }
    result.missing.assign(missing.begin(), missing.end());
    result.findings = int(s_->watch.findings.size() - findingsBefore);
    result.open = s_->watch.open - openBefore;
    if (auto escaped = escapedFiles(); !escaped.empty())
        throw DriverError(fmt::format("hostile peer, seed {}: a file outside the data folder: {}", s_->options.seed,
                                      escaped.front()));
    return result;
}

}  // namespace drive
