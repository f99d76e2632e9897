/*
 * Walks a customer by tweening its world x, one sequence at a time: each new walk kills the last
 * before it builds its own. DOMove leads to a waiting point, and at point 0 MoveOver reports that
 * the service button may act; GoToServer later takes the counter, and GoOut releases it and ends
 * in the pool. PathNode's isUsed and object mark who holds a place, and the speed set by the last
 * DOMove also governs the two later walks.
 */
#include "shop/customer/CharacterMove.h"

#include <cmath>

#include "economy/dailytask/DailyTaskManager.h"
#include "engine/scene/Node.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "model/EnumNames.h"
#include "model/GameEnums.h"
#include "shop/ShopHooks.h"
#include "shop/customer/AniType.h"
#include "shop/customer/Character.h"
#include "shop/customer/CharacterMgr.h"
#include "shop/queue/GameController.h"
#include "shop/queue/PathMgr.h"
#include "shop/queue/PathNode.h"

namespace {

std::string Ani(AniType type) {
    return std::string(EnumName(type));
}

void SendState(SpBtn state) {
    MessageManager::Inst()->DispatchMsg(GameEventID::EVENT_GAME_CHANGEBTNSTATE, {std::any(state)});
}

}  // namespace

CharacterMove::CharacterMove(float speed, engine::Node& self, int pathId, Character& owner)
    : speed(speed), selfTrans(&self), PathId(pathId), m_Character(&owner) {}

void CharacterMove::Kill() {
    sq.Kill();
    tweener.Kill();
}

// Only x is driven; y is read afresh at each step and written back. Without linear the tween keeps
// its default ease.
engine::Tween CharacterMove::MoveX(float x, float seconds, bool linear) {
    engine::Node* node = selfTrans.Get();
    engine::Tween tween =
        engine::Tween::To<float>([node] { return node->WorldPosition().x; },
                                 [node](float value) {
                                     node->SetWorldPosition({value, node->WorldPosition().y});
                                 },
                                 x, seconds, node->AsOwner());
    if (linear) tween.SetEase(engine::Ease::Linear);
    return tween;
}

void CharacterMove::DOMove(int pathId, std::function<void()> action, std::function<void()> Aniaction1) {
    // Point 2 gives 1 - 0.30 = 0.7 units/s, so 1.4 units take 2 s. pathId must stay below 7, where
    // the speed would turn negative and the duration with it.
    speed = 1 - 0.15f * static_cast<float>(pathId);
    PathId = pathId;
    // Kill comes before the new sequence so that the completion of an interrupted walk cannot seat
    // the customer at its old point.
    Kill();
    if (Aniaction1) Aniaction1();
    PathNode* target = PathMgr::Inst()->PointAt(pathId);
    if (!target || !selfTrans) return;
    sq = engine::Sequence::Create(selfTrans->AsOwner());
    // The place is marked used at departure, but its object is set only on arrival, in the
    // completion below.
    target->isUsed = true;
    const float targetX = target->GetNode().WorldPosition().x;
    const float seconds = std::abs(targetX - selfTrans->WorldPosition().x) / speed;
    tweener = MoveX(targetX, seconds, true);
    sq.Append(tweener);
    engine::Ref<PathNode> point = target;
    sq.OnComplete([this, point, action = std::move(action)] {
        if (point) point->SetObj(m_Character.Get());
        if (action) action();
        MoveOver();
    });
}

void CharacterMove::MoveOver() {
    if (PathId != 0) return;
    PathNode* counter = PathMgr::Inst()->CounterPoint();
    // A customer on its way to the counter is already set as its object, so nothing is sent until
    // GoOut has cleared it.
    if (counter && counter->ObjNull()) SendState(SpBtn::GoServer);
}

void CharacterMove::GoToServer() {
    Character* self = m_Character.Get();
    if (!self || !selfTrans) return;
    self->PlayAni_Bool(Ani(AniType::walk));
    if (PathNode* head = PathMgr::Inst()->PointAt(0)) {
        head->SetObj(nullptr);
        head->isUsed = false;
    }
    Kill();
    sq = engine::Sequence::Create(selfTrans->AsOwner());
    PathNode* counter = PathMgr::Inst()->CounterPoint();
    if (!counter) return;
    counter->isUsed = true;
    const float targetX = counter->GetNode().WorldPosition().x;
    const float seconds = std::abs(targetX - selfTrans->WorldPosition().x) / speed;
    PathMgr::Inst()->Remove(self);
    Global::userData.cUserData.serverCharacterID = self->CharatId;
    counter->SetObj(self);
    tweener = MoveX(targetX, seconds, false);
    sq.Append(tweener);
    sq.OnComplete([this] {
        SendState(SpBtn::accBtn);
        if (m_Character) m_Character->PlayAni_Bool(Ani(AniType::stand));
    });
}

void CharacterMove::GoOut() {
    Character* self = m_Character.Get();
    if (!self || !selfTrans) return;
    PathMgr::Inst()->ReturnSkin(self->CharatId);
    self->PlayAni_Bool(Ani(AniType::walk));
    // A served customer is a step of two daily tasks (the shop comes before the economy: a direct call).
    DailyTaskManager::Inst()->AddTaskProgress(10001);
    DailyTaskManager::Inst()->AddTaskProgress(10002);
    ShopHooks::CheckGuideTask(GuideTaskType::SeverCustomr, 1);
    if (PathNode* counter = PathMgr::Inst()->CounterPoint()) {
        counter->SetObj(nullptr);
        counter->isUsed = false;
    }
    Kill();
    sq = engine::Sequence::Create(selfTrans->AsOwner());
    // Skins count from 0, so -1 can stand for nobody at the counter.
    Global::userData.cUserData.serverCharacterID = -1;
    GameController* controller = GameController::Inst();
    // Without an end point the target is the customer's own x: the walk lasts 0 s and the node
    // goes straight to the pool.
    const float endX = controller && controller->Endpos ? controller->Endpos->WorldPosition().x
                                                        : selfTrans->WorldPosition().x;
    const float seconds = std::abs(endX - selfTrans->WorldPosition().x) / speed;
    tweener = MoveX(endX, seconds, false);
    sq.Append(tweener);
    engine::Ref<engine::Node> node = selfTrans;
    sq.OnComplete([node] {
        if (node) CharacterMgr::DestroryCharacter(PathMgr::PoolName, *node);
    });
}
