#pragma once
// Generic GET and form POST requests with a 15 s time-out, their answers as text or as a map of
// "name=value&..." pairs. Kept for tools and later features; the game itself makes no such request.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace WebRequestTool {

inline constexpr double timeoutSeconds = 15;

using Fields = std::map<std::string, std::string>;
/// `error` is empty on success.
using TextCallback = std::function<void(const std::string& error, const std::string& text)>;
using FieldsCallback = std::function<void(const std::string& error, const Fields& fields)>;

void Get(std::string uri, TextCallback callback);
void GetFields(std::string uri, FieldsCallback callback);
/// Posts the fields as a form; logs "Send Http Post ->" with the address, and a failure.
void Post(std::string uri, const Fields& fields, FieldsCallback callback);

/// "a=1&b=2" to {a: 1, b: 2}; a value ends at the next "=" ("a=1=2" gives a: 1). Empty text gives an
/// empty map; at a piece without "=" (an empty one too) the error is logged and the pairs before it
/// are returned.
Fields ParseString(std::string_view text);

}  // namespace WebRequestTool
