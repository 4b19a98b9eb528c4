/*
 * Adds two decorations to nodes that the caller owns. addGoldGlow reshapes the stock fire emitter
 * by the size of the picture it sits on, and flyCoins starts a row of sprites that remove
 * themselves on landing.
 */
#include "core/economy/ChipsEffects.h"

#include "engine/action/Action.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

namespace {

constexpr eng::Color4 kGoldStart{235, 204, 51, 230};
constexpr eng::Color4 kGoldEnd{235, 204, 51, 102};
constexpr float kCoinScale = 1.8f;
constexpr float kCoinFirstDelay = 0.01f;

}  // namespace

void addGoldGlow(eng::Node* picture, float heightShare, float life, float yShare) {
    if (!picture) return;
    auto* glow = eng::Particles::fire();
    const eng::Size size = picture->contentSize();
    eng::ParticleLook look = glow->look();
    look.startColor = kGoldStart;
    look.endColor = kGoldEnd;
    look.startSize = 20;
    look.startSizeVariance = 10;
    look.endSize = 21;
    look.emissionRate = 10;
    look.life = life;
    look.lifeVariance = 0.5f;
    look.speed = 1;
    look.speedVariance = 1;
    look.angle = 270;  // the stock fire turned half round: it sinks
    // The pull grows with the picture so that the glow looks alike at any size: a picture 200 high
    // gives -20.
    look.gravity = {0, -0.1f * size.height};
    look.positionVariance = {0.4f * size.width, heightShare * size.height};
    look.followEmitter = true;
    glow->setLook(look);
    glow->setPosition(0.5f * size.width, yShare * size.height);
    picture->addChild(glow);
}

void flyCoins(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, CoinBurst burst, int z) {
    if (!parent) return;
    for (int k = 0; k < burst.coins; ++k) {
        auto* coin = eng::Sprite::create("avatar/orangeChips.png");
        // A missing coin picture ends the burst; the flight is decoration and nothing waits for
        // it.
        if (!coin) return;
        coin->setScale(kCoinScale);
        coin->setPosition(from);
        // Hidden until its turn, or the waiting coins would lie in a pile at the start point.
        coin->setVisible(false);
        parent->addChild(coin, z);
        // Coin k starts after 0.01 + spacing * k seconds. With the default burst the last coin, k
        // = 19, starts at 0.694 and lands at 0.994.
        coin->run(eng::sequence(eng::delay(kCoinFirstDelay + burst.spacing * k), eng::show(),
                                eng::moveTo(burst.flight, to), eng::removeSelf()));
    }
}
