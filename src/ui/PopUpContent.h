#pragma once
// What a server pop-up's record turns into on screen: its content lines as hyperlink lines, and its
// buttons as button data that binds one pooled button each. Derived once per record, on first use.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/DataBase.h"
#include "ui/HyperLinkData.h"

/// The kinds of content lines and buttons that the server sends.
namespace PopUpConstDataType {
inline constexpr std::string_view HyperLinkUrl = "url";
inline constexpr std::string_view Text = "text";
inline constexpr std::string_view Image = "image";
inline constexpr std::string_view FreezeTime = "freezeTime";
inline constexpr std::string_view GameBtn = "goto";
inline constexpr std::string_view ExitBtn = "exit";
inline constexpr std::string_view UrlBtn = "url";
}  // namespace PopUpConstDataType

/// One button of a pop-up and the pooled button it is bound to.
class ButtonsData {
public:
    ButtonsData(std::string type, std::string content) : type(std::move(type)), content(std::move(content)) {}

    /// Binds the action to the button (with the click sound and the press squeeze) and sets the label,
    /// after removing every action the button had. A missing action is ignored.
    void AddClickListener(std::function<void()> clickAction, const std::string& ButtonText);
    /// For a button of no known kind: forgets everything, hides the button, empties its label.
    void NoBtnType();
    /// Forgets the action.
    void ClearClickListener();

    std::string type;
    std::string content;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    std::function<void()> m_clickAction;
};

/// The lines and buttons derived from one record.
class PopUpContentData {
public:
    /// The record's lines; derived on first use (each entry is logged).
    const std::vector<HyperLinkData>& GetHyperLinkData(const std::vector<PopUpServerData>& contentList);
    /// The record's buttons; derived on first use (each entry is logged).
    std::vector<ButtonsData>& GetButtonsData(const std::vector<PopUpServerData>& buttonList);
    /// Whether any button quits the application.
    bool HasExitButton(const std::vector<PopUpServerData>& buttonList);

    /// The line kind of a content type; a type of no known kind is logged and shows as text.
    static LinkType LineType(std::string_view type);

private:
    std::vector<HyperLinkData> content;
    std::vector<ButtonsData> buttonsDatas;
    bool contentMade = false;
    bool buttonsMade = false;
};

namespace PopUpDataUtil {

/// Writes every field of the record to the information log, in the Debug and NoNet develop types only.
void GetPopUpDataFields(const PopUpData& popUpData);

/// Whether a record's buttons include one that quits the application.
bool HasExitButton(const PopUpData& popUpData);

}  // namespace PopUpDataUtil
