/*
 * Runs a per-frame loop that moves one brightness value up and down and paints it on the graphic.
 * Start takes the graphic's own colour before the loop first tints it, and both Apply and
 * StopGlinting build on that saved colour. StartGlinting replaces a running loop, and StopGlinting
 * ends it and puts the plain look back.
 */
#include "ui/Glinting.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"

ENGINE_COMPONENT(Glinting);

namespace {

constexpr const char* emissionColor = "_EmissionColor";

void ToHsv(const engine::Color& c, float& h, float& s, float& v) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float span = high - low;
    v = high;
    s = high > 0 ? span / high : 0;
    // A grey has no hue, and leaving here also avoids dividing by a zero span.
    if (span <= 0) {
        h = 0;
    } else if (high == c.r) {
        // Adding 6 before the remainder keeps the hue positive: magenta (1, 0, 1) gives -1 + 6 =
        // 5, so 5/6.
        h = std::fmod((c.g - c.b) / span + 6, 6.0f) / 6;
    } else if (high == c.g) {
        h = ((c.b - c.r) / span + 2) / 6;
    } else {
        h = ((c.r - c.g) / span + 4) / 6;
    }
}

engine::Color FromHsv(float h, float s, float v) {
    const float sector = std::fmod(h * 6, 6.0f);
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(sector)) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace

void Glinting::Describe(engine::Fields& f) {
    f("color", color)("minBrightness", minBrightness)("maxBrightness", maxBrightness)("rate", rate);
}

void Glinting::Validate() {
    if (minBrightness < 0 || minBrightness > 1) {
        minBrightness = 0;
        engine::LogError("最低亮度超出取值范围[0, 1]，已重置为0。");
    }
    if (maxBrightness < 0 || maxBrightness > 1) {
        maxBrightness = 1;
        engine::LogError("最高亮度超出取值范围[0, 1]，已重置为1。");
    }
    // Runs after the two range checks, since a reset there can itself break the order of the pair.
    if (maxBrightness <= minBrightness) {
        minBrightness = 0;
        maxBrightness = 1;
        engine::LogError("最低亮度[MinBrightness]必须低于最高亮度[MaxBrightness]，已分别重置为0/1！");
    }
    if (rate < 0.2f || rate > 30) {
        rate = 1;
        engine::LogError("闪烁频率超出取值范围[0.2, 30.0]，已重置为1.0。");
    }
}

void Glinting::Start() {
    graphic = GetComponent<engine::Graphic>();
    if (graphic) baseColor = graphic->GetColor();
    StartGlinting();
}

void Glinting::StartGlinting() {
    keyword = true;
    // Without this, a second call would leave two loops moving the same value.
    routine.Stop();
    routine = engine::Forget(Glint(), AsOwner());
}

void Glinting::StopGlinting() {
    keyword = false;
    routine.Stop();
    if (graphic) {
        graphic->GetMaterial().SetVector(emissionColor, glm::vec4(0));
        graphic->SetColor(baseColor);
    }
}

engine::Task<> Glinting::Glint() {
    ToHsv(color, hue, saturation, value);
    // Only the hue and saturation of the colour count; its own brightness is replaced here.
    value = minBrightness;
    _deltaBrightness = maxBrightness - minBrightness;
    bool rising = true;
    for (;;) {
        // With a range of 0 to 0.5, a rate of 1 and a 0.1 s frame, each step is 0.05, so one
        // crossing takes about ten frames.
        value += (rising ? 1 : -1) * _deltaBrightness * engine::Time::DeltaTime() * rate;
        if (rising && value > maxBrightness)
            rising = false;
        else if (!rising && value <= minBrightness)
            rising = true;
        Apply();
        co_await engine::NextFrame();
    }
}

void Glinting::Apply() {
    if (!graphic || !keyword) return;
    const engine::Color glow = FromHsv(hue, saturation, value);
    graphic->GetMaterial().SetVector(emissionColor, glm::vec4(glow.r, glow.g, glow.b, 1));
    // Adds to the saved colour, not the current one, so the glow does not pile up from frame to
    // frame. Alpha stays the graphic's own.
    graphic->SetColor({std::min(1.0f, baseColor.r + glow.r), std::min(1.0f, baseColor.g + glow.g),
                       std::min(1.0f, baseColor.b + glow.b), baseColor.a});
}
