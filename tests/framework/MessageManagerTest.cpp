// The message bus: key spaces, order of calls, and changes during a dispatch.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/MessageManager.h"

namespace {

std::vector<std::string> heard;

struct Listener {
    std::string name;
    void On(const MsgArgs& args) {
        heard.push_back(name + (args.empty() ? "" : ":" + std::to_string(std::any_cast<int>(args[0]))));
    }
};

class MessageManagerTest : public testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    MessageManager& bus = *MessageManager::Inst();
};

TEST_F(MessageManagerTest, EachKeySpaceIsApartAndAHandlerJoinsAKeyOnce) {
    Listener a{"a"}, b{"b"}, c{"c"}, d{"d"};
    bus.AddListener(EventMsgID::EVENT_GAME_RECORD, MsgHandler(&a, &Listener::On));
    bus.AddListener(EventMsgID::EVENT_GAME_RECORD, MsgHandler(&a, &Listener::On));  // the same pair
    bus.AddListener(GameEventID::EVENT_GAME_CHANGEBTNSTATE, MsgHandler(&b, &Listener::On));
    bus.AddListener(108, MsgHandler(&c, &Listener::On));
    bus.AddListener("108", MsgHandler(&d, &Listener::On));

    bus.DispatchMsg(EventMsgID::EVENT_GAME_RECORD, {5});
    bus.DispatchMsg(GameEventID::EVENT_GAME_CHANGEBTNSTATE, {6});
    bus.DispatchMsg(108, {7});
    bus.DispatchMsg(std::string("108"), {8});
    bus.DispatchMsg(EventMsgID::EVENT_GAME_PAUSE);  // nobody listens: nothing happens
    bus.DispatchMsg("never registered");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:5", "b:6", "c:7", "d:8"}));

    heard.clear();
    bus.RemoveListener(EventMsgID::EVENT_GAME_RECORD, MsgHandler(&a, &Listener::On));
    bus.DispatchMsg(EventMsgID::EVENT_GAME_RECORD, {5});
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageManagerTest, ChangesDuringADispatchCountFromTheNextOne) {
    Listener first{"first"}, second{"second"}, late{"late"};
    const MsgHandler secondHandler(&second, &Listener::On);
    const MsgHandler lateHandler(&late, &Listener::On);
    const MsgHandler changer(&first, 1, [&](const MsgArgs&) {
        heard.push_back("changer");
        bus.RemoveListener(7, secondHandler);
        bus.AddListener(7, lateHandler);
    });
    bus.AddListener(7, changer);
    bus.AddListener(7, secondHandler);
    bus.DispatchMsg(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"changer", "second"}));

    heard.clear();
    bus.RemoveListener(7, changer);
    bus.AddListener(7, changer);  // removed and added again: now last
    bus.DispatchMsg(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"late", "changer"}));
}

TEST_F(MessageManagerTest, AnErrorStopsTheDispatchAndReachesTheSender) {
    int after = 0;
    bus.AddListener(
        "boom", MsgHandler(&after, 1, [](const MsgArgs&) { throw std::runtime_error("handler failed"); }));
    bus.AddListener("boom", MsgHandler(&after, 2, [&](const MsgArgs&) { ++after; }));
    EXPECT_THROW(bus.DispatchMsg("boom"), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// A listener on a scene object is not called once the object is gone.
class Hearing : public engine::Component {
public:
    void On(const MsgArgs&) { heard.push_back("component"); }
};

TEST_F(MessageManagerTest, ListenersOfDestroyedComponentsAreSkipped) {
    engine::Node& node = engine::SceneManager::Active().AddRoot("listener");
    Hearing& hearing = node.AddComponent<Hearing>();
    bus.AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA, MsgHandler(&hearing, &Hearing::On));
    bus.DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    node.Destroy();
    engine::World::Get().FlushDestroyed();
    bus.DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    EXPECT_EQ(heard, (std::vector<std::string>{"component"}));
    engine::SceneManager::Reset();
}

}  // namespace
