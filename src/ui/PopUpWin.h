#pragma once
// Puts a server pop-up's record into a window's widgets: the title, the time until which the player
// is held, the content lines and the button row. The window screen makes one on every show and drops
// it on hide. While a pop-up is on screen IsShow is set (no banner shows then).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "model/DataBase.h"
#include "ui/GeneratorBtns.h"
#include "ui/HyperLinkView.h"
#include "ui/PopUpContent.h"

class PopUpWin {
public:
    /// The pop-up window's view path; empty until the launch sets it (ViewPathInit::Init).
    static inline std::string PopUpWinPath;
    /// The latest freeze time shown, in Unix seconds: the last second of the year 9999.
    static constexpr std::int64_t LatestFreezeTime = 253'402'300'799;
    /// A pop-up is on screen.
    static inline bool IsShow = false;

    /// Opens the window with the record, as the game does for any server answer that carries one; when
    /// the window is open already it is filled anew with this record (while an exit pop-up holds the
    /// screen, only another exit pop-up replaces it). Once a record with an exit button is on screen,
    /// the view manager refuses every further open and close, so the player can only read it and quit.
    /// The window's root, or null when the record is not shown (also while the path is not set).
    static engine::Node* ShowServerPopUp(const PopUpData& popUpData);

    /// Stores the record and logs it; hides the banner; sets IsShow.
    void ShowPopUpWin(const PopUpData& popUpData);
    /// Hides the title node for a record without a title, else shows the title.
    void SetTitle(engine::Node* titleObj, engine::Text* titleText);
    /// Shows "禁用时间:" and the freeze moment as local date and time; hides both texts when there is
    /// no record, no time, or a time that is not a whole number of seconds from 0 to LatestFreezeTime.
    void SetFreezeTime(engine::Text* des, engine::Text* freezeTimeText);
    /// Shows the record's lines; a record without lines hides those of the pop-up before.
    void SetContentList(HyperLinkView* hyperLinkView);
    /// Hides the template button and builds the record's buttons under `btnParent`.
    void SetButtonList(engine::Node& generatorBtn, engine::Node& btnParent);
    /// Unbinds and hides every pooled button; clears IsShow.
    void HidePopWin();

    void SetWinViewPath(std::string viewPath) { PopUpWinPath = std::move(viewPath); }
    void AddExitCustomListener(std::function<void()> action) { exitAction = std::move(action); }
    void AddGoOnCustomListener(std::function<void()> action) { goOnAction = std::move(action); }
    void AddCustomListener(std::function<void()> action) { customAction = std::move(action); }

    /// "2024/3/5 8:07:09": local date and time of Unix seconds.
    static std::string DateTimeText(std::int64_t unixSeconds);

    const std::optional<PopUpData>& Record() const { return m_PopUpData; }

private:
    std::optional<PopUpData> m_PopUpData;
    PopUpContentData contentData;
    std::unique_ptr<GeneratorBtns> generatorBtns;
    std::function<void()> exitAction, goOnAction, customAction;
};
