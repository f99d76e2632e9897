/*
 * Turns linear progress into eased progress. One In curve is written per family, and EaseValue
 * picks the family and the variant from the enum's number, deriving Out by turning the curve
 * around and InOut by joining two half-size copies. The order of the families table must therefore
 * match the order of Ease.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;  // a 10 % overshoot of Back
constexpr float elasticPeriod = 0.3f;      // of one swing, as a share of the tween

using Curve = float (*)(float);

float InSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at 0, so the start is pinned.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    return t * t * ((backOvershoot + 1) * t - backOvershoot);
}
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float shift = elasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * (2 * pi) / elasticPeriod);
}
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // Each later piece moves t to the middle of its arc; neighbouring arcs meet at 1, the floor of
    // the bounce.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Out and InOut of every family follow from its In curve.
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr Curve families[] = {InSine, InQuad, InCubic, InQuart,   InQuint,
                              InExpo, InCirc, InBack,  InElastic, InBounce};

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // Linear has no family, hence the - 1. OutCubic is 8, so index 7 gives family 2 (InCubic) and
    // variant 1 (Out).
    const int index = static_cast<int>(ease) - 1;
    const Curve in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return Out(in, t);
        default: return InOut(in, t);
    }
}

}  // namespace engine
