#pragma once
// The sign-up panel for the display name, the gender (Male, Female or one of four more from a list) and
// the birth date from the host's date picker. Continue sends them as one basic-info update.

#include <memory>
#include <string>

#include "core/account/UserOption.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Json;
}

class Self_NamePanel : public eng::ColorLayer, public eng::EditBoxDelegate {
public:
    static constexpr const char* kNodeName = "POKER_SELF_NAME";

    static Self_NamePanel* create();
    void createComponents();

    /// monthNumber is already 1-based.
    void getMyBirthDate(const std::string& year, const std::string& monthName, const std::string& day,
                        const std::string& monthNumber);
    void onDateOptionCall(eng::Node* sender);
    void onClickContinueBtn(eng::Node* sender);
    void onClickErrorSpecialBtn(eng::Node* sender);
    void resetGender();
    void onBasicInfoUpdateComplete();

    [[nodiscard]] const std::string& gender() const { return storedGender; }

    // ---- eng::EditBoxDelegate: nothing to do ----
    void editBoxReturn(eng::EditBox*) override {}

    /// The list of four further genders (btnMore).
    void openMoreGenders();

private:
    void chooseGender(eng::Button* button, const std::string& gender);
    void takeMoreGender(int id);
    void showSlotsUnderClearChoices();

    eng::Handle<eng::EditBox> nameBox;
    eng::Handle<eng::Button> date, continueButton, man, woman, more;
    eng::Handle<eng::Label> year, month, day, moreLabel;
    eng::Handle<eng::Node> namePanel, errorPopup;
    std::string storedName;
    std::string yearText, monthName, dayText, monthNumber;
    std::string moreChoice;
    std::string storedGender = "Male";
    std::shared_ptr<UserOption> moreOption;
};
