/*
 * Shows the emoji whose icons are on the device and sends the tapped one to the host. The saved
 * list of the current set gives names, each name becomes a number in the catalogue, and that
 * number finds the icon file and travels as the icon's tag until throwEmoji turns it back into a
 * name. The panel grows from origin, the emoji button's place, and close takes it back there
 * before the layer removes itself. A touch that ends outside the panel closes it too.
 */
#include "core/table/overlays/Game_Emoji_Layer.h"

#include <algorithm>

#include "catalogue/Emoji.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kPerRow = 3;
constexpr float kLeft = 0.19f, kTop = 0.93f;  // of the panel: the first icon's top-left corner
// Steps are in unscaled icon sizes, while icons are drawn 1.8 times as large. With icons of 100 by
// 100, columns start 200 apart and leave a gap of 20, and rows 180 apart just touch. Raising
// kIconScale alone would make the rows overlap.
constexpr float kColumnStep = 2, kRowStep = 1.8f, kIconScale = 1.8f;
constexpr float kOpenX = 0.1f, kOpenY = 0.41f;
constexpr float kPanelWidth = 1.5f;  // of the picture

}  // namespace

int Game_Emoji_Layer::emojiNumber(const std::string& name) {
    // Numbers start at 1, one above the index, and emojiName takes that one off again. The two
    // must stay in step, since the number also picks the icon file.
    for (std::size_t i = 0; i < catalogue::kEmoji.size(); ++i)
        if (name == catalogue::kEmoji[i].name) return static_cast<int>(i) + 1;
    return catalogue::kFallbackEmojiNumber;
}

std::string Game_Emoji_Layer::emojiName(int number) {
    if (number < 1 || number > static_cast<int>(catalogue::kEmoji.size()))
        return std::string(catalogue::kFallbackEmoji);
    return std::string(catalogue::kEmoji[static_cast<std::size_t>(number) - 1].name);
}

// For the set "girl" and number 3 this gives "girl_icon-3.png" in the writable folder.
std::string Game_Emoji_Layer::iconFile(const std::string& set, int number) {
    return eng::Files::get().writableDir() + set + "_icon-" + std::to_string(number) + ".png";
}

Game_Emoji_Layer* Game_Emoji_Layer::create(int ownChairId) {
    auto* picker = make<Game_Emoji_Layer>();
    if (!picker->init(ownChairId)) return nullptr;
    return picker;
}

bool Game_Emoji_Layer::init(int newOwnChairId) {
    setColor({0, 0, 0});
    setOpacity(0);
    auto listener = eng::TouchListener::claimingEverything();
    listener.ended = [this](const eng::Touch& touch) {
        // The panel's box is in this layer's coordinates, so the touch is converted to them before
        // the test.
        if (storedPanel && !storedPanel->boundingBox().contains(toLocal(touch.location))) close();
    };
    addTouchListener(std::move(listener));
    setCoverVisibleArea(true);  // it takes every touch in the window
    setName(kNodeName);
    ownChairId = newOwnChairId;
    createComponents();
    return true;
}

void Game_Emoji_Layer::createComponents() {
    auto* panel = eng::NineSlice::create("Emoji/emojiBg.png");
    const eng::Size picture = panel->contentSize();
    panel->setPreferredSize({kPanelWidth * picture.width, picture.height});
    panel->setScale(0);
    addChild(panel);
    storedPanel = panel;
    const eng::Size size = panel->contentSize();

    auto* table = GamePlay::runningTable();
    // The button's anchor point goes through world coordinates into this layer's. Without a
    // running table or its button, origin keeps its initial value.
    if (table && table->emojiPickerButton())
        origin = toLocal(table->emojiPickerButton()->toWorld(table->emojiPickerButton()->anchorInPoints()));
    panel->setPosition(origin);

    const std::string set = Common::getEmojiFolderName();
    const std::string list = Common::getUserDefaultStringValue(set == "girl" ? "Girl_emo_list" : "Boy_emo_list", "");
    float x = size.width * kLeft, y = size.height * kTop;
    // Counts the icons placed, not the names read, so a skipped name leaves no hole in the grid.
    // Starting at 1 makes the row break after icons 3, 6 and 9.
    int shown = 1;
    for (const std::string& name : Common::splitString(list, ',')) {
        const int number = emojiNumber(name);
        const std::string path = iconFile(set, number);
        // An emoji without an icon file on the device is left out.
        if (!eng::Files::get().exists(path)) continue;
        auto* icon = eng::Sprite::create(path);
        const eng::Size unscaled = icon->contentSize();
        auto* shadow = eng::Sprite::create("Emoji/emoji_shadow.png");
        // x and y mark the cell's top-left corner and y grows upwards, hence half the width is
        // added and half the height taken off.
        shadow->setPosition(x + shadow->contentSize().width / 2, y - shadow->contentSize().height / 2);
        panel->addChild(shadow);
        icon->setPosition(x + unscaled.width / 2, y - unscaled.height / 2);
        icon->setTag(number);
        icon->setName("big");
        icon->setScale(kIconScale);
        panel->addChild(icon);
        addSpriteTouchEvents(icon);
        if (shown % kPerRow == 0) {
            x = size.width * kLeft;
            y -= kRowStep * unscaled.height;
        } else {
            x += kColumnStep * unscaled.width;
        }
        ++shown;
    }
    panel->run(eng::spawn(eng::scaleTo(kMotionSeconds, 1), eng::moveTo(kMotionSeconds, openPosition(size))));
}

// Above and beside the emoji button, kept inside what the window shows.
eng::Vec2 Game_Emoji_Layer::openPosition(eng::Size size) const {
    const auto& director = eng::Director::get();
    const eng::Vec2 low = toLocal(director.visibleOrigin());
    const eng::Vec2 high =
        toLocal(director.visibleOrigin() + eng::Vec2{director.visibleSize().width, director.visibleSize().height});
    eng::Vec2 at{origin.x + size.width * kOpenX, origin.y + size.height * kOpenY};
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. In a window from 0 to 1000, a panel 300 wide keeps its centre between 150 and 850;
    // one 1200 wide gets 600 for both bounds, so its left edge stays at 0.
    at.x = std::clamp(at.x, low.x + size.width / 2, std::max(low.x + size.width / 2, high.x - size.width / 2));
    at.y = std::clamp(at.y, low.y + size.height / 2, std::max(low.y + size.height / 2, high.y - size.height / 2));
    return at;
}

void Game_Emoji_Layer::addSpriteTouchEvents(eng::Node* icon) {
    eng::TouchListener listener;
    listener.began = [icon](const eng::Touch& touch) {
        // The icon's box is in its parent's coordinates, so the parent converts the touch.
        // Returning false leaves a touch beside the icon to other listeners.
        if (!icon->boundingBox().contains(icon->parent()->toLocal(touch.location))) return false;
        SoundFunctions::playEffectSound("Emoji.mp3");
        return true;
    };
    listener.ended = [this, icon](const eng::Touch&) { throwEmoji(icon->tag()); };
    icon->addTouchListener(std::move(listener));
}

void Game_Emoji_Layer::throwEmoji(int number) {
    // This only starts the shrinking; the layer is removed when that motion ends, so its fields
    // can still be read below.
    close();
    CppToAndroid::callAndroidMethod("sendEmoji", {{"funcName", "sendEmoji"},
                                                  {"receiveChairId", std::to_string(ownChairId)},
                                                  {"emojiName", emojiName(number)},
                                                  {"emoji_folder_name", Common::getEmojiFolderName()}});
}

void Game_Emoji_Layer::close() {
    // A second call while the panel shrinks must not start the motion again.
    if (closing || !storedPanel) return;
    closing = true;
    // The opening motion may still be running and would pull scale and position the other way.
    storedPanel->stopActions();
    storedPanel->run(eng::sequence(eng::spawn(eng::scaleTo(kMotionSeconds, 0), eng::moveTo(kMotionSeconds, origin)),
                                   eng::call([this] { removeFromParent(); })));
}
