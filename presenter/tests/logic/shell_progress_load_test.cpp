// The progress dialog's loop: each step read once and in order, the end of
// the file, a cancel, and the ten chunks of the fibre files.
#include <gtest/gtest.h>

#include <vector>

#include "presenter/shell/progress_load.h"

namespace {

using namespace dynview;

struct Recorder {
    std::vector<int> reads;    // step indices read
    std::vector<int> bars;
    int closes = 0;
    int passed = 0;
    int file_steps = 1000;     // the file ends after this many
    int cancel_after = -1;     // the user closes the dialog after this many passes

    StepReader reader()
    {
        return [this](int& status, int index) {
            if (status == -1) {
                ++closes;
                return;
            }
            if (index >= file_steps) {
                status = -1;
                return;
            }
            reads.push_back(index);
        };
    }
    ProgressHooks hooks()
    {
        return {[this](int p) { bars.push_back(p); }, [this] { ++passed; },
                [this] { return cancel_after >= 0 && passed >= cancel_after; }};
    }
};

TEST(ProgressLoad, EachStepOnceInOrderThenClosed)
{
    Recorder r;
    EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), 100);
    ASSERT_EQ(r.reads.size(), 100u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(r.reads[i], i);
    EXPECT_EQ(r.closes, 1);
    EXPECT_EQ(r.bars.front(), 0);
    EXPECT_EQ(r.bars[30], 30);
    EXPECT_EQ(r.bars.back(), 100);
    EXPECT_EQ(r.passed, 99);    // one message let through between steps
}

TEST(ProgressLoad, ShortFileAndNothingToRead)
{
    Recorder r;
    r.file_steps = 40;
    EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), 40);
    EXPECT_EQ(r.closes, 1);
    Recorder none;
    EXPECT_EQ(RunStepLoad(0, none.reader(), none.hooks()), 0);
    EXPECT_TRUE(none.reads.empty());
    EXPECT_EQ(none.closes, 1);
    EXPECT_EQ(none.bars, std::vector<int>{100});
}

TEST(ProgressLoad, CancelAtStepKLeavesKStepsAndNoneBeyond)
{
    for (int k : {1, 30, 99}) {
        Recorder r;
        r.cancel_after = k;
        EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), k);
        EXPECT_EQ(int(r.reads.size()), k);   // no step read that is not counted
        EXPECT_EQ(r.closes, 1);
        EXPECT_EQ(r.bars.back(), 100);
    }
}

TEST(ProgressLoad, TenChunksCoverTheValues)
{
    // 95 values: chunks of 19 + 1 from 1, 21, 41, 61; the fifth meets the end.
    std::vector<int> firsts;
    std::vector<int> bars;
    int closes = 0;
    const ChunkReader read = [&](int& status, int first, int length) {
        if (status == -1) {
            ++closes;
            return;
        }
        EXPECT_EQ(length, 19);
        firsts.push_back(first);
        status = first + length > 95 ? -1 : 0;
    };
    int passed = 0;
    RunChunkLoad(95, read, {[&](int p) { bars.push_back(p); }, [&] { ++passed; }, [] { return false; }});
    EXPECT_EQ(firsts, (std::vector<int>{1, 21, 41, 61, 81}));
    EXPECT_EQ(bars, (std::vector<int>{0, 20, 40, 60, 100}));
    EXPECT_EQ(closes, 1);
}

TEST(ProgressLoad, KindsTheirCommandsAndCounting)
{
    struct Case { int kind, command; bool counted, chunked; };
    const Case cases[] = {{0, 1031, true, false}, {1, 1030, false, false}, {4, 1034, true, false},
                          {8, 1039, false, false}, {9, 1041, true, false}, {11, 1043, false, true}};
    for (const Case& c : cases) {
        const ProgressKind* k = FindProgressKind(c.kind);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->command, c.command);
        EXPECT_EQ(k->counted, c.counted);
        EXPECT_EQ(k->chunked, c.chunked);
    }
    EXPECT_EQ(FindProgressKind(12), nullptr);
}

}  // namespace
