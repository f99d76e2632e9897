#pragma once
// The list of the pieces screen: a loading row on top, whose indicator waits while the screen asks the
// server and shows a failure when the answer stays incomplete, and a row for each of the four prizes.

#include <vector>

#include "economy/chips/ChipItemDataMgr.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class UpdateIconItem;
struct HttpCallBackArgs;

enum class LoadingUpdateStatus { None, WaitRelease, WaitLoad, Loaded, Fail };

class ChipViewUtil : public ChipList {
public:
    static constexpr float mLoadingTipItemHeight = 100;

    /// `content` holds the loading row "Item0"; `rowTemplate` is the prize row copied for each prize;
    /// answers are dropped once `owner` (the screen) is gone.
    void InitChipView(engine::Node* content, engine::Node* rowTemplate, UpdateIconItem* updateIconItem,
                      engine::Owner owner = {});
    /// Asks the server (or the offline table) and fills the list from the answer.
    void CallServerData();
    /// `args` is null offline.
    void CallBackFun(const HttpCallBackArgs* args);
    /// The row of list index `index` (0 the loading row); null outside 0..4 or without its prize.
    engine::Node* OnGetItemByIndex(int index);
    void UpdateLoadingTip(engine::Node& row);
    void LoadingFailFun();

    bool IsBuilt() const override { return built; }
    void SetListItemCount(int count) override;
    void RefreshAllShownItem() override;

    LoadingUpdateStatus Status() const { return loadingUpdateStatus; }
    /// The prize rows made so far, in prize order.
    const std::vector<engine::Ref<engine::Node>>& Rows() const { return rows; }

private:
    engine::Ref<engine::Node> mLoopListView;  // the list's content
    engine::Ref<engine::Node> mRowTemplate;
    engine::Ref<engine::Node> mLoadingRow;
    engine::Ref<UpdateIconItem> mUpdateIconItem;
    LoadingUpdateStatus loadingUpdateStatus = LoadingUpdateStatus::None;
    std::vector<engine::Ref<engine::Node>> rows;
    engine::Owner owner;
    int itemCount = 0;
    bool built = false;
};
