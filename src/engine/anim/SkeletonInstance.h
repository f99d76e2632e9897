#pragma once
// What a skeletal figure needs whichever way it is shown: its data, its skeleton, its animation state
// and the sprites of its attachments. SkeletonAnimation (in the world) and SkeletonGraphic (on a canvas)
// each own one, so both play and draw the same way.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class SkeletonInstance {
public:
    /// Takes a skeleton (null empties the instance).
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool Valid() const { return skeleton.has_value(); }
    Skeleton* GetSkeleton() { return skeleton ? &*skeleton : nullptr; }
    AnimationState* State() { return state ? &*state : nullptr; }
    /// Takes a skeleton, starts `animation` (none when empty) on track 0 and poses the bones: what both
    /// skeleton components do when given their data.
    void Start(std::shared_ptr<const SkeletonData> data, const std::string& animation, bool loop);

    /// Advances the animation state and poses the bones.
    void Update(float seconds);
    /// Update at this speed: the state's time scale is set first.
    void Update(float seconds, float timeScale);
    /// Poses the bones from the state without advancing time.
    void Pose();
    /// Draws the slots in order; `toScreen` takes skeleton units to window pixels.
    void Render(DrawList& list, const glm::mat3& toScreen, Color tint);
    /// Bounds of the shown attachments in skeleton units; false when nothing is shown.
    bool Bounds(glm::vec2& min, glm::vec2& max);

private:
    const Sprite& SpriteOf(int attachment, int slot);

    std::optional<Skeleton> skeleton;
    std::optional<AnimationState> state;
    bool updating = false;  // inside state->Update, whose listeners may ask for new data
    std::optional<std::shared_ptr<const SkeletonData>> pendingData;
    std::vector<std::optional<Sprite>> sprites;  // by attachment index, looked up on first use
    Mesh mesh;
};

}  // namespace engine
