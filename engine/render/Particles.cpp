/*
 * Simulates short-lived dots around a node and draws them as one batch of quads. Entering the
 * scene schedules update, which moves the living particles, removes the expired ones and then
 * emits new ones; draw derives size and colour from each particle's age and changes no state.
 * Positions are kept relative to the emitter, with the place of emission stored beside them for
 * trails. The random values come from one generator, so a seeded run repeats only while the order
 * of the draws from it stays the same.
 */
#include "engine/render/Particles.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr const char* kDotKey = "engine:particle-dot";
constexpr int kDotSide = 32;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Builds the dot on first use and shares it through the texture cache afterwards. Its pixels are
// white, so the vertex colours alone decide the hue.
Ref<Texture> softDot() {
    if (Ref<Texture> cached = TextureCache::get().find(kDotKey)) return cached;
    Image dot;
    dot.width = dot.height = kDotSide;
    dot.rgba.resize(std::size_t(kDotSide) * kDotSide * 4);
    // With 32 pixels a side the centre is 15.5, between two pixels, which keeps the dot
    // symmetrical.
    const float centre = (kDotSide - 1) / 2.0f;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            const float d = std::hypot(x - centre, y - centre) / centre;
            const float a = std::clamp(1 - d, 0.0f, 1.0f);
            std::uint8_t* p = &dot.rgba[(std::size_t(y) * kDotSide + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the edge: halfway out a is 0.5 and the alpha 64. The corners lie
            // beyond distance 1 and were clamped to 0.
            p[3] = std::uint8_t(std::lround(a * a * 255));
        }
    }
    return TextureCache::get().add(kDotKey, std::move(dot));
}

Color4 mix(Color4 a, Color4 b, float t) {
    // Converting y to float first lets the difference be negative: from 200 to 100 at t 0.25 gives
    // 175. A t within 0..1 keeps the result in a byte.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (float(y) - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

Particles::Particles() {
    setAnchor({0.5f, 0.5f});
}

Particles* Particles::create(const ParticleLook& look, Ref<Texture> texture) {
    auto* p = make<Particles>();
    p->look_ = look;
    p->setTexture(std::move(texture));
    return p;
}

Particles* Particles::fire() {
    ParticleLook look;
    look.maxParticles = 250;
    look.emissionRate = 80;
    look.life = 1.6f;
    look.lifeVariance = 0.5f;
    look.angle = 90;
    look.angleVariance = 10;
    look.speed = 60;
    look.speedVariance = 20;
    look.positionVariance = {40, 10};
    look.startSize = 54;
    look.startSizeVariance = 10;
    look.endSize = 20;
    look.startColor = {194, 64, 31, 255};
    look.endColor = {60, 10, 5, 0};
    return create(look);
}

Particles* Particles::sun() {
    ParticleLook look;
    look.maxParticles = 350;
    look.emissionRate = 120;
    look.life = 1;
    look.lifeVariance = 0.5f;
    look.angle = 90;
    look.angleVariance = 360;
    look.speed = 24;
    look.speedVariance = 6;
    look.startSize = 56;
    look.startSizeVariance = 14;
    look.endSize = 16;
    look.startColor = {194, 64, 31, 255};
    look.endColor = {255, 200, 60, 0};
    look.tangentialSpeed = 0.1f;
    return create(look);
}

void Particles::setTexture(Ref<Texture> texture) {
    // A null texture selects the dot, which is how create works without a picture.
    texture_ = texture ? std::move(texture) : softDot();
}

// The look, the texture and the state of the random generator are kept, so a restart continues the
// random sequence; call setSeed as well to repeat a run.
void Particles::resetSystem() {
    particles_.clear();
    elapsed_ = toEmit_ = 0;
    emitting_ = true;
}

void Particles::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float Particles::vary(float value, float variance) {
    std::uniform_real_distribution<float> spread(-1, 1);
    return value + variance * spread(random_);
}

void Particles::emit() {
    Particle p;
    // Braces evaluate from left to right, so x takes its random value before y; seeded runs depend
    // on it.
    p.position = {vary(0, look_.positionVariance.x), vary(0, look_.positionVariance.y)};
    p.emittedAt = position();
    const float angle = vary(look_.angle, look_.angleVariance) * kRadiansPerDegree;
    const float speed = vary(look_.speed, look_.speedVariance);
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    // The lower bound keeps life above zero, since draw divides by it.
    p.life = std::max(0.05f, vary(look_.life, look_.lifeVariance));
    p.startSize = std::max(0.0f, vary(look_.startSize, look_.startSizeVariance));
    particles_.push_back(p);
}

void Particles::update(float dt) {
    if (dt <= 0) return;
    elapsed_ += dt;
    // The step that passes the duration emits nothing more, but particles already out live to
    // their end.
    if (look_.duration >= 0 && elapsed_ > look_.duration) emitting_ = false;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += look_.gravity * dt;
        if (look_.tangentialSpeed != 0) {
            // Turns the position about the emitter and leaves the velocity's direction alone. At
            // 0.1 turns per second a step of 0.5 seconds turns it by 18 degrees.
            const float turn = look_.tangentialSpeed * 2 * std::numbers::pi_v<float> * dt;
            const float c = std::cos(turn), s = std::sin(turn);
            p.position = {p.position.x * c - p.position.y * s, p.position.x * s + p.position.y * c};
        }
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!particles_.empty() || emitting_) markFrameDirty();
    if (!emitting_) return;
    // Fractions carry over between frames: a rate of 80 at 60 frames per second adds 1.33, so one
    // particle leaves and 0.33 waits for the next step.
    toEmit_ += look_.emissionRate * dt;
    while (toEmit_ >= 1 && int(particles_.size()) < look_.maxParticles) {
        emit();
        toEmit_ -= 1;
    }
    // Emissions owed while the system is full are dropped; otherwise they would pile up and burst
    // out once places came free.
    if (int(particles_.size()) >= look_.maxParticles) toEmit_ = 0;
}

void Particles::draw(Renderer& r, const Affine& world) {
    if (particles_.empty() || !texture_) return;
    const Color4 tint(displayedColor(), displayedOpacity());
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    const Vec2 origin = anchorInPoints();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float half = (p.startSize + (look_.endSize - p.startSize) * t) / 2;
        Color4 c = mix(look_.startColor, look_.endColor, t);
        c = {std::uint8_t(c.r * tint.r / 255), std::uint8_t(c.g * tint.g / 255), std::uint8_t(c.b * tint.b / 255),
             std::uint8_t(c.a * tint.a / 255)};
        // Undoes the emitter's moves since emission: if it went from x 10 to x 30, the particle is
        // shifted by -20 and appears to stay behind.
        const Vec2 trail = look_.followEmitter ? Vec2{} : p.emittedAt - position();
        const Vec2 at = origin + p.position + trail;
        const auto base = std::uint16_t(vertices.size());
        const Vec2 corners[4] = {{at.x - half, at.y - half},
                                 {at.x + half, at.y - half},
                                 {at.x + half, at.y + half},
                                 {at.x - half, at.y + half}};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const Vec2 w = world.apply(corners[i]);
            vertices.push_back({w.x, w.y, us[i], vs[i], c});
        }
        indices.insert(indices.end(), {base, std::uint16_t(base + 1), std::uint16_t(base + 2), base,
                                       std::uint16_t(base + 2), std::uint16_t(base + 3)});
        // Indices have 16 bits, so drawing stops after 16383 quads (65532 vertices); any further
        // particles go undrawn but are still simulated.
        if (vertices.size() + 4 > 65535) break;
    }
    r.drawTriangles(texture_.get(), vertices, indices, look_.blend);
}

}  // namespace eng
