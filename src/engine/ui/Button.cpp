/*
 * Turns pointer events and field changes into the look of a control, and clicks into a signal. A
 * press, a release or a new interactable flag ends in Refresh, which works out the whole look
 * again from the current flags. Presses and clicks ask InteractableInHierarchy, so a canvas group
 * can block them, while the look follows the control's own flag.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
ENGINE_COMPONENT(Button);

void Selectable::Describe(Fields& f) {
    f("interactable", interactable)("transition", transition)("targetGraphic", targetGraphic)(
        "normalColor", normalColor)("pressedColor", pressedColor)("disabledColor", disabledColor)(
        "pressedSprite", pressedSprite)("disabledSprite", disabledSprite)("pressedScale", pressedScale);
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return GetNode().GetComponent<Graphic>();
}

bool Selectable::InteractableInHierarchy() const {
    if (!interactable) return false;
    // The walk starts at the control's own node. One enabled group with interactable off is enough
    // to block; disabled groups don't count.
    for (const Node* at = &GetNode(); at; at = at->Parent())
        if (const CanvasGroup* group = at->GetComponent<CanvasGroup>();
            group && group->ActiveAndEnabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Forget the press, or the control would look pressed when it is switched on again.
    if (!value) pressed = false;
    Refresh();
}

void Selectable::SetSprites(Sprite normal, Sprite pressed, Sprite disabled) {
    normalSprite = std::move(normal);
    // Marks the resting sprite as known, so that Refresh doesn't replace it with what the image
    // shows.
    normalSpriteKept = true;
    pressedSprite = std::move(pressed);
    disabledSprite = std::move(disabled);
    if (auto* image = dynamic_cast<Image*>(TargetGraphic())) image->SetSprite(normalSprite);
    Refresh();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!InteractableInHierarchy()) return;
    pressed = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEvent&) {
    // There is no usability check here: a group switched off during a press would otherwise leave
    // the control stuck as pressed.
    pressed = false;
    Refresh();
}

void Selectable::Refresh() {
    Graphic* graphic = TargetGraphic();
    // The first Refresh that finds an image keeps its sprite as the resting look, before the swap
    // below can overwrite it.
    if (auto* image = dynamic_cast<Image*>(graphic); image && !normalSpriteKept) {
        normalSprite = image->GetSprite();
        normalSpriteKept = true;
    }
    switch (transition) {
        case Transition::None: break;
        case Transition::ColorTint:
            if (graphic)
                graphic->SetColor(!interactable ? disabledColor : pressed ? pressedColor : normalColor);
            break;
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(graphic)) {
                // A state that has no sprite of its own falls back to the resting one.
                const Sprite& state = !interactable && disabledSprite ? disabledSprite
                                      : pressed && pressedSprite      ? pressedSprite
                                                                      : normalSprite;
                image->SetSprite(state);
            }
            break;
        case Transition::Scale:
            // Pressed buttons squeeze a little; disabled ones turn grey so that the state is visible.
            GetNode().SetScale(glm::vec2(pressed ? pressedScale : 1.0f));
            if (graphic) graphic->SetColor(interactable ? normalColor : disabledColor);
            break;
    }
}

void Button::OnPointerClick(PointerEvent&) {
    if (InteractableInHierarchy() && ActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
