#include "economy/withdrawal/TiXianItems.h"

#include "economy/withdrawal/TiXianBtnItem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

ENGINE_COMPONENT(TiXianItems);

void TiXianItems::Init(engine::Node* item, int /*count*/) {
    m_Item = item;
    HideChildren();
    // A row copied from the row template already holds a copy of the button template.
    for (const auto& child : GetNode().Children())
        m_TIXianBtnItems.emplace_back(&child->GetOrAddComponent<TiXianBtnItem>());
}

void TiXianItems::HideChildren() {
    for (const auto& child : GetNode().Children()) child->SetActive(false);
}

TiXianBtnItem* TiXianItems::TakeButton() {
    for (const auto& each : m_TIXianBtnItems)
        if (TiXianBtnItem* button = each.Get(); button && !button->GetNode().ActiveSelf()) return button;
    if (!m_Item) return nullptr;
    engine::Node& copy = engine::Templates::Clone(*m_Item, GetNode());
    copy.SetActive(false);
    TiXianBtnItem& button = copy.GetOrAddComponent<TiXianBtnItem>();
    m_TIXianBtnItems.emplace_back(&button);
    return &button;
}

TiXianBtnItem* TiXianItems::FirstButton() const {
    return m_TIXianBtnItems.empty() ? nullptr : m_TIXianBtnItems.front().Get();
}
