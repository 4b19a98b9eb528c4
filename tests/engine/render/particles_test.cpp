/*
 * Steps particle systems by hand with fixed time steps, so the results do not depend on a clock.
 * The first tests read the count of live particles; the pixel tests also hang the system in a node
 * tree, draw it after the updates and judge the brightness at chosen points.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/Particles.h"

using namespace eng;
using namespace render_test;

TEST(ParticleSystem, EmitsAtItsRateUpToItsLimitAndLetsOldOnesDie) {
    ParticleLook look;
    look.emissionRate = 100;
    look.maxParticles = 30;
    look.life = 0.5f;
    auto* p = Particles::create(look);
    p->update(0.1f);
    EXPECT_EQ(p->liveParticles(), 10u);
    // At 100 a second and a life of 0.5 s about 50 would be alive, so it is the limit that holds
    // the count at 30.
    for (int i = 0; i < 10; ++i) p->update(0.1f);
    EXPECT_EQ(p->liveParticles(), 30u);
    p->stopEmitting();
    // One step longer than a whole life, so even the youngest particle dies in it.
    p->update(0.6f);
    EXPECT_EQ(p->liveParticles(), 0u);
}

TEST(ParticleSystem, StopsEmittingAfterItsDuration) {
    ParticleLook look;
    look.emissionRate = 10;
    look.duration = 0.5f;
    look.life = 10;
    auto* p = Particles::create(look);
    for (int i = 0; i < 20; ++i) p->update(0.1f);
    // Half a second at 10 a second makes 5; one either way allows for rounding in the summed
    // steps. The life of 10 s outlasts the run, so none has died.
    EXPECT_LE(p->liveParticles(), 6u);
    EXPECT_GE(p->liveParticles(), 4u);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameRun) {
    auto run = [] {
        auto* p = Particles::fire();
        p->setSeed(7);
        for (int i = 0; i < 30; ++i) p->update(1 / 60.0f);
        return p->liveParticles();
    };
    EXPECT_EQ(run(), run());
}

using ParticlePixels = PixelTest;

TEST_F(ParticlePixels, FireRisesAboveItsEmitter) {
    auto* root = Node::create();
    auto* fire = Particles::fire();
    fire->setPosition(100, 20);
    root->addChild(fire);
    for (int i = 0; i < 60; ++i) fire->update(1 / 60.0f);
    Image frame = draw(*root);
    auto brightness = [&](int x, int y) {
        Color4 c = at(frame, x, y);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(100, 50), 60);
    EXPECT_LT(brightness(100, 5), brightness(100, 50));
    EXPECT_EQ(brightness(10, 110), 0);
    EXPECT_EQ(renderer().drawCalls(), 1u);
}

TEST_F(ParticlePixels, AMovingEmitterLeavesATrailUnlessTheyFollowIt) {
    for (bool follow : {false, true}) {
        ParticleLook look;
        look.speed = look.speedVariance = look.angleVariance = 0;
        look.life = 10;
        look.emissionRate = 30;
        look.startSize = look.endSize = 10;
        look.endColor = look.startColor = kWhite;
        look.followEmitter = follow;
        auto* root = Node::create();
        auto* p = Particles::create(look);
        p->setPosition(20, 60);
        root->addChild(p);
        for (int i = 0; i < 30; ++i) {
            // One particle is born per step, before the emitter moves on by 5.
            p->update(1 / 30.0f);
            p->setPosition(20 + float(i) * 5, 60);
        }
        Image frame = draw(*root);
        EXPECT_EQ(at(frame, 40, 60).r > 100, !follow) << (follow ? "following" : "trail");
        // The newest trail particle was born before the last move, at 20 + 28 * 5 = 160, while
        // followers sit with the emitter at 20 + 29 * 5 = 165.
        EXPECT_GT(at(frame, follow ? 165 : 160, 60).r, 100) << (follow ? "following" : "trail");
    }
}

TEST_F(ParticlePixels, TheSunGlowsAroundItsCentre) {
    auto* root = Node::create();
    auto* sun = Particles::sun();
    sun->setPosition(100, 60);
    root->addChild(sun);
    for (int i = 0; i < 60; ++i) sun->update(1 / 60.0f);
    Image frame = draw(*root);
    EXPECT_GT(at(frame, 100, 60).r, 100);
    EXPECT_EQ(at(frame, 5, 5).r, 0);
}
