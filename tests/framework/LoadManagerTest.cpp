// Loading by resource path from the built-in resources: templates, sprites and the atlas, table
// texts with their completion run at once, and the errors for what is missing.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "framework/LoadManager.h"
#include "framework/ResourceLoader.h"
#include "tests/support/TempFolder.h"

namespace {

class LoadManagerTest : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path baked = engine::Assets::Path("assets/Sprite");
        std::filesystem::create_directories(root / "assets/UI");
        std::filesystem::create_directories(root / "assets/Data/GameData");
        std::filesystem::create_symlink(baked, root / "assets/Sprite");
        std::ofstream(root / "assets/UI/Panel.node.json")
            << R"({ "size": [400, 300], "children": [ { "name": "title", "Text": { "text": "签到" } } ] })";
        std::ofstream(root / "assets/Data/GameData/Level.txt") << "level table";
        engine::Assets::SetRoot(root.Path());
        engine::Templates::ClearCache();
        engine::EngineLog::SetCallback(
            [this](engine::LogType type, const std::string& message, const std::string&) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        engine::SceneManager::Reset();
    }
    std::vector<std::string> Errors() {
        engine::EngineLog::Flush();
        return errors;
    }
    TempFolder root;
    std::vector<std::string> errors;
};

TEST_F(LoadManagerTest, TemplatesAndSpritesByPath) {
    LoadManager& load = *LoadManager::Inst();
    std::unique_ptr<engine::Node> panel = load.LoadTemplate("UI/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_TRUE(panel->Find("title"));

    engine::Node& parent = engine::SceneManager::Active().AddRoot("Canvas");
    engine::Node* made = load.LoadTemplateAndInstantiate("UI/Panel", parent);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_EQ(load.LoadTemplate("UI/Nope"), nullptr);

    const engine::Sprite sprite = load.Load<engine::Sprite>("Sprite/Kit/Panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Name(), "Kit/Panel");
    const SpriteAtlas atlas = load.Load<SpriteAtlas>("Sprite/Kit");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas.GetSprite("Panel"), sprite);
    EXPECT_TRUE(Errors().size() == 1u) << "only the missing template";

    EXPECT_FALSE(load.Load<engine::Sprite>("Sprite/Kit/Nope"));
    EXPECT_FALSE(load.Load<SpriteAtlas>("Sprite/Nope"));
    const std::vector<std::string> seen = Errors();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], "未找到对应路径：Sprite/Kit/Nope");
    EXPECT_EQ(seen[2], "未找到对应路径：Sprite/Nope");
}

TEST_F(LoadManagerTest, TextsCompleteBeforeTheCallReturnsAndMissingOnesFail) {
    LoadManager& load = *LoadManager::Inst();
    std::string text;
    load.LoadConfig("Data/GameData/Level", [&](const std::string& loaded) { text = loaded; });
    EXPECT_EQ(text, "level table");
    EXPECT_EQ(load.Load<TextAsset>("Data/GameData/Level")->name, "Level");

    bool called = false;
    EXPECT_THROW(load.LoadConfig("Data/GameData/Nope", [&](const std::string&) { called = true; }),
                 ResourceMissing);
    EXPECT_FALSE(called);

    // A folder without clips gives nothing at all, not an empty list.
    EXPECT_FALSE(load.LoadAll<engine::AudioClip>("Data/GameData"));
    const std::vector<std::string> seen = Errors();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "当前路径下未找到对应资源，路径：Data/GameData");
}

TEST_F(LoadManagerTest, AConfigFileIsReadAsAFileAddressAndAMissingOneIsLoggedWithIt) {
    const std::filesystem::path file = root / "settings.json";
    std::ofstream(file) << R"({"music":true})";
    std::vector<std::string> texts;
    const auto keep = [&](const std::string& text) { texts.push_back(text); };
    engine::TaskHandle read = engine::Forget(ResourceLoader::Config(file.string(), keep));
    const std::string missing = (root / "nope.json").string();
    engine::TaskHandle fail = engine::Forget(ResourceLoader::Config(missing, keep));
    for (int frame = 0; frame < 600 && (read.Running() || fail.Running()); ++frame)
        engine::Engine::Frame(1.0f / 60, false);
    ASSERT_FALSE(read.Running());
    ASSERT_FALSE(fail.Running());
    EXPECT_EQ(texts, std::vector<std::string>{R"({"music":true})"});
    EXPECT_EQ(Errors(), std::vector<std::string>{"加载配置错误，路径为：file://" + missing});
}

}  // namespace
