// Simulation tables read into their records, and the key=value settings reader.

#include <fstream>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "framework/LoadManager.h"
#include "persistence/ConfigTableJson.h"
#include "persistence/IniConfigTool.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

// Checks two readers of text data: one turns an enciphered table into a described record, the
// other turns key=value lines into entries. The table tests write or supply DES-enciphered JSON,
// have it loaded by name and compare the resulting record, whose defaults differ from the table's
// values so that a read member can be told from an untouched one. The settings test parses one
// file, queries it through typed getters, then feeds more text into the same object. Settings,
// asset root, loader hook and log callback are set through static calls, so they outlast the
// statement that sets them.
struct SimulatedCheck {
    int code = -1;
    std::string skey = "none";
    std::vector<int> rewards;
};
// Lists the members by name for Boost.Describe; a member left out here is invisible to code that
// walks the description.
BOOST_DESCRIBE_STRUCT(SimulatedCheck, (), (code, skey, rewards))

namespace {

// Runs the work with a log callback that keeps Error messages only, and returns them in the order
// they arrived.
std::vector<std::string> Errors(const std::function<void()>& work) {
    std::vector<std::string> errors;
    engine::EngineLog::SetCallback([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    work();
    // Flushing comes before the callback is removed, so that messages still queued reach the list
    // before it is returned.
    engine::EngineLog::Flush();
    engine::EngineLog::SetCallback({});
    return errors;
}

TEST(SimulationTable, ReadThroughTheLoadManagerWithTheDesLayerOnly) {
    GlobalGameData::Use(TestSettings());
    TempFolder root;
    engine::Assets::SetRoot(root.Path());
    std::filesystem::create_directories(root / "assets/Data");
    // A member the record lacks is skipped; one the table lacks keeps the new record's value.
    std::ofstream(root / "assets/Data/RewardVideoCheckBackSimulation.txt")
        << ConfigTable::Encipher(R"({"code":0,"rewards":[5,6],"extra":true})", TableLayers::Des);
    // Each stream is a temporary, closed at the end of its statement, so the file is complete
    // before the reads below.
    std::ofstream(root / "assets/Data/TwoLayersSimulation.txt")
        << ConfigTable::Encipher(R"({"code":0})", TableLayers::DesAes);
    std::ofstream(root / "assets/Data/ListSimulation.txt")
        << ConfigTable::Encipher("[1,2]", TableLayers::Des);

    // The table's name is its path under assets without the .txt ending.
    const auto check = ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>(
        "Data/RewardVideoCheckBackSimulation");
    EXPECT_EQ(check.code, 0);
    EXPECT_EQ(check.skey, "none");
    EXPECT_EQ(check.rewards, (std::vector<int>{5, 6}));

    // An AES layer as well leaves Base64, not JSON; a list is no record; a missing table is the loader's.
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("Data/TwoLayersSimulation"),
                 std::invalid_argument);
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("Data/ListSimulation"),
                 std::invalid_argument);
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("Data/NoSuchSimulation"),
                 ResourceMissing);
}

TEST(SimulationTable, ALoaderHookAndItsFailures) {
    GlobalGameData::Use(TestSettings());
    std::vector<std::string> asked;
    std::string text = ConfigTable::Encipher(R"({"skey":"start"})", TableLayers::Des);
    // The hook captures text by reference, so assigning to it below changes what the next load
    // delivers without setting the hook again.
    ReadConfigurationTable::SetLoader([&](std::string_view path, const auto& complete) {
        asked.emplace_back(path);
        if (!text.empty()) complete(text);
    });
    EXPECT_EQ(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("TXConfigSheetSimulation").skey,
              "start");
    // One call, with the name passed on exactly as given.
    EXPECT_EQ(asked, std::vector<std::string>{"TXConfigSheetSimulation"});
    // Eight hex digits make four bytes, half of a DES block.
    text = "0123ABCD";  // hex, but no DES text under the layer key
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("x"), std::exception);
    text = "not hex at all";
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("x"), std::invalid_argument);
    text.clear();  // a loader that never completes
    EXPECT_THROW(ReadConfigurationTable::ConfigurationTable2Json<SimulatedCheck>("x"), ResourceMissing);
    // The hook refers to this test's local variables, so it must be gone before they are.
    ReadConfigurationTable::SetLoader({});
}

TEST(IniConfigTool, LinesCommentsAndRepeatedKeys) {
    TempFolder folder;
    std::ofstream(folder / "settings.ini") << "# shop\r\n"
                                              "url=https://example.org/?a=1&b=2\n"
                                              "\n"
                                              "open=True\n"
                                              "open=false\n"
                                              "no equals sign\n"
                                              "count= 42 \n"
                                              "bad=4x\n"
                                              "empty=\n";
    IniConfigTool ini;
    std::vector<std::string> errors = Errors([&] { ini = IniConfigTool(folder / "settings.ini"); });
    // Once; the log's masking hides what follows "key:", which may be a secret elsewhere.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("已包含key:")) << errors[0];
    // Lines without "=" are kept under "#" and a count from 0: the comment, the blank line and the
    // plain text take #0, #1 and #2. The carriage return is not part of the value.
    EXPECT_EQ(ini.Get("#0"), "# shop");
    EXPECT_EQ(ini.Get("#1"), "");
    EXPECT_EQ(ini.Get("#2"), "no equals sign");
    EXPECT_EQ(ini.Get("url"), "https://example.org/?a=1&b=2");  // split at the first "=" only
    EXPECT_EQ(ini.Get("missing"), std::nullopt);
    // The first of the repeated values stays: True wins over the later false, and the fallback of
    // false shows that the result came from the file.
    EXPECT_TRUE(ini.GetBool("open", false));
    // Spaces around the number do no harm, whereas "4x" below is refused whole and gives the
    // fallback 9, not 4.
    EXPECT_EQ(ini.GetInt("count", 0), 42);
    EXPECT_EQ(ini.GetString("empty", "default"), "default");
    EXPECT_EQ(ini.GetInt("missing", 7), 7);
    errors = Errors([&] {
        EXPECT_EQ(ini.GetInt("bad", 9), 9);
        EXPECT_FALSE(ini.GetBool("url", false));
    });
    EXPECT_EQ(errors.size(), 2u);

    // More text into the same entries: the comment count starts again, so "#0" is taken and dropped.
    errors = Errors([&] { ini.ReInit("# again\r\n\r\nlevel=3\r\nurl=other"); });
    EXPECT_EQ(ini.Get("#0"), "# shop");
    EXPECT_EQ(ini.GetInt("level", 0), 3);
    EXPECT_EQ(ini.Get("url"), "https://example.org/?a=1&b=2");
    // Stops the test here on a wrong count, since the lines below index both messages.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("#0"), std::string::npos);
    EXPECT_TRUE(errors[1].starts_with("已包含key:")) << errors[1];
    // Set replaces an existing value, unlike parsing, which keeps the first.
    ini.Set("url", "set");
    EXPECT_EQ(ini.Get("url"), "set");

    // A missing file and an empty path both give a tool without entries and throw nothing.
    EXPECT_TRUE(IniConfigTool(folder / "missing.ini").ConfigData().empty());
    EXPECT_TRUE(IniConfigTool("").ConfigData().empty());
}

}  // namespace
