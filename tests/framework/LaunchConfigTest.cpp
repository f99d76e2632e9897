// The launch record: the build's file, the file laid over it, and what it switches in Global.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LaunchConfig.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(LaunchConfig, TheShippedFileHoldsTheRecordDefaultsAndAFileLaidOverReplacesFields) {
    const LaunchConfig::Read shipped = LaunchConfig::Load();
    ASSERT_TRUE(shipped.config) << shipped.error;
    const GameConfig defaults;
    EXPECT_EQ(shipped.config->developType, defaults.developType);
    EXPECT_EQ(shipped.config->LoadEncryptionData, true);
    EXPECT_EQ(shipped.config->Retry, 1);
    EXPECT_EQ(shipped.config->RetryInterval, 5);
    EXPECT_EQ(shipped.config->loadType, LoadType::Resources);

    TempFolder folder;
    std::ofstream(folder / "launch.json")
        << R"({"developType": 2, "ShowFPS": true, "loadType": "ABRes", "readIDType": 1})";
    const LaunchConfig::Read over = LaunchConfig::Load((folder / "launch.json").string());
    ASSERT_TRUE(over.config) << over.error;
    EXPECT_EQ(over.config->developType, DevelopType::NoNet);
    EXPECT_TRUE(over.config->ShowFPS);
    EXPECT_EQ(over.config->loadType, LoadType::ABRes);
    EXPECT_EQ(over.config->readIDType, ReadIDType::ASSET);  // by number as well as by name
    EXPECT_EQ(over.config->RetryInterval, 5);               // untouched fields keep the build's value
}

TEST(LaunchConfig, BadFilesGiveOneLineNamingTheProblem) {
    const std::string base = R"({"Retry": 1})";
    struct Case {
        const char* overlay;
        const char* mentions;
    } cases[] = {
        {R"({"Retyr": 3})", "unknown field \"Retyr\""},
        {R"({"Retry": "3"})", "field \"Retry\""},
        {R"({"ShowFPS": 1})", "field \"ShowFPS\""},
        {R"({"loadType": "Bundles"})", "field \"loadType\""},
        {R"([1, 2])", "JSON object"},
        {R"({"Retry": )", "launch file"},
    };
    for (const Case& c : cases) {
        const LaunchConfig::Read read = LaunchConfig::FromText(base, c.overlay);
        EXPECT_FALSE(read.config) << c.overlay;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << c.overlay << " gave: " << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
    TempFolder folder;
    const LaunchConfig::Read missing = LaunchConfig::Load((folder / "none.json").string());
    EXPECT_FALSE(missing.config);
    EXPECT_NE(missing.error.find("none.json"), std::string::npos);
}

TEST(LaunchConfig, ApplyingSetsTheSwitchesAndTheBuildMode) {
    GameConfig release;
    release.developType = DevelopType::Release;
    release.ShowFPS = true;
    release.Retry = 3;
    LaunchConfig::Apply(release);
    EXPECT_FALSE(Global::ShowFPS);  // a release build never shows the overlay
    EXPECT_TRUE(Global::RequestWeb());
    EXPECT_EQ(Global::Retry, 3);
    EXPECT_EQ(Global::DevolopType, 1);
    ASSERT_TRUE(Global::local_gameConfig);

    GameConfig offline;
    offline.developType = DevelopType::NoNet;
    offline.ShowFPS = true;
    LaunchConfig::Apply(offline);
    EXPECT_FALSE(Global::RequestWeb());
    EXPECT_TRUE(Global::ShowFPS);
}

TEST(LaunchConfig, CameraIsFoundAgainAfterTheCachedOneIsGone) {
    engine::Node& first = engine::SceneManager::Active().AddRoot("Main Camera");
    first.AddComponent<engine::Camera>();
    ASSERT_EQ(Global::Camera(), first.GetComponent<engine::Camera>());
    first.Destroy();
    engine::World::Get().FlushDestroyed();
    engine::Node& second = engine::SceneManager::Active().AddRoot("Main Camera");
    second.AddComponent<engine::Camera>();
    EXPECT_EQ(Global::Camera(), second.GetComponent<engine::Camera>());
    engine::SceneManager::Reset();
}

}  // namespace
