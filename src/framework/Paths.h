#pragma once
// The fixed resource paths (tables, templates, the sound folder, the simulated server answers) and
// the files of the data folder.

#include <string>
#include <string_view>

namespace Paths {

inline constexpr std::string_view CONFIG_TASK = "Data/GameData/task";
inline constexpr std::string_view CONFIG_GUIDE = "Data/GameData/GuideMsg";
inline constexpr std::string_view CONFIG_LEVEL = "Data/GameData/Level";
inline constexpr std::string_view CONFIG_LAND = "Data/GameData/Land";
inline constexpr std::string_view SkillDataPath = "Data/GameData/skill";
inline constexpr std::string_view TestCustomViewPath = "Data/GameData/ViewConfig/ViewConfig";
inline constexpr std::string_view CONFIG_DATA_BASE = "Data/GameData/";
inline constexpr std::string_view AUDIO_FOLDER = "Audio";

inline constexpr std::string_view Simulation_GameConfig = "GameConfigSimulation";
inline constexpr std::string_view Simulation_UserInfoSheet = "UserInfoSheetSimulation";
inline constexpr std::string_view Simulation_NormalGetRed = "NormalGetRedSimulation";
inline constexpr std::string_view Simulation_RewardVideoCheck = "RewardVideoCheckBackSimulation";
inline constexpr std::string_view Simulation_RewardVideoCheckGuideGaoJi =
    "RewardVideoCheckBackSimulationGuideGaoJi";
inline constexpr std::string_view Simulation_GetJBPDataCheckBack = "GetJBPDataCheckBackSimulation";
inline constexpr std::string_view Simulation_GetWithdrawConfig = "TXConfigSheetSimulation";
inline constexpr std::string_view Simulation_GetWithdrawUseData = "TX_OlreadySimulation";

// Node templates.
inline constexpr std::string_view TEMPLATESPATH = "Templates/";
inline constexpr std::string_view CollectAniTemplates =
    "Templates/CollectAni";                                         // currency flying to its counter
inline constexpr std::string_view UIAniPath = "Templates/FlyItem";  // one flying item
inline constexpr std::string_view Player = "Templates/Player";
inline constexpr std::string_view SItem = "Templates/ShopItem";
inline constexpr std::string_view TIPPath = "Templates/TipBackground";
inline constexpr std::string_view TaskItem = "Templates/TaskItem";
inline constexpr std::string_view FXBase = "FX/";
inline constexpr std::string_view UICanvas = "UI/UICanvas";
inline constexpr std::string_view GuideTip = "Templates/GuideTip";

/// The packaged configuration: "<packaged data>/Config".
const std::string& CONFIG_FOLDER();
const std::string& CONFIG_AUDIO_VOLUME_CONFIG();
/// The local save file, "<data folder>/Data.json".
const std::string& DataPath();
const std::string& TestDataPath();

}  // namespace Paths

namespace PlatformPathUtil {

/// "<data folder>/<apkName><version>.apk", where a downloaded update package goes.
std::string GetVersionPath(std::string_view apkName);
/// The data folder.
std::string GetPlatformPath();

}  // namespace PlatformPathUtil
