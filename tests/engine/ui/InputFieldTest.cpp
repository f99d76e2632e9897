// Text fields: focus by a tap, typed and composed text through the entry points, filtering by
// content type and the character limit, the placeholder, and the end of an edit.

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Node& node = root->AddChild("field");
        node.SetSizeDelta({500, 80});
        shown = &node.AddChild("Text").AddComponent<Text>();
        hint = &node.AddChild("Placeholder").AddComponent<Graphic>();
        field = &node.AddComponent<InputField>();
        field->SetTextComponent(shown);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& value) { changes.push_back(value); });
        field->onEndEdit.AddListener([this](const std::string& value) { ended.push_back(value); });
    }

    Text* shown = nullptr;
    Graphic* hint = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, ContentTypesAndLimitFilterTypedText) {
    struct Case {
        ContentType type;
        int limit;
        std::vector<std::string> typed;
        std::string expected;
    };
    const Case cases[] = {
        {ContentType::Standard, 0, {"奶茶 tea", "\n!"}, "奶茶 tea!"},
        {ContentType::Standard, 4, {"奶茶好喝", "啊"}, "奶茶好喝"},
        {ContentType::IntegerNumber, 0, {"-12a3", "-4.5"}, "-12345"},
        {ContentType::DecimalNumber, 6, {"1.2.3", "-4", "5678"}, "1.2345"},
        {ContentType::Alphanumeric, 0, {"ab-c 1_2", "中D"}, "abc12D"},
    };
    field->ActivateInputField();
    for (const Case& c : cases) {
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        for (const std::string& typed : c.typed) EXPECT_TRUE(InputField::TypeText(typed));
        EXPECT_EQ(field->GetText(), c.expected) << static_cast<int>(c.type);
    }
    // Setting the text goes through the same rules.
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(0);
    field->SetText("12ab34");
    EXPECT_EQ(field->GetText(), "1234");
}

TEST_F(InputFieldTest, TapFocusesThenComposeCommitBackspaceAndSubmit) {
    EXPECT_FALSE(TextEntry::Type("x"));  // nothing has the focus
    EXPECT_TRUE(hint->Enabled());
    Tap(Center(field->GetNode()));
    ASSERT_EQ(InputField::Focused(), field);

    TextEntry::Compose("nai");  // shown, not yet part of the text
    EXPECT_EQ(shown->GetText(), "nai");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(hint->Enabled());
    TextEntry::Backspace();  // the input method's own
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(TextEntry::Type("奶"));
    TextEntry::Type("茶");
    EXPECT_EQ(shown->GetText(), "奶茶");
    TextEntry::Backspace();
    EXPECT_EQ(field->GetText(), "奶");
    EXPECT_EQ(changes, (std::vector<std::string>{"奶", "奶茶", "奶"}));

    TextEntry::Submit();
    EXPECT_EQ(ended, std::vector<std::string>{"奶"});
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(TextEntry::Type("x"));

    // A press somewhere else ends the edit too.
    Tap(Center(field->GetNode()));
    Frames(1);
    Input::SetPointer({5, 5}, true);
    Frames(1);
    Input::SetPointer({5, 5}, false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(TextEntry::TextOf(field->GetNode()), "奶");
}

}  // namespace
}  // namespace engine
