#pragma once
// Draws a web page on the canvas: the page's meshes, painted again only when the page is laid out anew
// or the window's pixel density changes. Its node is the scroll view's content, as tall as the page.
// A tap on a link opens it in the browser when it is an http or https address; anything else is
// logged and ignored.

#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/ui/Graphic.h"
#include "ui/WebPage.h"

class WebPageGraphic : public engine::Graphic, public engine::PointerHandler {
public:
    WebPage& Page() { return page; }

    void Render(engine::DrawList& list, const glm::mat3& localToScreen, float alpha) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    /// Opens `url` if it is an http or https address, else logs it; true when it went to the browser.
    static bool OpenLink(const std::string& url);

private:
    WebPage page;
    std::vector<WebPageBatch> batches;
    int paintedVersion = -1;
    float paintedScale = 0;
    std::uint32_t paintedRect = ~0u;
};
