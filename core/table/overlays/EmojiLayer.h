#pragma once
// Two table overlays that nothing opens: the emoji wheel of an earlier design (node "EMOJI_LAYER"),
// which builds nothing of its own, and the drop-down column of chat icons.

#include <array>

#include "engine/render/ColorLayer.h"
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

private:
    bool init();
    eng::Handle<eng::Label> balanceLabel_;
};

class ChatIconsLayer : public eng::ColorLayer {
public:
    enum Tag { kChatTag = 100, kFirstTag = 300 };
    static constexpr int kItems = 3;
    static ChatIconsLayer* create();

    /// Opens the drop-down when closed; closes it, then removes the layer, when open.
    void closeOpenChatIconsLayer();
    void menuItemClick(eng::Node* sender);
    [[nodiscard]] bool isOpen() const { return open_; }

private:
    bool init();
    eng::Button* addIconButton(const char* background, const char* icon, eng::Vec2 centre, int tag, int z);

    bool open_ = false;
    bool closing_ = false;
    std::array<eng::Handle<eng::Button>, kItems> items_;  // in the order added: tags 302, 301, 300
};
