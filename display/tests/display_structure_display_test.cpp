// Structure and element data for display: the counts line, supports,
// centring, imperfection, element records and members, and what each kind
// of damaged file does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "display/display_log.h"
#include "display/structure_display.h"
#include "display/tests/display_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

using namespace dyn::disp;

namespace {

struct Read {
    DisplayCase c;
    DisplayModel m;
    std::string log;
    int counts_read = 0;
};

// Writes `structure` (and `inidis` when given) as a case, loads it with the
// given options and returns the model and the display log.
Read read_structure(const std::string& structure, std::array<int, 3> options = {1, 1, 1}, int imperfection = 0,
                    float amplitude = 0.0f, const std::string& inidis = "")
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "s.dat", structure);
    std::vector<dfix::CaseFile> files{{"struct", "s.dat"}};
    if (!inidis.empty()) {
        testkit::write_file(dir / "i.dat", inidis);
        files.push_back({"inidis", "i.dat"});
    }
    Read r;
    r.c = dfix::load_case(dfix::write_case(dir, "S", files));
    OPEN_DISPLAY_LOG(r.c);
    int n = -1, e = -1, m = -1, b = -1, l = -1, rr = -1;
    READ_STRUCT_COUNTS(r.c, n, e, m, b, l, rr);
    r.counts_read = n >= 0;
    r.m.node_count = std::max(n, 0);
    r.m.element_count = std::max(e, 0);
    r.m.member_count = std::max(m, 0);
    r.m.boundary_count = std::max(b, 0);
    r.m.local_count = std::max(l, 0);
    r.m.rotation_count = std::max(rr, 0);
    r.m.allocate();
    if (r.counts_read) READ_STRUCTURE_DISPLAY(r.c, r.m, options, imperfection, amplitude);
    recio::close(DISPLAY_LOG_UNIT);
    r.log = testkit::read_file(dir / "DAMMY.dat");
    EXPECT_FALSE(recio::opened(STRUCT_UNIT));
    return r;
}

bool has(const std::string& log, const std::string& line)
{
    return log.find(line) != std::string::npos;
}

const std::string ONE_ELEMENT = "1 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n";

}  // namespace

TEST(StructureDisplay, SupportKindTable)
{
    struct Case { const char* codes; int kind; };
    const Case cases[] = {
        {"1 1 1 1 1 1", SUPPORT_FIXED},   {"1 1 1 0 0 0", SUPPORT_PINNED},  {"1 0 1 0 0 0", SUPPORT_ROLLER_X},
        {"0 1 1 0 0 0", SUPPORT_ROLLER},  {"0 0 1 0 0 0", SUPPORT_ROLLER},  {"1 1 0 0 0 0", SUPPORT_PARTIAL},
        {"1 1 1 1 0 0", SUPPORT_PARTIAL}, {"2 -1 3 9 9 9", SUPPORT_FIXED},
    };
    for (const Case& c : cases) {
        const Read r = read_structure("0\n2 0 0 1 0 0\n1 0 0 0 0\n2 1 0 0 0\n1 " + std::string(c.codes) + "\n");
        EXPECT_EQ(r.m.node_support_kind(1), c.kind) << c.codes;
        EXPECT_EQ(r.m.node_support_kind(2), SUPPORT_NONE);
    }
}

TEST(StructureDisplay, CountsLine)
{
    struct Case { const char* line; bool read; int r; };
    const Case cases[] = {
        {"1 0 0 0 0", true, 0},        // five values: R = 0
        {"1 0 0 0 0 0", true, 0},
        {"1,0,0,0,0,0", true, 0},
        {"1 0 0", false, 0},           // too few values
        {"1 0 0 0 -1 0", false, 0},    // a negative count
        {"1 0 0 0 0 99999999", false, 0},
        {"x 0 0 0 0", false, 0},
    };
    for (const Case& c : cases) {
        const Read r = read_structure("0\n" + std::string(c.line) + "\n1 0 0 0 0\n");
        EXPECT_EQ(r.counts_read, c.read) << c.line;
        if (!c.read) {
            EXPECT_TRUE(has(r.log, " 構造用データ（件数）")) << c.line;
        }
    }
    const Read titles = read_structure("2\ntitle one\ntitle two\n1 0 0 0 0\n1 4 5 6 0\n");
    EXPECT_EQ(titles.m.node_xyz(1, 1), 4.0f);
    const Read no_file = [] {
        Read r;
        int n = -5, e = -5, m = -5, b = -5, l = -5, rr = -5;
        READ_STRUCT_COUNTS(r.c, n, e, m, b, l, rr);
        r.counts_read = n != -5;
        return r;
    }();
    EXPECT_FALSE(no_file.counts_read);
}

TEST(StructureDisplay, NodesCentringAndImperfection)
{
    const std::string file = "0\n4 0 0 0 0 0\n"
                             "3 10 5 2 0\n1 0 -5 2 0\n7 99 99 99 0\n2 4 1 2 0\n";
    // Options (2, 1, 2): x spans 0..10, centred to -5..5; z spans 0..2 (node
    // 4 has no record and keeps (0, 0, 0), which the search counts; node 7
    // is beyond the table).
    const Read r = read_structure(file, {2, 1, 2});
    EXPECT_EQ(r.m.node_xyz(1, 3), 5.0f);
    EXPECT_EQ(r.m.node_xyz(1, 1), -5.0f);
    EXPECT_EQ(r.m.node_xyz(2, 1), -5.0f);    // y as read
    EXPECT_EQ(r.m.node_xyz(3, 2), 1.0f);
    EXPECT_EQ(r.m.node_xyz(1, 4), -5.0f);
    EXPECT_EQ(r.m.node_xyz(3, 4), -1.0f);

    // Beyond 1,000,000 along a centred axis: centred on (1e6 + largest) / 2.
    const Read far = read_structure("0\n2 0 0 0 0 0\n1 2e6 0 0 0\n2 3e6 0 0 0\n", {2, 1, 1});
    EXPECT_EQ(far.m.node_xyz(1, 2), 3e6f - 2e6f);

    // The imperfection after centring; a record of a node outside is skipped.
    const Read imp = read_structure(file, {2, 1, 1}, 1, 2.0f, "2\n1 1 0 0.5\n9 1 1 1\n");
    EXPECT_EQ(imp.m.node_xyz(1, 1), -3.0f);  // -5 + 2 x 1
    EXPECT_EQ(imp.m.node_xyz(3, 1), 3.0f);   // 2 + 2 x 0.5 (z not centred)
    const Read off = read_structure(file, {1, 1, 1}, 0, 2.0f, "1\n1 1 0 0.5\n");
    EXPECT_EQ(off.m.node_xyz(1, 1), 0.0f);   // switch 0: never opened
    EXPECT_FALSE(has(off.log, "i.dat"));
    // A short imperfection file applies nothing, not even the records read.
    const Read shortf = read_structure(file, {1, 1, 1}, 1, 1.0f, "3\n1 1 0 0\n");
    EXPECT_EQ(shortf.m.node_xyz(1, 1), 0.0f);
    EXPECT_TRUE(has(shortf.log, " 構造用データ（初期不整）が不足している"));
}

TEST(StructureDisplay, DamagedNodeGroupEndsTheReading)
{
    // A bad node record: no centring and no boundary records, and nothing
    // after it is read: the records after a failed group stand out of step.
    const Read r = read_structure("0\n2 1 1 1 0 0\n1 0 0 0 0\n2 x 0 0 0\n" + ONE_ELEMENT +
                                      "1 1 2 1 0 3 0 0 0 0 0 0 0 0\n",
                                  {2, 2, 2});
    EXPECT_TRUE(has(r.log, " 構造用データ（座標）が間違っている。"));
    EXPECT_EQ(r.m.node_support_kind(1), 0);
    EXPECT_EQ(r.m.element_model_type(1), 0);
    EXPECT_EQ(r.m.member_nodes(1, 1), 0);
    const Read eof = read_structure("0\n3 0 0 0 0 0\n1 0 0 0 0\n");
    EXPECT_TRUE(has(eof.log, " 構造用データ（座標）が不足している"));
}

// Damaged copies of the example frame: one node line repeated with the
// counts unchanged (an editor's slip), a coordinate or a rigid zone that is
// no number, a member ending at a node the file does not have. Each is one
// wrong record named with its file and line; nothing of another group is
// read in its place, and no member is left pointing outside the nodes.
TEST(StructureDisplay, DamagedExampleFilesStopAtTheirWrongRecord)
{
    std::ifstream in(std::string(VARDO_EXAMPLES) + "/frame3/struct.dat");
    ASSERT_TRUE(in) << "example structure file";
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lines of the example: 1-2 titles, 3 counts, 4-27 nodes, 28-33
    // restraints, 34-35 elements, 36-74 members, 75 the rotation.
    const auto line_at = [&](int k) {
        std::size_t at = 0;
        for (int j = 1; j < k; ++j) at = good.find('\n', at) + 1;
        return at;
    };
    const auto with_line = [&](int k, const std::string& text) {
        const std::size_t a = line_at(k), b = good.find('\n', a) + 1;
        return good.substr(0, a) + text + good.substr(b);
    };
    const std::size_t n24 = line_at(27), after = line_at(28);
    struct Case { const char* what; std::string file; const char* line; int record; };
    const Case cases[] = {
        {"node 24 twice", good.substr(0, after) + good.substr(n24, after - n24) + good.substr(after),
         " 構造用データ（座標）が間違っている。", 28},
        {"a coordinate of nan", with_line(10, "7 nan 0.0 350.0 0\n"), " 構造用データ（座標）が間違っている。", 10},
        {"a rigid zone of inf", with_line(36, "1 1 7 1 1 0 0 1 1 inf 0. 0. 0.\n"), " 構造用データ（部材）が間違っている。", 36},
        {"a member to node 99", with_line(40, "5 5 99 1 1 0 0 1 1 0. 0. 0. 0.\n"), " 構造用データ（部材）が間違っている。", 40},
    };
    // The structure file `file` read as the presenters read it: its fault.
    const auto read_model = [](const std::string& file, StaticDisplayModel& m) {
        const auto dir = testkit::scratch();
        testkit::write_file(dir / "s.dat", file);
        const DisplayCase dc = dfix::load_case(dfix::write_case(dir, "S", {{"struct", "s.dat"}}));
        READ_STRUCT_COUNTS(dc, m.node_count, m.element_count, m.member_count, m.boundary_count, m.local_count,
                           m.rotation_count);
        m.allocate();
        std::string fault = "before";
        READ_SOLVER_DISPLAY_MODEL(dc, m, {0, 0, 0}, 0, 0.0f, &fault);
        return fault;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaticDisplayModel m;
        const std::string fault = read_model(c.file, m);
        EXPECT_FALSE(recio::opened(STRUCT_UNIT));
        EXPECT_EQ(fault.substr(0, fault.find('\n')), c.line);
        EXPECT_NE(fault.find("s.dat, record " + std::to_string(c.record)), std::string::npos) << fault;
        for (int k = 1; k <= m.member_count; ++k) {
            const int i = m.member_nodes(1, std::size_t(k)), j = m.member_nodes(2, std::size_t(k));
            EXPECT_TRUE((i == 0 && j == 0) || (i >= 1 && i <= 24 && j >= 1 && j <= 24)) << k;
            EXPECT_TRUE(std::isfinite(m.member_length(std::size_t(k)))) << k;
        }
    }
    // The example itself reads whole, with no fault.
    StaticDisplayModel m;
    EXPECT_EQ(read_model(good, m), "");
    EXPECT_EQ(m.member_nodes(2, 39), 24);
}

TEST(ElementsDisplay, TypesExtraRecordsAndCapacities)
{
    const std::string file = "0\n1 6 0 0 0 0\n1 0 0 0 0\n"
                             "12 0 0 0 0 0 0 0 0 0 0 9 0 -4 0\n1 1 2 3 5 6 7\n"
                             "11 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0 0 30 40 1 8\n"
                             "7 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n1 0 0 5 6\n"
                             "55 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n4 3 7\n0 0\n"
                             "60 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n3 0 0 0\n"
                             "150 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n";
    const Read r = read_structure(file);
    const DisplayModel& m = r.m;
    EXPECT_EQ(m.element_layout_kind(1), 3);
    EXPECT_EQ(m.element_section_no(1), 7);
    EXPECT_EQ(m.element_np(3, 1), 9.0f);
    EXPECT_EQ(m.element_mpy(2, 1), 1.0f);    // 0 becomes 1
    EXPECT_EQ(m.element_mpz(1, 1), 1.0f);    // -4 becomes 1
    EXPECT_EQ(m.element_capacities_given(1), 0);   // and the model says so
    EXPECT_EQ(m.element_capacities_given(2), 1);   // 1, 1, 1 given
    EXPECT_EQ(m.element_section_no(2), 8);
    EXPECT_EQ(m.element_class(3), 2);        // M_TYPE 7
    EXPECT_EQ(m.element_section_no(4), 7);   // list 3, 7, 0, 0: the last not 0
    EXPECT_EQ(m.element_section_no(5), 0);   // list 0, 0, 0: the first
    EXPECT_EQ(m.element_layout_kind(6), 1);  // M_TYPE beyond the table
    EXPECT_EQ(m.element_model_type(6), 150);
    EXPECT_FALSE(has(r.log, "要素"));

    // Cut short: the end-of-file line once, the members still read.
    const Read cut = read_structure("0\n2 2 1 0 0 0\n1 0 0 0 0\n2 1 0 0 0\n" + ONE_ELEMENT + "11 0 0\n");
    EXPECT_TRUE(has(cut.log, " 構造用データ（要素）が"));
    EXPECT_EQ(cut.m.element_model_type(1), 1);
    // An arbitrary model's list of a negative or huge length is malformed.
    const Read list = read_structure("0\n1 1 0 0 0 0\n1 0 0 0 0\n55 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n-2 1 1\n");
    EXPECT_TRUE(has(list.log, " 構造用データ（要素）が間違っている。"));
}

TEST(MembersDisplay, GroupsRigidZonesAndRangeChecks)
{
    const std::string file = "0\n3 2 5 0 0 3\n1 0 0 0 0\n2 100 0 0 0\n3 100 0 0 0\n"
                             "11 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0 0 30 40 1 1\n"
                             "12 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 0 1 1 1\n"
                             "1 1 2 1 0 0 0 0 0 0 0 0 0\n"        // defaults (30, 40)
                             "2 1 2 1 0 -3 0 0 0 0.5 0 0 0\n"     // its own (0.5, 0)
                             "3 2 3 2 0 4 0 0 0 5 5 0 0\n"        // length 0: lengths stay
                             "4 1 2 9 0 1 0 0 0 0 0 0 0\n"        // element beyond the table
                             "9 1 2 1 0 1 0 0 0 0 0 0 0\n"        // member beyond: skipped
                             "1 90\n17 45\n2 30\n";
    const Read r = read_structure(file);
    const DisplayModel& m = r.m;
    EXPECT_EQ(m.member_group(1), 1);
    EXPECT_EQ(m.member_group(2), 3);
    EXPECT_EQ(m.member_group_max, 4);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(2, 1), 0.4f);
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 1), 30.0f);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(1, 2), 0.005f);
    EXPECT_EQ(m.member_rigid_ratio(2, 2), 0.0f);
    EXPECT_EQ(m.member_rigid_ratio(1, 3), 5.0f);
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 3), -5.0f);   // L/2 - ri of a zero length
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 4), 100.0f);
    EXPECT_EQ(m.member_nodes(1, 5), 0);                     // no record for member 5
    EXPECT_NEAR(m.member_axis_matrix(8, 1), 1.0f, 1e-6);    // rolled 90: local y up
    EXPECT_NEAR(m.member_axis_matrix(5, 2), std::cos(30.0f * 3.14159265f / 180.0f), 1e-5);
    EXPECT_FALSE(has(r.log, "部材"));

    const Read cut = read_structure("0\n2 1 2 0 0 1\n1 0 0 0 0\n2 0 0 5 0\n" + ONE_ELEMENT +
                                    "1 1 2 1 0 1 0 0 0 0 0 0 0 0\n2 1 2 1 0\n");
    EXPECT_TRUE(has(cut.log, " 構造用データ（部材）が"));
    EXPECT_EQ(cut.m.member_nodes(2, 1), 2);
    EXPECT_NEAR(cut.m.member_axis_matrix(7, 1), 1.0f, 1e-6);   // the axes still computed
}

// The structure file the solvers read (the shipped example) is read whole by
// the display: each member record is its number, eight integers and four
// reals, and no record spills into the next.
TEST(MembersDisplay, ReadsTheStructureFileTheSolversRead)
{
    std::ifstream in(std::string(VARDO_EXAMPLES) + "/frame3/struct.dat");
    ASSERT_TRUE(in) << "example structure file";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Read r = read_structure(text);
    EXPECT_FALSE(has(r.log, "間違っている")) << r.log;
    const DisplayModel& m = r.m;
    ASSERT_EQ(m.member_count, 39);
    EXPECT_EQ(m.member_nodes(1, 1), 1);      // first column, node 1 to node 7
    EXPECT_EQ(m.member_nodes(2, 1), 7);
    EXPECT_EQ(m.member_element(7), 2);       // first beam, element 2
    EXPECT_EQ(m.member_nodes(1, 39), 21);    // last beam, node 21 to node 24
    EXPECT_EQ(m.member_nodes(2, 39), 24);
}

namespace {

// The static programs' read of a structure file into their model.
StaticDisplayModel read_static(const std::string& structure, std::array<int, 3> axis_keep = {0, 0, 0},
                               int section_entries = 0)
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "s.dat", structure);
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "S", {{"struct", "s.dat"}}));
    StaticDisplayModel m;
    READ_STRUCT_COUNTS(c, m.node_count, m.element_count, m.member_count, m.boundary_count, m.local_count,
                       m.rotation_count);
    m.section_entry_count = section_entries;
    m.allocate();
    READ_SOLVER_DISPLAY_MODEL(c, m, axis_keep, 0, 0.0f);
    EXPECT_FALSE(recio::opened(STRUCT_UNIT));
    return m;
}

std::string list_of(int count, int nonzero_at)
{
    std::string s = std::to_string(count);
    for (int k = 1; k <= count; ++k) s += k == nonzero_at ? " 9" : " 0";
    return s + "\n";
}

}  // namespace

TEST(StaticStructureDisplay, SectionsListsAndCapacities)
{
    const std::string file = "0\n3 8 0 0 0 0\n1 0 0 0 0\n2 0 0 0 0\n3 0 0 0 0\n"
                             "11 0 0 0 0 0 0 0 0 0 0 1 1 1 21\n0.1 0.2 0.3 0.4 7 9\n"
                             "12 0 0 0 0 0 0 0 0 0 0 2 3 -5 22\n0.1 0.2 0.3 0.4 3 5 8\n"
                             "55 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n4 4 0 6 0\n"
                             "55 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n2 0 0\n"
                             "55 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0\n"
                             "56 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n" + list_of(105, 103) +
                             "7 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n3 0 0 0 0\n"
                             "1 0 0 0 0 0 0 0 0 0 0 4 0 -5 0\n";
    const StaticDisplayModel m = read_static(file, {1, 1, 1}, 12);
    struct Row { int element, m_type, pattern, section; };
    const Row rows[] = {
        {1, 11, 1, 7},   // four reals and two integers: the first
        {2, 12, 3, 3},   // three integers: the first
        {3, 55, 1, 6},   // 4 0 6 0: the last not 0
        {4, 55, 1, 0},   // 0 0: the first
        {5, 55, 1, 0},   // an empty list: no earlier list's value
        {6, 56, 1, 0},   // 105 numbers: chosen from the first 100 only
        {7, 7, 1, 0},
        {8, 1, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        const auto e = static_cast<std::size_t>(r.element);
        EXPECT_EQ(m.element_model_type(e), r.m_type);
        EXPECT_EQ(m.element_layout_kind(e), r.pattern);
        EXPECT_EQ(m.element_section_no(e), r.section);
    }
    EXPECT_EQ(m.elem_model_no(1), 21);
    EXPECT_EQ(m.section_refs(2, 1), 9);
    EXPECT_EQ(m.section_refs(3, 2), 8);
    EXPECT_EQ(m.section_refs(1, 3), 1);     // first list from place 1, 4 long
    EXPECT_EQ(m.section_refs(2, 3), 4);
    EXPECT_EQ(m.section_refs(1, 4), 5);
    EXPECT_EQ(m.arb_list_length, 4 + 2 + 0 + 105);
    // M_TYPE 12: three equal section points, Mzp -5 stored as 1; M_TYPE 1: two.
    for (std::size_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(m.element_np(p, 2), 2.0f);
        EXPECT_EQ(m.element_mpy(p, 2), 3.0f);
        EXPECT_EQ(m.element_mpz(p, 2), 1.0f);
    }
    EXPECT_EQ(m.element_np(4, 2), 0.0f);
    EXPECT_EQ(m.element_np(2, 8), 4.0f);
    EXPECT_EQ(m.element_mpy(2, 8), 1.0f);
    EXPECT_EQ(m.element_np(3, 8), 0.0f);
    // The section file's entries behind the 8 elements stay cleared.
    EXPECT_EQ(m.element_model_type.size(), 20u);
    EXPECT_EQ(m.element_model_type(9), 0);
    EXPECT_EQ(m.element_np(1, 20), 0.0f);
}

TEST(StaticStructureDisplay, FlexibleLengthsRigidZonesAndCentring)
{
    // Members of length 400 along x from node 1 (z 50) to node 2; zones 20/30.
    const std::string file = "0\n3 2 4 1 0 0\n1 100 200 50 0\n2 500 200 50 0\n3 100 300 50 0\n"
                             "1 1 1 1 1 1 1\n"
                             "12 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 0 1 1 1\n"
                             "11 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n0 0 60 70 1 1\n"
                             "1 1 2 1 0 0 5 1 0 20 30 0 0\n"     // pattern 3
                             "2 1 2 2 0 -2 6 0 0 20 30 0 0\n"    // pattern 1
                             "3 1 2 2 0 0 0 0 0 0 0 0 0\n"       // no zones: none from the element
                             "4 1 1 1 0 1 0 0 0 5 5 0 0\n";      // coincident nodes
    const StaticDisplayModel m = read_static(file, {0, 0, 1});
    struct Row { int member; float flex1, flex2, ratio1, ratio2; };
    const Row rows[] = {
        {1, 180.0f, 170.0f, 0.05f, 0.075f},   // 400/2 - 20, 400/2 - 30
        {2, 350.0f, 350.0f, 0.05f, 0.075f},   // 400 - 20 - 30
        {3, 400.0f, 400.0f, 0.0f, 0.0f},
        {4, -5.0f, -5.0f, 5.0f, 5.0f},        // length 0: the zones stay lengths
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        const auto k = static_cast<std::size_t>(r.member);
        EXPECT_FLOAT_EQ(m.member_clear_length(1, k), r.flex1);
        EXPECT_FLOAT_EQ(m.member_clear_length(2, k), r.flex2);
        EXPECT_FLOAT_EQ(m.member_rigid_ratio(1, k), r.ratio1);
        EXPECT_FLOAT_EQ(m.member_rigid_ratio(2, k), r.ratio2);
    }
    EXPECT_FLOAT_EQ(m.member_length(1), 400.0f);
    EXPECT_EQ(m.member_length(4), 0.0f);
    EXPECT_EQ(m.member_code(1), 5);
    EXPECT_EQ(m.member_output(1), 1);
    EXPECT_EQ(m.member_group(2), 2);
    EXPECT_EQ(m.member_group_max, 2);
    // AXIS_KEEP (0, 0, 1): x about (100 + 500)/2, y about (200 + 300)/2, z kept.
    EXPECT_EQ(m.node_xyz(1, 1), -200.0f);
    EXPECT_EQ(m.node_xyz(2, 3), 50.0f);
    EXPECT_EQ(m.node_xyz(3, 1), 50.0f);
    EXPECT_EQ(m.node_support_kind(1), SUPPORT_FIXED);
    EXPECT_EQ(m.node_support_kind(2), SUPPORT_NONE);
}

// The presenters' and the reporter's member axes: the angles of each member
// with its own roll, turned into radians by 0.0174532 (slightly below
// pi / 180, so a quarter turn leaves a cosine of about 8.3e-6 where pi / 180
// would leave none). The reference is the closed form in double precision.
TEST(StaticStructureDisplay, MemberAxesTakeTheRollAndThePresentersDegreeFactor)
{
    const std::string file = "0\n4 1 4 0 0 2\n1 0 0 0 0\n2 100 0 0 0\n3 0 0 300 0\n4 0 -50 0 0\n"
                             "1 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n"
                             "1 1 2 1 0 1 0 0 0 0 0 0 0\n"     // along +x, roll 90
                             "2 1 3 1 0 1 0 0 0 0 0 0 0\n"     // rising along +z
                             "3 1 4 1 0 1 0 0 0 0 0 0 0\n"     // along -y, roll 30
                             "4 1 1 1 0 1 0 0 0 0 0 0 0\n"     // coincident ends
                             "1 90\n3 30\n";
    const StaticDisplayModel m = read_static(file, {1, 1, 1});
    const double deg = double(0.0174532f);
    const double q = 90.0 * deg, c90 = std::cos(q), s90 = std::sin(q);
    // Rz(c) Ry(b) Rx(a) row by row for (roll a, pitch b, plan c).
    auto matrix = [](double a, double b, double c) {
        const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        const double cc = std::cos(c), sc = std::sin(c);
        return std::array<double, 9>{cc * cb, cc * sb * sa - sc * ca, sc * sa + cc * sb * ca,
                                     sc * cb, sc * sb * sa + cc * ca, sc * sb * ca - cc * sa,
                                     -sb,     cb * sa,                cb * ca};
    };
    struct Row { int member; float length; std::array<double, 9> axes; };
    const Row rows[] = {
        {1, 100.0f, {1, 0, 0, 0, c90, -s90, 0, s90, c90}},
        {2, 300.0f, matrix(0.0, -q, 0.0)},
        {3, 50.0f, matrix(30.0 * deg, 0.0, -q)},
        {4, 0.0f, matrix(0.0, q, 0.0)},      // local x (0, 0, -1)
    };
    EXPECT_NEAR(rows[1].axes[6], 1.0, 1e-9);   // column 1 of the rising member
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        const auto k = static_cast<std::size_t>(r.member);
        EXPECT_FLOAT_EQ(m.member_length(k), r.length);
        for (std::size_t e = 0; e < 9; ++e)
            EXPECT_NEAR(m.member_axis_matrix(e + 1, k), r.axes[e], 3e-7) << "value " << e + 1;
    }
}

TEST(StaticStructureDisplay, UnnamedNodesTakePartInTheCentring)
{
    // Three node records for nodes 1, 3 and 9 (outside, passed over): node 2
    // keeps (0, 0, 0) and the x range is 0..300, centred about 150.
    const StaticDisplayModel m = read_static("0\n3 0 0 1 0 0\n1 100 0 0 0\n3 300 0 0 0\n9 900 0 0 0\n"
                                             "1 1 1 1 0 0 0\n",
                                             {0, 1, 1});
    EXPECT_EQ(m.node_xyz(1, 2), -150.0f);
    EXPECT_EQ(m.node_xyz(1, 1), -50.0f);
    EXPECT_EQ(m.node_xyz(1, 3), 150.0f);
    // A node without a boundary record: kind 0, six zero flags.
    EXPECT_EQ(m.node_support_kind(2), SUPPORT_NONE);
    for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(m.node_restraints(k, 2), 0);
    EXPECT_EQ(m.node_support_kind(1), SUPPORT_PINNED);   // 1 1 1 0 0 0
}
