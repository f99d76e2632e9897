#pragma once
// The title screen: the first scene's look while the game starts. Its button answers a tap; when
// the start-up cannot reach the game's data, the hint says so and the button asks again.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

class TitleScreen : public engine::Component {
public:
    static constexpr const char* retryLabel = "重试";

    void Describe(engine::Fields& f) override { f("start", start)("hint", hint)("label", label); }

    /// Shows `text` and makes the next tap run `retry` (once), with the button reading "重试".
    void OfferRetry(const std::string& text, std::function<void()> retry);

protected:
    void Start() override;

private:
    void Tapped();

    engine::Ref<engine::Button> start;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::Text> label;
    std::function<void()> pendingRetry;
    std::string startLabel;
};

}  // namespace app
