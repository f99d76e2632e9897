// Texture storage, device copies and image decoding through SDL_image.

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/TextureData.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {

// Name() returns a reference, so an empty texture needs a string that outlives the call.
const std::string noName;

// The smallest rectangle around both; an empty `a` means nothing was dirty yet and must not pull
// the result towards its corner. {0,0,2,2} and {4,4,2,2} give {0,0,6,6}.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    SDL_Rect result;
    SDL_UnionRect(&a, &b, &result);
    return result;
}

/// Copies an SDL surface of any format into a new texture; empty (with a logged reason) on failure.
/// The pixels are copied once where the rows are packed, as decoded pages are: a page is megabytes.
Texture FromSurface(SDL_Surface* surface, const std::string& name) {
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // This function owns the surface it is given. The original goes whether or not the
        // conversion worked, which leaves `rgba` as the only one to free from here on.
        SDL_FreeSurface(surface);
        if (!rgba) {
            LogError("{}: cannot convert the image: {}", name, SDL_GetError());
            return {};
        }
    }
    const int width = rgba->w, height = rgba->h;
    if (width <= 0 || height <= 0) {
        SDL_FreeSurface(rgba);
        LogError("{}: an empty image", name);
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    Texture texture;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad rows: a picture 3 wide has rows of 12 bytes, and with a pitch of 16 each row
    // must be copied without its last 4.
    if (static_cast<std::size_t>(rgba->pitch) == row) {
        texture = Texture::FromPixels(width, height, std::span(pixels, row * height), name);
    } else {
        std::vector<std::uint8_t> packed(row * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(packed.data() + y * row, pixels + static_cast<std::size_t>(y) * rgba->pitch, row);
        texture = Texture::FromPixels(width, height, packed, name);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

// Copies whose token has expired are skipped, since SDL freed those textures together with their
// renderer.
Texture::Data::~Data() {
    std::vector<std::pair<std::weak_ptr<RendererToken>, SDL_Texture*>> owned;
    for (const DeviceCopy& copy : copies) {
        if (!copy.device.expired()) owned.emplace_back(copy.device, copy.texture);
    }
    if (owned.empty()) return;
    // Device textures belong to the thread that draws; a picture let go elsewhere frees them there.
    auto release = [owned = std::move(owned)] {
        for (const auto& [device, texture] : owned) {
            // Asked again because a posted release runs later, and the device may have gone in the
            // meantime.
            if (!device.expired()) SDL_DestroyTexture(texture);
        }
    };
    if (MainThread::IsMain()) {
        release();
    } else {
        MainThread::Post(std::move(release));
    }
}

// The tokens that drawing devices now use, held weakly so that the list keeps no device's token
// alive. ReleaseIfHeld goes through it to learn who still needs the pixels.
std::vector<std::weak_ptr<RendererToken>>& RendererToken::Live() {
    // Never destroyed: a device kept in a static (the off-screen capture's) goes at exit, after it.
    static auto* const live = new std::vector<std::weak_ptr<RendererToken>>();
    return *live;
}

// Finds this picture's copy under the device's token, makes it on first use and uploads only what
// changed since the last call. Null when the pixels cannot be had or SDL cannot make the texture.
SDL_Texture* Texture::Data::On(const std::shared_ptr<RendererToken>& device) {
    auto copy = std::find_if(copies.begin(), copies.end(),
                             [&device](const DeviceCopy& each) { return each.device.lock() == device; });
    if (copy == copies.end()) {
        // Copies on devices that are gone are let go, and so are this renderer's from before a reset
        // of its device, whose contents are lost.
        std::erase_if(copies, [&device](const DeviceCopy& each) {
            const auto owner = each.device.lock();
            // A token that is not `device` yet names the same renderer can only be one that Renew
            // replaced.
            const bool reset = owner && owner->renderer == device->renderer;
            if (reset) SDL_DestroyTexture(each.texture);
            return !owner || reset;
        });
        if (!HasPixels()) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) {
            LogError("{}: cannot make a device texture of {}x{}: {}", name, width, height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // A new copy starts dirty all over, so the step below fills it. The iterator is taken anew
        // because the list has changed.
        copies.push_back({device, texture, SDL_Rect{0, 0, width, height}});
        copy = copies.end() - 1;
    }
    if (copy->dirty.w > 0 && copy->dirty.h > 0) {
        // Pixels are let go only when every copy is clean, so a dirty copy has them to read.
        const SDL_Rect& rect = copy->dirty;
        // In a picture 100 wide, a rectangle at x 10, y 2 starts at byte (2 * 100 + 10) * 4 = 840.
        // The pitch passed on is the whole picture's row, so each step down lands on the same
        // column.
        const std::uint8_t* first = rgba.data() + (static_cast<std::size_t>(rect.y) * width + rect.x) * 4;
        SDL_UpdateTexture(copy->texture, &rect, first, width * 4);
        copy->dirty = {0, 0, 0, 0};
    }
    SDL_Texture* texture = copy->texture;
    // Comes after the upload, which reads the pixels this may let go.
    ReleaseIfHeld();
    return texture;
}

// Reads the file again when the pixels were let go. The size must still match, since the device
// copies and dirty rectangles were made for it; changed contents of the same size are not noticed.
bool Texture::Data::HasPixels() {
    if (!rgba.empty()) return true;
    if (source.empty()) return false;
    Texture again = Texture::Load(source);
    if (!again || again.Width() != width || again.Height() != height) {
        LogError("{}: the picture is no longer the one that was drawn; it cannot be drawn again", source);
        return false;
    }
    rgba = std::move(again.data->rgba);
    return true;
}

// Halves the cost of a loaded picture by dropping its pixels once each live device has a clean
// copy. A picture without a source keeps them, as nothing could bring them back.
void Texture::Data::ReleaseIfHeld() {
    if (rgba.empty() || source.empty()) return;  // the usual case, once a frame for each batch
    for (const auto& live : RendererToken::Live()) {
        const auto device = live.lock();
        if (!device) continue;
        const bool held = std::any_of(copies.begin(), copies.end(), [&device](const DeviceCopy& each) {
            return each.dirty.w <= 0 && each.device.lock() == device;
        });
        // One device without a clean copy is enough to keep the pixels: with two devices live, a
        // picture drawn on just one holds on to them.
        if (!held) return;
    }
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(rgba);
}

// The bytes must fit exactly, 16 for a picture of 2x2, and are copied, so the caller's buffer may
// go afterwards.
Texture Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        LogError("{}: {} bytes do not make an RGBA picture of {}x{}", name.empty() ? "texture" : name,
                 rgba.size(), width, height);
        return {};
    }
    Texture texture;
    texture.data = std::make_shared<Data>();
    texture.data->width = width;
    texture.data->height = height;
    texture.data->name = std::move(name);
    texture.data->rgba.assign(rgba.begin(), rgba.end());
    return texture;
}

Texture Texture::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) {
        LogError("{}: not an image: no bytes", name);
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL_image close the stream, on failure too.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        LogError("{}: not an image: {}", name, IMG_GetError());
        return {};
    }
    return FromSurface(surface, name);
}

Texture Texture::Load(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        LogError("{}: cannot read the image: {}", path, SDL_GetError());
        return {};
    }
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    if (!surface) {
        LogError("{}: not an image: {}", path, IMG_GetError());
        return {};
    }
    Texture texture = FromSurface(surface, path);
    // Set here alone, and it is what permits the pixels to be dropped; pictures from Decode or
    // FromPixels keep theirs.
    if (texture) texture.data->source = path;
    return texture;
}

int Texture::Width() const {
    return data ? data->width : 0;
}
int Texture::Height() const {
    return data ? data->height : 0;
}
const std::string& Texture::Name() const {
    return data ? data->name : noName;
}
// May read the file again. The span looks into the picture's own storage, so it must not be kept
// across a later draw, which can let the pixels go.
std::span<const std::uint8_t> Texture::Pixels() const {
    if (!data || !data->HasPixels()) return {};
    return data->rgba;
}

bool Texture::HoldsPixels() const {
    return data && !data->rgba.empty();
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    if (!data || width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x + width > data->width || y + height > data->height ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        LogError("{}: update of {}x{} at {},{} does not fit {}x{}", data->name, width, height, x, y,
                 data->width, data->height);
        return;
    }
    // Must come before the source is cleared, because fetching dropped pixels needs the path. With
    // the source gone, the changed pixels are then kept for good.
    if (!data->HasPixels()) return;
    data->source.clear();  // the pixels are no longer the file's
    for (int row = 0; row < height; ++row) {
        std::memcpy(data->rgba.data() + (static_cast<std::size_t>(y + row) * data->width + x) * 4,
                    rgba.data() + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    const SDL_Rect changed{x, y, width, height};
    // Each copy gathers its changes until it is next drawn. Two small updates in opposite corners
    // upload everything between them as well, which is still correct because the stored pixels are
    // current throughout.
    for (Data::DeviceCopy& copy : data->copies) copy.dirty = Union(copy.dirty, changed);
}

}  // namespace engine
