#pragma once
// UTF-8 to code points and back. Bytes that do not form a valid sequence (stray continuation bytes,
// cut-off or over-long sequences, surrogates, values past U+10FFFF) become U+FFFD, one per bad sequence,
// so that broken text still shows where it is broken.

#include <string>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

inline constexpr char32_t replacement = 0xFFFD;

struct CodePoint {
    char32_t code = 0;
    int byte = 0;  // offset of its first byte in the text
};

std::vector<CodePoint> Decode(std::string_view text);
void Append(std::string& text, char32_t code);
/// Number of code points, counting each bad sequence as one.
int Length(std::string_view text);

}  // namespace engine::Utf8
