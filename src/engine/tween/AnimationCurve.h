#pragma once
// A curve drawn through keyframes, each with a value and the slopes coming in and going out; between
// two keys it is a cubic Hermite spline. Tweens use it as a hand-made ease (time and value 0 to 1),
// templates as any value over time. Outside its keys the curve keeps the first or last value.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per unit of time
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// From (0, 0) to (1, 1) with flat ends: 3t² − 2t³.
    static AnimationCurve EaseInOut();
    /// From (0, 0) to (1, 1) in a straight line.
    static AnimationCurve Linear();

    /// Value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> keys;
};

}  // namespace engine
