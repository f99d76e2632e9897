#pragma once
// An untyped value of a server record: whatever the server put in a member (nothing, a boolean, a
// number, a text, or a nested object or list), kept as it came and converted where it is read. Server
// records hold most of their members this way, because the server sends the same member sometimes as
// a number and sometimes as text, and a reader that wants an integer should get one either way.
//
// Text forms (what ExtendUtil::ToSelfString gives, and what ToInt and ToFloat parse):
//   null                    the empty text
//   boolean                 "true" or "false"
//   integer                 decimal digits with a leading "-" when negative
//   floating point          the shortest digits that read back as the same number, with "." as the
//                           decimal point; plain for magnitudes from 1E-05 to below 1E+15, else with
//                           an exponent: 12.5 gives "12.5", 1.0 gives "1", 1e21 gives "1E+21"
//   text                    the text itself
//   nested object or list   its compact JSON text, with the members in the order the server sent them
// None of this depends on the process locale.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

class ServerValue {
public:
    enum class Kind { Null, Bool, Integer, Floating, Text, Json };

    ServerValue() = default;
    ServerValue(std::nullptr_t) {}
    template <std::same_as<bool> B>
    ServerValue(B flag) : value(flag) {}
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) ServerValue(I number) {
        if (std::in_range<std::int64_t>(number))
            value = static_cast<std::int64_t>(number);
        else
            value = Raw{std::to_string(number)};  // past 64 signed bits: kept as its digits
    }
    ServerValue(float number) : value(number) {}
    ServerValue(double number) : value(number) {}
    ServerValue(std::string text) : value(std::move(text)) {}
    ServerValue(std::string_view text) : value(std::string(text)) {}
    ServerValue(const char* text) : value(std::string(text)) {}

    /// A nested object or list (or a number too large for 64 bits), kept as its JSON text. The text is
    /// written back into JSON as it is, so it must be valid JSON.
    static ServerValue FromJsonText(std::string json);

    Kind GetKind() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    // The stored value, or nothing when the value is of another kind.
    const bool* Bool() const { return std::get_if<bool>(&value); }
    const std::int64_t* Integer() const { return std::get_if<std::int64_t>(&value); }
    std::optional<double> Floating() const;
    const std::string* Text() const { return std::get_if<std::string>(&value); }
    const std::string* JsonText() const;

    /// The text form described above.
    std::string ToText() const;

    friend bool operator==(const ServerValue&, const ServerValue&) = default;

private:
    struct Raw {
        std::string json;
        friend bool operator==(const Raw&, const Raw&) = default;
    };
    // A float is kept apart from a double so that a local 0.1f prints as "0.1", not as its double digits.
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Raw> value;
};

/// Conversions of untyped values. They never fail: anything that does not convert gives 0 or "".
namespace ExtendUtil {

/// The text form; the empty text for null.
std::string ToSelfString(const ServerValue& value);
/// 0 for null or an empty text form; otherwise the whole-number parse of the text form (surrounding
/// blanks and a leading sign allowed), or 0 when it is not a whole number in range ("12.5" gives 0).
int ToInt(const ServerValue& value);
/// The same as ToInt with 64 bits, for Unix seconds and other large counts.
std::int64_t ToLong(const ServerValue& value);
/// The same with a floating-point parse ("." as decimal point, an exponent allowed); 0 when unparsable.
float ToFloat(const ServerValue& value);
inline bool IsNull(const ServerValue& value) {
    return value.IsNull();
}
inline bool IsNotNull(const ServerValue& value) {
    return !value.IsNull();
}

}  // namespace ExtendUtil
