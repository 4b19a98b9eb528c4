// What the editor keeps of its earlier form: the fixed layout built without the scene file, and the
// fixed gender, orientation and relationship lists with the gender section they write into. No control
// of the current editor opens them.

#include <algorithm>
#include <array>
#include <vector>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/profile/ChooseOptionsPopup.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

// Places the picker above the editor's other children, since it is added to the editor itself and
// not to the scene.
constexpr int kPickerZ = 1000;
// The gender section and the job section share these two pictures for their save buttons, so a
// change here shows in both.
constexpr const char* kSaveOff = "EditProfileImg/doneDisable.png";
constexpr const char* kSaveOn = "EditProfileImg/save.png";

// The kind is the tag that the opening button carries, and openFixedList compares against it to
// find the list. The items stay in display order, because a pick comes back as a position in them.
struct FixedList {
    int kind;
    const char* title;
    std::vector<std::string> items;
};

// The table is built once, on the first call, and handed out by reference. Its three kinds must
// stay distinct, as the search stops at the first match.
const std::array<FixedList, 3>& fixedLists() {
    static const std::array<FixedList, 3> lists{{
        {EditSelfProfileLayer::kGenderListTag, "GENDER", {"Male", "Female", "Transgender"}},
        {EditSelfProfileLayer::kOrientationTag,
         "ORIENTATION",
         {"Asexual", "Bisexual", "Gay", "Straight", "Lesbian", "Pansexual", "Queer", "Unsure"}},
        {EditSelfProfileLayer::kRelationshipTag,
         "RELATIONSHIP",
         {"Single", "Relationship", "Engaged", "Married", "Complicated", "Open Relationship", "Widowed", "Separated",
          "Divorced"}},
    }};
    return lists;
}

// The older layout's measures.
constexpr const char* kOlderBackground = "EditProfileImg/main-bg.png";
constexpr const char* kSmallCard = "EditProfileImg/smallImg.png";
constexpr const char* kLargeCard = "EditProfileImg/largeImg.png";
constexpr const char* kOlderBack = "EditProfileImg/edit-back-icon.png";
constexpr const char* kOlderClose = "popupClose.png";
constexpr const char* kOlderDone = "EditProfileImg/done.png";
constexpr float kOlderBarExtra = 12;
constexpr float kOlderBarInset = 40;
constexpr float kOlderContentExtra = 200;
constexpr float kOlderTitleSize = 36;
constexpr float kOlderTopGap = 100;

}  // namespace

// Looks up the list by its kind and opens a picker for it. A kind that matches no entry falls out
// of the loop and nothing opens, so callers may pass a tag without checking it first.
void EditSelfProfileLayer::openFixedList(int kind) {
    for (const FixedList& list : fixedLists()) {
        if (list.kind != kind) continue;
        auto* picker = ChooseOptionsPopup::create(
            list.title, static_cast<int>(list.items.size()), list.items,
            [editor = eng::Handle<EditSelfProfileLayer>(this), kind, items = list.items](int position) {
                // Positions count from 1 and the vector from 0. For the eight orientations,
                // position 1 gives "Asexual", 8 gives "Unsure", and 0 or 9 is dropped. The handle
                // test comes first because the picker's callback may run after the editor is gone.
                if (!editor || position < 1 || static_cast<std::size_t>(position) > items.size()) return;
                const std::string& text = items[static_cast<std::size_t>(position - 1)];
                EditSelfProfileLayer& e = *editor;
                // Each branch stores the text first and then updates its label if there is one, so
                // a missing label does not lose the choice. The last branch takes whatever is
                // neither gender nor orientation; a fourth list would need a branch of its own or
                // it would overwrite the relationship.
                if (kind == kGenderListTag) {
                    e.storedPending.gender = text;
                    if (e.genderValue) e.genderValue->setText(text);
                } else if (kind == kOrientationTag) {
                    e.storedOrientation = text;
                    if (e.orientationValue) e.orientationValue->setText(text);
                } else {
                    e.storedRelationship = text;
                    if (e.relationshipValue) e.relationshipValue->setText(text);
                }
                // Runs after the store, since the save button's state is worked out from the
                // stored values and not from the labels.
                e.checkGenderFields();
            });
        // Laid out on the 1280 by 720 canvas: fitted and centred in what the window shows.
        Common::setScreenDimension(picker);
        picker->setAnchor({0, 0});
        Common::setScreenPosition(picker);
        // The position just set is in window coordinates, while a child is placed in its parent's
        // space. Converting it before addChild keeps the picker centred in the window when the
        // editor itself is offset.
        picker->setPosition(toLocal(picker->position()));
        addChild(picker, kPickerZ);
        return;
    }
}

// Recomputes the save button from the three stored choices. The button is off only while all three
// are empty, so a single pick is enough to turn it on. Without a button there is nothing to
// update.
void EditSelfProfileLayer::checkGenderFields() {
    if (!genderSave) return;
    const bool nothing = Common::checkStringMatch(storedPending.gender, "") &&
                         Common::checkStringMatch(storedOrientation, "") &&
                         Common::checkStringMatch(storedRelationship, "");
    const char* picture = nothing ? kSaveOff : kSaveOn;
    genderSave->loadPictures(picture, picture);
    genderSave->setEnabled(!nothing);
}

// The order of the four boxes is a contract: it matches the handlers array below and the indexes 0
// to 3 that the callbacks pass to jobBoxDone. Reordering one without the others would send the
// keyboard to the wrong box.
void EditSelfProfileLayer::setJobFields(eng::EditBox* jobTitle, eng::EditBox* company, eng::EditBox* school,
                                        eng::EditBox* university, eng::Button* save) {
    jobFields = {eng::Handle<eng::EditBox>(jobTitle), eng::Handle<eng::EditBox>(company),
                 eng::Handle<eng::EditBox>(school), eng::Handle<eng::EditBox>(university)};
    jobSave = save;
    using Handler = void (EditSelfProfileLayer::*)();
    const std::array<Handler, 4> handlers{
        &EditSelfProfileLayer::editJobTitleBoxCallBack, &EditSelfProfileLayer::editCompanyBoxCallBack,
        &EditSelfProfileLayer::editSchoolBoxCallBack, &EditSelfProfileLayer::editUniversityBoxCallBack};
    for (std::size_t i = 0; i < jobFields.size(); ++i) {
        // A null box is skipped but keeps its place in the array, so the indexes of the boxes
        // after it do not shift.
        if (!jobFields[i]) continue;
        jobFields[i]->onReturn(
            [editor = eng::Handle<EditSelfProfileLayer>(this), handler = handlers[i]](eng::EditBox*) {
                if (editor) (editor.get()->*handler)();
            });
    }
    // Sets the button's first state from texts already in the boxes, before the player edits one.
    checkJobFields();
}

// One box with text is enough to enable saving, and a missing box counts as empty. With four empty
// boxes the button shows the disabled picture and takes no press.
void EditSelfProfileLayer::checkJobFields() {
    if (!jobSave) return;
    bool nothing = true;
    for (const auto& box : jobFields) {
        if (box && !Common::checkStringMatch(box->text(), "")) nothing = false;
    }
    const char* picture = nothing ? kSaveOff : kSaveOn;
    jobSave->loadPictures(picture, picture);
    jobSave->setEnabled(!nothing);
}

// Refreshes the save button and then moves the keyboard on. Index 3 is the last box: 3 + 1 reaches
// the array's size of 4, so it returns there. A missing next box ends the chain; the box after it
// is not tried.
void EditSelfProfileLayer::jobBoxDone(std::size_t index) {
    checkJobFields();
    if (index + 1 >= jobFields.size()) return;
    const auto& box = jobFields[index];
    const auto& next = jobFields[index + 1];
    // Moving on from the keyboard opens the next box as a touch on it would.
    if (box && next && box->lastEndAction() == eng::EndAction::Next) next->openKeyboard();
}

void EditSelfProfileLayer::editJobTitleBoxCallBack() {
    jobBoxDone(0);
}

void EditSelfProfileLayer::editCompanyBoxCallBack() {
    jobBoxDone(1);
}

void EditSelfProfileLayer::editSchoolBoxCallBack() {
    jobBoxDone(2);
}

void EditSelfProfileLayer::editUniversityBoxCallBack() {
    jobBoxDone(3);
}

void EditSelfProfileLayer::createComponents() {
    const eng::Size size = contentSize();
    auto* newBlocker = DisableLayer::create(size, false, nullptr);
    newBlocker->setOpacity(0);
    addChild(newBlocker, -1);
    blocker = newBlocker;

    auto* background = eng::Sprite::create(kOlderBackground);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    const eng::Size bg = background->contentSize();

    auto heightOf = [](const char* picture) {
        // A picture that fails to load counts as height 0, so the content height below is still a
        // usable number.
        auto texture = eng::TextureCache::get().load(picture);
        return texture ? texture->size().height : 0.0f;
    };
    const float smallHeight = heightOf(kSmallCard), largeHeight = heightOf(kLargeCard);
    auto* list = eng::ScrollView::create({bg.width + kOlderBarExtra, bg.height});
    list->setBounceEnabled(false);
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarColor({255, 255, 255});
    // The list reaches past the panel's right side; its bar stands inside the panel's border, below the title's row.
    list->setScrollBarPositionFromCorner({kOlderBarExtra + kOlderBarInset, kOlderTopGap});
    list->setPosition({0, 0});
    background->addChild(list);
    // Room for the four cards plus 200. The stacking below starts 100 under the top, which leaves
    // the other 100 under the last card for the done button.
    const float inner = 2 * smallHeight + 2 * largeHeight + kOlderContentExtra;
    list->setInnerContainerSize({bg.width, inner});

    auto close = [this](eng::Node* sender) { removeLayer(sender); };
    // In the title's row, but never taller than it: a button over the panel's top edge crosses its border.
    auto rowCentre = [&](eng::Node* button) {
        // Up to a height of 100 the button is centred in the row: one of 80 sits 50 below the
        // panel's top. One of 120 sits 60 below, so its upper edge meets the panel's edge and does
        // not pass it.
        return bg.height - std::max(kOlderTopGap, button->contentSize().height) / 2;
    };
    auto* closeButton = CustomButton::create(kOlderClose, kOlderClose, "", "", close, "", false);
    closeButton->setPosition({0.95f * bg.width, rowCentre(closeButton)});
    background->addChild(closeButton, 1);
    auto* backButton = CustomButton::create(kOlderBack, kOlderBack, "", "", close, "", false);
    // As large as the close button: the shared back picture, drawn whole at a twentieth of the width in, would
    // reach past the panel's left side.
    if (const float width = backButton->contentSize().width; width > closeButton->contentSize().width)
        backButton->setScale(closeButton->contentSize().width / width);
    // Uses the close button's height, not its own, so that both buttons stand on one line even
    // when the back picture has been scaled down.
    backButton->setPosition({0.05f * bg.width, rowCentre(closeButton)});
    background->addChild(backButton, 1);
    background->addChild(
        Common::makeLabel("Edit Info", "Roboto-Regular.ttf", kOlderTitleSize,
                          {bg.width / 2, bg.height - kOlderTopGap / 2}, {255, 255, 255}, 1, false, false, {}, {}),
        1);

    // Small, large, small, large, one under the other from the top of the content.
    float top = inner - kOlderTopGap;
    for (const char* picture : {kSmallCard, kLargeCard, kSmallCard, kLargeCard}) {
        auto* card = eng::Sprite::create(picture);
        card->setPosition(bg.width / 2, top - card->contentSize().height / 2);
        list->addChild(card);
        top -= card->contentSize().height;
    }
    showGenderLayer();
    showJobLayer();

    auto* newDone = CustomButton::create(kOlderDone, kOlderDone, "", "", close, "", false);
    newDone->addLabel("DONE", "Roboto-Regular.ttf", kOlderTitleSize,
                      {newDone->contentSize().width / 2, newDone->contentSize().height / 2}, {255, 255, 255}, 1, false,
                      false, {}, {});
    newDone->setPosition({bg.width / 2, newDone->contentSize().height});
    list->addChild(newDone);
}
