// The control-data readers of the start-up and the arbitrary models'
// layout, on files the test writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "presenter/shell/control_readers.h"
#include "presenter/shell/startup_load.h"
#include "presenter/shell/structure_readers.h"
#include "structure/tests/model/case_writer.h"

namespace {

namespace fs = std::filesystem;

// Every test starts from a freshly written portal case in a scratch folder. Control rows and files
// added through the folder must be in place before load_case(), which reads the system file that
// leads to them.
struct ControlCase : testing::Test {
    testkit::EnvGuard env{"TMP", "TEMP"};
    fs::path dir;
    drv::CaseFolder folder;
    void SetUp() override
    {
        dir = testkit::scratch();
        folder = drv::write_case(dir, drv::portal(), drv::Controls{});
    }
    // Loads the case as it stands on disk at the moment of the call. The checks are EXPECT and not
    // ASSERT because a function that returns a value cannot hold an ASSERT; a failed load
    // therefore still returns c, and the message of the reader is printed with the failure.
    dynview::DynCase load_case()
    {
        dynview::DynCase c;
        int mode = 0, status = 0;
        std::string message;
        dynview::READ_SYSTEM_FILE((dir / "vardosys.xxx").string(), c, mode, status, message);
        EXPECT_EQ(status, 0) << message;
        EXPECT_EQ(mode, 7);
        return c;
    }
    // The record units belong to the process and not to the fixture, so a unit left open by one
    // test, such as 20, would otherwise still be open in the next.
    void TearDown() override { recio::close_all(); }
};

TEST_F(ControlCase, CaseAccessByKind)
{
    const dynview::DynCase c = load_case();
    EXPECT_EQ(std::string(text::rtrim(c.title)), "driver test case");
    EXPECT_EQ(dynview::MAKE_FILE_PATH(c, 1), (dir / "struct.dat").string());
    EXPECT_EQ(dynview::SPECIAL_FILE_NAME(c, dynview::SPECIAL_COLOUR_TABLE), (dir / "openglcolor.rgb").string());
    // Special files are chosen by number, negative ones included; a number without a file, such as
    // 9, gives an empty name and no error.
    EXPECT_EQ(dynview::SPECIAL_FILE_NAME(c, -2), (dir / "MDoutput").string());
    EXPECT_EQ(dynview::SPECIAL_FILE_NAME(c, 9), "");
    int status = -1;
    dynview::OPEN_KIND_FILE(c, 1, 5, status);
    EXPECT_EQ(status, 0);
    (void)recio::try_close(5);
    dynview::OPEN_KIND_FILE(c, 38, 20, status);   // disp_d: listed for output only
    EXPECT_EQ(status, 1);
    // The file goes after the case was loaded, yet opening it reports 2: a listed file is looked
    // for when it is opened, not when the case is read. Status 1 above is the other refusal, a
    // kind that is not listed for input.
    fs::remove(dir / "mass.dat");
    dynview::OPEN_KIND_FILE(c, 2, 20, status);
    EXPECT_EQ(status, 2);
}

TEST_F(ControlCase, KindListFileStatuses)
{
    std::string ctl = testkit::read_file(folder.ctl);
    // Puts a star into the dcontl row; the 11 characters are the five of "|| ||" and the six of
    // the kind. If the row's layout changes, find() returns npos and replace() throws, so the test
    // cannot go on with an unchanged row.
    ctl.replace(ctl.find("|| ||dcontl"), 11, "||*||dcontl");
    testkit::write_file(folder.ctl, ctl);
    drv::add_case_file(folder, "Scom_M", "scom.dat", "");
    const dynview::DynCase c = load_case();
    dynview::ControlIntegers i{};
    dynview::ControlReals r{};
    struct Row {
        const char* kind;
        int status;
    };
    // The starred dcontl gives -3, and perscl, which this test does not add to the case, gives -2.
    // Scom_M gives -1 although its file was just added, the same as a kind nobody knows, so -1
    // does not mean a missing file.
    for (const Row& row : {Row{"dcalcl", 0}, Row{"dcontl", -3}, Row{"perscl", -2}, Row{"Scom_M", -1},
                           Row{"nosuch", -1}}) {
        int status = 0;
        dynview::READ_KIND_LIST_FILE(c, status, row.kind, i, r);
        EXPECT_EQ(status, row.status) << row.kind;
    }
    int status = -1, sw = 9;
    float max = 9, first = 9;
    dynview::LoadTimeFunctions loads{};
    // The starred row makes this reader fail too, with its own status 1, and the switch keeps the
    // 9 set beforehand: a caller's default survives a failed read.
    dynview::READ_DCONTL_VIEW(c, status, sw, max, first, loads);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(sw, 9);
}

TEST_F(ControlCase, CalculationDataWithIncidenceAngle)
{
    // X wave on, Y wave on but not in the case; 30 degrees.
    std::vector<float> reals = {12.0f, 0.02f, 300, 200, 100, 0.5f, 1e-7f, 0, 0, 0, 0, 30.0f};
    drv::write_control_data(dir / "dcalcl.dat", {1, 1, 0, 2, 10, 0, 0}, reals);
    const dynview::DynCase c = load_case();
    int status = -1, steps = 0;
    float duration = 0, dt = 0, angle = 0, cs = 0, sn = 0;
    std::array<std::int32_t, 3> use{};
    std::array<float, 3> acc{};
    // The step count is derived, 12 s / 0.02 s = 600. The angle comes back in degrees as written,
    // with its cosine and sine beside it. All three accelerations are returned, even those of
    // directions whose use flag is 0.
    dynview::READ_DCALCL_VIEW(c, status, steps, duration, dt, use, acc, angle, cs, sn);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(dt, 0.02f);
    EXPECT_EQ(steps, 600);
    EXPECT_FLOAT_EQ(duration, 12.0f);
    EXPECT_EQ(use, (std::array<std::int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(acc, (std::array<float, 3>{300, 200, 100}));
    EXPECT_FLOAT_EQ(angle, 30.0f);
    EXPECT_NEAR(cs, std::sqrt(3.0) / 2.0, 1e-6);
    EXPECT_NEAR(sn, 0.5, 1e-6);
}

TEST_F(ControlCase, OutputAndPerspectiveData)
{
    // The three switches are words 17 to 19 counted from one, hence indices 16 to 18 here. Word 18
    // stays 0 between two ones, so a reader that is off by one word fails.
    std::vector<std::int32_t> out(19, 0);
    out[0] = 0;     // interval 0 reads as 1
    out[16] = 1;
    out[18] = 1;
    drv::write_control_data(dir / "doutcl.dat", out, {0, 0});
    drv::add_case_file(folder, "perscl", "perscl.dat", "");
    std::vector<float> p(17, 0.0f);
    // Each real holds its own position counted from one, so the expected values name the word they
    // came from: f1 starts at R(8) and f2 ends at R(17). The two loops leave out index 6, which
    // keeps R(7) at 0 and brings out the default scale of 60.
    for (int k = 0; k < 6; ++k) p[std::size_t(k)] = float(k + 1);
    for (int k = 7; k < 17; ++k) p[std::size_t(k)] = float(k + 1);
    drv::write_control_data(dir / "perscl.dat", {2, 1, 2}, p);
    const dynview::DynCase c = load_case();
    int status = -1, interval = -1, s17 = -1, s18 = -1, s19 = -1;
    dynview::READ_DOUTCL_VIEW(c, status, interval, s17, s18, s19);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(interval, 1);
    EXPECT_EQ(s17, 1);
    EXPECT_EQ(s18, 0);
    EXPECT_EQ(s19, 1);
    std::array<std::int32_t, 3> flags{};
    std::array<float, 3> a{}, b{};
    std::array<float, 4> f1{};
    std::array<float, 6> f2{};
    float scale = 0;
    dynview::READ_PERSCL(c, flags, a, b, scale, f1, f2);
    EXPECT_EQ(flags, (std::array<std::int32_t, 3>{2, 1, 2}));
    EXPECT_EQ(a, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(b, (std::array<float, 3>{4, 5, 6}));
    EXPECT_FLOAT_EQ(scale, 60.0f);   // R(7) = 0
    EXPECT_FLOAT_EQ(f1[0], 8.0f);
    EXPECT_FLOAT_EQ(f2[5], 17.0f);
}

TEST_F(ControlCase, ArbitraryModelsByNumber)
{
    drv::add_model_file(folder, drv::kFibreModel);
    const dynview::DynCase c = load_case();
    dynview::DynResultStore s;
    int status = -1;
    dynview::READ_ARBITRARY_MODELS(c, s, status);
    ASSERT_EQ(status, 0);
    const auto& t = s.arbitrary;
    EXPECT_EQ(t.arbitrary_model_kinds[0][0], 2);
    EXPECT_EQ(t.arbitrary_model_kinds[0][1], 1);
    EXPECT_EQ(t.arbitrary_model_kinds[0][2], 2);
    EXPECT_FLOAT_EQ(t.arbitrary_model_fractions[0][1], 0.8f);
    // Positions 1, 0, 2: the fibre ends at 1 and 2, point kind 1.
    EXPECT_EQ(t.arbitrary_model_layout[0][0], 2);
    // Both places hold kind 2, from the first and third elements. The second element, of kind 1,
    // has position 0 and so takes no place in the layout.
    EXPECT_EQ(t.arbitrary_model_layout[0][1], 2);
    EXPECT_EQ(s.arbitrary_model_point_kind[0], 1);
    EXPECT_EQ(s.arbitrary_model_point_kind[1], 1);
    // Its largest position is its section count; model 52 is not defined.
    EXPECT_EQ(s.model.arbitrary_sections[0], 2);
    EXPECT_EQ(s.model.arbitrary_sections[1], 0);
    EXPECT_EQ(s.arbitrary_fibre_max, 3);   // two fibre items: the floor of 3 holds
    EXPECT_EQ(t.arbitrary_model_output_count[0], 0);
}

TEST_F(ControlCase, MassAndLoadFiles)
{
    // Each row is a node and two values. Node 9 lies outside the six nodes and is skipped; the
    // mass reader keeps the second value, 245 for node 3 and 490 for node 6.
    testkit::write_file(dir / "mass.dat", "3\n3 490 245\n9 1 1\n6 0 490\n");
    drv::add_case_file(folder, "dload1", "dload1.dat", "3\n2 10 -20 5 0 0 0\n7 99 99 99 0 0 0\n4 0 0 -30 1 1 1\n");
    drv::add_case_file(folder, "dload2", "dload2.dat", "1\n2 0 0 0 0 0 0\n");
    const dynview::DynCase c = load_case();
    // The -1 here, and the 7 and -1 in the arrays below, are neither zero nor a result, so the
    // zeros expected later show that the readers clear the whole array themselves.
    std::vector<float> values(6, -1.0f);
    int status = 1;
    dynview::READ_MASS_VALUES(c, 6, Vec1<float>(values), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(values, (std::vector<float>{0, 0, 245, 0, 0, 490}));
    std::vector<std::int32_t> flags(12, 7);
    dynview::READ_MASS_POSITIONS(c, 6, Vec1<std::int32_t>(flags), status);
    ASSERT_EQ(status, 0);
    // The first six flags belong to the first value of each node and the next six to the second.
    // Node 3 has both, at indices 2 and 8; node 6 has a first value of 0 and so only index 11.
    EXPECT_EQ(flags, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    std::vector<float> forces(18, -1.0f);
    float largest = 0;
    // Three forces per node lie together, so node 2 starts at index 3 and the third force of node
    // 4 is index 3 x 3 + 2 = 11. The largest is taken by absolute value: -30 gives 30.
    dynview::READ_DYNAMIC_LOAD_CASE(c, 1, 6, Mat1<float>(forces.data(), 3, 6), status, largest);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(largest, 30.0f);   // node 7 lies outside the model: skipped
    EXPECT_FLOAT_EQ(forces[3], 10.0f);
    EXPECT_FLOAT_EQ(forces[4], -20.0f);
    EXPECT_FLOAT_EQ(forces[11], -30.0f);
    EXPECT_FLOAT_EQ(forces[0], 0.0f);
    dynview::READ_DYNAMIC_LOAD_CASE(c, 2, 6, Mat1<float>(forces.data(), 3, 6), status, largest);
    // A load case of zeros only reports 1 as its largest force, not 0, which leaves a number that
    // can be divided by.
    EXPECT_FLOAT_EQ(largest, 1.0f);
    for (int load : {0, 3, 4}) {
        // Reset on each pass, so that the -1 of one load number cannot pass for the answer of the
        // next.
        status = 0;
        dynview::READ_DYNAMIC_LOAD_CASE(c, load, 6, Mat1<float>(forces.data(), 3, 6), status, largest);
        EXPECT_EQ(status, -1) << load;
    }
}

TEST_F(ControlCase, InputFileListsOfTheDrawings)
{
    // X wave on with 300 gal; omeg_d is listed for input, mode_d not.
    drv::write_control_data(dir / "dcalcl.dat", {1, 0, 0, 2, 10, 0, 0},
                            {12.0f, 0.02f, 300, 200, 100, 0.5f, 1e-7f, 0, 0, 0, 0, 0});
    drv::add_case_file(folder, "dload2", "dload2.dat", "0\n");
    const dynview::DynCase c = load_case();
    dynview::DcalclDetails d;
    // The nines show which values the reader writes. The first three become 0 and the fourth the
    // 300 of the X wave, while the last two keep their 9: the 200 and 100 of the waves switched
    // off are not handed on.
    d.values = {9, 9, 9, 9, 9, 9};
    dynview::READ_DCALCL_DETAILS(c, d);
    EXPECT_EQ(d.present, (std::array<std::int32_t, 7>{0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(d.values, (std::array<float, 6>{0, 0, 0, 300, 9, 9}));
    EXPECT_EQ(d.names[1], text::fixed("dload2.dat", 60));
    EXPECT_EQ(d.names[3], text::fixed("struct.dat", 60));
    EXPECT_EQ(d.names[4], text::fixed("xeathf.dat", 60));
    // Names are padded with blanks to 60 characters, and one without a file is all blanks rather
    // than empty, so a test for an empty string would not find it.
    EXPECT_EQ(d.names[0], std::string(60, ' '));
    std::string mode, omega;
    std::array<std::int32_t, 2> present{};
    dynview::MODE_FILE_NAMES(c, mode, omega, present);
    EXPECT_EQ(present, (std::array<std::int32_t, 2>{0, 1}));
    EXPECT_EQ(omega, text::fixed("omeg_d.dat", 60));
    EXPECT_EQ(mode, std::string(60, ' '));
}

// Point kinds and layouts of the largest position along the member.
TEST(ShellArbitraryLayout, LargestPositionGivesThePointKind)
{
    struct Row {
        std::vector<std::int32_t> positions;
        int largest;
        std::vector<std::int32_t> layout;   // kinds at positions 1.. (kind of element j = 10 + j)
    };
    // Position 1 is the start of the member and position 2 its far end; positions from 3 on lie
    // between them in order. With positions 1, 2, 3 the element at 3 therefore comes second in the
    // layout, giving 11, 13, 12. Position 0 places nothing.
    const Row rows[] = {
        {{1, 2, 3}, 3, {11, 13, 12}},
        {{1, 2, 3, 4}, 4, {11, 13, 14, 12}},
        {{1, 2, 3, 4, 5}, 5, {11, 13, 14, 15, 12}},
        {{1}, 1, {11}},
        {{0, 0}, 0, {}},
        {{2, 1}, 2, {12, 11}},
    };
    for (const Row& r : rows) {
        std::vector<std::int32_t> kinds;
        for (std::size_t j = 0; j < r.positions.size(); ++j) kinds.push_back(std::int32_t(11 + j));
        std::array<std::int32_t, 100> layout{};
        // The layout starts at -1, so the zeros checked behind the last place must have been
        // written by the call.
        layout.fill(-1);
        const int largest = dynview::ARBITRARY_LAYOUT(kinds, r.positions, layout);
        EXPECT_EQ(largest, r.largest);
        for (std::size_t p = 0; p < 10; ++p)
            EXPECT_EQ(layout[p], p < r.layout.size() ? r.layout[p] : 0) << "largest " << r.largest << " at " << p + 1;
    }
}

TEST(ShellTimeAxis, RefusesAnAxisWithoutIntervalOrStep)
{
    dynview::DynResultStore s;
    s.time_step = 0.01f;
    s.second_step_time = 10.0f;
    // An interval or a time step of zero would leave the records no spacing to count by. The
    // refusal also leaves the count and the spacing at zero.
    s.output_step_interval = 0;
    EXPECT_FALSE(dynview::TIME_AXIS(s));
    EXPECT_EQ(s.stored_step_count, 0);
    EXPECT_FLOAT_EQ(s.stored_step_interval, 0.0f);
    s.output_step_interval = 1;
    s.time_step = 0.0f;
    EXPECT_FALSE(dynview::TIME_AXIS(s));
}

// The axis plans the records the solvers write: they run the whole steps of
// t1 + t2 and store every interval's last, record k at k x interval x dt.
TEST(ShellTimeAxis, PlansEveryRecordTheSolversStoreAndEndsAtTheLast)
{
    // The stored count is the whole steps of both stages together divided by the interval, rounded
    // down, and first is the same for t1 alone. With 1 s + 10 s at 0.01 s and interval 2, 1100
    // steps give 550 records, 50 of them in the first stage. Counting the stages apart would lose
    // the record of the last row, 5 + 5 steps at interval 10.
    struct Case { float t1, t2, dt; int interval, stored, first; float end; };
    const Case cases[] = {
        {0.0f, 10.0f, 0.01f, 1, 1000, 0, 10.0f},     // the last step at 10 s is stored
        {0.0f, 10.0f, 0.01f, 2, 500, 0, 10.0f},
        {1.0f, 10.0f, 0.01f, 2, 550, 50, 11.0f},
        {0.0f, 10.0f, 0.001f, 1, 10000, 0, 10.0f},   // 10 / dt = 9999.9995 in double precision
        {0.0f, 0.25f, 0.01f, 10, 2, 0, 0.2f},        // 25 steps: records at steps 10 and 20
        {0.05f, 0.05f, 0.01f, 10, 1, 0, 0.1f},       // neither stage alone fills an interval
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " + " << c.t2 << " s at " << c.dt << ", interval " << c.interval);
        dynview::DynResultStore s;
        s.first_step_time = c.t1;
        s.second_step_time = c.t2;
        s.time_step = c.dt;
        s.output_step_interval = c.interval;
        ASSERT_TRUE(dynview::TIME_AXIS(s));
        EXPECT_FLOAT_EQ(s.stored_step_interval, float(c.interval) * c.dt);
        EXPECT_EQ(s.stored_step_count, c.stored);
        EXPECT_EQ(s.first_step_stored_steps, c.first);
        EXPECT_NEAR(s.end_time, c.end, 1e-5f * c.end);
    }
}

TEST(ShellSolidBuffers, SizesFromTheLargestCounts)
{
    dynview::DynResultStore s;
    // No special sections, K = 3, F1 = 16, F2 = 4, V = 10.
    s.fibre.fibre_group_max = {16, 4};
    dynview::COMPUTE_SOLID_BUFFER_SIZES(s);
    EXPECT_EQ(s.solid_buffer_sizes[1], 72);
    EXPECT_EQ(s.solid_buffer_sizes[2], 768);   // 16 x 3 x 16
    EXPECT_EQ(s.solid_buffer_sizes[3], 396);   // 36 x 11
    EXPECT_EQ(s.solid_buffer_sizes[4], 768);
    EXPECT_EQ(s.solid_buffer_sizes[5], 48);    // 3 x 16
    // A special section of 20 parts: c = 80.
    dyn::disp::SpecialSectionHeader h;
    h.words[2] = 20;
    s.model.special_headers = {h};
    s.model.counts.special_count = 1;
    // With c = 4 x 20 = 80 in place of 36, the first size is 2 x 80 = 160 and the third 80 x 11 =
    // 880. The fifth goes by the larger of the 16 fibres and the 20 parts, 3 x 20 = 60.
    dynview::COMPUTE_SOLID_BUFFER_SIZES(s);
    EXPECT_EQ(s.solid_buffer_sizes[1], 160);
    EXPECT_EQ(s.solid_buffer_sizes[3], 880);
    EXPECT_EQ(s.solid_buffer_sizes[5], 60);
}

}  // namespace

// The middle of a coordinate's range, as the "Center" origin takes it.
TEST(ShellCoordinateMidrange, MiddleOfTheSmallestAndLargest)
{
    const std::vector<float> xyz = {0, -4, 7, 10, -2, 7, 30, -9, 7};   // three nodes, x y z each
    const Mat1<const float> coords(xyz.data(), 3, 3);
    // The centre is halfway between the extremes and not the mean: x of 0, 10 and 30 gives 15,
    // where the mean would be 13.3. In y the smallest value is at the last node and the largest in
    // the middle, so taking the first and last nodes would fail.
    struct Row { int component, nodes; float centre; };
    const Row rows[] = {
        {1, 3, 15.0f},    // x 0, 10, 30
        {2, 3, -5.5f},    // y -4, -2, -9
        {3, 3, 7.0f},     // all at one height
        {1, 2, 5.0f},     // the first two nodes only
        {1, 0, 0.0f},     // no nodes
    };
    for (const Row& r : rows) {
        // Starts at -1 so that the 0 expected for no nodes has to come from the call.
        float centre = -1.0f;
        dynview::COORDINATE_MIDRANGE(r.component, centre, r.nodes, coords);
        EXPECT_FLOAT_EQ(centre, r.centre) << r.component << " over " << r.nodes;
    }
}
