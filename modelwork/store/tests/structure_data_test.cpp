// The structure file, its sensor and actuator files and the per-node value
// files as the builder writes them: byte for byte against golden files, read
// back by the dynamic solver's own readers with the same counts and values,
// and loaded back into a store unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "display/display_case.h"
#include "display/display_log.h"
#include "display/structure_display.h"
#include "display/tests/display_fixture.h"

#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/structure_data.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/model/imperfections.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"
#include "structure/model/structure_file.h"
#include "structure/tests/model/model_fixture.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using storefix::full_case;
using mfix::open_for_solver;
using mfix::solver_read;
using mfix::SolverModel;
using testkit::read_file;
using testkit::scratch;

const fs::path DATA = fs::path(VARDO_SOURCE_DIR) / "modelwork/store/tests/data";

// The sample model written as the case's files.
void write_sample(const fs::path& dir, mw::ModelCase& c, mw::ModelStore& s)
{
    c = full_case(dir);
    storefix::sample_model(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
}

// Everything of a member record that the files carry.
void expect_same_member(const mw::MemberRecord& a, const mw::MemberRecord& b)
{
    EXPECT_EQ(a.i_node, b.i_node);
    EXPECT_EQ(a.j_node, b.j_node);
    EXPECT_EQ(a.element, b.element);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.elastic, b.elastic);
    EXPECT_EQ(a.stress_output, b.stress_output);
    EXPECT_EQ(a.word7, b.word7);
    EXPECT_FLOAT_EQ(a.rigid_zone[0], b.rigid_zone[0]);
    EXPECT_FLOAT_EQ(a.rigid_zone[1], b.rigid_zone[1]);
    EXPECT_FLOAT_EQ(a.rotation, b.rotation);
    EXPECT_FLOAT_EQ(a.initial_stress, b.initial_stress);
}

TEST(StructureFiles, WrittenAsTheGoldenFiles)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_sample(dir, c, s);
    for (const char* name : {"struct.dat", "Actsen.dat", "Actuat.dat", "mass.dat", "sload1.dat", "dload1.dat",
                             "inidis.dat", "inistr.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(dir / name), read_file(DATA / "portal" / name));
    }
    // Load cases without a value still get their count line.
    EXPECT_EQ(read_file(dir / "sload2.dat"), "       0\n");
    EXPECT_EQ(s.counts.sensor_count, 1);
    EXPECT_EQ(s.counts.actuator_count, 1);
    EXPECT_EQ(s.element(2).refs[2], 0);   // the unused third section number is dropped
    EXPECT_FLOAT_EQ(s.member(2).rotation, 12.5f);
}

TEST(StructureFiles, TheDynamicSolverReadsWhatTheBuilderWrote)
{
    const fs::path dir = scratch();
    mw::ModelCase c = full_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    s.element(3).m_type = 1;   // the solver's arbitrary models need their own model file
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;

    SolverModel m;
    solver_read((dir / "struct.dat").string(), m);
    ASSERT_EQ(m.pre_error, 0);
    ASSERT_EQ(m.error, 0);
    EXPECT_EQ(m.p.node, 4);
    EXPECT_EQ(m.p.nelem, 3);
    EXPECT_EQ(m.p.memb, 4);   // the actuator stays in its own file
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(m.nodes(n).x, s.node(n).x);
        EXPECT_DOUBLE_EQ(m.nodes(n).z, s.node(n).z);
        EXPECT_EQ(m.nodes(n).floor_group, s.node(n).rigid_group);
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(m.nodes(n).dof(d), s.node(n).fixity[d - 1]);
    }
    EXPECT_DOUBLE_EQ(m.nodes(2).local_angle(3), 30.0);
    // Solver member k is the k-th member that is not an actuator.
    const int position[] = {0, 1, 3, 4, 5};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const mw::MemberRecord& r = s.member(position[k]);
        EXPECT_EQ(m.members(k).node_i, r.i_node);
        EXPECT_EQ(m.members(k).node_j, r.j_node);
        EXPECT_EQ(m.members(k).nm_element, r.element);
        EXPECT_DOUBLE_EQ(m.members(k).rotation, r.rotation);
    }
    EXPECT_EQ(m.elements(2).N_SECTION(1), 1);
    EXPECT_EQ(m.elements(2).N_SECTION(2), 2);

    // Masses and loads through the solver's readers.
    mfix::LogCapture log(dir);
    open_for_solver((dir / "mass.dat").string());
    int error = -1;
    dyn::Get_mass(error, m.nodes.view(), m.p);
    recio::close(5);
    ASSERT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(m.nodes(2).node_mass(1), 200.0 / 980.0);
    EXPECT_DOUBLE_EQ(m.nodes(3).node_mass(2), 240.0 / 980.0);
    EXPECT_DOUBLE_EQ(m.nodes(1).node_mass(1), 0.0);
    mfix::use_case(dir, {{dyn::KIND_DLOAD1, "dload1.dat"}});
    std::vector<int32_t> load_s{1, 0, 0};
    dyn::LoadPointTable table;
    dyn::READ_LOAD_POINTS(table, m.p, Vec1<int32_t>(load_s), error);
    ASSERT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(table(1, 1, 3), 10.0);
    EXPECT_DOUBLE_EQ(table(1, 3, 2), 0.0);

    // The initial displacements move node 3 by 0.5 up at amplitude 1.
    open_for_solver((dir / "inidis.dat").string());
    dyn::READ_INIDIS(1.0, m.nodes.view(), m.p, error);
    recio::close(5);
    ASSERT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(m.nodes(3).imperfection(3), 0.5);
    EXPECT_DOUBLE_EQ(m.nodes(3).z, 350.5);
    EXPECT_DOUBLE_EQ(m.nodes(2).imperfection(3), 0.0);
}

// A plane frame goes to the solver restrained in what its plane does not
// carry: each free node fixed in v, rotation x and rotation z (X-Z plane) or
// u, rotation y and rotation z (Y-Z plane), the supports as they were set;
// read back with its information file, the free nodes are free again.
TEST(StructureFiles, APlaneFramesFreeNodesAreRestrainedOutOfItsPlane)
{
    struct Case { int plane; std::array<int, 6> free_node; } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}}, {1, {0, -1, 0, -1, 0, -1}}, {2, {-1, 0, 0, 0, -1, -1}}};   // -1 restrained
    for (const Case& k : cases) {
        SCOPED_TRACE(k.plane);
        const fs::path dir = scratch();
        mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat"}, {"info", "info.dat"}});
        mw::ModelStore s;
        storefix::sample_model(s);
        s.element(3).m_type = 1;
        // The information file gives the plane by the grid: lines in X only
        // make an X-Z frame, in Y only a Y-Z frame.
        s.counts.plane_frame_flag = k.plane;
        s.counts.n_x_line = k.plane == 2 ? 1 : 2;
        s.counts.n_y_line = k.plane == 1 ? 1 : 2;
        s.counts.n_x_span = s.counts.n_x_line - 1;
        s.counts.n_y_span = s.counts.n_y_line - 1;
        s.counts.n_storey = 1;
        s.counts.n_level = 2;
        ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
        SolverModel m;
        solver_read((dir / "struct.dat").string(), m);
        ASSERT_EQ(m.error, 0);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const bool support = n == 1 || n == 4;   // u v w fixed by the sample
            for (int d = 1; d <= 6; ++d)
                EXPECT_EQ(m.nodes(n).dof(d), support ? s.node(n).fixity[d - 1] : k.free_node[std::size_t(d - 1)]);
        }
        mw::ModelCase again;
        ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
        mw::ModelStore t;
        mw::LoadReport load;
        mw::load_case_model(again, t, load);
        ASSERT_EQ(t.counts.plane_frame_flag, k.plane) << load.info.message;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(std::equal(std::begin(s.node(n).fixity), std::end(s.node(n).fixity), t.node(n).fixity));
            EXPECT_EQ(t.node(n).boundary_flag, s.node(n).boundary_flag == 0 ? 0 : mw::BOUNDARY_TYPE(s.node(n).fixity));
        }
    }
}

// A second output while the program runs writes the actuator's value again,
// and every file as the first output wrote it.
TEST(StructureFiles, ASecondOutputWritesTheSameFiles)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_sample(dir, c, s);
    const std::string actuators = read_file(dir / "Actuat.dat");
    const std::string structure = read_file(dir / "struct.dat");
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    EXPECT_EQ(read_file(dir / "Actuat.dat"), actuators);
    EXPECT_NE(actuators.find("   12.50"), std::string::npos);
    EXPECT_EQ(read_file(dir / "struct.dat"), structure);
}

// The display's reader: the same nodes, members, elements and member axes.
TEST(StructureFiles, TheDisplayReadsWhatTheBuilderWrote)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_sample(dir, c, s);
    for (int m = 1; m <= s.counts.n_member; ++m) mw::member_geometry(s, m);

    const fs::path view = scratch();
    fs::copy_file(dir / "struct.dat", view / "struct.dat");
    const dyn::disp::DisplayCase d = dfix::load_case(dfix::write_case(view, "S", {{"struct", "struct.dat"}}));
    dyn::disp::OPEN_DISPLAY_LOG(d);
    dyn::disp::DisplayModel m;
    int n = -1, e = -1, k = -1, b = -1, l = -1, r = -1;
    dyn::disp::READ_STRUCT_COUNTS(d, n, e, k, b, l, r);
    ASSERT_EQ(n, 4);
    ASSERT_EQ(e, 3);
    ASSERT_EQ(k, 4);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 1);
    m.node_count = n, m.element_count = e, m.member_count = k;
    m.boundary_count = b, m.local_count = l, m.rotation_count = r;
    m.allocate();
    dyn::disp::READ_STRUCTURE_DISPLAY(d, m, {1, 1, 1}, 0, 0.0f);
    recio::close(dyn::disp::DISPLAY_LOG_UNIT);
    const int position[] = {0, 1, 3, 4, 5};
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const mw::MemberRecord& w = s.member(position[j]);
        EXPECT_EQ(m.member_nodes(1, j), w.i_node);
        EXPECT_EQ(m.member_nodes(2, j), w.j_node);
        EXPECT_EQ(m.member_element(j), w.element);
        for (int q = 0; q < 9; ++q) EXPECT_NEAR(m.member_axis_matrix(q + 1, j), w.direction[q], 2e-5) << q;
    }
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.element_model_type(j), s.element(j).m_type);
}

TEST(StructureFiles, StoreToFilesToStoreKeepsTheModel)
{
    const fs::path dir = scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    write_sample(dir, c, s);

    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    mw::ModelStore t;
    mw::ReadReport read;
    mw::load_structure(again, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    std::array<float, 5> scale{};
    mw::load_node_values(again, t, scale, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(t.counts.n_node, 4);
    ASSERT_EQ(t.counts.n_element, 3);
    ASSERT_EQ(t.counts.n_member, 5);
    EXPECT_EQ(t.counts.sensor_count, 1);
    EXPECT_EQ(t.structure_title, s.structure_title);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const mw::NodeRecord &a = s.node(n), &b = t.node(n);
        EXPECT_EQ(std::vector<float>({a.x, a.y, a.z}), std::vector<float>({b.x, b.y, b.z}));
        EXPECT_EQ(a.rigid_group, b.rigid_group);
        EXPECT_TRUE(std::equal(std::begin(a.fixity), std::end(a.fixity), b.fixity));
        EXPECT_TRUE(std::equal(std::begin(a.local_axis), std::end(a.local_axis), b.local_axis));
        EXPECT_TRUE(std::equal(std::begin(a.sensor), std::end(a.sensor), b.sensor));
        EXPECT_TRUE(std::equal(std::begin(a.mass), std::end(a.mass), b.mass));
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(std::equal(std::begin(a.load[k]), std::end(a.load[k]), b.load[k]));
        EXPECT_TRUE(std::equal(std::begin(a.initial_disp), std::end(a.initial_disp), b.initial_disp));
    }
    // The actuator comes back behind the other members, with its value.
    const int from[] = {0, 1, 3, 4, 5, 2};
    for (int m = 1; m <= 5; ++m) {
        SCOPED_TRACE(m);
        expect_same_member(t.member(m), s.member(from[m]));
    }
    for (int e = 1; e <= 3; ++e) {
        const mw::ElementRecord &a = s.element(e), &b = t.element(e);
        EXPECT_EQ(a.m_type, b.m_type);
        EXPECT_EQ(a.nm_type, b.nm_type);
        EXPECT_TRUE(std::equal(std::begin(a.section), std::end(a.section), b.section));
        EXPECT_TRUE(std::equal(std::begin(a.end_values), std::end(a.end_values), b.end_values));
    }
    EXPECT_EQ(t.element(2).refs[0], 1);
    EXPECT_EQ(t.element(2).refs[1], 2);
    EXPECT_EQ(t.element(3).refs[0], 1);
    EXPECT_EQ(t.element(3).refs[1], 4);
    EXPECT_EQ(std::vector<std::int32_t>(t.element_ref_array.begin(), t.element_ref_array.begin() + 4),
              (std::vector<std::int32_t>{3, 0, 1, 2}));
    EXPECT_EQ(t.element(1).member_count, 2);
    EXPECT_FLOAT_EQ(scale[0], 10.0f);    // |Pz| of sload1
    EXPECT_FLOAT_EQ(scale[1], 1.0f);     // sload2 read, all zero
}

// The example case loaded and written back: the solver reads the same model
// from both, and a second load and write changes no byte.
TEST(StructureFiles, ExampleCaseWrittenBackUnchanged)
{
    const fs::path dir = scratch();
    fs::copy(fs::path(VARDO_SOURCE_DIR) / "examples/frame3", dir, fs::copy_options::recursive);
    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case((dir / "frame3.ctl").string(), c).ok());
    mw::ModelStore s;
    mw::ReadReport read;
    mw::load_structure(c, s, read);
    ASSERT_EQ(read.status, 0) << read.message;
    std::array<float, 5> scale{};
    mw::load_node_values(c, s, scale, read);
    ASSERT_EQ(read.status, 0) << read.message;

    SolverModel before;
    solver_read((dir / "struct.dat").string(), before);
    ASSERT_EQ(before.error, 0);
    const std::string ctl_before = read_file(dir / "frame3.ctl");

    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    SolverModel after;
    solver_read((dir / "struct.dat").string(), after);
    ASSERT_EQ(after.error, 0);
    EXPECT_EQ(after.p.node, before.p.node);
    EXPECT_EQ(after.p.memb, before.p.memb);
    EXPECT_EQ(after.p.nelem, before.p.nelem);
    for (int n = 1; n <= before.p.node; ++n) EXPECT_EQ(after.nodes(n), before.nodes(n)) << n;
    for (int m = 1; m <= before.p.memb; ++m) EXPECT_EQ(after.members(m), before.members(m)) << m;

    const std::string struct_once = read_file(dir / "struct.dat");
    const std::string mass_once = read_file(dir / "mass.dat");
    const std::string dload_once = read_file(dir / "dload1.dat");
    mw::ModelStore t;
    mw::load_structure(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    mw::load_node_values(c, t, scale, read);
    mw::WRITE_MODEL_FILES(c, t, report);
    ASSERT_EQ(report.result, 0) << report.message;
    EXPECT_EQ(read_file(dir / "struct.dat"), struct_once);
    EXPECT_EQ(read_file(dir / "mass.dat"), mass_once);
    EXPECT_EQ(read_file(dir / "dload1.dat"), dload_once);

    // The case control file: the written kinds stamped, nothing else moved.
    const auto lines_before = testkit::lines_of(ctl_before);
    const auto lines_after = testkit::lines_of(read_file(dir / "frame3.ctl"));
    ASSERT_EQ(lines_after.size(), lines_before.size());
    for (std::size_t k = 0; k < lines_before.size(); ++k) {
        const std::string kind = casehub::record_kind(lines_before[k]);
        // The structure is stamped as the others written; the sensor and
        // actuator kinds, which the example has none of, have no file to
        // stamp.
        const bool stamped = kind == "struct" || kind == "mass  " || kind == "dload1";
        SCOPED_TRACE(lines_before[k]);
        if (!stamped) {
            EXPECT_EQ(text::rtrim(lines_after[k]), text::rtrim(lines_before[k]));
            continue;
        }
        EXPECT_EQ(lines_after[k].substr(0, 66), lines_before[k].substr(0, 66));
        EXPECT_EQ(lines_after[k].substr(74, 2), " /");   // CCYYMMDD /hh:mm:ss
        EXPECT_EQ(lines_after[k].substr(78, 1), ":");
    }
}

TEST(StructureReader, RefusesWhatItCannotPlaceAndReadsWhatItCan)
{
    const std::string head = "1\nt\n";
    struct Case {
        const char* what;
        std::string file;
        int status;
        int nodes, members;
    };
    const Case cases[] = {
        {"five counts: no rotations", head + "2 1 1 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                                             "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n", 0, 2, 1},
        {"four counts", head + "2 1 1 0\n", 3, 0, 0},
        {"a node item outside the nodes is dropped",
         head + "2 1 1 0 0 0\n1 0 0 0 0\n7 5 5 5 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n", 0, 2, 1},
        {"a member ending outside the nodes",
         head + "2 1 1 0 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                "1 1 9 1 0 0 0 0 0 0. 0. 0. 0.\n", 3, 0, 0},
        {"a rotation of a member outside the members",
         head + "2 1 1 0 0 1\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n4 30.\n", 3, 0, 0},
        {"a boundary of node 0", head + "2 1 1 1 0 0\n1 0 0 0 0\n2 0 0 3 0\n0 1 1 1 1 1 1\n", 3, 0, 0},
        {"a file that ends early", head + "2 1 1 0 0 0\n1 0 0 0 0\n", 3, 0, 0},
        {"a negative count", head + "-2 1 1 0 0 0\n", 3, 0, 0},
        // Counts are checked against the records behind them before the
        // store is sized: one node too many, or a count of 99 999 999.
        {"a counts line naming one record too many",
         head + "3 1 1 0 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n", 3, 0, 0},
        {"99 999 999 nodes", head + "99999999 1 1 0 0 0\n1 0 0 0 0\n", 3, 0, 0},
        {"1O for an integer", head + "2 1 1 0 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                                      "1 1 2 1O 0 0 0 0 0 0. 0. 0. 0.\n", 3, 0, 0},
        // Reals that are no numbers are refused, not stored and written back.
        {"a coordinate of nan", head + "2 1 1 0 0 0\n1 0 0 0 0\n2 nan 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                                        "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n", 3, 0, 0},
        {"an element value of -inf", head + "2 1 1 0 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 -inf 1 1 1 1 1 1 1 1 1 0\n"
                                             "1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n", 3, 0, 0},
        {"a rigid zone of 1e39", head + "2 1 1 0 0 0\n1 0 0 0 0\n2 0 0 3 0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n"
                                         "1 1 2 1 0 0 0 0 0 1e39 0. 0. 0.\n", 3, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const fs::path dir = scratch();
        testkit::write_file(dir / "struct.dat", k.file);
        const mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat"}});
        mw::ModelStore s;
        mw::ReadReport read;
        mw::load_structure(c, s, read);
        EXPECT_EQ(read.status, k.status) << read.message;
        EXPECT_EQ(s.counts.n_node, k.nodes);
        EXPECT_EQ(s.counts.n_member, k.members);
        if (k.status == 3) {
            EXPECT_NE(read.message.find("struct.dat"), std::string::npos) << read.message;
        }
        EXPECT_FALSE(recio::opened(mw::STRUCT_UNIT));
        EXPECT_TRUE(fs::exists(dir / "struct.dat"));   // a bad file stays for the user
    }
}

// The support a node gets from the file is the kind its fixities make, so
// that the windows draw a pin as a pin and not as a fixed support.
TEST(StructureReader, ASupportReadTakesTheKindItsFixitiesMake)
{
    const fs::path dir = scratch();
    testkit::write_file(dir / "struct.dat",
                        "1\nt\n6 0 0 6 0 0\n1 0 0 0 0\n2 1 0 0 0\n3 2 0 0 0\n4 3 0 0 0\n5 4 0 0 0\n6 5 0 0 0\n"
                        "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 0 0 0\n3 0 -1 -1 0 0 0\n4 -1 0 -1 0 0 0\n"
                        "5 0 0 -1 0 0 0\n6 -1 0 0 0 0 -1\n");
    const mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat"}});
    mw::ModelStore s;
    mw::ReadReport read;
    mw::load_structure(c, s, read);
    ASSERT_EQ(read.status, 0) << read.message;
    const int kinds[6] = {1, 2, 3, 4, 5, -1};   // fixed, pin, X roller, Y roller, XY roller, other
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(s.node(n).boundary_flag, kinds[n - 1]) << "node " << n;
}

TEST(StructureReader, SensorsMatchByCoordinatesAndActuatorsFollowTheMembers)
{
    const fs::path dir = scratch();
    testkit::write_file(dir / "struct.dat",
                        "1\nt\n3 1 1 0 0 0\n1 0 0 0 0\n2 0 0 300 0\n3 500 0 300 0\n"
                        "1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n1 1 2 1 0 0 0 0 0 0. 0. 0. 0.\n");
    testkit::write_file(dir / "Actsen.dat", "2\n1 1 0 0 500.0 0.0 300.00005\n2 0 1 0 9 9 9\n");
    testkit::write_file(dir / "Actuat.dat",
                        "2\n       1       1       1   12.50       2       3       0       0      99    "
                        "     501       1       1  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00\n"
                        "       2       3       2    0.00       1       3       0       0      99    "
                        "     502       3       2  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00\n");
    const mw::ModelCase c = storefix::write_case(
        dir, {{"struct", "struct.dat"}, {"A_sens", "Actsen.dat"}, {"A_actu", "Actuat.dat"}});
    mw::ModelStore s;
    mw::ReadReport read;
    mw::load_structure(c, s, read);
    ASSERT_EQ(read.status, 0) << read.message;
    EXPECT_EQ(s.node(3).sensor[0], 1);       // named node 1, stands at node 3
    EXPECT_EQ(s.node(1).sensor[0], 0);
    EXPECT_EQ(s.counts.sensor_count, 1);     // the second matches no node
    ASSERT_EQ(s.counts.n_member, 3);
    EXPECT_EQ(s.member(2).code, 501);
    EXPECT_EQ(s.member(2).stress_output, 1);
    EXPECT_FLOAT_EQ(s.member(2).rotation, 12.5f);
    EXPECT_EQ(s.member(3).i_node, 1);
    EXPECT_EQ(s.member(3).word7, 2);
    EXPECT_FLOAT_EQ(s.member(3).clear_length[0], std::hypot(500.0f, 300.0f));
}

}  // namespace
