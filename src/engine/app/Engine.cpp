#include "engine/app/Engine.h"

#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

std::vector<std::function<void()>> stages[static_cast<int>(FrameStage::Count)];
float fixedBacklog = 0;
bool paused = false;
bool quitting = false;

void RunStage(FrameStage stage) {
    auto& work = stages[static_cast<int>(stage)];
    for (std::size_t i = 0; i < work.size(); ++i) work[i]();
}

}  // namespace

void Engine::AddToStage(FrameStage stage, std::function<void()> work) {
    stages[static_cast<int>(stage)].push_back(std::move(work));
}

void Engine::Frame(float seconds, bool draw) {
    Time::BeginFrame(seconds);
    World& world = World::Get();
    RunStage(FrameStage::Input);
    MainThread::Drain();
    SceneManager::Poll();
    WebRequests::Poll();
    RunStage(FrameStage::Handover);
    fixedBacklog += Time::DeltaTime();
    while (fixedBacklog >= Time::fixedDeltaTime) {
        fixedBacklog -= Time::fixedDeltaTime;
        world.RunFixedUpdate();
    }
    world.RunStart();
    world.RunUpdate();
    TweenManager::Tick();
    TaskScheduler::Tick();
    RunStage(FrameStage::AfterUpdate);
    world.RunLateUpdate();
    RunStage(FrameStage::Layout);
    if (draw) {
        world.RunGUI();
        RunStage(FrameStage::Draw);
    }
    TaskScheduler::TickEndOfFrame();
    RunStage(FrameStage::EndOfFrame);
    world.FlushDestroyed();
    Input::EndFrame();
}

float Engine::FixedBacklog() {
    return fixedBacklog;
}

void Engine::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    Time::SetPaused(pause);
    World::Get().BroadcastPause(pause);
}

bool Engine::Paused() {
    return paused;
}
void Engine::SetFocus(bool focused) {
    World::Get().BroadcastFocus(focused);
}

void Engine::Quit() {
    if (quitting) return;
    quitting = true;
    World::Get().BroadcastQuit();
}

bool Engine::Quitting() {
    return quitting;
}

}  // namespace engine
