// The log file: its name and place, the line format with stack traces, the cap on repeated lines,
// the off switch, and secrets masked in every line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "framework/DebugExtend.h"
#include "framework/DebugLogOutput.h"
#include "framework/Log.h"
#include "framework/LogMask.h"
#include "framework/LogObJ.h"
#include "tests/support/TempFolder.h"

struct LoginRecord {
    int level = 3;
    std::string token = "abcdef1234567890xyz";
};
BOOST_DESCRIBE_STRUCT(LoginRecord, (), (level, token))

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    engine::EngineLog::Flush();
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        engine::DataPaths::SetData(data.Path());
        engine::EngineLog::SetEcho(false);
    }
    TempFolder data;
};

TEST_F(LogTest, TheFileIsNamedByTheLocalTimeWithoutLeadingZeros) {
    EXPECT_EQ(Log::LogFileName(1704445387), "2024-1-5-9-3-7_Log.txt");  // 2024-01-05 09:03:07
    EXPECT_EQ(Log::LogFileName(1735689599), "2024-12-31-23-59-59_Log.txt");

    engine::Clock::Freeze(1704445387);
    Log::IsActive(true);
    const auto file = data.Path() / "Log" / "2024-1-5-9-3-7_Log.txt";
    EXPECT_EQ(DebugLogOutput::LogPath(), file);
    EXPECT_TRUE(std::filesystem::exists(file));
    const auto perms = std::filesystem::status(file).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

TEST_F(LogTest, LinesCarryTheirTypeAndErrorsTheirStackRightAfterTheText) {
    Log::IsActive(true);
    Log::I("hello");
    Log::W("careful {0}", 3);
    DebugExtend::LogI("started", "Shop");
    Log::CI("2762BD", "blue {0}", "line");
    Log::E("broken");
    const std::vector<std::string> lines = Lines(DebugLogOutput::LogPath());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "[Log:::]hello");
    EXPECT_EQ(lines[1], "[Warning:::]careful 3");
    EXPECT_EQ(lines[2], "[Log:::]TAG::Shop: started");
    EXPECT_EQ(lines[3], "[Log:::]<color=#2762BD>blue line</color>");
    // The engine's trace lines begin "  at "; the first follows the text on the same line.
    EXPECT_TRUE(lines[4].starts_with("[Error:::]broken  at ")) << lines[4];
}

// Standard error on a full disk (here /dev/full, which takes no byte): the echo is lost, the line
// still reaches the log file, and nothing throws out of the logger.
TEST_F(LogTest, AStandardErrorThatTakesNothingLosesOnlyTheEcho) {
    Log::IsActive(true);
    engine::EngineLog::SetEcho(true);
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    ::dup2(full, 2);
    EXPECT_NO_THROW(Log::E("no room for the echo"));
    ::dup2(saved, 2);
    ::close(full);
    ::close(saved);
    engine::EngineLog::SetEcho(false);
    const std::vector<std::string> lines = Lines(DebugLogOutput::LogPath());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("[Error:::]no room for the echo");
    }));
}

TEST_F(LogTest, AtMostTenIdenticalLinesInARow) {
    Log::IsActive(true);
    for (int i = 0; i < 12; ++i) Log::I("again");
    Log::I("other");
    for (int i = 0; i < 3; ++i) Log::I("again");
    const std::vector<std::string> lines = Lines(DebugLogOutput::LogPath());
    std::vector<std::string> want(10, "[Log:::]again");
    want.push_back("[Log:::]other");
    want.insert(want.end(), 3, "[Log:::]again");
    EXPECT_EQ(lines, want);
}

TEST_F(LogTest, SwitchedOffNothingIsLoggedAndNoFileIsMade) {
    std::vector<std::string> seen;
    engine::EngineLog::SetCallback(
        [&](engine::LogType, const std::string& message, const std::string&) { seen.push_back(message); });
    Log::IsActive(false);
    Log::I("info");
    Log::W("warning");
    Log::E("error");
    engine::EngineLog::Flush();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Log"));
    Log::IsActive(true);
    engine::EngineLog::SetCallback({});
}

TEST(LogMaskTest, SecretsAreMaskedAndTheLineKept) {
    struct Case {
        const char* line;
        const char* want;
    };
    const Case cases[] = {
        {"login token=abcdef1234567890xyz ok", "login token=ab***yz ok"},
        {R"(body {"openid":"oXk2_93jfQ02kfa","level":3})", R"(body {"openid":"oX***fa","level":3})"},
        {R"({"dataKey": "k3y!"})", R"({"dataKey": "***"})"},
        {"GET /api?user=7&sign=0f3a9c&accessToken=T0KEN-0123456789 done",
         "GET /api?user=7&sign=***&accessToken=T0***89 done"},
        {"Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.payload", "Authorization: Bearer ey***ad"},
        {"HttpDESKEY=12345678", "HttpDESKEY=***"},
        {"id_card: 11010519491231002X", "id_card: 11***2X"},
        {"实名 110105194912310021 已提交", "实名 11***21 已提交"},  // an identity number on its own
        {"device 861234567890123 ready", "device 86***23 ready"},   // an IMEI on its own
        {"oaid 3f2504e0-4f89-11d3-9a0c-0305e82c3301", "oaid 3f***01"},
        {"digest 9e107d9d372bb6826bd81d3542a419d6", "digest 9e***d6"},
        {"level 12 gold 1704445387000 at 2024-1-5", "level 12 gold 1704445387000 at 2024-1-5"},
        {"design: flat, monkey=3", "design: flat, monkey=3"},
        // "token" and "id" as two words; the start key of a reward video; the WeChat login code.
        {R"({"TokenID":"a8f3kd92Lq"})", R"({"TokenID":"***"})"},
        {"TokenID=a8f3kd92Lq", "TokenID=***"},
        {"TokenID=a8f3kd92Lq0b7Xc4Vn2Mz5Pq8Rs1Tu6Wy9Yk43&level=3", "TokenID=a8***43&level=3"},
        {R"(start {"skey":"7Hq2kLm9pX0a"})", R"(start {"skey":"7H***0a"})"},
        {"wx login code=071Ab2Ga1xYz9K3Fh0Ia1Tx4Ab2GaH", "wx login code=07***aH"},
        {R"({"code":0,"msg":"ok"} code=200)", R"({"code":0,"msg":"ok"} code=200)"},  // statuses
        // A value ends at the next pair; a long Base64 run is masked apart from the name before it.
        {"sign=0f3a9c44e1=level", "sign=***=level"},
        {"blob=QmFzZTY0IHRleHQgdGhhdCBpcyBsb25nIGVub3VnaDEy==", "blob=Qm***=="},
        // Paths are no Base64, though their letters and slashes are all Base64 characters.
        {"cannot read /tmp/x/build/release/share/milktea/assets/Data/GameData/Level1",
         "cannot read /tmp/x/build/release/share/milktea/assets/Data/GameData/Level1"},
        {"read assets/Data/GameData/Level2/Simulation/RewardVideoCheckBack ok",
         "read assets/Data/GameData/Level2/Simulation/RewardVideoCheckBack ok"},
        {"payload Zk9v/YmFy9QmF6/cXV4enl4MTIzNDU2Nzg5MGFi+c2VjcmV0", "payload Zk***V0"},
        // A coloured line keeps its colour tags around the hidden value.
        {"<color=#2762BD>Mac: 96:5f:3a:bc:de:01</color>", "<color=#2762BD>Mac: 96***01</color>"},
        {"<color=#33B1B0>token=abcdef1234567890xyz</color> sent",
         "<color=#33B1B0>token=ab***yz</color> sent"},
        {"<color=#2762BD>digest 9e107d9d372bb6826bd81d3542a419d6</color>",
         "<color=#2762BD>digest 9e***d6</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogMask::Scrub(c.line), c.want) << c.line;
    EXPECT_EQ(Log::Mask("short"), "***");
    EXPECT_EQ(Log::Mask("0123456789abcdef"), "01***ef");
    EXPECT_TRUE(LogMask::IsSensitiveName("androidId"));
    EXPECT_FALSE(LogMask::IsSensitiveName("level"));
    EXPECT_TRUE(LogMask::IsSensitiveName("TokenID"));
    EXPECT_FALSE(LogMask::IsSensitiveName("errorCode"));
}

TEST_F(LogTest, NoSecretReachesTheFileOrAnyOtherListener) {
    Log::IsActive(true);
    Log::I("token=abcdef1234567890xyz");
    Log::E("failed for id 110105194912310021");
    const std::vector<std::string> lines = Lines(DebugLogOutput::LogPath());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Log:::]token=ab***yz");
    EXPECT_TRUE(lines[1].starts_with("[Error:::]failed for id 11***21")) << lines[1];
    for (const std::string& line : lines) EXPECT_EQ(line.find("1234567890"), std::string::npos) << line;

    // The engine's own lines are masked before any listener (standard error included) sees them.
    std::vector<std::string> seen;
    engine::EngineLog::SetCallback(
        [&](engine::LogType, const std::string& message, const std::string&) { seen.push_back(message); });
    engine::LogWarning("request {}?password=hunter2hunter2", "https://example.org/login");
    engine::EngineLog::Flush();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "request https://example.org/login?password=hu***r2");
}

}  // namespace

namespace {

TEST_F(LogTest, ARecordIsLoggedFieldByFieldWithItsSecretsMasked) {
    Log::IsActive(true);
    ExtendUtil::LogObJ(LoginRecord{});
    const std::vector<std::string> lines = Lines(DebugLogOutput::LogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Log:::]TAG::Log Object::  : FieldName:level ***  FieldValue:3");
    EXPECT_EQ(lines[1], "[Log:::]TAG::Log Object::  : FieldName:token ***  FieldValue:ab***yz");
}

}  // namespace
