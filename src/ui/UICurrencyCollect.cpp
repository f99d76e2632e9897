/*
 * Runs a flight of currency icons from pool to pool. Start picks the sprite and the icon count,
 * spawns a group node and launches the Fly coroutine, which bursts the icons, waits, and sends
 * them off one by one through FlyIcon. Each icon goes back to its pool on landing, and the last
 * one also returns the group and calls RemoveListener on the tools. Init has to come first, since
 * it supplies the parent node, the group pool and the sprites.
 */
#include "ui/UICurrencyCollect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/task/Waits.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/CameraUtils.h"
#include "framework/MessageManager.h"
#include "framework/PoolManager.h"
#include "ui/UIAniTools.h"

ENGINE_COMPONENT(UICurrencyCollect);

namespace {

/// The kit's icon of each currency, by the currency's name.
constexpr std::pair<std::string_view, std::string_view> kitIcons[] = {
    {"Exp", "Kit/Exp"},   {"Diamond", "Kit/Dia"}, {"Red", "Kit/Red"},
    {"Chip", "Kit/Chip"}, {"TJHC", "Kit/TJHC"},   {"PotRed", "Kit/PoxRed"},
};

// The enumerator's name doubles as the key into the sprite map, so the names in kitIcons must
// match those of CollectType.
std::string_view NameOf(CollectType type) {
    return boost::describe::enum_to_string(type, "");
}

/// A point on the quadratic curve from `a` through the pull of `control` to `b`.
glm::vec2 Bezier(glm::vec2 a, glm::vec2 control, glm::vec2 b, float t) {
    const float u = 1 - t;
    // At t = 0 only a counts and at t = 1 only b. At t = 0.5 the weights are 0.25, 0.5 and 0.25,
    // so the curve gets halfway from the chord's middle to the control point.
    return u * u * a + 2 * u * t * control + t * t * b;
}

}  // namespace

void UICurrencyCollect::Describe(engine::Fields& f) {
    f("maxIcon", maxIcon)("minIcon", minIcon)("maxCurrency", maxCurrency)("range", range)(
        "timeToBoom", timeToBoom)("timeToStop", timeToStop)("timeToCollect", timeToCollect)(
        "timeToSingleCollect", timeToSingleCollect)("arc", arc)("iconScale", iconScale)("popScale", popScale)(
        "arriveScale", arriveScale);
}

void UICurrencyCollect::Init(engine::Node& parent, UIAniTools& tools, glm::vec2 startPos) {
    parentTrans = &parent;
    m_uIAniTools = &tools;
    Parent_StartPos = startPos;
    NodePoolMgr& pools = PoolManager::Inst()->GetNodePool();
    // The pool belongs to the shared PoolManager, so a second fly node finds the one made by the
    // first.
    if (!pools.Find(std::string(groupPool))) {
        // The group of one flight: a bare point in the fly node's row.
        auto group = std::make_unique<engine::Node>(std::string(groupPool));
        group->SetPivot({0, 0});
        group->SetSize({0, 0});
        // Taken before the call because argument evaluation order is not fixed: group.get() beside
        // std::move(group) could already read an empty pointer.
        engine::Node* templateNode = group.get();
        pools.CreatePool(std::string(groupPool), templateNode, std::move(group));
    }
    if (sprites.empty())
        for (const auto& [name, sprite] : kitIcons) sprites.emplace(name, engine::Sprites::Get(sprite));
}

engine::Sprite UICurrencyCollect::SpriteOf(CollectType type) const {
    const std::string_view name = type == CollectType::PotRed ? "Red" : NameOf(type);
    const auto found = sprites.find(name);
    // An unknown type gives an empty sprite; Start logs it, and Fly then leaves the icon's image
    // as it is.
    return found == sprites.end() ? engine::Sprite() : found->second;
}

int UICurrencyCollect::BurstCount(int count) const {
    const int share = maxCurrency == 0 ? 0 : 100 / maxCurrency;
    // With maxCurrency 10 the share is 10, so a count of 4 gives 40 and is clamped to 4. Above 100
    // the integer division gives 0 and the lower bound decides. That bound is itself capped at
    // count, because std::clamp requires low not to exceed high.
    return std::clamp(share * count, std::min(minIcon, count), count);
}

engine::Node& UICurrencyCollect::SpawnGroup() {
    engine::Node& group = PoolManager::NodeSpawn(std::string(groupPool), parentTrans.Get());
    // A pooled group may still carry the placement of its previous flight, so pivot, scale and
    // position are set on each spawn.
    group.SetPivot({0, 0});
    group.SetScale({1, 1});
    if (m_uIAniTools && m_uIAniTools->m_IsSingle) {
        group.SetWorldPosition(CameraUtils::CameraObjW2U(Parent_StartPos));
    } else {
        group.SetPosition({0, 0});  // the row places it
    }
    return group;
}

void UICurrencyCollect::Start(const UIAnimationParams& params) {
    maxIcon = params.maxCount;
    _startPos = params.startPos;
    _collectType = params.collectType;
    target = params.target;
    engine::Sprite sprite = SpriteOf(params.collectType);
    if (!sprite) engine::LogError("找不到此图片 ***** name：{}", NameOf(params.collectType));
    engine::Node& group = SpawnGroup();
    // Count, target and sprite are passed by value, so a later Start that overwrites maxIcon and
    // target does not redirect a flight under way.
    engine::Forget(Fly(&group, BurstCount(maxIcon), target, std::move(sprite)), AsOwner());
}

void UICurrencyCollect::SetType(const UIAnimationParams& params) {
    Start(params);
}

void UICurrencyCollect::PlayCollect(const UIAnimationParams& params) {
    Start(params);
    // Sent after Start, when the new group is already in the fly node's row.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_ChangePosFly, {params.collectType});
}

engine::Task<> UICurrencyCollect::Fly(engine::Ref<engine::Node> group, int count, glm::vec2 to,
                                      engine::Sprite sprite) {
    if (!group || count <= 0) co_return;
    std::vector<engine::Ref<engine::Node>> icons;
    for (int i = 0; i < count; ++i) {
        engine::Node& icon = PoolManager::NodeSpawn(std::string(iconTemplate), group.Get());
        if (auto* image = icon.GetComponent<engine::Image>(); image && sprite) {
            image->SetSprite(sprite);
            // The size must follow the sprite, because the burst below takes its aspect from it.
            image->SetNativeSize();
        }
        icon.SetWorldPosition(group->WorldPosition());
        icons.emplace_back(&icon);
    }

    // Burst: each icon pops out to a point of the disc around the group.
    for (const engine::Ref<engine::Node>& ref : icons) {
        // No wait lies between spawning and this loop, so the refs are used unchecked; after the
        // waits below each is tested again.
        engine::Node& icon = *ref;
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the icons evenly over the disc; a plain random radius would
        // crowd them at the centre. A draw of 0.25 gives radius 0.5, and that inner half holds a
        // quarter of the area.
        const float radius = std::sqrt(engine::Random::Value());
        const glm::vec2 size = icon.Size();
        // Widens the whole disc for wide icons: an 80 by 40 icon with range 20 bursts up to 40
        // units away. A zero height falls back to 1 and avoids the division.
        const float aspect = size.y > 0 ? size.x / size.y : 1;
        const glm::vec2 spot = glm::vec2(std::cos(angle), std::sin(angle)) * radius * range * aspect;
        engine::NodeTweens::Move(icon, icon.Position() + spot, timeToBoom).SetEase(engine::Ease::OutCubic);
        icon.SetScale(glm::vec2(popScale * iconScale));
        engine::NodeTweens::Scale(icon, glm::vec2(iconScale), timeToBoom).SetEase(engine::Ease::OutBack);
    }
    co_await engine::NextFrame();
    co_await engine::Seconds(timeToStop);  // counted from the burst's start, which goes on meanwhile

    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (engine::Node* icon = icons[i].Get()) FlyIcon(*icon, to, i + 1 == icons.size(), group);
        // There is no wait after the last take-off. With the default times, four icons leave at
        // about 1.5, 1.55, 1.6 and 1.65 s, and the last lands near 2.45 s.
        if (i + 1 < icons.size()) co_await engine::Seconds(timeToSingleCollect);
    }
}

void UICurrencyCollect::FlyIcon(engine::Node& icon, glm::vec2 to, bool last,
                                engine::Ref<engine::Node> group) {
    struct Path {
        glm::vec2 from{0, 0}, control{0, 0};
    };
    // Shared because the start callback fills it and the update callback reads it, both after
    // FlyIcon has returned.
    auto path = std::make_shared<Path>();
    engine::Ref<engine::Node> ref(&icon);
    // Varies the bulge between 0.75 and 1.25 of arc, so icons of one burst do not all trace the
    // same curve.
    const float bulge = arc * (engine::Random::Value() * 0.5f + 0.75f);
    const float rest = iconScale, shrink = arriveScale * iconScale;
    UIAniTools* tools = m_uIAniTools;
    engine::Tween::Make(
        [path, ref, to, bulge] {
            path->from = ref->WorldPosition();
            // Bow out to the side, so the icons swing up in a curve rather than a straight line.
            const glm::vec2 way = to - path->from;
            // (-way.y, way.x) is way turned by a quarter. For way (100, 0) and bulge 0.2 the
            // control point lies at (50, 20) from the start, and the path itself bows out by 10.
            path->control = path->from + way * 0.5f + glm::vec2(-way.y, way.x) * bulge;
        },
        [path, ref, to, rest, shrink](float t) {
            ref->SetWorldPosition(Bezier(path->from, path->control, to, t));
            ref->SetScale(glm::vec2(rest + (shrink - rest) * t));
        },
        timeToCollect, icon.AsOwner())
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([ref, last, group, tools] {
            engine::Node* node = ref.Get();
            // Undoes the shrinking of the flight, so the icon does not enter the pool at its
            // arrival scale.
            node->SetScale({1, 1});
            PoolManager::NodeDespawn(std::string(iconTemplate), *node);
            if (!last) return;
            // Flights take equally long, so the last icon to leave also lands last, and the group
            // is given back only after its icons.
            if (engine::Node* home = group.Get()) PoolManager::NodeDespawn(std::string(groupPool), *home);
            if (tools) tools->RemoveListener();
        });
}
