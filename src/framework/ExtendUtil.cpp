#include "framework/ExtendUtil.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/TextNumber.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/Wiring.h"

namespace ExtendUtil {
namespace {

std::function<void(engine::Node&, bool)>& PressAnimationHook() {
    static std::function<void(engine::Node&, bool)> hook;
    return hook;
}

const bool wired = Wiring::DeclareSlot("ExtendUtil.pressAnimation", PressAnimationHook());

/// Parses a whole text as a number, whatever the locale; blanks around it are allowed.
std::optional<double> ParseNumber(std::string_view text) {
    text = engine::TrimBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return engine::ParseNumber<double>(text);
}

std::string TwoDigits(double value) {
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

std::string TextOf(const engine::Node* node) {
    return node ? node->Path() : "null";
}

}  // namespace

std::string ToAddMoney(double value, bool ShowMonetaryUnit, int ConversionRatio) {
    // Halves to the even neighbour, the default rounding mode.
    const double whole = std::nearbyint(value);
    const double amount = whole / ConversionRatio;
    std::string text = fmt::format("{:.2f}", amount);
    if (text.find('.') != std::string::npos) {
        while (text.ends_with('0')) text.pop_back();
        if (text.ends_with('.')) text.pop_back();
    }
    if (ShowMonetaryUnit) text += "元";
    return text;
}

std::string MoneyFromText(std::string_view value, bool ShowMonetaryUnit, int ConversionRatio) {
    const std::optional<double> number = ParseNumber(value);
    if (!number) {
        Log::E(fmt::format("转换错误，value 必须为数字 ，value{0}", value));
        return {};
    }
    // The text is read as the single-precision number the server's value would be.
    return ToAddMoney(static_cast<float>(*number), ShowMonetaryUnit, ConversionRatio);
}

std::string ToTime(double value) {
    const double minutes = std::floor(value / 60);
    const double seconds = std::floor(std::fmod(value, 60));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string ToTimeMin_Sec(double value) {
    return value > 0 ? ToTime(value) : std::string();
}

void SetPressAnimationHook(std::function<void(engine::Node&, bool)> hook) {
    PressAnimationHook() = std::move(hook);
}

void AddButtonAction(engine::Button& button, std::function<void()> action, bool useDefaultAudio, bool isScale,
                     std::optional<UIAduio> uIAduio) {
    PressAnimationHook()(button.GetNode(), isScale);
    const engine::Owner owner = button.AsOwner();
    button.onClick.AddListener(
        [action = std::move(action)] {
            if (action) action();
        },
        owner);
    if (useDefaultAudio) {
        button.onClick.AddListener([] { AddButtonAudio(); }, owner);
    } else if (uIAduio) {
        button.onClick.AddListener([sound = *uIAduio] { AddButtonAudio(sound); }, owner);
    }
}

void ButtonAction(engine::Node& trans, std::string_view path, std::function<void()> action,
                  bool useDefaultAudio, bool isScale, std::optional<UIAduio> CustomizeAduio) {
    engine::Node* child = trans.Find(path);
    if (!child) {
        Log::E(fmt::format("当前查找物体为空，路径为：{}", path));
        return;
    }
    engine::Button* button = child->GetComponent<engine::Button>();
    if (!button) {
        Log::E(fmt::format("当前物体上没有button组件，物体名称：{}", child->Name()));
        return;
    }
    AddButtonAction(*button, std::move(action), useDefaultAudio, isScale, CustomizeAduio);
}

void ButtonAction(engine::Node& trans, engine::Button* button, std::function<void()> action,
                  bool useDefaultAudio, bool isScale, std::optional<UIAduio> CustomizeAduio) {
    if (!button) {
        Log::E(fmt::format(" 按钮不存在，请检查 ********* Transform: {}", TextOf(&trans)));
        return;
    }
    AddButtonAction(*button, std::move(action), useDefaultAudio, isScale, CustomizeAduio);
}

void ButtonAction(engine::Button* button, std::function<void()> action, bool useDefaultAudio, bool isScale,
                  std::optional<UIAduio> CustomizeAduio) {
    if (!button) {
        Log::E(fmt::format(" 按钮不存在，请检查 ********* Transform: {}", TextOf(nullptr)));
        return;
    }
    AddButtonAction(*button, std::move(action), useDefaultAudio, isScale, CustomizeAduio);
}

void ButtonAction(engine::Node& trans, std::function<void()> action, bool useDefaultAudio, bool isScale,
                  std::optional<UIAduio> CustomizeAduio) {
    engine::Button* button = trans.GetComponent<engine::Button>();
    if (!button) {
        Log::E(fmt::format("当前物体上没有button组件，物体名称：{}", trans.Name()));
        return;
    }
    AddButtonAction(*button, std::move(action), useDefaultAudio, isScale, CustomizeAduio);
}

void RemoveAllButtonAction(engine::Button& button) {
    button.onClick.RemoveAllListeners();
}

void RemoveAllButtonAction(engine::Node& trans) {
    if (engine::Button* button = trans.GetComponent<engine::Button>()) RemoveAllButtonAction(*button);
}

void AddButtonAudio() {
    AudioManager::Inst()->Play(UIAduio::UI_BtnClick);
}

void AddButtonAudio(UIAduio uIAduio) {
    AudioManager::Inst()->Play(uIAduio);
}

void ChangePosition(engine::Node& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                    glm::vec2 position) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetPosition(position);
}

}  // namespace ExtendUtil
