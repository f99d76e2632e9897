#pragma once
// What a graphic is drawn with beyond its colour and texture: a kind and named properties set from
// code. The one kind besides the plain one is "DimHole", a dim with a round hole: "_Center" holds the
// hole's centre in canvas units (x, y) and "_Slider" its radius.

#include <cstdint>
#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

class Material {
public:
    std::string kind;  // empty: plain

    void SetFloat(const std::string& name, float value) { SetVector(name, glm::vec4(value, 0, 0, 0)); }
    void SetVector(const std::string& name, glm::vec4 value) {
        auto& slot = properties[name];
        if (slot == value) return;
        slot = value;
        ++version;
    }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    glm::vec4 GetVector(const std::string& name) const {
        const auto found = properties.find(name);
        return found == properties.end() ? glm::vec4(0) : found->second;
    }
    /// Counts changes, so that graphics rebuild only when a property moved.
    std::uint32_t Version() const { return version; }

private:
    std::map<std::string, glm::vec4> properties;
    std::uint32_t version = 0;
};

}  // namespace engine
