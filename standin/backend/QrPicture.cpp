/*
 * Encodes text as a QR symbol with libqrencode and paints it into an RGBA buffer, returned as PNG
 * bytes; the result is empty when no symbol could be made.
 */
#include <memory>
#include <string>

#include <qrencode.h>

#include "engine/render/Png.h"
#include "standin/Pictures.h"

namespace standin {

std::vector<std::uint8_t> QrPicture(std::string_view text) {
    constexpr int scale = 6;   // pixels per module
    constexpr int border = 4;  // modules of quiet zone
    const std::string copy(text);
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_M),
                                                    QRcode_free);
    if (!code) return {};
    const int modules = code->width;
    // The quiet zone counts on both sides: 21 modules give (21 + 2 * 4) * 6 = 174 pixels.
    const int size = (modules + 2 * border) * scale;
    engine::Capture capture;
    capture.width = capture.height = size;
    // White and opaque throughout, so only dark modules need painting and alpha is never touched.
    capture.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0xFF);
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            // Only the lowest bit tells dark from light; the others must be masked off.
            if ((code->data[my * modules + mx] & 1) == 0) continue;
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x) {
                    const int px = (mx + border) * scale + x, py = (my + border) * scale + y;
                    auto* p = &capture.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
                    p[0] = p[1] = p[2] = 0;
                }
        }
    return engine::EncodePng(capture);
}

}  // namespace standin
