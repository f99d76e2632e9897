#pragma once
// What the simulated phone puts over the game: the WeChat consent sheet, the permission dialog, rewarded
// videos, interstitial, full-screen and banner adverts, the share sheet, the installer, the browser and
// the floating window. Each is a node
// "StandIn/<Name>" on a canvas of its own above every screen, with an "Ok" button and, where the player
// can decline, "Cancel", so that a player (or the driver) answers it by tapping. Full-screen adverts
// pause the game as they do on a phone. The game host installs them; tests of the layer's immediate
// answers leave them out.

namespace standin::android {

/// Seconds a rewarded video plays before it offers its reward.
inline constexpr float videoSeconds = 3;

/// Takes the layer's consent, advert, share and installer calls with overlays and shows the floating
/// window while the layer says it floats (after Install, which forgets them).
void InstallOverlays();

/// Shows `url` on the phone's browser sheet, "StandIn/Browser", instead of opening it (the driver).
void OpenInBrowser(const std::string& url);

}  // namespace standin::android
