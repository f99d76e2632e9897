// Animator states, transitions on bool parameters, and the frames they show.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr const char* controller = R"({
  "default": "idle",
  "states": {
    "idle": {"frames": ["Figures/a", "Figures/b", "Figures/c"], "fps": 10},
    "wave": {"frames": ["Figures/a", "Figures/b"], "fps": 10, "loop": false},
    "walk": {"skeleton": "walk"}
  },
  "transitions": [
    {"from": "*", "to": "walk", "when": ["walk"]},
    {"from": "idle", "to": "wave", "when": ["wave", "!walk"]},
    {"from": "wave", "to": "idle", "when": ["!wave"]},
    {"from": "walk", "to": "idle", "when": ["!walk"]}
  ]
})";

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        auto parsed = AnimatorControllers::Parse(controller, "Test.animator.json");
        ASSERT_EQ(parsed.error, "");
        node = &SceneManager::Active().AddRoot("cat");
        node->AddComponent<SpriteRenderer>();
        auto skeleton = Skeletons::Parse(
            R"({"bones": [{"name": "root"}], "animations": {"walk": {"duration": 1}, "stand": {}}})",
            "Cat.skeleton.json");
        node->AddComponent<SkeletonAnimation>().SetSkeletonData(skeleton.data);
        animator = &node->AddComponent<Animator>();
        animator->SetController(parsed.data);
    }
    void TearDown() override { SceneManager::Reset(); }

    Node* node = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolsMoveBetweenStates) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->Parameters(), (std::vector<std::string>{"walk", "wave"}));
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->SetBool("wave", true);
    EXPECT_TRUE(animator->GetBool("wave"));
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "wave");

    // "walk" wins from any state, and plays its skeleton animation.
    animator->SetBool("walk", true);
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "walk");
    const auto entry = node->GetComponent<SkeletonAnimation>()->State()->Current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), "walk");
    EXPECT_TRUE(entry->loop);

    // Back through idle to wave as the bools fall.
    animator->SetBool("walk", false);
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "wave");

    EXPECT_TRUE(animator->Play("idle"));  // Play enters at once; the bools then decide again
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FALSE(animator->Play("jump"));
    EXPECT_FALSE(animator->GetBool("jump"));
}

TEST_F(AnimatorTest, FramesAdvanceAtTheStateRate) {
    // Frame 0 shows at entry; at 10 frames a second, 0.25 s later it is frame 2, then it wraps.
    for (int i = 0; i < 5; ++i) Engine::Frame(0.05f);
    EXPECT_EQ(animator->FrameIndex(), 2);
    Engine::Frame(0.05f);
    EXPECT_EQ(animator->FrameIndex(), 0);

    // A state that does not loop holds its last frame.
    animator->SetBool("wave", true);
    for (int i = 0; i < 10; ++i) Engine::Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "wave");
    EXPECT_EQ(animator->FrameIndex(), 1);
}

TEST(AnimatorFileTest, MalformedControllersNameThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {}})", "/states: expected an object of named states"},
        {R"({"states": {"a": {"fps": 0}}})", "/states/a/fps"},
        {R"({"states": {"a": {}}, "default": "b"})", "/default"},
        {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "b"}]})",
         "/transitions/0/to: no state named b"},
        {R"({"states": {"a": {}}, "transitions": [{"from": "*", "to": "a", "when": "x"}]})",
         "/transitions/0/when"},
    };
    for (const auto& [json, place] : cases) {
        const auto parsed = AnimatorControllers::Parse(json, "Cat.animator.json");
        EXPECT_EQ(parsed.data, nullptr);
        EXPECT_TRUE(parsed.error.starts_with("Cat.animator.json: ")) << parsed.error;
        EXPECT_NE(parsed.error.find(place), std::string::npos) << parsed.error << "\nwanted: " << place;
    }
}

}  // namespace
}  // namespace engine
