#pragma once
// Finding a screen by the routing names of the running scene and its children, compared without
// regard to case. Each scene class finds itself with runningSceneAs in one static function of its own
// (HomeScene::running(), GamePlay::runningTable(), ...); every late event and reply reaches its screen,
// or drops itself, through that function.

#include <string_view>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

/// The running scene when its node name equals name (any case); null otherwise or with no scene.
eng::Scene* runningSceneNamed(std::string_view name);

/// The direct child of node whose name equals name (any case), as T; null when absent or another type.
eng::Node* childNamed(const eng::Node* node, std::string_view name);

template <class T>
T* childNamed(const eng::Node* node, std::string_view name) {
    return dynamic_cast<T*>(childNamed(node, name));
}

/// The running scene as T when it is named sceneName; null otherwise. For a scene class's own finder.
template <class T>
T* runningSceneAs(std::string_view sceneName) {
    return dynamic_cast<T*>(runningSceneNamed(sceneName));
}

/// Replaces the running scene at the next frame; a scene that could not be made changes nothing.
void replaceRunningScene(eng::Scene* scene);
