// The structure data file: the pre-scan's counts, the full read into the
// records with its echo, and the output code of every malformed, short or
// out-of-range entry.
#include <gtest/gtest.h>

#include <string>

#include "structure/model/model_io.h"
#include "structure/model/model_records.h"
#include "structure/model/structure_file.h"
#include "structure/tests/model/model_fixture.h"
#include "structure/tests/model/solver_model.h"

namespace {

using namespace mfix;

// Four nodes, three element records (beam, fibre member, damper), three
// members (the last shortened by a list terminator), one rotation.
const char* kFrame =
    "1\n"
    "Two-storey test frame\n"
    "4 3 3 2 1 1\n"
    "1 0.0 0.0 0.0 0\n"
    "2 0.0 0.0 300.0 1\n"
    "3 500.0 0.0 0.0 0\n"
    "4 500.0 0.0 300.0 1\n"
    "2 10.0 20.0 30.0\n"
    "1 -1 -1 -1 -1 -1 -1\n"
    "3 -1 -1 -1 0 0 0\n"
    "1 2.05e4 7.9e3 100.0 1000.0 2000.0 3000.0 50.0 60.0 980.0 1960.0 1.0 2.0 3.0 0\n"
    "11 2.05e4 7.9e3 100.0 1000.0 2000.0 3000.0\n 50.0 60.0 980.0 1960.0 1.0 2.0 3.0 0\n"
    "10.0 20.0 5.0 6.0 1 2\n"
    "6 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 9.0 10.0 11.0 12.0 13.0 1\n"
    "1 1 2 1 0 0 0 0 0 0.0 0.0 0.0 0.0\n"
    "2 3 4 2 -1 0 0 0 0 -1.0 -1.0 0.0 -1.0\n"
    "3 2 4 3 /\n"
    "3 45.0\n";

using Model = SolverModel;

// Pre-scan of `prescan` text, arrays from its counts, then the full read of
// `text` (the same file unless a test makes the two readings differ).
void read_structure(const fs::path& dir, const std::string& text, Model& m, int sendan = 0,
                    const std::string* prescan = nullptr, int second_stiffness = 0)
{
    // struct.dat holds the text of the full read. When `prescan` is null, the empty path passed on
    // makes solver_read run the pre-scan over struct.dat too. If the pre-scan fails, solver_read
    // returns before the full read and `m.error` keeps its initial -1, so a test checks
    // `pre_error` before it looks at `error` or the arrays.
    write_file(dir / "struct.dat", text);
    if (prescan) write_file(dir / "prescan.dat", *prescan);
    solver_read((dir / "struct.dat").string(), m, sendan, prescan ? (dir / "prescan.dat").string() : std::string(),
                second_stiffness);
}

// Changes the first occurrence only, so a pattern must reach its intended record before any other
// match. "1 2.05e4" also sits inside the fibre record "11 2.05e4", but the beam record comes
// earlier in kFrame and is the one changed.
std::string replace(std::string s, const std::string& from, const std::string& to)
{
    const auto at = s.find(from);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string. A pattern that is not found fails the test
    // here, and the text then goes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    // std::string::replace throws std::out_of_range for a position of npos, hence the guard.
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(ModelTypeTable, DefaultsPlaceEachModelTypeInItsSlot)
{
    dyn::ModelTypeTable t;
    // Both counters start non-zero so that the checks below can tell a field the defaults clear (7
    // becomes 0) from one they leave alone (5 stays 5).
    t.n_ro_spring = 7;
    t.n_isolator_spring = 5;
    dyn::INIT_MODEL_TYPE_TABLE(t);
    EXPECT_EQ(t.n_slot, 100);
    struct Row { int slot, type, segments, damping; };
    // Slot and type are different numbers from slot 13 on: slot 13 holds type 21 while type 13
    // sits in slot 18. A type of 0 marks a slot with no built-in model, as in 10, 20 and 51.
    const Row rows[] = {{1, 1, 1, 0}, {6, 6, 1, 1}, {7, 7, 1, 1}, {9, 9, 1, 1}, {10, 0, 0, 0},
                        {12, 12, 7, 0}, {13, 21, 6, 0}, {18, 13, 3, 0}, {19, 33, 3, 0}, {20, 0, 0, 0},
                        {21, 41, 1, 0}, {50, 1001, 1, 0}, {51, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(t.model_type(r.slot), r.type);
        EXPECT_EQ(t.segment_count(r.slot), r.segments);
        EXPECT_EQ(t.coupled_damping(r.slot), r.damping);
    }
    // The defaults put a count of 1 in slot 50. The full read of a frame with no such element
    // brings it to 0, which ReadsEveryGroupIntoTheRecords checks.
    EXPECT_EQ(t.element_count(50), 1);
    EXPECT_EQ(t.n_ro_spring, 0);
    EXPECT_EQ(t.n_isolator_spring, 5);   // beyond what the defaults clear
}

TEST(InitModelTypeTable, ElementTypeOfAnMType)
{
    // The slot of a built-in M_TYPE; the arbitrary models stand for
    // themselves; a type the table lacks has none.
    struct Row { int m_type, element_type; };
    // The reverse of the slot table: type 21 gives slot 13 and type 13 gives slot 18, so mixing up
    // the two directions shows at once. 51 and 70 return themselves, while 71, just past them,
    // returns 0 like the unused type 10.
    const Row rows[] = {{1, 1}, {9, 9}, {21, 13}, {13, 18}, {33, 19}, {1001, 50},
                        {51, 51}, {70, 70}, {10, 0}, {71, 0}, {0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.m_type);
        EXPECT_EQ(dyn::element_type_of_model(r.m_type), r.element_type);
    }
}

TEST(ReadParameterC, CountsAndEcho)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    // The pre-scan takes no path; it reads whatever file is open on unit 5, so the test opens the
    // unit before the call and closes it after.
    open_unit5(dir, "struct.dat", kFrame);
    dyn::ParameterC p;
    int error = -1;
    dyn::READ_PARAMETER_C(p, error);
    // Closed before the ASSERT below, which leaves the test at once on failure and would otherwise
    // leave unit 5 open for the next test.
    recio::close(5);
    ASSERT_EQ(error, 0);
    // The six counts of the third record, "4 3 3 2 1 1", land in this order: node, nelem, memb,
    // nrbound, locod, njiku.
    EXPECT_EQ(p.node, 4);
    EXPECT_EQ(p.nelem, 3);
    EXPECT_EQ(p.memb, 3);
    EXPECT_EQ(p.nrbound, 2);
    EXPECT_EQ(p.locod, 1);
    EXPECT_EQ(p.njiku, 1);
    EXPECT_EQ(p.n_free, 6);
    EXPECT_EQ(p.n_S_comp_model, 0);
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, " 構造体：Parameter_C"));
    EXPECT_TRUE(has_line(text, list_line(4, " =  node")));
    EXPECT_TRUE(has_line(text, list_line(6, " =  n_free")));
    EXPECT_TRUE(has_line(text, list_line("Parameter_C.nE_New_Element", 0)));
}

TEST(ReadParameterC, FailuresNeverReportCountsTheyDidNotRead)
{
    struct Case { const char* name; std::string text; int error; const char* line; };
    const std::string frame = kFrame;
    // Each text breaks one thing in kFrame or stops early, and each gives code 1; the log line is
    // what tells control data, node data, element data and a short file apart.
    const Case cases[] = {
        {"empty file", "", 1, " 構造データファイルの制御データにエラーが存在する"},
        {"end before counts", "1\nTitle\n", 1, " 構造データファイルの制御データにエラーが存在する"},
        {"malformed counts", "0\n4 x 3 2 1 1\n", 1, " 構造データファイルの制御データにエラーが存在する"},
        {"negative count", "0\n4 -3 3 2 1 1\n", 1, " 構造データファイルの制御データにエラーが存在する"},
        {"malformed node", replace(frame, "3 500.0 0.0", "3 5x0.0 0.0"), 1,
         " 構造データファイルの節点データにエラーが存在する"},
        {"malformed element", replace(frame, "6 1.0 2.0", "6 1.0 q"), 1,
         " 構造データファイルの要素データにエラーが存在する"},
        // The caller reserves its arrays from the counts: a file that ends
        // before the entries they announce is refused, also among the
        // members, which the pre-scan does not read.
        {"end inside elements", frame.substr(0, frame.find("6 1.0 2.0")), 1,
         " 構造データファイルが制御データの個数より短い。"},
        {"members beyond the file", replace(frame, "\n4 3 3 2 1 1\n", "\n4 3 99999999 2 1 1\n"), 1,
         " 構造データファイルが制御データの個数より短い。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        open_unit5(dir, "struct.dat", c.text);
        dyn::ParameterC p;
        // A value no file supplies, so that a count left untouched can be told from one that was
        // read or set to 0.
        p.node = -7;
        int error = -1;
        dyn::READ_PARAMETER_C(p, error);
        recio::close(5);
        EXPECT_EQ(error, c.error);
        const std::string text = log.text();
        if (c.line) {
            EXPECT_TRUE(has_line(text, c.line)) << text;
        }
        if (error == 0) {
            EXPECT_EQ(p.node, 4);
            EXPECT_FALSE(contains(text, "Parameter_C.n_S_comp_model"));   // no closing echo
        }
        // Both files end before their count record: one is empty, the other has just its title
        // count and title. The reader must then leave `p.node` at the -7 set above.
        if (std::string(c.name) == "end before counts" || std::string(c.name) == "empty file") {
            EXPECT_EQ(p.node, -7);
        }
    }
}

// The third element record as a two-node spring (model type 8) of stiffness
// k, axial stiffness ka and rule code `code`: one a structure cannot have is
// refused in the pre-scan, naming the file, the record (15) and the value.
TEST(ReadParameterC, SpringsWithNoRuleOrNoStiffnessAreRefusedNamingTheRecord)
{
    struct Row { const char* k; const char* ka; int code; const char* why; };   // why "": taken
    const Row rows[] = {
        {"80.0", "1e5", 13, ""},
        {"80.0", "0", 13, ""},     // no axial spring
        {"80.0", "1e-30", 0, ""},  // the axial digit takes k alone
        {"80.0", "1e5", 70, ""},   // families beyond 6: the trilinear rule
        {"80.0", "1e5", 99, "its rule code (the last value) 99 names no rule"},
        {"80.0", "1e5", 14, "its rule code (the last value) 14 names no rule"},
        {"80.0", "1e5", -3, "its rule code (the last value) -3 names no rule"},
        {"1e-30", "1e5", 13, "its stiffness (value 1) 1.0000E-30 is not 1.0E-09 or more"},
        {"0", "1e5", 13, "its stiffness (value 1) 0.0000E+00 is not 1.0E-09 or more"},
        {"-80.0", "1e5", 21, "its stiffness (value 1) -8.0000E+01 is not 1.0E-09 or more"},
        {"80.0", "1e-30", 13, "its axial stiffness (value 6) 1.0000E-30 is neither 0 nor 1.0E-09 or more"},
        {"80.0", "-1", 11, "its axial stiffness (value 6) -1.0000E+00 is neither 0 nor 1.0E-09 or more"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.k << " " << r.ka << " " << r.code);
        // After the model type come 13 reals and the integer rule code, the same layout as the
        // damper record it replaces. `k` is value 1 and `ka` is value 6, the numbers the refusal
        // messages quote.
        const std::string spring = std::string("8 ") + r.k + " 80.0 0.08 40.0 40.0 " + r.ka + " 0 0 0 0 0 0 0 " +
                                   std::to_string(r.code) + "\n";
        // One line replaces one line, so the record number stays 15: three header records, four
        // nodes, one local system, two boundary records, the beam on 11, the fibre member on 12
        // and 13 with its extra values on 14, then this one.
        const std::string text = replace(kFrame, "6 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 9.0 10.0 11.0 12.0 13.0 1\n", spring);
        const fs::path dir = scratch();
        LogCapture log(dir);
        open_unit5(dir, "struct.dat", text);
        dyn::ParameterC p;
        int error = -1;
        dyn::READ_PARAMETER_C(p, error);
        recio::close(5);
        // An empty `why` marks a spring that must be accepted; the refusal checks below do not
        // apply to it.
        if (*r.why == 0) {
            EXPECT_EQ(error, 0) << log.text();
            continue;
        }
        EXPECT_EQ(error, 1);
        const std::string why = (dir / "struct.dat").string() + ", record 15: element 3 (a spring, model type 8): " + r.why;
        // rfind with position 0 tests for a prefix: the stored refusal must begin with this text
        // and may carry more after it.
        EXPECT_EQ(dyn::model_io::last_refusal().rfind(why, 0), 0u) << dyn::model_io::last_refusal();
        EXPECT_TRUE(contains(log.text(), why)) << log.text();
        EXPECT_TRUE(has_line(log.text(), " 構造データファイルの要素データにエラーが存在する"));
    }
}

TEST(GetStructure, ReadsEveryGroupIntoTheRecords)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    Model m;
    read_structure(dir, kFrame, m);
    // The arrays get their sizes only after a pre-scan that passed, so the test must stop here
    // rather than index empty ones.
    ASSERT_EQ(m.pre_error, 0);
    ASSERT_EQ(m.error, 0);

    EXPECT_DOUBLE_EQ(m.nodes(2).z, 300.0);
    EXPECT_EQ(m.nodes(2).floor_group, 1);
    // Node 2 is named by the first and only local system record, "2 10.0 20.0 30.0", so it gets
    // index 1, and its third angle is 30.
    EXPECT_EQ(m.nodes(2).local_system, 1);
    EXPECT_DOUBLE_EQ(m.nodes(2).local_angle(3), 30.0);
    EXPECT_EQ(m.nodes(1).dof(6), -1);
    EXPECT_EQ(m.nodes(3).dof(3), -1);
    EXPECT_EQ(m.nodes(3).dof(4), 0);
    // Node 4 has no boundary record, and its freedoms read back as 0.
    EXPECT_EQ(m.nodes(4).dof(1), 0);

    const dyn::ElementData& beam = m.elements(1);
    EXPECT_EQ(beam.M_TYPE, 1);
    EXPECT_DOUBLE_EQ(beam.AM1, 1.0);   // 980 / 980
    EXPECT_DOUBLE_EQ(beam.AM2, 2.0);
    EXPECT_DOUBLE_EQ(beam.ASY, 50.0);
    EXPECT_DOUBLE_EQ(beam.AMPZ, 3.0);
    const dyn::ElementData& fibre = m.elements(2);
    EXPECT_EQ(fibre.M_TYPE, 11);
    EXPECT_EQ(fibre.N_SECTION(1), 1);
    EXPECT_EQ(fibre.N_SECTION(2), 2);
    // The fibre record is followed by a second one, "10.0 20.0 5.0 6.0 1 2": four extra reals,
    // then the two section numbers checked above.
    EXPECT_DOUBLE_EQ(fibre.extra_real(1), 10.0);
    EXPECT_DOUBLE_EQ(fibre.extra_real(4), 6.0);
    const dyn::ElementData& damper = m.elements(3);
    EXPECT_EQ(damper.M_TYPE, 6);
    EXPECT_EQ(damper.coupled_damping, 1);
    EXPECT_DOUBLE_EQ(damper.AM1, 9.0);   // not a beam type: as read
    EXPECT_EQ(damper.NM_TYPE, 1);
    // The ordinal counts elements within one model type. The three elements have types 1, 11 and
    // 6, so each is the first of its kind.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.elements(j).model_ordinal, 1);
    EXPECT_EQ(m.t.element_count(11), 1);
    EXPECT_EQ(m.t.element_count(50), 0);

    const dyn::MemberData& m1 = m.members(1);
    EXPECT_EQ(m1.node_i, 1);
    EXPECT_EQ(m1.node_j, 2);
    EXPECT_EQ(m1.end_system_i, 0);
    EXPECT_EQ(m1.end_system_j, 1);
    EXPECT_EQ(m1.preset_word(1), 1);
    const dyn::MemberData& m2 = m.members(2);
    EXPECT_EQ(m2.element_type, 11);
    EXPECT_EQ(m2.member_code(5), -1);
    // A member real of -1 stands for the element's own value: the first two become 10 and 20 from
    // the fibre element's extra reals and the fourth becomes 6, while the third was given as 0 and
    // is kept.
    EXPECT_DOUBLE_EQ(m2.rigid_i, 10.0);            // -1: the element's RDI
    EXPECT_DOUBLE_EQ(m2.rigid_j, 20.0);
    EXPECT_DOUBLE_EQ(m2.member_real(3), 0.0);      // 0 stays 0
    EXPECT_DOUBLE_EQ(m2.member_real(4), 6.0);
    const dyn::MemberData& m3 = m.members(3);      // "3 2 4 3 /"
    // The slash ends the record after four values, and the fifth keeps the -1 that member 2 left
    // there. A reader that cleared its values between members would give another result.
    EXPECT_EQ(m3.member_code(5), -1);              // repeated from member 2
    EXPECT_EQ(m3.member_code(8), 1);               // the preset
    EXPECT_DOUBLE_EQ(m3.rotation, 45.0);
    // Member 3 runs from node 2 to node 4, and node 2 has local system 1, so the system shows at
    // end i.
    EXPECT_EQ(m3.end_system_i, 1);
    // Element 3 is of type 6, which the table marks as coupled damping, so member 3 becomes damper
    // number 1 and the totals below are 1.
    EXPECT_EQ(m3.nm_damp, 1);
    EXPECT_EQ(m.p.n_coupled_damp, 1);
    EXPECT_EQ(m.t.n_damp_total, 1);
    // Each member uses an element of a different type, so its ordinals within the type are 1, and
    // `n_model` equals the element type.
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(m.members(q).n_model_type, 1);
        EXPECT_EQ(m.members(q).n_element_type, 1);
        EXPECT_EQ(m.members(q).n_model, m.members(q).element_type);
    }

    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, "     ----------- Title of dynamic analysis -----------"));
    EXPECT_TRUE(has_line(text, "          Two-storey test frame"));
    EXPECT_TRUE(has_line(text, "     節点数 =        4"));
    EXPECT_TRUE(has_line(text, "  回転部材数=        1"));
    EXPECT_TRUE(has_line(text, "      節点座標"));
    EXPECT_TRUE(has_line(text, "   2       0.000       0.000     300.000   1"));
    EXPECT_TRUE(has_line(text, "       3      -1      -1      -1       0       0       0"));
    EXPECT_TRUE(has_line(text, " element:   3   1"));
    EXPECT_TRUE(has_line(text, "     3       45.00"));
    EXPECT_TRUE(has_line(text, list_line("ii, nm_damp, nm_element, element_type", "n_model, n_model_type, n_element_type")));
    // Read against the heading checked above: member 3, damper 1, element 3, element type 6, model
    // 6, then ordinal 1 within the model type and within the element type.
    EXPECT_TRUE(has_line(text, "   3    1    3    6    6    1    1"));
    EXPECT_TRUE(has_line(text, " Total no. damp :   1"));
}

TEST(GetStructure, ShearAreasAndSecondStiffnessSwitches)
{
    const fs::path dir = scratch();
    Model m;
    // The third element changes from type 6 to type 5 with the same values, which gives the
    // switches below an element to act on and removes the frame's only coupled damper.
    std::string text = replace(kFrame, "6 1.0 2.0 3.0 4.0", "5 1.0 2.0 3.0 4.0");
    // The 1 before the null pointer is `sendan`, which brings the shear areas of the beam and
    // fibre elements to 0; the last 1 is `second_stiffness`, which puts the third element's value
    // 4 into `G` in place of its value 2.
    read_structure(dir, text, m, 1, nullptr, 1);
    ASSERT_EQ(m.error, 0);
    EXPECT_DOUBLE_EQ(m.elements(1).ASY, 0.0);
    EXPECT_DOUBLE_EQ(m.elements(2).ASZ, 0.0);
    EXPECT_DOUBLE_EQ(m.elements(3).ASY, 7.0);   // type 5 keeps its values
    EXPECT_DOUBLE_EQ(m.elements(3).G, 4.0);     // second stiffness replaces the first
    EXPECT_EQ(m.p.n_coupled_damp, 0);
}

TEST(GetStructure, EachFaultGivesItsCodeAndLog)
{
    struct Case { const char* name; std::string text; int error; const char* line; };
    const std::string f = kFrame;
    // The code tells which group failed: 11 control data, 12 nodes, local systems and boundaries,
    // 13 elements, 14 an unknown model type, 15 members, 16 a member whose element is not in the
    // file, 17 rotations, 18 an early end in either group tried. Element number 0 is refused as
    // 15, but 4 with three elements defined is 16.
    const Case cases[] = {
        {"title count", replace(f, "1\nTwo-storey", "x\nTwo-storey"), 11, nullptr},
        {"malformed node", replace(f, "2 0.0 0.0 300.0 1", "2 0.0 z 300.0 1"), 12,
         " 節点データ、局所座標データ、境界条件にエラーがある。"},
        {"node beyond node", replace(f, "4 500.0 0.0 300.0 1", "5 500.0 0.0 300.0 1"), 12,
         " 節点データ、局所座標データ、境界条件にエラーがある。"},
        {"node below 1", replace(f, "4 500.0 0.0 300.0 1", "0 500.0 0.0 300.0 1"), 12, nullptr},
        {"local system node", replace(f, "2 10.0 20.0 30.0", "9 10.0 20.0 30.0"), 12, nullptr},
        {"boundary node", replace(f, "3 -1 -1 -1 0 0 0", "-3 -1 -1 -1 0 0 0"), 12, nullptr},
        {"malformed element", replace(f, "10.0 20.0 5.0 6.0 1 2", "10.0 20.0 5.0 6.0 1 b"), 13,
         " 要素データにエラーがある。"},
        {"model type in no slot", replace(f, "6 1.0 2.0", "99 1.0 2.0"), 14,
         " 要素データのモデルタイプにエラーがある。"},
        {"malformed member", replace(f, "2 3 4 2 -1", "2 3 4 2 q1"), 15, " 部材データにエラーがある。"},
        {"member end node", replace(f, "2 3 4 2 -1", "2 3 7 2 -1"), 15, " 部材データにエラーがある。"},
        {"member number", replace(f, "2 3 4 2 -1", "4 3 4 2 -1"), 15, nullptr},
        {"element number below 1", replace(f, "2 3 4 2 -1", "2 3 4 0 -1"), 15, nullptr},
        {"element beyond nelem", replace(f, "2 3 4 2 -1", "2 3 4 4 -1"), 16, " 部材データに矛盾がある。"},
        {"rotation member", replace(f, "3 45.0", "8 45.0"), 17, " 主軸回転データにエラーがある。"},
        {"malformed rotation", replace(f, "3 45.0", "3 4x5"), 17, " 主軸回転データにエラーがある。"},
        {"end inside members", f.substr(0, f.find("3 2 4 3 /")), 18, " 構造データファイルが不足している。"},
        {"end inside nodes", f.substr(0, f.find("3 500.0")), 18, " 構造データファイルが不足している。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        Model m;
        // The pre-scan gets the intact frame. It reads nodes and elements itself and would refuse
        // several of these texts with its own code 1, so the full read would never meet the fault.
        read_structure(dir, c.text, m, 0, &f);
        ASSERT_EQ(m.pre_error, 0);
        EXPECT_EQ(m.error, c.error);
        const std::string text = log.text();
        if (c.line) {
            EXPECT_TRUE(has_line(text, c.line)) << text;
        }
        if (c.error == 11) {
            EXPECT_TRUE(has_line(text, " タイトル及び制御データにエラー、矛盾がある。"));
        }
    }
}

// Values no structure has are refused where they are read, with the log
// naming the node, the element or the file and record; values at the edge
// of what a structure can hold still read.
TEST(GetStructure, NumbersNoStructureHasAreRefused)
{
    struct Case { const char* name; std::string text; int error; const char* part; };
    const std::string f = kFrame;
    const std::string node2 = "2 0.0 0.0 300.0 1", node4 = "4 500.0 0.0 300.0 1";
    // Accepted and refused rows bracket each limit: coordinates pass at 1e9, element values pass
    // at 1e20 and fail at 1e21, and with four nodes a floor centre of -4 passes while -5 fails.
    // The boundary rows fit a code of ten times the node plus the freedom: -46 is node 4, freedom
    // 6, and -51 would be node 5. The smallest 32-bit integer cannot be negated without overflow.
    const Case cases[] = {
        {"coordinate not a number", replace(f, node2, "2 0.0 NaN 300.0 1"), 12,
         " エラー：有限でない実数："},
        {"infinite coordinate", replace(f, node2, "2 0.0 0.0 -Infinity 1"), 12, " エラー：有限でない実数："},
        {"coordinate 1e30 cm", replace(f, node2, "2 0.0 0.0 1e30 1"), 12,
         " エラー：節点座標が大きすぎる。節点：       2"},
        {"coordinate at 1e9 cm", replace(f, node2, "2 0.0 -1e9 300.0 1"), 0, nullptr},
        {"floor group past the nodes", replace(f, node4, "4 500.0 0.0 300.0 2147483647"), 12,
         " エラー：剛床グループ番号が範囲外。節点：       4"},
        {"floor centre past the nodes", replace(f, node4, "4 500.0 0.0 300.0 -5"), 12,
         "剛床グループ番号が範囲外"},
        {"floor group of the last node's number", replace(f, node4, "4 500.0 0.0 300.0 -4"), 0, nullptr},
        {"boundary code with no negative", replace(f, "3 -1 -1 -1 0 0 0", "3 -2147483648 -1 -1 0 0 0"), 12,
         " エラー：境界条件コードが範囲外。節点：       3"},
        {"boundary tie to the last freedom", replace(f, "3 -1 -1 -1 0 0 0", "3 -1 -1 -1 0 0 -46"), 0, nullptr},
        {"boundary tie past the nodes", replace(f, "3 -1 -1 -1 0 0 0", "3 -1 -1 -1 0 0 -51"), 12,
         "境界条件コードが範囲外"},
        {"element stiffness 1e30", replace(f, "6 1.0 2.0 3.0", "6 1.0 2.0 1e30"), 13,
         " エラー：要素データの数値が大きすぎる。要素：       3"},
        {"element extra 1e21", replace(f, "10.0 20.0 5.0 6.0 1 2", "10.0 20.0 5.0 -1e21 1 2"), 13,
         "要素データの数値が大きすぎる"},
        {"element modulus -inf", replace(f, "1 2.05e4 7.9e3", "1 2.05e4 -inf"), 13, " エラー：有限でない実数："},
        {"element stiffness 1e20", replace(f, "6 1.0 2.0 3.0", "6 1.0 2.0 1e20"), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        Model m;
        read_structure(dir, c.text, m, 0, &f);
        ASSERT_EQ(m.pre_error, 0);
        EXPECT_EQ(m.error, c.error);
        // Matched as part of a line, because the log can add the value, file or record after the
        // text given here.
        if (c.part) {
            EXPECT_TRUE(contains(log.text(), c.part)) << log.text();
        }
    }
    // The non-finite value's line names the file and the record it is on.
    const fs::path dir = scratch();
    LogCapture log(dir);
    Model m;
    read_structure(dir, replace(f, node2, "2 0.0 NaN 300.0 1"), m, 0, &f);
    // Record 5 is node 2: the title count, the title, the counts and node 1 come before it.
    EXPECT_TRUE(contains(log.text(), "struct.dat レコード：       5")) << log.text();
}

TEST(GetStructure, LinesNameTheElementAndTheMember)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    Model m;
    // Two changes in one text: the damper gets type 99, which no slot holds, and the beam gets
    // type 0. The pre-scan lets both through, so the full read decides.
    const std::string f = replace(replace(kFrame, "6 1.0 2.0", "99 1.0 2.0"), "1 2.05e4", "0 2.05e4");
    read_structure(dir, f, m);
    EXPECT_EQ(m.error, 14);
    std::string text = log.text();
    EXPECT_TRUE(has_line(text, " 要素：   3のモデルタイプが存在しない。"));
    EXPECT_FALSE(contains(text, " 要素：   1のモデルタイプ"));   // type 0 takes the free slot 10
    // Looking up type 0 matches the first slot whose type is 0, and the element takes that slot's
    // number as its type.
    EXPECT_EQ(m.elements(1).M_TYPE, 10);

    const fs::path dir2 = scratch() / "b";
    fs::create_directories(dir2);
    LogCapture log2(dir2);
    Model m2;
    read_structure(dir2, replace(kFrame, "2 3 4 2 -1", "2 3 4 4 -1"), m2, 0);
    EXPECT_EQ(m2.error, 16);
    text = log2.text();
    // The numbers are the member 2, its end nodes 3 and 4, and element 4, one past the three
    // elements defined.
    EXPECT_TRUE(has_line(text, " data err:       2       3       4       4")) << text;
    EXPECT_TRUE(has_line(text, " 部材：   4　は要素データに適合しない。"));
}

TEST(GetStructure, CountsThatDifferFromThePrescanAreRefused)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    Model m;
    // The third count, the members, drops from 3 to 2. The pre-scan still passes, since it refuses
    // a file shorter than its counts and this one is longer.
    const std::string prescan = replace(kFrame, "4 3 3 2 1 1", "4 3 2 2 1 1");
    // The pre-scan sizes two members; the file read later lists three.
    read_structure(dir, kFrame, m, 0, &prescan);
    ASSERT_EQ(m.pre_error, 0);
    // The mismatch is refused as a control data fault, before a third member could be stored past
    // the end of an array of two.
    EXPECT_EQ(m.error, 11);
    EXPECT_EQ(m.members.size(), 2u);
}

}  // namespace
