#include "app/TitleScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {
ENGINE_COMPONENT(TitleScreen);

void TitleScreen::Start() {
    if (!start) return;
    start->onClick.AddListener(
        [this] {
            engine::LogInfo("Title: start tapped");
            if (hint) hint->SetText("小店正在准备中，请稍候");
        },
        AsOwner());
}

}  // namespace app
