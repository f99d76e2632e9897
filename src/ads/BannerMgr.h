#pragma once
// Banners shown while some screens are open. The play rule decides whether one is shown at all; the
// size is long, mid, or the two in turn; a server rate against a draw from 1 to 10 picks the top or
// the bottom edge. Once the phone layer reports the banner on screen, the calling screen's panel is
// moved to the opposite edge. Each show reports at most one click.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/ADBase.h"
#include "engine/core/Object.h"
#include "engine/platform/Bridge.h"
#include "engine/task/EveryUpdate.h"
#include "model/AdEnums.h"

namespace engine {
class Node;
}

/// What a banner request gives its caller: the banner's height in pixels and where it went (both 0
/// when no banner was asked for).
struct BannerPlacement {
    int height = 0;
    BannerPos pos = BannerPos::None;
};

class BannerMgr : public ADBase {
public:
    /// Loads every configured placement.
    BannerMgr();

    /// The phone layer has reported a banner on screen since the last show request or hide.
    bool BannerIsShow = false;
    /// The next alternating request gets the long size.
    bool isLongBanner = true;
    /// The last banner load or show callback succeeded (one flag for every kind).
    bool isBannerReady = false;
    /// The click of the banner on screen has been reported.
    bool thisADisClick = false;
    /// The kind last asked to show.
    BannerHeightType hideCurrent = BannerHeightType::Short;
    /// A banner asked for and not yet reported on screen; a hide that comes meanwhile is kept for it,
    /// so that a prompt closed before its banner arrives leaves no banner behind.
    bool showPending = false;
    std::optional<std::pair<BannerHeightType, bool>> hideWhenShown;
    /// Every configured placement is marked loaded at start; a failed load marks it again.
    std::map<std::string, bool> isSuccessCallBackCompleted;

    /// A request: needs the guide finished, banners allowed and the rule's yes. With `panel`, the
    /// panel is moved away from the banner (its y is `sourcePosY`) once the banner shows.
    BannerPlacement ShowBanner(BannerType type, const ADArgs& datas, engine::Node* panel = nullptr,
                               float sourcePosY = 0);
    /// Clears the banner of `kind` and, while banners are allowed, loads that placement again.
    void HideBanner(BannerHeightType kind, bool isClean = true);

    /// Long: screen width / 1.5; Mid: width / 2; any other kind 300.
    static int CalBannerHeight(BannerHeightType kind);
    /// Top with probability rate/10 (a draw from 1 to 10 at most `rate`).
    static bool IsTopBanner(int rate);
    void loadBannerAd(BannerHeightType kind, const std::string& id);
    /// Shows a banner of the kind at once, without the rule or the readiness.
    void ShowTopBanner(BannerHeightType kind);
    void ShowBottomBanner(BannerHeightType kind);
    bool IsBannerReday(BannerHeightType) const { return isBannerReady; }
    /// False for a placement that is not configured.
    bool CheckBannerLoadCompleted(const std::string& id) const;
    /// Changes only configured placements.
    void SetBannerLoadCompleted(const std::string& id, bool completed);
    /// The SDK's developer callback of a banner load (nothing registers it on this layer).
    void BannerCallbackOnAdLoad(const std::string& id);
    void BannerCallbackOnAdLoadFail(const std::string& id, int code, const std::string& message);

    // What the phone layer's load, banner and show-report listeners do, on the main thread.
    void OnLoaded(bool ok);
    void OnShowFail();
    void OnShown();
    void OnClick();

private:
    BannerPlacement ShowAD(BannerType type, engine::Node* panel, float sourcePosY);
    void Play(BannerHeightType kind, bool top);
    void MoveUI(engine::Node& panel, float y, int offset, BannerPos pos);
    static void MovePanel(const engine::Ref<engine::Node>& target, float y, BannerPos pos);

    engine::Subscription routine;  // the waiting panel move, if any
};
