#pragma once
// The sign-up panel shown instead of the name panel when a usable birth date and gender are known: "I am
// a" Male, Female or More, where More opens a list of four further genders. Continue sends the choice as
// the relation-status details.

#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace eng {
class Json;
}

class Self_GenderChoosePanel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_SELF_NAME";
    // onClickChooseGender's tags, and onClickContinueBtn's.
    static constexpr int kFemale = 1, kMale = 2, kMore = 3, kListHeader = 4;
    static constexpr int kBackTag = 1, kContinueTag = 2;

    static Self_GenderChoosePanel* create();

    void createComponents();
    void onClickChooseGender(eng::Node* sender);
    void onClickContinueBtn(eng::Node* sender);
    void showMoreGender(bool unused);
    void addSpriteTouchEvents(eng::Sprite* row, int unused);
    void onGenderInfooUpdateComplete();

    [[nodiscard]] const std::string& gender() const { return storedGender; }
    [[nodiscard]] bool isListShown() const;
    [[nodiscard]] const std::vector<eng::Handle<eng::Sprite>>& rows() const { return storedRows; }

private:
    void setContinue(bool enabled);
    void showButtons(bool shown);
    void chooseRow(eng::Sprite* row);

    eng::Handle<CustomButton> male, female, more, continueButton;
    eng::Handle<eng::Sprite> list, box, background;
    eng::Handle<eng::Label> question;
    std::string storedGender;
    std::vector<eng::Handle<eng::Sprite>> storedRows;
};

/// A transparent layer with the sign-up backdrop; nothing creates it.
class Self_GenderMoreOption : public eng::ColorLayer {
public:
    static Self_GenderMoreOption* create();
};
