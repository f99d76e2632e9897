#pragma once
// A small evaluator of one-line expressions, for the auto-open conditions that the server configures
// as "value operator operand" texts such as "12>=10". It knows numbers (decimal, with a point and an
// exponent), texts in single or double quotes, true and false; the operators + - * / % (numbers; +
// also joins texts), comparisons = == <> != < > <= >= (two numbers, two texts or two booleans), and
// not, and, or (also ! && ||) over booleans; parentheses group. Nothing else is accepted: no names,
// no functions. It never depends on the process locale.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Expression {

/// A result: a number, a boolean or a text.
using Value = std::variant<double, bool, std::string>;

/// The value of `text`, or nothing when it is not a valid expression (the reason goes to `error`
/// when given).
std::optional<Value> Evaluate(std::string_view text, std::string* error = nullptr);

/// The boolean value of `text`, or nothing when it is invalid or its value is not a boolean.
std::optional<bool> EvaluateBool(std::string_view text, std::string* error = nullptr);

}  // namespace Expression
