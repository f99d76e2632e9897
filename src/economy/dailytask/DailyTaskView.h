#pragma once
// The daily task screen ("UI/MIDDLE_UI/DailyTaskView"): the day's tasks with their claim buttons, and
// the chest bar of activity points with its five chests. The rows are built at the first show and
// kept; they follow the counters by themselves.

#include <memory>
#include <string_view>

#include "economy/dailytask/DailyTaskUtil.h"
#include "ui/ViewBase.h"

class DailyTaskView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/DailyTaskView";
    static constexpr std::string_view itemPath = "UI/MIDDLE_UI/Items/DailyTaskItem";
    static constexpr int eachvalue = 20;

    DailyTaskUtil* Util_() const { return taskUtil.get(); }

protected:
    void InitChild() override;

private:
    std::unique_ptr<DailyTaskUtil> taskUtil;
};
