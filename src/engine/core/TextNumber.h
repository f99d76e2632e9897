#pragma once
// Numbers read from text exactly: the whole text, whatever the player's locale, with nothing left over.
// Server answers, tables, settings and file lists all carry their numbers as text; one reading keeps
// them from disagreeing on what counts as a number.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

/// The text without the blanks (space, tab, line ends) around it.
constexpr std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The whole text as a number of type T; none when it is empty, is no number, is out of range or
/// has anything after the number. A leading '+' is no number here: callers that allow one strip it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace engine
