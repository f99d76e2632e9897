/*
 * Keeps a set of thin image nodes in step with the text's layout. Open only raises a flag;
 * LateUpdate then compares the layout with the values remembered from the last build and rebuilds
 * the set when one differs. Underlines does the geometry and MakeUnderlines turns its result into
 * child nodes.
 */
#include "ui/MultipleLink.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

ENGINE_COMPONENT(MultipleLink);

namespace {

// Gap between the baseline and the underline's top, as a share of the font size: clear of the
// letters, above the next line's capitals.
constexpr float baselineGap = 0.08f;

}  // namespace

void MultipleLink::Open() {
    _isOpen = true;
}

void MultipleLink::Close() {
    _isOpen = false;
    DestroyUnderlines();
    // Without this reset, reopening over an unchanged text would match the remembered values and
    // draw nothing.
    _isInitUnderline = false;
}

float MultipleLink::UnderlineHeight(float fontSize) {
    // The size is cut to a whole number before the integer division: 29.9 gives 2, and 8 gives 0,
    // which is raised to 1.
    return static_cast<float>(std::max(1, static_cast<int>(fontSize) / 10));
}

std::vector<UnderlineProperty> MultipleLink::Underlines(engine::Text& text) {
    const engine::TextLayout& layout = text.Layout();
    std::vector<UnderlineProperty> underlines;
    const float height = UnderlineHeight(text.FontSize());
    for (const engine::LineMetrics& line : layout.lines) {
        // Blank lines get no entry, so node numbers count underlines, not lines.
        if (line.charCount == 0 || line.width <= 0) continue;
        underlines.push_back({text.GetColor(),
                              {line.left, line.baseline + text.FontSize() * baselineGap},
                              line.width,
                              height});
    }
    return underlines;
}

void MultipleLink::Awake() {
    _text = GetNode().GetComponent<engine::Text>();
}

void MultipleLink::LateUpdate() {
    if (!_isOpen || !_text) return;
    engine::Text& text = *_text;
    const engine::TextLayout& layout = text.Layout();
    if (layout.lines.empty()) return;
    const std::uint32_t rect = GetNode().RectVersion();
    if (_isInitUnderline && layout.codePoints == _curCharacterCount && layout.lines.size() == _curLineCount &&
        rect == _curRect && text.GetColor() == _curColor)
        return;
    _curCharacterCount = layout.codePoints;
    _curLineCount = layout.lines.size();
    _curRect = rect;
    _curColor = text.GetColor();
    MakeUnderlines();
    _isInitUnderline = true;
}

void MultipleLink::MakeUnderlines() {
    // The old nodes go first, so a text that shrinks from three lines to two keeps no third
    // underline.
    DestroyUnderlines();
    const std::vector<UnderlineProperty> underlines = Underlines(*_text);
    for (std::size_t i = 0; i < underlines.size(); ++i) {
        const UnderlineProperty& line = underlines[i];
        engine::Node& node = GetNode().AddChild("underline" + std::to_string(i));
        node.SetAnchors({0, 1}, {0, 1});
        node.SetPivot({0, 1});
        // Layout y grows downwards but node y grows upwards from the top-left anchor: size 30 with
        // baseline 24 gives 26.4, placed at -26.4.
        node.SetPosition({line._position.x, -line._position.y});
        node.SetSizeDelta({line._width, line._height});
        node.AddComponent<engine::Image>().SetColor(line._color);
        _lines.emplace_back(&node);
    }
}

void MultipleLink::DestroyUnderlines() {
    for (const engine::Ref<engine::Node>& line : _lines)
        if (line) line->Destroy();
    _lines.clear();
}
