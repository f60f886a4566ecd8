// The display log: silent while unit 76 is closed, one record per line once
// it is open.
#include <gtest/gtest.h>

#include <string>

#include "display/display_log.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

using namespace dyn::disp;

TEST(DisplayLog, SilentUntilOpenedThenOneLineEach)
{
    const auto dir = testkit::scratch();
    ASSERT_FALSE(recio::opened(DISPLAY_LOG_UNIT));
    log_line(" nothing to write to");
    EXPECT_FALSE(recio::opened(DISPLAY_LOG_UNIT));

    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(DISPLAY_LOG_UNIT, (dir / "DAMMY.dat").string(), o);
    log_line(" 構造用データ（部材）が不足している");
    log_line("name.dat", "--  Now this file was opened.");
    recio::close(DISPLAY_LOG_UNIT);
    const auto lines = testkit::lines_of(testkit::read_file(dir / "DAMMY.dat"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(" 構造用データ（部材）が不足している"));   // CP932 bytes as they stand
    EXPECT_EQ(lines[1], "name.dat--  Now this file was opened.");
}
