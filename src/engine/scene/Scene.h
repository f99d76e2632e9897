#pragma once
// A scene: the roots of one loaded level. The scene manager keeps the active scene and a scene of
// persistent roots that survive loads; a scene comes from a template under "Scenes/".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return name; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// Makes a new active root at the end.
    Node& AddRoot(std::string rootName);
    /// Takes a root; its subtree becomes active when it is active itself.
    Node& Adopt(std::unique_ptr<Node> root, std::size_t index = static_cast<std::size_t>(-1));
    /// A node by path from a root: "Canvas/GameView/red".
    Node* Find(std::string_view path) const;

private:
    friend class Node;
    friend class World;

    std::unique_ptr<Node> Release(Node& root);
    friend struct SceneLoader;

    std::string name;
    std::vector<std::unique_ptr<Node>> roots;
};

/// Progress of a background scene load. The scene is built but held back until activation is allowed.
class SceneLoad {
public:
    float Progress() const { return progress; }  // 0.9 while held back, 1 when active
    bool IsDone() const { return done; }
    /// Whether the scene was built; false when it could not be read or was malformed.
    bool Succeeded() const { return succeeded; }
    bool AllowActivation() const { return allow; }
    void SetAllowActivation(bool value) { allow = value; }
    /// Runs on the main thread once the new scene is active.
    void OnDone(std::function<void()> callback) {
        done ? callback() : callbacks.push_back(std::move(callback));
    }

private:
    friend struct SceneLoader;
    float progress = 0;
    bool done = false;
    bool succeeded = false;
    bool allow = true;
    std::vector<std::function<void()>> callbacks;
};

namespace SceneManager {

Scene& Active();
/// The roots that survive loads.
Scene& Persistent();
/// Replaces the active scene by the one built from "Scenes/<name>": the old roots are destroyed at
/// the end of the frame, the new ones wake at once. False (and an error line) when it cannot be read.
bool Load(const std::string& name);
/// Reads the scene's file on a worker thread, then builds it on the main thread; while activation is
/// not allowed the new scene waits at progress 0.9. A scene that cannot be built leaves the old one.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Called once a frame by the engine loop to finish background loads.
void Poll();
/// Every scene that holds roots now: the active one, then the persistent one.
std::vector<Scene*> Loaded();
/// First active node with this name in any loaded scene (for messages to named nodes).
Node* FindNamed(std::string_view name);
/// Drops every scene (at the end of the program or a test).
void Reset();

}  // namespace SceneManager

}  // namespace engine
