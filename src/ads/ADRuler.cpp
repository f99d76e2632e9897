/*
 * Decides by counting whether an offer of an advert kind is shown. AdRuler compares the kind's
 * refused offers with the rate and counts up on a refusal, while the clear rules that SetADRuler
 * registers set a counter back to zero just before its kind is shown. The counters and the
 * full-screen flag are shared by the whole program.
 */
#include "ads/ADRuler.h"

#include <array>

#include "ads/ADMgr.h"
#include "framework/Log.h"
#include "model/ServerValue.h"

namespace ADRuler {

namespace {

constexpr int unknownKind = 99;

std::array<int, 3> counters{};  // indexed by ADAbout
bool showAll = false;

std::optional<int> KindIndex(const std::any& kind) {
    int value = -1;
    // The pointer form of std::any_cast gives null for another type, so an empty or foreign
    // argument leaves -1 and ends as an unknown kind.
    if (const auto* about = std::any_cast<ADAbout>(&kind))
        value = static_cast<int>(*about);
    else if (const auto* number = std::any_cast<int>(&kind))
        value = *number;
    if (value < 0 || value >= static_cast<int>(counters.size())) return std::nullopt;
    return value;
}

int RateOf(const std::any& rate) {
    if (const auto* value = std::any_cast<ServerValue>(&rate)) return ExtendUtil::ToInt(*value);
    if (const auto* number = std::any_cast<int>(&rate)) return *number;
    if (const auto* real = std::any_cast<float>(&rate)) return static_cast<int>(*real);
    return 0;  // a missing rate shows every offer
}

}  // namespace

int TypesBack(ADAbout kind) {
    const auto index = KindIndex(kind);
    return index ? counters[*index] : unknownKind;
}

void AddADTimes(ADAbout kind) {
    if (const auto index = KindIndex(kind)) ++counters[*index];
}

bool AdRuler(const ADArgs& args) {
    const std::any none;
    const std::any& kindArg = args.empty() ? none : args[0];
    const auto index = KindIndex(kindArg);
    const int count = index ? counters[*index] : unknownKind;
    // With rate 2 the counts 0 and 1 refuse and become 1 and 2, and the third offer passes on 2 >=
    // 2. Passing does not reset the count; that is left to the clear rule.
    const bool show = count >= RateOf(args.size() > 1 ? args[1] : none);
    // An empty optional equals no number, so an unknown kind leaves the flag alone.
    if (index == static_cast<int>(ADAbout::AllSercen)) showAll = show;
    Log::I(fmt::format("{}____{} {} 次数检测", index.value_or(-1), count, show));
    if (!show && index) ++counters[*index];
    return show;
}

bool& IsShowAll() {
    return showAll;
}

void SetADRuler(std::function<void()> onConfirmedVideo) {
    ADMgr::AddCheckTaskListener(std::move(onConfirmedVideo));
    const auto clearOf = [](ADAbout kind) { return [kind] { counters[static_cast<int>(kind)] = 0; }; };
    ADMgr::AddBannerADPlayRuleListener(AdRuler, clearOf(ADAbout::Banner));
    ADMgr::AddIntADPlayRuleListener(AdRuler, clearOf(ADAbout::SallInt));
    ADMgr::AddQuanPingADPlayRuleListener(AdRuler, clearOf(ADAbout::AllSercen));
}

void Reset() {
    counters = {};
    showAll = false;
}

}  // namespace ADRuler
