/*
 * Extracts the canvas and the sprites from an SVG text with a small hand-written XML scanner.
 * ReadSvg lets Scanner walk the text once and keeps copies of the root and the view elements it is
 * shown. Their attributes are interpreted only after the walk has ended without an error, so a
 * syntax error anywhere comes before a bad viewBox. Elements and attributes carry their line and
 * column along, which lets the later checks still point into the source. Any error leaves as a
 * BakeError and no partial result is returned.
 */
#include "tools/bake-art/SvgInfo.h"

#include <cctype>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "tools/bake-art/BakeError.h"

namespace bake {
namespace {

// `value` has its entities already replaced. The position is that of the attribute's name, not of
// its value.
struct Attribute {
    std::string value;
    int line = 0, column = 0;
};

// The position is that of the opening '<'. The transparent comparator lets attributes be looked up
// by a literal without building a string.
struct Element {
    std::string name;
    std::map<std::string, Attribute, std::less<>> attributes;
    int line = 0, column = 0;
};

/// A small XML scanner: enough to check well-formedness and to collect the elements the baker reads.
class Scanner {
public:
    // Keeps a view and a reference, not copies, so both `text` and `file` must outlive the
    // scanner.
    Scanner(std::string_view text, const std::string& file) : text(text), file(file) {}

    /// Walks the whole document; calls `visit` for each start tag with its depth (root = 0).
    template <typename Visit>
    void Run(Visit&& visit) {
        // Names of the elements not yet closed, innermost last; its size is the depth of the next
        // start tag.
        std::vector<std::string> open;
        bool sawRoot = false;
        while (at < text.size()) {
            if (text[at] != '<') {
                // Character data is skipped one byte at a time; outside the root only white space
                // may stand.
                if (open.empty() && !IsSpace(text[at])) Fail("text outside the root element");
                Advance(1);
                continue;
            }
            // The longer openers are tested first, since "<!" is also the beginning of a comment
            // and of a CDATA section.
            if (Starts("<!--")) {
                SkipPast("-->", "comment");
            } else if (Starts("<![CDATA[")) {
                SkipPast("]]>", "CDATA section");
            } else if (Starts("<?")) {
                SkipPast("?>", "processing instruction");
            } else if (Starts("<!")) {
                SkipDeclaration();
            } else if (Starts("</")) {
                // Remembered before the tag is consumed, so that a mismatch is reported at its '<'
                // rather than after its '>'.
                const int line0 = line, column0 = column;
                Advance(2);
                const std::string name = Name();
                SkipSpace();
                Expect('>');
                if (open.empty() || open.back() != name) {
                    throw BakeError(fmt::format("{}:{}:{}: closing tag </{}> does not match <{}>", file,
                                                line0, column0, name, open.empty() ? "" : open.back()));
                }
                open.pop_back();
            } else {
                if (open.empty() && sawRoot) Fail("a second root element");
                Element element;
                element.line = line;
                element.column = column;
                Advance(1);
                element.name = Name();
                const bool empty = Attributes(element);
                // Called after the attributes are read but before the element is pushed, so the
                // root gets depth 0 and its children depth 1. An empty element is visited as well
                // but never pushed, as no closing tag will follow.
                visit(element, static_cast<int>(open.size()));
                sawRoot = true;
                if (!empty) open.push_back(element.name);
            }
        }
        if (!open.empty()) Fail(fmt::format("the file ends inside <{}>", open.back()));
        if (!sawRoot) Fail("no root element");
    }

    // Reports the scanner's current position, so callers choose the place by failing before or
    // after they advance.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw BakeError(fmt::format("{}:{}:{}: {}", file, line, column, reason));
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // Bytes from 0x80 up are accepted as they are, which lets UTF-8 names through without
    // decoding. The cast matters because isalnum is undefined for negative char values.
    static bool IsNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.' ||
               static_cast<unsigned char>(c) >= 0x80;
    }

    // `at` never passes the end of the text, so substr cannot throw, and a tail shorter than the
    // prefix just compares unequal.
    bool Starts(std::string_view prefix) const { return text.substr(at, prefix.size()) == prefix; }

    // The one place that moves `at`, which keeps line and column in step with it. Columns count
    // bytes, so a two-byte UTF-8 character advances the column by two.
    void Advance(std::size_t count) {
        for (; count > 0 && at < text.size(); --count, ++at) {
            if (text[at] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    }

    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) Advance(1);
    }

    // Fails before moving, so an unterminated comment is reported where it opens. With `at` 10 and
    // "-->" found at 25, it advances 18 to land on 28, just past the end mark.
    void SkipPast(std::string_view end, std::string_view what) {
        const std::size_t found = text.find(end, at);
        if (found == std::string_view::npos) Fail(fmt::format("unterminated {}", what));
        Advance(found + end.size() - at);
    }

    // A '>' inside the brackets closes only an inner declaration: in `<!DOCTYPE svg [<!ELEMENT g
    // ANY>]>` the first one is met at depth 1 and passed over, the second at depth 0 ends the
    // skip.
    void SkipDeclaration() {
        int depth = 0;  // an internal subset of a DOCTYPE sits in brackets
        while (at < text.size()) {
            const char c = text[at];
            Advance(1);
            if (c == '[') ++depth;
            if (c == ']') --depth;
            if (c == '>' && depth == 0) return;
        }
        Fail("unterminated declaration");
    }

    void Expect(char c) {
        if (at >= text.size() || text[at] != c) Fail(fmt::format("expected '{}'", c));
        Advance(1);
    }

    std::string Name() {
        const std::size_t start = at;
        while (at < text.size() && IsNameChar(text[at])) Advance(1);
        if (at == start) Fail("expected a name");
        return std::string(text.substr(start, at - start));
    }

    /// Reads the attributes up to '>' or '/>'; true for an empty element.
    bool Attributes(Element& element) {
        for (;;) {
            // Has to be noted before the space is skipped. It refuses a="1"b="2", while '>' and
            // '/>' may follow a value directly.
            const bool spaced = at < text.size() && IsSpace(text[at]);
            SkipSpace();
            if (at >= text.size()) Fail(fmt::format("the file ends inside the tag <{}>", element.name));
            if (Starts("/>")) {
                Advance(2);
                return true;
            }
            if (text[at] == '>') {
                Advance(1);
                return false;
            }
            if (!spaced) Fail("expected a space before the attribute");
            // Taken before Name moves on, so later errors about this attribute point at its first
            // letter.
            Attribute attribute{.line = line, .column = column};
            const std::string name = Name();
            SkipSpace();
            Expect('=');
            SkipSpace();
            if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
                Fail(fmt::format("the value of {} needs quotes", name));
            }
            const char quote = text[at];
            Advance(1);
            // Looks for the same kind of quote that opened the value, so the other kind may appear
            // inside it.
            const std::size_t end = text.find(quote, at);
            if (end == std::string_view::npos) Fail(fmt::format("unterminated value of {}", name));
            const std::string_view raw = text.substr(at, end - at);
            if (raw.find('<') != std::string_view::npos) Fail(fmt::format("'<' in the value of {}", name));
            // Runs before the scanner advances, so a bad entity is reported at the start of the
            // value.
            attribute.value = Unescape(raw);
            Advance(end + 1 - at);
            // emplace leaves an existing entry alone and returns false, which is how a repeated
            // attribute shows up.
            if (!element.attributes.emplace(name, std::move(attribute)).second) {
                Fail(fmt::format("attribute {} given twice", name));
            }
        }
    }

    std::string Unescape(std::string_view raw) const {
        static const std::map<std::string_view, std::string_view> named = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            // In "a&lt;b" the '&' is at 1 and the ';' at 4, so the entity is the two characters
            // "lt". Setting `i` to the ';' lets the loop go on with 'b'.
            const std::size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) Fail("'&' without ';' in an attribute value");
            const std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (const auto found = named.find(entity); found != named.end()) {
                out += found->second;
            } else if (entity.starts_with('#')) {
                out += '?';  // numeric references do not occur in the values the baker reads
            } else {
                Fail(fmt::format("unknown entity &{};", entity));
            }
            i = semi;
        }
        return out;
    }

    std::string_view text;
    const std::string& file;
    std::size_t at = 0;
    int line = 1, column = 1;
};

// For faults found after the scan, when the scanner's own position is already at the end of the
// text.
[[noreturn]] void FailAt(const std::string& file, const Attribute& attribute, const std::string& name,
                         const std::string& reason) {
    throw BakeError(fmt::format("{}:{}:{}: {}=\"{}\": {}", file, attribute.line, attribute.column, name,
                                attribute.value, reason));
}

/// Reads exactly `count` numbers separated by spaces or commas.
std::vector<double> Numbers(const std::string& file, const Element& element, const std::string& name,
                            std::size_t count) {
    // The attribute must be present: the result of find is used without a check, so callers test
    // for it first.
    const Attribute& attribute = element.attributes.find(name)->second;
    std::vector<double> numbers;
    const std::string& value = attribute.value;
    std::size_t i = 0;
    while (i < value.size()) {
        if (value[i] == ' ' || value[i] == ',' || value[i] == '\t' || value[i] == '\n') {
            ++i;
            continue;
        }
        // from_chars ignores the locale and stops at the first character that does not belong to
        // the number. "12px" therefore reads as 12 and is then refused at the 'p' by the separator
        // check below.
        double number = 0;
        const auto [end, error] = std::from_chars(value.data() + i, value.data() + value.size(), number);
        if (error != std::errc())
            FailAt(file, attribute, name, fmt::format("'{}' is not a number", value.substr(i)));
        numbers.push_back(number);
        i = end - value.data();
        if (i < value.size() && value[i] != ' ' && value[i] != ',' && value[i] != '\t' && value[i] != '\n') {
            FailAt(file, attribute, name, "numbers must be separated by spaces");
        }
    }
    // An empty or blank value yields no numbers and is caught here as well.
    if (numbers.size() != count) {
        FailAt(file, attribute, name, fmt::format("expected {} numbers, found {}", count, numbers.size()));
    }
    return numbers;
}

// A missing attribute gives nullopt, while one that is present but unusable throws. "64px" gives
// 64; "100%" throws, because parsing stops before the '%'.
std::optional<double> Length(const std::string& file, const Element& element, const std::string& name) {
    const auto found = element.attributes.find(name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = found->second.value;
    if (value.ends_with("px")) value.resize(value.size() - 2);
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number <= 0) {
        FailAt(file, found->second, name, "expected a positive length in user units");
    }
    return number;
}

/// Reads data-slice and data-pivot of `element` into `sprite` and checks them against its box.
void SpriteAttributes(const std::string& file, const Element& element, SvgSprite& sprite) {
    // Needs `sprite.box` to be filled in already, since the borders are measured against it.
    // Without the attribute, `slice` stays empty.
    if (const auto found = element.attributes.find("data-slice"); found != element.attributes.end()) {
        const std::vector<double> n = Numbers(file, element, "data-slice", 4);
        const Slice slice{n[0], n[1], n[2], n[3]};
        if (slice.left < 0 || slice.top < 0 || slice.right < 0 || slice.bottom < 0) {
            FailAt(file, found->second, "data-slice", "borders cannot be negative");
        }
        // Equality is refused too: borders of 10 and 10 in a sprite 20 wide would leave a middle
        // of 0, while 10 and 9 leave 1.
        if (slice.left + slice.right >= sprite.box.width || slice.top + slice.bottom >= sprite.box.height) {
            FailAt(file, found->second, "data-slice",
                   fmt::format("borders leave no middle in a {}x{} sprite", sprite.box.width,
                               sprite.box.height));
        }
        sprite.slice = slice;
    }
    if (element.attributes.contains("data-pivot")) {
        const std::vector<double> n = Numbers(file, element, "data-pivot", 2);
        sprite.pivot = Point{n[0], n[1]};
    }
}

// The origin may be negative, only the size must be above zero. As with Numbers, the caller makes
// sure that the attribute exists.
Box ViewBox(const std::string& file, const Element& element) {
    const std::vector<double> n = Numbers(file, element, "viewBox", 4);
    if (n[2] <= 0 || n[3] <= 0) {
        FailAt(file, element.attributes.find("viewBox")->second, "viewBox",
               "width and height must be positive");
    }
    return {n[0], n[1], n[2], n[3]};
}

}  // namespace

SvgInfo ReadSvg(std::string_view text, const std::string& file, const std::string& stem) {
    SvgInfo info;
    std::optional<Element> root;
    std::vector<Element> views;
    Scanner scanner(text, file);
    // The elements are copied because each one lives only for its turn of the scanner's loop. Only
    // the outermost element has to be <svg>; a <view> counts at any depth below it.
    scanner.Run([&](const Element& element, int depth) {
        if (depth == 0) {
            if (element.name != "svg") {
                throw BakeError(fmt::format("{}:{}:{}: the root element is <{}>, not <svg>", file,
                                            element.line, element.column, element.name));
            }
            root = element;
        } else if (element.name == "view") {
            views.push_back(element);
        }
    });

    // `root` is set by now, as Run throws when the document has no root element.
    if (root->attributes.contains("viewBox")) {
        info.canvas = ViewBox(file, *root);
    } else {
        // Without a viewBox the canvas starts at the origin: width="64px" and height="32" give {0,
        // 0, 64, 32}. One of the two alone is not enough.
        const std::optional<double> width = Length(file, *root, "width");
        const std::optional<double> height = Length(file, *root, "height");
        if (!width || !height) {
            throw BakeError(fmt::format("{}:{}:{}: <svg> needs a viewBox or a width and a height", file,
                                        root->line, root->column));
        }
        info.canvas = {0, 0, *width, *height};
    }

    // A file without views is a single sprite covering the canvas. Once there is a view, the slice
    // and pivot attributes of the root are not read.
    if (views.empty()) {
        SvgSprite sprite{.name = stem, .box = info.canvas};
        SpriteAttributes(file, *root, sprite);
        info.sprites.push_back(std::move(sprite));
        return info;
    }
    for (const Element& view : views) {
        const auto id = view.attributes.find("id");
        if (id == view.attributes.end() || id->second.value.empty()) {
            throw BakeError(fmt::format("{}:{}:{}: a <view> needs an id, which names its sprite", file,
                                        view.line, view.column));
        }
        if (!view.attributes.contains("viewBox")) {
            throw BakeError(fmt::format("{}:{}:{}: <view id=\"{}\"> needs a viewBox", file, view.line,
                                        view.column, id->second.value));
        }
        SvgSprite sprite{.name = id->second.value, .box = ViewBox(file, view)};
        const Box& c = info.canvas;
        const Box& b = sprite.box;
        // Touching the edge is allowed: on a canvas of 0 0 64 64, the view 32 0 32 64 ends exactly
        // at 64 and passes, while one starting at x 33 with the same width does not.
        if (b.x < c.x || b.y < c.y || b.x + b.width > c.x + c.width || b.y + b.height > c.y + c.height) {
            FailAt(file, view.attributes.find("viewBox")->second, "viewBox",
                   "the view lies outside the canvas");
        }
        SpriteAttributes(file, view, sprite);
        info.sprites.push_back(std::move(sprite));
    }
    return info;
}

}  // namespace bake
