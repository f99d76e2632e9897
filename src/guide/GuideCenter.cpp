#include "guide/GuideCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "guide/GuideController.h"
#include "guide/GuideFirst.h"
#include "guide/GuideSecond.h"

GuideCenter::GuideCenter(GuideController& controller) : controller(controller) {
    guideStart = std::make_unique<GuideFirst>();
    guideStart->RegisterGuide(*this);
    guideStart->I_mcenter = this;
    guideSecond = std::make_unique<GuideSecond>();
    guideSecond->I_mcenter = this;
    guideSecond->RegisterGuide(*this);
}

GuideCenter::~GuideCenter() {
    ResetCo();
}

void GuideCenter::AddGuide(GuideID id, GuideHandler handler) {
    guideDic.try_emplace(id, std::move(handler));
}

void GuideCenter::AddGuideMsg(int id, std::string text) {
    desDic.try_emplace(id, std::move(text));
}

std::string GuideCenter::GetTipMsg(int id) const {
    const auto found = desDic.find(id);
    return found == desDic.end() ? std::string() : found->second;
}

engine::Task<bool> GuideCenter::DisGuide(int id, std::string msg) {
    const auto found = guideDic.find(static_cast<GuideID>(id));
    if (found == guideDic.end()) {
        engine::LogError("[{}] 不存在此ID ********* 请实例化 IGuide ", id);
        co_return false;
    }
    ResetCo();
    routine = engine::Forget(AwaitTime(), controller.AsOwner());
    const GuideHandler handler = found->second;
    engine::Task<bool> step = handler(std::move(msg));
    const bool done = co_await std::move(step);
    ResetCo();
    co_return done;
}

bool GuideCenter::CheckTimeOut(bool confirmed) const {
    return confirmed || GuideController::GuideTimeOut();
}

void GuideCenter::ResetCo() {
    routine.Stop();
    routine = {};
    waitTime = 0;
}

engine::Task<> GuideCenter::AwaitTime() {
    while (true) {
        co_await engine::EndOfFrame();
        waitTime += engine::Time::DeltaTime();
        if (waitTime > stepTimeOut) {
            GuideController::GuideTimeOut() = true;
            co_return;
        }
    }
}
