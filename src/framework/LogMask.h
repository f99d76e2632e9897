#pragma once
// Keeps secrets out of every log line: tokens, keys, signatures, passwords, identity numbers and raw
// device identifiers. Code that logs such a value masks it with Mask; the log writer also scrubs what
// it can recognise in a finished line (named values such as `token=...` or `"imei":"..."`, identity
// and IMEI numbers, long hexadecimal or Base64 runs, device UUIDs), so a line keeps its meaning with
// the value hidden.

#include <string>
#include <string_view>

namespace LogMask {

/// The value with its middle hidden: "***" for short values (nothing of a key leaks), otherwise its
/// first and last two characters around "***".
std::string Mask(std::string_view value);
/// Whether a field or parameter of this name holds a secret or an identifier ("token", "dataKey",
/// "id_card", "androidId", ...).
bool IsSensitiveName(std::string_view name);
/// The line with every secret it recognises masked.
std::string Scrub(std::string_view line);
/// Scrubs every line of the engine log, standard error included. Safe to call again.
void Install();

}  // namespace LogMask
