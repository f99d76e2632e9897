#pragma once
// The game server's endpoints. Each is the server's base address, a three-character code that is
// the whole path, and "?verifyinfo=", after which a request puts its identity block and its further
// parameters. The base address comes from the project record: the release server in a release build,
// the development server otherwise. The table is made on first use and kept for the run.

#include <array>
#include <string>
#include <string_view>

namespace SAccount {

/// A configuration file on the download server; copied into the HTTP manager, read by nothing.
inline constexpr std::string_view m_TestWebAccountUrl = "http://127.0.0.1/milktea/test-config.json";

/// The base address for the current develop type, read again from the project record on every call.
std::string BaseUrl();

/// The endpoints, each ready for its identity block.
struct Endpoints {
    std::string postUserInfoRegister;           // register a new player
    std::string postUserInfo;                   // log in with the stored ids
    std::string postUserInfoWithDraw;           // the player's withdrawal state
    std::string requestGameConfigurationSheet;  // the game configuration
    std::string requestGameData;                // the server copy of the save
    std::string normalGetRed;                   // red packet by level
    std::string normalGetRes;                   // experience or diamond grant or spend
    std::string requestTXConfigSheet;           // withdrawal tiers
    std::string withDrawal;                     // a withdrawal
    std::string rewardVideoCheck;               // check a finished video and grant its reward
    std::string getTXData;                      // recent withdrawals of all players
    std::string getSelfTXData;                  // the player's own withdrawals
    std::string record;                         // record a player or advert event
    std::string refreshOnlineTime;
    std::string moveTxPotRed;  // piggy bank to cash balance
    std::string save;          // upload the save
    std::string gameGuide2000;
    std::string rewardVideoFirst;  // the start key of a video
    std::string rewardVideoClick;
    std::string rewardVideoOnReward;  // the advert SDK's reward verification
    std::string getJBPData;           // treasure-bowl (JuBaoPen) pieces
    std::string normalDoSign;
    std::string GetSignData;
    std::string GetWalkThrough;
    std::string GuideSkip;
    std::string CheckAdult;  // real-name check
    std::string FailReward;  // no rewarded video could be loaded
};

/// The table, made from BaseUrl the first time it is asked for.
const Endpoints& Urls();

/// The codes in the table's order, for whoever serves them. Case matters.
inline constexpr std::array<std::string_view, 27> codes = {
    "DGG", "DSA", "XCz", "vxd", "rwq", "fas", "bfc", "wqf", "DDV", "XVX", "BNW", "VXZ", "QAV", "KYJ",
    "REQ", "NMJ", "OIU", "5YH", "BGQ", "QW1", "NUI", "gn5", "egw", "hr4", "VEQ", "jkl", "rew"};

}  // namespace SAccount
