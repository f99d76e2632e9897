// Records stored with their type's name: read back only as the same type.

#include <gtest/gtest.h>

#include "model/UserData.h"
#include "persistence/BinaryDataRecord.h"
#include "tests/support/TempFolder.h"

TEST(BinaryDataTest, ARecordComesBackOnlyAsItsOwnType) {
    TempFolder folder;
    const auto file = folder / "record.bin";
    CUserData record;
    record.gDayVideoCount = 4;
    ASSERT_TRUE(BinaryData::SaveData(file, record));
    const auto read = BinaryData::ReadData<CUserData>(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gDayVideoCount, 4);
    EXPECT_FALSE(BinaryData::ReadData<UserData>(file));  // another type: refused
    BinaryData::DeleteData(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(BinaryData::ReadData<CUserData>(file));
    EXPECT_FALSE(BinaryData::SaveData(folder / "missing" / "folder" / "record.bin", record));
}
