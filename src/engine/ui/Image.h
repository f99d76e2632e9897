#pragma once
// A sprite on the canvas: stretched over the rectangle, nine-sliced (the borders keep their size), or
// filled part-way (bars and radial timers), tinted by the graphic's colour.

#include <boost/describe/enum.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ImageType, Simple, Sliced, Filled)
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    void Describe(Fields& f) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    ImageType Type() const { return type; }
    void SetType(ImageType value);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetFillMethod(FillMethod method, int origin = 0, bool clockwise = true);
    void SetPreserveAspect(bool value);
    /// Sizes the node to its sprite.
    void SetNativeSize();

protected:
    void BuildMesh(Mesh& mesh) override;
    const Texture& MainTexture() const override { return sprite.GetTexture(); }
    void OnFieldsLoaded() override;

private:
    void BuildSimple(Mesh& mesh, glm::vec2 min, glm::vec2 max) const;
    void BuildSliced(Mesh& mesh, glm::vec2 min, glm::vec2 max) const;
    void BuildFilled(Mesh& mesh, glm::vec2 min, glm::vec2 max) const;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
                         // 2 top, 3 left
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

/// A whole texture on the canvas (downloaded pictures, head images), with a uv rectangle.
class RawImage : public Graphic {
public:
    void SetTexture(Texture value);
    const Texture& GetTexture() const { return texture; }
    /// x, y, width, height in texture fractions, y up.
    void SetUvRect(glm::vec4 rect);

protected:
    void BuildMesh(Mesh& mesh) override;
    const Texture& MainTexture() const override { return texture; }

private:
    Texture texture;
    glm::vec4 uvRect{0, 0, 1, 1};
};

}  // namespace engine
