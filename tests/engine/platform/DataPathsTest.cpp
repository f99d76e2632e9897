/*
 * Checks where the program keeps its data, that the data folder is closed to other users, and that
 * two locks cannot hold one folder. The path given to SetData is shared by the whole process, so a
 * test that asks for Data or Cache sets it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/DataPaths.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(DataPaths, TheDataFolderIsPrivateAndTheCacheLiesInIt) {
    TempFolder folder;
    DataPaths::SetData(folder / "nested/data");
    struct stat info {};
    ASSERT_EQ(::stat(DataPaths::Data().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(DataPaths::Cache(), folder / "nested/data/cache");
    EXPECT_TRUE(std::filesystem::is_directory(DataPaths::Cache()));
}

TEST(DataPaths, AFolderMadeBeforehandBecomesPrivateOnFirstUse) {
    TempFolder folder;
    const auto data = folder / "made-before";
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);  // whatever the umask
    DataPaths::SetData(data);
    struct stat info {};
    ASSERT_EQ(::stat(DataPaths::Data().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DataPaths, PackagedDataLiesBesideTheProgramWhateverTheWorkingFolder) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    // For a program at /x/bin/tests, two steps up give /x, so /x/share/milktea is expected.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(DataPaths::Packaged(),
              (program.parent_path().parent_path() / "share/milktea").lexically_normal());
    std::filesystem::current_path(before);
}

TEST(DataPaths, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    TempFolder folder;
    {
        // The inner block ends the first lock's life before the last check tries again.
        const DataFolderLock first(folder.Path());
        ASSERT_TRUE(first.Held()) << first.Error();
        const DataFolderLock second(folder.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_NE(second.Error().find("in use by another copy"), std::string::npos) << second.Error();
    }
    EXPECT_TRUE(DataFolderLock(folder.Path()).Held());
}

}  // namespace
}  // namespace engine
