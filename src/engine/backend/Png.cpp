// PNG encoding through SDL_image into memory, so that nothing half-written is ever left at the path.

#include "engine/render/Png.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// An SDL stream that appends what is written to a byte vector.
SDL_RWops* GrowingStream(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must stay in place until the stream is closed.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is makes sense for an append-only stream.
        const auto size =
            static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
        // With 100 bytes written, offset 0 from the current position or the end and offset 100
        // from the start all give 100. Anything else, such as offset 8 from the start, gives -1.
        return (offset == 0 && whence != RW_SEEK_SET) || (whence == RW_SEEK_SET && offset == size) ? size
                                                                                                   : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* source, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(source);
        out.insert(out.end(), first, first + size * count);
        // SDL expects the number of objects written, not bytes; fewer than count would mean a
        // failure.
        return count;
    };
    // Frees the stream alone; the bytes stay with the caller.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Capture& capture) {
    std::vector<std::uint8_t> bytes;
    // Four bytes a pixel with no padding between rows: 2x3 needs exactly 24. The width is widened
    // first, so the product is not computed in int.
    if (capture.width <= 0 || capture.height <= 0 ||
        capture.rgba.size() != static_cast<std::size_t>(capture.width) * capture.height * 4) {
        LogError("PNG: a capture of {}x{} with {} bytes is not a picture", capture.width, capture.height,
                 capture.rgba.size());
        return bytes;
    }
    // SDL only reads from the surface, so the const_cast never leads to a write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(capture.rgba.data()), capture.width,
                                           capture.height, 32, capture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = surface ? GrowingStream(bytes) : nullptr;
    // The 1 makes SDL_image close the stream, so it is not closed again here.
    const bool written = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!written) {
        LogError("PNG: cannot encode a picture of {}x{}: {}", capture.width, capture.height, SDL_GetError());
        // A failed encoding may have left some bytes; SavePng takes an empty result as the sign of
        // failure.
        bytes.clear();
    }
    // The surface borrowed its pixels, so this leaves capture.rgba alone. A null surface is
    // accepted.
    SDL_FreeSurface(surface);
    return bytes;
}

bool SavePng(const std::string& path, const Capture& capture) {
    const std::vector<std::uint8_t> bytes = EncodePng(capture);
    if (bytes.empty()) {
        LogError("{}: nothing written", path);
        return false;
    }
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below. The block
        // then closes the file before the rename.
        out.flush();
        if (!out) {
            LogError("{}: cannot write the picture", path);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // On the same file system this replaces an older picture in one step.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        LogError("{}: cannot write the picture: {}", path, error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
