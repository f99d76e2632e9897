/*
 * Runs the row as a list in which a customer's position is also the index of its waiting point.
 * Init must come first to collect the points; CreatSave then restores the saved customers, the
 * CreatCharcter overloads and GuideCreater append at the back, and Remove takes one out and sends
 * the others on. Skins leave m_characterID when drawn or claimed and come back through ReturnSkin.
 * New calls, the guide's start, the restore and removals all write the row with GloableSave, and
 * SendState tells the service button its next state.
 */
#include "shop/queue/PathMgr.h"

#include <algorithm>
#include <optional>

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "framework/RandomSystem.h"
#include "model/EnumNames.h"
#include "model/GameEnums.h"
#include "persistence/DataSaveUtil.h"
#include "shop/customer/AniType.h"
#include "shop/customer/Character.h"
#include "shop/customer/CharacterMgr.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathNode.h"
#include "ui/UIManager.h"

namespace {}  // namespace

// The points are collected before setPosNum, which marks them and caps the unlocked number by how
// many there are. Children without a PathNode are skipped, so an index counts only those that have
// one. The customers in the row are left alone; Reset is what empties it.
void PathMgr::Init(engine::Node& root, float level) {
    InitCharacterCount();
    pathNodes.clear();
    for (const auto& child : root.Children())
        if (PathNode* point = child->GetComponent<PathNode>()) pathNodes.emplace_back(point);
    setPosNum(level);
}

void PathMgr::InitCharacterCount() {
    m_characterID.clear();
    for (int skin = 0; skin < Character::SkinCount; ++skin) m_characterID.push_back(skin);
}

void PathMgr::Reset() {
    pathNodes.clear();
    characters.clear();
    // Lets CreatSave restore the saved row again.
    times = 0;
    MaxPosNum = 3;
    InitCharacterCount();
}

void PathMgr::setPosNum(float level) {
    const int whole = static_cast<int>(level);
    // Integer division gives one more point every five levels: level 7 gives 7 / 5 + 3 = 4, level
    // 12 gives 5, and level 20 would give 7 but is held at MaxPoints. The next line lowers this
    // further for a scene with fewer points.
    MaxPosNum = std::min(whole / 5 + 3, MaxPoints);
    MaxPosNum = std::min(MaxPosNum, static_cast<int>(pathNodes.size()));
    for (int i = 0; i < static_cast<int>(pathNodes.size()); ++i)
        if (pathNodes[i] && i < MaxPosNum) pathNodes[i]->isLock = true;
}

PathNode* PathMgr::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(pathNodes.size())) return nullptr;
    return pathNodes[static_cast<std::size_t>(index)].Get();
}

PathNode* PathMgr::CounterPoint() const {
    GameController* controller = GameController::Inst();
    return controller && controller->Serverpoint ? controller->Serverpoint->GetComponent<PathNode>()
                                                 : nullptr;
}

// The next index equals the row's length, so a limit of 3 lets points 0, 1 and 2 fill and refuses
// a fourth customer.
bool PathMgr::canCreat() const {
    return GetPathID() < MaxPosNum;
}

int PathMgr::RamdomCharacter() {
    if (m_characterID.empty()) {
        engine::LogError("no free customer skin is left");
        return 0;
    }
    // The upper bound is the last valid position, not the size. With free skins 0, 1 and 4, a draw
    // of 2 returns skin 4 and leaves 0 and 1, so nobody else can draw it until it is returned.
    const int index = RandomSystemUtil::RandomSeedNormally(0, static_cast<int>(m_characterID.size()) - 1);
    const int skin = m_characterID[static_cast<std::size_t>(index)];
    m_characterID.erase(m_characterID.begin() + index);
    return skin;
}

// A skin that is already free is not added again; a second entry would let two customers wear it
// at once.
void PathMgr::ReturnSkin(int skin) {
    if (std::find(m_characterID.begin(), m_characterID.end(), skin) == m_characterID.end())
        m_characterID.push_back(skin);
}

bool PathMgr::TakeSkin(int skin) {
    const auto found = std::find(m_characterID.begin(), m_characterID.end(), skin);
    if (found == m_characterID.end()) return false;
    m_characterID.erase(found);
    return true;
}

// Gives a customer without a point or skin; the caller must check for null and then call Init on
// it.
Character* PathMgr::Take() {
    GameController* controller = GameController::Inst();
    if (!controller || !controller->Custmers || !controller->mParent) {
        engine::LogError("the shop has no customer template or spawn point");
        return nullptr;
    }
    Character* character =
        CharacterMgr::CreatCharacter(PoolName, controller->Custmers.get(), controller->mParent.Get());
    if (character) character->GetNode().SetWorldPosition(controller->mParent->WorldPosition());
    return character;
}

void PathMgr::CreatCharcter(engine::Node* /*templateNode*/, engine::Node* /*parent*/) {
    if (!canCreat()) return;
    const int index = GetPathID();
    if (index > MaxPoints - 1) {
        engine::LogInfo("无可用点位");
        return;
    }
    Character* character = Take();
    if (!character) return;
    // The skin is drawn only after Take has succeeded, so a failed call takes none out of the
    // pool.
    character->Init(1, index, RamdomCharacter());
    characters.emplace_back(character);
    GloableSave();
}

Character* PathMgr::CreatCharcter(bool isShowTip) {
    const bool guideDone = DataSaveUtil::HasGuide();
    if (guideDone && CurrencyManager::Inst()->Dia() < SpawnCost) {
        if (isShowTip) UIManager::Inst()->ShowTip("金币不足", 2.5f);
        return nullptr;
    }
    if (!canCreat()) {
        if (isShowTip) UIManager::Inst()->ShowTip("等待点已满，升级解锁更多等待点吧", 2.5f);
        return nullptr;
    }
    const int index = GetPathID();
    if (index > 2) {
        engine::LogInfo("无可用点位");
        return nullptr;
    }
    // The balance and the room are checked before this, so a call refused by those checks costs
    // nothing. During the guide the payment is skipped.
    if (guideDone) {
        // The server is told of the spend; the local balance changes only once it agrees.
        RewardUtil::CommonGetRes(
            sEventType::FarmNewCows, AddRewardType::Diamond, SpawnCost,
            [] { CurrencyManager::Inst()->ChangeCurr(CurrType::Dia, -SpawnCost, true); }, {},
            OperatorType::Reduce);
    }
    Character* character = Take();
    if (!character) return nullptr;
    character->Init(1, index, RamdomCharacter());
    characters.emplace_back(character);
    GloableSave();
    return character;
}

// Rebuilds the record from nothing, with the list index as key and the skin as value: skins 4 and
// 9 in the row become "0" with "4" and "1" with "9". An empty reference is skipped without
// shifting the later keys.
void PathMgr::GloableSave() {
    auto& saved = Global::userData.cUserData.gcharacterData;
    saved.clear();
    engine::LogInfo("Save Data :::  {0}", characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i]) saved[std::to_string(i)] = std::to_string(characters[i]->CharatId);
}

// Needs the points from Init: without them every saved entry would be rejected and the save at the
// end would overwrite the record with an empty row. That save also drops rejected entries and
// renumbers the rest.
void PathMgr::CreatSave() {
    if (times) return;
    InitPointCharacter();
    InitServerPointCharacter();
    GloableSave();
    times = 1;
}

void PathMgr::InitPointCharacter() {
    // Every readable entry comes back, in the order of its point; a gap in the saved row closes as
    // the customers behind it walk up.
    std::vector<std::pair<int, int>> entries;  // point, skin
    for (const auto& [key, value] : Global::userData.cUserData.gcharacterData) {
        const std::optional<int> point = engine::ParseNumber<int>(key);
        const std::optional<int> skin = engine::ParseNumber<int>(value);
        if (!point || *point < 0 || *point >= static_cast<int>(pathNodes.size())) {
            engine::LogWarning("a saved customer stands at the unknown point \"{}\"; it is left out", key);
            continue;
        }
        if (!skin || *skin < 0 || *skin >= Character::SkinCount) {
            engine::LogWarning("the saved customer at point {} has the unknown skin \"{}\"; it is left out",
                               key, value);
            continue;
        }
        entries.emplace_back(*point, *skin);
    }
    // Sorting numerically by point makes the restored order independent of how the record orders
    // its text keys.
    std::sort(entries.begin(), entries.end());
    for (const auto& [point, skin] : entries) {
        if (!TakeSkin(skin)) {
            engine::LogWarning("the saved skin {} at point {} is in use already; that customer is left out",
                               skin, point);
            continue;
        }
        Character* character = Take();
        if (!character) {
            ReturnSkin(skin);  // nobody wears it: it stays free for a later customer
            return;
        }
        engine::Node& node = character->GetNode();
        // The customer appears at the saved point but gets the next index in the row: with saved
        // points 0 and 2, the second one is placed at point 2 and given index 1. Only x comes from
        // the point; y stays that of the spawn position.
        node.SetWorldPosition({PointAt(point)->GetNode().WorldPosition().x, node.WorldPosition().y});
        character->Init(1, GetPathID(), skin);
        characters.emplace_back(character);
    }
}

void PathMgr::InitServerPointCharacter() {
    int& saved = Global::userData.cUserData.serverCharacterID;
    // The value -1 stands for an empty counter. The tests short-circuit, so TakeSkin runs, and
    // claims the skin, only for a value in range. The row was restored first, so a skin already
    // worn there is refused here.
    if (saved != -1 && (saved < 0 || saved >= Character::SkinCount || !TakeSkin(saved))) {
        engine::LogWarning("the saved counter customer has the unusable skin {}; the counter starts empty",
                           saved);
        saved = -1;
    }
    if (saved == -1) {
        // The counter is free: the button sends the head of the row on. With nobody waiting yet it does
        // nothing until the automatic customer arrives, so a fresh shop never charges the player for a
        // customer that would have come by itself.
        SendState(static_cast<int>(SpBtn::GoServer));
        return;
    }
    PathNode* counter = CounterPoint();
    // Without a counter point no customer is taken from the pool, and the skin claimed above goes
    // back.
    Character* character = counter ? Take() : nullptr;
    if (!character) {
        ReturnSkin(saved);
        return;
    }
    engine::Node& node = character->GetNode();
    node.SetWorldPosition({counter->GetNode().WorldPosition().x, node.WorldPosition().y});
    character->Init(saved);
    character->PlayAni_Bool(std::string(EnumName(AniType::stand)));
    SendState(static_cast<int>(SpBtn::Over));
}

void PathMgr::GuideCreater() {
    // A scene with only two points gets two customers, which keeps PointAt within range below.
    const int count = std::min(3, static_cast<int>(pathNodes.size()));
    for (int i = 0; i < count; ++i) {
        Character* character = Take();
        if (!character) return;
        engine::Node& node = character->GetNode();
        node.SetWorldPosition({PointAt(i)->GetNode().WorldPosition().x, node.WorldPosition().y});
        character->Init(1, i, RamdomCharacter());
        characters.emplace_back(character);
    }
    SendState(static_cast<int>(SpBtn::GoServer));
    GloableSave();
}

void PathMgr::Remove(Character* character) {
    // The leaving customer is erased first, so those behind it already have their lower index when
    // ToNextPoint is called on them.
    std::erase_if(characters, [character](const engine::Ref<Character>& c) { return c.Get() == character; });
    engine::LogInfo("customers in the row: {}", characters.size());
    // The loop runs over a copy, so a change to characters during ToNextPoint cannot invalidate
    // its iterators.
    const std::vector<engine::Ref<Character>> row = characters;
    for (const engine::Ref<Character>& each : row)
        if (each) each->ToNextPoint();
    GloableSave();
}

engine::Task<> PathMgr::wa() {
    co_await engine::Seconds(1);
}

// The number is turned back into SpBtn before it is wrapped, as std::any_cast matches only the
// exact type; the button's handler tries SpBtn first.
void PathMgr::SendState(int state) {
    MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_CHANGEBTNSTATE,
                                        {std::any(static_cast<SpBtn>(state))});
}
