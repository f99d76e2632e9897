#pragma once
// A countdown read by polling: every read brings it up to date with the game time, at most once a
// frame, so reading it twice in a frame subtracts the time once. An auto-cycling one starts over
// when it has run out.

class CountDownTimer {
public:
    explicit CountDownTimer(float duration, bool autocycle = false, bool autoStart = true);

    bool IsAutoCycle() const { return isAutoCycle; }
    bool IsStoped() const { return isStoped; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value < 0 ? 0 : value; }

    /// Seconds left, brought up to date first; may be below 0.
    float CurrentTime();
    bool IsTimeUp() { return CurrentTime() <= 0; }
    /// 0 at the start, 1 at the end (also for a zero duration).
    float GetPercent();

    void Reset(float duration, bool isStoped);
    void Start() { Reset(duration, false); }
    void Pause();
    void Continue();
    void End();
    /// Stamps the time and frame without counting.
    void UpdateLastTimeInfo();

private:
    void UpdateTime();

    bool isAutoCycle = false;
    bool isStoped = false;
    float duration = 0;                  // seconds
    double lastTime = 0;                 // game time of the last update
    long long lastUpdateLumoGamee = -1;  // frame of the last update
    float currentTime = 0;               // seconds left
};
