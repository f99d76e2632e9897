/*
 * Builds the strip of day items from one template, places and redraws it around the next-day
 * index, and moves that index on once the sign-in video is confirmed. InitSignIn comes first,
 * since InitItem places the strip with the node and index it stores. signWhichDay is a working
 * copy of the saved index, so a change has to be written to both.
 */
#include "economy/signin/SignInUtil.h"

#include "ads/ADMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/TimeUtil.h"
#include "persistence/DataSaveUtil.h"
#include "ui/UIManager.h"

void SignInUtil::InitSignIn(engine::Node& scrollViewContent, std::string viewPath) {
    m_Rect = &scrollViewContent;
    m_ViewPath = std::move(viewPath);
    signWhichDay = Global::userData.cUserData.gSignInDay;
}

void SignInUtil::InitItem(engine::Node& item) {
    if (item.ActiveSelf()) item.SetActive(false);
    engine::Node* parent = item.Parent();
    if (!parent) return;
    for (int day = 0; day < days; ++day) {
        engine::Node& copy = engine::Templates::Clone(item, *parent);
        copy.SetName("Day" + std::to_string(day + 1));
        SignInItem& signItem = copy.GetOrAddComponent<SignInItem>();
        signItem.CustomInitItem();
        signItem.CreateStrCustom(day);
        // The template was hidden above, so each copy is switched on explicitly once it has its
        // label.
        copy.SetActive(true);
        itemArray[static_cast<std::size_t>(day)] = &signItem;
    }
    SetContentPos(signWhichDay);
}

float SignInUtil::ContentX(int index) {
    // An index outside the week gives 0 rather than reading past the table.
    return index >= 0 && index < days ? contentX[static_cast<std::size_t>(index)] : 0;
}

void SignInUtil::SetContentPos(int i) {
    if (!m_Rect) return;
    m_Rect->SetPosition({ContentX(i), m_Rect->Position().y});
}

void SignInUtil::RefreshItem() {
    for (int day = 0; day < days; ++day) {
        SignInItem* item = itemArray[static_cast<std::size_t>(day)].Get();
        if (!item) continue;
        // With signWhichDay at 2, days 0 and 1 are signed, day 2 is the next to sign and 3 to 6
        // are still to come.
        const SignInItem::SignType type = day < signWhichDay    ? SignInItem::SignType::AlreadySign
                                          : day == signWhichDay ? SignInItem::SignType::Signing
                                                                : SignInItem::SignType::CantSign;
        item->RefreshDataCustom(type);
    }
}

void SignInUtil::ADFun() {
    ADMgr::PlayAD(sEventType::SignIn, VideoRewardCallBackType::Common,
                  [this](const RewardVideoCheckBack& record) { RewardVideoCheckBackFun(record); });
}

void SignInUtil::RewardVideoCheckBackFun(const RewardVideoCheckBack& /*record*/) {
    DebugExtend::LogI("签到成功", "SignInUtil");
    CUserData& save = Global::userData.cUserData;
    save.gSignInTime = std::to_string(TimeUtil::GetTimeStamp());
    // The listener runs before the index moves, so signWhichDay still names the day just signed.
    if (m_SignInSuccessCallBack) m_SignInSuccessCallBack();
    UIManager::Inst()->HideView(m_ViewPath);
    save.todayLogined = 1;
    signWhichDay = signWhichDay == days - 1 ? 0 : signWhichDay + 1;
    save.gSignInDay = signWhichDay;
    // Saving comes last so that the time, the flag and the new index are written together.
    DataSaveUtil::SaveLocalGameData();
}

void SignInUtil::AddSignInSuccessCustomListener(std::function<void()> action) {
    m_SignInSuccessCallBack = std::move(action);
}
