/*
 * Fills the profile screen and handles its switches, links and share button. InitChild finds the
 * widgets, writes the values that are set once, then registers RefreachData so that balance and
 * level follow later user-data refreshes. The music and sound switches live in Global; each tap
 * flips the flag, stores it, applies it to the audio and redraws the switch through ChangeImg,
 * which also saves the local game data.
 */
#include "screens/UserInfoView.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "model/AppEnums.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "screens/ScreenHooks.h"
#include "server/ServerHooks.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"
#include "ui/WebViewHost.h"

ENGINE_COMPONENT(UserInfoView);
BIND_VIEW(UserInfoView, "UI/MIDDLE_UI/UserInfoView", 0);

namespace {

/// The red-packet balance in ten-thousandths of a yuan: offline its mirror, online the server's.
double RedBalance() {
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) return SimSaveData::Red();
    return ExtendUtil::ToFloat(Global::userData.sUserData.Red);
}

}  // namespace

// Binding must come first: InitData, the close listener and RefreachData work through the
// references it stores.
void UserInfoView::InitChild() {
    BindCompontent();
    InitData();
    SetCloseBtnListener(CloseBtn.Get());
    // The game manager runs its refresh handlers on every user-data refresh; this one stays for the
    // run (the handler lets go of a destroyed screen by itself).
    GameManager::Inst()->RegisterRefreshUserDataFun(
        GameManager::RefreshData(this, &UserInfoView::RefreachData));
    // Called once by hand, so the balance shows before the first refresh arrives.
    RefreachData({});
}

// A widget that is not found leaves its reference empty; the later text and image writes test for
// that.
void UserInfoView::BindCompontent() {
    engine::Node& root = GetNode();
    HeadIcon = root.FindComponent<engine::Image>("parent/user/Headbg/HeadIcon");
    UserName = root.FindComponent<engine::Text>("parent/user/UserName");
    UserId = root.FindComponent<engine::Text>("parent/user/UserId");
    UserLevel = root.FindComponent<engine::Text>("parent/user/Level");
    redTx = root.FindComponent<engine::Text>("parent/Red/Redbg/Text");
    moneyTx = root.FindComponent<engine::Text>("parent/Red/Rmb");
    SoundImg = root.FindComponent<engine::Image>("parent/MusicAbout/SoundBtn/Img");
    MusicImg = root.FindComponent<engine::Image>("parent/MusicAbout/MusicBtn/Img");
    userInfoWebView = root.FindComponent<WebViewHost>("Description");
    CloseBtn = root.FindComponent<engine::Button>("parent/Close");
    if (auto* version = root.FindComponent<engine::Text>("parent/BottomPanel/Version"))
        version->SetText(fmt::format("版本信息:V{}", Global::version_Game));
    ExtendUtil::ButtonAction(root, "parent/WeChatShare/WXBtn", [this] { InviteFun(); });
    ExtendUtil::ButtonAction(root, "parent/MusicAbout/MusicBtn", [this] { ContonMusic(); });
    ExtendUtil::ButtonAction(root, "parent/MusicAbout/SoundBtn", [this] { ContonSound(); });
    ExtendUtil::ButtonAction(root, "parent/Red/RedBtn", [] { UIManager::Inst()->ShowView(withdrawalPath); });
    ExtendUtil::ButtonAction(root, "parent/BottomPanel/ProvacyPolicy", [this] {
        if (userInfoWebView) userInfoWebView->ShowPanel(WebViewHost::userAgentUrl(), true, true);
    });
    ExtendUtil::ButtonAction(root, "parent/BottomPanel/UserAgreement", [this] {
        if (!userInfoWebView) return;
        // The panel is shown before ToYHXY() is called on it; the address is the one the other
        // button uses, with the second argument false.
        userInfoWebView->ShowPanel(WebViewHost::userAgentUrl(), false, true);
        userInfoWebView->ToYHXY();
    });
}

void UserInfoView::InitData() {
    // The layout's own picture stays when there is no head yet or no image to put it on.
    if (std::optional<engine::Texture> head = ScreenHooksUtil::WeChatHead(); head && HeadIcon)
        HeadIcon->SetSprite(engine::Sprite::FromTexture(*head, "WeChatHead"));
    const ServerHooks& hooks = ServerHooksUtil::Hooks();
    Headurl = hooks.weChatHeadUrl();
    if (UserName) {
        const std::string name = hooks.weChatNickname();
        // An empty nickname falls back to a fixed shop-manager name.
        UserName->SetText(name.empty() ? "奶茶店长" : name);
    }
    if (UserId) UserId->SetText("ID:" + ExtendUtil::ToSelfString(Global::userData.sUserData.UserID));
    // Draws the switches from the flags as they stand, without flipping them.
    ChangeImg(SoundImg.Get(), Global::soundOn);
    ChangeImg(MusicImg.Get(), Global::musicOn);
    if (UserLevel) UserLevel->SetText(std::to_string(Global::userData.level));
}

void UserInfoView::RefreachData(const MsgArgs& /*args*/) {
    const double red = RedBalance();
    // Printed as a float because a double widened from one shows its long tail: 0.1 would read
    // 0.10000000149011612.
    if (redTx) redTx->SetText(fmt::format("{}", static_cast<float>(red)));
    // The divisor turns the balance into yuan: 12500 is worth 1.25.
    if (moneyTx) moneyTx->SetText(ExtendUtil::ToMoney(red, true, 10000));
    if (UserLevel) UserLevel->SetText(fmt::format("LV:{}", Global::userData.level));
}

void UserInfoView::ChangeImg(engine::Image* image, bool state) {
    if (image) {
        image->SetSprite(engine::Sprites::Get(state ? spriteOn : spriteOff));
        engine::Node& node = image->GetNode();
        // Only x changes, 182 for on and 252 for off; y keeps the layout's value.
        node.SetPosition({state ? xOn : xOff, node.Position().y});
    }
    // Outside the test for the image, so the save happens even when the switch has no picture.
    DataSaveUtil::SaveLocalGameData();
}

void UserInfoView::ContonMusic() {
    // Flipped first, because every step below reads the new value: from off to on it stores 1,
    // sets volume 1, starts the track and moves the switch to x 182.
    Global::musicOn = !Global::musicOn;
    DataManager::SaveIntValue("musicOn", Global::musicOn ? 1 : 0);
    // The music's volume follows its switch, so music turned on is heard.
    AudioManager::Inst()->SetMusicVolume(Global::musicOn ? 1.0f : 0.0f);
    if (Global::musicOn)
        AudioManager::Inst()->PlayBG(BGAudio::BGM);
    else
        AudioManager::Inst()->StopBG();
    ChangeImg(MusicImg.Get(), Global::musicOn);
}

// Unlike music there is no track to start or stop, so the volume alone carries the change.
void UserInfoView::ContonSound() {
    Global::soundOn = !Global::soundOn;
    DataManager::SaveIntValue("soundOn", Global::soundOn ? 1 : 0);
    AudioManager::Inst()->SetSoundVolume(Global::soundOn ? 1.0f : 0.0f);
    ChangeImg(SoundImg.Get(), Global::soundOn);
}

void UserInfoView::InviteFun() {
    // A nonzero setting ends the tap here, with no tip and no preparation.
    if (ExtendUtil::ToInt(Global::gameConfig.cShareOpen) != 0) return;
    if (Global::isReady) return ScreenHooksUtil::OpenShare();
    UIManager::Inst()->ShowTip(shareNotReadyText, 2.5f);
    // Preparation starts on the tap that found nothing ready, so a later tap can open the card
    // once Global::isReady is set.
    ScreenHooksUtil::PrepareShare();
}
