#pragma once
// The main screen's counters as text: whole numbers from the player's balances, exact at any size
// (no detour through single precision, which loses units above 16,777,216).

#include <string>

#include "model/GameEnums.h"

namespace GameViewNumbers {

/// A balance as a whole number in decimal.
std::string Text(CurrType type);
/// The piggy bank's total: today's amount plus the movable amount.
std::string PiggyBankText();
/// Lets the balances load their data and announce it (message 100).
void InitCurrencies();

}  // namespace GameViewNumbers
