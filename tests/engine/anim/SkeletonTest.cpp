// Skeleton files, bone world transforms, and tracks: set, queue, empty, crossfades and their events.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// An arm on a body: the arm is turned a quarter turn up, the hand sits at the arm's tip.
constexpr const char* figure = R"({
  "bones": [
    {"name": "root", "scaleX": 2},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "length": 5},
    {"name": "hand", "parent": "arm", "x": 5}
  ],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "Figures/hand", "color": "#FFFFFF"}],
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
              "events": [{"time": 0.5, "name": "mid"}]},
    "lift": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "y": 10}]}}},
    "hold": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 60}]}}, "duration": 2},
    "steps": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 40}]}},
              "slots": {"hand": {"attachment": [{"time": 0.5, "name": null}]}}}
  }
})";

std::shared_ptr<const SkeletonData> Figure() {
    auto parsed = Skeletons::Parse(figure, "Test.skeleton.json");
    EXPECT_EQ(parsed.error, "");
    return parsed.data;
}

void Pose(AnimationState& state, Skeleton& skeleton, float seconds) {
    state.Update(seconds);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

TEST(SkeletonTest, BonesComposeWithTheirParents) {
    Skeleton skeleton(Figure());
    const int arm = skeleton.Data().FindBone("arm"), hand = skeleton.Data().FindBone("hand");
    // The root's x scale stretches the arm's offset but not its length, which runs along the root's y.
    EXPECT_NEAR(skeleton.BoneWorldPosition(arm).x, 20, 1e-4);
    EXPECT_NEAR(skeleton.BoneWorldPosition(hand).x, 20, 1e-4);
    EXPECT_NEAR(skeleton.BoneWorldPosition(hand).y, 5, 1e-4);
    EXPECT_NEAR(skeleton.BoneWorldRotation(hand), 90, 1e-3);

    AnimationState state(skeleton.SharedData());
    state.SetAnimation(0, "swing", false);
    Pose(state, skeleton, 0.5f);  // the arm turns 45 degrees more, relative to its setup pose
    EXPECT_NEAR(skeleton.Local().bones[static_cast<std::size_t>(arm)].rotation, 135, 1e-3);
    Pose(state, skeleton, 5);  // a finished animation holds its last pose
    EXPECT_NEAR(skeleton.Local().bones[static_cast<std::size_t>(arm)].rotation, 180, 1e-3);

    state.SetAnimation(0, "steps", false);
    Pose(state, skeleton, 0.9f);
    EXPECT_NEAR(skeleton.Local().bones[static_cast<std::size_t>(arm)].rotation, 90,
                1e-3);                          // stepped: no in-between
    EXPECT_EQ(skeleton.AttachmentName(0), "");  // hidden from 0.5 s
}

TEST(SkeletonTest, CurvesShapeTheWayBetweenKeys) {
    const Curve linear, stepped{CurveType::Stepped}, easeInOut{CurveType::Bezier, 0.42f, 0, 0.58f, 1};
    EXPECT_FLOAT_EQ(linear.Apply(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(stepped.Apply(0.99f), 0);
    EXPECT_FLOAT_EQ(stepped.Apply(1), 1);
    EXPECT_NEAR(easeInOut.Apply(0.5f), 0.5f, 1e-3);
    EXPECT_LT(easeInOut.Apply(0.25f), 0.2f);
    EXPECT_NEAR(easeInOut.Apply(1), 1, 1e-4);
}

class Trace {
public:
    explicit Trace(AnimationState& state) {
        state.onStart.AddListener([this](TrackEntry& e) { Add("start", e); });
        state.onInterrupt.AddListener([this](TrackEntry& e) { Add("interrupt", e); });
        state.onEnd.AddListener([this](TrackEntry& e) { Add("end", e); });
        state.onComplete.AddListener([this](TrackEntry& e) { Add("complete", e); });
        state.onEvent.AddListener(
            [this](TrackEntry& e, const EventData& event) { Add("event " + event.name, e); });
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Add(const std::string& what, const TrackEntry& entry) { lines.push_back(what + " " + entry.Name()); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(SkeletonTest, TracksSetQueueAndEmptyInEventOrder) {
    AnimationState state(Figure());
    Trace trace(state);
    state.SetAnimation(0, "swing", false);
    EXPECT_EQ(trace.Take(), Lines{"start swing"});
    state.Update(0.6f);
    EXPECT_EQ(trace.Take(), Lines{"event mid swing"});
    state.Update(0.5f);
    EXPECT_EQ(trace.Take(), Lines{"complete swing"});
    state.Update(0.5f);  // a finished entry stays on its track but completes only once
    EXPECT_EQ(trace.Take(), Lines{});

    state.SetAnimation(0, "lift", true);
    EXPECT_EQ(trace.Take(), (Lines{"interrupt swing", "end swing", "start lift"}));
    state.AddAnimation(0, "swing", false, 0);  // after lift's first pass
    state.Update(0.9f);
    EXPECT_EQ(trace.Take(), Lines{});
    state.Update(0.7f);  // lift completes at 1 s; swing takes over and plays the 0.6 s past it
    EXPECT_EQ(trace.Take(),
              (Lines{"complete lift", "interrupt lift", "end lift", "start swing", "event mid swing"}));
    EXPECT_NEAR(state.Current(0)->trackTime, 0.6f, 1e-5);

    state.SetEmptyAnimation(0, 0);
    EXPECT_EQ(trace.Take(), (Lines{"interrupt swing", "end swing", "start <empty>"}));
    state.Update(0.1f);  // the empty animation frees the track
    EXPECT_EQ(trace.Take(), (Lines{"complete <empty>", "end <empty>"}));
    EXPECT_EQ(state.Current(0), nullptr);

    // A looping entry completes each pass; a queue behind a replaced entry never starts.
    state.SetAnimation(0, "lift", true);
    state.AddAnimation(0, "swing", false, 5);
    trace.Take();
    state.Update(2.5f);
    EXPECT_EQ(trace.Take(), (Lines{"complete lift", "complete lift"}));
    state.SetAnimation(0, "hold", false);
    state.Update(10);
    EXPECT_EQ(trace.Take(), (Lines{"interrupt lift", "end lift", "start hold", "complete hold"}));
    EXPECT_EQ(state.SetAnimation(0, "nope", true), nullptr);
    EXPECT_EQ(state.Current(0)->Name(), "hold");
}

TEST(SkeletonTest, MixingCrossfadesBonePoses) {
    Skeleton skeleton(Figure());
    AnimationState state(skeleton.SharedData());
    Trace trace(state);
    state.SetMix("swing", "hold", 1);
    const auto arm = static_cast<std::size_t>(skeleton.Data().FindBone("arm"));
    const auto rotation = [&] { return skeleton.Local().bones[arm].rotation; };

    state.SetAnimation(0, "swing", false);
    Pose(state, skeleton, 0);
    state.Update(1);  // swing is held at 90 degrees past setup: 180
    state.SetAnimation(0, "hold", true);
    trace.Take();
    Pose(state, skeleton, 0.5f);  // halfway from 180 to setup + 60 = 150
    EXPECT_NEAR(rotation(), 165, 1e-3);
    EXPECT_EQ(trace.Take(), Lines{});  // the faded entry ends only when the fade is over
    Pose(state, skeleton, 0.6f);
    EXPECT_NEAR(rotation(), 150, 1e-3);
    EXPECT_EQ(trace.Take(), Lines{"end swing"});

    // Fading to the empty animation returns to the setup pose, then frees the track.
    state.SetEmptyAnimation(0, 2);
    Pose(state, skeleton, 1);
    EXPECT_NEAR(rotation(), 120, 1e-3);
    Pose(state, skeleton, 1.5f);
    EXPECT_NEAR(rotation(), 90, 1e-3);
    EXPECT_EQ(state.Current(0), nullptr);

    // A higher track lies over the lower one and changes only what it keys.
    state.SetAnimation(0, "hold", true);
    state.SetAnimation(1, "lift", true);
    Pose(state, skeleton, 0.5f);
    EXPECT_NEAR(rotation(), 150, 1e-3);
    EXPECT_NEAR(skeleton.Local().bones[arm].y, 5, 1e-3);

    // Time scales multiply.
    state.timeScale = 2;
    state.Current(1)->timeScale = 0.5f;
    const float before = state.Current(1)->trackTime;
    state.Update(0.25f);
    EXPECT_NEAR(state.Current(1)->trackTime - before, 0.25f, 1e-5);
}

TEST(SkeletonTest, MalformedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    const Case cases[] = {
        {R"({"bones": [)", "line 1, column 12: malformed JSON"},
        {R"({"bonez": []})", "/: unknown key \"bonez\""},
        {R"({"slots": []})", "/: missing \"bones\""},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})",
         "/bones/1/parent: no earlier bone"},
        {R"({"bones": [{"name": "root", "x": "1"}]})", "/bones/0/x: expected a number"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "leg"}]})", "/slots/0/bone"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
         "/slots/0/color"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"angle": true}]}}}}})",
         "/animations/a/bones/root/rotate/0/angle"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         "/animations/a/bones/root/rotate/1/time: keys must come in order"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"scale": [{"curve": "wobbly"}]}}}}})",
         "/animations/a/bones/root/scale/0/curve"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"leg": {}}}}})",
         "/animations/a/bones/leg: no such bone"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"events": [{"time": 1}]}}})",
         "/animations/a/events/0: missing \"name\""},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {}}, "mixes": [{"from": "a", "to": "b"}]})",
         "/mixes/0/to: no animation named b"},
    };
    for (const Case& c : cases) {
        const auto parsed = Skeletons::Parse(c.json, "Figures/Bad.skeleton.json");
        EXPECT_EQ(parsed.data, nullptr) << c.json;
        EXPECT_TRUE(parsed.error.starts_with("Figures/Bad.skeleton.json: ")) << parsed.error;
        EXPECT_NE(parsed.error.find(c.place), std::string::npos) << parsed.error << "\nwanted: " << c.place;
    }
}

TEST(SkeletonTest, AFigureWithABadFileStaysEmpty) {
    TempFolder root;
    std::filesystem::create_directories(root / "assets/Figures");
    std::ofstream(root / "assets/Figures/Bad.skeleton.json") << R"({"bones": [{"name": "root", "y": null}]})";
    Assets::SetRoot(root.Path());
    std::vector<std::string> errors;
    EngineLog::SetCallback([&](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Error) errors.push_back(message);
    });

    Node& node = SceneManager::Active().AddRoot("figure");
    node.SetActive(false);
    auto& figureComponent = node.AddComponent<SkeletonAnimation>();
    figureComponent.skeleton = "Figures/Bad";
    figureComponent.animation = "walk";
    node.SetActive(true);  // wakes, and tries to load
    EXPECT_FALSE(figureComponent.Valid());
    EXPECT_EQ(figureComponent.State(), nullptr);
    Engine::Frame(0.1f);  // updates and draws an empty figure without harm
    glm::vec2 min, max;
    EXPECT_FALSE(figureComponent.Bounds(min, max));
    EngineLog::Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "assets/Figures/Bad.skeleton.json: /bones/0/y: expected a number, not null");

    figureComponent.SetSkeletonData(Figure());  // good data later brings it to life
    EXPECT_TRUE(figureComponent.Valid());
    EngineLog::SetCallback({});
    SceneManager::Reset();
}

TEST(SkeletonTest, TheSampleFigureLoads) {
    // The figure shipped under assets/ parses; its sprites are not needed for that.
    const auto text = Assets::ReadText("assets/Figures/Sample.skeleton.json");
    ASSERT_TRUE(text);
    const auto parsed = Skeletons::Parse(*text, "Figures/Sample.skeleton.json");
    ASSERT_EQ(parsed.error, "");
    for (const char* name : {"stand", "walk", "wave"}) EXPECT_TRUE(parsed.data->FindAnimation(name)) << name;
}

}  // namespace
}  // namespace engine
