// The editor's sections: name, birth date and age visibility; about me; work and education; and the
// text-box events that all its boxes share.

#include <cmath>
#include <cstdio>

#include "core/account/CustomChooseOptionsPopup.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/Toast.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/ui/Menu.h"

namespace {

// Caps the name, job and education boxes through lineBox; the about box keeps the limit its layout
// gives it.
constexpr int kMaxLineCharacters = 100;
constexpr const char* kTicked = "creator/editProfile/green tick.png";
constexpr const char* kUnticked = "creator/editProfile/checkBox.png";
constexpr const char* kCounterHide = "hide-about-counter";
constexpr eng::Color4 kAboutDoneColour{223, 195, 3, 255};
constexpr float kAboutDoneSize = 50;
constexpr float kToastSeconds = 2;
constexpr int kPickerZ = 1000;
constexpr const char* kOptionRow = "hight bar.png";
constexpr const char* kOptionIcon = "EditProfileImg/optionDefault.png";
constexpr const char* kOptionArrow = "gender selection.png";
// Height of the options panel before any row is added. showOtherPanel adds a row's height times
// kRowSpacing for each option, so a panel without options stays 150 high.
constexpr float kOptionsBaseHeight = 150;
constexpr float kRowSpacing = 1.1f;
constexpr float kOptionRowX = 794;
constexpr float kCardInset = 30;
constexpr float kHeadingDrop = 45;

// The sections fill themselves through this reader. onUserDescUpdateComplete writes "about" back
// with the same member kind, so a later read here finds the new text.
std::string record(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// Setup shared by the name, job and education boxes. A null box is skipped, so callers can pass a
// lookup result unchecked. The delegate is what brings their events to the editBox methods further
// down, and touches are not swallowed so that a drag starting on a box can still scroll the sheet.
void lineBox(eng::EditBox* box, eng::EditBoxDelegate* delegate) {
    if (!box) return;
    box->setInputMode(eng::EditBox::InputMode::SingleLine);
    box->setMaxLength(kMaxLineCharacters);
    box->setDelegate(delegate);
    box->setSwallowTouches(false);
}

}  // namespace

// ---- name, birth date and age visibility ----

void EditSelfProfileLayer::showNameLayer(eng::Node* panel) {
    if (!panel) return;
    nameBox = panel->child<eng::EditBox>("editFirstName");
    storedPending.name = record("name");
    if (nameBox) {
        lineBox(nameBox.get(), this);
        // kindOf recognises the box by this name; without it the box would count as the about box
        // and get the counter instead of Done.
        nameBox->setName(kNameBoxName);
        // The stored name goes in as the placeholder, not as text. eachPortionSaveCall relies on
        // this: a box left blank falls back to the placeholder, so an untouched name is not saved
        // as empty.
        nameBox->setPlaceholder(Common::descaped(storedPending.name));
        nameBox->onTap([this](eng::Widget*) { editNameBoxCallBack(); });
    }
    birthday = panel->child<eng::Button>("btnBirthady");
    onSectionTap(birthday.get(), true, [this] { onDateOptionCall(birthday.get()); });
    month = panel->child<eng::Label>("lblMonth");
    day = panel->child<eng::Label>("lblDay");
    year = panel->child<eng::Label>("lblYear");
    checkAge = panel->child<eng::Button>("checkAge");
    onSectionTap(checkAge.get(), true, [this] { onClickDontShowAge(checkAge.get()); });

    // A leading number other than zero means hidden: "1" ticks the box, "0" leaves it unticked.
    const bool hidden = leadingInteger(record("hide_dob")) != 0;
    storedPending.hideDob = hidden ? "Yes" : "NO";
    setTick(hidden);
    if (checkAge) checkAge->setHighlighted(false);

    const std::string dob = record("dob");
    // Without a stored date the pending parts and the labels stay as they are. The date has to
    // remain the last block, since anything placed after this return would be skipped too.
    if (dob.empty()) return;
    const DateParts date = Common::getDateFromString(dob);
    storedPending.birthYear = std::to_string(date.year);
    storedPending.birthMonth = std::to_string(date.month);
    storedPending.birthDay = std::to_string(date.day);
    if (year) year->setText(storedPending.birthYear);
    // A stored month above 12 has no name: the label shows none rather than reading past the names.
    if (month) month->setText(editorMonthName(date.month));
    if (day) day->setText(storedPending.birthDay);
}

void EditSelfProfileLayer::editNameBoxCallBack() {
    showDone();
    checkNameFields();
}

// Only asks the host for a date and changes nothing itself; getBirthDate is where a picked date is
// taken in.
void EditSelfProfileLayer::onDateOptionCall(eng::Node*) {
    CppToAndroid::getUserBirthdayDate();
}

void EditSelfProfileLayer::getBirthDate(const std::string& newYear, const std::string& monthName,
                                        const std::string& newDay, const std::string& monthIndex) {
    checkNameFields();
    storedPending.birthDay = newDay;
    storedPending.birthYear = newYear;
    // The index counts months from zero while the pending month counts from one: "0" becomes "1"
    // and "11" becomes "12". The label shows the name passed alongside, so both arguments must
    // describe the same month.
    storedPending.birthMonth = std::to_string(leadingInteger(monthIndex) + 1);
    if (year) year->setText(newYear);
    if (month) month->setText(monthName);
    if (day) day->setText(newDay);
}

void EditSelfProfileLayer::setTick(bool ticked) {
    // Both pictures are set alike, so the box keeps its look whichever of the two the button
    // draws.
    if (checkAge) checkAge->loadPictures(ticked ? kTicked : kUnticked, ticked ? kTicked : kUnticked);
}

// Changes the pending value and the picture together, so the tick agrees with what Done will save.
// A value that matches neither word changes nothing.
void EditSelfProfileLayer::onClickDontShowAge(eng::Node*) {
    if (Common::checkStringMatch(storedPending.hideDob, "No")) {
        storedPending.hideDob = "Yes";
        setTick(true);
    } else if (Common::checkStringMatch(storedPending.hideDob, "Yes")) {
        storedPending.hideDob = "No";
        setTick(false);
    }
}

// The kind travels as the popup's tag and is read back when OK is tapped. While storedSpecialPopup
// is set, further calls return at once, so onClickErrorSpecialBtn has to clear it or no later
// warning could show.
void EditSelfProfileLayer::showPopupSpeacialCharactor(int kind) {
    if (storedSpecialPopup) return;  // one at a time: it is modal
    auto* popup = CustomPopUpLayer::create(
        "Error", "Special characters are not allowed.", "OK", "", "SOrange-btn.png", "", 1,
        [editor = eng::Handle<EditSelfProfileLayer>(this)](eng::Node* sender) {
            if (editor) {
                editor->onClickErrorSpecialBtn(sender);
            } else {
                CustomPopUpLayer::removePopUp(sender);
            }
        },
        nullptr, nullptr);
    popup->setTag(kind);
    popup->setBackEnableStatus(false);
    storedSpecialPopup = popup;
    Common::showLayerOnScene(popup);
}

void EditSelfProfileLayer::onClickErrorSpecialBtn(eng::Node*) {
    if (!storedSpecialPopup) return;
    // Only the name is put back, to its last pending value. For the other kinds the refused text
    // stays in its box, where the player can correct it.
    if (storedSpecialPopup->tag() == kNameKind && nameBox) nameBox->setText(storedPending.name);
    storedSpecialPopup->removeFromParent();
    storedSpecialPopup = nullptr;
}

// ---- about me ----

void EditSelfProfileLayer::showAboutMePanel(eng::Node* panel) {
    if (!panel) return;
    const std::string about = record("about");
    // The lblSave node only marks a place: a "Done" item that can be tapped replaces it. The menu
    // sits at the panel's origin so that the copied position means the same point, and the copy is
    // made before the marker is removed.
    if (eng::Node* mark = panel->childByName("lblSave")) {
        auto* label = eng::Label::create("Done", "Roboto-Regular.ttf", kAboutDoneSize);
        label->setTextColor(kAboutDoneColour);
        auto* item = eng::MenuItemLabel::create(label, [this](eng::MenuItem*) { saveDescBtnCall(nullptr); });
        item->setPosition(mark->position());
        auto* menu = eng::Menu::create({item});
        menu->setPosition({0, 0});
        mark->removeFromParent();
        panel->addChild(menu);
    }
    storedCounter = panel->child<eng::Label>("lblLeft");
    // Hidden until editing begins. btnDone ignores taps while the counter shows, so it must not
    // start out visible.
    if (storedCounter) storedCounter->setVisible(false);
    eng::Node* background = panel->childByName("aboutMeBg");
    aboutBox = background ? background->child<eng::EditBox>("editbox") : nullptr;
    if (!aboutBox) return;
    aboutBox->setText(about);
    aboutBox->setSwallowTouches(false);
    if (storedCounter) {
        // The room left is the box's limit less the text's length in bytes, as in
        // editBoxTextChanged: a limit of 300 with 120 bytes stored gives 180.
        storedCounter->setText(std::to_string(aboutBox->maxLength() - static_cast<int>(about.size())));
    }
    aboutBox->setDelegate(this);
}

// The about text has a save of its own; eachPortionSaveCall does not read this box. Special
// characters stop it before any request is made.
void EditSelfProfileLayer::saveDescBtnCall(eng::Node*) {
    if (!aboutBox) return;
    const std::string text = aboutBox->text();
    if (Common::checkTextSpecialCharactor(text)) {
        showPopupSpeacialCharactor(0);
        return;
    }
    ApiFunctions().sendUserDescUpdateRequest(
        onResult(this, [this](const eng::Json& result) { onUserDescUpdateComplete(result); }), text);
}

void EditSelfProfileLayer::onUserDescUpdateComplete(const eng::Json& result) {
    // The popup of the whole save, when it shows, says as much already and stays: the toast would lie over it.
    if (!storedUpdatedPopup) Toast::displayToast("Profile Saved!", kToastSeconds, nullptr);
    // The local record takes the text from the reply and not from the box, so typing that went on
    // during the request does not slip into it.
    ApiFunctions::updateUserDetails(hostValue::recordText(result, "about"), "about", ApiFunctions::kTextMember);
}

// ---- work and education ----

void EditSelfProfileLayer::showWorkEduPanel(eng::Node* panel) {
    if (!panel) return;
    storedPending.jobTitle = record("job_title");
    storedPending.education = record("university_name");
    for (const char* name : {"btnJob", "btnEdu"})
        if (auto* button = panel->child<eng::Button>(name)) button->setEnabled(false);
    jobBox = panel->child<eng::EditBox>("editJob");
    eduBox = panel->child<eng::EditBox>("editEdu");
    lineBox(jobBox.get(), this);
    lineBox(eduBox.get(), this);
    // An empty stored value leaves the box alone, so it keeps whatever the layout gave it.
    if (jobBox && !storedPending.jobTitle.empty()) jobBox->setText(storedPending.jobTitle);
    if (eduBox && !storedPending.education.empty()) eduBox->setText(storedPending.education);
}

// ---- text-box events ----

namespace {
enum class BoxKind { Name, Line, About };
}

// Sorts boxes by name so that the shared handlers can tell them apart. Null and unknown names
// count as About, so a new single-line box has to be added here, or typing in it would drive the
// character counter.
static BoxKind kindOf(eng::EditBox* box) {
    if (!box) return BoxKind::About;
    if (box->name() == EditSelfProfileLayer::kNameBoxName) return BoxKind::Name;
    if (box->name() == "editJob" || box->name() == "editEdu") return BoxKind::Line;
    return BoxKind::About;
}

// A hide still waiting from an earlier return is cancelled first. Otherwise, going back into a box
// within kCounterDelay would make the counter vanish during typing.
void EditSelfProfileLayer::showCounter() {
    unschedule(kCounterHide);
    if (storedCounter) storedCounter->setVisible(true);
}

// Scheduled under kCounterHide, the key by which showCounter cancels it. Until it fires the
// counter stays visible and btnDone goes on ignoring taps.
void EditSelfProfileLayer::hideCounterLater() {
    scheduleOnce(
        kCounterHide,
        [this] {
            if (storedCounter) storedCounter->setVisible(false);
        },
        kCounterDelay);
}

void EditSelfProfileLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    if (kindOf(box) == BoxKind::Name) {
        showDone();
    } else {
        showCounter();
    }
}

// Turns line breaks in the name into spaces one for one, so a name typed on two lines becomes one
// line of the same length. kindOf answers Name only for a real box, so the first check also covers
// null.
void EditSelfProfileLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    if (kindOf(box) != BoxKind::Name) return;
    std::string text = box->text();
    for (char& c : text)
        if (c == '\n') c = ' ';
    box->setText(text);
}

// The name, job and education boxes only need to bring up Done, as lineBox has already set their
// limit. The about text is measured here against its box's limit, and typing in it does not bring
// up Done.
void EditSelfProfileLayer::editBoxTextChanged(eng::EditBox* box, const std::string& text) {
    if (kindOf(box) != BoxKind::About) {
        showDone();
        return;
    }
    const int most = box->maxLength();
    const int remaining = most - static_cast<int>(text.size());
    // With a limit of 300, a text of 303 bytes gives -3 and is cut to fit, while one of exactly
    // 300 gives 0, passes and shows "0 Left".
    if (remaining < 0) {
        // Cut at a character boundary, never inside a multi-byte character.
        box->setText(cutAtCharacter(text, static_cast<std::size_t>(most)));
        return;
    }
    if (storedCounter) {
        // The buffer is ample: the longest int takes 11 characters, " Left" five and the
        // terminator one, 17 in all.
        char line[32];
        std::snprintf(line, sizeof line, "%d Left", remaining);
        storedCounter->setText(line);
    }
}

// Return brings up Done for the about box as well, which typing alone does not do there.
void EditSelfProfileLayer::editBoxReturn(eng::EditBox* box) {
    showDone();
    if (kindOf(box) != BoxKind::Name) hideCounterLater();
}

// ---- basic info and the server-defined options ----

void EditSelfProfileLayer::showMyBasicInfoPanel(eng::Node* panel) {
    // Loaded before the panel is checked, so the pending basic info is complete even when the
    // panel is missing.
    storedPending.loadBasicInfo([](const char* key) { return record(key); });
    if (!panel) return;
    genderLabel = panel->child<eng::Label>("lblGender");
    liveLabel = panel->child<eng::Label>("lblWhereLive");
    fromLabel = panel->child<eng::Label>("lblWhereFrom");
    onSectionTap(panel->child<eng::Button>("btnGender"), true, [this] { openGenderPicker(); });
    onSectionTap(panel->child<eng::Button>("btnWhereLive"), true, [this] {
        // Both place rows make the same host call, so this mode is what tells them apart and has
        // to be set before the call.
        storedPlaceMode = "whereILive";
        CppToAndroid::getUserSearchLocation();
    });
    onSectionTap(panel->child<eng::Button>("btnWhereFrom"), true, [this] {
        storedPlaceMode = "whereIFrom";
        CppToAndroid::getUserSearchLocation();
    });
    showRegions();
    if (genderLabel) genderLabel->setText(storedPending.gender);
}

void EditSelfProfileLayer::showRegions() {
    if (fromLabel && !storedPending.fromPlace.city.empty())
        fromLabel->setText("I am from " + storedPending.fromPlace.city + ", " + storedPending.fromPlace.country);
    if (liveLabel && !storedPending.livePlace.city.empty())
        liveLabel->setText("I live in " + storedPending.livePlace.city + ", " + storedPending.livePlace.country);
}

// Puts the fixed gender choices into the same shape as the server's options, so that one kind of
// picker serves both. A pick changes the pending value and the label only; unlike in takeOption,
// no request is sent here.
void EditSelfProfileLayer::openGenderPicker() {
    genderOption = std::make_shared<UserOption>();
    genderOption->title = "I am a...";
    genderOption->name = "Gender";
    const char* labels[] = {"Male", "Female", "Transgender", "Agender", "Pangender", "Non-binary"};
    for (int i = 0; i < 6; ++i) {
        // Ids run from "1" to "6" in label order. A pending "Female" matches at i = 1 and sets the
        // choice to "2", and a picked 2 leads back to "Female". A gender that matches no label
        // leaves the choice unset.
        const std::string id = std::to_string(i + 1);
        genderOption->options.emplace(id, labels[i]);
        if (storedPending.gender == labels[i]) genderOption->choice = id;
    }
    auto* picker = CustomChooseOptionsPopup::create(
        *genderOption, CustomChooseOptionsPopup::kNamedMode,
        [editor = eng::Handle<EditSelfProfileLayer>(this), option = genderOption](int id) {
            if (!editor) return;
            const auto it = option->options.find(std::to_string(id));
            if (it == option->options.end()) return;
            editor->storedPending.gender = it->second;
            if (editor->genderLabel) editor->genderLabel->setText(it->second);
        });
    addChild(picker, kPickerZ);
}

// Builds one row for each entry of storedOptions and resizes the panel to fit. Old rows go first,
// so a repeated call does not pile up a second set. Since the height changes, the sections need
// resetScrollComponents afterwards to stand correctly.
void EditSelfProfileLayer::showOtherPanel(eng::Node* panel) {
    if (!panel) return;
    if (eng::Node* spacer = panel->childByName("btnHeight")) spacer->removeFromParent();
    for (const auto& row : optionRows)
        if (row) row->removeFromParent();
    optionRows.clear();
    const std::string iconBase =
        Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET") + "up/uploads/resources/profile_icons/";
    float height = kOptionsBaseHeight;
    float rowHeight = 0;
    for (std::size_t i = 0; i < storedOptions.size(); ++i) {
        const UserOption& option = storedOptions[i];
        auto* row = eng::Button::create(kOptionRow);
        const eng::Size size = row->contentSize();
        rowHeight = size.height;
        // Tags start at one and openOptionPicker subtracts one to get the index back, so the order
        // of storedOptions must not change while these rows stand.
        row->setTag(static_cast<int>(i + 1));
        auto* icon = CustomButton::create(
            kOptionIcon, kOptionIcon, kOptionIcon, iconBase + option.icon,
            [this](eng::Node* sender) { optionClick(sender); }, kOptionIcon, false);
        icon->setContentSize({84, 70});
        // A picture already in the cache was fitted to the button's first size; fit it to this one.
        if (icon->isImageShown()) icon->loadImage(iconBase + option.icon);
        // The icon is a button in its own right; with its touch off, a tap on it is left to the
        // row.
        icon->setTouchEnabled(false);
        // The default person stands behind the option's own icon, not over it, and no larger.
        icon->fitFrameToButton();
        icon->setFrameIndex(-1);
        icon->setAnimation(false);
        icon->setPosition({0.1f * size.width, 0.5f * size.height});
        row->addChild(icon);
        auto* title = eng::Label::create(option.title, "Roboto-Condensed.ttf", 70);
        title->setName("lblTitle");
        title->setAnchor({0, 0.5f});
        title->setTextColor({116, 115, 115, 255});
        // Title, value and arrow are placed by shares of the row's width. In a row 1000 wide the
        // title starts at 200, the value ends at 900 and grows leftwards, and an arrow 30 wide is
        // placed at 930, to the right of the value.
        title->setPosition({0.2f * size.width, 0.5f * size.height});
        row->addChild(title);
        auto* value = eng::Label::create(choiceLabel(option), "Roboto-Condensed.ttf", 60, {600, 80});
        value->setName("lblOption");
        value->setAnchor({1, 0.5f});
        value->setAlignment(eng::HAlign::Right);
        value->setTextColor({178, 180, 178, 255});
        value->setPosition({0.9f * size.width, 0.5f * size.height});
        row->addChild(value);
        auto* arrow = eng::Sprite::create(kOptionArrow);
        arrow->setPosition({0.9f * size.width + arrow->contentSize().width, 0.5f * size.height});
        arrow->setOpacity(190);
        row->addChild(arrow);
        // Done is not brought up for these rows, because takeOption sends the choice at once.
        onSectionTap(row, false, [this, row] { openOptionPicker(row); });
        // Rows climb from the panel's bottom, the first option lowest. Rows 100 high are placed at
        // 110, 220 and so on, while the panel height goes from 150 to 260 and then 370.
        row->setPosition({kOptionRowX, static_cast<float>(i + 1) * size.height * kRowSpacing});
        panel->addChild(row);
        optionRows.emplace_back(row);
        height = std::floor(height + rowHeight * kRowSpacing);
    }
    const float width = panel->contentSize().width;
    panel->setContentSize({width, height});
    // The card and the heading follow the panel's new height.
    if (eng::Node* card = panel->childByName("card")) {
        card->setContentSize({card->contentSize().width, height - kCardInset});
        card->setPositionY(height / 2);
    }
    // One row 100 high makes the panel 260 high, with the heading at 215 and a card of 230 at 130.
    // Without rows the height is 150 and the heading takes the middle, at 75.
    if (eng::Node* heading = panel->childByName("lblHead"))
        heading->setPositionY(optionRows.empty() ? height / 2 : height - kHeadingDrop);
}

// No choice, "NA" and an id missing from the option's own list all give an empty text, so a raw id
// is not shown.
std::string EditSelfProfileLayer::choiceLabel(const UserOption& option) {
    if (option.choice.empty() || Common::checkStringMatch(option.choice, "NA")) return "";
    const auto it = option.options.find(option.choice);
    return it == option.options.end() ? "" : it->second;
}

void EditSelfProfileLayer::openOptionPicker(eng::Button* row) {
    // A tag of 0 gives -1, which turns into a huge unsigned index, so the single comparison below
    // catches both ends of the range.
    const std::size_t index = static_cast<std::size_t>(row->tag() - 1);
    if (index >= storedOptions.size()) return;
    // The answer is tied to the option's id and not to its position, so it still finds the right
    // entry if the list was refilled while the picker was open.
    const std::string feature = storedOptions[index].id;
    auto* picker = CustomChooseOptionsPopup::create(
        storedOptions[index], CustomChooseOptionsPopup::kWithIconMode,
        [editor = eng::Handle<EditSelfProfileLayer>(this), held = eng::Handle<eng::Button>(row), feature](int id) {
            if (editor) editor->takeOption(held.get(), feature, id);
        });
    addChild(picker, kPickerZ);
}

// Stores the picked id, renews the row's value label and sends the choice without waiting for
// Done. The row may be null, in which case the stored choice and the request still go ahead.
void EditSelfProfileLayer::takeOption(eng::Button* row, const std::string& feature, int id) {
    const std::string choice = std::to_string(id);
    for (UserOption& option : storedOptions) {
        if (option.id != feature) continue;
        option.choice = choice;
        const auto it = option.options.find(choice);
        if (row)
            if (auto* value = row->child<eng::Label>("lblOption"))
                value->setText(it == option.options.end() ? option.title : it->second);
        break;
    }
    // A refusal shows the server's popup; the choice stays as the player made it.
    ApiFunctions().sendUserOptionUpdateRequest(onResult(this, [](const eng::Json&) {}), feature, choice);
}
