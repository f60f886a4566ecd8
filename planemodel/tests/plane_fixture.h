// planemodel/tests/plane_fixture.h, namespace pmfix
// The editor's model as tests read it back: a case's model loaded as the
// start-up loads it, and two models compared table by table.
#pragma once

#include <gtest/gtest.h>

#include "planemodel/core/plane_model.h"
#include "builderkit/core/input_data.h"

namespace pmfix {

// The model of the case, no file reported unreadable.
inline pm::PlaneModel load(const casehub::Session& s)
{
    pm::PlaneModel p;
    pm::LoadReport report;
    pm::load_plane_model(s, p, report);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    return p;
}

// The counts and every entry of the counted part of the tables.
inline void expect_same(const pm::PlaneModel& a, const pm::PlaneModel& b)
{
    const sm::BuilderModel &x = a.m, &y = b.m;
    ASSERT_EQ(x.nNodes, y.nNodes);
    ASSERT_EQ(x.nElements, y.nElements);
    ASSERT_EQ(x.nMembers, y.nMembers);
    EXPECT_EQ(x.nRestrainedNodes, y.nRestrainedNodes);
    for (int k = 0; k < x.nNodes; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(x.nodeXyzFile[k], y.nodeXyzFile[k]);
        EXPECT_EQ(x.nodeRestraint[k], y.nodeRestraint[k]);
        EXPECT_EQ(x.nodeMass[k], y.nodeMass[k]);
        for (int l = 0; l < 3; ++l) EXPECT_EQ(x.nodeLoads[l][k], y.nodeLoads[l][k]);
    }
    for (int e = 0; e < x.nElements; ++e) {
        EXPECT_EQ(x.elemModelType[e], y.elemModelType[e]);
        EXPECT_EQ(x.elemParams[e], y.elemParams[e]);
        EXPECT_EQ(x.elemRule[e], y.elemRule[e]);
        EXPECT_EQ(x.elemInts[e], y.elemInts[e]);
    }
    for (int k = 0; k < x.nMembers; ++k) {
        EXPECT_EQ(x.memberNodes[k], y.memberNodes[k]);
        EXPECT_EQ(x.memberElement[k], y.memberElement[k]);
        EXPECT_EQ(x.memberGroup[k], y.memberGroup[k]);
        EXPECT_EQ(x.memberPosition[k], y.memberPosition[k]);
    }
    ASSERT_EQ(a.nSprings, b.nSprings);
    for (int r = 0; r < a.nSprings; ++r) EXPECT_EQ(a.springs[r], b.springs[r]);
    EXPECT_EQ(a.info.nStories, b.info.nStories);
    EXPECT_EQ(a.info.nFramesX, b.info.nFramesX);
    for (int k = 0; k < a.info.nStories; ++k) {
        EXPECT_EQ(sm::slot_name(a.info.storyNames, k), sm::slot_name(b.info.storyNames, k));
        EXPECT_EQ(a.info.storyHeights[k], b.info.storyHeights[k]);
    }
    for (int k = 0; k <= a.info.nStories; ++k)
        EXPECT_EQ(sm::slot_name(a.info.levelNames, k), sm::slot_name(b.info.levelNames, k));
    for (int k = 0; k < a.info.nFramesX; ++k)
        EXPECT_EQ(sm::slot_name(a.info.frameNamesX, k), sm::slot_name(b.info.frameNamesX, k));
}

}  // namespace pmfix
