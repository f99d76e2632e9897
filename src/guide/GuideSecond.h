#pragma once
// The second step script of the onboarding guide, steps 8 to 19: it closes the withdrawal screen and,
// by the features the server has switched on for the player, shows the guide's piece reward with a
// rewarded video (or its skip), the treasure-bowl pieces with their rules, the TJHC screen and the
// piggy bank, and ends with the closing text.

#include <string>

#include "engine/core/Object.h"
#include "guide/GuideScript.h"
#include "model/RewardRecords.h"
#include "server/HttpCallBackArgs.h"

namespace engine {
class Node;
}

class GuideSecond : public GuideScript {
public:
    void RegisterGuide(GuideCenter& center) override;

    engine::Task<bool> CloseTiXian(std::string msg);
    engine::Task<bool> ClickGaoji(std::string msg);
    engine::Task<bool> CloseGaoji(std::string msg);
    engine::Task<bool> CloseSkipReward(std::string msg);
    engine::Task<bool> JBPOpen(std::string msg);
    engine::Task<bool> CloseJBPruler(std::string msg);
    engine::Task<bool> JBPClose(std::string msg);
    engine::Task<bool> TJHCopen(std::string msg);
    engine::Task<bool> TJHCclose(std::string msg);
    engine::Task<bool> BankOpen(std::string msg);
    engine::Task<bool> GEtPoxRed(std::string msg);
    engine::Task<bool> CloseEndTip(std::string msg);

    void RewardVideoCheckBackFun(const RewardVideoCheckBack& record);
    void SkipAct();
    void SkipCallBackFun(HttpCallBackArgs& args);

    /// The views the reward display shows after the step-9 video: the reward itself, the TJHC, and
    /// each piece that came (up to four).
    static int DisplayCount(const RewardVideoCheckBack& record);

    bool IsReward = false;
    bool IsSkip = false;
    bool IStjhc = false;
    bool Isbank = false;
    engine::Ref<engine::Node> chipRewardBtn;
    engine::Ref<engine::Node> rewardView;

private:
    engine::Task<> DailyShowReward(RewardVideoCheckBack record);
    engine::Task<> DailyShowRewardChip(RewardVideoCheckBack chip, bool last);
    engine::Task<> DailyClose(float time);
    engine::Task<> Gaoji();
    engine::Task<> FindJBP();
    engine::Task<> FindRuler();
    engine::Task<> FindJBPClose();
    engine::Task<> FindTJHC();
    engine::Task<> FindCloseTJHC();
    engine::Task<> FindBank();
    engine::Task<> FindPos();
    engine::Task<> GetClose();
    engine::Task<> CloseRe();
    engine::Task<> SkipWithoutReward();
    void PlaceOnRewardOffer();

    bool videoConfirmed = false;
    bool videoWaiting = false;
    bool videoCredited = false;
};
