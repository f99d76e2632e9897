/*
 * Cuts a link text into pieces at the separator and sorts them into address and label, with LinkOf
 * as the fallback for text that has no separator.
 */
#include <vector>

#include "framework/DebugExtend.h"
#include "ui/HyperLinkData.h"

namespace HyperLinkMgr {

std::optional<LinkText> SplitHyperLink(std::string_view content) {
    constexpr std::string_view separator = "###";
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = content.find(separator, start);
        pieces.push_back(
            content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + separator.size();
    }
    // One piece means no separator was found. Empty pieces count too, so "A###" has two.
    if (pieces.size() < 2) return std::nullopt;
    DebugExtend::LogI(std::to_string(pieces.size()), "超链接文案长度");
    LinkText parts;
    // Without "http" in any piece, "A###B###C" ends with label C and an empty address.
    for (std::string_view piece : pieces) {
        if (piece.find("http") != std::string_view::npos)
            parts.address = piece;
        else
            parts.label = piece;
    }
    return parts;
}

LinkText LinkOf(std::string_view content) {
    if (std::optional<LinkText> parts = SplitHyperLink(content)) return *parts;
    return LinkText{std::string(content), std::string(content)};
}

}  // namespace HyperLinkMgr
