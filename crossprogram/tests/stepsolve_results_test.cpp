// The presenter's readers beside the dynamic solver's writers read what the
// console time-history solver writes too: its node step files, its section
// force records (a code and seven reals each, in the dynamic solver's
// layout) and its node extremes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/nodal_response.h"
#include "consolesolvers/stepsolve/dynamic_model.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "structure/output/maxima_files.h"
#include "structure/output/member_records.h"
#include "structure/output/node_records.h"
#include "structure/casefiles/result_case.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

struct StepsolveFiles : testing::Test {
    testkit::TempDir dir;
    con::ResultUnits units;
    dyn::ResultCase c;
    void TearDown() override { recio::close_all(); }
    // Opens the console solver's file of a kind on a unit and lists it for the readers.
    void open(int kind, int unit, bool formatted = false)
    {
        const std::size_t i = std::size_t(kind - 36);
        units.open[i] = 1;
        units.kind[i] = kind;
        units.unit[i] = unit;
        recio::open(unit, dir.file(std::to_string(kind)),
                    {recio::Status::Replace, formatted ? recio::Form::Formatted : recio::Form::Unformatted,
                     recio::Access::Write, false});
        c.set(kind, dir.file(std::to_string(kind)));
    }
};

TEST_F(StepsolveFiles, NodeStepsReadBackNodeByNode)
{
    const int nodes = 3, steps = 4;
    Array1<con::NodeData> n(nodes);
    for (int i = 1; i <= nodes; ++i)
        for (int k = 0; k < 6; ++k) n(i).dof[std::size_t(k)] = 6 * (i - 1) + k + 1;
    n(2).dof[1] = 0;   // a restrained y
    con::ParameterRecord p;
    p.n_point = nodes;
    p.n_unknown = 6 * nodes;
    open(38, 51);
    open(45, 52);
    for (int s = 0; s < steps; ++s) {
        std::vector<double> d(std::size_t(p.n_unknown)), a(d.size());
        for (std::size_t u = 0; u < d.size(); ++u) {
            d[u] = 100.0 * s + double(u + 1);
            a[u] = -d[u];
        }
        con::NODAL_RESPONSE_RECORDS_CON(n, nodes, p, Vec1<const double>(d), Vec1<const double>(d),
                                        Vec1<const double>(a), {}, units, {0.0, 0.0, 0.0}, 0);
    }
    recio::close_all();
    for (const int selector : {1, 3}) {
        int status = 0, count = steps + 1;
        std::vector<float> room(std::size_t((steps + 1) * nodes * 3));
        dyn::READ_STEP_RECORD(c, selector, room, status, 0, nodes, count);
        ASSERT_EQ(status, 0);
        int k = 0;
        for (status = 1; status == 1; ++k) dyn::READ_STEP_RECORD(c, selector, room, status, k, nodes, count);
        EXPECT_EQ(count, steps);
        const float sign = selector == 1 ? 1.0f : -1.0f;
        EXPECT_EQ(room[0], sign * 1.0f);
        EXPECT_EQ(room[std::size_t(3 * nodes * 2 + 3 + 1)], 0.0f);                   // step 2, node 2 y: restrained
        EXPECT_EQ(room[std::size_t(3 * nodes * 3 + 6 + 2)], sign * (300.0f + 15.0f));   // step 3, node 3 z
    }
}

// A beam of two sections, a beam of three and a shear spring: the beams'
// records hold (N, My, −Mz, plasticity, Qy, Qz, Mx) of their ends and
// midpoint, the spring's two records its end's (N, Qy, Qz), so that the
// reader places each as it places the dynamic solver's.
TEST_F(StepsolveFiles, SectionForceRecordsFillTheirPointsInTheDynamicSolversLayout)
{
    con::DynamicModel m;
    m.members.assign(3);
    m.elements.assign(1);
    m.elements(1).ANP = 10.0;
    const int types[3] = {1, 12, 2};   // two sections, three, a shear spring
    for (int k = 1; k <= 3; ++k) {
        m.members(k).element = 1;
        m.members(k).M_TYPE = types[k - 1];
        for (std::size_t q = 0; q < 18; ++q) m.members(k).forces[q] = 10.0 * k + double(q);
    }
    con::ParameterRecord p;
    p.n_member = 3;
    open(40, 53);
    for (int s = 0; s < 2; ++s) con::WRITE_MEMBER_FORCES_CON(m, p, units);
    recio::close_all();

    const std::array<int32_t, 3> element{1, 2, 3}, kind{1, 3, 1}, m_type{1, 12, 2};
    std::vector<int32_t> codes(2 * 3 * 5, -1);
    std::array<std::vector<float>, 7> v;
    for (auto& x : v) x.assign(codes.size(), -1.0f);
    int status = 0;
    auto read = [&](int step) {
        dyn::READ_SPRING_STRESS(c, status, step, 3, Vec1<const int32_t>(kind.data(), 3),
                                Vec1<const int32_t>(element.data(), 3), codes, v[3], v[0], v[1], v[2],
                                Vec1<const int32_t>(m_type.data(), 3), v[6], v[4], v[5]);
    };
    read(0);
    ASSERT_EQ(status, 0);
    status = 1;
    read(0);
    read(1);
    ASSERT_EQ(status, 1);
    read(2);
    EXPECT_EQ(status, -1);   // the end of the file is reported
    auto at = [&](int value, int step, int member, int point) {
        return v[std::size_t(value - 1)][std::size_t(step * 15 + (member - 1) * 5 + point - 1)];
    };
    // Member 2, step 1: N of the i end (forces 1), j end (7) and centre (13)
    // at points 1, 3 and 2; My and −Mz (values 2, 3) of the centre; the
    // shears and torsion (values 5 to 7) of each section.
    EXPECT_EQ(at(1, 1, 2, 1), 20.0f);
    EXPECT_EQ(at(1, 1, 2, 3), 26.0f);
    EXPECT_EQ(at(1, 1, 2, 2), 32.0f);
    EXPECT_EQ(at(2, 1, 2, 2), 36.0f);
    EXPECT_EQ(at(3, 1, 2, 2), -37.0f);
    EXPECT_NEAR(at(4, 1, 2, 1), 4.0f, 1e-6f);   // (20 / 10)²
    EXPECT_EQ(at(5, 1, 2, 1), 21.0f);   // Qy, i end
    EXPECT_EQ(at(6, 1, 2, 1), 22.0f);   // Qz
    EXPECT_EQ(at(7, 1, 2, 1), 23.0f);   // Mx
    EXPECT_EQ(at(5, 1, 2, 2), 33.0f);   // Qy, centre
    EXPECT_EQ(at(7, 1, 1, 2), 19.0f);   // member 1's j end: Mx, force 10
    // Member 3, the spring: (N, Qy, Qz) of its i end in both records, no
    // moment and no plasticity.
    for (int point : {1, 2}) {
        SCOPED_TRACE(point);
        EXPECT_EQ(at(1, 1, 3, point), 30.0f);
        EXPECT_EQ(at(2, 1, 3, point), 31.0f);
        EXPECT_EQ(at(3, 1, 3, point), 32.0f);
        EXPECT_EQ(at(4, 1, 3, point), 0.0f);
    }
    EXPECT_EQ(codes[15], 0);
}

TEST_F(StepsolveFiles, NodeExtremesReadAsTheDynamicSolversAre)
{
    con::StepState s;
    s.node_extremes.assign(24 * 2, 0.0);
    s.node_extremes[0] = 1.5;         // node 1 displacement largest x
    s.node_extremes[24 + 18 + 5] = -2.0;   // node 2 absolute acceleration smallest z
    con::ParameterRecord p;
    p.n_point = 2;
    open(47, 54, true);
    con::WRITE_NODE_MAXIMA_CON(s, p, units);
    recio::close_all();
    std::array<std::vector<float>, 4> q;
    for (auto& a : q) a.assign(12, -1.0f);
    std::vector<float> ext(8);
    int status = 0;
    dyn::READ_MAX_RESPONSE(c, q[0], q[1], q[2], q[3], status, 2, ext);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(q[3][0], 1.5f);
    EXPECT_EQ(q[1][6 + 3 + 2], -2.0f);
    EXPECT_EQ(ext[0], 1.5f);
    EXPECT_EQ(ext[7], -2.0f);
}

}  // namespace
