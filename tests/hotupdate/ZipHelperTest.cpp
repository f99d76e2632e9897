// Extraction on the worker: what lands where, what is skipped, how progress ends, and damaged input.

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "hotupdate/HotUtil.h"
#include "hotupdate/PackageUpdate.h"
#include "hotupdate/ZipHelper.h"
#include "tests/hotupdate/HotFixture.h"

namespace {

namespace fs = std::filesystem;

class ZipHelperTest : public HotFixture {
protected:
    std::vector<std::uint8_t> Archive(const std::function<void(ZipWriter&)>& fill) {
        ZipWriter writer(folder / "package.zip");
        fill(writer);
        std::string error;
        EXPECT_TRUE(writer.Close(error)) << error;
        const std::string bytes = ReadFile(folder / "package.zip");
        return {bytes.begin(), bytes.end()};
    }
    fs::path Target() const { return folder / "out" / "inner"; }
    void Extract(ZipHelper& zip, std::vector<std::uint8_t> bytes) {
        zip.UnZip(std::move(bytes), Target().string() + "/");
        zip.Wait();
        EXPECT_TRUE(zip.isDone);
        EXPECT_EQ(zip.progress, 1.0f);
    }
};

TEST_F(ZipHelperTest, FilesAndFoldersLandUnderTheTargetAndExistingFilesAreOverwritten) {
    WriteFile(Target() / "Res" / "a.txt", "old");
    ZipHelper zip;
    Extract(zip, Archive([](ZipWriter& w) {
                w.AddDirectory("Res/empty/");
                w.Add("Res/a.txt", "alpha");
                w.Add("Res/deep/b.txt", std::string(100000, 'b'));
                w.Add("Res/名字.txt", "utf-8 names");
            }));
    EXPECT_TRUE(zip.error.empty()) << zip.error;
    EXPECT_EQ(ReadFile(Target() / "Res" / "a.txt"), "alpha");
    EXPECT_EQ(fs::file_size(Target() / "Res" / "deep" / "b.txt"), 100000u);
    EXPECT_TRUE(fs::is_directory(Target() / "Res" / "empty"));
    EXPECT_EQ(ReadFile(Target() / "Res" / "名字.txt"), "utf-8 names");
}

TEST_F(ZipHelperTest, AnArchiveOfFoldersOnlyEndsAtOneAndMakesTheFolders) {
    ZipHelper zip;
    Extract(zip, Archive([](ZipWriter& w) {
                w.AddDirectory("a/");
                w.AddDirectory("a/b/");
            }));
    EXPECT_TRUE(zip.error.empty());
    EXPECT_TRUE(fs::is_directory(Target() / "a" / "b"));
}

TEST_F(ZipHelperTest, EntriesThatClimbOutAreAbsoluteOrAreLinksAreSkipped) {
    const fs::path outside = folder / "out" / "escaped.txt";
    ZipHelper zip;
    Extract(zip, Archive([&](ZipWriter& w) {
                w.Add("../escaped.txt", "climbs out");
                w.Add("sub/../../escaped.txt", "climbs out in the middle");
                w.Add(outside.string(), "absolute");
                w.AddLink("link", "/etc/passwd");
                w.Add("kept.txt", "kept");
            }));
    EXPECT_TRUE(zip.error.empty()) << zip.error;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(Target() / "link"));
    EXPECT_FALSE(fs::is_symlink(Target() / "link"));
    EXPECT_EQ(ReadFile(Target() / "kept.txt"), "kept");
    EXPECT_EQ(zip.Skipped(), 4);
}

TEST_F(ZipHelperTest, ANewStreamComesFromTheBytesElseTheFileElseNone) {
    ZipHelper none;
    EXPECT_FALSE(none.GetNewStream());
    none.UnZip(Target().string() + "/");
    none.Wait();
    EXPECT_FALSE(none.error.empty());
    const auto bytes = Archive([](ZipWriter& w) { w.Add("a.txt", "a"); });
    ZipHelper fromFile;
    fromFile.UnZip(folder / "package.zip", Target().string() + "/");
    fromFile.Wait();
    EXPECT_TRUE(fromFile.error.empty()) << fromFile.error;
    EXPECT_TRUE(fromFile.GetNewStream());
    ZipHelper fromMemory;
    Extract(fromMemory, bytes);
    EXPECT_TRUE(fromMemory.GetNewStream());
    EXPECT_EQ(ReadFile(Target() / "a.txt"), "a");
}

TEST(HotUtilTest, OnlyADriveLetterAtTheStartCountsAsLeavingTheFolder) {
    const std::filesystem::path root = "/base";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"C:/windows/x", false}, {"c:x", false},  {"Res/a:b.txt", true}, {"Res/12:30.log", true},
        {"1:x", true},           {"../x", false}, {"/abs", false},       {"Res/ok.txt", true},
    };
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(HotUtil::InsideFolder(root, name, false).has_value(), inside) << name;
}

TEST_F(ZipHelperTest, DamagedBytesEndWithAnErrorAndStillFinish) {
    std::vector<std::uint8_t> bytes = Archive([](ZipWriter& w) { w.Add("a.txt", std::string(5000, 'a')); });
    for (const auto& damaged : {std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2),
                                std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'z', 'i', 'p'}}) {
        ZipHelper zip;
        Extract(zip, damaged);
        EXPECT_FALSE(zip.error.empty());
    }
}

TEST_F(ZipHelperTest, AMissingOrDamagedPackageIsAFailureAndAGoodOneASuccess) {
    const auto run = [this](const std::string& address) {
        int completes = 0, failures = 0;
        std::optional<bool> result;
        auto onComplete = [&completes] { ++completes; };
        auto onFailure = [&failures](const std::string&) { ++failures; };
        auto task = [&]() -> engine::Task<> {
            auto start = PackageUpdate::Start(onComplete, {}, address, onFailure);
            result = co_await start;
        };
        engine::Forget(task());
        EXPECT_TRUE(RunFramesUntil([&] { return result.has_value(); }));
        return std::tuple(result.value_or(true), completes, failures);
    };
    EXPECT_EQ(run("file://" + (folder / "missing.zip").string()), std::tuple(false, 0, 1));
    WriteFile(folder / "broken.zip", "PK\x03\x04 not really");
    EXPECT_EQ(run("file://" + (folder / "broken.zip").string()), std::tuple(false, 0, 1));
    // A package brings hot resources only: whatever lies outside "Res/" is passed over.
    WriteFile(Data() / "prefs.json", "{}");
    ZipBytes({{"Res/x.txt", "x"}, {"prefs.json", "forged"}, {"Resources/y.txt", "y"}}, folder / "good.zip");
    EXPECT_EQ(run("file://" + (folder / "good.zip").string()), std::tuple(true, 1, 0));
    EXPECT_EQ(ReadFile(Data() / "Res" / "x.txt"), "x");
    EXPECT_EQ(ReadFile(Data() / "prefs.json"), "{}");
    EXPECT_FALSE(fs::exists(Data() / "Resources"));
}

TEST_F(ZipHelperTest, APackageCannotReachPastResThroughParentSegments) {
    // Every file beside Res/ in the data folder, by path and content, before and after.
    const auto outsideRes = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Data())) {
            const fs::path relative = entry.path().lexically_relative(Data());
            if (entry.is_regular_file() && *relative.begin() != "Res")
                files[relative.string()] = ReadFile(entry.path());
        }
        return files;
    };
    WriteFile(Data() / "prefs.json", R"({"musicOn":1})");
    WriteFile(Data() / "Data.json", "the save");
    WriteFile(Data() / "Res" / "quill" / "HotQuill.bytes", "old assembly");
    const auto before = outsideRes();
    ZipBytes({{"Res/../prefs.json", "forged prefs"},
              {"Res/../Data.json", "forged save"},
              {"Res/quill/../../escape.txt", "escaped"},
              {"Res/quill/../s/kept.txt", "stays inside"}},
             folder / "forged.zip");
    bool done = false;
    auto task = [&]() -> engine::Task<> {
        auto start = PackageUpdate::Start({}, {}, "file://" + (folder / "forged.zip").string(), {});
        co_await start;
        done = true;
    };
    engine::Forget(task());
    ASSERT_TRUE(RunFramesUntil([&] { return done; }));
    EXPECT_EQ(outsideRes(), before);
    EXPECT_EQ(ReadFile(Data() / "Res" / "s" / "kept.txt"), "stays inside");
    EXPECT_EQ(ReadFile(Data() / "Res" / "quill" / "HotQuill.bytes"), "old assembly");
}

}  // namespace
