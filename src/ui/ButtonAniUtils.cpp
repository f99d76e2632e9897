/*
 * Scales a node up on pointer enter and back on exit, and passes each pointer event to its
 * optional action. A hook installed at static initialisation adds the component to buttons bound
 * through ExtendUtil.
 */
#include "ui/ButtonAniUtils.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/ExtendUtil.h"

ENGINE_COMPONENT(ButtonAniUtils);

namespace {

// Every button that ExtendUtil binds gets the press animation, growing only when asked to.
[[maybe_unused]] const bool pressAnimationInstalled = [] {
    ExtendUtil::SetPressAnimationHook(
        [](engine::Node& node, bool isScale) { node.GetOrAddComponent<ButtonAniUtils>().isScale = isScale; });
    return true;
}();

}  // namespace

void ButtonAniUtils::Describe(engine::Fields& f) {
    f("isScale", isScale)("Scala", Scala)("coefficient", coefficient)("time", time);
}

void ButtonAniUtils::ScaleTo(glm::vec2 target) {
    // Stops the previous tween first, so a quick enter and exit do not leave two tweens writing
    // the same scale.
    scaling.Kill();
    scaling = engine::NodeTweens::Scale(GetNode(), target, time);
}

void ButtonAniUtils::Run(const Action& action, engine::PointerEvent& event) {
    if (action) action(GetNode(), event);
}

void ButtonAniUtils::OnPointerEnter(engine::PointerEvent& event) {
    // Multiplies the resting scale, not the current one, so repeated enters do not build up: 1
    // goes to 1.1 each time.
    if (isScale) ScaleTo(Scala * coefficient);
    Run(enter, event);
}

void ButtonAniUtils::OnPointerExit(engine::PointerEvent& event) {
    if (isScale) ScaleTo(Scala);
    Run(exit, event);
}

void ButtonAniUtils::OnPointerClick(engine::PointerEvent& event) {
    Run(click, event);
}

void ButtonAniUtils::OnPointerDown(engine::PointerEvent& event) {
    Run(down, event);
}

void ButtonAniUtils::OnPointerUp(engine::PointerEvent& event) {
    Run(up, event);
}

void ButtonAniUtils::OnDisable() {
    // The tween must stop before the scale is reset, or it could overwrite it.
    scaling.Kill();
    GetNode().SetScale(Scala);
}
