// Tips: the lines a text takes and the height they give, several at once at the same place, each
// drifting for its own time and going back to the pool; texts are shown as they are.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "tests/ui/ViewFixture.h"
#include "ui/TipMsgItem.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

class TipTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        UILayerMgr::Inst()->Init();
    }
    /// The tips on the tip layer, in drawing order.
    static std::vector<engine::Node*> Tips() {
        std::vector<engine::Node*> tips;
        for (const auto& child : UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UI)->Children())
            if (child->GetComponent<TipMsgItem>()) tips.push_back(child.get());
        return tips;
    }
    /// The text of the tip's child "TipText", where the template puts it.
    static std::string TextOf(engine::Node& tip) {
        engine::Node* text = tip.Find("TipText");
        return text && text->GetComponent<engine::Text>() ? text->GetComponent<engine::Text>()->GetText()
                                                          : "<no child TipText>";
    }
};

TEST_F(TipTest, LinesOfEighteenAndTheHeightTheyGive) {
    struct Case {
        std::string text;
        int lines;
    };
    const Case cases[] = {
        {std::string(18, 'a'), 1},
        {std::string(19, 'a'), 2},
        {std::string(37, 'a'), 3},
        {"a\nb", 2},
        {"", 1},
        {"金币不足", 1},
        {"请检查您的设备是否链接网络，请检查您的设备", 2},  // 21 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TipMsgItem::LineCount(c.text), c.lines);
        UIManager::Inst()->ShowTip(c.text);
        engine::Node& tip = *Tips().back();
        EXPECT_FLOAT_EQ(tip.Size().y, 71.0f * static_cast<float>(c.lines) + 10);
        EXPECT_EQ(TextOf(tip), c.text);
    }
}

TEST_F(TipTest, TipsShowAtOnceTogetherAndEachGoesBackAfterItsOwnTime) {
    UIManager& ui = *UIManager::Inst();
    ui.ShowTip(TipMsg::notEnough);
    ui.ShowTip("{0}%s{1}", 1.0f);  // a text with places is shown as it is
    ASSERT_EQ(Tips().size(), 2u);
    engine::Node& first = *Tips()[0];
    engine::Node& second = *Tips()[1];
    EXPECT_EQ(TextOf(first), "金币不足");
    EXPECT_EQ(TextOf(second), "{0}%s{1}");
    EXPECT_EQ(first.WorldPosition(), second.WorldPosition());
    EXPECT_EQ(first.WorldPosition(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(first.GetComponent<engine::CanvasGroup>()->alpha, 1);

    Run(0.5f);
    EXPECT_GT(first.WorldPosition().y, 0.05f);  // drifting up
    Run(0.6f);
    EXPECT_EQ(Tips().size(), 1u);  // the short one is back in the pool
    EXPECT_EQ(Tips()[0], &first);
    EXPECT_FLOAT_EQ(second.GetComponent<TipMsgItem>()->fadeTime, TipMsg::ShowTime);
    Run(1.3f);
    EXPECT_EQ(Tips().size(), 1u);
    Run(0.2f);
    EXPECT_TRUE(Tips().empty());

    // The pooled nodes are reused: two drift, none is made anew; a formatted tip of the game's own.
    ui.ShowTip(TipMsg::LuckyWheelCount, TipMsg::ShowTime, 3);
    ui.ShowTip(TipMsg::notready);
    ASSERT_EQ(Tips().size(), 2u);
    EXPECT_EQ(TextOf(*Tips()[0]), "今日剩余次数: 3");
    EXPECT_EQ(PoolManager::Inst()->GetNodePool().Find(std::string(UIManager::TipPool))->_Pool().size(), 2u);
    Run(2.4f);
    EXPECT_EQ(Tips().size(), 2u);  // the reused node drifts the full time again
    Run(0.2f);
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
