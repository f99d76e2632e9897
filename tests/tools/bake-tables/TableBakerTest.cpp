/*
 * Bakes tables with TableBaker and reads them back through the game's own readers, so that writer
 * and reader are held to the same layers of encipherment. GlobalGameData::Use puts the test
 * settings in place before a bake or read that depends on them. The project record is read through
 * a loader that serves the baked files from memory. The last test reads the tables the build made
 * and leaves the settings and the loader alone, which works because tests run in processes of
 * their own.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
#include "persistence/Ciphers.h"
#include "persistence/ConfigTable.h"
#include "persistence/ProjectID.h"
#include "tests/persistence/TestSettings.h"
#include "tools/bake-tables/TableBaker.h"

namespace {

// Already in the compact form that a bake writes, without spaces, so that baked and deciphered
// text can be compared with it directly.
const std::string json = R"([{"level":1,"name":"小小奶茶铺"},{"level":2,"name":"街角奶茶店"}])";

TEST(TableBaker, EachLayeringRoundTripsThroughTheBake) {
    GlobalGameData::Use(TestSettings());
    struct Case {
        const char* path;
        bool switchOn;
        bool plain;     // the baked text is the JSON itself
        bool hexOuter;  // the outer layer is DES (hex), else AES (Base64)
    };
    // The path decides the layers, and for some tables the switch does too: Level is DES outside
    // with the switch on and plain JSON with it off.
    const Case cases[] = {
        {"Data/GameData/Level", true, false, true},
        {"Data/GameData/Level", false, true, false},
        {"Data/GameData/skill", true, false, false},
        {"Data/GameData/task", false, true, false},
        {"Data/GameData/GuideMsg", false, false, false},  // enciphered whatever the switch
        {"Data/ID/SettingIDCfg", false, false, true},
        {"GameConfigSimulation", false, false, true},
        {"RewardVideoCheckBackSimulationGuideGaoJi", true, false, true},
    };
    for (const Case& c : cases) {
        const auto baked = TableBaker::Bake(c.path, json, c.switchOn, "table");
        ASSERT_FALSE(baked.empty());
        EXPECT_EQ(baked[0].file, std::string(c.path) + ".txt");
        const std::string& text = baked[0].content;
        EXPECT_EQ(text == json, c.plain) << c.path;
        if (!c.plain) {
            // Tells the outer layers apart by their letters: DES text uses only upper-case hex
            // digits, while Base64 of this length would hardly keep to those sixteen. Plain text
            // is left out, as it has no outer layer.
            EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF") == std::string::npos, c.hexOuter) << c.path;
        }
        EXPECT_EQ(ConfigTable::Read(c.path, text, c.switchOn), json) << c.path << " " << c.switchOn;
    }

    // A simulation table has no AES layer: reading it with one as well finds nothing.
    const std::string simulation = TableBaker::Bake("UserInfoSheetSimulation", json, true, "t")[0].content;
    EXPECT_EQ(ReadConfigurationTable::SimulationJson(simulation), json);
    // The two refusals differ: Decipher gives back an empty result here, while Read below throws.
    EXPECT_FALSE(ConfigTable::Decipher(simulation, TableLayers::DesAes));
    // A plain level table read with the switch on is not hex: the DES layer refuses it.
    EXPECT_ANY_THROW(ConfigTable::Read("Data/GameData/Level", json, true));
}

TEST(TableBaker, SourcesKeepOrderAndCommentsAndFaultsNameThePlace) {
    GlobalGameData::Use(TestSettings());
    EXPECT_EQ(TableBaker::ResourcePathOf("/a/assets", "/a/assets/Data/GameData/Level.table.json"),
              "Data/GameData/Level");
    // With the switch off this table is baked plain, so the content can be read as it is: the
    // comment and spaces are gone, but "z" still stands before "a".
    const auto baked = TableBaker::Bake("Data/GameData/task", "// tasks\n{\"z\": 1, \"a\": [2]}", false, "t");
    EXPECT_EQ(baked[0].content, R"({"z":1,"a":[2]})");
    try {
        TableBaker::Bake("Data/GameData/Level", "[\n  {\"level\": 1,}\n]", true, "Level.table.json");
        FAIL() << "malformed JSON was baked";
    } catch (const TableBakeError& error) {
        EXPECT_STREQ(error.what(), "Level.table.json:2:15: malformed JSON");
    }
}

TEST(TableBaker, TheProjectRecordReadsInBothForms) {
    GlobalGameData::Use(TestSettings());
    // The same banner is given twice, as a list entry with the number 300 and as a map entry named
    // "Mid", so that both forms of the record yield the same result. The member "unknown" must be
    // ignored rather than refused.
    const std::string record = R"({"channel":"dev","m_wxAppSecret":"s","unknown":5,
        "bannerInfo":[{"bannerType":300,"bannerID":"mid"}],"bannerMap":{"Mid":"mid"}})";
    std::map<std::string, std::string> files;
    for (const auto& baked : TableBaker::Bake(ProjectIDUtil::path, record, false, "t"))
        files[baked.file.string()] = baked.content;
    ASSERT_EQ(files.size(), 2u);
    int loads = 0;
    // The reader asks for a path and an ending, which together must match the name of a baked
    // file. The loader refers to the local files and loads, so it has to be replaced before the
    // test returns.
    ProjectIDUtil::SetLoader(
        [&](std::string_view path, std::string_view ending) -> std::optional<std::string> {
            ++loads;
            const auto file = files.find(std::string(path) + std::string(ending));
            if (file == files.end()) return std::nullopt;
            return file->second;
        });

    for (ReadIDType type : {ReadIDType::JSON, ReadIDType::ASSET}) {
        ProjectIDUtil::SetReadIDType(type);
        const auto& id = ProjectIDUtil::GetProjectID();
        ASSERT_TRUE(id);
        EXPECT_EQ(id->channel, "dev");
        EXPECT_EQ(id->ReleaseUri, "");  // missing members keep their defaults
        const auto banners = id->GetbannerInfo(type);
        EXPECT_EQ(banners, (std::map<BannerHeightType, std::string>{{BannerHeightType::Mid, "mid"}}));
        EXPECT_EQ(static_cast<int>(banners.begin()->first), 300);
    }
    const int before = loads;
    ProjectIDUtil::GetProjectID();
    EXPECT_EQ(loads, before);  // cached

    // The list names one banner type twice and the map has a name that is no banner type. Each
    // form throws for its fault, whereas a form that does not exist yields an empty map.
    ProjectID faulty;
    faulty.bannerInfo = {{BannerHeightType::Short, "a"}, {BannerHeightType::Short, "b"}};
    faulty.bannerMap = {{"Tall", "x"}};
    EXPECT_THROW(faulty.GetbannerInfo(ReadIDType::ASSET), std::invalid_argument);
    EXPECT_THROW(faulty.GetbannerInfo(ReadIDType::JSON), std::invalid_argument);
    EXPECT_TRUE(faulty.GetbannerInfo(static_cast<ReadIDType>(5)).empty());

    // A record that cannot be loaded is not cached: the next reader tries again.
    files.clear();
    // Setting the form drops the cached record: the JSON form was read successfully in the loop
    // above, yet now fails because the files are gone.
    ProjectIDUtil::SetReadIDType(ReadIDType::JSON);
    EXPECT_FALSE(ProjectIDUtil::GetProjectID());
    // Text that cannot be deciphered gives an empty result, not an exception, and the good record
    // put in its place afterwards is picked up.
    files["Data/ID/SettingIDCfg.txt"] = "damaged";
    EXPECT_FALSE(ProjectIDUtil::GetProjectID());
    files["Data/ID/SettingIDCfg.txt"] = TableBaker::Bake(ProjectIDUtil::path, record, true, "t")[0].content;
    EXPECT_TRUE(ProjectIDUtil::GetProjectID());
    ProjectIDUtil::SetLoader({});
}

// What the build baked reads back with the build's own settings.
TEST(TableBaker, TheBuildsBakedTablesRead) {
    std::string text;
    ASSERT_TRUE(
        engine::ReadWholeFile(engine::DataPaths::Packaged() / "assets/Data/GameData/Level.txt", text));
    const auto json = ConfigTable::Read("Data/GameData/Level", text, true);
    ASSERT_TRUE(json);
    EXPECT_NE(json->find("小小奶茶铺"), std::string::npos);
    // With no loader set by the test, the record comes through the default one.
    ProjectIDUtil::SetReadIDType(ReadIDType::JSON);
    const auto& id = ProjectIDUtil::GetProjectID();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->channel, "dev");
}

}  // namespace
