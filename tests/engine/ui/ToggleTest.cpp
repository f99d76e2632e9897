// Toggles flip on a tap; in a group only one is on at a time.

#include "UiFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class ToggleTest : public UiFixture {
protected:
    // The position doubles as the toggle's label in the events, so the one at -200 logs "-200 on".
    // Callers space the toggles 200 apart and each is 100 wide, so a tap on one centre reaches
    // only that toggle.
    Toggle& Make(float x, ToggleGroup& group) {
        Node& node = root->AddChild("toggle");
        node.SetSizeDelta({100, 100});
        node.SetPosition({x, 0});
        Graphic& check = node.AddChild("check").AddComponent<Graphic>();
        Toggle& toggle = node.AddComponent<Toggle>();
        toggle.SetGraphic(&check);
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener(
            [this, x](bool on) { events.push_back(std::to_string(int(x)) + (on ? " on" : " off")); });
        return toggle;
    }
    // Looks at the first child, which is the check graphic that Make adds.
    static bool CheckShown(const Toggle& toggle) {
        return toggle.GetNode().Child(0)->GetComponent<Graphic>()->Enabled();
    }
    std::vector<std::string> events;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto& group = root->AddComponent<ToggleGroup>();
    Toggle& a = Make(-200, group);
    Toggle& b = Make(0, group);
    Toggle& c = Make(200, group);
    EXPECT_FALSE(CheckShown(a));
    Frames(1);  // the group must keep one on: the first
    EXPECT_TRUE(a.IsOn());
    EXPECT_TRUE(CheckShown(a));
    events.clear();

    Tap(Center(b.GetNode()));
    // Switching over logs the old toggle's "off" before the new one's "on".
    EXPECT_EQ(events, (std::vector<std::string>{"-200 off", "0 on"}));
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(CheckShown(a));
    EXPECT_TRUE(CheckShown(b));
    Tap(Center(b.GetNode()));  // the one that is on stays on
    EXPECT_TRUE(b.IsOn());
    EXPECT_EQ(events.size(), 2u);

    // Without notification the group still switches b off, and neither change is logged: the count
    // stays at 2.
    c.SetIsOnWithoutNotify(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&c});
    EXPECT_EQ(events.size(), 2u);

    group.SetAllowSwitchOff(true);
    Tap(Center(c.GetNode()));
    EXPECT_FALSE(group.AnyTogglesOn());
    // The toggle is off here, so a tap that got through would show as on.
    c.SetInteractable(false);
    Tap(Center(c.GetNode()));
    EXPECT_FALSE(c.IsOn());
}

}  // namespace
}  // namespace engine
