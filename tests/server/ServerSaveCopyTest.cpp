// The server copy of the client record and the day reset: when a record is reset and what is saved,
// what a fetch answer does to the record, and an unreadable copy kept aside.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "framework/Global.h"
#include "model/Json.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/JsonSaveData.h"
#include "server/ServerSaveCopy.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/LogCapture.h"

namespace {

// Drives the save utility in-process, with no server: the fixture swaps the upload and fetch calls
// for lambdas that only record, and the tests play the server by handing answer text to
// OnFetchAnswer. Every test starts from a fresh record, a temporary data folder and a clock frozen
// at noon of dayStart. The stamp in LoginTime decides whether a day reset runs, gMainTaskProgress
// whether a reset also saves, and DATA_KEY turns 1 once the data is settled. These live in global
// state, so tests that go through several cases put them back by hand between steps.
constexpr std::int64_t dayStart = 1704412800 - 8 * 3600;  // 2024-01-05 00:00 in China (UTC+8)

class ServerSaveCopyTest : public testing::Test {
protected:
    // The time zone is set before anything computes a day, because the expected resets follow the
    // local calendar: dayStart is 1704384000, which is midnight in China but still 16:00 of the
    // previous day in UTC.
    void SetUp() override {
        ::setenv("TZ", "Asia/Shanghai", 1);
        ::tzset();
        GlobalGameData::Use(TestSettings());
        engine::DataPaths::SetData(folder.Path());
        engine::Prefs::Open(folder / "prefs.json");
        Global::SetRequestWeb(true);
        Global::userData.cUserData = CUserData{};
        DataSaveUtil::SetNextDayHook([this] { ++nextDays; });
        // Uploads keep their full text so that a test can open them again; fetches are only
        // counted, so a fetch stays under way until the test delivers an answer or a failure
        // itself.
        DataSaveUtil::SetServerCalls([this](std::string text) { uploads.push_back(std::move(text)); },
                                     [this] { ++fetches; });
        engine::Clock::Freeze(static_cast<double>(dayStart + 12 * 3600));
    }
    void TearDown() override { engine::Clock::Release(); }

    static CUserData& Record() { return Global::userData.cUserData; }
    static std::string Stamp(std::int64_t seconds) { return std::to_string(seconds); }
    bool LocalSaveExists() const { return std::filesystem::exists(DataSaveUtil::DataPath()); }
    /// The fetch's answer as the server writes it: the copy inside the envelope's data.
    static std::string Answer(const std::string& gameData) {
        // The copy is pasted between the quotes without JSON escaping, so gameData must hold no
        // quote or backslash.
        return R"({"code":0,"msg":"success","data":{"gameData":")" + gameData + R"("}})";
    }

    TempFolder folder;
    int nextDays = 0;
    int fetches = 0;
    std::vector<std::string> uploads;
};

TEST_F(ServerSaveCopyTest, ARecordIsResetOnceForEachNewLocalCalendarDay) {
    struct Case {
        const char* what;
        std::optional<std::string> stamp;
        double now;  // seconds after dayStart
        bool reset;
    };
    // The rows separate a calendar day from elapsed time: the stamp at 00:01 used at 23:00 is
    // 82740 s old and gives no reset, while 23:59 used at 00:01 is 120 s old and does. A missing
    // or unparsable stamp counts as a new day.
    const std::vector<Case> cases = {
        {"no stamp yet", std::nullopt, 12 * 3600, true},
        {"earlier the same day", Stamp(dayStart + 60), 23 * 3600, false},
        {"23:59, used at 00:01", Stamp(dayStart - 60), 60, true},
        {"a week ago", Stamp(dayStart - 7 * 86400), 3600, true},
        {"not a number", std::string("soon"), 3600, true},
    };
    for (const Case& c : cases) {
        Record() = CUserData{};
        Record().LoginTime = c.stamp;
        // The fields start at values that differ from what a reset leaves (0 or -1), so that a
        // reset and an untouched record cannot look alike.
        Record().todayLogined = 1;
        Record().GuideTaskType = 4;
        Record().hasDoneAmount = Record().CompleteAmount = Record().hasSpecialClick = 2;
        engine::Clock::Freeze(static_cast<double>(dayStart) + c.now);
        nextDays = 0;

        DataSaveUtil::ClearThatDayData();
        EXPECT_EQ(nextDays, c.reset ? 1 : 0) << c.what;
        EXPECT_EQ(Record().todayLogined, c.reset ? 0 : 1) << c.what;
        EXPECT_EQ(Record().GuideTaskType, c.reset ? -1 : 4) << c.what;
        EXPECT_EQ(Record().hasSpecialClick, c.reset ? 0 : 2) << c.what;
        // A reset writes the frozen time as the new stamp, for example dayStart + 60 in the 00:01
        // row; without a reset the old stamp must survive unchanged.
        EXPECT_EQ(Record().LoginTime,
                  c.reset ? std::optional(Stamp(dayStart + static_cast<std::int64_t>(c.now))) : c.stamp)
            << c.what;
    }
    // A second use on the same day does nothing.
    nextDays = 0;
    // The clock and record are still those of the last row, whose reset has just stamped dayStart
    // + 3600.
    DataSaveUtil::ClearThatDayData();
    EXPECT_EQ(nextDays, 0);
}

TEST_F(ServerSaveCopyTest, TheResetSavesBothCopiesOnlyOnceTheGuideIsFinishedAndTheServerIsUsed) {
    DataSaveUtil::ClearThatDayData();  // guide not finished
    EXPECT_TRUE(uploads.empty());
    EXPECT_FALSE(LocalSaveExists());

    Record().gMainTaskProgress = 1;
    // The first call stamped today even though it saved nothing, so the stamp has to go or the
    // second call would find the same day and skip the reset.
    Record().LoginTime.reset();
    Record().gDayVideoCount = 5;
    DataSaveUtil::ClearThatDayData();
    ASSERT_EQ(uploads.size(), 1u);
    // The copy is the save line: it opens to the record's JSON.
    const std::optional<std::string> json = JsonSaveData::Open(uploads.front());
    ASSERT_TRUE(json);
    // The comparison is with the record after the call, so the upload has to be made once the
    // reset has changed the fields and written the new stamp.
    EXPECT_EQ(*json, JsonReaderUtil::DataToJson(Record()));
    EXPECT_TRUE(LocalSaveExists());

    // In the offline develop type nothing goes to the server, not even after the guide.
    Global::SetRequestWeb(false);
    DataSaveUtil::SaveGameData();
    DataSaveUtil::GetGameData();
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_EQ(fetches, 0);
}

TEST_F(ServerSaveCopyTest, AFetchedCopyReplacesTheRecordAndIsSavedLocally) {
    CUserData server;
    server.gMainTaskProgress = 1;
    server.gDayVideoCount = 8;
    // Yesterday's stamp makes the arriving copy go through the day reset, hence nextDays is 1,
    // while gDayVideoCount is not a field that reset clears and stays 8. The finished guide is
    // what lets the local save be written.
    server.LoginTime = Stamp(dayStart - 86400);  // yesterday: reset on arrival
    const std::string text = DataSaveUtil::ServerCopyText(JsonReaderUtil::DataToJson(server));

    LogCapture log;
    DataSaveUtil::OnFetchAnswer(Answer(text));
    EXPECT_TRUE(log.Logged(R"(返回的用户数据  {"code":0,"msg":"success","data":{"gameData":")"));
    EXPECT_EQ(Record().gDayVideoCount, 8);
    EXPECT_EQ(nextDays, 1);
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    EXPECT_TRUE(LocalSaveExists());
    const auto saved = DataManager::Instance().ReadUserData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gDayVideoCount, 8);
}

TEST_F(ServerSaveCopyTest, OneFetchIsUnderWayAtATimeAndALateAnswerChangesNothing) {
    const auto copyWith = [](int videos) {
        CUserData server;
        server.gMainTaskProgress = 1;
        server.gDayVideoCount = videos;
        return Answer(DataSaveUtil::ServerCopyText(JsonReaderUtil::DataToJson(server)));
    };
    DataSaveUtil::GetGameData();
    DataSaveUtil::GetGameData();  // the loading's time-out while the first is on its way
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(DataSaveUtil::FetchUnderWay());

    DataSaveUtil::OnFetchAnswer(copyWith(8));
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    EXPECT_FALSE(DataSaveUtil::FetchUnderWay());
    // Three different counts tell the outcomes apart: 9 is the live record, 8 the local save and 3
    // the late copy. A late answer that got through would show as 3, and a save rewritten from the
    // record as 9.
    Record().gDayVideoCount = 9;  // the player plays on

    std::vector<std::string> warnings;
    // The callback refers to the local vector, so it is removed again before the test ends, after
    // the flush. One warning is expected for the late answer and one for the late failure.
    engine::EngineLog::SetCallback([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    DataSaveUtil::OnFetchAnswer(copyWith(3));
    DataSaveUtil::OnFetchFailed("timed out");
    engine::EngineLog::Flush();
    engine::EngineLog::SetCallback({});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("changes nothing"), std::string::npos) << warnings[0];
    EXPECT_EQ(Record().gDayVideoCount, 9);
    EXPECT_EQ(DataManager::Instance().ReadUserData()->gDayVideoCount, 8);  // the local save not rewritten
    DataSaveUtil::GetGameData();
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(DataSaveUtil::FetchUnderWay());
}

TEST_F(ServerSaveCopyTest, NoCopyOrAnUnreadableOneLeavesTheNewRecordAndSettlesTheData) {
    struct Case {
        const char* what;
        std::string answer;
        bool keptAside;
    };
    // The text goes through the same encoding as a real copy, so this row fails only at the step
    // that turns the JSON into a record.
    const std::string notARecord = DataSaveUtil::ServerCopyText(R"([1,2,3])");  // deciphers, but to no record
    const std::vector<Case> cases = {
        {"empty answer", "", false},
        {"answer not JSON", "<html>", false},
        {"no copy", "{}", false},
        {"no data record", R"({"code":0,"msg":"success","data":null})", false},
        {"copy outside the data record", R"({"gameData":"0123ABCDEF"})", false},
        {"empty copy", Answer(""), false},
        {"copy that does not decipher", Answer("0123ABCDEF"), true},
        {"copy that is not hex", Answer("not a cipher"), true},
        {"copy of something else", Answer(notARecord), true},
    };
    int kept = 0;
    for (const Case& c : cases) {
        // Without this the first row would leave the data settled, and each later answer would be
        // dropped as a late one.
        engine::Prefs::Set(KEYS::DATA_KEY, 0);
        Record() = CUserData{};
        nextDays = 0;
        LogCapture log;
        DataSaveUtil::OnFetchAnswer(c.answer);
        // The answer is logged once it holds a copy, not for an answer without one.
        EXPECT_EQ(log.Logged("返回的用户数据  "), c.keptAside) << c.what;
        EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1) << c.what;
        EXPECT_EQ(nextDays, 1) << c.what;  // the new record is reset and used
        EXPECT_TRUE(Record().LoginTime) << c.what;
        EXPECT_FALSE(LocalSaveExists()) << c.what;  // the guide is not finished
        EXPECT_TRUE(uploads.empty()) << c.what;
        if (c.keptAside) ++kept;
    }
    // Each unreadable copy is in a side file of its own, as it came.
    std::vector<std::string> aside;
    // Files are matched by prefix since every kept copy has its own name; one shared name would
    // leave only the last of the three.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with(DataSaveUtil::unreadableCopyName)) {
            std::string content;
            ASSERT_TRUE(engine::ReadWholeFile(entry.path(), content));
            aside.push_back(content);
        }
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(aside.begin(), aside.end());
    std::vector<std::string> expected = {"0123ABCDEF", "not a cipher", notARecord};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(static_cast<int>(aside.size()), kept);
    EXPECT_EQ(aside, expected);
}

}  // namespace
