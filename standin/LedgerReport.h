#pragma once
// What the stand-in server holds of its first player, read back for the driver's `ledger` query and
// the whole-game scenarios: the balances and every ledger line in order, with their sums by endpoint
// and kind and by event and kind, so that a script can check that a tap moved the server's side by
// the right amount.

#include <filesystem>
#include <string>

namespace standin {

/// The report as JSON text:
///   {"balances": {...player state...}, "count": N, "last": {line}, "lines": [{line}, ...],
///    "sum": {"<code>": {"<kind>": total}}, "byEvent": {"<event>": {"<kind>": total}},
///    "total": {"<kind>": total},
///    "calls": {"<code>": [Unix seconds, ...]}}
/// where a line is {"code", "event", "kind", "amount"}; a line's event is the rewarded video's event
/// type (such as "GetCrab") or what the endpoint did ("redPacket", "grant", "spend", "withdrawal",
/// "piggyBank", ...), so that one video among many can be checked (the balances hold "events", the
/// recorded player events counted by type name); "calls" holds the time of every game-server call by
/// endpoint, refused ones included, of any player; and, once the player has registered, "device": {"meid",
/// "deviceno", "imei1_ori", "imei2_ori", "oaid", "mac"} as its last registration sent them. Without a
/// database or a player the balances are empty and there are no lines.
std::string LedgerReport(const std::filesystem::path& dataFolder);

}  // namespace standin
