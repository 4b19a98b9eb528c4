/*
 * Puts the app's shared widgets on scenes of their own, so that they can be seen apart from the
 * screens that use them. widgetsSample and mediaSample place theirs at fixed coordinates on one
 * board of 2400 by 1080, which visibleBoard scales into the window as a whole. The popup, the
 * toast and the card stack go straight onto their scene. The countdown also writes to
 * OfferDetail::offerDetail, a list that outlives the scene.
 */
#include "tools/drive/samples/CommonSamples.h"

#include <algorithm>

#include "core/app/VideoPlayerLayer.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CountDownLayer.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCheckBox.h"
#include "core/common/widgets/CustomPageView.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/common/widgets/CustomSliderLayer.h"
#include "core/common/widgets/CustomSprite.h"
#include "core/common/widgets/CustomTextBox.h"
#include "core/common/widgets/ImageDownload.h"
#include "core/common/widgets/SpriteBlur.h"
#include "core/common/widgets/Toast.h"
#include "core/common/widgets/ToggleButton.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr int kOnTop = 1000;
constexpr eng::Size kBoard{2400, 1080};
constexpr const char* kSampleOffer = "sample_offer";
// 2 hours, 14 minutes and 37 seconds, or 8077 seconds.
constexpr std::int64_t kSampleOfferSeconds = 2 * 3600 + 14 * 60 + 37;

/// A node laid out on the whole 2400 by 1080 design, shrunk into the visible part of it.
eng::Node* visibleBoard(eng::Node* scene) {
    auto& director = eng::Director::get();
    eng::Size visible = director.visibleSize();
    auto* board = eng::Node::create();
    board->setContentSize(kBoard);
    // The smaller of the two ratios keeps the whole board in view and its shape unchanged. A
    // visible area of 1920 by 1080 gives 0.8 and 1, so the scale is 0.8 and the board covers 1920
    // by 864.
    board->setScale(std::min(visible.width / kBoard.width, visible.height / kBoard.height));
    board->setPosition(director.visibleOrigin());
    scene->addChild(board);
    return board;
}

// One ticked box at y 900 and one empty box 100 below it, so both states can be compared.
void addCheckBoxes(eng::Node* scene) {
    float y = 900;
    for (auto [text, checked] : {std::pair{"Check / Fold", true}, std::pair{"Call Any", false}}) {
        auto* box = CustomCheckBox::create("check_box_mark.png", "check_box_bg.png", text, {260, 60}, nullptr, checked,
                                           "Roboto-Regular.ttf", 34);
        box->setPosition(200, y);
        scene->addChild(box);
        y -= 100;
    }
}

// A column of three fields, each in another state: a text box with text and a side icon, one that
// still shows its placeholder, and a drop-down with its prompt.
void addFields(eng::Node* scene) {
    auto* name = CustomTextBox::create("text_field_bg.png", "Enter your name", {185, 178, 240, 255},
                                       {255, 255, 255, 255}, "Roboto-Regular.ttf", 36, nullptr);
    name->setName("user_name");
    name->setText("Asha");
    name->addSideIcon("edit_icon.png", "RIGHT");
    name->updateBgImageSize({600, 100});
    name->setPosition(500, 560);
    scene->addChild(name);

    auto* chat = CustomTextBox::create("text_field_bg.png", "Say something nice", {185, 178, 240, 255},
                                       {255, 255, 255, 255}, "Roboto-Regular.ttf", 36, nullptr);
    chat->setName("game_play_chat_text_box");
    chat->setPosition(500, 420);
    scene->addChild(chat);

    auto* country = CustomDropDown::create("drop_down_bg.png", "drop_down_arrow.png", "Country", nullptr);
    country->setPosition(430, 280);
    scene->addChild(country);
}

// The switch that is on stands at x 200, the one that is off at 380.
void addSwitches(eng::Node* scene) {
    float x = 200;
    for (bool on : {true, false}) {
        auto* toggle = ToggleButton::create("switch_on_track.png", "switch_off_track.png", "switch_knob.png",
                                            "switch_mask.png", nullptr);
        toggle->customSetOnOff(on, false, false);
        toggle->setPosition(x, 140);
        scene->addChild(toggle);
        x += 180;
    }
}

// Four made-up users, of whom only "b" is offline, so the strip shows both kinds of presence.
// Below it stands a single player button with a number in its bottom label.
void addUsers(eng::Node* scene) {
    auto* strip = CustomPageView::create(eng::ScrollView::Direction::Horizontal, {560, 180}, {}, true, false, 5, true,
                                         nullptr, "friend_list");
    strip->setPosition(1000, 800);
    const auto users = eng::Json::parse(R"([{"user_token":"a","is_online":"1"},{"user_token":"b","is_online":"0"},
                                            {"user_token":"c","is_online":"1"},{"user_token":"d","is_online":"1"}])");
    // Should the literal ever fail to parse, the strip gets an empty value instead of a
    // dereferenced empty optional.
    strip->addItems(users.value_or(eng::Json()), false, "friend_list");
    scene->addChild(strip);

    auto* player = CustomButton::create("DegaultUserImg.png", "", "", "", nullptr, "", false);
    player->setPosition(1100, 560);
    player->addUpdateBottomLabelWithBg("12");
    scene->addChild(player);
}

void addCountdown(eng::Node* scene) {
    // The list is shared with the rest of the app, so it is created only when there is none;
    // offers already in it are kept.
    if (!OfferDetail::offerDetail) OfferDetail::offerDetail.emplace();
    OfferDetailInfo offer;
    offer.bannerType = kSampleOffer;
    offer.remainingSeconds = kSampleOfferSeconds;
    OfferDetail::offerDetail->push_back(offer);
    // The timer is given the offer's banner type as its key, not the offer itself, so the entry
    // has to be in the list before the timer is created.
    auto* timer = CountDownLayer::create("sample", kSampleOffer);
    timer->setPosition(1500, 500);
    scene->addChild(timer);
}

// Draws the same picture twice at the same scale, sharp on the left and blurred on the right, for
// comparison. If the blurred one cannot be made, the sharp one stands alone.
void addBlurred(eng::Node* scene) {
    auto* clear = eng::Sprite::create("Ad_reward_2.png");
    clear->setPosition(1950, 780);
    clear->setScale(0.5f);
    scene->addChild(clear);
    if (auto* blurred = SpriteBlur::create("Ad_reward_2.png")) {
        blurred->setPosition(2200, 780);
        blurred->setScale(0.5f);
        scene->addChild(blurred);
    }
}

// A house player's portrait, which the local server serves; the packaged picture shows until it arrives.
constexpr const char* kRemotePortrait = "http://127.0.0.1:47800/up/uploads/avatars/emoji-1f934-1f3fb.png";

// Each picture sits in a menu of its own, and it is the menu that gets the position: the first at
// x 300, the second at 700. A picture that cannot be created leaves its menu empty.
void addRemotePictures(eng::Node* scene) {
    float x = 300;
    for (const char* address : {kRemotePortrait, ""}) {
        auto* menu = eng::Menu::create();
        menu->setPosition(x, 700);
        if (auto* item = ImageDownload::create("DegaultUserImg.png", address, nullptr)) menu->addChild(item);
        scene->addChild(menu);
        x += 400;
    }
}

// Two chat bubbles, a partner's and below it one's own, which differ in background picture and
// text.
void addCopyableBubbles(eng::Node* scene) {
    float y = 400;
    for (auto [text, own] :
         {std::pair{"Good game! Same table tomorrow?", false}, std::pair{"Hold a finger on me to copy me", true}}) {
        auto* bubble = CustomSprite::create(own ? "chatLayer/textBubbleSmall2.png" : "chatLayer/textBubbleBig1.png");
        // A missing background picture ends the whole loop, so no later bubble is added either.
        if (!bubble) return;
        auto* label = eng::Label::create(text, "Roboto-Regular.ttf", 34);
        // The label is made first because the bubble takes its size from it: a text 500 wide gives
        // a bubble of 580, with 40 to spare on either side, and 25 above and below. The label's
        // position is read from that new size, so it has to be set afterwards.
        bubble->setContentSize({label->contentSize().width + 80, label->contentSize().height + 50});
        label->setPosition(bubble->contentSize().width * 0.5f, bubble->contentSize().height * 0.5f);
        bubble->addChild(label);
        // The text to copy is handed over separately from the label that shows it; the two must be
        // kept the same.
        bubble->setCopyText(text);
        bubble->addSpriteTouchEvents(bubble);
        bubble->setPosition(1500, y);
        scene->addChild(bubble);
        y -= 160;
    }
}

void addVideoLayer(eng::Node* scene) {
    // This host has no video decoder, so the video completes at once and only the layer shows.
    auto* video = VideoPlayerLayer::create("splash.mp4", false, nullptr);
    video->setPosition(150, 60);
    scene->addChild(video);
}

}  // namespace

// Both records are literals in the form the server sends: a title, a message and a list of buttons
// with an action each. The update notice also carries "strict". They have to stay valid JSON,
// since the parsed value is dereferenced without a test.
eng::Scene* serverPopupSample(bool threeButtons) {
    const char* three = R"({"type":"update","title":"Update available",
        "message":"A new version of Tavlin is ready. Update now to keep playing.","strict":"1",
        "buttons":[{"text":"Update","action":"link"},{"text":"Later","action":"no_action"},
                   {"text":"Quit","action":"app_close"}]})";
    const char* two = R"({"type":"notice","title":"Welcome back",
        "message":"Your daily bonus is waiting on the home screen.",
        "buttons":[{"text":"OK","action":"no_action"},{"text":"Restart","action":"app_restart"}]})";
    auto record = eng::Json::parse(threeButtons ? three : two);
    auto* scene = sceneWithBackdrop();
    scene->addChild(CustomResponsePopup::create(*record), kOnTop);
    return scene;
}

eng::Scene* toastSample() {
    auto* scene = sceneWithBackdrop();
    // The toast goes on the running scene, so it is shown once this one runs.
    scene->scheduleOnce(
        "toast", [] { Toast::displayToast("Profile Saved!", 2, nullptr); }, 0);
    return scene;
}

// The card stack gets an empty scene instead of the backdrop that the other samples here use.
eng::Scene* cardStackSample() {
    auto* scene = eng::Scene::create();
    scene->addChild(CustomSliderLayer::create());
    return scene;
}

// The coordinates in the add functions are the board's, so a new widget has to go on the board and
// not on the scene, or it would miss the scaling.
eng::Scene* widgetsSample() {
    auto* scene = sceneWithBackdrop();
    eng::Node* board = visibleBoard(scene);
    addCheckBoxes(board);
    addFields(board);
    addSwitches(board);
    addUsers(board);
    addCountdown(board);
    addBlurred(board);
    return scene;
}

// The counterpart of widgetsSample for pictures loaded from an address, bubbles that can be copied
// and the video layer.
eng::Scene* mediaSample() {
    auto* scene = sceneWithBackdrop();
    eng::Node* board = visibleBoard(scene);
    addRemotePictures(board);
    addCopyableBubbles(board);
    addVideoLayer(board);
    return scene;
}

}  // namespace drive
