#pragma once
// Enumerations of the game itself: currencies, reward kinds, the service button's states, the guide's
// steps and tasks, the view layers and the auto-open states. Most are stored or sent as numbers, and
// the numbers are fixed.

#include <boost/describe/enum.hpp>

/// The player's balances: experience, diamonds (Dia), red packets, the TJHC balance and the two
/// piggy-bank amounts.
BOOST_DEFINE_ENUM_CLASS(CurrType, Exp, Dia, Red, TJHC, PoxRed, TxPoxRed)

/// Which server record a reward screen shows: none, a red packet, a diamond grant, a video reward, a
/// guide-skip reward (FreeR_D), a sign-in red packet, or the guide's first 2000.
BOOST_DEFINE_ENUM_CLASS(RewardType, None, Red, Diamond, VideoRewardData, FreeR_D, SignRed, First2000)

/// The service button's state: call a customer, speed the serving up, take the payment, send the
/// next customer to the counter; Count is no state.
BOOST_DEFINE_ENUM_CLASS(SpBtn, Spawn, accBtn, Over, GoServer, Count)

/// The onboarding guide's steps; the value is the step index, and COUNT is the index at which the
/// guide has ended.
BOOST_DEFINE_ENUM_CLASS(GuideID, GUIDE_START, GUIDE_CLICKSTALL, GUIDE_QUICKEAT, GUIDE_CLOSE_2000UI,
                        GUIDE_CHECK, GUIDE_CLOSE_RESOURCESUI, GUIDE_OPEN_TIXIAN, GUIDE_CLICK_TIXAN,
                        GUIDE_CLOSE_TIXIAN, GUIDE_CLICK_GAOJI, GUIDE_CLOSE_REWARDGJ, GUIDE_CLOSE_SKIPREWARD,
                        GUIDE_OPEN_JBP, GUIDE_CLOSE_RULER, GUIDE_CLICK_CLOSEJBP, GUIDE_OPEN_TJHC,
                        GUIDE_CLOSE_TJHC, GUIDE_OPEN_BANK, GUIDE_CLICK_BANK, GUIDE_OVER, COUNT)

/// The kinds of task offered after the guide; the save record keeps the number (-1 for none).
BOOST_DEFINE_ENUM_CLASS(GuideTaskType, SeverCustomr, GetPaoPao, GetCat, GetLuckWheel, StartAuto, ADGetSever,
                        ADGetNaiCha, Count)

/// The view layers, back to front. The value names are also the names of the layer roots and the
/// second segment of a view path; COUNT is no layer.
BOOST_DEFINE_ENUM_CLASS(UILayer, BASE_UI, MIDDLE_UI, TOP_UI, TOP_UI_UP, TIP_UI, TIP_UP_UI, COUNT)

/// State of one entry of the auto-open list: handled, open when first reached, open when its
/// conditions hold.
BOOST_DEFINE_ENUM_CLASS(ViewStatus, None, FirstOpen, CustomOpen)

/// The size of a plain red packet asked of the server (sent by name).
BOOST_DEFINE_ENUM_CLASS(NormalGetRedLevel, high, middle, low)
/// The resource of a grant or spend, and its direction (both sent as numbers).
BOOST_DEFINE_ENUM_CLASS(AddRewardType, Exp, Diamond)
BOOST_DEFINE_ENUM_CLASS(OperatorType, Add, Reduce)
