// The spring model file: the record writer's lines counted by hand, the
// reader taking back what it wrote and what a hand-laid file holds, and
// each way a file fails to read.
#include "casehub/ro_model_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/recio/recio.h"
#include "test_util.h"

using namespace casehub;
using namespace casehub_test;

namespace {

constexpr int UNIT = 72;

void open_read(const fs::path& path)
{
    recio::open(UNIT, path.string(), {.status = recio::Status::Old, .access = recio::Access::Read});
}

// Model m's value i (1..27): exact in binary and in 5 decimals.
float value(int m, int i) { return static_cast<float>(m * 100 + i) + 0.25f * static_cast<float>(i % 4); }

}  // namespace

TEST(RoModelFile, WrittenModelsReadBackValueForValue)
{
    TempDir dir;
    const fs::path path = dir.path() / "romodl.dat";
    recio::open(UNIT, path.string(), {.status = recio::Status::Replace, .access = recio::Access::Write});
    WRITE_RO_MODEL_COUNT(UNIT, 2);
    for (int m = 1; m <= 2; ++m) {
        std::array<float, RO_MODEL_VALUES> v{};
        for (int i = 1; i <= RO_MODEL_VALUES; ++i) v[std::size_t(i - 1)] = value(m, i);
        WRITE_RO_MODEL(UNIT, v);
    }
    recio::close(UNIT);

    // A count line and per model 3 + 4 x 6 values of 15 columns.
    const auto lines = lines_of(read_file(path));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "       2");
    EXPECT_EQ(lines[1], "      101.25000      102.50000      103.75000");
    EXPECT_EQ(lines[2].size(), 90u);
    EXPECT_EQ(lines[2].substr(0, 15), "      104.00000");

    open_read(path);
    std::int32_t count = -1;
    int status = -1;
    READ_RO_MODEL_COUNT(UNIT, count, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(count, 2);
    for (int m = 1; m <= 2; ++m) {
        RoModelValues v{};
        READ_RO_MODEL(UNIT, v, status);
        ASSERT_EQ(status, 0);
        for (int i = 1; i <= RO_MODEL_VALUES; ++i) EXPECT_EQ(v[std::size_t(i - 1)], value(m, i)) << m << " " << i;
    }
    RoModelValues past{};
    READ_RO_MODEL(UNIT, past, status);
    EXPECT_EQ(status, 2);
    recio::close(UNIT);
}

TEST(RoModelFile, ModelsRunOverAnyLinesAndFailuresAreTold)
{
    const std::string all27 = [] {
        std::string s;
        for (int i = 1; i <= RO_MODEL_VALUES; ++i) s += std::to_string(i) + (i % 5 == 0 ? "\n" : " ");
        return s + "\n";
    }();
    struct Case {
        const char* name;
        std::string text;
        int count_status;
        std::int32_t count;
        int model_status;
        double v27;   // the model's last value when it reads
    };
    const Case cases[] = {
        {"five values a line", "1\n" + all27, 0, 1, 0, 27.0},
        // Each entry starts on a new line: what follows the count is dropped.
        {"values on the count's line", "1, " + all27, 0, 1, 2, 0.0},
        {"all on one line after the count", "1\n" + std::string(26 * 2, ' ') + "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -2.5\n",
         0, 1, 0, -2.5},
        {"negative count is the caller's", "-3\n", 0, -3, 2, 0.0},
        {"empty file", "", 2, 0, 2, 0.0},
        {"text for the count", "x\n", 1, 0, 2, 0.0},
        {"ends inside the model", "1\n1 2 3\n4 5 6\n", 0, 1, 2, 0.0},
        {"malformed value", "1\n1 2 y 4\n", 0, 1, 1, 0.0},
        {"not a finite real", "1\n" + std::string("1 2 nan ") + all27.substr(6), 0, 1, 3, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir.path() / "romodl.dat";
        write_file(path, c.text);
        open_read(path);
        std::int32_t count = 0;
        int status = -1;
        READ_RO_MODEL_COUNT(UNIT, count, status);
        EXPECT_EQ(status, c.count_status);
        EXPECT_EQ(count, c.count);
        if (status == 0) {
            RoModelValues v{};
            v.fill(-9.0);
            READ_RO_MODEL(UNIT, v, status);
            EXPECT_EQ(status, c.model_status);
            EXPECT_EQ(v[26], status == 0 ? c.v27 : -9.0);
        }
        recio::close(UNIT);
    }
    // A unit nobody opened.
    std::int32_t count = 7;
    int status = -1;
    READ_RO_MODEL_COUNT(UNIT, count, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(count, 7);
}
