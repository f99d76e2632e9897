#pragma once
// Where text goes in and comes out for the driver and the window: the text a node shows, and the
// field that takes typed text. The text and input-field components fill these in.

#include <functional>
#include <string>

namespace engine {

class Node;

namespace TextEntry {

/// The text a node shows (its own text component, or the first one below it); empty when none.
std::string TextOf(const Node& node);
/// Gives typed (committed) text to the focused field; false when no field has the focus.
bool Type(const std::string& utf8);
/// Text being composed by an input method, not yet committed.
void Compose(const std::string& utf8);
void Backspace();
void Submit();

struct Hooks {
    std::function<std::string(const Node&)> textOf;
    std::function<bool(const std::string&)> type;
    std::function<void(const std::string&)> compose;
    std::function<void()> backspace;
    std::function<void()> submit;
};
/// Set once by the text components.
Hooks& GetHooks();

}  // namespace TextEntry

}  // namespace engine
