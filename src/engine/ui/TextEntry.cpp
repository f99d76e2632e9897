/*
 * Forwards text calls to one shared set of hooks; while a slot is empty, queries give an empty
 * string or false and the other calls do nothing.
 */
#include "engine/ui/TextEntry.h"

namespace engine {

TextEntry::Hooks& TextEntry::GetHooks() {
    // Built on first use, so static initialisers can fill it.
    static Hooks hooks;
    return hooks;
}

std::string TextEntry::TextOf(const Node& node) {
    const auto& hook = GetHooks().textOf;
    return hook ? hook(node) : std::string();
}

bool TextEntry::Type(const std::string& utf8) {
    const auto& hook = GetHooks().type;
    return hook && hook(utf8);
}

void TextEntry::Compose(const std::string& utf8) {
    if (const auto& hook = GetHooks().compose) hook(utf8);
}

void TextEntry::Backspace() {
    if (const auto& hook = GetHooks().backspace) hook();
}

void TextEntry::Submit() {
    if (const auto& hook = GetHooks().submit) hook();
}

}  // namespace engine
