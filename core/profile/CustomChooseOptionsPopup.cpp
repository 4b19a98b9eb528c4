/*
 * Shows the options of a UserOption as a list on a ready-made layout, marks the current choice and
 * reports the id of the tapped one. The mode picks one of the layout's two panels, and fillList
 * adds a row per option, tagged with the number at the start of its id. A tap leads to choose,
 * which recolours the rows, closes the popup and then runs the callback with that number. The
 * cross and the back key close it without a callback.
 */
#include "core/profile/CustomChooseOptionsPopup.h"

#include <cstdlib>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RowTap.h"
#include "core/common/widgets/DisableLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr std::uint8_t kDimAlpha = 127;
constexpr const char* kBar = "EditProfileImg/bar 1.png";
constexpr const char* kBarChosen = "EditProfileImg/bar 2.png";
// Rows are spaced at nine tenths of the bar's height, so neighbours overlap by a tenth.
constexpr float kOverlap = 0.9f;
constexpr float kNamedTopGap = 10;
constexpr float kListRoom = 20;
constexpr eng::Color4 kRowText{97, 92, 92, 255};

/// The number at the start of an id text, as a C reader takes it; 0 without leading digits.
int leadingNumber(const std::string& id) {
    // "12ab" gives 12 and "NA" gives 0. The result becomes a row's tag and the reported id, so ids
    // must start with different numbers for their rows to be told apart.
    return static_cast<int>(std::strtol(id.c_str(), nullptr, 10));
}

void setText(eng::Node* panel, const char* name, const std::string& text) {
    if (auto* label = panel->child<eng::Label>(name)) label->setText(text);
}

}  // namespace

CustomChooseOptionsPopup* CustomChooseOptionsPopup::create(const UserOption& option, int mode, Callback onChoose) {
    auto* popup = make<CustomChooseOptionsPopup>();
    // Needed before createComponents, which chooses the panel by it, as fillList does the row
    // start and text size.
    popup->mode_ = mode;
    popup->setColors({0, 0, 0, kDimAlpha}, {0, 0, 0, kDimAlpha});
    consumeBackKey(popup, [popup] { popup->removePopUp(nullptr); });
    claimAllTouches(popup);
    popup->createComponents(option, std::move(onChoose));
    return popup;
}

void CustomChooseOptionsPopup::createComponents(const UserOption& option, Callback onChoose) {
    callback_ = std::move(onChoose);
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    blocker_ = blocker;
    eng::Node* canvas = adoptCanvas(this, "creator/OptionPopup.ccreator");
    if (!canvas) return;
    eng::Node* withIcon = canvas->childByName("OptionPopup");
    eng::Node* named = canvas->childByName("OptionPopup2");
    eng::Node* panel = nullptr;
    // The panel of the other mode is taken out of the canvas. If the wanted one is absent, or the
    // mode is neither of the two, panel stays null and no list is built.
    if (mode_ == kNamedMode && named) {
        named->setVisible(true);
        if (withIcon) withIcon->removeFromParent();
        panel = named;
        setText(panel, "label", option.name);
    } else if (mode_ == kWithIconMode && withIcon) {
        // TODO: the option's icon, the own photo and "Skip" of the profile editor's pickers.
        if (named) named->removeFromParent();
        panel = withIcon;
    }
    if (!panel) return;
    setText(panel, "title", option.title);
    if (auto* cross = panel->child<eng::Button>("cross")) cross->onTap([this](eng::Widget*) { removePopUp(nullptr); });
    if (auto* view = panel->child<eng::ScrollView>("scrollview")) fillList(*view, option);
}

void CustomChooseOptionsPopup::fillList(eng::ScrollView& view, const UserOption& option) {
    auto bar = eng::TextureCache::get().load(kBar);
    float h = bar ? bar->size().height : 0;
    float width = view.contentSize().width;
    // For a bar 100 high and 5 options this is 0.9 * 100 * 5 + 20 = 470. In named mode the rows
    // start at 480, so their centres lie at 430, 340, 250, 160 and 70, and the last one ends 20
    // above the bottom.
    float inner = kOverlap * h * static_cast<float>(option.options.size()) + kListRoom;
    view.setInnerContainerSize({width, inner});
    float top = mode_ == kNamedMode ? inner + kNamedTopGap : inner;
    // An empty choice, "NA" or an id not among the options marks no row. The last test also guards
    // the at() below, which throws on an unknown key.
    bool chosen = !option.choice.empty() && option.choice != "NA" && option.options.count(option.choice);
    const std::string chosenLabel = chosen ? option.options.at(option.choice) : std::string();
    int k = 0;
    for (const auto& [id, text] : option.options) {
        auto* row = eng::Sprite::create(kBar);
        row->setPosition(width / 2, top - static_cast<float>(k++) * kOverlap * h - h / 2);
        row->setTag(leadingNumber(id));
        view.addChild(row);
        rows_.push_back(row);
        eng::Size rowSize = row->contentSize();
        eng::Label* label =
            Common::makeLabel(text.c_str(), "Roboto-Regular.ttf", mode_ == kNamedMode ? 48 : 55,
                              {rowSize.width / 2, rowSize.height / 2}, {255, 255, 255}, 1, false, false, {}, {});
        label->setTextColor(kRowText);
        row->addChild(label);
        if (chosen && text == chosenLabel) {
            row->setTexture(eng::TextureCache::get().load(kBarChosen));
            auto* tick = eng::Sprite::create("right tick.png");
            tick->setPosition(0.12f * rowSize.width, 0.5f * rowSize.height);
            row->addChild(tick);
        }
        addSpriteTouchEvents(row, 0);
    }
}

void CustomChooseOptionsPopup::addSpriteTouchEvents(eng::Sprite* row, int) {
    // Works only once the row is in the scroll view, which is found through its ancestors.
    addRowTap(row, row->ancestor<eng::ScrollView>(), [this](eng::Node* tapped) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(tapped)) choose(sprite);
    });
}

void CustomChooseOptionsPopup::choose(eng::Sprite* row) {
    auto chosen = eng::TextureCache::get().load(kBarChosen);
    auto plain = eng::TextureCache::get().load(kBar);
    // Marks the tapped row and resets the others by comparing tags; a handle whose row is gone is
    // skipped.
    for (const auto& each : rows_)
        if (each) each->setTexture(each->tag() == row->tag() ? chosen : plain);
    int id = row->tag();
    // The id and the callback are copied out first, because removal may end the popup's life and
    // its members with it. Since the callback runs last, it can open another popup without this
    // one in the way.
    Callback callback = callback_;
    removePopUp(nullptr);
    if (callback) callback(id);
}

void CustomChooseOptionsPopup::removePopUp(eng::Node*) {
    if (blocker_) blocker_->removeFromParent();
    removeFromParent();
}
