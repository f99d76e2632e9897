#pragma once
// The piece wheel, "UI/TOP_UI/TurnTableRewardView": after a reward that brought treasure-bowl pieces
// or TJHC money, an eight-slot disc spins and stops on what was won, then the piece reward screen
// lists it. Slot k sits k times 45 degrees counter-clockwise from the top: 0 a little TJHC money (up
// to 5 fen), 6 more TJHC money, 1, 3, 5 and 7 the prizes of the 3-, 7-, 15- and 30-day buckets
// (their pictures come from the server), 2 and 4 good wishes.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/luckywheel/LuckWheel.h"
#include "ui/ViewBase.h"

class TurnTableChipItem;

class TurnTableRewardView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/TurnTableRewardView";
    static constexpr int slotCount = 8;
    static constexpr float spread = 10;
    static constexpr float startDelay = 0.8f;   // seconds before the disc starts
    static constexpr float rewardDelay = 1.0f;  // seconds from the stop to the piece reward screen
    static constexpr float discPictureWidth = 118;

    /// The slot of a bucket: "3day" 1, "7day" 3, "15day" 5, "30day" 7, anything else -1.
    static int CheckChipDays(const std::string& category);
    /// The slot of a win: TJHC money decides first (6 above 5 fen, else 0), then the first prize's
    /// bucket; nothing at all gives 0.
    static int ChooseSlot(int tjhcNum, const std::vector<ChipData>& pieces);
    /// The whole fen of a TJHC amount, or 0 when it has a fraction.
    static int TjhcFen(const ServerValue& tjhc);

    /// The wheel's record from its view data: a reward screen's record or a checked video.
    static std::optional<RewardVideoCheckBack> ReadData(const std::any& data);

    LuckWheel* Wheel() const { return turnTable.get(); }
    /// The record handed to the piece reward screen once the disc has stopped.
    const RewardVideoCheckBack& Record() const { return record; }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    engine::Task<> Spin(int slot);
    engine::Task<> OpenReward(RewardVideoCheckBack won);
    engine::Task<> ResetAfterHide(float seconds);

    engine::Ref<engine::Node> turnTableTrans;
    std::unique_ptr<LuckWheel> turnTable;
    std::vector<engine::Ref<TurnTableChipItem>> chips;
    std::vector<ChipData> chipItemDatas;
    RewardVideoCheckBack record;
    float tjhcNum = 0;
    int showing = 0;  // counts showings, so that a wait left over from an earlier one does nothing
};
