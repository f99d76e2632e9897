/*
 * Exercises the bridge through which named classes are created and called, using a small counter
 * class registered by the tests. Arguments and results travel as variants, and a failure comes
 * back as a result carrying an error text instead of an exception. The last test covers the other
 * direction: a proxy invoked from a second thread, and messages queued there until the main thread
 * drains them.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/platform/Bridge.h"

namespace engine {
namespace {

struct Counter {
    int count = 0;
};

// Each test that needs the class registers it itself, so it can run alone.
void RegisterCounter() {
    BridgeClass counter{.name = "com.test.Counter"};
    counter.constructor = [](const BridgeArgs& args) {
        auto state = std::make_shared<Counter>();
        // The argument is optional: without one the count starts at 0.
        if (!args.empty()) state->count = std::get<int>(args[0]);
        return state;
    };
    counter.methods["add"] = [](BridgeObject& self, const BridgeArgs& args) -> BridgeValue {
        // The new total is returned, so a counter made with 5 answers 7 to adding 2, then 8 to
        // adding 1.
        return self.State<Counter>()->count += std::get<int>(args.at(0));
    };
    counter.methods["fail"] = [](BridgeObject&, const BridgeArgs& args) -> BridgeValue {
        return std::get<std::string>(args.at(0));  // throws on a missing argument
    };
    counter.staticMethods["isReady"] = [](const BridgeArgs&) -> BridgeValue { return true; };
    counter.staticFields["SDK_INT"] = [] { return BridgeValue(29); };
    Bridge::RegisterClass(std::move(counter));
}

TEST(Bridge, CallsReachRegisteredClassesByName) {
    RegisterCounter();
    const auto counter = Bridge::New("com.test.Counter", {5}).Object();
    ASSERT_TRUE(counter);
    EXPECT_EQ(Bridge::Call(counter, "add", {2}).Get<int>(), 7);
    EXPECT_EQ(counter->Call("add", {1}).Get<std::int64_t>(), 8);
    EXPECT_EQ(Bridge::CallStatic("com.test.Counter", "isReady").Get<bool>(), true);
    EXPECT_EQ(Bridge::GetStatic("com.test.Counter", "SDK_INT").Get<int>(), 29);
    // The right name with the wrong kind of result reads as nothing.
    EXPECT_EQ(Bridge::CallStatic("com.test.Counter", "isReady").Get<std::string>(), std::nullopt);
}

TEST(Bridge, UnknownNamesAndFailingCallsAreErrors) {
    RegisterCounter();
    const auto counter = Bridge::New("com.test.Counter").Object();
    // The order matters: the check after the loop expects the unknown method call at index 1.
    const BridgeResult failures[] = {
        Bridge::New("com.test.Missing"),
        Bridge::Call(counter, "missing"),
        Bridge::Call(nullptr, "add", {1}),
        Bridge::CallStatic("com.test.Counter", "add"),
        Bridge::CallStatic("com.test.Missing", "isReady"),
        Bridge::GetStatic("com.test.Counter", "MISSING"),
        Bridge::Call(counter, "fail"),
    };
    for (const BridgeResult& result : failures) {
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.Get<int>(), std::nullopt);
    }
    EXPECT_NE(failures[1].error.find("missing"), std::string::npos) << failures[1].error;
}

TEST(Bridge, ProxiesAnswerFromOtherThreadsAndMessagesArriveOnTheMainThread) {
    auto proxy = std::make_shared<BridgeProxy>("com.test.RewardListener");
    // Atomic because the handler runs on the calling thread, not the main one.
    std::atomic<int> verified = 0;
    proxy->On("onRewardVerify", [&](const BridgeArgs& args) -> BridgeValue {
        verified += std::get<bool>(args.at(0)) ? 1 : 0;
        return {};
    });
    BridgeResult unknown;
    std::thread platform([&] {
        proxy->Invoke("onRewardVerify", {true});
        unknown = proxy->Invoke("onNothing");
        Bridge::SendMessage("ReceivingAndroidMessagesObj", "GetToken", "token-1");
    });
    // The plain result written by the thread may be read only after this join.
    platform.join();
    EXPECT_EQ(verified, 1);
    EXPECT_FALSE(unknown.Ok());

    std::vector<std::string> received;
    // The sink is set after the message was sent, so the message must have been kept. Setting it
    // delivers nothing yet; that waits for the drain.
    Bridge::SetMessageSink([&](const std::string& node, const std::string& method, const std::string& text) {
        EXPECT_TRUE(MainThread::IsMain());
        received.push_back(node + "." + method + "(" + text + ")");
    });
    EXPECT_TRUE(received.empty());
    MainThread::Drain();
    EXPECT_EQ(received, std::vector<std::string>{"ReceivingAndroidMessagesObj.GetToken(token-1)"});
}

}  // namespace
}  // namespace engine
