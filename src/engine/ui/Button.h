#pragma once
// A pressable control. Selectable holds what buttons, toggles and sliders share: whether it can be
// used, and how its target graphic shows normal, pressed and disabled states (a tint, other sprites,
// a squeeze of the node).

#include <boost/describe/enum.hpp>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Graphic;

BOOST_DEFINE_ENUM_CLASS(Transition, None, ColorTint, SpriteSwap, Scale)

class Selectable : public Component, public PointerHandler {
public:
    void Describe(Fields& f) override;

    bool Interactable() const { return interactable; }
    /// Usable now: interactable itself, and no canvas group above it switches use off.
    bool InteractableInHierarchy() const;
    void SetInteractable(bool value);
    Graphic* TargetGraphic() const;
    /// Gives a sprite-swap button another look (a pooled button that changes its part): the sprite at
    /// rest, pressed and disabled. Shown at once.
    void SetSprites(Sprite normal, Sprite pressed, Sprite disabled);

    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent&) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnFieldsLoaded() override { Refresh(); }
    void Refresh();

    bool interactable = true;
    Transition transition = Transition::Scale;
    Ref<Graphic> targetGraphic;  // none: the graphic on the same node
    Color normalColor = Color::White();
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.62f, 0.62f, 0.62f, 1};
    Sprite pressedSprite;
    Sprite disabledSprite;
    float pressedScale = 0.94f;

private:
    bool pressed = false;
    Sprite normalSprite;
    bool normalSpriteKept = false;
};

class Button : public Selectable {
public:
    /// Raised on a click while the button can be used.
    Signal<> onClick;
    void OnPointerClick(PointerEvent&) override;
};

}  // namespace engine
