// The static horizontal loads of dialog 248: rows from the top node down,
// labelled "%3dFL", storing only the chosen component of the rows' nodes.
#include <gtest/gtest.h>

#include "planemodel/app/logic/horizontal_loads.h"

namespace {

using namespace pm::app;
using pm::PlaneModel;

// n nodes; static load 1 of node k is (10k, 20k, 30k, 1, 2, 3).
PlaneModel model_of(int n)
{
    PlaneModel m;
    m.m.nNodes = n;
    m.m.nodeLoads[0].resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k)
        m.m.nodeLoads[0][static_cast<std::size_t>(k - 1)] = {10.0f * k, 20.0f * k, 30.0f * k, 1, 2, 3};
    return m;
}

TEST(HorizontalLoads, FiveNodesGiveFourRowsFromTheTopDown)
{
    PlaneModel m = model_of(5);
    HorizontalLoads h;
    open_loads(h, m, 5);
    EXPECT_EQ(load_rows(h), 4);
    EXPECT_EQ(h.label[0], "  5FL");
    EXPECT_EQ(h.label[3], "  2FL");
    EXPECT_EQ(h.label[4], "");
    EXPECT_FLOAT_EQ(h.load[0], 50.0f);   // x of node 5
    EXPECT_FLOAT_EQ(h.load[3], 20.0f);   // x of node 2
    EXPECT_FLOAT_EQ(h.load[4], 0.0f);

    // Typed under X, stored with Y chosen: they become the Y loads, and
    // nothing else of any node changes.
    h.load = {};
    h.load[0] = 7.0f, h.load[1] = 8.0f, h.load[2] = 9.0f, h.load[3] = 6.0f;
    h.dirRadio = 1;
    set_loads(h, m);
    EXPECT_EQ(h.direction, 1);
    EXPECT_EQ(h.dirShown, 2);
    const auto& l = m.m.nodeLoads[0];
    EXPECT_FLOAT_EQ(l[4][1], 7.0f);
    EXPECT_FLOAT_EQ(l[1][1], 6.0f);
    EXPECT_FLOAT_EQ(l[0][1], 20.0f);   // the base keeps its load
    for (int k = 1; k <= 5; ++k) {
        const auto& v = l[static_cast<std::size_t>(k - 1)];
        EXPECT_FLOAT_EQ(v[0], 10.0f * k);
        EXPECT_FLOAT_EQ(v[2], 30.0f * k);
        EXPECT_FLOAT_EQ(v[5], 3.0f);
    }
}

TEST(HorizontalLoads, ChangingTheShownDirectionDropsWhatWasTyped)
{
    PlaneModel m = model_of(3);
    HorizontalLoads h;
    open_loads(h, m, 3);
    h.load[0] = 99.0f;
    h.dirRadio = 1;
    change_shown_loads(h, m);
    EXPECT_FLOAT_EQ(h.load[0], 60.0f);   // y of node 3
    EXPECT_FLOAT_EQ(m.m.nodeLoads[0][2][0], 30.0f);
    // The chosen direction survives the next opening; the shown one not.
    open_loads(h, m, 3);
    EXPECT_EQ(h.dirRadio, 1);
    EXPECT_EQ(h.direction, 0);
    EXPECT_FLOAT_EQ(h.load[0], 30.0f);
}

TEST(HorizontalLoads, FiftyNodesReachOnlyTheTopForty)
{
    PlaneModel m = model_of(50);
    HorizontalLoads h;
    open_loads(h, m, 50);
    EXPECT_EQ(load_rows(h), 40);
    EXPECT_EQ(h.label[39], " 11FL");
    h.load.fill(1.0f);
    set_loads(h, m);
    EXPECT_FLOAT_EQ(m.m.nodeLoads[0][10][0], 1.0f);    // node 11
    EXPECT_FLOAT_EQ(m.m.nodeLoads[0][9][0], 100.0f);   // node 10 untouched

    // A later run with fewer nodes keeps the old labels of the rows it
    // disables.
    open_loads(h, m, 5);
    EXPECT_EQ(h.label[4], " 46FL");   // row 5 of 50 nodes: node 46
}

TEST(HorizontalLoads, OneNodeHasNoRow)
{
    PlaneModel m = model_of(1);
    HorizontalLoads h;
    open_loads(h, m, 1);
    EXPECT_EQ(load_rows(h), 0);
    EXPECT_EQ(h.label[0], "");
    set_loads(h, m);
    EXPECT_FLOAT_EQ(m.m.nodeLoads[0][0][0], 10.0f);
}

}  // namespace
