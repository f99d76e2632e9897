/*
 * Sets a line on its lane, moves it each fixed step and returns it to the machine at the end. Two
 * flags keep apart moving and being in use, so a paused line stays reserved.
 */
#include "economy/records/Barrage.h"

#include "economy/records/BarrageMachine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"

ENGINE_COMPONENT(Barrage);

void Barrage::Describe(engine::Fields& f) {
    f("Msg", Msg)("Speed", Speed);
}

void Barrage::Init(const std::string& Name, int Money, engine::Node* startpos, float end) {
    endpos = end;
    StartPos = startpos;
    // Without a start node the line begins from its previous PosX and PosY.
    if (startpos) {
        PosX = startpos->Position().x;
        PosY = startpos->Position().y;
    }
    GetNode().SetPosition({PosX, PosY});
    if (Msg) Msg->SetText(Name + "提现了" + ExtendUtil::ToMoney(Money, true, 100));
    isStartMove = true;
    GetNode().SetActive(true);
    isUsed = true;
}

void Barrage::FixedUpdate() {
    if (!isStartMove) return;
    PosX -= Speed;
    GetNode().SetPosition({PosX, PosY});
    if (PosX <= endpos) Finish();
}

void Barrage::Finish() {
    isStartMove = false;
    // Cleared before the machine is told, because the machine counts this line as reusable and
    // finds such lines by this flag.
    isUsed = false;
    GetNode().SetActive(false);
    if (BarrageMachine* machine =
            GetNode().Parent() ? GetNode().Parent()->GetComponent<BarrageMachine>() : nullptr)
        machine->LineFinished(StartPos.Get());
    StartPos = nullptr;
}
