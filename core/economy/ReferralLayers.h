#pragma once
// The referral screen: the own code to copy and share on the Refer tab, another player's code to redeem on the
// Redeem tab behind a small sum to solve. Node "ADD_REFERRAL_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"

namespace eng {
struct HttpResponse;
}

class Layer_ReferralCode : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "ADD_REFERRAL_LAYER";
    static constexpr int kWrongAnswersForANewSum = 3;

    /// Unparented; the caller adds it.
    static Layer_ReferralCode* create();
    ~Layer_ReferralCode() override;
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
    void onCompleteSendReferalCodeCompleted(const eng::HttpResponse& reply);

    bool isAlive = false;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> background;  // "bg"
    eng::Handle<eng::Label> errorLine;
    eng::Handle<eng::Label> challengeLabel;
    eng::Handle<eng::EditBox> answerBox;
    int firstOperand = 0, secondOperand = 0, operatorCode = 0;
    int wrongAnswers = 0;
};
