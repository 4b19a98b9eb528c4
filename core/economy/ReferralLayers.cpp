/*
 * Builds three referral screens and carries their taps to the web API and back. Layer_ReferralCode
 * loads a canvas, sends a code only once a small sum is solved, and shows the reply.
 * AddUserReferral waits for the friend list and then draws itself in code; a successful claim
 * saves the fresh profile and asks for the list again, so the screen is rebuilt from the server's
 * state rather than patched. Its rows and its records vector are tied by index.
 * AddReferralCodeLayer opens on top of it as a child and gathers a code one character per box.
 */
#include "core/economy/ReferralLayers.h"

#include <chrono>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomTextBox.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kOperandRange = 31;  // 0 to 30
constexpr int kOperators = 3;
// Fits the widest results the three operators can give: 30 * 30 = 900 and 0 - 30 = -30 both take
// three characters. A wider operand range needs a new limit here.
constexpr int kAnswerLength = 3;
constexpr const char* kReferralReward = "$5,000,000";

/// Every line feed a blank, then the blanks at both ends gone.
std::string cleanedAnswer(std::string text) {
    // Line feeds become blanks first, so the trims can take them off the ends: a line feed, 42 and
    // a blank come out as "42". A line feed between two digits stays inside as a blank.
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return Common::rtrim(Common::ltrim(text));
}

}  // namespace

Layer_ReferralCode* Layer_ReferralCode::create() {
    auto* screen = make<Layer_ReferralCode>();
    dimAsModal(screen);
    screen->setCoverVisibleArea(true);
    consumeBackKey(screen, [screen] { screen->removeLayer(nullptr); });
    // The three screens here share one node name, so a lookup by it finds a referral screen but
    // does not tell which class it is.
    screen->setName(kLayerName);
    screen->intializeVariables();
    screen->createComponents();
    return screen;
}

void Layer_ReferralCode::intializeVariables() {
    wrongAnswers = 0;
}

void Layer_ReferralCode::createComponents() {
    // The dim and the blocker both span the window, so no touch beside the design's part reaches the lobby.
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    // The blocker is here for the touches alone; at opacity 0 it does not darken the modal dim a
    // second time.
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* root = adoptCanvas(this, "creator/referral.ccreator");
    eng::Node* bg = root ? root->findPath("referrel/bg") : nullptr;
    // Without this node the screen keeps its blocker and its back key but gets no controls, and
    // background stays empty, which clickOnButtons checks before any use.
    if (!bg) return;
    canvas = root;
    background = bg;

    // These buttons share one handler, which tells them apart by node name, the last part of each
    // path. A button added here also needs its branch in clickOnButtons, and a rename in the
    // canvas must be followed in both places.
    for (const char* name : {"btnCross", "btnRefer", "btnRedeem", "referPanel/btnLearnMore", "referPanel/btnShare",
                             "redeemPanel/btnSubmit", "referPanel/imgLearnMore/learnCross"}) {
        if (auto* button = bg->find<eng::Button>(name)) {
            button->onTap([this](eng::Widget* sender) { clickOnButtons(sender); });
        }
    }
    if (auto* copy = bg->find<eng::Button>("referPanel/btnCopy")) {
        // The code is looked up at the tap, while txtRefCode below keeps the text it got when the
        // screen was built.
        copy->onTap([] { CppToAndroid::copyToClipboard(ApiFunctions::getUserDetails("referral_id", 4)); });
    }
    if (auto* refresh = bg->find<eng::Button>("redeemPanel/btnRefresh")) {
        // A new sum also starts a new count of wrong answers. drawChallenge changes the numbers
        // alone, so the label has to be written after it.
        refresh->onTap([this] {
            drawChallenge();
            wrongAnswers = 0;
            if (errorLine) errorLine->setVisible(false);
            if (challengeLabel) challengeLabel->setText(getEquationIntoString());
        });
    }
    if (auto* chips = bg->find<eng::Label>("referPanel/txtChips")) chips->setText(kReferralReward);
    // The same opacities as showTab(true) sets, so the tab buttons open on Refer. The visibility
    // of the two panels is not touched here and comes from the canvas.
    if (eng::Node* refer = bg->child<eng::Node>("btnRefer")) refer->setOpacity(0);
    if (eng::Node* redeemTab = bg->child<eng::Node>("btnRedeem")) redeemTab->setOpacity(255);

    // Has to come before the label is filled below, or the label would show a sum of the zeros the
    // members start with.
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

// Operands run from 0 to 30 and the operator code from 0 to 2. The order of the operands is not
// arranged, so a difference can be negative: 5 and 12 with code 2 expect -7. Callers write the new
// equation to challengeLabel themselves.
void Layer_ReferralCode::drawChallenge() {
    firstOperand = std::rand() % kOperandRange;
    secondOperand = std::rand() % kOperandRange;
    operatorCode = std::rand() % kOperators;
}

// Must give each operator code the same meaning as getExpressionResult, or the player would be
// asked one sum and judged by another. Operands 7 and 12 read "7 + 12 = ", "7 * 12 = " or "7 - 12
// = " for codes 0, 1 and 2.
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

// The counterpart of getEquationIntoString: 7 and 12 give 19, 84 or -5 for codes 0, 1 and 2. The
// default is out of reach for a code drawn by drawChallenge, whose remainder by 3 is at most 2.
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

// Acts on the sender's node name; a name that matches no branch does nothing. The check of
// background at the top also covers showTab and redeem, which use it without a check of their own.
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
    // The two panels are switched by opposite values, so one is shown exactly when the other is
    // hidden.
    if (eng::Node* panel = background->child<eng::Node>("referPanel")) panel->setVisible(refer);
    if (eng::Node* panel = background->child<eng::Node>("redeemPanel")) panel->setVisible(!refer);
}

void Layer_ReferralCode::showError(const char* text) {
    if (!errorLine) return;
    errorLine->setText(text);
    errorLine->setVisible(true);
}

// Checks in order: a code is there, an answer is there, the answer is right. The first failure
// ends the attempt with its own error line, and the server is asked only after all three pass. An
// absent edit box counts as an empty one.
void Layer_ReferralCode::redeem() {
    auto* codeBox = background->find<eng::EditBox>("redeemPanel/editbox");
    const std::string code = codeBox ? codeBox->text() : std::string();
    const std::string answer = answerBox ? answerBox->text() : std::string();
    if (code.empty()) return showError("Please Enter ReferralCode");
    if (answer.empty()) return showError("Please Enter Expression Result");
    // The comparison is made on text: for 4 - 9 the expected number becomes "-5", and the trimmed
    // entry must match that.
    if (!Common::checkStringMatch(cleanedAnswer(answer), fmt::format("{}", getExpressionResult()))) {
        showError("resultent Expression is wrong");
        // The first two wrong answers leave the sum and the error standing. The third draws
        // another sum, sets the count back to 0, empties the answer box and hides the error that
        // was just shown, since it spoke of the old sum. Empty entries do not count, as they
        // return earlier.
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
    ApiFunctions().sendReferralCodeCall(
        onResult(this, [this](const ApiEnvelope& reply) { onCompleteSendReferalCodeCompleted(reply); }), code);
}

// Shows the server's wording for success and refusal alike, without looking at the status. The
// referral screen stays open, so another code can be entered.
void Layer_ReferralCode::onCompleteSendReferalCodeCompleted(const ApiEnvelope& reply) {
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
}

void Layer_ReferralCode::removeLayer(eng::Node*) {
    // Home may not be running, so its refresh is optional, while the removal always happens. The
    // sender is not used, which lets the back key pass null.
    if (auto* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}

// ---- the older referral screen and its code entry ----

namespace {

// Enters the scrolled height once per row; the step from one row to the next is set in
// showGiftData itself.
constexpr float kRowGap = 40;
constexpr float kListMargin = 80;
constexpr float kBorderInset = 8;  // the older referral panel's gold border, drawn 6 points into its picture
constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr eng::Color3 kNameColour{249, 166, 2};
// Puts the code entry above this screen's other children, which are added at -1, at 0 or with no
// order given.
constexpr int kOnTop = 100;

// The colour is applied after the label is made, with its alpha, so callers can ask for paler
// text: 200 of 255 is about 78 percent.
eng::Label* plainLabel(const std::string& text, const char* font, float size,
                       eng::Color4 colour = {255, 255, 255, 255}) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                    {0, 0, 0, 255});
    label->setTextColor(colour);
    return label;
}

// Can return null when the button cannot be made; the callers here test the result before placing
// it.
CustomButton* imageButton(const char* picture, CustomButton::Callback callback) {
    auto* button = CustomButton::create(picture, picture, "", "", std::move(callback), "", false);
    if (button) button->setAnimation(false);
    return button;
}

void showServerMessage(const ApiEnvelope& reply) {
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
}

}  // namespace

AddUserReferral* AddUserReferral::create() {
    auto* screen = make<AddUserReferral>();
    // The screen's own colour is fully see-through; the darkening comes from the DisableLayer
    // child at order -1, which is laid again with each build.
    screen->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    screen->setContentSize({Common::dimension_width, Common::dimension_height});
    screen->setAnchor({0, 0});
    Common::setScreenDimension(screen);
    Common::setScreenPosition(screen);
    consumeBackKey(screen, [screen] { screen->removeLayer(nullptr); });
    claimAllTouches(screen);
    // Until the list comes, or when it does not, the screen shows only this: it blocks the whole window, beyond
    // the design's canvas too, and looks blocked. The list's build clears the screen and lays it again.
    screen->addChild(DisableLayer::overVisibleArea(false, nullptr), -1);
    screen->setName(kLayerName);
    screen->intializeVariables();
    // Returns to the caller before anything is asked of the server: the request goes out 0.2
    // seconds later, and the panel is first drawn when the reply comes.
    screen->scheduleOnce(
        "getListSchedule", [screen] { screen->getListSchedule(0); }, 0.2f);
    return screen;
}

void AddUserReferral::intializeVariables() {
    referralListText.clear();
    records.clear();
}

void AddUserReferral::getListSchedule(float) {
    getTotalBenefitryUser();
}

void AddUserReferral::getTotalBenefitryUser() {
    ApiFunctions().sendRequestToGetReferralList(
        onResult(this, [this](const eng::Json& result) { onCompleteGetBenefatryListCompleted(result); }));
}

// Runs for the first list and again after each successful claim. The list is kept as text and
// parsed anew in createComponents; a status that is not given falls back to "no".
void AddUserReferral::onCompleteGetBenefatryListCompleted(const eng::Json& result) {
    referralListText = result["referral_list"].write();
    ownReferralCode = result["referral_code"].text();
    referralStatus = result["referral_status"].text("no");
    // createComponents adds a full set of nodes each time, so the old ones must go first, or a
    // reload would stack a second panel over the first.
    removeAllChildren();
    createComponents();
}

void AddUserReferral::createComponents() {
    // The screen takes every touch; what it leaves of the window beside its panel is dimmed as blocked.
    addChild(DisableLayer::overVisibleArea(false, nullptr), -1);
    auto* background = eng::Sprite::create("referralLayer/MainBg.png");
    if (!background) return;
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(background, 0);
    const float W = background->contentSize().width, H = background->contentSize().height;

    if (auto* add = imageButton("referralLayer/shareBtnBtn.png", [this](eng::Node* s) { clickOnAddReferalCall(s); })) {
        add->setPosition(W - add->contentSize().width / 2, H - add->contentSize().height / 2);
        add->addLabel("Add Referall", kBold, 26, {add->contentSize().width / 2, add->contentSize().height / 2},
                      {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        // With a status of "no" the button is still added but neither seen nor usable, so the code
        // entry cannot be opened from it.
        if (Common::checkStringMatch(referralStatus, "no")) {
            add->setEnabled(false);
            add->setVisible(false);
        }
        background->addChild(add);
    }
    auto* title = plainLabel("Your referral Code", kBold, 36);
    title->setPosition(W / 2, 0.93f * H);
    background->addChild(title);

    // y is the upper edge of the space still free, measured from the background's bottom, and each
    // part lowers it. With H = 600 it starts at 510; a code box 80 high is centred at 470 and
    // leaves 430, the gap of 10 + 30 leaves 390, and a share button 60 high is centred at 360 and
    // leaves 310. A part whose picture is missing takes no room.
    float y = 0.85f * H;
    if (auto* box = eng::Sprite::create("referralLayer/referral_id_bg1.png")) {
        box->setPosition(W / 2, y - box->contentSize().height / 2);
        background->addChild(box);
        auto* code = plainLabel("", kRegular, 36);
        // The server's code on one line inside the box's frame, however long it comes.
        Common::showOnOneLine(code, ownReferralCode, 0.85f * box->contentSize().width);
        code->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        code->setPosition(box->contentSize().width / 2, 0.6f * box->contentSize().height);
        box->addChild(code);
        y -= box->contentSize().height;
    }
    y -= 10 + 0.05f * H;
    if (auto* share = imageButton("referralLayer/shareBtnBtn.png", [this](eng::Node* s) { clickOnShareCall(s); })) {
        share->setPosition(W / 2, y - share->contentSize().height / 2);
        share->addLabel("Share Now", kBold, 26, {share->contentSize().width / 2, share->contentSize().height / 2},
                        {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        background->addChild(share);
        y -= share->contentSize().height + 20;
    }
    if (auto* close = imageButton("popupClose.png", [this](eng::Node* s) { removeLayer(s); })) {
        close->setPosition(W - close->contentSize().width / 2, close->contentSize().height / 2);
        background->addChild(close);
    }
    // The banner stands on the screen itself, the rest on the background; both share the origin here.
    const eng::Vec2 backgroundOrigin = background->position() - eng::Vec2{W / 2, H / 2};
    // y is a background height, so the origin is added for the screen. On a screen 720 high with H
    // = 600 the origin is at 60, and with y = 310 a banner 50 high is centred at 60 + 310 - 25 =
    // 345.
    if (auto* banner = eng::Sprite::create("referralLayer/imageReferal.png")) {
        banner->setPosition(contentSize().width / 2, backgroundOrigin.y + y - banner->contentSize().height / 2);
        addChild(banner);
        auto* caption = plainLabel("YOUR BENEFITS", kRegular, 34, {255, 255, 255, 200});
        caption->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
        banner->addChild(caption);
        y -= banner->contentSize().height + 10;
    }
    // Text that cannot be parsed is treated like an empty list: the line below is shown and no
    // scroll view is made.
    const auto list = eng::Json::parse(referralListText.empty() ? "[]" : referralListText);
    if (!list || list->empty()) {
        auto* none = plainLabel("There is no benefit", kRegular, 34, {255, 255, 255, 200});
        none->setPosition(W / 2, y - 90);
        background->addChild(none);
        return;
    }
    // The list runs down to the panel's gold border, within it: its rows are cut at the border's inner edge.
    auto* view =
        eng::ScrollView::create({W - 2 * kBorderInset, y - kBorderInset}, eng::ScrollView::Direction::Vertical);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    view->setPosition(backgroundOrigin + eng::Vec2{kBorderInset, kBorderInset});
    addChild(view);
    // Must be set before the rows are drawn, because showGiftData returns at once without a list
    // view.
    listView = view;
    drawUserListVector(*list);
}

// Turns each list item into a record, in the server's order, and then draws the rows from the
// records. Both the records and the old rows are cleared first, so a repeated call does not double
// them.
void AddUserReferral::drawUserListVector(const eng::Json& list) {
    records.clear();
    if (listView) listView->removeAllChildren();
    for (const eng::Json& item : list.elements()) {
        BeneficialUserList record;
        record.setBeneficialName(item["name"].text());
        record.setImageUrl(item["profile_image"].text());
        // A number that cannot be read becomes 0 instead of dropping the row. For the collected
        // flag below, that means the row is drawn as not yet collected.
        record.setUserReferallBenefitId(hostValue::count(item["referral_benefit_id"], hostValue::kMaxInt).value_or(0));
        record.setGiftChipsAmount(hostValue::chips(item["referrer_amount"]).value_or(0));
        record.setReferallUseDate(item["created"].text());
        record.setBeneficialUserToken(item["user_referral_id"].text());
        record.setGiftIsCollected(hostValue::count(item["collected"], hostValue::kMaxInt).value_or(0));
        records.push_back(std::move(record));
    }
    showGiftData();
}

std::string AddUserReferral::useDateText(const std::string& serverDate) {
    // "YYYY-MM-DD HH:MM:SS"; a day no calendar has, or no clock, gives no text.
    constexpr int kLastYear = 9999, kMonths = 12, kDays = 31;
    // The first blank parts the date from the clock. Without one the whole text is taken as the
    // date and the clock text is empty.
    const auto blank = serverDate.find(' ');
    const auto parts = Common::splitString(serverDate.substr(0, blank), '-');
    const auto clock = hostValue::clock(blank == std::string::npos ? "" : serverDate.substr(blank + 1));
    if (parts.size() != 3 || !clock) return {};
    const auto year = hostValue::count(parts[0], kLastYear);
    const auto month = hostValue::count(parts[1], kMonths);
    const auto day = hostValue::count(parts[2], kDays);
    if (!year || !month || !day) return {};
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Each part has passed its own limit by now, but only the calendar knows the length of a
    // month: 2026-02-30 has a day within 31 and is still refused here.
    if (!date.ok()) return {};
    // The server's clock is UTC: the moment itself, which the host words in the device's own time.
    const auto moment = std::chrono::sys_days(date).time_since_epoch() + std::chrono::seconds(*clock);
    // The host gets whole seconds since 1970-01-01 as decimal text. For "2026-12-28 10:15:00" that
    // is 20815 days of 86400 seconds plus 36900, so "1798452900".
    return CppToAndroid::getUserLastActive(
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(moment).count()));
}

// Lays one row per record from the top of the scrolled area down. The sample sprite is not added
// to the list; it only tells the row's size, which the area's height needs before the first row is
// placed.
void AddUserReferral::showGiftData() {
    auto* sample = eng::Sprite::create("referralLayer/referallpanelsbg.png");
    if (!listView || !sample) return;
    const float R = sample->contentSize().height, w = sample->contentSize().width;
    const auto n = static_cast<float>(records.size());
    // Never less than the view's own height, so a short list still starts at the top of the view.
    // With rows 100 high in a view of 242, three rows give 300 + 120 + 80 = 500, while one row
    // gives 220 and is raised to 242.
    const float inner = std::max(n * R + n * kRowGap + kListMargin, listView->contentSize().height);
    listView->setInnerContainerSize({listView->contentSize().width, inner});
    // Heights grow upwards, so the first row hangs from the top. In an area of 500 with rows 100
    // high the centres are at 448, 338 and 228, a step of R + 10.
    float y = inner - 2;
    for (std::size_t i = 0; i < records.size(); ++i) {
        BeneficialUserList& record = records[i];
        auto* row = eng::Sprite::create("referralLayer/referallpanelsbg.png");
        row->setPosition(listView->contentSize().width / 2, y - R / 2);
        listView->addChild(row);
        auto* date = plainLabel(useDateText(record.getReferallUseDate()), kRegular, 32, {255, 255, 255, 200});
        date->setAnchor({0, 0.5f});
        date->setPosition(0.6f * w, 0.9f * R);
        row->addChild(date);
        std::string fullName = record.getBeneficialName();
        auto* name = plainLabel(Common::getUserFirstName(fullName), kBold, 32,
                                {kNameColour.r, kNameColour.g, kNameColour.b, 255});
        name->setAnchor({0, 0.5f});
        name->setPosition(0.25f * w, 0.7f * R);
        row->addChild(name);
        auto* reward = plainLabel(fmt::format("You got {} benefit chips", Common::convertNumberIntoNumberString(
                                                                              record.getGiftChipsAmount(), true, 1)),
                                  kRegular, 28, {255, 255, 255, 200});
        reward->setAnchor({0, 0.5f});
        reward->setPosition(0.25f * w, 0.4f * R);
        row->addChild(reward);
        if (auto* photo = CustomButton::create(
                "userSlideDefault.png", "userSlideDefault.png", "userSlideDefault.png", record.getImageUrl(),
                [this](eng::Node* sender) { clickOnUserDetails(sender); }, "", false)) {
            // The node name carries the friend's token to clickOnUserDetails, which opens the
            // profile from it. Changing the name would open the wrong profile or none.
            photo->setName(record.getBeneficialUserToken());
            photo->setAnimation(false);
            photo->setPosition(0.03f * w + photo->contentSize().height / 2, R / 2);
            row->addChild(photo);
        }
        // Only the value 1 counts as collected; it picks the picture and the caption and also
        // disables the button.
        const bool collected = record.getGiftIsCollected() == 1;
        const char* picture = collected ? "giftPanel/collectBtn_Disable.png" : "giftPanel/collectBtn.png";
        if (auto* collect = CustomButton::create(
                picture, picture, picture, "", [this](eng::Node* sender) { clickOnCollectButton(sender); }, "",
                false)) {
            collect->setAnimation(false);
            // The tag is the record's index, which clickOnCollectButton uses to find the benefit.
            // The records must therefore keep their order for as long as these rows are on screen.
            collect->setTag(static_cast<int>(i));
            collect->setScale(1.2f);
            collect->setPosition(0.85f * w, R / 2);
            collect->addLabel(collected ? "Collected" : "Collect", kRegular, 20,
                              {collect->contentSize().width / 2, collect->contentSize().height / 2}, {255, 255, 255}, 1,
                              false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
            if (collected) collect->setEnabled(false);
            row->addChild(collect);
        }
        y -= R + 10;
    }
}

void AddUserReferral::clickOnShareCall(eng::Node*) {
    CppToAndroid::shareAppication();
}

void AddUserReferral::clickOnAddReferalCall(eng::Node*) {
    if (auto* entry = AddReferralCodeLayer::create()) {
        entry->setAnchor({0, 0});
        addChild(entry, kOnTop);
    }
}

// Works as a switch: a profile already open in the scene is closed and no new one is made. The
// profile is added to the scene, not to this screen, so it is not among the children that a list
// reload removes.
void AddUserReferral::clickOnUserDetails(eng::Node* sender) {
    eng::Scene* scene = runningHomeLobbyOrTable();
    if (!scene || !sender) return;
    if (auto* open = dynamic_cast<UserProfileLayer*>(scene->childByName(UserProfileLayer::kNodeName))) {
        open->removeFromParent();
        return;
    }
    if (auto* profile = UserProfileLayer::create(1, 0, sender->name())) {
        profile->setAnchor({0, 0});
        scene->addChild(profile, 10000);
    }
}

void AddUserReferral::clickOnCollectButton(eng::Node* sender) {
    // The tag must be a valid index into the present records; a negative or too large one is
    // ignored before the cast and the lookup can go wrong.
    if (!sender || sender->tag() < 0 || static_cast<std::size_t>(sender->tag()) >= records.size()) return;
    ApiFunctions().sendClaimReferralBenefitCall(
        onResult(this, [this](const ApiEnvelope& reply) { onCollectBtnCompleted(reply); }),
        fmt::format("{}", records[static_cast<std::size_t>(sender->tag())].getUserReferallBenefitId()));
}

// The server's message is shown for any reply, but only status 200 goes on. From there the profile
// is fetched and saved, home's chips are refreshed and the list is asked for again, which is how
// the row's button turns to "Collected".
void AddUserReferral::onCollectBtnCompleted(const ApiEnvelope& reply) {
    showServerMessage(reply);
    if (reply.statusCode != 200) return;
    ApiFunctions().sendGetUserDetailsCall(
        onResult(this, [this](const eng::Json& result) { onGetUserDetailsComplete(result); }),
        ApiFunctions::getUserDetails("user_token", 4), true, false, false);
}

void AddUserReferral::onGetUserDetailsComplete(const eng::Json& result) {
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
    if (auto* home = HomeScene::running()) home->updateUserChipsBalanceHomePage();
    getTotalBenefitryUser();
}

void AddUserReferral::removeLayer(eng::Node*) {
    // Home is handed this screen's pointer, so it is told first, while the screen is still in the
    // tree.
    if (auto* home = HomeScene::running()) home->showContentForPopup(this);
    removeFromParent();
}

// Unlike the screen that opens it, this one needs nothing from the server and is complete when
// returned. It draws its own dim, black at alpha 200.
AddReferralCodeLayer* AddReferralCodeLayer::create() {
    auto* screen = make<AddReferralCodeLayer>();
    screen->setColors({0, 0, 0, 200}, {0, 0, 0, 200});
    screen->setContentSize({Common::dimension_width, Common::dimension_height});
    DisableLayer::spreadDimOf(screen);
    consumeBackKey(screen, [screen] { screen->removeLayer(nullptr); });
    claimAllTouches(screen);
    screen->setName(kLayerName);
    screen->intializeVariables();
    screen->createComponents();
    return screen;
}

void AddReferralCodeLayer::createComponents() {
    auto* background = eng::Sprite::create("FriendRequest/friendRequestBg.png");
    if (!background) return;
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(background, 0);
    const float W = background->contentSize().width, H = background->contentSize().height;
    auto* title =
        plainLabel("Please enter referral code", kBold, 40, {kNameColour.r, kNameColour.g, kNameColour.b, 255});
    title->setPosition(W / 2, 0.8f * H);
    background->addChild(title);

    // The boxes run from left to right, each placed one box width plus 10 after the last. On a
    // background 800 wide with boxes 70 wide they stand at 240, 320, 400, 480 and 560, around the
    // middle.
    float x = 0.3f * W;
    for (auto& handle : boxes) {
        auto* box = CustomTextBox::create("EditProfileImg/text-box.png", "", {0, 0, 0, 120}, {0, 0, 0, 255}, kRegular,
                                          34, [this] { editNameBoxCallBack(); });
        if (!box) return;
        box->setInputMode(eng::EditBox::InputMode::SingleLine);
        // One character per box, so the code's length is bounded by kBoxes.
        box->setMaxLength(1);
        box->setName("update_user_name");
        box->setKeyboardReturnType(eng::EditBox::ReturnType::Next);
        box->setTextFieldContentSize({70, 70});
        box->setPosition(x, H / 2);
        background->addChild(box);
        handle = box;
        x += box->contentSize().width + 10;
    }
    if (auto* next = CustomButton::create(
            "FriendRequest/yesRequest.png", "FriendRequest/yesRequest.png", "FriendRequest/yesRequest.png", "",
            [this](eng::Node* sender) { clickOnSubmitButton(sender); }, "", false)) {
        next->setAnimation(false);
        next->setPosition(W / 2, 0.2f * H);
        next->addLabel("Continue", kRegular, 26, {next->contentSize().width / 2, next->contentSize().height / 2},
                       {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        background->addChild(next);
        continueButton = next;
    }
    if (auto* close = imageButton("popupClose.png", [this](eng::Node* s) { removeLayer(s); })) {
        // The centre lies a quarter of the button's size inside the corner, so another quarter
        // hangs over the edge: a button 80 wide spans from W - 60 to W + 20.
        close->setPosition(W - close->contentSize().width / 4, close->contentSize().height / 4);
        background->addChild(close);
    }
}

// Runs on the text boxes' callback. The boxes are made before Continue, so the button may not
// exist yet, and the call then does nothing. Picture and enabled state are set together from one
// value, so the look matches what a tap does.
void AddReferralCodeLayer::editNameBoxCallBack() {
    if (!continueButton) return;
    bool complete = true;
    // A box that is absent counts as unfilled, so Continue is not enabled with a part of the code
    // missing.
    for (auto& box : boxes) complete = complete && box && !box->text().empty();
    const char* picture = complete ? "FriendRequest/yesRequest.png" : "FriendRequest/yesRequest_disable.png";
    continueButton->loadPictures(picture, picture, picture);
    continueButton->setEnabled(complete);
}

// Joins the boxes in their left-to-right order, so A, B, 1, 2 and 3 are sent as "AB123". An absent
// box adds nothing.
void AddReferralCodeLayer::clickOnSubmitButton(eng::Node*) {
    std::string code;
    for (auto& box : boxes) code += box ? box->text() : std::string();
    ApiFunctions().sendReferralCodeCall(
        onResult(this, [this](const ApiEnvelope& reply) { onCompleteSendReferalCodeCompleted(reply); }), code);
}

// The server's answer is shown, as the newer referral screen shows it.
void AddReferralCodeLayer::onCompleteSendReferalCodeCompleted(const ApiEnvelope& reply) {
    showServerMessage(reply);
}

void AddReferralCodeLayer::removeLayer(eng::Node*) {
    removeFromParent();
}
