/*
 * Turns SIGINT, SIGTERM and the game's own request into two flags; Take clears pending, while
 * arrived stays set.
 */
#include "engine/input/QuitSignal.h"

#include <atomic>

#include <signal.h>

namespace engine {

namespace {

volatile sig_atomic_t pending = 0;
volatile sig_atomic_t arrived = 0;
std::atomic<bool> installed{false};

void OnQuitSignal(int) {
    pending = 1;
    arrived = 1;
}

}  // namespace

void QuitSignal::Install() {
    // The exchange lets one caller through, even with several threads.
    if (installed.exchange(true)) return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Take() {
    if (!pending) return false;
    pending = 0;
    return true;
}

bool QuitSignal::Arrived() {
    return arrived != 0;
}

void QuitSignal::Request() {
    OnQuitSignal(SIGTERM);
}

}  // namespace engine
