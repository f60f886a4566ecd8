// The case kept for the next run of the case manager and the case's folder
// made the current one.
#include "casehub/app/logic/recent_case.h"

#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace casehub::app;
namespace fs = std::filesystem;

TEST(RecentCase, TheFileLiesUnderTheUsersConfigurationFolder)
{
    testkit::EnvGuard env{"XDG_CONFIG_HOME", "HOME"};
    struct Case {
        const char* config;
        const char* home;
        const char* file;
    };
    // nullptr means the variable is unset. XDG_CONFIG_HOME wins over HOME, HOME gets .config
    // added, and with neither the name is empty, which write_last_case refuses.
    const Case cases[] = {
        {"/c", "/h", "/c/vardo/casehub-last-case"},
        {nullptr, "/h", "/h/.config/vardo/casehub-last-case"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Both variables are set or cleared in each round, so no value from the row before or from
        // the user's own session leaks in.
        if (c.config) testkit::EnvGuard::set("XDG_CONFIG_HOME", c.config);
        else unsetenv("XDG_CONFIG_HOME");
        if (c.home) testkit::EnvGuard::set("HOME", c.home);
        else unsetenv("HOME");
        EXPECT_EQ(last_case_file(), c.file);
    }
}

TEST(RecentCase, KeptAndReadBackWhileTheCaseExists)
{
    const fs::path dir = testkit::scratch();
    const std::string file = (dir / "config" / "vardo" / "casehub-last-case").string();
    EXPECT_EQ(read_last_case(file), "");   // nothing kept yet
    const fs::path ctl = dir / "case" / "a.ctl";
    fs::create_directories(ctl.parent_path());
    testkit::write_file(ctl, "       0\n");
    ASSERT_TRUE(write_last_case(file, ctl.string()));
    EXPECT_EQ(read_last_case(file), ctl.string());
    // The kept file still holds the path; the empty answer below comes from the case itself being
    // gone.
    fs::remove(ctl);
    EXPECT_EQ(read_last_case(file), "");   // a case since removed is not proposed
    EXPECT_FALSE(write_last_case("", ctl.string()));
}

TEST(RecentCase, TheCaseFolderBecomesTheCurrentFolder)
{
    const fs::path before = fs::current_path();
    const fs::path dir = testkit::scratch();
    fs::create_directory(dir / "b");
    // b.ctl is not created: the folder alone decides. The failed attempt below leaves the process
    // in b, so a wrong path does not move it.
    EXPECT_TRUE(enter_case_folder((dir / "b" / "b.ctl").string()));
    EXPECT_EQ(fs::current_path(), dir / "b");
    EXPECT_FALSE(enter_case_folder((dir / "missing" / "m.ctl").string()));
    EXPECT_EQ(fs::current_path(), dir / "b");
    fs::current_path(before);
}
