#pragma once
// The reward-screen dispatcher. Every reward that the server confirms comes here in the record type
// of its reply, with its RewardType; the dispatcher maps it into one RewardViewUtil::RewardData,
// credits it to the balances at once, exactly once, and shows it on the reward screen: now, or, when
// a reward screen is already open, right after that one closes. A reward whose screen cannot open is
// credited all the same. An empty reward (pieces alone, say) opens nothing. After a screen closes,
// its pieces and TJHC go on to the piece wheel.

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "economy/reward/RewardViewUtil.h"
#include "engine/task/Task.h"
#include "model/GameEnums.h"

class RewardADData {
public:
    /// What the refresh prompt of renewed pieces receives.
    struct PRefreshData {
        std::vector<std::string> strs;  // day categories whose pieces were renewed
        std::function<void()> actionP;  // runs after the prompt
        bool showTurn = false;
    };

    /// The process's one dispatcher.
    static RewardADData& Inst();

    /// Maps a reply record (NormalGetRed, AddRewardGetDiamond, RewardVideoCheckBack, RewardSkipGGuide,
    /// NormalDoSignBack or RequestGameGuide2000Back, by `rewardType`) and presents it.
    void ShowReward(const std::any& data, RewardType rewardType);
    /// A confirmed video started from the floating window: its own reward screen.
    void ShowRewardXFC(const RewardVideoCheckBack& back);

    /// The record for a reply; an unknown type or a record of the wrong type gives an empty one.
    static RewardViewUtil::RewardData Map(const std::any& data, RewardType rewardType);
    /// Nothing to show: no amount (a red packet of 0 or less counts as none) and no start position.
    static bool IsEmpty(const RewardViewUtil::RewardData& data);

    /// The follow-up after a reward screen closes: pieces or TJHC open the piece wheel, renewed pieces
    /// their refresh prompt first.
    void ExtraReward(const RewardViewUtil::RewardData& reward);
    /// A reward screen has closed: the next waiting reward is shown once no reward screen is in the way.
    void ScreenClosed();

    RewardType GetRewardType() const { return m_RewardType; }
    /// The last reward mapped and credited.
    const RewardViewUtil::RewardData& LastReward() const { return last; }
    /// Rewards presented (credited and shown or waiting) since the start or the last Reset; with `xfc`,
    /// those of the floating window alone.
    int Presented(bool xfc = false) const { return xfc ? presentedXFC : presented; }
    /// Rewards credited and waiting for their screen.
    std::size_t Waiting() const { return waiting.size(); }
    /// Forgets the waiting rewards (tests).
    void Reset();

private:
    struct Entry {
        RewardViewUtil::RewardData data;
        bool xfc = false;
    };

    void Present(Entry entry);
    bool Open(const Entry& entry);
    static bool ScreenInTheWay();
    /// Counts the pieces and collects the renewed day categories.
    static int CheckUpdatePieceANDPieceData(const RewardViewUtil::RewardData& reward,
                                            std::vector<std::string>& categories);
    void ShowView(const RewardViewUtil::RewardData& reward, const std::vector<std::string>& categories);
    void ShowChipRefreshView(const RewardViewUtil::RewardData& reward);
    engine::Task<> ShowNext();

    RewardType m_RewardType = RewardType::None;
    RewardViewUtil::RewardData last;
    std::deque<Entry> waiting;
    bool nextScheduled = false;
    int presented = 0;
    int presentedXFC = 0;
};
