/*
 * Helpers that put things on the running scene: message popups, labels, the scaling and centring
 * of full-screen layers, and the seat layout of the table view. Both kinds of message go through
 * one popup builder and differ in what "OK" does and whether the back key closes them. Layers are
 * meant to be scaled first and centred afterwards, since centring measures the node's bounding
 * box. The seat tables are constant and are indexed by seat, 0 being the own seat.
 */
#include <algorithm>

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

struct LabelStyle {
    float outline;
    float shadowOffset;
};

// Widths for the outline and shadow that makeLabel draws. Styles other than 1 and 4 share the
// middle look of 2.
LabelStyle labelStyle(int style) {
    switch (style) {
        case 1:
            return {3, 3};
        case 4:
            return {1, 1};
        default:
            return {2, 2};
    }
}

constexpr int kSeats = 9;
// An index outside 0 to 8 reads 0 instead of running past the table, so the factor getters accept
// a seat index that has not been set.
float seatValue(const float (&table)[kSeats], int seatIndex) {
    return seatIndex >= 0 && seatIndex < kSeats ? table[seatIndex] : 0.0f;
}

constexpr float kPlayerX[kSeats] = {0.46f, 0.1888f, 0.0f, 0.03f, 0.26f, 0.72f, 0.96f, 0.99f, 0.78f};
// Values above 1 or below 0 are intended here and in kChairY: seats 4 and 5 stand beyond the edge
// of the table picture.
constexpr float kPlayerY[kSeats] = {0.12f, 0.12f, 0.4294f, 0.95f, 1.1f, 1.1f, 0.95f, 0.4294f, 0.12f};
constexpr float kChairX[kSeats] = {0.46f, 0.1888f, 0.045f, 0.0706f, 0.26f, 0.72f, 0.93f, 0.96f, 0.78f};
constexpr float kChairY[kSeats] = {-0.05f, -0.05f, 0.35f, 0.7985f, 0.9793f, 0.9812f, 0.8004f, 0.35f, -0.05f};
// Seats on either side of the table mirror each other: 1 and 8 have -162 and 162, 4 and 5 have
// -7.9 and 7.9. A change to one seat needs the opposite change to its partner.
constexpr float kChairRotation[kSeats] = {-180, -162, -111.2f, -56.8f, -7.9f, 7.9f, 56.8f, 111.2f, 162};

// The back key setting is applied before the popup reaches the scene. With no running scene the
// popup is not shown, and the caller is not told.
void showOkPopup(const std::string& title, const std::string& message, bool backCloses,
                 CustomPopUpLayer::Callback onOk) {
    auto* popup = CustomPopUpLayer::create(title.c_str(), message.c_str(), "OK", "", "SGreen-btn.png", "", 1,
                                           std::move(onOk), nullptr, nullptr);
    popup->setBackEnableStatus(backCloses);
    Common::showLayerOnScene(popup);
}

}  // namespace

// These arrays are visible to other files because the header declares them extern; a const array
// without such a declaration is private to its file. They are indexed directly, without the range
// check of seatValue, so the index must be 0 to 8.
const float chairArrowXArray[9] = {0.5083f, 0.37f, 0.33f, 0.3542f, 0.53f, 0.48f, 0.6458f, 0.7f, 0.7f};
const float chairArrowYArray[9] = {0.5833f, 0.5833f, 0.76f, 0.7917f, 0.85f, 0.85f, 0.7917f, 0.73f, 0.5833f};
// Seats 1 to 4 have their cards past the right edge of the player (1.25) and seats 5 to 8 past the
// left edge (-0.25).
const float playerBackCardPositionX[9] = {1.0f, 1.25f, 1.25f, 1.25f, 1.25f, -0.25f, -0.25f, -0.25f, -0.25f};
const float playerBackCardPositionY[9] = {0.0f, 1.0f, 0.8f, 0.35f, 0.2f, 0.2f, 0.35f, 0.8f, 1.0f};
const float playerCallChipsPositionX[9] = {1.15f, 0.4f, 1.15f, 1.15f, 0.4f, 0.0f, -0.99f, -0.99f, 0.0f};
const float playerCallChipsPositionY[9] = {0.75f, 1.05f, 0.85f, -0.05f, -0.2f, -0.2f, -0.05f, 0.85f, 1.05f};
const float playerGiftIconPositionX[9] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};

// Returns false and leaves the node alone when there is no running scene or no node. The anchor is
// changed to the lower-left corner, which is what the centring helpers below assume.
bool Common::showLayerOnScene(eng::Node* node) {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene || !node) return false;
    node->setAnchor({0, 0});
    scene->addChild(node, kAboveEverything);
    return true;
}

// The label is returned without a parent, so the caller has to add it to a node. A null text or
// font counts as empty. The style matters only when outline or shadow is on: style 1 gives an
// outline of 3 and a shadow offset of (3, -3).
eng::Label* Common::makeLabel(const char* text, const char* font, float fontSize, eng::Vec2 position,
                              eng::Color3 colour, int style, bool outline, bool shadow, eng::Color4 outlineColour,
                              eng::Color4 shadowColour) {
    auto* label =
        eng::Label::create(text ? text : "", font ? font : "", fontSize, {}, eng::HAlign::Left, eng::VAlign::Top);
    label->setBreakInsideWords(true);
    label->setTextColor(eng::Color4(colour));
    label->setPosition(position);
    LabelStyle look = labelStyle(style);
    if (outline) label->enableOutline(outlineColour, look.outline);
    if (shadow) label->enableShadow(shadowColour, {look.shadowOffset, -look.shadowOffset});
    return label;
}

void Common::showErrorMessage(const std::string& message, const std::string& title) {
    // The two texts change places here: this function takes the message first, the popup takes the
    // title first.
    showOkPopup(title, message, true, CustomPopUpLayer::removePopUp);
}

void Common::makeLayerPopup(const std::string& title, const std::string& message) {
    showOkPopup(title, message, false, [](eng::Node*) { eng::Director::get().end(); });
}

void Common::setScreenDimension(eng::Node* node) {
    eng::Size visible = eng::Director::get().visibleSize();
    eng::Size content = node->contentSize();
    // A layer without a size is left unscaled, which also avoids a division by zero.
    if (content.width <= 0 || content.height <= 0) return;
    // The smaller ratio keeps the whole layer visible and its proportions intact. A 1280 by 720
    // layer on a 1920 by 1200 area has ratios 1.5 and 1.67 and is scaled by 1.5, leaving a margin
    // above and below.
    node->setScale(std::min(visible.width / content.width, visible.height / content.height));
}

void Common::setScreenPosition(eng::Node* node) {
    node->setPosition(screenCentredPosition(*node));
}

// Adds the visible origin because the visible area need not start at 0. A box of 1920 by 1080 in a
// 1920 by 1200 area at origin (0, 0) gives (0, 60).
eng::Vec2 Common::screenCentredPosition(const eng::Node& node) {
    eng::Size visible = eng::Director::get().visibleSize();
    eng::Vec2 origin = eng::Director::get().visibleOrigin();
    eng::Size box = node.boundingBox().size;
    return {origin.x + (visible.width - box.width) / 2, origin.y + (visible.height - box.height) / 2};
}

float Common::getScreenXaxisPosition(eng::Node* node) {
    eng::Size visible = eng::Director::get().visibleSize();
    return eng::Director::get().visibleOrigin().x + (visible.width - node->boundingBox().size.width) / 2;
}

// Gives the node and its whole subtree the same opacity, overwriting whatever the children had.
// The value is clamped before it is narrowed to a byte; otherwise 300 would wrap round to 44.
void Common::setOpacity(eng::Node* node, int opacity) {
    if (!node) return;
    node->setOpacity(std::uint8_t(std::clamp(opacity, 0, 255)));
    for (const auto& child : node->children()) setOpacity(child.get(), opacity);
}

float Common::getPlayerLeftPositionFactor(int seatIndex) {
    return seatValue(kPlayerX, seatIndex);
}
float Common::getPlayerTopPositionFactor(int seatIndex) {
    return seatValue(kPlayerY, seatIndex);
}
float Common::getChairLeftPositionFactor(int seatIndex) {
    return seatValue(kChairX, seatIndex);
}
float Common::getChairTopPositionFactor(int seatIndex) {
    return seatValue(kChairY, seatIndex);
}
float Common::getChairRotationFactor(int seatIndex) {
    return seatValue(kChairRotation, seatIndex);
}
