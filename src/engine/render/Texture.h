#pragma once
// A picture that the drawing device can sample. Made from RGBA pixels or an image file; the back end
// keeps the device copy. Copies share one picture.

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
    /// The pixels, as given (kept on the CPU side so that a texture can be re-uploaded or read back).
    std::span<const std::uint8_t> Pixels() const;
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
