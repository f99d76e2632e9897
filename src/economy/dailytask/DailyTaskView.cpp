/*
 * Creates the screen's DailyTaskUtil and hands it the template's widgets. The order matters: step
 * size, Init, BindBtn, then the test for an empty list. The hook given to Init shows or hides a
 * reached chest's opened mark from the record.
 */
#include "economy/dailytask/DailyTaskView.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(DailyTaskView);
BIND_VIEW(DailyTaskView, "UI/MIDDLE_UI/DailyTaskView", 0);

void DailyTaskView::InitChild() {
    engine::Node& root = GetNode();
    taskUtil = std::make_unique<DailyTaskUtil>();
    // Init ends by dividing the points by this step, so it is set first.
    taskUtil->eachvalue = eachvalue;
    std::vector<engine::Button*> chests;
    for (int i = 1; i <= 5; ++i)
        chests.push_back(
            root.FindComponent<engine::Button>(fmt::format("parent/ProgressBg/Btns/ActBtn{}/Image", i)));
    engine::Node* content = root.Find("parent/TaskTable/Viewport/Content");
    // A chest that the points reach shows whether it has been opened today.
    const auto chestHook = [view = &root](int chest) {
        engine::Node* opened = view->Find(fmt::format("parent/ProgressBg/Btns/ActBtn{}/Opened", chest + 1));
        const auto& chests = Global::userData.cUserData.gDailyTaskProgressBtn;
        const auto found = chests.find(std::to_string(chest));
        if (opened) opened->SetActive(found != chests.end() && found->second == 0);
    };
    if (content)
        taskUtil->Init(*content, std::string(itemPath),
                       root.FindComponent<engine::Image>("parent/ProgressBg/Slider/Full"), chests, chestHook);
    DailyTaskUtil* util = taskUtil.get();
    // Init fills the button list that BindBtn walks; bound earlier, no chest would get a handler.
    taskUtil->BindBtn([util](int chest) { util->BtnAct(chest); });
    SetCloseBtnListener(root.FindComponent<engine::Button>("parent/CloseBtn"));
    if (engine::Node* empty = root.Find("parent/Empty")) empty->SetActive(taskUtil->Items().empty());
    // Free activity points, for testing the chests; the template keeps this button inactive.
    if (root.Find("parent/Button"))
        ExtendUtil::ButtonAction(root, "parent/Button", [] {
            MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_ADDPROGRESS, {20});
        });
}
