#pragma once
// The Teen Patti variant chooser before the lobby: Classic or Hukum, stored under "GAME_TYPE".

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

class T_GameSelectionScene : public eng::Scene {
public:
    static constexpr int kClassicTag = 1;
    static constexpr int kHukumTag = 2;

    /// A new chooser, or null when it cannot be built.
    static eng::Scene* createScene();

    void createComponents();
    /// The back icon: home.
    void backCall(eng::Node* sender);
    /// Classic (tag 1) or Hukum (tag 2), then the lobby.
    void clickOnGameSelection(eng::Node* sender);

    [[nodiscard]] eng::Sprite* background() const { return storedBackground.get(); }

private:
    bool init();
    void intializeVariables();
    void onKeyReleased(eng::KeyEvent& event);

    eng::Handle<eng::Sprite> storedBackground;
};
