#pragma once
// Easing functions: how a tween's progress (0 to 1 in time) maps to progress in value. In eases
// start slowly, Out eases end slowly, InOut do both. Back overshoots, Elastic and Bounce swing.

#include <boost/describe/enum.hpp>

namespace engine {

// One family to a line; templates name an ease by its value name.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// The ease a tween gets unless it is given another.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// Eased progress at `t` in [0, 1]; 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

}  // namespace engine
