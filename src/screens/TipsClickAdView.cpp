/*
 * Fills the warning dialog from the tips message and decides whether its button may close it. The
 * listener is added in InitChild and taken away in OnDestroy, and between the two each valid
 * message replaces the texts and the exit state. Close reads the state left by the latest message.
 */
#include "screens/TipsClickAdView.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "framework/Log.h"
#include "model/ServerValue.h"
#include "platform/AndroidBridge.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TipsClickAdView);
BIND_VIEW(TipsClickAdView, "UI/TIP_UP_UI/TipsClickAdView", 0);

namespace {

engine::Text* TextAt(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void TipsClickAdView::InitChild() {
    engine::Node& root = GetNode();
    title = TextAt(root, "bg/title");
    content = TextAt(root, "bg/ScrollView/Viewport/content");
    btnText = TextAt(root, "bg/rightBtn/btnTex");
    ExtendUtil::ButtonAction(root, "bg/rightBtn", [this] { Close(); });
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_Tips, MsgHandler(this, &TipsClickAdView::OnTips));
    // Lets OnDestroy skip the removal when InitChild never ran.
    listening = true;
}

void TipsClickAdView::OnDestroy() {
    // The handler is built anew from the same object and method, so removal relies on such
    // handlers comparing equal.
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_Tips,
                                               MsgHandler(this, &TipsClickAdView::OnTips));
    ViewBase::OnDestroy();
}

void TipsClickAdView::OnTips(const MsgArgs& payload) {
    using Texts = std::map<std::string, std::string>;
    // The type must match exactly: a map with other key or value types gives null and the message
    // is dropped.
    const Texts* texts = payload.empty() ? nullptr : std::any_cast<Texts>(&payload.front());
    if (!texts) {
        Log::W("warning dialog: the message carries no texts");
        return;
    }
    // A missing key gives an empty text, which clears the widget instead of leaving the previous
    // message's words.
    const auto text = [texts](const char* key) {
        const auto found = texts->find(key);
        return found == texts->end() ? std::string() : found->second;
    };
    Log::I(fmt::format("warning dialog: {}", text("title")));
    if (title) title->SetText(text("title"));
    if (content) content->SetText(text("content"));
    if (btnText) btnText->SetText(text("button"));
    isExit = ExtendUtil::ToInt(ServerValue(text("isExit")));
    // With "1" both calls get false; with "0" both get true, so a later message can undo an
    // earlier exit state.
    UIManager::Inst()->SetIson(isExit != 1);
    AndroidBridge::PopWindowBridgeShow(isExit != 1);
}

void TipsClickAdView::Close() {
    // The dialog stays open in the exit state; the tap is only logged.
    if (isExit == 1) {
        Log::I("退出游戏");
        return;
    }
    UIManager::Inst()->HideView(PATH);
}
