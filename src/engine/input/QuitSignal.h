#pragma once
// SIGINT and SIGTERM as a request to quit. The handler only sets a flag; the loop (or the window's event
// poll) reads it and quits in good order, so nothing unsafe ever runs inside a signal handler.

namespace engine::QuitSignal {

/// Installs the handlers for SIGINT and SIGTERM (once; later calls do nothing).
void Install();
/// True once a signal has arrived and it has not been taken yet; taking it clears it.
bool Take();
/// True once a signal has arrived, taken or not.
bool Arrived();
/// The game itself asks to quit (a pop-up's exit button): handled as a signal would be.
void Request();

}  // namespace engine::QuitSignal
