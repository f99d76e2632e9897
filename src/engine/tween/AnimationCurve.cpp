/*
 * Keeps keys in time order and blends between the two around a given time. The constructors sort
 * and AddKey inserts in place, so Evaluate can find its pair by binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : keys(std::move(list)) {
    // Stable, so keys of equal time keep their given order and form a jump from the first one's
    // value to the last one's.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut() {
    return {{0, 0, 0, 0}, {1, 1, 0, 0}};
}
AnimationCurve AnimationCurve::Linear() {
    return {{0, 0, 1, 1}, {1, 1, 1, 1}};
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float time, const Keyframe& other) { return time < other.time; });
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // These two returns also ensure that the search below has a key on both sides of the time.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    // With EaseInOut's keys, s = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const float s2 = s * s, s3 = s2 * s;
    // Hermite basis; the tangents are per unit of time, so they are scaled to the span.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
