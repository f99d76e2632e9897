#pragma once
// The auto-serve button beside the service button: after a rewarded video the service button acts by
// itself for 300 + 20 x (level of skill "5") seconds. A tap while it runs pauses or resumes it; the
// countdown freezes while paused.

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SpawnCharacterBtn;

class AutoBtn : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Init(SpawnCharacterBtn* spawnBtn);
    /// False when auto-serve is not running (the main screen then offers the video); otherwise
    /// pauses or resumes it.
    bool CheckAuto();
    /// The video has paid out: auto-serve starts.
    void ADCallBack();
    void Auto(bool isAuto);
    void setImg();

    engine::Ref<engine::Text> TimeTex;
    /// Whether the countdown has a text of its own ("Text"), shown only while running; otherwise it
    /// borrows the button's label ("label/Text") and puts its word back afterwards.
    bool ownText = true;
    std::string idleText;
    float oneSen = 0;
    int MaxTime = 0;  // seconds left
    bool StartAuto = false;
    bool isPanse = false;
    engine::Ref<SpawnCharacterBtn> spawn;
    engine::Ref<engine::Image> BtnImg;
    // The button's looks by sprite name: not running, paused, running.
    std::string idleSprite;  // none: the look stays
    std::string pausedSprite;
    std::string runningSprite;

protected:
    void Update() override;

private:
    void ShowCount(bool running);
};
