#pragma once
// The stall in the shop scene: a tap opens the skill panel.

#include "engine/scene/Component.h"

class Stall : public engine::Component {
protected:
    void Start() override;
};
