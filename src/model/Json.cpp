/*
 * Converts between parsed JSON and ServerValue, and between text and the JSON tree, for the
 * templates in the header. Lists and objects are held in a ServerValue as their own JSON text,
 * which writing parses back into a tree. Nothing here keeps state between calls.
 */
#include "model/Json.h"

#include <charconv>

namespace JsonReaderUtil::detail {

void ReadValue(const Json& json, ServerValue& target) {
    switch (json.type()) {
        case Json::value_t::null: target = ServerValue(); break;
        case Json::value_t::boolean: target = json.get<bool>(); break;
        case Json::value_t::number_integer: target = json.get<std::int64_t>(); break;
        // The parser gives non-negative integers this type, so a plain 5 arrives here and is
        // stored as a signed 64-bit integer.
        case Json::value_t::number_unsigned: {
            const auto number = json.get<std::uint64_t>();
            // Past 64 signed bits the digits are kept as they came.
            target = std::in_range<std::int64_t>(number) ? ServerValue(static_cast<std::int64_t>(number))
                                                         : ServerValue::FromJsonText(json.dump());
            break;
        }
        case Json::value_t::number_float: target = json.get<double>(); break;
        case Json::value_t::string: target = json.get<std::string>(); break;
        default: target = ServerValue::FromJsonText(Dump(json)); break;
    }
}

Json WriteValue(const ServerValue& value) {
    switch (value.GetKind()) {
        case ServerValue::Kind::Null: return Json();
        case ServerValue::Kind::Bool: return *value.Bool();
        case ServerValue::Kind::Integer: return *value.Integer();
        case ServerValue::Kind::Floating: {
            // The text form is the shortest that reads back the same, also for a single-precision value.
            const std::string text = value.ToText();
            // Widening 0.1f directly would write 0.10000000149011612; parsing its text "0.1" as a
            // double writes 0.1. Text that does not parse to its last character falls back to the
            // stored number.
            double number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc{} && end == text.data() + text.size()) return number;
            return *value.Floating();
        }
        case ServerValue::Kind::Text: return *value.Text();
        case ServerValue::Kind::Json: {
            Json nested = Parse(*value.JsonText());
            // Text that does not parse is written as a JSON string, so its content is kept.
            return nested.is_discarded() ? Json(*value.JsonText()) : nested;
        }
    }
    return Json();
}

Json WriteFloat(float number) {
    return WriteValue(ServerValue(number));
}

Json Parse(std::string_view text) {
    // With exceptions off, malformed or empty text gives a discarded value, which callers must
    // test for before use.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string Dump(const Json& json) {
    // Broken UTF-8 in a text is replaced rather than failing the whole record.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace JsonReaderUtil::detail
