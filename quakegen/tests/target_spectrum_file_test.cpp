// The target spectrum file: its columns as written (four decimals, a
// title cut to 30 bytes, a wide ordinate kept apart from its period), the two-call read
// with the header spread over lines, and the files refused with every
// output unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "quakegen/core/target_spectrum_file.h"

namespace {

// Checks the target spectrum writer and its two-call reader against files in the test scratch
// directory. The writer's output is compared line by line as raw text and then read back, so
// columns and values are tested separately. Hand-written texts cover the looser layout that the
// reader accepts and the files it refuses. The reading tests start from a struct filled with
// marker values, which shows whether a call touched an output.
std::vector<std::string> file_lines(const std::string& path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct Read {
    // -9 is none of the statuses or counts used here (0, 1, -1), so finding it afterwards means
    // the reader never stored a value.
    int status = -9, quantity = -9, N = -9;
    // Twenty places exceed the largest N read here, 3, which leaves marked entries behind the last
    // point to reveal an overrun.
    std::vector<float> ordinates = std::vector<float>(20, -1.0f), periods = std::vector<float>(20, -1.0f);
    float first = -1.0f, last = -1.0f, tb = -1.0f, tc = -1.0f, td = -1.0f;
    std::string comment = "old", title = "old";
    // The first call; the second when the first succeeded.
    void from(const std::string& path)
    {
        // Status is both request and result: 0 asks for the first call, 1 for the second, and each
        // must come back as 0.
        status = 0;
        qg::READ_TARGET_SPECTRUM(status, path, int(path.size()), quantity, N, Vec1<float>(ordinates),
                                 Vec1<float>(periods), first, last, comment, title, tb, tc, td);
        if (status != 0) return;
        status = 1;
        qg::READ_TARGET_SPECTRUM(status, path, int(path.size()), quantity, N, Vec1<float>(ordinates),
                                 Vec1<float>(periods), first, last, comment, title, tb, tc, td);
    }
};

}  // namespace

TEST(TargetSpectrumFile, WrittenColumnsAndReadBack)
{
    const std::string path = (testkit::scratch() / "target.dat").string();
    const float periods[] = {0.12345f, 0.5f, 5.0f}, values[] = {250.0f, 12000000.0f, 30.5f};
    // Starts at 1 so that the 0 asserted below has to come from the writer.
    int status = 1;
    qg::WRITE_TARGET_SPECTRUM(status, path, int(path.size()), 1, 3, Vec1<const float>(values, 3),
                              Vec1<const float>(periods, 3), "design level 2", "site spectrum of the long title",
                              2.5f, 12.0f, 40.0f);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> l = file_lines(path);
    // Stops the test here on a missing or short file, since the lines are indexed next.
    ASSERT_EQ(l.size(), 6u);
    // The title has 31 characters and loses its last; the 14 of the comment are padded with 136
    // blanks to 150.
    EXPECT_EQ(l[0], "site spectrum of the long titl" + std::string("design level 2") + std::string(136, ' '));
    EXPECT_EQ(l[1], "");
    // Five columns of 12: N, quantity, tb, tc, td.
    EXPECT_EQ(l[2], "           3           1      2.5000     12.0000     40.0000");
    EXPECT_EQ(l[3], "      0.1235    250.0000");
    // With four decimals 12000000.0000 takes 13 characters, more than the column of 12; two
    // decimals leave one blank before it.
    EXPECT_EQ(l[4], "      0.5000 12000000.00");   // 10 million and more: fewer decimals, apart
    EXPECT_EQ(l[5], "      5.0000     30.5000");

    Read r;
    r.from(path);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.N, 3);
    EXPECT_EQ(r.quantity, 1);
    EXPECT_EQ(r.title, "site spectrum of the long titl");
    EXPECT_EQ(r.comment, "design level 2" + std::string(136, ' '));
    EXPECT_EQ(r.tb, 2.5f);
    EXPECT_EQ(r.tc, 12.0f);
    EXPECT_EQ(r.td, 40.0f);
    // The file holds the rounded 0.1235, not the 0.12345 that was passed in.
    EXPECT_FLOAT_EQ(r.periods[0], 0.1235f);
    EXPECT_EQ(r.ordinates[1], 12000000.0f);
    EXPECT_EQ(r.first, r.periods[0]);
    EXPECT_EQ(r.last, 5.0f);
    EXPECT_EQ(r.ordinates[3], -1.0f);   // nothing beyond N
}

TEST(TargetSpectrumFile, FreeFormAfterTheFirstLine)
{
    const std::string path = (testkit::scratch() / "free.dat").string();
    // Header values may be split by commas, blanks or empty lines: N 2, quantity 2, tb 1, tc 2, td
    // 0. Whatever follows the second value of a row, "note" or 9, is ignored.
    std::ofstream(path) << "short\n\n 2, 2\n\n 1.0 2.0\n  0\n0.1 20 note\n1.0,35.5,9\n";
    Read r;
    r.from(path);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.N, 2);
    EXPECT_EQ(r.quantity, 2);
    EXPECT_EQ(r.title, "short" + std::string(25, ' '));
    EXPECT_EQ(r.comment, std::string(150, ' '));
    EXPECT_EQ(r.tb, 1.0f);
    // A td of 0 is accepted although it lies below tc.
    EXPECT_EQ(r.td, 0.0f);
    EXPECT_EQ(r.periods[1], 1.0f);
    EXPECT_EQ(r.ordinates[1], 35.5f);
}

TEST(TargetSpectrumFile, RefusedFilesChangeNothing)
{
    const std::string path = (testkit::scratch() / "bad.dat").string();
    struct Case { const char* what; const char* text; };
    // After the title line, "2 1 1 2 3" means two points of quantity 1 with times 1, 2 and 3.
    // "ends early" promises three rows and holds two.
    const Case cases[] = {
        {"no file", nullptr},
        {"ends early", "t\n\n 3 1 1 2 3\n 0.1 100\n 0.2 200\n"},
        {"a value not a number", "t\n\n 2 1 1 2 3\n 0.1 100\n 0.2 abc\n"},
        {"no points", "t\n\n 0 1 1 2 3\n"},
        {"equal periods", "t\n\n 2 1 1 2 3\n 0.5 100\n 0.5 200\n"},
        {"a period of 0", "t\n\n 2 1 1 2 3\n 0 100\n 0.5 200\n"},
        {"an ordinate of 0", "t\n\n 2 1 1 2 3\n 0.1 100\n 0.5 0\n"},
        {"no header", "t\n"},
        // Envelope times out of order or past a day, ordinates past the
        // reals the fitting can square and sum, values that are no numbers.
        {"tb 0", "t\n\n 2 1 0 2 3\n 0.1 100\n 0.5 200\n"},
        {"tc before tb", "t\n\n 2 1 3 2 4\n 0.1 100\n 0.5 200\n"},
        {"td at tc", "t\n\n 2 1 1 2 2\n 0.1 100\n 0.5 200\n"},
        {"envelope times of 1e30", "t\n\n 2 1 1e30 1e30 1e30\n 0.1 100\n 0.5 200\n"},
        {"tb of nan", "t\n\n 2 1 nan 2 3\n 0.1 100\n 0.5 200\n"},
        {"an ordinate of 1e38", "t\n\n 2 1 1 2 3\n 0.1 1e38\n 0.5 200\n"},
        {"an ordinate of inf", "t\n\n 2 1 1 2 3\n 0.1 100\n 0.5 inf\n"},
        {"a period of 1e30", "t\n\n 2 1 1 2 3\n 0.1 100\n 1e30 200\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the removal, a file left by an earlier run would be found by the "no file" case.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read.
        if (c.text) std::ofstream(path) << c.text;
        Read r;
        r.from(path);
        EXPECT_EQ(r.status, -1);
        // Holds even where the header is valid and only the last row is bad, so N must not be
        // stored before the rows are checked.
        EXPECT_EQ(r.N, -9);
        EXPECT_EQ(r.quantity, -9);
        EXPECT_EQ(r.tb, -1.0f);
        EXPECT_EQ(r.title, "old");
        EXPECT_EQ(r.periods[0], -1.0f);
    }
    // A second call without a first that succeeded.
    Read r;
    // Skips the first call by asking directly for the second; N is still -9 and the path holds the
    // last refused file.
    r.status = 1;
    qg::READ_TARGET_SPECTRUM(r.status, path, int(path.size()), r.quantity, r.N, Vec1<float>(r.ordinates),
                             Vec1<float>(r.periods), r.first, r.last, r.comment, r.title, r.tb, r.tc, r.td);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.periods[0], -1.0f);
}
