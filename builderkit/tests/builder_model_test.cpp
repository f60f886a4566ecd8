// The count rule, the resize rule of the input arrays, the generation of
// the lumped-mass model against hand-counted nodes, ties, elements and
// members, and the centring of the drawing copy.
#include <gtest/gtest.h>

#include <functional>

#include "builderkit/core/builder_model.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

using smfix::Building;

TEST(CountRule, ThreeStoriesTwoFramesGiveEightNodesTwelveElements)
{
    struct Case { int stories, frames, nodes, elements; };
    const Case cases[] = {{3, 2, 8, 12}, {1, 1, 2, 2}, {40, 20, 820, 1600}};
    for (const Case& c : cases) {
        sm::ShearModelInput in;
        in.nStories = c.stories;
        in.nFrames = c.frames;
        sm::BuilderModel m;
        sm::SetShearModelCounts(m, in);
        EXPECT_EQ(m.nNodes, c.nodes);
        EXPECT_EQ(m.nRestrainedNodes, c.nodes);
        EXPECT_EQ(m.nElements, c.elements);
        EXPECT_EQ(m.nMembers, c.elements);
        EXPECT_EQ(m.nLocalAxes + m.nRotatedMembers, 0);
    }
}

TEST(ResizeRule, GrowingKeepsTheHeadAndShrinkingThenGrowingClearsTheTail)
{
    sm::ShearModelInput in;
    in.nStories = 3;
    in.nFrames = 2;
    ASSERT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    for (int s = 0; s < 3; ++s) {
        sm::set_slot_name(in.storyNames, s, std::string(1, static_cast<char>('A' + s)));
        sm::set_slot_name(in.levelNames, s, "L");
        in.storyHeights[s] = 100.0f * static_cast<float>(s + 1);
    }
    sm::set_slot_name(in.frameNamesX, 1, "X2");
    in.prevStories = 3, in.prevFrames = 2, in.nStories = 5;
    ASSERT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    EXPECT_EQ(in.storyNames.size(), 25u);
    EXPECT_EQ(in.levelNames.size(), 30u);
    EXPECT_EQ(sm::slot_name(in.storyNames, 2), "C");
    EXPECT_EQ(sm::slot_name(in.storyNames, 3), "");
    EXPECT_EQ(sm::slot_name(in.levelNames, 4), "");
    EXPECT_EQ(in.storyHeights[2], 300.0f);
    EXPECT_EQ(in.storyHeights[4], 0.0f);
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 1), "X2");   // the frame count did not change
    sm::set_slot_name(in.storyNames, 4, "E");
    in.prevStories = 5, in.nStories = 3;
    ASSERT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    in.prevStories = 3, in.nStories = 5;
    ASSERT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    EXPECT_EQ(sm::slot_name(in.storyNames, 4), "");
    EXPECT_EQ(in.storyHeights[3], 0.0f);
}

TEST(NameSlot, FourBytesFillTheSlotAndADoubleByteCharacterIsNeverSplit)
{
    std::vector<char> names(2 * sm::NAME_SLOT, 'x');
    sm::set_slot_name(names, 0, "ABCDE");
    EXPECT_EQ(sm::slot_name(names, 0), "ABCD");
    EXPECT_EQ(names[4], '\0');
    sm::set_slot_name(names, 1, "A階段");   // 1 + 2 + 2 bytes: the second character goes
    EXPECT_EQ(sm::slot_name(names, 1), "A階");
    EXPECT_EQ(sm::slot_name(names, 2), "");   // beyond the array
}

// Three stories, two frames in X, hand-counted: frame 1 nodes 1-4 at
// y = -150, frame 2 nodes 5-8 at y = +150; floors of frame 2 tied to
// frame 1's nodes 2, 3, 4 in X (codes -21, -31, -41); a damper in story 2
// of frame 1 only; the weight of story 3 of frame 2 left 0.
TEST(Generation, ThreeStoriesTwoFramesAgainstAHandCount)
{
    Building b;
    smfix::enter(b, {300.0f, 300.0f, 400.0f}, {90.0f, 80.0f, 70.0f}, {40.0f, 30.0f, 20.0f});
    b.data.damperType[1] = 1.0f;
    b.data.damperC1[1] = 25.0f;
    b.data.storyWeight[sm::frame_story(1, 2, 3)] = 0.0f;
    ASSERT_EQ(b.model.nNodes, 8);
    ASSERT_EQ(b.model.nElements, 12);
    sm::GENERATE_LUMPED_MASS_MODEL(b.model, 3, 2, 0, b.data);
    const sm::BuilderModel& m = b.model;
    EXPECT_EQ(m.nNodes, 8);
    EXPECT_EQ(m.nElements, 7);
    EXPECT_EQ(m.nMembers, 7);
    EXPECT_EQ(m.nRestrainedNodes, 8);
    EXPECT_EQ(m.nMassNodes, 5);
    EXPECT_EQ(m.nMemberGroups, 3);
    struct NodeRow { int n; float y, z; std::array<int32_t, 6> codes; float mass; };
    const NodeRow nodes[] = {
        {1, -150.0f, 0.0f, {-1, -1, -1, -1, -1, -1}, 0.0f},
        {2, -150.0f, 300.0f, {0, -1, -1, -1, -1, -1}, 90.0f},
        {3, -150.0f, 600.0f, {0, -1, -1, -1, -1, -1}, 80.0f},
        {4, -150.0f, 1000.0f, {0, -1, -1, -1, -1, -1}, 70.0f},
        {5, 150.0f, 0.0f, {-1, -1, -1, -1, -1, -1}, 0.0f},
        {6, 150.0f, 300.0f, {-21, -1, -1, -1, -1, -1}, 90.0f},
        {7, 150.0f, 600.0f, {-31, -1, -1, -1, -1, -1}, 80.0f},
        {8, 150.0f, 1000.0f, {-41, -1, -1, -1, -1, -1}, 0.0f},
    };
    for (const NodeRow& r : nodes) {
        SCOPED_TRACE(r.n);
        const int k = r.n - 1;
        EXPECT_EQ(m.nodeXyz[k][0], 0.0f);
        EXPECT_EQ(m.nodeXyz[k][1], r.y);
        EXPECT_EQ(m.nodeXyz[k][2], r.z);
        EXPECT_EQ(m.nodeRestraint[k], r.codes);
        EXPECT_EQ(m.nodeHasRestraint[k], 1);
        EXPECT_EQ(m.nodeMass[k][0], r.mass);
        EXPECT_EQ(m.nodeMass[k][1], r.mass);
    }
    // Springs of frame 1 stories 1-3, frame 2 stories 1-3, then the damper.
    struct MemberRow { int i, j, type, rule; float p1; int story, xline, yline; };
    const MemberRow members[] = {
        {1, 2, 2, 1, 40.0f, 1, 1, 1}, {2, 3, 2, 1, 30.0f, 2, 1, 1}, {3, 4, 2, 1, 20.0f, 3, 1, 1},
        {5, 6, 2, 1, 40.0f, 1, 1, 2}, {6, 7, 2, 1, 30.0f, 2, 1, 2}, {7, 8, 2, 1, 20.0f, 3, 1, 2},
        {2, 3, 6, 3, 1.0f, 2, 1, 1},
    };
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k + 1);
        const MemberRow& r = members[k];
        EXPECT_EQ(m.memberNodes[k], (std::array<int32_t, 2>{r.i, r.j}));
        EXPECT_EQ(m.memberElement[k], k + 1);
        EXPECT_EQ(m.elemModelType[k], r.type);
        EXPECT_EQ(m.elemRule[k], r.rule);
        EXPECT_EQ(m.elemParams[k][0], r.p1);
        const sm::MemberPosition p = sm::decode_member_position(m.memberPosition[k]);
        EXPECT_EQ(p.story, r.story);
        EXPECT_EQ(p.xLine, r.xline);
        EXPECT_EQ(p.yLine, r.yline);
    }
    EXPECT_EQ(m.elemParams[6][2], 25.0f);   // C1 of the damper
    EXPECT_EQ(m.elemParams[0][11], 10.0f);  // Q1 again in p12 and p13
}

// Direction Y: frames spread along x, the later frame's floors tied in Y
// (code -(10n + 2)), X fixed, dampers of rule 2; one frame: nothing tied.
TEST(Generation, DirectionYAndASingleFrame)
{
    Building b;
    smfix::enter(b, {300.0f, 300.0f}, {10.0f, 10.0f}, {1.0f, 1.0f});
    b.in.analysisDirection = 1;
    b.data.damperType[0] = 0.0f;
    sm::GENERATE_LUMPED_MASS_MODEL(b.model, 2, 2, 1, b.data);
    EXPECT_EQ(b.model.nodeXyz[0][0], -150.0f);
    EXPECT_EQ(b.model.nodeXyz[3][0], 150.0f);
    EXPECT_EQ(b.model.nodeXyz[3][1], 0.0f);
    EXPECT_EQ(b.model.nodeRestraint[4], (std::array<int32_t, 6>{-1, -22, -1, -1, -1, -1}));
    EXPECT_EQ(b.model.nodeRestraint[5], (std::array<int32_t, 6>{-1, -32, -1, -1, -1, -1}));
    EXPECT_EQ(b.model.elemRule[4], 2);
    EXPECT_EQ(sm::decode_member_position(b.model.memberPosition[2]).xLine, 2);

    Building one;
    smfix::enter(one, {300.0f}, {10.0f}, {1.0f}, 1);
    sm::GENERATE_LUMPED_MASS_MODEL(one.model, 1, 1, 0, one.data);
    EXPECT_EQ(one.model.nodeXyz[0], (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(one.model.nodeRestraint[1], (std::array<int32_t, 6>{0, -1, -1, -1, -1, -1}));
}

// Rule-11 and rule-12 springs are numbered 1, 2, 3 in element order.
TEST(Generation, SpringModelsAreNumberedInElementOrder)
{
    Building b;
    smfix::enter(b, {300.0f, 300.0f}, {10.0f, 10.0f}, {1.0f, 1.0f});
    b.data.springRule[0] = 11;
    b.data.springRule[2] = 11;
    b.data.springRule[3] = 12;
    b.data.springRubberArea[3] = 7.0f;
    sm::GENERATE_LUMPED_MASS_MODEL(b.model, 2, 2, 0, b.data);
    EXPECT_EQ(b.model.elemParams[0][9], 1.0f);
    EXPECT_EQ(b.model.elemParams[1][9], 0.0f);
    EXPECT_EQ(b.model.elemParams[2][9], 2.0f);
    EXPECT_EQ(b.model.elemParams[3][9], 3.0f);
    EXPECT_EQ(b.model.elemParams[3][8], 7.0f);
}

// A story left out of a frame (height 0) has no node: the restraint count
// the structure file announces is the count of nodes made.
TEST(Generation, AStoryLeftOutOfAFrameShortensItsColumn)
{
    Building b;
    smfix::enter(b, {300.0f, 300.0f}, {10.0f, 10.0f}, {1.0f, 1.0f});
    b.data.storyHeight[sm::frame_story(1, 1, 2)] = 0.0f;
    sm::GENERATE_LUMPED_MASS_MODEL(b.model, 2, 2, 0, b.data);
    EXPECT_EQ(b.model.nNodes, 5);
    EXPECT_EQ(b.model.nRestrainedNodes, 5);
    EXPECT_EQ(b.model.nMembers, 3);
}

TEST(Centring, OnXOnlyTheDrawingCopyMoves)
{
    sm::BuilderModel m;
    m.nNodes = 2;
    ASSERT_EQ(sm::allocate_model_arrays(m, 1, 1), 0);
    m.nodeXyz[0] = {0.0f, 5.0f, 0.0f};
    m.nodeXyz[1] = {600.0f, 7.0f, 0.0f};
    std::array<float, 3> offsets{};
    sm::CentreNodeCoordinates(m, {2, 0, 0}, offsets);
    EXPECT_EQ(offsets, (std::array<float, 3>{300.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m.nodeXyz[0][0], -300.0f);
    EXPECT_EQ(m.nodeXyz[1][0], 300.0f);
    EXPECT_EQ(m.nodeXyz[1][1], 7.0f);
    EXPECT_EQ(m.nodeXyzFile[1][0], 600.0f);
}

TEST(ModelArrays, ReleasingTwiceLeavesEveryCountZero)
{
    sm::BuilderModel m;
    m.nNodes = 3, m.nElements = 2, m.nMembers = 2, m.nRestrainedNodes = 3;
    ASSERT_EQ(sm::allocate_model_arrays(m, 1, 2), 0);
    EXPECT_TRUE(m.springModels.empty());   // a converted model has no spring records
    EXPECT_EQ(m.elemParams.size(), 2u);
    sm::allocate_model_arrays(m, 0, 2);
    sm::allocate_model_arrays(m, 0, 2);
    EXPECT_EQ(m.nNodes + m.nElements + m.nMembers + m.nRestrainedNodes, 0);
    EXPECT_TRUE(m.nodeXyz.empty());
    m.nNodes = -1;
    EXPECT_EQ(sm::allocate_model_arrays(m, 1, 1), 1);   // an impossible size fails like a full heap
    EXPECT_EQ(m.nNodes, 0);
}

}  // namespace

// The run taken back from the golden building gives the sheets what was
// entered: per storey and frame the weight, height and rule, the bilinear
// values, the rubber area of the R-O spring, the spring model records at
// their entries and the damper of frame 1's storey 1; the other storeys
// have no damper. Each of the two directions, as generated.
TEST(Generation, TheRunTakenBackIsTheRunEntered)
{
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        smfix::Building b = smfix::golden_building();
        if (direction == 1) {
            b.in.analysisDirection = 1;
            sm::GENERATE_LUMPED_MASS_MODEL(b.model, 2, 2, 1, b.data);
            std::array<float, 3> offsets{};
            sm::CentreNodeCoordinates(b.model, {0, 0, 0}, offsets);
        }
        sm::FrameStoryData taken;
        taken.allocate(8);
        std::vector<int32_t> codes(8, 0);
        std::vector<sm::SpringModelRecord> records(8);
        sm::TAKE_LUMPED_MASS_RUN(b.model, 2, 2, direction, taken, codes, records);
        const sm::FrameStoryData& d = b.data;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(taken.storyWeight[k], d.storyWeight[k]);
            EXPECT_EQ(taken.storyHeight[k], d.storyHeight[k]);
            EXPECT_EQ(taken.springRule[k], d.springRule[k]);
            if (d.springRule[k] == 1) {
                EXPECT_EQ(taken.springK1[k], d.springK1[k]);
                EXPECT_EQ(taken.springK2[k], 5.0f);
                EXPECT_EQ(taken.springK3[k], 1.0f);
                EXPECT_EQ(taken.springQ1[k], 10.0f);
                EXPECT_EQ(taken.springQ2[k], 20.0f);
            } else {
                EXPECT_EQ(codes[k], d.springRule[k]);
                EXPECT_EQ(records[k], b.model.springModels[k]);
            }
            EXPECT_EQ(taken.damperType[k], k == 0 ? 0.0f : -1.0f);
        }
        EXPECT_EQ(taken.springRubberArea[3], 400.0f);
        EXPECT_EQ(taken.damperStiffness[0], 200.0f);
        EXPECT_EQ(taken.damperC1[0], 30.0f);
        EXPECT_EQ(taken.damperC2[0], 10.0f);
        EXPECT_EQ(taken.damperRelief[0], 40.0f);
    }
}

// The fingerprint of what Save writes: the same model twice gives the same
// value, an edit of any kind a new one, the drawing copy none.
TEST(Fingerprint, AnEditChangesItTheDrawingCopyDoesNot)
{
    const smfix::Building golden = smfix::golden_building();
    auto print = [](const smfix::Building& b) {
        sm::Fingerprint f;
        sm::add_model(f, b.model);
        sm::add_input(f, b.in);
        return f.value();
    };
    const std::uint64_t base = print(golden);
    EXPECT_EQ(print(smfix::golden_building()), base);
    smfix::Building b = golden;
    b.model.nodeXyz[1][0] += 5.0f;   // the centred drawing copy
    EXPECT_EQ(print(b), base);
    const std::function<void(smfix::Building&)> edits[] = {
        [](smfix::Building& x) { x.model.nodeLoads[0][3][0] = 1.0f; },
        [](smfix::Building& x) { x.model.elemParams[0][0] = 51.0f; },
        [](smfix::Building& x) { x.model.nodeMass[1][0] = 99.0f; },
        [](smfix::Building& x) { x.model.springModels[1][4] = 0.5f; },
        [](smfix::Building& x) { x.in.storyHeights[1] = 360.0f; },
        [](smfix::Building& x) { sm::set_slot_name(x.in.frameNamesX, 1, "X9"); },
    };
    for (const auto& edit : edits) {
        smfix::Building e = golden;
        edit(e);
        EXPECT_NE(print(e), base);
    }
}
