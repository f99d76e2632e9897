#pragma once
// One figure's moving state over a shared SkeletonData: every bone's local pose and the world
// transforms that follow from it, and every slot's attachment and colour. Animation states write the
// local pose; renderers read the world transforms. "World" here is the skeleton's own space in canvas
// units; the component that owns the skeleton places that space on its node.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
    int attachment = -1;  // index into SkeletonData::attachments
    Color color;
};

/// A whole local pose, with marks for the channels an animation has keyed (mixing needs them).
struct Pose {
    enum Channel : std::uint8_t { Rotate = 1, Translate = 2, Scale = 4, Attachment = 8, Tint = 16 };
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<std::uint8_t> boneKeys, slotKeys;

    static Pose Setup(const SkeletonData& data);
    /// Between `from` (t = 0) and `to` (t = 1). An attachment follows `to` where `to` keys it.
    static void Blend(const Pose& from, const Pose& to, float t, Pose& out);
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }
    const Pose& SetupPose() const { return setup; }
    /// The local pose; write it, then call UpdateWorldTransform.
    Pose& Local() { return local; }
    const Pose& Local() const { return local; }
    void UpdateWorldTransform();

    /// Bone to skeleton space (valid after UpdateWorldTransform).
    const glm::mat3& BoneWorld(int bone) const { return world[static_cast<std::size_t>(bone)]; }
    glm::vec2 BoneWorldPosition(int bone) const;
    /// The bone's x axis direction in skeleton space, degrees.
    float BoneWorldRotation(int bone) const;
    /// Shows a sprite in a slot by name (nothing for an empty name), in this figure's setup pose too, so
    /// that it stays until an animation keys the slot; false when the slot is unknown.
    bool SetAttachment(std::string_view slot, std::string_view sprite);
    /// The sprite name a slot shows now; empty for none.
    std::string_view AttachmentName(int slot) const;

private:
    std::shared_ptr<const SkeletonData> data;
    Pose setup;
    Pose local;
    std::vector<glm::mat3> world;
    std::vector<std::string> extraAttachments;  // names set by code that the data does not list
};

/// Writes an animation at `time` (seconds into it) over `pose`: keyed channels become the setup pose
/// changed by the keys, and are marked; unkeyed channels stay as they are.
void ApplyAnimation(const AnimationData& animation, float time, const Pose& setup, Pose& pose);

}  // namespace engine
