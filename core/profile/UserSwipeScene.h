#pragma once
// The portrait scene for browsing users as a stack of cards: the top card follows a sideways drag, tilts
// with it and either flies off to the bottom of the stack or springs back, while two side indicators slide
// and fade in. Node "USER_SWIPE_SCENE"; it starts with no cards.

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

    [[nodiscard]] const eng::Json& userRecord() const { return record_; }
    /// The control inside the card that a sideways drag disables; without one the card keeps the state itself.
    void setCardControl(eng::Widget* control);
    [[nodiscard]] bool isControlEnabled() const;
    /// Enabled, it takes touches again without swallowing them.
    void setControlEnabled(bool enabled);

private:
    eng::Json record_;
    eng::Size size_;
    eng::Handle<eng::Widget> control_;
    bool enabled_ = true;
};

/// One card of the stack.
class UserSwipeInfo {
public:
    [[nodiscard]] UserSelectionLayer* getUserSelectionLayer() const { return layer_.get(); }
    void setUserSelectionLayer(UserSelectionLayer* newLayer) { layer_ = eng::Ref<UserSelectionLayer>(newLayer); }
    [[nodiscard]] int getLayerIndex() const { return index_; }
    void setLayerIndex(int newIndex) { index_ = newIndex; }
    [[nodiscard]] int getLayerId() const { return id_; }
    void setLayerId(int newId) { id_ = newId; }
    [[nodiscard]] eng::Vec2 getLayerPostion() const { return position_; }
    void setLayerPostion(eng::Vec2 newPosition) { position_ = newPosition; }
    [[nodiscard]] float getLayerRotate() const { return rotation_; }
    void setLayerRotate(float degrees) { rotation_ = degrees; }

private:
    eng::Ref<UserSelectionLayer> layer_;
    int index_ = 0;
    int id_ = 0;
    eng::Vec2 position_;
    float rotation_ = 0;
};

class UserSwipeScene : public eng::Scene {
public:
    static constexpr const char* kNodeName = "USER_SWIPE_SCENE";
    /// Points a touch moves before it counts as a sideways or an upright drag.
    static constexpr float kDragThreshold = 30;
    static constexpr float kFlyOffShare = 0.35f;  // of a card's width
    static constexpr float kFlyOffTime = 0.2f;
    static constexpr float kSpringTime = 0.12f;
    static constexpr float kMaxTilt = 30;  // degrees, at half the visible width
    static constexpr int kBottomZ = 100;

    static eng::Scene* createScene();
    void initilizeVariable();
    void createComponents();
    void addLayerTouchEvents(UserSelectionLayer* card);
    void clickOnButton(eng::Node* sender);

    /// Puts a card on top of the stack at its rest place and tilt; its id is its 1-based place.
    void addCard(UserSelectionLayer* card, eng::Vec2 rest, float restRotation);
    /// The side indicators, each with the place it rests at.
    void setIndicators(eng::Node* left, eng::Node* right);
    [[nodiscard]] const std::vector<std::shared_ptr<UserSwipeInfo>>& cards() const { return stack_; }

private:
    bool touchBegan(UserSelectionLayer* card, const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded();
    void dragSideways(float dx, float distance);
    void flyOff(float toX);
    void settle();

    std::vector<std::shared_ptr<UserSwipeInfo>> stack_;  // bottom card first
    eng::Handle<eng::Node> leftIndicator_, rightIndicator_;
    bool verticalDrag_ = false;
    bool touchClaimed_ = false;
    std::shared_ptr<UserSwipeInfo> current_;
    eng::Vec2 rightHome_, leftHome_;
};
