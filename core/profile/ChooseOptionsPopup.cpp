/*
 * Builds a picker in code and hands the position of the tapped row to a callback. create sets up
 * the dim and the touch blocker, then createComponents adds the background, the scrolling list and
 * one tagged row per text. A tap reaches choose, which reads the tag, runs the callback and closes
 * the popup. The close button and the back key go straight to removePopUp, so they close it
 * without a callback.
 */
#include "core/profile/ChooseOptionsPopup.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RowTap.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kDimReach = 3;  // the dim's size in canvas sizes, centred on the canvas
constexpr const char* kBackground = "EditProfileImg/bgOptionPopup.png";
constexpr const char* kRow = "EditProfileImg/optionsClick.png";
constexpr const char* kClose = "popupClose.png";
constexpr float kTitleSize = 60, kRowTextSize = 48;
constexpr float kListRoom = 70;
constexpr float kFirstRowLift = 0.0346f;  // of the background's height, above the inner container's top
constexpr float kFirstRowDrop = 10, kRowGap = 7;
constexpr int kCloseZ = 10;

}  // namespace

ChooseOptionsPopup* ChooseOptionsPopup::create(const std::string& title, int count,
                                               const std::vector<std::string>& items, Callback onChoose) {
    auto* popup = make<ChooseOptionsPopup>();
    popup->title = title;
    // The size has to be set first, since both the dim and the blocker are measured from it.
    popup->setContentSize({Common::dimension_width, Common::dimension_height});
    // The picker is laid out on that canvas and fitted into the window by its opener; the dim reaches
    // past the canvas so that a window of another shape is dimmed to its edges too.
    popup->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    auto* dim = eng::ColorLayer::create(kModalDim, {});
    popup->reachPastCanvas(dim);
    // Depth -1 keeps the dim behind the rest of the popup.
    popup->addChild(dim, -1);
    consumeBackKey(popup, [popup] { popup->removePopUp(nullptr); });
    claimAllTouches(popup);
    popup->createComponents(count, items, std::move(onChoose));
    return popup;
}

void ChooseOptionsPopup::reachPastCanvas(eng::Node* layer) const {
    const eng::Size canvas = contentSize();
    layer->setContentSize({kDimReach * canvas.width, kDimReach * canvas.height});
    // Moves the layer back by half of the excess. For a canvas 1000 wide the layer is 3000 wide
    // and starts at -1000, so it ends at 2000, one canvas past each edge.
    layer->setPosition({-(kDimReach - 1) / 2 * canvas.width, -(kDimReach - 1) / 2 * canvas.height});
}

void ChooseOptionsPopup::createComponents(int count, const std::vector<std::string>& items, Callback onChoose) {
    callback = std::move(onChoose);
    // The blocker reaches as far as the dim, so that no touch beside the fitted canvas reaches the editor.
    auto* newBlocker = DisableLayer::create(contentSize(), false, nullptr);
    reachPastCanvas(newBlocker);
    newBlocker->setOpacity(0);
    addChild(newBlocker);
    blocker = newBlocker;
    // With no rows only the dim and the blocker stand, and as the close button is not built
    // either, the back key is the way out.
    if (count <= 0) return;

    auto* background = eng::Sprite::create(kBackground);
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(background);
    const eng::Size bg = background->contentSize();
    background->addChild(Common::makeLabel(title.c_str(), "Roboto-Medium.ttf", kTitleSize,
                                           {0.5f * bg.width, 0.9f * bg.height}, {255, 255, 255}, 1, false, false, {},
                                           {}));

    auto* list = eng::ScrollView::create({bg.width, 0.8f * bg.height});
    list->setBounceEnabled(false);
    list->setScrollBarEnabled(false);
    list->setPosition({0, 10});
    background->addChild(list);
    auto rowPicture = eng::TextureCache::get().load(kRow);
    // A row picture that fails to load counts as height 0, which leaves only kRowGap between the
    // rows.
    const float r = rowPicture ? rowPicture->size().height : 0;
    const float inner = r * static_cast<float>(count) + kListRoom;
    list->setInnerContainerSize({bg.width, inner});

    auto* close = CustomButton::create(
        kClose, kClose, "", "", [this](eng::Node* sender) { removePopUp(sender); }, "", false);
    close->setPosition({0.98f * bg.width, 0.02f * bg.height});
    close->setAnimation(false);
    background->addChild(close, kCloseZ);

    // With rows 100 high, a background of 1000 and 3 texts, the container is 370 high and the
    // first row's top lies at 370 + 34.6 - 10 = 394.6. The next tops follow 107 lower each, at
    // 287.6 and 180.6.
    float top = list->innerContainerSize().height + kFirstRowLift * bg.height - kFirstRowDrop;
    for (int i = 1; i <= count; ++i) {
        auto* row = eng::Sprite::create(kRow);
        row->setPosition(bg.width / 2, top - r / 2);
        // The tag is the position that the callback receives, counted from 1, while items is
        // indexed from 0.
        row->setTag(i);
        // A count beyond the texts gives blank rows, which can still be picked. The conditional
        // yields a temporary string, which the const reference keeps alive to the end of the loop
        // body.
        const std::string& text = static_cast<std::size_t>(i - 1) < items.size() ? items[i - 1] : std::string();
        row->addChild(Common::makeLabel(text.c_str(), "Roboto-Regular.ttf", kRowTextSize,
                                        {row->contentSize().width / 2, row->contentSize().height / 2}, {255, 255, 255},
                                        1, false, false, {}, {}));
        list->addChild(row);
        storedRows.push_back(row);
        addSpriteTouchEvents(row);
        top -= r + kRowGap;
    }
}

void ChooseOptionsPopup::addSpriteTouchEvents(eng::Sprite* row) {
    // The row must already be in the list, because the scroll view is looked up among its
    // ancestors.
    addRowTap(row, row->ancestor<eng::ScrollView>(), [this](eng::Node* tapped) { choose(tapped->tag()); });
}

void ChooseOptionsPopup::choose(int position) {
    // The copy keeps the function alive while it runs, even if the member is replaced meanwhile.
    // The popup is still open during the call and closes after it, the reverse of
    // CustomChooseOptionsPopup.
    Callback newCallback = callback;
    if (newCallback) newCallback(position);
    removePopUp(nullptr);
}

void ChooseOptionsPopup::removePopUp(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    removeFromParent();
}
