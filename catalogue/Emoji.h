#pragma once
// The emoji that the app throws at the table and the server hands out, in the picker's order: emoji number N is
// entry N - 1 and its icon is "icon-N" of its set; its skeleton file is named after the emoji.

#include <array>
#include <string_view>

namespace catalogue {

struct Emoji {
    std::string_view name;
    std::string_view animation;  // of the emoji's skeleton
};

inline constexpr std::array<Emoji, 12> kEmoji{{
    {"angry", "angry"},
    {"tung", "tung"},
    {"sleeping", "sleeping_2"},
    {"cry", "cry"},
    {"think", "think_2"},
    {"thums_up", "thums_up"},
    {"smileandcry", "smileandcry"},
    {"bye_bye", "bye_bye"},
    {"love", "love"},
    {"phone_call_girl", "phone_call_girl"},
    {"thums_up_26102018", "thums_up_26102018"},
    {"whistle", "whistle"},
}};

/// What stands for a name or number outside the catalogue: the wave.
inline constexpr int kFallbackEmojiNumber = 8;
inline constexpr std::string_view kFallbackEmoji = kEmoji[kFallbackEmojiNumber - 1].name;

}  // namespace catalogue
