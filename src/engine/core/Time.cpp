/*
 * Keeps two independent clocks in file-wide state. BeginFrame turns the real length of a frame
 * into a scaled and an unscaled step and adds them to running totals, which the getters return
 * until the next frame. The wall clock reads the system at each call and adds an offset, or
 * returns a stored moment while frozen. Only the wall clock is guarded by the mutex.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {
namespace {

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    std::int64_t frame = 0;
    float scale = 1;
    bool paused = false;
    bool inFixedStep = false;  // DeltaTime reads the fixed step's length meanwhile
} frame;

std::mutex clockLock;
bool frozen = false;
double frozenAt = 0;
double offset = 0;

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

float Time::DeltaTime() {
    return frame.inFixedStep ? fixedDeltaTime : frame.delta;
}
void Time::SetInFixedStep(bool inside) {
    frame.inFixedStep = inside;
}
float Time::UnscaledDeltaTime() {
    return frame.unscaledDelta;
}
double Time::GameTime() {
    return frame.gameTime;
}
double Time::UnscaledTime() {
    return frame.unscaledTime;
}
std::int64_t Time::FrameCount() {
    return frame.frame;
}
float Time::TimeScale() {
    return frame.scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    frame.scale = std::max(0.0f, scale);
}
void Time::SetPaused(bool paused) {
    frame.paused = paused;
}
bool Time::Paused() {
    return frame.paused;
}

void Time::BeginFrame(float seconds) {
    const float real = std::clamp(seconds, 0.0f, maxDeltaTime);
    ++frame.frame;
    frame.unscaledDelta = real;
    // At scale 2 a frame of 0.5 s is first cut to 0.1 s and moves the game on by 0.2 s. While
    // paused the step is 0, yet the unscaled time still grows.
    frame.delta = frame.paused ? 0.0f : real * frame.scale;
    frame.unscaledTime += real;
    frame.gameTime += frame.delta;
}

double Clock::Now() {
    const std::lock_guard lock(clockLock);
    return frozen ? frozenAt : SystemNow() + offset;
}

std::int64_t Clock::UnixSeconds() {
    return static_cast<std::int64_t>(Now());
}

void Clock::Freeze(double unixSeconds) {
    const std::lock_guard lock(clockLock);
    frozen = true;
    frozenAt = unixSeconds;
}

void Clock::Advance(double seconds) {
    const std::lock_guard lock(clockLock);
    (frozen ? frozenAt : offset) += seconds;
}

void Clock::Release() {
    const std::lock_guard lock(clockLock);
    frozen = false;
    // Freeze leaves an earlier offset in place, so it has to be cleared here to get back to the
    // plain system time.
    offset = 0;
}

}  // namespace engine
