/*
 * Fills the list of the pieces screen from an answer of the server or, offline, without one.
 * InitChipView has to come first, since it stores the nodes and the owner that the later steps
 * use. CallServerData leads to CallBackFun, which hands this object to ChipItemDataMgr as the list
 * to fill. SetListItemCount and RefreshAllShownItem then run OnGetItemByIndex for each list index,
 * which makes a prize row at first need and reuses it afterwards.
 */
#include "economy/chips/ChipViewUtil.h"

#include "economy/chips/ChipItem.h"
#include "economy/chips/ChipUpdateMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/Global.h"
#include "model/AppEnums.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"
#include "ui/UpdateIconItem.h"

void ChipViewUtil::InitChipView(engine::Node* content, engine::Node* rowTemplate,
                                UpdateIconItem* updateIconItem, engine::Owner screen) {
    owner = std::move(screen);
    mLoopListView = content;
    mRowTemplate = rowTemplate;
    mUpdateIconItem = updateIconItem;
    if (updateIconItem) mLoadingRow = &updateIconItem->GetNode();
    // The template itself stays hidden, which is why a copied row is switched on explicitly in
    // OnGetItemByIndex.
    if (rowTemplate) rowTemplate->SetActive(false);
    // The indicator waits until the list is built; its row then closes unless loading fails.
    if (updateIconItem) updateIconItem->LoadWait();
    ChipItemDataMgr::Inst()->ShowChipUpdateView();
}

void ChipViewUtil::CallServerData() {
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) {
        CallBackFun(nullptr);
        return;
    }
    // The answer may come after the screen is gone. The callback holds a plain `this`, so the
    // copied owner handle must be tested before it is used.
    RequestWeb::RequestJBPData([this, alive = owner](HttpCallBackArgs& args) {
        if (alive.Alive()) CallBackFun(&args);
    });
}

void ChipViewUtil::CallBackFun(const HttpCallBackArgs* args) {
    ChipItemParaStruct para;
    para.ts = true;
    para.args = args;
    para.mLoopListView = this;
    // The failure shows 5 s later; by then the screen may be gone.
    para.loadingCallBack = [this, alive = owner] {
        if (alive.Alive()) LoadingFailFun();
    };
    ChipItemDataMgr::Inst()->GetChipItemConfig(para);
}

// The count includes the loading row, so four prizes need a count of 5. `built` is set before the
// rows are filled, so IsBuilt already answers true during the refresh.
void ChipViewUtil::SetListItemCount(int count) {
    itemCount = count;
    built = true;
    RefreshAllShownItem();
}

void ChipViewUtil::RefreshAllShownItem() {
    for (int index = 0; index < itemCount; ++index) OnGetItemByIndex(index);
}

engine::Node* ChipViewUtil::OnGetItemByIndex(int index) {
    if (index < 0 || index > ChipItemDataMgr::totalCount) return nullptr;
    if (index == 0) {
        if (!mLoadingRow) return nullptr;
        UpdateLoadingTip(*mLoadingRow);
        return mLoadingRow.Get();
    }
    // List index 0 is the loading row, so prize numbers lag by one: list index 3 shows prize 2,
    // kept in rows[2] under the name "Prize2".
    const auto data = ChipItemDataMgr::Inst()->GetItemData(index - 1);
    if (!data || !mRowTemplate || !mLoopListView) return nullptr;
    const auto slot = static_cast<std::size_t>(index - 1);
    // The vector grows to the prize's own slot, so a prize without data leaves an empty reference
    // before later ones. Code that walks Rows() has to test each entry.
    if (rows.size() <= slot) rows.resize(slot + 1);
    if (!rows[slot]) {
        engine::Node& row = engine::Templates::Clone(*mRowTemplate, *mLoopListView);
        row.SetName("Prize" + std::to_string(index - 1));
        row.SetActive(true);
        row.GetOrAddComponent<ChipItem>().Init();
        rows[slot] = &row;
    }
    engine::Node& row = *rows[slot];
    auto& item = *row.GetComponent<ChipItem>();
    // The ticker sits on a persistent node and can outlive this row, so its action holds a checked
    // reference instead of a bare pointer.
    engine::Ref<ChipItem> handle(&item);
    if (ChipUpdateMgr* ticker = ChipUpdateMgr::Inst())
        ticker->AddUpdateFunList(index - 1, [handle](const std::string& text) {
            if (handle) handle->UpdateTime(text);
        });
    item.SetItemData(*data, index - 1);
    row.SetSiblingIndex(static_cast<std::size_t>(index));  // after the loading row
    return &row;
}

void ChipViewUtil::UpdateLoadingTip(engine::Node& row) {
    UpdateIconItem* indicator = mUpdateIconItem.Get();
    const glm::vec2 size = row.SizeDelta();
    switch (loadingUpdateStatus) {
        case LoadingUpdateStatus::None:
            if (indicator) indicator->LoadNone();
            // Height 0 folds the row away while it keeps its place as list index 0; the width is
            // left alone. The waiting states give it its full height again, and Loaded and Fail
            // change the indicator only.
            row.SetSizeDelta({size.x, 0});
            break;
        case LoadingUpdateStatus::WaitRelease:
            if (indicator) indicator->LoadWaitRelease();
            row.SetSizeDelta({size.x, mLoadingTipItemHeight});
            break;
        case LoadingUpdateStatus::WaitLoad:
            if (indicator) indicator->LoadWait();
            row.SetSizeDelta({size.x, mLoadingTipItemHeight});
            break;
        case LoadingUpdateStatus::Loaded:
            if (indicator) indicator->Loaded();
            break;
        case LoadingUpdateStatus::Fail:
            if (indicator) indicator->LoadFail();
            break;
    }
}

void ChipViewUtil::LoadingFailFun() {
    loadingUpdateStatus = LoadingUpdateStatus::Fail;
    if (mUpdateIconItem) mUpdateIconItem->LoadFail();
}
