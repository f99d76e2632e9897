#pragma once
// The frame loop. One frame runs, in this order: input; work handed over by other threads and
// finished requests; fixed steps of 0.02 s; start; update; tweens and tasks; late update; layout; draw;
// end-of-frame tasks; destruction. Subsystems that live beside the scene (tasks, tweens, requests,
// layout, drawing) join the stage they belong to.

#include <functional>

namespace engine {

enum class FrameStage { Input, Handover, AfterUpdate, Layout, Draw, EndOfFrame, Count };

namespace Engine {

/// Adds work to a stage of every frame, after the work already there.
void AddToStage(FrameStage stage, std::function<void()> work);
/// Runs one frame of `seconds` real time (capped at 0.1 s). `draw` says whether the draw stage runs.
void Frame(float seconds, bool draw = true);
/// Fixed steps still owed to game time (for tests).
float FixedBacklog();
/// Pauses or resumes the game as a phone does when it goes to the background (the window, the driver).
void SetPaused(bool paused);
/// Something in front of the game holds it paused (a full-screen advert, as a phone's advert activity
/// does): while covered the game stays paused whatever the window does, and goes on when uncovered
/// unless it is also in the background.
void SetCovered(bool covered);
/// Paused by either: game time stands still and every sound is held.
bool Paused();
bool Covered();
void SetFocus(bool focused);
/// Whether the game goes on while its window is not the focused one. Off, losing the focus pauses it
/// like going to the background, and regaining it resumes.
void SetRunInBackground(bool run);
bool RunInBackground();
/// Tells every component the application is quitting (once).
void Quit();
bool Quitting();

}  // namespace Engine

}  // namespace engine
