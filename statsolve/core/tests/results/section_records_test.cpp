// The member-section records of "stbm_s" for the fibre buckling member
// (type 18) and the arbitrary members (51 to 70). A pulled elastic brace
// run by the driver: its one section's records are the member's own state
// as the solver's accessor gives it, plane sections hold, every fibre's
// stress is E times its strain, and the section's axial force, Σ σ A, is
// the pull P = EA ε. An arbitrary member laid out by hand: the internal
// elements its model names, in the model's order, and the models whose
// records cannot be built left out of the header and named.
#include "statsolve/core/results/section_records.h"

#include <cmath>
#include <sstream>

#include "structure/elements/hinge_tables.h"
#include "structure/casefiles/message_log.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/setup/element_families.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "structure/output/result_layout.h"

using namespace drvfix;

namespace {

struct SectionRecords : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// A brace of four elastic steel fibres of area A/4 at (±a, ±a), a² = I/A,
// along x from the fixed node 1 to node 2, free in x only.
constexpr double E = 20500.0, G = 7880.0, A = 20.0, I = 50.0, L = 500.0, P = 10.0;

TEST_F(SectionRecords, PulledBraceRecordsItsOwnSectionState)
{
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", brace_section_file(E, G, A, I, 1e6));
    StaticCase c;
    c.structure = brace_structure(E, G, A, I, L);
    c.sload1 = point_load(2, 1, P);
    c.loads = {{3, 0.5}};   // the run stays open after two steps
    c.extra = {{"fiberm", "fiberm.dat"}};
    c.outputs = {"stbm_s"};
    c.soutcl_items = {{6, 1}};
    write_static_case(dir, c, 1);
    Window w(1);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    std::vector<statsolve::FibreSectionState> own;
    for (int call = 0; call < 2; ++call) {
        w.run(1, 1);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        ASSERT_EQ(w.finished, 0);
        auto& r = statsolve::Static_run;
        ASSERT_EQ(r.members(1).element_type, 18);
        dyn::HingeMemberRecords rec;
        int status = -1;
        dyn::hinge_member_records(r.families.hinge, r.members(1), r.elements(1), 1, rec, status);
        ASSERT_EQ(status, 0);
        statsolve::FibreSectionState st;
        const Vec1<double> slot = dyn::section_slot(rec.record, 1);
        const int first = dyn::slot_state_index(Vec1<const double>(slot));
        for (int k = 0; k < 3; ++k) st.section[std::size_t(k)] = float(slot(std::size_t(10 + k)));
        for (int j = 0; j < 4; ++j) {
            st.stress.push_back(float(dyn::state_word(rec.states, first + j, 4)));
            st.strain.push_back(float(dyn::state_word(rec.states, first + j, 1)));
        }
        own.push_back(st);
    }
    w.finish();
    EXPECT_EQ(read_file(dir / "SOUTPUT").find(" 断面出力の対象外の部材："), std::string::npos);

    open_unit(30, dir / "stbm_s.dat", false);
    statsolve::FibreOutputHeader h;
    ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(30, h), 0);
    EXPECT_EQ(h.members, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(h.section_counts, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(h.section_numbers, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(h.fibre_counts, (std::vector<std::int32_t>{4}));
    const double a = std::sqrt(I / A);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step + 1);
        std::vector<statsolve::FibreSectionState> got;
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(30, h, got), 0);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], own[std::size_t(step)]);
        const statsolve::FibreSectionState& s = got[0];
        const double N = 0.5 * (step + 1) * P;
        // The section carries the pull: N = EA ε at its reference point.
        EXPECT_NEAR(s.section[0], N / (E * A), 1e-3 * N / (E * A));
        double force = 0.0;
        int k = 0;
        for (const double y : {-a, a})
            for (const double z : {-a, a}) {
                const double plane = s.section[0] + s.section[1] * z - s.section[2] * y;
                EXPECT_NEAR(s.strain[std::size_t(k)], plane, 1e-5 * N / (E * A)) << "fibre " << k + 1;
                EXPECT_NEAR(s.stress[std::size_t(k)], E * s.strain[std::size_t(k)], 1e-5 * N / A) << "fibre " << k + 1;
                force += s.stress[std::size_t(k)] * A / 4;
                ++k;
            }
        EXPECT_NEAR(force, N, 1e-3 * N);
    }
    std::vector<statsolve::FibreSectionState> more;
    EXPECT_NE(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(30, h, more), 0);
    recio::close(30);
}

// An arbitrary member (type 51) over five internal elements laid out as the
// section reader leaves them:
//   1 fibre of section 5 (4 fibres), states 1-4
//   2 wood spring of section 6 (2 values), states 5-6
//   3 fibre without a section
//   4 fibre of section 8 (3 fibres), states 7-9
//   5 fibre of section 5 (4 fibres), states 10-13
// State record r holds stress 1000 + r and strain -r; section record q
// (of internal elements 1, 2, 4, 5) the deformations 10q + 1, 10q + 2,
// 10q + 3.
struct ArbitraryMember {
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::NewElementEntry> internal{5};
    Array1<dyn::SCompModel> models{1};
    dyn::ElementFamilyTables families;

    explicit ArbitraryMember(std::vector<std::int32_t> recorded)
    {
        dyn::MemberData& md = members(1);
        md.nm_element = 1;
        md.element_type = 51;
        md.n_model_type = 1;
        elements(1).N_SECTION(1) = 1;
        elements(1).N_SECTION(2) = 5;
        const std::int32_t kinds[] = {2, 5, 2, 2, 2}, sections[] = {5, 6, 0, 8, 5}, arb[] = {1, 2, 0, 3, 4};
        dyn::SCompModel& sm = models(1);
        sm.n_internal = 5;
        for (int j = 1; j <= 5; ++j) {
            sm.internal_kind(std::size_t(j)) = kinds[j - 1];
            internal(std::size_t(j)).section = sections[j - 1];
            internal(std::size_t(j)).arb_index = arb[j - 1];
        }
        sm.model_code = static_cast<std::int32_t>(recorded.size());
        for (std::size_t k = 0; k < std::min<std::size_t>(recorded.size(), 5); ++k)
            sm.model_param(k + 1) = recorded[k];
        dyn::FibreSectionTables& t = families.chains.sections;
        t.ARB_SECTION_RANGES = {1, 4, 5, 2, 7, 3, 1, 4};
        t.INTERNAL_ELEMENT_RECORD.assign(5 * dyn::INTERNAL_ELEMENT_RECORD_WORDS, 0.0);
        const std::int32_t q[] = {1, 2, 0, 3, 4};
        for (int j = 0; j < 5; ++j)
            dyn::set_word_int(t.INTERNAL_ELEMENT_RECORD[std::size_t(j) * dyn::INTERNAL_ELEMENT_RECORD_WORDS], q[j]);
        t.ARB_SECTION_RECORD.assign(4 * dyn::ARB_SECTION_RECORD_WORDS, 0.0);
        const std::int32_t first[] = {1, 5, 7, 10};
        for (int k = 0; k < 4; ++k) {
            double* rec = &t.ARB_SECTION_RECORD[std::size_t(k) * dyn::ARB_SECTION_RECORD_WORDS];
            dyn::set_word_int(rec[0], first[k]);
            for (int d = 1; d <= 3; ++d) rec[8 + d] = 10.0 * (k + 1) + d;
        }
        t.FIBRE_STATE_TABLE.assign(13 * dyn::SPRING_STATE_RECORD_WORDS, 0.0);
        for (int r = 1; r <= 13; ++r) {
            t.FIBRE_STATE_TABLE[std::size_t(r - 1) * dyn::SPRING_STATE_RECORD_WORDS + 4] = 1000.0 + r;
            t.FIBRE_STATE_TABLE[std::size_t(r - 1) * dyn::SPRING_STATE_RECORD_WORDS + 1] = -r;
        }
    }
    statsolve::FibreOutputModel model()
    {
        return {members, elements, 1, families, Vec1<const dyn::NewElementEntry>(internal.data(), internal.size()),
                Vec1<const dyn::SCompModel>(models.data(), models.size())};
    }
};

// Internal element e's expected records: its state records and its
// section record's deformations.
statsolve::FibreSectionState expected(int first, int n, int q)
{
    statsolve::FibreSectionState s;
    for (int r = first; r < first + n; ++r) {
        s.stress.push_back(float(1000 + r));
        s.strain.push_back(float(-r));
    }
    for (int d = 1; d <= 3; ++d) s.section[std::size_t(d - 1)] = float(10 * q + d);
    return s;
}

TEST_F(SectionRecords, ArbitraryMemberRecordsTheInternalElementsItsModelNames)
{
    const std::vector<std::int32_t> list = {1, 1};
    std::vector<std::int32_t> flags(statsolve::RESULT_ENTRIES, 0), units(statsolve::RESULT_ENTRIES, 0);
    flags[statsolve::ENTRY_STBM_S - 1] = 1;
    units[statsolve::ENTRY_STBM_S - 1] = 16;
    const Vec1<const std::int32_t> fv(flags.data(), flags.size()), uv(units.data(), units.size());

    // Entries 2 and 5: four records per step, element 2's before 5's;
    // then 5 and 1 and 4 in the model's order, not the member's.
    struct Row { std::vector<std::int32_t> recorded; std::vector<std::int32_t> numbers, counts; std::vector<statsolve::FibreSectionState> records; };
    const Row rows[] = {
        {{2, 5}, {6, 5}, {2, 4}, {expected(5, 2, 2), expected(10, 4, 4)}},
        {{5, 1, 4}, {5, 5, 8}, {4, 4, 3}, {expected(10, 4, 4), expected(1, 4, 1), expected(7, 3, 3)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.recorded.size() << " recorded");
        ArbitraryMember a(row.recorded);
        statsolve::FibreOutputHeader h;
        int status = -1;
        statsolve::BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t>(list.data(), list.size()), a.model(), h,
                                                     status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(h.members, (std::vector<std::int32_t>{1}));
        EXPECT_EQ(h.section_counts, (std::vector<std::int32_t>{std::int32_t(row.recorded.size())}));
        EXPECT_EQ(h.section_numbers, row.numbers);
        EXPECT_EQ(h.fibre_counts, row.counts);

        const fs::path file = scratch() / "stbm_s.dat";
        open_unit(16, file, true);
        statsolve::WRITE_FIBRE_OUTPUT_HEADER_STATIC(16, h);
        statsolve::WRITE_MEMBER_RESULTS_STATIC(h, a.model(), fv, uv, 1);   // a step not recorded
        statsolve::WRITE_MEMBER_RESULTS_STATIC(h, a.model(), fv, uv, 0);
        recio::close(16);
        open_unit(16, file, false);
        statsolve::FibreOutputHeader back;
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(16, back), 0);
        EXPECT_EQ(back, h);
        std::vector<statsolve::FibreSectionState> got;
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(16, h, got), 0);
        EXPECT_EQ(got, row.records);
        EXPECT_NE(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(16, h, got), 0);   // one step only
        recio::close(16);
    }
}

// Models whose records a step could not write: the member is left out of
// the header and named on the log.
TEST_F(SectionRecords, ArbitraryModelsWithoutWholeRecordsAreLeftOut)
{
    const std::vector<std::int32_t> list = {1, 1};
    struct Row { const char* what; std::vector<std::int32_t> recorded; };
    const Row rows[] = {
        {"no element named", {}},
        {"six elements named", {1, 2, 4, 5, 1, 2}},
        {"an element without a section", {1, 3}},
        {"an element the member does not have", {6}},
        {"element 0", {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ArbitraryMember a(row.recorded);
        const fs::path log = scratch() / "log.txt";
        open_unit(dyn::LOG_UNIT, log, true, false);
        statsolve::FibreOutputHeader h;
        h.members = {7};
        int status = -1;
        statsolve::BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t>(list.data(), list.size()), a.model(), h,
                                                     status);
        recio::close(dyn::LOG_UNIT);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(h, statsolve::FibreOutputHeader{});
        EXPECT_NE(read_file(log).find(" 断面出力の対象外の部材："), std::string::npos);
    }
}

}  // namespace
