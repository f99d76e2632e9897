#pragma once
// What a bubble pays: a red packet, a bigger red packet after a video, experience or diamonds.

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(BubbleType, Red, AdRed, Exp, Dia)
