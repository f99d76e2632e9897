/*
 * Drives the simulated Android layer through the same bridge calls the game makes, then checks
 * what comes back. Each test installs a set of options first, since these decide how the later
 * calls answer. Results are read from the call's return value, from hooks that write into local
 * variables, or, for permissions, by asking again after a second install.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/DataPaths.h"
#include "standin/StandinProfile.h"
#include "standin/android/AndroidStandIn.h"
#include "tests/platform/AndroidFixture.h"

namespace {

namespace Bridge = engine::Bridge;

class AndroidStandInTest : public AndroidFixture {};

TEST_F(AndroidStandInTest, TheProfileSwitchesTheLayerOff) {
    std::string error;
    const auto profile =
        standin::LoadProfile(engine::DataPaths::Packaged() / "config" / "standin.json", {}, error);
    ASSERT_TRUE(profile) << error;
    // The patch goes into a copy, so the loaded profile can still show below that its own network
    // setting reads as true.
    nlohmann::json patch = *profile;
    patch["android"]["network"] = false;
    patch["android"]["sdkLevel"] = 29;
    const auto options = standin::android::OptionsFromProfile(patch, folder.Path());
    EXPECT_FALSE(options.network);
    // This key was not patched, so changing its neighbours must leave it as the profile has it.
    EXPECT_TRUE(options.oaidAnswer);
    EXPECT_EQ(options.sdkLevel, 29);
    EXPECT_EQ(standin::android::OptionsFromProfile(*profile, folder.Path()).network, true);

    // No network: WeChat fails, no risk token comes, no advert loads.
    standin::android::Install(options);
    EXPECT_FALSE(standin::android::NetworkAvailable());
    std::string tip;
    ServerHooksUtil::Hooks().showTip = [&](std::string_view text, float) { tip = text; };
    bool authorised = false;
    AndroidMessage::onAuthorizeCode = [&](const std::string&) { authorised = true; };
    Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX");
    Bridge::CallStatic(AndroidClass::WXBridge, "vmpSign", {std::vector<std::uint8_t>{1}});
    const auto activity = AndroidBridge::getActInstance();
    Bridge::Call(activity, "GoReward", {std::string("placement")});
    // Frames run before the checks, so an authorisation arriving a little late would still be
    // caught.
    RunFor(0.1f);
    EXPECT_EQ(tip, "登陆失败");
    EXPECT_FALSE(authorised);
    EXPECT_EQ(Bridge::Call(activity, "isRewardReady").Get<bool>(), false);

    // Consent refused with the network up fails the same way; no advert loaded leaves videos unready.
    Install([](auto& changed) {
        changed.consent = false;
        changed.advertLoaded = false;
    });
    // The first failure left this same text in the variable; without clearing it, the next check
    // would pass even if no new tip came.
    tip.clear();
    Bridge::CallStatic(AndroidClass::WXBridge, "AuthronizeWX");
    RunFor(0.1f);
    EXPECT_EQ(tip, "登陆失败");
    // The earlier activity was fetched under the previous install, so the caches are dropped
    // before asking again.
    AndroidBridge::ResetCaches();
    const auto again = AndroidBridge::getActInstance();
    Bridge::Call(again, "GoInterstitialFull", {std::string("placement")});
    EXPECT_EQ(Bridge::Call(again, "isInterstitialReady").Get<bool>(), false);
}

TEST_F(AndroidStandInTest, ThePhoneStatePermissionIsGrantedWhenAskedUnlessTheProfileDenies) {
    const std::string phone = "android.permission.READ_PHONE_STATE";
    for (const bool allows : {true, false}) {
        SCOPED_TRACE(allows);
        Install([allows](auto& changed) { changed.permission = allows; });
        EXPECT_FALSE(AndroidBridge::HasUserAuthorizedPermission(phone));
        AndroidBridge::RequestUserPermission(phone);
        EXPECT_EQ(AndroidBridge::HasUserAuthorizedPermission(phone), allows);
        // The same phone remembers it at its next start.
        Install([allows](auto& changed) { changed.permission = allows; });
        EXPECT_EQ(AndroidBridge::HasUserAuthorizedPermission(phone), allows);
        // The grant outlasts an install, as the check above shows. If the file stayed, the second
        // pass, with allows false, would start with the permission already granted and fail its
        // first expectation.
        std::filesystem::remove(folder / "standin-phone.json");
    }
}

TEST_F(AndroidStandInTest, AnOverlayTakesTheCallInsteadOfTheDefault) {
    Install();
    int shown = 0;
    standin::android::SetOverlay("showRewardAd", [&](const engine::BridgeArgs&) -> engine::BridgeValue {
        ++shown;
        // An empty value still has to count as a successful call, which the Ok check below relies
        // on.
        return {};
    });
    const auto activity = AndroidBridge::getActInstance();
    EXPECT_TRUE(Bridge::Call(activity, "showRewardAd").Ok());
    EXPECT_EQ(shown, 1);
}

}  // namespace
