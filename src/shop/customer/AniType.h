#pragma once
// The customers' animations; a value's name is the animation's name in the figure.

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(AniType, walk, stand, stand2)
