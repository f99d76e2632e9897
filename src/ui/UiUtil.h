#pragma once
// A screen's cache of its named widgets. Screens reach their buttons, texts and images by child name
// (or a path of names, "userData/red") through UiUtil, which finds each node once and keeps what it
// carries in a UiUtilData.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Slider;
class Button;
class InputField;
}  // namespace engine

/// One UI node and the widgets on it, each null when the node lacks that component.
class UiUtilData {
public:
    UiUtilData() = default;
    explicit UiUtilData(engine::Node* node);

    engine::Ref<engine::Node> Go;
    engine::Ref<engine::Node> RectTrans;  // the same node: its rectangle
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::RawImage> RawImg;
    engine::Ref<engine::InputField> IField;

    /// Sets the node's text; logs and changes nothing without a text.
    void SetText(std::string_view content);
    void SetText(int content);
    void SetText(float content);
    void SetSprite(engine::Sprite sprite);
    void SetSlider(float value);
    /// Binds a click with the click sound and the press animation.
    void AddButtonClick(std::function<void()> action);

    /// The component of type T on the node; null (with an error line) when the node is gone.
    template <class T>
    T* Get() const {
        if (!Go) return LogEmpty(), nullptr;
        return Go->GetComponent<T>();
    }
    template <class T>
    T* Add() const {
        if (!Go) return LogEmpty(), nullptr;
        return &Go->AddComponent<T>();
    }

private:
    void LogEmpty() const { Log::E("当前物体为空"); }
    std::string Name() const { return Go ? Go->Name() : std::string(); }
};

/// The cache, on a screen's root node.
class UiUtil : public engine::Component {
public:
    /// Starts afresh with one entry per direct child, keyed by the child's name (the first child of a
    /// name wins).
    void Init();
    /// The entry of a child name or path of names below the root; null (logged) when there is none.
    UiUtilData* Get(std::string_view name);
    /// The entry of the root itself.
    UiUtilData& Get();
    void Remove(std::string_view name);

private:
    std::map<std::string, UiUtilData, std::less<>> _datas;
};
