#pragma once
// The "Update Info" popup: asks for the country and city (location mode) or the gender before a filtered
// people search, saves the answer on the server and in the own profile record. Node "USER_UPDATE_LAYER".

#include <string>

#include "core/common/widgets/CustomTextBox.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CheckBox.h"

struct ApiEnvelope;

class UpdateUserDetails : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_UPDATE_LAYER";
    static constexpr int kLocationMode = 1;
    static constexpr int kMaleTag = 1;
    static constexpr int kFemaleTag = 2;

    /// Mode 1 asks for the place; any other mode for the gender.
    static UpdateUserDetails* create(int mode);

    void submitUserLocationDetails(eng::Node* sender);
    void submitUserGenderDetails(eng::Node* sender);
    void onLocationUpdateRequestCompleted(const ApiEnvelope& reply);
    void onGenderUpdateRequestCompleted(const ApiEnvelope& reply);
    /// The country field's return: the keyboard's Next moves typing to the city field.
    void editBoxCountryCallBack();
    void openKeyBoardToSetLocation();
    void onChangedRadioButtonSelect(eng::RadioButton* button, bool selected);
    void removeLayer(eng::Node* sender);

    [[nodiscard]] int mode() const { return storedMode; }
    [[nodiscard]] CustomTextBox* countryField() const { return storedCountryField.get(); }
    [[nodiscard]] CustomTextBox* cityField() const { return storedCityField.get(); }
    [[nodiscard]] eng::RadioButton* maleButton() const { return storedMaleButton.get(); }
    [[nodiscard]] eng::RadioButton* femaleButton() const { return storedFemaleButton.get(); }

private:
    void intializeVariables();
    void createComponents();
    float addTexts(eng::Sprite* background);
    void addLocationFields(eng::Sprite* background, float top);
    void addGenderButtons(eng::Sprite* background, float top);
    void addSubmit(eng::Sprite* background, float top, void (UpdateUserDetails::*tap)(eng::Node*));
    /// The reply of either save: on success closes, keeps the member key of "result" and shows the message.
    void onSaved(const ApiEnvelope& reply, const char* key);

    int storedMode = kLocationMode;
    eng::Handle<eng::Sprite> background;
    eng::Handle<CustomTextBox> storedCountryField;
    eng::Handle<CustomTextBox> storedCityField;
    eng::Handle<eng::RadioButton> storedFemaleButton;
    eng::Handle<eng::RadioButton> storedMaleButton;
    eng::Handle<eng::RadioGroup> radioGroup;
};
