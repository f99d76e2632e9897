#pragma once
// An HTML page laid out and painted for the canvas: the page engine behind the web view. It parses the
// page, loads its pictures over HTTP, lays the page out at a width in canvas units (one CSS pixel is
// one canvas unit) and paints it as meshes, text in the game's font and Chinese broken between
// characters. The page engine's own types stay in its back end. Scripts are not run here: the web view
// carries out the few it knows.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

/// Triangles of one texture (none for plain colour) in the painter's order.
struct WebPageBatch {
    engine::Texture texture;
    engine::Mesh mesh;
};

class WebPage {
public:
    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// Replaces the page with `html`; relative addresses (pictures, links) resolve against `baseUrl`.
    /// Pictures start loading now; each one that arrives asks for a new layout. Requests belong to
    /// `owner` as well as to the page.
    void SetHtml(std::string_view html, std::string baseUrl, engine::Owner owner = {});
    /// Drops the page (and stops its picture loads).
    void Clear();
    bool HasDocument() const;
    const std::string& BaseUrl() const;

    /// Lays the page out at `width` canvas units; returns the page's height.
    float Layout(float width);
    float Width() const;
    float Height() const;
    /// True when the page changed since the last Layout (a new page, a picture arrived).
    bool NeedsLayout() const;
    /// Counts layouts, so that painters see when to paint again.
    int Version() const;

    /// Paints the page, its top-left corner at `topLeft` in a node's own units (y up), with glyphs
    /// drawn at `pixelScale` window pixels per canvas unit.
    std::vector<WebPageBatch> Paint(glm::vec2 topLeft, float pixelScale);

    /// Top of the `index`-th element with the tag `tag`, in page units from the page's top.
    std::optional<float> ElementTop(std::string_view tag, int index) const;
    /// A tap at a page point (units from the top-left, y down): the resolved address of the link
    /// under it, if any.
    std::optional<std::string> Tap(glm::vec2 point);
    /// Resolves an address of the page against its base.
    std::string Resolve(std::string_view url) const;

    /// Pictures asked for, and those that arrived as textures.
    int ImagesRequested() const;
    int ImagesLoaded() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
