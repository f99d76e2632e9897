/*
 * Shows a tip at a node or at a fixed position by setting the alpha of its canvas group, and hides
 * it by timer or tap. Both SetTarget forms end in StartAni, which restarts the one timer, while
 * Update moves the tip along with its target and watches for taps.
 */
#include "guide/GuideTipAniContro.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(GuideTipAniContro);

void GuideTipAniContro::Start() {
    canvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = 0;
}

void GuideTipAniContro::Update() {
    UpdateGuide();
}

void GuideTipAniContro::SetTarget(engine::Node* node, bool isWorldPos, float time) {
    worldPos = isWorldPos;
    if (!canvasGroup) canvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = 1;
    _target = node;
    StartAni(time);
}

void GuideTipAniContro::SetTarget(glm::vec2 position, bool isWorldPos, float time) {
    // The null target stops any earlier following, which would overwrite the position set below in
    // the next update.
    SetTarget(nullptr, isWorldPos, time);
    GetNode().SetWorldPosition(position);
}

void GuideTipAniContro::StartAni(float time) {
    // Without this stop the timer of an earlier tip would hide the new one too soon.
    AniCo.Stop();
    AniCo = engine::Forget(DailyClose(time), AsOwner());
}

engine::Task<> GuideTipAniContro::DailyClose(float time) {
    GetNode().SetAsLastSibling();
    if (!canvasGroup || time < 0) co_return;
    co_await engine::Seconds(time);
    canvasGroup->alpha = 0;
    _target = nullptr;
}

void GuideTipAniContro::UpdateGuide() {
    // A target that is not given as a world position is kept but not followed.
    if (_target && worldPos) GetNode().SetWorldPosition(_target->WorldPosition());
    if (engine::Input::PointerDownThisFrame()) DoFade();
}

void GuideTipAniContro::DoFade() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

float GuideTipAniContro::Alpha() const {
    return canvasGroup ? canvasGroup->alpha : 0;
}
