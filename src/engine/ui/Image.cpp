/*
 * Builds the meshes for textured UI rectangles: whole, nine-sliced or partly filled sprites, and a
 * raw texture with its own uv window. The setters store a value and mark the vertices dirty; the
 * geometry is made later, when Graphic calls BuildMesh. Image::BuildMesh settles the rectangle
 * first, shrinking it if the aspect is to be kept, and then hands it to the builder for the type.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(RawImage);

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)(
        "fillAmount", fillAmount)("fillClockwise", fillClockwise)("preserveAspect", preserveAspect);
}

void Image::OnFieldsLoaded() {
    Graphic::OnFieldsLoaded();
    // A template node without a size takes its sprite's.
    Node& node = GetNode();
    // With equal anchors the size delta is the whole size, so zero means that no size was given.
    // On stretched anchors zero is a normal value and is left alone.
    if (sprite && node.SizeDelta() == glm::vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::SetSprite(Sprite value) {
    if (sprite == value) return;
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetType(ImageType value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamp before comparing, so that going from 1 to 1.5 counts as no change and builds nothing.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == fillAmount) return;
    fillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method, int origin, bool clockwise) {
    fillMethod = method;
    fillOrigin = origin;
    fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::BuildMesh(Mesh& mesh) {
    // The DimHole kind wins over a sprite: the base class draws the dim and the sprite isn't used.
    if (material.kind == "DimHole" || !sprite) {
        if (!sprite && material.kind.empty()) {
            // An image without a sprite is a plain coloured rectangle (dims, flashes).
            Graphic::BuildMesh(mesh);
            return;
        }
        if (material.kind == "DimHole") {
            Graphic::BuildMesh(mesh);
            return;
        }
    }
    const Rect r = GetNode().LocalRect();
    glm::vec2 min = r.min, max = r.Max();
    // Fits the sprite inside the rectangle around its centre: a square sprite in 200 x 100 becomes
    // 100 x 100. Sliced images are left out, since their borders already keep their shape while
    // the middle stretches.
    if (preserveAspect && type != ImageType::Sliced && sprite.Size().x > 0 && sprite.Size().y > 0) {
        const float aspect = sprite.Size().x / sprite.Size().y;
        const glm::vec2 size = r.size;
        glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                    : glm::vec2(size.x, size.x / aspect);
        const glm::vec2 center = r.Center();
        min = center - fitted * 0.5f;
        max = center + fitted * 0.5f;
    }
    switch (type) {
        case ImageType::Simple: BuildSimple(mesh, min, max); break;
        case ImageType::Sliced:
            sprite.HasSlice() ? BuildSliced(mesh, min, max) : BuildSimple(mesh, min, max);
            break;
        case ImageType::Filled: BuildFilled(mesh, min, max); break;
    }
}

void Image::BuildSimple(Mesh& mesh, glm::vec2 min, glm::vec2 max) const {
    const auto uv = sprite.Uv();
    // The lower edge takes uv[3] and the upper edge uv[1], because y grows upward here while v
    // grows downward.
    mesh.AddQuad(min, max, {uv[0], uv[3]}, {uv[2], uv[1]}, color);
}

void Image::BuildSliced(Mesh& mesh, glm::vec2 min, glm::vec2 max) const {
    const auto uv = sprite.Uv();
    const auto& s = sprite.Slice();  // left, top, right, bottom in sprite pixels
    const glm::vec2 spriteSize = sprite.Size();
    glm::vec2 size = max - min;
    // Borders shrink together when the rectangle is smaller than they are.
    const float fx = std::min(1.0f, size.x / std::max(1e-3f, s[0] + s[2]));
    // The max guards against borders that add up to zero. With 30 + 30 of border in a height of 40
    // the factor is 2/3, so each border becomes 20 and nothing is left for the middle.
    const float fy = std::min(1.0f, size.y / std::max(1e-3f, s[1] + s[3]));
    const float xs[4] = {min.x, min.x + s[0] * fx, max.x - s[2] * fx, max.x};
    const float ys[4] = {min.y, min.y + s[3] * fy, max.y - s[1] * fy, max.y};
    const float du = uv[2] - uv[0], dv = uv[3] - uv[1];
    // The uv cuts use the full borders, not the shrunken ones, so a squeezed corner still shows
    // its whole piece of the sprite.
    const float us[4] = {uv[0], uv[0] + du * s[0] / spriteSize.x, uv[2] - du * s[2] / spriteSize.x, uv[2]};
    const float vs[4] = {uv[3], uv[3] - dv * s[3] / spriteSize.y, uv[1] + dv * s[1] / spriteSize.y, uv[1]};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Strips without width or height, such as a border of 0, add no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                         color);
        }
}

void Image::BuildFilled(Mesh& mesh, glm::vec2 min, glm::vec2 max) const {
    // Nothing is added, and Graphic::Render skips an empty mesh.
    if (fillAmount <= 0) return;
    const auto uv = sprite.Uv();
    const glm::vec2 uvMin{uv[0], uv[3]}, uvMax{uv[2], uv[1]};
    // Takes uv from the position in the full rectangle, so a partial fill cuts the sprite off
    // instead of squashing it. The tiny lower bound avoids dividing by a zero size.
    const auto uvAt = [&](glm::vec2 p) {
        return uvMin + (uvMax - uvMin) * ((p - min) / glm::max(max - min, glm::vec2(1e-6f)));
    };
    if (fillMethod != FillMethod::Radial360) {
        glm::vec2 a = min, b = max;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float length = (max[axis] - min[axis]) * fillAmount;
        // Origin 0 grows from the left or bottom, any other value from the right or top. At 0.25 a
        // 200 wide image shows 50 units at that side.
        if (fillOrigin == 0) {
            b[axis] = min[axis] + length;
        } else {
            a[axis] = max[axis] - length;
        }
        mesh.AddQuad(a, b, uvAt(a), uvAt(b), color);
        return;
    }
    // Radial: a fan from the centre, from the origin's side round by fillAmount of a turn.
    const glm::vec2 center = (min + max) * 0.5f;
    // Origins 0 to 3 stand for bottom, right, top and left. Angles grow counterclockwise, so a
    // clockwise fill has a negative sweep: origin 2 at 0.25 runs from the top to the right side.
    const float startAngles[4] = {-glm::half_pi<float>(), 0, glm::half_pi<float>(), glm::pi<float>()};
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = glm::two_pi<float>() * fillAmount * (fillClockwise ? -1.0f : 1.0f);
    const auto onEdge = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        const glm::vec2 half = (max - min) * 0.5f;
        // The nearer of the two sides ends the ray. With half sizes 100 and 50, a ray at 45
        // degrees gets t = min(141.4, 70.7) and meets the top at (50, 50) from the centre.
        const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                                 std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return center + d * t;
    };
    constexpr int steps = 48;
    const int c = mesh.AddVertex(center, uvAt(center), color);
    int previous = -1;
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 p = onEdge(start + sweep * static_cast<float>(i) / steps);
        const int v = mesh.AddVertex(p, uvAt(p), color);
        // The first rim point has no partner yet, so 49 points make 48 triangles.
        if (previous >= 0) mesh.AddTriangle(c, previous, v);
        previous = v;
    }
}

void RawImage::SetTexture(Texture value) {
    texture = std::move(value);
    SetVerticesDirty();
}

void RawImage::SetUvRect(glm::vec4 rect) {
    uvRect = rect;
    SetVerticesDirty();
}

// The uv window is x, y, width and height, with the lower edge at v = 1 - y: {0, 0, 1, 0.5} runs
// from v 1 up to 0.5 and shows the lower half of the texture.
void RawImage::BuildMesh(Mesh& mesh) {
    const Rect r = GetNode().LocalRect();
    // Texture rows run from the top, so v flips.
    mesh.AddQuad(r.min, r.Max(), {uvRect.x, 1 - uvRect.y}, {uvRect.x + uvRect.z, 1 - (uvRect.y + uvRect.w)},
                 color);
}

}  // namespace engine
