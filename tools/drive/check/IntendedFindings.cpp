#include "tools/drive/check/IntendedFindings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "core/account/UserSignUpPanels.h"
#include "core/profile/UserSwipeScene.h"
#include "core/table/GamePlay.h"
#include "core/tutorial/TutorialScene.h"

namespace drive {

bool findingHolds(std::string_view finding, std::string_view pattern) {
    std::size_t at = 0;
    for (std::size_t start = 0; start <= pattern.size();) {
        const std::size_t star = std::min(pattern.find('*', start), pattern.size());
        const std::string_view part = pattern.substr(start, star - start);
        at = finding.find(part, at);
        if (at == std::string_view::npos) return false;
        at += part.size();
        start = star + 1;
    }
    return true;
}

namespace {

/// The length of the digits from at, none when at is past the end or no digit.
std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
}

/// The length of a box, "[x,y,w,h]" in whole numbers, from at; none when there is none.
std::size_t boxAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[') return 0;
    std::size_t i = at + 1;
    for (int number = 0; number < 4; ++number) {
        if (number > 0 && (i >= text.size() || text[i++] != ',')) return 0;
        if (i < text.size() && text[i] == '-') ++i;
        const std::size_t digits = digitsAt(text, i);
        if (digits == 0) return 0;
        i += digits;
    }
    return i < text.size() && text[i] == ']' ? i + 1 - at : 0;
}

/// The length of "WxH" or "N of M" from at, whose digits are the run that starts there; none when neither.
std::size_t pairAt(std::string_view text, std::size_t at, std::size_t digits) {
    const std::size_t i = at + digits;
    for (std::string_view between : {std::string_view("x"), std::string_view(" of ")}) {
        if (text.substr(i, between.size()) != between) continue;
        const std::size_t second = digitsAt(text, i + between.size());
        if (second > 0) return digits + between.size() + second;
    }
    return 0;
}

}  // namespace

// Read in one pass: a text on the screen may be as long as a peer makes it, too long for a pattern's recursion.
std::string findingAsOneFault(std::string_view finding) {
    std::string kept;
    kept.reserve(finding.size());
    for (std::size_t i = 0; i < finding.size();) {
        const char c = finding[i];
        std::size_t changing = 0;
        if (c == '[') {
            changing = boxAt(finding, i);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t digits = digitsAt(finding, i);
            changing = pairAt(finding, i, digits);
            if (changing == 0) {  // no later digit of the run starts a pair either
                kept.append(finding.substr(i, digits));
                i += digits;
                continue;
            }
        } else if (c == '"') {
            const std::size_t close = finding.find('"', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inside = finding.substr(i + 1, close - i - 1);
                if (std::any_of(inside.begin(), inside.end(),
                                [](char k) { return std::isdigit(static_cast<unsigned char>(k)); }))
                    changing = close + 1 - i;
            }
        }
        if (changing > 0) {
            kept += '#';
            i += changing;
        } else {
            kept += c;
            ++i;
        }
    }
    return kept;
}

namespace {

constexpr const char* kCloseOnCorner =
    "the close button is centred just inside the popup's corner, so that it sits across the corner as the popup's "
    "art draws it";
constexpr const char* kLearnMoreOver =
    "the learn-more panel opens over the refer tab's code and share button and hides them until its cross closes it";
constexpr const char* kBannerOver =
    "a notification slides down over the top of the screen for three seconds, over what stands there";
}  // namespace

const std::vector<IntendedFinding>& intendedFindings() {
    static const std::vector<IntendedFinding> findings{
        {"splash", "shows instead of the sample's own",
         "the splash gives way to the connecting scene at once, and that one to sign-in, as on a phone"},
        // The shop opens over the lobby, the home screen and the table alike.
        {"chips-shop-offer", "label \"$*\" (*CHIPS_SHOP_LAYER) [*] lies under layer (*CHIPS_SHOP_LAYER) [",
         "during an offer the plain amount is struck through by a line drawn over it", "*"},
        {"chips-shop-offer", "label \"$*\" (*CHIPS_SHOP_LAYER) [*] runs off its picture",
         "during an offer the struck plain amount hangs on the lower edge of the pack's plate, under the offer's "
         "amount",
         "*"},
        {"user-swipe", fmt::format("lies under layer ({}/USER_SELECTION_LAYER)", UserSwipeScene::kSceneName),
         "the cards of the stack lie on one another: a card's words show once the cards above it are swiped away"},
        // The banner's bubble, its pictures (the sender's photo and its frame) and its text, over the profile row it
        // slides down onto, or across the top of a list, where the check takes it for the list's header.
        {"notification", "lies under* nine-slice \"chatLayer/text_bubble.png\" (*NOTIFICATION_LAYER)", kBannerOver,
         "*"},
        {"notification", "lies under* sprite \"*\" (*NOTIFICATION_LAYER", kBannerOver, "*"},
        {"notification", "and label \"Meera invites you to her table", kBannerOver},
        {"notification", "and control button \"u-details-default-image.png\" (*NOTIFICATION_LAYER", kBannerOver, "*"},
        // The conversation opens over home, the lobby and the table alike, and its menu with it.
        {"conversation-menu", "lies under nine-slice \"chatLayer/WhiteBackground.png\" (*PERSONAL_CHAT_LAYER/chatMenu)",
         "the menu drops down from its button over the newest messages, and the next touch outside it closes it", "*"},
        // The table's menu drawer and the emoji picker: each a colour layer of alpha 0 that holds every touch while
        // its panel is up.
        {"table-menu",
         fmt::format("modal: layer ({}/RIGHT_MENU_LAYER) [*] takes every touch but dims nothing", GamePlay::kSceneName),
         "the menu drawer slides in over a clear layer: the table stays in full view beside it, and a touch there "
         "closes the drawer",
         GamePlay::kSceneName},
        {"emoji-picker",
         fmt::format("modal: layer ({}/GAME_EMOJI_LAYER) [*] takes every touch but dims nothing", GamePlay::kSceneName),
         "the emoji picker opens over a clear layer, so the table stays in full view while an emoji is chosen",
         GamePlay::kSceneName},
        // The refer tab's caption, sum, code and share button; its "How it works" stays clear below the panel.
        {"referral", "(*/referPanel/*) [*] lies under sprite \"referral/learn_more.png\"", kLearnMoreOver, "*"},
        // The won amount's badge starts on the seat's foot and rises over its name to its top while it fades.
        {"table-seated", "and label \"+$",
         "the won amount rises from the seat's foot to its top for three seconds, "
         "fading over five, over the seat's name and move",
         GamePlay::kSceneName},
        {"tutorial", fmt::format("outside: picture sprite \"finger.png\" ({})", TutorialScene::kSceneName),
         "between its demonstrations the pointing finger waits below the table's bottom edge, hidden under the "
         "button row",
         TutorialScene::kSceneName},
        {"signup-rules", "and label \"........",
         "the rule of dots stands 25 points under the heading: its line reaches into the heading's, its dots sit at "
         "the line's foot",
         UserSignUpPanels::kSceneName},
        // The closes of the rating, screenshot, hand history, leaderboard, lesson, avatar, referral, store and
        // option popups, which journeys meet over any scene.
        {"rate-us", "overflow: control button \"*lose.png\" (*) [*] straddles the edge of the panel", kCloseOnCorner,
         "*"},
        // The recorder's place, 90 points from the right edge and a tenth of the table's height up, is over the
        // action bar, the foot of the seat at the lower right and the edge of the table's microphone.
        {"voice-listening", fmt::format("({0}) [*] * ({0}/VOICE_LAYER)", GamePlay::kSceneName),
         "for the seconds it records, the voice panel stands over the table's lower right corner: the lower right "
         "seat's balance, the call amount and the edge of the microphone, whose tap closes it",
         GamePlay::kSceneName},
        {"voice-listening",
         fmt::format("({0}/*) [*] lies under sprite \"audio_chat_bg.png\" ({0}/VOICE_LAYER)", GamePlay::kSceneName),
         "at 2400 the recording voice panel's lower edge lies over the top of the lower right seat's portrait too, "
         "and over the Teen Patti stack of cards that seat's player has seen",
         GamePlay::kSceneName},
        {"tp-hand-panel", "(*/LEFT_CARD_LAYER) [*] is cut by the window's edge",
         "at 16:9 the hand-rankings panel slides in to 100 points left of the visible edge, its outer strip beyond "
         "it; wider windows stop it 5 points beyond",
         "*"},
        {"table-showdown", "_SCENE/PLAYER_SPRITE) [*] lies under sprite \"*ard*\" (*_SCENE) [",
         "a player's cards, shown at the showdown or held face down in Teen Patti, lie over his seat, across its "
         "portrait, at the table and in the lesson alike",
         "*"},
        {"free-chips", "outside: picture nine-slice \"chatLayer/text_bubble.png\" (*/FREE_CHIPS_POPUP/*) [*] is cut by",
         "while a reward is counted the balance bubble stands on the panel's left edge, half beside the panel; at "
         "16:9 the window's side cuts its outer end for those three seconds",
         "*"},
        // The toast's words on their dark box, over the row of the screen that stands in the middle (the profile
        // editor's, whose saved about-me it confirms); the box lets a fifth of that row through.
        {"toast", "overlap: label \"*\" (*) [*] and label \"*\" (*TOAST) [",
         "for its two seconds the toast stands in the middle of the screen, above everything, its words on a dark "
         "box over whatever row the screen shows there, as its screen is specified",
         "*"},
        {"report-older", "picture sprite \"ReportUsers/user_main.png\" (*) [*] straddles the edge",
         "the older report dialog's portrait stands at 95 percent of its height, its upper half over the panel's "
         "top, as a badge over the dialog"},
    };
    return findings;
}

const IntendedFinding* intendedFinding(std::string_view sample, std::string_view finding) {
    for (const auto& intended : intendedFindings()) {
        // What is the design over any scene is the design on any sample.
        if ((intended.sample == sample || intended.scene == "*") && findingHolds(finding, intended.finding))
            return &intended;
    }
    return nullptr;
}

const IntendedFinding* intendedInScene(std::string_view scene, std::string_view finding) {
    for (const auto& intended : intendedFindings()) {
        if (!intended.scene.empty() && (intended.scene == scene || intended.scene == "*") &&
            findingHolds(finding, intended.finding))
            return &intended;
    }
    return nullptr;
}

}  // namespace drive
