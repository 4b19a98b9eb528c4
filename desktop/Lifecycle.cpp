/*
 * Carries each background or foreground change to the Director and the core once, guarded by
 * flags.
 */
#include "desktop/Lifecycle.h"

#include "core/app/GameApp.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace desktop {

void Lifecycle::enterBackground() {
    if (background_) return;
    background_ = true;
    auto& director = eng::Director::get();
    director.dispatch(kBackgroundEvent);
    GameApp().enterBackground();
    director.setPaused(true);
    // Flushed last, so that settings changed by the listeners or the core's hook are written too.
    flushStorage();
}

void Lifecycle::enterForeground() {
    if (!background_) return;
    background_ = false;
    auto& director = eng::Director::get();
    // Undoes enterBackground in reverse: time runs again before the core and the listeners hear of
    // it.
    director.setPaused(false);
    GameApp().enterForeground();
    director.dispatch(kForegroundEvent);
}

void Lifecycle::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    GameApp().exit();
    flushStorage();
}

void Lifecycle::flushStorage() {
    eng::Settings::get().flush();
}

}  // namespace desktop
