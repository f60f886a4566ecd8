/*
 * Runs the static input readers on small card files written to a scratch directory and compares
 * the filled records, the output codes and the echoed log lines. The counts pass comes first
 * because its parameter record sizes the arrays that the structure read then fills. Three tests go
 * through read_model for this; the last spells out a longer order, in which model definitions come
 * before the structure and floors, loads and fibres after it. The structure and fibre files share
 * unit 5, so it is closed before it is opened again. The rigid floor test needs no input file and
 * builds its node records by hand.
 */
#include "statsolve/core/model/structure_input.h"

#include "structure/model/structure_file.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/model/fibre_input.h"
#include "structure/model/static_loads.h"
#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

// A portal of three nodes and two members; nodes 2 and 3 on rigid floor 1.
const char* kStruct =
    "1\n"
    "portal\n"
    "3 1 2 1 0 1\n"
    "1 0.0 0.0 0.0 0\n"
    "2 0.0 0.0 300.0 1\n"
    "3 600.0 0.0 300.0 1\n"
    "1 -1 -1 -1 -1 -1 -1\n"
    "1 2.05e4 7.9e3 120.0 2.0e4 1.0e4 1.0e4 60.0 60.0 1.96 0.98 0 0 0 0\n"
    "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n"
    "2 2 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n"
    "2 30.0\n";

// Everything the read passes fill, kept together because later passes take the records of earlier
// ones.
struct Model {
    statsolve::ParameterRecord p;
    statsolve::ModelTypeTableRecord t;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> matrices;
    std::vector<dyn::SCompModel> models;
    std::vector<dyn::NewElementEntry> internal;
    // Both start at -1, so a 0 can only come from a reader. code keeps its -1 when the counts pass
    // refuses the file.
    int counts_code = -1, code = -1;
};

// The drivers' input order: counts pass, arrays, structure read. The counts
// pass reads `counts_text` when one is given, so that the structure reader
// meets a damage the counts pass would have refused first.
Model read_model(const fs::path& dir, const std::string& text, int n_sendan = 0,
                 const std::string& counts_text = "")
{
    write_file(dir / "struct.dat", counts_text.empty() ? text : counts_text);
    const fs::path ctl = write_case_control(dir, {{"struct", "struct.dat"}});
    // EXPECT and not ASSERT: the fatal gtest checks need a function returning void, and this one
    // returns the model.
    EXPECT_EQ(load_case(ctl), 0);
    Model m;
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(m.t);
    int ierr = 0;
    statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
    EXPECT_EQ(ierr, 0);
    statsolve::READ_PARAMETER_C_STATIC(m.p, m.counts_code);
    recio::close(5);
    // The arrays are still empty on this return, so a test must check counts_code before it
    // touches nodes, elements or members.
    if (m.counts_code != 0) return m;
    // The case control names the file by its path, so overwriting it is enough for the next open
    // to meet the text under test. Unit 5 has been closed just before.
    write_file(dir / "struct.dat", text);
    dyn::allocate_model_arrays(m.p, m.nodes, m.elements, m.members, m.matrices);
    // No model definition file is read here; one default entry takes its place in the call.
    m.models.assign(1, dyn::SCompModel{});
    // At least one entry even when the case has no internal elements: max(0, 1) = 1.
    m.internal.assign(static_cast<std::size_t>(std::max(m.p.nE_New_Element, 1)), dyn::NewElementEntry{});
    statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
    statsolve::GET_STRUCTURE_STATIC(m.nodes.view(), m.members.view(), m.elements.view(), m.p, n_sendan, m.t,
                                    m.code, Vec1<const dyn::SCompModel>(m.models),
                                    Vec1<dyn::NewElementEntry>(m.internal));
    recio::close(5);
    return m;
}

// Each expected line appears in the log (trailing blanks aside), in order.
void expect_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    // The position only moves forward, which enforces the order; log lines between two expected
    // ones are passed over. The fatal check below ends this helper but not the test that called
    // it.
    std::size_t at = 0;
    for (const std::string& want : expected) {
        while (at < lines.size() && text::rtrim(lines[at]) != want) ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << want;
    }
}

}  // namespace

struct StructureInput : StatTest {};

TEST_F(StructureInput, SmallCaseIsReadIntoTheRecordsAndEchoed)
{
    const fs::path dir = scratch();
    // Made before the read, so that the whole echo falls into this capture.
    LogCapture log(scratch());
    Model m = read_model(dir, kStruct);
    ASSERT_EQ(m.counts_code, 0);
    ASSERT_EQ(m.code, 0);
    // The counts line "3 1 2 1 0 1" gives 3 nodes, 1 element, 2 members, 1 restrained node, 0
    // local coordinate systems and 1 rotated member, in the order in which the echo below labels
    // them.
    EXPECT_EQ(m.p.node, 3);
    EXPECT_EQ(m.p.memb, 2);
    EXPECT_EQ(m.p.n_free, 6);
    EXPECT_EQ(m.nodes(3).x, 600.0);
    EXPECT_EQ(m.nodes(1).dof(1), -1);
    EXPECT_EQ(m.elements(1).M_TYPE, 1);
    EXPECT_NEAR(m.elements(1).AM1, 1.96 / 980.0, 1e-15);   // weight per length becomes mass
    EXPECT_EQ(m.members(2).node_i, 2);
    EXPECT_EQ(m.members(2).rotation, 30.0);
    // Both members refer to the single element of type 1, hence one element but two members under
    // that type.
    EXPECT_EQ(m.t.element_count(1), 1);
    EXPECT_EQ(m.t.member_count(1), 2);

    const std::vector<std::string> lines = lines_of(log.text());
    // Echo lines of the read, in order, as the log must hold them.
    const std::vector<std::string> expected = {
        " 構造体：Parameter",   // the static solver's wording, labels first
        " n_point                   3",
        " n_member                  2",
        " n_free                    6",
        "     ----------- Title of dynamic analysis -----------",
        "          portal",
        "     節点数 =        3",
        "     要素数 =        1",
        "     部材数 =        2",
        "  拘束節点数=        1",
        "  局所座標数=        0",
        "  回転部材数=        1",
        "   1       0.000       0.000       0.000   0",
        "   2       0.000       0.000     300.000   1",
        "   3     600.000       0.000     300.000   1",
        "       1      -1      -1      -1      -1      -1      -1",
        "       1       1       2       1       0       0           0       1       1      0.00      0.00      0.00      0.00  1",
        "       2       2       3       1       0       0           0       1       1      0.00      0.00      0.00      0.00  1",
        "     2       30.00",
        "      部材データ",
        "   2    0    1    1    1    2    2",
        " 部材減衰の数 :   0",
        std::string(55, '-'),
    };
    expect_in_order(lines, expected);
}

// Each row damages one place of the sound text and expects the code of the part where the
// structure read stops. The codes rise with the position in the file, from 11 for the title to 17
// for the rotations; 18 is a file that ends too early.
TEST_F(StructureInput, DamagedFilesGiveTheirOutputCodes)
{
    struct Row { const char* what; std::string from, to; int code; };
    const std::string s = kStruct;
    // Numbers out of range count as damage just like unreadable ones: node 9 of three gives 12,
    // element 5 of one gives 16, member 8 of two gives 17. In the last row the counts still
    // promise one rotated member, so its missing line gives 18 and not 17.
    const Row rows[] = {
        {"title count", "1\nportal", "x\nportal", 11},
        {"counts", "3 1 2 1 0 1", "3 1 2 1 0 1\n", 0},   // a line end more is harmless
        {"node value", "2 0.0 0.0 300.0 1", "2 0.0 abc 300.0 1", 12},
        {"node number", "3 600.0 0.0 300.0 1", "9 600.0 0.0 300.0 1", 12},
        {"boundary node", "1 -1 -1 -1 -1 -1 -1", "7 -1 -1 -1 -1 -1 -1", 12},
        {"element", "1 2.05e4 7.9e3", "1 2.05e4 x", 13},
        {"model type", "1 2.05e4 7.9e3", "99 2.05e4 7.9e3", 14},
        {"member", "2 2 3 1 0", "2 2 q 1 0", 15},
        {"element number", "2 2 3 1 0", "2 2 3 5 0", 16},
        {"rotation", "2 30.0", "2 abc", 17},
        {"rotation member", "2 30.0", "8 30.0", 17},
        {"short file", "2 30.0\n", "", 18},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string text = s;
        // Only the first match is replaced, so each pattern must be long enough to hit the
        // intended line. A pattern that is not found stops the test instead of reading undamaged
        // text.
        const std::size_t at = text.find(r.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, r.from.size(), r.to);
        LogCapture log(scratch());
        Model m = read_model(scratch(), text, 0, s);
        EXPECT_EQ(m.counts_code, 0);
        EXPECT_EQ(m.code, r.code);
    }
}

// Reads the same text as the first test, with n_sendan 1 where the other tests pass 0. The shear
// areas must be exact zeros.
TEST_F(StructureInput, ShearSwitchClearsBeamShearAreas)
{
    Model m = read_model(scratch(), kStruct, 1);
    ASSERT_EQ(m.counts_code, 0);
    ASSERT_EQ(m.code, 0);
    EXPECT_EQ(m.elements(1).ASY, 0.0);
    EXPECT_EQ(m.elements(1).ASZ, 0.0);
}

TEST_F(StructureInput, RigidFloorsPickMastersAndTieSlaves)
{
    // Codes 3, 3, -3: the third node is the master; codes 2, 2: the first.
    Array1<dyn::NodeData> nodes(5);
    const int codes[] = {3, 3, -3, 2, 2};
    const double xs[] = {0.0, 100.0, 50.0, 0.0, 30.0};
    const double ys[] = {0.0, 0.0, 20.0, 5.0, 5.0};
    // The record arrays count from 1, the plain arrays from 0.
    for (int j = 1; j <= 5; ++j) {
        nodes(j).floor_group = codes[j - 1];
        nodes(j).x = xs[j - 1];
        nodes(j).y = ys[j - 1];
    }
    statsolve::ParameterRecord p;
    p.node = 5;
    statsolve::SET_RIGID_FLOORS_STATIC(p, nodes);
    EXPECT_EQ(p.rigid_floor_flag, 1);
    // o1 is the master's y less the node's y, o2 the node's x less the master's x. Node 1 at (0,
    // 0) with master 3 at (50, 20) gives 20 - 0 = 20 and 0 - 50 = -50.
    struct Row { int node, master; double o1, o2; };
    const Row rows[] = {{1, 3, 20.0, -50.0}, {2, 3, 20.0, 50.0}, {5, 4, 0.0, 30.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.node);
        // A tied freedom holds the negative of ten times the master's number plus the freedom's
        // own: node 1 under master 3 gets -31, -32 and -36. The checked freedoms are the two
        // displacements in the floor plane and the rotation about its normal.
        EXPECT_EQ(nodes(r.node).dof(1), -(10 * r.master + 1));
        EXPECT_EQ(nodes(r.node).dof(2), -(10 * r.master + 2));
        EXPECT_EQ(nodes(r.node).dof(6), -(10 * r.master + 6));
        EXPECT_EQ(nodes(r.node).floor_offset(1), r.o1);
        EXPECT_EQ(nodes(r.node).floor_offset(2), r.o2);
    }
    EXPECT_EQ(nodes(3).dof(1), 0);   // masters stay free
    EXPECT_EQ(nodes(4).dof(1), 0);

    // Nodes left at their default floor code form no group: the flag stays 0 and nothing is
    // echoed.
    Array1<dyn::NodeData> none(2);
    statsolve::ParameterRecord q;
    q.node = 2;
    // Captured only from here, so the echo of the first call cannot spoil the check for an empty
    // log.
    LogCapture log(scratch());
    statsolve::SET_RIGID_FLOORS_STATIC(q, none);
    EXPECT_EQ(q.rigid_floor_flag, 0);
    EXPECT_EQ(log.text(), "");
}

namespace {

// A case with an arbitrary member of model 51 (an elastic and a fibre part),
// a point load on the floor and the fibre section of that part.
const char* kScom =
    "1\n"
    "models\n"
    "1 51\n"
    "Model 51\n"
    "51 2\n"
    "1 2\n"
    "0.5 0.5\n"
    "0 0 0 0 0 0\n"
    "1 1 1 1 1 1\n"
    "0 0 0 0 0 0\n"
    "1 2\n"
    "1 0 0 0 0 0\n";

// No title lines. Node 2 carries -1 and so is the master of floor 1, with node 3 tied to it.
// Member 1 uses the second element, of type 51, whose extra line "2 0 1" names two internal
// elements: the first without a section, the second with section 1.
const char* kCaseStruct =
    "0\n"
    "3 2 2 1 0 0\n"
    "1 0.0 0.0 0.0 0\n"
    "2 0.0 0.0 300.0 -1\n"
    "3 600.0 0.0 300.0 1\n"
    "1 -1 -1 -1 -1 -1 -1\n"
    "1 2.05e4 7.9e3 120.0 2.0e4 1.0e4 1.0e4 60.0 60.0 0 0 0 0 0 0\n"
    "51 2.05e4 7.9e3 150.0 3.0e4 2.0e4 2.0e4 75.0 75.0 0 0 0 0 0 0\n"
    "2 0 1\n"
    "1 1 2 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n"
    "2 2 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";

// One loaded node, number 3, with its six components. In the table the second index is the
// component and the third the node.
const char* kSload1 =
    "1\n"
    "3 10.0 0.0 -5.0 0.0 0.0 0.0\n";

// One section, number 1, of two fibres with area 10.0 at +5.0 and -5.0. Its number must agree with
// the section named in the structure's "2 0 1" line.
const char* kFiberm =
    "1\n"
    "1 2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "1 1 10.0 0.0 5.0 2.05e4 2.05e2 23.5 0 0 0\n"
    "1 1 10.0 0.0 -5.0 2.05e4 2.05e2 23.5 0 0 0\n";

}  // namespace

TEST_F(StructureInput, CaseWithArbitraryModelLoadsAndFibresIsReadInDriverOrder)
{
    const fs::path dir = scratch();
    write_file(dir / "Scom_M.dat", kScom);
    write_file(dir / "struct.dat", kCaseStruct);
    write_file(dir / "sload1.dat", kSload1);
    write_file(dir / "fiberm.dat", kFiberm);
    ASSERT_EQ(load_case(write_case_control(dir, {{"struct", "struct.dat"}, {"Scom_M", "Scom_M.dat"},
                                                 {"sload1", "sload1.dat"}, {"fiberm", "fiberm.dat"}})),
              0);
    LogCapture log(scratch());
    // read_model cannot serve here, since the model definitions have to be read between the counts
    // pass and the structure.
    Model m;
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(m.t);
    int ierr = -1;
    statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
    ASSERT_EQ(ierr, 0);
    statsolve::READ_PARAMETER_C_STATIC(m.p, m.counts_code);
    recio::close(5);
    ASSERT_EQ(m.counts_code, 0);
    EXPECT_EQ(m.p.n_S_comp_model, 1);
    EXPECT_EQ(m.p.nE_New_Element, 2);

    int max_model = 0, code = -1;
    // The first pass only has to deliver the number of models, so the array handed over is still
    // empty. The second pass fills the array sized from that number.
    statsolve::READ_SCOM_M_STATIC(1, max_model, Vec1<dyn::SCompModel>(m.models), m.t, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(max_model, 1);
    m.models.assign(static_cast<std::size_t>(max_model), dyn::SCompModel{});
    statsolve::READ_SCOM_M_STATIC(2, max_model, Vec1<dyn::SCompModel>(m.models), m.t, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(m.models[0].n_internal, 2);
    EXPECT_EQ(m.t.model_type(51), 51);
    EXPECT_EQ(m.t.segment_count(51), 2);

    dyn::allocate_model_arrays(m.p, m.nodes, m.elements, m.members, m.matrices);
    // Two entries, the nE_New_Element checked after the counts pass.
    m.internal.assign(2, dyn::NewElementEntry{});
    statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
    statsolve::GET_STRUCTURE_STATIC(m.nodes.view(), m.members.view(), m.elements.view(), m.p, 0, m.t, m.code,
                                    Vec1<const dyn::SCompModel>(m.models), Vec1<dyn::NewElementEntry>(m.internal));
    recio::close(5);
    ASSERT_EQ(m.code, 0);
    EXPECT_EQ(m.members(1).element_type, 51);
    // The vector counts from 0, so this is the second internal element.
    EXPECT_EQ(m.internal[1].section, 1);
    EXPECT_EQ(m.p.n_internal_total, 2);

    // Needs the floor codes and coordinates of the structure read. Node 3 gets -(10 * 2 + 1) = -21
    // for its first freedom.
    statsolve::SET_RIGID_FLOORS_STATIC(m.p, m.nodes);
    EXPECT_EQ(m.nodes(3).dof(1), -21);   // tied to master node 2

    statsolve::ControlRecord c;
    c.load_point(1) = 1;
    dyn::LoadPointTable loads;
    statsolve::READ_LOAD_POINTS_STATIC(loads, m.p, c, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(loads(1, 1, 3), 10.0);
    EXPECT_EQ(loads(1, 3, 3), -5.0);

    dyn::FibreSectionTables tables;
    int sections = 0;
    // Both passes read the file from its start, so it is opened and closed inside the loop, while
    // tables and sections live outside it and carry over from pass 0 to pass 1.
    for (int pass : {0, 1}) {
        statsolve::OPEN_KIND_FILE_STATIC(54, 5, ierr);
        ASSERT_EQ(ierr, 0);
        statsolve::READ_FIBERM_STATIC(pass, code, m.p.memb, m.p.nelem, m.members.view(), m.elements.view(), m.t,
                                      tables, Vec1<dyn::NewElementEntry>(m.internal), m.p, 0, 0, 0, sections, 0, 0,
                                      0);
        recio::close(5);
        ASSERT_EQ(code, 0) << pass;
    }
    // One section and two fibres, not doubled by the second pass.
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(m.t.n_fibre, 2);

    // The echo of the model file, the floor and the loads, line by line.
    const std::vector<std::string> lines = lines_of(log.text());
    // The group line shows floor 1 with tied node 3, its codes -21, -22 and -26, and its offsets 0
    // - 0 = 0.00 and 600 - 0 = 600.00.
    const std::vector<std::string> expected = {
        " 静的縮合モデルの定義ファイル",
        "          models",
        "          Model 51",
        "   1  51   2",
        "   1   2",
        "      0.5000      0.5000",
        "      節点座標",
        "   2       0.000       0.000     300.000  -1",
        "  剛床グループ数   1",
        " グループ:      1     3   -21   -22   -26        0.00      600.00",
        "節点荷重情報   1",
        " 節点荷重数：   1",
        "   3     10.0000      0.0000     -5.0000      0.0000      0.0000      0.0000",
    };
    expect_in_order(lines, expected);
}
