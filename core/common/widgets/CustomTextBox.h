#pragma once
// The single-line text field: an edit box over a stretchable background, with an optional icon at its
// right end and one callback. What it does when editing begins and ends depends on its node name,
// which the creating screen sets (see CustomTextBoxNames.cpp).

#include <functional>
#include <string>

#include "engine/render/NineSlice.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Sprite;
}  // namespace eng

class CustomTextBox : public eng::EditBox, public eng::EditBoxDelegate {
public:
    static CustomTextBox* create(const char* bgImage, const char* placeholder, eng::Color4 placeholderColour,
                                 eng::Color4 fontColour, const char* font, int fontSize,
                                 std::function<void()> callback);
    bool initObject(const char* bgImage, const char* placeholder, eng::Color4 placeholderColour, eng::Color4 fontColour,
                    const char* font, int fontSize, std::function<void()> callback);

    void setPasswordEnable();
    void setEmailType();
    void setKeyboardReturnType(ReturnType type);
    void setTextFieldContentSize(eng::Size size);
    /// The background picture's own size.
    [[nodiscard]] eng::Size getTextFieldContentSize() const { return naturalSize; }
    /// position is accepted and not used: the icon goes just beyond the right edge.
    void addSideIcon(const char* image, const char* position);
    void hideSideIconCall(bool hide);
    void updateBgImageSize(eng::Size size);
    void resetBgSize();
    /// The stretchable background; null when its picture is missing.
    [[nodiscard]] eng::NineSlice* backgroundSprite() const { return background.get(); }
    /// The end action (1 next, 2 previous, 3 return) of the last editing that ended; 0 before any.
    [[nodiscard]] int lastEndActionCode() const { return lastEndAction; }

    // ---- eng::EditBoxDelegate ----
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox*) override {}
    void editBoxEditingDidEndWithAction(eng::EditBox* box, eng::EndAction action) override;
    void editBoxTextChanged(eng::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::EditBox* box) override;

    void visit(eng::Renderer& r, const eng::Affine& parentWorld, bool parentDirty) override;

private:
    static constexpr float kBackgroundCentreX = 0.48f;  // the text area is 96 % of the picture, centred on it
    static constexpr float kTextAreaShare = 0.96f;
    static constexpr float kIconWidening = 1.5f;

    void runCallback();
    void fitToText(const char* font, float fontSize, float iconWidths);
    [[nodiscard]] float iconWidth() const;

    eng::Size naturalSize;
    // Drawn by the field itself: it reaches beyond the text area, which the edit box keeps its
    // children inside, and carries the side icon past the right edge.
    eng::Ref<eng::NineSlice> background;
    eng::Size baseBgSize;
    eng::Size currentBgSize;
    eng::Sprite* sideIcon = nullptr;  // a child of the background, or none
    std::function<void()> callback;
    std::string textAtBegin;
    int lastEndAction = 0;
};
