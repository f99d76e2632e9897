/*
 * Times a spell of auto-serve and switches it on the service button. Init binds the nodes,
 * ADCallBack starts the spell, CheckAuto pauses or resumes it, and Update counts it down and ends
 * it. StartAuto and isPanse together decide the look and the text, so they are set before setImg
 * and ShowCount are called.
 */
#include "shop/service/AutoBtn.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utils.h"
#include "shop/service/SpawnCharacterBtn.h"
#include "shop/skills/SkillMgr.h"

ENGINE_COMPONENT(AutoBtn);

namespace {

/// A look by sprite name: the baked sprites first, then the game's atlas; none for no name.
engine::Sprite Look(const std::string& name) {
    if (name.empty()) return {};
    if (engine::Sprite sprite = engine::Sprites::Find(name)) return sprite;
    return Utils::atlas().GetSprite(name);
}

}  // namespace

void AutoBtn::Describe(engine::Fields& f) {
    f("idleSprite", idleSprite)("pausedSprite", pausedSprite)("runningSprite", runningSprite);
}

void AutoBtn::Init(SpawnCharacterBtn* spawnBtn) {
    spawn = spawnBtn;
    TimeTex = GetNode().FindComponent<engine::Text>("Text");
    ownText = static_cast<bool>(TimeTex);
    if (!TimeTex) TimeTex = GetNode().FindComponent<engine::Text>("label/Text");
    // The label's word is stored before ShowCount runs, since a borrowed label is overwritten by
    // the countdown.
    if (TimeTex) idleText = TimeTex->GetText();
    ShowCount(false);
    // The look is the picture on the round button when it has one, the button itself otherwise.
    BtnImg = GetNode().FindComponent<engine::Image>("icon");
    if (!BtnImg) BtnImg = GetNode().GetComponent<engine::Image>();
    setImg();
}

void AutoBtn::setImg() {
    if (!BtnImg) return;
    const std::string& name = !StartAuto ? idleSprite : isPanse ? pausedSprite : runningSprite;
    // An empty name or an unknown sprite leaves the present picture in place.
    if (engine::Sprite sprite = Look(name)) BtnImg->SetSprite(sprite);
}

bool AutoBtn::CheckAuto() {
    engine::LogInfo("Auto Btn Act isPanse:::: {0}  ", isPanse);
    if (!StartAuto) return false;
    isPanse = !isPanse;
    // isPanse has just been flipped, so the first tap passes false and stops the service button,
    // and the next one passes true.
    if (spawn) spawn->Auto(!isPanse);
    ShowCount(true);
    setImg();
    return true;
}

void AutoBtn::ADCallBack() {
    isPanse = false;
    // Level 3 gives 300 + 60 = 360 s. The time is set and not added, so a payout during a spell
    // starts it afresh.
    MaxTime = 300 + 20 * SkillMgr::Level("5");
    StartAuto = true;
    oneSen = 0;
    ShowCount(true);
    Auto(true);
}

void AutoBtn::Auto(bool isAuto) {
    if (spawn) spawn->Auto(isAuto);
    setImg();
}

void AutoBtn::Update() {
    if (!StartAuto || isPanse) return;
    if (MaxTime <= 0) {
        // Cleared before Auto(false), whose setImg would otherwise still pick the running look.
        StartAuto = false;
        Auto(false);
        oneSen = 0;
        GetNode().SetActive(true);
        ShowCount(false);
    } else if (oneSen >= 1) {
        // A second is taken off on the frame after oneSen reaches 1. When MaxTime gets to 0 the
        // text shows "0s", and the next frame ends the spell.
        oneSen = 0;
        --MaxTime;
        ShowCount(true);
    } else {
        oneSen += engine::Time::DeltaTime();
    }
}

void AutoBtn::ShowCount(bool running) {
    if (!TimeTex) return;
    if (ownText) TimeTex->GetNode().SetActive(running);
    if (!running) {
        TimeTex->SetText(ownText ? std::string() : idleText);
    } else {
        TimeTex->SetText(isPanse ? std::string("暂停") : std::to_string(MaxTime) + "s");
    }
}
