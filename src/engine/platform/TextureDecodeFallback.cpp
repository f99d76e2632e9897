// A weak stand-in for the image decoder, so that the engine links while the drawing back end is left
// out of a build; the back end's own definition takes precedence at link time.

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

[[gnu::weak]] Texture Texture::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    LogError("Cannot decode the picture {} ({} bytes): no image decoder in this build", name, bytes.size());
    return {};
}

}  // namespace engine
