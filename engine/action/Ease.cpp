/*
 * Maps progress to eased progress with one formula per curve, picked by applyEase(). The functions
 * keep no state. The end points matter most, since an animation should start at 0 and land on 1,
 * so curves whose formula misses an end treat it apart.
 */
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of the same steepness, since 7.5625 is 2.75 squared. Neighbours meet at 1: at t =
// 2/2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Each half covers half the range; both meet at 0.5 when t is 0.5.
float backInOut(float t) {
    constexpr float s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float elasticOut(float t) {
    // At t = 1 the formula gives about 1.0005, so the ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) + 1;
}

// With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875: the second half mirrors the first.
float powerInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}
}  // namespace

float applyEase(Ease ease, float t, float rate) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::CubicOut:
            return (t - 1) * (t - 1) * (t - 1) + 1;
        case Ease::ExpoOut:
            // The power alone would stop at 1 - 1/1024.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Ease::BackIn:
            // Dips below zero first: 0.5 gives about -0.088.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::BackOut: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::BackInOut:
            return backInOut(t);
        case Ease::ElasticOut:
            return elasticOut(t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::In:
            // A negative base with a fractional exponent would give NaN.
            return std::pow(std::max(t, 0.0f), rate);
        case Ease::Out:
            // A rate of zero or less has no usable inverse and counts as finished throughout.
            return rate > 0 ? std::pow(std::max(t, 0.0f), 1 / rate) : 1;
        case Ease::InOut:
            return powerInOut(std::clamp(t, 0.0f, 1.0f), rate);
    }
    return t;
}

}  // namespace eng
