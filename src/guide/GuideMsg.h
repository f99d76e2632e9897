#pragma once
// The guide's tip table ("Data/GameData/GuideMsg"): for each step id the tip text and, after one
// underscore, the number of the tip's place beside the guide button (GuideView::Position).

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

struct GuideMsg {
    int msgTipID = 0;
    std::string tipDescription;  // "text_position"; the text holds no underscore
};
BOOST_DESCRIBE_STRUCT(GuideMsg, (), (msgTipID, tipDescription))

struct GuideMsgList {
    std::vector<GuideMsg> msgs;
};
BOOST_DESCRIBE_STRUCT(GuideMsgList, (), (msgs))
