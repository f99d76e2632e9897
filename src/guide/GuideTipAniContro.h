#pragma once
// A tip that follows a target and fades out after a delay or at the next tap (a negative delay keeps
// it until the tap). Offered to any screen that wants a pointer of its own; the guide overlay uses
// its own tip bubble.

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

class GuideTipAniContro : public engine::Component {
public:
    void SetTarget(engine::Node* node, bool isWorldPos, float time);
    void SetTarget(glm::vec2 position, bool isWorldPos, float time);
    void StartAni(float time);
    void UpdateGuide();
    void DoFade();
    float Alpha() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task<> DailyClose(float time);

    engine::Ref<engine::Node> _target;
    bool worldPos = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::TaskHandle AniCo;
};
