#pragma once
// The game configuration that the server answers at start: advert rates and cool-downs, feature
// switches, the update notice, growth times and the auto-open list. Held for the whole run; empty
// (all null) until the answer arrives.

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "model/DataBase.h"
#include "model/GameEnums.h"
#include "model/ServerValue.h"

/// One condition of an auto-open entry: a named player-data field, a comparison operator (">", "<",
/// "=", ">=", "<=", "<>") and the right-hand operand as expression text.
struct CustomCondition {
    std::string customCondition1;
    std::string customOperator;
    std::string customCondition2;
};
BOOST_DESCRIBE_STRUCT(CustomCondition, (), (customCondition1, customOperator, customCondition2))

/// One entry of the auto-open list (ViewStatus: None handled, FirstOpen, CustomOpen).
struct ViewParams {
    std::string viewPath;
    bool IsFirstOpen = true;      // not opened yet
    bool IsOnCustumOpen = false;  // opens under its conditions
    ViewStatus viewStatu = ViewStatus::FirstOpen;
    std::vector<CustomCondition> m_customConditions;
};
BOOST_DESCRIBE_STRUCT(ViewParams, (), (viewPath, IsFirstOpen, IsOnCustumOpen, viewStatu, m_customConditions))

/// The auto-open list. The game configuration carries it in cOpenUI as this object, or, for a launch
/// record with LoadOpenUIData set, as its enciphered text.
struct ViewParamsList {
    std::vector<ViewParams> viewParamsList;
};
BOOST_DESCRIBE_STRUCT(ViewParamsList, (), (viewParamsList))

struct GameConfigSheet : DataBase {
    ServerValue msg;  // text of the app-update dialog
    ServerValue cVideoCD;
    ServerValue cFarmBannerRate;
    ServerValue cNormalSellInterADRate;
    ServerValue cSuperSellInterADRate;
    ServerValue success;  // 1 announces a new application version
    ServerValue apk_url;
    ServerValue reward_ad_button_cycletime;  // seconds
    std::map<std::string, ServerValue> cGrowTime;
    ServerValue aliyun_protected_open;
    ServerValue cShareOpen;      // 0 enables the share button
    ServerValue cTopBannerRate;  // chance in tenths that a banner shows at the top
    ServerValue cUnValidTopBannerRate;
    ServerValue cRegisterAliyunRiskOpen;
    ServerValue cPrivacyOpen;
    ServerValue cShareUrl;
    ServerValue cOpenUI;  // the auto-open list, as an object or as enciphered text (ViewParamsList)
    ServerValue cPlantClickDiamondValue;
};
BOOST_DESCRIBE_STRUCT(GameConfigSheet, (DataBase),
                      (msg, cVideoCD, cFarmBannerRate, cNormalSellInterADRate, cSuperSellInterADRate, success,
                       apk_url, reward_ad_button_cycletime, cGrowTime, aliyun_protected_open, cShareOpen,
                       cTopBannerRate, cUnValidTopBannerRate, cRegisterAliyunRiskOpen, cPrivacyOpen,
                       cShareUrl, cOpenUI, cPlantClickDiamondValue))
