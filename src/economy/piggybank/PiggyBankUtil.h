#pragma once
// The piggy-bank screen's amounts: today's (what was collected today plus what may be moved) and the
// movable one, and the take, which flies the red packets off and closes the screen at once while the
// server moves the amount.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

class PiggyBankUtil {
public:
    /// Reads the amounts from the balances.
    void ShowRed();
    /// Reads them and keeps the screen's redraw.
    void ShowPiggyBank(std::function<void()> updateUICallBack);
    /// The take button: asks for the move; with something to move the red packets fly from
    /// `position` (a world point) and the screen at `viewPath` closes.
    void GetPoxRed(const std::string& viewPath, glm::vec2 position);

    int TodayRed() const { return todayRed; }
    int Lastdared() const { return lastdayRed; }

private:
    int todayRed = 0;    // PotRed + TxPotRed
    int lastdayRed = 0;  // TxPotRed
    std::function<void()> m_ShowCallBack;
};
