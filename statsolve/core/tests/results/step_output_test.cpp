// Step output of the static solver: the running largest displacement, the
// work totals of engy_s over divided steps, and the node and member records
// of disp_s and shar_s with the log table, on models written here.
#include "statsolve/core/results/step_output.h"

#include <cmath>
#include <sstream>

#include "structure/tests/control/stat_fixture.h"
#include "structure/output/result_layout.h"

using namespace statfix;

namespace {

// Three nodes: node 1 fixed, node 2 free (equations 1-6), node 3 with only
// u and θz free (equations 7, 8).
Array1<dyn::NodeData> three_nodes()
{
    // Node 1 is left as constructed: nothing numbers its freedoms, so no entry of the displacement
    // vector belongs to it.
    Array1<dyn::NodeData> nodes(3);
    for (int k = 1; k <= 6; ++k) nodes(2).dof(k) = k;
    nodes(3).dof(1) = 7;
    // Freedom 6 is the rotation about z. Equations 7 and 8 thus both belong to node 3, although
    // they sit at its freedoms 1 and 6.
    nodes(3).dof(6) = 8;
    return nodes;
}

}  // namespace

struct StepOutput : StatTest {};

TEST_F(StepOutput, LargestNodeDisplacementKeepsTheLastOfEqualValues)
{
    const Array1<dyn::NodeData> nodes = three_nodes();
    struct Case { std::vector<double> U; double max_in; int node_in; double max_out; int node_out; };
    // The first row shows that a tie with the incoming maximum still moves the node: max stays 0.0
    // while node goes from 0 to 3, so the comparison must accept equality. In the second row the
    // magnitude counts, -0.9 giving 0.9.
    const Case cases[] = {
        {std::vector<double>(8, 0.0), 0.0, 0, 0.0, 3},                      // all 0: the last node with an equation
        {{0.1, -0.2, 0.0, 0.0, 0.0, 0.0, 0.05, -0.9}, 0.0, 0, 0.9, 3},       // a rotation larger than every translation
        {{0.1, -0.2, 0.0, 0.0, 0.0, 0.0, 0.05, 0.1}, 5.0, 2, 5.0, 2},        // the running maximum stays
        {{0.3, -0.2, 0.0, 0.0, 0.0, 0.0, 0.3, 0.0}, 0.0, 0, 0.3, 3},         // equal magnitudes: the later node
    };
    for (const Case& c : cases) {
        // Maximum and node go in and come back through the same variables, since the search
        // continues from earlier steps. In the third row the largest entry is 0.2, below the
        // incoming 5.0, so both come back as they went in.
        double max = c.max_in;
        int node = c.node_in;
        statsolve::MAX_NODE_DISP_STATIC(3, nodes, Vec1<const double>(c.U), max, node);
        EXPECT_EQ(max, c.max_out);
        EXPECT_EQ(node, c.node_out);
    }
}

TEST_F(StepOutput, WorkTotalsOfDividedStepsMakeOneLinePerLoadStep)
{
    const fs::path p = scratch() / "engy.dat";
    open_unit(18, p, true, false);
    std::vector<std::int32_t> flags(13, 0), units(13, 0);
    flags[7] = 1;   // engy_s, entry 8
    units[7] = 18;
    statsolve::ControlRecord control;
    control.load_point(1) = 1;   // case 2 inactive: its work stays 0
    // Two equations with three case values each give the six loads below: equation 1 carries 10,
    // 3, 0 and equation 2 carries -4, 5, 0.
    const int n = 2;
    // Load vector: case values per equation, case fastest.
    const std::vector<double> load = {10.0, 3.0, 0.0, -4.0, 5.0, 0.0};
    statsolve::StepWork w;
    // The totals accumulate over calls, so they have to start from zero before the first divided
    // step.
    statsolve::CLEAR_STEP_WORK(w);
    struct Divided { double lambda1; std::vector<double> dU; int skip; };
    // The first divided step is marked as skipped and the second is not. Both must enter the
    // totals, but only the second may write a line.
    const Divided steps[] = {{0.5, {0.01, 0.02}, 1}, {1.0, {0.03, -0.01}, 0}};
    double total = 0.0;
    for (const Divided& s : steps) {
        w.current(1) = 0.25;   // the members' work of the divided step
        statsolve::LOAD_WORK_INCREMENTS(Vec1<const std::int32_t>(flags), control, n, w.current(2), w.current(3),
                                        s.lambda1, 7.0, Vec1<const double>(load), Vec1<const double>(s.dU));
        // Case 1 alone does work: (10 x 0.01 - 4 x 0.02) x 0.5 = 0.01 in the first step and (10 x
        // 0.03 + 4 x 0.01) x 1.0 = 0.34 in the second, 0.35 together. The factor 7.0 of case 2
        // would show up in current(3) if that case were not held back.
        total += (10.0 * s.dU[0] - 4.0 * s.dU[1]) * s.lambda1;
        EXPECT_EQ(w.current(3), 0.0);
        statsolve::WRITE_STEP_WORK(4, s.lambda1, 7.0, Vec1<const std::int32_t>(flags),
                                   Vec1<const std::int32_t>(units), s.skip, w);
    }
    recio::close(18);
    EXPECT_NEAR(w.total(2), total, 1e-15);
    // Two contributions of 0.25 add up without rounding, so exact equality holds here, while the
    // load work needs a tolerance.
    EXPECT_EQ(w.total(1), 0.5);
    const auto lines = lines_of(read_file(p));
    ASSERT_EQ(lines.size(), 1u);
    std::istringstream in(lines[0]);
    double v[6] = {};
    for (double& x : v) in >> x;
    EXPECT_EQ(v[0], 4.0);
    EXPECT_EQ(v[1], 1.0);
    // The text line carries fewer digits than a double, hence a wider tolerance than for the
    // totals in memory.
    EXPECT_NEAR(v[3], 0.5, 1e-8);
    EXPECT_NEAR(v[4], total, 1e-8);
    EXPECT_EQ(v[5], 0.0);

    // engy_s not open: nothing computed, nothing advanced.
    flags[7] = 0;
    // The 9.0 is a marker: a computed increment would overwrite it, and an advanced total would
    // grow by it.
    w.current(2) = 9.0;
    statsolve::LOAD_WORK_INCREMENTS(Vec1<const std::int32_t>(flags), control, n, w.current(2), w.current(3), 1.0,
                                    1.0, Vec1<const double>(load), Vec1<const double>(steps[0].dU));
    statsolve::WRITE_STEP_WORK(5, 1.0, 0.0, Vec1<const std::int32_t>(flags), Vec1<const std::int32_t>(units), 0, w);
    EXPECT_EQ(w.current(2), 9.0);
    EXPECT_NEAR(w.total(2), total, 1e-15);
}

TEST_F(StepOutput, NodeAndMemberRecordsAndTheLogTable)
{
    Array1<dyn::NodeData> nodes = three_nodes();
    nodes(3).local_system = 1;
    // System 1 turns local x into global y: columns (0 1 0), (-1 0 0), (0 0 1).
    const std::vector<double> node_axes = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    Array1<dyn::MemberData> members(1);
    members(1).node_i = 2;
    members(1).node_j = 3;
    // Member freedoms 1-6 are the i end and 7-12 the j end. Those of the j end not numbered below
    // keep no equation and must be reported as 0.
    for (int k = 1; k <= 6; ++k) members(1).end_unknown(k) = k;
    members(1).end_unknown(7) = 7;
    members(1).end_unknown(12) = 8;
    std::vector<double> axes(18, 0.0);
    // Entries 0, 4, 8 and 9, 13, 17 are the diagonals of two 3 x 3 matrices, one per member end,
    // so the member axes coincide with the global ones.
    for (int k = 0; k < 3; ++k) axes[4 * k] = axes[9 + 4 * k] = 1.0;
    statsolve::ParameterRecord parameter;
    // Without this the node's local system would be ignored and node 3 would be reported unturned.
    parameter.locod = 1;
    const std::vector<double> U = {0.1, 0.2, 0.3, 0.01, 0.02, 0.03, 0.5, 0.07};
    const fs::path disp = scratch() / "disp.dat", shar = scratch() / "shar.dat";
    std::vector<std::int32_t> flags(13, 0), units(13, 0);
    flags[1] = flags[8] = 1;
    units[1] = 12;
    units[8] = 19;
    const fs::path dir = scratch();
    {
        LogCapture log(dir);
        // The skipped pass runs first, while the files are still empty. The log is captured over
        // both passes, so the five lines expected below also show that the skipped one logged
        // nothing.
        for (int skip : {1, 0}) {
            open_unit(12, disp, true, true);
            open_unit(19, shar, true, true);
            statsolve::WRITE_NODE_DISPLACEMENTS_STATIC(nodes, members, 3, 1, parameter, Vec1<const double>(U),
                                                       Vec1<const double>(node_axes), Vec1<const double>(axes),
                                                       Vec1<const std::int32_t>(flags), Vec1<const std::int32_t>(units),
                                                       skip, 1);
            recio::close(12);
            recio::close(19);
            if (skip) {
                EXPECT_EQ(read_file(disp), "");
                EXPECT_EQ(read_file(shar), "");
            }
        }
        const auto lines = lines_of(log.text());
        ASSERT_EQ(lines.size(), 5u);  // blank, heading, three nodes
        // A result of 0 from rfind with start position 0 means that the line begins with the
        // heading.
        EXPECT_EQ(lines[1].rfind("  節点番号", 0), 0u);
        std::istringstream third(lines[4]);
        int number = 0;
        double v[6] = {};
        third >> number;
        for (double& x : v) third >> x;
        EXPECT_EQ(number, 3);
        EXPECT_NEAR(v[0], 0.0, 1e-7);   // local u = 0.5 along global y
        EXPECT_NEAR(v[1], 0.5, 1e-7);
        EXPECT_NEAR(v[3], 0.0, 1e-7);
        // The local system turns about z, so the rotation about z passes through unchanged.
        EXPECT_NEAR(v[5], 0.07, 1e-7);
    }
    open_unit(12, disp, false, true);
    // Three translations for each of three nodes; the rotations appear in the log table but not in
    // this record.
    std::vector<float> node_values(9);
    // The status is asserted before the values are compared, so a failed read ends the test here.
    ASSERT_EQ(statsolve::READ_REAL_GROUP_STATIC(12, Vec1<float>(node_values), 3), 0);
    recio::close(12);
    // Node 3 moves 0.5 along its local x, which is global y, giving 0, 0.5, 0. The values are
    // stored in single precision, so float literals match exactly.
    const std::vector<float> expect_nodes = {0.f, 0.f, 0.f, 0.1f, 0.2f, 0.3f, 0.f, 0.5f, 0.f};
    EXPECT_EQ(node_values, expect_nodes);
    open_unit(19, shar, false, true);
    std::vector<float> member_values(12);
    ASSERT_EQ(statsolve::READ_REAL_GROUP_STATIC(19, Vec1<float>(member_values), 12), 0);
    recio::close(19);
    EXPECT_EQ(member_values[0], 0.1f);
    EXPECT_EQ(member_values[6], 0.5f);   // member axes: the raw end values
    EXPECT_EQ(member_values[11], 0.07f);
    EXPECT_EQ(member_values[7], 0.0f);   // restrained freedoms show 0
}

TEST_F(StepOutput, LoadRecordOnlyWhenAskedAndNotSkipped)
{
    const fs::path p = scratch() / "pd.dat";
    open_unit(21, p, true, false);
    std::vector<std::int32_t> flags(13, 0), units(13, 0);
    // The unit is assigned before the flag is raised, so in the first call the flag alone holds
    // the record back.
    units[10] = 21;
    statsolve::WRITE_PD_RECORD_STATIC(1.0, 2.0, Vec1<const std::int32_t>(flags), Vec1<const std::int32_t>(units), 0);
    flags[10] = 1;
    statsolve::WRITE_PD_RECORD_STATIC(1.0, 2.0, Vec1<const std::int32_t>(flags), Vec1<const std::int32_t>(units), 1);
    // The values differ from the 1.0 and 2.0 of the two calls before, so a record written by
    // either of those would be recognised in the file.
    statsolve::WRITE_PD_RECORD_STATIC(1.5, 0.0, Vec1<const std::int32_t>(flags), Vec1<const std::int32_t>(units), 0);
    recio::close(21);
    // The record puts two zeros ahead of the two values passed in, has mantissas starting with 0,
    // and ends in CR LF.
    EXPECT_EQ(read_file(p), "  0.000000E+00  0.000000E+00  0.150000E+01  0.000000E+00\r\n");
}
