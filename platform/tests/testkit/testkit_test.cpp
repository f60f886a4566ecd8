// The test helpers' folders: reachable by a child dropped to an ordinary
// user even when the clone lies in a folder private to its owner.
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"

TEST(Testkit, TestFoldersLeaveAPrivateWorkingFolder)
{
    const testkit::fs::path old = testkit::fs::current_path();
    testkit::TempDir outer("/tmp", "private");
    testkit::fs::create_directory(outer.path() / "work");
    testkit::fs::permissions(outer.path(), testkit::fs::perms::owner_all);   // mode 700

    testkit::fs::current_path(outer.path() / "work");
    const testkit::fs::path inside = testkit::reachable_base();
    testkit::fs::current_path(old);
    EXPECT_EQ(inside, testkit::fs::path("/tmp"));

    testkit::fs::permissions(outer.path(), testkit::fs::perms::all);
    testkit::fs::current_path(outer.path() / "work");
    const testkit::fs::path open = testkit::reachable_base();
    testkit::fs::current_path(old);
    EXPECT_EQ(open, outer.path() / "work");
}
