#pragma once
// Where the guide's targets live: the view paths it opens and closes, and the node paths of the
// widgets it covers with its guide button, inside their views. An empty widget path stands for the
// view's own close button (the one given to its close listener).

#include <string_view>

namespace GuideTargets {

// The main game screen and the widgets the steps point at.
inline constexpr std::string_view gameView = "UI/BASE_UI/GameView";
inline constexpr std::string_view spawnCharacter = "SpawnCharacterBtn";  // the service button
inline constexpr std::string_view tixianBtn = "userData/red/redBtn";     // the withdrawal button
inline constexpr std::string_view chipPos = "ChipBtn";                   // the treasure-bowl pieces
inline constexpr std::string_view tjhcBtn = "tjhcBtn";
inline constexpr std::string_view piggyBankBtn = "PiggyBank";
inline constexpr std::string_view autoBtn = "AutoBtn";

// The served customer's red-packet prompt and its video receive.
inline constexpr std::string_view adTipView = "UI/TOP_UI_UP/AD_TipView";
inline constexpr std::string_view adReceive = "parent/ADReceive";

inline constexpr std::string_view rewardView = "UI/TOP_UI/RewardView";
inline constexpr std::string_view rewardClose = "bg/closeBtn";

inline constexpr std::string_view tiXianView = "UI/MIDDLE_UI/TiXIanView";
inline constexpr std::string_view tiXianClose = "parent/bg/CloseBtn";
/// The container of the withdrawal tiers' rows; the first active row's first button is the target.
inline constexpr std::string_view tierRows = "parent/AllItem/ItemParent";
inline constexpr std::string_view firstTier = "parent/AllItem/ItemParent";

inline constexpr std::string_view guideRewardView = "UI/MIDDLE_UI/GuideTJHCRewardView";
inline constexpr std::string_view guideRewardBtn = "bg/Rewardbtn";

inline constexpr std::string_view chipRewardView = "UI/TOP_UI/ChipRewardView";
inline constexpr std::string_view chipRewardClose = "bg/close";

inline constexpr std::string_view chipView = "UI/MIDDLE_UI/ChipView";
inline constexpr std::string_view chipClose = "parent/CloseBtn";
inline constexpr std::string_view rulerView = "UI/TOP_UI_UP/RulerView";
inline constexpr std::string_view rulerClose = "parent/CloseBtn";

inline constexpr std::string_view tjhcView = "UI/MIDDLE_UI/TJHCView";
inline constexpr std::string_view tjhcClose = "bg/CloseBtn";

inline constexpr std::string_view piggyBankView = "UI/MIDDLE_UI/PiggyBankView";
inline constexpr std::string_view piggyBankReward = "parent/recordBtn";

inline constexpr std::string_view turnTableView = "UI/MIDDLE_UI/TurnTableView";

}  // namespace GuideTargets
