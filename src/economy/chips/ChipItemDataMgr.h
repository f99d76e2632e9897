#pragma once
// The process-wide store of the treasure bowl (JuBaoPen): the four prizes on offer, one for each day
// bucket ("3day", "7day", "15day", "30day"), with the pieces held and the time left before the bucket
// is renewed. The server owns all of it; the store keeps the latest complete answer, hands copies of
// the prizes to the pieces screen, keeps the raw piece list for the wheels, and notes renewed buckets
// so that the pieces screen can tell the player once.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/chips/PRefreshData.h"
#include "framework/Singletons.h"
#include "model/RewardRecords.h"

struct HttpCallBackArgs;

/// The pieces list of the screen, as the store sees it.
class ChipList {
public:
    virtual ~ChipList() = default;
    virtual bool IsBuilt() const = 0;
    /// Makes the rows (a loading row and one per prize).
    virtual void SetListItemCount(int count) = 0;
    /// Fills the shown rows again.
    virtual void RefreshAllShownItem() = 0;
};

/// One fill of the pieces list: what changed hands and what to call.
struct ChipItemParaStruct {
    bool ts = false;                         // a refetch or the screen's fetch, not the start-up one
    const HttpCallBackArgs* args = nullptr;  // the answer; none offline
    std::optional<GetJBPDataCheckBack> getJBPDataCheckBack;
    ChipList* mLoopListView = nullptr;      // the pieces list, if the screen asked
    std::function<void()> loadingCallBack;  // the answer was incomplete
};

class ChipItemDataMgr : public NormalSingleton<ChipItemDataMgr> {
public:
    static constexpr int totalCount = 4;  // one prize per bucket

    /// Reads the answer (or the offline table) and, when all four prizes are there, refreshes the
    /// copies, fills or redraws the list and notes renewed buckets. An incomplete answer calls the
    /// loading callback after 5 s.
    void GetChipItemConfig(const ChipItemParaStruct& para);
    void InitORRefreshData(const ChipItemParaStruct& para, const GetJBPDataCheckBack& record);
    void InitChipItemData(const GetJBPDataCheckBack& record);
    void DoRefresh(const GetJBPDataCheckBack& record);
    /// The copy of prize `index` (0..3); none outside that range or before the first fill.
    std::optional<ChipData> GetItemData(int index) const;
    void CheckChipUpdate(const GetJBPDataCheckBack& record);
    /// Opens the renewal prompt if one is pending.
    void ShowChipUpdateView();

    void InitData();
    void SetChipDicDatas(std::vector<ChipData> datas) { m_ChipDicDatas = std::move(datas); }
    void RefreshChipItemData(int index, const ServerValue& id);
    void RefreshChipItemNum(int id, const ServerValue& pieces);

    /// Whether an answer lacks any of the four prizes.
    static bool IsIncomplete(const GetJBPDataCheckBack& record);
    static bool IsEmpty(const ChipData& data) { return data.id.IsNull(); }

    /// The latest piece list as received, read by the wheels; none before the first answer.
    std::optional<std::vector<ChipData>> m_ChipDicDatas;
    std::vector<ChipData> m_ChipDatas;
    std::optional<GetJBPDataCheckBack> getJBPDataCheckBack;
    bool InitChipMgr = false;
    bool showChipUpdate = false;
    std::optional<PRefreshData> m_pRefreshData;

    /// Back to an empty store (tests).
    void Reset();

private:
    friend class NormalSingleton<ChipItemDataMgr>;
    ChipItemDataMgr() = default;
};

namespace Utils {

/// True when a piece-update list has no entries.
bool CheckChipDataNull(const std::vector<UpdatePieceData>& datas);

}  // namespace Utils
