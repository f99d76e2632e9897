#pragma once
// The TJHC balance as money and as a bar toward 200 yuan. The balance is kept in fen; at 200 yuan or
// more the bar stops just short of full and the text at 199.9.

#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TJHC_Util {
public:
    static constexpr float goal = 200;  // yuan

    /// Remembers the widgets; the first time, redraws on every refresh of the player's data while
    /// `owner` (the screen) lives.
    void InitTJHC(engine::Image* valueImg, engine::Text* valueTex, engine::Owner owner = {});
    void RefreshData();
    /// Records the look with the server, then redraws.
    void ShowTJHC();
    /// `value` in yuan.
    void ChangeValue(engine::Text* valueTex, float value);

private:
    engine::Ref<engine::Image> m_valueImg;
    engine::Ref<engine::Text> m_valueTex;
    bool isInit = false;
};
