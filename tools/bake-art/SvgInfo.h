#pragma once
// What the art baker needs to know of one SVG source before it is drawn: the canvas, the sprite
// attributes of the root, and the views that make the file a sheet. The reader checks that the file is
// well-formed XML itself, so that a fault names the line and column rather than only the file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Borders, in SVG units, that a nine-sliced image keeps at their size.
struct Slice {
    double left = 0, top = 0, right = 0, bottom = 0;
};

/// A point in the file's own coordinates (y down).
struct Point {
    double x = 0, y = 0;
};

/// One sprite that a file contributes: the whole canvas, or one `<view>` of a sheet.
struct SvgSprite {
    std::string name;  // the file's stem, or the view's id
    Box box;           // in the file's user units
    std::optional<Slice> slice;
    std::optional<Point> pivot;
};

struct SvgInfo {
    Box canvas;  // the root's viewBox (or its width and height)
    std::vector<SvgSprite> sprites;
};

/// Reads `text`, the contents of `file`; `stem` names the sprite of a file that is not a sheet.
/// Throws BakeError with "file:line:column: reason" for malformed XML or a bad attribute.
SvgInfo ReadSvg(std::string_view text, const std::string& file, const std::string& stem);

}  // namespace bake
