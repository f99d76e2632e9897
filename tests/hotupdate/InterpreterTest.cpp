// The interpreter host with the published sample and a test assembly: the signature gate, failures
// inside interpreted code, the component redirections, handed delegates and the bridge's events.

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/scene/Scene.h"
#include "hotupdate/BehaviourAdapter.h"
#include "hotupdate/HotSignature.h"
#include "hotupdate/ILBehaviourBridge.h"
#include "hotupdate/InterpreterDomain.h"
#include "hotupdate/RoutineAdapter.h"
#include "hotupdate/UIGraphicAdapter.h"
#include "tests/hotupdate/HotFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    return {text.begin(), text.end()};
}

fs::path Built(const std::string& name) {
    return engine::DataPaths::Packaged().parent_path().parent_path() / "hot" / name;
}

class InterpreterTest : public HotFixture {
protected:
    void TearDown() override {
        engine::EngineLog::SetCallback({});
        // Back to the build's key, whatever a test set.
        HotSignature::ForgetPublicKey();
        EXPECT_TRUE(HotSignature::PublicKey());
        HotFixture::TearDown();
    }
    /// Keeps every logged line from now on.
    void CaptureLog() {
        engine::EngineLog::SetCallback(
            [this](engine::LogType, const std::string& message, const std::string&) {
                std::lock_guard hold(lock);
                lines.push_back(message);
            });
    }
    std::vector<std::string> Lines() {
        engine::EngineLog::Flush();
        std::lock_guard hold(lock);
        return lines;
    }
    std::mutex lock;
    std::vector<std::string> lines;
    /// Starts a domain on these bytes; true when the assembly loaded.
    static bool Start(const std::vector<std::uint8_t>& bytes) {
        return ILBehaviourBridge::OnStartILInterpreter(bytes, std::nullopt);
    }
};

TEST_F(InterpreterTest, UnsignedTamperedOrTruncatedBytesAreNeitherDecipheredNorRun) {
    const std::vector<std::uint8_t> good = Bytes(engine::DataPaths::Packaged() / "HotQuill.bytes");
    ASSERT_GT(good.size(), 200u);
    std::vector<std::uint8_t> body = good, signature = good;
    body[body.size() - 40] ^= 0x01;
    signature[10] ^= 0x80;
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"unsigned", Bytes(Built("FaultyQuill.dll"))},
        {"tampered body", body},
        {"tampered signature", signature},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"too short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
        {"empty", {}},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(HotSignature::Open(bytes, error)) << what;
        EXPECT_EQ(error.find("decipher"), std::string::npos) << what << ": " << error;
        EXPECT_FALSE(Start(bytes)) << what;
        ASSERT_TRUE(ILBehaviourBridge::appdomain());
        EXPECT_FALSE(ILBehaviourBridge::appdomain()->HasAssembly()) << what;
        EXPECT_EQ(ILBehaviourBridge::OnHotFixLoaded(), std::optional<std::string>("no assembly is loaded"))
            << what;
    }
    // The registrations run even when nothing loaded.
    EXPECT_EQ(ILBehaviourBridge::appdomain()->Registrations().redirections.size(), 2u);
    // Another publisher's key refuses the real file too, and the log says so in its own words,
    // with the reason on the line after.
    CaptureLog();
    HotSignature::UsePublicKey(std::vector<std::uint8_t>(32, 7));
    EXPECT_FALSE(Start(good));
    const auto logged = Lines();
    const auto at = std::find(logged.begin(), logged.end(), ILBehaviourBridge::loadFailure);
    ASSERT_NE(at, logged.end());
    EXPECT_STREQ(ILBehaviourBridge::loadFailure, "加载热更DLL失败，请确保使用通过热更工程编译过的DLL");
    ASSERT_NE(at + 1, logged.end());
    EXPECT_EQ(*(at + 1), "the assembly's signature does not match");
}

TEST_F(InterpreterTest, TheSignedSampleLoadsAndItsEntryReportsThatItsScreenDidNotLoad) {
    ASSERT_TRUE(Start(Bytes(engine::DataPaths::Packaged() / "HotQuill.bytes")));
    // There is no boot screen and no bundle here: the entry runs, and fails rather than pass for done.
    const auto entry = ILBehaviourBridge::OnHotFixLoaded();
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("更新包里的界面没有加载"), std::string::npos) << *entry;
    EXPECT_TRUE(InterpreterDomain::RuntimeLoaded());
}

TEST_F(InterpreterTest, AFailureInInterpretedCodeIsReportedAndTheGameGoesOn) {
    ASSERT_TRUE(Start(Bytes(Built("FaultyQuill.bytes"))));
    const auto entry = ILBehaviourBridge::OnHotFixLoaded();
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("InvalidOperationException: the entry fails on purpose"), std::string::npos)
        << *entry;

    engine::SceneManager::Active().AddRoot("Probe");
    InterpreterDomain& domain = *ILBehaviourBridge::appdomain();
    EXPECT_EQ(domain.InvokeStatic("HotQuill.HotGame.ILMain", "Trip"), std::nullopt);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_NE(domain.LastError().find("stumbled at step 3"), std::string::npos) << domain.LastError();
    EXPECT_TRUE(domain.InvokeStatic("HotQuill.HotGame.ILMain", "NoSuchMethod"));
}

TEST_F(InterpreterTest, ComponentsAreFoundByExactTypeAndHandedDelegatesAnswer) {
    ASSERT_TRUE(Start(Bytes(Built("FaultyQuill.bytes"))));
    engine::Node& probe = engine::SceneManager::Active().AddRoot("Probe");
    InterpreterDomain& domain = *ILBehaviourBridge::appdomain();
    ASSERT_EQ(domain.InvokeStatic("HotQuill.HotGame.ILMain", "Probe"), std::nullopt);
    EXPECT_EQ(domain.CallHandedText("probe"), std::optional<std::string>("woken=1 base=none exact=same"));
    EXPECT_EQ(domain.CallHandedText("json"),
              std::optional<std::string>(R"({"name":"杯","count":3,"tags":["a","b"]})"));
    EXPECT_EQ(domain.CallHandedText("vector"), std::optional<std::string>("(0.00, 1.00, 0.00)"));
    EXPECT_FALSE(domain.CallHandedText("never handed"));
    // The adaptor's text form is the interpreted type's name, and it goes with its node.
    const auto* adapter = probe.GetComponent<BehaviourAdapter>();
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->ToString(), "HotQuill.HotGame.Runner");
}

TEST_F(InterpreterTest, DelegatesOfAnySignatureAreTakenAndAGoneNodeIsANullReference) {
    ASSERT_TRUE(Start(Bytes(Built("FaultyQuill.bytes"))));
    InterpreterDomain& domain = *ILBehaviourBridge::appdomain();
    ASSERT_EQ(domain.InvokeStatic("HotQuill.HotGame.ILMain", "Delegates"), std::nullopt);
    EXPECT_EQ(domain.CallHandedText("delegates"), std::optional<std::string>("True True True"));
    EXPECT_EQ(domain.CallHandedText("vector3"), std::optional<std::string>("(1.00, 2.00, 3.00)"));

    engine::SceneManager::Active().AddRoot("Doomed");
    ASSERT_EQ(domain.InvokeStatic("HotQuill.HotGame.ILMain", "Keep"), std::nullopt);
    engine::SceneManager::Active().Find("Doomed")->Destroy();
    engine::Engine::Frame(1.0f / 60);
    ASSERT_FALSE(engine::SceneManager::Active().Find("Doomed"));
    ASSERT_EQ(domain.InvokeStatic("HotQuill.HotGame.ILMain", "UseGone"), std::nullopt);
    EXPECT_EQ(domain.CallHandedText("gone"),
              std::optional<std::string>("add=null-reference get=null-reference"));
}

TEST_F(InterpreterTest, AHandedRoutineIsSteppedThroughItsAdapterAndAGraphicAdapterHoldsItsInstance) {
    ASSERT_TRUE(Start(Bytes(Built("FaultyQuill.bytes"))));
    const std::shared_ptr<InterpreterDomain> domain = InterpreterDomain::Current();
    ASSERT_EQ(domain.get(), ILBehaviourBridge::appdomain());
    ASSERT_EQ(domain->InvokeStatic("HotQuill.HotGame.ILMain", "Routines"), std::nullopt);

    // Members of its own.
    const auto countdown = domain->CallHandedInstance("countdown");
    ASSERT_TRUE(countdown);
    {
        RoutineAdapter routine(*countdown, domain);
        EXPECT_EQ(routine.Current(), std::optional<std::string>(""));
        std::vector<std::string> steps;
        while (routine.MoveNext()) steps.push_back(routine.Current().value_or("?"));
        EXPECT_EQ(steps, (std::vector<std::string>{"step 1", "step 2", "step 3"}));
        EXPECT_EQ(routine.ToString(), "countdown at 4");
        routine.Reset();
        EXPECT_TRUE(routine.MoveNext());
        routine.Dispose();
    }
    EXPECT_EQ(domain->CallHandedText("events"), std::optional<std::string>("reset disposed"));

    // The compiler's own enumerator implements the members under the interfaces' names.
    const auto written = domain->CallHandedInstance("written");
    ASSERT_TRUE(written);
    RoutineAdapter routine(*written, domain);
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current(), std::optional<std::string>("7"));
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current(), std::optional<std::string>("eight"));
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(domain->CallHandedInstance("never handed"));

    engine::Node& node = engine::SceneManager::Active().AddRoot("Graphic");
    auto& graphic = node.AddComponent<UIGraphicAdapter>();
    graphic.Link(*domain->CallHandedInstance("countdown"), domain);
    EXPECT_NE(graphic.Instance(), 0u);
    EXPECT_EQ(graphic.Domain(), domain);
}

TEST_F(InterpreterTest, BridgeHandlersComeAndGoFromSeveralInterpretedThreadsAtOnce) {
    ASSERT_TRUE(Start(Bytes(Built("FaultyQuill.bytes"))));
    for (int round = 0; round < 3; ++round)
        ASSERT_EQ(ILBehaviourBridge::appdomain()->InvokeStatic("HotQuill.HotGame.ILMain", "Churn"),
                  std::nullopt);
    EXPECT_TRUE(ILBehaviourBridge::Inst()->onUpdate.Empty());
}

TEST(HotEventTest, HandlersComeAndGoFromOtherThreadsWhileTheEventIsRaised) {
    HotEvent<int> event;
    event.Raise(1);  // no handlers: nothing happens
    std::atomic<int> calls = 0;
    const int kept = event.Add([&](int) { ++calls; });
    constexpr int writers = 4;
    std::vector<std::thread> threads;
    threads.reserve(writers);
    for (int t = 0; t < writers; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) event.Remove(event.Add([](int) {}));
        });
    for (int i = 0; i < 2000; ++i) event.Raise(i);
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(calls, 2000);
    event.Remove(kept);
    EXPECT_TRUE(event.Empty());
}

TEST(HotUpdatePathTest, TheGameProgramsDoNotLinkTheInterpreterRuntime) {
    const fs::path bin = engine::DataPaths::Packaged().parent_path().parent_path() / "bin";
    for (const char* program : {"milktea", "milktea-drive"}) {
        const std::string command = "readelf -d '" + (bin / program).string() + "' 2>/dev/null";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string listing;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) listing += buffer;
        ::pclose(pipe);
        EXPECT_NE(listing.find("NEEDED"), std::string::npos) << program;
        EXPECT_EQ(listing.find("mono"), std::string::npos) << program;
    }
}

/// Runs the driver on a script in a fresh data folder and gives what the dynamic loader reported.
std::string LoaderReport(const std::string& options, const std::string& script) {
    TempFolder data;
    const fs::path bin = engine::DataPaths::Packaged().parent_path().parent_path() / "bin";
    { std::ofstream(data / "script.drive") << script; }
    const std::string command = "LD_DEBUG=files '" + (bin / "milktea-drive").string() +
                                "' --seed 1 --data-dir '" + (data / "game").string() + "' " + options +
                                " < '" + (data / "script.drive").string() + "' 2>&1 >/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string report;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe)) report += buffer;
    ::pclose(pipe);
    return report;
}

TEST(HotUpdatePathTest, ANormalStartNeverLoadsTheInterpreterRuntimeAndTheHotPathDoes) {
    const std::string normal = LoaderReport("", "run 2\n");
    EXPECT_NE(normal.find("libSDL2"), std::string::npos) << "the loader reported nothing";
    EXPECT_EQ(normal.find("libmono"), std::string::npos);
    const std::string hot = LoaderReport("--hot-update", "run 0.3\ntap panel/start\nrun 5\n");
    EXPECT_NE(hot.find("libmono"), std::string::npos);
}

}  // namespace
