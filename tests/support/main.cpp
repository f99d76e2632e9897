// The game keeps process-wide singletons, so every test runs in a process of its own. CTest asks for one
// test at a time; when several are selected by hand, this program starts itself once for each.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Hooks.h"
#include "engine/input/QuitSignal.h"
#include "framework/Wiring.h"
#include "platform/PrivacyAgreementView.h"
#include "screens/ScreenHooks.h"
#include "server/ServerHooks.h"

namespace {

/// What a test of one part runs against: the lower rows' own services where a slot's call can be
/// served without the rest of the game (app::InstallBaseServices: tips and pop-ups through the view
/// manager, the guide's check from the client record, videos through the advert manager), a local
/// network, quits that end the run, and a call that does nothing for every other slot, unless the test
/// puts its own fake in.
void PartWiring() {
    app::InstallBaseServices();
    ServerHooksUtil::Hooks().netType = [] { return 2; };
    PrivacyAgreementView::SetQuitHook([] { engine::QuitSignal::Request(); });
    ScreenHooksUtil::Hooks().quitGame = [] { engine::QuitSignal::Request(); };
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
