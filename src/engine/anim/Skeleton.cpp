/*
 * Turns bone and slot poses into matrices and visible sprites, and works out those poses from
 * animation keys. ApplyAnimation writes keyed channels into a pose relative to the setup pose,
 * Pose::Blend mixes two poses, and UpdateWorldTransform then chains each local matrix onto its
 * parent's. The world matrices are not refreshed by a change to the local pose, so that last call
 * must follow the writes and precede any reading of bone positions.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

// The columns are the bone's x axis, its y axis and its origin. With rotation 90 and scaleX 2 the
// x axis becomes (0, 2), so a child at x = 10 lands 20 units along the parent's y.
glm::mat3 LocalMatrix(const BonePose& pose) {
    const float radians = glm::radians(pose.rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    // Translate * rotate * scale, column-major.
    return glm::mat3(glm::vec3(c * pose.scaleX, s * pose.scaleX, 0),
                     glm::vec3(-s * pose.scaleY, c * pose.scaleY, 0), glm::vec3(pose.x, pose.y, 1));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// The index of the last key at or before `time`, or -1 before the first.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. The search finds the first key later than `time`, and the one
    // before it is the answer; among keys of equal time the last one wins, so times 0, 1, 1, 2
    // give index 2 at time 1.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

/// Value of a key list at `time`, through `mix(a, b, t)` between neighbouring keys.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float time, Get get, Mix mix) {
    // The list must not be empty. Outside the keys the first or last value holds. Between two keys
    // the earlier one's curve shapes the mix: with linear keys of 10 at 1 s and 30 at 3 s, time
    // 1.5 gives t = 0.25 and the value 15.
    const int i = KeyAt(keys, time);
    if (i < 0) return get(keys.front());
    if (i + 1 >= static_cast<int>(keys.size())) return get(keys.back());
    const Key& a = keys[static_cast<std::size_t>(i)];
    const Key& b = keys[static_cast<std::size_t>(i) + 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    return mix(get(a), get(b), a.curve.Apply(t));
}

}  // namespace

Pose Pose::Setup(const SkeletonData& data) {
    Pose pose;
    for (const BoneData& bone : data.bones)
        pose.bones.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    for (const SlotData& slot : data.slots) pose.slots.push_back({slot.attachment, slot.color});
    // No channel counts as keyed until ApplyAnimation marks it.
    pose.boneKeys.assign(pose.bones.size(), 0);
    pose.slotKeys.assign(pose.slots.size(), 0);
    return pose;
}

// Both poses must come from the same skeleton: `from` is indexed by the sizes of `to`.
void Pose::Blend(const Pose& from, const Pose& to, float t, Pose& out) {
    out.bones.resize(to.bones.size());
    out.slots.resize(to.slots.size());
    out.boneKeys.resize(to.boneKeys.size());
    out.slotKeys.resize(to.slotKeys.size());
    for (std::size_t i = 0; i < to.bones.size(); ++i) {
        const BonePose& a = from.bones[i];
        const BonePose& b = to.bones[i];
        // The shorter way round, so that a mix from 350 to 10 degrees turns 20 degrees, not 340.
        float turn = std::remainder(b.rotation - a.rotation, 360.0f);
        // The angle is not wrapped: halfway from 350 to 10 it is 360, which gives the same matrix
        // as 0.
        out.bones[i] = {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), a.rotation + turn * t,
                        Lerp(a.scaleX, b.scaleX, t), Lerp(a.scaleY, b.scaleY, t)};
        // A channel keyed on either side counts as keyed in the mix.
        out.boneKeys[i] = from.boneKeys[i] | to.boneKeys[i];
    }
    for (std::size_t i = 0; i < to.slots.size(); ++i) {
        const bool toKeys = to.slotKeys[i] & Attachment;
        // Attachments cannot be interpolated. One keyed by `to` switches at once; otherwise the
        // old one stays until the mix is complete.
        out.slots[i].attachment = toKeys || t >= 1 ? to.slots[i].attachment : from.slots[i].attachment;
        out.slots[i].color = Lerp(from.slots[i].color, to.slots[i].color, t);
        out.slotKeys[i] = from.slotKeys[i] | to.slotKeys[i];
    }
}

// Members are initialised in the order of their declaration, and the later ones read `data`, so it
// must stay declared first. The pointer must not be null.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData)
    : data(std::move(skeletonData)), setup(Pose::Setup(*data)), local(setup), world(data->bones.size()) {
    UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, so one pass suffices.
    for (std::size_t i = 0; i < data->bones.size(); ++i) {
        const glm::mat3 own = LocalMatrix(local.bones[i]);
        const int parent = data->bones[i].parent;
        // A negative parent marks a root, whose local matrix is already its world matrix.
        world[i] = parent < 0 ? own : world[static_cast<std::size_t>(parent)] * own;
    }
}

glm::vec2 Skeleton::BoneWorldPosition(int bone) const {
    const glm::mat3& m = BoneWorld(bone);
    return {m[2].x, m[2].y};
}

float Skeleton::BoneWorldRotation(int bone) const {
    const glm::mat3& m = BoneWorld(bone);
    // The angle comes from the transformed x axis and lies between -180 and 180 degrees. A
    // negative scaleX flips that axis and so turns the result by half a turn.
    return glm::degrees(std::atan2(m[0].y, m[0].x));
}

// The shared data is const, so names it lacks go into this figure's extraAttachments and are
// numbered after the shared ones: with 5 names in the data, the first extra is 5 and the second 6.
bool Skeleton::SetAttachment(std::string_view slot, std::string_view sprite) {
    const int index = data->FindSlot(slot);
    if (index < 0) return false;
    int attachment = -1;
    if (!sprite.empty()) {
        const auto& names = data->attachments;
        if (const auto found = std::find(names.begin(), names.end(), sprite); found != names.end()) {
            attachment = static_cast<int>(found - names.begin());
        } else {
            const auto extra = std::find(extraAttachments.begin(), extraAttachments.end(), sprite);
            // For a new name the search ends at end(), the very position it is about to take. The
            // index is worked out before the append, which may invalidate the iterators.
            attachment =
                static_cast<int>(names.size() + static_cast<std::size_t>(extra - extraAttachments.begin()));
            if (extra == extraAttachments.end()) extraAttachments.emplace_back(sprite);
        }
    }
    // ApplyAnimation falls back on the setup pose before a slot's first key, so the setup needs
    // the new sprite as well as the local pose.
    setup.slots[static_cast<std::size_t>(index)].attachment = attachment;
    local.slots[static_cast<std::size_t>(index)].attachment = attachment;
    return true;
}

// Undoes the numbering of SetAttachment. The view points at the stored name, so it should not be
// kept across a SetAttachment call that may grow extraAttachments.
std::string_view Skeleton::AttachmentName(int slot) const {
    const int attachment = local.slots[static_cast<std::size_t>(slot)].attachment;
    if (attachment < 0) return {};
    const auto index = static_cast<std::size_t>(attachment);
    if (index < data->attachments.size()) return data->attachments[index];
    return extraAttachments[index - data->attachments.size()];
}

void ApplyAnimation(const AnimationData& animation, float time, const Pose& setup, Pose& pose) {
    for (const BoneTimeline& timeline : animation.bones) {
        const auto b = static_cast<std::size_t>(timeline.bone);
        const BonePose& base = setup.bones[b];
        BonePose& out = pose.bones[b];
        if (!timeline.rotate.empty()) {
            // Keys are added to the setup value and not to the current pose, so applying an
            // animation each frame does not pile up: a setup rotation of 30 with a key of 45 gives
            // 75 every time.
            out.rotation =
                base.rotation + Sample(
                                    timeline.rotate, time, [](const FloatKey& k) { return k.value; },
                                    [](float a, float c, float t) { return Lerp(a, c, t); });
            pose.boneKeys[b] |= Pose::Rotate;
        }
        const auto vec = [](const Vec2Key& k) { return k.value; };
        const auto mixVec = [](glm::vec2 a, glm::vec2 c, float t) { return a + (c - a) * t; };
        if (!timeline.translate.empty()) {
            const glm::vec2 offset = Sample(timeline.translate, time, vec, mixVec);
            out.x = base.x + offset.x;
            out.y = base.y + offset.y;
            pose.boneKeys[b] |= Pose::Translate;
        }
        if (!timeline.scale.empty()) {
            const glm::vec2 factor = Sample(timeline.scale, time, vec, mixVec);
            // Scale keys are factors on the setup scale: 2 with a key of 0.5 gives 1.
            out.scaleX = base.scaleX * factor.x;
            out.scaleY = base.scaleY * factor.y;
            pose.boneKeys[b] |= Pose::Scale;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        const auto s = static_cast<std::size_t>(timeline.slot);
        if (!timeline.attachment.empty()) {
            // Before its first key a slot shows its setup attachment.
            const int i = KeyAt(timeline.attachment, time);
            pose.slots[s].attachment = i < 0 ? setup.slots[s].attachment
                                             : timeline.attachment[static_cast<std::size_t>(i)].attachment;
            pose.slotKeys[s] |= Pose::Attachment;
        }
        if (!timeline.color.empty()) {
            // Unlike bone keys, colour keys replace the setup colour outright.
            pose.slots[s].color = Sample(
                timeline.color, time, [](const ColorKey& k) { return k.color; },
                [](const Color& a, const Color& c, float t) { return Lerp(a, c, t); });
            pose.slotKeys[s] |= Pose::Tint;
        }
    }
}

}  // namespace engine
