// A new player from the welcome panel to the finished guide, tapping only what the guide offers: on
// each road the server's switches choose, with videos, with skips, offline, with a video left early,
// with failing requests and after a restart at each resume point. Every road must end with the guide
// finished, and the guide button must sit on its target at every tap.

#include <cctype>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "guide/GuideController.h"
#include "tests/guide/GuideFixture.h"

// Plays the guide by real taps and compares the order of the steps that ran with the order a road
// expects. Drive holds the loop: it waits until the guide button can be tapped, takes the skip or
// lets CheckCovered look at the button's place before tapping it, then confirms or leaves the
// video that the tap started. One parameterised test feeds it the rows of roads, and a plain one
// covers the empty piggy bank. Server switches and fake answers must be set before Start, because
// Drive itself reads only the name, the skip flags and leaveOnce of its Road.
class GuideRoadsTest : public GuideFixture {
public:
    // Filled by position in the table below, so a new or moved field shifts neighbouring ints and
    // bools without a compile error. Fields left out at the end keep their defaults.
    struct Road {
        const char* name;
        // The expected steps follow from these: jbpTjhc at 1 brings the steps from 9 to 16, while
        // 17 and 18 need pot and valid both at 1.
        int jbpTjhc = 1, pot = 1, valid = 1;
        // The roads expect 2 to start at step 6, 3 at step 9, and 4 or more at step 12; 0 and
        // negative values start at step 1.
        int resume = 0;           // the server's NewUserCount
        bool skipFirst = false;   // the skip at the first video (step 4)
        bool skipSecond = false;  // the skip at the piece video (step 9)
        bool leaveOnce = false;   // each video is left once without its reward first
        bool online = true;
        // Answers both the online skip request and the offline skip reward, since the two fakes
        // read the same setting.
        Answer skipAnswer = Answer::Now;
        // The fake stays silent for anything but Now, so Fail would act like Never here.
        Answer first2000 = Answer::Now;
        std::vector<int> steps;  // the steps run by taps (a skip tap shows as its negative index)
    };

protected:
    /// Plays the guide to its end; returns the steps that the player's taps ran.
    std::vector<int> Drive(const Road& road) {
        std::vector<int> steps;
        EXPECT_TRUE(RunUntil([] { return Guide() && Guide()->PanelShown(); }, 2));
        EXPECT_TRUE(Tap(Guide()->GOBtn()->GetNode()));
        std::map<int, bool> left;
        // The longest road in the table takes 20 taps, so 80 rounds only end a guide that goes
        // round in circles.
        for (int guard = 0; guard < 80 && Guide(); ++guard) {
            // The guide disappears when it ends, and Offered is then false; without the first
            // condition the last wait would run its full 60 seconds.
            const bool offered = RunUntil([] { return !Guide() || Offered(); }, 60);
            // Must come before Index, which uses the guide without a null check.
            if (!Guide()) break;
            if (!offered) {
                // An ASSERT cannot stand here because Drive returns a value, so the failure is
                // added by hand and the loop left.
                ADD_FAILURE() << road.name << ": nothing to tap at step " << Index();
                break;
            }
            const int index = Index();
            engine::Node* skipBtn = Guide()->SkipBtnNode();
            const bool skipShown = skipBtn && skipBtn->ActiveInHierarchy();
            // If the skip is wanted but not shown, the guide button is tapped instead and the step
            // is recorded as 4 rather than -4, which fails the comparison.
            if (skipShown && ((index == 4 && road.skipFirst) || (index == 9 && road.skipSecond))) {
                steps.push_back(-index);
                EXPECT_TRUE(Tap(*skipBtn)) << road.name;
                continue;
            }
            // Checked before the tap, since the tap may close the screen that holds the target.
            CheckCovered(index);
            steps.push_back(index);
            // The fake advert adds an entry for each video it starts, so growth after the tap is
            // how Drive knows that this step plays one.
            const std::size_t before = plays.size();
            EXPECT_TRUE(Tap(*GuideBtn())) << road.name << " at step " << index;
            if (plays.size() == before) continue;
            Run(1);
            // Kept per step, so the videos of steps 4 and 9 are each left once: 4 is tapped, left,
            // tapped again and confirmed, giving 4, 4 in the result.
            if (road.leaveOnce && !left[index]) {
                left[index] = true;
                Run(6);  // the watch runs out: the same offer comes back
                continue;
            }
            // Confirms the newest video; one that was left earlier stays unanswered.
            Confirm();
        }
        // Also catches a loop that stopped early, because the guide was stuck or the rounds ran
        // out.
        EXPECT_EQ(Global::userData.cUserData.gMainTaskProgress, 1) << road.name;
        return steps;
    }

    /// The guide button sits on the widget its step is about to use.
    void CheckCovered(int index) {
        namespace T = GuideTargets;
        struct Target {
            std::string_view view, child;
        };
        static const std::map<int, Target> targets{
            {1, {T::gameView, T::spawnCharacter}},
            {2, {T::gameView, T::spawnCharacter}},
            {3, {T::rewardView, T::rewardClose}},
            {4, {T::adTipView, T::adReceive}},
            {5, {T::rewardView, T::rewardClose}},
            {6, {T::gameView, T::tixianBtn}},
            {8, {T::tiXianView, T::tiXianClose}},
            {9, {T::guideRewardView, T::guideRewardBtn}},
            {10, {T::chipRewardView, T::chipRewardClose}},
            {12, {T::gameView, T::chipPos}},
            {13, {T::rulerView, T::rulerClose}},
            {14, {T::chipView, T::chipClose}},
            {15, {T::gameView, T::tjhcBtn}},
            {16, {T::tjhcView, T::tjhcClose}},
            {17, {T::gameView, T::piggyBankBtn}},
            {18, {T::piggyBankView, T::piggyBankReward}},
        };
        const auto found = targets.find(index);
        // The closing step points at the overlay's own GO button, which is on no fake screen and
        // so has no row in the table.
        if (index == 19) {
            EXPECT_TRUE(Covers(Guide()->GOBtn()->GetNode()));
            return;
        }
        // Steps without a row, such as 7, pass unchecked.
        if (found == targets.end()) return;
        engine::Node* widget = WidgetOf(found->second.view, found->second.child);
        if (index == 11) return;
        // WidgetOf gives null for a hidden screen too, so a target on a closed screen fails here.
        // The ASSERT leaves only this helper; Drive goes on.
        ASSERT_TRUE(widget) << "step " << index << " has no target on screen";
        EXPECT_TRUE(Covers(*widget)) << "step " << index;
    }
};

namespace {

// Expands inclusive ranges, counting up from a start of 0 or more and down from a negative one:
// {{1, 3}, {-4, -4}, {6, 8}} gives 1, 2, 3, -4, 6, 7, 8.
std::vector<int> Steps(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> steps;
    for (const auto& [from, to] : ranges)
        for (int step = from; from >= 0 ? step <= to : step >= to; from >= 0 ? ++step : --step)
            steps.push_back(step);
    return steps;
}

using Answer = GuideFixture::Answer;
using Road = GuideRoadsTest::Road;

// When a skip fails or is never answered, -4 is followed by 6, as no reward screen is there to
// close at step 5. Step 11 is expected only after a second skip that was answered online.
const std::vector<Road> roads{
    {"all features, videos", 1, 1, 1, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 10}, {12, 19}})},
    {"all features, both skips", 1, 1, 1, 0, true, true, false, true, Answer::Now, Answer::Now,
     Steps({{1, 3}, {-4, -4}, {5, 8}, {-9, -9}, {11, 19}})},
    {"no piggy bank", 1, 0, 1, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 10}, {12, 16}, {19, 19}})},
    {"piggy bank not valid", 1, 1, 0, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 10}, {12, 16}, {19, 19}})},
    {"piggy bank only", 0, 1, 1, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 8}, {17, 19}})},
    {"piggy bank only, not valid", 0, 1, 0, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 8}, {19, 19}})},
    {"no features", 0, 0, 0, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 8}, {19, 19}})},
    {"a switch of 2 counts as off", 2, 1, 1, 0, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 8}, {17, 19}})},
    {"offline, both skips", 1, 1, 1, 0, true, true, false, false, Answer::Now, Answer::Now,
     Steps({{1, 3}, {-4, -4}, {5, 8}, {-9, -9}, {12, 19}})},
    {"skip requests fail", 1, 1, 1, 0, true, true, false, true, Answer::Fail, Answer::Now,
     Steps({{1, 3}, {-4, -4}, {6, 8}, {-9, -9}, {12, 19}})},
    {"skip requests never answer", 1, 1, 1, 0, true, true, false, true, Answer::Never, Answer::Now,
     Steps({{1, 3}, {-4, -4}, {6, 8}, {-9, -9}, {12, 19}})},
    {"each video left once", 1, 1, 1, 0, false, false, true, true, Answer::Now, Answer::Now,
     Steps({{1, 4}, {4, 9}, {9, 10}, {12, 19}})},
    {"no first reward", 1, 1, 1, 0, false, false, false, true, Answer::Now, Answer::Never,
     Steps({{1, 2}, {4, 10}, {12, 19}})},
    {"resumed at 2", 1, 1, 1, 2, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{6, 10}, {12, 19}})},
    {"resumed at 3", 1, 1, 1, 3, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{9, 10}, {12, 19}})},
    {"resumed at 4", 1, 1, 1, 4, false, false, false, true, Answer::Now, Answer::Now, Steps({{12, 19}})},
    {"resumed past the last point", 1, 1, 1, 9, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{12, 19}})},
    {"a negative resume point", 1, 1, 1, -2, false, false, false, true, Answer::Now, Answer::Now,
     Steps({{1, 10}, {12, 19}})},
};

}  // namespace

// The parameter is added in a subclass so that GuideRoadsTest stays usable with TEST_F.
class GuideRoadTest : public GuideRoadsTest, public testing::WithParamInterface<Road> {};

TEST_P(GuideRoadTest, EndsWithTheGuideFinished) {
    const Road& road = GetParam();
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(road.jbpTjhc);
    Global::userData.sUserData.checkPotShowUser = ServerValue(road.pot);
    Global::userData.sUserData.Valid = ServerValue(road.valid);
    Global::SetRequestWeb(road.online);
    skip = road.skipAnswer;
    first2000 = road.first2000;
    Start(road.resume);
    // Compares order and repeats, so a step run twice fails as surely as one left out.
    EXPECT_EQ(Drive(road), road.steps);
    EXPECT_EQ(guideOvers, 1);
}

// Test names may hold only letters, digits and underscores and must be unique: "no piggy bank"
// becomes no_piggy_bank. Two roads that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Roads, GuideRoadTest, testing::ValuesIn(roads), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The fake take leaves the bank open when piggyEmpty is set, so the last check passes only if the
// guide hides that screen itself.
TEST_F(GuideRoadsTest, AnEmptyPiggyBankIsClosedBeforeTheClosingPanel) {
    piggyEmpty = true;
    Global::userData.sUserData.checkJbpTjhcShowUser = ServerValue(0);
    Global::userData.sUserData.checkPotShowUser = ServerValue(1);
    Global::userData.sUserData.Valid = ServerValue(1);
    Start();
    // The switch values in this Road have no effect in Drive; the lines above set the real ones.
    EXPECT_EQ(Drive({"empty piggy bank", 0, 1, 1}), Steps({{1, 8}, {17, 19}}));
    EXPECT_EQ(piggyTakes, 1);
    EXPECT_FALSE(Shown(GuideTargets::piggyBankView));
}
