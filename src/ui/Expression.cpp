/*
 * Parses and computes an expression in a single pass, without building a tree. Each precedence
 * level is a Parser method that calls the next tighter one for its operands and combines the
 * values at once; parentheses lead from Primary back to Or. All levels share one read position,
 * which only moves forward, so a Parser serves for one run of Whole. A wrong text or a wrong
 * operand kind throws SyntaxError, which Evaluate turns into an empty result with a reason.
 */
#include "ui/Expression.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Expression {
namespace {

// Carries the reason for a rejection up through the recursion; Evaluate catches it, so callers see
// an empty optional instead of an exception.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How deeply parentheses, "not" and signs may nest. Conditions come from the server, and a text of
/// thousands of "(" or "!" would otherwise recurse until the stack runs out.
constexpr int maxDepth = 64;

/// Recursive descent over the text, lowest precedence first: or, and, not, comparison, sum, product,
/// sign, primary.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    // Requires the whole text to be used up. In "1<2<3" the parser takes "1<2" and stops, since
    // comparisons do not chain, and the rest is refused with "unexpected '<' at 3".
    Value Whole() {
        Value value = Or();
        Skip();
        if (at < text.size()) throw SyntaxError(fmt::format("unexpected '{}' at {}", text.substr(at, 1), at));
        return value;
    }

private:
    static bool IsWordChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }

    void Skip() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    }
    /// Takes `symbol` when it comes next; a keyword must not run on into a longer word.
    bool Take(std::string_view symbol) {
        // Blanks passed here stay passed even when the symbol does not match; that is harmless, as
        // they mean nothing between tokens.
        Skip();
        if (text.substr(at, symbol.size()) != symbol) return false;
        // Keeps "or" from matching the start of "order", while "not(" still matches because "(" is
        // no word character. Symbols such as "<=" skip this test, so "<=5" needs no blank.
        if (IsWordChar(symbol.back()) && at + symbol.size() < text.size() &&
            IsWordChar(text[at + symbol.size()]))
            return false;
        at += symbol.size();
        return true;
    }

    /// Holds one level of nesting while it lives; throws past the limit.
    class Nest {
    public:
        explicit Nest(int& depth) : depth(depth) {
            if (++depth > maxDepth) {
                // A constructor that throws gets no destructor call, so the level just counted is
                // given back here.
                --depth;
                throw SyntaxError(fmt::format("the expression nests deeper than {} levels", maxDepth));
            }
        }
        ~Nest() { --depth; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        int& depth;
    };

    static bool AsBool(const Value& value, std::string_view op) {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
        throw SyntaxError(fmt::format("'{}' needs booleans", op));
    }
    static double AsNumber(const Value& value, std::string_view op) {
        if (const double* d = std::get_if<double>(&value)) return *d;
        throw SyntaxError(fmt::format("'{}' needs numbers", op));
    }

    // Takes operands from And, which therefore binds tighter: "true or false and false" is true or
    // (false and false), so true. A lone operand passes through unchecked, which is how a number
    // or a text can be the result of the whole expression.
    Value Or() {
        Value left = And();
        while (Take("||") || Take("or")) {
            Value right = And();
            // Both sides are checked before combining, so a bad right side is never hidden.
            const bool a = AsBool(left, "or"), b = AsBool(right, "or");
            left = a || b;
        }
        return left;
    }
    Value And() {
        Value left = Not();
        while (Take("&&") || Take("and")) {
            Value right = Not();
            const bool a = AsBool(left, "and"), b = AsBool(right, "and");
            left = a && b;
        }
        return left;
    }
    // Negates everything down to the comparison, not just the next operand: "!1==2" is !(1==2), so
    // true. Repeated negations recurse, and each one counts as a nesting level.
    Value Not() {
        Skip();
        // A "!" that begins "!=" is not taken as a negation.
        if ((text.substr(at, 2) != "!=" && Take("!")) || Take("not")) {
            const Nest nest(depth);
            return !AsBool(Not(), "not");
        }
        return Comparison();
    }
    Value Comparison() {
        Value left = Sum();
        // Longer operators first, so that "<=" is not read as "<" followed by "=".
        static constexpr std::string_view operators[] = {"==", "<>", "!=", "<=", ">=", "=", "<", ">"};
        for (std::string_view op : operators) {
            if (!Take(op)) continue;
            Value right = Sum();
            return Compare(left, op, right);
        }
        return left;
    }
    // Both sides must be of one kind: "1==true" is an error, not false. Numbers are compared
    // exactly as doubles, without a tolerance, so "0.1+0.2==0.3" is false.
    static bool Compare(const Value& left, std::string_view op, const Value& right) {
        if (left.index() != right.index())
            throw SyntaxError(fmt::format("'{}' compares values of different kinds", op));
        const bool equal = left == right;
        if (op == "=" || op == "==") return equal;
        if (op == "<>" || op == "!=") return !equal;
        if (std::holds_alternative<bool>(left))
            throw SyntaxError(fmt::format("'{}' does not order booleans", op));
        // Both sides hold the same kind by now, so this orders two numbers, or two texts character
        // by character: '10' < '9' is true for texts, though 10 < 9 is false for numbers.
        const bool less = left < right;
        if (op == "<") return less;
        if (op == ">") return !less && !equal;
        if (op == "<=") return less || equal;
        return !less;  // ">="
    }
    // Combines from left to right, so "10-4-3" is 6-3, that is 3. The loop, rather than recursion,
    // gives this order and keeps long sums from using up nesting levels.
    Value Sum() {
        Value left = Product();
        for (;;) {
            if (Take("+")) {
                Value right = Product();
                // Only two texts are joined; a text with a number falls to AsNumber and is
                // refused.
                if (std::holds_alternative<std::string>(left) && std::holds_alternative<std::string>(right))
                    left = std::get<std::string>(left) + std::get<std::string>(right);
                else
                    left = AsNumber(left, "+") + AsNumber(right, "+");
            } else if (Take("-")) {
                Value right = Product();
                left = AsNumber(left, "-") - AsNumber(right, "-");
            } else {
                return left;
            }
        }
    }
    // The remainder takes the sign of the left side, as fmod does: "-7%3" is -1.
    Value Product() {
        Value left = Sign();
        for (;;) {
            if (Take("*")) {
                left = AsNumber(left, "*") * AsNumber(Sign(), "*");
            } else if (Take("/")) {
                const double divisor = AsNumber(Sign(), "/");
                // Division of doubles would go on with an infinity or a NaN instead of failing, so
                // zero is refused first.
                if (divisor == 0) throw SyntaxError("division by zero");
                left = AsNumber(left, "/") / divisor;
            } else if (Take("%")) {
                const double divisor = AsNumber(Sign(), "%");
                if (divisor == 0) throw SyntaxError("division by zero");
                left = std::fmod(AsNumber(left, "%"), divisor);
            } else {
                return left;
            }
        }
    }
    // Signs stand below the products, so an operand may carry its own: "2*-3" is -6 and "5--3" is
    // 8.
    Value Sign() {
        if (Take("-")) {
            const Nest nest(depth);
            return -AsNumber(Sign(), "-");
        }
        if (Take("+")) {
            const Nest nest(depth);
            return AsNumber(Sign(), "+");
        }
        return Primary();
    }
    Value Primary() {
        Skip();
        if (at >= text.size()) throw SyntaxError("the expression ends too early");
        const char c = text[at];
        if (c == '(') {
            ++at;
            const Nest nest(depth);
            Value inner = Or();
            if (!Take(")")) throw SyntaxError("a ')' is missing");
            return inner;
        }
        if (c == '\'' || c == '"') {
            // There are no escapes: the text runs to the next quote of the same kind, and the
            // other kind may stand inside it.
            const std::size_t end = text.find(c, at + 1);
            if (end == std::string_view::npos) throw SyntaxError("a text is not closed");
            std::string quoted(text.substr(at + 1, end - at - 1));
            at = end + 1;
            return quoted;
        }
        if ((c >= '0' && c <= '9') || c == '.') {
            double number = 0;
            // Reads as far as the number goes and leaves the rest: "12abc" gives 12, and Whole
            // then refuses the "a". A lone "." or a number too large for a double is an error.
            const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
            if (error != std::errc()) throw SyntaxError(fmt::format("a bad number at {}", at));
            at = static_cast<std::size_t>(end - text.data());
            return number;
        }
        if (Take("true")) return true;
        if (Take("false")) return false;
        throw SyntaxError(fmt::format("unexpected '{}' at {}", text.substr(at, 1), at));
    }

    std::string_view text;
    std::size_t at = 0;
    int depth = 0;  // the nesting levels open now
};

}  // namespace

std::optional<Value> Evaluate(std::string_view text, std::string* error) {
    try {
        return Parser(text).Whole();
    } catch (const SyntaxError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<bool> EvaluateBool(std::string_view text, std::string* error) {
    const std::optional<Value> value = Evaluate(text, error);
    if (!value) return std::nullopt;
    // A valid text can still fail here: "1+1" gives the number 2, which is not taken as true.
    if (const bool* b = std::get_if<bool>(&*value)) return *b;
    if (error) *error = "the value is not a boolean";
    return std::nullopt;
}

}  // namespace Expression
