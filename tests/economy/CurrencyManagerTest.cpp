/*
 * Checks how currency balances are changed, refused, rounded and mirrored. The tests write a
 * starting balance, apply a change through the one shared manager and read the result back, while
 * a listener counts the refresh messages sent on the way. Balances live in the global user record,
 * which the fixture empties before each test. One test switches to the offline mode, where writes
 * also reach a second set of saved values.
 */
#include <gtest/gtest.h>

#include "economy/currency/CurrencyManager.h"
#include "engine/platform/Prefs.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "model/AppEnums.h"
#include "model/MessageIds.h"
#include "persistence/DataManager.h"
#include "tests/support/TempFolder.h"
#include "ui/UIManager.h"

namespace {

class CurrencyManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Open(folder / "prefs.json");
        Global::DevolopType = static_cast<int>(DevelopType::Debug);
        Global::userData = {};
        MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                            MsgHandler(this, 0, [this](const MsgArgs&) { ++refreshes; }));
    }
    // The mode is global, so the offline test must not leave it set for whatever runs next.
    void TearDown() override { Global::DevolopType = static_cast<int>(DevelopType::Debug); }

    CurrencyManager& money = *CurrencyManager::Inst();
    TempFolder folder;
    int refreshes = 0;
};

TEST_F(CurrencyManagerTest, ChangesApplyOrAreRefusedByKind) {
    struct Case {
        const char* name;
        CurrType type;
        double start;
        double change;
        double expected;
        bool applied;  // the callback ran
    };
    // The test uses the exact sum and truncation comes after it. Dia 30 with -30.5 makes -0.5 and
    // is refused, although truncating would give 0; Red 5 with -0.5 makes 4.5 and is stored as 4.
    // PoxRed alone may change without being reported: 5 with -8 becomes -3, yet applied is false.
    const Case cases[] = {
        {"spending the whole balance leaves 0", CurrType::Dia, 30, -30, 0, true},
        {"spending one more is refused", CurrType::Dia, 30, -31, 30, false},
        {"a red-packet grant", CurrType::Red, 100, 2500, 2600, true},
        {"experience cannot go negative", CurrType::Exp, 5, -6, 5, false},
        {"the piggy-bank move is tested too", CurrType::TxPoxRed, 10, -11, 10, false},
        {"TJHC is capped below 20000", CurrType::TJHC, 19999.5, 1, 19999, true},
        {"TJHC keeps its fractions below the cap", CurrType::TJHC, 10.25, 0.5, 10.75, true},
        {"PoxRed goes negative, untested, and reports nothing", CurrType::PoxRed, 5, -8, -3, false},
        // The fraction of a change counts in the test and in the sum, which is then truncated.
        {"half a unit past the whole balance is refused", CurrType::Dia, 30, -30.5, 30, false},
        {"half a unit off 5 leaves 4", CurrType::Red, 5, -0.5, 4, true},
        {"half a unit off 0 is refused", CurrType::Exp, 0, -0.5, 0, false},
        {"a fraction added is dropped", CurrType::Dia, 5, 2.75, 7, true},
        {"a fractional spend of the whole part", CurrType::TxPoxRed, 10, -9.25, 0, true},
        {"PoxRed truncates its negative sum toward zero", CurrType::PoxRed, 1, -3.5, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        money.Set(c.type, c.start);
        // Cleared after Set, so that only messages from the change itself are counted.
        refreshes = 0;
        bool ran = false;
        money.ChangeCurr(c.type, c.change, true, [&] { ran = true; });
        EXPECT_DOUBLE_EQ(money.Get(c.type), c.expected);
        EXPECT_EQ(ran, c.applied);
        EXPECT_EQ(refreshes, c.applied ? 1 : 0);
    }
}

TEST_F(CurrencyManagerTest, WholeBalancesAreExactAboveWhatAFloatHoldsAndDoNotWrap) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; passing through one would
    // lose the 1.
    money.Set(CurrType::Red, 16777217);
    money.ChangeCurr(CurrType::Red, 1, false);
    EXPECT_EQ(money.Red(), 16777218);
    // The largest 32-bit signed value; adding 10 must carry on to 2147483657 instead of wrapping
    // to a negative balance.
    money.Set(CurrType::Dia, 2147483647.0);
    money.ChangeCurr(CurrType::Dia, 10, false);
    EXPECT_EQ(money.Dia(), 2147483657);
    // Above 2^53 a fractional change still moves the balance by exactly its truncated amount.
    const std::int64_t big = (std::int64_t{1} << 53) + 3;
    // Written straight into the record, because a double holds only even whole numbers just above
    // 2^53 and would alter this odd one.
    Global::userData.sUserData.Red = ServerValue(big);
    // The exact sum is 2^53 + 1.5, which truncates to 2^53 + 1, that is big - 2.
    money.ChangeCurr(CurrType::Red, -1.5, false);
    EXPECT_EQ(money.Red(), big - 2);
    // Writes truncate toward zero.
    money.Set(CurrType::Red, 12.9);
    EXPECT_EQ(money.Red(), 12);
    money.Set(CurrType::Red, -12.9);
    EXPECT_EQ(money.Red(), -12);
}

TEST_F(CurrencyManagerTest, OfflineTheMirrorsFollowAndTJHCIsReadFromItsMirror) {
    Global::DevolopType = static_cast<int>(DevelopType::NoNet);
    money.Set(CurrType::Dia, 42);
    money.Set(CurrType::TJHC, 12.5f);
    EXPECT_EQ(SimSaveData::Diamond(), 42);
    EXPECT_FLOAT_EQ(SimSaveData::TJHC(), 12.5f);
    // Changes the mirror alone; the record still holds 12.5, so reading 7 proves where the value
    // comes from.
    SimSaveData::SetTJHC(7);
    EXPECT_DOUBLE_EQ(money.TJHC(), 7);  // the mirror, not the record
    SimSaveData::SetDiamond(1);
    EXPECT_EQ(money.Dia(), 42);  // the others are read from the record
}

}  // namespace
