/*
 * Ties a SkeletonInstance to a world node. Awake loads the named data and starts the chosen
 * animation, Update advances it by the frame time and timeScale, and Render and Bounds place it
 * through the same SkeletonToWorld matrix, so the bounds match what is drawn.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& f) {
    Renderer::Describe(f);
    f("skeleton", skeleton)("animation", animation)("loop", loop)("timeScale", timeScale)("color", color);
}

void SkeletonAnimation::Awake() {
    Initialize();
}

bool SkeletonAnimation::Initialize() {
    if (instance.Valid()) return true;
    if (skeleton.empty()) return false;
    SetSkeletonData(Skeletons::Load(skeleton));
    return instance.Valid();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Reads `animation` and `loop` at this moment, so they should be set before the data is handed
    // over.
    instance.Start(std::move(data), animation, loop);
}

void SkeletonAnimation::Update() {
    instance.Update(Time::DeltaTime(), timeScale);
}

glm::mat3 SkeletonAnimation::SkeletonToWorld() const {
    glm::mat3 scale(1.0f / Screen::unitsPerWorldUnit);
    scale[2][2] = 1;
    return GetNode().LocalToWorld() * scale;
}

void SkeletonAnimation::Render(DrawList& list, const glm::mat3& worldToScreen) {
    instance.Render(list, worldToScreen * SkeletonToWorld(), color);
}

bool SkeletonAnimation::Bounds(glm::vec2& min, glm::vec2& max) const {
    glm::vec2 lo, hi;
    // On failure min and max are left untouched.
    if (!instance.Bounds(lo, hi)) return false;
    const glm::mat3 toWorld = SkeletonToWorld();
    min = glm::vec2(1e30f);
    max = glm::vec2(-1e30f);
    // A turned node can make any corner the outermost, so all four are transformed: a box turned
    // by 45 degrees has its lowest x at a corner other than the one it had before.
    for (const glm::vec2 corner : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
        const glm::vec2 p(toWorld * glm::vec3(corner, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return true;
}

}  // namespace engine
