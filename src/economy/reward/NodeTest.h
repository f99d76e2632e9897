#pragma once
// A scene component for trying the full-screen advert by hand: placed in a scene with a button, it
// puts its own play rule on the full-screen kind in place of the game's (every third offer whose first
// argument is 1 shows the advert), and each tap of the button offers one full-screen advert with the
// current reward kind. Nothing in the game's own scenes holds it.

#include <any>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class NodeTest : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    int count = 0;  // offers with the first argument 1 since the last full-screen advert

    void Describe(engine::Fields& f) override { f("button", button); }

    /// The play rule: counts an offer whose first argument is 1; shows once the count passes 2.
    bool PlayRule(const std::any& first);
    /// The clear rule, run as the advert is shown: the count starts again.
    void ClearRule();

protected:
    void Start() override;
};
