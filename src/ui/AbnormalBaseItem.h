#pragma once
// Base of a notice item: a title and one button, filled by the derived item from an array of values.
// InitBase finds the child "title" and the button of the child "rightBtn" and binds the button (click
// sound and press scaling) to BtnClickFun.

#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AbnormalBaseItem : public engine::Component {
public:
    void InitBase();
    /// Fills the item, then shows it.
    void ShowView(const std::vector<std::any>& data);
    void HideView();

protected:
    virtual void InitChild() = 0;
    virtual void BtnClickFun() = 0;
    virtual void Show(const std::vector<std::any>& data) = 0;

    engine::Ref<engine::Text> titleTex;
    engine::Ref<engine::Button> okBtn;
};
