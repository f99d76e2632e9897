// The fetch of the server copy against a real loopback server: only an answer that gets through can
// say that there is no copy; after any fault the data stays unsettled and the copy is asked for again,
// so that a returning player's record is not replaced by a new one.

#include <algorithm>

#include "model/Json.h"
#include "persistence/DataManager.h"
#include "server/ServerSaveCopy.h"
#include "tests/server/ServerFixture.h"

namespace {

class SaveCopyFetchTest : public ServerFixture {
protected:
    /// The server's answer that carries a copy of the record, with sign-in day 6 to tell it by.
    static std::string AnswerWithCopy() {
        CUserData copy;
        copy.gSignInDay = 6;
        return Enciphered(R"({"code":0,"msg":"success","data":{"gameData":")" +
                          DataSaveUtil::ServerCopyText(JsonReaderUtil::DataToJson(copy)) + R"("}})");
    }
};

TEST_F(SaveCopyFetchTest, AFaultLeavesTheDataUnsettledAndTheCopyIsAskedForAgain) {
    const std::string withCopy = AnswerWithCopy();
    struct Case {
        const char* what;
        Reply fault;
    };
    const Case cases[] = {
        {"HTTP 500", {500, Enciphered(R"({"code":0,"data":{}})")}},
        {"error code", {200, Enciphered(R"({"code":"503","msg":"系统繁忙","data":""})")}},
        {"empty answer", {200, ""}},
        {"garbage", {200, "<html>busy</html>"}},
    };
    Serve();
    HttpManager& http = *HttpManager::Inst();
    http.Retry = 0;  // one attempt a fetch, so that each fault reaches the save copy
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const std::lock_guard lock(mutex);
            arrivals.clear();
            replies = {c.fault, {200, withCopy}};
        }
        engine::Prefs::Set(KEYS::DATA_KEY, 0);
        Global::userData.cUserData = CUserData{};

        DataSaveUtil::GetGameData();
        Run([&] { return Arrivals().size() == 1 && http.BusyCount() == 0; });
        ASSERT_EQ(Arrivals().size(), 1u);
        const double failedAt = engine::Time::UnscaledTime();
        EXPECT_NE(DataManager::GetIntValue(KEYS::DATA_KEY), 1);  // not taken for "no copy"
        EXPECT_EQ(Global::userData.cUserData.gSignInDay, 0);

        Run([] { return DataManager::GetIntValue(KEYS::DATA_KEY) == 1; }, 30);
        ASSERT_EQ(Arrivals().size(), 2u);
        EXPECT_EQ(Arrivals()[1].path, "/rwq");
        EXPECT_GE(engine::Time::UnscaledTime() - failedAt, DataSaveUtil::fetchAgainSeconds - 0.01);
        EXPECT_EQ(Global::userData.cUserData.gSignInDay, 6);  // the player's own record
    }

    // An answer that gets through without a copy settles the data at once with the new record.
    {
        const std::lock_guard lock(mutex);
        arrivals.clear();
        replies = {{200, Enciphered(R"({"code":0,"msg":"success","data":{"gameData":""}})")}};
    }
    engine::Prefs::Set(KEYS::DATA_KEY, 0);
    Global::userData.cUserData = CUserData{};
    DataSaveUtil::GetGameData();
    Run([] { return DataManager::GetIntValue(KEYS::DATA_KEY) == 1; });
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    Run([] { return false; }, DataSaveUtil::fetchAgainSeconds + 1);
    EXPECT_EQ(Arrivals().size(), 1u);
    EXPECT_EQ(Global::userData.cUserData.gSignInDay, 0);
}

TEST_F(SaveCopyFetchTest, OneFetchAtATimeAndNoneOnceTheRecordIsSettled) {
    const std::string withCopy = AnswerWithCopy();
    const std::string refused = Enciphered(R"({"code":"503","msg":"系统繁忙","data":""})");
    Serve();
    HttpManager::Inst();  // the copy's way to the server
    Answer({200, refused});
    engine::Prefs::Set(KEYS::DATA_KEY, 0);
    Global::userData.cUserData = CUserData{};

    // A second device whose copy cannot be fetched for 150 s, with the loading's time-out asking
    // again every minute on top of the save copy's own repeats.
    // At most one fetch in every 10 s: by 60, 120 and 150 s no more than 7, 13 and 16 have arrived.
    DataSaveUtil::GetGameData();
    for (int minute = 1; minute <= 2; ++minute) {
        Run([] { return false; }, 60);
        EXPECT_LE(Arrivals().size(), 6u * minute + 1) << "after " << minute << " min";
        DataSaveUtil::GetGameData();
    }
    Run([] { return false; }, 30);
    for (const Arrival& arrival : Arrivals()) EXPECT_EQ(arrival.path, "/rwq");
    EXPECT_GE(Arrivals().size(), 12u);  // and the copy is still asked for all along
    EXPECT_LE(Arrivals().size(), 16u);
    EXPECT_NE(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    // The same refusal is shown once, not at every repeat.
    EXPECT_EQ(std::count(tips.begin(), tips.end(), std::pair<std::string, float>("系统繁忙", 2.5f)), 1);

    // The server comes back: one answer settles the record, and nothing is asked after that.
    {
        const std::lock_guard lock(mutex);
        replies = {{200, withCopy}};
    }
    const std::size_t before = Arrivals().size();
    Run([] { return DataManager::GetIntValue(KEYS::DATA_KEY) == 1; }, 15);
    ASSERT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY), 1);
    EXPECT_EQ(Global::userData.cUserData.gSignInDay, 6);
    Global::userData.cUserData.gSignInDay = 7;  // the player plays on
    DataSaveUtil::GetGameData();                // a late time-out
    Run([] { return false; }, 60);
    EXPECT_EQ(Arrivals().size(), before + 1);
    EXPECT_EQ(Global::userData.cUserData.gSignInDay, 7);
    EXPECT_FALSE(DataSaveUtil::FetchUnderWay());
}

}  // namespace
