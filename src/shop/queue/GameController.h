#pragma once
// The shop's controller, on the persistent root "GameRoot": finds the scene's points, sets up the
// row, calls a new customer at the rate that skill "4" sets once the guide is finished, and runs the
// idle count of the prompt that opens after 30 s without a touch on the interface.

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/Singletons.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
class LevelMgr;
class SpawnCharacterBtn;

class GameController : public SceneSingleton<GameController> {
public:
    static constexpr std::string_view CustomerTemplate = "Game/Player";
    static constexpr std::string_view GameViewPath = "UI/BASE_UI/GameView";

    ~GameController() override;

    /// One-time set-up once the shop scene has loaded; later calls do nothing.
    void InitGameController();
    /// Seconds between automatic customers: 10 / (1 + 0.1 * level of skill "4").
    void SetAutoTime();
    /// The counter in the scene: opens the payment prompt when serving is done.
    void SpawnCharacter();
    bool InitOver() const { return initOver; }

    /// The main screen's service button; found on its screen when it has not introduced itself.
    SpawnCharacterBtn* SpBtn();
    void SetSpBtn(SpawnCharacterBtn* button);

    // The idle prompt, counted by the reward side's idle keeper.
    void UpdateTime(float deltaTime);
    void ShowADTip(float deltaTime);
    void ShowAutoView();
    /// Any view but the main screen is shown.
    bool IsShow() const;
    void ClickCallBackFun();

    engine::Ref<engine::Node> Pathroot, mParent, Endpos, Serverpoint;
    std::unique_ptr<engine::Node> Custmers;  // the customer template
    bool initOver = false;
    float AutoTime = 10;
    LevelMgr* levelMgr = nullptr;
    float nowTime = 0;
    float level = 0;
    float pro = 0;
    engine::Ref<engine::Button> m_SpawnCharacterBtn;
    engine::Ref<SpawnCharacterBtn> spBtn;

protected:
    void Awake() override;
    void Update() override;
};
