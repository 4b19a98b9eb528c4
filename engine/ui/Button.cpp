/*
 * A button made of up to three pictures and an optional title, all of them child nodes. Changes to
 * pictures or size go through layoutPictures(), which settles the size, fits the pictures, centres
 * the title and ends in showState(). That picks the visible picture and the zoom, and also runs
 * alone when only the look changes.
 */
#include "engine/ui/Button.h"

namespace eng {

namespace {
constexpr int kTitleZ = 1;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* b = make<Button>();
    b->loadPictures(normal, pressed, disabled);
    return b;
}

Button::Button() = default;

void Button::loadPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The negative orders put the pictures below the title, which is at kTitleZ.
    normal_.load(this, normal, -3);
    pressed_.load(this, pressed, -2);
    disabled_.load(this, disabled, -1);
    layoutPictures();
}

void Button::loadNormal(const std::string& file) {
    normal_.load(this, file, -3);
    layoutPictures();
}

void Button::loadPressed(const std::string& file) {
    pressed_.load(this, file, -2);
    layoutPictures();
}

void Button::loadDisabled(const std::string& file) {
    disabled_.load(this, file, -1);
    layoutPictures();
}

bool Button::partOfSelf(const Node* child) const {
    return child == normal_.node() || child == pressed_.node() || child == disabled_.node() || child == title_.get();
}

Texture* Button::normalTexture() const {
    // Null when no normal picture is loaded, and also when its node is not a Sprite.
    auto* s = dynamic_cast<Sprite*>(normal_.node());
    return s ? s->texture() : nullptr;
}

void Button::setNinePatch(bool on, Insets capInsets) {
    nine_ = on;
    insets_ = capInsets;
    for (Picture* p : {&normal_, &pressed_, &disabled_}) p->setNinePatch(on, capInsets);
    layoutPictures();
}

void Button::setContentSize(Size s) {
    // From here on, loading another picture no longer changes the button's size, until
    // fitToPicture() is called.
    forcedSize_ = true;
    Widget::setContentSize(s);
    layoutPictures();
}

void Button::fitToPicture() {
    forcedSize_ = false;
    layoutPictures();
}

void Button::layoutPictures() {
    // Calls the base class directly: the button's own setContentSize() would set forcedSize_ and
    // freeze the button at its first picture's size.
    if (!forcedSize_ && normal_.loaded()) Widget::setContentSize(normal_.naturalSize());
    Size s = contentSize();
    for (Picture* p : {&normal_, &pressed_, &disabled_}) p->fit(s);
    if (Label* t = title_) t->setPosition(s.center());
    showState();
}

void Button::onLookChanged() {
    showState();
}

void Button::showState() {
    // A missing picture falls back to the normal one, so a pressed button without a pressed
    // picture still shows something and still zooms. The two flags cannot both be true, as one
    // needs the button enabled and the other disabled.
    bool disabledLook = !isEnabled() && disabled_.loaded();
    bool pressedLook = isEnabled() && isHighlighted() && pressed_.loaded();
    normal_.setVisible(!disabledLook && !pressedLook);
    pressed_.setVisible(pressedLook);
    disabled_.setVisible(disabledLook);
    float scale = isEnabled() && isHighlighted() ? 1 + zoom_ : 1;
    for (Picture* p : {&normal_, &pressed_, &disabled_})
        if (Node* n = p->node()) n->setScale(scale);
    // Replaces whatever scale the title had, so a scale set on the label from outside does not
    // last.
    if (Label* t = title_) t->setScale(scale);
}

void Button::setTitleText(std::string_view text) {
    titleLabel()->setText(text);
}

std::string Button::titleText() const {
    // Reads title_ directly, so that asking for the text does not create a label as titleLabel()
    // would.
    const Label* t = title_;
    return t ? t->text() : std::string();
}

void Button::setTitleFont(const std::string& file) {
    titleLabel()->setFont(file);
}
void Button::setTitleFontSize(float size) {
    titleLabel()->setFontSize(size);
}
void Button::setTitleColor(Color4 color) {
    titleLabel()->setTextColor(color);
}
void Button::enableTitleOutline(Color4 color, float width) {
    titleLabel()->enableOutline(color, width);
}

// Makes the label on first use, so the title's setters work in any order, even before there is a
// text.
Label* Button::titleLabel() {
    if (Label* t = title_) return t;
    setTitleLabel(Label::create("", "Roboto-Medium.ttf", 32));
    return title_;
}

// Null removes the title. A label that sits under another node is detached from it first, and one
// already under this button keeps its place among the children.
void Button::setTitleLabel(Label* label) {
    if (Label* old = title_) old->removeFromParent();
    title_ = label;
    if (!label) return;
    if (label->parent() != this) {
        if (label->parent()) label->removeFromParent(false);
        addChild(label, kTitleZ);
    }
    label->setPosition(contentSize().center());
}

Node::Description Button::describe() const {
    return {"button", titleText(), normal_.file()};
}

}  // namespace eng
