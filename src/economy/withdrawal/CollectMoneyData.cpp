#include "economy/withdrawal/CollectMoneyData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

CollectMoneyData CollectMoneyData::Of(const TXConfigSheetDatas& tier) {
    using ExtendUtil::ToSelfString;
    return {ToSelfString(tier.id),        ToSelfString(tier.amount),
            ToSelfString(tier.needCheck), ToSelfString(tier.videoCountLimit),
            ToSelfString(tier.sort),      ToSelfString(tier.levelLimit),
            ToSelfString(tier.isTrue),    ToSelfString(tier.txCount),
            ToSelfString(tier.txLimit)};
}

namespace Withdrawal {

std::optional<int> WholeNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Succeeded(const ServerValue& success) {
    std::string text = ExtendUtil::ToSelfString(success);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

}  // namespace Withdrawal
