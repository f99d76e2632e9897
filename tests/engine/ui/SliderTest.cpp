// A slider takes its value from a tap on the track, keeps the handle under the finger when the handle
// itself is dragged, and moves its fill and handle with the value.

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Node& track = root->AddChild("slider");
        track.SetSizeDelta({400, 40});
        fill = &track.AddChild("fill");
        fill->SetAnchors({0, 0}, {0, 1});
        handle = &track.AddChild("handle");
        handle->SetSizeDelta({40, 40});
        slider = &track.AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Node* fill = nullptr;
    Node* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, TapOnTrackSetsValueAndHandleDragKeepsGrip) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    const Node& track = slider->GetNode();
    Tap(Screen(track, {100, 0}));  // three quarters along: 7.5, rounded
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(values, std::vector<float>{8});
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.8f);

    // Pressing the handle off its centre does not jump; dragging moves it by the finger's travel.
    const glm::vec2 grip = Screen(*handle, {12, 0});
    Tap(grip);
    EXPECT_EQ(slider->Value(), 8);
    Drag(grip, {40, 0}, 4);
    EXPECT_EQ(slider->Value(), 9);
    Drag(Screen(*handle, {0, 0}), {400, 0}, 4);  // past the end: the maximum
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(values, (std::vector<float>{8, 9, 10}));

    slider->SetWholeNumbers(false);
    slider->SetDirection(SliderDirection::RightToLeft);
    Tap(Screen(track, {-100, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
}

}  // namespace
}  // namespace engine
