#pragma once
// Underlines every rendered line of the text on its node, in the text's colour, for link lines. The
// underlines are child nodes "underline0", "underline1", ...; they are made again whenever the text's
// layout changes (its characters, lines or box) and go when underlining is closed.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

/// One underline: where it sits under its line, in the text node's units from its top-left corner.
struct UnderlineProperty {
    engine::Color _color;
    glm::vec2 _position{0, 0};  // left end, on the underline's top edge; y down from the box top
    float _width = 0;
    float _height = 0;
};

class MultipleLink : public engine::Component {
public:
    /// Starts underlining (the next update draws the lines).
    void Open();
    /// Stops underlining and removes the underline nodes.
    void Close();
    bool IsOpen() const { return _isOpen; }

    /// The underlines the text's present layout calls for.
    static std::vector<UnderlineProperty> Underlines(engine::Text& text);
    /// Height of an underline: a tenth of the font size, in whole units, and at least 1.
    static float UnderlineHeight(float fontSize);

    /// The underline nodes made so far.
    const std::vector<engine::Ref<engine::Node>>& Lines() const { return _lines; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void MakeUnderlines();
    void DestroyUnderlines();

    engine::Ref<engine::Text> _text;
    std::vector<engine::Ref<engine::Node>> _lines;
    bool _isOpen = false;
    bool _isInitUnderline = false;
    // What the underlines were made for: they are made again when any of these changes.
    int _curCharacterCount = -1;
    std::size_t _curLineCount = 0;
    std::uint32_t _curRect = 0;
    engine::Color _curColor;
};
