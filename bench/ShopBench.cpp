// The shop at its busiest, without drawing: five customers in the row and one at the counter, the
// service button serving by itself (the payment answered at once), the cat blowing bubbles with ten
// more in the air, the walker crossing and the owner animating, and every served customer counted for
// the daily tasks. The game must run at least 200 times faster than real time: read
// `times_real_time`. ShopFrame/DailyTasks plays the same shop in alternating blocks of frames with a
// step of the daily tasks that reads the task table each time, as the counting once did, and with
// the game's own; `ratio` is the frame time of the first over the second.

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "economy/currency/CurrencyManager.h"
#include "economy/dailytask/DailyTaskManager.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Global.h"
#include "persistence/DataSaveUtil.h"
#include "shop/ShopHooks.h"
#include "shop/extras/BubbleMgr.h"
#include "shop/extras/Cat.h"
#include "shop/extras/PaoPaoAren.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/service/AutoBtn.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/LevelMgr.h"
#include "shop/skills/SkillMgr.h"

namespace {

constexpr float frame = 1.0f / 60;

struct BusyShop {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "milktea-shop-bench";
    SpawnCharacterBtn* button = nullptr;
    AutoBtn* autoServe = nullptr;
    engine::Node* bubbles = nullptr;
    int served = 0;

    BusyShop() {
        std::filesystem::create_directories(folder);
        engine::Prefs::Open(folder / "prefs.json");
        engine::DataPaths::SetData(folder);
        engine::Random::Seed(5);
        Global::SetRequestWeb(false);
        Global::LoadEncryptionData = true;
        DataSaveUtil::SetGuideCheck([] { return true; });
        CurrencyManager::Inst()->Set(CurrType::Dia, 1e9);
        engine::Forget(DailyTaskManager::Inst()->InitData());
        ShopHooks::Hooks().checkGuideTask = [](GuideTaskType, int) {};  // the guide is over
        PathMgr::Inst()->Reset();  // the benchmark builds the shop once per run
        LevelMgr::Shared().InitLevelConfig();
        SkillMgr::Inst()->init();
        std::unique_ptr<engine::Node> root = engine::Templates::Build("Game/GameRoot");
        root->SetName("GameRoot");
        engine::Node& shop = engine::SceneManager::Active().Adopt(std::move(root));
        shop.MarkPersistent();
        GameController::Inst()->InitGameController();
        PaoPaoAren::Inst()->Init();

        engine::Node& node = engine::SceneManager::Active().AddRoot("SpawnCharacterBtn");
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        node.AddChild("Text").AddComponent<engine::Text>();
        engine::Node& bar = node.AddChild("sliderbg");
        bar.AddComponent<engine::Image>();
        bar.AddChild("slider").AddComponent<engine::Image>();
        button = &node.AddComponent<SpawnCharacterBtn>();
        button->StartInit();
        engine::Engine::Frame(frame, false);

        PathMgr& row = *PathMgr::Inst();
        row.setPosNum(15);
        while (row.canCreat()) row.CreatCharcter(nullptr, nullptr);
        engine::Node& autoNode = engine::SceneManager::Active().AddRoot("AutoBtn");
        autoNode.AddComponent<engine::Image>();
        autoServe = &autoNode.AddComponent<AutoBtn>();
        autoServe->Init(button);
        autoServe->ADCallBack();
        engine::Engine::Frame(frame, false);
        bubbles = shop.Find("GameBg/Pools/BubblePoor");
        Cat* cat = shop.FindComponent<Cat>("GameBg/Cat");
        for (int i = 0; i < 10; ++i) cat->bubbleMgr->CreatBubble(cat->GetNode());
        // Into the steady state: customers at their points, one being served.
        for (int i = 0; i < 60 * 20; ++i) Step();
    }
    ~BusyShop() {
        engine::SceneManager::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// One frame, with the player answering the payment prompt at once and watching the auto-serve
    /// video again whenever its time is up.
    void Step() {
        engine::Engine::Frame(frame, false);
        if (!autoServe->StartAuto) autoServe->ADCallBack();
        if (button->spBtn == SpBtn::Over) {
            button->ShopOver();
            ++served;
        }
    }
};

void ShopFrame(benchmark::State& state) {
    BusyShop shop;
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        shop.Step();
        spent += Clock::now() - start;
    }
    const double simulated = frame * static_cast<double>(state.iterations());
    state.counters["times_real_time"] = simulated / std::chrono::duration<double>(spent).count();
    state.counters["customers"] = static_cast<double>(PathMgr::Inst()->characters.size());
    state.counters["served"] = shop.served;
    state.counters["bubbles"] = static_cast<double>(shop.bubbles->ChildCount());
}

BENCHMARK(ShopFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void DailyTasks(benchmark::State& state) {
    BusyShop shop;
    using Clock = std::chrono::steady_clock;
    constexpr int block = 120;  // two seconds of play, so that both sides serve customers
    // Index 1 also reads the task table at each of the two steps a served customer counts, as the
    // counting did before it kept the table's ids; index 0 is the game's own counting.
    Clock::duration spent[2]{};
    std::int64_t frames[2]{};
    int served[2]{};
    int side = 1;
    int left = block;
    for (auto _ : state) {
        const int before = shop.served;
        const auto start = Clock::now();
        shop.Step();
        if (side == 1)
            for (int read = 0; read < 2 * (shop.served - before); ++read)
                benchmark::DoNotOptimize(DailyTaskManager::Inst()->GetDatas());
        spent[side] += Clock::now() - start;
        ++frames[side];
        served[side] += shop.served - before;
        if (--left == 0) {
            side = 1 - side;
            left = block;
        }
    }
    const auto mean = [](Clock::duration total, std::int64_t count) {
        return std::chrono::duration<double>(total).count() /
               static_cast<double>(std::max<std::int64_t>(count, 1));
    };
    // One step of a task on its own, the local save included, with and without the table's reading.
    constexpr int stepRounds = 200;
    Clock::duration stepTime[2]{};
    for (int round = 0; round < stepRounds; ++round)
        for (int reading = 0; reading < 2; ++reading) {
            const auto start = Clock::now();
            if (reading) benchmark::DoNotOptimize(DailyTaskManager::Inst()->GetDatas());
            DailyTaskManager::Inst()->AddTaskProgress(10001);
            stepTime[reading] += Clock::now() - start;
        }
    state.counters["ratio"] = mean(spent[1], frames[1]) / mean(spent[0], frames[0]);
    const double reading = mean(stepTime[1], stepRounds);
    const double counting = mean(stepTime[0], stepRounds);
    state.counters["step_ratio"] = reading / counting;
    state.counters["step_us_reading"] = reading * 1e6;
    state.counters["step_us"] = counting * 1e6;
    state.counters["served_reading"] = served[1];
    state.counters["served"] = served[0];
    state.counters["times_real_time"] = frame / mean(spent[0], frames[0]);
}
BENCHMARK(DailyTasks)->Name("ShopFrame/DailyTasks")->Unit(benchmark::kMicrosecond)->MinTime(4.0);

}  // namespace
