// The whole-package check against a loopback update server, and the per-file scheme.

#include <gtest/gtest.h>

#include "hotupdate/ResUpdateZipCheck.h"
#include "hotupdate/SingleResUpdateCheck.h"
#include "hotupdate/VerFileLoad.h"
#include "model/Json.h"
#include "tests/hotupdate/HotFixture.h"

namespace {

namespace fs = std::filesystem;

class VersionCheckTest : public HotFixture {
protected:
    void SetUp() override {
        HotFixture::SetUp();
        fs::create_directories(served());
        http.server.Get(R"(/hot/+(.+))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            const std::string name = request.matches[1].str();
                            ++requests[name];
                            const fs::path file = served() / name;
                            if (!fs::is_regular_file(file)) {
                                response.status = 404;
                                return;
                            }
                            response.set_content(ReadFile(file), "application/octet-stream");
                        });
        http.Start();
        Global::hotUpdateSetting->setting.remoteUri = http.Url("/hot") + "/";
    }
    fs::path served() const { return folder / "served"; }
    std::string LocalSetting() const { return HotUpdateSetting::localSettingDir() + "/hotSetting.txt"; }

    void Serve(const ResUpdateZip& record, const std::string& package = "zip bytes") {
        VerFileLoad::WriteSetting((served() / "hotSetting.txt").string(), record);
        WriteFile(served() / (record.name + ".zip"), package);
    }

    struct Outcome {
        std::optional<bool> isUpdate;
        std::string failure;
        std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    };
    Outcome RunCheck(ResUpdateZipCheck& check) {
        Outcome outcome;
        check.Check(
            "", [&](bool isUpdate) { outcome.isUpdate = isUpdate; },
            [&](std::int64_t done, std::int64_t total) { outcome.progress.emplace_back(done, total); },
            [&](const std::string& reason) { outcome.failure = reason; });
        RunFramesUntil([&] { return outcome.isUpdate || !outcome.failure.empty(); },
                       std::chrono::milliseconds(5000));
        return outcome;
    }

    void ServeList(const std::vector<VerConfig>& list) {
        WriteFile(served() / "versions.txt", VerFileLoad::Encipher(JsonReaderUtil::DataToJson(list)));
    }
    /// One per-file check to its end: whether it succeeded, and the names that did not arrive.
    std::pair<bool, std::vector<std::string>> RunPerFile() {
        SingleResUpdateCheck check;
        bool succeeded = false;
        std::vector<std::string> failed;
        bool ended = false;
        check.Check(
            "", [&] { succeeded = ended = true; }, {}, {},
            [&](const std::vector<std::string>& names) {
                failed = names;
                ended = true;
            });
        RunFramesUntil([&] { return ended; }, std::chrono::milliseconds(5000));
        return std::pair(succeeded, failed);
    }

    LoopbackHttp http;
    std::map<std::string, int> requests;
};

TEST_F(VersionCheckTest, EqualVersionsGoOnWithoutAPackageAndAFreshDeviceGetsTheDefaultSetting) {
    Serve({"adasdafffag", "Pack", "9"});
    ResUpdateZipCheck check;
    const Outcome outcome = RunCheck(check);
    EXPECT_EQ(outcome.isUpdate, std::optional(false));
    EXPECT_EQ(requests["hotSetting.txt"], 1);
    EXPECT_EQ(requests.count("Pack.zip"), 0u);
    EXPECT_EQ(VerFileLoad::ReadSetting(LocalSetting())->version, "adasdafffag");
}

TEST_F(VersionCheckTest, ANewerPackageIsDownloadedButRecordedOnlyOnceUnpacked) {
    VerFileLoad::WriteSetting(LocalSetting(), {"v1", "Pack", "9"});
    const std::string package(3000, 'z');
    Serve({"V1", "Pack", std::to_string(package.size())}, package);  // differs only in case
    {
        ResUpdateZipCheck check;
        const Outcome outcome = RunCheck(check);
        EXPECT_EQ(outcome.isUpdate, std::optional(true));
        EXPECT_EQ(ReadFile(HotUpdateSetting::localSettingDir() + "/Pack.zip"), package);
        ASSERT_FALSE(outcome.progress.empty());
        EXPECT_EQ(outcome.progress.front(), (std::pair<std::int64_t, std::int64_t>(0, 3000)));
        EXPECT_EQ(outcome.progress.back(), (std::pair<std::int64_t, std::int64_t>(3000, 3000)));
    }
    // Not unpacked yet (killed, say): the local version is the old one and the next start asks again.
    EXPECT_EQ(VerFileLoad::ReadSetting(LocalSetting())->version, "v1");
    {
        ResUpdateZipCheck again;
        EXPECT_EQ(RunCheck(again).isUpdate, std::optional(true));
        EXPECT_EQ(requests["Pack.zip"], 2);
    }
    ASSERT_TRUE(ResUpdateZipCheck::RecordUpdatedVersion());
    EXPECT_EQ(ReadFile(LocalSetting()), ReadFile(HotUpdateSetting::netResDir() + "/hotSetting.txt"));
    ResUpdateZipCheck settled;
    EXPECT_EQ(RunCheck(settled).isUpdate, std::optional(false));
}

TEST_F(VersionCheckTest, APackageNameThatLeadsOutOfItsFolderOrAnUnreadableSettingStopsTheCheck) {
    for (const char* name : {"../../escape", "sub/../../x", "/abs"}) {
        Serve({"new", name, "4"}, "evil");
        ResUpdateZipCheck check;
        const Outcome outcome = RunCheck(check);
        EXPECT_FALSE(outcome.isUpdate) << name;
        EXPECT_FALSE(outcome.failure.empty()) << name;
        EXPECT_FALSE(fs::exists(Data() / "escape.zip")) << name;
    }
    WriteFile(served() / "hotSetting.txt", "not a cipher text");
    ResUpdateZipCheck check;
    EXPECT_FALSE(RunCheck(check).failure.empty());
}

TEST_F(VersionCheckTest, ThePerFileSchemeFetchesWhatDiffersAndFailsWhenAFileDoesNotArrive) {
    WriteFile(served() / "a.txt", "alpha");
    WriteFile(served() / "b" / "b.txt", "beta");
    ServeList({{"/a.txt", "1", "5"}, {"/b/b.txt", "1", "4"}});
    // No local list yet: a first load takes every file and records each version.
    EXPECT_EQ(RunPerFile(), std::pair(true, std::vector<std::string>{}));
    EXPECT_TRUE(fs::exists(HotUpdateSetting::netResDir() + "/versions.txt"));
    EXPECT_EQ(ReadFile(Data() / "Res" / "b" / "b.txt"), "beta");
    EXPECT_EQ(VerFileLoad::GetLocalVer("/b/b.txt")->ver, "1");
    requests.clear();
    // Only the changed entry is fetched; a missing file and one that climbs out fail the run.
    ServeList(
        {{"/a.txt", "2", "5"}, {"/b/b.txt", "1", "4"}, {"/gone.txt", "1", "3"}, {"/../out.txt", "1", "3"}});
    const auto [succeeded, failed] = RunPerFile();
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failed, (std::vector<std::string>{"/gone.txt", "/../out.txt"}));
    EXPECT_EQ(requests["a.txt"], 1);
    EXPECT_EQ(requests.count("b/b.txt"), 0u);
    EXPECT_FALSE(fs::exists(Data() / "out.txt"));
    EXPECT_EQ(VerFileLoad::GetLocalVer("/a.txt")->ver, "2");
}

TEST_F(VersionCheckTest, AFirstLoadCutShortRecordsOnlyWhatArrivedAndTheNextRunFetchesTheRest) {
    // An older b.txt of the same length lies there already (from a package, say).
    WriteFile(Data() / "Res" / "b.txt", "old!");
    ServeList({{"/b.txt", "2", "4"}});
    // The new b.txt is not there yet: the run ends as one that was cut short before it arrived.
    EXPECT_EQ(RunPerFile(), std::pair(false, std::vector<std::string>{"/b.txt"}));
    EXPECT_FALSE(fs::exists(HotUpdateSetting::localDir() + "/versions.txt"));
    WriteFile(served() / "b.txt", "beta");
    EXPECT_EQ(RunPerFile(), std::pair(true, std::vector<std::string>{}));
    EXPECT_EQ(ReadFile(Data() / "Res" / "b.txt"), "beta");
    EXPECT_EQ(requests["b.txt"], 2);
}

TEST_F(VersionCheckTest, TheCheckCanBeHandedARecordToDownloadDirectly) {
    const std::string package(700, 'p');
    Serve({"v9", "Direct", std::to_string(package.size())}, package);
    ResUpdateZipCheck check;
    std::vector<std::string> heard;
    check.DisUpdateListener({"v9", "Direct", "700"});  // no listener yet: nothing happens
    check.m_updateFilesCallBack = [&](const ResUpdateZip& record) { heard.push_back(record.name); };
    check.DisUpdateListener({"v9", "Direct", "700"});
    EXPECT_EQ(heard, std::vector<std::string>{"Direct"});
    check.UpdateFiles({"v9", "Direct", "700"});
    const fs::path target = HotUpdateSetting::localSettingDir() + "/Direct.zip";
    EXPECT_TRUE(RunFramesUntil([&] { return fs::exists(target) && fs::file_size(target) == 700; },
                               std::chrono::milliseconds(5000)));
    EXPECT_EQ(requests["Direct.zip"], 1);
}

}  // namespace
