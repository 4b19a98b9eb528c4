/*
 * Picks one of two panels from a shared layout, fills it from a profile option and turns a tap on
 * a row into that option's numeric id. The mode must be set before createComponents, which chooses
 * the panel by it. fillList builds the rows, stores each id as the row's tag and keeps handles to
 * the rows, so that choose can repaint them later. A choice closes the popup and then calls the
 * callback; the back key, the cross and "Skip" close it without calling.
 */
#include "core/account/CustomChooseOptionsPopup.h"

#include <cstdlib>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RowTap.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kBar = "EditProfileImg/bar 1.png";
constexpr const char* kBarChosen = "EditProfileImg/bar 2.png";
// Rows advance by 90% of a bar's height, so neighbouring bars overlap by a tenth.
constexpr float kOverlap = 0.9f;
constexpr float kNamedTopGap = 10;
constexpr float kListRoom = 20;
constexpr eng::Color4 kRowText{97, 92, 92, 255};
constexpr const char* kIconDefault = "EditProfileImg/optionDefault.png";
constexpr const char* kIconFolder = "up/uploads/resources/profile_icons/";
constexpr const char* kPhotoDefault = "defaultProfileImg.png";
constexpr const char* kPhotoFrame = "defaultProfileBorder.png";
constexpr const char* kPhotoShape = "creator/editProfile/face profileSmall.png";
constexpr float kPhotoWidth = 100;
constexpr float kPhotoShift = 20;  // left of the layout's photo place
constexpr float kSkipSize = 55;
constexpr eng::Color4 kSkipColour{170, 170, 170, 255};

/// The number at the start of an id text, as a C reader takes it; 0 without leading digits or for one that is
/// no id (below 0 or beyond an int).
int leadingNumber(const std::string& id) {
    return hostValue::count(id, hostValue::kMaxInt).value_or(0);
}

// A panel that lacks the named label is left as it is, so both layouts can be filled by the same
// calls.
void setText(eng::Node* panel, const char* name, const std::string& text) {
    if (auto* label = panel->child<eng::Label>(name)) label->setText(text);
}

}  // namespace

CustomChooseOptionsPopup* CustomChooseOptionsPopup::create(const UserOption& option, int mode, Callback onChoose) {
    auto* popup = make<CustomChooseOptionsPopup>();
    popup->mode = mode;
    dimAsModal(popup);
    consumeBackKey(popup, [popup] { popup->removePopUp(nullptr); });
    claimAllTouches(popup);
    popup->createComponents(option, std::move(onChoose));
    return popup;
}

void CustomChooseOptionsPopup::createComponents(const UserOption& option, Callback onChoose) {
    callback = std::move(onChoose);
    // The blocker is made fully transparent, so it adds no dimming to that of the popup. Its
    // handle is kept because onEnter has to resize it.
    auto* newBlocker = DisableLayer::create(contentSize(), false, nullptr);
    newBlocker->setOpacity(0);
    addChild(newBlocker);
    blocker = newBlocker;
    eng::Node* canvas = adoptCanvas(this, "creator/OptionPopup.ccreator");
    if (!canvas) return;
    eng::Node* withIcon = canvas->childByName("OptionPopup");
    eng::Node* named = canvas->childByName("OptionPopup2");
    eng::Node* panel = nullptr;
    // The layout holds both panels, and the one not used is taken out. If the mode's own panel is
    // missing, panel stays null and nothing is filled in below.
    if (mode == kNamedMode && named) {
        named->setVisible(true);
        if (withIcon) withIcon->removeFromParent();
        panel = named;
        setText(panel, "label", option.name);
    } else if (mode == kWithIconMode && withIcon) {
        if (named) {
            named->setVisible(false);
            named->removeFromParent();
        }
        panel = withIcon;
        panel->setVisible(true);
        showOptionIcon(*panel, option);
        showOwnPhoto(*panel);
        addSkip(*panel);
    }
    if (!panel) return;
    setText(panel, "title", option.title);
    if (auto* cross = panel->child<eng::Button>("cross")) cross->onTap([this](eng::Widget*) { removePopUp(nullptr); });
    if (auto* view = panel->child<eng::ScrollView>("scrollview")) fillList(*view, option);
}

void CustomChooseOptionsPopup::onEnter() {
    // Dim and blocker over what the window shows, whatever its shape and wherever the opener stands, with the
    // panel in the middle of it.
    coverVisibleAreaAround(this, childByName("Canvas"));
    // The blocker got its size in createComponents, before the popup was on a screen. The call
    // above may have changed the popup's size, so the blocker has to follow it, and only after
    // that call.
    if (blocker) blocker->setContentSize(contentSize());
    ColorLayer::onEnter();
}

// The layout's "icon" node serves as a placeholder: the real icon takes over its position and its
// width as displayed, and the placeholder is then hidden.
void CustomChooseOptionsPopup::showOptionIcon(eng::Node& panel, const UserOption& option) {
    eng::Node* place = panel.childByName("icon");
    if (!place) return;
    const std::string address =
        Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET") + kIconFolder + option.icon;
    auto* icon = CustomButton::create(kIconDefault, kIconDefault, kIconDefault, address, nullptr, kIconDefault, false);
    icon->setAnimation(false);
    icon->setFrameIndex(-1);
    icon->setTouchEnabled(false);
    const float width = icon->contentSize().width;
    // A place 200 wide at scale 0.5 shows as 100, so an icon 50 wide gets scale 2. The test avoids
    // a division by zero for an icon without a size.
    if (width > 0) icon->setScale(place->contentSize().width * place->scaleX() / width);
    icon->setPosition(place->position());
    panel.addChild(icon);
    place->setVisible(false);
}

void CustomChooseOptionsPopup::showOwnPhoto(eng::Node& panel) {
    eng::Node* place = panel.childByName("userPhoto");
    if (!place) return;
    // One shifted point serves the photo, the ring and the shape alike. Moving just one of them
    // would put the photo off centre in its frame.
    const eng::Vec2 at{place->position().x - kPhotoShift, place->position().y};
    auto* photo = CustomButton::create(kPhotoDefault, kPhotoDefault, kPhotoDefault,
                                       ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember),
                                       nullptr, kPhotoFrame, false);
    photo->setAnimation(false);
    photo->setFrameIndex(-1);
    photo->setTouchEnabled(false);
    const float width = photo->contentSize().width;
    // The photo and the shape are each scaled to a width of 100, whatever their pictures measure:
    // 400 wide gives 0.25. They have to match, since the shape belongs over the photo.
    if (width > 0) photo->setScale(kPhotoWidth / width);
    photo->setPosition(at);
    if (eng::Node* ring = panel.childByName("userPhotoBG")) ring->setPosition(at);
    auto* shape = eng::Sprite::create(kPhotoShape);
    shape->setPosition(at);
    if (shape->contentSize().width > 0) shape->setScale(kPhotoWidth / shape->contentSize().width);
    addStencilledPhoto(&panel, shape, photo);
    place->setVisible(false);
}

void CustomChooseOptionsPopup::addSkip(eng::Node& panel) {
    eng::Node* place = panel.childByName("lblSkip");
    if (!place) return;
    auto* label = eng::Label::create("Skip", "Roboto-Regular.ttf", kSkipSize);
    label->setTextColor(kSkipColour);
    auto* item = eng::MenuItemLabel::create(label, [this](eng::MenuItem*) { removePopUp(nullptr); });
    item->setPosition(place->position());
    // The placeholder's position is read before this line, because the node may be gone once it is
    // removed.
    place->removeFromParent();
    auto* menu = eng::Menu::create({item});
    // With the menu at the panel's origin, the item's position, copied from a child of the panel,
    // means the same place.
    menu->setPosition({0, 0});
    panel.addChild(menu);
}

void CustomChooseOptionsPopup::fillList(eng::ScrollView& view, const UserOption& option) {
    auto bar = eng::TextureCache::get().load(kBar);
    // A bar picture that fails to load counts as height 0 instead of being read through a null
    // pointer.
    float h = bar ? bar->size().height : 0;
    float width = view.contentSize().width;
    // With bars 100 high and five options this is 0.9 * 100 * 5 + 20 = 470.
    float inner = kOverlap * h * static_cast<float>(option.options.size()) + kListRoom;
    view.setInnerContainerSize({width, inner});
    // In named mode the whole list starts 10 higher than in the mode with an icon.
    float top = mode == kNamedMode ? inner + kNamedTopGap : inner;
    // An empty choice, "NA" and an id that is not among the options all mean that nothing is
    // marked. The last test also keeps the at() below from throwing.
    bool chosen = !option.choice.empty() && option.choice != "NA" && option.options.count(option.choice);
    const std::string chosenLabel = chosen ? option.options.at(option.choice) : std::string();
    int k = 0;
    for (const auto& [id, text] : option.options) {
        auto* row = eng::Sprite::create(kBar);
        // A row's position is its centre, counted down from top. With top = 470 and h = 100 the
        // first row is at 420, the second at 330 and the fifth at 60.
        row->setPosition(width / 2, top - static_cast<float>(k++) * kOverlap * h - h / 2);
        row->setTag(leadingNumber(id));
        view.addChild(row);
        // Handles are kept instead of bare pointers, so choose can skip a row that no longer
        // exists.
        storedRows.push_back(row);
        eng::Size rowSize = row->contentSize();
        eng::Label* label =
            Common::makeLabel(text.c_str(), "Roboto-Regular.ttf", mode == kNamedMode ? 48 : 55,
                              {rowSize.width / 2, rowSize.height / 2}, {255, 255, 255}, 1, false, false, {}, {});
        label->setTextColor(kRowText);
        row->addChild(label);
        if (chosen && text == chosenLabel) {
            row->setTexture(eng::TextureCache::get().load(kBarChosen));
            auto* tick = eng::Sprite::create("right tick.png");
            tick->setPosition(0.12f * rowSize.width, 0.5f * rowSize.height);
            row->addChild(tick);
        }
        // This must come after the row was added to the view: the tap is set up with the scroll
        // view found among the row's ancestors.
        addSpriteTouchEvents(row, 0);
    }
}

void CustomChooseOptionsPopup::addSpriteTouchEvents(eng::Sprite* row, int) {
    addRowTap(row, row->ancestor<eng::ScrollView>(), [this](eng::Node* tapped) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(tapped)) choose(sprite);
    });
}

// Repaints every stored row by comparing tags, so the bar marked earlier goes back to the plain
// picture, then closes the popup and reports the id.
void CustomChooseOptionsPopup::choose(eng::Sprite* row) {
    auto chosen = eng::TextureCache::get().load(kBarChosen);
    auto plain = eng::TextureCache::get().load(kBar);
    for (const auto& each : storedRows)
        if (each) each->setTexture(each->tag() == row->tag() ? chosen : plain);
    int id = row->tag();
    // Closing may release the popup and its members with it. The id and the callback are therefore
    // copied to locals first, and nothing after removePopUp touches the popup. The callback may
    // also open another popup, as this one has already left the screen.
    Callback newCallback = callback;
    removePopUp(nullptr);
    if (newCallback) newCallback(id);
}

void CustomChooseOptionsPopup::removePopUp(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    removeFromParent();
}
