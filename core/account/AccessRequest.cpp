/*
 * Fills a popup panel with a centred title, a dimmed reason, a fixed hint and an OKAY button. All
 * text goes through one helper, so the labels share font handling, colour and alignment, and their
 * positions are fractions of the panel's size. The button takes the caller's callback and is
 * returned, because the caller still has to tag and place it.
 */
#include "core/account/AccessRequest.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/text/Label.h"

namespace {

constexpr eng::Color4 kDarkQuiet{0, 0, 0, 200};

eng::Label* darkLabel(const char* text, const char* font, float size, eng::Vec2 at) {
    eng::Label* label = Common::makeLabel(text, font, size, at, {0, 0, 0}, 1, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

}  // namespace

CustomButton* writeAccessRequest(eng::Node* panel, const AccessRequestText& text,
                                 std::function<void(eng::Node*)> onOkay) {
    eng::Size s = panel->contentSize();
    panel->addChild(darkLabel(text.title, "Roboto-Bold.ttf", text.titleSize, {0.5f * s.width, 0.88f * s.height}));
    eng::Label* body = darkLabel(text.reason, "Roboto-Regular.ttf", text.textSize, {0.5f * s.width, 0.6f * s.height});
    // Lines wrap at 90% of the panel's width, so a panel 1000 wide breaks them at 900. The box is
    // as tall as the panel, and the centred alignment keeps a short or long reason in its middle.
    body->setDimensions({0.9f * s.width, s.height});
    body->setBreakInsideWords(false);
    body->setTextColor(kDarkQuiet);
    panel->addChild(body);
    eng::Label* hint = darkLabel("Please tap \"Allow\" in the next step.", "Roboto-Regular.ttf", text.textSize,
                                 {0.5f * s.width, 0.4f * s.height});
    hint->setTextColor(kDarkQuiet);
    panel->addChild(hint);

    auto* okay = CustomButton::create("Sign_Up_panels/okay_icon.png", "Sign_Up_panels/okay_icon.png", "", "",
                                      std::move(onOkay), "", false);
    eng::Size o = okay->contentSize();
    okay->addLabel("OKAY", "Roboto-Regular.ttf", text.buttonSize, {o.width / 2, o.height / 2}, {255, 255, 255}, 1,
                   false, false, {}, {});
    panel->addChild(okay);
    return okay;
}
