#pragma once
// Where a line of text may end. Chinese (and other CJK) text may break between any two characters, but
// a line never begins with closing punctuation (，。！？、）》」 and the like) nor ends with opening
// punctuation (（《「 and the like), and the two halves of …… or —— stay together. Latin words break at
// spaces and are split only when one is longer than the line.

#include <span>
#include <vector>

namespace engine::LineBreak {

bool IsCjk(char32_t code);
/// Punctuation that must not begin a line.
bool IsClosing(char32_t code);
/// Punctuation that must not end a line.
bool IsOpening(char32_t code);
/// Spaces that may hang past the end of a line and vanish at a break.
bool IsSpace(char32_t code);
/// True when a line may end between `before` and `after`.
bool CanBreakBetween(char32_t before, char32_t after);

struct Line {
    int begin = 0, end = 0;  // the characters shown, without trailing spaces or the line feed
    int next = 0;            // where the next line starts
    float width = 0;         // of the characters shown
};

/// Splits `text` into lines no wider than `maxWidth` (in the units of `advances`, one per character);
/// a `maxWidth` of zero or less only breaks at line feeds. Always gives at least one line.
std::vector<Line> Break(std::span<const char32_t> text, std::span<const float> advances, float maxWidth);

}  // namespace engine::LineBreak
