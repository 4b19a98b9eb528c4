/*
 * Lays out a welcome page from a table of text lines and passes its single button on to the
 * sign-up sequence. The factory sizes the panel first and then builds the nodes, because every
 * position is worked out from sizes read on the way: panel, frame, box, button. The frame holds
 * the backdrop, the box and the button, while the box holds the icon and the text. A tap leaves
 * through the panel's parent, so the panel has to be a direct child of the sequence.
 */
#include "core/account/Poker_Instruction_Panel.h"

#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/CppToAndroid.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kIconRight = 325, kIconTopGap = 20;
constexpr eng::Color3 kOrange{254, 143, 0};
constexpr eng::Color3 kGreen{7, 255, 1};
constexpr eng::Color4 kPink{253, 162, 161, 255};
constexpr const char* kRule = "..............................................................................";

// One row of text, placed relative to the box's top edge. The kind decides which colour fields
// count: Tint uses tint and opacity, while TextColour ignores both and takes kPink, so the white
// and 255 in those rows have no effect.
struct Line {
    const char* text;
    const char* font;
    float size;
    float fromTop;
    float xShare;  // of the box's width; 0.5 centres it
    float xOffset;
    enum { Tint, TextColour } kind;
    eng::Color3 tint;
    std::uint8_t opacity;
};

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr eng::Color3 kWhite{255, 255, 255};

// "Play Responsibly." and "Date Safely" share the height 465 and form one visual line: the first
// is centred at 0.43 of the width, the second 130 units right of the middle. Changing either text
// or size means adjusting these two values by hand.
const Line kLines[] = {
    {"Welcome to Tavlin.", kRegular, 40, 60, 0.5f, 0, Line::Tint, kOrange, 170},
    {"Please follow these house rules", kRegular, 36, 110, 0.5f, 0, Line::Tint, kOrange, 170},
    {kRule, kBold, 34, 135, 0.5f, 0, Line::Tint, kWhite, 100},
    {"Be yourself.", kBold, 36, 185, 0.5f, 0, Line::Tint, kWhite, 180},
    {"Make sure your photos, age and bio are true to who you are.", kRegular, 32, 225, 0.5f, 0, Line::TextColour,
     kWhite, 255},
    {"Play it cool.", kBold, 36, 285, 0.5f, 0, Line::Tint, kWhite, 180},
    {"Respect others and treat them as you would like to be treated.", kRegular, 32, 325, 0.5f, 0, Line::TextColour,
     kWhite, 255},
    {"Stay safe.", kBold, 36, 385, 0.5f, 0, Line::Tint, kWhite, 180},
    {"Don't be too quick to give out personal information.", kRegular, 32, 425, 0.5f, 0, Line::TextColour, kWhite, 255},
    {"Play Responsibly.", kRegular, 32, 465, 0.43f, 0, Line::TextColour, kWhite, 255},
    {"Date Safely", kRegular, 32, 465, 0.5f, 130, Line::Tint, kGreen, 200},
    {"Be protective.", kBold, 36, 525, 0.5f, 0, Line::Tint, kWhite, 180},
    {"Always report bad behavior", kRegular, 32, 565, 0.5f, 0, Line::TextColour, kWhite, 255},
};

}  // namespace

Poker_Instruction_Panel* Poker_Instruction_Panel::create() {
    auto* panel = make<Poker_Instruction_Panel>();
    panel->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    // The size has to be in place before createComponents, which centres the frame and backdrop on
    // contentSize().
    panel->setContentSize({Common::dimension_width, Common::dimension_height});
    Common::setScreenDimension(panel);
    panel->setName(kNodeName);
    panel->createComponents();
    CppToAndroid::setFireBaseScreen("Poker_Instruction_Screen", "");
    return panel;
}

void Poker_Instruction_Panel::createComponents() {
    Common::isShowInstallBanner = true;
    eng::Size size = contentSize();
    // The frame and the text box only carry the layout; what they hold keeps its own opacity.
    auto* frame = eng::Sprite::create("Sign_Up_panels/MainBg.png");
    frame->setPosition(size.width / 2, size.height / 2);
    frame->setOpacity(0);
    addChild(frame);
    eng::Size frameSize = frame->contentSize();
    auto* background = eng::Sprite::create("Sign_Up_panels/MainBg2.png");
    background->setPosition(size.width / 2, size.height / 2);
    // The panel is fitted to the window's height: its backdrop reaches the window's sides beyond it.
    background->setCoverVisibleArea(true);
    frame->addChild(background);

    auto* box = eng::Sprite::create("Sign_Up_panels/page_first_Box.png");
    box->setPosition(0.5f * frameSize.width, 0.53f * frameSize.height);
    box->setOpacity(0);
    frame->addChild(box);
    eng::Size boxSize = box->contentSize();

    auto* icon = eng::Sprite::create("Sign_Up_panels/icon_poker.png");
    eng::Size iconSize = icon->contentSize();
    // Positions refer to the icon's centre, so half its size is taken off to pin its right edge at
    // 325 and its top edge 20 below the box's top. An icon 100 wide is centred at x 275.
    icon->setPosition(kIconRight - iconSize.width / 2, boxSize.height - kIconTopGap - iconSize.height / 2);
    box->addChild(icon);

    for (const Line& line : kLines) {
        // Heights grow upwards, so the distance from the top is subtracted. In a box 800 by 900,
        // "Date Safely" lands at x 0.5 * 800 + 130 = 530 and y 900 - 465 = 435.
        eng::Vec2 at{line.xShare * boxSize.width + line.xOffset, boxSize.height - line.fromTop};
        eng::Label* label =
            Common::makeLabel(line.text, line.font, line.size, at, {255, 255, 255}, 1, false, false, {}, {});
        if (line.kind == Line::Tint) {
            label->setColor(line.tint);
            label->setOpacity(line.opacity);
        } else {
            label->setTextColor(kPink);
        }
        box->addChild(label);
    }

    auto* button = CustomButton::create(
        "Sign_Up_panels/got_It_btn.png", "Sign_Up_panels/got_It_btn.png", "", "",
        [this](eng::Node* sender) { onClickGotItBtn(sender); }, "", false);
    button->setPosition(0.5f * frameSize.width, 0.08f * frameSize.height);
    button->setAnimation(false);
    eng::Size buttonSize = button->contentSize();
    button->addLabel("GOT IT", kRegular, 28, {buttonSize.width / 2, buttonSize.height / 2}, {255, 255, 255}, 1, false,
                     false, {}, {});
    frame->addChild(button);
    gotIt = button;
}

void Poker_Instruction_Panel::onClickGotItBtn(eng::Node*) {
    // With no parent, or a parent of another type, the cast gives null and the tap does nothing.
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent())) sequence->onPokernInstructionCallBack();
}
