#pragma once
// One row of the skill table. Row k - 1 names and describes skill "k"; the diamond cost of raising any
// skill from level L to L + 1 is `needLevels` of row L.

#include <string>

#include <boost/describe/class.hpp>

struct SkillData {
    std::string skillnames;  // the skill's name
    int needLevels = 0;      // diamonds
    std::string Msgs;        // the skill's description
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (skillnames, needLevels, Msgs))
