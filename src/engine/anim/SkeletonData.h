#pragma once
// The read-only description of a skeletal figure, loaded from a `*.skeleton.json` file: bones in a
// tree, slots that hang sprites on bones in draw order, and named animations made of key lists per
// bone and per slot plus timed events. Many figures share one SkeletonData; their moving state lives in
// Skeleton and AnimationState. Lengths are canvas units, angles degrees counter-clockwise, y up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {

/// How a value moves from one key to the next.
enum class CurveType { Linear, Stepped, Bezier };

struct Curve {
    CurveType type = CurveType::Linear;
    // Bezier: the two inner control points of a curve from (0, 0) to (1, 1), x is time, y is progress.
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    /// Progress in value at progress `t` in time, both 0 to 1.
    float Apply(float t) const;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;  // for tools and debugging; the pose does not use it
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // index into SkeletonData::attachments; -1 shows nothing
    Color color;
};

struct FloatKey {
    float time = 0;
    float value = 0;
    Curve curve;  // towards the next key
};
struct Vec2Key {
    float time = 0;
    glm::vec2 value{0, 0};
    Curve curve;
};
struct ColorKey {
    float time = 0;
    Color color;
    Curve curve;
};
struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

/// Keys of one bone, relative to its setup pose: degrees added, offsets added, scales multiplied.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

/// A named moment of an animation that listeners hear when playback passes it.
struct EventData {
    std::string name;
    float time = 0;
    std::string text;  // optional payload
};

struct AnimationData {
    std::string name;
    float duration = 0;  // seconds; the last key or event unless the file says otherwise
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventData> events;  // by time
};

struct MixData {
    std::string from, to;
    float duration = 0;
};

struct SkeletonData {
    std::string file;  // where it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> attachments;  // sprite names that slots and keys refer to by index
    std::vector<AnimationData> animations;
    float defaultMix = 0;  // seconds of crossfade between any two animations
    std::vector<MixData> mixes;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    /// The crossfade time from one animation to another: a pair's own, else the default.
    float MixDuration(std::string_view from, std::string_view to) const;
};

namespace Skeletons {

struct Parsed {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // "<file>: <place>: <problem>"
};

/// Reads skeleton JSON; `file` names it in errors, which name the JSON path of the problem.
Parsed Parse(std::string_view json, std::string_view file);
/// The skeleton at a resource path ("Figures/Test" for assets/Figures/Test.skeleton.json), shared
/// between callers. Null, with an error line naming the file and the place, when missing or malformed.
std::shared_ptr<const SkeletonData> Load(std::string_view path);
/// Forgets loaded skeletons (tests, and after assets change).
void ClearCache();

}  // namespace Skeletons

}  // namespace engine
