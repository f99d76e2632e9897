#pragma once
// A value between a minimum and a maximum, set by dragging the handle or tapping the track. The fill
// node's anchors stretch from the start to the value and the handle's anchors sit at the value, so
// both follow the track's size. The track is the handle's parent (or the fill's, without a handle).

#include <boost/describe/enum.hpp>

#include "engine/ui/Button.h"

namespace engine {

class Node;

BOOST_DEFINE_ENUM_CLASS(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
public:
    // A slider does not squeeze while it is dragged.
    Slider() { transition = Transition::None; }
    void Describe(Fields& f) override;

    /// Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool on);
    void SetDirection(SliderDirection value);
    void SetFillRect(Node* node);
    void SetHandleRect(Node* node);
    /// The value as a share of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEvent&) override;
    void OnDrag(PointerEvent&) override;
    bool WantsDrag() const override { return true; }

protected:
    void OnEnable() override;
    void OnFieldsLoaded() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void ShowValue();
    int Axis() const;
    bool Reversed() const;
    /// Moves the value to where the pointer is on the track.
    void Follow(const PointerEvent& event);
    Node* Track() const;

    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    float grabOffset = 0;  // track units between the press and the handle's centre, kept while dragging
};

}  // namespace engine
