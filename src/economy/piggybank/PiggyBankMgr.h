#pragma once
// The piggy bank's (CunQianGuan) amounts and its one request. The server collects red-packet coupons
// into the piggy bank: today's (PotRed) and those that may already be moved into the red balance
// (TxPotRed). The move asks the server to do it and mirrors it locally once the server agrees.

#include "framework/Singletons.h"

struct HttpCallBackArgs;

class PiggyBankMgr : public NormalSingleton<PiggyBankMgr> {
public:
    /// Copies the two amounts from the player's record.
    void InitData();
    /// Moves the movable amount into the red balance, or says that there is nothing to move.
    void GetRed();
    /// The server moved it: the same move locally.
    void MoveRed(HttpCallBackArgs& args);

    int Todayred = 0;    // PotRed, red units (10000 to the yuan)
    int Lastdayred = 0;  // TxPotRed, the movable amount

private:
    friend class NormalSingleton<PiggyBankMgr>;
    PiggyBankMgr() = default;
};
