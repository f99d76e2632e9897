#include "model/WithdrawalRecords.h"

#include <algorithm>

void TXConfigSheet::CompareTo() {
    std::stable_sort(commonconfig.begin(), commonconfig.end(), [](const auto& a, const auto& b) {
        return ExtendUtil::ToFloat(a.sort) < ExtendUtil::ToFloat(b.sort);
    });
}
