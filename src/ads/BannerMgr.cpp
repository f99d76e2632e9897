/*
 * Loads, places and hides banners through activity calls, and moves a screen's panel out of the
 * banner's way. An allowed offer goes from ShowBanner through ShowAD to Play, which shows a loaded
 * banner or starts a load. The phone answers later through OnLoaded, OnShown and OnShowFail, so
 * BannerIsShow, showPending and hideWhenShown keep track between request and answer. MoveUI checks
 * BannerIsShow at each update and moves the panel once it is set.
 */
#include "ads/BannerMgr.h"

#include <algorithm>
#include <limits>

#include "ads/ADCalls.h"
#include "ads/ADMgr.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/scene/Node.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/TransformExtends.h"
#include "model/ServerValue.h"
#include "server/RequestWeb.h"

namespace {

constexpr float longBannerRatio = 1.5f;  // a long banner is two thirds of the screen width high
constexpr int otherBannerHeight = 300;
constexpr int topDrawMax = 10;  // the top rate is in tenths

int ScreenWidth() {
    return engine::DeviceInfo::ScreenSize().x;
}

/// The lowest or highest y of the node and its active descendants, in the units of `panel`.
float Extent(const engine::Node& panel, const engine::Node& node, bool top) {
    float extent = top ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    for (const glm::vec2 corner : node.WorldCorners()) {
        const float y = panel.InverseTransformPoint(corner).y;
        extent = top ? std::max(extent, y) : std::min(extent, y);
    }
    for (const auto& child : node.Children()) {
        // An inactive child is skipped with its whole subtree, so hidden parts do not push the
        // panel.
        if (!child->ActiveSelf()) continue;
        const float inner = Extent(panel, *child, top);
        extent = top ? std::max(extent, inner) : std::min(extent, inner);
    }
    return extent;
}

/// Re-anchored at an edge with its pivot in the middle, a panel that stood in the middle would hang
/// half off the screen: it is moved back inside, against the edge away from the banner. Measured in
/// the panel's own units at its resting scale of 1, so that an opening animation does not mislead it.
void KeepInside(engine::Node& panel, BannerPos pos) {
    const engine::Node* parent = panel.Parent();
    if (!parent || pos == BannerPos::None) return;
    const engine::Rect area = parent->LocalRect();
    const float pivotY = parent->InverseTransformPoint(panel.WorldPosition()).y;
    float shift = 0;
    // With a bottom banner the panel must not rise above the parent's top: for an upper limit of
    // 960, a pivot at 900 and an extent of 400 the shift is 960 - 1300 = -340. A panel that
    // already fits gets 0 and is not moved. The sum takes panel and parent units as equal, which
    // holds at scale 1.
    if (pos == BannerPos::Bottom)
        shift = std::min(0.0f, area.Max().y - (pivotY + Extent(panel, panel, true)));
    if (pos == BannerPos::Top) shift = std::max(0.0f, area.min.y - (pivotY + Extent(panel, panel, false)));
    if (shift != 0) panel.SetPosition(panel.Position() + glm::vec2(0, shift));
}

}  // namespace

BannerMgr::BannerMgr() {
    for (const auto& [kind, id] : ADMgr::Ids().bannerInfo) {
        // SetBannerLoadCompleted changes only ids already in the map, so an id has to be entered
        // here to be tracked.
        isSuccessCallBackCompleted[id] = true;
        loadBannerAd(kind, id);
    }
}

// The first argument picks the edge, 1 for the top and 0 for the bottom. Unlike Play, this sets
// neither showPending nor hideCurrent.
void BannerMgr::ShowTopBanner(BannerHeightType kind) {
    ADCalls::Activity("showBannerAd", {1, CalBannerHeight(kind)});
}

void BannerMgr::ShowBottomBanner(BannerHeightType kind) {
    ADCalls::Activity("showBannerAd", {0, CalBannerHeight(kind)});
}

bool BannerMgr::CheckBannerLoadCompleted(const std::string& id) const {
    const auto found = isSuccessCallBackCompleted.find(id);
    return found != isSuccessCallBackCompleted.end() && found->second;
}

void BannerMgr::SetBannerLoadCompleted(const std::string& id, bool completed) {
    if (const auto found = isSuccessCallBackCompleted.find(id); found != isSuccessCallBackCompleted.end())
        found->second = completed;
}

void BannerMgr::BannerCallbackOnAdLoad(const std::string& id) {
    Log::I("Developer callback onAdLoad :" + id);
}

void BannerMgr::BannerCallbackOnAdLoadFail(const std::string& id, int code, const std::string& message) {
    Log::I(fmt::format("Developer callback onAdLoadFail : : {}--code:{}--msg:{}", id, code, message));
    // Set on a failure as well, so true does not mean that a banner is loaded; isBannerReady is
    // what Play goes by.
    SetBannerLoadCompleted(id, true);
}

int BannerMgr::CalBannerHeight(BannerHeightType kind) {
    // On a screen 1080 wide a long banner is 720 high and a mid one 540.
    switch (kind) {
        case BannerHeightType::Long: return static_cast<int>(ScreenWidth() / longBannerRatio);
        case BannerHeightType::Mid: return ScreenWidth() / 2;
        default: return otherBannerHeight;
    }
}

bool BannerMgr::IsTopBanner(int rate) {
    const int draw = engine::Random::Range(1, topDrawMax + 1);
    Log::I(fmt::format("Banner比例 {}", draw));
    // A rate of 3 passes on the draws 1, 2 and 3; as the lowest draw is 1, a rate of 0 gives no
    // top banner.
    return rate >= draw;
}

void BannerMgr::loadBannerAd(BannerHeightType kind, const std::string& id) {
    ADCalls::Activity("GoBanner", {id, ScreenWidth(), CalBannerHeight(kind)});
}

BannerPlacement BannerMgr::ShowBanner(BannerType type, const ADArgs& datas, engine::Node* panel,
                                      float sourcePosY) {
    if (GuideFinished() && OpenBanner()) {
        // Cleared so that MoveUI waits for this banner's OnShown instead of acting on the state of
        // an earlier one.
        BannerIsShow = false;
        if (!IsInitListener())
            Log::E("banner play rule not set: call ADMgr::AddBannerADPlayRuleListener");
        else if (CheckPlayRule(datas))
            return ShowAD(type, panel, sourcePosY);
    }
    return {};
}

BannerPlacement BannerMgr::ShowAD(BannerType type, engine::Node* panel, float sourcePosY) {
    RunClearRule();
    Log::I(fmt::format("Banner类型：：： {}", static_cast<int>(type)));
    BannerHeightType kind = BannerHeightType::Long;
    switch (type) {
        case BannerType::Long: break;
        case BannerType::Mid: kind = BannerHeightType::Mid; break;
        case BannerType::LongOrMid:
            kind = isLongBanner ? BannerHeightType::Long : BannerHeightType::Mid;
            // Flipped at each request of this type, whether or not the banner later appears.
            isLongBanner = !isLongBanner;
            break;
        default: return {};
    }
    BannerPlacement placement{CalBannerHeight(kind), BannerPos::Bottom};
    const bool top = IsTopBanner(ExtendUtil::ToInt(Global::gameConfig.cTopBannerRate));
    if (top) placement.pos = BannerPos::Top;
    Play(kind, top);
    Log::I(fmt::format("Banner的高度:::::  {}", placement.height));
    if (panel) MoveUI(*panel, sourcePosY, placement.height, placement.pos);
    return placement;
}

void BannerMgr::Play(BannerHeightType kind, bool top) {
    // A top banner only after the guide, which ShowBanner has already asked.
    // Shown now, or once loaded: either way it is reported on screen later.
    showPending = true;
    // A hide remembered for an earlier request must not take down the new banner.
    hideWhenShown.reset();
    if (isBannerReady)
        ADCalls::Activity("showBannerAd", {top ? 1 : 0, CalBannerHeight(kind)});
    else if (const auto id = ADMgr::Ids().bannerInfo.find(kind); id != ADMgr::Ids().bannerInfo.end())
        loadBannerAd(kind, id->second);
    hideCurrent = kind;
}

void BannerMgr::MoveUI(engine::Node& panel, float y, int /*offset*/, BannerPos pos) {
    // Ends the wait of an earlier request, so only the latest panel is moved.
    routine.Reset();
    engine::Ref<engine::Node> target(&panel);
    routine = engine::EveryUpdate([this, target, y, pos] {
        if (!BannerIsShow) return;
        // Copies first: ending the subscription may free this handler and its captures.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the capture dies with the subscription
        const engine::Ref<engine::Node> panelRef = target;
        const float panelY = y;
        const BannerPos where = pos;
        routine.Reset();
        MovePanel(panelRef, panelY, where);
    });
}

void BannerMgr::MovePanel(const engine::Ref<engine::Node>& target, float y, BannerPos pos) {
    {
        if (!target) return;
        float factor = 1;
        // The panel goes to the edge opposite the banner, with y measured inwards: for y = 200 a
        // top banner gives +200 from the bottom edge and a bottom banner -200 from the top edge.
        if (pos == BannerPos::Top)
            TransformExtends::SetAnchorsBottom(*target);
        else if (pos == BannerPos::Bottom) {
            TransformExtends::SetAnchorsTop(*target);
            factor = -1;
        }
        glm::vec2 localPos{target->Position().x, factor * y};
        Log::I(fmt::format("LocalPos Banner {} {}", localPos.x, localPos.y));
        target->SetPosition(localPos);
        KeepInside(*target, pos);
    }
}

void BannerMgr::HideBanner(BannerHeightType kind, bool isClean) {
    if (!GuideFinished()) return;
    BannerIsShow = false;
    const auto id = ADMgr::Ids().bannerInfo.find(kind);
    if (isClean && id != ADMgr::Ids().bannerInfo.end()) Log::E("clean banner " + id->second);
    ADCalls::Activity("clearStatus");
    // Loads the next banner ahead of its request, unless OpenBanner forbids banners at this
    // moment, for example while a pop-up is open.
    if (OpenBanner() && id != ADMgr::Ids().bannerInfo.end()) loadBannerAd(kind, id->second);
}

void BannerMgr::OnLoaded(bool ok) {
    isBannerReady = ok;
    if (!ok) Log::E("banner failed to load");
}

void BannerMgr::OnShowFail() {
    // With the flag down, the next Play loads a banner instead of trying to show one.
    isBannerReady = false;
    Log::E("banner failed to show");
}

void BannerMgr::OnShown() {
    Log::I("banner on screen");
    BannerIsShow = true;
    showPending = false;
    RequestWeb::Record(sEventType::OnBannerAdShow);
    thisADisClick = false;
    // Works on a copy, since the member is reset before the hide runs. HideBanner sets
    // BannerIsShow back to false before the next update, so a panel waiting in MoveUI is not moved
    // for a banner that is taken down at once.
    if (const auto hide = hideWhenShown) {
        hideWhenShown.reset();
        HideBanner(hide->first, hide->second);
    }
}

void BannerMgr::OnClick() {
    // Only the first click of a showing is recorded; OnShown clears the flag for the next one.
    if (thisADisClick) return;
    RequestWeb::Record(sEventType::OnBannerAdClick);
    thisADisClick = true;
}
