#pragma once
// A step script of the onboarding guide: it registers its step handlers with the guide centre that
// owns it, and reaches the overlay through that centre. Each handler does the work of the widget the
// guide button covers, then starts a positioning routine that places the button on the next target.

#include <functional>
#include <string>

#include "engine/task/Task.h"

class GuideCenter;

/// One step: takes the step's tip text; true = the step is done and the index moves on, false = the
/// same step runs again at the next tap.
using GuideHandler = std::function<engine::Task<bool>(std::string msg)>;

class IGuide {
public:
    virtual ~IGuide() = default;
    virtual void RegisterGuide(GuideCenter& center) = 0;
    GuideCenter* I_mcenter = nullptr;
};
