/*
 * Decides whether an auto-open entry's conditions hold, by turning each one into a line of text
 * and handing it to the Expression evaluator. customCallBack asks GetResult about the conditions
 * in order, GetResult fetches the left side through GetValue, and GetValue reads the player's data
 * in Global. Nothing is cached here, so the same entry can give another answer once that data has
 * changed.
 */
#include "ui/CustomConditions.h"

#include <algorithm>
#include <array>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "ui/Expression.h"

namespace CustomConditions {
namespace {

// The members of the server's user record that a condition may read. Identity and token members are
// left out on purpose: a configured condition has no business comparing them.
constexpr std::array<std::string_view, 26> userRecordKeys = {"RewardRedCount",
                                                             "CommonRedCount",
                                                             "CommonExpCount",
                                                             "CommonDiamondCount",
                                                             "Diamond",
                                                             "Exp",
                                                             "Red",
                                                             "TxRed",
                                                             "LuckyWheelCount",
                                                             "LandCount",
                                                             "NewUserCount",
                                                             "Valid",
                                                             "ShareUserCount",
                                                             "TJHC",
                                                             "RiskLevel",
                                                             "quality",
                                                             "InterStatus",
                                                             "BannerStatus",
                                                             "checkJbpTjhcShowUser",
                                                             "checkPotShowUser",
                                                             "PotRed",
                                                             "TxPotRed",
                                                             "ContinueSignDay",
                                                             "IsGetFirstDayReward",
                                                             "Adult",
                                                             "checkFloatWindowShow"};

// Goes through the described public members of UserInfoSheet and compares their names with the
// key. A name without such a member gives nothing, and no log line is written for it here.
std::optional<std::string> UserRecordValue(std::string_view key) {
    std::optional<std::string> found;
    const UserInfoSheet& record = Global::userData.sUserData;
    boost::mp11::mp_for_each<boost::describe::describe_members<UserInfoSheet, boost::describe::mod_public>>(
        [&](auto member) {
            if (key == member.name) found = ExtendUtil::ToSelfString(record.*member.pointer);
        });
    return found;
}

}  // namespace

std::optional<std::string> GetValue(std::string_view key) {
    if (key == "todayLogined") return std::to_string(Global::userData.cUserData.todayLogined);
    // The list is checked before the record is searched, so a member left out of it stays
    // unreadable even though UserInfoSheet has it.
    if (std::ranges::find(userRecordKeys, key) != userRecordKeys.end()) return UserRecordValue(key);
    Log::E(fmt::format("该参数里面在case里未找到，请添加新的case    *{}*", key));
    return std::nullopt;
}

// Pastes value, operator and operand together: a stored 12 with ">=" and "10" becomes "12>=10",
// which is true. The value goes in without quotes, so 12 is compared as a number, not as a text.
bool GetResult(const CustomCondition& condition) {
    // A missing value becomes the empty text. What remains, such as ">=10", has no left operand,
    // so the evaluator rejects it and the condition is false.
    const std::string expression = GetValue(condition.customCondition1).value_or("") +
                                   condition.customOperator + condition.customCondition2;
    DebugExtend::LogE(expression, "页面配置数据：：： 获取运行表达式：：； ");
    std::string error;
    // Tests whether there is a result, not whether it is true: a condition that evaluates to false
    // returns here without the error line.
    if (const std::optional<bool> result = Expression::EvaluateBool(expression, &error)) return *result;
    Log::E(fmt::format("auto-open condition \"{}\" cannot be evaluated ({}); it counts as false", expression,
                       error));
    return false;
}

bool customCallBack(const ViewParams& params) {
    // Stops at the first condition that fails, so later ones are neither evaluated nor logged.
    return std::ranges::all_of(params.m_customConditions, GetResult);
}

}  // namespace CustomConditions
