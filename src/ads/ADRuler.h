#pragma once
// The game's play rule for the three unasked-for advert kinds: each kind counts its refused offers
// and is shown once the count reaches the server's rate for it, so with rate r every (r+1)-th offer
// shows; showing resets the count. The counters live for the run and are never saved.

#include <functional>

#include "ads/ADBase.h"
#include "model/AdEnums.h"

namespace ADRuler {

/// Refused offers of a kind since its last show; 99 for an unknown kind.
int TypesBack(ADAbout kind);
void AddADTimes(ADAbout kind);
/// The rule itself: args are {kind (ADAbout or int), rate (anything a server value converts from)}.
bool AdRuler(const ADArgs& args);
/// The last full-screen decision; the reward screen skips its interstitial while it holds.
bool& IsShowAll();
/// Registers the rule on the banner, interstitial and full-screen kinds, in that order, and
/// `onConfirmedVideo` to run after every server-confirmed rewarded video (a daily task's step).
void SetADRuler(std::function<void()> onConfirmedVideo);
/// Zeroes the counters and the flag (tests).
void Reset();

}  // namespace ADRuler
