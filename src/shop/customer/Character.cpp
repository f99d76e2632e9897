/*
 * Dresses a pooled customer in one skin and drives it through the row. Either Init makes the mover
 * and finds "ani", then SetCharacter shows the skin and readies its animator; only after that is
 * an animation played. The row version hands the walk to CharacterMove, whose callbacks start
 * "walk" and, on arrival, call change(). ToNextPoint repeats this for the next lower index.
 */
#include "shop/customer/Character.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "model/EnumNames.h"
#include "shop/customer/AniType.h"
#include "shop/queue/PathMgr.h"
#include "shop/queue/PathNode.h"

ENGINE_COMPONENT(Character);

Character::~Character() = default;

std::string Character::FigureName(int skin) {
    return fmt::format("sp{}", skin + 1);
}

// Runs at each Init, yet makes the mover and looks up "ani" only while they are unset, so a pooled
// customer keeps both. pathId therefore reaches the mover's constructor only the first time; later
// DOMove sets it.
void Character::MakeParts(int pathId) {
    if (!move) move = std::make_unique<CharacterMove>(1.0f, GetNode(), pathId, *this);
    if (!Anis) Anis = GetNode().Find("ani");
}

void Character::Init(int /*Id*/, int pathId, int ChartID) {
    CharatId = ChartID;
    MakeParts(pathId);
    SetCharacter();
    PathID = pathId;
    shopTime = 0;
    ownerNode = PathMgr::Inst()->PointAt(pathId);
    SetSorting(SortingBase + pathId);
    move->DOMove(
        pathId, [this] { change(); }, [this] { PlayAni_Bool(std::string(EnumName(AniType::walk))); });
}

void Character::Init(int ChartID) {
    CharatId = ChartID;
    MakeParts(0);
    SetCharacter();
    shopTime = 0;
    SetSorting(SortingBase);
    PlayAni_Bool(std::string(EnumName(AniType::walk)));
    if (PathNode* counter = PathMgr::Inst()->CounterPoint()) {
        counter->SetObj(this);
    }
}

void Character::SetCharacter() {
    if (!Anis) {
        engine::LogError("the customer {} has no child \"ani\"", GetNode().Path());
        return;
    }
    engine::Node* skin = nullptr;
    for (std::size_t i = 0; i < Anis->ChildCount(); ++i) {
        engine::Node* child = Anis->Child(i);
        // Child i is skin i, so the order of the children under "ani" matters: CharatId 4 shows
        // the fifth child, whose figure is "sp5".
        const bool mine = static_cast<int>(i) == CharatId;
        child->SetActive(mine);
        if (mine) skin = child;
    }
    if (!skin) {
        engine::LogError("the customer template has no skin {}", CharatId);
        return;
    }
    if (!m_SkeletalAnimationSystem) m_SkeletalAnimationSystem = std::make_unique<SkeletalAnimationSystem>();
    // The figure is the skin's own node, named after the skin counted from 1.
    try {
        m_SkeletalAnimationSystem->InitAnimator({std::any(Anis.Get()), std::any(FigureName(CharatId)),
                                                 std::any(std::string("Game")),
                                                 std::any(SortingBase + PathID)});
    } catch (const std::runtime_error& error) {
        engine::LogError("{}", error.what());
    }
    // The new figure has nothing playing yet; a stale name here would make PlayAni_Bool skip the
    // first animation after reuse.
    playing.clear();
}

void Character::SetSorting(int order) {
    if (!Anis) return;
    Anis->GetOrAddComponent<engine::SortingGroup>().sortingOrder = order;
}

void Character::ToNextPoint() {
    // The point is cleared only while it still holds this customer, so one already passed to
    // another is left alone.
    if (PathNode* point = PathMgr::Inst()->PointAt(PathID); point && point->character.Get() == this)
        point->SetObj(nullptr);
    if (PathID <= 0) return;
    --PathID;
    ownerNode = PathMgr::Inst()->PointAt(PathID);
    SetSorting(SortingBase + PathID);
    move->DOMove(
        PathID, [this] { change(); }, [this] { PlayAni_Bool(std::string(EnumName(AniType::walk))); });
}

void Character::change() {
    PlayAni_Bool(std::string(EnumName(AniType::stand)));
    firstIn = true;
}

void Character::PlayAni_Bool(const std::string& thisAniName, const std::string& lastAniName) {
    if (playing == thisAniName) return;
    playing = thisAniName;
    if (m_SkeletalAnimationSystem && m_SkeletalAnimationSystem->HasInitComponent())
        m_SkeletalAnimationSystem->Play(thisAniName, lastAniName, true);
}
