// The animation kinds at known times, slides by the parent's edge, kept tweens on disable; the press
// animation that ExtendUtil gives a button; glinting, spinning and particle effects.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/ParticleGraphic.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ExtendUtil.h"
#include "tests/ui/ViewFixture.h"
#include "ui/AutoRotate.h"
#include "ui/ButtonAniUtils.h"
#include "ui/FXAnimation.h"
#include "ui/Glinting.h"
#include "ui/UIAnimation.h"

namespace {

using Type = UIAnimation::AnimationType;

class UIAnimationTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        canvas = &engine::SceneManager::Active().AddRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        parent = &canvas->AddChild("parent");
        parent->SetSizeDelta({1080, 1920});
    }
    /// A node of the given size in `parent` with an animation that plays only when asked.
    UIAnimation& Animated(glm::vec2 size, Type type, float duration = 0.5f, float delay = 0) {
        engine::Node& node = parent->AddChild("node");
        node.SetSizeDelta(size);
        auto& animation = node.AddComponent<UIAnimation>();
        animation.PlayType = UIAnimation::AnimationPlayType::Custom;
        animation.ChoseAnimationType = type;
        animation.AnimationDuration = duration;
        animation.Delay = delay;
        animation.TweenEase = engine::Ease::Linear;
        return animation;
    }
    engine::Node* canvas = nullptr;
    engine::Node* parent = nullptr;
};

TEST_F(UIAnimationTest, KindsAtKnownTimes) {
    // A pop-in from half size over 0.5 s after a 0.2 s delay.
    UIAnimation& pop = Animated({100, 100}, Type::PopIn, 0.5f, 0.2f);
    pop.Scala = 0.5f;
    bool finished = false;
    pop.SetAnimationFinishCallBack([&] { finished = true; });
    pop.PlayAnimation();
    engine::Node& popped = pop.GetNode();
    EXPECT_FLOAT_EQ(popped.Scale().x, 0.5f);
    Run(0.15f);
    EXPECT_NEAR(popped.Scale().x, 0.5f, 1e-4f);
    Run(0.3f);  // 0.25 s into the growth
    EXPECT_NEAR(popped.Scale().x, 0.75f, 0.02f);
    EXPECT_FALSE(finished);
    Run(0.3f);
    EXPECT_FLOAT_EQ(popped.Scale().x, 1);
    EXPECT_TRUE(finished);

    // A fade-out ignores its delay.
    UIAnimation& fade = Animated({100, 100}, Type::FadeOut, 0.5f, 1);
    fade.PlayAnimation();
    Run(0.25f);
    EXPECT_NEAR(fade.GetNode().GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 0.04f);

    // A pop-out and a slide-out keep their tweens; a slide-in keeps none.
    UIAnimation& out = Animated({100, 100}, Type::PopOut);
    out.PlayAnimation();
    EXPECT_TRUE(out.CurrentTween());
    UIAnimation& in = Animated({100, 100}, Type::RightIn);
    in.PlayAnimation();
    EXPECT_FALSE(in.CurrentTween());
    Run(0.6f);
    EXPECT_FLOAT_EQ(out.GetNode().Scale().x, 0);
    EXPECT_FLOAT_EQ(in.GetNode().Position().x, 0);
}

TEST_F(UIAnimationTest, SlidesStartBeyondTheParentsEdge) {
    struct Case {
        Type type;
        glm::vec2 size;
        bool outOfScreen;
        glm::vec2 start;  // first place, relative to home
    };
    const Case cases[] = {
        {Type::LeftIn, {200, 100}, true, {-640, 0}},  // (1080 - 200) / 2 + 200
        {Type::LeftIn, {200, 100}, false, {-200, 0}}, {Type::RightIn, {200, 100}, true, {640, 0}},
        {Type::TopIn, {100, 300}, true, {0, 1110}},  // (1920 - 300) / 2 + 300
        {Type::DownIn, {100, 300}, true, {0, -1110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UIAnimation& slide = Animated(c.size, c.type);
        slide.IsOutOfScreen = c.outOfScreen;
        slide.GetNode().SetPosition({10, 20});
        slide.PlayAnimation();
        EXPECT_EQ(slide.GetNode().Position(), glm::vec2(10, 20) + c.start);
        Run(0.6f);
        EXPECT_EQ(slide.GetNode().Position(), glm::vec2(10, 20));
    }

    // A slide-out moves in the world by its own extent: 200 canvas units are 2 world units.
    UIAnimation& away = Animated({200, 100}, Type::RightOut);
    away.IsOutOfScreen = false;
    away.PlayAnimation();
    Run(0.6f);
    EXPECT_NEAR(away.GetNode().WorldPosition().x, 2, 1e-4f);
}

TEST_F(UIAnimationTest, DisablingKillsTheKeptFadeAndEnablingStartsItAnew) {
    engine::Node& node = parent->AddChild("auto");
    auto& fade = node.AddComponent<UIAnimation>();
    fade.ChoseAnimationType = Type::FadeIn;
    fade.TweenEase = engine::Ease::Linear;
    fade.PlayAnimation();  // as an autoplay animation on a node that is already on
    Run(0.25f);
    auto& group = *node.GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(group.alpha, 0.5f, 0.04f);
    node.SetActive(false);
    EXPECT_FALSE(fade.CurrentTween());
    Run(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.04f);  // stopped where it was
    node.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    Run(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Finished but kept: enabling again does not replay until a disable drops it.
    fade.AutoKillOnDisable = false;
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(UIAnimationTest, BoundButtonsGrowWhilePressedAndStillClick) {
    engine::Screen::SetSize({1080, 1920});
    engine::Node& node = parent->AddChild("btn");
    node.SetSizeDelta({200, 100});
    node.AddComponent<engine::Image>();
    auto& button = node.AddComponent<engine::Button>();
    int clicks = 0;
    ExtendUtil::ButtonAction(
        &button, [&] { ++clicks; }, false);
    auto* press = node.GetComponent<ButtonAniUtils>();
    ASSERT_TRUE(press);
    int downs = 0;
    press->AddBtnUtil_ClickDownListener(
        [&](engine::Node& at, engine::PointerEvent&) { downs += &at == &node; });

    engine::EventSystem::PointerDown({540, 960});
    Run(0.6f);
    EXPECT_NEAR(node.Scale().x, 1.1f, 1e-3f);
    engine::EventSystem::PointerUp({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    Run(0.6f);
    EXPECT_NEAR(node.Scale().x, 1, 1e-3f);

    engine::EventSystem::PointerDown({540, 960});
    Run(0.2f);
    node.SetActive(false);  // back to rest at once
    EXPECT_EQ(node.Scale(), glm::vec2(1, 1));

    engine::Node& still = parent->AddChild("still");
    ExtendUtil::ButtonAction(
        &still.AddComponent<engine::Button>(), [] {}, false, false);
    EXPECT_FALSE(still.GetComponent<ButtonAniUtils>()->isScale);
}

TEST_F(UIAnimationTest, GlintSpinAndParticles) {
    engine::Node& glow = parent->AddChild("glow");
    glow.AddComponent<engine::Image>().SetColor({0, 0, 0, 1});
    auto& glint = glow.AddComponent<Glinting>();  // defaults: 0 to 0.5, one crossing a second
    Run(0.5f);
    EXPECT_NEAR(glint.Brightness(), 0.25f, 0.02f);
    Run(0.5f);
    EXPECT_NEAR(glint.Brightness(), 0.5f, 0.02f);
    Run(0.5f);
    EXPECT_NEAR(glint.Brightness(), 0.25f, 0.02f);
    const engine::Color tint = glow.GetComponent<engine::Image>()->GetColor();
    EXPECT_NEAR(tint.r, 0.25f, 0.02f);  // magenta glow on black
    EXPECT_NEAR(tint.g, 0, 1e-4f);
    glint.StopGlinting();
    EXPECT_FLOAT_EQ(glow.GetComponent<engine::Image>()->GetColor().r, 0);

    engine::Node& spin = parent->AddChild("spin");
    auto& rotate = spin.AddComponent<AutoRotate>();
    rotate.axisType = AxisType::Forward;
    engine::Node& flip = parent->AddChild("flip");
    flip.AddComponent<AutoRotate>().Speed = 90;  // about the up axis: the width follows the cosine
    Run(1);
    EXPECT_NEAR(spin.Angle(), -50, 1.5f);
    EXPECT_NEAR(flip.Scale().x, 0, 0.03f);

    engine::Node& sparks = parent->AddChild("sparks");
    auto& particles = sparks.AddComponent<engine::ParticleGraphic>();
    particles.emitter.settings.playOnAwake = false;
    particles.emitter.settings.loop = false;
    particles.emitter.settings.duration = 0.1f;
    particles.emitter.settings.lifetime = {0.1f, 0.1f};
    particles.Stop();
    auto& fx = sparks.AddComponent<FXAnimation>();
    fx.Delay = 0.5f;
    Run(0.3f);
    EXPECT_FALSE(particles.IsEmitting());
    Run(0.3f);
    EXPECT_TRUE(particles.IsEmitting() || particles.ParticleCount() > 0);
}

}  // namespace
