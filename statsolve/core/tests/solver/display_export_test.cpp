// Display export: plain and treated node copies, and the member positions,
// signs and interaction ratios by element type.
#include "statsolve/core/solver/display_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct DisplayExport : StatTest {};

TEST_F(DisplayExport, NodeCopyIsPlainWithoutSystemsOrFloors)
{
    Array1<dyn::NodeData> nodes(2);
    for (int k = 1; k <= 6; ++k) nodes(2).dof(k) = k;
    nodes(2).local_system = 1;   // not used: the model declares no systems
    const std::vector<double> U = {0.1, 0.2, 0.3, 0.0, 0.0, 0.0};
    const std::vector<double> axes = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    std::vector<float> view(6, 9.0f);
    statsolve::ParameterRecord p;
    statsolve::EXPORT_NODE_DISPLAY_STATIC(1, 2, Vec1<const double>(U), Vec1<float>(view), nodes,
                                          Vec1<const double>(axes), p);
    EXPECT_EQ(view, (std::vector<float>{0.f, 0.f, 0.f, 0.1f, 0.2f, 0.3f}));
    p.locod = 1;   // with systems the node is turned: local x is global y
    statsolve::EXPORT_NODE_DISPLAY_STATIC(1, 2, Vec1<const double>(U), Vec1<float>(view), nodes,
                                          Vec1<const double>(axes), p);
    EXPECT_NEAR(view[3], -0.2f, 1e-7);
    EXPECT_NEAR(view[4], 0.1f, 1e-7);
    statsolve::EXPORT_NODE_DISPLAY_STATIC(0, 2, Vec1<const double>(U), Vec1<float>(view), nodes,
                                          Vec1<const double>(axes), p);
    EXPECT_EQ(view, std::vector<float>(6, 0.0f));
}

TEST_F(DisplayExport, MemberPositionsSignsAndRatios)
{
    // Members: a beam (two sections), a code-12 member (three), a type-8
    // spring, a type-6 damper, an arbitrary model of three sections.
    const int types[5] = {1, 12, 8, 6, 55};
    Array1<dyn::MemberData> members(5);
    Array1<dyn::ElementData> elements(1);
    elements(1).ANP = 100.0;
    elements(1).AMPY = 50.0;
    elements(1).AMPZ = 0.0;   // no z capacity: its term drops out
    std::vector<std::int32_t> section_state(25, 0), kind(5, -7), model_sections(20, 0);
    model_sections[4] = 3;    // model 55
    for (int m = 1; m <= 5; ++m) {
        dyn::MemberData& md = members(m);
        md.nm_element = 1;
        md.element_type = types[m - 1];
        md.n_model = types[m - 1];
        md.n_model_type = 1;
        for (int k = 1; k <= 18; ++k) md.state_block(k) = 10.0 * m + k;
        for (int s = 1; s <= 5; ++s) section_state[5 * (m - 1) + s - 1] = 100 * m + s;
    }
    const std::vector<double> damper = {2000.0, 3000.0};
    std::vector<float> ratio(25, -1.f), n(25, -1.f), my(25, -1.f), mz(25, -1.f);
    std::vector<std::int32_t> state(25, -1);
    statsolve::MemberView view{Vec1<float>(ratio), Vec1<float>(n), Vec1<float>(my), Vec1<float>(mz),
                               Vec1<std::int32_t>(state), Vec1<std::int32_t>(kind)};
    statsolve::EXPORT_MEMBER_DISPLAY_STATIC(members, elements, Vec1<const double>(damper), 5, view,
                                            Vec1<const std::int32_t>(section_state),
                                            Vec1<const std::int32_t>(model_sections));
    auto at = [](const std::vector<float>& a, int m, int p) { return a[5 * (m - 1) + p - 1]; };
    // Beam: section 1 at 1, section 2 at 2; Mz negated; ratio (N/100)² + |My/50|.
    EXPECT_EQ(at(n, 1, 1), 11.f);
    EXPECT_EQ(at(n, 1, 2), 17.f);
    EXPECT_EQ(at(mz, 1, 1), -16.f);
    EXPECT_NEAR(at(ratio, 1, 1), std::pow(11.0 / 100, 2) + 15.0 / 50, 1e-6);
    EXPECT_EQ(at(n, 1, 3), -1.f);   // unused positions keep their values
    EXPECT_EQ(state[1], 102);
    // Code 12: section 2 (j end) at position 3, the centre section 3 at 2.
    EXPECT_EQ(at(n, 2, 3), 27.f);
    EXPECT_EQ(at(n, 2, 2), 33.f);
    EXPECT_EQ(state[5 + 1], 203);
    // Spring of type 8: y and z forces exchanged, state word 3 at both.
    EXPECT_EQ(at(my, 3, 1), 33.f);
    EXPECT_EQ(at(mz, 3, 2), 32.f);
    EXPECT_EQ(at(ratio, 3, 1), 0.f);
    EXPECT_EQ(state[10], 303);
    // Damper: its display values x 0.001, state 0.
    EXPECT_EQ(at(ratio, 4, 1), 2.f);
    EXPECT_EQ(at(ratio, 4, 2), 3.f);
    EXPECT_EQ(state[15], 0);
    // Arbitrary model of three sections: kind 3, section 2 at position 3.
    EXPECT_EQ(kind[4], 3);
    EXPECT_EQ(at(n, 5, 3), 57.f);
    EXPECT_EQ(kind[0], -7);   // set for arbitrary models only

    // The same arbitrary member of a model of seven sections shows its two
    // ends, as its pattern of two positions, and nothing past its own five.
    model_sections[4] = 7;
    std::fill(n.begin(), n.end(), -1.f);
    statsolve::EXPORT_MEMBER_DISPLAY_STATIC(members, elements, Vec1<const double>(damper), 5, view,
                                            Vec1<const std::int32_t>(section_state),
                                            Vec1<const std::int32_t>(model_sections));
    EXPECT_EQ(kind[4], 1);
    EXPECT_EQ(at(n, 5, 1), 51.f);
    EXPECT_EQ(at(n, 5, 2), 57.f);
    for (int p = 3; p <= 5; ++p) EXPECT_EQ(at(n, 5, p), -1.f) << p;
}
