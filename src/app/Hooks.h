#pragma once
// The calls that earlier rows make into later ones go through slots (framework/Wiring.h); they are all
// filled here, in one place, and the game does not start while any is empty.

#include <string>

namespace app {

/// Fills every slot; `outsideServices` is the base address of the stand-in's outside services, empty
/// when there are none (offline).
void InstallHooks(const std::string& outsideServices);

/// The part of InstallHooks whose calls the lower rows serve by themselves: tips, pop-ups and the view
/// freeze through the view manager, the quits, the guide check from the client record, the video's
/// state and play through the advert manager, the bundle loader. The tests of one part install these
/// and put their own fakes or idle calls in the rest.
void InstallBaseServices();

}  // namespace app
