#pragma once
// Game time, wall time and frame counting. One clock serves the whole process; tests and the driver
// set it instead of reading the system clock.

#include <cstdint>

namespace engine {

/// Frame timing, set by the engine at the start of each frame.
namespace Time {

inline constexpr float fixedDeltaTime = 0.02f;  // seconds per fixed step
inline constexpr float maxDeltaTime = 0.1f;     // a longer frame is cut to this

/// Seconds of game time of this frame (scaled, zero while paused); inside a fixed step, the step's
/// length.
float DeltaTime();
/// Seconds of this frame regardless of the time scale.
float UnscaledDeltaTime();
/// Game seconds since start (scaled).
double GameTime();
/// Seconds since start regardless of the time scale.
double UnscaledTime();
/// Number of the current frame, from 0.
std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);
/// While paused (the application in the background), game time stands still whatever the scale.
void SetPaused(bool paused);
bool Paused();

/// Set by the engine around fixed steps: inside one, DeltaTime gives the step's length.
void SetInFixedStep(bool inside);
/// Called by the engine loop: advances the frame by `seconds` of real time.
void BeginFrame(float seconds);

}  // namespace Time

/// Wall clock, in Unix seconds. The real clock unless a test or the driver has taken it over.
namespace Clock {

/// Unix time in seconds with fractions.
double Now();
/// Whole Unix seconds.
std::int64_t UnixSeconds();
/// Takes the clock over at the given Unix time; from then on only Advance moves it.
void Freeze(double unixSeconds);
/// Moves a frozen clock on; on the real clock adds a lasting offset.
void Advance(double seconds);
/// Back to the system clock.
void Release();

}  // namespace Clock

}  // namespace engine
