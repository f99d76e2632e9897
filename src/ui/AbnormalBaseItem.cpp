/*
 * Runs the fixed steps of a notice item around the derived class's hooks; InitBase comes first, as
 * it finds the widgets.
 */
#include "ui/AbnormalBaseItem.h"

#include "engine/scene/Node.h"
#include "framework/ExtendUtil.h"

void AbnormalBaseItem::InitBase() {
    engine::Node& node = GetNode();
    if (engine::Node* title = node.Find("title")) titleTex = title->GetComponent<engine::Text>();
    if (engine::Node* button = node.Find("rightBtn")) okBtn = button->GetComponent<engine::Button>();
    ExtendUtil::ButtonAction(okBtn.Get(), [this] { BtnClickFun(); });
    InitChild();
}

void AbnormalBaseItem::ShowView(const std::vector<std::any>& data) {
    // Filled while still inactive, so a reopened item does not appear with its previous content.
    Show(data);
    GetNode().SetActive(true);
}

void AbnormalBaseItem::HideView() {
    GetNode().SetActive(false);
}
