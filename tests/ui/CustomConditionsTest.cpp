// The auto-open conditions: the expression evaluator on the comparisons the server writes, bad
// expressions that count as false and are logged, and the player-data fields a condition reads.

#include <gtest/gtest.h>

#include "framework/Global.h"
#include "tests/ui/LogCapture.h"
#include "ui/CustomConditions.h"
#include "ui/Expression.h"

namespace {

TEST(ExpressionTest, ComparisonsAndBadExpressions) {
    struct Case {
        const char* text;
        std::optional<bool> result;  // none: invalid or not a boolean
    };
    // Both "=" and "==" compare for equality, and numbers compare by value: 1.5e1 is 15, so it
    // exceeds 14. An error anywhere spoils the whole text: "1>0 or 'x'" has no result although its
    // left side is already true, and 1/0 is an error, not infinity.
    const Case cases[] = {
        {"5>0", true},
        {"0>0", false},
        {"0>=0", true},
        {"-1<0", true},
        {"3<=2", false},
        {"2=2", true},
        {"2==2.0", true},
        {"2<>2", false},
        {"2!=3", true},
        {"1.5e1>14", true},
        {"10>9", true},
        {"10<9", false},  // numbers, not text
        {" 7 > 3 ", true},
        {"'a'='a'", true},
        {"\"b\">'a'", true},
        {"true=true", true},
        {"1>0 and 2>3", false},
        {"1>0 or 2>3", true},
        {"not 1>2", true},
        {"(1+2)*3=9", true},
        {">0", {}},
        {"5>", {}},
        {"", {}},
        {"abc>0", {}},
        {"5", {}},
        {"'x'>1", {}},
        {"1/0>0", {}},
        {"5>0)", {}},
        {"(5>0", {}},
        {"true<false", {}},
        {"1>0 or 'x'", {}},
        {"'open>1", {}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by an earlier case cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_EQ(Expression::EvaluateBool(c.text, &error), c.result) << c.text;
        if (!c.result) {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(ExpressionTest, NestingIsLimited) {
    // Puts `open` before and `close` after the same comparison, once for each level: two levels of
    // parentheses give "((1>0))".
    const auto nested = [](int levels, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        text += "1>0";
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    EXPECT_EQ(Expression::EvaluateBool(nested(60, "(", ")")), true);
    // Sixty negations are an even number, so the value of 1>0 comes back unchanged as true.
    EXPECT_EQ(Expression::EvaluateBool(nested(60, "!", "")), true);
    // Thousands deep, as a broken or hostile server text might be: refused, not recursed through.
    for (const std::string& text :
         {nested(100000, "(", ")"), nested(100000, "!", ""), nested(100000, "not ", ""),
          nested(100000, "-", ""), std::string(100000, '(')}) {
        std::string error;
        EXPECT_EQ(Expression::EvaluateBool(text, &error), std::nullopt);
        // The message must name the nesting. This matters for the text of bare opening
        // parentheses, which would also be invalid for its syntax alone.
        EXPECT_NE(error.find("nests deeper"), std::string::npos) << error;
    }

    LogCapture log;
    // The limit also holds when the deep text arrives as a condition's right-hand value: the
    // condition counts as false and the reason is logged.
    EXPECT_FALSE(CustomConditions::GetResult({"todayLogined", "=", nested(5000, "(", "")}));
    EXPECT_TRUE(log.Logged("nests deeper"));
}

TEST(CustomConditionsTest, ReadsThePlayerDataAndCountsBadConditionsAsFalse) {
    Global::userData.sUserData.TJHC = 0;
    Global::userData.sUserData.Diamond = "120";  // the server sends some members as text
    Global::userData.sUserData.RiskLevel = 2.5;
    Global::userData.cUserData.todayLogined = 1;
    // Values come back as text whatever the member holds, ready to be joined with the operator and
    // the right-hand side into an expression.
    EXPECT_EQ(CustomConditions::GetValue("Diamond"), "120");
    EXPECT_EQ(CustomConditions::GetValue("todayLogined"), "1");
    EXPECT_EQ(CustomConditions::GetValue("LandCount"), "");  // null

    LogCapture log;
    // The joined text is "0>0", which is false but valid, so nothing is logged. Diamond gives
    // "120>=100" and RiskLevel "2.5<3".
    EXPECT_FALSE(CustomConditions::GetResult({"TJHC", ">", "0"}));
    EXPECT_TRUE(CustomConditions::GetResult({"Diamond", ">=", "100"}));
    EXPECT_TRUE(CustomConditions::GetResult({"RiskLevel", "<", "3"}));
    EXPECT_TRUE(CustomConditions::GetResult({"todayLogined", "=", "1"}));
    EXPECT_FALSE(log.Logged("cannot be evaluated"));

    EXPECT_FALSE(CustomConditions::GetResult({"LandCount", ">", "0"}));  // null: ">0"
    EXPECT_FALSE(CustomConditions::GetResult({"Diamond", "~", "1"}));
    // The right-hand side is -1 because TJHC is 0: had the key matched regardless of case, 0>-1
    // would be true.
    EXPECT_FALSE(CustomConditions::GetResult({"tjhc", ">", "-1"}));    // keys are matched exactly
    EXPECT_FALSE(CustomConditions::GetResult({"UserID", ">", "-1"}));  // not a condition field
    EXPECT_TRUE(log.Logged("该参数里面在case里未找到，请添加新的case    *tjhc*"));
    EXPECT_TRUE(log.Logged("cannot be evaluated"));

    ViewParams entry;
    EXPECT_TRUE(CustomConditions::customCallBack(entry));  // no conditions hold
    // Both hold, as 120>100 and 0=0. The entry added below gives 0>0, and that single failure
    // makes the whole result false.
    entry.m_customConditions = {{"Diamond", ">", "100"}, {"TJHC", "=", "0"}};
    EXPECT_TRUE(CustomConditions::customCallBack(entry));
    entry.m_customConditions.push_back({"TJHC", ">", "0"});
    EXPECT_FALSE(CustomConditions::customCallBack(entry));
}

}  // namespace
