/*
 * Finds a screen's widgets by name and wraps them for use. UiUtil::Init enters the direct
 * children, Get answers from that map and falls back to a node search whose hit is stored, and the
 * UiUtilData it returns looks up its components once, on construction. SetText, SetSprite and
 * SetSlider log and return when their component is missing.
 */
#include "ui/UiUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"

ENGINE_COMPONENT(UiUtil);

// A null node leaves the references empty instead of failing. A component added to the node later
// is not picked up by these fields; Get<T> asks the node itself.
UiUtilData::UiUtilData(engine::Node* node)
    : Go(node),
      RectTrans(node),
      Img(node ? node->GetComponent<engine::Image>() : nullptr),
      Text(node ? node->GetComponent<engine::Text>() : nullptr),
      Slider(node ? node->GetComponent<engine::Slider>() : nullptr),
      Btn(node ? node->GetComponent<engine::Button>() : nullptr),
      RawImg(node ? node->GetComponent<engine::RawImage>() : nullptr),
      IField(node ? node->GetComponent<engine::InputField>() : nullptr) {}

void UiUtilData::SetText(std::string_view content) {
    if (!Text) {
        Log::E(fmt::format("当前物体上没有Text组件，物体名称为{}", Name()));
        return;
    }
    Text->SetText(std::string(content));
}

void UiUtilData::SetText(int content) {
    SetText(std::string_view(fmt::format("{}", content)));
}

void UiUtilData::SetText(float content) {
    SetText(std::string_view(fmt::format("{}", content)));
}

void UiUtilData::SetSprite(engine::Sprite sprite) {
    if (!Img) {
        Log::E(fmt::format("当前物体上没有image组件，物体名称为{}", Name()));
        return;
    }
    Img->SetSprite(std::move(sprite));
}

void UiUtilData::SetSlider(float value) {
    if (!Slider) {
        Log::E(fmt::format("当前物体上没有Slider组件，物体名称为{}", Name()));
        return;
    }
    Slider->SetValue(value);
}

void UiUtilData::AddButtonClick(std::function<void()> action) {
    ExtendUtil::ButtonAction(Btn.Get(), std::move(action));
}

void UiUtil::Init() {
    // Drops the old entries, so pointers obtained from Get before this call must not be used after
    // it.
    _datas.clear();
    for (const auto& child : GetNode().Children()) _datas.try_emplace(child->Name(), child.get());
}

UiUtilData* UiUtil::Get(std::string_view name) {
    if (const auto found = _datas.find(name); found != _datas.end()) return &found->second;
    engine::Node* node = GetNode().Find(name);
    if (!node) {
        Log::E(fmt::format("无法按照路径查找到物体，路径为：{}", name));
        return nullptr;
    }
    // Map entries do not move, so the returned pointer outlasts later insertions. A miss is not
    // stored, and the name is searched for again next time.
    return &_datas.try_emplace(std::string(name), node).first->second;
}

UiUtilData& UiUtil::Get() {
    // Keyed apart from a child that happens to share the root's name.
    const std::string key = "/" + GetNode().Name();
    auto found = _datas.find(key);
    if (found == _datas.end()) found = _datas.try_emplace(key, &GetNode()).first;
    return found->second;
}

void UiUtil::Remove(std::string_view name) {
    if (const auto found = _datas.find(name); found != _datas.end()) _datas.erase(found);
}
