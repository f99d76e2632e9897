#pragma once
// Opens the advert prompts, reward screens, piece screens, the wheel screens, the auto-open screen and
// the privacy agreement for the rest of the game, so that no feature needs their paths. Each opener
// is one view-manager call; the rules are which prompt fits a prompt's look, the wait of the advert
// tip until no reward screen is in the way, and the privacy gate.

#include <any>
#include <functional>
#include <string_view>

#include "engine/task/Task.h"
#include "framework/Singletons.h"
#include "model/AdEnums.h"
#include "ui/UIManager.h"

/// The request of an advert prompt.
struct CommonActionADData {
    sEventType eventType{};
    VideoRewardCallBackType videoRewardCallBackType{};
    std::function<void()> action;       // after a successful video
    std::function<void()> closeAction;  // when the prompt is closed
    CommonAdType commonAdType = CommonAdType::DAWEIWANG;
};

/// What the privacy agreement runs once it is accepted.
struct ApViewData {
    std::function<void()> action;
};

/// A floating-window reward: the mapped reward record and its kind.
struct XFCRewardData {
    std::any data;
    int rewardType = 0;
};

class GameViewTool : public NormalSingleton<GameViewTool> {
public:
    static constexpr std::string_view stallADView = "UI/TOP_UI/StallADView";
    static constexpr std::string_view commonADView = "UI/TOP_UI/CommonADView";
    static constexpr std::string_view adTipView = "UI/TOP_UI_UP/AD_TipView";
    static constexpr std::string_view autoOpenView = "UI/TOP_UI_UP/AutoOpenView";
    static constexpr std::string_view turnTableView = "UI/MIDDLE_UI/TurnTableView";
    static constexpr std::string_view rewardView = "UI/TOP_UI/RewardView";
    static constexpr std::string_view turnTableRewardView = "UI/TOP_UI/TurnTableRewardView";
    static constexpr std::string_view chipRewardView = "UI/TOP_UI/ChipRewardView";
    static constexpr std::string_view chipView = "UI/MIDDLE_UI/ChipView";
    static constexpr std::string_view promptRefreshView = "UI/TIP_UI/PromptRefreshView";
    static constexpr std::string_view xfcRewardView = "UI/TOP_UI/XFCRewardView";
    static constexpr std::string_view privacyAgreementView = "UI/TIP_UP_UI/PrivacyAgreementView";

    bool IsShowADTip = false;  // an advert tip is waiting for its moment

    /// The stall prompt for the stall looks (upgrade, unlock, advert time), the common one otherwise.
    void ShowActionADView(const CommonActionADData& data);
    void ShowRewardADView(sEventType eventType, VideoRewardCallBackType callbackType,
                          std::function<void()> action);
    /// Opens the advert tip once no reward screen is in the way; ignored while one waits.
    void ShowADTip(std::function<void()> action);
    /// No wheel, reward, wheel-reward or piece-reward screen is shown.
    bool CanShowView() const;
    void ShowAutoView();
    /// Only while the player has wheel turns left.
    void ShowTurnTableView();
    void ShowChipView();
    template <class T>
    void ShowChipPRefreshView(const T& data) {
        UIManager::Inst()->ShowView(promptRefreshView, data);
    }
    template <class T>
    void ShowChipReward(const T& data) {
        UIManager::Inst()->ShowView(chipRewardView, data);
    }
    template <class T>
    void ShowChipTurnTableView(const T& data) {
        UIManager::Inst()->ShowView(turnTableRewardView, data);
    }
    template <class T>
    void ShowRewardXFC(const T& data, int rewardType) {
        if (UIManager::Inst()->IsShow(autoOpenView)) UIManager::Inst()->HideView(autoOpenView);
        UIManager::Inst()->ShowView(xfcRewardView, XFCRewardData{std::any(data), rewardType});
    }
    /// The privacy agreement, only while it has not been answered ("GETPriv" 2).
    void ShowPA_View(std::function<void()> action);

private:
    engine::Task<> AsyncShowADTip(std::function<void()> action);
};
