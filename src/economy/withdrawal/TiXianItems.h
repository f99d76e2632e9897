#pragma once
// One row of the withdrawal screen: up to three tier buttons, copied from the button template as
// needed and kept.

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class TiXianBtnItem;

class TiXianItems : public engine::Component {
public:
    bool isDisEnable = false;  // set when the row's node is switched off; nothing reads it

    /// Sets the button template and hides the row's children.
    void Init(engine::Node* item, int count);
    void HideChildren();
    /// The first inactive button of the row, or a new copy of the template.
    TiXianBtnItem* TakeButton();
    TiXianBtnItem* FirstButton() const;

protected:
    void OnDisable() override { isDisEnable = true; }

private:
    engine::Ref<engine::Node> m_Item;
    std::vector<engine::Ref<TiXianBtnItem>> m_TIXianBtnItems;
};
