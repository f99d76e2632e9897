#include <string>

#include <gtest/gtest.h>

#include "model/AccountRecords.h"
#include "model/EnumNames.h"
#include "model/GameConfig.h"
#include "model/GameConfigSheet.h"
#include "model/Json.h"
#include "model/MessageIds.h"
#include "model/ProjectID.h"
#include "model/RewardRecords.h"
#include "model/UserInfoSheet.h"
#include "model/WithdrawalRecords.h"

namespace {

using ExtendUtil::ToFloat;
using ExtendUtil::ToInt;
using ExtendUtil::ToSelfString;
using JsonReaderUtil::DataToJson;
using JsonReaderUtil::JsonToData;

// A login answer's "data" as the server sends it: some numbers as text, some as numbers, members it
// added later, members it left out, and a pop-up.
constexpr const char* loginAnswer = R"({
  "UserID": 100234, "TokenID": "9f8e7d6c", "RewardRedCount": "30", "Diamond": 120, "Exp": "4520",
  "Red": 12345, "TJHC": 88.5, "ServerTime": "1700000000", "LastLoginTime": "1699990000",
  "Channel": "official", "InterStatus": 1, "BannerStatus": "0", "checkPotShowUser": 1,
  "PotRed": null, "NewField2024": {"anything": true},
  "popUpContent": {
    "title": "公告", "freezeTime": "",
    "contentList": [{"type": "text", "content": "服务器维护"}, {"type": "url", "content": "详情###https://example.org"}],
    "buttonList": [{"type": "exit", "content": "退出"}]
  }
})";

TEST(ServerRecords, ALoginAnswerMaps) {
    const auto user = JsonToData<UserInfoSheet>(loginAnswer);
    ASSERT_TRUE(user);
    EXPECT_EQ(ToSelfString(user->UserID), "100234");
    EXPECT_EQ(ToInt(user->RewardRedCount), 30);
    EXPECT_EQ(ToInt(user->Diamond), 120);
    EXPECT_EQ(ToInt(user->Exp), 4520);
    EXPECT_EQ(ToInt(user->Red), 12345);
    EXPECT_FLOAT_EQ(ToFloat(user->TJHC), 88.5f);
    EXPECT_EQ(ExtendUtil::ToLong(user->ServerTime), 1700000000);
    EXPECT_EQ(ToInt(user->BannerStatus), 0);
    EXPECT_TRUE(ExtendUtil::IsNull(user->PotRed));
    // Left out by the server: null, which reads as 0 (so audit mode stops the login).
    EXPECT_TRUE(ExtendUtil::IsNull(user->Adult));
    EXPECT_EQ(ToInt(user->Adult), 0);

    ASSERT_TRUE(user->popUpContent);
    EXPECT_EQ(user->popUpContent->title, "公告");
    ASSERT_EQ(user->popUpContent->contentList.size(), 2u);
    EXPECT_EQ(user->popUpContent->contentList[1].content, "详情###https://example.org");
    EXPECT_EQ(user->popUpContent->buttonList.at(0).type, "exit");

    // The base's member comes first, then the 36 in order, each as it came.
    const std::string json = DataToJson(*user);
    EXPECT_EQ(json.rfind(R"({"popUpContent":{"title":"公告",)", 0), 0u) << json;
    EXPECT_NE(
        json.find(R"("UserID":100234,"TokenID":"9f8e7d6c","RewardRedCount":"30","CommonRedCount":null)"),
        std::string::npos);
    EXPECT_NE(json.find(R"("Adult":null,"checkFloatWindowShow":null,"DailyHTSYCount":null})"),
              std::string::npos);
    EXPECT_EQ(json.find("NewField2024"), std::string::npos);

    // An answer whose "data" is null has no record.
    EXPECT_FALSE(JsonToData<UserInfoSheet>("null"));
    EXPECT_FALSE(UserInfoSheet{}.popUpContent);
}

TEST(ServerRecords, GameConfigurationWithGrowTimesAndTheAutoOpenList) {
    const auto config = JsonToData<GameConfigSheet>(R"({
      "msg": "发现新版本", "cVideoCD": "5", "success": 0, "cTopBannerRate": 3,
      "cGrowTime": {"1": 30, "2": "45"},
      "cOpenUI": {"viewParamsList": [
        {"viewPath": "UI/MIDDLE_UI/SignInView"},
        {"viewPath": "UI/MIDDLE_UI/PiggyBankView", "IsOnCustumOpen": true, "viewStatu": 2,
         "m_customConditions": [{"customCondition1": "Red", "customOperator": ">=", "customCondition2": "3000"}]}
      ]}
    })");
    ASSERT_TRUE(config);
    EXPECT_EQ(ToSelfString(config->msg), "发现新版本");
    EXPECT_EQ(ToInt(config->cVideoCD), 5);
    EXPECT_EQ(ToInt(config->cGrowTime.at("1")), 30);
    EXPECT_EQ(ToInt(config->cGrowTime.at("2")), 45);
    ASSERT_TRUE(config->cOpenUI.JsonText());
    const auto list = JsonToData<ViewParamsList>(*config->cOpenUI.JsonText());
    ASSERT_TRUE(list);
    const auto& views = list->viewParamsList;
    ASSERT_EQ(views.size(), 2u);
    // Entry members left out take their defaults.
    EXPECT_TRUE(views[0].IsFirstOpen);
    EXPECT_FALSE(views[0].IsOnCustumOpen);
    EXPECT_EQ(views[0].viewStatu, ViewStatus::FirstOpen);
    EXPECT_EQ(views[1].viewStatu, ViewStatus::CustomOpen);
    EXPECT_EQ(views[1].m_customConditions.at(0).customCondition2, "3000");

    const GameConfigSheet empty;
    EXPECT_TRUE(empty.cGrowTime.empty());
    EXPECT_TRUE(empty.cOpenUI.IsNull());
    // The enciphered form of the list is text, and the text is kept.
    const auto enciphered = JsonToData<GameConfigSheet>(R"({"cOpenUI": "0123456789ABCDEF"})");
    ASSERT_TRUE(enciphered && enciphered->cOpenUI.Text());
    EXPECT_EQ(*enciphered->cOpenUI.Text(), "0123456789ABCDEF");
}

TEST(ServerRecords, RewardsWithPiecesAndTheSortedTierTable) {
    const auto reward = JsonToData<RewardVideoCheckBack>(R"({
      "Red": "500", "Exp": 20, "RewardRedCount": 29, "DailyVideoCount": "1",
      "PieceData": [{"id": 3, "category": "7day", "pieces": "4", "piecesMax": 10, "amount": "0.3"}],
      "UpdatePiece": [{"PieceDataUpdated": true, "category": "3day"}]
    })");
    ASSERT_TRUE(reward);
    EXPECT_EQ(ToInt(reward->Red), 500);
    ASSERT_EQ(reward->PieceData.size(), 1u);
    EXPECT_EQ(ToSelfString(reward->PieceData[0].category), "7day");
    EXPECT_FLOAT_EQ(ToFloat(reward->PieceData[0].amount), 0.3f);
    EXPECT_EQ(ToSelfString(reward->UpdatePiece.at(0).PieceDataUpdated), "true");

    auto tiers = JsonToData<TXConfigSheet>(R"({"commonconfig": [
      {"sort": "10", "id": "a"}, {"sort": 2, "id": "b"}, {"sort": "3", "id": "c"}, {"sort": "2", "id": "d"}
    ], "olreadytx": [1, "2"], "checkingid": 0})");
    ASSERT_TRUE(tiers);
    tiers->CompareTo();
    std::string order;
    for (const auto& tier : tiers->commonconfig) order += ToSelfString(tier.id);
    EXPECT_EQ(order, "dbca");  // by number, not by text; the equal 2s traded places at each comparison
    EXPECT_EQ(tiers->olreadytx.size(), 2u);
}

TEST(ServerRecords, LaunchAndProjectRecords) {
    const auto launch = JsonToData<GameConfig>(R"({"developType": 2, "loadType": "ABRes", "ShowLog": true})");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->developType, DevelopType::NoNet);
    EXPECT_EQ(launch->loadType, LoadType::ABRes);
    EXPECT_TRUE(launch->ShowLog);
    EXPECT_TRUE(launch->LoadEncryptionData);
    EXPECT_EQ(launch->Retry, 1);
    EXPECT_EQ(launch->RetryInterval, 5);

    const auto project = JsonToData<ProjectID>(R"({"channel": "test", "bannerInfo": [{"bannerType": 300,
      "bannerID": "b-mid"}], "bannerMap": {"Long": "b-long"}, "ReleaseUri": "https://game.example/"})");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->bannerInfo.at(0).bannerType, BannerHeightType::Mid);
    EXPECT_EQ(EnumFromName<BannerHeightType>(project->bannerMap.begin()->first), BannerHeightType::Long);
    EXPECT_EQ(DataToJson(project->bannerInfo), R"([{"bannerType":300,"bannerID":"b-mid"}])");

    // Names that travel outside the program.
    EXPECT_EQ(EnumName(sEventType::SkipGrowth), "SkipGrowth");
    EXPECT_EQ(static_cast<int>(sEventType::SkipGrowth), 39);
    EXPECT_EQ(EnumName(EventMsgID::EVENT_LoginOut), "EVENT_ILLEGALUSER");  // one id, two names
    EXPECT_EQ(static_cast<int>(GameEventID::EVENT_GAME_CHANGEBTNSTATE), 108);
    EXPECT_FALSE(EnumFromName<UILayer>("base_ui"));
}

}  // namespace
