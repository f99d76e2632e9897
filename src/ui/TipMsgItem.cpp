/*
 * Lays out one tip, lets it drift and resets it for its next use. Awake fills in the references
 * left unset; SetMsg then makes the tip visible, sizes it by its line count and starts the tween,
 * whose completion hides it and runs the caller's action.
 */
#include "ui/TipMsgItem.h"

#include <fmt/format.h>

#include "engine/text/Utf8.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"

ENGINE_COMPONENT(TipMsgItem);

namespace {

/// Length in UTF-16 units: characters past the basic plane count twice.
int Utf16Length(std::string_view text) {
    int length = 0;
    // A letter followed by an emoji beyond the basic plane gives 1 + 2 = 3.
    for (const engine::Utf8::CodePoint point : engine::Utf8::Decode(text))
        length += point.code > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void TipMsgItem::Describe(engine::Fields& f) {
    f("tipMsgRect", tipMsgRect)("tipMsgTextRect", tipMsgTextRect)("tipTex", tipTex)("canvasGroup",
                                                                                    canvasGroup);
    f("fadeTime", fadeTime);
}

void TipMsgItem::Awake() {
    if (!tipMsgRect) tipMsgRect = &GetNode();
    if (!tipMsgTextRect) tipMsgTextRect = &GetNode();
    if (!tipTex)
        if (engine::Node* text = GetNode().Find("TipText")) tipTex = text->GetComponent<engine::Text>();
    if (!canvasGroup) canvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
}

int TipMsgItem::LineCount(std::string_view text) {
    int lines = 0;
    for (;;) {
        const std::size_t feed = text.find('\n');
        const int length = Utf16Length(text.substr(0, feed));
        // Rounds up in whole numbers: 40 units give (40 + 17) / 18 = 3 lines. An empty piece still
        // takes one line, so a text ending in a line feed counts one more.
        lines += length <= CharsPerLine ? 1 : (length + CharsPerLine - 1) / CharsPerLine;
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

void TipMsgItem::SetMsg(std::string_view tipMsg, std::function<void()> action) {
    engine::Node& node = GetNode();
    node.SetWorldPosition({0, 0});
    // The completion below leaves alpha at 0, so a reused tip has to be made visible again.
    if (canvasGroup) canvasGroup->alpha = 1;
    if (tipTex) tipTex->SetText(std::string(tipMsg));

    const int lines = LineCount(tipMsg);
    const glm::vec2 textSize = tipMsgTextRect ? tipMsgTextRect->Size() : node.Size();
    Log::I(fmt::format("提示语::: {0} Length::: {1}", tipMsg, Utf16Length(tipMsg)));
    Log::I(fmt::format("提示语:LineCount:: {0} ", lines));
    Log::I(fmt::format("提示语:sizeDelta:: ({0:.1f}, {1:.1f})", textSize.x, textSize.y));
    // Only the height follows the text: two lines give 71 * 2 + 10 = 152.
    if (tipMsgRect) tipMsgRect->SetSize({textSize.x, LineHeight * static_cast<float>(lines) + 10});

    // One world unit up; the default ease of the tweens.
    engine::NodeTweens::MoveWorld(node, node.WorldPosition() + glm::vec2(0, 1), fadeTime)
        .OnComplete([self = engine::Ref<TipMsgItem>(this), action = std::move(action)] {
            // If the tip was destroyed during the drift, nothing is reset and the action does not
            // run.
            if (!self) return;
            self->GetNode().SetWorldPosition({0, 0});
            if (self->canvasGroup) self->canvasGroup->alpha = 0;
            if (action) action();
            // A time from SetFadeTime therefore lasts for one tip. This comes after the action, so
            // a time set inside the action is overwritten.
            self->fadeTime = m_FadeTime;
        });
}
