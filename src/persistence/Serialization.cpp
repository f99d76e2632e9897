/*
 * Logs the same list and map twice each, first through the direct writer and then through the
 * wrapper, so the two outputs stand next to each other in the log.
 */
#include "persistence/Serialization.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/Json.h"

namespace SerializeToJson {
using SerializationComponent = Serialization;
ENGINE_COMPONENT(SerializationComponent);

void Serialization::Start() {
    std::vector<std::string> list;
    std::map<std::string, std::string> map;
    for (int i = 0; i < 10; ++i) {
        list.push_back("listvalue_" + std::to_string(i));
        // The map orders keys as text; with a single digit each, key_0 to key_9 also come out in
        // numeric order.
        map.emplace("key_" + std::to_string(i), "value_" + std::to_string(i));
    }
    engine::LogInfo("list to json: {}", JsonReaderUtil::DataToJson(list));
    engine::LogInfo("list to json: {}", ListToJson(list));
    engine::LogInfo("dic to json: {}", JsonReaderUtil::DataToJson(map));
    engine::LogInfo("dic to json: {}", DicToJson(map));
}

}  // namespace SerializeToJson
