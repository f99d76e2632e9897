#pragma once
// Enumerations of adverts: the player action behind a video or a recorded event, who presents a
// video's reward, the look of an advert prompt, and the banner kinds. The value names of sEventType
// travel to the game server as the "Type" parameter, so they must not change.

#include <boost/describe/enum.hpp>

/// Every rewarded or recorded player action (sent by value name).
BOOST_DEFINE_ENUM_CLASS(sEventType, SignIn, LuckyWheel, AwakeTiger, EmptyHunger, RewardFarmNewCows,
                        FarmNewCows, CommonGetCows, RewardGetCows, RewardStallUnlock, CrabBubbleRewardVideo,
                        CommonRedCrabBubble, CommonTJHCCrabBubble, CommonCrabBubble, DailyTaskNormalReward,
                        DailyTaskRewardVideo, GetTxPotRed, GameGuide, FirstRewardVideo, PieceFirstVideo,
                        CheckJBP, CheckTJHC, UIRewardVideo, OnRewardAdClick, OnBannerAdClick, OnBannerAdShow,
                        OnInterAdClick, OnInterAdShow, AutoPopUpWin, FloatWindowRewardVideo,
                        FloatWindowNormalVideo, GuideTaskReward, HardStrategy, GetDiamondRewardVideo,
                        ADlevelup, StallLevelUp, RewardStallLevelUp, GetCrab, GetGast, AutoRecept, SkipGrowth)

/// Who presents a confirmed video's reward: the lucky wheel, nobody, the reward screen, the guide,
/// the feature's own callback, or the floating-window reward screen.
BOOST_DEFINE_ENUM_CLASS(VideoRewardCallBackType, LuckyWheel, DailyBonus, Common, Guide, Stall_Up, XFC)

/// The look of an advert prompt. NULL_ is the plain look with the big red packet only (the bare name
/// is taken by the C library's macro).
BOOST_DEFINE_ENUM_CLASS(CommonAdType, DAWEIWANG, EPIC, STALLUP, STALLUNLOCK, ADTIME, GAMEVIEWAD, NULL_)

/// The advert kind that a play rule counts: banner, interstitial (SallInt) or full screen (AllSercen).
BOOST_DEFINE_ENUM_CLASS(ADAbout, Banner, SallInt, AllSercen)

/// The key of a banner placement, by the banner's height.
enum class BannerHeightType { Short = 100, Mid = 300, Long = 500 };
BOOST_DESCRIBE_ENUM(BannerHeightType, Short, Mid, Long)

/// The banner size a screen asks for.
BOOST_DEFINE_ENUM_CLASS(BannerType, Long, Mid, LongOrMid)

/// Where a shown banner ended up.
BOOST_DEFINE_ENUM_CLASS(BannerPos, None, Top, Bottom)
