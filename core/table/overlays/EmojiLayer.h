#pragma once
// Two table overlays that nothing opens: the emoji wheel (node "EMOJI_LAYER") and the chat icon
// drop-down.

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

class EmojiLayer : public eng::ColorLayer {
public:
    static EmojiLayer* create(int unused);
    /// "YOUR BALANCE: $…" on the balance label, when there is one.
    void showBalance();
    void removeLayer(eng::Node* sender = nullptr);
    void clickOnEmojiIcons(eng::Node* sender);
    /// Asks the host for the buy-in details, as a tap on the own seat does.
    void clickOnTakeGameIcon(eng::Node* sender);
    static eng::Vec2 positionOnWheel(eng::Size wheel, float degrees);

private:
    bool init(int unused);
    eng::Handle<eng::Label> balanceLabel_;
};

class ChatIconsLayer : public eng::ColorLayer {
public:
    static ChatIconsLayer* create();
    /// Opens the drop-down when closed; closes it (then removes the layer) when open.
    void closeOpenChatIconsLayer();
    void menuItemClick(eng::Node* sender);

private:
    bool init();
    bool open_ = false;
    eng::Handle<eng::Node> dropDown_;
};
