// The bubble sort of table rows, which also swaps equal neighbours, and the path joins.

#include <gtest/gtest.h>

#include "framework/FileSystem.h"
#include "framework/Utils.h"

namespace {

// Checks the row sort and the path helpers on small literal inputs. Each row carries an id beside
// its sort value, so the result shows which row went where.
TEST(UtilsTest, RowsSortByTheirNumberAndEqualNeighboursChangePlaces) {
    using Row = std::map<std::string, ServerValue>;
    // Text, integer and fraction are compared as numbers: 10, 20, 30 gives the ids 2, 3, 1.
    std::vector<Row> rows = {
        {{"money", "30"}, {"id", 1}}, {{"money", 10}, {"id", 2}}, {{"money", 20.0}, {"id", 3}}};
    Utils::CompareTo(rows, "money");
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) ids.push_back(ExtendUtil::ToInt(row.at("id")));
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));

    std::vector<Row> equal = {{{"money", 5}, {"id", 1}}, {{"money", 5}, {"id", 2}}};
    Utils::CompareTo(equal, "money");
    // The sort is not stable, so callers can't rely on ties keeping their order.
    EXPECT_EQ(ExtendUtil::ToInt(equal[0].at("id")), 2);
}

TEST(UtilsTest, PathJoins) {
    // The flag decides the final separator: false also removes one that was passed in.
    EXPECT_EQ(FileSystem::CombineDirs(false, {"a", "b/"}), "a/b");
    EXPECT_EQ(FileSystem::CombineDirs(true, {"a", "b"}), "a/b/");
    EXPECT_EQ(FileSystem::CombinePaths({"a\\b", "c"}), "a/b/c");
    EXPECT_EQ(FileSystem::CombinePaths({}), "");
    // One leading separator goes, not the whole run.
    EXPECT_EQ(FileSystem::RemoveStartPathSeparator("//a"), "/a");
    EXPECT_EQ(FileSystem::RemoveEndPathSeparator("a\\"), "a");
}

}  // namespace
