#pragma once
// The emoji picker at the table: twelve emoji of the chosen set open from the emoji button; a tap
// throws one at the own seat for every player to see. Node "GAME_EMOJI_LAYER".

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

struct EmojiKind {
    const char* name;  // the animation's name in the set
    int number;        // the icon file's number
};

class Game_Emoji_Layer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GAME_EMOJI_LAYER";
    static Game_Emoji_Layer* create(int ownChairId);

    /// The twelve built-in emoji, in the picker's order.
    static const std::vector<EmojiKind>& emojiTable();
    /// The set folder: "Girl" or "Boy", by the user's choice.
    static std::string setFolder();
    /// Sends "sendEmoji" for the emoji at the index and closes.
    void clickOnEmoji(std::size_t index);
    void removeLayer();

private:
    bool init(int ownChairId);
    void createComponents();
    [[nodiscard]] eng::Vec2 emojiButtonPosition() const;

    int ownChairId_ = 0;
    bool closing_ = false;
    eng::Handle<eng::Node> panel_;
};
