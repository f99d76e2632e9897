#include "shop/queue/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "persistence/DataSaveUtil.h"
#include "shop/extras/owner.h"
#include "shop/queue/PathMgr.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/LevelMgr.h"
#include "shop/skills/SkillMgr.h"
#include "ui/UIClickHelper.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(GameController);

GameController::~GameController() = default;

void GameController::Awake() {
    SceneSingleton::Awake();
    // The owner's type name is lower-case, which templates do not take as a component.
    if (engine::Node* figure = GetNode().Find("GameBg/Owner")) figure->GetOrAddComponent<owner>();
}

void GameController::InitGameController() {
    if (initOver) return;
    levelMgr = &LevelMgr::Shared();
    engine::Node& root = GetNode();
    Endpos = root.Find("GameBg/EndPos");
    Pathroot = root.Find("GameBg/WaitPoints");
    mParent = root.Find("GameBg/Pools/PlayerPool");
    Serverpoint = root.Find("GameBg/Serverpoint");
    if (!Endpos || !Pathroot || !mParent || !Serverpoint)
        engine::LogError("the shop's scene lacks one of EndPos, WaitPoints, Pools/PlayerPool, Serverpoint");
    m_SpawnCharacterBtn = root.FindComponent<engine::Button>("GameBg/bg/SpawnCharacterBtn");
    if (m_SpawnCharacterBtn)
        ExtendUtil::ButtonAction(root, m_SpawnCharacterBtn.Get(), [this] { SpawnCharacter(); }, true, false);
    SpBtn();
    Custmers = engine::Templates::Build(CustomerTemplate);
    if (!Custmers) engine::LogError("the customer template {} does not build", CustomerTemplate);
    levelMgr->GetExp();
    level = static_cast<float>(Global::userData.level);
    if (Pathroot) PathMgr::Inst()->Init(*Pathroot, level);
    SetAutoTime();
    initOver = true;
}

void GameController::SetAutoTime() {
    AutoTime = 10.0f / (1.0f + 0.1f * static_cast<float>(SkillMgr::Level("4")));
}

SpawnCharacterBtn* GameController::SpBtn() {
    if (!spBtn)
        if (engine::Node* view = UIManager::Inst()->HasView(GameViewPath)
                                     ? UIManager::Inst()->GetViweTemplate(GameViewPath)
                                     : nullptr)
            spBtn = view->FindComponent<SpawnCharacterBtn>("SpawnCharacterBtn");
    return spBtn.Get();
}

void GameController::SetSpBtn(SpawnCharacterBtn* button) {
    spBtn = button;
}

void GameController::SpawnCharacter() {
    SpawnCharacterBtn* button = SpBtn();
    if (button && button->spBtn == SpBtn::Over) GameViewTool::Inst()->ShowADTip(button->Shopover());
}

void GameController::Update() {
    if (!initOver || !DataSaveUtil::HasGuide()) return;
    // Read every frame, so that a raise of skill "4" counts for the customer already awaited.
    SetAutoTime();
    const float deltaTime = engine::Time::DeltaTime();
    if (nowTime >= AutoTime) {
        PathMgr::Inst()->CreatCharcter(Custmers.get(), mParent.Get());
        nowTime = 0;
    } else {
        nowTime += deltaTime;
    }
    UpdateTime(deltaTime);
}

void GameController::UpdateTime(float deltaTime) {
    if (!UIShow && DataSaveUtil::HasGuide()) ShowADTip(deltaTime);
}

void GameController::ShowADTip(float deltaTime) {
    notClickTime += deltaTime;
    if (notClickTime >= notClickTotalTime) {
        notClickTime = 0;
        ShowAutoView();
    }
    if (UIClickHelper::IsClickPointInUI(true)) {
        UIShow = false;
        notClickTime = 0;
    }
}

void GameController::ShowAutoView() {
    if (IsShow()) return;
    UIShow = true;
    GameViewTool::Inst()->ShowAutoView();
    UIShow = false;
    notClickTime = 0;
}

bool GameController::IsShow() const {
    for (const std::string& path : UIManager::Inst()->ShownPaths())
        if (path != GameViewPath) return true;
    return false;
}

void GameController::ClickCallBackFun() {
    UIShow = false;
    notClickTime = 0;
}
