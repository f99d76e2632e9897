#pragma once
// The conditions of the auto-open list: each names a field of the player's data, an operator and an
// operand, and holds when the expression "value operator operand" (written with nothing between them)
// evaluates to true. A condition that cannot be evaluated is logged and counts as false.

#include <optional>
#include <string>
#include <string_view>

#include "model/GameConfigSheet.h"

namespace CustomConditions {

/// The text of the player-data field that a condition can name: a listed member of the server's user
/// record as stored (null gives the empty text), or "todayLogined" of the client record. Nothing, and
/// an error line, for any other key; keys are matched exactly.
std::optional<std::string> GetValue(std::string_view key);

/// Whether the condition holds. A condition that is not a valid expression, or whose value is not a
/// boolean, is logged and gives false.
bool GetResult(const CustomCondition& condition);

/// Whether every condition of the entry holds (an entry without conditions holds).
bool customCallBack(const ViewParams& params);

}  // namespace CustomConditions
