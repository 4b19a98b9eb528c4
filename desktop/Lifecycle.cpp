#include "desktop/Lifecycle.h"

#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace desktop {

void Lifecycle::enterBackground() {
    if (background_) return;
    background_ = true;
    eng::Director::get().dispatch(kBackgroundEvent);
    flushStorage();
}

void Lifecycle::enterForeground() {
    if (!background_) return;
    background_ = false;
    eng::Director::get().dispatch(kForegroundEvent);
}

void Lifecycle::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    flushStorage();
}

void Lifecycle::flushStorage() {
    eng::Settings::get().flush();
}

}  // namespace desktop
