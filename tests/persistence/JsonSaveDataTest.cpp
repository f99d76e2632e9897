#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/JsonSaveData.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::string text;
    engine::ReadWholeFile(file, text);
    return text;
}

struct stat Stat(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info;
}

// A save folder of its own, the tests' keys and a stand-in record whose JSON the test sets.
class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        GlobalGameData::Use(TestSettings());
        engine::DataPaths::SetData(folder / "data");
        engine::Prefs::Open(folder / "prefs.json");
        DataManager::Instance().Bind(
            {[this] { return json; }, [this](std::string value) { progress = value; }});
        DataSaveUtil::SetGuideCheck([this] { return guideDone; });
    }
    void TearDown() override {
        DataSaveUtil::SetGuideCheck({});
        DataManager::Instance().Bind({});
    }

    TempFolder folder;
    std::string json = R"({"gSignInDay":0,"gSignInTime":"","TaskProgress":null,"GuideTaskType":-1})";
    std::string progress;
    bool guideDone = false;
};

TEST_F(SaveFile, WrittenOnlyAfterTheGuideAsOnePrivateLine) {
    const auto path = DataSaveUtil::DataPath();
    DataSaveUtil::SaveLocalGameData();
    DataManager::Instance().SaveTaskData(2.5f);  // message 107 before the guide: progress set, nothing saved
    EXPECT_EQ(progress, "2.50");
    EXPECT_FALSE(DataSaveUtil::HaveData());

    guideDone = true;
    DataSaveUtil::SaveLocalGameData();
    ASSERT_TRUE(DataSaveUtil::HaveData());
    json.replace(json.find("0,"), 1, "1");
    DataSaveUtil::SaveLocalGameData();
    const std::string content = Contents(path);
    ASSERT_EQ(content.back(), '\n');
    EXPECT_EQ(content.find('\n'), content.size() - 1);  // one line however often it is saved
    EXPECT_EQ((content.size() - 1) % 16, 0u);
    EXPECT_EQ(content.find_first_not_of("0123456789ABCDEF\n"), std::string::npos);
    EXPECT_EQ(Stat(path).st_mode & 0777, 0600u);
    EXPECT_EQ(Stat(path.parent_path()).st_mode & 0777, 0700u);

    JsonSaveData reader;
    EXPECT_EQ(reader.ReadData(path), json);
    // A new folder made for a save is private too.
    EXPECT_EQ(reader.SaveData(folder / "deep" / "Data.json", json), SaveOutcome::Written);
    EXPECT_EQ(Stat(folder / "deep").st_mode & 0777, 0700u);
    // So is one that was made beforehand for everyone to read.
    ASSERT_EQ(::mkdir((folder / "open").c_str(), 0755), 0);
    ASSERT_EQ(::chmod((folder / "open").c_str(), 0755), 0);
    EXPECT_EQ(reader.SaveData(folder / "open" / "Data.json", json), SaveOutcome::Written);
    EXPECT_EQ(Stat(folder / "open").st_mode & 0777, 0700u);
}

TEST_F(SaveFile, AnUnchangedRecordIsNotWrittenAgain) {
    guideDone = true;
    const auto path = DataSaveUtil::DataPath();
    auto& manager = DataManager::Instance();
    ASSERT_EQ(manager.SaveUserData(), SaveOutcome::Written);
    const ino_t first = Stat(path).st_ino;  // every write renames a new file into place
    for (int i = 0; i < 12; ++i) EXPECT_EQ(manager.SaveUserData(), SaveOutcome::Unchanged);
    EXPECT_EQ(Stat(path).st_ino, first);

    json += " ";
    EXPECT_EQ(manager.SaveUserData(), SaveOutcome::Written);
    EXPECT_NE(Stat(path).st_ino, first);
    // A file removed behind the manager's back is written again.
    std::filesystem::remove(path);
    EXPECT_EQ(manager.SaveUserData(), SaveOutcome::Written);

    // What was just read counts as known too.
    JsonSaveData other;
    ASSERT_EQ(other.ReadData(path), json);
    EXPECT_EQ(other.SaveData(path, json), SaveOutcome::Unchanged);
}

TEST_F(SaveFile, AnUnreadableSaveIsSetAsideNeverOverwritten) {
    const auto path = DataSaveUtil::DataPath();
    JsonSaveData data;
    ASSERT_EQ(data.SaveData(path, json), SaveOutcome::Written);
    const std::string good = Contents(path);
    std::string otherKeys = good;
    otherKeys[4] = otherKeys[4] == 'A' ? 'B' : 'A';  // damages the first DES block

    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {{"empty", ""},
                          {"not hex", "this is no save\n"},
                          {"damaged", otherKeys},
                          {"cut short", good.substr(0, 20) + "\n"}};
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::trunc) << c.content;
        JsonSaveData reader;
        EXPECT_FALSE(reader.ReadData(path)) << c.what;
        EXPECT_FALSE(DataSaveUtil::HaveData()) << c.what;
    }
    // Each was kept under a name of its own.
    EXPECT_EQ(Contents(folder / "data" / "Data.json.unreadable"), "");
    EXPECT_EQ(Contents(folder / "data" / "Data.json.unreadable.1"), "this is no save\n");
    EXPECT_EQ(Contents(folder / "data" / "Data.json.unreadable.3"), good.substr(0, 20) + "\n");

    // A save over an unreadable file that this run never read keeps the old file aside first.
    std::ofstream(path, std::ios::trunc) << "garbage\n";
    JsonSaveData writer;
    EXPECT_EQ(writer.SaveData(path, json), SaveOutcome::Written);
    EXPECT_EQ(Contents(folder / "data" / "Data.json.unreadable.4"), "garbage\n");
    EXPECT_EQ(JsonSaveData().ReadData(path), json);
}

// A writer killed at any moment leaves the old record or the new one, whole. MILKTEA_KILL_ROUNDS
// sets the number of kills for a long run (docs/robustness.md).
TEST_F(SaveFile, AKilledWriterLeavesTheOldOrTheNewRecord) {
    const char* rounds = std::getenv("MILKTEA_KILL_ROUNDS");
    const int kills = rounds ? std::max(1, std::atoi(rounds)) : 40;
    const auto path = DataSaveUtil::DataPath();
    const std::string a = R"({"record":"A","pad":")" + std::string(600, 'a') + "\"}";
    const std::string b = R"({"record":"B","pad":")" + std::string(900, 'b') + "\"}";
    ASSERT_EQ(JsonSaveData().SaveData(path, a), SaveOutcome::Written);
    std::mt19937 chance(std::random_device{}());
    int sawB = 0;
    for (int round = 0; round < kills; ++round) {
        // The child says when its first save (of B) is whole, so that each kill falls mid-work.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::EngineLog::SetEnabled(false);  // the logging thread does not survive a fork
            ::close(started[0]);
            JsonSaveData writer;
            if (writer.SaveData(path, b) != SaveOutcome::Written) ::_exit(1);
            const char done = 1;
            if (::write(started[1], &done, 1) != 1) ::_exit(1);
            ::close(started[1]);
            for (int i = 0;; ++i) writer.SaveData(path, i % 2 ? b : a);
        }
        ::close(started[1]);
        char done = 0;
        const bool wrote = ::read(started[0], &done, 1) == 1;
        ::close(started[0]);
        if (wrote) ::usleep(std::uniform_int_distribution<int>(0, 4000)(chance));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(wrote) << "round " << round << ": the child's first save failed";
        const auto read = JsonSaveData().ReadData(path);
        ASSERT_TRUE(read) << "round " << round;
        ASSERT_TRUE(*read == a || *read == b) << "round " << round;
        sawB += *read == b;
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / "Data.json.unreadable"));
    }
    EXPECT_GT(sawB, 0);  // the writer did get through, so the kills fell mid-work
    // Killed writers leave no temporary files piling up beside the save.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        ++files;
    EXPECT_LE(files, 2);
    std::printf("%d kills, %d found the newer record\n", kills, sawB);
}

// A disk that fills up mid-write (here a cap on file size) fails the save and leaves the old record,
// with no temporary file beside it.
TEST_F(SaveFile, AFullDiskLeavesTheOldRecordAndNoTemporaryFile) {
    const auto path = DataSaveUtil::DataPath();
    const std::string small = R"({"record":"old"})";
    ASSERT_EQ(JsonSaveData().SaveData(path, small), SaveOutcome::Written);
    const std::uintmax_t oldSize = std::filesystem::file_size(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::EngineLog::SetEnabled(false);  // the logging thread does not survive a fork
        // Past the cap a write fails with EFBIG instead of killing the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{oldSize + 16, oldSize + 16};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(2);
        JsonSaveData writer;
        ::_exit(writer.SaveData(path, R"({"record":"new","pad":")" + std::string(4000, 'n') + "\"}") ==
                        SaveOutcome::Failed
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail";
    EXPECT_EQ(JsonSaveData().ReadData(path), small);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Data.json"});
}

TEST_F(SaveFile, PreferenceWrappersAndOfflineMirrors) {
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY, -1), -1);
    DataManager::SaveIntValue(KEYS::DATA_KEY, 1);
    DataManager::SaveFloatValue(KEYS::VolumeMusic_KEY, 0.5f);
    DataManager::SaveStringValue(DataKeys::GETPriv, "是");
    EXPECT_EQ(DataManager::GetIntValue(KEYS::DATA_KEY, -1), 1);
    EXPECT_EQ(DataManager::GetFloatValue(KEYS::VolumeMusic_KEY, 1), 0.5f);
    EXPECT_EQ(DataManager::GetStringValue(DataKeys::GETPriv, ""), "是");
    SimSaveData::SetTJHC(1.25f);
    SimSaveData::SetRed(30);
    EXPECT_EQ(SimSaveData::TJHC(), 1.25f);
    EXPECT_EQ(SimSaveData::Red(), 30);
    EXPECT_EQ(DataManager::GetIntValue("simRed"), 30);
    EXPECT_EQ(SimSaveData::Diamond(), 0);
}

}  // namespace
