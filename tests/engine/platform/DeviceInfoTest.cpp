/*
 * Checks that the device id is 32 lowercase hex digits, comes back when the same preferences file
 * is reopened, and differs under another file.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(DeviceInfo, TheDeviceIdIsInventedOnceAndKept) {
    TempFolder folder;
    Prefs::Open(folder / "prefs.json");
    const std::string id = DeviceInfo::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    Prefs::Open(folder / "prefs.json");  // as in the next run
    EXPECT_EQ(DeviceInfo::DeviceId(), id);

    // A new folder has no stored id to find.
    TempFolder other;
    Prefs::Open(other / "prefs.json");
    EXPECT_NE(DeviceInfo::DeviceId(), id);
}

}  // namespace
}  // namespace engine
