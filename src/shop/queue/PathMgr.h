#pragma once
// The row of waiting customers: the waiting points and how many of them the level unlocks, the
// customers in row order (a customer's index is its waiting point), the skins still free, and the
// saving and restoring of the row and of the customer at the counter in the save record.

#include <string>
#include <vector>

#include "economy/reward/DiamondPurchase.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "framework/Singletons.h"

namespace engine {
class Node;
}
class Character;
class PathNode;

class PathMgr : public NormalSingleton<PathMgr> {
public:
    static constexpr const char* PoolName = "PlayerPool";
    static constexpr int MaxPoints = 5;   // the row never has more points
    static constexpr int SpawnCost = 10;  // diamonds for a customer called by the player

    /// Fills the skin pool, takes the waiting points from the children of `root` and unlocks points
    /// for the level.
    void Init(engine::Node& root, float level);
    /// Puts all 15 skins back into the free pool.
    void InitCharacterCount();
    /// Unlocks 3 points below level 5, 4 below level 10, 5 from there on.
    void setPosNum(float level);
    /// The automatic customer: silently nothing when the row is full.
    void CreatCharcter(engine::Node* templateNode, engine::Node* parent);
    /// A customer called by the player: free while the guide runs; after it, 10 diamonds, and the
    /// customer comes once the server has taken them (null until then, and nothing is sent while an
    /// earlier call is being paid). Null with a tip (when `isShowTip`) for too few diamonds or a
    /// full row.
    Character* CreatCharcter(bool isShowTip);
    /// A paid call is waiting for the server.
    bool CallPending() const { return spawnPurchase.Pending(); }
    bool canCreat() const;
    /// The index the next customer takes.
    int GetPathID() const { return static_cast<int>(characters.size()); }
    /// Draws a free skin and takes it out of the pool.
    int RamdomCharacter();
    /// Gives a skin back to the pool (a customer left the shop).
    void ReturnSkin(int skin);

    /// Writes the row into the save record.
    void GloableSave();
    /// Restores the saved row and counter customer, once per run.
    void CreatSave();
    void InitPointCharacter();
    void InitServerPointCharacter();
    /// The guide's start: customers on points 0 to 2.
    void GuideCreater();
    /// Takes a customer out of the row and moves the rest up.
    void Remove(Character* character);
    engine::Task<> wa();

    PathNode* PointAt(int index) const;
    PathNode* CounterPoint() const;
    /// Forgets the row and its points (a new shop scene, and tests).
    void Reset();

    std::vector<engine::Ref<PathNode>> pathNodes;
    int MaxPosNum = 3;
    int times = 0;  // 1 once the saved row has been restored
    std::vector<engine::Ref<Character>> characters;
    std::vector<int> m_characterID;  // free skins

private:
    friend class NormalSingleton<PathMgr>;
    PathMgr() = default;

    /// A customer node from the pool under the spawn parent, at the spawn point.
    Character* Take();
    /// The next customer into the row.
    Character* Call();
    /// Room for an automatic customer: a place held for a paid call is not free.
    bool RoomForAutomatic() const;
    /// Takes a given skin out of the free pool; false when it is not free.
    bool TakeSkin(int skin);
    void SendState(int state);

    DiamondPurchase spawnPurchase{sEventType::FarmNewCows};
};
