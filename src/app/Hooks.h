#pragma once
// The calls that earlier rows make into later ones go through slots (framework/Wiring.h); they are all
// filled here, in one place, and the game does not start while any is empty.

#include <string>

namespace app {

/// Fills every slot; `outsideServices` is the base address of the stand-in's outside services, empty
/// when there are none (offline).
void InstallHooks(const std::string& outsideServices);

}  // namespace app
