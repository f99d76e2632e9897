/*
 * Paces the barrage from Update: it waits for a list, then for the interval, then sends one entry
 * down a random free lane. A lane leaves StartPos when a line takes it and returns through
 * LineFinished, so the lanes limit how many lines cross at once. StartCraet gates all of this,
 * including the waiting for a list.
 */
#include "economy/records/BarrageMachine.h"

#include "economy/records/Barrage.h"
#include "economy/records/BarrageMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

ENGINE_COMPONENT(BarrageMachine);

void BarrageMachine::Describe(engine::Fields& f) {
    f("CreatTime", CreatTime)("barr", barr)("StartPos", StartPos)("EndPos", EndPos);
}

void BarrageMachine::Update() {
    if (!StartCraet) return;
    if (!getTXData || getTXData->all.empty()) {
        GetTime += engine::Time::DeltaTime();
        // With no entries yet, BarrageMgr is asked again each time MaxTime seconds have built up.
        if (GetTime >= BarrageMgr::MaxTime) {
            BarrageMgr::Inst()->TryCreat();
            GetTime = 0;
        }
        return;
    }
    if (Nowtime < static_cast<float>(CreatTime)) {
        Nowtime += engine::Time::DeltaTime();
        return;
    }
    const std::vector<QuanFuTiXianData>& all = getTXData->all;
    // SetData may swap in a shorter list at any moment: index 7 in a new list of 5 goes back to 0
    // instead of reading past the end.
    if (CreatTimes < 0 || CreatTimes >= static_cast<int>(all.size())) CreatTimes = 0;
    const QuanFuTiXianData& entry = all[static_cast<std::size_t>(CreatTimes)];
    CreatBarrage(ExtendUtil::ToSelfString(entry.nickname), ExtendUtil::ToInt(entry.amount));
    Nowtime = 0;
    ++CreatTimes;
    if (CreatTimes >= static_cast<int>(all.size())) {
        CreatTimes = 0;
        BarrageMgr::Inst()->TryCreat();
    }
}

void BarrageMachine::CreatBarrage(const std::string& Name, int Aomunt) {
    const float endX = EndPos ? EndPos->Position().x : 0;
    // No finished line is waiting, so a new one is cloned from the template; otherwise an idle
    // line is started again.
    if (UsedCount <= 0) {
        if (!barr) return;
        // The lane comes first: a line is made only when it has somewhere to run.
        engine::Node* lane = RandNum();
        if (!lane) return;
        engine::Node& copy = engine::Templates::Clone(*barr, GetNode());
        copy.SetScale({1, 1});
        copy.SetPosition(lane->Position());
        Barrage& line = copy.GetOrAddComponent<Barrage>();
        line.Init(Name, Aomunt, lane, endX);
        return;
    }
    Barrage* idle = nullptr;
    for (Barrage* line : Lines())
        if (!line->isUsed) {
            idle = line;
            break;
        }
    if (!idle) return;
    engine::Node* lane = RandNum();
    if (!lane) return;
    idle->Init(Name, Aomunt, lane, endX);
    // Lowered only after both an idle line and a lane were found, so an early return leaves the
    // count as it was.
    --UsedCount;
}

engine::Node* BarrageMachine::RandNum() {
    // Drops lanes whose nodes no longer exist, so the pick below cannot return a null one.
    std::erase_if(StartPos, [](const engine::Ref<engine::Node>& lane) { return !lane; });
    if (StartPos.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(StartPos.size()));
    engine::Node* lane = StartPos[static_cast<std::size_t>(pick)].Get();
    StartPos.erase(StartPos.begin() + pick);
    // Taking the last lane halts creation until LineFinished gives one back.
    if (StartPos.empty()) StartCraet = false;
    return lane;
}

void BarrageMachine::LineFinished(engine::Node* lane) {
    ++UsedCount;
    if (lane) StartPos.emplace_back(lane);
    StartCraet = true;
}

// Freezes lines where they are. They keep isUsed, so they are not reused meanwhile and
// MoveAndCreat can tell which ones to set going again.
void BarrageMachine::StopMoveAndCreat() {
    StartCraet = false;
    for (Barrage* line : Lines())
        if (line->isUsed) line->isStartMove = false;
}

void BarrageMachine::MoveAndCreat() {
    StartCraet = true;
    for (Barrage* line : Lines())
        if (line->isUsed) line->isStartMove = true;
}

std::vector<Barrage*> BarrageMachine::Lines() const {
    std::vector<Barrage*> lines;
    // The template may itself be a child with a Barrage; left in, it would look idle and be sent
    // across as a line.
    for (const auto& child : GetNode().Children())
        if (Barrage* line = child->GetComponent<Barrage>(); line && child.get() != barr.Get())
            lines.push_back(line);
    return lines;
}
