// The project record reads leniently, like every record: one member of the wrong kind keeps the rest.

#include <gtest/gtest.h>

#include "framework/Global.h"
#include "persistence/ProjectID.h"

TEST(ProjectIDTest, AMemberOfTheWrongKindKeepsTheRestOfTheRecord) {
    const auto record = ProjectIDUtil::FromJson(
        R"({"channel": 7, "rewardID": "r-1", "bannerInfo": [{"bannerType": 300, "bannerID": "mid"}], "DebugUri": "http://127.0.0.1:1/"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->channel, "");  // a number where a text belongs: the default
    EXPECT_EQ(record->rewardID, "r-1");
    EXPECT_EQ(record->bannerInfo.at(0).bannerType, BannerHeightType::Mid);
    EXPECT_FALSE(ProjectIDUtil::FromJson("[]"));

    ProjectIDUtil::SetReadIDType(ReadIDType::ASSET);
    EXPECT_EQ(Global::readIDType, ReadIDType::ASSET);  // one setting, the launch record's
}
