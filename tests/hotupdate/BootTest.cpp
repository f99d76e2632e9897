// The boot screen's sequence where it can fail: a missing or damaged built-in package is shown as a
// failure and the boot goes on; the delete button does nothing while its switch is off.

#include <mutex>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hotupdate/HotILViewUtil.h"
#include "hotupdate/InitILInterpreter.h"
#include "tests/hotupdate/HotFixture.h"

namespace {

namespace fs = std::filesystem;

class BootTest : public HotFixture {
protected:
    void SetUp() override {
        HotFixture::SetUp();
        http.server.Get(R"(/hot/+(.+))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            std::lock_guard hold(lock);
                            asked.push_back(request.matches[1].str());
                            response.status = 404;
                        });
        http.Start();
        engine::EngineLog::SetCallback(
            [this](engine::LogType, const std::string& message, const std::string&) {
                std::lock_guard hold(lock);
                lines.push_back(message);
            });
    }
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        HotILViewUtil::SetBuiltInPackage("");
        HotFixture::TearDown();
    }
    bool LoggedExactly(const std::string& line) {
        engine::EngineLog::Flush();
        std::lock_guard hold(lock);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool Asked(const std::string& name) {
        std::lock_guard hold(lock);
        return std::find(asked.begin(), asked.end(), name) != asked.end();
    }

    LoopbackHttp http;
    std::mutex lock;
    std::vector<std::string> lines, asked;
};

TEST_F(BootTest, AMissingOrDamagedBuiltInPackageShowsAFailureAndTheCheckStillRuns) {
    WriteFile(folder / "damaged.zip", "PK\x03\x04 broken");
    for (const fs::path& package : {folder / "missing.zip", folder / "damaged.zip"}) {
        fs::remove_all(Data() / "Res");
        {
            std::lock_guard hold(lock);
            asked.clear();
        }
        engine::Node& root = engine::SceneManager::Active().AddRoot("Boot");
        auto& slider = root.AddChild("bar").AddComponent<engine::Slider>();
        auto& text = root.AddChild("text").AddComponent<engine::Text>();
        std::vector<std::string> shown;
        HotILViewUtil::SetBuiltInPackage("file://" + package.string());
        HotILViewUtil boot;
        boot.InitGame(http.Url("/hot"), &slider, &text, {});
        EXPECT_TRUE(RunFramesUntil([&] {
            if (shown.empty() || shown.back() != text.GetText()) shown.push_back(text.GetText());
            return Asked("hotSetting.txt");
        })) << package;
        for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60);
        EXPECT_EQ(text.GetText(), HotILViewUtil::builtInFailure) << package;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), HotILViewUtil::builtInSuccess), 0) << package;
        EXPECT_TRUE(LoggedExactly("解压失败")) << package;
        EXPECT_FALSE(LoggedExactly("解压成功")) << package;
        engine::SceneManager::Reset();
    }
}

TEST_F(BootTest, TheDeleteButtonRemovesTheCacheOnlyWhileItsSwitchIsOn) {
    WriteFile(Data() / "Res" / "s" / "hotSetting.txt", "x");
    WriteFile(Data() / "DLL" / "old.dll", "x");
    engine::Node& root = engine::SceneManager::Active().AddRoot("Boot");
    auto& allow = root.AddChild("allow").AddComponent<engine::Toggle>();
    auto& screen = root.AddComponent<InitILInterpreter>();
    screen.toggleDelCache = &allow;
    allow.SetIsOn(false);
    screen.DelCache();
    EXPECT_TRUE(fs::exists(Data() / "Res" / "s" / "hotSetting.txt"));
    allow.SetIsOn(true);
    screen.DelCache();
    EXPECT_FALSE(fs::exists(Data() / "Res"));
    EXPECT_FALSE(fs::exists(Data() / "DLL"));
}

}  // namespace
