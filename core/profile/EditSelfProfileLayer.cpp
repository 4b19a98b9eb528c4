/*
 * Runs the profile editor from opening to closing. init asks the server for the options, and the
 * reply or its refusal leads to createComponentsNew, which loads the layout, fills the sections
 * and stacks them in the scroll view. The sections keep the player's changes in storedPending, and
 * eachPortionSaveCall checks the texts and sends them in one request. A successful reply shows a
 * popup whose button leads to saveAndClose, while removeLayer leaves without saving. The scroll
 * view is unset until the layout has been found, so the methods that move it test it first.
 */
#include "core/profile/EditSelfProfileLayer.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/Toast.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

// The furthest a button may travel between press and release and still count as tapped in
// onSectionTap.
constexpr float kTapTolerance = 10;
constexpr int kPanelZ = 10;
constexpr int kPopupZ = 10000;
// Free space above the top section, where the fixed title bar lies. resetScrollComponents adds it
// and scrollToSection subtracts it, so the two have to agree.
constexpr float kExtraHeight = 200;
constexpr eng::Color4 kContentBackground{246, 246, 246, 255};

// Bottom to top: each panel sits on the one before it.
constexpr const char* kStackFromBottom[] = {"Panel_insta",   "Panel_other",    "Panel_basicInfo", "Panel_workEdu",
                                            "Panel_aboutMe", "Panel_location", "Panel_editInfo",  "Panel_profilePhoto"};

// Some sections keep their content in a child called "panel". If either level is missing the
// result is null, which the receiving section method has to accept.
eng::Node* sectionPanel(eng::Node* inner, const char* name) {
    eng::Node* section = inner ? inner->childByName(name) : nullptr;
    return section ? section->childByName("panel") : nullptr;
}

}  // namespace

EditSelfProfileLayer* EditSelfProfileLayer::create() {
    auto* editor = make<EditSelfProfileLayer>();
    if (!editor->init()) return nullptr;
    return editor;
}

EditSelfProfileLayer::~EditSelfProfileLayer() {
    cancelPhotoDownloads();
}

bool EditSelfProfileLayer::init() {
    setContentSize(eng::Director::get().visibleSize());
    dimAsModal(this);
    if (!listening) {
        // Registered once: a second init on the same editor must not double the back key or the blocker.
        listening = true;
        claimAllTouches(this);
        consumeBackKey(this, [this] { removeLayer(nullptr); });
    }
    CppToAndroid::setFireBaseScreen("EditSelfProfile", "EditSelfProfile");
    setName(kNodeName);
    // Pending values are cleared before the request goes out, because its reply builds the
    // sections that fill them; clearing later would wipe what they loaded.
    intializeVariables();
    ApiFunctions().sendGetOptionDataCall(
        onResult(this, [this](const eng::Json& result) { onEditProfileDataRequestCompleted(result); })
            .whenRefused([this] {
                // Without the options the editor is built all the same, with none to choose from.
                if (!built()) createComponentsNew();
            }),
        ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember));
    return true;
}

void EditSelfProfileLayer::onEnter() {
    // Its openers stand at the visible origin or at the world origin; the sheet is laid out over what shows.
    coverVisibleArea(this);
    ColorLayer::onEnter();
}

void EditSelfProfileLayer::onExit() {
    // "Profile Saved!" speaks of this editor; it goes with it.
    Toast::dismissShown(scene());
    ColorLayer::onExit();
}

void EditSelfProfileLayer::intializeVariables() {
    storedPending = ProfileEditValues{};
}

void EditSelfProfileLayer::onEditProfileDataRequestCompleted(const eng::Json& result) {
    // A reply that arrives when the sections already stand is dropped. Building again would add a
    // second canvas and load stored values over the player's unsaved changes.
    if (built()) return;
    readOptions(result);
    createComponentsNew();
}

// Replaces the whole list. Each element joins a feature, with its current choice, to the options
// it can take. The reply's order is kept, since showOtherPanel tags its rows by position.
void EditSelfProfileLayer::readOptions(const eng::Json& result) {
    storedOptions.clear();
    for (const eng::Json& element : result.elements()) {
        const eng::Json feature = element["feature"];
        UserOption option;
        option.id = hostValue::recordText(feature, "id");
        option.title = hostValue::recordText(feature, "meta_state");
        option.icon = hostValue::recordText(feature, "icon");
        option.choice = hostValue::recordText(feature, "choice");
        for (const eng::Json& choice : element["options"].elements()) {
            const std::string id = hostValue::recordText(choice, "id");
            const std::string label = hostValue::recordText(choice, "meta_state");
            option.options.emplace(id, label);  // a repeated id keeps its first label
        }
        storedOptions.push_back(std::move(option));
    }
}

void EditSelfProfileLayer::createComponentsNew() {
    const eng::Size size = contentSize();
    auto* newBlocker = DisableLayer::create(size, false, nullptr);
    newBlocker->setOpacity(0);
    // The invisible layer goes in at -1, behind the sheet, and is remembered so that removeLayer
    // can take it away first.
    addChild(newBlocker, -1);
    blocker = newBlocker;

    eng::Node* newCanvas = adoptCanvas(this, "creator/EditProfile.ccreator");
    eng::Node* sheet = newCanvas ? newCanvas->childByName("editProfile") : nullptr;
    auto* newScroll = sheet ? sheet->child<eng::ScrollView>("scrollview") : nullptr;
    if (!newScroll) return;
    canvas = newCanvas;

    const eng::Director& director = eng::Director::get();
    const float sheetWidth = std::floor(sheet->contentSize().width);
    // Scales the sheet to the screen's width and sizes the scroll view by the inverse, so that it
    // covers the layer once scaled. A sheet 1440 wide on a visible width of 1080 gives 0.75; for a
    // layer 1920 high the scroll view becomes 2560 high and shows as 1920. A width of zero gives
    // 1, which avoids the division.
    const float s = sheetWidth > 0 ? director.visibleSize().width / sheetWidth : 1;
    newCanvas->setScale(s);
    newScroll->setContentSize({size.width / s, size.height / s});
    newCanvas->setPositionX(size.width / 2);
    scroll = newScroll;

    if (eng::Node* title = sheet->childByName("Panel_title")) {
        if (auto* label = title->child<eng::Label>("lblTitle")) label->setBold(true);
        done = title->child<eng::Button>("btnDone");
        if (done) {
            done->setVisible(false);
            done->onTap([this](eng::Widget* sender) {
                // The counter stays up while its text box is edited and for a short time after,
                // and Done waits until it is gone.
                if (storedCounter && storedCounter->isVisible()) return;
                eachPortionSaveCall(sender);
            });
        }
        if (auto* back = title->child<eng::Button>("btnRotate")) {
            back->setPositionX(back->contentSize().width);
            back->onTap([this](eng::Widget* sender) { removeLayer(sender); });
        }
        if (done) done->setPositionX(title->contentSize().width - 0.65f * done->contentSize().width);
        // The title bar stays put while the sections scroll under it.
        const eng::Vec2 at = title->parent()->toWorld(title->position());
        eng::Handle<eng::Node> keep(title);
        title->removeFromParent(false);
        addChild(title, kPanelZ);
        // Outside the canvas the title loses the canvas scale, so it is given again. It then sits
        // half its scaled height below the layer's top: a bar 160 high at 0.75 in a layer 1920
        // high goes to 1920 - 60 = 1860.
        title->setScale(s);
        title->setPosition({toLocal(at).x, size.height - title->contentSize().height * s / 2});
    }

    eng::Node* inner = newScroll->innerContainer();
    showProfilePhotosPanel(inner->childByName("Panel_profilePhoto"));
    showNameLayer(sectionPanel(inner, "Panel_editInfo"));
    showLocationLayer(sectionPanel(inner, "Panel_location"));
    showAboutMePanel(inner->childByName("Panel_aboutMe"));
    showWorkEduPanel(sectionPanel(inner, "Panel_workEdu"));
    showMyBasicInfoPanel(sectionPanel(inner, "Panel_basicInfo"));
    showOtherPanel(inner->childByName("Panel_other"));
    // Has to come after the sections are filled: showOtherPanel changes its panel's height, and
    // the stacking reads the heights as they then stand.
    resetScrollComponents();
}

// Works in two passes: the first adds up the scaled heights to size the content, the second places
// the panels. A missing panel is skipped in both, so the stack closes up without a gap.
void EditSelfProfileLayer::resetScrollComponents() {
    if (!scroll) return;
    eng::Node* inner = scroll->innerContainer();
    float height = kExtraHeight;
    for (const char* name : kStackFromBottom) {
        if (eng::Node* panel = inner->childByName(name)) {
            panel->setLocalZ(kPanelZ);
            height += panel->contentSize().height * panel->scaleY();
        }
    }
    const float width = scroll->innerContainerSize().width;
    auto* background = eng::ColorLayer::create(kContentBackground, {width, height});
    scroll->addChild(background, 0);
    scroll->setInnerContainerSize({width, height});
    float y = 0, previousHalf = 0;
    bool first = true;
    for (const char* name : kStackFromBottom) {
        eng::Node* panel = inner->childByName(name);
        if (!panel) continue;
        const float half = panel->contentSize().height * panel->scaleY() / 2;
        // Panels are placed by their middles, so each step is half the panel below plus half this
        // one. Heights of 200 and 300 give 100 and then 100 + 100 + 150 = 350. The upper panel
        // ends at 500, and kExtraHeight makes the content 700 high.
        y = first ? half : y + previousHalf + half;
        first = false;
        previousHalf = half;
        panel->setPositionY(y);
    }
    scroll->scrollToPercentVertical(0, 0.1f, false);
}

void EditSelfProfileLayer::scrollToSection(const std::string& name) {
    if (!scroll) return;
    eng::Node* section = scroll->innerContainer()->childByName(name);
    if (!section) return;
    const float contentHeight = scroll->innerContainerSize().height;
    const float viewHeight = scroll->contentSize().height;
    const float sectionTop = section->position().y + section->contentSize().height * section->scaleY() / 2;
    const float hidden = contentHeight - viewHeight;
    // Content no taller than the view has nothing to scroll, and the division below needs a
    // positive value.
    if (hidden <= 0) return;
    // Leaves the section's top kExtraHeight below the top of the view, clear of the title bar.
    // With content 3000 high, a view of 1000 and a section top at 2000, hidden is 2000 and fromTop
    // 800, so the jump is to 40 percent. The clamp keeps sections near either end in range.
    const float fromTop = contentHeight - sectionTop - kExtraHeight;
    scroll->jumpToPercentVertical(std::clamp(100 * fromTop / hidden, 0.0f, 100.0f));
}

// Checks the name first, then job and education, and a refusal returns before anything is sent. If
// job or education is refused, the name and the place are already pending, though the server has
// not been told.
void EditSelfProfileLayer::eachPortionSaveCall(eng::Node*) {
    const std::string placeholder = nameBox ? nameBox->placeholder() : storedPending.name;
    std::string candidate = nameBox ? nameBox->text() : "";
    // A name left empty or made of blanks counts as unchanged and is replaced by the placeholder.
    if (candidate.empty() || Common::checkAllStringWhiteSpace(candidate)) candidate = placeholder;
    if (Common::checkTextSpecialCharactor(candidate)) {
        showPopupSpeacialCharactor(kNameKind);
        return;
    }
    storedPending.name = trimBlanks(candidate);
    storedPending.takeSelectedPlace();
    const std::string job = jobBox ? jobBox->text() : storedPending.jobTitle;
    const std::string education = eduBox ? eduBox->text() : storedPending.education;
    if (Common::checkTextSpecialCharactor(job) || Common::checkTextSpecialCharactor(education)) {
        showPopupSpeacialCharactor(kJobKind);
        return;
    }
    storedPending.jobTitle = job;
    storedPending.education = education;
    // A refused request brings Done back, so the player can try again with the pending values
    // still in place.
    ApiFunctions().sendUserInfoUpdateRequest(
        onResult(this, [this](const eng::Json&) { onBasicInfoUpdateComplete(); }).whenRefused([this] { showDone(); }),
        storedPending.details());
}

// The reply may carry the login token: it is not written to the log.
void EditSelfProfileLayer::onBasicInfoUpdateComplete() {
    if (done) done->setVisible(false);
    auto* popup = CustomPopUpLayer::create(
        "Message", "Your profile has been updated.", "OK", "", "SGreen-btn.png", "", 1,
        [editor = eng::Handle<EditSelfProfileLayer>(this)](eng::Node*) {
            // The hand-over removes this popup and the editor: it runs after the tap has been handled.
            if (editor)
                callNextStep(editor.get(), [e = editor] {
                    if (e) e->saveAndClose();
                });
        },
        nullptr, nullptr);
    popup->setBackEnableStatus(false);
    // It says what "Profile Saved!" says, and stays: the toast gives way rather than lie over its message.
    Toast::dismissShown(scene());
    addChild(popup, kPopupZ);
    // While this popup is set, onUserDescUpdateComplete holds back its own toast.
    storedUpdatedPopup = popup;
}

void EditSelfProfileLayer::saveAndClose() {
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", -1);
    // The parent and the token are kept in locals, because the editor is taken out of the profile
    // below and its members should not be needed after that. Under any other parent the editor
    // only removes itself.
    auto* profile = dynamic_cast<UserProfileLayer*>(parent());
    const std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    if (!profile) {
        removeFromParent();
        return;
    }
    // The profile rebuilds itself as the own profile from the saved record; this editor and its popup
    // go with the profile's other children, and live until the frame ends.
    profile->removeAllChildren();
    profile->init(1, 0, token);
}

// Serves both the back key and the title bar's btnRotate.
void EditSelfProfileLayer::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    blocker = nullptr;
    // The profile screen closes, and the editor, its child, with it; nothing is sent.
    if (auto* profile = dynamic_cast<UserProfileLayer*>(parent())) {
        profile->removeLayer(this);
    } else {
        removeFromParent();
    }
}

void EditSelfProfileLayer::showDone() {
    if (done) done->setVisible(true);
}

// Tells a tap from a scroll by how far the button itself moved in world space, not the finger:
// dragging the sheet carries the button along. A shift of (6, 8) is exactly 10 and still counts,
// one of 40 does not. Touches are not swallowed, so the scroll view can take the drag.
void EditSelfProfileLayer::onSectionTap(eng::Button* button, bool showsDone, std::function<void()> action) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->setSwallowTouches(false);
    // Held by shared pointer so that the position written at Began is still there at Ended, even
    // if the callback is copied. Each call makes its own, so buttons do not disturb one another.
    auto start = std::make_shared<eng::Vec2>();
    button->onTouch([this, start, showsDone, action = std::move(action)](eng::Widget* sender, eng::TouchPhase phase) {
        eng::Node* holder = sender->parent();
        if (!holder) return;
        const eng::Vec2 now = holder->toWorld(sender->position());
        if (phase == eng::TouchPhase::Began) {
            *start = now;
        } else if (phase == eng::TouchPhase::Ended && now.distance(*start) <= kTapTolerance) {
            if (showsDone) showDone();
            action();
        }
    });
}
