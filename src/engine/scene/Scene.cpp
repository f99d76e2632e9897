/*
 * Holds the roots of each scene and carries out the change from one scene to the next. Loading
 * builds the new roots first and switches afterwards, so a failed build leaves the current scene
 * in place. A direct load does this in one call, while a background load reads its file on a
 * worker and is finished by Poll on the main thread. Replaced scenes are kept in a leaving list
 * until their destroyed roots are gone. The state is shared through one SceneLoader, which is also
 * the friend that may write to a SceneLoad.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <future>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace engine {

Scene::~Scene() = default;

Node& Scene::AddRoot(std::string rootName) {
    return Adopt(std::make_unique<Node>(std::move(rootName)));
}

// Mirrors Node::Adopt for a node without a parent: the scene itself counts as active, so an active
// root wakes its components before this returns.
Node& Scene::Adopt(std::unique_ptr<Node> root, std::size_t index) {
    Node& adopted = *root;
    adopted.parent = nullptr;
    adopted.SetScene(this);
    index = std::min(index, roots.size());
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
    adopted.MarkTransformDirty();
    adopted.UpdateActiveInHierarchy(true);
    return adopted;
}

// Gives null when the node is not a root here. The node's scene pointer and active state are left
// as they were, so the caller has to hand it to a new owner at once.
std::unique_ptr<Node> Scene::Release(Node& root) {
    const auto at = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (at == roots.end()) return nullptr;
    auto released = std::move(*at);
    roots.erase(at);
    return released;
}

Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != first || root->Destroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        // A failed search goes on to the next root, so with two roots named "Canvas" the path may
        // be found under the second.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// Builds scenes and switches the active one.
struct SceneLoader {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Main");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Roots queued for destruction still sit in these scenes and point back to them, so the scenes
    // must outlive the roots.
    std::vector<std::unique_ptr<Scene>> leaving;  // emptied once their roots are gone

    // One load in progress. `ready` is valid until its result is taken; from then on `text` holds
    // the file while activation is awaited.
    struct Background {
        std::string name;
        std::shared_ptr<SceneLoad> load;
        std::future<std::optional<std::string>> ready;
        std::optional<std::string> text;  // once read
    };
    std::vector<Background> background;

    static SceneLoader& Get() {
        static SceneLoader loader;
        return loader;
    }

    void Switch(const std::string& name, std::vector<std::unique_ptr<Node>> roots) {
        // The old roots go at the end of the frame, as any destroyed node does.
        for (const auto& root : active->Roots()) root->Destroy();
        leaving.push_back(std::move(active));
        // Replaced before the new roots are adopted, so that components waking below already see
        // the new scene as the active one.
        active = std::make_unique<Scene>(name);
        // Roots enter one at a time, and each wakes as it enters: an Awake in the first root
        // cannot yet find the second through the scene.
        for (auto& root : roots) active->Adopt(std::move(root));
    }

    static void Hold(SceneLoad& load) { load.progress = 0.9f; }
    static bool Allowed(const SceneLoad& load) { return load.allow; }
    // The flags are set before the callbacks run, so a callback that calls OnDone again has its
    // function run directly instead of stored in a list that is done with.
    static void Finish(SceneLoad& load, bool succeeded) {
        load.succeeded = succeeded;
        load.progress = 1;
        load.done = true;
        auto callbacks = std::move(load.callbacks);
        for (auto& callback : callbacks) callback();
    }
};

Scene& SceneManager::Active() {
    return *SceneLoader::Get().active;
}
Scene& SceneManager::Persistent() {
    return *SceneLoader::Get().persistent;
}

bool SceneManager::Load(const std::string& name) {
    if (!std::filesystem::exists(Assets::Path(fmt::format("assets/Scenes/{}.scene.json", name)))) {
        LogError("No scene named {}", name);
        return false;
    }
    // A scene that cannot be built leaves the one that is there.
    auto roots = Templates::BuildScene(name);
    if (!roots) return false;
    SceneLoader::Get().Switch(name, std::move(*roots));
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    const std::string file = fmt::format("assets/Scenes/{}.scene.json", name);
    // The file is read on a worker so that a slow disk does not stall frames; building the nodes
    // must happen on the main thread.
    auto ready = std::async(std::launch::async, [file] { return Assets::ReadText(file); });
    SceneLoader::Get().background.push_back({name, load, std::move(ready)});
    return load;
}

void SceneManager::Poll() {
    SceneLoader& loader = SceneLoader::Get();
    // The index moves on for jobs that stay. A finished job is erased, which brings the next one
    // to the same index.
    for (std::size_t i = 0; i < loader.background.size();) {
        auto& job = loader.background[i];
        // False once the text has been taken, so a job held back from an earlier frame goes
        // straight to the activation check.
        if (job.ready.valid()) {
            if (job.ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++i;
                continue;
            }
            job.text = job.ready.get();
            if (!job.text) {
                LogError("No scene named {}", job.name);
                SceneLoader::Finish(*job.load, false);
                loader.background.erase(loader.background.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        // Set even when activation is allowed, in which case the same call goes on from 0.9 to 1.
        SceneLoader::Hold(*job.load);
        if (!SceneLoader::Allowed(*job.load)) {
            ++i;
            continue;
        }
        // Everything needed is taken out before the erase, which ends the life of `job`. Waking
        // nodes and callbacks may also start another load and so grow the list.
        auto load = job.load;
        const std::string name = job.name;
        const std::string text = std::move(*job.text);
        loader.background.erase(loader.background.begin() + static_cast<std::ptrdiff_t>(i));
        auto roots = Templates::BuildSceneFromText(text, name);
        if (roots) loader.Switch(name, std::move(*roots));
        // Moving the vector out leaves the optional engaged, so has_value still tells whether the
        // build succeeded.
        SceneLoader::Finish(*load, roots.has_value());
    }
    // Scenes whose roots have all been destroyed are dropped.
    std::erase_if(loader.leaving, [](const auto& scene) { return scene->Roots().empty(); });
}

std::vector<Scene*> SceneManager::Loaded() {
    SceneLoader& loader = SceneLoader::Get();
    return {loader.active.get(), loader.persistent.get()};
}

Node* SceneManager::FindNamed(std::string_view name) {
    for (Scene* scene : Loaded())
        for (const auto& root : scene->Roots()) {
            if (root->Name() == name && root->ActiveInHierarchy()) return root.get();
            if (Node* found = root->FindDeep(name); found && found->ActiveInHierarchy()) return found;
        }
    return nullptr;
}

void SceneManager::Reset() {
    SceneLoader& loader = SceneLoader::Get();
    for (Scene* scene : Loaded())
        for (const auto& root : scene->Roots()) root->Destroy();
    // Carries out the queued destruction now instead of at the end of the frame, and before the
    // leaving scenes, which own some of the queued roots, are dropped.
    World::Get().FlushDestroyed();
    loader.leaving.clear();
    // Destroying a future made by std::async waits for its worker, so this can block until a
    // running file read ends.
    loader.background.clear();
}

}  // namespace engine
