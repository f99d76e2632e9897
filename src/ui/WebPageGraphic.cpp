/*
 * Keeps the page's meshes between frames and turns clicks back into page coordinates. Render
 * paints again only when the layout version, the pixel scale or the node's rect version differs
 * from the last painting; otherwise it submits the stored batches. A click runs the opposite way,
 * from screen to node to page, and a link found there goes to OpenLink.
 */
#include "ui/WebPageGraphic.h"

#include <glm/mat3x3.hpp>

#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(WebPageGraphic);

void WebPageGraphic::Render(engine::DrawList& list, const glm::mat3& localToScreen, float alpha) {
    if (alpha <= 0) return;
    const float scale = engine::Screen::PixelsPerUnit();
    const std::uint32_t rect = GetNode().RectVersion();
    if (page.Version() != paintedVersion || scale != paintedScale || rect != paintedRect) {
        const engine::Rect local = GetNode().LocalRect();
        batches = page.Paint({local.min.x, local.Max().y}, scale);
        paintedVersion = page.Version();
        paintedScale = scale;
        paintedRect = rect;
    }
    // Tint and fade are applied at submission, so changing them needs no new painting.
    const engine::Color tint{color.r, color.g, color.b, color.a * alpha};
    for (const WebPageBatch& batch : batches) list.Add(batch.texture, batch.mesh, localToScreen, tint);
}

void WebPageGraphic::OnPointerClick(engine::PointerEvent& event) {
    const engine::Canvas* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    const glm::mat3 toScreen =
        (canvas ? canvas->WorldToScreen() : engine::DefaultWorldToScreen()) * GetNode().LocalToWorld();
    // A node scaled to nothing has no inverse transform, so the click is dropped.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return;
    const glm::vec2 local = glm::vec2(glm::inverse(toScreen) * glm::vec3(event.position, 1));
    const engine::Rect rect = GetNode().LocalRect();
    // Flips y to count down from the page's top: in a rect from (0, -500) to (600, 0), local (100,
    // -40) becomes (100, 40).
    const glm::vec2 onPage{local.x - rect.min.x, rect.Max().y - local.y};
    if (const std::optional<std::string> link = page.Tap(onPage)) OpenLink(*link);
}

bool WebPageGraphic::OpenLink(const std::string& url) {
    if (!engine::IsWebAddress(url)) {
        engine::LogWarning("Web page: the link {} is not a web address; ignored", url);
        return false;
    }
    return engine::OpenUrl(url);
}
