#pragma once
// Where a byte of a text file sits, for error lines that name the place in the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// "line 3, column 14" for a byte offset into `text`.
std::string PlaceInText(std::string_view text, std::size_t offset);

}  // namespace engine
