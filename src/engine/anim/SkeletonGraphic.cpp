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

bool SkeletonGraphic::Initialize() {
    if (instance.Valid()) return true;
    if (skeleton.empty()) return false;
    SetSkeletonData(Skeletons::Load(skeleton));
    return instance.Valid();
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    instance.SetData(std::move(data));
    if (!instance.Valid()) return;
    if (!animation.empty()) instance.State()->SetAnimation(0, animation, loop);
    instance.Pose();
}

void SkeletonGraphic::Update() {
    if (AnimationState* state = instance.State()) state->timeScale = timeScale;
    instance.Update(Time::DeltaTime());
}

void SkeletonGraphic::Render(DrawList& list, const glm::mat3& localToScreen, float alpha) {
    Color tint = color;
    tint.a *= alpha;
    if (tint.a > 0) instance.Render(list, localToScreen, tint);
}

}  // namespace engine
