#pragma once
// What the two step scripts share: the way to the overlay, its index and the hooks, the placement
// slot, bounded waits and the placement of the guide button on a widget of a view. A target that does
// not come within GuideController::targetWait is passed over, so that a missing screen or a lost
// answer never leaves the player without something to tap.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "guide/IGuide.h"
#include "model/GameEnums.h"
#include "model/ServerValue.h"

class GuideController;
struct GuideHooks;

class GuideScript : public IGuide {
public:
    /// A server switch: only 1 counts as on; any other value counts as 0.
    static int Switch(const ServerValue& value);

protected:
    GuideController& Ctl() const;
    GuideHooks& Hooks() const;
    int& Index() const;
    /// Starts a positioning routine in the overlay's one placement slot.
    void Begin(engine::Task<> routine) const;
    /// Waits until `ready` holds, at most `seconds` of game time; true when it holds.
    static engine::Task<bool> WaitFor(std::function<bool()> ready, float seconds);
    /// Places the guide button on the widget at once; false when it is not there.
    bool PlaceNow(std::string_view view, std::string_view child, bool orCloseButton = false) const;
    /// Waits for the widget and places the guide button on it. When it does not come the current
    /// step runs without it, or, with `passTo` 0 or more, the index moves there first.
    engine::Task<> PlaceOn(std::string_view view, std::string_view child, bool orCloseButton = false,
                           int passTo = -1) const;
    /// Shows the tip of an id (after a jump that no tap made).
    void ShowTip(int id) const;
    /// Shows a reward that came after the guide had passed its screen over: it is credited and shown
    /// for a moment, then closed, and the guide button stays where it is.
    void ShowRewardAside(std::any record, RewardType type) const;
    /// Closes the reward screen after a moment (one that opened itself after it was passed over).
    void CloseRewardSoon() const;

    /// Failed tries of the script's video (not started, refused or timed out). From
    /// `triesBeforeSkip` on, the skip is offered whatever the template says, so that a video that can
    /// never start does not hold the guide.
    int videoFailures = 0;
    static constexpr int triesBeforeSkip = 3;
    bool SkipAlways() const { return videoFailures >= triesBeforeSkip; }
    /// Wraps a callback of a request or a video so that it does nothing once the overlay is gone.
    template <class... Args>
    std::function<void(Args...)> Guarded(std::type_identity_t<std::function<void(Args...)>> action) const {
        return [life = OverlayLife(), action = std::move(action)](Args... args) {
            if (life.Alive()) action(std::forward<Args>(args)...);
        };
    }

private:
    engine::Owner OverlayLife() const;
};
