#pragma once
// A small state machine for figures driven by named switches: each state shows a list of sprite
// frames at a rate (on the node's Image or SpriteRenderer) or plays a skeleton animation (on the
// node's SkeletonAnimation or SkeletonGraphic), and transitions move between states when bool
// parameters have the values they ask for. The states come from a `*.animator.json` file:
//
//     { "default": "idle",
//       "states": { "idle": { "frames": ["Figures/cat0", "Figures/cat1"], "fps": 6 },
//                   "wave": { "skeleton": "wave", "loop": false } },
//       "transitions": [ { "from": "*", "to": "wave", "when": ["wave"] },
//                        { "from": "wave", "to": "idle", "when": ["!wave"] } ] }

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::vector<std::string> frames;  // sprite names
    float fps = 10;
    bool loop = true;
    std::string skeletonAnimation;  // played instead of frames when set
};

struct AnimatorTransition {
    std::string from;  // a state's name, or "*" for any
    std::string to;
    std::vector<std::pair<std::string, bool>> when;  // every parameter must have its value
};

struct AnimatorData {
    std::string file;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> parameters;  // every name a transition tests, in first-use order

    const AnimatorState* Find(std::string_view name) const;
};

namespace AnimatorControllers {

struct Parsed {
    std::shared_ptr<const AnimatorData> data;  // null on failure
    std::string error;                         // "<file>: <place>: <problem>"
};
Parsed Parse(std::string_view json, std::string_view file);
/// The controller at a resource path (assets/<path>.animator.json); null with an error line on failure.
std::shared_ptr<const AnimatorData> Load(std::string_view path);

}  // namespace AnimatorControllers

class Animator : public Component {
public:
    std::string controller;  // resource path of the *.animator.json file

    void Describe(Fields& f) override;

    void SetController(std::shared_ptr<const AnimatorData> data);
    void SetBool(std::string_view name, bool value);
    /// False for a parameter never set.
    bool GetBool(std::string_view name) const;
    /// Every parameter the transitions test, and any set since.
    std::vector<std::string> Parameters() const;
    /// Enters a state at once (from its first frame); false for an unknown name.
    bool Play(std::string_view state);
    /// Empty before a controller is set.
    const std::string& CurrentState() const;
    int FrameIndex() const { return frame; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(const AnimatorState& state);
    void ShowFrame();
    void TakeTransition();

    std::shared_ptr<const AnimatorData> data;
    std::map<std::string, bool, std::less<>> bools;
    const AnimatorState* current = nullptr;
    std::vector<Sprite> sprites;  // the current state's frames
    float time = 0;
    int frame = 0;
};

}  // namespace engine
