/*
 * Turns a tier's values into text, and reads whole numbers and success flags from text.
 */
#include "economy/withdrawal/CollectMoneyData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TextNumber.h"

CollectMoneyData CollectMoneyData::Of(const TXConfigSheetDatas& tier) {
    using ExtendUtil::ToSelfString;
    // The values fill the struct by position, so their order must match the field order in the
    // header.
    return {ToSelfString(tier.id),        ToSelfString(tier.amount),
            ToSelfString(tier.needCheck), ToSelfString(tier.videoCountLimit),
            ToSelfString(tier.sort),      ToSelfString(tier.levelLimit),
            ToSelfString(tier.isTrue),    ToSelfString(tier.txCount),
            ToSelfString(tier.txLimit)};
}

namespace Withdrawal {

std::optional<int> WholeNumber(std::string_view text) {
    text = engine::TrimBlanks(text);
    // One leading plus is dropped before parsing, so "+5" gives 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    return engine::ParseNumber<int>(text);
}

bool Succeeded(const ServerValue& success) {
    std::string text = ExtendUtil::ToSelfString(success);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

}  // namespace Withdrawal
