#pragma once
// A sprite in the world: drawn around its pivot on the node, one canvas unit of the sprite to 1/100
// world unit, tinted and mirrored as asked. Taps on a node without a size hit its drawn quad.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;  // mirrored about the pivot
    bool flipY = false;

    void Describe(Fields& f) override;

    void Render(DrawList& list, const glm::mat3& worldToScreen) override;
    bool Bounds(glm::vec2& min, glm::vec2& max) const override;
    /// The quad's corners in the node's units: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> LocalCorners() const;

private:
    Mesh mesh;
};

}  // namespace engine
