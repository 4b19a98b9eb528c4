// Must not build: the web client includes no screen; what it needs of one is a hook of UpperHooks.
#include "core/home/HomeScene.h"

const char* homeName() {
    return HomeScene::kSceneName;
}
