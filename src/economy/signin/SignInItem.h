#pragma once
// One day of the sign-in strip: its "第n天" label and the marker of today's day. Days already signed
// hide the marker, today's shows it a little larger, later days hide it.

#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class SignInItem : public ViewBase {
public:
    /// AlreadySign: a day before the next one; Signing: the next day to sign; CantSign: a later day.
    enum class SignType { AlreadySign = 0, Signing = 1, CantSign = 2 };

    static constexpr const char* markerSprite = "Kit/Red";
    static constexpr float todayScale = 1.1f;

    void CustomInitItem();
    void RefreshDataCustom(SignType signType);
    /// The label "第" n "天" of day index `dayIndex` (0 for the first day).
    void CreateStrCustom(int dayIndex);
    void InitItem() { CustomInitItem(); }
    void RefreshData(SignType signType) { RefreshDataCustom(signType); }
    void CreateStr(int dayIndex) { CreateStrCustom(dayIndex); }
    void Unselected() {}

    engine::Image* Marker() const { return img.Get(); }
    SignType Shown() const { return shown; }

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> dayText;
    SignType shown = SignType::CantSign;
};
