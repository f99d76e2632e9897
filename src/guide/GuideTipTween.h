#pragma once
// The pointing hand's bob: its node moves by `offset` and back, over and over, while it plays.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

class GuideTipTween : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Play();
    void Pause();
    bool Playing() const { return playing; }

    glm::vec2 offset{-18, 26};  // canvas units
    float seconds = 0.45f;      // one way

protected:
    void Start() override;

private:
    engine::Tween bob;
    glm::vec2 home{0, 0};
    bool started = false;
    bool playing = false;
};
