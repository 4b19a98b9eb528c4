#pragma once
// The portrait scene for browsing users as a stack of cards: the top card follows a sideways drag, tilts
// with it and either flies off to the bottom of the stack or springs back, while two side indicators slide
// and fade in. Node kSceneName; it starts with no cards.

#include <memory>
#include <vector>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace eng {
class Widget;
struct Touch;
}  // namespace eng

/// One user's card: a transparent layer holding the user's record and the control the drag switches off.
class UserSelectionLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_SELECTION_LAYER";

    static UserSelectionLayer* create(eng::Size size, const eng::Json& userRecord);
    void intializeVariables();
    void createComponents();

    [[nodiscard]] const eng::Json& userRecord() const { return record; }
    /// The control inside the card that a sideways drag disables; without one the card keeps the state itself.
    void setCardControl(eng::Widget* control);
    [[nodiscard]] bool isControlEnabled() const;
    /// Enabled, it takes touches again without swallowing them.
    void setControlEnabled(bool enabled);

private:
    eng::Json record;
    eng::Size size;
    eng::Handle<eng::Widget> control;
    bool enabled = true;
};

/// One card of the stack.
class UserSwipeInfo {
public:
    [[nodiscard]] UserSelectionLayer* getUserSelectionLayer() const { return layer.get(); }
    void setUserSelectionLayer(UserSelectionLayer* newLayer) { layer = eng::Ref<UserSelectionLayer>(newLayer); }
    [[nodiscard]] int getLayerIndex() const { return index; }
    void setLayerIndex(int newIndex) { index = newIndex; }
    [[nodiscard]] int getLayerId() const { return id; }
    void setLayerId(int newId) { id = newId; }
    [[nodiscard]] eng::Vec2 getLayerPostion() const { return position; }
    void setLayerPostion(eng::Vec2 newPosition) { position = newPosition; }
    [[nodiscard]] float getLayerRotate() const { return rotation; }
    void setLayerRotate(float degrees) { rotation = degrees; }

private:
    eng::Ref<UserSelectionLayer> layer;
    int index = 0;
    int id = 0;
    eng::Vec2 position;
    float rotation = 0;
};

class UserSwipeScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "USER_SWIPE_SCENE";
    /// Points a touch moves before it counts as a sideways or an upright drag.
    static constexpr float kDragThreshold = 30;
    static constexpr float kFlyOffShare = 0.35f;  // of a card's width
    static constexpr float kFlyOffTime = 0.2f;
    static constexpr float kSpringTime = 0.12f;
    static constexpr float kMaxTilt = 30;  // degrees, at half the visible width
    static constexpr int kBottomZ = 100;

    static eng::Scene* createScene();
    /// The running scene when it is the swipe scene, else null.
    static UserSwipeScene* running();
    void initilizeVariable();
    void createComponents();
    void addLayerTouchEvents(UserSelectionLayer* card);
    void clickOnButton(eng::Node* sender);

    /// Puts a card on top of the stack at its rest place and tilt; its id is its 1-based place.
    void addCard(UserSelectionLayer* card, eng::Vec2 rest, float restRotation);
    /// The side indicators, each with the place it rests at.
    void setIndicators(eng::Node* left, eng::Node* right);
    [[nodiscard]] const std::vector<std::shared_ptr<UserSwipeInfo>>& cards() const { return stack; }

private:
    bool touchBegan(UserSelectionLayer* card, const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded();
    void dragSideways(float dx, float distance);
    void flyOff(float toX);
    void settle();

    std::vector<std::shared_ptr<UserSwipeInfo>> stack;  // bottom card first
    eng::Handle<eng::Node> leftIndicator, rightIndicator;
    bool verticalDrag = false;
    bool touchClaimed = false;
    std::shared_ptr<UserSwipeInfo> current;
    eng::Vec2 rightHome, leftHome;
};
