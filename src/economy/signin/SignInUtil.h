#pragma once
// The seven-day sign-in strip. The client keeps the index of the next day to sign (0 to 6, back to 0
// after the seventh); a sign-in is a rewarded video whose confirmed answer the common reward screen
// shows, after which the day moves on, today counts as signed and the screen closes. The button has
// no once-a-day check of its own: the auto-open list offers the screen while today is unsigned.

#include <array>
#include <functional>
#include <string>

#include "economy/signin/SignInItem.h"
#include "engine/core/Object.h"
#include "model/RewardRecords.h"

namespace engine {
class Node;
}

class SignInUtil {
public:
    static constexpr int days = 7;
    /// The strip's local x for each next-day index, so that the day sits in the middle.
    static constexpr std::array<float, days> contentX = {292, -98, -474, -866, -1243, -1631, -2009};

    int signWhichDay = 0;  // copy of the record's next-day index

    void InitSignIn(engine::Node& scrollViewContent, std::string viewPath);
    /// Hides the template and makes the seven days next to it, then places the strip.
    void InitItem(engine::Node& item);
    void SetContentPos(int i);
    void RefreshItem();
    /// The sign-in button: a rewarded video.
    void ADFun();
    /// The video was confirmed: the day is signed.
    void RewardVideoCheckBackFun(const RewardVideoCheckBack& record);
    void AddSignInSuccessCustomListener(std::function<void()> action);

    const std::array<engine::Ref<SignInItem>, days>& Items() const { return itemArray; }
    static float ContentX(int index);

private:
    std::array<engine::Ref<SignInItem>, days> itemArray;
    engine::Ref<engine::Node> m_Rect;
    std::string m_ViewPath;
    std::function<void()> m_SignInSuccessCallBack;
};
