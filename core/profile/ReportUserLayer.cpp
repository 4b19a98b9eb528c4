/*
 * Builds a report dialog in code, without a layout file: a dimmed backdrop over the visible area,
 * a background picture at its centre, and texts and buttons placed on that picture. Positions are
 * mostly fractions of the parent's size, so they follow the artwork if its size changes. The parts
 * are kept in members as they are created. The cross detaches the whole dialog from its parent.
 */
#include "core/profile/ReportUserLayer.h"

#include "core/common/Modal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr eng::Color4 kTitleColour{244, 159, 17, 255};
constexpr eng::Color4 kPromptColour{255, 255, 255, 80};
constexpr eng::Color4 kAdditionalColour{255, 255, 255, 60};
constexpr eng::Color4 kReportColour{85, 0, 15, 255};
constexpr float kTitleSize = 50, kPromptSize = 28, kAdditionalSize = 32, kReportSize = 32;

// An empty box is the default; the prompt passes one of its own to be laid out within.
eng::Label* boldLabel(const char* text, float size, eng::Color4 colour, eng::Size box = {}) {
    auto* label = eng::Label::create(text, kFont, size, box);
    label->setBold(true);
    label->setTextColor(colour);
    return label;
}

/// Places child on parent at fractions of parent's size.
void placeAt(eng::Node* parent, eng::Node* child, float fx, float fy) {
    // On a parent of 800 by 600 the fractions 0.12 and 0.95 give the point 96, 570. The parent
    // must already have its final size, because the position is computed once.
    const eng::Size size = parent->contentSize();
    child->setPosition(size.width * fx, size.height * fy);
    parent->addChild(child);
}

}  // namespace

// Returns null when init() fails, so the caller must test the result before adding it to a scene.
ReportUserLayer* ReportUserLayer::createScene() {
    auto* dialog = make<ReportUserLayer>();
    return dialog->init() ? dialog : nullptr;
}

bool ReportUserLayer::init() {
    const auto& director = eng::Director::get();
    const eng::Size visible = director.visibleSize();
    const eng::Vec2 origin = director.visibleOrigin();
    // Over what the window shows, with the dialog at its centre; a backdrop from the world origin to the visible
    // area's far corner left the dialog off centre at 16:9 and a band uncovered at 21:9, where the origin is negative.
    auto* newBackdrop = eng::ColorLayer::create(kModalDim, visible);
    newBackdrop->setPosition(origin);
    addChild(newBackdrop);
    backdrop = newBackdrop;
    // A dialog that dims the screen takes its touches too: a tap on it must not reach a button hidden beneath.
    claimAllTouches(this);

    auto* newBackground = eng::Sprite::create("ReportUsers/report_BG.png");
    // The background is required because the texts and buttons take their size and place from it.
    // The user picture further down is optional, and its member is simply null without it.
    if (!newBackground) return false;
    // The centre is in the backdrop's own coordinates, so the visible origin is not added a second
    // time: a backdrop of 1280 by 720 gives 640, 360.
    newBackground->setPosition(newBackdrop->contentSize().center());
    newBackdrop->addChild(newBackground);
    background = newBackground;

    auto* user = eng::Sprite::create("ReportUsers/user_main.png");
    if (user) placeAt(newBackground, user, 0.12f, 0.95f);
    userPicture = user;
    addTexts(newBackground);
    addMenu(newBackground);
    return true;
}

void ReportUserLayer::addTexts(eng::Sprite* newBackground) {
    auto* newTitle = boldLabel("Report User", kTitleSize, kTitleColour);
    placeAt(newBackground, newTitle, 0.5f, 0.9f);
    title = newTitle;

    const eng::Size size = newBackground->contentSize();
    // On a background 800 wide and 500 high the prompt gets a box of 592 by 60, and its text is
    // centred inside that box.
    auto* newPrompt = boldLabel("Is this person bothering you? Tell us what they did.", kPromptSize, kPromptColour,
                                {size.width * 0.74f, size.height * 0.12f});
    newPrompt->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    placeAt(newBackground, newPrompt, 0.5f, 0.8f);
    prompt = newPrompt;

    auto* strip = eng::Sprite::create("ReportUsers/report_BG_top.png");
    // The additional-info label sits on the strip, so without the strip's picture it is left out
    // as well, while title and prompt remain.
    if (!strip) return;
    strip->setPosition(size.center());
    newBackground->addChild(strip);
    topStrip = strip;
    auto* newAdditional = eng::Label::create("Additional Info (Optional)", kFont, kAdditionalSize);
    newAdditional->setTextColor(kAdditionalColour);
    // Anchored at its left edge, so the text begins 5 percent into the strip whatever its length.
    newAdditional->setAnchor({0, 0.5f});
    placeAt(strip, newAdditional, 0.05f, 0.8f);
    additional = newAdditional;
}

void ReportUserLayer::addMenu(eng::Sprite* newBackground) {
    const eng::Size size = newBackground->contentSize();
    auto* close = eng::MenuItemImage::create("ReportUsers/cross_button.png", "ReportUsers/cross_button.png", {},
                                             [this](eng::MenuItem*) { btnCrossClicked(); });
    // The point 70 percent across and up the cross lies on the background's top right corner. A
    // cross 100 wide therefore sticks out 30 beyond the edge.
    close->setAnchor({0.7f, 0.7f});
    close->setPosition(size.width, size.height);
    auto* report = eng::MenuItemImage::create("ReportUsers/report_button.png", "ReportUsers/report_button.png", {},
                                              [this](eng::MenuItem*) { btnReportUserClicked(); });
    report->setPosition(size.width * 0.5f, size.height * 0.15f);
    auto* newMenu = eng::Menu::create({close, report});
    // With the menu at the background's origin, the item positions above can be read as background
    // coordinates.
    newMenu->setPosition(0, 0);
    newBackground->addChild(newMenu);
    menu = newMenu;
    closeItem = close;
    reportItem = report;

    auto* label = boldLabel("Report User", kReportSize, kReportColour);
    // Label and sign are children of the button, so they move with it and their fractions refer to
    // the button's size.
    placeAt(report, label, 0.5f, 0.5f);
    reportLabel = label;
    auto* sign = eng::Sprite::create("ReportUsers/report_sign.png");
    if (sign) placeAt(report, sign, 0.12f, 0.5f);
    reportSign = sign;
}

void ReportUserLayer::btnCrossClicked() {
    // Does nothing when the dialog has no parent. No member is touched after the removal, which
    // may end the dialog's life.
    if (eng::Node* holder = parent()) holder->removeChild(this, true);
}

void ReportUserLayer::btnReportUserClicked() {}
