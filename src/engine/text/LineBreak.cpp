#include "engine/text/LineBreak.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view closing =
    U"，。、；：？！）》」』】〕〗〙〛〉｝］…‥・·ー々〜～％‰℃°’”〞﹚﹜﹞，．：；？！),.;:?!%]}";
constexpr std::u32string_view opening = U"（《「『【〔〖〘〚〈｛［“‘〝﹙﹛﹝([{＄￥$£¥€";

bool In(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsAlphanumeric(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

constexpr float slack = 0.001f;  // rounding room, so that text measured to fit does fit

}  // namespace

bool LineBreak::IsCjk(char32_t code) {
    struct Range {
        char32_t first, last;
    };
    static constexpr std::array ranges{
        Range{0x2E80, 0x2FFF},   // radicals, ideographic description
        Range{0x3000, 0x30FF},   // CJK punctuation, kana
        Range{0x3100, 0x4DBF},   // bopomofo, compatibility, extension A
        Range{0x4E00, 0x9FFF},   // unified ideographs
        Range{0xA000, 0xA4CF},   // Yi
        Range{0xAC00, 0xD7AF},   // Hangul
        Range{0xF900, 0xFAFF},   // compatibility ideographs
        Range{0xFE30, 0xFE4F},   // compatibility forms
        Range{0xFF00, 0xFFEF},   // full-width forms
        Range{0x20000, 0x3FFFF}  // supplementary ideographs
    };
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const Range& range) { return code >= range.first && code <= range.last; });
}

bool LineBreak::IsClosing(char32_t code) {
    return In(closing, code);
}
bool LineBreak::IsOpening(char32_t code) {
    return In(opening, code);
}
bool LineBreak::IsSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

bool LineBreak::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || after == U'\n') return false;
    if (IsSpace(before) || before == 0x200B) return true;  // after a space or a zero-width space
    if (IsClosing(after) || IsOpening(before)) return false;
    if (before == after && (before == U'—' || before == U'…' || before == U'‥')) return false;
    if (IsCjk(before) || IsCjk(after)) return true;
    return before == U'-' && IsAlphanumeric(after);
}

std::vector<LineBreak::Line> LineBreak::Break(std::span<const char32_t> text, std::span<const float> advances,
                                              float maxWidth) {
    std::vector<Line> lines;
    const int count = static_cast<int>(std::min(text.size(), advances.size()));
    const bool wrapping = maxWidth > 0;
    int start = 0;
    while (true) {
        float width = 0;       // of everything from `start`, spaces included
        int shownEnd = start;  // past the last character that is not a space
        float shownWidth = 0;
        int breakAt = -1;  // the latest place where the next line could start
        Line atBreak;
        int i = start;
        bool ended = false;
        for (; i < count; ++i) {
            const char32_t code = text[i];
            if (code == U'\n') {
                lines.push_back({start, shownEnd, i + 1, shownWidth});
                start = i + 1;
                ended = true;
                break;
            }
            if (i > start && CanBreakBetween(text[i - 1], code)) {
                breakAt = i;
                atBreak = {start, shownEnd, i, shownWidth};
            }
            const float advance = advances[i];
            if (IsSpace(code)) {
                width += advance;
                continue;
            }
            if (wrapping && shownEnd > start && width + advance > maxWidth + slack) {
                // Back to the last place the line may end; with none, the word is longer than the line
                // and is cut where it overflows.
                lines.push_back(breakAt > start ? atBreak : Line{start, shownEnd, i, shownWidth});
                start = lines.back().next;
                ended = true;
                break;
            }
            width += advance;
            shownEnd = i + 1;
            shownWidth = width;
        }
        if (!ended) {
            lines.push_back({start, shownEnd, count, shownWidth});
            return lines;
        }
    }
}

}  // namespace engine
