// The dynamic solver's stsp_d records of its dampers read back by the
// step reader of the presenter and the reporter (READ_SPRING_STRESS, under
// the reporter's READ_STSP_D_REPORT): the solver writes a damper's force,
// deformations and dashpot velocity from its device state, and the reader
// gives back the states the test set, in kN, cm and kine, beside the
// columns' records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "structure/casefiles/result_case.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/output/member_records.h"
#include "structure/output/result_slots.h"

namespace {

TEST(DamperRecordsOfTheSolver, TheStepReaderGivesBackTheDeviceState)
{
    // Five members: columns 1 and 5, Maxwell dampers 2, 3 and 4. Per step
    // the dampers' dashpot deformation [cm] and dashpot velocity [kine]:
    struct Step { double d[3], v[3]; };
    const Step steps[] = {
        {{0.5, -1.25, 0.0}, {12.0, 30.5, -3.0}},
        {{-2.75, 0.5, 1.5}, {-45.5, 2.0, 8.0}},
        {{1.0, 0.25, -3.5}, {20.0, -60.25, 1.0}},
    };
    constexpr int memb = 5, S = 3;
    testkit::TempDir dir;
    dyn::ResultCase c;
    std::array<int32_t, 29> flags{}, units{};
    flags[dyn::SLOT_STSP - 1] = 1;
    units[dyn::SLOT_STSP - 1] = 40;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(40, dir.file("stsp_d"), o);
    c.set(dyn::RESULT_STSP_D, dir.file("stsp_d"));

    Array1<dyn::MemberData> members(memb);
    Array1<dyn::ElementData> elements(2);
    Array1<dyn::SCompModel> models;
    Array1<dyn::DamperState> dampers(3);
    for (int m = 1; m <= memb; ++m) {
        const bool damper = m >= 2 && m <= 4;
        members(m).element_type = damper ? 6 : 1;
        members(m).nm_element = damper ? 2 : 1;
        members(m).n_model_type = damper ? m - 1 : 1;
    }
    for (const Step& s : steps) {
        for (int k = 0; k < 3; ++k) {
            dampers(k + 1).dashpot_deformation = s.d[k];
            dampers(k + 1).indicator = s.v[k];
            dampers(k + 1).spring_deformation = 0.125 * (k + 1);
            dampers(k + 1).F = 100.0 * (k + 1);
        }
        dyn::WRITE_MEMBER_STEP_RECORDS(members, elements, memb, Vec1<const int32_t>(flags.data(), 29),
                                       Vec1<const int32_t>(units.data(), 29), 0, models, dampers);
    }
    recio::close(40);

    // The damper elements have M_TYPE 6, the columns 1.
    const std::vector<int32_t> member_element{1, 2, 2, 2, 1}, point_kind{1, 1}, m_type{1, 6};

    // Per damper, point 1 its first record (F x
    // 0.001 in value 4), point 2 its second with value 1 replaced by the
    // force and the dashpot velocity x 0.001 in value 4, point 3 the dashpot
    // deformation in cm.
    {
        const std::size_t n = std::size_t(S) * memb * 5;
        std::vector<int32_t> codes_read(n);
        std::vector<float> v1(n), v2(n), v3(n), v4(n), v5(n), v6(n), v7(n);
        int st = 0;
        dyn::READ_SPRING_STRESS(c, st, 0, memb, Vec1<const int32_t>(point_kind), Vec1<const int32_t>(member_element),
                                codes_read, v4, v1, v2, v3, Vec1<const int32_t>(m_type), v7, v5, v6);
        ASSERT_EQ(st, 0);
        st = 1;
        for (int k = 0; k < S; ++k) {
            dyn::READ_SPRING_STRESS(c, st, k, memb, Vec1<const int32_t>(point_kind),
                                    Vec1<const int32_t>(member_element), codes_read, v4, v1, v2, v3,
                                    Vec1<const int32_t>(m_type), v7, v5, v6);
            ASSERT_EQ(st, 1) << "step " << k;
        }
        st = -1;
        dyn::READ_SPRING_STRESS(c, st, 0, memb, Vec1<const int32_t>(point_kind), Vec1<const int32_t>(member_element),
                                codes_read, v4, v1, v2, v3, Vec1<const int32_t>(m_type), v7, v5, v6);
        for (int k = 0; k < S; ++k)
            for (int j = 0; j < 3; ++j) {
                SCOPED_TRACE(testing::Message() << "step " << k + 1 << ", damper " << j + 2);
                const std::size_t at = (std::size_t(k) * memb + std::size_t(j + 1)) * 5;
                EXPECT_NEAR(v4[at] * 1000.0, 100.0 * (j + 1), 1e-4);
                EXPECT_NEAR(v4[at + 1] * 1000.0, steps[k].v[j], 1e-5 * 60.25);
                EXPECT_NEAR(v2[at + 1], 0.125 * (j + 1), 1e-7);
                EXPECT_NEAR(v1[at + 2], steps[k].d[j], 1e-5 * 3.5);
            }
    }
}

}  // namespace
