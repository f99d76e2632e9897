/*
 * Moves the cup toward smaller x until it passes the end node, pauses it while a video is offered
 * and hides it after the reward. Each crossing starts with Init, and either ending goes through
 * SetActive(false), whose OnDisable calls popoReady on PaoPaoAren.
 */
#include "shop/extras/Naica.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "shop/ShopHooks.h"
#include "shop/extras/PaoPaoAren.h"

ENGINE_COMPONENT(Naica);

void Naica::Describe(engine::Fields& f) {
    f("speed", speed);
}

void Naica::Init(engine::Node* endNode) {
    end = endNode;
    cantouch = true;
    canmove = true;
    if (!bound) {
        selfBtn = GetNode().GetComponent<engine::Button>();
        if (selfBtn) {
            ExtendUtil::ButtonAction(GetNode(), selfBtn.Get(), [this] { ShowView(); });
            // Set only once a button was found, so a later Init looks again.
            bound = true;
        }
    }
}

void Naica::Update() {
    if (!canmove) return;
    engine::Node& node = GetNode();
    // Both positions are local, so the end node must share this node's frame; without an end node
    // the cup hides at once.
    if (!end || node.Position().x < end->Position().x) {
        canmove = false;
        node.SetActive(false);
        return;
    }
    // The speed is per frame at 60 frames a second, whatever the frame rate.
    node.SetPosition(node.Position() - glm::vec2(speed * engine::Time::DeltaTime() * 60, 0));
}

void Naica::OnDisable() {
    if (PaoPaoAren* aren = PaoPaoAren::Inst()) aren->popoReady();
}

void Naica::ShowView() {
    if (!cantouch) return;
    canmove = false;
    CommonActionADData data;
    data.eventType = sEventType::GetGast;
    data.videoRewardCallBackType = VideoRewardCallBackType::Common;
    data.commonAdType = CommonAdType::NULL_;
    const engine::Ref<Naica> self(this);
    data.action = [self] {
        if (!self) return;
        // Blocks further taps until the next Init.
        self->cantouch = false;
        ShopHooks::CheckGuideTask(GuideTaskType::ADGetNaiCha, 1);
        self->GetNode().SetActive(false);
    };
    data.closeAction = [self] {
        if (self) self->canmove = true;
    };
    GameViewTool::Inst()->ShowActionADView(data);
}
