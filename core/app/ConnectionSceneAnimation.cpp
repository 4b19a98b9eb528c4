// The connecting scene's pictures: the splash art of a first start, then the queen and the king whose
// hearts meet over the table, and the heart that fills while the app gets ready.

#include <algorithm>
#include <vector>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "engine/action/Action.h"
#include "engine/io/Settings.h"
#include "engine/render/Particles.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kSplashSeconds = 1.5f;
constexpr float kSplashLogoScale = 1.2f;
constexpr const char* kSplashBackdrop = "splash_bg.png";
constexpr const char* kSplashLogo = "splash_logo.png";
constexpr float kHeartScale = 0.33f;
constexpr float kHeartCorner = 0.83f;  // of the queen's size, where a heart sits on its card
constexpr std::uint8_t kDimmedTable = 150;
constexpr float kDotSeconds = 1.0f;
constexpr int kDotSteps = 4;
constexpr const char* kConnectingText = "Connecting you.";
constexpr float kSplineTension = 0.8f;

/// Where the particle trail runs along a heart half's outline, in the half's own points.
const std::vector<eng::Vec2> kHeartOutline = {{15, 960},  {80, 890},  {150, 820}, {225, 750}, {305, 660}, {420, 480},
                                              {410, 285}, {285, 175}, {175, 170}, {75, 215},  {15, 330}};

eng::Size designSize() {
    return eng::Director::get().designSize();
}

// Each round grows by 1.11 and shrinks by 0.9, which multiplies to 0.999, so the heart is back at
// nearly its old size after both rounds. They take 2 x (0.15 + 0.15) = 0.6 seconds.
eng::Action heartPulses() {
    return eng::repeat(eng::sequence(eng::scaleBy(0.15f, 1.11f), eng::scaleBy(0.15f, 0.9f)), 2);
}

// Lasts 0.5 + 0.6 + 0.5 + 0.5 = 2.1 seconds. The last part moves and grows the heart together, so
// it reaches full size just as it reaches the centre.
eng::Action heartFlight(eng::Vec2 centre) {
    return eng::sequence(eng::delay(0.5f), heartPulses(), eng::delay(0.5f),
                         eng::spawn(eng::moveTo(0.5f, centre), eng::scaleTo(0.5f, 1.0f)));
}

eng::Particles* heartTrail() {
    auto* trail = eng::Particles::sun();
    eng::ParticleLook look = trail->look();
    look.maxParticles = 100;
    look.emissionRate = 50;
    look.speed = 20;
    look.speedVariance = 1;
    look.positionVariance = {20, 20};
    look.life = 1.4f;
    look.startSize = 10;
    look.startSizeVariance = 2;
    look.endSize = 6;
    look.startColor = {255, 26, 26, 178};
    look.endColor = {255, 230, 230, 128};
    trail->setLook(look);
    // Starts on the outline's first point, where the spline run in startHeartLoading begins, so
    // the trail does not jump.
    trail->setPosition(kHeartOutline.front());
    return trail;
}

eng::ProgressTimer* heartHalf(eng::Vec2 at, eng::Vec2 scale) {
    auto* half = eng::ProgressTimer::create(eng::Sprite::create("splashScreen/half_heart_timer.png"));
    if (!half) return nullptr;
    half->setKind(eng::ProgressTimer::Kind::Radial);
    half->setPosition(at);
    half->setMidpoint({0.002f, 0.5f});
    // The anchor on the left edge makes that edge the mirror line: a half with a negative x scale
    // flips over it, and two halves set at the same point join into one heart. The midpoint lies
    // almost on the same edge, so the radial fill turns about the seam.
    half->setAnchor({0, 0.5f});
    half->setScale(scale.x, scale.y);
    return half;
}

}  // namespace

std::vector<std::string> ConnectionScene::splashPictures() {
    return {kSplashBackdrop, kSplashLogo};
}

// Takes one of two ways. With "start_from_app" set, the splash art stands for 1.5 seconds, the
// table animation follows, and leaveAllowed turns true only after the heart has filled: 1.5 + 2 +
// 8 = 11.5 seconds in all. Otherwise the animation starts at once and the scene may leave as soon
// as the downloads are done.
void ConnectionScene::addVideo() {
    std::string startFromApp = Common::getUserDefaultStringValue("start_from_app", "false");
    if (Common::checkStringMatch(startFromApp, "true")) {
        // Cleared as soon as it is read, so a later call, such as the one after a lost connection,
        // goes straight to the animation.
        Common::setUserDefaultStringValue("start_from_app", "false");
        eng::Size size = designSize();
        if (auto* background = eng::Sprite::create(kSplashBackdrop)) {
            Common::setScreenDimension(background);
            // Fitted, the art leaves bands where the window's shape is not the design's; its logo keeps the fit.
            background->setCoverVisibleArea(true);
            background->setPosition(size.width * 0.5f, size.height * 0.5f);
            addChild(background);
            if (auto* logo = eng::Sprite::create(kSplashLogo)) {
                // The logo is a child of the backdrop, so it is centred in the backdrop's own size
                // and not in the design's.
                eng::Size box = background->contentSize();
                logo->setPosition(box.width * 0.5f, box.height * 0.5f);
                logo->setScale(kSplashLogoScale);
                background->addChild(logo);
            }
        }
        scheduleOnce(
            "addSplashVideo", [this] { addSplashVideo(0); }, kSplashSeconds);
    } else {
        leaveAllowed = true;
        createComponents();
    }
    // Needed on both ways: this poll is what leaves the scene. It stops itself once the resources
    // are loaded and leaveAllowed is set.
    schedule("waitForDownloading", [this](float dt) { waitForDownloading(dt); });
}

void ConnectionScene::addSplashVideo(float) {
    createComponents();
}

void ConnectionScene::createComponents() {
    eng::Size size = designSize();
    eng::Size visible = eng::Director::get().visibleSize();
    eng::Vec2 origin = eng::Director::get().visibleOrigin();

    auto* background = eng::Sprite::create("splashScreen/splash_bg.png");
    tableSprite = eng::Sprite::create("splashScreen/splash_table.png");
    auto* queen = eng::Sprite::create("splashScreen/queen.png");
    auto* king = eng::Sprite::create("splashScreen/king.png");
    queenHeart = eng::Sprite::create("splashScreen/pink.png");
    kingHeart = eng::Sprite::create("splashScreen/pink.png");
    if (!background || !tableSprite || !queen || !king || !queenHeart || !kingHeart) return;
    background->setPosition(size.width * 0.5f, size.height * 0.5f);
    background->setCoverVisibleArea(true);
    addChild(background);

    tableSprite->setPosition(size.width * 0.5f, size.height * 0.23f);
    background->addChild(tableSprite);

    // Each card stands half the visible origin's offset from the design's edge: on a window wider than the design
    // that is inside the window's side, on a narrower one beyond it, where the side would cut off the corner that
    // holds the card's letter. There the card stands at the side itself.
    const float inset = (size.width - visible.width) * 0.5f;
    queen->setAnchor({0, 0});
    // For a design 1000 wide and a window 1200 wide with its origin at -100, inset is -100 and the
    // queen stands at max(-50, -100) = -50, the king at min(1050, 1100) = 1050. For a window 800
    // wide with its origin at 100 the window's sides win: 100 and 900.
    queen->setPosition(std::max(inset - origin.x * 0.5f, origin.x), 0);
    background->addChild(queen);
    king->setAnchor({1, 0});
    king->setPosition(std::min(inset + visible.width + origin.x * 0.5f, origin.x + visible.width), 0);
    background->addChild(king);

    // The queen's size serves for both hearts.
    eng::Size card = queen->contentSize();
    queenHeart->setScale(kHeartScale);
    queenHeart->setPosition(queen->position().x + card.width * kHeartCorner,
                            queen->position().y + card.height * kHeartCorner);
    background->addChild(queenHeart);
    kingHeart->setScale(kHeartScale);
    // The king is anchored at his right edge, so the offset is subtracted where the queen's is
    // added. For a card 400 wide each heart sits 332 in from its card's outer edge.
    kingHeart->setPosition(king->position().x - card.width * kHeartCorner,
                           king->position().y + card.height * kHeartCorner);
    background->addChild(kingHeart);

    connectingLabel = Common::makeLabel(kConnectingText, "Roboto-Regular.ttf", 26, {}, {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
    connectingLabel->setPosition(size.width * 0.5f, size.height * 0.05f);
    connectingLabel->setTextColor({255, 255, 255, 255});
    background->addChild(connectingLabel);

    startHeartMatchAnimation();
    schedule(
        "updateConnectingDots", [this](float dt) { updateConnectingDots(dt); }, kDotSeconds);
}

void ConnectionScene::startHeartMatchAnimation() {
    eng::Size size = designSize();
    eng::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    // The dimming ends after 1.5 + 0.5 = 2 seconds, so the loading heart starts 0.1 seconds before
    // the two flying hearts meet at 2.1.
    tableSprite->run(
        eng::sequence(eng::delay(1.5f), eng::fadeTo(0.5f, kDimmedTable), eng::call([this] { startHeartLoading(); })));
    // Both hearts end on the same spot at the same size, so the queen's fades out there and the
    // king's stays.
    queenHeart->run(eng::sequence(heartFlight(centre), eng::fadeOut(0.1f)));
    kingHeart->run(heartFlight(centre));
}

void ConnectionScene::startHeartLoading() {
    eng::Size size = designSize();
    eng::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    if (auto* logo = eng::Sprite::create("splashScreen/tavlin.png")) {
        logo->setPosition(centre);
        logo->setOpacity(0);
        addChild(logo);
        logo->run(eng::fadeIn(1.0f));
    }

    eng::Vec2 at{size.width * 0.492f, size.height * 0.5f};
    // The x scales 1 and -1 mirror the one picture into the right and left halves; the y scale of
    // -1 turns both over.
    rightHeartTimer = heartHalf(at, {1, -1});
    leftHeartTimer = heartHalf(at, {-1, -1});
    for (eng::ProgressTimer* half : {rightHeartTimer, leftHeartTimer}) {
        if (!half) continue;
        addChild(half);
        auto* trail = heartTrail();
        half->addChild(trail);
        // The trail takes as long as the fill below, so both finish together. The trail is a child
        // of the half and is mirrored with it, which lets one outline serve both sides.
        trail->run(eng::splineTo(MIN_LOADING_TIME, kHeartOutline, kSplineTension));
        // 50 percent is half a turn, and about a pivot on the straight edge that already uncovers
        // the whole half.
        half->run(eng::progressTo(MIN_LOADING_TIME, 50));
    }
    // Runs on the scene itself, so leaveAllowed is set even when neither half could be made.
    run(eng::sequence(eng::delay(MIN_LOADING_TIME), eng::call([this] { leaveAllowed = true; })));
}

void ConnectionScene::updateConnectingDots(float) {
    if (!connectingLabel) return;
    // The text starts with one dot and dotCount 1. The next ticks give two and three dots; the one
    // after brings the count to 4, which resets the text to one dot, so four are never shown.
    ++dotCount;
    if (dotCount == kDotSteps) {
        dotCount = 1;
        connectingLabel->setText(kConnectingText);
    } else {
        connectingLabel->setText(connectingLabel->text() + ".");
    }
}

void ConnectionScene::onVideoPlayComplete(eng::Node*, int event) {
    if (event != 3) return;
    // Set before addVideo, which raises it by itself only on the way without the splash art.
    leaveAllowed = true;
    addVideo();
}
