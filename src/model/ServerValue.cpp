/*
 * Turns untyped server values into text and numbers. A conversion first takes a stored number it
 * can use directly; what is left goes through its text form into a strict parser, which gives 0
 * unless the whole trimmed text is a number. Digits are written and read with to_chars and
 * from_chars, which ignore the locale.
 */
#include "model/ServerValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Shortest round-trip digits of a floating-point number, laid out plainly for exponents from -5 to
/// 14 and with an exponent ("1.5E+20", "1E-07") beyond, so that ordinary amounts never show one.
template <class F>
std::string FloatingText(F number) {
    // These two must leave early: their to_chars output has no exponent part for the code below to
    // split off.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return std::signbit(number) ? "-0" : "0";

    char buffer[64];
    // Without a precision, to_chars gives the shortest digits for the type F itself, so a float
    // must arrive as a float: 0.1f gives 1e-01, but widened to double it would show its long tail.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    if (error != std::errc{}) return "0";
    const std::string_view scientific(buffer, end);  // [-]d[.ddd]e(+|-)xx
    const auto e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    // Drops the sign and the point: 12.5 arrives as "1.25e+01" and leaves digits "125" with
    // exponent 1.
    for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars accepts a leading "-" but not a "+", so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string text = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < -5) {
        text += digits.front();
        if (count > 1) text += '.' + digits.substr(1);
        char mark[8];
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        // Pads the exponent to at least two digits, so 1e-7 becomes "1E-07".
        if (magnitude < 10) text += '0';
        text.append(mark, std::to_chars(mark, mark + sizeof mark, magnitude).ptr);
    } else if (exponent < 0) {
        // 0.00125 has digits "125" and exponent -3, so two zeros go after the point.
        const int zeros = -exponent - 1;  // between the point and the first digit
        text += "0." + std::string(static_cast<std::size_t>(zeros), '0') + digits;
    } else if (const int whole = exponent + 1; count <= whole) {
        // 1200 has digits "12" and whole 4, so two zeros are appended.
        const int zeros = whole - count;  // after the last digit
        text += digits + std::string(static_cast<std::size_t>(zeros), '0');
    } else {
        // 12.5 has digits "125" and whole 2, so the point goes after the second digit.
        const auto point = static_cast<std::size_t>(whole);
        text += digits.substr(0, point) + '.' + digits.substr(point);
    }
    return text;
}

/// Whole-number parse: surrounding blanks and one leading sign allowed, nothing else.
template <class I>
I ParseWhole(std::string_view text) {
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars takes a "-" by itself, so without this check "+-5" would be read as -5.
    if (text.empty() || (plus && text.front() == '-')) return 0;
    I number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : 0;
}

// The sign is taken off by hand because from_chars refuses "+". A second sign then fails the
// first-character check, so "+-5" gives 0, as does a number beyond float range such as "1e50".
float ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a server amount is never one of them.
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return 0;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return negative ? -number : number;
}

}  // namespace

ServerValue ServerValue::FromJsonText(std::string json) {
    ServerValue result;
    result.value = Raw{std::move(json)};
    return result;
}

ServerValue::Kind ServerValue::GetKind() const {
    // The cases follow the order of the variant's alternatives in the header; reordering those
    // means changing this switch too.
    switch (value.index()) {
        case 0: return Kind::Null;
        case 1: return Kind::Bool;
        case 2: return Kind::Integer;
        case 3:
        case 4: return Kind::Floating;
        case 5: return Kind::Text;
        default: return Kind::Json;
    }
}

std::optional<double> ServerValue::Floating() const {
    if (const auto* single = std::get_if<float>(&value)) return *single;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

// The pointer refers to text inside this value and is good only until the value is changed or
// destroyed.
const std::string* ServerValue::JsonText() const {
    const auto* raw = std::get_if<Raw>(&value);
    return raw ? &raw->json : nullptr;
}

std::string ServerValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t number) const {
            // The longest 64-bit integer takes 20 characters with its sign, so the buffer cannot
            // run short.
            char buffer[24];
            return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
        }
        std::string operator()(float number) const { return FloatingText(number); }
        std::string operator()(double number) const { return FloatingText(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const Raw& raw) const { return raw.json; }
    };
    return std::visit(Visitor{}, value);
}

namespace ExtendUtil {

std::string ToSelfString(const ServerValue& value) {
    return value.ToText();
}

int ToInt(const ServerValue& value) {
    if (const auto* number = value.Integer()) {
        // An integer outside the range of int gives 0 instead of being cut down to its low bits.
        const bool fits =
            *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(*number) : 0;
    }
    if (const auto* text = value.Text()) return ParseWhole<int>(*text);
    // Floating values pass through their text: 3.0 becomes "3" and gives 3, while 12.5 gives 0.
    // Booleans give 0 because "true" is no number.
    return ParseWhole<int>(value.ToText());
}

std::int64_t ToLong(const ServerValue& value) {
    if (const auto* number = value.Integer()) return *number;
    if (const auto* text = value.Text()) return ParseWhole<std::int64_t>(*text);
    // A floating value from 1E+15 up has an exponent in its text and so gives 0 here, even though
    // it would fit in 64 bits.
    return ParseWhole<std::int64_t>(value.ToText());
}

float ToFloat(const ServerValue& value) {
    if (const auto* number = value.Integer()) return static_cast<float>(*number);
    if (const auto number = value.Floating()) {
        const float single = static_cast<float>(*number);
        // A stored NaN or infinity gives 0, so callers always get a finite number from this
        // branch.
        return std::isfinite(single) ? single : 0.0f;
    }
    if (const auto* text = value.Text()) return ParseFloating(*text);
    // Reached by null, booleans and JSON text; an integer kept as digits because it passed 64
    // signed bits still converts here, to the nearest float.
    return ParseFloating(value.ToText());
}

}  // namespace ExtendUtil
