#pragma once
// The idle count behind the auto-open prompt: once the guide is finished, 30 seconds without a touch
// on the interface while the main screen alone is open opens "UI/TOP_UI_UP/AutoOpenView", which
// offers a rewarded video. The count restarts at every touch on the interface and every time it runs
// out, whether the prompt could open or not. The running shop calls UpdateTime once a frame.

#include "framework/Singletons.h"

class AutoOpenIdle : public NormalSingleton<AutoOpenIdle> {
public:
    static constexpr const char* gameViewPath = "UI/BASE_UI/GameView";

    float notClickTime = 0;        // idle seconds counted
    float notClickTotalTime = 30;  // seconds of idling that open the prompt
    bool UIShow = false;           // true only while the prompt is being opened

    /// One frame of `seconds`: counts while the guide is finished and no prompt is being opened.
    void UpdateTime(float seconds);
    void ShowADTip(float seconds);
    /// Opens the prompt unless some other screen than the main one is shown.
    void ShowAutoView();
    /// Some view other than the main screen is shown (the prompt itself included).
    bool IsShow() const;
    void ClickCallBackFun();

private:
    friend class NormalSingleton<AutoOpenIdle>;
    AutoOpenIdle() = default;
};
