// The game keeps process-wide singletons, so every test runs in a process of its own. CTest asks for one
// test at a time; when several are selected by hand, this program starts itself once for each.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ads/ADMgr.h"
#include "ads/RewardAd.h"
#include "app/HotUpdateWiring.h"
#include "engine/input/QuitSignal.h"
#include "flow/GameFlowHooks.h"
#include "framework/Global.h"
#include "framework/Wiring.h"
#include "persistence/DataSaveUtil.h"
#include "platform/PrivacyAgreementView.h"
#include "platform/SMRZViewUtil.h"
#include "screens/ADPromptHooks.h"
#include "screens/ScreenHooks.h"
#include "server/OutsideRequest.h"
#include "server/ServerHooks.h"
#include "ui/PopUpHooks.h"
#include "ui/PopUpWin.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

/// What a test of one part runs against: the lower rows' own services where a slot's call can be
/// served without the rest of the game (tips and pop-ups through the view manager, the guide's check
/// from the client record, videos through the advert manager), and a call that does nothing for
/// every other slot, unless the test puts its own fake in.
void PartWiring() {
    ServerHooks& server = ServerHooksUtil::Hooks();
    server.showTip = [](std::string_view text, float seconds) { UIManager::Inst()->ShowTip(text, seconds); };
    server.showPopUp = [](const PopUpData& popUp) { PopUpWin::ShowServerPopUp(popUp); };
    server.freezeViews = [] { UIManager::Inst()->SetIson(false); };
    server.guideFinished = [] { return Global::userData.cUserData.gMainTaskProgress == 1; };
    server.netType = [] { return 2; };
    server.videoRequestId = [] { return RewardAd::Current().id; };
    server.videoSource = [] { return RewardAd::Current().adSource; };
    server.videoId = [] { return RewardAd::Current().videoID; };
    server.loadRewardVideo = RewardAd::loadVideo;
    server.showRewardVideo = RewardAd::Show;
    DataSaveUtil::SetGuideCheck([] { return Global::userData.cUserData.gMainTaskProgress == 1; });
    OutsideRequest::SetTipHandler(
        [](const std::string& text, float seconds) { UIManager::Inst()->ShowTip(text, seconds); });
    GameFlow::Hooks().showTip = [](std::string_view text, float seconds) {
        UIManager::Inst()->ShowTip(text, seconds);
    };
    GameFlow::Hooks().quitApplication = [] { engine::QuitSignal::Request(); };
    ADPrompt::Hooks().playAD = [](sEventType type, VideoRewardCallBackType back, RewardCallBack done) {
        return ADMgr::PlayAD(type, back, std::move(done));
    };
    PopUpHooks::SetQuitApplication([] { engine::QuitSignal::Request(); });
    PrivacyAgreementView::SetQuitHook([] { engine::QuitSignal::Request(); });
    SMRZViewUtil::GetHooks().hideView = [] { UIManager::Inst()->HideView(ViewPathInit::SMRZWinPath); };
    ScreenHooksUtil::Hooks().quitGame = [] { engine::QuitSignal::Request(); };
    app::InstallHotUpdateHooks();  // the bundle loader for the launch's load type
    Wiring::IdleAll();
}

const std::string self = std::filesystem::read_symlink("/proc/self/exe");

std::vector<std::string> TestsMatching(const std::string& filter) {
    const std::string command = fmt::format("'{}' --gtest_list_tests --gtest_filter='{}'", self, filter);
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> tests;
    std::string suite;
    for (char line[4096]; listing && std::fgets(line, sizeof line, listing.get());) {
        const bool isTest = line[0] == ' ';
        const std::string_view text = line + (isTest ? 2 : 0);
        const std::string name(text.substr(0, text.find_first_of(" \n")));
        if (isTest) {
            tests.push_back(suite + name);
        } else {
            suite = name;
        }
    }
    return tests;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::string filter = GTEST_FLAG_GET(filter);
    // Each test plays one part of the game without the rest: a call into a part it does not install
    // does nothing, unless the test puts its own fake in. The tests of the assembled game see the slots
    // as the game does, filled by nothing but its wiring.
    if (!filter.starts_with("AssembledGame")) PartWiring();
    if (GTEST_FLAG_GET(list_tests) || filter.find_first_of("*?:-") == std::string::npos)
        return RUN_ALL_TESTS();

    const std::vector<std::string> tests = TestsMatching(filter);
    std::size_t failed = 0;
    for (const std::string& test : tests) {
        const std::string command = fmt::format("'{}' --gtest_brief=1 --gtest_filter='{}'", self, test);
        if (std::system(command.c_str()) == 0) continue;
        fmt::print(stderr, "FAILED: {}\n", test);
        ++failed;
    }
    fmt::print("{} passed, {} failed\n", tests.size() - failed, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
