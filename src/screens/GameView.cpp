/*
 * Runs the shop's main screen: it finds its widgets once, wires the buttons, then redraws when
 * messages arrive. InitChild calls InitComponent first, since the later steps use the references
 * it fills, and registers the message listeners that OnDestroy takes off again. Balances come
 * through GameViewNumbers, while guide tasks, level progress and auto-serve go through the hooks.
 * The task panel's state lives in isShow and isfull, which ChangeTishi turns into markers. The
 * advert button's cool-down lives in Starttime and time, started by AdAct and counted in Update.
 */
#include "screens/GameView.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "economy/records/BarrageMgr.h"
#include "economy/reward/AutoOpenIdle.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "persistence/DataSaveUtil.h"
#include "platform/AndroidBridge.h"
#include "screens/GameViewHooks.h"
#include "screens/GameViewNumbers.h"
#include "screens/ScreenHooks.h"
#include "server/ServerHooks.h"
#include "shop/extras/PaoPaoAren.h"
#include "shop/queue/PathMgr.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "ui/BindUtil.h"
#include "ui/MoveNoticeText.h"
#include "ui/SpriteWWWUtil.h"
#include "ui/UIAniTools.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(GameView);
BIND_VIEW(GameView, "UI/BASE_UI/GameView", 0);

namespace {

GameViewHooks& Hooks() {
    return GameViewHooksUtil::Hooks();
}

/// A call into the phone's layer: a failure is logged, and the screen comes up all the same.
template <class Call>
void Guarded(const char* what, Call call) {
    // Only exceptions derived from std::exception are caught here; anything else still propagates
    // to the caller.
    try {
        call();
    } catch (const std::exception& error) {
        Log::E("GameView: {} failed: {}", what, error.what());
    }
}

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

/// A counter's number, made smaller (down to the smallest readable size) until it fits its box.
void SetNumber(engine::Text* text, const std::string& value, float fontSize) {
    if (!text) return;
    constexpr float smallest = 28;
    text->SetText(value);
    // Each call starts again from the full size, so a number that has become shorter grows back.
    text->SetFontSize(fontSize);
    const float width = text->GetNode().Size().x;
    // The size drops in steps of 2 and stops at 28 even if the text is still too wide. A 38-unit
    // counter tries 38, 36, 34, 32, 30 and 28; the max keeps an odd starting size from stepping
    // below the limit.
    while (text->FontSize() > smallest && text->PreferredSize().x > width)
        text->SetFontSize(std::max(smallest, text->FontSize() - 2));
}

/// A feature's button: full brightness while its feature is shown, dimmed otherwise.
void Tint(engine::Node* button, bool shown) {
    if (!button) return;
    const float value = shown ? 1.0f : 0.3f;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor({value, value, value, 1});
    if (engine::Node* icon = button->Find("icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor({value, value, value, 1});
}

}  // namespace

void GameView::InitChild() {
    InitComponent();
    Guarded("GetB", [] { AndroidBridge::GetAsB(); });  // asked as the screen comes up; the answer is unused
    if (BarrageObj) BarrageMgr::Inst()->TryCreat();
    // The balance message has two separate handlers, one for the counters and level, one for the
    // piggy bank. Each is registered on its own and needs its own removal in OnDestroy.
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                        MsgHandler(this, &GameView::SetData));
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                        MsgHandler(this, &GameView::Refrshbank));
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFRESH_GUIDE_TASK,
                                        MsgHandler(this, &GameView::refreshGuideTaskProress));
    UIAniTools::Inst()->SetR_D_E_Position(
        {redPos.Get(), diamondPos.Get(), expPos.Get(), chipPos.Get(), tjhcPos.Get(), bankPos.Get()});
    SetHead();
    // A floating-window video that is ready to play is not wanted once the shop is on screen.
    Guarded("abortPlayWhenReady", [] { AndroidBridge::AbortPlayWhenReady(); });
    SetCloseBtnListener(GetCloseBtn());
}

// Each removal names the same message and method as its registration in InitChild. A listener
// added there needs its counterpart here, or the message manager would keep a handler pointing at
// a destroyed view.
void GameView::OnDestroy() {
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                           MsgHandler(this, &GameView::SetData));
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_REFREUSERDATA,
                                           MsgHandler(this, &GameView::Refrshbank));
    MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_REFRESH_GUIDE_TASK,
                                           MsgHandler(this, &GameView::refreshGuideTaskProress));
    ViewBase::OnDestroy();
}

// Finds the widgets by path, then sets the screen up from them. A path that does not resolve
// leaves its reference null, so later code tests references before use. Renaming a node in the
// layout therefore makes its part of the screen stop working quietly rather than crash.
void GameView::InitComponent() {
    engine::Node& root = GetNode();
    username = root.FindComponent<engine::Text>("userData/exp/name");
    headicon = root.FindComponent<engine::Image>("userData/exp/icon/headicon");
    spawnCharacter = root.Find("SpawnCharacterBtn");
    tixianBtn = root.Find("userData/red/redBtn");
    expImg = root.FindComponent<engine::Image>("userData/exp/icon");
    level = root.FindComponent<engine::Text>("userData/exp/level");
    coin = root.FindComponent<engine::Text>("userData/coin/coinTex");
    red = root.FindComponent<engine::Text>("userData/red/redTex");
    piggybankTx = root.FindComponent<engine::Text>("PiggyBank/Text");
    levelSlider = root.FindComponent<engine::Image>("userData/exp/levelSlider/value");
    slidertag = root.Find("userData/exp/levelSlider/tag");
    notic = root.Find("noticeBG/notice");
    expPos = root.Find("userData/exp/icon/expPos");
    chipPos = root.Find("ChipBtn");
    tjhcPos = root.Find("tjhcBtn");
    bankPos = root.Find("PiggyBank");
    BarrageObj = root.Find("BarrageMachine");
    diamondPos = root.Find("userData/coin/diamondPos");
    redPos = root.Find("userData/red/redPos");
    AutoMsg = root.Find("AutoGuide/AutoGuideMsg");
    GuideTaskProgress = root.FindComponent<engine::Image>("AutoGuide/AutoGuideMsg/bg/Full");
    GuideTaskDes = root.FindComponent<engine::Text>("AutoGuide/AutoGuideMsg/MissionInfo");
    Tishi = root.Find("AutoGuide/Tishi");
    OpenTishi = root.Find("AutoGuide/AutoGuideMsg/Tishi");
    AutoGuidePos = root.Find("AutoGuide/AutoBtn");
    GuideProgress = root.FindComponent<engine::Text>("AutoGuide/AutoGuideMsg/progress");
    Gonglve = root.Find("Gonglue");
    ADBtn = root.Find("ADRewardBtn");
    autoBtn = root.Find("AutoBtn");
    levelup = root.Find("LevelBtn");
    tjhcBtn = root.Find("tjhcBtn");
    chipBtn = root.Find("ChipBtn");
    piggyBankBtn = root.Find("PiggyBank");
    luckWheelBtn = root.Find("TurnTableBtn");
    // Only the widgets in this list are reported when missing; the others are simply skipped where
    // they are used.
    for (const auto& [node, path] : {std::pair{spawnCharacter.Get(), "SpawnCharacterBtn"},
                                     {tixianBtn.Get(), "userData/red/redBtn"},
                                     {notic.Get(), "noticeBG/notice"},
                                     {BarrageObj.Get(), "BarrageMachine"},
                                     {AutoMsg.Get(), "AutoGuide/AutoGuideMsg"},
                                     {ADBtn.Get(), "ADRewardBtn"},
                                     {autoBtn.Get(), "AutoBtn"}})
        if (!node) Log::E("GameView: no widget {}", path);
    BindButtons();
    Refrshbank();
    GameViewNumbers::InitCurrencies();
    InitBtn();
    // ISOpen flips the state instead of setting it, so it has to run once here: a second call
    // would leave the panel open for a player who has finished the guide.
    ISOpen();
    // Comes after ISOpen because, before the guide is finished, it forces the panel closed
    // whatever the flip produced.
    NoticAbout();
    BindSpawn();
    if (autoBtn && spawnCharacter) Hooks().initAutoBtn(*autoBtn, *spawnCharacter);
    // Drawn directly once, after InitCurrencies: the message listeners are registered only when
    // InitComponent has returned, so an announcement made during set-up would not reach this
    // screen.
    SetData();
    PaoPaoAren::InitWhenReady();
}

void GameView::BindButtons() {
    engine::Node& root = GetNode();
    // Builds a click handler for a fixed screen. The handler keeps only a string_view, which is
    // fine for the constexpr paths of this class but would dangle if given a temporary string.
    const auto open = [](std::string_view path) { return [path] { UIManager::Inst()->ShowView(path); }; };
    ExtendUtil::ButtonAction(root, "userData/red/redBtn", open(withdrawalView));
    ExtendUtil::ButtonAction(root, "userData/exp", open(userInfoView));
    ExtendUtil::ButtonAction(root, "TurnTableBtn", open(turnTableView));
    ExtendUtil::ButtonAction(root, "InviteBtn", [this] { InviteFun(); });
    ExtendUtil::ButtonAction(root, "taskBtn", open(dailyTaskView));
    ExtendUtil::ButtonAction(root, "userData/coin/coinBtn", open(adTipView));
    ExtendUtil::ButtonAction(
        root, "AutoGuide/AutoGuideMsg", [this] { CompleteMissionOrGoesToTask(); }, true, false);
    ExtendUtil::ButtonAction(root, "AutoGuide/AutoBtn", [this] { ISOpen(); });
    // The flag is read at the moment of the click, not when the button is bound, which matters
    // because BindButtons runs before InitBtn has filled it. This button and ChipBtn share
    // chipShown.
    ExtendUtil::ButtonAction(root, "tjhcBtn", [this] { OpenIfShown(chipShown, tjhcView); });
    ExtendUtil::ButtonAction(root, "ChipBtn", [this] { OpenIfShown(chipShown, chipView); });
    ExtendUtil::ButtonAction(root, "PiggyBank", [this] { OpenIfShown(bankShown, piggyBankView); });
    ExtendUtil::ButtonAction(root, "Gonglue", [this] { OPenStrategies(); });
    ExtendUtil::ButtonAction(root, "ADRewardBtn", [this] { ClicAD(); });
    ExtendUtil::ButtonAction(root, "AutoBtn", [this] { AutoBtnAct(); });
    ExtendUtil::ButtonAction(root, "LevelBtn", open(levelPanelView));
}

void GameView::OpenIfShown(bool shown, std::string_view path) {
    if (shown)
        UIManager::Inst()->ShowView(path);
    else
        UIManager::Inst()->ShowTip(closedTip, TipMsg::ShowTime);
}

// Turns the server's two switches into flags: a value of 1 enables the feature, any other number
// leaves it off. No other method writes these flags, so they hold their set-up values for the life
// of the screen.
void GameView::InitBtn() {
    chipShown = ExtendUtil::ToInt(Global::userData.sUserData.checkJbpTjhcShowUser) == 1;
    bankShown = ExtendUtil::ToInt(Global::userData.sUserData.checkPotShowUser) == 1;
    Tint(chipBtn.Get(), chipShown);
    Tint(tjhcBtn.Get(), chipShown);
    Tint(piggyBankBtn.Get(), bankShown);
    SetActive(chipBtn.Get(), chipShown);
    SetActive(tjhcBtn.Get(), chipShown);
    SetActive(piggyBankBtn.Get(), bankShown);
}

void GameView::SetData(const MsgArgs&) {
    SetNumber(coin.Get(), GameViewNumbers::Text(CurrType::Dia), counterFontSize);
    SetNumber(red.Get(), GameViewNumbers::Text(CurrType::Red), counterFontSize);
    // Clamped so that a progress outside 0 to 1 can push neither the bar nor the star past its
    // ends.
    const float progress = std::clamp(Hooks().levelProgress(), 0.0f, 1.0f);
    if (levelSlider) levelSlider->SetFillAmount(progress);
    if (slidertag && slidertag->Parent()) {
        // The star rides on the bar's filled end, from its left edge to its right.
        const float width = slidertag->Parent()->Size().x;
        // Positions are measured from the bar's centre. On a bar 200 wide, progress 0 gives -100,
        // 0.75 gives 50 and 1 gives 100; the height is left as it was.
        slidertag->SetPosition({(progress - 0.5f) * width, slidertag->Position().y});
    }
    if (level) level->SetText(fmt::format("LV:{}", Global::userData.level));
    // The shop's path manager opens waiting points by the player's level, once it has them.
    if (!PathMgr::Inst()->pathNodes.empty())
        PathMgr::Inst()->setPosNum(static_cast<float>(Global::userData.level));
}

void GameView::Refrshbank(const MsgArgs&) {
    SetNumber(piggybankTx.Get(), GameViewNumbers::PiggyBankText(), bankFontSize);
}

void GameView::NoticAbout() {
    // The notice line registers its own laid-out text as a broadcast, and does so before the guide
    // check, so it happens for new players too.
    if (notic)
        if (auto* line = notic->GetComponent<MoveNoticeText>(); line && line->Text())
            line->RegisterBroadcast(line->Text()->GetText());
    // With the guide finished, the nodes keep the state set-up gave them. Otherwise they are
    // hidden here until GuideOver brings them back.
    if (DataSaveUtil::HasGuide()) return;
    SetActive(BarrageObj.Get(), false);
    SetActive(notic.Get(), false);
    SetActive(AutoMsg.Get(), false);
    isShow = false;
}

void GameView::GuideOver() {
    SetActive(BarrageObj.Get(), true);
    SetActive(notic.Get(), true);
    SetActive(AutoMsg.Get(), true);
    if (BarrageObj) BarrageMgr::Inst()->TryCreat();
    Hooks().startGuideTasks();
    // isShow must match the panel node activated above, and must be set before ChangeTishi, which
    // reads it to choose the marker.
    isShow = true;
    ChangeTishi();
}

void GameView::BindSpawn() {
    // Reuses the component if the node already has one, so the button does not end up with two.
    if (spawnCharacter) spawnCharacter->GetOrAddComponent<SpawnCharacterBtn>().StartInit();
}

void GameView::SetHead() {
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    headurl = hooks.weChatHeadUrl();
    const std::string name = hooks.weChatNickname();
    if (username) username->SetText(name);
    if (!headicon) return;
    // The frame stays empty until the player's own picture is there: the login may have fetched it
    // already, or it arrives from its address; without an address, or when the fetch fails, it stays
    // empty.
    headicon->SetEnabled(false);
    // A picture already held is used at once and ends the method, so no download is started for
    // it.
    if (std::optional<engine::Texture> head = ScreenHooksUtil::WeChatHead())
        return setHead(engine::Sprite::FromTexture(*head, "headicon"));
    if (headurl.empty()) return;
    // The callback captures this, so the task is started with this view as its owner.
    engine::Forget(
        SpriteWWWUtil::GetWWWSprite(
            "headicon", [this](const engine::Sprite& sprite) { setHead(sprite); }, headurl, headicon),
        AsOwner());
}

// The one place that enables the picture. An empty sprite returns early and leaves the frame as
// SetHead disabled it.
void GameView::setHead(const engine::Sprite& sprite) {
    if (!headicon || !sprite) return;
    headicon->SetSprite(sprite);
    headicon->SetEnabled(true);
}

// --- guide-task panel -------------------------------------------------------------------------------

void GameView::refreshGuideTaskProress(const MsgArgs&) {
    const std::optional<GuideTaskInfo> task = Hooks().guideTask();
    // Without a current task the panel keeps its last texts and bar.
    if (!task) return;
    // The count is appended to the description: a target of 3 with 1 done ends the text in "3次",
    // and the progress text below reads "1/3".
    if (GuideTaskDes) GuideTaskDes->SetText(fmt::format("{}{}次", task->description, task->target));
    if (GuideProgress) GuideProgress->SetText(fmt::format("{}/{}", task->done, task->target));
    // The cast comes before the division, so 1 of 3 fills a third instead of rounding down to 0. A
    // target of 0 would divide by zero and gives an empty bar; 5 of 4 is clamped to a full one.
    if (GuideTaskProgress)
        GuideTaskProgress->SetFillAmount(
            task->target > 0 ? std::clamp(static_cast<float>(task->done) / task->target, 0.0f, 1.0f) : 0.0f);
    ShowTishi(task->target, task->done);
}

void GameView::ShowTishi(int max, int complete) {
    isfull = complete >= max;
    ChangeTishi();
}

// Shows at most one of the two completion markers: Tishi outside the panel while it is closed,
// OpenTishi inside it while it is open. Call it after any change to isfull or isShow, since
// neither updates the markers by itself.
void GameView::ChangeTishi() {
    SetActive(Tishi.Get(), isfull && !isShow);
    SetActive(OpenTishi.Get(), isfull && isShow);
}

void GameView::ISOpen() {
    isShow = !isShow;
    SetActive(AutoMsg.Get(), isShow);
    ChangeTishi();
}

void GameView::CompleteMissionOrGoesToTask() {
    // The task is asked for again at the click, so the choice between going to it and taking its
    // reward rests on current counts, not on what the panel last drew.
    const std::optional<GuideTaskInfo> task = Hooks().guideTask();
    if (!task) return;
    if (task->done < task->target) {
        Hooks().autoPlayGame(task->id);
    } else {
        Hooks().getGuideTaskReward();
        // Clears the marker straight away; the next task refresh works out isfull anew.
        isfull = false;
        ChangeTishi();
    }
}

// --- advert button and auto-serve -------------------------------------------------------------------

void GameView::ClicAD() {
    // While gSkipWindow is 0 the explaining prompt comes first; CommonADView sets it to 1 when its
    // switch is on as the video is confirmed. Later clicks then play the video directly, and both
    // ways end in AdAct.
    if (Global::userData.cUserData.gSkipWindow == 0) return SHowView();
    ADMgr::PlayAD(sEventType::UIRewardVideo, VideoRewardCallBackType::Common,
                  [this](const RewardVideoCheckBack&) { AdAct(); });
}

void GameView::SHowView() {
    CommonActionADData data;
    data.eventType = sEventType::UIRewardVideo;
    data.videoRewardCallBackType = VideoRewardCallBackType::Common;
    // Runs only after the video is confirmed. No closeAction is set, so dismissing the prompt
    // leaves the button and its cool-down untouched.
    data.action = [this] { AdAct(); };
    data.commonAdType = CommonAdType::GAMEVIEWAD;
    GameViewTool::Inst()->ShowActionADView(data);  // the prompt keeps its own copy
}

void GameView::AdAct() {
    SetActive(ADBtn.Get(), false);
    // Update does the counting from here. time is not reset at this point because Update zeroes it
    // whenever a cool-down ends.
    Starttime = true;
}

void GameView::AutoBtnAct() {
    // When the hook reports that auto-serve may run, nothing more is done here; only a false
    // answer leads to the unlock prompt.
    if (Hooks().checkAuto()) return;
    ShowView();
}

void GameView::ShowView() {
    CommonActionADData data;
    data.eventType = sEventType::AutoRecept;
    data.videoRewardCallBackType = VideoRewardCallBackType::Stall_Up;
    data.action = [this] { AutoStartCallBack(); };
    data.commonAdType = CommonAdType::STALLUNLOCK;
    GameViewTool::Inst()->ShowActionADView(data);
}

void GameView::AutoStartCallBack() {
    Hooks().autoAdWatched();
    Hooks().countDailyTask(10003);
}

void GameView::InviteFun() {
    // Only a cShareOpen of 0 opens the share screen; with any other number the click does nothing
    // and shows no tip.
    if (ExtendUtil::ToInt(Global::gameConfig.cShareOpen) != 0) return;
    ScreenHooksUtil::OpenShare();
}

void GameView::Update() {
    // Stands before the early return so that the idle timer advances each frame, whether or not a
    // cool-down is running.
    AutoOpenIdle::Inst()->UpdateTime(engine::Time::DeltaTime());
    if (!Starttime || !DataSaveUtil::HasGuide()) return;
    // The configured length is read anew each frame, so a changed value applies to a running
    // cool-down. With 30, time grows until it exceeds 30 and the button returns on the following
    // frame; even a length of 0 hides it for at least one counted frame.
    if (time <= static_cast<float>(ExtendUtil::ToInt(Global::gameConfig.reward_ad_button_cycletime))) {
        time += engine::Time::DeltaTime();
        return;
    }
    time = 0;
    Starttime = false;
    SetActive(ADBtn.Get(), true);
}
