#pragma once
// One tip on screen: a pill with a text that sits in the middle of the screen, grows to the lines of
// its text, drifts one world unit upwards for its fade time and then hands itself back. Tips are
// pooled copies of one template, so several can drift at once.

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "ui/TipMsg.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

class TipMsgItem : public engine::Component {
public:
    static constexpr float LineHeight = 71;  // canvas units per line of tip text
    static constexpr float m_FadeTime = TipMsg::ShowTime;
    static constexpr int CharsPerLine = 18;  // UTF-16 units that fit on one line

    engine::Ref<engine::Node> tipMsgRect;      // resized to the text; this node when unset
    engine::Ref<engine::Node> tipMsgTextRect;  // gives the width; this node when unset
    engine::Ref<engine::Text> tipTex;          // the child "TipText" when unset
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeTime = m_FadeTime;  // seconds of the drift

    void Describe(engine::Fields& f) override;

    /// Lays the tip out for the text and starts its drift; `action` runs when it is over.
    void SetMsg(std::string_view tipMsg, std::function<void()> action);
    void SetFadeTime(float seconds) { fadeTime = seconds; }

    /// Display lines of a text: each line-feed piece takes ceil(length / 18) lines, at least one.
    static int LineCount(std::string_view text);

protected:
    void Awake() override;
};
