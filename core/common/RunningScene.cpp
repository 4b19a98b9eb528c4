/*
 * Looks up the running scene and direct children by name, and passes scene replacements to the
 * director.
 */
#include "core/common/RunningScene.h"

#include "core/common/Common.h"

eng::Scene* runningSceneNamed(std::string_view name) {
    eng::Scene* scene = eng::Director::get().runningScene();
    return scene && Common::checkStringMatch(scene->name(), std::string(name)) ? scene : nullptr;
}

eng::Node* childNamed(const eng::Node* node, std::string_view name) {
    if (!node) return nullptr;
    // An exact match wins, even over an earlier sibling whose name differs only in case.
    if (eng::Node* exact = node->childByName(name)) return exact;
    for (const auto& child : node->children())
        if (Common::checkStringMatch(child->name(), std::string(name))) return child.get();
    return nullptr;
}

void replaceRunningScene(eng::Scene* scene) {
    if (scene) eng::Director::get().replaceScene(scene);
}
