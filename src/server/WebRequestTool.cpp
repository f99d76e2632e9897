/*
 * Sends GET and form POST requests and hands each answer to a callback, as text or as parsed
 * fields. GetFields is Get with ParseString put between the answer and the callback, and Post
 * parses its answer the same way. The calls return without the answer, which arrives only through
 * the callback.
 */
#include "server/WebRequestTool.h"

#include <utility>

#include <fmt/format.h>

#include "engine/platform/WebRequest.h"
#include "framework/Log.h"

namespace WebRequestTool {

void Get(std::string uri, TextCallback callback) {
    engine::WebRequest::Get(std::move(uri))
        .Timeout(timeoutSeconds)
        .Send({}, [callback = std::move(callback)](const engine::WebRequest& request) {
            // The text is passed on after a failure too, so a callback has to look at the error
            // first.
            if (callback) callback(request.Succeeded() ? std::string() : request.Error(), request.Text());
        });
}

void GetFields(std::string uri, FieldsCallback callback) {
    Get(std::move(uri), [callback = std::move(callback)](const std::string& error, const std::string& text) {
        if (callback) callback(error, ParseString(text));
    });
}

void Post(std::string uri, const Fields& fields, FieldsCallback callback) {
    Log::I(fmt::format("Send Http Post ->{}", uri));
    const engine::WebForm form(fields.begin(), fields.end());
    engine::WebRequest::PostForm(std::move(uri), form)
        .Timeout(timeoutSeconds)
        .Send({}, [callback = std::move(callback)](const engine::WebRequest& request) {
            std::string error = request.Succeeded() ? std::string() : request.Error();
            if (!error.empty()) Log::E(fmt::format("Http Post {} failed: {}", request.Url(), error));
            if (callback) callback(error, ParseString(request.Text()));
        });
}

Fields ParseString(std::string_view text) {
    Fields fields;
    if (text.empty()) return fields;
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further "&" find gives npos, the largest size, so the minimum is the end of
        // the text.
        const auto end = std::min(text.find('&', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        const auto equals = piece.find('=');
        if (equals == std::string_view::npos) {
            // The rest of the text is not trusted once one piece is broken.
            Log::E(fmt::format("ParseString: no value in \"{}\"; kept the {} pairs before it", piece,
                               fields.size()));
            return fields;
        }
        // The first "=" splits the piece, so the name may be empty but never holds "=".
        std::string_view value = piece.substr(equals + 1);
        value = value.substr(0, value.find('='));  // the value ends at a further "="
        // A repeated name keeps its last value: "a=1&a=2" gives a: 2.
        fields[std::string(piece.substr(0, equals))] = std::string(value);
        // For "a=1&b=2" (7 characters) the start goes 0, 4, 8 and the loop ends. After a trailing
        // "&" the start equals the size, so one empty piece is still looked at.
        start = end + 1;
    }
    return fields;
}

}  // namespace WebRequestTool
