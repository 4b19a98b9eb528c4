#pragma once
// A small particle system: an emitter at the node's origin that sends out soft dots which move, grow,
// fade and change colour over their life. Two presets: a fire and a sun.

#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

struct ParticleLook {
    int maxParticles = 200;
    float emissionRate = 60;               // per second
    float duration = -1;                   // seconds of emission; negative forever
    float life = 1, lifeVariance = 0;      // seconds
    float angle = 90, angleVariance = 10;  // degrees, counter-clockwise from +x
    float speed = 60, speedVariance = 10;  // points per second
    Vec2 gravity;                          // points per second squared
    Vec2 positionVariance;                 // points either side of the origin
    float startSize = 32, startSizeVariance = 0, endSize = 8;
    Color4 startColor{255, 255, 255, 255}, endColor{255, 255, 255, 0};
    /// Turns per second about the emitter, for swirling suns.
    float tangentialSpeed = 0;
    /// Whether particles move with the emitter; otherwise a moving emitter leaves a trail (the
    /// emitter's moves count, not its turns or scale).
    bool followEmitter = false;
    Blend blend = Blend::Additive;
};

class Particles : public Node {
public:
    static Particles* create(const ParticleLook& look, Ref<Texture> texture = nullptr);
    static Particles* fire();
    static Particles* sun();
    Particles();

    void setLook(const ParticleLook& look) { look_ = look; }
    [[nodiscard]] const ParticleLook& look() const { return look_; }
    /// Defaults to a soft round dot.
    void setTexture(Ref<Texture> texture);
    void stopEmitting() { emitting_ = false; }
    void resetSystem();
    [[nodiscard]] std::size_t liveParticles() const { return particles_.size(); }
    /// Seeds the randomness, for runs that must repeat.
    void setSeed(unsigned seed) { random_.seed(seed); }

    [[nodiscard]] Description describe() const override { return {"particles", {}, {}}; }
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& r, const Affine& world) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 emittedAt;  // the emitter's position in its parent when this one left it
        float age = 0, life = 1, startSize = 0;
    };
    void emit();
    float vary(float value, float variance);

    ParticleLook look_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_{1};
    float elapsed_ = 0, toEmit_ = 0;
    bool emitting_ = true;
};

}  // namespace eng
