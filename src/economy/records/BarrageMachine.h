#pragma once
// The barrage area of the main screen: every 3 seconds, while a lane is free, it sends the next
// withdrawal of the server-wide list across the screen as a line ("<name>提现了<amount>元"). Lines that
// have crossed are reused; after the last entry the list starts again (or a newer one is fetched).

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Singletons.h"
#include "model/WithdrawalRecords.h"

class Barrage;

class BarrageMachine : public SceneSingleton<BarrageMachine> {
public:
    int CreatTime = 3;                                // seconds between lines
    engine::Ref<engine::Node> barr;                   // the line template (inactive)
    bool StartCraet = false;                          // lines may be created; false until the first answer
    float Nowtime = 0;                                // seconds since the last line
    float GetTime = 0;                                // seconds waited with an empty list
    std::vector<engine::Ref<engine::Node>> StartPos;  // the free lanes
    engine::Ref<engine::Node> EndPos;                 // where lines end
    int CreatTimes = 0;                               // the next entry
    int UsedCount = 0;                                // finished lines ready for reuse

    void Describe(engine::Fields& f) override;

    void Init(const GetTXData& getTXData) { SetData(getTXData); }
    void SetData(const GetTXData& getTXData) { this->getTXData = getTXData; }
    void CreatBarrage(const std::string& Name, int Aomunt);
    /// Takes a random free lane out of the list; none when all are taken.
    engine::Node* RandNum();
    void StopMoveAndCreat();
    void MoveAndCreat();
    void CreatAbout(bool Creat) { StartCraet = Creat; }
    /// A line has crossed: its lane is free again and it can be reused.
    void LineFinished(engine::Node* lane);

    /// The lines made so far (the template aside).
    std::vector<Barrage*> Lines() const;

protected:
    void Update() override;

private:
    std::optional<GetTXData> getTXData;
};
