#include "framework/EFPS.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/LifeCycle.h"

namespace {

constexpr int overlaySortingOrder = 30000;  // above every view and pop-up
constexpr float labelFontSize = 28;         // the smallest text the game shows
constexpr glm::vec2 labelOffset{20, -20};   // from the top-left corner, canvas units
constexpr glm::vec2 labelSize{200, 200};

}  // namespace

void EFPS::Start() {
    mStartTimer = engine::Time::UnscaledTime();
    mFrames = 0;
    engine::Node& node = GetNode();
    engine::Canvas& canvas = node.GetOrAddComponent<engine::Canvas>();
    canvas.sortingOrder = overlaySortingOrder;
    engine::Node& label = node.AddChild("FPS");
    label.SetAnchors({0, 1}, {0, 1});
    label.SetPivot({0, 1});
    label.SetPosition(labelOffset);
    label.SetSizeDelta(labelSize);
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetFontSize(labelFontSize);
    text.SetColor({0, 1, 0, 1});
    text.SetAlignment(engine::TextAlignment::UpperLeft);
    text.SetText(fmt::format("FPS:{:.2f}", mFPS));
    mLabel = &text;
}

void EFPS::Update() {
    ++mFrames;
    const double now = engine::Time::UnscaledTime();
    const double elapsed = now - mStartTimer;
    if (elapsed <= mUpdateTime) return;
    mFPS = static_cast<float>(mFrames / elapsed);
    mFrames = 0;
    mStartTimer = now;
    if (mLabel) mLabel->SetText(fmt::format("FPS:{:.2f}", mFPS));
}

// The overlay is made at start-up when the launch record asks for it (the list skips it otherwise).
STARTUP_SLOT(EFPS, [] { return std::optional(LifeObject::Of(EFPS::Inst())); });
