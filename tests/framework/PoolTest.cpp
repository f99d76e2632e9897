// Class-object pools with reside counts, the static stack pool, and node pools that park their nodes.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/HeapObjectPool.h"
#include "framework/PoolManager.h"

namespace {

struct Request {
    int serial = 0;
};

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int value = 0;
};

TEST(ClassObjectPool, ReusesOnlyAfterAFirstTakeOldestFirstAndTrimsToTheResideCount) {
    ClassObjectPool pool;
    auto early = std::make_unique<Request>();
    pool.Enqueue(std::move(early));  // no queue yet: dropped
    EXPECT_EQ(pool.IdleCount<Request>(), 0u);

    auto a = pool.Dequeue<Request>();
    auto b = pool.Dequeue<Request>();
    auto c = pool.Dequeue<Request>();
    a->serial = 1, b->serial = 2, c->serial = 3;
    Request* first = a.get();
    pool.Enqueue(std::move(a));
    pool.Enqueue(std::move(b));
    pool.Enqueue(std::move(c));
    EXPECT_EQ(pool.Dequeue<Request>().get(), first);

    pool.SetResideCount<Request>(1);
    pool.Release();  // keeps the newest one
    ASSERT_EQ(pool.IdleCount<Request>(), 1u);
    EXPECT_EQ(pool.Dequeue<Request>()->serial, 3);

    pool.SetResideCount<Request>(300);
    EXPECT_EQ(pool.ClassObjectCount.at(typeid(Request)), 44);  // a byte's worth

    // A derived object returned through its base joins the queue of its own type.
    auto derived = pool.Dequeue<Derived>();
    derived->value = 9;
    std::unique_ptr<Base> asBase = std::move(derived);
    pool.Enqueue(std::move(asBase));
    EXPECT_EQ(pool.Dequeue<Derived>()->value, 9);
}

struct Hooked : IHeapObjectInterface {
    std::vector<std::string> log;
    void OnInit() override { log.push_back("init"); }
    void OnPop() override { log.push_back("pop"); }
    void OnPush() override { log.push_back("push"); }
};

TEST(HeapObjectPool, StackGivesTheNewestAndCallsTheHooks) {
    auto one = HeapObjectPool<Hooked>::GetObject();
    auto two = HeapObjectPool<Hooked>::GetObject();
    Hooked* newest = two.get();
    HeapObjectPool<Hooked>::PutObject(std::move(one));
    HeapObjectPool<Hooked>::PutObject(std::move(two));
    auto again = HeapObjectPool<Hooked>::GetObject();
    EXPECT_EQ(again.get(), newest);
    EXPECT_EQ(again->log, (std::vector<std::string>{"init", "pop", "push", "pop"}));
    EXPECT_EQ(HeapObjectPool<Hooked>::GetCount(), 1u);

    auto map = HeapObjectPools::GetSODict();
    (*map)["a"] = 1;
    HeapObjectPools::PutSODict(std::move(map));
    EXPECT_TRUE(HeapObjectPools::GetSODict()->empty());
}

class NodePoolTest : public testing::Test {
protected:
    void SetUp() override {
        templateNode = &engine::SceneManager::Active().AddRoot("Tip");
        templateNode->AddChild("label");
        templateNode->SetPosition({5, 6});
        parent = &engine::SceneManager::Active().AddRoot("Canvas");
    }
    void TearDown() override { engine::SceneManager::Reset(); }
    engine::Node* templateNode = nullptr;
    engine::Node* parent = nullptr;
};

TEST_F(NodePoolTest, ReturnedNodesAreParkedOutOfSightAndQueuedOnceEvenWhenReturnedTwice) {
    engine::Node& first = PoolManager::NodeSpawn("UI/Tip", templateNode, parent);
    EXPECT_EQ(first.Name(), "Tip");
    EXPECT_EQ(first.Parent(), parent);
    EXPECT_NE(first.Find("label"), nullptr);
    EXPECT_EQ(first.Position(), glm::vec2(5, 6));  // local place of the template

    PoolManager::NodeDespawn("UI/Tip", first);
    PoolManager::NodeDespawn("UI/Tip", first);  // a second return of the same node
    EXPECT_EQ(first.Parent(), &PoolManager::Inst()->GetNode());
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_GT(first.WorldPosition().x, 1e8f);
    EXPECT_GT(first.WorldPosition().y, 1e8f);
    const ObjectPool& pool = *PoolManager::Inst()->GetNodePool().Find("UI/Tip");
    EXPECT_EQ(pool.Pool().size(), 1u);

    engine::Node& reused = PoolManager::NodeSpawn("UI/Tip", nullptr, parent);
    EXPECT_EQ(&reused, &first);
    EXPECT_EQ(reused.Parent(), parent);
    engine::Node& fresh = PoolManager::NodeSpawn("UI/Tip", nullptr, parent);  // nothing idle: a new copy
    EXPECT_NE(&fresh, &first);
    EXPECT_EQ(pool._Pool().size(), 2u);
}

TEST_F(NodePoolTest, UnknownPoolsAndMissingTemplatesAreErrors) {
    engine::Node& loose = parent->AddChild("loose");
    PoolManager::NodeDespawn("never/made", loose);  // logged; the node stays
    EXPECT_EQ(loose.Parent(), parent);
    EXPECT_THROW(PoolManager::NodeSpawn("no/such/template"), std::runtime_error);
}

TEST_F(NodePoolTest, DelayedReturnsParkLiveNodesAndRunTheirActionOnlyIfAskedForALiveNode) {
    engine::Node& kept = PoolManager::NodeSpawn("UI/Tip", templateNode, parent);
    engine::Node& doomed = PoolManager::NodeSpawn("UI/Tip", nullptr, parent);
    engine::Node& gone = PoolManager::NodeSpawn("UI/Tip", nullptr, parent);
    int actions = 0;
    gone.Destroy();
    PoolManager::NodeDespawn("UI/Tip", gone, 0.2f, [&] { ++actions; });  // already gone: nothing
    PoolManager::NodeDespawn("UI/Tip", kept, 0.2f, [&] { ++actions; });
    PoolManager::NodeDespawn("UI/Tip", doomed, 0.2f, [&] { ++actions; });
    engine::Engine::Frame(0.05f);
    doomed.Destroy();
    EXPECT_EQ(kept.Parent(), parent);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(kept.Parent(), &PoolManager::Inst()->GetNode());
    EXPECT_EQ(PoolManager::Inst()->GetNodePool().Find("UI/Tip")->Pool().size(), 1u);
}

}  // namespace
