#include "ui/PopUpWin.h"

#include <any>
#include <charconv>
#include <ctime>

#include "framework/Log.h"
#include "ui/POPWinUpView.h"
#include "ui/PopUpHooks.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

engine::Node* PopUpWin::ShowServerPopUp(const PopUpData& popUpData) {
    PathErrorTip::Tip(PopUpWinPath);
    if (PopUpWinPath.empty()) return nullptr;
    UIManager& ui = *UIManager::Inst();
    const bool exitOnly = PopUpDataUtil::HasExitButton(popUpData);
    engine::Node* window = nullptr;
    if (ui.IsShow(PopUpWinPath)) {
        // The window is open already: the new record replaces the old one in it. While the manager is
        // off an exit pop-up is on screen, and only another exit pop-up may take its place; anything
        // else would leave the player with a "goto" that can close nothing.
        if (!ui.Ison() && !exitOnly) return nullptr;
        POPWinUpView* view = ui.GetViweTemplate<POPWinUpView>(PopUpWinPath);
        if (!view) return nullptr;
        view->Refill(popUpData);
        window = &view->GetNode();
    } else {
        window = ui.ShowView(PopUpWinPath, std::any(popUpData));
    }
    // Switched off only once the exit pop-up is on screen, so that its "exit" is left to the player.
    if (exitOnly && window && ui.IsShow(PopUpWinPath)) ui.SetIson(false);
    return window;
}

void PopUpWin::ShowPopUpWin(const PopUpData& popUpData) {
    PathErrorTip::Tip(PopUpWinPath);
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
        const std::string& text = m_PopUpData->freezeTime;
        // Read as whole seconds and formatted from them: the server's number can lie far beyond what a
        // clock's time point holds.
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size())
            Log::E(fmt::format("the pop-up's freeze time is not a number and is not shown: {}", text));
        else if (seconds < 0 || seconds > LatestFreezeTime)
            Log::E(fmt::format("the pop-up's freeze time is out of range and is not shown: {}", text));
        else
            moment = DateTimeText(seconds);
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
