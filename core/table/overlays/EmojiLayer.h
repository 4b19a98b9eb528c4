#pragma once
// Two table overlays that nothing opens: the emoji wheel of an earlier design (node "EMOJI_LAYER"),
// which builds nothing of its own, and the drop-down column of chat icons.

#include <array>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

class EmojiLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "EMOJI_LAYER";
    static EmojiLayer* create(int unused);
    void intializeVariables() {}
    void createComponents() {}

    /// "YOUR BALANCE: $…" on the balance label, when the wheel has one.
    void showBalance();
    /// Fades and shrinks away in 0.1 s, then removes itself.
    void removeLayer(eng::Node* sender = nullptr);
    void clickOnEmojiIcons(eng::Node* sender);
    /// Asks the host for the buy-in details, as a tap on the own seat does, and closes.
    void clickOnTakeGameIcon(eng::Node* sender);
    /// A point of the wheel's ellipse at an angle in degrees.
    static eng::Vec2 setPositionOnWheel(eng::Size wheel, float degrees);
    /// Puts the node on the wheel's ellipse at an angle in degrees; nothing without a wheel.
    void setPositionOnWheel(eng::Node* node, float degrees);
    /// Places and scales the wheel items around the wheel by its rotation.
    void setAllMenus();
    /// "Emoji.mp3" when a touch begins on the sender.
    void touchEvent(eng::Node* sender, eng::TouchPhase phase);
    /// A drag that starts on the sprite turns the wheel (unless its tag is 1001), the items staying upright.
    void addSpriteTouchEvents(eng::Sprite* sprite);
    [[nodiscard]] bool isDragging() const { return dragging; }

private:
    static constexpr float kSwipeToClose = 30;  // points across that close the layer when no drag turns the wheel
    static constexpr float kTurnPerPoint = 1.0f / 20;  // degrees of wheel per point dragged
    static constexpr int kFixedTag = 1001;

    bool init();
    void onTouchEnded(const eng::Touch& touch);

    eng::Handle<eng::Label> balanceLabel;
    bool dragging = false;
    float rotationAtDrag = 0;
    eng::Handle<eng::Node> wheel;
    std::vector<eng::Ref<eng::Node>> wheelItems;
};

class ChatIconsLayer : public eng::ColorLayer {
public:
    enum Tag { kChatTag = 100, kFirstTag = 300 };
    static constexpr int kItems = 3;
    static ChatIconsLayer* create();

    /// Opens the drop-down when closed; closes it, then removes the layer, when open.
    void closeOpenChatIconsLayer();
    void menuItemClick(eng::Node* sender);
    [[nodiscard]] bool isOpen() const { return open; }

private:
    bool init();
    eng::Button* addIconButton(const char* background, const char* icon, eng::Vec2 centre, int tag, int z);

    bool open = false;
    bool closing = false;
    std::array<eng::Handle<eng::Button>, kItems> items;  // in the order added: tags 302, 301, 300
};
