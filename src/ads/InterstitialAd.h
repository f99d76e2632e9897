#pragma once
// The interstitial advert: offered by the reward screen, shown when the play rule says so (without
// asking whether one is loaded: that is the phone layer's matter), otherwise loaded if none is ready.
// Its listener reports the show and at most one click per shown advert to the server.

#include <memory>

#include "ads/ADBase.h"
#include "engine/platform/Bridge.h"

class InterstitialAd : public ADBase {
public:
    /// An interstitial is on screen.
    bool isInterstitialAdShow = false;
    /// The click of the advert on screen has been reported.
    bool thisADisClick = false;

    /// An offer: nothing unless adverts are open; an error line before any rule is registered.
    void ShowIntersitial(const ADArgs& args);
    /// Shows without asking the rule.
    void ShowInt();
    void loadInterstitialAd();

    // What the phone layer's listener (onInterstitialFullShow, Click, Closed) does, on the main thread.
    void OnShow();
    void OnClick();
    void OnClosed();

protected:
    void InitAD() override;
};
