#pragma once
// A popup that the server describes whole: title, message, whether Back may close it, and up to
// three buttons, each bound to one of four fixed actions. Built from the "response" record of
// login-type replies, over "creator/MessagePopups.ccreator"; named "SERVER_POPUP_LAYER", as the
// other layers laid over a scene are.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Json;
class Node;
}  // namespace eng

class CustomResponsePopup : public eng::ColorLayer {
public:
    /// One button of the record: its title and what a tap does.
    struct ButtonRecord {
        std::string text;
        std::string action;
    };

    static constexpr const char* kNodeName = "SERVER_POPUP_LAYER";

    static CustomResponsePopup* create(const eng::Json& record);
    /// What follows once the popup has closed itself: by Back, "no_action" or "link".
    void onClosed(std::function<void()> step) { closed = std::move(step); }

    /// "no_action" closes, "app_close" ends the app, "app_restart" starts the connection over, "link"
    /// closes and opens the store page; anything else does nothing.
    void btnClickCall(const std::string& action);
    void intializeVariables() { strict.clear(); }
    void createComponents();

    static constexpr std::size_t kMostButtons = 3;

private:
    void readRecord(const eng::Json& record);
    void showTwoButtonBox(eng::Node* canvas);
    void showThreeButtonBox(eng::Node* canvas);
    void fillTexts(eng::Node* box);
    void bindButton(eng::Node* button, std::size_t index);
    void close();

    std::string title, message, strict;
    std::vector<ButtonRecord> buttons;
    std::function<void()> closed;
};
