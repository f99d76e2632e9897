#pragma once
// The base of every game-server answer record, and the server pop-up that any answer may carry: a
// window with a title, content lines, buttons and a time until which the player is held. The HTTP
// layer shows the pop-up whenever an answer holds one.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

/// One content line or button of a pop-up: its kind ("text", "url", "image", "freezeTime" for lines;
/// "goto", "exit", "url" for buttons) and its content (a link is a label and an address joined by "###").
struct PopUpServerData {
    std::string type;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(PopUpServerData, (), (type, content))

struct PopUpData {
    using ServerData = PopUpServerData;

    std::string title;  // empty hides the title
    std::vector<PopUpServerData> contentList;
    std::vector<PopUpServerData> buttonList;
    std::string freezeTime;  // Unix seconds as decimal text; empty hides the freeze texts
};
BOOST_DESCRIBE_STRUCT(PopUpData, (), (title, contentList, buttonList, freezeTime))

struct DataBase {
    std::optional<PopUpData> popUpContent;
};
BOOST_DESCRIBE_STRUCT(DataBase, (), (popUpContent))
