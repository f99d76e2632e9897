/*
 * Turns a byte offset into a line and column, both counted from 1, by scanning the bytes before
 * it.
 */
#include "engine/core/TextPlace.h"

#include <fmt/format.h>

namespace engine {

std::string PlaceInText(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

}  // namespace engine
