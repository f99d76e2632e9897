#pragma once
// A customer: a pooled node with a skeletal figure in one of 15 looks (skins). It walks to its waiting
// point, steps forward as the row moves up, is sent to the counter by the service button and walks
// out after paying. The mover, the animation system and `firstIn` survive pooling.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "shop/customer/CharacterMove.h"
#include "ui/SkeletalAnimationSystem.h"

class PathNode;
namespace engine {
class SkeletonData;
}

class Character : public engine::Component {
public:
    static constexpr int SkinCount = 15;
    static constexpr int SortingBase = 40;  // customers draw at 40 + their row index

    ~Character() override;

    /// Sets up a customer for waiting point `PathID` with skin `ChartID` and walks it there.
    void Init(int Id, int PathID, int ChartID);
    /// Sets up a customer restored straight at the counter.
    void Init(int ChartID);
    /// Shows the skin and prepares the animation system.
    void SetCharacter();
    /// The name of a skin's figure under "ani": "sp1" for skin 0 up to "sp15".
    static std::string FigureName(int skin);
    /// One step forward in the row.
    void ToNextPoint();
    /// Arrival at a waiting point.
    void change();
    /// Plays `thisAniName` looping.
    void PlayAni_Bool(const std::string& thisAniName, const std::string& lastAniName = {});
    bool FirstIn() const { return firstIn; }
    /// The animation playing now (tests and the driver).
    const std::string& Playing() const { return playing; }

    float shopTime = 0;
    engine::Ref<PathNode> ownerNode;
    int CharatId = 0;
    int PathID = 0;
    std::unique_ptr<CharacterMove> move;
    engine::Ref<engine::Node> Anis;
    std::unique_ptr<SkeletalAnimationSystem> m_SkeletalAnimationSystem;
    std::shared_ptr<const engine::SkeletonData> m_skeletonDataAsset;  // from the figure when it has none
    bool firstIn = false;

private:
    void MakeParts(int pathId);
    void SetSorting(int order);

    std::string playing;
};
