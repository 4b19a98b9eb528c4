#pragma once
// The labelled check box (the table's pre-action boxes): one picture when checked, another when not,
// and a tappable label to its right. CustomDropDown is a closed drop-down field built the same way.

#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace eng {
class Label;
}

class CustomCheckBox : public eng::Button {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static CustomCheckBox* create(const std::string& checkedImage, const std::string& uncheckedImage,
                                  const std::string& labelText, eng::Size labelSize, Callback callback, bool checked,
                                  const std::string& font, float fontSize);
    bool initObject(const std::string& checkedImage, const std::string& uncheckedImage, const std::string& labelText,
                    eng::Size labelSize, Callback callback, bool checked, const std::string& font, float fontSize);

    /// Shows the matching picture; runs no callback.
    void setSelected(bool selected);
    [[nodiscard]] bool getStatus() const { return checked; }
    /// The label's text while checked, else empty.
    [[nodiscard]] std::string getCheckBoxValue() const;
    /// Flips the state; the callback runs at the next step, after the new picture shows.
    void onMenuItemClicked(eng::Node* sender);
    [[nodiscard]] eng::Label* label() const { return storedLabel; }

private:
    bool checked = false;
    std::string checkedImage, uncheckedImage;
    eng::Label* storedLabel = nullptr;  // a grandchild, alive as long as the box
    Callback callback;
};

class CustomDropDown : public eng::Button {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static CustomDropDown* create(const std::string& backgroundImage, const std::string& arrowImage,
                                  const std::string& text, Callback callback);
    bool initObject(const std::string& backgroundImage, const std::string& arrowImage, const std::string& text,
                    Callback callback);
    /// Opening the choices is left to the callback, which runs at the next step.
    void onMenuItemClicked(eng::Node* sender);
    [[nodiscard]] eng::Label* label() const { return storedLabel; }

private:
    eng::Label* storedLabel = nullptr;
    Callback callback;
};
