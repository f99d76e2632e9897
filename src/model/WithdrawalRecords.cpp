/*
 * Orders the withdrawal tiers in place.
 */
#include "model/WithdrawalRecords.h"

#include <utility>

void TXConfigSheet::CompareTo() {
    const std::size_t n = commonconfig.size();
    // Each pass settles one more tier at the end, so the inner range shrinks.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j + 1 + i < n; ++j)
            if (ExtendUtil::ToFloat(commonconfig[j].sort) >= ExtendUtil::ToFloat(commonconfig[j + 1].sort))
                std::swap(commonconfig[j], commonconfig[j + 1]);
}
