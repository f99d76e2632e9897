#pragma once
// A picture that the drawing device can sample. Made from RGBA pixels or an image file; the back end
// keeps the device copy. Copies share one picture. A picture loaded from a file keeps its pixels on
// the CPU side only until every drawing device holds it (an atlas page is megabytes) and reads the file
// again when they are needed; such a picture is drawn, read and updated on the main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Texture {
public:
    Texture() = default;
    /// From straight (not premultiplied) RGBA bytes, row by row from the top.
    static Texture FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                              std::string name = {});
    /// Decodes PNG or JPEG bytes; an empty texture and an error line naming `name` when they are not an
    /// image.
    static Texture Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    /// Loads an image file; an empty texture and an error line naming the file when it cannot be read.
    static Texture Load(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(data); }
    int Width() const;
    int Height() const;
    glm::vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const std::string& Name() const;
    /// The pixels, as given; a loaded picture whose CPU copy was let go reads its file again. Empty when
    /// that file cannot be read any more.
    std::span<const std::uint8_t> Pixels() const;
    /// Whether the CPU copy of the pixels is held now (a loaded picture lets it go once drawn).
    bool HoldsPixels() const;
    /// Replaces a rectangle of pixels (used by the glyph cache).
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    /// Identity for batching; stable for the life of the picture.
    const void* Id() const { return data.get(); }

    struct Data;
    const std::shared_ptr<Data>& Internal() const { return data; }

private:
    std::shared_ptr<Data> data;
};

}  // namespace engine
