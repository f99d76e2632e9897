#pragma once
// The main screen ("UI/BASE_UI/GameView"), open on the base layer for as long as the shop runs. Along
// the top it shows the player's head, name, level and level bar, diamonds and red packets, and the
// buttons of the reward features; along the bottom the service (spawn) button, auto-serve, the advert
// button with its cool-down, the level panel, the notice line, the withdrawal barrage and the guide-
// task panel. Counters are whole numbers, exact at any size. It leaves the middle of the screen to
// the shop. The onboarding guide reads its widgets to place its masks.

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Sprite;
class Image;
class Node;
class Text;
}  // namespace engine

class GameView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/BASE_UI/GameView";
    static constexpr const char* closedTip = "功能尚未开启";
    static constexpr float counterFontSize = 38;  // canvas units; long numbers shrink to fit
    static constexpr float bankFontSize = 30;

    // Screens its buttons open.
    static constexpr std::string_view withdrawalView = "UI/MIDDLE_UI/TiXIanView";
    static constexpr std::string_view userInfoView = "UI/MIDDLE_UI/UserInfoView";
    static constexpr std::string_view turnTableView = "UI/MIDDLE_UI/TurnTableView";
    static constexpr std::string_view dailyTaskView = "UI/MIDDLE_UI/DailyTaskView";
    static constexpr std::string_view adTipView = "UI/TOP_UI/ADTipView";
    static constexpr std::string_view tjhcView = "UI/MIDDLE_UI/TJHCView";
    static constexpr std::string_view chipView = "UI/MIDDLE_UI/ChipView";
    static constexpr std::string_view piggyBankView = "UI/MIDDLE_UI/PiggyBankView";
    static constexpr std::string_view levelPanelView = "UI/MIDDLE_UI/LevelPanelView";

    /// The counters, the level and its bar (message 100).
    void SetData(const MsgArgs& args = {});
    /// The piggy-bank total (message 100).
    void Refrshbank(const MsgArgs& args = {});
    /// The guide-task panel from the current task (message 304).
    void refreshGuideTaskProress(const MsgArgs& args = {});
    /// The guide has ended: the barrage, the notice and the task panel appear.
    void GuideOver();

    void AutoBtnAct();
    void ClicAD();
    /// After the advert button's video: the button hides until its cool-down has passed.
    void AdAct();
    void InviteFun();
    /// Opens or closes the guide-task panel.
    void ISOpen();
    void ChangeTishi();
    void ShowTishi(int max, int complete);
    void CompleteMissionOrGoesToTask();
    void OPenStrategies() {}

    bool IsTaskPanelOpen() const { return isShow; }
    bool AdCoolingDown() const { return Starttime; }

    // Nodes the guide places its masks on.
    engine::Node* SpawnCharacter() const { return spawnCharacter.Get(); }
    engine::Node* TixianBtn() const { return tixianBtn.Get(); }
    engine::Node* PiggyBankBtn() const { return piggyBankBtn.Get(); }

protected:
    void InitChild() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitComponent();
    void BindButtons();
    void InitBtn();
    void NoticAbout();
    void BindSpawn();
    void SetHead();
    void setHead(const engine::Sprite& sprite);
    void ShowView();
    void AutoStartCallBack();
    void SHowView();
    /// Opens a feature's screen, or tells that the feature is off.
    static void OpenIfShown(bool shown, std::string_view path);

    engine::Ref<engine::Text> coin, red, level, piggybankTx, username, GuideTaskDes, GuideProgress;
    engine::Ref<engine::Image> expImg, headicon, levelSlider, GuideTaskProgress;
    engine::Ref<engine::Node> slidertag, expPos, diamondPos, redPos, chipPos, tjhcPos, bankPos, AutoGuidePos;
    engine::Ref<engine::Node> spawnCharacter, tixianBtn, notic, AutoMsg, Tishi, OpenTishi, BarrageObj;
    engine::Ref<engine::Node> tjhcBtn, piggyBankBtn, chipBtn, ADBtn, autoBtn, levelup, luckWheelBtn, Gonglve;
    std::string headurl;
    bool isShow = true;   // the guide-task panel is open; ISOpen at set-up closes it
    bool isfull = false;  // the current guide task is complete
    bool chipShown = false;
    bool bankShown = false;
    float time = 0;  // seconds of the advert button's cool-down
    bool Starttime = false;
};
