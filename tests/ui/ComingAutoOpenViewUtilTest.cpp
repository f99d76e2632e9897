// The auto-open walk over a configuration as the server sends it: the order in which screens open,
// entries that wait for their conditions, handled and repeated entries, and the refusals.

#include <gtest/gtest.h>

#include "framework/Global.h"
#include "model/Json.h"
#include "ui/ComingAutoOpenViewUtil.h"

namespace {

// The shape of the game configuration's answer, with the auto-open list among its other members.
constexpr const char* configuration = R"({
  "cShareOpen": 0,
  "cOpenUI": { "viewParamsList": [
    { "viewPath": "UI/MIDDLE_UI/SignInView" },
    { "viewPath": "UI/MIDDLE_UI/PiggyBankView", "viewStatu": 2, "IsOnCustumOpen": true,
      "m_customConditions": [ { "customCondition1": "TJHC", "customOperator": ">", "customCondition2": "0" } ] },
    { "viewPath": "UI/MIDDLE_UI/LuckyWheelView", "viewStatu": 0 },
    { "viewPath": "UI/MIDDLE_UI/TJHCView", "IsOnCustumOpen": true },
    { "viewPath": "UI/MIDDLE_UI/SignInView" },
    { "viewPath": "UI/MIDDLE_UI/PieceView", "viewStatu": 2, "IsOnCustumOpen": true,
      "m_customConditions": [ { "customCondition1": "Diamond", "customOperator": ">=", "customCondition2": "50" },
                              { "customCondition1": "todayLogined", "customOperator": "=", "customCondition2": "1" } ] }
  ] } })";

class ComingAutoOpenViewUtilTest : public testing::Test {
protected:
    void SetUp() override {
        ComingAutoOpenViewUtil::SetOpener([this](const std::string& path) { opened.push_back(path); });
        Global::userData.cUserData.gMainTaskProgress = 1;  // the guide is over
        Global::userData.sUserData.TJHC = 0;
        Global::userData.sUserData.Diamond = "80";
        Global::userData.cUserData.todayLogined = 1;
        const std::optional<GameConfigSheet> sheet =
            JsonReaderUtil::JsonToData<GameConfigSheet>(configuration);
        ASSERT_TRUE(sheet && sheet->cOpenUI);
        list = *sheet->cOpenUI;
    }
    void TearDown() override {
        ComingAutoOpenViewUtil::Reset();
        ComingAutoOpenViewUtil::SetOpener({});
    }
    ViewParamsList list;
    std::vector<std::string> opened;
};

TEST_F(ComingAutoOpenViewUtilTest, OpensInOrderSkippingWhatWaitsOrIsHandled) {
    ComingAutoOpenViewUtil::InitConfigFromServerData(list);
    ComingAutoOpenViewUtil::InitConfigFromServerData(ViewParamsList{});  // taken once a run
    ASSERT_EQ(ComingAutoOpenViewUtil::ViewArray().viewParamsList.size(), 6u);

    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, std::vector<std::string>{"UI/MIDDLE_UI/SignInView"});
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 1);

    // The piggy bank's condition fails (TJHC 0): handled, and the same call goes on past the handled
    // lucky wheel to the TJHC entry, which waits for conditions yet has the first-open status: it is
    // passed over without opening, and the index stops after it.
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 4);
    EXPECT_EQ(ComingAutoOpenViewUtil::RecordedEntry("UI/MIDDLE_UI/PiggyBankView")->viewStatu,
              ViewStatus::None);

    // The sign-in screen again is found handled and skipped; the pieces screen's conditions hold.
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, (std::vector<std::string>{"UI/MIDDLE_UI/SignInView", "UI/MIDDLE_UI/PieceView"}));
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 5);

    ComingAutoOpenViewUtil::OpenView();  // past the end: nothing more
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 5);
    EXPECT_EQ(ComingAutoOpenViewUtil::GetViewIndex("UI/MIDDLE_UI/TJHCView"), 3);
    EXPECT_EQ(ComingAutoOpenViewUtil::GetViewIndex("UI/MIDDLE_UI/PieceView"),
              -1);  // the last is not searched
}

TEST_F(ComingAutoOpenViewUtilTest, RefusesBeforeTheGuideEndsAndBeforeTheListComes) {
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_TRUE(opened.empty());  // no list yet

    ComingAutoOpenViewUtil::InitConfigFromServerData(list);
    Global::userData.cUserData.gMainTaskProgress = 0;
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ComingAutoOpenViewUtil::ViewIndex(), 0);

    Global::userData.cUserData.gMainTaskProgress = 1;
    Global::userData.sUserData.TJHC = 5;  // now the piggy bank opens too
    ComingAutoOpenViewUtil::OpenView();
    ComingAutoOpenViewUtil::OpenView();
    EXPECT_EQ(opened, (std::vector<std::string>{"UI/MIDDLE_UI/SignInView", "UI/MIDDLE_UI/PiggyBankView"}));
}

}  // namespace
