#pragma once
// A check component for the JSON wrappers of lists and maps: when it starts it writes a list of ten
// texts and a map of ten pairs both directly and through the wrappers, and logs each.

#include "engine/scene/Component.h"

namespace SerializeToJson {

class Serialization : public engine::Component {
protected:
    void Start() override;
};

}  // namespace SerializeToJson
