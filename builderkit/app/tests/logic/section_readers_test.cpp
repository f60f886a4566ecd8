// The builder's section readers over a section-result file laid out by hand
// record by record: two members (7 with two sections, 9 with one), sections
// of 2, 3 and 1 fibres; in step s fibre q of section k has the stress
// 100 s + 10 k + q and the strain minus that, and the section's three
// values are 1000 k + s, 2000 k + s, 3000 k + s.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/handoff.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "builderkit/app/logic/section_readers.h"
#include "builderkit/app/tests/logic/section_fixture.h"
#include "builderkit/core/shear_case.h"

namespace {

using namespace sm::app;
using smfix::stress;
using smfix::write_stbm;
namespace fs = std::filesystem;

struct SectionReaders : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        write_stbm(dir / "stbm_d.dat", 3);
        c.set(dyn::RESULT_STBM_D, (dir / "stbm_d.dat").string());
    }
    fs::path dir;
    dyn::ResultCase c;
};

TEST_F(SectionReaders, MembersOfTheHeader)
{
    int status = 1, N = 0;
    std::array<std::int32_t, 10> members{};
    members.fill(5);
    READ_STBM_D_MEMBERS(c, status, N, members);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(N, 2);
    EXPECT_EQ(members, (std::array<std::int32_t, 10>{7, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The read flag off: nothing, -1.
    dyn::ResultCase off = c;
    off.flag_a[dyn::RESULT_STBM_D - 1] = 0;
    READ_STBM_D_MEMBERS(off, status, N, members);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(members[0], 0);
}

// Member 1 at position 5: lowered to its last section (2, three fibres,
// fibre section 32); all three steps when the buffer holds them, two when
// it holds six values. The steps counted are those read before the end of
// the file or before the call that filled the buffer.
TEST_F(SectionReaders, TheStressesOfOneSectionOverTheSteps)
{
    struct Case { int capacity, steps, counted; };
    for (const Case k : {Case{9, 3, 2}, Case{6, 2, 1}, Case{30, 3, 3}}) {
        SCOPED_TRACE(k.capacity);
        int status = 1, N = 0, S = 0, section = 5, fibres = 0, number = 0, held = -1;
        std::vector<float> values(30, -1.0f), displacements(30, -1.0f);
        READ_SECTION_STRESS_SM(c, 0, status, N, S, 1, section, fibres, values, k.capacity, number, displacements,
                               held);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(N, 2);
        EXPECT_EQ(S, 3);
        EXPECT_EQ(section, 2);
        EXPECT_EQ(fibres, 3);
        EXPECT_EQ(number, 32);
        READ_SECTION_STRESS_SM(c, 1, status, N, S, 1, section, fibres, values, k.capacity, number, displacements,
                               held);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(held, k.counted);
        for (int s = 0; s < k.steps; ++s) {
            for (int q = 1; q <= 3; ++q) EXPECT_EQ(values[std::size_t(3 * s + q - 1)], stress(s, 2, q));
            EXPECT_EQ(displacements[std::size_t(3 * s)], float(2000 + s));
            EXPECT_EQ(displacements[std::size_t(3 * s + 2)], float(6000 + s));
        }
        EXPECT_EQ(values[std::size_t(3 * k.steps)], -1.0f);
        EXPECT_FALSE(recio::opened(dyn::SECTION_READ_UNIT));
    }
    // A member that is not in the file.
    int status = 0, N = 0, S = 0, section = 1, fibres = 0, number = 0, held = 0;
    std::vector<float> v(9), d(9);
    READ_SECTION_STRESS_SM(c, 0, status, N, S, 3, section, fibres, v, 9, number, d, held);
    EXPECT_EQ(status, -1);
}

// Member 2's one section (one fibre, section 33): its stress and strain
// over the three steps and their largest absolute values, 231; a fibre
// past the section's count is refused.
TEST_F(SectionReaders, OneFibresHistory)
{
    int status = 1, N = 0, S = 0, section = 1, fibres = 0, number = 0, held = -1;
    float big1 = -1.0f, big2 = -1.0f;
    std::vector<float> first(5, 9.0f), second(5, 9.0f);
    READ_FIBRE_HISTORY_SM(c, 0, status, N, S, 2, section, 1, fibres, first, second, 5, number, big1, big2,
                          held);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(fibres, 1);
    EXPECT_EQ(number, 33);
    READ_FIBRE_HISTORY_SM(c, 1, status, N, S, 2, section, 1, fibres, first, second, 5, number, big1, big2,
                          held);
    EXPECT_EQ(status, 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(first[std::size_t(s)], stress(s, 3, 1));
        EXPECT_EQ(second[std::size_t(s)], -stress(s, 3, 1));
    }
    EXPECT_EQ(first[3], 9.0f);
    EXPECT_EQ(held, 3);
    EXPECT_EQ(big1, 231.0f);
    EXPECT_EQ(big2, 231.0f);
    READ_FIBRE_HISTORY_SM(c, 0, status, N, S, 2, section, 2, fibres, first, second, 5, number, big1, big2,
                          held);
    EXPECT_EQ(status, -1);
}

// A header that lists no section reads nothing.
TEST_F(SectionReaders, AHeaderWithoutSectionsReadsNothing)
{
    write_stbm(dir / "stbm_d.dat", 0, true);
    int status = 0, N = 0, S = 0, section = 1, fibres = 0, number = 0, held = 0;
    std::vector<float> v(9), d(9);
    READ_SECTION_STRESS_SM(c, 0, status, N, S, 1, section, fibres, v, 9, number, d, held);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(recio::opened(dyn::SECTION_READ_UNIT));
}

// The fibre section file of the fixture: section 9's fibres of codes 1, 2 and 3 take their references from
// word 6, the larger of words 6 and 15, and word 13.
TEST(FibreSectionReader, TheWantedSectionWithItsFibresAndReferences)
{
    const fs::path dir = testkit::scratch();
    ASSERT_TRUE(smfix::write_fiberm(dir / "fiberm.dat"));
    const std::string handoff = [&] {
        std::vector<std::string> records{casehub::make_title_record()};
        std::string r = casehub::make_kind_record("fiberm", "fiberm.dat");
        casehub::set_record_entry(r, "fiberm.dat", 1, 1, "------------------");
        records.push_back(r);
        const std::string ctl = (dir / "case.ctl").string();
        EXPECT_TRUE(casehub::write_case_control_file(ctl, records).ok());
        const std::string h = (dir / "vardosys.xxx").string();
        EXPECT_TRUE(casehub::write_handoff_file(h, 6, ctl).ok());
        return h;
    }();
    casehub::Session s;
    ASSERT_TRUE(s.load_from_handoff(handoff).result.ok());

    int status = -1;
    std::array<float, 20> values{};
    std::vector<std::array<float, 2>> xy;
    std::vector<float> refs;
    READ_FIBRE_SECTION_SM(s, status, 9, values, xy, refs);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(values[0], 2.0f);    // the shape code: a box tube
    EXPECT_EQ(values[4], 40.0f);   // value 5, the width
    EXPECT_EQ(xy, (std::vector<std::array<float, 2>>{{-10.0f, 20.0f}, {10.0f, 20.0f}, {0.0f, -20.0f}}));
    EXPECT_EQ(refs, (std::vector<float>{235.0f, 30.0f, 44.0f}));
    EXPECT_FALSE(recio::opened(7));

    READ_FIBRE_SECTION_SM(s, status, 5, values, xy, refs);   // not in the file
    EXPECT_EQ(status, 2);
    s.entry(sm::KIND_FIBERM).flag_a = 0;
    READ_FIBRE_SECTION_SM(s, status, 9, values, xy, refs);
    EXPECT_EQ(status, 1);
}

}  // namespace
