#pragma once
// A one-line notice that scrolls from right to left across its node, over and over: the text enters
// at the node's right edge and starts again there once it has left at the left edge.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class MoveNoticeText : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("NoticeText", NoticeText)("Speed", Speed); }

    /// Shows `text` and starts it scrolling from the right edge.
    void RegisterBroadcast(const std::string& text);
    engine::Text* Text() const { return NoticeText.Get(); }

protected:
    void FixedUpdate() override;

private:
    engine::Ref<engine::Text> NoticeText;
    glm::vec3 Speed{2, 0, 0};  // canvas units a fixed step
    float _MoveEndPoint = 0;
    glm::vec2 _MoveStartPoint{0, 0};
    float _ParentWidth = 0;
    float _SelfWidth = 0;
    bool started = false;
};
