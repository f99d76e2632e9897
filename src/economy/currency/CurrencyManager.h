#pragma once
// The one place that reads the player's balances as numbers and changes the local copy of them. A
// change never talks to the server: a grant or spend that the server must know of is asked for
// through RewardUtil, and the next login replaces the whole record with the server's. Here the copy
// stays consistent: a change that would make a balance negative is refused with a tip, and the
// screens are told to redraw.
//
// Whole-number balances are 64-bit integers, exact far above what a float holds and never wrapping;
// a written value is truncated toward zero. TJHC keeps its fractions and is capped below 20000 fen.

#include <cstdint>
#include <functional>

#include "framework/Singletons.h"
#include "model/GameEnums.h"

class CurrencyManager : public NormalSingleton<CurrencyManager> {
public:
    static constexpr double tjhcCap = 19999;  // fen; a balance of 20000 or more is set to this

    /// Adds the signed `num` to one balance. A refused change shows AddFail's tip and nothing else;
    /// an applied one sends the refresh message when `refreshData` is set, then runs `action`.
    void ChangeCurr(CurrType type, double num, bool refreshData, const std::function<void()>& action = {});
    /// Applies the change when the rules allow it; true when applied. PoxRed is changed without a
    /// test and reports false, so that nobody redraws or runs a callback for it.
    bool HasAdd(CurrType type, double num);
    /// The tip of a refused change of experience, diamonds or red packets.
    void AddFail(CurrType type);
    /// Asks every currency display to redraw (message EVENT_GAME_REFREUSERDATA).
    void RefreshData();
    void initData() { RefreshData(); }

    /// A balance: whole numbers for all kinds but TJHC. Offline, TJHC comes from its mirror.
    double Get(CurrType type) const;
    /// Writes a balance, truncating whole-number kinds toward zero; offline, Red, Dia, Exp and TJHC
    /// are copied into their mirrors first.
    void Set(CurrType type, double value);
    /// A whole-number balance exactly (TJHC truncated).
    std::int64_t Whole(CurrType type) const;

    std::int64_t Red() const { return Whole(CurrType::Red); }  // ten-thousandths of a yuan
    std::int64_t Dia() const { return Whole(CurrType::Dia); }
    std::int64_t Exp() const { return Whole(CurrType::Exp); }
    std::int64_t PoxRed() const { return Whole(CurrType::PoxRed); }
    std::int64_t TxPoxRed() const { return Whole(CurrType::TxPoxRed); }
    double TJHC() const { return Get(CurrType::TJHC); }  // fen

private:
    void SetWhole(CurrType type, std::int64_t whole);
};
