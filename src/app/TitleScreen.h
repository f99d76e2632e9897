#pragma once
// The title screen's behaviour: the start button answers a tap. The shop itself opens from here once
// the game's screens exist.

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

class TitleScreen : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("start", start)("hint", hint); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> start;
    engine::Ref<engine::Text> hint;
};

}  // namespace app
