#include <gtest/gtest.h>

#include "ads/InterstitialAd.h"
#include "engine/scene/Scene.h"
#include "model/GameConfigSheet.h"
#include "tests/ads/ADFixture.h"
#include "ui/PopUpWin.h"

namespace {

class UnaskedAdsTest : public ADFixture {
protected:
    void SetUp() override {
        ADFixture::SetUp();
        ADRuler::SetADRuler([] {});
        calls.clear();  // the loads made at start and registration
    }

    /// The banner rule's arguments with this rate.
    static ADArgs BannerArgs(int rate = 0) { return {ADAbout::Banner, rate}; }
};

TEST_F(UnaskedAdsTest, BannersAlternateLongAndMidAndGoTopOrBottomByRate) {
    BannerMgr& banners = ADMgr::Banners();
    banners.isBannerReady = true;
    struct Case {
        int topRate;
        int height;
        BannerPos pos;
        int sideArg;  // showBannerAd's first argument
    };
    const Case cases[] = {
        {10, 720, BannerPos::Top, 1}, {0, 540, BannerPos::Bottom, 0}, {10, 720, BannerPos::Top, 1}};
    for (const Case& c : cases) {
        calls.clear();
        Global::gameConfig.cTopBannerRate = c.topRate;
        const BannerPlacement placement = ADMgr::PlayBannerWithLongORMid(BannerArgs());
        EXPECT_EQ(placement.height, c.height);
        EXPECT_EQ(placement.pos, c.pos);
        ASSERT_EQ(Count("showBannerAd"), 1);
        EXPECT_EQ(std::get<int>(calls.back().args[0]), c.sideArg);
        EXPECT_EQ(std::get<int>(calls.back().args[1]), c.height);
    }
    // A mid request in between does not disturb the turn; one not ready loads instead of showing.
    EXPECT_EQ(ADMgr::SwitchBannerWithMid(BannerArgs()).height, 540);
    banners.isBannerReady = false;
    calls.clear();
    EXPECT_EQ(ADMgr::PlayBannerWithLongORMid(BannerArgs()).height, 540);
    EXPECT_EQ(Count("showBannerAd"), 0);
    ASSERT_EQ(Count("GoBanner"), 1);
    EXPECT_EQ(std::get<std::string>(calls.back().args[0]), "bMid");
}

TEST_F(UnaskedAdsTest, NoBannerBeforeTheGuideUnderAPopUpOrWhenTheRuleRefuses) {
    ADMgr::Banners().isBannerReady = true;
    const auto expectNone = [&](const BannerPlacement& placement) {
        EXPECT_EQ(placement.height, 0);
        EXPECT_EQ(placement.pos, BannerPos::None);
    };
    guideFinished = false;
    expectNone(ADMgr::PlayBannerWithLongORMid(BannerArgs()));
    guideFinished = true;
    PopUpWin::IsShow = true;
    expectNone(ADMgr::PlayBannerWithLongORMid(BannerArgs()));
    PopUpWin::IsShow = false;
    expectNone(ADMgr::PlayBannerWithLongORMid(BannerArgs(1)));  // rate 1: the first offer is refused
    EXPECT_EQ(Count("showBannerAd"), 0);
    EXPECT_EQ(ADMgr::PlayBannerWithLongORMid(BannerArgs(1)).height, 720);  // the second shows
}

TEST_F(UnaskedAdsTest, ThePanelMovesOnlyOnceTheBannerIsReportedAndTheHideReloads) {
    Global::gameConfig.cTopBannerRate = 0;
    engine::Node& panel = engine::SceneManager::Active().AddRoot("panel");
    panel.SetPosition({40, 0});
    const BannerPlacement placement = ADMgr::PlayBannerWithLongORMid(BannerArgs(), &panel, 200);
    EXPECT_EQ(placement.pos, BannerPos::Bottom);
    Run([] { return false; }, 0.3);
    EXPECT_EQ(panel.Position(), glm::vec2(40, 0));

    FromOtherThread("setGameCallBackMyBanner", "showAD");
    Run([&] { return panel.Position().y != 0; }, 0.3);
    EXPECT_EQ(panel.Position(), glm::vec2(40, -200));  // anchored to the top, y negated
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 1);
    calls.clear();
    ADMgr::HideBanner(true);
    EXPECT_EQ(Count("clearStatus"), 1);
    EXPECT_EQ(Count("GoBanner"), 1);  // the kind shown is loaded again
    EXPECT_FALSE(ADMgr::Banners().BannerIsShow);
}

// A prompt closed before its banner is reported on screen leaves no banner behind: the hide waits for
// the banner and takes it away as it arrives.
TEST_F(UnaskedAdsTest, AHideBeforeTheBannerArrivesTakesItAwayAsItComes) {
    Global::gameConfig.cTopBannerRate = 0;
    engine::Node& panel = engine::SceneManager::Active().AddRoot("panel");
    ADMgr::PlayBannerWithLongORMid(BannerArgs(), &panel, 200);
    Run([] { return false; }, 0.3);
    ADMgr::HideBanner(true);
    EXPECT_EQ(Count("clearStatus"), 0);  // nothing on screen yet
    FromOtherThread("setGameCallBackMyBanner", "showAD");
    Run([&] { return Count("clearStatus") == 1; }, 0.5);
    EXPECT_EQ(Count("clearStatus"), 1);
    EXPECT_FALSE(ADMgr::Banners().BannerIsShow);
    Run([] { return false; }, 0.3);
    EXPECT_EQ(panel.Position(), glm::vec2(0, 0));  // the closed prompt's panel stays where it was
}

// A panel in the middle of a screen, anchored at the top edge by a bottom banner, would hang half off
// the screen: it is kept whole, its top (a ribbon above it included) at the screen's top.
TEST_F(UnaskedAdsTest, AMovedPanelStaysWholeOnTheScreen) {
    Global::gameConfig.cTopBannerRate = 0;
    engine::Node& screen = engine::SceneManager::Active().AddRoot("screen");
    screen.SetSize({1080, 1920});
    engine::Node& panel = screen.AddChild("panel");
    panel.SetSize({800, 700});
    panel.AddChild("ribbon").SetPosition({0, 380});  // a child rising 30 above the panel
    panel.Find("ribbon")->SetSize({400, 60});
    ADMgr::PlayBannerWithLongORMid(BannerArgs(), &panel, 0);
    FromOtherThread("setGameCallBackMyBanner", "showAD");
    Run([&] { return panel.Position().y != 0; }, 0.3);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 1);
    EXPECT_FLOAT_EQ(panel.Position().y, -410);
}

TEST_F(UnaskedAdsTest, InterstitialAndFullScreenShowEveryRatePlusOnethOffer) {
    Global::gameConfig.cNormalSellInterADRate = 2;
    std::vector<int> shownAt;
    for (int offer = 1; offer <= 6; ++offer) {
        ADMgr::PlayADInt({ADAbout::SallInt, Global::gameConfig.cNormalSellInterADRate});
        if (Count("showInterFullAd") > static_cast<int>(shownAt.size())) shownAt.push_back(offer);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
    EXPECT_EQ(ADRuler::TypesBack(ADAbout::SallInt), 0);

    // A missing rate shows every full-screen offer and says so for the reward screen.
    for (int offer = 1; offer <= 3; ++offer) ADMgr::PlayADQuanpin({ADAbout::AllSercen, ServerValue()});
    EXPECT_EQ(Count("showInterFullAd2"), 3);
    EXPECT_TRUE(ADRuler::IsShowAll());

    // Refused offers load when nothing is ready; offers before the guide or while the server forbids
    // adverts are ignored and not counted.
    interReady = false;
    calls.clear();
    ADMgr::PlayADInt({ADAbout::SallInt, 2});
    EXPECT_EQ(Count("GoInterstitialFull"), 1);
    guideFinished = false;
    ADMgr::PlayADInt({ADAbout::SallInt, 2});
    guideFinished = true;
    Global::userData.sUserData.InterStatus = 0;
    ADMgr::PlayADInt({ADAbout::SallInt, 2});
    EXPECT_EQ(ADRuler::TypesBack(ADAbout::SallInt), 1);
    EXPECT_EQ(Count("isInterstitialReady"), 1);
}

TEST_F(UnaskedAdsTest, ClicksAreReportedOncePerShownAdvert) {
    for (int show = 0; show < 2; ++show) {
        FromOtherThread("setGameCallBackInterstitial", "onInterstitialFullShow");
        FromOtherThread("setGameCallBackInterstitial", "onInterstitialFullClick");
        FromOtherThread("setGameCallBackInterstitial", "onInterstitialFullClick");
        FromOtherThread("setGameCallBackMyBanner", "showAD");
        FromOtherThread("setGameCallBackBanner", "onAdClicked");
        FromOtherThread("setGameCallBackBanner", "onAdClicked");
        engine::MainThread::Drain();
    }
    EXPECT_TRUE(ADMgr::Interstitial().isInterstitialAdShow);
    FromOtherThread("setGameCallBackInterstitial", "onInterstitialFullClosed");
    Settle();
    EXPECT_FALSE(ADMgr::Interstitial().isInterstitialAdShow);
    EXPECT_EQ(Count("GoInterstitialFull"), 1);
    EXPECT_EQ(Arrived("/QAV", "OnInterAdClick"), 2);
    EXPECT_EQ(Arrived("/QAV", "OnInterAdShow"), 2);
    EXPECT_EQ(Arrived("/QAV", "OnBannerAdClick"), 2);
    EXPECT_EQ(Arrived("/QAV", "OnBannerAdShow"), 2);
}

// The placements' load flags start set; a failed load sets its own again, and only configured ones.
TEST_F(UnaskedAdsTest, BannerLoadFlagsAndTheDirectShows) {
    BannerMgr& banners = ADMgr::Banners();
    EXPECT_TRUE(banners.CheckBannerLoadCompleted("bMid"));
    EXPECT_FALSE(banners.CheckBannerLoadCompleted("unknown"));
    banners.SetBannerLoadCompleted("bMid", false);
    banners.SetBannerLoadCompleted("unknown", true);
    EXPECT_FALSE(banners.CheckBannerLoadCompleted("bMid"));
    EXPECT_FALSE(banners.CheckBannerLoadCompleted("unknown"));
    banners.BannerCallbackOnAdLoadFail("bMid", 3, "no fill");
    EXPECT_TRUE(banners.CheckBannerLoadCompleted("bMid"));

    calls.clear();
    banners.ShowTopBanner(BannerHeightType::Long);
    banners.ShowBottomBanner(BannerHeightType::Mid);
    ASSERT_EQ(Count("showBannerAd"), 2);
    EXPECT_EQ(calls[0].args, (engine::BridgeArgs{1, 720}));
    EXPECT_EQ(calls[1].args, (engine::BridgeArgs{0, 540}));
}

}  // namespace
