/*
 * Edits one line of text per field while a single shared reference decides which field receives
 * input. Loaded, assigned and typed text all pass through Append, which tests each code point
 * against the content type and the limit before it joins the text. Show then pushes the text and
 * any unfinished composition to the child components. Listeners are called last, once the field's
 * own state and display are settled.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

namespace engine {
ENGINE_COMPONENT(InputField);

namespace {

// There is one slot for the whole program, so at most one field holds the focus.
Ref<InputField>& FocusRef() {
    static Ref<InputField> focused;
    return focused;
}

/// The window and the driver reach the focused field through the engine's text entry hooks.
const bool entryHooks = [] {
    // Runs while static objects are initialised; the bool exists only to give this lambda a moment
    // to run.
    TextEntry::Hooks& hooks = TextEntry::GetHooks();
    hooks.type = [](const std::string& utf8) { return InputField::TypeText(utf8); };
    hooks.compose = [](const std::string& utf8) { InputField::SetComposition(utf8); };
    hooks.backspace = [] { InputField::Backspace(); };
    hooks.submit = [] { InputField::Submit(); };
    return true;
}();

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

void InputField::Describe(Fields& f) {
    Selectable::Describe(f);
    f("text", text)("characterLimit", characterLimit)("contentType", contentType)(
        "textComponent", textComponent)("placeholder", placeholder);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    if (IsFocused()) DeactivateInputField();
}

void InputField::OnFieldsLoaded() {
    Selectable::OnFieldsLoaded();
    // A template's text obeys the same rules as typed text.
    std::string given = std::move(text);
    // A moved-from string has unspecified content, and Append judges new characters against what
    // the text already holds, so it must start empty. Loading raises no onValueChanged.
    text.clear();
    Append(given);
    Show();
}

void InputField::SetCharacterLimit(int codePoints) {
    characterLimit = std::max(0, codePoints);
    // Filters the current text again: lowering the limit to 3 cuts "12345" to "123" and raises
    // onValueChanged. Raising the limit later does not bring the cut part back.
    Replace(text, true);
}

void InputField::SetContentType(ContentType value) {
    contentType = value;
    // Switching to IntegerNumber turns "a-1b2" into "-12": the letter is dropped first, so the
    // minus still finds the text empty.
    Replace(text, true);
}

void InputField::SetTextComponent(Text* value) {
    textComponent = value;
    Show();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = value;
    Show();
}

// --- Editing ----------------------------------------------------------------------------------------------

bool InputField::Accepts(char32_t c) const {
    // The answer depends on the text accepted so far, so characters must be tested and appended
    // one at a time. A lone "-" or "." passes, which means listeners can receive text that is not
    // yet a number.
    switch (contentType) {
        case ContentType::Standard: return c >= 0x20 && c != 0x7F && c != Utf8::replacement;  // one line
        case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && text.empty()) ||
                   (c == U'.' && text.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

bool InputField::Append(std::string_view typed) {
    int length = Utf8::Length(text);
    bool changed = false;
    for (const Utf8::CodePoint& point : Utf8::Decode(typed)) {
        // Rejected characters do not use up the limit: with IntegerNumber and a limit of 2,
        // "a1b2c3" gives "12".
        if (characterLimit > 0 && length >= characterLimit) break;
        if (!Accepts(point.code)) continue;
        Utf8::Append(text, point.code);
        ++length;
        changed = true;
    }
    return changed;
}

void InputField::Replace(std::string_view value, bool notify) {
    const std::string wanted(value);  // the value may be a view of the text itself
    const std::string before = std::move(text);
    text.clear();
    Append(wanted);
    Show();
    // Comparing the end result keeps a new filter pass over valid text silent, and a listener that
    // sets the same text again does not trigger itself.
    if (notify && text != before) onValueChanged.Invoke(text);
}

void InputField::Show() {
    // The composition is only displayed; it is not filtered, counted towards the limit or passed
    // to onValueChanged.
    if (Text* shown = textComponent.Get()) shown->SetText(text + composition);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty() && composition.empty());
}

// --- Focus ------------------------------------------------------------------------------------------------

void InputField::OnPointerClick(PointerEvent&) {
    if (InteractableInHierarchy() && ActiveAndEnabled()) ActivateInputField();
}

void InputField::ActivateInputField() {
    if (IsFocused() || !InteractableInHierarchy() || !ActiveAndEnabled()) return;
    // The other field must end its edit while it still owns the slot, because DeactivateInputField
    // does nothing for a field without the focus.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusRef() = this;
    pointerWasHeld = Input::PointerHeld();  // the press that focused it is not a press elsewhere
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // The slot is emptied before onEndEdit, so a listener already sees this field unfocused and
    // may activate another one.
    FocusRef() = nullptr;
    composition.clear();
    Show();
    onEndEdit.Invoke(text);
}

void InputField::Update() {
    if (!IsFocused()) return;
    const bool held = Input::PointerHeld();
    // Only the change from released to held counts, so a drag that starts in the field and leaves
    // it does not end the edit.
    if (held && !pointerWasHeld) {
        const Node* hit = EventSystem::HitTest(Input::PointerPosition());
        // A press on a descendant, such as the text child, counts as inside; a press that hits
        // nothing counts as elsewhere.
        if (hit != &GetNode() && !(hit && GetNode().IsAncestorOf(*hit))) DeactivateInputField();
    }
    pointerWasHeld = held;
}

InputField* InputField::Focused() {
    InputField* field = FocusRef().Get();
    return field && field->ActiveAndEnabled() ? field : nullptr;
}

bool InputField::TypeText(std::string_view utf8) {
    InputField* field = Focused();
    if (!field) return false;
    // Committed text replaces the composition it came from.
    field->composition.clear();
    const bool changed = field->Append(utf8);
    // Needed even when every character was refused, since the cleared composition must vanish from
    // the display.
    field->Show();
    if (changed) field->onValueChanged.Invoke(field->text);
    // True means that a field took the input, not that its text changed.
    return true;
}

void InputField::SetComposition(std::string_view utf8) {
    if (InputField* field = Focused()) {
        field->composition = std::string(utf8);
        field->Show();
    }
}

void InputField::Backspace() {
    InputField* field = Focused();
    if (!field || !field->composition.empty() || field->text.empty()) return;
    const auto points = Utf8::Decode(field->text);
    // Cuts at the byte where the last code point starts, so a multi-byte character goes whole:
    // "aé" takes three bytes and is cut back to one.
    field->text.resize(static_cast<std::size_t>(points.back().byte));
    field->Show();
    field->onValueChanged.Invoke(field->text);
}

void InputField::Submit() {
    // Takes the same path as ClearFocus, so onEndEdit does not tell its listeners which of the two
    // ended the edit.
    if (InputField* field = Focused()) field->DeactivateInputField();
}

void InputField::ClearFocus() {
    if (InputField* field = Focused()) field->DeactivateInputField();
}

}  // namespace engine
