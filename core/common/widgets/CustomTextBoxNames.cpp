// What a text field does when editing begins and ends, by its node name.
#include <array>

#include "core/common/Common.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomTextBox.h"

namespace {

// Fields whose sole reaction to the return event is to run their callback. An entry must match the
// node name set by the creating screen.
constexpr std::array kCallbackOnEnd = {
    "user_desc",
    "login_email_id",
    "signup_email_id",
    "signup_password",
    "game_play_chat_text_box",
    "chat_screen_text_box",
    "update_user_country",
    "reset_otp",
    "update_user_name",
    "update_user_job",
    "update_user_company",
    "update_user_school",
    "update_user_university",
    "chat_user_search",
};

template <std::size_t N>
bool nameIn(const std::string& name, const std::array<const char*, N>& names) {
    for (const char* candidate : names)
        if (Common::checkStringMatch(name, candidate)) return true;
    return false;
}

bool is(const std::string& name, const char* candidate) {
    return Common::checkStringMatch(name, candidate);
}

// Sizes handed to fitToText() to measure the text; they do not change the field's own font.
constexpr float kStatusFontSize = 24;
constexpr float kNameFontSize = 40;

}  // namespace

void CustomTextBox::editBoxEditingDidBegin(eng::EditBox*) {
    // Kept for each field, whatever its name, so that editBoxReturn() can bring back a user name
    // that was cleared.
    textAtBegin = text();
    const std::string& field = name();
    if (is(field, "user_status") || is(field, "user_name"))
        resetBgSize();
    else if (is(field, "freind_search_country") || is(field, "freind_search_city"))
        runCallback();
}

void CustomTextBox::editBoxEditingDidEndWithAction(eng::EditBox*, eng::EndAction action) {
    lastEndAction = static_cast<int>(action);
}

void CustomTextBox::editBoxReturn(eng::EditBox*) {
    const std::string& field = name();
    if (is(field, "new_chat_search_friend")) {
        // The search gets the field's grandparent, or null when the field has no parent. This
        // field's own callback is not run.
        Node* holder = parent() ? parent()->parent() : nullptr;
        if (const auto& search = upperHooks().searchFriends) search(holder, text());
    } else if (is(field, "user_status")) {
        runCallback();
        fitToText("Roboto-Italic.ttf", kStatusFontSize, 2);
    } else if (is(field, "user_name")) {
        runCallback();
        // Clearing "Ann" brings "Ann" back; a field that was empty from the start stays empty.
        // This must come before fitToText(), which measures the text then in the field.
        if (text().empty() && !textAtBegin.empty()) setText(textAtBegin);  // an empty name is refused
        fitToText("Roboto-BoldCondensed.ttf", kNameFontSize, 1);
    } else if (nameIn(field, kCallbackOnEnd)) {
        runCallback();
    }
}
