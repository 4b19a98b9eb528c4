#pragma once
// A text field typed into through the director's text focus: placeholder, a maximum length in
// characters, password masking, one or several lines, a blinking caret, paste and input-method
// composition. Tapping it starts editing; a tap elsewhere, Enter or losing the focus ends it.
//
// Notifications: began and ended come strictly in pairs; "text changed" follows every keystroke (never
// a change from code); ending reports its end action first and "return" last, however editing ended.

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class EditBox;

/// How editing ended. Enter (and Tab) report Next.
enum class EndAction { Unknown = 0, Next = 1, Previous = 2, Return = 3 };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxEditingDidEndWithAction(EditBox* box, EndAction action) {
        (void)box;
        (void)action;
    }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    /// Called whenever editing ends, after the end action.
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { None, Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAll };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    /// background may be empty; it is stretched (or nine-patched) to the size.
    static EditBox* create(Size size, const std::string& background = {},
                           const std::string& font = "Roboto-Regular.ttf", float fontSize = 30);
    EditBox();
    ~EditBox() override;

    // ---- text ----
    /// Cut to the maximum length; raises no event.
    void setText(std::string_view utf8);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setPlaceholder(std::string_view utf8);
    [[nodiscard]] const std::string& placeholder() const { return placeholder_; }
    /// In characters (code points); 0 or less is no limit.
    void setMaxLength(int characters);
    [[nodiscard]] int maxLength() const { return maxLength_; }
    void setFont(const std::string& file, float size);
    void setFontColor(Color4 c);
    void setPlaceholderFont(const std::string& file, float size);
    void setPlaceholderFontSize(float size);
    void setPlaceholderColor(Color4 c);
    void setTextAlignment(HAlign h);

    // ---- kinds of input ----
    void setInputMode(InputMode m);
    [[nodiscard]] InputMode inputMode() const { return mode_; }
    void setInputFlag(InputFlag f);
    [[nodiscard]] bool isPassword() const { return flag_ == InputFlag::Password; }
    void setReturnType(ReturnType t) { returnType_ = t; }
    [[nodiscard]] ReturnType returnType() const { return returnType_; }
    /// Whether the text wraps onto several lines and takes line breaks.
    void setMultiline(bool on);
    [[nodiscard]] bool isMultiline() const { return multiline_; }

    // ---- background ----
    void loadBackground(const std::string& file);
    void setBackgroundNinePatch(bool on, Insets capInsets = {});

    // ---- editing ----
    /// Takes the text focus and begins editing, as a tap does.
    void openKeyboard();
    /// Ends editing (if it is under way) with this end action.
    void endEditing(EndAction action = EndAction::Unknown);
    [[nodiscard]] bool isEditing() const { return editing_; }
    /// The end action of the last editing that ended; Unknown before any.
    [[nodiscard]] EndAction lastEndAction() const { return lastAction_; }
    /// The caret, in characters from the start.
    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] const std::string& composition() const { return composition_; }
    /// The caret's rectangle in the box's own space.
    [[nodiscard]] Rect caretBox() const;

    // ---- notifications ----
    /// Held weakly when it is an engine object (a layer, say).
    void setDelegate(EditBoxDelegate* delegate);
    void onEditingDidBegin(std::function<void(EditBox*)> fn) { began_ = std::move(fn); }
    void onTextChanged(std::function<void(EditBox*, const std::string&)> fn) { changed_ = std::move(fn); }
    void onEditingDidEndWithAction(std::function<void(EditBox*, EndAction)> fn) { endedWith_ = std::move(fn); }
    void onEditingDidEnd(std::function<void(EditBox*)> fn) { ended_ = std::move(fn); }
    void onReturn(std::function<void(EditBox*)> fn) { return_ = std::move(fn); }

    // ---- TextInputTarget ----
    void insertText(const std::string& utf8) override;
    void setComposition(const std::string& utf8) override;
    void editKey(Key key) override;
    void enter() override;
    void paste(const std::string& utf8) override;
    void focusChanged(bool focused) override;

    static constexpr float kCaretBlink = 0.5f;
    /// Points between the box's edges and its text.
    static constexpr float kPadding = 20;

    void setContentSize(Size s) override;
    void onExit() override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    void draw(Renderer& r, const Affine& world) override;
    /// A text longer than the box scrolls inside it, shown only between the paddings at its ends, clear of the
    /// field's drawn edges.
    [[nodiscard]] std::optional<Rect> clipArea() const override;
    /// Where the text shows, in the box's own space: the box less its padding at either end.
    [[nodiscard]] Rect textArea() const;
    [[nodiscard]] Description describe() const override;
    /// What the field shows: the text, masked when it is a password, with any composition.
    [[nodiscard]] std::string shownText() const;

protected:
    void touchEnded(const Touch& touch) override;

private:
    void beginEditing();
    void insertFiltered(const std::string& utf8);
    [[nodiscard]] std::string filter(const std::string& utf8) const;
    void changedByTyping();
    void refresh();
    void placeText();
    void blink();
    void watchTouchesElsewhere(bool on);
    [[nodiscard]] EditBoxDelegate* delegate() const;

    std::string text_, placeholder_, composition_;
    std::size_t caret_ = 0;  // in code points
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::None;
    ReturnType returnType_ = ReturnType::Default;
    bool multiline_ = false, editing_ = false, caretShown_ = false;
    EndAction lastAction_ = EndAction::Unknown;
    HAlign align_ = HAlign::Left;

    Picture background_;
    Handle<Label> label_, placeholderLabel_;
    Color4 fontColor_{255, 255, 255, 255}, placeholderColor_{185, 178, 240, 255};
    std::string font_ = "Roboto-Regular.ttf";
    float fontSize_ = 30;
    bool textScissored_ = false;  // while a visit draws the texts
    float scroll_ = 0;            // how far the text is shifted to keep the caret in view
    Handle<Node> watcher_;

    EditBoxDelegate* delegate_ = nullptr;
    Handle<Object> delegateObject_;
    bool delegateIsObject_ = false;
    std::function<void(EditBox*)> began_, ended_, return_;
    std::function<void(EditBox*, const std::string&)> changed_;
    std::function<void(EditBox*, EndAction)> endedWith_;
};

}  // namespace eng
