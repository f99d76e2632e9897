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

engine::Sprite Look(const std::string& name) {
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
    if (TimeTex) TimeTex->GetNode().SetActive(false);
    BtnImg = GetNode().GetComponent<engine::Image>();
    setImg();
}

void AutoBtn::setImg() {
    if (!BtnImg) return;
    const std::string& name = !StartAuto ? idleSprite : isPanse ? pausedSprite : runningSprite;
    if (engine::Sprite sprite = Look(name)) BtnImg->SetSprite(sprite);
}

bool AutoBtn::CheckAuto() {
    engine::LogInfo("Auto Btn Act isPanse:::: {0}  ", isPanse);
    if (!StartAuto) return false;
    isPanse = !isPanse;
    if (spawn) spawn->Auto(!isPanse);
    setImg();
    return true;
}

void AutoBtn::ADCallBack() {
    isPanse = false;
    MaxTime = 300 + 20 * SkillMgr::Level("5");
    StartAuto = true;
    oneSen = 0;
    if (TimeTex) {
        TimeTex->GetNode().SetActive(true);
        TimeTex->SetText(std::to_string(MaxTime));
    }
    Auto(true);
}

void AutoBtn::Auto(bool isAuto) {
    if (spawn) spawn->Auto(isAuto);
    setImg();
}

void AutoBtn::Update() {
    if (!StartAuto || isPanse) return;
    if (MaxTime <= 0) {
        StartAuto = false;
        Auto(false);
        oneSen = 0;
        GetNode().SetActive(true);
        if (TimeTex) TimeTex->GetNode().SetActive(false);
    } else if (oneSen >= 1) {
        oneSen = 0;
        --MaxTime;
        if (TimeTex) TimeTex->SetText(std::to_string(MaxTime));
    } else {
        oneSen += engine::Time::DeltaTime();
    }
}
