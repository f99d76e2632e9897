// The server pop-up window filled from records: lines and buttons reused from one pop-up to the next,
// link taps, addresses that are not web pages, the title and freeze texts.

#include <gtest/gtest.h>

#include "engine/input/PointerHandler.h"
#include "engine/ui/Image.h"
#include "tests/ui/LogCapture.h"
#include "tests/ui/PopUpFixture.h"

namespace {

PopUpData Record(std::vector<PopUpServerData> lines, std::vector<PopUpServerData> buttons,
                 std::string title = "公告", std::string freezeTime = "") {
    return {std::move(title), std::move(lines), std::move(buttons), std::move(freezeTime)};
}

class PopUpWinTest : public PopUpFixture {};

TEST_F(PopUpWinTest, LinesOfALongerPopUpAreHiddenAndLinkItemsRunOnlyTheirCurrentActionOnce) {
    Show(Record({{"text", "第一行"},
                 {"url", "活动规则###https://example.com/rules"},
                 {"text", "第三行"},
                 {"url", "客服###https://example.com/help"}},
                {{"goto", "知道了"}}));
    ASSERT_EQ(ShownItems().size(), 4u);
    EXPECT_EQ(ShownItems()[1]->Content(), "活动规则");
    EXPECT_EQ(ShownItems()[1]->Url(), "https://example.com/rules");
    EXPECT_TRUE(ShownItems()[1]->LineText()->GetNode().GetComponent<MultipleLink>()->IsOpen());

    // Item 1 was a link and is now plain text; item 0 was text and is now a link.
    Show(Record({{"url", "新链接###https://example.com/new"}, {"text", "普通文字"}}, {{"goto", "好"}}));
    const auto shown = ShownItems();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->LineText()->GetText(), "新链接");
    EXPECT_EQ(shown[1]->LineText()->GetText(), "普通文字");
    EXPECT_FALSE(shown[1]->LineButton()->Interactable());
    EXPECT_FALSE(shown[1]->LineText()->GetNode().GetComponent<MultipleLink>()->IsOpen());
    shown[1]->LineButton()->onClick.Invoke();
    EXPECT_TRUE(opened.empty());
    shown[0]->LineButton()->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/new"});
    EXPECT_EQ(events, std::vector<sEventType>{sEventType::HardStrategy});

    // The same item, a link again but to a new address: a tap opens only the new one, once.
    opened.clear();
    Show(Record({{"url", "活动###https://example.com/later"}, {"text", "普通文字"}}, {{"goto", "好"}}));
    ASSERT_EQ(ShownItems().size(), 2u);
    EXPECT_EQ(ShownItems()[0], shown[0]);
    EXPECT_EQ(ShownItems()[0]->LineText()->GetText(), "活动");
    ShownItems()[0]->LineButton()->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/later"});

    Show(Record({}, {{"goto", "好"}}));
    EXPECT_TRUE(ShownItems().empty());
}

TEST_F(PopUpWinTest, LinesSplitAtLineFeedsAndListsScrollOnlyWhenTall) {
    Show(Record({{"url", "点这里###https://example.com/a\n然后阅读说明"}, {"text", "短"}}, {{"goto", "好"}}));
    auto shown = ShownItems();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->Type(), LinkType::HyperLink);
    EXPECT_EQ(shown[1]->Type(), LinkType::Text);
    EXPECT_EQ(shown[1]->Content(), "然后阅读说明");
    EXPECT_FALSE(View()->ScrollbarShown());
    EXPECT_EQ(View()->ContentNode()->Pivot(), glm::vec2(0.5f, 0.5f));

    std::vector<PopUpServerData> many(14, {"text", "一行说明文字，告诉玩家这次维护的内容和补偿。"});
    many.push_back({"image", "https://example.com/p.png"});
    Show(Record(many, {{"goto", "好"}}));
    EXPECT_GT(View()->ContentNode()->Size().y, HyperLinkView::ContentSize_Y);
    EXPECT_TRUE(View()->ScrollbarShown());
    EXPECT_EQ(View()->ContentNode()->Pivot(), glm::vec2(0.5f, 1));
    // The 1200-wide picture is scaled down to the list's width, keeping its shape.
    const HyperLinkItem* picture = ShownItems().back();
    EXPECT_FLOAT_EQ(picture->LineImage()->GetNode().Size().x, View()->ContentNode()->Size().x);
    EXPECT_FLOAT_EQ(picture->GetNode().Size().y, View()->ContentNode()->Size().x / 2);
}

TEST_F(PopUpWinTest, ButtonsArePooledAndOnlyWebAddressesOpen) {
    LogCapture log;
    Show(Record({{"text", "a"}}, {{"url", "官网###https://example.com/site"},
                                  {"exit", "退出游戏"},
                                  {"url", "坏链接###httpx://evil"}}));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"官网", "退出游戏", "坏链接"}));
    ShownButton(0)->onClick.Invoke();
    ShownButton(2)->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/site"});
    EXPECT_TRUE(log.Logged("not an http or https address and is ignored: httpx://evil"));
    ShownButton(1)->onClick.Invoke();
    EXPECT_EQ(quits, 1);
    // Quitting wears the kit's red, pressed or not; the others its green.
    const auto sprite = [this](std::size_t index) {
        return ShownButton(index)->GetNode().GetComponent<engine::Image>()->GetSprite().Name();
    };
    EXPECT_EQ(sprite(0), "Kit/BtnGreen");
    EXPECT_EQ(sprite(1), "Kit/BtnRed");
    engine::PointerEvent press;
    ShownButton(1)->OnPointerDown(press);
    EXPECT_EQ(sprite(1), "Kit/BtnRedPressed");
    ShownButton(1)->OnPointerUp(press);
    EXPECT_EQ(sprite(1), "Kit/BtnRed");

    // The second pop-up reuses the first pooled copy; the action of "官网" is gone from it.
    Show(Record({{"text", "b"}}, {{"share", "分享"}, {"url", "javascript:alert(1)"}}));
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"javascript:alert(1)"});
    EXPECT_EQ(GeneratorBtns::Pool().size(), 3u);
    EXPECT_TRUE(log.Logged("类型错误 ********** share "));
    ShownButton(0)->onClick.Invoke();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(log.Logged("ignored: javascript:alert(1)"));
    // The pooled copy that was red goes back to green for another kind of button.
    Show(Record({{"text", "c"}}, {{"goto", "好"}, {"goto", "稍后"}}));
    EXPECT_EQ(sprite(1), "Kit/BtnGreen");

    // A link line whose address is not a web page records nothing and opens nothing.
    Show(Record({{"url", "看看###http:evil"}}, {}));
    ShownItems()[0]->LineButton()->onClick.Invoke();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ShownButtons().empty());
}

TEST_F(PopUpWinTest, TitleAndFreezeTextsFollowEachRecord) {
    const auto shown = [this](std::string_view path) { return Find(path)->ActiveInHierarchy(); };
    Show(Record({{"text", "a"}}, {{"goto", "好"}}, "", ""));
    EXPECT_FALSE(shown("bg/Title"));
    EXPECT_FALSE(shown("bg/FreezeAbout/Text"));
    EXPECT_FALSE(shown("bg/FreezeAbout/FreezeTime"));

    Show(Record({{"text", "a"}}, {{"goto", "好"}}, "维护公告", "1700000000"));
    EXPECT_TRUE(shown("bg/Title"));
    EXPECT_EQ(TextAt("bg/Title/title")->GetText(), "维护公告");
    EXPECT_TRUE(shown("bg/FreezeAbout/FreezeTime"));
    EXPECT_EQ(TextAt("bg/FreezeAbout/Text")->GetText(), "禁用时间:");
    EXPECT_EQ(TextAt("bg/FreezeAbout/FreezeTime")->GetText(), PopUpWin::DateTimeText(1700000000));
    // Far beyond what a clock's time point holds, yet a date all the same.
    Show(Record({{"text", "a"}}, {{"goto", "好"}}, "维护公告", "99999999999"));
    EXPECT_TRUE(shown("bg/FreezeAbout/FreezeTime"));
    EXPECT_EQ(TextAt("bg/FreezeAbout/FreezeTime")->GetText(), PopUpWin::DateTimeText(99999999999));
    EXPECT_EQ(TextAt("bg/FreezeAbout/FreezeTime")->GetText().substr(0, 5), "5138/");

    LogCapture log;
    Show(Record({{"text", "a"}}, {{"goto", "好"}}, "{0}%s", "tomorrow"));
    EXPECT_FALSE(shown("bg/FreezeAbout/Text"));
    EXPECT_FALSE(shown("bg/FreezeAbout/FreezeTime"));
    EXPECT_TRUE(log.Logged("freeze time is not a number"));
    for (const char* outOfRange : {"99999999999999999999", "253402300800", "-1"}) {
        Show(Record({{"text", "a"}}, {{"goto", "好"}}, "", "1700000000"));
        Show(Record({{"text", "a"}}, {{"goto", "好"}}, "", outOfRange));
        EXPECT_FALSE(shown("bg/FreezeAbout/Text")) << outOfRange;
        EXPECT_FALSE(shown("bg/FreezeAbout/FreezeTime")) << outOfRange;
    }
    EXPECT_TRUE(log.Logged("freeze time is out of range"));
    EXPECT_EQ(TextAt("bg/Title/title")->GetText(), "{0}%s");  // server text is shown as it is
}

TEST(PopUpTextTest, LinkTextsSplitIntoAddressAndLabel) {
    const auto parts = HyperLinkMgr::SplitHyperLink("规则###https://a.cn/1###https://a.cn/2");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->address, "https://a.cn/2");  // the later address wins
    EXPECT_EQ(parts->label, "规则");
    EXPECT_FALSE(HyperLinkMgr::SplitHyperLink("https://a.cn"));
    EXPECT_EQ(HyperLinkMgr::LinkOf("https://a.cn").label, "https://a.cn");
    EXPECT_EQ(MultipleLink::UnderlineHeight(36), 3);
    EXPECT_EQ(MultipleLink::UnderlineHeight(8), 1);
}

}  // namespace
