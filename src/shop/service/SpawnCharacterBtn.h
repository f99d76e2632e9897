#pragma once
// The main screen's service button, which runs the counter. Its state says what a tap does next:
// call a customer into an empty row (Spawn), send the head of the row to the counter (GoServer),
// speed up the serving under way (accBtn) or open the payment prompt once serving is done (Over).
// The bar shows the serving progress. With auto-serve on, every change of state acts by itself.

#include <functional>
#include <string>
#include <vector>

#include "economy/reward/DiamondPurchase.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/task/Task.h"
#include "framework/MessageManager.h"
#include "model/GameEnums.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class PathNode;

class SpawnCharacterBtn : public engine::Component {
public:
    static constexpr float Debounce = 0.5f;  // seconds between accepted taps
    static constexpr int SpeedUpCost = 20;   // diamonds

    ~SpawnCharacterBtn() override;
    void Describe(engine::Fields& f) override;

    /// Binds the widgets, waits for the game controller, then restores the saved row.
    engine::Task<> init();
    /// Starts init as a task of this button.
    void StartInit();
    /// Acts on the current state, then redraws.
    void ButAct(bool isAuto, int guideData);
    /// Ends serving at once: free while the guide runs, afterwards 20 diamonds, and serving ends
    /// when the server has taken them (nothing is sent while an earlier speed-up is being paid).
    void SpeedUp(int guideData);
    /// A paid speed-up is waiting for the server.
    bool SpeedUpPending() const { return speedUpPurchase.Pending(); }
    /// The payment is done: the customer walks out and the button turns to the next state.
    void ShopOver();
    /// Shows the state's look, then lets auto-serve act on it.
    void ChangeState();
    void Auto(bool isAuto);
    /// Listener of the state message.
    void BtnStateChange(const MsgArgs& args);
    /// Takes a state only while the counter point is in use.
    void BtnStateChange(SpBtn sp2);
    void Stop() { isPeas = !isPeas; }
    /// The completion action handed to the payment prompt.
    std::function<void()> Shopover() const { return shopover; }
    engine::Image* Fullimg() const { return fullimg.Get(); }
    /// The tap, with its debounce.
    void OnTap();

    engine::Ref<engine::Image> fullimg;
    engine::Ref<engine::Image> BtnImg;
    engine::Ref<engine::Image> sliderbg;
    int Count = 0;
    engine::Ref<engine::Text> CountTx;
    float Rtime = 0;
    float MaxTime = 15;
    float BtnTime = Debounce + 0.01f;
    engine::Ref<engine::Button> SpawnBtn;
    bool isInit = false;
    engine::Ref<PathNode> node;
    engine::Ref<PathNode> zeroNode;
    bool isStop = false;
    SpBtn spBtn = SpBtn::Spawn;
    std::function<void()> shopover;
    bool isAuto = false;
    bool isPeas = false;
    /// Sprite names of the three looks: Spawn, accBtn, Over and GoServer. A sprite-swap button takes
    /// "<name>Pressed" and "<name>Disabled" with each when the atlas has them.
    std::vector<std::string> BtnImgs{"Kit/BtnGold", "Kit/BtnGreen", "Kit/BtnRed"};
    /// What the button's "Text" says in each state: Spawn, accBtn, Over, GoServer.
    std::vector<std::string> labels{"招揽顾客", "加速制作", "收款", "请上前"};
    engine::Ref<engine::Text> label;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SendHeadToCounter();
    void ShowPrompt();
    void Bind();
    /// The speed-up paid for: the bar full, the serving over on the next frame.
    void FinishServing();

    bool listening = false;
    bool bound = false;
    DiamondPurchase speedUpPurchase{sEventType::SkipGrowth};
};
