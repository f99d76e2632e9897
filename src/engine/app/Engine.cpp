/*
 * Runs each frame as a fixed sequence of steps and holds the engine's pause, cover, background and
 * quit flags. Work added to a stage is kept and runs again, in the order it was added, whenever
 * Frame reaches that stage. The two causes of a pause are stored apart and joined into one, which
 * is passed on only when it changes.
 */
#include "engine/app/Engine.h"

#include <vector>

#include "engine/audio/SoundPlayer.h"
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
bool background = false;  // the window is minimised or the driver paused
bool covered = false;     // a full-screen advert is in front
bool paused = false;      // either of the two, as last told to the components
bool quitting = false;
bool runInBackground = false;  // the launch turns it on

void RunStage(FrameStage stage) {
    auto& work = stages[static_cast<int>(stage)];
    for (std::size_t i = 0; i < work.size(); ++i) work[i]();
}

/// Tells game time, the sounds and the components when the pause as a whole changes.
void ApplyPause() {
    // If an advert closes while the window is still minimised, `background` keeps this true and
    // nothing resumes.
    const bool pause = background || covered;
    if (pause == paused) return;
    // Stored before anyone is told, so a component that asks Paused() during the broadcast gets
    // the new value.
    paused = pause;
    Time::SetPaused(pause);
    if (pause) {
        SoundPlayer::PauseAll();
    } else {
        SoundPlayer::ResumeAll();
    }
    World::Get().BroadcastPause(pause);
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
    // With a step of 0.02, a backlog of 0.05 runs two steps and carries 0.01 into the next frame.
    // The step must be above zero for the loop to end.
    while (fixedBacklog >= Time::fixedDeltaTime) {
        fixedBacklog -= Time::fixedDeltaTime;
        Time::SetInFixedStep(true);
        world.RunFixedUpdate();
        Time::SetInFixedStep(false);
    }
    world.RunStart();
    world.RunUpdate();
    TweenManager::Tick();
    TaskScheduler::Tick();
    RunStage(FrameStage::AfterUpdate);
    world.RunLateUpdate();
    RunStage(FrameStage::Layout);
    // A frame without drawing still does its layout and end-of-frame work.
    if (draw) {
        world.RunGUI();
        RunStage(FrameStage::Draw);
    }
    TaskScheduler::TickEndOfFrame();
    RunStage(FrameStage::EndOfFrame);
    // Comes after the end-of-frame tasks and stage, so those run before the flush.
    world.FlushDestroyed();
    Input::EndFrame();
}

// After Frame returns, this is less than one fixed step.
float Engine::FixedBacklog() {
    return fixedBacklog;
}

void Engine::SetPaused(bool pause) {
    background = pause;
    ApplyPause();
}

void Engine::SetCovered(bool cover) {
    covered = cover;
    ApplyPause();
}

bool Engine::Paused() {
    return paused;
}

bool Engine::Covered() {
    return covered;
}
void Engine::SetFocus(bool focused) {
    World::Get().BroadcastFocus(focused);
}

void Engine::SetRunInBackground(bool run) {
    runInBackground = run;
}

bool Engine::RunInBackground() {
    return runInBackground;
}

void Engine::Quit() {
    if (quitting) return;
    // Set before the broadcast, so a listener that calls Quit again returns at once and the
    // broadcast goes out a single time.
    quitting = true;
    World::Get().BroadcastQuit();
}

bool Engine::Quitting() {
    return quitting;
}

}  // namespace engine
