// The one reader of the controller data files: a block laid out by hand
// (rows running over two records, a repeat count, commas), read through
// records in memory and through a pulled source alike, and the blocks it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/control/act_in_file.h"

namespace {

// L = 1 mode, n_s = 2 sensors, n_m = 2 actuators, n_q = 0, n_n = 3.
std::vector<std::string> block_records()
{
    // Words 6 to 10 of the header are the five sizes 1, 2, 2, 0, 3 and word 13 is the delay, which
    // already stands on the second record. The tests below address records by their index here (0
    // is the title), so inserting or removing one shifts those numbers.
    return {
        "AMD_1",
        "header",
        "1 1 1 1 0 1 2 2 0 3 0 1",
        "0.035, 0.05",   // the header runs over two records
        "modes", "4",
        "reduced", "0.5 -0.25",
        "directions", "1 0", "0 1", "2*0",
        "state gain", "1 2", "3", "4 5 6",   // row 1 over two records
        "displacement gain", "7 8", "9 10",
        "velocity gain", "11,12", "13 14",
        "sensors", "2 3", "1 1", "3 3",
        "actuators", "2 3", "1 2", "1 1",
        "0 0", "7 8", "1 1", "1 2", "1.0 2.0", "0 0",
    };
}

TEST(ActInFile, BlockReadsLikeTheListDirectedReads)
{
    const std::vector<std::string> r = block_records();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "records" : "source");
        dyn::ActBlock b;
        std::string why;
        std::size_t at = 0;
        int status = -1;
        if (way == 0) {
            // The extra record shows where reading stops: at must end on 36, the index of "next
            // block", without consuming it.
            std::vector<std::string> with_next = r;
            with_next.push_back("next block");
            status = dyn::READ_ACT_BLOCK(with_next, at, with_next.size(), nullptr, b, why);
            EXPECT_EQ(at, r.size());
        } else {
            std::size_t p = 0;
            status = dyn::READ_ACT_BLOCK(
                [&](std::string& s) {
                    // Returning false ends the source; p counts the records handed over, so a read
                    // beyond the block's end would show up.
                    if (p >= r.size()) return false;
                    s = r[p++];
                    return true;
                },
                nullptr, b, why);
            EXPECT_EQ(p, r.size());   // no record asked for beyond the block
        }
        ASSERT_EQ(status, dyn::ACT_BLOCK_READ) << why;
        EXPECT_EQ(b.title, "AMD_1");
        EXPECT_EQ(b.records, r);
        // The two marks form a half-open range: records 2 and 3 are the header, and 4 is the first
        // record behind it.
        EXPECT_EQ(b.header_first, 2u);
        EXPECT_EQ(b.header_end, 4u);
        EXPECT_EQ(b.header_words[12], "0.035");
        EXPECT_DOUBLE_EQ(b.delay, 0.035);
        EXPECT_DOUBLE_EQ(b.real2, 0.05);
        EXPECT_EQ(b.dims(), (std::array<int32_t, 5>{1, 2, 2, 0, 3}));
        EXPECT_EQ(b.modes, std::vector<int32_t>{4});
        // "2*0" supplies the last two zeros.
        EXPECT_EQ(b.directions, (std::vector<double>{1, 0, 0, 1, 0, 0}));
        // The first row of three takes "1 2" and goes on to the next record for 3; the second row
        // then starts on a record of its own.
        EXPECT_EQ(b.state_gain, (std::vector<double>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(b.vel_gain, (std::vector<double>{11, 12, 13, 14}));
        EXPECT_EQ(b.sensors, (std::vector<int32_t>{2, 3, 1, 1, 3, 3}));
        EXPECT_EQ(b.codes, (std::vector<int32_t>{7, 8}));
        EXPECT_EQ(b.order, (std::vector<double>{1.0, 2.0}));
        EXPECT_EQ(b.section_headings.size(), 8u);
        EXPECT_EQ(b.section_headings[3], "state");   // a bare text ends at its blank
    }
}

TEST(ActInFile, BlocksThatCannotRunAreRefused)
{
    // fits equals the block's sizes exactly, so a size at its maximum is accepted; narrow allows 1
    // where the block has 2.
    const std::array<int32_t, 5> fits = {1, 2, 2, 0, 3}, narrow = {1, 1, 2, 0, 3};
    struct Case { const char* what; int drop_from; int record; std::string text; const std::array<int32_t, 5>* maxima; int status; };
    // Index 13 is the first gain row, 23 the first sensor pair, 7 the "reduced" values and 2 the
    // header. Cutting at 30 keeps everything through "actuators" and drops the last six records.
    // Values that do not parse, and "nan", which is not finite, give SHORT; a negative size gives
    // SIZES even with no maxima passed.
    const Case cases[] = {
        {"complete", -1, -1, "", &fits, dyn::ACT_BLOCK_READ},
        {"runs short", 30, -1, "", nullptr, dyn::ACT_BLOCK_SHORT},
        {"a letter in a gain", -1, 13, "1 x", nullptr, dyn::ACT_BLOCK_SHORT},
        {"a real as a sensor node", -1, 23, "2.5 3", nullptr, dyn::ACT_BLOCK_SHORT},
        {"not finite", -1, 7, "nan 1", nullptr, dyn::ACT_BLOCK_SHORT},
        {"negative size", -1, 2, "1 1 1 1 0 1 -2 2 0 3 0 1", nullptr, dyn::ACT_BLOCK_SIZES},
        {"beyond the maxima", -1, -1, "", &narrow, dyn::ACT_BLOCK_SIZES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> r = block_records();
        if (c.drop_from >= 0) r.resize(std::size_t(c.drop_from));
        if (c.record >= 0) r[std::size_t(c.record)] = c.text;
        dyn::ActBlock b;
        std::string why;
        std::size_t at = 0;
        EXPECT_EQ(dyn::READ_ACT_BLOCK(r, at, r.size(), c.maxima, b, why), c.status);
        // A refused block leaves at where it was, and only a complete one moves it forward.
        EXPECT_EQ(at, c.status == dyn::ACT_BLOCK_READ ? r.size() : 0u);
        EXPECT_EQ(why.empty(), c.status == dyn::ACT_BLOCK_READ);
    }
}

TEST(ActInFile, TrailerCounts)
{
    struct Case { std::vector<std::string> lines; int status; int32_t count; int32_t first_max; };
    // A heading before the count is passed over. The lone line of maxima in the last case is not
    // taken as a count, though it begins with a number.
    const Case cases[] = {
        {{"Management Information", " 2", " 3 4 2 0 6"}, 0, 2, 3},
        {{"2", "3 4"}, 3, 2, 0},            // maxima short: the count is kept
        {{"x", "3 4 2 0 6"}, 3, -1, 0},     // the count does not read
        {{"3 4 2 0 6"}, 3, -1, 0},
    };
    for (const Case& c : cases) {
        dyn::ActTrailerCounts t;
        // The count starts at -1, which none of the lines contains, so finding -1 afterwards means
        // that no count was read.
        t.count = -1;
        EXPECT_EQ(dyn::READ_ACT_TRAILER_COUNTS(c.lines, t), c.status);
        EXPECT_EQ(t.count, c.count);
        EXPECT_EQ(t.maxima[0], c.first_max);
    }
}

}  // namespace
