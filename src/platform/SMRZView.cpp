#include "platform/SMRZView.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/Log.h"
#include "platform/SMRZViewUtil.h"
#include "ui/BindUtil.h"
#include "ui/UILayerMgr.h"

ENGINE_COMPONENT(SMRZView);
BIND_VIEW(SMRZView, "UI/TOP_UI_UP/SMRZView", 0);

void SMRZView::InitChild() {
    engine::Node* nameNode = GetNode().Find("bg/name");
    engine::Node* idNode = GetNode().Find("bg/ID");
    engine::Node* buttonNode = GetNode().Find("bg/Button");
    auto* name = nameNode ? nameNode->GetComponent<engine::InputField>() : nullptr;
    auto* id = idNode ? idNode->GetComponent<engine::InputField>() : nullptr;
    auto* button = buttonNode ? buttonNode->GetComponent<engine::Button>() : nullptr;
    if (!name || !id || !button) {
        Log::E("real-name screen: its fields or button are missing");
        return;
    }
    engine::Ref<engine::InputField> nameRef = name;
    engine::Ref<engine::InputField> idRef = id;
    engine::Ref<engine::Button> buttonRef = button;
    button->onClick.AddListener(
        [nameRef, idRef, buttonRef] {
            if (nameRef && idRef && buttonRef) SMRZViewUtil::SMRZViewOKClick(*buttonRef, *nameRef, *idRef);
        },
        AsOwner());
}
