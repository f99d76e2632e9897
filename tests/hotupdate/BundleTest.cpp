// The bundle loader over bundle files in the cache: naming, caching, dependencies from the manifest,
// and the download chain that fills the cache and records versions.

#include <gtest/gtest.h>

#include "HotBaker.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "hotupdate/HotBundleLoader.h"
#include "hotupdate/HotEnvironment.h"
#include "tests/hotupdate/HotFixture.h"

namespace {

namespace fs = std::filesystem;

const char* const templateText =
    R"({ "children": [ { "name": "Title", "Text": { "text": "来自资源包" } } ] })";

class BundleTest : public HotFixture {
protected:
    fs::path Cache() const { return Data() / "Res"; }
    void Bundle(const std::string& resource, const std::string& entry, const std::string& bytes) {
        WriteFile(Cache() / HotBaker::BundleName(resource), HotBaker::BundleBytes({resource, entry, bytes}));
    }
    void Manifest(const std::map<std::string, std::vector<std::string>>& dependencies) {
        WriteFile(Cache() / "Res", HotBaker::ManifestBytes(dependencies));
    }
    HotBundleLoader loader;
};

TEST_F(BundleTest, AnAssetComesFromTheLowerCaseBundleOfItsPathAndItsFileIsOpenedOnce) {
    Bundle("UI/BASE_UI/MainView", "MainView.node.json", templateText);
    ASSERT_TRUE(fs::exists(Cache() / "resources/ui/base_ui/mainview.qzbrx"));
    const auto first = loader.LoadTemplate("UI/BASE_UI/MainView");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "MainView");
    EXPECT_TRUE(first->Find("Title"));
    const int opened = HotResourcesDown::FilesOpened();
    EXPECT_TRUE(loader.LoadTemplate("UI/BASE_UI/MainView"));
    EXPECT_EQ(HotResourcesDown::FilesOpened(), opened);
    EXPECT_FALSE(loader.LoadTemplate("UI/BASE_UI/Missing"));
    EXPECT_FALSE(loader.LoadAll<TextAsset>("UI/BASE_UI"));
}

TEST_F(BundleTest, TextsLoadAndAStreamingLocationFindsNoBundle) {
    Bundle("Data/GameData/Level", "Level.txt", "cipher text");
    std::string seen;
    loader.LoadConfig("Data/GameData/Level", [&](const std::string& text) { seen = text; });
    EXPECT_EQ(seen, "cipher text");
    EXPECT_THROW(loader.LoadConfig("Data/GameData/None", {}), ResourceMissing);
    HotResourcesDown::ClearBundles(false);
    Global::loadLocation = LoadLocation::Streaming;
    EXPECT_FALSE(loader.LoadText("Data/GameData/Level"));
}

TEST_F(BundleTest, DependenciesLoadFirstEvenInACycleAndWithoutAManifestAssetsStillLoad) {
    Bundle("UI/A", "A.node.json", templateText);
    Bundle("UI/B", "B.node.json", templateText);
    Bundle("UI/C", "C.node.json", templateText);
    EXPECT_TRUE(loader.LoadTemplate("UI/A"));
    EXPECT_EQ(HotResourcesDown::Bundles().size(), 1u);  // no manifest: no dependencies
    HotResourcesDown::ClearBundles(false);
    Manifest({{"resources/ui/a.qzbrx", {"resources/ui/b.qzbrx"}},
              {"resources/ui/b.qzbrx", {"resources/ui/c.qzbrx", "resources/ui/a.qzbrx"}},
              {"resources/ui/c.qzbrx", {"resources/ui/a.qzbrx"}}});
    EXPECT_TRUE(loader.LoadTemplate("UI/A"));
    const auto& loaded = HotResourcesDown::Bundles();
    for (const char* name : {"resources/ui/a.qzbrx", "resources/ui/b.qzbrx", "resources/ui/c.qzbrx", "/Res"})
        EXPECT_TRUE(loaded.contains(name)) << name;
    EXPECT_EQ(HotResourcesDown::FilesOpened(), 4);  // each file once, the manifest's too
}

TEST_F(BundleTest, ADamagedBundleYieldsNothing) {
    WriteFile(Cache() / HotBaker::BundleName("UI/Broken"), "PK but not a zip");
    EXPECT_FALSE(loader.LoadTemplate("UI/Broken"));
}

// The sample update's baked bundles, as the server offers them: its picture comes through the
// sprite's bundle and the atlas bundle it depends on, its chime from its own bundle. Unloading takes
// the name in any case; only an unload of everything loaded takes the sprites away.
TEST_F(BundleTest, TheUpdatesBakedSpriteAtlasAndClipLoadAndUnloadAsAsked) {
    const fs::path server = engine::DataPaths::Packaged() / "hotserver";
    for (const char* name : {"Res", "resources/sprite/hotseason.qzbrx",
                             "resources/sprite/hotseason/tarocup.qzbrx", "resources/audio/hotchime.qzbrx"})
        WriteFile(Cache() / name, ReadFile(server / name));
    ASSERT_FALSE(engine::Sprites::Find("HotSeason/TaroCup"));  // not among the game's own art

    const engine::Sprite sprite = loader.Load<engine::Sprite>("Sprite/HotSeason/TaroCup");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Name(), "HotSeason/TaroCup");
    EXPECT_EQ(sprite.Size(), glm::vec2(220, 240));
    EXPECT_TRUE(sprite.GetTexture());
    EXPECT_TRUE(HotResourcesDown::Bundles().contains("resources/sprite/hotseason.qzbrx"));
    EXPECT_TRUE(loader.Load<SpriteAtlas>("Sprite/HotSeason").GetSprite("TaroCup"));
    EXPECT_FALSE(loader.Load<engine::Sprite>("Sprite/HotSeason/Missing"));

    const engine::AudioClip clip = loader.Load<engine::AudioClip>("Audio/HotChime");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.Name(), "HotChime");
    EXPECT_GT(clip.Length(), 0.3f);
    EXPECT_FALSE(loader.Load<engine::AudioClip>("Audio/Missing"));

    loader.Unload("resources/Sprite/HotSeason/TaroCup", false, false);
    for (const char* name : {"resources/sprite/hotseason/tarocup.qzbrx", "resources/sprite/hotseason.qzbrx"})
        EXPECT_FALSE(HotResourcesDown::Bundles().contains(name)) << name;
    EXPECT_TRUE(engine::Sprites::Find("HotSeason/TaroCup"));  // what was loaded stays loaded
    ASSERT_TRUE(loader.Load<engine::Sprite>("Sprite/HotSeason/TaroCup"));
    loader.Unload("RESOURCES/SPRITE/HOTSEASON/TAROCUP.qzbrx", true, false);
    EXPECT_FALSE(HotResourcesDown::Bundles().contains("resources/sprite/hotseason.qzbrx"));
    EXPECT_FALSE(engine::Sprites::Find("HotSeason/TaroCup"));
}

TEST_F(BundleTest, TheDownloadChainStoresChangedBundlesAndRecordsTheirVersions) {
    const fs::path packaged = folder / "packaged";
    const std::string a = HotBaker::BundleBytes({"UI/A", "A.node.json", templateText});
    const std::string b = HotBaker::BundleBytes({"UI/B", "B.node.json", templateText});
    WriteFile(packaged / "Res" / "resources/ui/a.qzbrx", a);
    WriteFile(packaged / "Res" / "resources/ui/b.qzbrx", b);
    WriteFile(packaged / "Res" / "versions.txt",
              "/resources/ui/a.qzbrx|va\r\n\n/resources/ui/b.qzbrx|vb\n/RESOURCES/UI/A.QZBRX|dup\n");
    HotUtil::SetBaseURL_Res("file://" + packaged.string() + "/");
    HotEnvironment::UseAB = true;
    const auto run = [&](std::vector<std::string> names) {
        bool done = false;
        std::vector<float> progress;
        auto chain = HotResourcesDown::OnDownloadResources(
            std::move(names), [&] { done = true; }, [&](float p) { progress.push_back(p); }, true);
        engine::Forget(std::move(chain));
        EXPECT_TRUE(RunFramesUntil([&] { return done; }));
        return progress;
    };
    const auto progress = run({"resources/UI/A", "resources/ui/b", "resources/ui/unknown"});
    EXPECT_EQ(HotResourcesDown::RemoteVersions().at("/resources/ui/a.qzbrx"), "va");
    EXPECT_EQ(ReadFile(Cache() / "resources/ui/a.qzbrx"), a);
    EXPECT_EQ(ReadFile(Cache() / "resources/ui/b.qzbrx"), b);
    EXPECT_EQ(engine::Prefs::Get<std::string>("v/resources/ui/a.qzbrx", ""), "va");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(HotResourcesDown::Progress(), -1.0f);
    // A second run finds both at their versions and fetches nothing.
    WriteFile(packaged / "Res" / "resources/ui/a.qzbrx", "changed but at the same version");
    run({"resources/UI/A"});
    EXPECT_EQ(ReadFile(Cache() / "resources/ui/a.qzbrx"), a);
    HotEnvironment::UseAB = false;
}

TEST_F(BundleTest, APublishersOwnKeyIsOnlyReadAndTheDevelopmentPairIsMadeOnceAndKept) {
    const fs::path own = folder / "own" / "publisher.pem";
    const fs::path setting = folder / "hotupdate.json";
    EXPECT_THROW(HotBaker::Keys(own, setting, false), std::runtime_error);
    EXPECT_FALSE(fs::exists(own));
    EXPECT_FALSE(fs::exists(setting));
    const fs::path development = folder / "hotkeys" / "publisher.pem";
    HotBaker::Keys(development, setting, true);
    const std::string key = ReadFile(development), published = ReadFile(setting);
    EXPECT_NE(published.find("publicKey"), std::string::npos);
    // The setting written again (after a clean, say) comes from the same key.
    fs::remove(setting);
    HotBaker::Keys(development, setting, true);
    EXPECT_EQ(ReadFile(development), key);
    EXPECT_EQ(ReadFile(setting), published);
}

}  // namespace
