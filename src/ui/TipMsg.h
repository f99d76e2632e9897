/*
 * Holds the wording of the game's tips as compile-time constants, along with their display time.
 * The views point at string literals, so they stay valid for the whole run. Numbered places are
 * filled by position, so a changed text must keep the numbering its callers supply.
 */
#pragma once
// The standard tips of the game and how long a tip shows. Texts with "{0}" places are formats for
// UIManager::ShowTip with arguments.

#include <string_view>

namespace TipMsg {

// Also the default drift time of TipMsgItem, which returns to it after each finished tip.
inline constexpr float ShowTime = 2.5f;  // seconds a tip drifts before it goes

inline constexpr std::string_view CantUsed = "功能尚未开启";
inline constexpr std::string_view PersonFull = "等待点已满，升级解锁更多等待点吧";
inline constexpr std::string_view LevelMax = "当前技能等级已满";
inline constexpr std::string_view LevelUpSuccess = "技能升级成功";
inline constexpr std::string_view notEnough = "金币不足";
inline constexpr std::string_view notready = "招财猫还没准备好";
inline constexpr std::string_view NaiChaQiPaonotready = "奶茶气泡还没准备好";  // the milk-tea bubble
inline constexpr std::string_view IsAuto = "自动招待尚未结束，请稍后再试";
inline constexpr std::string_view Red = "红包";
inline constexpr std::string_view Diamond = "钻石";
inline constexpr std::string_view Exp = "经验";
inline constexpr std::string_view GuideOverTip = "现在，开始独自经营您的奶茶店吧！";
// The place takes the name of the data that failed to synchronise.
inline constexpr std::string_view NOT_Success = "{0}数据同步失败";
inline constexpr std::string_view LoginFalse = "登陆失败";
// Same wording as the constant above. Where such a pair shares its text, a change has to be made
// in both to keep them alike.
inline constexpr std::string_view LoginFalse1 = "登陆失败";
inline constexpr std::string_view Task_Taken = "已领取";
inline constexpr std::string_view Task_Taken1 = "已领取";
inline constexpr std::string_view LuckyWheelCount = "今日剩余次数: {0}";
// The bare number, without the label for today's remaining turns that the constant above carries.
inline constexpr std::string_view LuckyWheelCount1 = "{0}";
inline constexpr std::string_view Not_AD = "广告加载中，请稍后再试";
inline constexpr std::string_view Not_AD1 = "广告加载中，请稍后再试";
inline constexpr std::string_view Not_AD_Today = "今日激励视频观看次数已达上限";
inline constexpr std::string_view Today_AutoLogin = "登陆超时，已为您自动重新登陆";
inline constexpr std::string_view Not_Network = "请检查您的设备是否链接网络";
inline constexpr std::string_view Not_Network1 = "请检查您的设备是否链接网络";
inline constexpr std::string_view shareNotReady = "分享还未准备好，请稍后再试";
inline constexpr std::string_view shareNotReady1 = "分享还未准备好，请稍后再试";
inline constexpr std::string_view QuitMsg = "在点一次就能退出游戏";
inline constexpr std::string_view NetworkError = "获取游戏数据失败，请检查网络后重试";
inline constexpr std::string_view NetworkError1 = "获取游戏数据失败，请检查网络后重试";
inline constexpr std::string_view InputError = "输入错误，请重新输入";
inline constexpr std::string_view RefreshChip1 =
    "{0}天的奖励已更新，历史奖励碎片自动兑换为{1}个初始碎片奖励。集齐碎片，获得大奖";
// The days come first and the piece amounts follow in the same order. With 3, 7, 2 and 4 the text
// says that the 3-day and 7-day rewards were renewed and the old pieces became 2 and 4 starting
// pieces.
inline constexpr std::string_view RefreshChip2 =
    "{0}天、{1}天的奖励已更新，历史奖励碎片自动兑换为{2}、{3}个初始碎片奖励。集齐碎片，获得大奖";
inline constexpr std::string_view RefreshChip3 =
    "{0}天、{1}天、{2}天的奖励已更新，历史奖励碎片自动兑换为{3}、{4}、{5}个初始碎片奖励。集齐碎片，获得大奖";
// This one has no places: 3, 7, 15 and 30 days are paired with 2, 4, 8 and 20 pieces in the text
// itself, so new amounts mean editing it.
inline constexpr std::string_view RefreshChip4 =
    "3天、7天、15天、30天的奖励已更新，历史奖励碎片分别自动兑换为2、4、8、20个初始碎片奖励。集齐碎片，获得大"
    "奖";
// The place takes the amount in yuan whose withdrawals are used up for the day.
inline constexpr std::string_view Not_CollectMoney = "当日{0}元的提现次数已用完";
inline constexpr std::string_view Not_Money = "红包数量不足以体现";

}  // namespace TipMsg
