#pragma once
// The emoji picker at the table: the emoji of the chosen set grow out of the emoji button; a tap on one
// throws it at the own seat for every player to see. Node "GAME_EMOJI_LAYER".

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"

class Game_Emoji_Layer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GAME_EMOJI_LAYER";
    static constexpr float kMotionSeconds = 0.2f;
    static Game_Emoji_Layer* create(int ownChairId);

    /// The emoji's number in the built-in table (8 for a name it lacks), and the name of a number
    /// ("bye_bye" for one it lacks).
    static int emojiNumber(const std::string& name);
    static std::string emojiName(int number);
    /// The downloaded icon file of a set's emoji.
    static std::string iconFile(const std::string& set, int number);
    /// Shrinks back into the emoji button, then removes the picker.
    void close();

    [[nodiscard]] eng::NineSlice* panel() const { return storedPanel.get(); }

private:
    bool init(int ownChairId);
    void createComponents();
    void addSpriteTouchEvents(eng::Node* icon);
    void throwEmoji(int number);
    [[nodiscard]] eng::Vec2 openPosition(eng::Size size) const;

    int ownChairId = 0;
    bool closing = false;
    eng::Vec2 origin;
    eng::Handle<eng::NineSlice> storedPanel;
};
