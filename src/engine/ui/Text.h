#pragma once
// Text on the canvas in the game's font: Chinese line breaking, alignment in the node's rectangle,
// bold, italic and outline. The layout is built again only when the text, its style, the rectangle's
// size or the window's pixel density changes; glyphs come from the shared glyph cache.

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

BOOST_DESCRIBE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)
BOOST_DESCRIBE_ENUM(VerticalOverflow, Overflow, Truncate)

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    void Describe(Fields& f) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetAlignment(TextAlignment value);
    void SetBold(bool value);
    void SetItalic(bool value);
    void SetOutline(float width, Color outlineColor);

    /// The layout as drawn now (built if needed): lines with their metrics, character places.
    const TextLayout& Layout();
    /// The size the text wants: its widest line without wrapping, and its height at the current width.
    glm::vec2 PreferredSize();

    /// How the text is set now, in its node's rectangle.
    TextStyle Style() const;

    void Render(DrawList& list, const glm::mat3& localToScreen, float alpha) override;
    // What layouts and size fitters ask: the unwrapped width, and the height at the current width.
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

protected:
    void OnFieldsLoaded() override;

private:
    void Invalidate();

    std::string text;
    float fontSize = 32;
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool italic = false;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x6B3E26);
    bool wrap = true;
    VerticalOverflow overflow = VerticalOverflow::Overflow;

    TextLayout layout;
    bool layoutDirty = true;
    std::uint32_t layoutRect = ~0u;
    float layoutScale = 0;
    Color layoutColor;
    struct Batch {
        Texture texture;
        Mesh mesh;
    };
    std::vector<Batch> batches;
};

}  // namespace engine
