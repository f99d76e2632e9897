// The sign-in strip on its screen: the day labels, where the strip stands for each next-day index,
// the marks of signed, today's and later days, a confirmed sign-in that moves the day on (wrapping
// after the seventh) and closes the screen, and today's marker seen again after the week wraps.

#include "economy/signin/SingnInView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using SignType = SignInItem::SignType;

class SignInTest : public EconomyFixture {
protected:
    SingnInView& Open(int nextDay) {
        Global::userData.cUserData.gSignInDay = nextDay;
        engine::Node* root = Show(SingnInView::PATH);
        EXPECT_TRUE(root);
        return *root->GetComponent<SingnInView>();
    }
    static std::vector<SignType> Marks(SingnInView& view) {
        std::vector<SignType> marks;
        for (const auto& item : view.Sign()->Items()) marks.push_back(item->Shown());
        return marks;
    }
    static float StripX(SingnInView& view) {
        return view.GetNode().Find("parent/SignList/Viewport/Content")->Position().x;
    }
};

TEST_F(SignInTest, TheStripMarksTodayAndSigningMovesTheDayOn) {
    SingnInView& view = Open(6);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(TextAt(view.Sign()->Items()[static_cast<std::size_t>(day)]->GetNode(), "Text"),
                  "第" + std::to_string(day + 1) + "天");
    EXPECT_FLOAT_EQ(StripX(view), -2009);
    EXPECT_EQ(Marks(view)[5], SignType::AlreadySign);
    EXPECT_EQ(Marks(view)[6], SignType::Signing);
    EXPECT_FALSE(view.GetNode().Find("parent/SignList/Viewport/Content/SItem")->ActiveSelf());
    Shot("signin-last");

    // The seventh day signed: back to the first, today counted, the screen closed.
    view.Sign()->RewardVideoCheckBackFun({});
    Frames(5);
    EXPECT_EQ(Global::userData.cUserData.gSignInDay, 0);
    EXPECT_EQ(Global::userData.cUserData.todayLogined, 1);
    EXPECT_FALSE(Global::userData.cUserData.gSignInTime.empty());
    EXPECT_FALSE(UIManager::Inst()->IsShow(SingnInView::PATH));

    // The next week: the first day is today again, and its marker is seen.
    Show(SingnInView::PATH);
    EXPECT_EQ(Marks(view)[0], SignType::Signing);
    EXPECT_EQ(Marks(view)[6], SignType::CantSign);
    engine::Image* marker = view.Sign()->Items()[0]->Marker();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->GetNode().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(marker->Alpha(), 1);
    EXPECT_FLOAT_EQ(view.Sign()->Items()[0]->GetNode().Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(StripX(view), 292);
    Shot("signin");

    // The strip scrolls by hand, from the first card to the last, and stays where it was left.
    auto* scroll = view.GetNode().FindComponent<engine::ScrollRect>("parent/SignList");
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->Horizontal());
    EXPECT_FALSE(scroll->Vertical());
    scroll->SetHorizontalNormalizedPosition(1);
    Frames(30);
    EXPECT_LE(StripX(view), -2009);
    scroll->SetHorizontalNormalizedPosition(0);
    Frames(30);
    EXPECT_GE(StripX(view), 292);
}

TEST_F(SignInTest, StripPlacesAndIndexesOutsideTheWeek) {
    const float places[] = {292, -98, -474, -866, -1243, -1631, -2009};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(SignInUtil::ContentX(i), places[i]);
    EXPECT_FLOAT_EQ(SignInUtil::ContentX(7), 0);
    EXPECT_FLOAT_EQ(SignInUtil::ContentX(-1), 0);

    SingnInView& view = Open(9);
    EXPECT_FLOAT_EQ(StripX(view), 0);
    EXPECT_EQ(Marks(view), std::vector<SignType>(7, SignType::AlreadySign));
    view.Sign()->signWhichDay = -1;
    view.Sign()->RefreshItem();
    EXPECT_EQ(Marks(view), std::vector<SignType>(7, SignType::CantSign));
}

}  // namespace
