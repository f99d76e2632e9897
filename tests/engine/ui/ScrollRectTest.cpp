// Scroll views driven through the pointer routing: drags, momentum after a release, the elastic pull
// back past an edge, the wheel and the normalized position.

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = &root->AddChild("view");
        view->SetSizeDelta({400, 600});
        view->AddComponent<RectMask>();
        content = &view->AddChild("content");
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll = &view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetDirections(false, true);
        scroll->onValueChanged.AddListener([this](glm::vec2) { ++changes; });
        Frames(1);
    }
    float Y() const { return content->Position().y; }

    Node* view = nullptr;
    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, ReleaseKeepsMomentumThatDiesDown) {
    Drag(Center(*view), {30, -300}, 10);  // up the screen: the content follows, only vertically
    const float released = Y();
    EXPECT_NEAR(released, 300, 1e-3);
    EXPECT_EQ(content->Position().x, 0);
    EXPECT_GT(changes, 0);
    float last = released, lastSpeed = scroll->Velocity().y;
    EXPECT_GT(lastSpeed, 500);  // canvas units a second
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_GT(Y(), last);
        EXPECT_LT(scroll->Velocity().y, lastSpeed);
        last = Y();
        lastSpeed = scroll->Velocity().y;
    }
    Frames(600);
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_GT(Y(), released + 300);
    EXPECT_LE(Y(), 1400 + 1e-3);  // never left past the end

    // A press on the moving list stops it.
    scroll->SetVelocity({0, -800});
    Frames(1);
    EventSystem::PointerDown(Center(*view));
    EXPECT_EQ(scroll->Velocity().y, 0);
    EventSystem::PointerUp(Center(*view));
}

TEST_F(ScrollRectTest, PulledPastTheTopStretchesLessAndSpringsBack) {
    Drag(Center(*view), {0, 200}, 5);
    const float pulled = Y();
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -200);  // rubber: less than the finger moved
    Frames(3);
    EXPECT_GT(Y(), pulled);
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5);
    EXPECT_EQ(scroll->Velocity().y, 0);

    scroll->SetMovement(ScrollMovement::Clamped);
    Drag(Center(*view), {0, 200}, 5);
    EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollRectTest, NormalizedPositionAndWheel) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // the top shows
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1400, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 1050, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5);

    scroll->SetScrollSensitivity(50);
    EventSystem::Scroll(Center(*view), {0, -2});  // towards the user: further down the content
    EXPECT_NEAR(Y(), 1150, 1e-3);
    EventSystem::Scroll(Center(*view), {0, 1});
    EXPECT_NEAR(Y(), 1100, 1e-3);

    content->SetSizeDelta({0, 300});  // shorter than the view: nothing to scroll
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine
