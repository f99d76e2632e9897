#include "framework/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/Log.h"

namespace LogMask {
namespace {

constexpr std::size_t shortestShown = 12;    // shorter values are hidden whole
constexpr std::size_t identityDigits = 18;   // resident identity number: 17 digits and a check character
constexpr std::size_t imeiDigits = 15;       // IMEI, and the old 15-digit identity number
constexpr std::size_t longestPlainHex = 31;  // 32 hex digits and more: digests, tokens, device ids
constexpr std::size_t longestPlainBase64 = 39;

// Last words of a field name that mark a secret ("accessToken", "HttpDESKEY", "pay_sign").
constexpr std::array secretWords{"token",    "key",    "secret",        "sign",   "signature",
                                 "password", "passwd", "pwd",           "imei",   "oaid",
                                 "imsi",     "mac",    "authorization", "cookie", "ticket"};
// Whole names (words joined, lower case) of identifiers.
constexpr std::array identifierNames{
    "idcard",       "idcardno",   "idcardnumber", "idno",   "idnumber", "identity", "identitynumber",
    "identitycard", "androidid",  "deviceid",     "openid", "unionid",  "uuid",     "serial",
    "serialnumber", "realidcard", "tokenid",      "skey",   "code"};
// A name whose value is secret only when it is not a plain number: the WeChat login "code" is a one-time
// secret, while `code=200` or `"code":0` is a status worth reading.
constexpr std::string_view statusOrSecret = "code";
// Endings of names written in one run of capitals ("HttpDESKEY").
constexpr std::array secretEndings{"deskey",  "aeskey",     "apikey",    "appkey", "secretkey",
                                   "signkey", "privatekey", "appsecret", "token"};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c));
}
bool IsBase64(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

/// Whether the character at `at` belongs to a Base64 run. An '=' does only as padding, at the end of
/// the run, so that `name=value` splits into its name and its value.
bool InRun(std::string_view line, std::size_t at) {
    if (line[at] == '-') return true;
    if (!IsBase64(line[at])) return false;
    if (line[at] != '=') return true;
    while (at < line.size() && line[at] == '=') ++at;
    return at == line.size() || !IsBase64(line[at]);
}

/// Whether a run is a file path ("/tmp/x/share/milktea/assets/Data/GameData/Level") rather than
/// Base64: at least two slashes, and every segment a plain name, letters with at most a number at its
/// end. Random Base64 of this length nearly always has a digit followed by a letter somewhere.
bool IsPath(std::string_view run) {
    if (std::count(run.begin(), run.end(), '/') < 2) return false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char c = run[i];
        if (c == '+' || c == '=' || c == '-') return false;
        if (IsDigit(c) && i + 1 < run.size() && std::isalpha(static_cast<unsigned char>(run[i + 1])))
            return false;
        if (c == '/' && i > 0 && run[i - 1] == '/') return false;
    }
    return true;
}

/// Splits "accessToken", "pay_sign" or "HttpDESKEY" into lower-case words.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-' || c == '.') {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) && !words.back().empty())
            words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

/// Whether the name is "code" in any case, whose numeric values are statuses.
bool IsStatusName(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    return words.size() == 1 && words[0] == statusOrSecret;
}

/// Where the value of a named pair ends.
std::size_t ValueEnd(std::string_view line, std::size_t from, char quote) {
    if (quote) {
        for (std::size_t i = from; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == quote) {
                return i;
            }
        }
        return line.size();
    }
    // A '<' opens the markup that closes the line's form ("</color>"), which is no part of the value.
    std::size_t i = from;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
           std::string_view(",;&=}]\"')<").find(line[i]) == std::string_view::npos)
        ++i;
    return i;
}

/// Masks the values of sensitive named pairs: `name=value`, `name: value`, `"name":"value"`,
/// `Bearer value`.
std::string MaskNamedValues(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (!IsWordChar(line[i]) || (i > 0 && IsWordChar(line[i - 1]))) {
            out += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && IsWordChar(line[end])) ++end;
        const std::string_view name = line.substr(i, end - i);
        out += name;
        i = end;
        const bool bearer = name == "Bearer" || name == "bearer";
        if (!bearer && !IsSensitiveName(name)) continue;
        // The separator: an optional closing quote of the name, blanks, '=' or ':', blanks.
        std::size_t at = i;
        if (!bearer) {
            if (at < line.size() && (line[at] == '"' || line[at] == '\'')) ++at;
            while (at < line.size() && line[at] == ' ') ++at;
            if (at >= line.size() || (line[at] != '=' && line[at] != ':')) continue;
            ++at;
        }
        while (at < line.size() && line[at] == ' ') ++at;
        // "Authorization: Bearer <token>": the scheme is not the secret, the token after it is.
        for (const std::string_view scheme : {"Bearer ", "bearer ", "Basic ", "basic "}) {
            if (line.substr(at).starts_with(scheme)) at += scheme.size();
        }
        while (at < line.size() && line[at] == ' ') ++at;
        const char quote = at < line.size() && (line[at] == '"' || line[at] == '\'') ? line[at] : 0;
        const std::size_t valueStart = at + (quote ? 1 : 0);
        const std::size_t valueEnd = ValueEnd(line, valueStart, quote);
        const std::string_view value = line.substr(valueStart, valueEnd - valueStart);
        // Nothing to hide, or hidden already (a line masked at the source and again by the writer).
        if (value.empty() || value.find("***") != std::string_view::npos) continue;
        if (IsStatusName(name) &&
            std::all_of(value.begin(), value.end(), [](char c) { return IsDigit(c) || c == '-'; }))
            continue;
        out += line.substr(i, valueStart - i);
        out += Mask(value);
        i = valueEnd;
    }
    return out;
}

/// Masks the runs that look like secrets whatever their name: identity and IMEI numbers, long hex
/// (digests, tokens, UUIDs of devices) and long Base64.
std::string MaskRuns(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (!InRun(line, i)) {
            out += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && InRun(line, end)) ++end;
        const std::string_view run = line.substr(i, end - i);
        const bool digits = run.size() > 1 && std::all_of(run.begin(), run.end() - 1, [](char c) {
                                return std::isdigit(static_cast<unsigned char>(c));
                            });
        const char last = run.back();
        const bool identity = digits && run.size() == identityDigits &&
                              (std::isdigit(static_cast<unsigned char>(last)) || last == 'X' || last == 'x');
        const bool imei =
            digits && run.size() == imeiDigits && std::isdigit(static_cast<unsigned char>(last));
        const std::size_t hexCount = static_cast<std::size_t>(std::count_if(run.begin(), run.end(), IsHex));
        const bool hex = run.find_first_not_of("0123456789abcdefABCDEF-") == std::string_view::npos &&
                         hexCount > longestPlainHex;
        const bool base64 = run.find('-') == std::string_view::npos && run.size() > longestPlainBase64 &&
                            !IsPath(run) &&
                            std::any_of(run.begin(), run.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                            std::any_of(run.begin(), run.end(),
                                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        out += identity || imei || hex || base64 ? Mask(run) : std::string(run);
        i = end;
    }
    return out;
}

}  // namespace

std::string Mask(std::string_view value) {
    if (value.size() < shortestShown) return "***";
    return std::string(value.substr(0, 2)) + "***" + std::string(value.substr(value.size() - 2));
}

bool IsSensitiveName(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return false;
    if (std::find(secretWords.begin(), secretWords.end(), words.back()) != secretWords.end()) return true;
    std::string joined;
    for (const std::string& word : words) joined += word;
    if (std::any_of(secretEndings.begin(), secretEndings.end(),
                    [&](std::string_view end) { return joined.ends_with(end); }))
        return true;
    return std::find(identifierNames.begin(), identifierNames.end(), joined) != identifierNames.end();
}

std::string Scrub(std::string_view line) {
    return MaskRuns(MaskNamedValues(line));
}

void Install() {
    engine::EngineLog::SetFilter([](std::string_view message) { return Scrub(message); });
}

}  // namespace LogMask

namespace {
// Every program that links the framework masks its log from the start, before any line is written.
const bool installed = (LogMask::Install(), true);
}  // namespace
