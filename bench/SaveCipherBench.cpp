// The save record's text through the game's ciphers against the same layers as bare OpenSSL calls,
// in one run. Encoding and decoding may cost at most twice the bare calls: read the `ratio` counter
// of SaveText/Ratio, which times the two interleaved on the same bytes.

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/backend/BareSaveCipher.h"
#include "persistence/Crypto.h"
#include "persistence/GlobalGameData.h"
#include "persistence/JsonSaveData.h"

namespace {

// A client record of a player some days in: counters, task maps, skill levels, customers waiting.
std::string RecordJson() {
    std::string json = R"({"gDaySmallRed":0,"gDaySmallExp":0,"gDaySmallDiamond":0,"gSignInDay":5,)"
                       R"("gSignInTime":"1767225600","todayLogined":1,"gDailyTaskReceiveArr":{)";
    for (int i = 1; i <= 12; ++i) json += (i > 1 ? "," : "") + fmt::format(R"("{}":{})", i, i % 2);
    json += R"(},"gDailyTaskProgressArr":{)";
    for (int i = 1; i <= 12; ++i) json += (i > 1 ? "," : "") + fmt::format(R"("{}":{})", i, i * 3);
    json += R"(},"gDailyTaskProgressBtn":{},"TaskProgress":"0.75","gMainTaskProgress":1,"gDayVideoCount":4,)"
            R"("LoginTime":"1767225600","quitTime":"1767229200","GuideTaskType":-1,"hasDoneAmount":0,)"
            R"("CompleteAmount":0,"hasSpecialClick":0,"gSkipWindow":0,"gSpawnCount":37,"gSkillLevel":{)";
    for (int i = 1; i <= 20; ++i) json += (i > 1 ? "," : "") + fmt::format(R"("{}":{})", i, i % 7);
    json += R"(},"gcharacterData":{"0":"3","1":"7","2":"12"},"serverCharacterID":4})";
    return json;
}

struct Fixture {
    std::string json = RecordJson();
    std::string line = JsonSaveData::Seal(json);
    bench::BareSaveCipher bare{*Crypto::Base64Decode(GlobalGameData::Settings().dataKey),
                               GlobalGameData::Settings().layerKey};
};

void Game(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonSaveData::Seal(f.json));
        benchmark::DoNotOptimize(JsonSaveData::Open(f.line));
    }
}
BENCHMARK(Game)->Name("SaveText/Game");

void Bare(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.bare.Encode(f.json));
        benchmark::DoNotOptimize(f.bare.Decode(f.line));
    }
}
BENCHMARK(Bare)->Name("SaveText/Bare");

void Ratio(benchmark::State& state) {
    Fixture f;
    if (f.bare.Encode(f.json) != f.line || f.bare.Decode(f.line) != f.json) {
        state.SkipWithError("the two paths do not agree");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration game{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(JsonSaveData::Open(JsonSaveData::Seal(f.json)));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(f.bare.Decode(f.bare.Encode(f.json)));
        const auto end = Clock::now();
        game += middle - start;
        bare += end - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(game) / std::chrono::duration<double>(bare);
    state.counters["bytes"] = static_cast<double>(f.json.size());
}
BENCHMARK(Ratio)->Name("SaveText/Ratio");

}  // namespace
