#pragma once
// One row of the skill panel: the skill's name, description and bonus, its level bar, and the two
// ways up: diamonds (the cost shown on the button) or a rewarded video.

#include <string>

#include "ads/RewardAd.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

class SkillItem : public engine::Component {
public:
    void Init(const std::string& skillId, int skillLevel);
    /// Finds the row's widgets and binds its two buttons.
    void BindComptent();
    /// Draws name, description, bonus, cost and bar for the current level.
    void setMsg();
    /// The diamond button.
    void LevelUp();
    /// The video button: the full-level tip, or the video.
    void CheckADbtn();
    /// The video's reward.
    void CallBackFun(const RewardVideoCheckBack& back);

    std::string id;
    int level = 0;

private:
    engine::Ref<engine::Text> skillname, skillmsg, progress, needgold;
    engine::Ref<engine::Image> fullimg;
    engine::Ref<engine::Button> levelupBtn, Adbtn;
};
