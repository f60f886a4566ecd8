// The section file: the fibre record layout of every component code, the
// section summaries and output pairs, the index tables of element ends,
// members and internal elements, and the family numbering of the states.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "structure/model/fibre_sections.h"
#include "structure/model/model_io.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;

// Writes small section files as text, runs READ_FIBERM over them in a counting and a data pass,
// and compares the resulting tables, counts and log. FibreRun::read() drives both passes and sizes
// the tables between them; these options are handed through to the reader. The builders header(),
// component() and extras() compose the text with values that reveal which input landed in which
// slot. Tests of a single section start from an empty FibreRun, while those on indexes, numbering
// and refusals start from indexed_model(), whose hand-set counts must agree with its records.
struct Options {
    int nanka = 0, opt15 = 0, opt16 = 0, rcc = 0, rcw = 0, shear_bane = 0, second = 0;
};

// Owns all that the reader works on, so each run starts clean. The error fields start at -1,
// meaning the pass did not run; a refused count therefore leaves data_error at -1, and the tests
// rely on that.
struct FibreRun {
    dyn::ModelTypeTable t;
    dyn::ParameterC p;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::NewElementEntry> news;
    dyn::FibreSectionTables tables;
    int count_error = -1, data_error = -1, n_sections = -1;
    int repeated = -1;   // the reader's report of a repeated section number
    std::string log;

    // Counting pass, the tables sized from its counts, data pass.
    void read(const fs::path& dir, const std::string& text, const Options& o = {},
              const std::string* data_text = nullptr)
    {
        // Capturing starts before anything is read, so messages of both passes end up in log.
        LogCapture capture(dir);
        // The index tables take their size from the counts in t and p, so a test must finish its
        // changes to the model before it calls read().
        tables.allocate_index(t, p);
        const int memb = static_cast<int>(members.size()), nelem = static_cast<int>(elements.size());
        // The views are built anew for each pass, because allocate_tables() changes the arrays in
        // between and views taken before it could point to old storage.
        auto pass = [&](int which, int& error) {
            auto types = tables.type_arrays();
            dyn::READ_FIBERM(which, error, memb, nelem, members.view(), elements.view(), t,
                             Vec1<double>(tables.FIBRE_TABLE), Vec1<double>(tables.FIBRE_STATE_TABLE), types,
                             Vec1<double>(tables.INTERNAL_ELEMENT_RECORD), news.view(),
                             Vec1<int32_t>(tables.ARB_SECTION_RANGES), Vec1<double>(tables.ARB_SECTION_RECORD), p,
                             o.nanka, o.opt15, o.opt16, Vec1<int32_t>(tables.SECTION_OUTPUT_TABLE), n_sections, 0,
                             o.rcc, o.rcw, o.shear_bane, o.second, dyn::FibreReaderForm{}, &repeated);
        };
        open_unit5(dir, "fiberm.dat", text);
        pass(0, count_error);
        recio::close(5);
        // The data pass depends on tables sized from a successful count, so it is skipped after a
        // refusal.
        if (count_error == 0) {
            tables.allocate_tables(t, n_sections);
            // A different text can be supplied here to imitate a file that changed between the two
            // passes.
            open_unit5(dir, "fiberm.dat", data_text ? *data_text : text);
            pass(1, data_error);
            recio::close(5);
        }
        log = capture.text();
    }
    double slot(int f, int s) { return dyn::fibre_slot(Vec1<double>(tables.FIBRE_TABLE), f, s); }
    int32_t code(int f) { return dyn::fibre_code(Vec1<const double>(tables.FIBRE_TABLE), f); }
    // Number of state s, counted from 1. Records lie end to end, so state 13 begins at 12 x
    // SPRING_STATE_RECORD_WORDS; the number is an integer packed into the first double of the
    // record.
    int32_t state_number(int s)
    {
        return dyn::word_int(tables.FIBRE_STATE_TABLE[static_cast<std::size_t>(s - 1) * dyn::SPRING_STATE_RECORD_WORDS]);
    }
};

// One header record: section number, component count and 20 values, all 0 but the first, second,
// fifth and eighth. The first is the section kind; the fifth gives the output-fibre count for kind
// 4; the eighth changes how many extra values codes 3 and 16 read.
std::string header(int number, int n, double kind, double p2 = 0.0, double p5 = 0.0, double p8 = 0.0)
{
    std::string s = std::to_string(number) + " " + std::to_string(n);
    for (int k = 1; k <= 20; ++k) {
        double v = 0.0;
        if (k == 1) v = kind;
        if (k == 2) v = p2;
        if (k == 5) v = p5;
        if (k == 8) v = p8;
        s += " " + std::to_string(v);
    }
    return s + "\n";
}

// Component line with p_k = 10 k unless given.
std::string component(int code, std::vector<double> p = {})
{
    // The default values 10, 20 to 90 make the source of a slot readable from its content: a slot
    // holding 70 was filled from p7. In the line itself p_k is value k + 2, after the part number
    // and the code.
    if (p.empty())
        for (int k = 1; k <= 9; ++k) p.push_back(10.0 * k);
    std::string s = "1 " + std::to_string(code);
    for (double v : p) s += " " + std::to_string(v);
    return s + "\n";
}

// The extra values some codes read after their component line, such as "101 102" for n = 2.
// Starting at 101 keeps them distinct from the component's own 10 to 90. For n = 0 the result is
// empty.
std::string extras(int n)
{
    std::string s;
    for (int k = 1; k <= n; ++k) s += std::to_string(100 + k) + (k < n ? " " : "\n");
    return s;
}

// These are the single-precision values of 1e-5, 1e-6, 1e-4, 0.6 and 0.001 widened to double. The
// difference counts: 60 x f06 is about 1.4e-6 away from 36, far outside the 1e-12 tolerance of the
// comparison.
constexpr double f1e5 = 9.999999747378752e-6;
constexpr double f1e6 = 9.999999974752427e-7;
constexpr double f1e4 = 9.999999747378752e-5;
constexpr double f06 = 0.6000000238418579;
constexpr double f0001 = 0.0010000000474974513;

// Each row gives only the slots of interest, keyed by slot number, and the code stored with the
// fibre, which can differ from the code in the file: code 15 with option 2 is stored as 17.
TEST(ReadFiberm, FibreRecordLayoutPerComponentCode)
{
    struct Case {
        const char* name;
        std::string body;          // component line(s) and extra values
        double section_8;
        Options o;
        std::map<int, double> slots;
        int code;
    };
    const std::vector<double> p8zero = {10, 20, 30, 40, 50, 60, 70, 0, 90};
    const std::vector<double> p2zero = {10, 0, 30, 40, 50, 60, 70, 80, 90};
    const std::vector<double> p9set = {10, 20, 30, 40, 50, 60, 70, 80, 95};
    Options opt15_1;
    opt15_1.opt15 = 1;
    Options opt15_2;
    opt15_2.opt15 = 2;
    Options nanka;
    nanka.nanka = 1;
    Options opt16;
    opt16.opt16 = 1;
    Options rcw;
    rcw.rcw = 1;
    Options bane0, bane1, bane2;
    bane1.shear_bane = 1;
    bane2.shear_bane = 2;
    Options second;
    second.second = 1;
    // Examples of derived slots: code 3 with six extras has slot 9 = 103/40 + 1/50 + 1/101, and
    // with five extras slot 10 = 60 x 0.6. For code 34 a nonzero p9 announces a second set of 95,
    // 101, 102 and 103; shear_bane 0 keeps the first set, 1 takes the second and 2 averages them,
    // so slot 5 is 50, 95 or (50 + 95) / 2 = 72.5.
    const Case cases[] = {
        {"1", component(1), 0, {},
         {{1, 40}, {2, 50}, {3, 0}, {4, 60}, {5, 0}, {10, 0}, {11, 70}, {12, 10}, {13, 80}, {14, 90}, {15, 20}, {16, 30}}, 1},
        {"1 option 15", component(1), 0, opt15_1, {{2, 40 * f1e5}}, 1},
        {"2", component(2) + extras(2), 0, {}, {{3, 101}, {5, 102}, {6, 0}, {1, 40}}, 2},
        {"3 six values", component(3) + extras(6), 1, {},
         {{5, 103}, {6, 104}, {8, 102}, {9, 103.0 / 40 + 1.0 / 50 + 1.0 / 101}, {3, 101}, {7, 105}, {10, 106}, {4, 60}}, 3},
        {"3 five values", component(3) + extras(5), 0, {}, {{10, 60 * f06}, {7, 105}}, 3},
        {"3 softening", component(3) + extras(6), 1, nanka,
         {{3, 40 * f1e4}, {7, 104 + (105.0 - 104.0) * (40 * f1e4) / 101}}, 3},
        {"3 option 16", component(3) + extras(6), 1, opt16, {{4, f0001}, {10, f0001}}, 3},
        {"4", component(4) + extras(4), 0, {}, {{3, 101}, {5, 102}, {6, 103}, {7, 104}, {8, 0}}, 4},
        {"5", component(5), 0, {}, {{6, 40}, {3, 0}, {5, 0}, {1, 40}}, 5},
        {"7", component(7) + extras(5), 0, {}, {{3, 101}, {6, 102}, {7, 103}, {8, 104}, {9, 105}, {5, 0}, {10, 0}}, 7},
        {"8", component(8) + extras(9), 0, {},
         {{3, 101}, {22, 102}, {5, 103}, {6, 104}, {7, 105}, {8, 106}, {23, 107}, {9, 108}, {10, 109}}, 8},
        {"12", component(12), 0, {}, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 0}, {11, 70}}, 12},
        {"12 without p2", component(12, p2zero), 0, {}, {{2, 10 * f1e6}}, 12},
        {"15 option 1", component(15), 0, opt15_1, {{6, 40}, {2, 40 * f1e5}}, 15},
        {"15 option 2", component(15), 0, opt15_2, {{6, 40}, {2, 50}}, 17},
        {"16 eight values", component(16) + extras(8), 1, {}, {{3, 101}, {10, 107}, {22, 108}}, 16},
        {"16 seven values", component(16) + extras(7), 0, {}, {{10, 107}, {22, 0}}, 16},
        {"19", component(19), 0, {}, {{6, 70}, {7, 80}, {3, 90}}, 19},
        {"19 without p8", component(19, p8zero), 0, {}, {{7, -10000}, {3, 40}}, 19},
        {"22", component(22), 0, {}, {{11, 10}, {1, 20}, {2, 30}, {3, 40}, {6, 50}, {7, 60}, {4, 70}, {5, 80}}, 22},
        {"28", component(28), 0, {}, {{9, 80}, {8, 0}, {10, 0}, {5, 70}}, 28},
        {"31", component(31), 0, {}, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {9, 80}, {10, 90}}, 31},
        {"31 wall output", component(31), 0, rcw, {{4, 20 * f1e5}}, 31},
        {"32 angle 0", component(32) + "0.0\n", 0, {},
         {{11, 0}, {12, 0}, {13, 1}, {14, 0}, {15, 1}, {16, 0}, {5, 50}}, 32},
        {"34 one set", component(34, {10, 20, 30, 40, 50, 60, 70, 80, 0}), 0, {},
         {{5, 50}, {6, 60}, {7, 70}, {9, 80}, {10, 0}}, 34},
        {"34 smaller second value", component(34, p9set) + extras(3), 0, bane0, {{5, 50}, {6, 60}, {10, 95}}, 34},
        {"34 larger second value", component(34, p9set) + extras(3), 0, bane1,
         {{5, 95}, {6, 101}, {7, 102}, {9, 103}}, 34},
        {"34 mean", component(34, p9set) + extras(3), 0, bane2,
         {{5, 72.5}, {6, 80.5}, {7, 86}, {9, 91.5}}, 34},
        {"41", component(41), 0, {}, {{11, 10}, {4, 40}, {2, 30}, {1, 20}}, 41},
        {"41 second stiffness", component(41), 0, second, {{1, 30}}, 41},
        {"42 without a kind-99 section", component(42), 0, {},
         {{8, 90}, {11, 10}, {3, 50}, {5, 60}, {6, 70}, {7, 80}, {2, 30}, {10, 0}, {9, 20.0 / 30}, {1, 20}}, 42},
        {"44", component(44), 0, {}, {{1, 40}, {2, 50}, {4, 60}, {11, 70}}, 44},
        {"60 reads two values", component(60) + extras(2), 0, {}, {{1, 40}, {11, 70}}, 60},
        {"105 reads none", component(105), 0, {}, {{1, 40}}, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        FibreRun r;
        // A closing fibre of code 1 with area 777 shows that exactly the
        // extra values of the code were read; it yields at 23.5, as steel does.
        const std::string text = "1\n" + header(1, 2, 1.0, 0.0, 0.0, c.section_8) + c.body +
                                 component(1, {777, 0, 0, 0, 0, 23.5, 0, 0, 0});
        r.read(dir, text, c.o);
        ASSERT_EQ(r.count_error, 0);
        ASSERT_EQ(r.data_error, 0) << r.log;
        EXPECT_EQ(r.t.n_fibre, 2);
        EXPECT_EQ(r.code(1), c.code);
        // The tolerance is relative for large values and absolute below 1, so slots that must be 0
        // are compared sensibly too.
        for (const auto& [s, v] : c.slots) EXPECT_NEAR(r.slot(1, s), v, 1e-12 * std::max(1.0, std::abs(v))) << "slot " << s;
        EXPECT_EQ(r.slot(2, 12), 777.0);
        // Of the codes in the table only 42 raises the flag; its neighbours 41 and 44 leave it at
        // 0. The next test shows 43 raising it as well.
        EXPECT_EQ(r.p.isolation_data_flag, c.code == 42 ? 1 : 0);
    }
}

TEST(ReadFiberm, KindNinetyNineValueReachesLaterIsolatorSprings)
{
    const fs::path dir = scratch();
    FibreRun r;
    // The kind-99 section has no components and only carries 7.5 as its second header value. The
    // code 43 component is therefore fibre 1, and it picks up the value in slot 10 because its
    // section comes later in the file.
    const std::string text = "2\n" + header(5, 0, 99.0, 7.5) + header(6, 1, 1.0) + component(43);
    r.read(dir, text);
    ASSERT_EQ(r.data_error, 0);
    EXPECT_EQ(r.slot(1, 10), 7.5);
    EXPECT_EQ(r.p.isolation_data_flag, 1);
}

TEST(ReadFiberm, SummariesAndOutputPairs)
{
    const fs::path dir = scratch();
    FibreRun r;
    // Section 1: two fibres of area 2 at y = +-10, z = 5, fy 3, E 200:
    // A 4, Sy 20, Sz 0, Iy 100, Iz 400, Np 12, Myp 60, Mzp 120.
    const std::string fibres = component(1, {2, 10, 5, 200, 0, 3, 0, 0, 0}) + component(1, {2, -10, 5, 200, 0, 3, 0, 0, 0});
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += component(12);
    // The sums behind the figures above: Sy = 2 x (2 x 5), Iy = 2 x (2 x 25), Iz = 2 x (2 x 100),
    // Np = 2 x (2 x 3), Myp = 2 x (2 x 5 x 3) and Mzp = 2 x (2 x 10 x 3). Sz is 0 because the
    // fibres lie at opposite y.
    const std::string text = "4\n" + header(1, 2, 4.0, 0, 3.0) + fibres + header(2, 10, 4.0, 0, 3.0) + ten +
                             header(3, 1, 7.0) + component(1) + header(4, 1, 150.0) + component(19);
    r.read(dir, text);
    ASSERT_EQ(r.count_error, 0);
    ASSERT_EQ(r.data_error, 0);
    EXPECT_EQ(r.n_sections, 4);
    const auto& out = r.tables.SECTION_OUTPUT_TABLE;
    // Each section has two entries, an output flag and the first output fibre. For kind 4 the
    // first fibre is the component count less the output count plus 1: 2 - 3 + 1 = 0 here, which
    // is stored as it is, and 10 - 3 + 1 = 8 for section 2.
    EXPECT_EQ(out[0], 1);   // kind 4: 2 fibres, 3 output fibres: first 2 - 3 + 1
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 1);   // kind 4, 10 fibres: (1, 8)
    EXPECT_EQ(out[3], 8);
    EXPECT_EQ(out[4], 0);   // kind 7: (0, 1)
    EXPECT_EQ(out[5], 1);
    EXPECT_EQ(out[6], 1);   // kind 150: (1, 1)
    EXPECT_EQ(out[7], 1);
    EXPECT_TRUE(has_line(r.log, " Number of sections:   4"));
    const std::string heading = std::string("          E                A        ") +
                                "          Sy               Sz       " + "          Iy               Iz       " +
                                "          Np               Myp             Mzp";
    // Built with the same format as the log line, since has_line() looks for the whole line. The
    // leading 200 is the modulus E.
    const std::string values = recio::format("(9E18.8)", 200.0, 4.0, 20.0, 0.0, 100.0, 400.0, 12.0, 60.0, 120.0);
    EXPECT_TRUE(has_line(r.log, values)) << r.log;
    // Sections 1, 3 and 4 (codes up to 10 and 19) have a summary; section 2
    // (code 12) has none.
    int headings = 0;
    for (const std::string& l : lines_of(r.log))
        if (l == heading) ++headings;
    EXPECT_EQ(headings, 3);
}

// Four element records and five members of three fibre types and one
// arbitrary member model, over two sections.
FibreRun indexed_model()
{
    FibreRun r;
    dyn::INIT_MODEL_TYPE_TABLE(r.t);
    r.t.model_type(51) = 51;
    r.t.segment_count(51) = 3;
    r.elements.assign(4);
    r.members.assign(5);
    dyn::ElementData& e1 = r.elements(1);   // type 11 (slot 11), sections 1 and 2
    e1.M_TYPE = 11;
    e1.N_SECTION(1) = 1;
    e1.N_SECTION(2) = 2;
    e1.model_ordinal = 1;
    dyn::ElementData& e2 = r.elements(2);   // type 13 (slot 18), section 2
    e2.M_TYPE = 18;
    e2.N_SECTION(1) = 2;
    e2.model_ordinal = 1;
    dyn::ElementData& e3 = r.elements(3);   // arbitrary model 51, sections 1, none, 2
    e3.M_TYPE = 51;
    // The arbitrary model's internal elements are entries 1 to 3 of news. Entry 2 gets no section,
    // so two of the three lead to fibres, which is the 2 in the inelastic counts.
    e3.new_element_start() = 1;
    e3.new_element_count() = 3;
    e3.model_ordinal = 1;
    dyn::ElementData& e4 = r.elements(4);   // type 15, sections 1, 2 and 2
    e4.M_TYPE = 15;
    e4.N_SECTION(1) = 1;
    e4.N_SECTION(2) = 2;
    e4.N_SECTION(3) = 2;
    e4.model_ordinal = 1;
    r.news.assign(3);
    r.news(1).section = 1;
    r.news(3).section = 2;
    const int member_element[] = {1, 2, 3, 1, 4};
    // The ordinal counts members within their type, not within the whole list: member 4 is the
    // second one using element 1, so it has ordinal 2 and uses the second work record of type 11.
    const int member_ordinal[] = {1, 1, 1, 2, 1};
    for (int m = 1; m <= 5; ++m) {
        r.members(m).nm_element = member_element[m - 1];
        r.members(m).n_model_type = member_ordinal[m - 1];
    }
    r.t.element_count(11) = 1;
    r.t.element_count(18) = 1;
    r.t.element_count(51) = 1;
    r.t.element_count(15) = 1;
    r.t.member_count(11) = 2;
    r.t.member_count(18) = 1;
    r.t.member_count(51) = 1;
    r.t.member_count(15) = 1;
    r.t.n_internal_element_inelastic = 2;
    r.t.n_internal_member_inelastic = 2;
    r.p.n_internal_total = 3;
    return r;
}

// Section 1 holds fibres 1 and 2 (codes 1 and 2), section 2 fibres 3 to 5 (codes 5, 11 and 42).
// The (first, count) pairs expected in the tests are therefore (1, 2) and (3, 3).
const std::string kTwoSections = "2\n" + header(1, 2, 1.0) + component(1) + component(2) + extras(2) +
                                 header(2, 3, 1.0) + component(5) + component(11) + component(42);

TEST(ReadFiberm, SectionCodesBeyondTheIntegersAreNoCodes)
{
    // A section kind or an output-fibre count of 1e30 names nothing: the
    // section gets no output (kind) or the default first fibre (count).
    const fs::path dir = scratch();
    FibreRun r;
    // 1e30 lies outside int32_t, and in C++ converting such a double to an integer is undefined,
    // so the reader has to check the range first. Both sections must still be read without an
    // error.
    const std::string text = "2\n" + header(1, 1, 1.0e30) + component(1) + header(2, 1, 4.0, 0, -1.0e30) +
                             component(1);
    r.read(dir, text);
    ASSERT_EQ(r.count_error, 0);
    ASSERT_EQ(r.data_error, 0);
    const auto& out = r.tables.SECTION_OUTPUT_TABLE;
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 1);
    EXPECT_EQ(out[3], 1);
}

TEST(ReadFiberm, IndexTablesAndFamilyNumbering)
{
    const fs::path dir = scratch();
    FibreRun r = indexed_model();
    r.read(dir, kTwoSections);
    ASSERT_EQ(r.count_error, 0);
    ASSERT_EQ(r.data_error, 0) << r.log;
    EXPECT_EQ(r.n_sections, 2);
    EXPECT_EQ(r.t.n_fibre, 5);
    // Members 1, 3, 4 and 5 have 2 + 3 states each and member 2 has 3, which makes 23. The third
    // section of the type-15 member adds none; with it there would be 26.
    EXPECT_EQ(r.t.n_fibre_state, 23);

    // Element ranges (first fibre, count), in the order of the types.
    const auto& type11 = r.tables.ranges[0];
    EXPECT_EQ((std::vector<int32_t>(type11.begin(), type11.end())), (std::vector<int32_t>{1, 2, 3, 3}));
    const auto& type13 = r.tables.ranges[2];
    EXPECT_EQ((std::vector<int32_t>(type13.begin(), type13.end())), (std::vector<int32_t>{3, 3}));
    const auto& type15 = r.tables.ranges[3];
    EXPECT_EQ((std::vector<int32_t>(type15.begin(), type15.end())), (std::vector<int32_t>{1, 2, 3, 3}));
    // The third section's fibre count is still kept on the element, although the type-15 ranges
    // above hold two pairs only.
    EXPECT_EQ(r.elements(4).section_fibre_count(3), 3);
    EXPECT_EQ(r.elements(1).section_fibre_count(2), 3);
    // The index counts the internal elements that have a section, so entry 3 gets 2 and entry 2,
    // without a section, gets 0. It selects the pair in ARB_SECTION_RANGES.
    EXPECT_EQ(r.news(1).arb_index, 1);
    EXPECT_EQ(r.news(2).arb_index, 0);
    EXPECT_EQ(r.news(3).arb_index, 2);
    EXPECT_EQ(r.tables.ARB_SECTION_RANGES, (std::vector<int32_t>{1, 2, 3, 3}));

    // State records per member end: (first, count).
    auto work_pair = [&](int type, int record, int end) {
        const auto& L = dyn::FIBRE_TYPES[static_cast<std::size_t>(type)];
        int32_t a = 0, b = 0;
        dyn::get_word_pair(r.tables.work[static_cast<std::size_t>(type)]
                                        [static_cast<std::size_t>((record - 1) * L.member_words + (end - 1) * L.block_words)],
                           a, b);
        return std::vector<int32_t>{a, b};
    };
    // States are handed out in member order, whatever the type: member 1 has 1 to 5, member 2 has
    // 6 to 8, the arbitrary member 9 to 13, member 4 has 14 to 18 and member 5 starts at 19.
    EXPECT_EQ(work_pair(0, 1, 1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(work_pair(0, 1, 2), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(work_pair(2, 1, 1), (std::vector<int32_t>{6, 3}));
    EXPECT_EQ(work_pair(0, 2, 1), (std::vector<int32_t>{14, 2}));
    EXPECT_EQ(work_pair(0, 2, 2), (std::vector<int32_t>{16, 3}));
    EXPECT_EQ(work_pair(3, 1, 2), (std::vector<int32_t>{21, 3}));
    const auto& ier = r.tables.INTERNAL_ELEMENT_RECORD;
    // The three internal elements have records 14 words apart, each starting with the index also
    // found in arb_index. The section records below are 24 words apart and start with the first
    // state, 9 and 11.
    EXPECT_EQ(dyn::word_int(ier[0]), 1);
    EXPECT_EQ(dyn::word_int(ier[14]), 0);
    EXPECT_EQ(dyn::word_int(ier[28]), 2);
    EXPECT_EQ(dyn::word_int(r.tables.ARB_SECTION_RECORD[0]), 9);
    EXPECT_EQ(dyn::word_int(r.tables.ARB_SECTION_RECORD[24]), 11);

    // Families: codes 1/5/7, 2/6/8/15-19 and 3/4; the codes that run code 1's
    // bilinear rule (11-14, above 20) in the first family with 1/5/7; the
    // arbitrary member's 11-13 (analogy) and 41-50 (isolator springs) their own.
    const int expected[24] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 2, 9, 1, 3, 10, 4, 11, 12, 13, 14, 5, 0, 0, 0};
    for (int s = 1; s <= 23; ++s) EXPECT_EQ(r.state_number(s), expected[s]) << "state " << s;
    // State 13 has a number in the second family and, in word 12 of its record, its own isolator
    // spring number. That is why the counts below add up to 21 while only 20 states are numbered.
    // This word is a plain double, not a packed integer.
    EXPECT_EQ(r.tables.FIBRE_STATE_TABLE[12 * dyn::SPRING_STATE_RECORD_WORDS + 12], 1.0);   // isolator spring 1
    EXPECT_EQ(r.t.n_hysteresis_1, 14);
    EXPECT_EQ(r.t.n_hysteresis_2, 5);
    EXPECT_EQ(r.t.n_hysteresis_3, 0);
    EXPECT_EQ(r.t.n_analogy, 1);
    EXPECT_EQ(r.t.n_isolator_spring, 1);
    EXPECT_EQ(r.p.isolation_data_flag, 1);
    EXPECT_TRUE(has_line(r.log, " 履歴NO.1:      14"));
    EXPECT_TRUE(has_line(r.log, " アナロジーモデル:       1"));
}

TEST(ReadFiberm, ARepeatedSectionNumberTakesTheLaterSection)
{
    const fs::path dir = scratch();
    FibreRun r = indexed_model();
    // Section 1 again, with one fibre: element and internal element alike
    // now lead to it, and no further pair is taken.
    const std::string text = "3" + kTwoSections.substr(1) + header(1, 1, 1.0) + component(7) + extras(5);
    r.read(dir, text);
    ASSERT_EQ(r.count_error, 0) << r.log;
    ASSERT_EQ(r.data_error, 0) << r.log;
    EXPECT_EQ(r.t.n_fibre, 6);
    EXPECT_EQ(r.tables.ranges[0][0], 6);
    EXPECT_EQ(r.tables.ranges[0][1], 1);
    EXPECT_EQ(r.news(1).arb_index, 1);
    // The pair is overwritten in place, from (1, 2) to (6, 1). The index of the internal element
    // stays 1 and section 2 keeps its pair.
    EXPECT_EQ(r.tables.ARB_SECTION_RANGES, (std::vector<int32_t>{6, 1, 3, 3}));
    EXPECT_EQ(r.code(6), 7);
    EXPECT_EQ(r.repeated, 1);
}

TEST(ReadFiberm, CountingPassReportsTheFirstRepeatedSectionNumber)
{
    // The report names the first number seen again, whether or not an
    // element names it; it is no error of the reader.
    struct Case { const char* name; std::string text; int repeated; };
    const std::string one = header(1, 1, 1.0) + component(1);
    const std::string two = header(2, 1, 1.0) + component(1);
    const std::string nine = header(9, 1, 1.0) + component(1);
    // In the third row the numbers arrive as 2, 1, 2, 1, 1. The 2 is the first to come a second
    // time, so 2 is reported although 1 occurs more often; 0 means no repetition. The last row
    // also shows that the reader accepts a file lacking the sections the elements name.
    const Case cases[] = {
        {"all distinct", "3\n" + one + two + nine, 0},
        {"9 twice, unnamed", "4\n" + one + nine + two + nine, 9},
        {"2 then 1 repeated", "5\n" + two + one + two + one + one, 2},
        {"no sections", "0\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        FibreRun r = indexed_model();
        r.read(dir, c.text);
        EXPECT_EQ(r.count_error, 0) << r.log;
        EXPECT_EQ(r.repeated, c.repeated);
    }
}

// A line whose values no material or hinge has is refused in the counting
// pass, the log naming the file, the record, the value and its bound; the
// values at the bounds themselves are taken.
TEST(ReadFiberm, ValuesNoMaterialOrHingeHasAreRefusedNamingTheRecord)
{
    struct Row {
        int code;
        std::vector<double> p;   // x1..x9
        const char* why;         // after "<file>, record 3: section 1, line of part 1 (code c): "; "" taken
    };
    // Rows come as pairs around a bound: the value at the bound passes, one beyond it is refused
    // with the position it has in the line, so x6 is called value 8. A zero capacity is allowed, a
    // tiny nonzero one is not, and the yield stress rule does not touch the elastic code 9.
    const Row rows[] = {
        {1, {2.73, 0, 18.95, 20500, 205, 23.5, 7900, 0, 0}, ""},
        {1, {2.73, 0, 18.95, 20500, 1e30, 23.5, 7900, 0, 0},
         "its modulus (value 7 of the line) 1.0000E+30 is beyond 1.0E+09, beyond any material"},
        {1, {2.73, 0, 18.95, 2e9, 205, 23.5, 7900, 0, 0}, "its modulus (value 6 of the line) 2.0000E+09 is beyond"},
        {1, {2.73, 0, 18.95, 1e9, 0, 1e9, 7900, 0, 0}, ""},   // at the bound: taken
        {1, {2.73, 0, 18.95, 20500, 205, 1e30, 7900, 0, 0}, "its strength (value 8 of the line) 1.0000E+30 is beyond"},
        {1, {2.73, 0, 18.95, 20500, 205, 0, 7900, 0, 0}, "its yield stress (value 8 of the line) 0.0000E+00 is not 1.0E-06"},
        {0, {2.73, 0, 18.95, 20500, 205, 1e-30, 7900, 0, 0}, "its yield stress (value 8 of the line) 1.0000E-30 is not"},
        {5, {2.73, 0, 18.95, 20500, 205, -23.5, 7900, 0, 0}, "its yield stress (value 8 of the line) -2.3500E+01 is not"},
        {1, {2.73, 0, 18.95, 20500, 205, 1e-6, 7900, 0, 0}, ""},   // at the bound: taken
        {9, {2.73, 0, 18.95, 20500, 0, 0, 7900, 0, 0}, ""},        // elastic: no yield stress
        {12, {1e10, 0.01, 0, 1e9, 0, 0, 0, 0, 0}, ""},
        {12, {1e10, 0.01, 0, 0, 0, 0, 0, 0, 0}, ""},               // a component with no share: taken
        {12, {1e10, 0.01, 0, 1e-30, 0, 0, 0, 0, 0},
         "its full-plastic capacity (value 6 of the line) 1.0000E-30 is neither 0 nor between 1.0E-09 and 1.0E+15"},
        {11, {1e10, 0.01, 0, -1, 0, 0, 0, 0, 0}, "its full-plastic capacity (value 6 of the line) -1.0000E+00"},
        {13, {1e10, 0.01, 0, 1e16, 0, 0, 0, 0, 0}, "its full-plastic capacity (value 6 of the line) 1.0000E+16"},
        {12, {1e-30, 0.01, 0, 1e9, 0, 0, 0, 0, 0}, "its stiffness (value 3 of the line) 1.0000E-30 is not between"},
        {12, {0, 0.01, 0, 1e9, 0, 0, 0, 0, 0}, "its stiffness (value 3 of the line) 0.0000E+00 is not between"},
        {12, {1e10, -0.01, 0, 1e9, 0, 0, 0, 0, 0}, "its least tangent (value 4 of the line) -1.0000E-02 is not"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code << " " << row.why);
        const fs::path dir = scratch();
        FibreRun r;
        // The values as typed, in their shortest form (std::to_string
        // would print 1e-30 as 0).
        std::string line = "1 " + std::to_string(row.code);
        for (double v : row.p) {
            char text[32];
            std::snprintf(text, sizeof text, " %.6g", v);
            line += text;
        }
        // The count is record 1 and the section header record 2, which puts the component in
        // record 3, as the expected message says.
        r.read(dir, "1\n" + header(1, 1, 1.0) + line + "\n");
        if (*row.why == 0) {
            EXPECT_EQ(r.count_error, 0) << r.log;
            continue;
        }
        EXPECT_EQ(r.count_error, 1);
        EXPECT_EQ(r.data_error, -1) << "no table is sized from a refused file";
        const std::string where = (dir / "fiberm.dat").string() + ", record 3: section 1, line of part 1 (code " +
                                  std::to_string(row.code) + "): ";
        EXPECT_NE(r.log.find(where + row.why), std::string::npos) << r.log;
        // rfind() with position 0 matches only at the beginning, so the stored refusal must start
        // with this text, whereas the log may have other lines before it.
        EXPECT_EQ(dyn::model_io::last_refusal().rfind(where + row.why, 0), 0u) << dyn::model_io::last_refusal();
    }
}

TEST(ReadFiberm, ShortMalformedOrOversizedFilesFail)
{
    struct Case { const char* name; std::string text; std::string data_text; int count_error, data_error; };
    const std::string good = kTwoSections;
    // An empty data_text means that both passes read the same text. The two rows with data_text
    // pass the count and fail afterwards: one has six fibres where the tables were sized for five,
    // the other stops before the code 11 line. The smallest int32_t is a case of its own because
    // negating it overflows.
    const Case cases[] = {
        {"empty file", "", "", 1, -1},
        {"malformed header", "1\n1 2 x\n", "", 1, -1},
        {"ends inside the components", good.substr(0, good.rfind("1 42")), "", 1, -1},
        {"missing extra values", "1\n" + header(1, 1, 1.0) + component(2), "", 1, -1},
        {"more fibres in the data pass", good, "2\n" + header(1, 3, 1.0) + component(1) + component(1) +
                                                   component(1) + header(2, 3, 1.0) + component(5) +
                                                   component(11) + component(42), 0, 1},
        {"data pass ends early", good, good.substr(0, good.rfind("1 11")), 0, 1},
        {"part count with no negative", "1\n" + header(1, std::numeric_limits<int32_t>::min(), 1.0), "", 1, -1},
        {"negative part count", "1\n" + header(1, -1, 1.0), "", 1, -1},
        {"fibre modulus of -inf", "1\n" + header(1, 1, 1.0) + component(1, {1, 2, 3, 4, -INFINITY, 6, 7, 8, 9}),
         "", 1, -1},
        {"section value not a number", "1\n" + header(1, 1, NAN) + component(1), "", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        FibreRun r = indexed_model();
        // std::to_string() writes the non-finite values of the last rows as "inf" or "nan" words,
        // so it is the reader that has to turn them down.
        r.read(dir, c.text, {}, c.data_text.empty() ? nullptr : &c.data_text);
        EXPECT_EQ(r.count_error, c.count_error);
        EXPECT_EQ(r.data_error, c.data_error);
        EXPECT_TRUE(contains(r.log, " エラー：ファイバーデータ")) << r.log;
    }
}

TEST(ReadFiberm, IndexesBeyondTheAllocatedTablesAreRefused)
{
    struct Case { const char* name; void (*change)(FibreRun&); };
    // Each change breaks one agreement of indexed_model(). Examples: member 4 asks for ordinal 3
    // where type 11 counts two members, and the list of element 3 runs from entry 1 to 4 where
    // news has three.
    const Case cases[] = {
        {"more type-11 records than counted", [](FibreRun& r) { r.elements(2).M_TYPE = 11; }},
        {"member ordinal beyond the members of its type", [](FibreRun& r) { r.members(4).n_model_type = 3; }},
        {"internal elements beyond n_internal_total", [](FibreRun& r) { r.p.n_internal_total = 2; }},
        {"more sectioned internal elements than counted", [](FibreRun& r) { r.t.n_internal_element_inelastic = 1; }},
        {"element list beyond NEW_ELEMENT_TABLE", [](FibreRun& r) { r.elements(3).new_element_count() = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        FibreRun r = indexed_model();
        c.change(r);
        r.read(dir, kTwoSections);
        // The refusal must come in the counting pass, before the data pass could use the index to
        // write outside a table.
        EXPECT_EQ(r.count_error, 1);
        EXPECT_TRUE(contains(r.log, " エラー：ファイバーデータ：")) << r.log;
    }
}

}  // namespace
