// Nodal masses and Rayleigh damping: weights to masses, the damping
// coefficients checked against the damping ratio they must give at the two
// target frequencies, and the failure of every malformed or short file.
#include <gtest/gtest.h>

#include <string>

#include "structure/model/mass_damping.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;

// Runs the mass and damping readers on small texts opened on unit 5 and compares the nodes or the
// Newmark record with values worked out by hand. Both readers take the unit already open and leave
// closing it to the caller, so each run goes open_unit5, read, close. The damping reader uses the
// same four fields both ways: they go in as damping ratios and come out as coefficients, so
// expected ratios have to be kept elsewhere. Nodes start with masses of 9.0, which makes a missed
// clearing visible.
Array1<dyn::NodeData> nodes_with_stale_masses(int n)
{
    Array1<dyn::NodeData> nodes(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) nodes(k).node_mass.fill(9.0);
    return nodes;
}

TEST(GetMass, WeightsBecomeMassesAndTheLaterEntryWins)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    dyn::ParameterC p;
    p.node = 3;
    auto nodes = nodes_with_stale_masses(3);
    // Weights are divided by 980, so 490 gives 0.5. The first entry carries two surplus values
    // that are ignored, the second uses commas, and the third replaces the masses of node 1.
    open_unit5(dir, "mass.dat", "3\n1 980.0 1960.0 7.0 8.0\n2, 490.0, 0.0\n1 1960.0 980.0\n");
    int error = -1;
    dyn::Get_mass(error, nodes.view(), p);
    recio::close(5);
    ASSERT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(nodes(1).node_mass(1), 2.0);
    EXPECT_DOUBLE_EQ(nodes(1).node_mass(2), 1.0);
    EXPECT_DOUBLE_EQ(nodes(2).node_mass(1), 0.5);
    EXPECT_DOUBLE_EQ(nodes(3).node_mass(1), 0.0);   // not listed
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, " 質量節点数：    3"));
    // Both entries for node 1 are logged, as masses and not as weights, although only the later
    // one remains in the node.
    EXPECT_TRUE(has_line(text, "   1      1.0000      2.0000"));
    EXPECT_TRUE(has_line(text, "   1      2.0000      1.0000"));
}

TEST(GetMass, FaultyFilesFailWithoutWritingOutsideTheNodes)
{
    // Masses are cleared before the count is read, so even an empty file leaves 0.0 instead of
    // 9.0. Entries stored ahead of the fault stay, which gives 1.0. An entry is checked whole
    // before it is stored: with 980.0 and nan, the good first weight is not kept either.
    struct Case { const char* name; const char* text; int error; double mass1_of_node1; };
    const Case cases[] = {
        {"no entries", "0\n", 0, 0.0},
        {"empty file", "", 1, 0.0},
        {"malformed count", "x\n", 1, 0.0},
        {"end before the last entry", "3\n1 980.0 0.0\n2 980.0 0.0\n", 1, 1.0},
        {"malformed entry", "2\n1 980.0 0.0\n2 9x0.0 0.0\n", 1, 1.0},
        {"node beyond node", "2\n1 980.0 0.0\n4 980.0 0.0\n", 1, 1.0},
        {"node below 1", "1\n0 980.0 0.0\n", 1, 0.0},
        {"infinite weight", "2\n1 980.0 0.0\n2 inf 0.0\n", 1, 1.0},
        {"weight not a number", "1\n1 980.0 nan\n", 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        dyn::ParameterC p;
        p.node = 3;
        auto nodes = nodes_with_stale_masses(3);
        open_unit5(dir, "mass.dat", c.text);
        int error = -1;
        dyn::Get_mass(error, nodes.view(), p);
        recio::close(5);
        EXPECT_EQ(error, c.error);
        EXPECT_DOUBLE_EQ(nodes(1).node_mass(1), c.mass1_of_node1);
    }
}

// Two frequency tables, segment 1 then segment 2; modes 1..3.
const char* kOmega =
    "     3 modes of segment 1\n"
    " mode  omega  T  f  beta  u  v\n"
    " 1 10.0 0.6 1.6 1.0 0.0 0.0\n"
    " 2 30.0 0.2 4.8 1.0 0.0 0.0\n"
    " 3 50.0 0.1 8.0 1.0 0.0 0.0\n"
    "     3 modes of segment 2\n"
    " mode  omega  T  f  beta  u  v\n"
    " 1 12.0 0.5 1.9 1.0 0.0 0.0\n"
    " 2 36.0 0.2 5.7 1.0 0.0 0.0\n"
    " 3 60.0 0.1 9.5 1.0 0.0 0.0\n";

// Damping ratio of C = a M + b K at circular frequency w.
double ratio(double a, double b, double w) { return a / (2.0 * w) + b * w / 2.0; }

TEST(SetRayleighDamping, CoefficientsGiveTheTargetRatiosAtTheirModes)
{
    // h1 and h2 are the ratios wanted at the first mode of segments 1 and 2, h1b and h2b those at
    // the second mode, and the w fields are the matching frequencies from kOmega. Types 1 and 2
    // use only the first mode. The last row names the higher mode first, so the result must not
    // depend on the order of the frequencies.
    struct Case { int type, mode1, mode2; double h1, h1b, h2, h2b; double w1, w1b, w2, w2b; };
    const Case cases[] = {
        {1, 1, 2, 0.02, 0.0, 0.03, 0.0, 10.0, 0.0, 12.0, 0.0},
        {2, 2, 1, 0.02, 0.0, 0.05, 0.0, 30.0, 0.0, 36.0, 0.0},
        {3, 1, 3, 0.02, 0.05, 0.03, 0.04, 10.0, 50.0, 12.0, 60.0},
        {3, 3, 2, 0.02, 0.02, 0.01, 0.06, 50.0, 30.0, 60.0, 36.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " modes " << c.mode1 << "," << c.mode2);
        const fs::path dir = scratch();
        dyn::NewmarkRecord nm;
        nm.n_damp_type = c.type;
        nm.n_damp_1 = c.mode1;
        nm.n_damp_2 = c.mode2;
        nm.alf1_1 = c.h1;
        nm.alf1_2 = c.h1b;
        nm.alf2_1 = c.h2;
        nm.alf2_2 = c.h2b;
        open_unit5(dir, "omeg_d.dat", kOmega);
        int error = -1;
        dyn::SET_RAYLEIGH_DAMPING(nm, error);
        recio::close(5);
        ASSERT_EQ(error, 0);
        // Putting the coefficients back into the ratio formula tests them without repeating the
        // solution. For type 1 at frequency 10, a = 2 * 10 * 0.02 = 0.4, and 0.4 / 20 gives 0.02
        // again.
        EXPECT_NEAR(ratio(nm.alf1_1, nm.alf1_2, c.w1), c.h1, 1e-14);
        EXPECT_NEAR(ratio(nm.alf2_1, nm.alf2_2, c.w2), c.h2, 1e-14);
        if (c.type == 3) {
            EXPECT_NEAR(ratio(nm.alf1_1, nm.alf1_2, c.w1b), c.h1b, 1e-14);
            EXPECT_NEAR(ratio(nm.alf2_1, nm.alf2_2, c.w2b), c.h2b, 1e-14);
        } else if (c.type == 1) {
            // Type 1 damps through the mass term alone, so the stiffness coefficient must be
            // exactly zero.
            EXPECT_EQ(nm.alf1_2, 0.0);
            EXPECT_EQ(nm.alf2_2, 0.0);
        } else {
            // Type 2 is given its ratio in the first field but returns the coefficient in the
            // second, so the ratio must not be left behind as a mass term.
            EXPECT_EQ(nm.alf1_1, 0.0);
            EXPECT_EQ(nm.alf2_1, 0.0);
        }
    }
}

TEST(SetRayleighDamping, ClosedFormValuesAndEcho)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    dyn::NewmarkRecord nm;
    nm.n_damp_type = 3;
    nm.n_damp_1 = 1;
    nm.n_damp_2 = 2;
    nm.alf1_1 = nm.alf1_2 = nm.alf2_1 = nm.alf2_2 = 0.02;
    open_unit5(dir, "omeg_d.dat", kOmega);
    int error = -1;
    dyn::SET_RAYLEIGH_DAMPING(nm, error);
    recio::close(5);
    ASSERT_EQ(error, 0);
    // The divisor 800 is 30 * 30 - 10 * 10, the difference of the squared frequencies of segment
    // 1.
    EXPECT_NEAR(nm.alf1_1, 0.3, 1e-15);     // 2*10*30*(30*0.02-10*0.02)/800
    EXPECT_NEAR(nm.alf1_2, 0.001, 1e-17);   // 2*(30*0.02-10*0.02)/800
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, "レーリー減衰   3"));
    // The first digit is the segment and the second the chosen mode, so OMG2_1 is the 12.0 of
    // segment 2.
    EXPECT_TRUE(has_line(text, list_line("OMG1_2:", 30.0)));
    EXPECT_TRUE(has_line(text, list_line("OMG2_1:", 12.0)));
    // The log shows the ratio as given, 0.02, although the field holds the coefficient 0.3 by now.
    EXPECT_TRUE(has_line(text, list_line("Newmark_P.alf1_1:", 0.02)));
}

// Frequencies stamped before the structure (a model changed after its
// eigenvalue run) are named on the log with both stamps before they damp
// the run; frequencies written after it, or a description without a stamp,
// give no such line.
TEST(SetRayleighDamping, FrequenciesOlderThanTheStructureAreNamed)
{
    // The first two rows write the same day in two notations, one second apart, with the roles
    // exchanged.
    struct Row { const char *omeg_d, *structure; bool named; };
    const Row rows[] = {
        {"02-JAN-27/10:00:00  ", "20270102 /10:00:01  ", true},    // the structure saved a second later
        {"20270102 /10:00:01  ", "02-JAN-27/10:00:00  ", false},
        {"02-JAN-27/10:00:00  ", " Structure data     ", false},   // a note, no stamp
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.omeg_d) + "| " + r.structure);
        const fs::path dir = scratch();
        LogCapture log(dir);
        dyn::CaseFileTable.reset();
        // Entry 1 is the structure file and entry 43 the frequency file. Only their names and
        // descriptions matter here, as the frequencies themselves are read from unit 5.
        dyn::CaseFileTable.file_name(1) = "struct.dat";
        dyn::CaseFileTable.description(1) = r.structure;
        dyn::CaseFileTable.file_name(43) = "omeg_d.out";
        dyn::CaseFileTable.description(43) = r.omeg_d;
        dyn::NewmarkRecord nm;
        nm.n_damp_type = 1;
        nm.n_damp_1 = 1;
        nm.n_damp_2 = 2;
        nm.alf1_1 = nm.alf2_1 = 0.02;
        open_unit5(dir, "omeg_d.dat", kOmega);
        int error = -1;
        dyn::SET_RAYLEIGH_DAMPING(nm, error);
        recio::close(5);
        // Old frequencies are only pointed out on the log; the coefficients are still computed and
        // the run may go on.
        EXPECT_EQ(error, 0);
        // A stamp takes 18 characters, so the cut drops the two blanks that pad the description to
        // 20.
        const std::string line = std::string(" 注意：omeg_d.out（") + std::string(r.omeg_d).substr(0, 18) +
                                 "）は struct.dat（" + std::string(r.structure).substr(0, 18) + "）より前に書かれている。";
        EXPECT_EQ(log.text().find(line) != std::string::npos, r.named) << log.text();
        // The table is global, so names and stamps left in it would reach whatever runs next.
        dyn::CaseFileTable.reset();
    }
}

TEST(SetRayleighDamping, FailuresAndShortTables)
{
    struct Case { const char* name; int type, mode1, mode2; std::string text; int error; double alf1_1; };
    const std::string omega = kOmega;
    // The search text includes the leading blanks, so the cut falls at the start of a line and the
    // first table stays whole.
    const std::string first_table_only = omega.substr(0, omega.find("     3 modes of segment 2"));
    // Equal modes leave type 3 with a zero divisor. Character 60 is the first digit of 10.0 in the
    // first row, which turns into x0.0. With no tables at all, type 1 takes the frequency as 0 and
    // gives the coefficient 0 without an error, while type 3 fails.
    const Case cases[] = {
        {"equal modes", 3, 2, 2, omega, 1, 0.02},
        {"type 2 mode not in the table", 2, 4, 1, omega, 1, 0.02},
        {"malformed entry", 1, 1, 2, omega.substr(0, 60) + "x" + omega.substr(61), 1, 0.02},
        {"malformed count", 1, 1, 2, "  abc\nheading\n", 1, 0.02},
        {"type 0 keeps the ratios", 0, 1, 2, omega, 0, 0.02},
        {"second table missing, type 1", 1, 1, 2, first_table_only, 0, 0.4},
        {"second table missing, type 3", 3, 1, 2, first_table_only, 1, 0.3},
        {"empty file, type 1", 1, 1, 2, "", 0, 0.0},
        {"empty file, type 3", 3, 1, 2, "", 1, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        dyn::NewmarkRecord nm;
        nm.n_damp_type = c.type;
        nm.n_damp_1 = c.mode1;
        nm.n_damp_2 = c.mode2;
        nm.alf1_1 = nm.alf1_2 = nm.alf2_1 = nm.alf2_2 = 0.02;
        open_unit5(dir, "omeg_d.dat", c.text);
        int error = -1;
        dyn::SET_RAYLEIGH_DAMPING(nm, error);
        recio::close(5);
        EXPECT_EQ(error, c.error);
        // A failure in segment 1 leaves the ratio 0.02 in place. When only the second table is
        // missing, type 3 has already stored the 0.3 of segment 1 before it reports the error.
        EXPECT_NEAR(nm.alf1_1, c.alf1_1, 1e-15);
    }
}

}  // namespace
