/*
 * Gives each play call a base version that ignores the animation names and passes on only the
 * request to stop a running loop.
 */
#include "ui/LumoAnimationSystemBase.h"

#include "engine/task/Waits.h"

namespace LumoGame {

void AnimationSystemBase::Play(const std::string&, const std::string&, bool, bool closeSwitch) {
    CloseSwitch(closeSwitch);
}
void AnimationSystemBase::Play(const std::string&, bool, bool closeSwitch) {
    CloseSwitch(closeSwitch);
}
void AnimationSystemBase::Play(const std::string&, bool, bool, bool closeSwitch) {
    CloseSwitch(closeSwitch);
}
void AnimationSystemBase::Play(const std::string&, bool, bool, std::function<void()>, bool closeSwitch) {
    CloseSwitch(closeSwitch);
}

engine::Task<> AnimationSystemBase::PlayAsync(std::string, std::string, bool closeSwitch) {
    CloseSwitch(closeSwitch);
    // Makes the function a coroutine, so callers can await it although nothing is played.
    co_await engine::Seconds(0);
}

}  // namespace LumoGame
