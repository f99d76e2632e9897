/*
 * Checks that preferences survive saving, that a damaged file is kept under another name, and that
 * killing a writer leaves a whole file. Prefs is one store for the whole process: Open ties it to
 * a file and loads that, and Save writes the values that were Set. Opening the same path again
 * therefore acts as a new run of the program.
 */
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::string text;
    ReadWholeFile(file, text);
    return text;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(Prefs, ValuesSurviveASaveAndKeepTheirKinds) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    Prefs::Open(file);
    Prefs::Set("VolumeSound_KEY", 0.25f);
    Prefs::Set("simRed", 42);
    Prefs::Set("nickName", "小明");
    Prefs::Set("gone", 1);
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(nlohmann::json::parse(Contents(file)).is_object());

    Prefs::Open(file);  // reads the file afresh
    // 0.25 is exact in binary, so plain equality holds after the trip through JSON text.
    EXPECT_EQ(Prefs::Get("VolumeSound_KEY", 1.0f), 0.25f);
    EXPECT_EQ(Prefs::Get("simRed", 0), 42);
    EXPECT_EQ(Prefs::Get("nickName", ""), "小明");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A value is read only as the kind it was stored as, as is a missing key.
    EXPECT_EQ(Prefs::Get("simRed", 7.5f), 7.5f);
    EXPECT_EQ(Prefs::Get("nickName", 3), 3);
    EXPECT_EQ(Prefs::Get("missing", "fallback"), "fallback");
}

TEST(Prefs, ADamagedFileIsSetAsideAndNeverOverwritten) {
    // In turn: an object cut short, valid JSON that is no object, an object holding a nested one,
    // and bytes that are no JSON.
    const std::string damaged[] = {"{\"a\": 1", "[1, 2]", "{\"a\": {\"nested\": true}}", "\x89PNG garbage"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempFolder folder;
        const auto file = folder / "prefs.json";
        Write(file, text);
        Prefs::Open(file);
        // Two of the texts mention this key, yet nothing may be taken from a damaged file.
        EXPECT_FALSE(Prefs::HasKey("a"));

        Prefs::Set("fresh", 1);
        ASSERT_TRUE(Prefs::Save());
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Contents(aside[0]), text);
        Prefs::Open(file);
        EXPECT_EQ(Prefs::Get("fresh", 0), 1);
    }
}

// A writer killed at any moment leaves the old content or the new one, whole.
TEST(Prefs, AKilledWriterLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // Large enough that a save takes a while, which gives the kill a chance to land inside one.
    const std::string big(200000, 'x');
    Prefs::Open(file);
    Prefs::Set("round", 0);
    Prefs::Set("padding", big);
    ASSERT_TRUE(Prefs::Save());

    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child inherits the open store and writes to the same file; it loops until killed, so
        // it never returns into the test runner.
        if (child == 0) {
            for (int round = 1;; ++round) {
                Prefs::Set("round", round);
                // The length follows from the round, 200003 for round 10, so the parent can tell
                // whether both values come from the same save.
                Prefs::Set("padding", std::string(200000 + round % 7, 'x'));
                Prefs::Save();
            }
        }
        ::usleep(2000 + attempt * 1500);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // With exceptions off, broken text gives a discarded value, which the next check rejects.
        const nlohmann::json saved = nlohmann::json::parse(Contents(file), nullptr, false);
        ASSERT_TRUE(saved.is_object()) << "attempt " << attempt;
        const int round = saved.value("round", -1);
        ASSERT_GE(round, 0);
        // Round 0 is the parent's own save, still there if no child has finished one.
        if (round > 0) {
            EXPECT_EQ(saved["padding"].get<std::string>().size(), 200000u + round % 7);
        }
    }
}

}  // namespace
}  // namespace engine
