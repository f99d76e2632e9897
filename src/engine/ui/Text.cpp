/*
 * Lays out a string in its node's rectangle, caches the result as textured meshes and draws them.
 * Setters only mark the layout dirty and tell the layout rebuilder; the work is done in Layout,
 * which measuring and drawing both go through, so whichever comes first pays for the build. The
 * node's rectangle version, the pixel scale and the colour are compared there too, since they can
 * change without passing through a setter here.
 */
#include "engine/ui/Text.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextEntry.h"

namespace engine {
ENGINE_COMPONENT(Text);

namespace {

/// The driver and tests read a node's text through this.
const bool textHook = [] {
    TextEntry::GetHooks().textOf = [](const Node& node) -> std::string {
        if (const Text* own = node.GetComponent<Text>()) return own->GetText();
        if (const Text* below = node.GetComponentInChildren<Text>(true)) return below->GetText();
        return {};
    };
    return true;
}();

}  // namespace

Text::Text() {
    color = Color::Hex(0x6B3E26);
}

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text)("fontSize", fontSize)("lineSpacing", lineSpacing)("alignment", alignment)("bold", bold)(
        "italic", italic)("outlineWidth", outlineWidth)("outlineColor", outlineColor)("wrap", wrap)(
        "overflow", overflow);
}

void Text::Invalidate() {
    layoutDirty = true;
    // A layout or size fitter around the text may want to follow its new size.
    LayoutRebuilder::MarkDirty(GetNode());
}

void Text::OnFieldsLoaded() {
    Graphic::OnFieldsLoaded();
    // Loaded fields do not pass through the setters, so the cached layout is dropped here.
    Invalidate();
}

void Text::SetText(std::string value) {
    // Setting the same text again costs neither a new layout nor a rebuild of the layouts around
    // it.
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

void Text::SetFontSize(float value) {
    if (value == fontSize) return;
    fontSize = value;
    Invalidate();
}

void Text::SetAlignment(TextAlignment value) {
    alignment = value;
    Invalidate();
}

void Text::SetBold(bool value) {
    bold = value;
    Invalidate();
}

void Text::SetOutline(float width, Color value) {
    outlineWidth = width;
    outlineColor = value;
    Invalidate();
}

TextStyle Text::Style() const {
    TextStyle style;
    style.fontSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.alignment = alignment;
    style.bold = bold;
    style.italic = italic;
    style.color = color;
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
    style.wrap = wrap;
    style.overflow = overflow;
    style.box = GetNode().Size();
    return style;
}

const TextLayout& Text::Layout() {
    const float scale = Screen::PixelsPerUnit();
    const std::uint32_t rect = GetNode().RectVersion();
    // The cache holds only while all four inputs match. The values it was built from are stored
    // right after the build, for the next comparison.
    if (layoutDirty || rect != layoutRect || scale != layoutScale || !(color == layoutColor)) {
        layout = TextLayout::Build(text, Style(), scale);
        layoutDirty = false;
        layoutRect = rect;
        layoutScale = scale;
        layoutColor = color;
        // Quads grouped by glyph page, in their order, so each page is one mesh.
        batches.clear();
        const Rect r = GetNode().LocalRect();
        // Quads are measured downwards from the top left corner, while the node's y grows upwards.
        // With the top at 50, a quad from 10 to 30 lands between 20 and 40, and the v coordinates
        // are swapped to keep the glyph upright.
        const glm::vec2 topLeft{r.min.x, r.Max().y};
        for (const GlyphQuad& quad : layout.quads) {
            // Only neighbouring quads share a batch: pages A, A, B, A give three batches, which
            // preserves the drawing order.
            if (batches.empty() || batches.back().texture.Id() != quad.texture.Id())
                batches.push_back({quad.texture, {}});
            const glm::vec2 min{topLeft.x + quad.min.x, topLeft.y - quad.max.y};
            const glm::vec2 max{topLeft.x + quad.max.x, topLeft.y - quad.min.y};
            batches.back().mesh.AddQuad(min, max, {quad.uvMin.x, quad.uvMax.y}, {quad.uvMax.x, quad.uvMin.y},
                                        quad.color);
        }
    }
    return layout;
}

glm::vec2 Text::PreferredSize() {
    const TextLayout& current = Layout();
    return {current.preferredWidth, current.preferredHeight};
}

void Text::Render(DrawList& list, const glm::mat3& localToScreen, float alpha) {
    // Runs before the alpha test, so the layout is kept current even for fully transparent text.
    Layout();
    if (alpha <= 0) return;
    // The meshes already carry each glyph's colour, so the tint stays white and adds only the
    // alpha.
    for (const Batch& batch : batches)
        list.Add(batch.texture, batch.mesh, localToScreen, Color{1, 1, 1, alpha});
}

}  // namespace engine
