#include "desktop/DesktopHost.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {

constexpr const char* kTag = "host";

bool connectingSceneRuns() {
    return ConnectionScene::running() != nullptr;
}

// Hands one server event to the matching entry point.
struct ToCore {
    CoreEntry& core;
    void operator()(const srv::Record& record) const { core.event(record); }
    void operator()(const srv::RecordList& list) const { core.eventList(list.records, listCommand(list.records)); }
    void operator()(const srv::TableList& list) const { core.lobbyTables(list.tables); }
    void operator()(const srv::Snapshot& snapshot) const { core.snapshot(snapshot.users, snapshot.extras); }
};

}  // namespace

std::optional<ServerAddresses> ServerAddresses::fromGameAddress(const std::string& address) {
    constexpr std::string_view kScheme = "http://";
    if (!address.starts_with(kScheme)) return std::nullopt;
    std::string rest = address.substr(kScheme.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0 || rest.find('/') != std::string::npos) return std::nullopt;
    unsigned port = 0;
    const char* end = rest.data() + rest.size();
    auto [stop, error] = std::from_chars(rest.data() + colon + 1, end, port);
    if (error != std::errc() || stop != end || port == 0 || port > 65535) return std::nullopt;
    ServerAddresses addresses;
    addresses.game = std::string(kScheme) + rest + "/";
    addresses.api = addresses.game + "api";
    addresses.linkHost = rest.substr(0, colon);
    addresses.linkPort = std::uint16_t(port);
    return addresses;
}

std::string listCommand(const HostRecords& records) {
    std::string command;
    for (const auto& record : records) {
        if (auto cmd = record.find("cmd"); cmd != record.end()) command = cmd->second;
    }
    return command;
}

DesktopHost::DesktopHost(std::string dataDir, ServerAddresses addresses, HostLink& link, CoreEntry& core)
    : dataDir_(std::move(dataDir)),
      addresses_(std::move(addresses)),
      link_(link),
      core_(core),
      self_(std::make_shared<DesktopHost*>(this)),
      social_(dataDir_, addresses_.api, addresses_.game) {
    // The link may call on a thread of its own, so it only posts: what an event means is decided on the frame
    // thread, where the host's state lives.
    link_.setReceiver([alive = std::weak_ptr(self_)](srv::Event event) {
        eng::Director::get().post([alive, event = std::move(event)]() mutable {
            if (auto self = alive.lock()) (*self)->hear(std::move(event));
        });
    });
    SocialLogin::install(&social_);
}

DesktopHost::~DesktopHost() {
    if (&SocialLogin::current() == &social_) SocialLogin::install(nullptr);
    link_.setReceiver(nullptr);
}

// Posted work runs before the frame's scene switch, so an answer waits one frame more: a scene that asks
// while it is being set up, before it runs, still gets it.
void DesktopHost::later(std::function<void(CoreEntry&)> fn) {
    eng::Director::get().post([alive = std::weak_ptr(self_), fn = std::move(fn)]() mutable {
        if (auto self = alive.lock()) (*self)->next(std::move(fn));
    });
}

void DesktopHost::next(std::function<void(CoreEntry&)> fn) {
    eng::Director::get().post([alive = std::weak_ptr(self_), fn = std::move(fn)] {
        if (auto self = alive.lock()) fn((*self)->core_);
    });
}

void DesktopHost::after(double seconds, std::function<void(DesktopHost&)> fn) {
    const double due = eng::Director::get().time() + seconds;
    eng::Director::get().post([alive = std::weak_ptr(self_), due, fn = std::move(fn)]() mutable {
        auto self = alive.lock();
        if (!self) return;
        if (eng::Director::get().time() < due) {
            return (*self)->after(due - eng::Director::get().time(), std::move(fn));
        }
        fn(**self);
    });
}

// An event heard from the link has already waited the first of later's two frames.
void DesktopHost::hear(srv::Event event) {
    if (takeHostEvent(event)) return;
    next([event = std::move(event)](CoreEntry& core) { std::visit(ToCore{core}, event); });
}

bool DesktopHost::takeHostEvent(const srv::Event& event) {
    const auto* record = std::get_if<srv::Record>(&event);
    if (!record) return false;
    const std::string command = valueOf(*record, "cmd");
    if (command == srv::kVideoNotedEvent) {
        if (videoPlaying_ == 0) return true;
        videoPlaying_ = 0;
        next([](CoreEntry& core) { core.videoCompleted(); });
        after(kVideoLoadSeconds, [](DesktopHost& host) { host.core_.videoReady(); });
        return true;
    }
    if (command == srv::kPresenceChangedEvent) {
        next([](CoreEntry& core) { core.userAccount(); });
        return true;
    }
    if (command == srv::kPurchaseMadeEvent) {
        HostCommand purchase{{"cmd", "consume-purchase"},
                             {"itemId", valueOf(*record, "itemId")},
                             {"orderId", valueOf(*record, "orderId")}};
        next([purchase = std::move(purchase)](CoreEntry& core) { core.event(purchase); });
        return true;
    }
    return false;
}

void DesktopHost::deliver(srv::Event event) {
    later([event = std::move(event)](CoreEntry& core) { std::visit(ToCore{core}, event); });
}

// The core takes the addresses only while a scene runs, and waits for them on the connecting scene; but it goes
// ahead at once with addresses a former run kept, so those become this run's before any scene.
void DesktopHost::announceAddresses() {
    core_.replaceKeptAddresses(addresses_.api, addresses_.game);
    announced_ = false;
    announceOnceConnecting();
}

void DesktopHost::announceOnceConnecting() {
    eng::Director::get().post([alive = std::weak_ptr(self_)] {
        auto self = alive.lock();
        if (!self) return;
        DesktopHost& host = **self;
        if (!connectingSceneRuns()) return host.announceOnceConnecting();
        if (host.announced_) return;
        host.announced_ = true;
        const auto& at = host.addresses_;
        host.core_.apiBase(at.api);
        host.core_.appUpdate({{"url", at.api}, {"base_url", at.game}}, {}, {{"app_version", kAppVersion}});
    });
}

void DesktopHost::callFromC(const HostCommand& record) {
    const std::string name = valueOf(record, "funcName");
    // Debug texts of the table, for developers only.
    if (name == "showToastMessage") return eng::Log::info(kTag, "toast asked for");
    eng::Log::debug(kTag, "command %s", name);
    link_.send(record);
}

// Each recording gets one answer when its listening time is over, whether or not "stopVoice" came; a
// recording started again before then answers instead of the first.
void DesktopHost::callVoiceRecognizeMethod(const HostCommand& record) {
    eng::Log::info(kTag, "voice %s", valueOf(record, "funcName"));
    if (std::string(valueOf(record, "funcName")) != "startVoice") return;
    const std::uint64_t recording = ++recordings_;
    after(kListenSeconds, [recording](DesktopHost& host) {
        if (recording != host.recordings_) return;
        std::string heard = std::exchange(host.spokenText_, {});
        host.core_.tableVoiceText(heard.empty() ? "NO_INPUT" : heard);
    });
}

// A screenshot goes into the album folder ("screenshots" in the data folder); sharing one by e-mail opens a
// message to write, and sharing the game puts its text on the clipboard, as sharing the invitation does.
// The two screenshot actions are answered on a later frame, as a phone's host answers once it is done.
void DesktopHost::callScreenShotFxn(const HostCommand& record) {
    const std::string action = valueOf(record, "funcName");
    if (action == "addToAlbum") {
        std::string kept = keepInAlbum(valueOf(record, "filePath"));
        // A picture that could not be kept only closes the popup: it must not read "saved".
        later([kept](CoreEntry& core) { core.screenShot(kept.empty() ? "addToAlbumFailed" : "addToAlbum", kept); });
    } else if (action == "shareByEmail") {
        eng::Director::get().platform().openUrl("mailto:?subject=Tavlin");
        later([path = std::string(valueOf(record, "filePath"))](CoreEntry& core) {
            core.screenShot("shareByEmail", path);
        });
    } else if (action == "shareByPoker") {
        eng::Director::get().platform().setClipboardText(valueOf(record, "Desc") + " " + valueOf(record, "filePath"));
    }
}

std::string DesktopHost::keepInAlbum(const std::filesystem::path& source) const {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(source, failure)) {
        eng::Log::info(kTag, "no screenshot to keep");
        return {};
    }
    const std::filesystem::path album = std::filesystem::path(dataDir_) / "screenshots";
    std::filesystem::create_directories(album, failure);
    // Only the file's own name is kept: the album holds nothing but pictures of its own.
    const std::filesystem::path kept = album / source.filename();
    std::filesystem::copy_file(source, kept, std::filesystem::copy_options::overwrite_existing, failure);
    eng::Log::info(kTag, "screenshot %s", failure ? "not kept" : "kept in the album");
    return failure ? std::string() : kept.string();
}

// The desktop's store is the game server itself: it opens an order, which the core then has verified and credited.
void DesktopHost::callInappPurchaseMethod(const HostCommand& record) {
    eng::Log::info(kTag, "purchase of item %s", valueOf(record, "itemId"));
    link_.send({{"funcName", srv::kPurchaseCommand}, {"itemId", valueOf(record, "itemId")}});
}

void DesktopHost::startAlarm() {
    eng::Log::info(kTag, "reminder scheduled");
}

std::string DesktopHost::checkConnectionStatus() {
    // Only a link that was up and is down is lost: one that is still coming up must not raise a popup.
    return link_.state() == HostLink::State::Lost ? "connectionLost" : "connection";
}

}  // namespace desktop
