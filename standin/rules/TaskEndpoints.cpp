#include <cstddef>
#include <limits>

#include "standin/GameRules.h"
#include "standin/rules/Endpoints.h"

namespace standin::endpoints {

namespace {

/// The day of the last sign-in; a second sign-in on the same day is refused.
std::int64_t LastSignDayBeforeToday(Call& call) {
    const std::int64_t last = call.Get("lastSignDay");
    if (last == call.today) Refuse(alreadyPaid, "今日已签到");
    return last;
}

/// The red packets of the sign-in at `index` of the seven-day strip, round and round.
std::int64_t SignInRed(Call& call, std::int64_t index) {
    const json& amounts = call.profile["signIn"]["RedMoney"];
    if (!amounts.is_array() || amounts.empty()) return 0;
    return NumberOf(amounts[static_cast<std::size_t>(index) % amounts.size()]);
}

}  // namespace

json SignIn(Call& call) {
    json& state = call.State();
    const std::int64_t last = LastSignDayBeforeToday(call);
    const std::int64_t streak =
        last == GameRules::LocalDay(call.now - secondsPerDay) ? call.Get("ContinueSignDay") + 1 : 1;
    const std::int64_t red = SignInRed(call, streak - 1);
    state["ContinueSignDay"] = streak;
    state["lastSignDay"] = call.today;
    state["IsGetFirstDayReward"] = 1;
    call.Pay("signIn", "Red", red);
    return json{{"ContinueSignDay", streak}, {"RedMoney", red}};
}

json SignInStrip(Call& call) {
    return json{{"triggerEcpm", 0}, {"DailyVideoCount", call.Get("DailyVideoCount")}, {"ruleRateWeight", 0}};
}

json SignInByVideo(Call& call) {
    // One sign-in a day; the amount follows the day of the seven-day strip.
    LastSignDayBeforeToday(call);
    const std::int64_t day = call.Get("signDayIndex");
    json grant{{"Red", SignInRed(call, day)}};
    call.State()["signDayIndex"] = (day + 1) % 7;
    call.State()["lastSignDay"] = call.today;
    return grant;
}

void OpenChest(Call& call) {
    // Five chests a day.
    const std::int64_t opened = call.Get("chestDay") == call.today ? call.Get("chestsOpened") : 0;
    if (opened >= Number(call.profile["dailyTasks"], "chests", 5)) Refuse(exhausted, "今日宝箱已全部开启");
    call.State()["chestDay"] = call.today;
    call.State()["chestsOpened"] = opened + 1;
}

json GuideReward(Call& call) {
    json& state = call.State();
    call.CheckSign("Key");
    call.CheckSign("sign");
    call.RequireInteger("Time", 0, std::numeric_limits<std::int64_t>::max());
    if (call.EventType(call.Require("Type")) != sEventType::GameGuide) Refuse(badRequest, "事件无效");
    if (state.value("guidePaid", false)) Refuse(alreadyPaid, "新手奖励已领取");
    const json& guide = call.profile["guide"];
    call.Pay("guideReward", "Red", Number(guide, "firstRed"));
    call.Pay("guideReward", "TxPotRed", Number(guide, "firstTxPotRed"));
    state["guidePaid"] = true;
    call.GuideReached(1);
    return json{{"Red", Number(guide, "firstRed")}, {"TxPotRed", Number(guide, "firstTxPotRed")}};
}

// The two video offers of the guide can each be skipped once.
json GuideSkip(Call& call) {
    json& state = call.State();
    const std::int64_t skips = call.Get("guideSkips");
    if (skips >= 2) Refuse(alreadyPaid, "跳过奖励已领取");
    state["guideSkips"] = skips + 1;
    const std::int64_t red = Number(call.profile["guide"], "skipRed");
    call.Pay("guideSkip", "Red", red);
    // Which offer was skipped follows from how far the player got, not from how many skips came
    // before: the piece video's offer comes only after the first withdrawal (3).
    call.GuideReached(call.Get("NewUserCount") >= 3 ? 4 : 2);
    return json{{"Red", red}};
}

json PiggyBank(Call& call) {
    const std::int64_t movable = call.Get("TxPotRed");
    if (movable <= 0) Refuse(badRequest, "没有可提取的红包券");
    call.Pay("piggyBank", "Red", movable);
    call.Pay("piggyBank", "TxPotRed", -movable);  // nothing is left
    return json::object();
}

}  // namespace standin::endpoints
