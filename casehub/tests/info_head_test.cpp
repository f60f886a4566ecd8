// The head of the information file: record 1's defaults as a table, the
// labels and heights of a head written here, refusals and a short file.
#include "casehub/info_head.h"

#include <gtest/gtest.h>

#include "platform/recio/recio.h"
#include "test_util.h"

using namespace casehub;
using namespace casehub_test;

namespace {

constexpr int UNIT = 29;

InfoHead read_head(const std::string& text, bool labels)
{
    TempDir dir;
    const auto path = dir.path() / "info.dat";
    write_file(path, text);
    recio::open(UNIT, path.string(), {.status = recio::Status::Old, .access = recio::Access::Read});
    InfoHead h;
    try {
        read_info_counts(UNIT, h);
        if (labels) read_info_labels(UNIT, h);
    } catch (...) {
        recio::try_close(UNIT);
        throw;
    }
    recio::close(UNIT);
    return h;
}

}  // namespace

TEST(InfoHead, CountsTakeTheirDefaults)
{
    struct Case {
        const char* record;
        int storeys, y_lines, x_lines, levels, x_spans, y_spans, plane;
    };
    const Case cases[] = {
        // 3 storeys, 2 and 3 lines, levels and spans given.
        {"3 2 2 3 0 0 4 2 1", 3, 2, 3, 4, 2, 1, 0},
        // No levels: storeys + 1; no spans: lines less one.
        {"3 2 2 3 0 0 0 0 0", 3, 2, 3, 4, 2, 1, 0},
        // No lines in either set: one each, no spans, levels storeys + 1.
        {"2 2 0 0 0 0 7 0 0", 2, 1, 1, 3, 0, 0, 0},
        // Lines in X only: a plane frame in X; the Y spans come to none.
        {"2 2 1 4 0 0 5 3 0", 2, 1, 4, 3, 3, 0, 1},
        // Lines in Y only.
        {"1 2 3 1 0 0 2 0 2", 1, 3, 1, 2, 0, 2, 2},
        // The model option and the model state may be negative.
        {"1 -1 2 2 0 -3 2 1 1", 1, 2, 2, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const InfoHead h = read_head(std::string(c.record) + "\n", false);
        EXPECT_EQ(h.n_storey, c.storeys);
        EXPECT_EQ(h.n_y_line, c.y_lines);
        EXPECT_EQ(h.n_x_line, c.x_lines);
        EXPECT_EQ(h.n_level, c.levels);
        EXPECT_EQ(h.n_x_span, c.x_spans);
        EXPECT_EQ(h.n_y_span, c.y_spans);
        EXPECT_EQ(h.plane_frame_flag, c.plane);
    }
}

TEST(InfoHead, LabelsHeightsAndSpansFollowTheCounts)
{
    const InfoHead h = read_head("         2         2         2         3         0         0         3         2"
                                 "         1\n"
                                 "  1F\n  2F\n 1FL\n 2FL\n RFL\n  Y1\n  Y2\n  X1\n  X2\n  X3\n"
                                 "350. 400.\n500.\n600. 650.\nnext record\n",
                                 true);
    EXPECT_EQ(h.info_option, 2);
    EXPECT_EQ(h.storey_labels, (std::vector<std::string>{"  1F", "  2F"}));
    EXPECT_EQ(h.level_labels, (std::vector<std::string>{" 1FL", " 2FL", " RFL"}));
    EXPECT_EQ(h.y_line_labels, (std::vector<std::string>{"  Y1", "  Y2"}));
    EXPECT_EQ(h.x_line_labels, (std::vector<std::string>{"  X1", "  X2", "  X3"}));
    EXPECT_EQ(h.storey_heights, (std::vector<float>{350.0f, 400.0f}));
    EXPECT_EQ(h.y_spans, (std::vector<float>{500.0f}));
    EXPECT_EQ(h.x_spans, (std::vector<float>{600.0f, 650.0f}));
}

TEST(InfoHead, NegativeCountsAndShortHeadsAreRefused)
{
    for (const char* text : {"-1 2 2 2 0 0 2 1 1\n",   // storeys
                             "-1 -1 2 2 0 0 2 1 1\n",  // storeys as negative as the model option
                             "1 2 2 2 -4 0 2 1 1\n",   // section parameters
                             "1 2 2 2 0 0 2 1\n"})     // eight values only
        EXPECT_THROW(read_head(text, false), recio::Error) << text;
    // Two storeys named, one label there.
    EXPECT_THROW(read_head("2 2 1 1 0 0 3 0 0\n  1F\n", true), recio::Error);
}

// Counts the file cannot hold are refused by the records, before anything is
// sized for them (a vector of 2 147 483 647 labels is 64 GB), and a height
// that is no number is refused where it stands.
TEST(InfoHead, CountsBeyondTheRecordsAndHeightsThatAreNoNumbersAreRefused)
{
    const std::string labels = "  1F\n 1FL\n RFL\n  Y1\n  X1\n";
    const struct Case { const char* what; std::string text; } cases[] = {
        {"2 147 483 647 storeys", "2147483647 2 1 1 0 0 2 0 0\n" + labels + "350.\n"},
        {"99 999 999 storeys", "99999999 2 1 1 0 0 2 0 0\n" + labels + "350.\n"},
        {"99 999 999 levels", "1 2 2 1 0 0 99999999 0 1\n  1F\n 1FL\n RFL\n  Y1\n  Y2\n  X1\n350.\n500.\n"},
        {"a height for each of 99 999 999 spans",
         "1 2 2 1 0 0 2 99999999 1\n  1F\n 1FL\n RFL\n  Y1\n  Y2\n  X1\n350.\n500.\n"},
        {"a storey height of nan", "1 2 1 1 0 0 2 0 0\n" + labels + "nan\n"},
        {"a storey height of -inf", "1 2 1 1 0 0 2 0 0\n" + labels + "-inf\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read_head(c.text, true);
            ADD_FAILURE() << "read";
        } catch (const recio::Error& e) {
            EXPECT_NE(std::string(e.what()).find("info.dat"), std::string::npos) << e.what();
        }
    }
    // The same head with its one height reads.
    EXPECT_EQ(read_head("1 2 1 1 0 0 2 0 0\n" + labels + "350.\n", true).storey_heights, std::vector<float>{350.0f});
}

// The plane of a model by its information file, and 0 where the file
// tells none.
TEST(InfoHead, ModelPlaneFromTheFile)
{
    TempDir dir;
    struct Case {
        const char* what;
        const char* text;   // nullptr: no file
        int plane;
    };
    const Case cases[] = {
        {"lines in X only: the X-Z plane", "2 2 1 4 0 0 5 3 0\n", 1},
        {"lines in Y only: the Y-Z plane", "1 2 3 1 0 0 2 0 2\n", 2},
        {"lines in both: three-dimensional", "3 2 2 3 0 0 4 2 1\n", 0},
        {"a damaged record 1", "2 2 x 4\n", 0},
        {"an empty file", "", 0},
        {"no file", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.path() / "info.dat";
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (c.text) write_file(path, c.text);
        EXPECT_EQ(model_plane(path.string(), UNIT), c.plane);
        EXPECT_FALSE(recio::opened(UNIT));
    }
}
