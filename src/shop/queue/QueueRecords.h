#pragma once
// Small records kept beside the queue: a person's card and a player's move as other builds of the
// shop wrote them. Nothing in this shop reads them; they are kept so that such data still maps.

#include <string>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

struct People {
    std::string name;
    int age = 0;
    std::string adress;
    std::string phone;
};
BOOST_DESCRIBE_STRUCT(People, (), (name, age, adress, phone))

struct PlayerMove {
    std::string username;
    glm::vec3 pos{0, 0, 0};
    glm::vec3 rot{0, 0, 0};
};
BOOST_DESCRIBE_STRUCT(PlayerMove, (), (username, pos, rot))

/// A marker for drawing the row's points while laying a scene out; it does nothing in play.
class PathDebug : public engine::Component {};
