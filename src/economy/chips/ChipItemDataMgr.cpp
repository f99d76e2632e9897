/*
 * Takes the server's answer, or the offline table, and turns it into the prize copies the rows
 * show. GetChipItemConfig picks the source and lets a record through only when IsIncomplete passes
 * it; InitORRefreshData then renews the copies, the list and the renewal note, in that order. The
 * first fill goes through InitChipItemData, which sets InitChipMgr, and later ones go straight to
 * DoRefresh. A renewal noted by CheckChipUpdate waits in m_pRefreshData until ShowChipUpdateView
 * is called.
 */
#include "economy/chips/ChipItemDataMgr.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "flow/GameViewTool.h"
#include "framework/Global.h"
#include "framework/Paths.h"
#include "model/AppEnums.h"
#include "persistence/ConfigTableJson.h"
#include "persistence/DataSaveUtil.h"
#include "server/HttpCallBackArgs.h"

namespace {

constexpr float incompleteWait = 5;  // seconds before the screen's loading row shows its failure

/// The offline answer; an empty one when the table cannot be read.
GetJBPDataCheckBack SimulationRecord() {
    // A table that throws gives a record without prizes, which IsIncomplete rejects, so the
    // failure ends in the loading callback and not in a half-filled store.
    try {
        return ReadConfigurationTable::ConfigurationTable2Json<GetJBPDataCheckBack>(
            Paths::Simulation_GetJBPDataCheckBack);
    } catch (const std::exception& error) {
        engine::LogError("treasure bowl: {}", error.what());
        return {};
    }
}

// The callback is taken by value so that the coroutine holds its own copy through the wait; the
// ChipItemParaStruct it came from may be gone by then. It must not be empty, which the caller
// checks.
engine::Task<> CallLater(std::function<void()> callback) {
    co_await engine::Seconds(incompleteWait);
    callback();
}

}  // namespace

bool ChipItemDataMgr::IsIncomplete(const GetJBPDataCheckBack& record) {
    // The size test comes first because the loop indexes without a check. Three prizes are
    // incomplete, as are four with one null id; entries past the fourth are not looked at.
    if (record.PieceData.size() < static_cast<std::size_t>(totalCount)) return true;
    for (int i = 0; i < totalCount; ++i)
        if (IsEmpty(record.PieceData[static_cast<std::size_t>(i)])) return true;
    return false;
}

void ChipItemDataMgr::GetChipItemConfig(const ChipItemParaStruct& para) {
    GetJBPDataCheckBack record;
    if (!para.args) {
        record = SimulationRecord();
    } else {
        // A failed or empty answer leaves the store as it was and does not start the loading
        // callback either.
        if (para.args->HasDataError || para.args->Value.empty()) return;
        const auto* answer = para.args->Json2TFirst<GetJBPDataCheckBack>();
        if (!answer) return;
        record = *answer;
    }
    if (!IsIncomplete(record)) {
        InitORRefreshData(para, record);
    } else if (para.loadingCallBack) {
        engine::LogInfo("treasure bowl: an answer with {} of {} prizes", record.PieceData.size(), totalCount);
        engine::Forget(CallLater(para.loadingCallBack));
    }
    if (!record.PieceData.empty())
        engine::LogError("{}===============", ExtendUtil::ToSelfString(record.PieceData[0].url));
}

void ChipItemDataMgr::InitORRefreshData(const ChipItemParaStruct& para, const GetJBPDataCheckBack& record) {
    if (InitChipMgr)
        DoRefresh(record);
    else
        InitChipItemData(record);
    // The copies are already new here, so the rows read fresh data whether they are redrawn or
    // built for the first time.
    if (para.mLoopListView) {
        if (para.mLoopListView->IsBuilt())
            para.mLoopListView->RefreshAllShownItem();
        else
            para.mLoopListView->SetListItemCount(totalCount + 1);
    }
    CheckChipUpdate(record);
}

void ChipItemDataMgr::InitChipItemData(const GetJBPDataCheckBack& record) {
    if (InitChipMgr) {
        engine::LogError("已经初始化过了，不可二次初始化");
        return;
    }
    getJBPDataCheckBack = record;
    DoRefresh(record);
    InitChipMgr = true;
}

void ChipItemDataMgr::DoRefresh(const GetJBPDataCheckBack& record) {
    m_ChipDatas.clear();
    // Stops at the shorter of four and the list: six entries give four copies, two give two.
    for (int i = 0; i < totalCount && i < static_cast<int>(record.PieceData.size()); ++i) {
        const ChipData& from = record.PieceData[static_cast<std::size_t>(i)];
        // Copied field by field, so a field added to ChipData reaches the rows only with a line of
        // its own here.
        ChipData copy;
        copy.id = from.id;
        copy.restTime = from.restTime;
        copy.timeLimit = from.timeLimit;
        copy.category = from.category;
        copy.url = from.url;
        copy.content = from.content;
        copy.title = from.title;
        copy.pieces = from.pieces;
        copy.piecesMax = from.piecesMax;
        copy.amount = from.amount;
        m_ChipDatas.push_back(std::move(copy));
    }
    // The raw list is kept whole, without the limit of four.
    m_ChipDicDatas = record.PieceData;
}

void ChipItemDataMgr::InitData() {
    if (getJBPDataCheckBack) DoRefresh(*getJBPDataCheckBack);
}

std::optional<ChipData> ChipItemDataMgr::GetItemData(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ChipDatas.size())) return std::nullopt;
    return m_ChipDatas[static_cast<std::size_t>(index)];
}

void ChipItemDataMgr::RefreshChipItemData(int index, const ServerValue& id) {
    if (index >= 0 && index < static_cast<int>(m_ChipDatas.size()))
        m_ChipDatas[static_cast<std::size_t>(index)].id = id;
}

void ChipItemDataMgr::RefreshChipItemNum(int id, const ServerValue& pieces) {
    // There is no early exit: each copy whose id matches as a number gets the new count. The raw
    // list in m_ChipDicDatas is not touched.
    for (ChipData& data : m_ChipDatas)
        if (ExtendUtil::ToInt(data.id) == id) data.pieces = pieces;
}

void ChipItemDataMgr::CheckChipUpdate(const GetJBPDataCheckBack& record) {
    std::vector<std::string> names;
    for (int i = 0; i < totalCount && i < static_cast<int>(record.UpdatePiece.size()); ++i) {
        const UpdatePieceData& update = record.UpdatePiece[static_cast<std::size_t>(i)];
        if (ExtendUtil::ToInt(update.PieceDataUpdated) == 1)
            names.push_back(ExtendUtil::ToSelfString(update.category));
    }
    // An answer with no renewed bucket also withdraws a prompt that was still pending.
    if (names.empty()) {
        m_pRefreshData.reset();
        showChipUpdate = false;
        return;
    }
    if (!DataSaveUtil::HasGuide()) return;
    m_pRefreshData = PRefreshData{std::move(names), nullptr, false};
    showChipUpdate = true;
}

void ChipItemDataMgr::ShowChipUpdateView() {
    if (!showChipUpdate || !m_pRefreshData) return;
    GameViewTool::Inst()->ShowChipPRefreshView(*m_pRefreshData);
    // Cleared after opening, so the same renewal is not prompted twice; the record itself stays.
    showChipUpdate = false;
}

void ChipItemDataMgr::Reset() {
    m_ChipDicDatas.reset();
    m_ChipDatas.clear();
    getJBPDataCheckBack.reset();
    // With the flag down the next fill counts as the first again and passes the guard in
    // InitChipItemData.
    InitChipMgr = false;
    showChipUpdate = false;
    m_pRefreshData.reset();
}

namespace Utils {

bool CheckChipDataNull(const std::vector<UpdatePieceData>& datas) {
    return datas.empty();
}

}  // namespace Utils
