#pragma once
// Server answers of the withdrawals (TiXian): the tier table, what the player has withdrawn, the
// answer to a withdrawal, and the withdrawals of all players shown in the barrage. Amounts are in fen.

#include <vector>

#include <boost/describe/class.hpp>

#include "model/DataBase.h"
#include "model/ServerValue.h"

/// One withdrawal tier.
struct TXConfigSheetDatas {
    ServerValue sort;
    ServerValue id;
    ServerValue amount;
    ServerValue isTrue;
    ServerValue levelLimit;
    ServerValue needCheck;
    ServerValue txLimit;
    ServerValue videoCountLimit;
    ServerValue txCount;
};
BOOST_DESCRIBE_STRUCT(TXConfigSheetDatas, (),
                      (sort, id, amount, isTrue, levelLimit, needCheck, txLimit, videoCountLimit, txCount))

/// The tier table.
struct TXConfigSheet : DataBase {
    std::vector<TXConfigSheetDatas> commonconfig;
    std::vector<ServerValue> olreadytx;
    ServerValue checkingid;

    /// Sorts the tiers ascending by `sort` read as a number (a missing or unreadable one as 0), by a
    /// bubble sort that also swaps equal neighbours, so tiers of equal `sort` trade places at each
    /// comparison and their final order depends on how many tiers there are.
    void CompareTo();
};
BOOST_DESCRIBE_STRUCT(TXConfigSheet, (DataBase), (commonconfig, olreadytx, checkingid))

/// How often the player has withdrawn one tier.
struct TX_OlreadyTXData {
    ServerValue id;
    ServerValue Times;
};
BOOST_DESCRIBE_STRUCT(TX_OlreadyTXData, (), (id, Times))

/// What the player has withdrawn so far.
struct TX_Olready : DataBase {
    std::vector<TX_OlreadyTXData> TXData;
    std::vector<ServerValue> olreadytx;
    ServerValue Red;
    std::vector<ServerValue> checkingid;
};
BOOST_DESCRIBE_STRUCT(TX_Olready, (DataBase), (TXData, olreadytx, Red, checkingid))

/// The answer to a withdrawal.
struct WithDrawal : DataBase {
    ServerValue msg;
    ServerValue success;
};
BOOST_DESCRIBE_STRUCT(WithDrawal, (DataBase), (msg, success))

/// One of the player's own withdrawals: Unix seconds and fen. The records screen keeps its copies with
/// the texts of these values.
struct PersonalTiXianData {
    ServerValue optime;
    ServerValue amount;
};
BOOST_DESCRIBE_STRUCT(PersonalTiXianData, (), (optime, amount))

struct GetSelfTXData : DataBase {
    std::vector<PersonalTiXianData> self;
};
BOOST_DESCRIBE_STRUCT(GetSelfTXData, (DataBase), (self))

/// One withdrawal of any player (QuanFu: the whole server).
struct QuanFuTiXianData {
    ServerValue id;
    ServerValue nickname;
    ServerValue headurl;
    ServerValue userid;
    ServerValue optime;
    ServerValue amount;
    ServerValue tx_type;
    ServerValue tx_id;
    ServerValue tx_status;
    ServerValue partner_trade_no;
    ServerValue needcheck;
};
BOOST_DESCRIBE_STRUCT(QuanFuTiXianData, (),
                      (id, nickname, headurl, userid, optime, amount, tx_type, tx_id, tx_status,
                       partner_trade_no, needcheck))

struct GetTXData : DataBase {
    std::vector<QuanFuTiXianData> all;
};
BOOST_DESCRIBE_STRUCT(GetTXData, (DataBase), (all))
