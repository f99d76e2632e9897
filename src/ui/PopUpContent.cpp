/*
 * Turns the entries of a pop-up record into line and button data, binds actions to buttons, and
 * logs records. PopUpContentData keeps what it derived, so the lists passed to later calls are
 * ignored once there is a result; a new record needs a new object, which PopUpWin::ShowPopUpWin
 * assigns. The PopUpDataUtil functions read the record directly and keep nothing.
 */
#include "ui/PopUpContent.h"

#include <algorithm>

#include "framework/DebugExtend.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "model/AppEnums.h"

void ButtonsData::AddClickListener(std::function<void()> clickAction, const std::string& ButtonText) {
    if (!clickAction) return;
    // Copied here because the parameter is moved into the button below; both then hold the action,
    // and m_clickAction is set even when no button is bound.
    m_clickAction = clickAction;
    if (engine::Button* target = button.Get()) {
        // A pooled button may still carry the action of an earlier pop-up: one tap, one action.
        ExtendUtil::RemoveAllButtonAction(*target);
        ExtendUtil::AddButtonAction(*target, std::move(clickAction));
    }
    if (engine::Text* label = buttonText.Get()) label->SetText(ButtonText);
}

void ButtonsData::NoBtnType() {
    m_clickAction = nullptr;
    type.clear();
    content.clear();
    if (engine::Button* target = button.Get()) {
        ExtendUtil::RemoveAllButtonAction(*target);
        target->GetNode().SetActive(false);
    }
    if (engine::Text* label = buttonText.Get()) label->SetText("");
}

// Drops the stored copy only; an action already added to the button stays there until
// RemoveAllButtonAction runs on it.
void ButtonsData::ClearClickListener() {
    m_clickAction = nullptr;
}

// Meant for content lines, not buttons: "goto" and "exit" are unknown here and would be logged and
// come out as Text.
LinkType PopUpContentData::LineType(std::string_view type) {
    if (type == PopUpConstDataType::HyperLinkUrl) return LinkType::HyperLink;
    if (type == PopUpConstDataType::Text) return LinkType::Text;
    if (type == PopUpConstDataType::Image) return LinkType::Image;
    Log::E("类型错误 ****************");
    return LinkType::Text;
}

const std::vector<HyperLinkData>& PopUpContentData::GetHyperLinkData(
    const std::vector<PopUpServerData>& contentList) {
    // The flag alone would do for a filled list; the empty test means that an empty result is
    // derived again, so a list that arrives later is still taken up.
    if (!contentMade || content.empty()) {
        content.clear();
        for (const PopUpServerData& entry : contentList) {
            DebugExtend::LogI(entry.content, "content");
            DebugExtend::LogI(entry.type, "type");
            content.push_back({LineType(entry.type), entry.content, {}});
        }
        contentMade = true;
    }
    return content;
}

// Hands out the stored entries themselves, so a button or action that a caller sets on one is
// still there at the next call.
std::vector<ButtonsData>& PopUpContentData::GetButtonsData(const std::vector<PopUpServerData>& buttonList) {
    if (!buttonsMade || buttonsDatas.empty()) {
        buttonsDatas.clear();
        for (const PopUpServerData& entry : buttonList) {
            DebugExtend::LogI(entry.content, "content");
            DebugExtend::LogI(entry.type, "type");
            buttonsDatas.emplace_back(entry.type, entry.content);
        }
        buttonsMade = true;
    }
    return buttonsDatas;
}

bool PopUpContentData::HasExitButton(const std::vector<PopUpServerData>& buttonList) {
    // Goes through GetButtonsData, so asking this first also derives and logs the buttons, and a
    // later call answers from those whatever list it passes.
    return std::ranges::any_of(GetButtonsData(buttonList), [](const ButtonsData& data) {
        return data.type == PopUpConstDataType::ExitBtn;
    });
}

namespace PopUpDataUtil {
namespace {

void LogField(std::string_view name, const std::string& value) {
    if (value.empty()) {
        Log::I(fmt::format("名字：{} 该值为空 *************", name));
        return;
    }
    DebugExtend::LogI(name, "名字：");
    DebugExtend::LogI(value, "值：");
    Log::I(fmt::format("{0} 不为空，他的的值是：{1}", name, value));
}

void LogEntries(const std::vector<PopUpServerData>& entries, std::string_view list) {
    for (const PopUpServerData& entry : entries) {
        DebugExtend::LogI(entry.type, fmt::format("{}::type::  ", list));
        DebugExtend::LogI(entry.content, fmt::format("{}::content::  ", list));
    }
}

}  // namespace

void GetPopUpDataFields(const PopUpData& popUpData) {
    // Returns before any text is built, so other develop types pay nothing for the logging.
    if (Global::DevolopType != static_cast<int>(DevelopType::Debug) &&
        Global::DevolopType != static_cast<int>(DevelopType::NoNet))
        return;
    DebugExtend::LogI("PopUpData", "Name");
    DebugExtend::LogI("4", "fieldInfos:");
    LogField("title", popUpData.title);
    // An empty list is passed as an empty string so that LogField reports it as having no value;
    // "0" would be logged as a value.
    LogField("contentList",
             popUpData.contentList.empty() ? "" : std::to_string(popUpData.contentList.size()));
    LogEntries(popUpData.contentList, "contentList");
    LogField("buttonList", popUpData.buttonList.empty() ? "" : std::to_string(popUpData.buttonList.size()));
    LogEntries(popUpData.buttonList, "buttonList");
    LogField("freezeTime", popUpData.freezeTime);
}

// Needs no PopUpContentData, so PopUpWin::ShowServerPopUp can ask it before a window has been
// filled.
bool HasExitButton(const PopUpData& popUpData) {
    return std::ranges::any_of(
        popUpData.buttonList, [](const PopUpServerData& b) { return b.type == PopUpConstDataType::ExitBtn; });
}

}  // namespace PopUpDataUtil
