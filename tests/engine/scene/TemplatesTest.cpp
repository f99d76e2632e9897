// Templates: styles and includes, references resolved inside the tree, errors that name the place,
// and copies whose inner references point into the copy.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

/// A component with one reference of each kind, to check resolution and copying.
class Linker : public Component {
public:
    Ref<Node> target;
    Ref<Text> label;
    std::vector<Ref<Node>> items;
    int count = 0;
    // The strings are the keys that templates use for these fields, as in the "holder" node of the
    // reference test. Renaming one means changing the JSON too.
    void Describe(Fields& f) override { f("target", target)("label", label)("items", items)("count", count); }
};
// Templates name components by text, so the class has to be registered before "Linker" can be used
// as a key.
ENGINE_COMPONENT(Linker);

class TemplatesTest : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(folder.Path());
        Templates::ClearCache();
    }
    // The scene goes first, then the cached templates, so the next test, with its own folder,
    // starts without either.
    void TearDown() override {
        SceneManager::Reset();
        Templates::ClearCache();
    }
    // Creates the parent folders first, because an output stream does not make them. The temporary
    // stream closes with the statement, so the text can be read back at once.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    TempFolder folder;
};

TEST_F(TemplatesTest, StylesIncludesAndOwnKeysMergeInOrder) {
    Write("assets/Styles/base.style.json", R"({
        // comments are allowed
        "caption": { "size": [300, 60], "Text": { "text": "默认", "fontSize": 30, "bold": true },
                     "children": [ { "name": "shadow", "pos": [2, -2] } ] }
    })");
    // Part changes two things it gets from the style: the font size goes from 30 to 40, and the
    // shadow, matched by name, moves from (2, -2) to (4, -4). "extra" matches no inherited child
    // and is appended.
    Write("assets/UI/Part.node.json", R"({ "style": "caption", "Text": { "fontSize": 40 },
        "children": [ { "name": "shadow", "pos": [4, -4] }, { "name": "extra" } ] })");
    Write("assets/UI/Panel.node.json", R"({ "children": [
        { "name": "title", "include": "UI/Part", "Text": { "text": "签到", "bold": null } } ] })");
    auto panel = Templates::Build("UI/Panel");
    ASSERT_TRUE(panel);
    // The file gives its root no name, so the last part of the template path is used.
    EXPECT_EQ(panel->Name(), "Panel");
    Node* title = panel->Find("title");
    ASSERT_TRUE(title);
    const Text* text = title->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "签到");     // own key over the include
    EXPECT_FLOAT_EQ(text->FontSize(), 40);  // the include over its style
    // Neither Part nor Panel sets a size, so this one comes down from the style through two
    // levels.
    EXPECT_EQ(title->SizeDelta(), glm::vec2(300, 60));
    ASSERT_EQ(title->ChildCount(), 2u);  // inherited child merged by name, new one after it
    EXPECT_EQ(title->Child(0)->Name(), "shadow");
    EXPECT_EQ(title->Child(0)->Position(), glm::vec2(4, -4));
    EXPECT_EQ(title->Child(1)->Name(), "extra");

    // Margins inside the parent win over a style's size.
    Write("assets/UI/Inset.node.json", R"({ "size": [400, 200], "children": [
        { "name": "label", "style": "caption", "anchor": "stretch", "inset": [30, 20, 30, 20] } ] })");
    auto inset = Templates::Build("UI/Inset");
    ASSERT_TRUE(inset);
    // With stretched anchors the size is relative to the parent, so the insets count as negative:
    // -(30 + 30) = -60 and -(20 + 20) = -40. In the 400 by 200 parent the label is 340 by 160, and
    // the style's 300 by 60 is dropped.
    EXPECT_EQ(inset->Find("label")->SizeDelta(), glm::vec2(-60, -40));
}

TEST_F(TemplatesTest, ReferencesResolveFromTheComponentsNode) {
    // Paths start at the node that holds the component, so "." is the holder itself and "../item"
    // a sibling. The holder comes before its targets in the file, so references can only be
    // resolved once the later siblings exist.
    Write("assets/UI/Refs.node.json", R"({ "children": [
        { "name": "holder", "Linker": { "target": "../item", "label": "../item/Text", "items": [".", "../item[1]"], "count": 3 } },
        { "name": "item", "children": [ { "name": "Text", "Text": { "text": "一" } } ] },
        { "name": "item" } ] })");
    auto root = Templates::Build("UI/Refs");
    ASSERT_TRUE(root);
    const Linker* linker = root->Find("holder")->GetComponent<Linker>();
    EXPECT_EQ(linker->target.Get(), root->Find("item"));
    // A component reference is written as the path of a node, and the component of the field's
    // type is then taken from it. Here "Text" is the child's name.
    EXPECT_EQ(linker->label.Get(), root->Find("item/Text")->GetComponent<Text>());
    ASSERT_EQ(linker->items.size(), 2u);
    EXPECT_EQ(linker->items[0].Get(), root->Find("holder"));
    EXPECT_EQ(linker->items[1].Get(), root->Find("item[1]"));
}

TEST_F(TemplatesTest, ProblemsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{ \"children\": [ { \"name\": \"a\", \"Nope\": {} } ] }", "Bad/a: unknown component Nope"},
        {"{ \"children\": [ { \"name\": \"a\", \"Text\": { \"colour\": 1 } } ] }",
         "unknown field \"colour\""},
        {"{ \"Image\": { \"sprite\": \"Kit/Missing\" } }", "unknown sprite \"Kit/Missing\""},
        {"{ \"Linker\": { \"target\": \"../nobody\" } }", "no node at \"../nobody\""},
        {"{ \"style\": \"missing\" }", "unknown style \"missing\""},
        {"{ \"anchor\": \"middle\" }", "unknown anchor"},
        {"{ \"children\": [\n  { \"name\": \"a\" },\n  { oops } ] }", "line 3"},
        {"{ \"Text\": { \"alignment\": \"Sideways\" } }", "unknown value \"Sideways\""},
    };
    for (const Case& c : cases) {
        Write("assets/UI/Bad.node.json", c.text);
        // Every case rewrites the same file, so what was kept from the case before has to go, or
        // its result could be checked again.
        Templates::ClearCache();
        const auto problems = Templates::Check("UI/Bad");
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find("assets/UI/Bad.node.json"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        // Check lists the problems, while Build answers the same file with an empty result.
        EXPECT_FALSE(Templates::Build("UI/Bad"));
    }
}

TEST_F(TemplatesTest, IncludeLoopIsRefused) {
    Write("assets/UI/A.node.json", R"({ "include": "UI/B" })");
    Write("assets/UI/B.node.json", R"({ "include": "UI/A" })");
    // The two files include each other, so following them blindly would not end. The loop has to
    // come back as one ordinary problem.
    const auto problems = Templates::Check("UI/A");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("loop"), std::string::npos);
}

TEST_F(TemplatesTest, CopiesKeepInnerReferencesInsideTheCopy) {
    Node& canvas = SceneManager::Active().AddRoot("Canvas");
    Node& original = canvas.AddChild("item");
    Node& inner = original.AddChild("inner");
    auto& label = inner.AddComponent<Text>();
    label.SetText("原件");
    Node& outside = canvas.AddChild("outside");
    auto& linker = original.AddComponent<Linker>();
    linker.target = &inner;
    linker.label = &label;
    // One reference leads out of the copied tree and one to its root, the two edge cases of
    // redirecting: the first must stay, the second must become the copy.
    linker.items = {Ref<Node>(&outside), Ref<Node>(&original)};
    linker.count = 7;

    // The copy lands beside the original, and the test goes on through the returned reference
    // because a path such as "item" would be ambiguous.
    Node& copy = Templates::Clone(original, canvas);
    const Linker* copied = copy.GetComponent<Linker>();
    ASSERT_TRUE(copied);
    // If the pointer were copied as it is, this would still be the original's inner node, and
    // changing the copy would change the original.
    EXPECT_EQ(copied->target.Get(), copy.Find("inner"));
    EXPECT_EQ(copied->label.Get(), copy.Find("inner")->GetComponent<Text>());
    EXPECT_EQ(copied->items[0].Get(), &outside);  // outside the copy: unchanged
    EXPECT_EQ(copied->items[1].Get(), &copy);
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copy.Find("inner")->GetComponent<Text>()->GetText(), "原件");
    EXPECT_TRUE(copy.ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
