#pragma once
// The referral screen: the own code to copy and share on the Refer tab, another player's code to redeem on the
// Redeem tab behind a small sum to solve. Node "ADD_REFERRAL_LAYER".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Json;
class ScrollView;
}  // namespace eng
struct ApiEnvelope;
class CustomButton;
class CustomTextBox;

class Layer_ReferralCode : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "ADD_REFERRAL_LAYER";
    static constexpr int kWrongAnswersForANewSum = 3;

    /// Unparented; the caller adds it.
    static Layer_ReferralCode* create();
    void removeLayer(eng::Node* sender);

    /// "%d + %d = ", "%d * %d = " or "%d - %d = ".
    [[nodiscard]] std::string getEquationIntoString() const;
    [[nodiscard]] int getExpressionResult() const;
    /// Draws a new sum from the standard generator.
    void drawChallenge();
    /// The Refer tab, or the Redeem tab.
    void showTab(bool refer);

private:
    void intializeVariables();
    void createComponents();
    void clickOnButtons(eng::Node* sender);
    void redeem();
    void showError(const char* text);
    void onCompleteSendReferalCodeCompleted(const ApiEnvelope& reply);

    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> background;  // "bg"
    eng::Handle<eng::Label> errorLine;
    eng::Handle<eng::Label> challengeLabel;
    eng::Handle<eng::EditBox> answerBox;
    int firstOperand = 0, secondOperand = 0, operatorCode = 0;
    int wrongAnswers = 0;
};

/// One friend who joined with the own code, from a "referral_list" item.
class BeneficialUserList {
public:
    [[nodiscard]] const std::string& getBeneficialName() const { return name; }
    void setBeneficialName(std::string value) { name = std::move(value); }
    [[nodiscard]] const std::string& getImageUrl() const { return imageUrl; }
    void setImageUrl(std::string value) { imageUrl = std::move(value); }
    [[nodiscard]] int getUserReferallBenefitId() const { return benefitId; }
    void setUserReferallBenefitId(int value) { benefitId = value; }
    [[nodiscard]] std::int64_t getGiftChipsAmount() const { return giftChips; }
    void setGiftChipsAmount(std::int64_t value) { giftChips = value; }
    [[nodiscard]] const std::string& getReferallUseDate() const { return useDate; }
    void setReferallUseDate(std::string value) { useDate = std::move(value); }
    [[nodiscard]] const std::string& getBeneficialUserToken() const { return userToken; }
    void setBeneficialUserToken(std::string value) { userToken = std::move(value); }
    [[nodiscard]] int getGiftIsCollected() const { return collected; }
    void setGiftIsCollected(int value) { collected = value; }

private:
    std::string name, imageUrl;
    int benefitId = 0;
    std::int64_t giftChips = 0;
    std::string useDate, userToken;
    int collected = 0;
};

/// The older referral screen, drawn in code: the own code, "Share Now", "Add Referall" and one row for each
/// friend who joined with the code, whose reward a Collect button claims. Node "ADD_REFERRAL_LAYER".
class AddUserReferral : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "ADD_REFERRAL_LAYER";
    static AddUserReferral* create();
    void removeLayer(eng::Node* sender);

    void clickOnShareCall(eng::Node* sender);
    void clickOnAddReferalCall(eng::Node* sender);
    void clickOnUserDetails(eng::Node* sender);
    void clickOnCollectButton(eng::Node* sender);
    /// The host's words for a server date text ("2026-12-28 10:15:00", UTC); empty for one that is no date.
    static std::string useDateText(const std::string& serverDate);

private:
    void intializeVariables();
    void getListSchedule(float dt);
    void getTotalBenefitryUser();
    void onCompleteGetBenefatryListCompleted(const eng::Json& result);
    void createComponents();
    void drawUserListVector(const eng::Json& list);
    void showGiftData();
    void onCollectBtnCompleted(const ApiEnvelope& reply);
    void onGetUserDetailsComplete(const eng::Json& result);

    eng::Handle<eng::ScrollView> listView;
    std::string referralListText;
    std::string ownReferralCode;
    std::string referralStatus = "no";
    std::vector<BeneficialUserList> records;
};

/// The older code entry: five one-character boxes and "Continue". Node "ADD_REFERRAL_LAYER".
class AddReferralCodeLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "ADD_REFERRAL_LAYER";
    static constexpr int kBoxes = 5;
    static AddReferralCodeLayer* create();
    void removeLayer(eng::Node* sender);
    /// Continue is enabled only while every box holds its character.
    void editNameBoxCallBack();
    void clickOnSubmitButton(eng::Node* sender);

private:
    void intializeVariables() {}
    void createComponents();
    void onCompleteSendReferalCodeCompleted(const ApiEnvelope& reply);

    eng::Handle<CustomTextBox> boxes[kBoxes];
    eng::Handle<CustomButton> continueButton;
};
