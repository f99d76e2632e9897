/*
 * Prepares the shop scene once and then keeps a timer that asks PathMgr for customers.
 * InitGameController looks up the scene's nodes, builds the customer template and hands the
 * waiting points to PathMgr; other classes read those nodes and the template from here. Update
 * does nothing until initOver is set and the guide is finished.
 */
#include "shop/queue/GameController.h"

#include "economy/reward/AutoOpenIdle.h"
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
    // A missing point is logged but does not stop the set-up; the users of these nodes test them
    // for null.
    if (!Endpos || !Pathroot || !mParent || !Serverpoint)
        engine::LogError("the shop's scene lacks one of EndPos, WaitPoints, Pools/PlayerPool, Serverpoint");
    m_SpawnCharacterBtn = root.FindComponent<engine::Button>("GameBg/bg/SpawnCharacterBtn");
    if (m_SpawnCharacterBtn)
        ExtendUtil::ButtonAction(
            root, m_SpawnCharacterBtn.Get(), [this] { SpawnCharacter(); }, true, false);
    SpBtn();
    Custmers = engine::Templates::Build(CustomerTemplate);
    if (!Custmers) engine::LogError("the customer template {} does not build", CustomerTemplate);
    levelMgr->GetExp();
    level = static_cast<float>(Global::userData.level);
    if (Pathroot) PathMgr::Inst()->Init(*Pathroot, level);
    SetAutoTime();
    // Set last, because the service button's init waits for this flag and then reads Serverpoint
    // and PathMgr's points.
    initOver = true;
}

void GameController::SetAutoTime() {
    // Level 0 gives 10 s, level 5 gives 10 / 1.5 = about 6.7 s and level 10 gives 5 s.
    AutoTime = 10.0f / (1.0f + 0.1f * static_cast<float>(SkillMgr::Level("4")));
}

// The found button is cached; while none is found, each call searches again, so calling this
// before the main screen exists does no harm.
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
    // In any other state a tap on the counter has no effect.
    if (button && button->spBtn == SpBtn::Over) GameViewTool::Inst()->ShowADTip(button->Shopover());
}

void GameController::Update() {
    if (!initOver || !DataSaveUtil::HasGuide()) return;
    // Read every frame, so that a raise of skill "4" counts for the customer already awaited.
    SetAutoTime();
    const float deltaTime = engine::Time::DeltaTime();
    if (nowTime >= AutoTime) {
        PathMgr::Inst()->CreatCharcter(Custmers.get(), mParent.Get());
        // The count restarts even if the row was full and nobody came, so a place that becomes
        // free waits for the next full interval.
        nowTime = 0;
    } else {
        nowTime += deltaTime;
    }
    // The idle count runs on the main screen, which is open whenever the shop is.
}

// This method and the four below only pass the call on to AutoOpenIdle; no idle state is kept
// here.
void GameController::UpdateTime(float deltaTime) {
    AutoOpenIdle::Inst()->UpdateTime(deltaTime);
}

void GameController::ShowADTip(float deltaTime) {
    AutoOpenIdle::Inst()->ShowADTip(deltaTime);
}

void GameController::ShowAutoView() {
    AutoOpenIdle::Inst()->ShowAutoView();
}

bool GameController::IsShow() const {
    return AutoOpenIdle::Inst()->IsShow();
}

void GameController::ClickCallBackFun() {
    AutoOpenIdle::Inst()->ClickCallBackFun();
}
