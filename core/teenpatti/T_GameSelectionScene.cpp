/*
 * Builds a full-screen chooser with two picture buttons and a back icon, and stores the picked
 * variant as text before the lobby scene replaces this one. createScene runs init, which hooks up
 * the back key, claims touches and lays out the nodes. The background sprite is the parent of the
 * title and buttons, so their positions are in its coordinates, and a missing background picture
 * makes the whole scene fail to build.
 */
#include "core/teenpatti/T_GameSelectionScene.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kBackInset = 100;
constexpr float kBackDrop = 0.7f;        // icon heights below the top
constexpr float kButtonSpread = 0.51f;   // button widths from the centre
constexpr float kButtonsLift = 0.0889f;  // of the background's height
constexpr int kBackZ = 10;

}  // namespace

eng::Scene* T_GameSelectionScene::createScene() {
    auto* scene = eng::Node::make<T_GameSelectionScene>();
    return scene->init() ? scene : nullptr;
}

// Succeeds only if createComponents stored a background; otherwise createScene returns null.
bool T_GameSelectionScene::init() {
    eng::KeyListener keys;
    keys.released = [this](eng::KeyEvent& event) { onKeyReleased(event); };
    addKeyListener(std::move(keys));
    auto touches = eng::TouchListener::claimingEverything();
    addTouchListener(std::move(touches));
    intializeVariables();
    return storedBackground != nullptr;
}

void T_GameSelectionScene::intializeVariables() {
    createComponents();
}

void T_GameSelectionScene::createComponents() {
    auto* bg = eng::Sprite::create("game-select-BG.png");
    if (!bg) return;
    const eng::Size scene = contentSize();
    bg->setPosition(0.5f * scene.width, 0.5f * scene.height);
    bg->setCoverVisibleArea(true);
    addChild(bg, 0);
    storedBackground = bg;
    const eng::Size size = bg->contentSize();
    // The background may start left of the visible area, so this is where the visible edge lies
    // inside it. With a visible origin of 0 and a box starting at -60 it gives 60, which keeps the
    // back icon on screen.
    const float originX = eng::Director::get().visibleOrigin().x - bg->boundingBox().origin.x;

    auto* back = CustomButton::create(
        "EditProfileImg/edit-back-icon.png", "EditProfileImg/edit-back-icon.png", "", "",
        [this](eng::Node* sender) { backCall(sender); }, "", false);
    if (back) {
        const eng::Size icon = back->contentSize();
        back->setPosition(originX + kBackInset + 0.5f * icon.width, size.height - kBackDrop * icon.height);
        bg->addChild(back, kBackZ);
    }
    if (auto* title = eng::Sprite::create("select.png")) {
        title->setPosition(0.5f * size.width, size.height - title->contentSize().height);
        bg->addChild(title);
    }
    // Side -1 puts Classic left of the centre and 1 puts Hukum right. With buttons 400 wide the
    // centres lie 204 from the middle, leaving a gap of 8.
    for (auto [file, tag, side] :
         {std::tuple{"classic.png", kClassicTag, -1.0f}, std::tuple{"hukum.png", kHukumTag, 1.0f}}) {
        auto* button = CustomButton::create(
            file, file, file, "", [this](eng::Node* sender) { clickOnGameSelection(sender); }, "", false);
        if (!button) continue;
        const eng::Size b = button->contentSize();
        button->setTag(tag);
        button->setPosition(0.5f * size.width + side * kButtonSpread * b.width,
                            kButtonsLift * size.height + 0.5f * b.height);
        bg->addChild(button);
    }
}

void T_GameSelectionScene::backCall(eng::Node*) {
    replaceRunningScene(HomeScene::createScene());
}

void T_GameSelectionScene::clickOnGameSelection(eng::Node* sender) {
    if (!sender) return;
    // A sender with neither tag leaves the stored "GAME_TYPE" as it was and still opens the lobby.
    if (sender->tag() == kClassicTag) {
        Common::setUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
        CppToAndroid::setFireBaseScreen("LobbyScreen", "TP_CLASSIC");
    } else if (sender->tag() == kHukumTag) {
        CppToAndroid::setFireBaseScreen("LobbyScreen", "TP_HUKUM");
        Common::setUserDefaultStringValue("GAME_TYPE", "TP_HUKUM");
    }
    replaceRunningScene(GameTableSelectionScene::createScene());
}

void T_GameSelectionScene::onKeyReleased(eng::KeyEvent& event) {
    if (event.key != eng::Key::Back) return;
    // The back icon's handler goes home without writing this flag; only the key stores it.
    Common::setUserDefaultStringValue("isSendConnectReq", "false");
    replaceRunningScene(HomeScene::createScene());
}
