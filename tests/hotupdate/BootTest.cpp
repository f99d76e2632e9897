// The boot screen's sequence where it can fail: a missing or damaged built-in package is shown as a
// failure and the boot goes on; the delete button does nothing while its switch is off.

#include <mutex>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/LoadManager.h"
#include "hotupdate/DllUpdateCheck.h"
#include "hotupdate/HotBundleLoader.h"
#include "hotupdate/HotILViewUtil.h"
#include "hotupdate/InitILInterpreter.h"
#include "hotupdate/ResUpdateZipCheck.h"
#include "hotupdate/VerFileLoad.h"
#include "tests/hotupdate/HotFixture.h"

namespace {

namespace fs = std::filesystem;

class BootTest : public HotFixture {
protected:
    void SetUp() override {
        HotFixture::SetUp();
        http.server.Get(R"(/hot/+(.+))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            const std::string name = request.matches[1].str();
                            std::lock_guard hold(lock);
                            asked.push_back(name);
                            const fs::path file = folder / "served" / name;
                            if (fs::is_regular_file(file))
                                response.set_content(ReadFile(file), "application/octet-stream");
                            else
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
    bool Asked(const std::string& name) { return TimesAsked(name) > 0; }
    long TimesAsked(const std::string& name) {
        std::lock_guard hold(lock);
        return std::count(asked.begin(), asked.end(), name);
    }
    /// Runs one boot on the data folder until its last text is shown (by default the entry's
    /// outcome), and gives that text.
    std::string Boot(std::vector<std::string> lastTexts = {HotILViewUtil::entryDone,
                                                           HotILViewUtil::entryFailure}) {
        engine::Node& root = engine::SceneManager::Active().AddRoot("Boot");
        auto& slider = root.AddChild("bar").AddComponent<engine::Slider>();
        auto& text = root.AddChild("text").AddComponent<engine::Text>();
        HotILViewUtil boot;
        boot.InitGame(http.Url("/hot"), &slider, &text, {});
        const auto ended = [&] {
            const std::string& shown = text.GetText();
            return std::any_of(lastTexts.begin(), lastTexts.end(),
                               [&](const std::string& last) { return shown.starts_with(last); });
        };
        EXPECT_TRUE(RunFramesUntil(ended, std::chrono::milliseconds(10000)));
        for (int frame = 0; frame < 10; ++frame) engine::Engine::Frame(1.0f / 60);  // nothing follows
        std::string last = text.GetText();
        engine::SceneManager::Reset();
        return last;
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
        // This server has no version setting either: that failure ends the boot, below the first.
        EXPECT_EQ(text.GetText(), std::string(HotILViewUtil::builtInFailure) + "\n" +
                                      HotILViewUtil::checkFailure + ResUpdateZipCheck::settingDownloadFailure)
            << package;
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

TEST_F(BootTest, ADamagedUpdatePackageStaysShownAsAFailureAndIsTakenAgainAtTheNextStart) {
    const std::string local = HotUpdateSetting::localSettingDir() + "/hotSetting.txt";
    VerFileLoad::WriteSetting(local, {"v1", "Res", "0"});
    WriteFile(Data() / "Res" / "present.txt", "unpacked before");  // no built-in package this time
    const std::string damaged = "PK\x03\x04 a package cut short";
    VerFileLoad::WriteSetting((folder / "served" / "hotSetting.txt").string(),
                              {"v2", "Pack", std::to_string(damaged.size())});
    WriteFile(folder / "served" / "Pack.zip", damaged);
    for (long start = 1; start <= 2; ++start) {
        const std::string last = Boot();
        EXPECT_NE(last.find(std::string("\n") + HotILViewUtil::updateFailure), std::string::npos) << last;
        EXPECT_EQ(last.find(HotILViewUtil::updateSuccess), std::string::npos) << last;
        // The old version stays recorded, so every start asks for the package again.
        EXPECT_EQ(VerFileLoad::ReadSetting(local)->version, "v1");
        EXPECT_EQ(TimesAsked("Pack.zip"), start);
    }
    // A whole package is unpacked and recorded; the start after that asks for none.
    const std::string whole = ZipBytes({{"Res/new.txt", "new"}}, folder / "served" / "Pack.zip");
    VerFileLoad::WriteSetting((folder / "served" / "hotSetting.txt").string(),
                              {"v2", "Pack", std::to_string(whole.size())});
    EXPECT_NE(Boot().find(std::string("\n") + HotILViewUtil::updateSuccess), std::string::npos);
    EXPECT_EQ(VerFileLoad::ReadSetting(local)->version, "v2");
    EXPECT_EQ(ReadFile(Data() / "Res" / "new.txt"), "new");
    EXPECT_NE(Boot().find(std::string("\n") + HotILViewUtil::upToDate), std::string::npos);
    EXPECT_EQ(TimesAsked("Pack.zip"), 3);
}

// The server answers neither the version setting nor, in the second round, the package it names:
// each is shown as a failure and the boot stops there, fetching no assembly.
TEST_F(BootTest, AFailedDownloadOfTheSettingOrThePackageIsShownAndEndsTheBoot) {
    WriteFile(Data() / "Res" / "present.txt", "unpacked before");
    const std::string local = HotUpdateSetting::localSettingDir() + "/hotSetting.txt";
    VerFileLoad::WriteSetting(local, {"v1", "Res", "0"});
    const std::string failed = HotILViewUtil::checkFailure;
    EXPECT_EQ(Boot({failed}), failed + ResUpdateZipCheck::settingDownloadFailure);
    VerFileLoad::WriteSetting((folder / "served" / "hotSetting.txt").string(), {"v2", "Pack", "100"});
    EXPECT_EQ(Boot({failed}), failed + ResVerZipUpdateDown::packageDownloadFailure);
    EXPECT_TRUE(Asked("Pack.zip"));
    EXPECT_FALSE(Asked("HotQuill.bytes"));
    EXPECT_EQ(VerFileLoad::ReadSetting(local)->version, "v1");
}

// The sample's entry runs in both boots, but counts as run only when its screen, picture and chime
// came from the bundles.
TEST_F(BootTest, TheEntryIsShownAsRunOnlyWhenItsScreenLoaded) {
    Global::loadType = LoadType::ABRes;
    LoadManager::SetBundleLoader([] { return std::make_unique<HotBundleLoader>(); });
    WriteFile(Data() / "Res" / "present.txt", "unpacked before");
    VerFileLoad::WriteSetting(HotUpdateSetting::localSettingDir() + "/hotSetting.txt", {"v1", "Res", "0"});
    VerFileLoad::WriteSetting((folder / "served" / "hotSetting.txt").string(), {"v1", "Res", "0"});
    const fs::path baked = engine::DataPaths::Packaged() / "hotserver";
    WriteFile(folder / "served" / "HotQuill.bytes", ReadFile(baked / "HotQuill.bytes"));
    const std::string without = Boot();
    EXPECT_TRUE(without.starts_with(HotILViewUtil::entryFailure)) << without;
    EXPECT_NE(without.find("更新包里的界面没有加载"), std::string::npos) << without;
    for (const char* name :
         {"Res", "resources/ui/middle_ui/hotquillview.qzbrx", "resources/sprite/hotseason.qzbrx",
          "resources/sprite/hotseason/tarocup.qzbrx", "resources/audio/hotchime.qzbrx"})
        WriteFile(Data() / "Res" / name, ReadFile(baked / name));
    HotResourcesDown::ClearBundles(false);
    EXPECT_EQ(Boot(), std::string(HotILViewUtil::entryDone) + "\n" + HotILViewUtil::upToDate);
    Global::loadType = LoadType::Resources;
}

TEST_F(BootTest, TheAssemblyComesFromTheCacheElseTheTypedAddressElseThePackagedFolder) {
    Global::hotUpdateSetting->setting.remoteUri = "http://typed.example:8080/hot/";
    HotUpdateSetting::needUpdate = true;
    Global::loadLocation = LoadLocation::Cache;
    // No cached assembly: the address typed on the screen, with its two slashes.
    EXPECT_EQ(DllUpdateCheck::Address(), "http://typed.example:8080/hot//HotQuill.bytes");
    WriteFile(Data() / "Res" / "quill" / "HotQuill.bytes", "cached");
    EXPECT_EQ(DllUpdateCheck::Address(), "file://" + (Data() / "Res" / "quill" / "HotQuill.bytes").string());
    HotUpdateSetting::needUpdate = false;
    EXPECT_EQ(DllUpdateCheck::Address(), HotUtil::PackagedUrl() + "/Res/HotQuill.bytes");
    Global::loadLocation = LoadLocation::Streaming;
    EXPECT_EQ(DllUpdateCheck::Address(), HotUtil::PackagedUrl() + "/HotQuill.bytes");
    HotUpdateSetting::needUpdate = true;
}

}  // namespace
