#pragma once
// The stand-in game server's endpoint handlers, one for each endpoint code, grouped by feature in the
// files named below. Each takes the request, its login already checked as far as the endpoint needs,
// and answers the "data" of a success envelope, or refuses; `GameRules::Handle` finds them by code in
// its table and does the checks they share.

#include <nlohmann/json.hpp>

#include "standin/rules/Call.h"

namespace standin::endpoints {

using nlohmann::json;

// LoginEndpoints.cpp: accounts, the configuration, the save copy and the real-name check.
json Register(Call& call);       // DGG, needs no login
json Configuration(Call& call);  // vxd, a player without stored ids may ask too
json LogIn(Call& call);          // DSA
json RefreshOnline(Call& call);  // KYJ
json RealName(Call& call);       // jkl
json UploadSave(Call& call);     // NMJ
json DownloadSave(Call& call);   // rwq
json Acknowledge(Call& call);    // hr4 and rew: heard, nothing to answer

// RewardEndpoints.cpp: red packets, experience and diamonds, rewarded videos and recorded events.
json RedPacket(Call& call);      // fas
json Resource(Call& call);       // bfc
json VideoStart(Call& call);     // 5YH
json VideoClick(Call& call);     // BGQ
json VideoRewarded(Call& call);  // QW1
json VideoReward(Call& call);    // XVX
json RecordEvent(Call& call);    // QAV

// PieceEndpoints.cpp: the treasure bowl's pieces and the lucky wheel.
json Pieces(Call& call);  // NUI
/// The treasure bowl, renewing buckets whose time is up. For a video, its pieces (`grant`) go to one
/// bucket and the answer lists only that prize, with the pieces won (nothing when none were);
/// otherwise it lists all four prizes with the pieces held.
json PieceAnswer(Call& call, bool video, int grant = 0);
/// A wheel video: takes one of the day's spins and lays a prize of the profile's wheel over `grant`.
void SpinWheel(Call& call, json& grant);

// TaskEndpoints.cpp: sign-in, the guide's rewards, the daily chests and the piggy bank.
json SignIn(Call& call);       // gn5
json SignInStrip(Call& call);  // egw
json GuideReward(Call& call);  // OIU
json GuideSkip(Call& call);    // VEQ
json PiggyBank(Call& call);    // REQ
/// A sign-in video: the day's sign-in, paid by the day of the seven-day strip, as the video's grant.
json SignInByVideo(Call& call);
/// A daily-task video: opens one of the day's chests.
void OpenChest(Call& call);

// WithdrawalEndpoints.cpp: tiers, withdrawals and the lists of them.
json WithdrawalState(Call& call);  // XCz
json WithdrawalTiers(Call& call);  // wqf
json Withdraw(Call& call);         // DDV
json OwnWithdrawals(Call& call);   // VXZ
json Barrage(Call& call);          // BNW

}  // namespace standin::endpoints
