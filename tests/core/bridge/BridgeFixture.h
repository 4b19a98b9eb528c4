#pragma once
// What the host-bridge tests share: a host that records what the core sends, scenes that stand in for
// the app's screens by their routing names, and a look into the running scene's texts.

#include <string>
#include <vector>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/host/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tools/screen/ScreenReader.h"

/// Records every command record and answers fixed texts.
class RecordingHost : public SilentHost {
public:
    RecordingHost() { Host::install(this); }
    ~RecordingHost() override { Host::install(nullptr); }

    std::vector<HostCommand> sent;
    std::vector<std::string> calls;

    [[nodiscard]] const HostCommand* last(const std::string& funcName) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (auto found = it->find("funcName"); found != it->end() && found->second == funcName) return &*it;
        return nullptr;
    }

    void callFromC(const HostCommand& r) override { sent.push_back(r); }
    void callFromCForCamera(const HostCommand& r) override { record("camera", r); }
    void callVoiceRecognizeMethod(const HostCommand& r) override { record("voice", r); }
    void callScreenShotFxn(const HostCommand& r) override { record("screenshot", r); }
    void callInappPurchaseMethod(const HostCommand& r) override { record("purchase", r); }
    void startAlarm() override { calls.push_back("startAlarm"); }
    std::string getDeviceID() override { return "device"; }
    std::string getDeviceTokenID() override { return "token"; }
    std::string checkConnectionStatus() override { return "connection"; }
    std::string getMainStringClockId(const std::string& s) override { return "at " + s; }
    int checkStoragePermission() override { return 1; }
    int checkLocationsPermissions() override { return 1; }
    void getCurrentLocation() override { calls.push_back("getCurrentLocation"); }
    void shareAppication(const std::string& text) override { calls.push_back("share:" + text); }
    void copyToClipboard(const std::string& text) override { calls.push_back("copy:" + text); }
    void changeOrientationCall(int portrait) override { calls.push_back("orientation:" + std::to_string(portrait)); }

private:
    void record(const char* what, const HostCommand& r) {
        calls.push_back(what);
        sent.push_back(r);
    }
};

/// Makes a scene of type T (a plain scene by default) with a routing name the running one, at once.
template <class T = eng::Scene>
T* showScene(const char* name) {
    auto* scene = eng::Node::make<T>();
    scene->setName(name);
    eng::Director::get().replaceScene(scene);
    eng::Director::get().frame(1.0f / 60);
    return scene;
}

[[nodiscard]] inline std::string runningSceneName() {
    eng::Scene* scene = eng::Director::get().runningScene();
    return scene ? scene->name() : "";
}

/// Every label text below node, in tree order.
inline void collectTexts(const eng::Node* node, std::vector<std::string>& out) {
    if (!node) return;
    if (auto* label = dynamic_cast<const eng::Label*>(node); label && !label->text().empty())
        out.push_back(label->text());
    for (const auto& child : node->children()) collectTexts(child.get(), out);
}

/// Whether a player sees text on the running scene, as the driver finds it.
[[nodiscard]] inline bool sceneShows(const std::string& text) {
    return screen::find(text) != nullptr;
}

inline HostEventRecord event(const char* cmd, HostEventRecord keys = {}) {
    keys["cmd"] = cmd;
    return keys;
}
