// The shop at its busiest, without drawing: five customers in the row and one at the counter, the
// service button serving by itself (the payment answered at once), the cat blowing bubbles with ten
// more in the air, the walker crossing and the owner animating. The game must run at least 200 times
// faster than real time: read `times_real_time`.

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "economy/currency/CurrencyManager.h"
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

}  // namespace
