/*
 * Answers the start button with a waiting hint, or with a one-time retry when OfferRetry has
 * stored one.
 */
#include "app/TitleScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {
ENGINE_COMPONENT(TitleScreen);

void TitleScreen::Start() {
    // Kept so that Tapped can restore the scene's own wording after a retry.
    if (label) startLabel = label->GetText();
    if (!start) return;
    start->onClick.AddListener([this] { Tapped(); }, AsOwner());
}

void TitleScreen::Tapped() {
    engine::LogInfo("Title: start tapped");
    if (pendingRetry) {
        // Emptied before it runs, so a retry that fails at once can store a new one.
        const std::function<void()> retry = std::exchange(pendingRetry, {});
        if (label) label->SetText(startLabel);
        if (hint) hint->SetText("正在重新连接，请稍候");
        retry();
        return;
    }
    if (hint) hint->SetText("小店正在准备中，请稍候");
}

void TitleScreen::OfferRetry(const std::string& text, std::function<void()> retry) {
    pendingRetry = std::move(retry);
    if (hint) hint->SetText(text);
    if (label) label->SetText(retryLabel);
}

}  // namespace app
