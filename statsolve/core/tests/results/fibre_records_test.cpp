// The fibre step files "linr_s" and "sry_s" of static runs through the
// driver: every position of every block against the member's own state
// records (stress word 4, strain word 1), the elastic cantilever's root
// fibres against beam theory (ε = κ z, σ = E ε), the header, the split of
// concrete and steel fibres, the hinge components of a plastic-hinge
// member, and one block per recorded step.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/setup/element_families.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "statsolve/core/results/fibre_records.h"

using namespace drvfix;

namespace {

struct FibreRecords : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// The records of an unformatted sequential file: the payload of each.
std::vector<std::string> records_of(const fs::path& p)
{
    bool torn = false;
    std::vector<std::string> out = testkit::file_records(p, &torn);
    EXPECT_FALSE(torn) << "a torn record in " << p;
    return out;
}

// Header value and the single-precision values after it; every value
// record must hold exactly one float.
struct FibreFile {
    std::int32_t header = -1;
    std::vector<float> values;
};
FibreFile fibre_file(const fs::path& p)
{
    FibreFile f;
    const std::vector<std::string> recs = records_of(p);
    if (recs.empty()) return f;
    EXPECT_EQ(recs[0].size(), 4u);
    std::memcpy(&f.header, recs[0].data(), 4);
    for (std::size_t k = 1; k < recs.size(); ++k) {
        EXPECT_EQ(recs[k].size(), 4u) << "record " << k;
        float v = 0.0f;
        std::memcpy(&v, recs[k].data(), 4);
        f.values.push_back(v);
    }
    return f;
}

// A square section of n x n elastic steel fibres (code 1) of side b, with
// its kind code and fifth value k (the steel fibres at its end).
struct Square {
    int number, n;
    double kind, k;
    static constexpr double b = 20.0, E = 20500.0, fy = 1.0e6;
    std::string text() const
    {
        std::ostringstream s;
        s.precision(17);
        s << number << " " << n * n << " " << kind << " 0 0 0 " << k;
        for (int p = 6; p <= 20; ++p) s << " 0.0";
        s << "\n";
        const double cell = b / n;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                s << "1 1 " << cell * cell << " " << -b / 2 + (i + 0.5) * cell << " " << -b / 2 + (j + 0.5) * cell
                  << " " << E << " " << E * 0.01 << " " << fy << " " << E / 2.6 << " 0 0\n";
        return s.str();
    }
    // z of fibre f (0-based), the fibres laid row by row in y.
    double z(int f) const { return -b / 2 + (f % n + 0.5) * b / n; }
    double second_moment() const
    {
        double sum = 0.0;
        for (int f = 0; f < n * n; ++f) sum += b * b / (n * n) * z(f) * z(f);
        return sum;
    }
};

// A cantilever of one fibre member (type 11) along x whose ends are both
// section `used`, clamped at node 1, -P in z at node 2; `output` is the
// eighth integer of the member entry (0: the member's stresses recorded).
std::string cantilever(const Square& q, double L, int output, int type = 11)
{
    std::ostringstream s;
    s.precision(17);
    const double I = q.second_moment(), A = q.b * q.b;
    s << "1\nfibre cantilever\n2 1 1 1 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
      << type << " " << q.E << " " << q.E / 2.6 << " " << A << " " << 2 * I << " " << I << " " << I
      << " 0 0 0 0 0 0 0 0\n0 0 0 0 " << q.number << " " << q.number << "\n"
      << "1 1 2 1 0 0 0 " << output << " 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The stress and strain of the fibres of the member's two sections, as its
// own state records hold them now.
struct OwnSections {
    std::vector<float> stress[2], strain[2];
};
OwnSections own_sections(int fibres)
{
    OwnSections o;
    auto& r = statsolve::Static_run;
    Vec1<double> record, states;
    if (r.members(1).element_type == 15) {
        // The fibre finite-element member keeps its sections with the hinge
        // family: block e of its record starts with the first state record.
        dyn::HingeMemberRecords rec;
        int status = 0;
        dyn::hinge_member_records(r.families.hinge, r.members(1), r.elements(1), 1, rec, status);
        EXPECT_EQ(status, 0);
        record = rec.record;
        states = rec.states;
    } else {
        dyn::ChainSections sec;
        EXPECT_TRUE(r.families.chains.member_sections(r.members(1), r.elements(1), sec));
        record = sec.record;
        states = sec.states;
    }
    if (record.size() < 13) return o;   // both blocks' first words
    for (int e = 1; e <= 2; ++e) {
        const int first = dyn::word_int(record(std::size_t((e - 1) * 12 + 1)));
        for (int j = 0; j < fibres; ++j) {
            o.stress[e - 1].push_back(float(dyn::state_word(states, first + j, 4)));
            o.strain[e - 1].push_back(float(dyn::state_word(states, first + j, 1)));
        }
    }
    return o;
}

// A fibre cantilever through two run calls of a three-step stage, then
// stopped: per row of section kind and switches, the header, the block
// length and every position against the member's own records, in the
// order concrete of both ends (when recorded), then steel of both ends.
// The section the member uses is the second in the file (number 3 after
// number 7), so its flags are found by number, not by place.
TEST_F(FibreRecords, CantileverBlocksAreTheMembersOwnState)
{
    struct Row {
        const char* what;
        double kind, k;
        int concrete_out, bane_out, member_output;
        int type;          // 11 fibre member, 15 fibre finite-element member
        int concrete;      // concrete fibres per section recorded (before the first steel)
        int steel;         // steel fibres per section recorded
        std::int32_t header;
    };
    const Row rows[] = {
        {"all steel", 1, 0, 1, 0, 0, 11, 0, 16, 1},
        {"six steel, concrete on", 4, 6, 1, 0, 0, 11, 10, 6, 1},
        // More steel fibres named than the section holds: its own fibres,
        // never the records of the section after it.
        {"twenty steel of sixteen", 4, 20, 1, 0, 0, 11, 0, 16, 1},
        {"six steel, concrete off", 4, 6, 0, 0, 0, 11, 0, 6, 0},
        {"concrete 2 counts as off", 4, 6, 2, 1, 0, 11, 0, 6, 12},
        {"general table", 120, 0, 1, 1, 0, 11, 0, 16, 11},
        {"no output kind", 50, 0, 1, 0, 0, 11, 0, 0, 1},
        {"member switch off", 4, 6, 1, 0, 1, 11, 0, 0, 1},
        {"fibre finite element, concrete on", 4, 6, 1, 0, 0, 15, 10, 6, 1},
        {"fibre finite element, concrete off", 4, 6, 0, 1, 0, 15, 0, 6, 10},
    };
    const double L = 300.0, P = 10.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        const Square used{3, 4, row.kind, row.k}, other{7, 2, 1, 0};
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", "2\n" + other.text() + used.text());
        StaticCase c;
        c.structure = cantilever(used, L, row.member_output, row.type);
        c.sload1 = point_load(2, 3, -P);
        c.loads = {{3, 0.5}};
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {"linr_s", "sry_s"};
        c.soutcl_items = {{23, row.concrete_out}, {25, row.bane_out}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        std::vector<OwnSections> own;
        for (int call = 0; call < 2; ++call) {
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            own.push_back(own_sections(16));
            ASSERT_EQ(own.back().stress[1].size(), 16u);
        }
        w.finish();

        const FibreFile stress = fibre_file(dir / "linr_s.dat"), strain = fibre_file(dir / "sry_s.dat");
        EXPECT_EQ(stress.header, row.header);
        EXPECT_EQ(strain.header, row.header);
        const std::size_t block = 2 * std::size_t(row.concrete + row.steel);
        ASSERT_EQ(stress.values.size(), 2 * block);
        ASSERT_EQ(strain.values.size(), 2 * block);
        for (std::size_t step = 0; step < 2; ++step) {
            std::vector<float> want_stress, want_strain;
            const int first_steel = 16 - row.steel;
            for (int e = 0; e < 2; ++e)
                for (int f = first_steel - row.concrete; f < first_steel; ++f) {
                    want_stress.push_back(own[step].stress[e][std::size_t(f)]);
                    want_strain.push_back(own[step].strain[e][std::size_t(f)]);
                }
            for (int e = 0; e < 2; ++e)
                for (int f = first_steel; f < 16 && row.steel > 0; ++f) {
                    want_stress.push_back(own[step].stress[e][std::size_t(f)]);
                    want_strain.push_back(own[step].strain[e][std::size_t(f)]);
                }
            const auto at = std::ptrdiff_t(step * block);
            EXPECT_EQ(std::vector<float>(stress.values.begin() + at, stress.values.begin() + at + std::ptrdiff_t(block)),
                      want_stress) << "step " << step + 1;
            EXPECT_EQ(std::vector<float>(strain.values.begin() + at, strain.values.begin() + at + std::ptrdiff_t(block)),
                      want_strain) << "step " << step + 1;
        }
    }
}

// One block per recorded step (the last step of each run call), the last
// one written as the analysis ends; the root fibres of the last block (all
// steel: positions 1 to 16 are the clamped section) follow beam theory at
// full load: |ε| = κ |z| with κ between M / EI at the support and 3 % less
// (the far side of its sub-element), one sign of ε z over the section, and
// σ = E ε.
TEST_F(FibreRecords, OneBlockPerRecordedStepAndBeamTheoryAtTheRoot)
{
    struct Row { int steps, per_call, blocks; };
    const Row rows[] = {{2, 1, 2}, {4, 2, 2}, {6, 3, 2}, {3, 3, 1}};
    const double L = 300.0, P = 10.0;
    const Square q{1, 4, 1, 0};
    const double EI = q.E * q.second_moment(), M = P * L;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.steps << " steps, " << row.per_call << " per call");
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", "1\n" + q.text());
        StaticCase c;
        c.structure = cantilever(q, L, 0);
        c.sload1 = point_load(2, 3, -P);
        c.loads = {{row.steps, 1.0 / row.steps}};
        c.interval = row.per_call;
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {"linr_s", "sry_s"};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(row.per_call);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        ASSERT_EQ(w.finished, 1);
        const FibreFile stress = fibre_file(dir / "linr_s.dat"), strain = fibre_file(dir / "sry_s.dat");
        EXPECT_EQ(stress.header, 0);
        ASSERT_EQ(stress.values.size(), 32u * std::size_t(row.blocks));
        ASSERT_EQ(strain.values.size(), 32u * std::size_t(row.blocks));
        const std::size_t last = 32u * std::size_t(row.blocks - 1);
        const double sign = strain.values[last] * q.z(0) > 0 ? 1.0 : -1.0;
        for (int f = 0; f < 16; ++f) {
            const double eps = strain.values[last + std::size_t(f)], sig = stress.values[last + std::size_t(f)];
            const double beam = M / EI * std::abs(q.z(f));
            EXPECT_LE(std::abs(eps), beam * (1.0 + 1e-5)) << "fibre " << f + 1;
            EXPECT_GE(std::abs(eps), 0.97 * beam) << "fibre " << f + 1;
            EXPECT_GT(sign * eps * q.z(f), 0.0) << "fibre " << f + 1;
            EXPECT_NEAR(sig, q.E * eps, 1e-5 * q.E * M / EI * q.b) << "fibre " << f + 1;
        }
    }
}

// Only one of the two files open: the stresses alone with their blocks;
// the strains alone hold their header and nothing else.
TEST_F(FibreRecords, OneFileOpen)
{
    struct Row { const char* file; std::size_t values; };
    const Row rows[] = {{"linr_s", 64}, {"sry_s", 0}};
    const Square q{1, 4, 1, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", "1\n" + q.text());
        StaticCase c;
        c.structure = cantilever(q, 300.0, 0);
        c.sload1 = point_load(2, 3, -10.0);
        c.loads = {{2, 0.5}};
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {row.file};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        EXPECT_EQ(statsolve::Fibre_step_records.fibre_strain_step.size(), 0u);
        w.run(1);
        ASSERT_EQ(w.finished, 1);
        const FibreFile f = fibre_file(dir / (std::string(row.file) + ".dat"));
        EXPECT_EQ(f.header, 0);
        EXPECT_EQ(f.values.size(), row.values);
    }
}

// A portal whose columns are plastic-hinge members (read type 31, element
// type 16: a hinge of three components N, My, Mz at each end) and whose
// beam is elastic, pushed sideways: with bane_out 1 each column records
// its six components, i end then j end, force (word 4) in the stress file
// and deformation (word 1) in the strain file; the beam records nothing.
// With bane_out 0 the blocks are empty.
namespace portal {
constexpr double E = 20500.0, A = 100.0, I = 4000.0, H = 350.0, W = 600.0, Mp = 1000.0;
std::string section_file() { return hinge_section_file(Mp); }
std::string structure() { return hinge_portal_structure(E, A, I, H, W, 0); }
}  // namespace portal

TEST_F(FibreRecords, HingeComponentsOfPlasticHingeColumns)
{
    for (const int bane : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "bane_out " << bane);
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", portal::section_file());
        StaticCase c;
        c.structure = portal::structure();
        c.sload1 = point_load(3, 1, 1.0);
        c.disps = {{400, 3, 1, 0.005}};
        c.plane = 1;
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {"linr_s", "sry_s"};
        c.soutcl_items = {{23, 1}, {25, bane}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        // Per call: force and deformation of the six components of each
        // column, from the members' own records.
        std::vector<std::vector<float>> own_force, own_deformation;
        for (int call = 0; call < 2; ++call) {
            w.run(100, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            std::vector<float> force, deformation;
            auto& r = statsolve::Static_run;
            for (const int m : {1, 2}) {
                dyn::HingeMemberRecords rec;
                int status = 0;
                dyn::hinge_member_records(r.families.hinge, r.members(std::size_t(m)),
                                          r.elements(std::size_t(r.members(std::size_t(m)).nm_element)), m, rec,
                                          status);
                ASSERT_EQ(status, 0);
                for (int end = 0; end < 2; ++end) {
                    const int first = dyn::word_int(rec.record(std::size_t(end * 11 + 1)));
                    ASSERT_EQ(rec.entries(std::size_t(2 * end + 2)), 3);
                    for (int j = 0; j < 3; ++j) {
                        force.push_back(float(dyn::state_word(rec.states, first + j, 4)));
                        deformation.push_back(float(dyn::state_word(rec.states, first + j, 1)));
                    }
                }
            }
            own_force.push_back(force);
            own_deformation.push_back(deformation);
        }
        w.finish();
        const FibreFile stress = fibre_file(dir / "linr_s.dat"), strain = fibre_file(dir / "sry_s.dat");
        EXPECT_EQ(stress.header, 1 + 10 * bane);
        if (bane == 0) {
            EXPECT_TRUE(stress.values.empty());
            EXPECT_TRUE(strain.values.empty());
            continue;
        }
        ASSERT_EQ(stress.values.size(), 24u);
        for (std::size_t step = 0; step < 2; ++step) {
            SCOPED_TRACE(testing::Message() << "call " << step + 1);
            const auto at = std::ptrdiff_t(12 * step);
            EXPECT_EQ(std::vector<float>(stress.values.begin() + at, stress.values.begin() + at + 12), own_force[step]);
            EXPECT_EQ(std::vector<float>(strain.values.begin() + at, strain.values.begin() + at + 12),
                      own_deformation[step]);
        }
        // Pushed past their elastic range the columns carry end moments:
        // the records are not the zeros of an unread table.
        EXPECT_TRUE(std::any_of(own_force[1].begin(), own_force[1].end(), [](float v) { return v != 0.0f; }));
    }
}

}  // namespace

namespace {

// An arbitrary member (type 51) laid out by hand in the tables the section
// reader fills: five internal elements,
//   1 fibre of section 5 (4 fibres, the first steel fibre 3), states 1-4
//   2 wood spring of section 6 (2 values),                    states 5-6
//   3 fibre without a section                                 (nothing)
//   4 fibre of section 8, whose output flag is 2, not 1,      states 7-9
//   5 fibre of section 5 again,                               states 10-13
// State record r holds stress 1000 + r and strain -r.
struct ArbitraryTables {
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::NewElementEntry> internal{5};
    Array1<dyn::SCompModel> models{1};
    dyn::ElementFamilyTables families;
    std::vector<std::int32_t> flags = std::vector<std::int32_t>(statsolve::RESULT_ENTRIES, 0);
    std::vector<std::int32_t> units = std::vector<std::int32_t>(statsolve::RESULT_ENTRIES, 0);

    ArbitraryTables()
    {
        dyn::MemberData& md = members(1);
        md.nm_element = 1;
        md.element_type = 51;
        md.n_model_type = 1;
        md.member_code(8) = 0;
        elements(1).N_SECTION(1) = 1;
        elements(1).N_SECTION(2) = 5;
        const std::int32_t kinds[] = {2, 5, 2, 2, 2}, sections[] = {5, 6, 0, 8, 5}, arb[] = {1, 2, 0, 3, 4};
        models(1).n_internal = 5;
        for (int j = 1; j <= 5; ++j) {
            models(1).internal_kind(std::size_t(j)) = kinds[j - 1];
            internal(std::size_t(j)).section = sections[j - 1];
            internal(std::size_t(j)).arb_index = arb[j - 1];
        }
        dyn::FibreSectionTables& t = families.chains.sections;
        t.section_numbers = {6, 5, 8};
        t.SECTION_OUTPUT_TABLE = {1, 1, 1, 3, 2, 1};
        t.ARB_SECTION_RANGES = {1, 4, 5, 2, 7, 3, 1, 4};
        t.INTERNAL_ELEMENT_RECORD.assign(5 * dyn::INTERNAL_ELEMENT_RECORD_WORDS, 0.0);
        const std::int32_t q[] = {1, 2, 0, 3, 4};
        for (int j = 0; j < 5; ++j) dyn::set_word_int(t.INTERNAL_ELEMENT_RECORD[std::size_t(j) * dyn::INTERNAL_ELEMENT_RECORD_WORDS], q[j]);
        t.ARB_SECTION_RECORD.assign(4 * dyn::ARB_SECTION_RECORD_WORDS, 0.0);
        const std::int32_t first[] = {1, 5, 7, 10};
        for (int k = 0; k < 4; ++k) dyn::set_word_int(t.ARB_SECTION_RECORD[std::size_t(k) * dyn::ARB_SECTION_RECORD_WORDS], first[k]);
        t.FIBRE_STATE_TABLE.assign(13 * dyn::SPRING_STATE_RECORD_WORDS, 0.0);
        for (int r = 1; r <= 13; ++r) {
            t.FIBRE_STATE_TABLE[std::size_t(r - 1) * dyn::SPRING_STATE_RECORD_WORDS + 4] = 1000.0 + r;
            t.FIBRE_STATE_TABLE[std::size_t(r - 1) * dyn::SPRING_STATE_RECORD_WORDS + 1] = -r;
        }
        flags[statsolve::ENTRY_LINR_S - 1] = 1;
        flags[statsolve::ENTRY_SRY_S - 1] = 1;
    }
    statsolve::FibreOutputModel model()
    {
        return {members, elements, 1, families, Vec1<const dyn::NewElementEntry>(internal.data(), internal.size()),
                Vec1<const dyn::SCompModel>(models.data(), models.size())};
    }
    Vec1<const std::int32_t> flag_view() const { return Vec1<const std::int32_t>(flags.data(), flags.size()); }
};

}  // namespace

// The three passes over the internal elements: concrete of the fibre
// elements, their steel, then the spring-type elements; an element without
// a section, or of a section whose flag is not exactly 1, has no positions.
TEST_F(FibreRecords, ArbitraryMemberPassesOverItsInternalElements)
{
    struct Row { int concrete_out, bane_out; std::vector<int> records; };
    const Row rows[] = {
        {1, 1, {1, 2, 10, 11, 3, 4, 12, 13, 5, 6}},
        {0, 1, {3, 4, 12, 13, 5, 6}},
        {1, 0, {1, 2, 10, 11, 3, 4, 12, 13}},
        {3, 7, {3, 4, 12, 13}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "c " << row.concrete_out << " b " << row.bane_out);
        ArbitraryTables a;
        std::int32_t n = -1;
        statsolve::COUNT_FIBRE_OUTPUT_VALUES(a.model(), a.flag_view(), row.concrete_out, row.bane_out, n);
        ASSERT_EQ(n, std::int32_t(row.records.size()));
        statsolve::FibreStepRecords rec;
        statsolve::ALLOCATE_FIBRE_STEP_ARRAYS(n, a.flag_view(), rec);
        statsolve::GATHER_FIBRE_STEP_VALUES(a.model(), a.flag_view(), row.concrete_out, row.bane_out, 1, rec);
        EXPECT_EQ(rec.stress_step_pending, 0) << "a step not recorded gathers nothing";
        statsolve::GATHER_FIBRE_STEP_VALUES(a.model(), a.flag_view(), row.concrete_out, row.bane_out, 0, rec);
        EXPECT_EQ(rec.stress_step_pending, 1);
        EXPECT_EQ(rec.strain_step_pending, 1);
        std::vector<float> stress, strain;
        for (const int r : row.records) {
            stress.push_back(float(1000 + r));
            strain.push_back(float(-r));
        }
        EXPECT_EQ(rec.fibre_stress_step, stress);
        EXPECT_EQ(rec.fibre_strain_step, strain);
        // Written to closed files, the marks still clear.
        std::vector<std::int32_t> closed(statsolve::RESULT_ENTRIES, 0);
        const Vec1<const std::int32_t> none(closed.data(), closed.size());
        statsolve::WRITE_FIBRE_STRESS_STEP(none, none, rec);
        statsolve::WRITE_FIBRE_STRAIN_STEP(none, none, rec);
        EXPECT_EQ(rec.stress_step_pending, 0);
        EXPECT_EQ(rec.strain_step_pending, 0);
    }
}

// Without "linr_s" nothing is counted or gathered, whatever "sry_s" is.
TEST_F(FibreRecords, NothingCountedWithoutTheStressFile)
{
    ArbitraryTables a;
    a.flags[statsolve::ENTRY_LINR_S - 1] = 0;
    std::int32_t n = -1;
    statsolve::COUNT_FIBRE_OUTPUT_VALUES(a.model(), a.flag_view(), 1, 1, n);
    EXPECT_EQ(n, 0);
    statsolve::FibreStepRecords rec;
    statsolve::ALLOCATE_FIBRE_STEP_ARRAYS(n, a.flag_view(), rec);
    EXPECT_TRUE(rec.fibre_stress_step.empty());
    EXPECT_TRUE(rec.fibre_strain_step.empty());
    statsolve::GATHER_FIBRE_STEP_VALUES(a.model(), a.flag_view(), 1, 1, 0, rec);
    EXPECT_EQ(rec.stress_step_pending, 0);
    EXPECT_EQ(rec.strain_step_pending, 0);
}

// The two files are written on two threads beside the step's other
// output: on one thread and on three the files are the same, byte for byte.
TEST_F(FibreRecords, OneAndThreeThreadsWriteTheSameFiles)
{
    const Square q{1, 4, 4, 6};
    std::vector<std::string> files[2];
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", "1\n" + q.text());
        StaticCase c;
        c.structure = cantilever(q, 300.0, 0);
        c.sload1 = point_load(2, 3, -10.0);
        c.loads = {{4, 0.25}};
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {"linr_s", "sry_s", "pd_s"};
        c.soutcl_items = {{23, 1}};
        write_static_case(dir, c, 3);
        Window w(3, threads);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(1);
        ASSERT_EQ(w.finished, 1);
        files[threads == 1 ? 0 : 1] = {read_file(dir / "linr_s.dat"), read_file(dir / "sry_s.dat")};
    }
    ASSERT_EQ(files[0].size(), 2u);
    EXPECT_EQ(files[0][0].size(), 12u * (1 + 4 * 32));   // header, four blocks of 32
    EXPECT_EQ(files[0], files[1]);
}
