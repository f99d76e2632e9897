#pragma once
// The reward economy's screens on their real templates, against a loopback server that answers from
// prepared bodies. Pictures of the screens go to the folder named by MILKTEA_SHOT_DIR when that is set.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/DataSaveUtil.h"
#include "server/HttpManager.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/ViewChecks.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

class EconomyScreenFixture : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        InitCustomAttributes().Init();
        UILayerMgr::Inst()->Init();
        HttpManager::Inst()->Retry = 0;
        DataSaveUtil::SetGuideCheck([this] { return guideDone; });
    }
    void TearDown() override {
        DataSaveUtil::SetGuideCheck({});
        ServerFixture::TearDown();
    }

    /// Opens a view and lets its show animation run.
    static engine::Node* Show(std::string_view path, const std::any& data = {}) {
        engine::Node* view = UIManager::Inst()->ShowView(path, data);
        Frames(40);
        return view;
    }
    static void Frames(int count, float step = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::Advance(step);
            engine::Engine::Frame(step, false);
        }
    }

    bool guideDone = true;
};

/// Whether any active text under `root` reads `text`.
inline bool ShowsText(const engine::Node& root, const std::string& text) {
    if (!root.ActiveInHierarchy()) return false;
    if (const auto* label = root.GetComponent<engine::Text>(); label && label->GetText() == text) return true;
    for (const auto& child : root.Children())
        if (ShowsText(*child, text)) return true;
    return false;
}
