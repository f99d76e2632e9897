// Downloads to a temporary name, renamed only when whole; a failure leaves nothing and frees the address.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "server/FileDownLoad.h"
#include "tests/server/LoopbackHttp.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::size_t packageSize = 48 * 1024;

class FileDownLoadTest : public testing::Test {
protected:
    void SetUp() override {
        // The package arrives in slow pieces, so the download is watched while under way.
        http.server.Get("/package", [this](const httplib::Request&, httplib::Response& response) {
            ++packageRequests;
            response.set_content_provider(
                packageSize, "application/octet-stream",
                [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    const std::string piece(std::min<std::size_t>(length, 4096), 'p');
                    sink.write(piece.data(), piece.size());
                    return !http.stopping && offset + piece.size() <= packageSize;
                });
        });
        // Fails until told to succeed: half the file, then the connection drops.
        http.server.Get("/flaky", [this](const httplib::Request&, httplib::Response& response) {
            if (flakyWorks) {
                response.set_content("whole", "application/octet-stream");
                return;
            }
            response.set_content_provider(packageSize, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              const std::string piece(4096, 'x');
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        http.Start();
    }
    void TearDown() override { engine::SceneManager::Reset(); }

    /// Files in the folder, whatever their names.
    std::size_t FilesIn(const std::filesystem::path& path) const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
    }

    LoopbackHttp http;
    TempFolder folder;
    std::atomic<int> packageRequests = 0;
    std::atomic<bool> flakyWorks = false;
};

TEST_F(FileDownLoadTest, TheFileAppearsWholeUnderItsNameOnlyAtTheEndAndTheAddressIsThenFree) {
    FileDownLoad downloads;
    const auto target = folder / "package.apk";
    std::vector<float> progress;
    int successes = 0;
    bool seenPartialUnderTheName = false;
    auto onSuccess = [&](const engine::WebRequest& request) {
        ++successes;
        EXPECT_TRUE(request.Succeeded());
        EXPECT_EQ(std::filesystem::file_size(target), packageSize);
    };
    ASSERT_TRUE(downloads.DownAsyn(http.Url("/package"), target, onSuccess,
                                   [&](float value) { progress.push_back(value); }));
    // A second download of the same address while the first runs starts nothing.
    EXPECT_FALSE(downloads.DownAsyn(http.Url("/package"), folder / "other.apk", onSuccess));

    ASSERT_TRUE(RunFramesUntil([&] {
        std::error_code code;
        const auto size = std::filesystem::file_size(target, code);
        seenPartialUnderTheName = seenPartialUnderTheName || (!code && size != packageSize);
        return successes > 0;
    }));
    EXPECT_FALSE(seenPartialUnderTheName);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary file is left
    EXPECT_EQ(packageRequests, 1);
    // Without a file size the progress runs as fractions, up to the whole.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0.0f);
    EXPECT_LE(progress.back(), 1.0f);

    // The entry goes at the end of the callback's frame; then the address can be downloaded again.
    RunFrames(1);
    EXPECT_FALSE(downloads.IsDownloading(http.Url("/package")));
    EXPECT_TRUE(downloads.DownAsyn(http.Url("/package"), target, onSuccess));
}

TEST_F(FileDownLoadTest, AFailedDownloadLeavesNoPartialFileRunsNoCallbackAndCanBeTriedAgain) {
    FileDownLoad downloads;
    const auto target = folder / "version.txt";
    int successes = 0;
    std::any received;
    auto onSuccess = [&](const std::any& data) {
        ++successes;
        received = data;
    };
    ASSERT_TRUE(downloads.DownAsynData(http.Url("/flaky"), target, onSuccess, std::string("v2")));
    ASSERT_TRUE(RunFramesUntil([&] { return !downloads.IsDownloading(http.Url("/flaky")); }));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(FilesIn(folder.Path()), 0u);

    flakyWorks = true;
    ASSERT_TRUE(downloads.DownAsynData(http.Url("/flaky"), target, onSuccess, std::string("v2")));
    ASSERT_TRUE(RunFramesUntil([&] { return successes > 0; }));
    EXPECT_EQ(std::any_cast<std::string>(received), "v2");
    EXPECT_FALSE(downloads.IsDownloading(http.Url("/flaky")));  // the data form lets go at once
    std::ifstream file(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "whole");
}

TEST_F(FileDownLoadTest, DisposingStopsTheDownloadAndScaledProgressUsesTheFileSize) {
    FileDownLoad downloads;
    const auto target = folder / "package.apk";
    float last = 0;
    int successes = 0;
    downloads.DownAsyn(
        http.Url("/package"), target, [&](const engine::WebRequest&) { ++successes; },
        [&](float value) { last = value; }, 1000);
    ASSERT_TRUE(RunFramesUntil([&] { return last > 0; }));
    EXPECT_LE(last, 1000.0f);
    downloads.Dispose(http.Url("/package"));
    RunFrames(5);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

TEST(FileDownLoadLength, UnitsChangeAtEachPowerOf1024) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0.00B"},           {1023, "1023.00B"}, {1024, "1.00KB"},         {1536, "1.50KB"},
        {1048576, "1024.00KB"}, {1048577, "1.00M"}, {1073741824, "1024.00M"}, {1073741825, "1.00GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FileDownLoad::GetLength(bytes), text) << bytes;
}

}  // namespace
