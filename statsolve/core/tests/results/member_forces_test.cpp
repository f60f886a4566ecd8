// The stsp_s records of a load step by element type, read back through the
// one layout, and the member-force table of the message log.
#include "statsolve/core/results/member_forces.h"

#include <cmath>

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct MemberForces : StatTest {};

TEST_F(MemberForces, RecordsByElementTypeReadBack)
{
    const int types[6] = {1, 7, 3, 19, 12, 8};
    Array1<dyn::MemberData> members(6);
    Array1<dyn::ElementData> elements(1);
    elements(1).ANP = 0.0;     // no axial capacity: its term drops out
    elements(1).AMPY = 10.0;
    elements(1).AMPZ = 20.0;
    std::vector<std::int32_t> state(30);
    for (int m = 1; m <= 6; ++m) {
        members(m).nm_element = 1;
        members(m).element_type = types[m - 1];
        for (int k = 1; k <= 18; ++k) members(m).state_block(k) = m + 0.5 * k;
        for (int s = 1; s <= 5; ++s) state[5 * (m - 1) + s - 1] = 10 * m + s;
    }
    std::vector<std::int32_t> flags(13, 0), units(13, 0), model_sections(20, 0);
    flags[4] = 1;
    units[4] = 15;
    const fs::path p = scratch() / "stsp.dat";
    open_unit(15, p, true);
    int status = -1;
    statsolve::WRITE_MEMBER_FORCES_STATIC(members, elements, 6, Vec1<const std::int32_t>(flags),
                                          Vec1<const std::int32_t>(units), 0, 0, Vec1<const std::int32_t>(state),
                                          Vec1<const std::int32_t>(model_sections), status);
    recio::close(15);
    ASSERT_EQ(status, 0);
    std::vector<statsolve::MemberSectionForces> back(6);
    for (int m = 1; m <= 6; ++m) {
        back[m - 1].element_type = types[m - 1];
        back[m - 1].sections = types[m - 1] == 12 ? 3 : 2;
    }
    open_unit(15, p, false);
    ASSERT_EQ(statsolve::READ_SECTION_FORCES_STATIC(15, back), 0);
    recio::close(15);
    auto f = [&](int m, int k) { return static_cast<float>(members(m).state_block(k)); };
    // Beam: end i (w1; N, My, -Mz, ratio, Qy, Qz, Mx), end j (w2).
    const auto& beam = back[0].records;
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_EQ(beam[0].code, 11);
    EXPECT_EQ(beam[0].v[0], f(1, 1));
    EXPECT_EQ(beam[0].v[2], -f(1, 6));
    EXPECT_NEAR(beam[0].v[3], std::sqrt(std::pow(members(1).state_block(5) / 10, 2) +
                                        std::pow(members(1).state_block(6) / 20, 2)), 1e-6);
    EXPECT_EQ(beam[1].code, 12);
    EXPECT_EQ(beam[1].v[6], f(1, 10));
    // Type 7: two identical records of the negated spring forces.
    EXPECT_EQ(back[1].records[0], back[1].records[1]);
    EXPECT_EQ(back[1].records[0].v[1], -f(2, 2));
    // Truss: its state flag w3 and its deformation f16 (stored x 1e-5, read back).
    EXPECT_EQ(back[2].records[1].code, 33);
    EXPECT_NEAR(back[2].records[1].v[0], f(3, 16), 1e-4);
    // Code 19: third record w1 with f7, f17, f18, f16.
    EXPECT_EQ(back[3].records[2].code, 41);
    EXPECT_EQ(back[3].records[2].v[1], f(4, 17));
    EXPECT_NEAR(back[3].records[2].v[3], f(4, 16), 1e-4);
    // Code 12: three records, the centre section (f13..) with w3.
    ASSERT_EQ(back[4].records.size(), 3u);
    EXPECT_EQ(back[4].records[2].code, 53);
    EXPECT_EQ(back[4].records[2].v[0], f(5, 13));
    // Type 8: its spring forces as stored.
    EXPECT_EQ(back[5].records[0].v[2], f(6, 3));
}

TEST_F(MemberForces, NothingWithoutTheFileOrOnAnIntermediateStepAndTheLogTable)
{
    Array1<dyn::MemberData> members(2);
    Array1<dyn::ElementData> elements(1);
    members(1).nm_element = members(2).nm_element = 1;
    members(1).element_type = 1;
    members(2).element_type = 2;
    for (int k = 1; k <= 12; ++k) members(1).state_block(k) = k;
    std::vector<std::int32_t> state(10), model_sections(20), flags(13, 0), units(13, 0);
    units[4] = 15;
    const fs::path dir = scratch(), p = dir / "stsp.dat";
    int status = -1;
    LogCapture log(dir);
    open_unit(15, p, true);
    statsolve::WRITE_MEMBER_FORCES_STATIC(members, elements, 2, Vec1<const std::int32_t>(flags),
                                          Vec1<const std::int32_t>(units), 0, 1, Vec1<const std::int32_t>(state),
                                          Vec1<const std::int32_t>(model_sections), status);
    flags[4] = 1;
    statsolve::WRITE_MEMBER_FORCES_STATIC(members, elements, 2, Vec1<const std::int32_t>(flags),
                                          Vec1<const std::int32_t>(units), 1, 1, Vec1<const std::int32_t>(state),
                                          Vec1<const std::int32_t>(model_sections), status);
    recio::close(15);
    EXPECT_EQ(read_file(p), "");
    open_unit(15, p, true);
    statsolve::WRITE_MEMBER_FORCES_STATIC(members, elements, 2, Vec1<const std::int32_t>(flags),
                                          Vec1<const std::int32_t>(units), 0, 1, Vec1<const std::int32_t>(state),
                                          Vec1<const std::int32_t>(model_sections), status);
    recio::close(15);
    EXPECT_EQ(read_file(p).size(), 4u * (8 + 32));   // two members, two records each
    const auto lines = lines_of(log.text());
    // Blank, header, beam: two lines and an empty one; spring: one line and an empty one.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1].rfind(" 部材番号 部材モデル", 0), 0u);
    EXPECT_EQ(lines[2].substr(0, 20), "         1         1");
    EXPECT_EQ(lines[3].substr(0, 20), std::string(20, ' '));
    EXPECT_EQ(lines[3].substr(20, 16), "          7.0000");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].substr(0, 20), "         2         2");
    EXPECT_EQ(lines[6], "");
}

TEST_F(MemberForces, NodalLoadsLeaveTheNodeForces)
{
    std::vector<double> force = {10.0, 20.0, 30.0};
    std::vector<double> load(18, 0.0);
    load[0] = 1.0; load[1] = 2.0;      // x: cases 1 and 2
    load[6] = -3.0; load[7] = 4.0;     // z
    statsolve::SUBTRACT_NODAL_LOADS_STATIC(2.0, 0.5, Vec1<double>(force), Vec1<const double>(load), 1);
    EXPECT_EQ(force, (std::vector<double>{10.0 - 3.0, 20.0, 30.0 - (-6.0 + 2.0)}));
}
