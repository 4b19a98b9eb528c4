/*
 * Edits UTF-8 text in a box and draws the text, placeholder, clipping and caret itself. A tap asks
 * the Director for the text focus; beginEditing then starts the caret blink and a scene-wide touch
 * watcher, and endEditing stops both and reports the end. Typed text goes through insertText,
 * filter and insertFiltered into text_, keys go through editKey, and changedByTyping reports the
 * result. The caret and the length limit count characters while the string counts bytes, so
 * byteOffset converts between them. Setters that change how the texts look finish in refresh,
 * which refills and places both labels.
 */
#include "engine/ui/EditBox.h"

#include <climits>

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
const ScheduleKey kBlinkKey = "editbox-caret";
constexpr float kCaretWidth = 2;
// Used where the label gives no caret height: a font size of 20 makes a caret 24 high.
constexpr float kCaretHeightPerPoint = 1.2f;
const char* const kMaskCharacter = "\u2022";

// ---- UTF-8 by code point; a byte that starts no valid sequence counts as one character ----

std::size_t sequenceLength(const std::string& s, std::size_t i) {
    // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. A sequence cut
    // off by the end of the string, or with a wrong following byte, counts as 1. The result is at
    // least 1, which is what lets the loops below finish.
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(s, i)) ++n;
    return n;
}

/// The byte offset of character index (or the end).
std::size_t byteOffset(const std::string& s, std::size_t index) {
    std::size_t i = 0;
    for (; i < s.size() && index > 0; --index) i += sequenceLength(s, i);
    return i;
}

std::string firstCharacters(const std::string& s, std::size_t count) {
    return s.substr(0, byteOffset(s, count));
}

// Judges single bytes, so the numeric, decimal and phone modes refuse every byte of a character
// outside ASCII.
bool allowedIn(EditBox::InputMode mode, char c) {
    auto digit = c >= '0' && c <= '9';
    switch (mode) {
        case EditBox::InputMode::Numeric:
            return digit || c == '-' || c == '+';
        case EditBox::InputMode::Decimal:
            return digit || c == '-' || c == '+' || c == '.' || c == ',';
        case EditBox::InputMode::PhoneNumber:
            return digit || c == '+' || c == '-' || c == '(' || c == ')' || c == '#' || c == '*' || c == ' ';
        default:
            return true;
    }
}

/// Sees every touch that begins elsewhere while a box is being edited; never swallows.
class TouchWatcher : public Node {
public:
    explicit TouchWatcher(EditBox* box) : box_(box) {
        TouchListener l;
        l.swallow = false;
        l.began = [this](const Touch& t) {
            EditBox* b = box_;
            // Claims only touches outside the box, and none once the box is gone; a tap on the box
            // itself does not end the editing.
            return b && !b->acceptsTouchAt(t.location);
        };
        l.ended = [this](const Touch&) {
            // After this touch has reached everything else (a Send button among them), so that a
            // layout change made when editing ends cannot make that tap miss.
            Director::get().post([box = box_] {
                if (EditBox* b = box) b->endEditing(EndAction::Unknown);
            });
        };
        addTouchListener(std::move(l));
    }

private:
    Handle<EditBox> box_;
};
}  // namespace

EditBox* EditBox::create(Size size, const std::string& background, const std::string& font, float fontSize) {
    auto* e = make<EditBox>();
    e->setFont(font, fontSize);
    e->setPlaceholderFont(font, fontSize);
    e->loadBackground(background);
    e->setContentSize(size);
    return e;
}

EditBox::EditBox() {
    auto* label = Label::create("", font_, fontSize_);
    auto* hint = Label::create("", font_, fontSize_);
    // The texts sit at 1 and the background at -1, so draw comes between them and its scissor
    // clips the texts alone.
    addChild(label, 1);
    addChild(hint, 1);
    label_ = label;
    placeholderLabel_ = hint;
    refresh();
}

EditBox::~EditBox() = default;

// ---- set-up ----

void EditBox::setText(std::string_view utf8) {
    std::string t(utf8);
    if (!multiline_) std::erase_if(t, [](char c) { return c == '\n' || c == '\r'; });
    if (maxLength_ > 0 && characterCount(t) > std::size_t(maxLength_)) t = firstCharacters(t, std::size_t(maxLength_));
    text_ = std::move(t);
    caret_ = characterCount(text_);
    refresh();
}

void EditBox::setPlaceholder(std::string_view utf8) {
    placeholder_ = utf8;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    // Zero or less means no limit. Text that is now too long is cut by setText, which also moves
    // the caret to the end.
    if (maxLength_ > 0 && characterCount(text_) > std::size_t(maxLength_)) setText(text_);
}

void EditBox::setFont(const std::string& file, float size) {
    font_ = file;
    fontSize_ = size;
    label_->setFont(file);
    label_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color4 c) {
    fontColor_ = c;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& file, float size) {
    placeholderLabel_->setFont(file);
    placeholderLabel_->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholderLabel_->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderColor(Color4 c) {
    placeholderColor_ = c;
    refresh();
}

void EditBox::setTextAlignment(HAlign h) {
    align_ = h;
    refresh();
}

void EditBox::setInputMode(InputMode m) {
    mode_ = m;
    // Other modes leave the multi-line setting as it was. The mode filters what is typed from now
    // on, not the text already there.
    if (m == InputMode::SingleLine) setMultiline(false);
}

void EditBox::setInputFlag(InputFlag f) {
    flag_ = f;
    refresh();
}

void EditBox::setMultiline(bool on) {
    multiline_ = on;
    refresh();
}

void EditBox::loadBackground(const std::string& file) {
    background_.load(this, file, -1);
    background_.fit(contentSize());
}

void EditBox::setBackgroundNinePatch(bool on, Insets capInsets) {
    background_.setNinePatch(on, capInsets);
    background_.fit(contentSize());
}

void EditBox::setContentSize(Size s) {
    Widget::setContentSize(s);
    background_.fit(s);
    refresh();
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    delegate_ = delegate;
    // A delegate that is also an Object is followed by a handle, so delegate() returns null once
    // it is gone. Any other delegate is a bare pointer, and its owner must call
    // setDelegate(nullptr) before it dies.
    auto* object = dynamic_cast<Object*>(delegate);
    delegateIsObject_ = object != nullptr;
    delegateObject_ = object;
}

EditBoxDelegate* EditBox::delegate() const {
    if (delegateIsObject_ && !delegateObject_) return nullptr;
    return delegate_;
}

// ---- editing ----

void EditBox::touchEnded(const Touch& touch) {
    bool tapped = !touchHandedOver() && isEnabled() && isTouchEnabled() && hitTest(touch.location);
    Widget::touchEnded(touch);
    // Running and enabled are asked again, because the base handler may have changed them.
    if (tapped && isRunning() && isEnabled()) openKeyboard();
}

void EditBox::openKeyboard() {
    if (editing_ || !isRunning()) return;
    Director::get().setTextFocus(this);
    // Editing begins only if the Director really gave this box the focus.
    if (Director::get().textFocus() == this) beginEditing();
}

void EditBox::beginEditing() {
    editing_ = true;
    caret_ = characterCount(text_);
    composition_.clear();
    // The editing state is complete before the delegate and the handler below are called, so
    // either of them may end the editing again.
    watchTouchesElsewhere(true);
    caretShown_ = true;
    schedule(
        kBlinkKey, [this](float) { blink(); }, kCaretBlink);
    refresh();
    if (EditBoxDelegate* d = delegate()) d->editBoxEditingDidBegin(this);
    if (began_) {
        auto fn = began_;
        fn(this);
    }
}

void EditBox::endEditing(EndAction action) {
    if (!editing_) return;
    // Cleared before anything else, so that a nested call, such as one from focusChanged when the
    // focus is given up below, returns at the check above and the end is reported once.
    editing_ = false;
    lastAction_ = action;
    composition_.clear();
    watchTouchesElsewhere(false);
    unschedule(kBlinkKey);
    caretShown_ = false;
    // Another box may hold the focus by now, and it must not lose it here.
    if (Director::get().textFocus() == this) Director::get().setTextFocus(nullptr);
    refresh();
    Handle<EditBox> self(this);
    // Three reports go out in this order: ended with action, ended, return. Each goes to the
    // delegate first and then to the handler. delegate() is asked anew each time, since an earlier
    // report may have replaced the delegate.
    if (EditBoxDelegate* d = delegate()) d->editBoxEditingDidEndWithAction(this, action);
    if (endedWith_) {
        auto fn = endedWith_;
        fn(this, action);
    }
    if (EditBoxDelegate* d = delegate()) d->editBoxEditingDidEnd(this);
    if (ended_) {
        auto fn = ended_;
        fn(this);
    }
    if (EditBoxDelegate* d = delegate()) d->editBoxReturn(this);
    if (return_) {
        auto fn = return_;
        fn(this);
    }
}

void EditBox::focusChanged(bool focused) {
    if (!focused) endEditing(EndAction::Unknown);
}

void EditBox::onExit() {
    // Done while leaving the scene, so that neither the watcher nor the blink outlives the box's
    // time in it.
    endEditing(EndAction::Unknown);
    Widget::onExit();
}

void EditBox::watchTouchesElsewhere(bool on) {
    // The old watcher goes first in either case, so a box has one at most.
    if (Node* w = watcher_) w->removeFromParent();
    watcher_ = nullptr;
    if (!on) return;
    Scene* scene = Director::get().runningScene();
    if (!scene) return;
    auto* w = make<TouchWatcher>(this);
    w->setVisible(false);
    scene->addChild(w, INT_MAX);  // in front of everything, so that it sees every touch first
    watcher_ = w;
}

void EditBox::blink() {
    caretShown_ = !caretShown_;
    // The caret is drawn in visit and is not part of a label, so a new frame is enough and no text
    // is laid out again.
    markFrameDirty();
}

std::string EditBox::filter(const std::string& utf8) const {
    std::string out;
    for (char c : utf8) {
        if (c == '\r') continue;
        // With no restriction from the mode, "1\t2\r\n" becomes "1 2" in a single-line box and
        // "12\n" in a multi-line one.
        if (c == '\n' || c == '\t') {
            if (multiline_ && c == '\n')
                out += c;
            else if (!multiline_ && c == '\t')
                out += ' ';
            continue;
        }
        // Without the cast, bytes from 0x80 up could be negative as char and would be dropped as
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20 || !allowedIn(mode_, c)) continue;
        out += c;
    }
    return out;
}

void EditBox::insertFiltered(const std::string& utf8) {
    std::string add = filter(utf8);
    if (maxLength_ > 0) {
        std::size_t have = characterCount(text_);
        // With a limit of 5 and 4 characters present there is room for 1, so typing "ab" adds only
        // "a".
        std::size_t room = have >= std::size_t(maxLength_) ? 0 : std::size_t(maxLength_) - have;
        add = firstCharacters(add, room);
    }
    // Input that was filtered away or did not fit is not reported as a change.
    if (add.empty()) return;
    // The offset has to be taken before caret_ moves on past the new characters.
    text_.insert(byteOffset(text_, caret_), add);
    caret_ += characterCount(add);
    changedByTyping();
}

void EditBox::insertText(const std::string& utf8) {
    if (!editing_) return;
    composition_.clear();
    insertFiltered(utf8);
    // Needed even when nothing was inserted, because the cleared composition still has to vanish
    // from the label.
    refresh();
}

void EditBox::paste(const std::string& utf8) {
    insertText(utf8);
}

void EditBox::setComposition(const std::string& utf8) {
    if (!editing_) return;
    // Unfinished input is kept apart from text_: it is shown at the caret, but is neither counted
    // against the limit nor reported.
    composition_ = utf8;
    refresh();
}

void EditBox::editKey(Key key) {
    if (!editing_) return;
    std::size_t count = characterCount(text_);
    switch (key) {
        case Key::Backspace:
            if (caret_ == 0) return;
            text_.erase(byteOffset(text_, caret_ - 1), byteOffset(text_, caret_) - byteOffset(text_, caret_ - 1));
            --caret_;
            changedByTyping();
            return;
        case Key::Delete:
            if (caret_ >= count) return;
            text_.erase(byteOffset(text_, caret_), byteOffset(text_, caret_ + 1) - byteOffset(text_, caret_));
            changedByTyping();
            return;
        case Key::Left:
            caret_ = caret_ > 0 ? caret_ - 1 : 0;
            break;
        case Key::Right:
            caret_ = std::min(count, caret_ + 1);
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = count;
            break;
        case Key::Tab:
            endEditing(EndAction::Next);
            return;
        default:
            return;
    }
    // Reached by the caret keys only. The caret shows at once instead of waiting for the next
    // blink, and refresh scrolls it into view.
    caretShown_ = true;
    refresh();
}

void EditBox::enter() {
    endEditing(EndAction::Next);
}

void EditBox::changedByTyping() {
    caretShown_ = true;
    refresh();
    // Both reports get this copy, so a delegate that calls setText does not change what the
    // handler receives.
    std::string now = text_;
    if (EditBoxDelegate* d = delegate()) d->editBoxTextChanged(this, now);
    if (changed_) {
        auto fn = changed_;
        fn(this, now);
    }
}

// ---- showing ----

std::string EditBox::shownText() const {
    std::string shown;
    if (isPassword()) {
        for (std::size_t i = characterCount(text_); i > 0; --i) shown += kMaskCharacter;
    } else {
        shown = text_;
    }
    if (!composition_.empty()) shown.insert(byteOffset(shown, caret_), composition_);
    return shown;
}

void EditBox::refresh() {
    Label* label = label_;
    Label* hint = placeholderLabel_;
    // Both labels are needed below; the constructor calls this only after it has set them.
    if (!label || !hint) return;
    label->setText(shownText());
    label->setTextColor(fontColor_);
    hint->setText(placeholder_);
    hint->setTextColor(placeholderColor_);
    // A composition counts as content, so the placeholder goes away before the first character is
    // committed.
    bool empty = text_.empty() && composition_.empty();
    label->setVisible(!empty);
    hint->setVisible(empty);
    // Comes after the texts are set, since the placing measures the labels.
    placeText();
    markFrameDirty();
}

void EditBox::placeText() {
    Size s = contentSize();
    float inner = std::max(0.0f, s.width - 2 * kPadding);
    for (Label* l : {label_.get(), placeholderLabel_.get()}) {
        if (multiline_) {
            l->setDimensions({inner, 0});
            l->setAlignment(align_, VAlign::Top);
            l->setAnchor({0, 1});
            // Text taller than the box keeps its last lines (where the caret is) in view.
            float top = std::max(s.height - kPadding, kPadding + l->contentSize().height);
            l->setPosition(kPadding, top);
            continue;
        }
        l->setDimensions({});
        l->setAnchor({0, 0.5f});
        float w = l->contentSize().width;
        float x = kPadding;
        // Text wider than the inner width ignores the alignment and starts at the left padding,
        // from where it can scroll.
        if (w <= inner && align_ == HAlign::Center) x = (s.width - w) / 2;
        if (w <= inner && align_ == HAlign::Right) x = s.width - kPadding - w;
        l->setPosition(x, s.height / 2);
    }
    if (multiline_) return;
    // A single line scrolls sideways so that the caret stays inside the box.
    Label* label = label_;
    Vec2 at = label->position();
    // The caret stands after the composition, so its characters are added to the index. The
    // position is the unscrolled one set in the loop.
    float caretX = at.x + label->caretRect(byteOffset(shownText(), caret_ + characterCount(composition_))).minX();
    if (label->contentSize().width <= inner || inner <= 0) scroll_ = 0;
    // Moves the scroll just far enough. With a width of 200 and a padding of 5, a caret at 250
    // needs a scroll of 55 to 245, so 0 becomes 55; going back to 40 allows 35 at most. The check
    // on inner keeps the lower bound below the upper one, as std::clamp requires.
    if (inner > 0) scroll_ = std::max(0.0f, std::clamp(scroll_, caretX - (s.width - kPadding), caretX - kPadding));
    label->setPosition(at.x - scroll_, at.y);
}

Rect EditBox::caretBox() const {
    Label* label = label_;
    float h = fontSize_ * kCaretHeightPerPoint;
    if (text_.empty() && composition_.empty()) {
        // Before the placeholder, where the first character will go.
        Label* hint = placeholderLabel_;
        float x = align_ == HAlign::Left ? hint->position().x : contentSize().width / 2;
        float y = multiline_ ? contentSize().height - kPadding - h : (contentSize().height - h) / 2;
        return {{x, y}, {kCaretWidth, h}};
    }
    std::string shown = shownText();
    Rect r = label->caretRect(byteOffset(shown, caret_ + characterCount(composition_)));
    // The label reports the caret in its own space, so it goes through world space into the box's,
    // which visit expects.
    Vec2 origin = label->toWorld(r.origin);
    Vec2 local = toLocal(origin);
    return {{local.x - kCaretWidth / 2, local.y}, {kCaretWidth, r.size.height > 0 ? r.size.height : h}};
}

Rect EditBox::textArea() const {
    const Size s = contentSize();
    // Limiting the padding to half the width keeps the area from going negative: a width of 6 with
    // a padding of 5 gives 3 on each side and a width of 0.
    const float padding = std::min(kPadding, s.width / 2);
    return {{padding, 0}, {s.width - 2 * padding, s.height}};
}

std::optional<Rect> EditBox::clipArea() const {
    return worldTransform().applyToRect(textArea());
}

void EditBox::draw(Renderer& r, const Affine& world) {
    // Between the background, drawn whole below, and the texts above it.
    r.pushScissor(world.applyToRect(textArea()));
    // The matching pop is in visit, after the children are drawn.
    textScissored_ = true;
}

void EditBox::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    if (!isVisible()) return;
    Affine world = localTransform().then(parentWorld);
    r.pushScissor(world.applyToRect({{}, contentSize()}));
    Node::visit(r, parentWorld, parentDirty);
    // Popped only if draw has pushed it, and before the outer scissor, so that pushes and pops
    // stay paired.
    if (textScissored_) r.popScissor();
    textScissored_ = false;
    r.popScissor();
    // The caret stays in view by the scrolling; at the start of the text it stands on the padding's edge, whole.
    if (editing_ && caretShown_) {
        Rect box = caretBox();
        Vec2 corners[4] = {world.apply(box.origin), world.apply({box.maxX(), box.minY()}),
                           world.apply({box.maxX(), box.maxY()}), world.apply({box.minX(), box.maxY()})};
        Color4 color = fontColor_;
        // The caret is not a node, so the box's opacity is worked in by hand: alpha 200 at opacity
        // 128 gives 100.
        color.a = std::uint8_t(float(color.a) * float(displayedOpacity()) / 255);
        r.drawQuad(nullptr, corners, {{0, 0}, {1, 1}}, color);
    }
}

Node::Description EditBox::describe() const {
    // A password is described by its bullets, so the typed text does not show up here.
    return {"editbox", text_.empty() ? placeholder_ : (isPassword() ? shownText() : text_), background_.file()};
}

}  // namespace eng
