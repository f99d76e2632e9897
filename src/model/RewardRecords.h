#pragma once
// Server answers that grant something: red packets by level, experience and diamond grants, the
// rewarded-video check with its treasure-bowl pieces, the sign-in and the guide's rewards. Untyped
// members are converted where they are read; pieces and piece updates are typed lists.

#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "model/DataBase.h"
#include "model/GameEnums.h"
#include "model/PresentList.h"
#include "model/ServerValue.h"

/// One treasure-bowl piece kind (amount in yuan).
struct ChipData {
    ServerValue id;
    ServerValue restTime;
    ServerValue timeLimit;
    ServerValue category;
    ServerValue url;
    ServerValue content;
    ServerValue title;
    ServerValue pieces;
    ServerValue piecesMax;
    ServerValue PieceDataUpdated;
    ServerValue amount;
};
BOOST_DESCRIBE_STRUCT(ChipData, (),
                      (id, restTime, timeLimit, category, url, content, title, pieces, piecesMax,
                       PieceDataUpdated, amount))

/// A piece update of one day category.
struct UpdatePieceData {
    ServerValue PieceDataUpdated;
    ServerValue category;
};
BOOST_DESCRIBE_STRUCT(UpdatePieceData, (), (PieceDataUpdated, category))

/// A red packet by level.
struct NormalGetRed : DataBase {
    ServerValue RedMoney;
    ServerValue Exp;
    ServerValue TJHC;
    glm::vec3 redStartPos{0.0f};  // where the reward's fly animation starts; set locally, never sent
};
BOOST_DESCRIBE_STRUCT(NormalGetRed, (DataBase), (RedMoney, Exp, TJHC, redStartPos))

/// An experience or diamond grant or spend.
struct NormalGetDiamond : DataBase {
    ServerValue Success;
};
BOOST_DESCRIBE_STRUCT(NormalGetDiamond, (DataBase), (Success))

/// The local record of an experience or diamond grant, for its reward screen and fly animation.
struct AddRewardGetDiamond {
    AddRewardType addRewardType = AddRewardType::Exp;
    int addExp = 0;
    int addDiamond = 0;
    glm::vec3 startPos{0.0f};  // screen position where the fly animation starts
};
BOOST_DESCRIBE_STRUCT(AddRewardGetDiamond, (), (addRewardType, addExp, addDiamond, startPos))

/// The checked reward of a rewarded video.
struct RewardVideoCheckBack : DataBase {
    ServerValue PotRed;
    ServerValue Red;
    ServerValue Exp;
    ServerValue Diamond;
    ServerValue TJHC;
    ServerValue Ae;
    PresentList<ChipData> PieceData;  // an empty list and none at all lead on differently
    std::vector<UpdatePieceData> UpdatePiece;
    ServerValue RewardRedCount;
    ServerValue DailyVideoCount;
    ServerValue Walkthrough;
};
BOOST_DESCRIBE_STRUCT(RewardVideoCheckBack, (DataBase),
                      (PotRed, Red, Exp, Diamond, TJHC, Ae, PieceData, UpdatePiece, RewardRedCount,
                       DailyVideoCount, Walkthrough))

/// The start key of a rewarded video.
struct RewardVideoFirst : DataBase {
    ServerValue skey;
};
BOOST_DESCRIBE_STRUCT(RewardVideoFirst, (DataBase), (skey))

/// The treasure-bowl pieces.
struct GetJBPDataCheckBack : DataBase {
    std::vector<ChipData> PieceData;
    std::vector<UpdatePieceData> UpdatePiece;
};
BOOST_DESCRIBE_STRUCT(GetJBPDataCheckBack, (DataBase), (PieceData, UpdatePiece))

/// The sign-in's red packet.
struct NormalDoSignBack : DataBase {
    ServerValue ContinueSignDay;
    ServerValue RedMoney;
};
BOOST_DESCRIBE_STRUCT(NormalDoSignBack, (DataBase), (ContinueSignDay, RedMoney))

/// The guide's first 2000.
struct RequestGameGuide2000Back : DataBase {
    ServerValue Red;
    ServerValue TxPotRed;
};
BOOST_DESCRIBE_STRUCT(RequestGameGuide2000Back, (DataBase), (Red, TxPotRed))

/// The reward for skipping the guide's video.
struct RewardSkipGGuide : DataBase {
    ServerValue Red;
};
BOOST_DESCRIBE_STRUCT(RewardSkipGGuide, (DataBase), (Red))
