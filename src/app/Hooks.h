#pragma once
// The few calls that earlier rows make into later ones (showing a tip, quitting, the outside services'
// addresses) are hooks; they are all set here, in one place.

#include <string>

namespace app {

/// Sets every hook; `outsideServices` is the base address of the stand-in's outside services, empty
/// when there are none (offline).
void InstallHooks(const std::string& outsideServices);

}  // namespace app
