// Unpacking a package of 50 MB in 2,000 files on the worker, while the main thread keeps running
// frames, against the system's `unzip` on the same archive in the same run. The worker may take at
// most 1.2 times as long: read the `ratio` counter of Unpack/Ratio, and `frames_per_s`, the frames
// the main thread ran per second meanwhile.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <benchmark/benchmark.h>

#include "ZipWriter.h"
#include "engine/app/Engine.h"
#include "hotupdate/ZipHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr int files = 2000;
constexpr std::size_t totalBytes = 50u << 20;

struct Package {
    fs::path folder = fs::temp_directory_path() / "milktea-unpack-bench";
    fs::path zip = folder / "package.zip";
    std::vector<std::uint8_t> bytes;

    Package() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Text-like content that deflates about as well as templates and tables do.
        std::mt19937 random(7);
        const char* words[] = {"milk", "tea", "pearl", "taro", "matcha", "cup", "{\"a\":1}", "\n", "  "};
        ZipWriter writer(zip);
        for (int i = 0; i < files; ++i) {
            std::string content;
            while (content.size() < totalBytes / files) content += words[random() % 9];
            writer.Add("Res/folder" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".txt", content);
        }
        std::string error;
        if (!writer.Close(error)) throw std::runtime_error(error);
        std::ifstream in(zip, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        bytes.assign(text.begin(), text.end());
    }
    ~Package() { fs::remove_all(folder); }
};

Package& Shared() {
    static Package package;
    return package;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Unpack_Ratio(benchmark::State& state) {
    Package& package = Shared();
    const fs::path ours = package.folder / "ours", theirs = package.folder / "unzip";
    double oursTotal = 0, theirsTotal = 0, frames = 0;
    for (auto _ : state) {
        fs::remove_all(ours);
        fs::remove_all(theirs);
        auto start = std::chrono::steady_clock::now();
        ZipHelper zip;
        zip.UnZip(package.bytes, ours.string() + "/");
        while (!zip.isDone) {
            engine::Engine::Frame(1.0f / 60, false);
            ++frames;
        }
        zip.Wait();
        const double oursTime = Seconds(start);
        if (!zip.error.empty()) state.SkipWithError(zip.error.c_str());

        start = std::chrono::steady_clock::now();
        const std::string command = "unzip -q -o '" + package.zip.string() + "' -d '" + theirs.string() + "'";
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
        const double theirsTime = Seconds(start);
        oursTotal += oursTime;
        theirsTotal += theirsTime;
        state.SetIterationTime(oursTime);
    }
    state.counters["ratio"] = oursTotal / theirsTotal;
    state.counters["frames_per_s"] = frames / oursTotal;
    state.counters["unzip_s"] = theirsTotal / static_cast<double>(state.iterations());
}
BENCHMARK(Unpack_Ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
