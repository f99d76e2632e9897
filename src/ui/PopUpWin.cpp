#include "ui/PopUpWin.h"

#include <any>
#include <ctime>
#include <stdexcept>

#include "framework/Log.h"
#include "framework/TimeUtil.h"
#include "ui/PopUpHooks.h"
#include "ui/UIManager.h"

engine::Node* PopUpWin::ShowServerPopUp(const PopUpData& popUpData) {
    engine::Node* window = UIManager::Inst()->ShowView(PopUpWinPath, std::any(popUpData));
    if (PopUpDataUtil::HasExitButton(popUpData)) UIManager::Inst()->SetIson(false);
    return window;
}

void PopUpWin::ShowPopUpWin(const PopUpData& popUpData) {
    if (PopUpWinPath.empty()) Log::E("the pop-up window has no view path; its buttons close nothing");
    m_PopUpData = popUpData;
    contentData = PopUpContentData();
    PopUpDataUtil::GetPopUpDataFields(popUpData);
    PopUpHooks::HideBanner();
    IsShow = true;
}

void PopUpWin::SetTitle(engine::Node* titleObj, engine::Text* titleText) {
    if (!titleObj) return;
    if (!m_PopUpData || m_PopUpData->title.empty()) {
        titleObj->SetActive(false);
        return;
    }
    titleObj->SetActive(true);
    if (titleText) titleText->SetText(m_PopUpData->title);
}

std::string PopUpWin::DateTimeText(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

void PopUpWin::SetFreezeTime(engine::Text* des, engine::Text* freezeTimeText) {
    std::optional<std::string> moment;
    if (m_PopUpData && !m_PopUpData->freezeTime.empty()) {
        try {
            moment = DateTimeText(TimeUtil::GetTimeStamp(TimeUtil::StampToDateTime(m_PopUpData->freezeTime)));
        } catch (const std::exception&) {
            Log::E(fmt::format("the pop-up's freeze time is not a number and is not shown: {}",
                               m_PopUpData->freezeTime));
        }
    }
    for (engine::Text* text : {des, freezeTimeText})
        if (text) text->GetNode().SetActive(moment.has_value());
    if (!moment) return;
    if (des) des->SetText("禁用时间:");
    if (freezeTimeText) freezeTimeText->SetText(*moment);
}

void PopUpWin::SetContentList(HyperLinkView* hyperLinkView) {
    if (!hyperLinkView) return;
    if (!m_PopUpData || m_PopUpData->contentList.empty()) {
        hyperLinkView->DORefreshMsg({});  // hides the lines of the pop-up before
        return;
    }
    const std::vector<PopUpServerData> lines = m_PopUpData->contentList;
    hyperLinkView->DORefreshMsg(contentData.GetHyperLinkData(lines));
}

void PopUpWin::SetButtonList(engine::Node& generatorBtn, engine::Node& btnParent) {
    generatorBtn.SetActive(false);
    GeneratorBtns::RemoveBtnListener();  // the buttons of the pop-up before
    if (!m_PopUpData || m_PopUpData->buttonList.empty()) return;
    generatorBtns = std::make_unique<GeneratorBtns>(contentData.GetButtonsData(m_PopUpData->buttonList));
    if (exitAction) generatorBtns->AddExitListener(exitAction);
    if (goOnAction) generatorBtns->AddGoOnListener(goOnAction);
    if (customAction) generatorBtns->AddCustomListener(customAction);
    generatorBtns->GeneratorAllBtn(generatorBtn, btnParent);
}

void PopUpWin::HidePopWin() {
    GeneratorBtns::RemoveBtnListener();
    IsShow = false;
}
