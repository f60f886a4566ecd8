// The plane-frame editor's model: a case written by Shearmodel loaded,
// saved unedited and loaded again gives the same model; the compaction
// cases (links, fibre rows, springs, deleted members and nodes); loading
// creates and deletes no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "casehub/case_records.h"
#include "planemodel/core/plane_model.h"
#include "planemodel/core/plane_save.h"
#include "planemodel/core/model_lookups.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_save.h"
#include "planemodel/tests/plane_fixture.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;
using pmfix::expect_same;
using pmfix::load;

// The suite's examples (a frame of beams and columns, and the same frame
// with fibre columns) loaded, saved unedited and loaded again.
TEST(PlaneModel, TheExampleFramesSavedUneditedLoadTheSame)
{
    for (const char* example : {"frame3", "frame3-fibre"}) {
        SCOPED_TRACE(example);
        const fs::path dir = testkit::scratch();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / example))
            fs::copy_file(e.path(), dir / e.path().filename());
        casehub::Session s = smfix::load_case(smfix::write_case(
            dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"fiberm", "fiberm.dat"},
                  {"mass", "mass.dat"}, {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"}}));
        const pm::PlaneModel first = load(s);
        ASSERT_TRUE(first.loaded);
        EXPECT_GT(first.m.nMembers, 0);
        pm::PlaneModel saved = first;
        ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, saved, {}).saved);
        const pm::PlaneModel again = load(s);
        expect_same(first, again);
        EXPECT_EQ(again.m.nRotatedMembers, first.m.nRotatedMembers);
        ASSERT_EQ(again.nSections, first.nSections);
        ASSERT_EQ(again.nRows, first.nRows);
        for (int k = 0; k < first.nSections; ++k) EXPECT_EQ(again.fibreHeads[k], first.fibreHeads[k]);
        for (int k = 0; k < first.nRows; ++k) {
            EXPECT_EQ(again.fibreRows[k], first.fibreRows[k]);
            EXPECT_EQ(again.rowOwner[k], first.rowOwner[k]);
        }
        for (int k = 0; k < first.m.nMembers; ++k) EXPECT_EQ(again.m.memberRotation[k], first.m.memberRotation[k]);
    }
}

std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A fibre section of the other builder's codes, whose components carry
// extra lines of the lengths the solvers read (five for code 3, nine for
// code 8, seven for code 16 while the section's eighth value is 0, none for
// code 1): every value lands in its own row, and the saved file lays them
// out again the same way.
TEST(PlaneModel, FibreExtraLinesOfEveryLengthLoadAndSaveAsTheSolversReadThem)
{
    const fs::path dir = testkit::scratch();
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3-fibre"))
        fs::copy_file(e.path(), dir / e.path().filename());
    std::string fiberm = "1\n1 4 3 1 4 6 40 40 1.3 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    fiberm += "1 3 1 2 3 4 5 6 7 8 9\n21 22 23 24 25\n";
    fiberm += "2 8 1 2 3 4 5 6 7 8 9\n31 32 33 34 35 36 37 38 39\n";
    fiberm += "3 16 1 2 3 4 5 6 7 8 9\n41 42 43 44 45 46 47\n";
    fiberm += "4 1 10 0 0 20500 205 23.5 7900 0 0\n";
    write_file(dir / "fiberm.dat", fiberm);
    casehub::Session s = smfix::load_case(smfix::write_case(
        dir, {{"struct", "struct.dat"}, {"fiberm", "fiberm.dat"}, {"mass", "mass.dat"}, {"dload1", "dload1.dat"}}));
    const pm::PlaneModel first = load(s);
    ASSERT_TRUE(first.loaded);
    ASSERT_EQ(first.nSections, 1);
    ASSERT_EQ(first.nRows, 4);
    const auto extras = [](const pm::PlaneModel& p, int row, int n) {
        std::vector<float> v;
        for (int k = 0; k < n; ++k) v.push_back(p.fibreRows[std::size_t(row)][std::size_t(10 + k)]);
        return v;
    };
    EXPECT_EQ(extras(first, 0, 5), (std::vector<float>{21, 22, 23, 24, 25}));
    EXPECT_EQ(extras(first, 1, 9), (std::vector<float>{31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(extras(first, 2, 7), (std::vector<float>{41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(first.fibreRows[3][0], 1.0f);
    EXPECT_EQ(first.fibreRows[3][1], 10.0f);
    EXPECT_EQ(first.fibreRows[3][4], 20500.0f);

    pm::PlaneModel saved = first;
    ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, saved, {}).saved);
    const std::vector<std::string> lines = testkit::lines_of(read_file(dir / "fiberm.dat"));
    // count, head, four rows, three extra lines, the row count, four owners
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(words_of(lines[3]).size(), 5u);
    EXPECT_EQ(words_of(lines[5]).size(), 9u);
    EXPECT_EQ(words_of(lines[7]).size(), 7u);
    EXPECT_EQ(words_of(lines[8])[1], "1");
    const pm::PlaneModel again = load(s);
    ASSERT_EQ(again.nRows, 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(again.fibreRows[std::size_t(k)], first.fibreRows[std::size_t(k)]) << k;
}

// The fibre frame with its fibre element made an M_TYPE 15 member with
// rigid zones of 5 and 6: its second record (rigid zones, end shear
// stiffnesses and the two section numbers) is read, written by Save in the
// layout of 11 and 21, and read back the same.
TEST(PlaneModel, AnElementOfType15KeepsItsSecondRecord)
{
    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3-fibre";
    for (const auto& e : fs::directory_iterator(example)) fs::copy_file(e.path(), dir / e.path().filename());
    std::string structure = read_file(dir / "struct.dat");
    const std::string fibre = "11 20500. 7900. 218.7";
    const std::size_t at = structure.find(fibre);
    ASSERT_NE(at, std::string::npos);
    structure.replace(at, 2, "15");
    const std::size_t second = structure.find("0. 0. 0. 0. 1 1", at);
    ASSERT_NE(second, std::string::npos);
    structure.replace(second, 6, "5. 6. ");
    write_file(dir / "struct.dat", structure);
    casehub::Session s = smfix::load_case(smfix::write_case(
        dir, {{"struct", "struct.dat"}, {"fiberm", "fiberm.dat"}, {"mass", "mass.dat"}, {"dload1", "dload1.dat"}}));
    const pm::PlaneModel first = load(s);
    ASSERT_EQ(first.m.nElements, 3);
    EXPECT_EQ(first.m.elemModelType[2], 15);
    EXPECT_EQ(first.m.elemPairA[2], (std::array<float, 2>{5.0f, 6.0f}));
    EXPECT_EQ(first.m.elemInts[2][0], 1);
    EXPECT_EQ(first.m.elemInts[2][1], 1);
    pm::PlaneModel saved = first;
    ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, saved, {}).saved);
    const pm::PlaneModel again = load(s);
    expect_same(first, again);
    EXPECT_EQ(again.m.elemPairA[2], first.m.elemPairA[2]);
    EXPECT_EQ(again.m.elemPairB[2], first.m.elemPairB[2]);
}

TEST(PlaneModel, AShearmodelCaseSavedUneditedLoadsTheSame)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b = smfix::golden_building();
    ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);

    pm::PlaneModel first = load(s);
    ASSERT_TRUE(first.loaded);
    EXPECT_EQ(first.m.nNodes, 6);
    EXPECT_EQ(first.m.nodeRestraint[4][0], -21);
    EXPECT_EQ(first.m.elemInts[1][0], -1);   // the modified-bilinear spring's record, negated
    EXPECT_EQ(first.nSprings, 2);
    EXPECT_EQ(first.m.nodeMass[2][0], 80.0f);
    EXPECT_EQ(first.m.nodeLoads[0][2][2], 5.0f);
    EXPECT_EQ(first.restraintClass[0], 1);
    EXPECT_EQ(first.restraintClass[1], 5);   // rotations fixed
    EXPECT_EQ(sm::slot_name(first.info.levelNames, 2), " RFL");
    EXPECT_EQ(first.titleLines.size(), 6u);

    pm::PlaneModel saved = first;
    const sm::SaveOutcome out = pm::SAVE_PLANE_MODEL(s, saved, {});
    ASSERT_TRUE(out.saved);
    // Every file written; the eigenvalue control data Shearmodel fitted asks
    // nothing the frame cannot give, and stays.
    for (const sm::SaveStep& step : out.steps)
        EXPECT_EQ(step.status, step.kind == sm::KIND_DEIGEN ? sm::WRITE_NOTHING : sm::WRITE_DONE) << step.kind;
    const pm::PlaneModel again = load(s);
    expect_same(first, again);
    EXPECT_EQ(again.titleLines, first.titleLines);
}

// Another program lists a kind in the case while the editor runs: Save
// re-reads the case control file before writing its stamps back, so the
// record stays with its description, and the kinds written carry today's
// stamp.
TEST(PlaneModel, SaveKeepsWhatAnotherProgramAddedToTheCase)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b = smfix::golden_building();
    ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    pm::PlaneModel p = load(s);
    const std::string ctl = (dir / "case.ctl").string();
    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl, records).result.ok());
    std::string added = casehub::make_kind_record("dcontl", "dcontl.dat");
    casehub::set_record_entry(added, "dcontl.dat", 1, 1, "by another program");
    records.push_back(added);
    ASSERT_TRUE(casehub::write_case_control_file(ctl, records).ok());

    ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, p, {}).saved);
    std::vector<std::string> after;
    ASSERT_TRUE(casehub::read_case_control_file(ctl, after).result.ok());
    auto record_of = [&](const char* kind) -> const std::string* {
        for (const std::string& r : after)
            if (r.substr(5, 6) == text::fixed(kind, 6)) return &r;
        return nullptr;
    };
    ASSERT_NE(record_of("dcontl"), nullptr);
    EXPECT_EQ(text::rtrim(record_of("dcontl")->substr(66, 20)), "by another program");
    ASSERT_NE(record_of("struct"), nullptr);
    EXPECT_EQ(record_of("struct")->substr(66, 8), casehub::date_time_stamp().substr(0, 8));
}

// A mass file whose node carries only its second mass: the node keeps it
// through loading and Save, and Save writes its line again.
TEST(PlaneModel, ASecondMassAloneIsKept)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b = smfix::golden_building();
    ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    write_file(dir / "mass.dat", "       1    0.000000\n       3       0.000      12.500\n");
    pm::PlaneModel p = load(s);
    EXPECT_EQ(p.m.nodeMass[2], (std::array<float, 2>{0.0f, 12.5f}));
    EXPECT_EQ(p.m.nodeMass[1], (std::array<float, 2>{0.0f, 0.0f}));
    ASSERT_TRUE(pm::SAVE_PLANE_MODEL(s, p, {}).saved);
    const pm::PlaneModel again = load(s);
    ASSERT_EQ(again.m.nNodes, p.m.nNodes);
    int kept = 0;
    for (int n = 0; n < again.m.nNodes; ++n) kept += again.m.nodeMass[n] == std::array<float, 2>{0.0f, 12.5f} ? 1 : 0;
    EXPECT_EQ(kept, 1);
    EXPECT_NE(read_file(dir / "mass.dat").find("12.500"), std::string::npos);
}

// Node 1 is deleted: it goes, and node 3's link -23 to node 2 becomes
// -13; a member on a deleted node goes with it and is named; a node with
// only a mass stays, and so does node 6, which carries nothing and no
// member uses yet (a support entered before its members); the second of
// two spring records, the only one used, becomes record 1.
TEST(Compaction, LinksSpringsAndDroppedEntities)
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 6, 2, 3, 2, 0, 0);
    sm::BuilderModel& m = p.m;
    for (int n = 0; n < 6; ++n) m.nodeXyzFile[n] = {static_cast<float>(100 * n), 0.0f, 0.0f};
    m.nodeRestraint[2] = {-23, -1, -1, -1, -1, -1};
    m.nodeHasRestraint[2] = 1;
    m.nodeRestraint[5] = {-1, -1, -1, -1, -1, -1};
    m.nodeHasRestraint[5] = 1;
    m.nodeMass[4] = {0.0f, 7.0f};   // only a second mass
    p.nodeState[0] = -1;
    p.nodeState[3] = -1;
    m.memberNodes[0] = {2, 3};
    m.memberElement[0] = 2;
    m.memberNodes[1] = {3, 4};      // node 4 is deleted
    m.memberElement[1] = 1;
    m.memberNodes[2] = {0, 0};      // a deleted member
    m.elemModelType[0] = 1;
    m.elemModelType[1] = 2;
    m.elemRule[1] = 12;
    m.elemParams[1][9] = 2.0f;
    m.elemInts[1][0] = -2;
    p.nSprings = 2;
    p.springs[1][0] = 42.0f;
    EXPECT_EQ(pm::CompactModelForSave(p),
              (std::vector<std::string>{"部材 2 は節点 4 がないため保存しません",
                                        "節点 2 から後は番号を詰めて保存します（節点 2 は 1 になります）"}));
    EXPECT_EQ(m.nNodes, 4);          // old nodes 2, 3, 5, 6
    EXPECT_EQ(m.nodeXyzFile[3][0], 500.0f);
    EXPECT_EQ(m.nodeRestraint[3], (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(m.nodeXyzFile[1][0], 200.0f);
    EXPECT_EQ(m.nodeRestraint[1][0], -13);
    EXPECT_EQ(m.nodeMass[2][1], 7.0f);
    EXPECT_EQ(m.nMembers, 1);
    EXPECT_EQ(m.memberNodes[0], (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(m.memberElement[0], 2);
    // Element 1, whose one member went with its node, is the user's: it stays.
    EXPECT_EQ(m.nElements, 2);
    EXPECT_EQ(m.elemModelType[0], 1);
    EXPECT_EQ(m.elemModelType[1], 2);
    EXPECT_EQ(m.elemParams[1][9], 1.0f);
    EXPECT_EQ(m.elemInts[1][0], -1);
    EXPECT_EQ(p.nSprings, 1);
    EXPECT_EQ(p.springs[0][0], 42.0f);
    EXPECT_EQ(m.nRestrainedNodes, 2);

    // The link's node deleted: the word becomes 0, and the Save says so; a
    // member on node 40000 (no such node) or on an element the model does
    // not have is left out and named.
    pm::PlaneModel q;
    pm::allocate_plane_model(q, 3, 1, 3, 0, 0, 0);
    q.m.nodeRestraint[2] = {-13, -1, -1, -1, -1, -1};
    q.nodeState[0] = -1;
    q.m.memberNodes[0] = {2, 3};
    q.m.memberElement[0] = 1;
    q.m.memberNodes[1] = {2, 40000};
    q.m.memberElement[1] = 1;
    q.m.memberNodes[2] = {2, 3};
    q.m.memberElement[2] = 9;
    q.m.elemModelType[0] = 1;
    EXPECT_EQ(pm::CompactModelForSave(q),
              (std::vector<std::string>{"部材 2 は節点 40000 がないため保存しません", "部材 3 は要素 9 がないため保存しません",
                                        "節点 2 から後は番号を詰めて保存します（節点 2 は 1 になります）",
                                        "節点 3 のx方向は従属先の節点 1 がないため自由にします"}));
    EXPECT_EQ(q.m.nNodes, 2);
    EXPECT_EQ(q.m.nMembers, 1);
    EXPECT_EQ(q.m.nodeRestraint[1][0], 0);
}

// A column line of three nodes and two members on elements 1 and 2: an
// element whose one member was deleted stays, with nothing said; a deleted
// node or member that moves the later ones down is said once, at the first
// one that moves; a deletion at the end moves nothing.
TEST(Compaction, EnteredElementsStayAndARenumberingIsSaid)
{
    struct Case {
        const char* what;
        int deleted_node, deleted_member;   // 0: none
        int nodes, members, elements;       // counts saved
        std::vector<std::string> notes;
    } cases[] = {
        {"member 1", 0, 1, 3, 1, 2, {"部材 2 から後は番号を詰めて保存します（部材 2 は 1 になります）"}},
        {"member 2", 0, 2, 3, 1, 2, {}},
        // Node 1 goes with member 1 on it, which is named; node 2 becomes 1.
        {"node 1", 1, 0, 2, 1, 2,
         {"部材 1 は節点 1 がないため保存しません", "節点 2 から後は番号を詰めて保存します（節点 2 は 1 になります）",
          "部材 2 から後は番号を詰めて保存します（部材 2 は 1 になります）"}},
        {"node 3", 3, 0, 2, 1, 2, {"部材 2 は節点 3 がないため保存しません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pm::PlaneModel p;
        pm::allocate_plane_model(p, 3, 2, 2, 0, 0, 0);
        for (int n = 0; n < 3; ++n) p.m.nodeXyzFile[n] = {0.0f, 0.0f, 300.0f * static_cast<float>(n)};
        p.m.memberNodes[0] = {1, 2};
        p.m.memberNodes[1] = {2, 3};
        p.m.memberElement[0] = 1;
        p.m.memberElement[1] = 2;
        p.m.elemModelType[0] = p.m.elemModelType[1] = 1;
        p.m.elemParams[1][0] = 2.05e4f;   // element 2 told apart by its Young's modulus
        if (c.deleted_node) p.nodeState[static_cast<std::size_t>(c.deleted_node - 1)] = -1;
        if (c.deleted_member) p.m.memberNodes[static_cast<std::size_t>(c.deleted_member - 1)] = {0, 0};
        EXPECT_EQ(pm::CompactModelForSave(p), c.notes);
        EXPECT_EQ(p.m.nNodes, c.nodes);
        EXPECT_EQ(p.m.nMembers, c.members);
        EXPECT_EQ(p.m.nElements, c.elements);
        EXPECT_EQ(p.m.elemParams[1][0], 2.05e4f);   // both elements in their own order
    }
}

// Two fibre elements share section 5 of five (1-4 unused): both name
// section 1 afterwards; rows stored (2, 1), (1, 2), (1, 1) of sections
// 5 and 3 come back gathered section by section in row order.
TEST(Compaction, FibreSectionsAndRows)
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 2, 2, 2, 0, 5, 3);
    p.m.memberNodes[0] = p.m.memberNodes[1] = {1, 2};
    p.m.memberElement[0] = 1;
    p.m.memberElement[1] = 2;
    p.m.elemModelType[0] = p.m.elemModelType[1] = 11;
    p.m.elemInts[0] = {5, 3, 0, 0, 0};
    p.m.elemInts[1] = {5, 0, 0, 0, 0};
    p.nSections = 5;
    p.fibreHeads[2][0] = 1.0f;   // section 3: one row
    p.fibreHeads[4][0] = 2.0f;   // section 5: two rows
    p.nRows = 3;
    p.rowOwner[0] = {3, 1};
    p.fibreRows[0][1] = 31.0f;
    p.rowOwner[1] = {5, 2};
    p.fibreRows[1][1] = 52.0f;
    p.rowOwner[2] = {5, 1};
    p.fibreRows[2][1] = 51.0f;
    pm::CompactModelForSave(p);
    EXPECT_EQ(p.nSections, 2);   // old 3 -> 1, old 5 -> 2
    EXPECT_EQ(p.m.elemInts[0], (std::array<int32_t, 5>{2, 1, 0, 0, 0}));
    EXPECT_EQ(p.m.elemInts[1][0], 2);
    ASSERT_EQ(p.nRows, 3);
    EXPECT_EQ(p.rowOwner[0], (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(p.fibreRows[0][1], 31.0f);
    EXPECT_EQ(p.rowOwner[1], (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(p.fibreRows[1][1], 51.0f);
    EXPECT_EQ(p.fibreRows[2][1], 52.0f);
}

// Fibre data written and read back; an empty structure file stays and
// gives an empty model; a broken mass file is reported and left out.
TEST(PlaneModel, FibresRoundTripAndFilesAreNeitherCreatedNorDeleted)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 0, 0, 0, 0, 1, 2);
    p.nSections = 1;
    p.fibreHeads[0][0] = 2.0f;
    p.fibreHeads[0][1] = 1.0f;
    p.nRows = 2;
    p.rowOwner[0] = {1, 2};
    p.fibreRows[0] = {3.0f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0};
    p.rowOwner[1] = {1, 1};
    p.fibreRows[1][0] = 1.0f;
    int st = -9;
    pm::WRITE_FIBERM_FILE_PF(s, p, st);
    ASSERT_EQ(st, 0);
    const std::vector<std::string> lines = testkit::lines_of(read_file(dir / "fiberm.dat"));
    ASSERT_EQ(lines.size(), 8u);   // count, section, row 1, row 2 with its five, row count, two owners
    EXPECT_EQ(lines[2].substr(0, 8), "   1   1");
    EXPECT_EQ(lines[3].substr(0, 8), "   2   3");

    write_file(dir / "struct.dat", "");
    pm::PlaneModel empty;
    pm::LoadReport report;
    pm::load_plane_model(s, empty, report);
    EXPECT_FALSE(empty.loaded);
    EXPECT_TRUE(fs::exists(dir / "struct.dat"));
    EXPECT_FALSE(fs::exists(dir / "mass.dat"));
}

TEST(PlaneModel, RestraintClasses)
{
    struct Case { std::array<int32_t, 6> w; int cls; };
    const Case cases[] = {{{1, 1, 1, 0, 0, 0}, 2}, {{0, 1, 1, 0, 0, 0}, 4}, {{1, 0, 1, 0, 0, 0}, 3},
                          {{1, 1, 1, 1, 0, 0}, 5}, {{1, 1, 1, 1, 1, 1}, 1}, {{1, 1, 0, 0, 0, 0}, 5}};
    for (const Case& c : cases) EXPECT_EQ(pm::restraint_class(c.w), c.cls);
}

}  // namespace

namespace {

// Codes of five members: a column (-1) at layer 3, X 12, Y 5, position 1;
// a beam (1) at layer 3; a brace (-2) at layer 2; a damper (0) at layer 3;
// and a deleted column at layer 3.
TEST(MemberSearch, ByLayerKindAndGrid)
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 2, 1, 5, 0, 0, 0);
    const int32_t codes[] = {-10312051, 10301021, -20200011, 300011, -10312051};
    for (int k = 0; k < 5; ++k) {
        p.m.memberNodes[k] = {1, 2};
        p.m.memberPosition[k] = codes[k];
    }
    p.m.memberNodes[4] = {0, 0};
    struct Case { pm::MemberSearch c; std::vector<int> found; };
    const Case cases[] = {
        {{0, 0, 1, 0, 0, 0, 0, 3, 0, 0}, {1, 2, 4}},     // layer 3
        {{0, 0, 1, 0, 1, 0, 0, 3, 0, 4}, {1}},           // layer 3, columns
        {{1, 1, 0, 0, 0, 12, 5, 0, 0, 0}, {1}},          // X 12, Y 5
        {{0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {4}},           // dampers (kind 0)
        {{0, 0, 0, 0, 1, 0, 0, 0, 0, 5}, {3}},           // braces
        {{0, 0, 0, 0, 1, 0, 0, 0, 0, 9}, {}},            // outside the list: nothing
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4}},  // a flag without a value counts not
    };
    for (const Case& c : cases) EXPECT_EQ(pm::SEARCH_MEMBERS_BY_CODE_PF(p, c.c), c.found);
}

}  // namespace
