#include "ui/UIAniTools.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view baseLayer = "BASE_UI";
constexpr glm::vec2 notACurrency{99999, 99999};

/// The canvas of the views, where the icons fly over the base layer.
engine::Node* ViewCanvas() {
    return UIManager::Inst()->Canvas();
}

/// Tells the screens to show the new balances and plays the collect sound, `seconds` from now.
engine::Task<> RefreshAfter(float seconds) {
    co_await engine::Seconds(seconds);
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    AudioManager::Inst()->Play(GameAudio::Reward_Over);
}

}  // namespace

void UIAniTools::ShowReward(std::vector<AniPra>& aniPras, long long rewardNum, CollectType collectType) {
    if (rewardNum != 0) aniPras.push_back({collectType, 0});
}

int UIAniTools::IconCount(int valueCount) {
    if (valueCount <= 10) return 2;
    if (valueCount <= 50) return 4;
    if (valueCount <= 150) return 8;
    return 12;
}

void UIAniTools::SetR_D_E_Position(const std::vector<engine::Node*>& trans) {
    // The counters come in the main screen's order; they are kept by type.
    static constexpr std::array order{CollectType::Red,  CollectType::Diamond, CollectType::Exp,
                                      CollectType::Chip, CollectType::TJHC,    CollectType::PotRed};
    for (std::size_t i = 0; i < order.size() && i < trans.size(); ++i)
        counters[static_cast<std::size_t>(order[i])] = trans[i];
}

glm::vec2 UIAniTools::CounterPosition(CollectType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index >= counters.size()) return notACurrency;
    const engine::Node* counter = counters[index].Get();
    return counter ? counter->WorldPosition() : glm::vec2(0);
}

UIAnimationParams UIAniTools::SetAniParams(CollectType type, glm::vec2 startPos) const {
    return {type, startPos, CounterPosition(type), maxCount};
}

engine::Node* UIAniTools::SpawnFlyNode(glm::vec2 startPos) {
    engine::Node* canvas = ViewCanvas();
    if (!canvas) {
        engine::LogError("UIAniTools: no canvas to fly the currency on");
        return nullptr;
    }
    engine::Node& fly = PoolManager::NodeSpawn(std::string(flyTemplate), canvas, true);
    fly.SetParent(canvas, false);
    fly.SetWorldPosition({0, 0});
    // Over the base screens and under every other layer.
    if (engine::Node* base = canvas->Find(baseLayer)) {
        const std::size_t baseIndex = base->SiblingIndex();
        fly.SetSiblingIndex(fly.SiblingIndex() < baseIndex ? baseIndex : baseIndex + 1);
    }
    fly.SetAnchors({0, 0}, {1, 1});
    fly.SetPivot({0.5f, 0.5f});
    fly.SetSizeDelta({0, 0});
    fly.SetPosition({0, 0});

    auto& row = fly.GetOrAddComponent<engine::HorizontalLayoutGroup>();
    row.SetEnabled(!m_IsSingle);
    if (!m_IsSingle) {
        row.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
        row.SetChildControlSize(false, false);
    }
    fly.GetOrAddComponent<UICurrencyCollect>().Init(fly, *this, startPos);
    flyNode = &fly;
    rect = fly.LocalRect();
    return &fly;
}

void UIAniTools::PlayUIAnimation(const std::vector<AniPra>& aniPras, glm::vec2 startPos, bool isSingle) {
    m_IsSingle = isSingle;
    engine::Node* fly = SpawnFlyNode(startPos);
    if (!fly) return;
    auto& collect = *fly->GetComponent<UICurrencyCollect>();
    // One refresh and one sound for the whole reward, after the three phases.
    engine::Forget(RefreshAfter(collect.GetAniTime()), fly->AsOwner());
    // The fly node goes back to its pool only once its last icon has landed: a long row lands later.
    float flight = collect.GetAniTime();
    for (const AniPra& pra : aniPras)
        flight = std::max(flight, collect.LandingTime(collect.BurstCount(IconCount(pra.valueCount))));
    PoolManager::NodeDespawn(std::string(flyTemplate), *fly, flight);
    if (!listening) {
        MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_ChangePosFly,
                                            MsgHandler(this, &UIAniTools::ChangePosFly));
        listening = true;
    }
    for (const AniPra& pra : aniPras) {
        if (pra.collectType == CollectType::Count) {
            engine::LogError("类型错误，不能是  Count");
            return;
        }
        collect.PlayCollect(
            {pra.collectType, {0, 0}, CounterPosition(pra.collectType), IconCount(pra.valueCount)});
    }
}

void UIAniTools::RemoveListener() {
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_ChangePosFly,
                                           MsgHandler(this, &UIAniTools::ChangePosFly));
    listening = false;
}

void UIAniTools::ChangePosFly(const MsgArgs& args) {
    engine::Node* fly = flyNode.Get();
    if (!fly || args.empty()) return;
    const auto* type = std::any_cast<CollectType>(&args[0]);
    if (!type) return;
    switch (*type) {
        case CollectType::Exp:
        case CollectType::Diamond:
        case CollectType::Red: fly->SetPosition({0, 0}); break;
        case CollectType::Chip:
        case CollectType::TJHC: {
            // The piece and gold-bar rewards sit lower on their screens, by half the screen's whole pixels.
            const int half = engine::Screen::Size().y / 2;
            fly->SetPosition({0, -static_cast<float>(half)});
            break;
        }
        default: break;
    }
}
