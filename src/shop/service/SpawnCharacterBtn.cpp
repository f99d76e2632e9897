/*
 * Drives the service button as a state machine in spBtn: Spawn calls a customer, GoServer sends
 * the head of the row to the counter, accBtn is serving against a timer, and Over opens the
 * payment prompt. Messages from the shop set the state, Update moves accBtn to Over when the time
 * is up, and ShopOver sends the customer out and picks the next state. ChangeState repaints the
 * button and, through Auto, performs the new state's act while auto-serve is on.
 */
#include "shop/service/SpawnCharacterBtn.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameViewTool.h"
#include "framework/Global.h"
#include "model/EnumNames.h"
#include "persistence/DataSaveUtil.h"
#include "shop/customer/Character.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/queue/PathNode.h"
#include "shop/skills/SkillMgr.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(SpawnCharacterBtn);

SpawnCharacterBtn::~SpawnCharacterBtn() = default;

void SpawnCharacterBtn::Describe(engine::Fields& f) {
    f("BtnImgs", BtnImgs)("labels", labels);
}

void SpawnCharacterBtn::OnDestroy() {
    if (listening)
        MessageManager::Inst()->RemoveListener(
            GameEventID::EVENT_GAME_CHANGEBTNSTATE,
            MsgHandler(this, static_cast<void (SpawnCharacterBtn::*)(const MsgArgs&)>(
                                 &SpawnCharacterBtn::BtnStateChange)));
    listening = false;
}

void SpawnCharacterBtn::StartInit() {
    engine::Forget(init(), AsOwner());
}

void SpawnCharacterBtn::Bind() {
    // A second StartInit must not add another click listener, or one tap would call OnTap twice.
    if (bound) return;
    bound = true;
    engine::Node& root = GetNode();
    sliderbg = root.FindComponent<engine::Image>("sliderbg");
    fullimg = root.FindComponent<engine::Image>("sliderbg/slider");
    Count = Global::userData.cUserData.gSpawnCount;
    CountTx = root.FindComponent<engine::Text>("bg/num");
    label = root.FindComponent<engine::Text>("Text");
    SpawnBtn = root.GetComponent<engine::Button>();
    BtnImg = root.GetComponent<engine::Image>();
    if (SpawnBtn) SpawnBtn->onClick.AddListener([this] { OnTap(); }, AsOwner());
}

engine::Task<> SpawnCharacterBtn::init() {
    Bind();
    const auto ready = [] { return GameController::Inst() && GameController::Inst()->InitOver(); };
    // The main screen may start before the shop is set up; Serverpoint and the waiting points
    // exist only after InitOver.
    co_await engine::Until(ready);
    GameController* controller = GameController::Inst();
    controller->SetSpBtn(this);
    node = controller->Serverpoint ? controller->Serverpoint->GetComponent<PathNode>() : nullptr;
    if (!listening) {
        MessageManager::Inst()->AddListener(
            GameEventID::EVENT_GAME_CHANGEBTNSTATE,
            MsgHandler(this, static_cast<void (SpawnCharacterBtn::*)(const MsgArgs&)>(
                                 &SpawnCharacterBtn::BtnStateChange)));
        listening = true;
    }
    zeroNode = PathMgr::Inst()->PointAt(0);
    // Holds a checked reference instead of a bare this, so the callback does nothing if the button
    // is gone by the time it is called.
    shopover = [self = engine::Ref<SpawnCharacterBtn>(this)] {
        if (self) self->ShopOver();
    };
    isInit = true;
    if (fullimg) fullimg->SetFillAmount(0);
    // Comes last because the restore sends a button state: the listener, the counter point and the
    // head point must be in place to handle it.
    PathMgr::Inst()->CreatSave();
}

void SpawnCharacterBtn::OnTap() {
    // Update raises BtnTime until it passes Debounce, so a tap too soon after the last accepted
    // one is dropped.
    if (BtnTime < Debounce) return;
    ButAct(false, 0);
    BtnTime = 0;
}

void SpawnCharacterBtn::ShowPrompt() {
    GameViewTool::Inst()->ShowADTip(shopover);
}

void SpawnCharacterBtn::SendHeadToCounter() {
    PathNode* head = zeroNode.Get();
    // Point 0 must be occupied and the counter empty; otherwise the act does nothing and can be
    // tried again later.
    if (!head || head->ObjNull() || !node || !node->ObjNull()) return;
    if (Character* customer = head->character.Get()) customer->move->GoToServer();
}

void SpawnCharacterBtn::ButAct(bool autoAct, int guideData) {
    switch (spBtn) {
        // Tips about a full row or too few diamonds are shown only for a player's tap.
        case SpBtn::Spawn: PathMgr::Inst()->CreatCharcter(!autoAct); break;
        case SpBtn::accBtn: SpeedUp(guideData); break;
        case SpBtn::Over: ShowPrompt(); break;
        case SpBtn::GoServer: SendHeadToCounter(); break;
        case SpBtn::Count: break;
    }
    ChangeState();
}

void SpawnCharacterBtn::SpeedUp(int guideData) {
    if (!DataSaveUtil::HasGuide()) {
        if (fullimg) fullimg->SetFillAmount(1);
        // MaxTime is 15 less a skill level, so 15 makes the next Update end the serving. Update
        // opens no prompt during the guide, so it is opened here, unless guideData is nonzero.
        Rtime = 15;
        if (guideData == 0) ShowPrompt();
        return;
    }
    if (speedUpPurchase.Pending()) return;  // the last speed-up is still being paid
    if (CurrencyManager::Inst()->Dia() >= SpeedUpCost) {
        // Serving ends once the server has taken the diamonds; until then it runs on as before.
        speedUpPurchase.Buy(SpeedUpCost, [self = engine::Ref<SpawnCharacterBtn>(this)] {
            if (self) self->FinishServing();
        });
    } else if (!isAuto) {
        UIManager::Inst()->ShowTip("金币不足", 2.5f);
    }
}

void SpawnCharacterBtn::FinishServing() {
    // Serving may have ended by itself while the request was on its way; the time is then spent.
    if (spBtn != SpBtn::accBtn) return;
    if (fullimg) fullimg->SetFillAmount(1);
    // Puts the time at or past the end and leaves the change of state to Update: with MaxTime 12,
    // Rtime becomes 15 and the next Update moves on to Over.
    Rtime = std::max(15.0f, MaxTime);
}

void SpawnCharacterBtn::ShopOver() {
    // The timer is reset here for the next customer; the message that starts serving does not
    // reset it.
    Rtime = 0;
    if (node && !node->ObjNull()) {
        node->character->move->GoOut();
        // Someone at point 0 makes the button send them on next; otherwise it calls a new
        // customer. With nobody at the counter the state stays as it is.
        spBtn = zeroNode && !zeroNode->ObjNull() ? SpBtn::GoServer : SpBtn::Spawn;
    }
    ChangeState();
}

void SpawnCharacterBtn::BtnStateChange(const MsgArgs& args) {
    if (args.empty()) return;
    SpBtn state = SpBtn::Count;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so either a
    // SpBtn or a plain int is accepted and other payloads are ignored.
    if (const auto* given = std::any_cast<SpBtn>(&args[0])) {
        state = *given;
    } else if (const auto* number = std::any_cast<int>(&args[0])) {
        state = static_cast<SpBtn>(*number);
    } else {
        return;
    }
    // Handled before the isUsed test below, as serving starts while the counter is in use. Skill
    // "2" at level 4 gives 15 - 4 = 11 s.
    if (state == SpBtn::accBtn) {
        MaxTime = 15.0f - static_cast<float>(SkillMgr::Level("2"));
        spBtn = state;
        ChangeState();
        return;
    }
    // A customer on the way to the counter, or standing there, keeps the button where it is.
    if (node && node->isUsed) return;
    spBtn = state;
    ChangeState();
}

void SpawnCharacterBtn::BtnStateChange(SpBtn sp2) {
    if (node && node->isUsed) spBtn = sp2;
}

void SpawnCharacterBtn::ChangeState() {
    std::size_t look = 0;
    bool bar = false;
    switch (spBtn) {
        case SpBtn::accBtn:
            look = 1;
            bar = true;
            break;
        case SpBtn::Over:
        case SpBtn::GoServer: look = 2; break;
        default: break;
    }
    // The look is one of three pictures, while the label further down is indexed by the state
    // itself. An index past the end of either list, or a sprite that is not found, leaves what is
    // shown.
    if (BtnImg && look < BtnImgs.size()) {
        if (engine::Sprite sprite = engine::Sprites::Find(BtnImgs[look])) {
            if (SpawnBtn) {
                SpawnBtn->SetSprites(sprite, engine::Sprites::Find(BtnImgs[look] + "Pressed"),
                                     engine::Sprites::Find(BtnImgs[look] + "Disabled"));
            } else {
                BtnImg->SetSprite(sprite);
            }
        }
    }
    const std::size_t said = static_cast<std::size_t>(spBtn);
    if (label && said < labels.size()) label->SetText(labels[said]);
    if (sliderbg) sliderbg->GetNode().SetActive(bar);
    // Repeats the present auto setting so that a new state is acted on at once during auto-serve.
    Auto(isAuto);
}

void SpawnCharacterBtn::Auto(bool autoAct) {
    isAuto = autoAct;
    if (!isAuto) return;
    engine::LogInfo("Auto Btn Act spBtn Type:::: {0}  ", EnumName(spBtn));
    switch (spBtn) {
        case SpBtn::GoServer: SendHeadToCounter(); break;
        case SpBtn::Over: ShowPrompt(); break;
        case SpBtn::Spawn: PathMgr::Inst()->CreatCharcter(false); break;
        // Serving is left to its timer: this path never buys a speed-up.
        default: break;
    }
}

void SpawnCharacterBtn::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    if (BtnTime <= Debounce) BtnTime += deltaTime;
    if (!isInit || isPeas || spBtn != SpBtn::accBtn) return;
    if (Rtime < MaxTime) {
        // Before the guide is over the bar waits at 30 % for the guide to speed it up.
        const bool heldByGuide = !DataSaveUtil::HasGuide() && fullimg && fullimg->FillAmount() >= 0.3f;
        if (!heldByGuide) Rtime += deltaTime;
    }
    // Tested apart from the step above, so the frame that reaches the end also finishes the
    // serving, as does a time set by SpeedUp or FinishServing.
    if (Rtime >= MaxTime) {
        if (DataSaveUtil::HasGuide()) ShowPrompt();
        spBtn = SpBtn::Over;
        // Cuts off any excess, so the bar below is drawn at exactly full.
        Rtime = MaxTime;
        ChangeState();
    }
    // The MaxTime test avoids a division by zero, which skill "2" at level 15 would cause.
    if (fullimg && MaxTime > 0) fullimg->SetFillAmount(Rtime / MaxTime);
}
