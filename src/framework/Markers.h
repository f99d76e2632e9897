#pragma once
// Markers for tools: a display name for a field, a field hidden from editors, and a component that
// asks a box collider to follow its node's size. Nothing in the running game reads them.

#include <string>

#include "engine/scene/Component.h"

struct ShowGUINameAttribute {
    explicit ShowGUINameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

struct NoShowInEditorAttribute {};

class BoxCollideAdaptSize : public engine::Component {};
