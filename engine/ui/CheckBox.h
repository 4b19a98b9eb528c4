#pragma once
// Two-state widgets: a check box, and radio buttons that a radio group keeps to one choice.

#include <string>
#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class CheckBox : public Widget {
public:
    /// background is the box, cross the mark drawn over it when selected; the others may be empty.
    static CheckBox* create(const std::string& background, const std::string& cross,
                            const std::string& backgroundSelected = {}, const std::string& backgroundDisabled = {},
                            const std::string& crossDisabled = {});
    CheckBox();

    void loadPictures(const std::string& background, const std::string& cross,
                      const std::string& backgroundSelected = {}, const std::string& backgroundDisabled = {},
                      const std::string& crossDisabled = {});
    /// Raises no event.
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return selected_; }
    /// Called after a tap has changed the state.
    void onChange(std::function<void(CheckBox* sender, bool selected)> fn) { change_ = std::move(fn); }

    void setContentSize(Size s) override;
    [[nodiscard]] Description describe() const override;

protected:
    void onLookChanged() override { showState(); }
    void touchEnded(const Touch& touch) override;
    /// What a tap does to the state; a radio button only ever selects.
    virtual void toggleByTap();
    void raiseChange();

private:
    void layoutPictures();
    void showState();

    Picture background_, backgroundSelected_, backgroundDisabled_, cross_, crossDisabled_;
    bool selected_ = false, forcedSize_ = false;
    std::function<void(CheckBox*, bool)> change_;
};

class RadioGroup;

class RadioButton : public CheckBox {
public:
    static RadioButton* create(const std::string& background, const std::string& cross,
                               const std::string& backgroundSelected = {}, const std::string& backgroundDisabled = {},
                               const std::string& crossDisabled = {});
    [[nodiscard]] RadioGroup* group() const { return group_; }
    [[nodiscard]] Description describe() const override;

protected:
    void toggleByTap() override;

private:
    friend class RadioGroup;
    Handle<RadioGroup> group_;
};

/// Keeps at most one of its radio buttons selected. The buttons may sit anywhere in the tree.
class RadioGroup : public Widget {
public:
    static RadioGroup* create() { return make<RadioGroup>(); }
    RadioGroup();

    void addRadioButton(RadioButton* button);
    void removeRadioButton(RadioButton* button);
    void removeAllRadioButtons();
    [[nodiscard]] std::size_t count() const { return buttons_.size(); }
    [[nodiscard]] RadioButton* button(std::size_t index) const;
    /// -1 when none is selected.
    [[nodiscard]] int selectedIndex() const;
    /// Raises no event; an index out of range selects nothing.
    void setSelectedIndex(int index);
    void setSelectedButton(RadioButton* button);
    /// Whether a group may have no selection; when not, adding the first button selects it.
    void setAllowedNoSelection(bool allowed) { allowNone_ = allowed; }
    /// Called when a tap selects another button.
    void onSelect(std::function<void(RadioButton* selected, int index)> fn) { select_ = std::move(fn); }

    [[nodiscard]] bool hitTest(Vec2) const override { return false; }

private:
    friend class RadioButton;
    void tapped(RadioButton* button);

    std::vector<Handle<RadioButton>> buttons_;
    bool allowNone_ = false;
    std::function<void(RadioButton*, int)> select_;
};

}  // namespace eng
