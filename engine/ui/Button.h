#pragma once
// A button: normal, pressed and disabled pictures (plain or nine-patch), an optional title label, a
// pressed zoom, a click callback and a four-phase touch handler. Placed by its centre; swallows.

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class Button : public Widget {
public:
    /// Empty or missing picture names are allowed: that state shows the normal picture, or nothing.
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
    Button();

    void loadPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void loadNormal(const std::string& file);
    void loadPressed(const std::string& file);
    void loadDisabled(const std::string& file);
    [[nodiscard]] const std::string& normalFile() const { return normal_.file(); }
    [[nodiscard]] Texture* normalTexture() const;
    /// Draws every picture as a nine-patch with these cap insets (picture pixels).
    void setNinePatch(bool on, Insets capInsets = {});

    /// A size of the button's own; until one is set the button takes its normal picture's size.
    void setContentSize(Size s) override;
    /// Forgets a forced size and goes back to the normal picture's.
    void fitToPicture();

    // ---- the title ----
    void setTitleText(std::string_view text);
    [[nodiscard]] std::string titleText() const;
    void setTitleFont(const std::string& file);
    void setTitleFontSize(float size);
    void setTitleColor(Color4 color);
    void enableTitleOutline(Color4 color, float width);
    /// The title label, made on first use and centred on the button.
    Label* titleLabel();
    /// Puts a label of the caller's as the title (it dims and fades with the button).
    void setTitleLabel(Label* label);

    /// Extra scale of the pictures while pressed, e.g. 0.1 for 110 %; 0 turns the zoom off.
    void setPressedZoom(float extra) { zoom_ = extra; }
    [[nodiscard]] float pressedZoom() const { return zoom_; }
    /// Same as onTap, under the name that most screens use.
    void onClick(std::function<void(Widget* sender)> fn) { onTap(std::move(fn)); }

    [[nodiscard]] Description describe() const override;

protected:
    void onLookChanged() override;
    /// Its pictures and its title.
    [[nodiscard]] bool partOfSelf(const Node* child) const override;

private:
    void layoutPictures();
    void showState();

    Picture normal_, pressed_, disabled_;
    Handle<Label> title_;
    bool forcedSize_ = false;
    bool nine_ = false;
    Insets insets_;
    float zoom_ = 0;
};

}  // namespace eng
