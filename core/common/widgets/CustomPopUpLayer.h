#pragma once
// The app's one modal message box: a title, a message and one or two buttons over the dimmed screen.
// Its box, buttons and labels come from "creator/MessagePopups.ccreator", node "ExitPopup".

#include <functional>
#include <string>

#include "engine/render/ColorLayer.h"

namespace eng {
class Label;
}

class CustomPopUpLayer : public eng::ColorLayer {
public:
    /// A button's callback gets the tapped button.
    using Callback = std::function<void(eng::Node* sender)>;

    /// image1, image2 and thirdCallback are accepted for the callers' sake; the layout gives the look.
    static CustomPopUpLayer* create(const char* title, const char* message, const char* yesText, const char* noText,
                                    const char* image1, const char* image2, int buttonCount, Callback yesCallback,
                                    Callback noCallback, Callback thirdCallback);
    /// Sets the title ("exitLbl") and message ("descLbl") of a message box of the shared layout, each
    /// wrapped and shrunk to stay inside the box; a server's long title keeps to its place above the message.
    static void fillTexts(eng::Node* box, const std::string& title, const std::string& message);
    /// In a message box of the shared layout whose title is empty, moves the message to the middle of the room
    /// between the buttons and the box's top, so that no empty band stands above it where the title would be.
    static void centreMessageWithoutTitle(eng::Node* box);
    /// Closes the popup that holds the tapped button: the fourth ancestor of "yesBtn" or "noBtn".
    static void removePopUp(eng::Node* sender);

    /// Whether the back key closes the popup; it is consumed either way.
    void setBackEnableStatus(bool enabled) { backCloses = enabled; }
    /// The message as it shows.
    [[nodiscard]] std::string messageText() const;
    /// The design has no close button.
    void hideCloseBtn() {}

    void intializeVariables() {}
    void createComponents(const char* title, const char* message, const char* yesText, const char* noText,
                          int buttonCount, Callback yesCallback, Callback noCallback);

protected:
    void onEnter() override;

private:
    static constexpr float kTitleFontSize = 50;
    static constexpr eng::Size kMessageBox{1100, 300};
    static constexpr eng::Size kTitleBox{1100, 130};  // two lines of the title's type between message and top

    bool backCloses = true;
    eng::Label* titleLabel = nullptr;  // owned by the tree, alive as long as the popup
    eng::Label* messageLabel = nullptr;
};
