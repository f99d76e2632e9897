/*
 * Plays one figure and turns its slots into textured quads. The skeleton and its animation state
 * are created and dropped together, so testing either one tells whether there is data. Update
 * advances the state, Pose carries the result over to the bones, and Render and Bounds read the
 * bones as they were last posed. Data that arrives while the state is updating waits until that
 * update has returned.
 */
#include "engine/anim/SkeletonInstance.h"

namespace engine {

namespace {

/// The corners of a sprite held at its pivot: bottom-left, top-left, top-right, bottom-right.
std::array<glm::vec2, 4> Corners(const Sprite& sprite) {
    const glm::vec2 size = sprite.Size();
    // A 100 by 50 sprite with pivot (0.5, 0) spans (-50, 0) to (50, 50), so the pivot lands on the
    // bone's origin.
    const glm::vec2 min = -sprite.Pivot() * size;
    const glm::vec2 max = min + size;
    return {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    // The third component of 1 makes the matrix's translation count.
    return glm::vec2(m * glm::vec3(p, 1));
}

}  // namespace

void SkeletonInstance::SetData(std::shared_ptr<const SkeletonData> data) {
    if (updating) {
        // A listener of the running state asked for this: swap once the state has finished its update.
        pendingData = std::move(data);
        return;
    }
    skeleton.reset();
    state.reset();
    // The cache is keyed by attachment index, and the same index can mean another sprite name in
    // the new data.
    sprites.clear();
    if (!data) return;
    skeleton.emplace(data);
    state.emplace(data);
}

void SkeletonInstance::Start(std::shared_ptr<const SkeletonData> data, const std::string& animation,
                             bool loop) {
    SetData(std::move(data));
    if (!Valid()) return;
    if (!animation.empty()) State()->SetAnimation(0, animation, loop);
    Pose();
}

void SkeletonInstance::Update(float seconds, float timeScale) {
    if (state) state->timeScale = timeScale;
    Update(seconds);
}

void SkeletonInstance::Update(float seconds) {
    if (!state) return;
    updating = true;
    state->Update(seconds);
    updating = false;
    // The outer optional tells a request for null data, which empties the figure, from no request
    // at all.
    if (pendingData) {
        auto data = std::move(*pendingData);
        pendingData.reset();
        SetData(std::move(data));
        return;
    }
    Pose();
}

void SkeletonInstance::Pose() {
    if (!state) return;
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

// The name is looked up through the slot, so `slot` must be showing `attachment` at the time of
// the call. The returned reference lasts only until a later call grows the vector or the data is
// replaced.
const Sprite& SkeletonInstance::SpriteOf(int attachment, int slot) {
    const auto index = static_cast<std::size_t>(attachment);
    if (sprites.size() <= index) sprites.resize(index + 1);
    if (!sprites[index]) sprites[index] = Sprites::Find(skeleton->AttachmentName(slot));
    return *sprites[index];
}

void SkeletonInstance::Render(DrawList& list, const glm::mat3& toScreen, Color tint) {
    if (!skeleton) return;
    const SkeletonData& data = skeleton->Data();
    const auto& slots = skeleton->Local().slots;
    // Consecutive slots on the same page go out as one mesh.
    const void* texture = nullptr;
    const Texture* current = nullptr;
    mesh.Clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].attachment < 0 || slots[i].color.a <= 0) continue;
        const Sprite& sprite = SpriteOf(slots[i].attachment, static_cast<int>(i));
        if (!sprite) continue;
        // A change of texture closes the mesh gathered so far, which keeps the slot order: pages
        // A, A, B, A go out as three meshes.
        if (current && sprite.GetTexture().Id() != texture) {
            list.Add(*current, mesh, toScreen, tint);
            mesh.Clear();
        }
        current = &sprite.GetTexture();
        texture = current->Id();
        const glm::mat3& bone = skeleton->BoneWorld(data.slots[i].bone);
        const auto uv = sprite.Uv();
        std::array<glm::vec2, 4> corners = Corners(sprite);
        for (glm::vec2& corner : corners) corner = Apply(bone, corner);
        // Texture corners follow the order of Corners: uv[3] belongs to the bottom edge and uv[1]
        // to the top.
        mesh.AddQuad(corners,
                     {glm::vec2(uv[0], uv[3]), glm::vec2(uv[0], uv[1]), glm::vec2(uv[2], uv[1]),
                      glm::vec2(uv[2], uv[3])},
                     slots[i].color);
    }
    // The last run has no following slot to close it; `current` is still null when no slot was
    // drawn.
    if (current) list.Add(*current, mesh, toScreen, tint);
}

bool SkeletonInstance::Bounds(glm::vec2& min, glm::vec2& max) {
    if (!skeleton) return false;
    bool any = false;
    // The box starts inside out so that the first corner replaces both ends. It stays that way
    // when the result is false for want of a shown sprite.
    min = glm::vec2(1e30f);
    max = glm::vec2(-1e30f);
    const auto& slots = skeleton->Local().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Unlike Render, this also counts slots whose colour is fully transparent.
        if (slots[i].attachment < 0) continue;
        const Sprite& sprite = SpriteOf(slots[i].attachment, static_cast<int>(i));
        if (!sprite) continue;
        const glm::mat3& bone = skeleton->BoneWorld(skeleton->Data().slots[i].bone);
        for (const glm::vec2 corner : Corners(sprite)) {
            const glm::vec2 p = Apply(bone, corner);
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        any = true;
    }
    return any;
}

}  // namespace engine
