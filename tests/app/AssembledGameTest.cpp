// The assembled game: the wiring that the programs install serves every call that a row makes into a
// later one. This process runs with the slots as the game has them (no test fills them), so a slot
// that the wiring forgets shows here by name, as it would stop the game's start.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Hooks.h"
#include "framework/Wiring.h"
#include "standin/android/AndroidStandIn.h"
#include "tests/support/StandinGame.h"

namespace {

TEST(AssembledGame, EveryCallIntoALaterRowIsServed) {
    const TempFolder folder;
    const auto server = StartStandinGame(folder);
    ASSERT_TRUE(server);
    standin::android::Install(
        standin::android::OptionsFromProfile(nlohmann::json::object(), folder / "game"));
    // Before the wiring the sets are there and empty: the check sees them.
    EXPECT_THAT(Wiring::Sets(),
                testing::IsSupersetOf({"GameFlowHooks", "ServerHooks", "GuideHooks", "PopUpHooks.hideBanner",
                                       "PopUpHooks.recordEvent", "WebViewHost.hideBanner",
                                       "PrivacyAgreementView.quit"}));
    EXPECT_THAT(Wiring::Missing(), testing::Contains("GameViewHooks.getGuideTaskReward"));

    app::InstallHooks(server->BaseUrl());
    EXPECT_THAT(Wiring::Missing(), testing::IsEmpty());
    standin::android::Uninstall();
}

}  // namespace
