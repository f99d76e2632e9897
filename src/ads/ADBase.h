#pragma once
// The common part of the adverts the player does not ask for (interstitial, full screen, banner): a
// pluggable play rule that decides whether an offered advert is shown, and a clear rule run just
// before one is shown. The rule sees the first few of the offer's arguments (how many is fixed when
// it is registered). Also the server record's switches that allow these adverts at all.

#include <any>
#include <functional>
#include <vector>

/// The arguments of an offer, such as {ADAbout::Banner, rate}.
using ADArgs = std::vector<std::any>;
using ADPlayRule = std::function<bool(const ADArgs& args)>;
using ADClearRule = std::function<void()>;

class ADBase {
public:
    virtual ~ADBase() = default;

    /// Stores the rules; `playArgs` (0 to 3) is how many of an offer's arguments the play rule sees.
    /// The first registration of an object calls InitAD; a later one only replaces the rules.
    void SetADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs = 2);
    bool IsInitListener() const { return isInitListener; }

    /// Interstitial and full-screen adverts: the user record exists and its InterStatus is 1.
    static bool Open();
    /// Banners: the user record exists, no server pop-up is open and its BannerStatus is 1.
    static bool OpenBanner();
    /// The guide is over (adverts wait for it).
    static bool GuideFinished();

protected:
    /// Called on the first registration (kinds load their first advert here).
    virtual void InitAD() {}
    /// The play rule's verdict on an offer; false for an unusable argument count.
    bool CheckPlayRule(const ADArgs& args) const;
    void RunClearRule() const;

private:
    ADPlayRule playRule;
    ADClearRule clearRule;
    int playType = 0;
    bool isInitListener = false;
};
