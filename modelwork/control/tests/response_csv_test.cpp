// The frequency-response CSV byte for byte on a small response, its
// continuation records past 150 values, the refusal of a path that cannot
// be written, and the graphs' largest values.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/response_csv.h"
#include "platform/testkit/testkit.h"

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string f16(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%16.6f", v);
    return b;
}

TEST(ResponseCsv, PointsPeriodsAndRows)
{
    mw::FrequencyResponse r;
    r.periods = {1.0, 5.5, 10.0};   // two points, the end period last
    r.rows = {{0.25, 1234.5}, {0.125, -2.0}};
    testkit::TempDir dir;
    const std::string path = dir.file("hw.csv");
    int status = -1;
    mw::WRITE_RESPONSE_CSV(path + "    ", r, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines = lines_of(testkit::read_file(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "TMD&MTMDの周波数応答関数");
    EXPECT_EQ(lines[1], "No.ステップ,ω,骨組|Hω|,TMD1|Hω|,    2");
    EXPECT_EQ(lines[2], "         1," + f16(1.0) + "," + f16(0.25) + "," + f16(0.125));
    EXPECT_EQ(lines[3], "         2," + f16(5.5) + "," + f16(1234.5) + "," + f16(-2.0));
    EXPECT_EQ(f16(5.5), "        5.500000");
}

TEST(ResponseCsv, MoreThan150ValuesContinueOnTheNextRecord)
{
    // An MTMD of 149 dampers: the period and 150 rows are 151 values a point.
    mw::FrequencyResponse r;
    r.periods = {2.0, 3.0};
    r.rows.assign(150, std::vector<double>{0.5});
    testkit::TempDir dir;
    int status = -1;
    mw::WRITE_RESPONSE_CSV(dir.file("wide.csv"), r, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines = lines_of(testkit::read_file(dir.file("wide.csv")));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 5), "  150");
    EXPECT_EQ(lines[2].size(), 10u + 150u * 17u);
    EXPECT_EQ(lines[2].substr(0, 27), "         1," + f16(2.0));
    EXPECT_EQ(lines[3], "," + f16(0.5));
}

TEST(ResponseCsv, AFileThatCannotBeWrittenIsReported)
{
    testkit::TempDir dir;
    mw::FrequencyResponse r;
    r.periods = {1.0, 2.0};
    r.rows = {{1.0}, {2.0}};
    int status = -1;
    mw::WRITE_RESPONSE_CSV(dir.file("no/such/folder/hw.csv"), r, status);
    EXPECT_EQ(status, 1);
    mw::WRITE_RESPONSE_CSV("   ", r, status);
    EXPECT_EQ(status, 1);
}

TEST(ResponseGraphs, LargestValues)
{
    const std::vector<std::vector<double>> rows = {{-9.0, 1.0}, {0.5, -3.0}, {2.0, 0.0}};
    float m = -1;
    mw::MAX_ABS(m, rows[0], 2);
    EXPECT_EQ(m, 9.0f);
    mw::MAX_ABS(m, rows[0], 0);
    EXPECT_EQ(m, 0.0f);
    mw::MAX_ABS(m, rows[1], 5);   // a count beyond the values reads no further
    EXPECT_EQ(m, 3.0f);
    mw::MAX_ABS_AFTER_FIRST_ROW(m, rows);
    EXPECT_EQ(m, 3.0f);
    mw::MAX_ABS_AFTER_FIRST_ROW(m, {{5.0}});
    EXPECT_EQ(m, 0.0f);
}

}  // namespace
