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
        CountDailyTasks(false);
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

    /// Counts served customers for the daily tasks, with a reading of the task table before each
    /// step when `readTable` is set; the time of the steps goes to `stepTime[readTable]`.
    static inline std::chrono::steady_clock::duration stepTime[2]{};
    static inline std::int64_t steps[2]{};
    static void CountDailyTasks(bool readTable) {
        ShopHooks::Hooks().addDailyTaskProgress = [readTable](int taskId, int count) {
            for (int step = 0; step < count; ++step) {
                const auto start = std::chrono::steady_clock::now();
                if (readTable) benchmark::DoNotOptimize(DailyTaskManager::Inst()->GetDatas());
                DailyTaskManager::Inst()->AddTaskProgress(taskId);
                stepTime[readTable] += std::chrono::steady_clock::now() - start;
                ++steps[readTable];
            }
        };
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
    // Index 1 reads the table at every step, index 0 is the game's own counting.
    Clock::duration spent[2]{};
    std::int64_t frames[2]{};
    int served[2]{};
    for (int i = 0; i < 2; ++i) {
        BusyShop::stepTime[i] = {};
        BusyShop::steps[i] = 0;
    }
    int side = 1;
    int left = block;
    BusyShop::CountDailyTasks(true);
    for (auto _ : state) {
        const int before = shop.served;
        const auto start = Clock::now();
        shop.Step();
        spent[side] += Clock::now() - start;
        ++frames[side];
        served[side] += shop.served - before;
        if (--left == 0) {
            side = 1 - side;
            left = block;
            BusyShop::CountDailyTasks(side == 1);
        }
    }
    BusyShop::CountDailyTasks(false);
    const auto mean = [](Clock::duration total, std::int64_t count) {
        return std::chrono::duration<double>(total).count() /
               static_cast<double>(std::max<std::int64_t>(count, 1));
    };
    state.counters["ratio"] = mean(spent[1], frames[1]) / mean(spent[0], frames[0]);
    // One step of a task (a served customer makes two), the local save included.
    const double reading = mean(BusyShop::stepTime[1], BusyShop::steps[1]);
    const double counting = mean(BusyShop::stepTime[0], BusyShop::steps[0]);
    state.counters["step_ratio"] = reading / counting;
    state.counters["step_us_reading"] = reading * 1e6;
    state.counters["step_us"] = counting * 1e6;
    state.counters["served_reading"] = served[1];
    state.counters["served"] = served[0];
    state.counters["times_real_time"] = frame / mean(spent[0], frames[0]);
}
BENCHMARK(DailyTasks)->Name("ShopFrame/DailyTasks")->Unit(benchmark::kMicrosecond)->MinTime(4.0);

}  // namespace
