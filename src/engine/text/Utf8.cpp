/*
 * Converts between UTF-8 bytes and code points. Decode carries the validity rules, Length counts
 * through it so the two agree, and Append is the reverse, replacing values that Decode would
 * reject.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::vector<Utf8::CodePoint> Utf8::Decode(std::string_view text) {
    std::vector<CodePoint> result;
    result.reserve(text.size());
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byteAt(i);
        const int start = static_cast<int>(i);
        if (lead < 0x80) {
            result.push_back({lead, start});
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;  // the smallest value this length may carry; below it the sequence is over-long
        // Leads 0x80 to 0xC1 and above 0xF4 match no branch and leave `length` at 0, which marks
        // them bad.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        }
        std::size_t next = i + 1;
        bool valid = length > 0;
        for (int k = 1; valid && k < length; ++k, ++next) {
            if (next >= text.size() || (byteAt(next) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (byteAt(next) & 0x3F);
        }
        // E0 80 AF is well formed but yields 0x2F, below 0x800, so all three bytes become one
        // replacement. In E2 82 41 the loop stops at 41, which is then read as "A".
        if (valid && (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        result.push_back({valid ? code : replacement, start});
        // A bad sequence is skipped up to the byte that broke it, which then starts afresh.
        i = valid ? next : std::max(next, i + 1);
    }
    return result;
}

void Utf8::Append(std::string& text, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = replacement;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        // The lead takes the high bits and the next byte the low six: U+00E9 becomes C3 A9.
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int Utf8::Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

}  // namespace engine
