#include "core/economy/ReferralLayers.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"

namespace {

constexpr std::uint8_t kDimAlpha = 200;
constexpr int kOperandRange = 31;  // 0 to 30
constexpr int kOperators = 3;
constexpr int kAnswerLength = 3;
constexpr const char* kReferralReward = "$5,000,000";

/// Every line feed a blank, then the blanks at both ends gone.
std::string cleanedAnswer(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return Common::rtrim(Common::ltrim(text));
}

}  // namespace

Layer_ReferralCode* Layer_ReferralCode::create() {
    auto* screen = make<Layer_ReferralCode>();
    screen->setColors({0, 0, 0, kDimAlpha}, {0, 0, 0, kDimAlpha});
    screen->isAlive = true;
    consumeBackKey(screen, [screen] { screen->removeLayer(nullptr); });
    screen->setName(kLayerName);
    screen->intializeVariables();
    screen->createComponents();
    return screen;
}

Layer_ReferralCode::~Layer_ReferralCode() {
    isAlive = false;
}

void Layer_ReferralCode::intializeVariables() {
    wrongAnswers = 0;
}

void Layer_ReferralCode::createComponents() {
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* root = adoptCanvas(this, "creator/referral.ccreator");
    eng::Node* bg = root ? root->findPath("referrel/bg") : nullptr;
    if (!bg) return;
    canvas = root;
    background = bg;

    for (const char* name : {"btnCross", "btnRefer", "btnRedeem", "referPanel/btnLearnMore", "referPanel/btnShare",
                             "redeemPanel/btnSubmit", "referPanel/imgLearnMore/learnCross"}) {
        if (auto* button = bg->find<eng::Button>(name)) {
            button->onTap([this](eng::Widget* sender) { clickOnButtons(sender); });
        }
    }
    if (auto* copy = bg->find<eng::Button>("referPanel/btnCopy")) {
        copy->onTap([] { CppToAndroid::copyToClipboard(ApiFunctions::getUserDetails("referral_id", 4)); });
    }
    if (auto* refresh = bg->find<eng::Button>("redeemPanel/btnRefresh")) {
        refresh->onTap([this] {
            drawChallenge();
            wrongAnswers = 0;
            if (errorLine) errorLine->setVisible(false);
            if (challengeLabel) challengeLabel->setText(getEquationIntoString());
        });
    }
    if (auto* chips = bg->find<eng::Label>("referPanel/txtChips")) chips->setText(kReferralReward);
    if (eng::Node* refer = bg->child<eng::Node>("btnRefer")) refer->setOpacity(0);
    if (eng::Node* redeemTab = bg->child<eng::Node>("btnRedeem")) redeemTab->setOpacity(255);

    drawChallenge();
    errorLine = bg->find<eng::Label>("redeemPanel/errorMessage");
    if (errorLine) errorLine->setVisible(false);
    answerBox = bg->find<eng::EditBox>("redeemPanel/captchEditbox");
    if (answerBox) {
        answerBox->setMaxLength(kAnswerLength);
        answerBox->setInputMode(eng::EditBox::InputMode::Numeric);
    }
    challengeLabel = bg->find<eng::Label>("redeemPanel/expressionLbl");
    if (challengeLabel) challengeLabel->setText(getEquationIntoString());
    if (eng::Node* learn = bg->find<eng::Node>("referPanel/imgLearnMore")) learn->setVisible(false);
    if (auto* code = bg->find<eng::Label>("referPanel/txtRefCode")) {
        code->setText(ApiFunctions::getUserDetails("referral_id", 4));
    }
}

void Layer_ReferralCode::drawChallenge() {
    firstOperand = std::rand() % kOperandRange;
    secondOperand = std::rand() % kOperandRange;
    operatorCode = std::rand() % kOperators;
}

std::string Layer_ReferralCode::getEquationIntoString() const {
    switch (operatorCode) {
        case 0:
            return fmt::format("{} + {} = ", firstOperand, secondOperand);
        case 1:
            return fmt::format("{} * {} = ", firstOperand, secondOperand);
        case 2:
            return fmt::format("{} - {} = ", firstOperand, secondOperand);
        default:
            return {};
    }
}

int Layer_ReferralCode::getExpressionResult() const {
    switch (operatorCode) {
        case 0:
            return firstOperand + secondOperand;
        case 1:
            return firstOperand * secondOperand;
        case 2:
            return firstOperand - secondOperand;
        default:
            return 0;
    }
}

void Layer_ReferralCode::clickOnButtons(eng::Node* sender) {
    if (!sender || !background) return;
    const std::string name = sender->name();
    eng::Node* learn = background->find<eng::Node>("referPanel/imgLearnMore");
    if (Common::checkStringMatch(name, "learnCross")) {
        if (learn) learn->setVisible(false);
    } else if (Common::checkStringMatch(name, "btnCross")) {
        removeLayer(sender);
    } else if (Common::checkStringMatch(name, "btnRefer")) {
        showTab(true);
    } else if (Common::checkStringMatch(name, "btnRedeem")) {
        showTab(false);
    } else if (Common::checkStringMatch(name, "btnLearnMore")) {
        if (learn) learn->setVisible(true);
    } else if (Common::checkStringMatch(name, "btnShare")) {
        CppToAndroid::shareAppication();
    } else if (Common::checkStringMatch(name, "btnSubmit")) {
        redeem();
    }
}

// The chosen tab's button turns see-through and shows the lit tab beneath it.
void Layer_ReferralCode::showTab(bool refer) {
    if (eng::Node* button = background->child<eng::Node>("btnRefer")) button->setOpacity(refer ? 0 : 255);
    if (eng::Node* button = background->child<eng::Node>("btnRedeem")) button->setOpacity(refer ? 255 : 0);
    if (eng::Node* panel = background->child<eng::Node>("referPanel")) panel->setVisible(refer);
    if (eng::Node* panel = background->child<eng::Node>("redeemPanel")) panel->setVisible(!refer);
}

void Layer_ReferralCode::showError(const char* text) {
    if (!errorLine) return;
    errorLine->setText(text);
    errorLine->setVisible(true);
}

void Layer_ReferralCode::redeem() {
    auto* codeBox = background->find<eng::EditBox>("redeemPanel/editbox");
    const std::string code = codeBox ? codeBox->text() : std::string();
    const std::string answer = answerBox ? answerBox->text() : std::string();
    if (code.empty()) return showError("Please Enter ReferralCode");
    if (answer.empty()) return showError("Please Enter Expression Result");
    if (!Common::checkStringMatch(cleanedAnswer(answer), fmt::format("{}", getExpressionResult()))) {
        showError("resultent Expression is wrong");
        if (++wrongAnswers >= kWrongAnswersForANewSum) {
            drawChallenge();
            wrongAnswers = 0;
            if (answerBox) answerBox->setText("");
            if (errorLine) errorLine->setVisible(false);
            if (challengeLabel) challengeLabel->setText(getEquationIntoString());
        }
        return;
    }
    if (errorLine) errorLine->setVisible(false);
    const ApiForm form{{"purpose", "applyForReferralBenefit"},
                       {"class_name", "Accounts\\Chips"},
                       {"user_token", ApiFunctions::getUserDetails("user_token", 4)},
                       {"device_id", CppToAndroid::getDeviceUniqueId()},
                       {"referral_code", code}};
    std::make_shared<CustomHttpRequest>()->sendRequestToGetData(
        ApiFunctions::getApiBASEURL(), form,
        onReply(this, [this](const eng::HttpResponse& reply) { onCompleteSendReferalCodeCompleted(reply); }), true,
        false);
}

void Layer_ReferralCode::onCompleteSendReferalCodeCompleted(const eng::HttpResponse& reply) {
    const std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    if (!isAlive || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    Common::showLayerOnScene(CustomPopUpLayer::create((*envelope)["messageTitle"].text().c_str(),
                                                      (*envelope)["message"].text().c_str(), "OK", "", "SGreen-btn.png",
                                                      "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr));
}

void Layer_ReferralCode::removeLayer(eng::Node*) {
    if (auto* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}
