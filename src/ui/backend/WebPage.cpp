// The page engine's container: it measures and paints text through the engine's glyph cache, paints
// boxes, borders and pictures as meshes, and fetches pictures with web requests. One CSS pixel is one
// canvas unit.

#include "ui/WebPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include <litehtml/litehtml.h>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

/// A 64-bit result brought back into int's range.
int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The browser's defaults that a page builds on: which tags are blocks, what headings and lists look
// like. Pages bring their own look on top.
constexpr const char* defaultStyles = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, h1, h2, h3, h4, h5, h6, hr, ol, p, pre,
ul, center, menu, section, article, header, footer, nav, main, aside, figure, figcaption { display: block; }
head, script, style, title, meta, link, base, template, noscript { display: none; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; } thead { display: table-header-group; } tbody { display: table-row-group; }
td, th { display: table-cell; padding: 1px; } th { font-weight: bold; text-align: center; }
body { margin: 8px; }
p, dl, blockquote, figure { margin: 1em 0; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.33em 0; font-weight: bold; }
ul, ol, menu { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; } ol { list-style-type: decimal; }
b, strong { font-weight: bold; } i, em { font-style: italic; }
a { color: #0000EE; text-decoration: underline; }
img { display: inline-block; }
hr { border-top: 1px solid #888888; margin: 0.5em 0; }
pre { white-space: pre; }
br { display: block; }
)css";

// The static is built on the first call and then reused, so the default sheet is parsed once and
// each page's document is created with the same context. It lives until the program ends, which
// lets SetHtml hand out its address without managing its lifetime.
litehtml::context& SharedContext() {
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(defaultStyles);
        return made;
    }();
    return context;
}

// litehtml gives channels as bytes, the engine takes fractions: 255 becomes 1.0 and 51 becomes
// 0.2.
engine::Color ToColor(const litehtml::web_color& color) {
    return engine::Color{color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, color.alpha / 255.0f};
}

/// "scheme://host" of an absolute address, empty when it has none.
std::string Origin(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    // The search starts behind "://" so that its own slashes are not taken for the start of the
    // path. Without a path the result is npos, and substr then keeps the whole text.
    const std::size_t path = url.find('/', scheme + 3);
    return std::string(url.substr(0, path));
}

/// "http:", "javascript:" and the like: an address that needs no base.
bool HasScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A colon at the front or none at all means no scheme. Past this test the colon sits at 1 or
    // later, but url[0] is read only after the two colon checks, so an empty text is never
    // indexed.
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    // Only the part before the colon is checked. A relative path such as "a/b:c" fails here on its
    // slash and is resolved against the base like other relative paths.
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

// litehtml calls back into this object while a document is created, laid out, drawn and given
// mouse events, so the fields a callback reads must be set before each of those calls. The drawing
// callbacks do nothing unless Paint has set `out`.
struct WebPage::Impl : litehtml::document_container {
    struct Font {
        engine::FontKey key;
        engine::FontMetrics metrics;
        // litehtml's bit flags; draw_text tests the underline bit.
        unsigned decoration = 0;
    };
    // The request is kept next to its result so that StopPictures can abort it. The texture stays
    // empty until the picture has arrived, and for good if loading fails.
    struct Picture {
        engine::WebRequest request;
        engine::Texture texture;
    };

    std::shared_ptr<litehtml::document> document;
    std::string baseUrl;
    engine::Owner owner;
    std::vector<Font> fonts;  // a font's handle is its index plus one
    // Keyed by the resolved address, so two elements that write the same picture differently still
    // share one download. Looking a picture up needs the same ResolveAgainst call that stored it.
    std::map<std::string, Picture> pictures;
    // Set when the document changes or a picture arrives, cleared by Layout; NeedsLayout reports
    // it.
    bool dirty = false;
    float width = 0, height = 0;
    // Goes up in Clear, and so in SetHtml, and in Layout. A picture that arrives changes only
    // `dirty`, so the version stays the same until the next Layout.
    int version = 0;
    // Carries a link's address from on_anchor_click back to Tap, which empties it before and after
    // use.
    std::optional<std::string> tapped;

    // While painting.
    std::vector<WebPageBatch>* out = nullptr;
    // The canvas point of the page's top left corner, set by Paint and used by Local.
    glm::vec2 origin{0};
    float pixelScale = 1;

    // The picture callbacks capture `this`, so running requests are aborted before the object goes
    // away.
    virtual ~Impl() { StopPictures(); }

    // Finished requests are left alone, the others aborted, and then all entries go. A callback
    // that still comes while the page lives looks its address up again and finds no entry unless
    // the picture was requested anew.
    void StopPictures() {
        for (auto& [url, picture] : pictures)
            if (picture.request && !picture.request.IsDone()) picture.request.Abort();
        pictures.clear();
    }

    // Joins a link to a base in order of how complete the link is: with a scheme it stays as it
    // is, with "//" it takes the base's scheme, with "/" the base's origin, and otherwise the
    // base's folder. Parts such as "../" are kept as written. With an empty base a plain relative
    // link comes back unchanged.
    std::string ResolveAgainst(std::string_view url, std::string_view base) const {
        if (HasScheme(url)) return std::string(url);
        if (url.starts_with("//")) {
            const std::size_t scheme = base.find(':');
            return std::string(scheme == std::string_view::npos ? "http:" : base.substr(0, scheme + 1)) +
                   std::string(url);
        }
        if (url.starts_with('/')) return Origin(base) + std::string(url);
        std::string_view folder = base.substr(0, base.find_first_of("?#"));
        const std::size_t slash = folder.rfind('/');
        const std::size_t scheme = folder.find("://");
        if (slash != std::string_view::npos && (scheme == std::string_view::npos || slash > scheme + 2))
            folder = folder.substr(0, slash + 1);
        else if (!folder.empty())
            return std::string(folder) + "/" + std::string(url);
        return std::string(folder) + std::string(url);
    }

    // --- Painting into meshes -------------------------------------------------------------------------

    engine::Mesh& Batch(const engine::Texture& texture) {
        // Only the last batch is ever extended. Going back to an earlier one with the same texture
        // would save a batch but break the paint order, in which later shapes cover earlier ones.
        // The returned mesh lives inside the vector, so the reference must not be kept across
        // another Batch call, which may move it.
        if (out->empty() || out->back().texture.Id() != texture.Id()) out->push_back({texture, {}});
        return out->back().mesh;
    }
    // Page y grows downwards, canvas y upwards, so y is subtracted: with the origin at (100, 500)
    // the page point (10, 20) lands on (110, 480).
    glm::vec2 Local(float x, float y) const { return {origin.x + x, origin.y - y}; }

    void FillRect(float x, float y, float w, float h, engine::Color color) {
        // Leaving before Batch is called keeps an invisible box from starting a batch of its own
        // between two runs of text.
        if (w <= 0 || h <= 0 || color.a <= 0) return;
        // The quad runs from its lower left to its upper right canvas corner. With y flipped, the
        // lower edge is the page's y + h.
        Batch({}).AddQuad(Local(x, y + h), Local(x + w, y), {0, 0}, {1, 1}, color);
    }

    /// A box with elliptic corners, as a fan around its centre.
    void FillRoundRect(const litehtml::position& box, const litehtml::border_radiuses& radius,
                       engine::Color color) {
        const float x = static_cast<float>(box.x), y = static_cast<float>(box.y);
        const float w = static_cast<float>(box.width), h = static_cast<float>(box.height);
        if (w <= 0 || h <= 0 || color.a <= 0) return;
        // A corner without a horizontal radius is square whatever its vertical one, so testing the
        // horizontal radii is enough to choose the plain rectangle.
        if (radius.top_left_x <= 0 && radius.top_right_x <= 0 && radius.bottom_left_x <= 0 &&
            radius.bottom_right_x <= 0)
            return FillRect(x, y, w, h, color);
        // Half a side is the most a corner may take, or two neighbours would overlap and the
        // outline would cross itself. A radius of 15 on a box 20 wide becomes 10.
        auto clampX = [&](int r) { return std::clamp(static_cast<float>(r), 0.0f, w / 2); };
        auto clampY = [&](int r) { return std::clamp(static_cast<float>(r), 0.0f, h / 2); };
        struct Corner {
            float cx, cy, rx, ry, start;  // centre, radii, start angle (page y down)
        };
        const float pi = std::numbers::pi_v<float>;
        // The order runs clockwise on the screen from the top right, and each start angle is where
        // the previous quarter ended. With y down, -pi/2 points to the top and 0 to the right.
        // Changing the order or an angle would twist the outline.
        const Corner corners[4] = {
            {x + w - clampX(radius.top_right_x), y + clampY(radius.top_right_y), clampX(radius.top_right_x),
             clampY(radius.top_right_y), -pi / 2},
            {x + w - clampX(radius.bottom_right_x), y + h - clampY(radius.bottom_right_y),
             clampX(radius.bottom_right_x), clampY(radius.bottom_right_y), 0},
            {x + clampX(radius.bottom_left_x), y + h - clampY(radius.bottom_left_y),
             clampX(radius.bottom_left_x), clampY(radius.bottom_left_y), pi / 2},
            {x + clampX(radius.top_left_x), y + clampY(radius.top_left_y), clampX(radius.top_left_x),
             clampY(radius.top_left_y), pi},
        };
        constexpr int steps = 8;  // segments of a quarter circle
        engine::Mesh& mesh = Batch({});
        const int centre = mesh.AddVertex(Local(x + w / 2, y + h / 2), {0, 0}, color);
        // The mesh may already hold shapes painted earlier with the same batch, so the outline's
        // indices count from here and not from zero.
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Corner& corner : corners)
            for (int i = 0; i <= steps; ++i) {
                // Both ends of the quarter are included, giving 9 points a corner and 36 in all.
                // The straight edges of the box come from joining one corner's last point to the
                // next one's first.
                const float angle = corner.start + (pi / 2) * static_cast<float>(i) / steps;
                mesh.AddVertex(
                    Local(corner.cx + corner.rx * std::cos(angle), corner.cy + corner.ry * std::sin(angle)),
                    {0, 0}, color);
            }
        const int count = static_cast<int>(mesh.vertices.size()) - first;
        // The remainder closes the ring: with 36 points the last triangle joins point 35 to point
        // 0.
        for (int i = 0; i < count; ++i) mesh.AddTriangle(centre, first + i, first + (i + 1) % count);
    }

    void DrawPicture(const engine::Texture& texture, float x, float y, float w, float h) {
        if (!texture || w <= 0 || h <= 0) return;
        // The lower left corner takes v = 1 and the upper right v = 0, so v runs down the picture
        // as page y does. White leaves the picture's own colours as they are.
        Batch(texture).AddQuad(Local(x, y + h), Local(x + w, y), {0, 1}, {1, 0}, engine::Color::White());
    }

    const Font* FontOf(litehtml::uint_ptr handle) const {
        // Handle 0 and those past the end of the list give null, and the callers then measure zero
        // or draw nothing.
        return handle >= 1 && handle <= fonts.size() ? &fonts[handle - 1] : nullptr;
    }

    // --- The container ----------------------------------------------------------------------------------

    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override {
        Font font;
        // The family name is ignored; size, weight and slant alone choose the font. Sizes below 1
        // are raised to 1, and weight is reduced to two steps, so 500 is regular and 600 bold.
        font.key = engine::FontKey{std::max(1, size), weight >= 600, italic == litehtml::fontStyleItalic};
        font.metrics = engine::GlyphCache::Default().Metrics(font.key);
        font.decoration = decoration;
        if (fm) {
            // Rounding up keeps the line box from being smaller than the glyphs: an ascent of 14.2
            // and a descent of 3.6 become 15 and 4, which makes the height 19. The x-height is an
            // estimate from the ascent, here 7.81 rounded to 8.
            fm->ascent = static_cast<int>(std::ceil(font.metrics.ascent));
            fm->descent = static_cast<int>(std::ceil(font.metrics.descent));
            fm->height = fm->ascent + fm->descent;
            fm->x_height = static_cast<int>(std::lround(font.metrics.ascent * 0.55f));
            // Spaces of a decorated font must be drawn as well, or an underline would have gaps
            // between the words.
            fm->draw_spaces = decoration != 0;
        }
        fonts.push_back(font);
        // The size after the push is the new index plus one, so 0 is never given out and FontOf
        // can treat it as no font.
        return fonts.size();
    }
    void delete_font(litehtml::uint_ptr) override {}  // handles stay valid for the page's life

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        const Font* font = FontOf(handle);
        if (!font || !text) return 0;
        engine::GlyphCache& cache = engine::GlyphCache::Default();
        float sum = 0;
        for (const engine::Utf8::CodePoint& point : engine::Utf8::Decode(text))
            sum += cache.Advance(cache.Resolve(point.code), font->key);
        // The sum is rounded up once at the end: a word 40.2 wide reports 41, so litehtml does not
        // reserve less room than its advances need.
        return static_cast<int>(std::ceil(sum));
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color color, const litehtml::position& pos) override {
        const Font* font = FontOf(handle);
        if (!font || !text || !out) return;
        engine::TextStyle style;
        style.fontSize = static_cast<float>(font->key.pixelSize);
        style.bold = font->key.bold;
        style.italic = font->key.italic;
        style.color = ToColor(color);
        // litehtml has already broken the lines and placed this piece of text; wrapping it again
        // would move glyphs out of the box it was given.
        style.wrap = false;
        const engine::TextLayout layout = engine::TextLayout::Build(text, style, pixelScale);
        const float x = static_cast<float>(pos.x), y = static_cast<float>(pos.y);
        for (const engine::GlyphQuad& quad : layout.quads)
            Batch(quad.texture)
                .AddQuad(Local(x + quad.min.x, y + quad.max.y), Local(x + quad.max.x, y + quad.min.y),
                         {quad.uvMin.x, quad.uvMax.y}, {quad.uvMax.x, quad.uvMin.y}, quad.color);
        // The line starts one thickness below the baseline: at size 32 it is 2 thick and begins 2
        // below. The ascent is rounded up as in create_font, so the baseline agrees with the one
        // litehtml laid out. The width is that of the box, not of the glyphs.
        if (font->decoration & litehtml::font_decoration_underline) {
            const float thickness = std::max(1.0f, style.fontSize / 16);
            const float baseline = y + std::ceil(font->metrics.ascent);
            FillRect(x, baseline + thickness, static_cast<float>(pos.width), thickness, style.color);
        }
    }

    // 12 points give 16 pixels; 10 give 13, since the division drops the rest. The product is
    // formed in 64 bits, so a huge size from a page ends at int's limit instead of overflowing.
    int pt_to_px(int pt) const override { return ClampToInt(pt * 96LL / 72); }
    int get_default_font_size() const override { return 32; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        if (!out) return;
        // Every marker is drawn as a dot: the pages of the game use plain lists.
        // In 64 bits: a damaged page may give any size at all.
        const long long smaller = std::min(marker.pos.width, marker.pos.height);
        // Two thirds of the shorter side, between 4 and 65536: a marker 12 by 12 gets a dot of 8,
        // moved in by (12 - 8) / 2 = 2 to centre it. When the box is smaller than 4, the offset is
        // zero or negative and the dot reaches over its edges.
        const int size = static_cast<int>(std::clamp(smaller * 2 / 3, 4LL, 1LL << 16));
        litehtml::position dot = marker.pos;
        dot.x = ClampToInt(dot.x + (static_cast<long long>(marker.pos.width) - size) / 2);
        dot.y = ClampToInt(dot.y + (static_cast<long long>(marker.pos.height) - size) / 2);
        dot.width = dot.height = size;
        litehtml::border_radiuses round;
        // Radii of half the size on all four corners turn the square into a circle.
        round.top_left_x = round.top_left_y = round.top_right_x = round.top_right_y = size / 2;
        round.bottom_left_x = round.bottom_left_y = round.bottom_right_x = round.bottom_right_y = size / 2;
        FillRoundRect(dot, round, ToColor(marker.color));
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* base, bool) override {
        if (!src || !*src) return;
        const std::string url = ResolveAgainst(src, base && *base ? std::string_view(base) : baseUrl);
        // An entry stays after a failure too, so a broken picture is not requested again until
        // Clear empties the map.
        if (pictures.contains(url)) return;
        // A map does not move its entries when others are added, so this reference holds while the
        // request is set up.
        Picture& picture = pictures[url];
        picture.request = engine::WebRequest::Get(url);
        picture.request.Send(owner, [this, url](const engine::WebRequest& request) {
            // The entry is looked up again instead of captured by reference, since Clear may have
            // removed it while the request was running.
            auto found = pictures.find(url);
            if (found == pictures.end()) return;
            if (!request.Succeeded())
                engine::LogWarning("Web page: the picture {} did not load: {}", url, request.Error());
            else
                found->second.texture =
                    request.AsTexture();  // empty, with its error line, when not a picture
            // The picture's real size is known only now, and get_image_size said zero before, so
            // the page has to be laid out again. A failed picture changes no size and asks for
            // nothing.
            if (found->second.texture) dirty = true;
        });
    }

    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* base,
                        litehtml::size& sz) override {
        // Zero is the answer until the texture exists; the layout after its arrival gets the real
        // size.
        sz.width = sz.height = 0;
        if (!src) return;
        const auto found =
            pictures.find(ResolveAgainst(src, base && *base ? std::string_view(base) : baseUrl));
        if (found != pictures.end() && found->second.texture) {
            sz.width = found->second.texture.Width();
            sz.height = found->second.texture.Height();
        }
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (!out) return;
        // litehtml also paints image elements through this call, with their source as the
        // background's image. Without an image the box is filled with its colour, rounded where
        // the style asks for it.
        if (bg.image.empty()) return FillRoundRect(bg.clip_box, bg.border_radius, ToColor(bg.color));
        // The address is resolved as in load_image, with the page's base when the style brings
        // none, so that it matches the key stored there.
        const auto found = pictures.find(
            ResolveAgainst(bg.image, bg.baseurl.empty() ? std::string_view(baseUrl) : bg.baseurl));
        if (found == pictures.end() || !found->second.texture)
            return;  // a missing picture leaves its place empty
        DrawPicture(found->second.texture, static_cast<float>(bg.position_x),
                    static_cast<float>(bg.position_y), static_cast<float>(bg.image_size.width),
                    static_cast<float>(bg.image_size.height));
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        if (!out) return;
        // A side needs both a width and a style to be painted. Styles other than none and hidden
        // all come out as solid strips.
        auto visible = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden;
        };
        const float x = static_cast<float>(box.x), y = static_cast<float>(box.y);
        const float w = static_cast<float>(box.width), h = static_cast<float>(box.height);
        if (visible(borders.top))
            FillRect(x, y, w, static_cast<float>(borders.top.width), ToColor(borders.top.color));
        // Borders lie inside the box, so the bottom strip starts its own width above the lower
        // edge: 3 wide on a box 100 high, it begins at 97. The left and right strips are painted
        // last over the full height and so cover the corners.
        if (visible(borders.bottom))
            FillRect(x, y + h - static_cast<float>(borders.bottom.width), w,
                     static_cast<float>(borders.bottom.width), ToColor(borders.bottom.color));
        if (visible(borders.left))
            FillRect(x, y, static_cast<float>(borders.left.width), h, ToColor(borders.left.color));
        if (visible(borders.right))
            FillRect(x + w - static_cast<float>(borders.right.width), y,
                     static_cast<float>(borders.right.width), h, ToColor(borders.right.color));
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t* base) override {
        // The page's own base may be relative, so it is resolved against the address given to
        // SetHtml. From then on links, pictures and BaseUrl use the result; an empty one changes
        // nothing.
        if (base && *base) baseUrl = ResolveAgainst(base, baseUrl);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
        // The address is only noted here, as this runs inside litehtml's mouse handling; Tap
        // returns it once the events are done.
        if (url) tapped = ResolveAgainst(url, baseUrl);
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Only Latin letters change case; Chinese has none.
        if (tt == litehtml::text_transform_uppercase)
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_lowercase)
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    void import_css(litehtml::tstring&, const litehtml::tstring& url, litehtml::tstring&) override {
        engine::LogWarning("Web page: outside style sheets are not loaded ({})", url);
    }
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override {
        // The width is the one Layout stores before it calls render, so it must be set by then.
        client = litehtml::position(0, 0, static_cast<int>(width), 1920);
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(width);
        media.height = media.device_height = 1920;
        media.color = 8;
        media.color_index = 256;
        media.monochrome = 0;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "zh";
        culture = "CN";
    }

    /// Chinese may break between any two characters (but not before closing punctuation); Latin words
    /// break at spaces.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override {
        std::string word;
        char32_t previous = 0;
        for (const engine::Utf8::CodePoint& point : engine::Utf8::Decode(text)) {
            if (point.code == U' ' || point.code == U'\t' || point.code == U'\n' || point.code == U'\r') {
                // The word collected so far has to go out before the space, since litehtml places
                // the pieces in the order they are reported. Each space is then reported singly,
                // so litehtml can collapse a run or keep it, as in a pre block.
                if (!word.empty()) on_word(word.c_str());
                word.clear();
                std::string space;
                engine::Utf8::Append(space, point.code);
                on_space(space.c_str());
                previous = 0;
                continue;
            }
            // The test comes before the character is appended, so a break falls in front of it. In
            // "ab 你好" the calls are word "ab", a space, word "你" and, if a break is allowed there,
            // word "好". At the start of a word `previous` is not consulted.
            if (!word.empty() && engine::LineBreak::CanBreakBetween(previous, point.code)) {
                on_word(word.c_str());
                word.clear();
            }
            engine::Utf8::Append(word, point.code);
            previous = point.code;
        }
        // The last word has no space or break behind it to send it out.
        if (!word.empty()) on_word(word.c_str());
    }
};

WebPage::WebPage() : impl(std::make_unique<Impl>()) {}
// Defined here because destroying the pointer to Impl needs the complete type.
WebPage::~WebPage() = default;

void WebPage::SetHtml(std::string_view html, std::string baseUrl, engine::Owner owner) {
    // The old page goes first: its requests stop and its pictures and fonts are dropped before the
    // new document starts to fill them.
    Clear();
    impl->baseUrl = std::move(baseUrl);
    impl->owner = owner;
    // A view need not end in a zero, which createFromString relies on, so the text is copied.
    const std::string text(html);
    // Parsing already calls load_image and create_font on the container, so the base and the owner
    // must be in place before this line. Nothing has a position yet; that takes a call to Layout.
    impl->document = litehtml::document::createFromString(text.c_str(), impl.get(), &SharedContext());
    impl->dirty = true;
}

// The base address is kept, so BaseUrl and Resolve still answer from the old one until SetHtml
// replaces it.
void WebPage::Clear() {
    impl->StopPictures();
    impl->document.reset();
    impl->fonts.clear();
    impl->width = impl->height = 0;
    impl->dirty = true;
    ++impl->version;
}

bool WebPage::HasDocument() const {
    return static_cast<bool>(impl->document);
}
const std::string& WebPage::BaseUrl() const {
    return impl->baseUrl;
}

float WebPage::Layout(float width) {
    impl->width = std::max(1.0f, width);
    // Cleared before rendering, so a picture that arrives in the meantime can still ask for
    // another layout.
    impl->dirty = false;
    ++impl->version;
    if (!impl->document) return impl->height = 0;
    // litehtml lays out in whole pixels: a width of 320.7 is rendered as 320, while Width still
    // returns 320.7.
    impl->document->render(static_cast<int>(impl->width));
    impl->height = static_cast<float>(impl->document->height());
    return impl->height;
}

float WebPage::Width() const {
    return impl->width;
}
float WebPage::Height() const {
    return impl->height;
}
bool WebPage::NeedsLayout() const {
    return impl->dirty;
}
int WebPage::Version() const {
    return impl->version;
}

std::vector<WebPageBatch> WebPage::Paint(glm::vec2 topLeft, float pixelScale) {
    std::vector<WebPageBatch> batches;
    if (!impl->document) return batches;
    // The callbacks append to this local vector, so the pointer is valid only until the draw call
    // returns and is taken back before the batches are handed out.
    impl->out = &batches;
    impl->origin = topLeft;
    impl->pixelScale = pixelScale;
    const litehtml::position clip(0, 0, static_cast<int>(impl->width), std::max(1, impl->document->height()));
    // The page is drawn at its own origin and Local moves it to `topLeft`, so the clip is in page
    // coordinates too and spans the whole page.
    impl->document->draw(0, 0, 0, &clip);
    impl->out = nullptr;
    return batches;
}

std::optional<float> WebPage::ElementTop(std::string_view tag, int index) const {
    // The index counts matches from zero, so with two matches an index of 2 gives no value. The
    // result is measured from the page's top, downwards, and is meaningful only after Layout.
    if (!impl->document || index < 0) return std::nullopt;
    const litehtml::elements_vector found = impl->document->root()->select_all(std::string(tag));
    if (static_cast<std::size_t>(index) >= found.size()) return std::nullopt;
    return static_cast<float>(found[static_cast<std::size_t>(index)]->get_placement().y);
}

std::optional<std::string> WebPage::Tap(glm::vec2 point) {
    if (!impl->document) return std::nullopt;
    impl->tapped.reset();
    litehtml::position::vector redraw;
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    // The point is in page coordinates with y down. litehtml's button handlers act on the element
    // under the pointer, so the move has to come first; press and release then make the click, and
    // leaving takes the hover state off again. The page has no scrolling of its own, so both
    // coordinate pairs are equal.
    impl->document->on_mouse_over(x, y, x, y, redraw);
    impl->document->on_lbutton_down(x, y, x, y, redraw);
    impl->document->on_lbutton_up(x, y, x, y, redraw);
    impl->document->on_mouse_leave(redraw);
    // Takes the address and empties the field in one step; it has no value when the tap met no
    // link.
    return std::exchange(impl->tapped, std::nullopt);
}

std::string WebPage::Resolve(std::string_view url) const {
    return impl->ResolveAgainst(url, impl->baseUrl);
}

int WebPage::ImagesRequested() const {
    // Counts distinct addresses, failed ones included, so ImagesLoaded may stay below this number
    // for good.
    return static_cast<int>(impl->pictures.size());
}
int WebPage::ImagesLoaded() const {
    return static_cast<int>(
        std::count_if(impl->pictures.begin(), impl->pictures.end(),
                      [](const auto& entry) { return static_cast<bool>(entry.second.texture); }));
}
