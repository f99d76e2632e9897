/*
 * Scrolls a text by moving its node left each fixed step; RegisterBroadcast measures the text and
 * sets the course that FixedUpdate then repeats.
 */
#include "ui/MoveNoticeText.h"

#include "engine/scene/Node.h"

ENGINE_COMPONENT(MoveNoticeText);

void MoveNoticeText::RegisterBroadcast(const std::string& text) {
    if (!NoticeText) return;
    engine::Text& notice = *NoticeText;
    notice.SetText(text);
    _ParentWidth = GetNode().Size().x;
    _SelfWidth = notice.PreferredSize().x;
    engine::Node& node = notice.GetNode();
    node.SetPivot({0, 0.5f});
    node.SetSize({_SelfWidth, node.Size().y});
    // With the pivot at the left edge, a parent 400 wide and text 100 wide run from x 200 to -300,
    // where the last letter has left.
    _MoveEndPoint = -_ParentWidth / 2 - _SelfWidth;
    _MoveStartPoint = {_ParentWidth / 2, 0};
    node.SetPosition(_MoveStartPoint);
    started = true;
}

void MoveNoticeText::FixedUpdate() {
    if (!started || !NoticeText || !NoticeText->GetNode().ActiveInHierarchy()) return;
    engine::Node& node = NoticeText->GetNode();
    node.SetPosition(node.Position() - glm::vec2(Speed.x, Speed.y));
    if (node.Position().x <= _MoveEndPoint) node.SetPosition(_MoveStartPoint);
}
