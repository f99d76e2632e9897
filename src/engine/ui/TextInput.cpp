/*
 * Passes text queries and typing on to a single shared hook set, with an empty string, false or no
 * action as the answer where a hook is unset.
 */
#include "engine/ui/TextInput.h"

namespace engine {

TextInput::Hooks& TextInput::GetHooks() {
    // Created at the first call, whatever the initialisation order.
    static Hooks hooks;
    return hooks;
}

std::string TextInput::TextOf(const Node& node) {
    const auto& hook = GetHooks().textOf;
    return hook ? hook(node) : std::string();
}

bool TextInput::Type(const std::string& utf8) {
    const auto& hook = GetHooks().type;
    return hook && hook(utf8);
}

void TextInput::Compose(const std::string& utf8) {
    if (const auto& hook = GetHooks().compose) hook(utf8);
}

void TextInput::Backspace() {
    if (const auto& hook = GetHooks().backspace) hook();
}

void TextInput::Submit() {
    if (const auto& hook = GetHooks().submit) hook();
}

}  // namespace engine
