#pragma once
// Shared constants: the binding priorities of view and controller classes, and a set of game-play
// constants that the shop does not use.

namespace LumoGame::Const {

inline constexpr int BIND_TEMPLATE_PRIORITY_VIEW = 0;
inline constexpr int BIND_TEMPLATE_PRIORITY_CONTROLLER = 1;

}  // namespace LumoGame::Const

namespace Const {

inline constexpr int BIND_TEMPLATE_PRIORITY_VIEW = 0;
inline constexpr int BIND_TEMPLATE_PRIORITY_CONTROLLER = 1;
inline constexpr int LIFE_ITEM_NUM = 10;
inline constexpr float CD_EFFECt_TIME = 2.0f;  // seconds
inline constexpr float FIRE_BASE_TIME = 1.0f;  // seconds
inline constexpr float FIRE_CD_TIME = 0.15f;   // seconds
inline constexpr float FIRE_DURATION = 0.3f;   // seconds
inline constexpr float SHIELD_TIME = 6.0f;     // seconds
inline constexpr const char* MAP_PREFIX = "map_level_";
inline constexpr const char* ENEMY_PREFIX = "Enemy_{0}_{1}";
inline constexpr float ENEMY_LIFE_BAR_WIDTH = 0.8f;   // world units
inline constexpr float WAIT_BOSS_TIME = 5.0f;         // seconds
inline constexpr float WAIT_LEVEL_START_TIME = 5.0f;  // seconds

}  // namespace Const
