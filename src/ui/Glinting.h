#pragma once
// Makes a graphic glow and fade again and again: the brightness of its glow colour runs between
// minBrightness and maxBrightness, `rate` times across the range per second. The glow is kept in the
// material's "_EmissionColor" and added to the graphic's own colour.

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/task/Task.h"

namespace engine {
class Graphic;
}

class Glinting : public engine::Component {
public:
    engine::Color color{1, 0, 1, 1};
    float minBrightness = 0;     // 0 to 1
    float maxBrightness = 0.5f;  // 0 to 1, above minBrightness
    float rate = 1;              // crossings of the range per second, 0.2 to 30

    void Describe(engine::Fields& f) override;

    void StartGlinting();
    void StopGlinting();
    /// The brightness of the glow now (tests).
    float Brightness() const { return value; }

protected:
    void OnFieldsLoaded() override { Validate(); }
    void Start() override;

private:
    /// Puts values out of range back to their defaults, with an error line for each.
    void Validate();
    engine::Task<> Glint();
    void Apply();

    engine::Ref<engine::Graphic> graphic;
    engine::Color baseColor;
    engine::TaskHandle routine;
    bool keyword = false;  // the glow is on
    float hue = 0, saturation = 0, value = 0;
    float _deltaBrightness = 0;
};
