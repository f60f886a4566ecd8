// The message log writer every program uses: silent while the log unit is
// closed, one record per call while it is open, silent on a thread that
// holds a QuietLog.
#include <gtest/gtest.h>

#include <thread>

#include "casehub/log_writer.h"
#include "platform/testkit/testkit.h"

TEST(LogWriter, SilentWhileClosedOneRecordPerCallWhileOpen)
{
    recio::close(casehub::LOG_UNIT);
    ASSERT_FALSE(casehub::log_is_open());
    casehub::log_text("lost");   // nothing to write to, nothing created
    casehub::log_format("(A,I4)", " lost:", 1);

    const testkit::TempDir dir;
    recio::OpenOptions options;
    options.status = recio::Status::Replace;
    options.access = recio::Access::Write;
    recio::open(casehub::LOG_UNIT, dir.file("LOG"), options);
    ASSERT_TRUE(casehub::log_is_open());
    casehub::log_text(" text as it stands");
    casehub::log_blank(2);
    casehub::log_format("(A,I4)", " Unstable number:", 3);
    casehub::log_list(7, "label");
    recio::close(casehub::LOG_UNIT);
    EXPECT_FALSE(casehub::log_is_open());

    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(dir.path() / "LOG"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " text as it stands");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], " Unstable number:   3");
    EXPECT_NE(lines[4].find("label"), std::string::npos);
    EXPECT_NE(lines[4].find('7'), std::string::npos);
}

// A QuietLog silences the writers of its own thread while it lives, nested
// ones included, and no other thread's.
TEST(LogWriter, QuietLogSilencesItsThreadWhileItLives)
{
    const testkit::TempDir dir;
    recio::OpenOptions options;
    options.status = recio::Status::Replace;
    options.access = recio::Access::Write;
    recio::open(casehub::LOG_UNIT, dir.file("LOG"), options);
    casehub::log_text(" before");
    {
        const casehub::QuietLog quiet;
        EXPECT_FALSE(casehub::log_is_open());
        casehub::log_text(" quiet");
        {
            const casehub::QuietLog inner;
            casehub::log_format("(A,I4)", " inner:", 1);
        }
        casehub::log_text(" still quiet");
        std::thread other([] { casehub::log_text(" another thread"); });
        other.join();
    }
    EXPECT_TRUE(casehub::log_is_open());
    casehub::log_text(" after");
    recio::close(casehub::LOG_UNIT);
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(dir.path() / "LOG"));
    EXPECT_EQ(lines, (std::vector<std::string>{" before", " another thread", " after"}));
}
