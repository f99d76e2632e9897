#pragma once
// The controller of the daily task screen: builds the task rows once, draws the chest bar of the
// day's activity points (100 points, a chest at every 20), and opens a chest through the common advert
// prompt, whose confirmed video marks it opened.

#include <functional>
#include <string>
#include <vector>

#include "economy/dailytask/DailyTaskDatas.h"
#include "engine/core/Object.h"
#include "framework/MessageManager.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine
class DailyTaskItem;

class DailyTaskUtil {
public:
    static constexpr int fullPoints = 100;

    int eachvalue = 20;  // points per chest
    int Index = 0;       // the chest being opened

    ~DailyTaskUtil();

    /// Keeps the widgets, listens to message 306, builds the rows from `itemPath` under `content`
    /// and draws the bar.
    void Init(engine::Node& content, std::string itemPath, engine::Image* fullImage,
              std::vector<engine::Button*> buttons, std::function<void(int)> action);
    /// Builds one row per task of the table.
    void GetDatas();
    /// Message 306 (or a redraw with no argument): adds the points, fills the bar, saves, and enables
    /// the chests that the points reach and that are still to be opened.
    void AddProGress(const MsgArgs& args);
    void SetBtn();
    /// Chest i opens chest i.
    void BindBtn(const std::function<void(int)>& action);
    /// Opens the advert prompt for chest `btnnum`.
    void BtnAct(int btnnum);
    /// After the chest's video: the chest is opened.
    void ChangeGlobal();

    const std::vector<engine::Ref<DailyTaskItem>>& Items() const { return items; }

private:
    engine::Ref<engine::Node> Content;
    std::string taskitem;
    engine::Ref<engine::Image> taskProgress;
    std::vector<engine::Ref<engine::Button>> ActBtns;
    std::function<void(int)> ACtBtnaction;
    std::vector<DailyTaskDatas> taskDatas;
    std::vector<engine::Ref<DailyTaskItem>> items;
    MsgHandler pointsHandler;  // message 306
};
