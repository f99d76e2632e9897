#pragma once
// Helpers that nearly every screen uses: money and countdown texts as the player sees them, button
// binding with the click sound, and component shortcuts. (The conversions of untyped server values
// live with the value itself, in model/ServerValue.h.)

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/SoundNames.h"

namespace ExtendUtil {

/// A money text from a number of hundredths (or, with the ratio 10000, ten-thousandths) of a yuan:
/// rounded to a whole number (halves to even), divided by the ratio, two decimals with trailing zeros
/// and point dropped, then "元" when asked. 1234 -> "12.34元", 1200 -> "12元".
std::string ToAddMoney(double value, bool ShowMonetaryUnit = true, int ConversionRatio = 100);

/// The same for a whole number, a number, or a text that holds a number (anything else is logged and
/// gives the empty text).
template <class T>
requires std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view> std::string ToMoney(
    const T& value, bool ShowMonetaryUnit = true, int ConversionRatio = 100);
std::string MoneyFromText(std::string_view value, bool ShowMonetaryUnit, int ConversionRatio);

/// Minutes and seconds, "05:09"; minutes past 99 print in full ("100:00").
std::string ToTime(double value);
/// ToTime for a positive value, else the empty text.
std::string ToTimeMin_Sec(double value);

/// Gives a button's node a press animation (installed by the interface row, which owns it).
void SetPressAnimationHook(std::function<void(engine::Node& node, bool isScale)> hook);

/// Binds `action` to a click, then the click sound: UI_BtnClick, or `uIAduio` when the default is not
/// wanted (no sound when there is neither). The action runs before the sound starts.
void AddButtonAction(engine::Button& button, std::function<void()> action, bool useDefaultAudio = true,
                     bool isScale = true, std::optional<UIAduio> uIAduio = std::nullopt);
/// The button of the child at `path`; logs when the child or its button is missing.
void ButtonAction(engine::Node& trans, std::string_view path, std::function<void()> action,
                  bool useDefaultAudio = true, bool isScale = true,
                  std::optional<UIAduio> CustomizeAduio = std::nullopt);
/// A given button; logs when it is missing.
void ButtonAction(engine::Node& trans, engine::Button* button, std::function<void()> action,
                  bool useDefaultAudio = true, bool isScale = true,
                  std::optional<UIAduio> CustomizeAduio = std::nullopt);
void ButtonAction(engine::Button* button, std::function<void()> action, bool useDefaultAudio = true,
                  bool isScale = true, std::optional<UIAduio> CustomizeAduio = std::nullopt);
/// The button on `trans` itself; logs when there is none.
void ButtonAction(engine::Node& trans, std::function<void()> action, bool useDefaultAudio = true,
                  bool isScale = true, std::optional<UIAduio> CustomizeAduio = std::nullopt);
void RemoveAllButtonAction(engine::Button& button);
void RemoveAllButtonAction(engine::Node& trans);
/// Plays the click sound, or the named interface sound, once.
void AddButtonAudio();
void AddButtonAudio(UIAduio uIAduio);

/// The node's rectangle in its own units.
inline engine::Rect Rect(const engine::Node& trans) {
    return trans.LocalRect();
}
void ChangePosition(engine::Node& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                    glm::vec2 position);
inline glm::vec2 Reversal(float x, float y) {
    return {-x, -y};
}

template <class T>
T& AddComponent(engine::Node& trans) {
    return trans.AddComponent<T>();
}
/// Adds a T to the child at `path`; null when there is no such child.
template <class T>
T* AddComponent(engine::Node& trans, std::string_view path) {
    engine::Node* child = trans.Find(path);
    return child ? &child->AddComponent<T>() : nullptr;
}
template <class T>
T& AddOrGet(engine::Node& node) {
    return node.GetOrAddComponent<T>();
}

// --- Implementation --------------------------------------------------------------------------------

template <class T>
requires std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view> std::string ToMoney(
    const T& value, bool ShowMonetaryUnit, int ConversionRatio) {
    if constexpr (std::is_arithmetic_v<T>) {
        return ToAddMoney(static_cast<double>(value), ShowMonetaryUnit, ConversionRatio);
    } else {
        return MoneyFromText(std::string_view(value), ShowMonetaryUnit, ConversionRatio);
    }
}

}  // namespace ExtendUtil
