/*
 * Connects a canvas node to a SkeletonInstance: the described fields choose what is loaded and
 * played, Update advances it and Render draws it.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
ENGINE_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& f) {
    Graphic::Describe(f);
    f("skeleton", skeleton)("animation", animation)("loop", loop)("timeScale", timeScale);
}

void SkeletonGraphic::Awake() {
    Initialize();
}

// Once data is held this returns at once, so changing `skeleton` afterwards loads nothing here.
bool SkeletonGraphic::Initialize() {
    if (instance.Valid()) return true;
    if (skeleton.empty()) return false;
    SetSkeletonData(Skeletons::Load(skeleton));
    return instance.Valid();
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    instance.Start(std::move(data), animation, loop);
}

void SkeletonGraphic::Update() {
    instance.Update(Time::DeltaTime(), timeScale);
}

void SkeletonGraphic::Render(DrawList& list, const glm::mat3& localToScreen, float alpha) {
    Color tint = color;
    // A colour alpha of 0.8 under an `alpha` of 0.5 draws at 0.4; at zero the draw is skipped.
    tint.a *= alpha;
    if (tint.a > 0) instance.Render(list, localToScreen, tint);
}

}  // namespace engine
