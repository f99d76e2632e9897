#pragma once
// The first step script of the onboarding guide, steps 0 to 7: the first customer (queue, serving,
// speed-up), the guide's first red packet, the first rewarded video or its skip, and the first
// withdrawal. A video counts only when its own reward callback has run; one that is confirmed after
// the step's time-out is credited once, and the guide goes on from there.

#include <string>

#include "engine/core/Object.h"
#include "guide/GuideScript.h"
#include "model/RewardRecords.h"
#include "server/HttpCallBackArgs.h"

namespace engine {
class Node;
}

class GuideFirst : public GuideScript {
public:
    void RegisterGuide(GuideCenter& center) override;

    engine::Task<bool> StartGuide(std::string msg);
    engine::Task<bool> ChatSer(std::string msg);
    engine::Task<bool> QuickEat(std::string msg);
    engine::Task<bool> Close2000(std::string msg);
    engine::Task<bool> GetCheck(std::string msg);
    engine::Task<bool> CloseUI(std::string msg);
    engine::Task<bool> Tixian(std::string msg);
    engine::Task<bool> ClickTiXian(std::string msg);

    void CallBackFun(HttpCallBackArgs& args);
    void OutCallBack(const RewardVideoCheckBack& record);
    void SkipAct();
    void SkipCallBackFun(HttpCallBackArgs& args);
    void SkipCallBackFunNoNet();

    int serverdata = 0;  // red-packet amount of the first reward; 0 until the answer
    int TxPotred = 0;
    bool IsSkip = false;
    RequestGameGuide2000Back requestGameGuide2000Back;
    engine::Ref<engine::Node> tiXianBtn;

private:
    engine::Task<> waitCharactin();
    engine::Task<> WhileBtnAcc();
    engine::Task<> GetRed();
    engine::Task<> GetAdBtn();
    engine::Task<> CloseRe();
    engine::Task<> FinTXbtn();
    engine::Task<> FindNumBtn();
    engine::Task<> GetClose();
    engine::Task<> SkipWithoutReward();

    bool videoConfirmed = false;  // this step's own reward callback has run
    bool videoWaiting = false;    // the step is waiting for it
    bool videoCredited = false;   // the video has been counted (once)
};
