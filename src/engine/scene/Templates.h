#pragma once
// Templates: trees of nodes described as JSON under assets/, with named styles and includes, turned
// into live nodes; and copies of live subtrees whose references inside the copy point into the copy.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::Templates {

/// Builds the template at a resource path ("UI/BASE_UI/GameView" for
/// assets/UI/BASE_UI/GameView.node.json) as a detached tree. Null, with an error line naming the file
/// and the place, when it is missing or malformed.
std::unique_ptr<Node> Build(std::string_view path);
/// Builds and puts it under `parent`, where it wakes. Null on failure.
Node* Instantiate(std::string_view path, Node& parent);
/// Builds from JSON text; `file` names it in errors.
std::unique_ptr<Node> BuildFromText(std::string_view json, std::string_view file, std::string_view rootName);
/// The roots of the scene "Scenes/<name>"; nothing (after an error line naming the file and the place)
/// when it is missing or malformed.
std::optional<std::vector<std::unique_ptr<Node>>> BuildScene(std::string_view name);
/// The same from the scene file's text, already read.
std::optional<std::vector<std::unique_ptr<Node>>> BuildSceneFromText(std::string_view text,
                                                                     std::string_view name);
bool Exists(std::string_view path);

/// Copies a live subtree with its components' fields; references into the subtree are remapped.
std::unique_ptr<Node> Copy(const Node& original);
/// Copies and puts the copy under `parent` (the end of its children).
Node& Clone(const Node& original, Node& parent);

/// Checks a template without keeping it: the first problem found, naming the file and the place;
/// empty when the template is sound.
std::vector<std::string> Check(std::string_view path);
/// The same for the scene "Scenes/<name>".
std::vector<std::string> CheckScene(std::string_view name);
/// Forgets cached files and styles (after assets change, and in tests).
void ClearCache();

}  // namespace engine::Templates
