#pragma once
// A one-line text field over a Text child. A tap gives it the focus; typed, pasted and input-method
// text then arrives through the static entry points that the window's input layer calls (and the
// engine's TextEntry hooks), is filtered by the content type and the character limit, and is shown
// with the text still being composed after it. A placeholder shows while the field is empty. The
// focus ends on Submit (the enter key), on a press elsewhere, or when the field goes away.

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/ui/Button.h"

namespace engine {

class Text;

/// Which characters a field takes.
BOOST_DEFINE_ENUM_CLASS(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

class InputField : public Selectable {
public:
    InputField() { transition = Transition::None; }
    void Describe(Fields& f) override;

    /// Raised with the whole text whenever it changes.
    Signal<const std::string&> onValueChanged;
    /// Raised with the text when editing ends (submitted or the focus lost).
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Sets the text, filtered and cut to the limit like typed text.
    void SetText(std::string_view value) { Replace(value, true); }
    void SetCharacterLimit(int codePoints);  // 0: no limit
    void SetContentType(ContentType value);
    void SetTextComponent(Text* value);
    void SetPlaceholder(Graphic* value);

    bool IsFocused() const { return Focused() == this; }
    /// Takes the focus (ending the edit of any other field).
    void ActivateInputField();
    /// Gives the focus up and raises onEndEdit.
    void DeactivateInputField();

    void OnPointerClick(PointerEvent&) override;

    // --- Entry points for the window's input layer; they act on the focused field. ---
    /// The field that has the focus; null when none.
    static InputField* Focused();
    /// Committed text: typed keys, the input method's result, pasted text. False when no field has the focus.
    static bool TypeText(std::string_view utf8);
    /// The input method's composition in progress; empty when it ends.
    static void SetComposition(std::string_view utf8);
    /// Removes the last character (the input method handles its own while composing).
    static void Backspace();
    /// Ends the edit as the enter key does.
    static void Submit();
    /// Ends the edit without a submit, as a press elsewhere does.
    static void ClearFocus();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsLoaded() override;
    void Update() override;

private:
    /// Appends what the content type and the limit let through; true when anything changed.
    bool Append(std::string_view typed);
    bool Accepts(char32_t code) const;
    void Replace(std::string_view value, bool notify);
    void Show();

    std::string text;
    std::string composition;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    bool pointerWasHeld = false;
};

}  // namespace engine
