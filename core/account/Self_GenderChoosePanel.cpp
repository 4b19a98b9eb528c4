/*
 * Lets the user pick a gender from three buttons or from a list laid over them, then sends the
 * choice and moves the sign-up sequence on. Both views write the same stored text, and Continue is
 * enabled exactly while that text is not empty. Taps on the buttons and on the list's header are
 * told apart by tag in one handler, Back and Continue in another, and list rows report through
 * their own tap callback. The list is built once, hidden, and afterwards its visibility records
 * which view is open. A successful request, or Back from the buttons, is reported to the parent.
 */
#include "core/account/Self_GenderChoosePanel.h"

#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/RowTap.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kFont = "Roboto-Regular.ttf";
constexpr const char* kSelect = "Sign_Up_panels/genderSelect.png";
constexpr const char* kUnselect = "Sign_Up_panels/genderUnSelect.png";
constexpr const char* kContinueOn = "Sign_Up_panels/countinue.png";
constexpr const char* kContinueOff = "Sign_Up_panels/countinue_disable.png";
constexpr const char* kRowPicture = "Sign_Up_panels/tranparentMoreLarge.png";
constexpr float kContinueHeight = 0.12f;  // of the box
constexpr float kNoteHeight = 0.3f;       // of the box, between the choices and Continue
// These texts are both shown and sent: chooseRow copies the label's text into storedGender.
// Rewording one changes the value in the request too.
constexpr const char* kListGenders[] = {"Agender", "Non-binary", "Pangender", "transGender"};
constexpr eng::Color4 kRowQuiet{121, 151, 153, 255};
constexpr eng::Color4 kRowChosen{255, 255, 255, 255};
constexpr eng::Color4 kPink{253, 162, 161, 255};
constexpr float kButtonFont = 28;
// Marks the text inside a row so that chooseRow can find it beside the row's untagged dividing
// line.
constexpr int kLabelTag = 1;
// The note and the eye have no handles in the class; showButtons finds them in the box by these
// names.
constexpr const char* kNoteName = "visibleNote";
constexpr const char* kEyeName = "visibleIcon";

CustomButton* makeButton(const char* picture, CustomButton::Callback action) {
    return CustomButton::create(picture, picture, "", "", std::move(action), "", false);
}

void labelButton(CustomButton* button, const char* text, float size) {
    eng::Size s = button->contentSize();
    button->addLabel(text, kFont, size, {s.width / 2, s.height / 2}, {255, 255, 255}, 1, false, false, {}, {});
}

void setPictures(CustomButton* button, const char* picture) {
    if (button) button->loadPictures(picture, picture);
}

eng::Label* whiteLabel(const char* text, float size, eng::Vec2 at) {
    eng::Label* label = Common::makeLabel(text, kFont, size, at, {255, 255, 255}, 1, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

}  // namespace

Self_GenderChoosePanel* Self_GenderChoosePanel::create() {
    auto* panel = make<Self_GenderChoosePanel>();
    panel->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    panel->setContentSize({Common::dimension_width, Common::dimension_height});
    Common::setScreenDimension(panel);
    panel->setName(kNodeName);
    panel->createComponents();
    CppToAndroid::setFireBaseScreen("SignUpGenderScreen", "SignUpGenderScreen");
    // Has to follow createComponents, since the list is added to the box and nothing is built
    // without one.
    panel->showMoreGender(true);
    // Hidden directly rather than through showButtons, because the buttons, question and note are
    // already visible at this point.
    if (panel->list) panel->list->setVisible(false);
    return panel;
}

void Self_GenderChoosePanel::createComponents() {
    auto choose = [this](eng::Node* sender) { onClickChooseGender(sender); };
    auto proceed = [this](eng::Node* sender) { onClickContinueBtn(sender); };
    eng::Size size = contentSize();
    auto* newBackground = eng::Sprite::create("Sign_Up_panels/MainBg.png");
    newBackground->setPosition(size.width / 2, size.height / 2);
    // The panel is fitted to the window's height: its backdrop reaches the window's sides beyond it.
    newBackground->setCoverVisibleArea(true);
    addChild(newBackground);
    background = newBackground;
    eng::Size bg = newBackground->contentSize();
    auto* newBox = eng::Sprite::create("Sign_Up_panels/page_first_Box.png");
    newBox->setPosition(0.5f * bg.width, 0.53f * bg.height);
    newBackground->addChild(newBox);
    box = newBox;
    eng::Size boxSize = newBox->contentSize();

    // Back shares its handler with Continue and is recognised by its tag. The tag values 1 and 2
    // also stand for Female and Male in the other handler, so a button given the wrong callback
    // would be taken for a different one.
    auto* back = makeButton("Sign_Up_panels/edit-back-icon.png", proceed);
    back->setPosition(0.05f * boxSize.width, 0.9f * boxSize.height);
    back->setTag(kBackTag);
    newBox->addChild(back);

    auto* newMale = makeButton(kUnselect, choose);
    // The choices stand in the box, centred under "I am a".
    newMale->setPosition(0.5f * boxSize.width, 0.5f * bg.height);
    newMale->setTag(kMale);
    labelButton(newMale, "Male", kButtonFont);
    newBox->addChild(newMale);
    male = newMale;
    // The column is built outwards from Male, so Male must be placed first. With Male at y 500 and
    // buttons 90 tall, Female stands at 595, the question at 695 and More at 405.
    float step = newMale->contentSize().height;

    auto* newFemale = makeButton(kUnselect, choose);
    newFemale->setPosition(0.5f * boxSize.width, newMale->position().y + step + 5);
    newFemale->setTag(kFemale);
    labelButton(newFemale, "Female", kButtonFont);
    newBox->addChild(newFemale);
    female = newFemale;

    eng::Label* newQuestion = whiteLabel("I am a", 40, {0.5f * boxSize.width, newFemale->position().y + step + 10});
    newBox->addChild(newQuestion);
    question = newQuestion;

    auto* newMore = makeButton(kUnselect, choose);
    newMore->setPosition(0.5f * boxSize.width, newMale->position().y - step - 5);
    newMore->setTag(kMore);
    labelButton(newMore, "More", kButtonFont);
    auto* arrow = eng::Sprite::create("EditProfileImg/dropArrow.png");
    arrow->setAnchor({0, 0.5f});
    arrow->setPosition(0.9f * newMore->contentSize().width, 0.5f * newMore->contentSize().height);
    newMore->addChild(arrow);
    newBox->addChild(newMore);
    more = newMore;

    auto* cont = makeButton(kContinueOff, proceed);
    // Inside the box's lower edge: below it the background has less room than the button is tall.
    cont->setPosition(0.5f * boxSize.width, kContinueHeight * boxSize.height);
    labelButton(cont, "CONTINUE", kButtonFont);
    cont->setTag(kContinueTag);
    // Starts disabled, with the matching picture, because no gender is stored yet; setContinue
    // changes both together from here on.
    cont->setEnabled(false);
    newBox->addChild(cont);
    continueButton = cont;

    auto* eye = eng::Sprite::create("Sign_Up_panels/visible_icon.png");
    eye->setAnchor({1, 0.5f});  // ends where the note's long text begins
    eye->setPosition(0.32f * boxSize.width, kNoteHeight * boxSize.height);
    newBox->addChild(eye);
    eng::Label* note =
        whiteLabel("This info will be visible to others", 34, {0.53f * boxSize.width, kNoteHeight * boxSize.height});
    note->setTextColor(kPink);
    note->setName(kNoteName);
    eye->setName(kEyeName);
    newBox->addChild(note);
}

// Builds the list over the choices. Each call adds another list to the box and refills storedRows,
// so it is meant to run once per panel.
void Self_GenderChoosePanel::showMoreGender(bool) {
    if (!box) return;
    eng::Size boxSize = box->contentSize();
    auto* newList = eng::Sprite::create("Sign_Up_panels/more_bg.png");
    newList->setPosition(0.5f * boxSize.width, 0.53f * boxSize.height);
    box->addChild(newList);
    list = newList;
    eng::Size listSize = newList->contentSize();
    float L = listSize.height;

    // The header uses the same handler as the three choices; its own tag makes a tap there close
    // the list.
    auto* header = makeButton(kRowPicture, [this](eng::Node* sender) { onClickChooseGender(sender); });
    header->setTag(kListHeader);
    header->setPosition(listSize.width / 2, L - header->contentSize().height / 2);
    labelButton(header, "More", kButtonFont);
    auto* up = eng::Sprite::create("Sign_Up_panels/dropArrow_Up.png");
    up->setPosition(0.88f * header->contentSize().width, 0.5f * header->contentSize().height);
    header->addChild(up);
    newList->addChild(header);

    // This sprite is created only to be measured: the row height is needed for the inner container
    // before any row exists.
    float R = eng::Sprite::create(kRowPicture)->contentSize().height;
    auto* view = eng::ScrollView::create({listSize.width, 0.68f * L});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setPosition(0, 10);
    // The 4 is the number of entries in kListGenders and is repeated in the starting height below,
    // so a fifth gender needs both changed. Four rows with three gaps of 7 take 4 * R + 21, which
    // fits in the 4 * R + 50 set here.
    view->setInnerContainerSize({listSize.width, 4 * R + 50});
    newList->addChild(view);

    // Holds the upper edge of the next row, as rows are laid from the top down. With R = 80 and L
    // = 600 it starts at 320 + 50 + 20.76 - 10 = 380.76, putting the first row's centre at 340.76.
    float top = 4 * R + 50 + 0.0346f * L - 10;
    int tag = 1;
    storedRows.clear();
    for (const char* name : kListGenders) {
        auto* row = eng::Sprite::create(kRowPicture);
        row->setPosition(listSize.width / 2, top - R / 2);
        row->setTag(tag++);
        auto* line = eng::Sprite::create("Sign_Up_panels/blue_line.png");
        line->setPosition(row->contentSize().width / 2, 1);
        row->addChild(line);
        auto* text = whiteLabel(name, 36, {row->contentSize().width / 2, row->contentSize().height / 2});
        text->setTextColor(kRowQuiet);
        text->setTag(kLabelTag);
        row->addChild(text);
        view->addChild(row);
        // The row must already be in the scroll view, because addSpriteTouchEvents finds that view
        // by searching the row's ancestors.
        addSpriteTouchEvents(row, 0);
        storedRows.push_back(row);
        // One row height plus a gap of 7: with R = 80 the centres lie 87 apart.
        top -= R + 7;
    }
}

void Self_GenderChoosePanel::addSpriteTouchEvents(eng::Sprite* row, int) {
    addRowTap(row, row->ancestor<eng::ScrollView>(), [this](eng::Node* tapped) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(tapped)) chooseRow(sprite);
    });
}

// Quiets every row before lighting the tapped one, so at most one stays lit without remembering
// the previous choice. A row without a label leaves storedGender and Continue as they were.
void Self_GenderChoosePanel::chooseRow(eng::Sprite* row) {
    for (const auto& each : storedRows)
        if (auto* label = each ? dynamic_cast<eng::Label*>(each->childByTag(kLabelTag)) : nullptr)
            label->setTextColor(kRowQuiet);
    auto* label = dynamic_cast<eng::Label*>(row->childByTag(kLabelTag));
    if (!label) return;
    label->setTextColor(kRowChosen);
    setContinue(true);
    storedGender = label->text();
}

// False as well when no list has been built.
bool Self_GenderChoosePanel::isListShown() const {
    return list && list->isVisible();
}

void Self_GenderChoosePanel::setContinue(bool enabled) {
    if (!continueButton) return;
    setPictures(continueButton.get(), enabled ? kContinueOn : kContinueOff);
    continueButton->setEnabled(enabled);
}

// Swaps the two views: the list always gets the opposite visibility to the buttons. Back and
// Continue are left alone because both views use them.
void Self_GenderChoosePanel::showButtons(bool shown) {
    for (auto* button : {male.get(), female.get(), more.get()})
        if (button) button->setVisible(shown);
    // The open list reaches over the question and the note, which go with the buttons they speak of.
    if (question) question->setVisible(shown);
    if (box)
        for (const char* name : {kNoteName, kEyeName})
            if (eng::Node* node = box->childByName(name)) node->setVisible(shown);
    if (list) list->setVisible(!shown);
}

// Each of the three choices sets all three pictures, so the earlier one is cleared whichever it
// was. A null sender counts as tag 0 and falls through to the default, which does nothing.
void Self_GenderChoosePanel::onClickChooseGender(eng::Node* sender) {
    switch (sender ? sender->tag() : 0) {
        case kFemale:
            storedGender = "Female";
            setContinue(true);
            setPictures(male.get(), kUnselect), setPictures(female.get(), kSelect), setPictures(more.get(), kUnselect);
            break;
        case kMale:
            storedGender = "Male";
            setContinue(true);
            setPictures(male.get(), kSelect), setPictures(female.get(), kUnselect), setPictures(more.get(), kUnselect);
            break;
        case kMore:
            // More is not a gender in itself, so an earlier Male or Female is dropped and Continue
            // stays disabled until a row is chosen.
            storedGender.clear();
            setContinue(false);
            setPictures(male.get(), kUnselect), setPictures(female.get(), kUnselect), setPictures(more.get(), kSelect);
            showButtons(false);
            break;
        case kListHeader:
            // Closing by the header discards a chosen row, unlike Back, which leaves the stored
            // gender and Continue untouched.
            storedGender.clear();
            setContinue(false);
            showButtons(true);
            break;
        default:
            break;
    }
}

void Self_GenderChoosePanel::onClickContinueBtn(eng::Node* sender) {
    int tag = sender ? sender->tag() : 0;
    // Checked before the list, so Continue sends the choice from either view. storedGender is not
    // empty here, since the button is disabled whenever it is.
    if (tag == kContinueTag) {
        ApiFunctions().sendGenderInfoUpdateRequest(
            onResult(this, [this](const eng::Json&) { onGenderInfooUpdateComplete(); }).logged("User Details"),
            storedGender, "", "");
        return;
    }
    // With the list open, Back returns to the three buttons; only a second press reaches the
    // parent.
    if (isListShown()) {
        showButtons(true);
        return;
    }
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent())) sequence->onSelf_GenderChoosePanelCallBack(tag);
}

// A refusal keeps the panel, so the user can try again; the server's popup says why.
void Self_GenderChoosePanel::onGenderInfooUpdateComplete() {
    // Reports kForward rather than a button's tag, as this runs on the request's result and has no
    // sender.
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent()))
        sequence->onSelf_GenderChoosePanelCallBack(UserSignUpPanels::kForward);
}

// Carries the same node name as Self_GenderChoosePanel, so a search by name cannot tell the two
// apart.
Self_GenderMoreOption* Self_GenderMoreOption::create() {
    auto* layer = make<Self_GenderMoreOption>();
    layer->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    layer->setName(Self_GenderChoosePanel::kNodeName);
    auto* background = eng::Sprite::create("Sign_Up_panels/MainBg.png");
    background->setPosition(layer->contentSize().width / 2, layer->contentSize().height / 2);
    background->setCoverVisibleArea(true);
    layer->addChild(background);
    return layer;
}
