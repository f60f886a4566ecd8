// The two sets of display arrays: what the windows draw changes only when
// the window thread takes a driver call's arrays over, and an array the
// windows ask for reaches the worker only at the next driver call.
#include <gtest/gtest.h>

#include "statsolve/app/logic/display_buffers.h"

namespace {

using namespace statsolve::app;

TEST(DisplayBuffers, AllocatedOnceSizedByTheModel)
{
    StaticDisplayBuffers b;
    EXPECT_EQ(b.shown().disp_on, 0);
    ASSERT_TRUE(b.allocate_displacements(6));
    ASSERT_TRUE(b.allocate_member_results(4));
    EXPECT_EQ(b.shown().disp.size(), 18u);   // 3 per node
    EXPECT_EQ(b.shown().ratio.size(), 20u);  // 5 per member
    EXPECT_EQ(b.shown().state.size(), 20u);
    EXPECT_EQ(b.shown().kind.size(), 4u);    // 1 per member
    EXPECT_EQ(b.shown().force_on, 0);
    // Asked again (another window, another model count): kept as it is.
    ASSERT_TRUE(b.allocate_displacements(100));
    EXPECT_EQ(b.shown().disp.size(), 18u);
}

TEST(DisplayBuffers, WorkerArraysReachTheWindowsOnlyWhenTakenOver)
{
    StaticDisplayBuffers b;
    DisplayArrays work;
    ASSERT_TRUE(b.allocate_displacements(2));
    b.arm(work);
    ASSERT_EQ(work.disp_on, 1);
    ASSERT_EQ(work.disp.size(), 6u);
    ASSERT_NE(work.disp.data(), b.shown().disp.data());   // two sets

    // The worker writes its step; the windows still show the old one.
    for (std::size_t i = 0; i < work.disp.size(); ++i) work.disp[i] = float(i + 1);
    EXPECT_EQ(b.shown().disp[5], 0.0f);
    // Member arrays asked for while the worker computes do not reach it.
    ASSERT_TRUE(b.allocate_member_results(1));
    EXPECT_EQ(work.member_on, 0);
    b.take_over(work);
    EXPECT_EQ(b.shown().disp[5], 6.0f);
    EXPECT_EQ(b.shown().member_on, 1);

    // At the next call the worker gets them, starting from what is shown;
    // a position the driver leaves alone keeps its value through the copy.
    b.arm(work);
    ASSERT_EQ(work.member_on, 1);
    ASSERT_EQ(work.ratio.size(), 5u);
    work.ratio[0] = 0.5f;
    b.take_over(work);
    EXPECT_EQ(b.shown().ratio[0], 0.5f);
    work.ratio[1] = 0.25f;
    b.take_over(work);
    EXPECT_EQ(b.shown().ratio[0], 0.5f);
    EXPECT_EQ(b.shown().ratio[1], 0.25f);
}

TEST(DisplayBuffers, TheDriversViewCoversTheWorkersArrays)
{
    StaticDisplayBuffers b;
    DisplayArrays work;
    ASSERT_TRUE(b.allocate_nodal_vectors(3));
    ASSERT_TRUE(b.allocate_member_results(2));
    b.arm(work);
    const statsolve::StaticDisplays v = work.view();
    EXPECT_EQ(v.disp_on, 0);
    EXPECT_EQ(v.force_on, 1);
    EXPECT_EQ(v.force.size(), 9u);
    EXPECT_EQ(v.force.data(), work.force.data());
    EXPECT_EQ(v.member_on, 1);
    EXPECT_EQ(v.state.size(), 10u);
    EXPECT_EQ(v.kind.size(), 2u);
}

}  // namespace
