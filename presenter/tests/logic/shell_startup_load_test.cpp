// The start-up load on case folders the test writes: the time axis, the
// supports, centring and rigid zones of the display model, the member
// axes, the section data file's elements, the rewrite of the case control
// file at exit and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "presenter/shell/startup_load.h"
#include "structure/tests/model/case_writer.h"

namespace {

namespace fs = std::filesystem;
using dynview::DynStartup;

struct StartupCase : testing::Test {
    testkit::EnvGuard env{"TMP", "TEMP"};
    fs::path dir;
    drv::CaseFolder folder;
    drv::Controls controls;

    // The portal frame: dt 0.01 s, 10 s of second step, output every second
    // step; member 5 (the lower beam, 400 cm) with rigid zones 30 and 20.
    void write(const std::string& perscl_flags = "")
    {
        dir = testkit::scratch();
        controls.dt = 0.01f;
        controls.steps = 1000;
        controls.IWSTP = 2;
        drv::Frame frame = drv::portal();
        const std::string plain = "5 3 4 2 0 0 0 0 0 0 0 0 0\n";
        frame.structure.replace(frame.structure.find(plain), plain.size(), "5 3 4 2 0 0 0 0 0 30 20 0 0\n");
        folder = drv::write_case(dir, frame, controls);
        if (!perscl_flags.empty()) add_perscl(perscl_flags);
    }
    void add_perscl(const std::string& flags)
    {
        std::vector<std::int32_t> ints;
        for (char ch : flags) ints.push_back(ch - '0');
        drv::add_case_file(folder, "perscl", "perscl.dat", "");
        drv::write_control_data(dir / "perscl.dat", ints, std::vector<float>(17, 0.0f));
    }
    DynStartup load() { return dynview::load_startup_case((dir / "vardosys.xxx").string()); }
    void TearDown() override { recio::close_all(); }
};

TEST_F(StartupCase, TimeAxisOfTheStoredSteps)
{
    write();
    DynStartup s = load();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    EXPECT_FLOAT_EQ(s.store.time_step, 0.01f);
    EXPECT_EQ(s.store.second_step_count, 1000);
    EXPECT_EQ(s.store.output_step_interval, 2);
    EXPECT_FLOAT_EQ(s.store.stored_step_interval, 0.02f);
    EXPECT_EQ(s.store.first_step_stored_steps, 0);
    EXPECT_EQ(s.store.stored_step_count, 500);
    // Step k is stored at the end of analysis step 2k: the last at 10 s.
    EXPECT_NEAR(s.store.end_time, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dynview::stored_step_time(s.store, 1), 0.02f);
}

TEST_F(StartupCase, FirstStepTimeAddsItsStoredSteps)
{
    write();
    std::vector<float> reals(63, 0.0f);
    reals[1] = 1.0f;   // R(2): 1 s of first step
    drv::write_control_data(dir / "dcontl.dat", std::vector<std::int32_t>(32, 0), reals);
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.store.first_step_stored_steps, 50);
    EXPECT_EQ(s.store.stored_step_count, 550);
    EXPECT_NEAR(s.store.end_time, 550 * 0.02f, 1e-3f);   // 1 s of first step, then 10 s
}

TEST_F(StartupCase, TimeStepDefaultsWhenTheFileGivesNone)
{
    write();
    drv::write_control_data(dir / "dcalcl.dat", {1, 0, 0, 2, 10, 0, 0},
                            {20.0f, 0.0f, 100.0f, 0, 0, 1.0f, 1e-7f, 0, 0, 0, 0, 0});
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    EXPECT_FLOAT_EQ(s.store.time_step, 0.005f);
    EXPECT_EQ(s.store.second_step_count, 4000);
    // 20 s of 0.005 s steps, every second one stored.
    EXPECT_EQ(s.store.stored_step_count, 2000);
    EXPECT_FLOAT_EQ(s.store.stored_step_interval, 0.01f);
}

TEST_F(StartupCase, SupportsCentringAndRigidZones)
{
    write("001");
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    const auto& m = s.store.model;
    ASSERT_EQ(s.store.node_count, 6);
    ASSERT_EQ(s.store.member_count, 6);
    EXPECT_EQ(s.store.element_count, 2);
    // The bases are fixed in all six freedoms, the floors free.
    for (std::size_t n = 1; n <= 6; ++n) EXPECT_EQ(m.node_support_kind(n), n <= 2 ? 1 : 0) << n;
    EXPECT_EQ(m.node_restraints(4, 1), -1);
    // x (0..400) and y (all 0) centred, z kept as read.
    EXPECT_FLOAT_EQ(m.node_xyz(1, 1), -200.0f);
    EXPECT_FLOAT_EQ(m.node_xyz(1, 2), 200.0f);
    EXPECT_FLOAT_EQ(m.node_xyz(2, 4), 0.0f);
    EXPECT_FLOAT_EQ(m.node_xyz(3, 5), 600.0f);
    // The lower beam: 400 cm, rigid zones 30 and 20 on a two-point element.
    EXPECT_FLOAT_EQ(m.member_length(5), 400.0f);
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 5), 350.0f);
    EXPECT_FLOAT_EQ(m.member_clear_length(2, 5), 350.0f);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(1, 5), 0.075f);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(2, 5), 0.05f);
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 1), 300.0f);
    EXPECT_FLOAT_EQ(m.member_rigid_ratio(1, 1), 0.0f);
    EXPECT_EQ(m.member_element(5), 2);
    EXPECT_EQ(m.member_group(5), 1);
}

TEST_F(StartupCase, MemberAxesAreOrthonormalRotationsAlongTheMembers)
{
    write();
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    const auto& m = s.store.model;
    for (std::size_t k = 1; k <= 6; ++k) {
        const auto at = [&](int r, int c) { return double(m.member_axis_matrix(std::size_t(3 * (r - 1) + c), k)); };
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b) {
                double dot = 0.0;
                for (int r = 1; r <= 3; ++r) dot += at(r, a) * at(r, b);
                EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-5) << "member " << k << " columns " << a << ", " << b;
            }
        double det = at(1, 1) * (at(2, 2) * at(3, 3) - at(2, 3) * at(3, 2)) -
                     at(1, 2) * (at(2, 1) * at(3, 3) - at(2, 3) * at(3, 1)) +
                     at(1, 3) * (at(2, 1) * at(3, 2) - at(2, 2) * at(3, 1));
        EXPECT_NEAR(det, 1.0, 1e-5) << k;
        // Local x is the unit vector from the i end to the j end.
        const std::size_t i = std::size_t(m.member_nodes(1, k)), j = std::size_t(m.member_nodes(2, k));
        const double len = m.member_length(k);
        for (int r = 1; r <= 3; ++r)
            EXPECT_NEAR(at(r, 1), (m.node_xyz(std::size_t(r), j) - m.node_xyz(std::size_t(r), i)) / len, 1e-5);
    }
}

TEST_F(StartupCase, SectionDataEntriesBecomeElementsOfTheirMembers)
{
    write();
    // Member 5 gets a three-point element of a hollow section (mode 1:
    // v = 10, w = 2, factor 1.5); member 6 a two-point one of mode 10; the
    // kind-11 entry is dropped.
    drv::add_case_file(folder, "sectio", "sectio.dat",
                       "3 0 1.5\n1 5 3 0 0 10 2 0 0\n11 6 11 0 0 0 0 0 0\n10 6 1 0 0 0 7 0 0\n");
    DynStartup s = load();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    const auto& m = s.store.model;
    EXPECT_EQ(s.store.section_entry_count, 3);
    EXPECT_EQ(s.store.element_count, 5);
    EXPECT_EQ(m.member_element(5), 3);
    EXPECT_EQ(m.member_element(6), 4);
    EXPECT_EQ(m.element_model_type(3), 3);
    EXPECT_EQ(m.element_layout_kind(3), 3);
    const float anp = 3.1415927f * 10.0f * 2.0f * 1.5f, amp = 10.0f * 2.0f * 2.0f * 1.5f;
    for (std::size_t p = 1; p <= 3; ++p) {
        EXPECT_FLOAT_EQ(m.element_np(p, 3), anp);
        EXPECT_FLOAT_EQ(m.element_mpy(p, 3), amp);
        EXPECT_FLOAT_EQ(m.element_mpz(p, 3), amp);
    }
    EXPECT_EQ(m.element_model_type(4), 1);
    EXPECT_FLOAT_EQ(m.element_np(1, 4), 7.0f);
    EXPECT_FLOAT_EQ(m.element_mpy(2, 4), 1.0f);
    // The slot of the dropped entry stays empty.
    EXPECT_EQ(m.element_model_type(5), 0);
}

TEST_F(StartupCase, ArbitraryItemListsAndMainSections)
{
    dir = testkit::scratch();
    // The portal's ground-storey columns on model 51 with the items 4, 0, 6;
    // its beams on a type 7 element whose extra record names section 5.
    drv::Frame frame = drv::arbitrary_portal(drv::portal(), "3 4 0 6");
    std::string& st = frame.structure;
    const std::size_t beam = st.find("1 20500 7880 80 ");
    st.replace(beam, 2, "7 ");
    st.insert(st.find('\n', beam) + 1, "5 0 0 0 0\n");
    folder = drv::write_case(dir, frame, controls);
    // Model 51 with output item 3 (a fibre element).
    std::string model = drv::kFibreModel;
    model.replace(model.rfind("0 0 0 0 0 0"), 11, "1 3 0 0 0 0");
    drv::add_model_file(folder, model);
    DynStartup s = load();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    const auto& m = s.store.model;
    ASSERT_EQ(s.store.element_count, 3);
    EXPECT_EQ(m.element_model_type(3), 51);
    EXPECT_EQ(m.arb_list_length, 3);
    EXPECT_EQ(m.arb_list, (std::vector<std::int32_t>{4, 0, 6}));
    EXPECT_EQ(m.section_refs(1, 3), 1);
    EXPECT_EQ(m.section_refs(2, 3), 3);
    // Main sections: the type 7 element's integer, item 3 of the list.
    EXPECT_EQ(s.store.element_main_section(1), 0);
    EXPECT_EQ(s.store.element_main_section(2), 5);
    EXPECT_EQ(s.store.element_main_section(3), 6);
    EXPECT_EQ(m.element_class(2), 2);
    EXPECT_EQ(s.store.arbitrary_model_first_output[0], 3);
    EXPECT_EQ(s.store.arbitrary.arbitrary_model_output_count[0], 1);
    EXPECT_EQ(s.store.arbitrary.arbitrary_model_layout[0][0], 2);
    EXPECT_EQ(m.element_layout_kind(3), 1);
}

TEST_F(StartupCase, ShippedExampleCase)
{
    dir = testkit::scratch();
    for (const auto& f : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(f.path(), dir / f.path().filename());
    testkit::write_file(dir / "vardosys.xxx", "       7\n" + (dir / "frame3.ctl").string() + "\n");
    const std::string before = testkit::read_file(dir / "frame3.ctl");
    DynStartup s = load();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    // The counts line of the structure file.
    std::istringstream in(testkit::read_file(dir / "struct.dat"));
    std::string line;
    int titles = 0;
    in >> titles;
    std::getline(in, line);
    for (int k = 0; k < titles; ++k) std::getline(in, line);
    int n = 0, e = 0, mc = 0;
    in >> n >> e >> mc;
    EXPECT_EQ(s.store.node_count, n);
    EXPECT_EQ(s.store.member_count, mc);
    EXPECT_GT(s.store.stored_step_count, 0);
    EXPECT_GT(s.store.end_time, 0.0f);
    int status = -1;
    std::string message;
    dynview::close_startup_case(s, status, message);
    EXPECT_EQ(status, 0) << message;
    // Every record that names a file comes back as it was, in its place.
    const std::vector<std::string> was = testkit::lines_of(before);
    const std::vector<std::string> now = testkit::lines_of(testkit::read_file(dir / "frame3.ctl"));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (was[i].size() < 63 || !std::string(text::rtrim(was[i].substr(13, 50))).empty()) {
            EXPECT_EQ(now[i], was[i]) << "record " << i;
        }
    }
}

TEST_F(StartupCase, CaseControlFileIsWrittenBackByteForByte)
{
    write("111");
    drv::add_case_file(folder, "dmm", "first.dat", "");
    drv::add_case_file(folder, "dmm", "second.dat", "");
    const std::string before = testkit::read_file(folder.ctl);
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    int status = -1;
    std::string message;
    dynview::close_startup_case(s, status, message);
    EXPECT_EQ(status, 0) << message;
    EXPECT_EQ(testkit::read_file(folder.ctl), before);
    EXPECT_EQ(s.store.node_count, 0);
    EXPECT_TRUE(s.store.model.node_xyz.cols() == 0);
}

TEST_F(StartupCase, HandOffFileOfATemporaryFolderWithABlank)
{
    dir = testkit::scratch() / "temp folder";
    fs::create_directories(dir);
    folder = drv::write_case(dir, drv::portal(), controls);   // TMP is the folder
    DynStartup s = dynview::load_startup_case();
    ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
    EXPECT_EQ(s.analysis_type, 7);
    EXPECT_EQ(s.store.node_count, 6);
    EXPECT_EQ(s.c.handoff_path, (dir / "vardosys.xxx").string());
}

TEST_F(StartupCase, CaseWithoutStructureFileOpensEmpty)
{
    write();
    std::string ctl = testkit::read_file(folder.ctl);
    const std::size_t at = ctl.find("||struct||");
    ASSERT_NE(at, std::string::npos);
    ctl.replace(at, 10, "||nostru||");
    testkit::write_file(folder.ctl, ctl);
    DynStartup s = load();
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.store.node_count, 0);
    EXPECT_EQ(s.store.element_count, 0);
    EXPECT_EQ(s.store.member_count, 0);
    EXPECT_EQ(s.store.stored_step_count, 500);
}

// Inputs the load refuses, each with its message; the model stays empty.
TEST_F(StartupCase, RefusedInputStopsTheLoadWithItsMessage)
{
    struct Row {
        const char* name;
        void (*spoil)(StartupCase&);
        int status;
        const char* message_part;
    };
    const Row rows[] = {
        {"no hand-off file", [](StartupCase& t) { fs::remove(t.dir / "vardosys.xxx"); }, 1, "vardosys.xxx"},
        {"no case control file", [](StartupCase& t) { fs::remove(t.folder.ctl); }, 1, "case.ctl"},
        {"no dcalcl", [](StartupCase& t) { fs::remove(t.dir / "dcalcl.dat"); }, 3, "(dcalcl)"},
        {"no doutcl", [](StartupCase& t) { fs::remove(t.dir / "doutcl.dat"); }, 3, "(doutcl)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        write();
        r.spoil(*this);
        DynStartup s = load();
        EXPECT_EQ(s.status, r.status);
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_NE(s.messages.front().find(r.message_part), std::string::npos) << s.messages.front();
        EXPECT_EQ(s.store.node_count, 0);
        EXPECT_EQ(s.store.stored_step_count, 0);
        EXPECT_EQ(s.store.model.node_xyz.cols(), 0u);
    }
    // The hand-off file is never created by the load.
    write();
    fs::remove(dir / "vardosys.xxx");
    (void)load();
    EXPECT_FALSE(fs::exists(dir / "vardosys.xxx"));
}

}  // namespace
