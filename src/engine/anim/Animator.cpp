#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/CachedAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {
ENGINE_COMPONENT(Animator);

const AnimatorState* AnimatorData::Find(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

namespace {

using json = nlohmann::ordered_json;

struct Problem : std::runtime_error {
    Problem(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

void ReadState(const std::string& name, const json& value, const std::string& path, AnimatorData& data) {
    if (!value.is_object()) throw Problem(path, "a state must be an object");
    AnimatorState state;
    state.name = name;
    for (const auto& [key, field] : value.items()) {
        const std::string at = fmt::format("{}/{}", path, key);
        if (key == "frames") {
            if (!field.is_array()) throw Problem(at, "expected a list of sprite names");
            for (const json& frame : field) {
                if (!frame.is_string()) throw Problem(at, "expected a list of sprite names");
                state.frames.push_back(frame.get<std::string>());
            }
        } else if (key == "fps") {
            if (!field.is_number() || field.get<float>() <= 0)
                throw Problem(at, "expected a positive number");
            state.fps = field.get<float>();
        } else if (key == "loop") {
            if (!field.is_boolean()) throw Problem(at, "expected true or false");
            state.loop = field.get<bool>();
        } else if (key == "skeleton") {
            if (!field.is_string()) throw Problem(at, "expected an animation name");
            state.skeletonAnimation = field.get<std::string>();
        } else {
            throw Problem(path, fmt::format("unknown key \"{}\"", key));
        }
    }
    data.states.push_back(std::move(state));
}

void ReadTransition(const json& value, const std::string& path, AnimatorData& data) {
    if (!value.is_object()) throw Problem(path, "a transition must be an object");
    AnimatorTransition transition;
    for (const char* key : {"from", "to"}) {
        if (!value.contains(key) || !value[key].is_string())
            throw Problem(path, fmt::format("\"{}\" must name a state", key));
        const std::string name = value[key].get<std::string>();
        if (name != "*" || key[0] == 't')
            if (!data.Find(name)) throw Problem(fmt::format("{}/{}", path, key), "no state named " + name);
        (key[0] == 'f' ? transition.from : transition.to) = name;
    }
    const json when = value.contains("when") ? value["when"] : json::array();
    if (!when.is_array()) throw Problem(path + "/when", "expected a list of parameter names");
    for (const json& condition : when) {
        if (!condition.is_string() || condition.get<std::string>().empty() || condition == "!")
            throw Problem(path + "/when",
                          "expected a list of parameter names, \"!\" before one that must be false");
        std::string name = condition.get<std::string>();
        const bool wanted = name[0] != '!';
        if (!wanted) name.erase(0, 1);
        if (std::find(data.parameters.begin(), data.parameters.end(), name) == data.parameters.end())
            data.parameters.push_back(name);
        transition.when.emplace_back(std::move(name), wanted);
    }
    for (const auto& [key, field] : value.items())
        if (key != "from" && key != "to" && key != "when")
            throw Problem(path, fmt::format("unknown key \"{}\"", key));
    data.transitions.push_back(std::move(transition));
}

}  // namespace

AnimatorControllers::Parsed AnimatorControllers::Parse(std::string_view text, std::string_view file) {
    auto data = std::make_shared<AnimatorData>();
    data->file = std::string(file);
    try {
        const json root = json::parse(text, nullptr, true, true);
        if (!root.is_object()) throw Problem("/", "the top must be an object");
        for (const auto& [key, value] : root.items())
            if (key != "default" && key != "states" && key != "transitions")
                throw Problem("/", fmt::format("unknown key \"{}\"", key));
        if (!root.contains("states") || !root["states"].is_object() || root["states"].empty())
            throw Problem("/states", "expected an object of named states");
        for (const auto& [name, state] : root["states"].items())
            ReadState(name, state, "/states/" + name, *data);
        data->defaultState = data->states.front().name;
        if (root.contains("default")) {
            if (!root["default"].is_string() || !data->Find(root["default"].get<std::string>()))
                throw Problem("/default", "must name a state");
            data->defaultState = root["default"].get<std::string>();
        }
        if (root.contains("transitions")) {
            if (!root["transitions"].is_array()) throw Problem("/transitions", "expected a list");
            for (std::size_t i = 0; i < root["transitions"].size(); ++i)
                ReadTransition(root["transitions"][i], fmt::format("/transitions/{}", i), *data);
        }
    } catch (const json::parse_error& error) {
        return {nullptr, fmt::format("{}: malformed JSON at byte {}", file, error.byte)};
    } catch (const std::exception& error) {
        return {nullptr, fmt::format("{}: {}", file, error.what())};
    }
    return {std::move(data), {}};
}

std::shared_ptr<const AnimatorData> AnimatorControllers::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const AnimatorData>, std::less<>> cache;
    return LoadCachedAsset(cache, path, ".animator.json",
                           [](std::string_view text, const std::string& file) { return Parse(text, file); });
}

void Animator::Describe(Fields& f) {
    f("controller", controller);
}

void Animator::Awake() {
    if (!data && !controller.empty()) SetController(AnimatorControllers::Load(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorData> value) {
    data = std::move(value);
    current = nullptr;
    if (!data) return;
    for (const std::string& name : data->parameters) bools.try_emplace(name, false);
    Enter(*data->Find(data->defaultState));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto found = bools.find(name); found != bools.end()) {
        found->second = value;
    } else {
        bools.emplace(std::string(name), value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools.find(name);
    return found != bools.end() && found->second;
}

std::vector<std::string> Animator::Parameters() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : bools) names.push_back(name);
    return names;
}

bool Animator::Play(std::string_view state) {
    const AnimatorState* found = data ? data->Find(state) : nullptr;
    if (!found) {
        LogError("{}: no animator state named \"{}\"", data ? data->file : GetNode().Path(), state);
        return false;
    }
    Enter(*found);
    return true;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current ? current->name : none;
}

void Animator::Enter(const AnimatorState& state) {
    current = &state;
    time = 0;
    frame = 0;
    sprites.clear();
    for (const std::string& name : state.frames) sprites.push_back(Sprites::Find(name));
    if (!state.skeletonAnimation.empty()) {
        AnimationState* skeleton = nullptr;
        if (auto* world = GetNode().GetComponent<SkeletonAnimation>()) skeleton = world->State();
        if (auto* canvas = GetNode().GetComponent<SkeletonGraphic>()) skeleton = canvas->State();
        if (skeleton) skeleton->SetAnimation(0, state.skeletonAnimation, state.loop);
    }
    ShowFrame();
}

void Animator::ShowFrame() {
    if (sprites.empty()) return;
    const Sprite& sprite = sprites[static_cast<std::size_t>(frame)];
    if (auto* image = GetNode().GetComponent<Image>()) image->SetSprite(sprite);
    if (auto* renderer = GetNode().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : data->transitions) {
        if (transition.to == current->name) continue;
        if (transition.from != "*" && transition.from != current->name) continue;
        if (std::all_of(transition.when.begin(), transition.when.end(), [this](const auto& condition) {
                return GetBool(condition.first) == condition.second;
            })) {
            Enter(*data->Find(transition.to));
            return;
        }
    }
}

void Animator::Update() {
    if (!current) return;
    TakeTransition();
    if (current->frames.size() < 2) return;
    time += Time::DeltaTime();
    const int count = static_cast<int>(current->frames.size());
    const int next = static_cast<int>(std::floor(time * current->fps));
    const int shown = current->loop ? next % count : std::min(next, count - 1);
    if (shown == frame) return;
    frame = shown;
    ShowFrame();
}

}  // namespace engine
