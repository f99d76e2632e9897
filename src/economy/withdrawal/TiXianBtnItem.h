#pragma once
// One tier button of the withdrawal (TiXian) screen: the tier in yuan and the withdrawals left today.
// A tap is refused locally when the red-packet balance or today's count is too small; otherwise the
// withdrawal is sent and the button waits, disabled, for the server's answer.

#include <string>

#include "economy/withdrawal/CollectMoneyData.h"
#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct HttpCallBackArgs;
class TixianManager;

class TiXianBtnItem : public ViewBase {
public:
    static constexpr const char* reviewText = "审核中....";
    static constexpr const char* usedUpText = "无法提现";
    static constexpr const char* balanceTip = "红包数量不足以体现";
    static constexpr const char* offlineTip = "提现失败";

    /// Draws the tier at display index `index`; a missing tier, or one whose numbers cannot be read,
    /// leaves the button hidden.
    void InitData(TixianManager& manager, int index);
    /// Redraws the amount; a tier under review (or `isNeedShenHe`) is disabled, a used-up one says so.
    void SetBtn(bool isNeedShenHe);
    /// Sends the withdrawal, or shows why the balance or today's count forbids it.
    void CollectFunction();
    /// The guide's withdrawal: sent with no check, the button left as it is.
    void CollectFunctionGT();
    /// The withdrawal's answer; none in the offline develop type.
    void CallBackFun(HttpCallBackArgs* args);
    /// Hides the badge of tiers above one yuan.
    void SetAct();

    const std::string& Id() const { return id; }
    engine::Button* RewardBtn() const { return rewardBtn.Get(); }

private:
    void Send(bool disable);
    void Bind();

    engine::Ref<engine::Text> moneyTex;
    engine::Ref<engine::Text> indexTex;
    engine::Ref<engine::Text> countTex;
    engine::Ref<engine::Image> tipImg;
    engine::Ref<engine::Button> rewardBtn;
    std::string id;
    int amount = 0;     // red-packet units, 10000 to the yuan
    int m_TXCount = 0;  // withdrawals left today; the server may have counted past zero
    CollectMoneyData m_CollectMoneyData;
    TixianManager* m_TIXianMgr = nullptr;
    std::string url;
    bool HasInit = false;
};
