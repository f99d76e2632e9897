// Placeholder until the image back end lands: pixels on the CPU side only.
#include "engine/render/Texture.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct Texture::Data {
    int width = 0, height = 0;
    std::string name;
    std::vector<std::uint8_t> pixels;
};

// Copies the bytes into shared data, so the caller's buffer may go once this returns. Copies of
// the texture point at the same data and share its Id.
Texture Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba, std::string name) {
    Texture texture;
    texture.data = std::make_shared<Data>(Data{width, height, std::move(name), {rgba.begin(), rgba.end()}});
    return texture;
}
Texture Texture::Decode(std::span<const std::uint8_t>, const std::string& name) {
    LogError("{}: images cannot be decoded yet", name);
    return {};
}
Texture Texture::Load(const std::string& path) {
    return Decode({}, path);
}
int Texture::Width() const {
    return data ? data->width : 0;
}
int Texture::Height() const {
    return data ? data->height : 0;
}
const std::string& Texture::Name() const {
    // Gives an empty texture a string that outlives the call, since the name is returned by
    // reference.
    static const std::string none;
    return data ? data->name : none;
}
// A view, not a copy: it stays valid only while some texture still holds the data.
std::span<const std::uint8_t> Texture::Pixels() const {
    return data ? std::span<const std::uint8_t>(data->pixels) : std::span<const std::uint8_t>();
}
void Texture::Update(int, int, int, int, std::span<const std::uint8_t>) {}

}  // namespace engine
