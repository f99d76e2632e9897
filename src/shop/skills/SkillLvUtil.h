#pragma once
// Builds the rows of the skill panel once: one copy of the row template per skill, each drawn with
// its saved level.

#include "engine/core/Object.h"

namespace engine {
class Node;
}

class SkillLvUtil {
public:
    void Init(engine::Node& parent, engine::Node& rowTemplate);
    void GetData();

    engine::Ref<engine::Node> LevelItem;  // the row template
    engine::Ref<engine::Node> Parent;     // the rows' parent
};
