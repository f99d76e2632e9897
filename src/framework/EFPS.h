#pragma once
// The developer's frame-rate read-out, "FPS:59.94" in green at the top left, over everything. Made at
// start-up only when Global::ShowFPS is set; the rate is counted over windows of half a second of
// real time.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/Singletons.h"

class EFPS : public AutoSingleton<EFPS> {
public:
    float FPS() const { return mFPS; }

protected:
    void Start() override;
    void Update() override;

private:
    float mUpdateTime = 0.5f;  // seconds of real time per count
    double mStartTimer = 0;    // real time at the start of the window
    float mFPS = 0;
    int mFrames = 0;
    engine::Ref<engine::Text> mLabel;
};
