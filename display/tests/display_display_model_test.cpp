// A case loaded whole for display, in the order the main frame loads it:
// the portal with a wall and a floor of display_fixture.h, and a single
// two-node member. Expected values are worked from the fixture's files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/display_case.h"
#include "display/display_files.h"
#include "display/display_log.h"
#include "display/display_model.h"
#include "display/mass_flags.h"
#include "display/section_sizes.h"
#include "display/structure_display.h"
#include "display/wave_input.h"
#include "display/tests/display_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

using namespace dyn::disp;

namespace {

// A whole case is loaded from fixture files through the chain of readers, and the resulting model
// is compared with hand-worked values. Loaded holds everything the chain hands on: the case with
// its file paths, the control values and the model. load fills it in a fixed order, because later
// readers depend on earlier results: the structure reader needs the origin options and the
// imperfection, and the section sizes need the information file. The tests then check a portal,
// its wave and mass data, and a single member.
struct Loaded {
    std::string title;
    int analysis_type = 0, status = -1;
    std::string message;
    DisplayCase c;
    std::array<int, 3> origin{1, 1, 1};   // the main frame's start: no option
    std::array<float, 3> eye{}, target{};
    float scale = 0.0f;
    std::array<float, 4> mag1{};
    std::array<float, 6> mag2{};
    int imperfection = 0, steps = 0, method = 0, iterations = 0, interval = 0, drawing = 0;
    float amplitude = 0, first_stage = 0, dt = 0, beta = 0, gamma = 0, bound = 0, start = 0, dbound = 0;
    std::array<int, 3> waves{};
    std::array<float, 3> acc{};
    int fibre_count = 0, fibre_error = -1;
    DisplayModel model;
};

// The main frame's order of loading.
void load(const std::string& handoff, Loaded& d)
{
    load_case_from_handoff(handoff, d.title, d.analysis_type, d.c, d.status, d.message);
    // A fatal assertion leaves only this function. The calling test goes on with d as it stands,
    // so its later failures may stem from here.
    ASSERT_EQ(d.status, 0) << d.message;
    // The log goes into the case folder, so the case must be known first. It is opened before the
    // other readers because log lines are dropped while its unit is closed.
    OPEN_DISPLAY_LOG(d.c);
    READ_PERSCL(d.c, d.origin[0], d.origin[1], d.origin[2], d.eye, d.target, d.scale, d.mag1, d.mag2);
    // The control readers share this status and it is not examined: a refused control file leaves
    // the starting values in d and loading goes on.
    int st = -1;
    READ_DCONTL_DISPLAY(d.c, st, d.imperfection, d.amplitude, d.first_stage);
    READ_DCALCL_DISPLAY(d.c, st, d.steps, d.dt, d.waves, d.method, d.beta, d.gamma, d.acc, d.iterations, d.bound);
    READ_DOUTCL_DISPLAY(d.c, st, d.interval, d.start, d.dbound, d.drawing);
    DisplayModel& m = d.model;
    // The counts size the arrays in allocate, which must run before the structure reader fills
    // them.
    READ_STRUCT_COUNTS(d.c, m.node_count, m.element_count, m.member_count, m.boundary_count, m.local_count,
                       m.rotation_count);
    m.allocate();
    // Takes the origin options from READ_PERSCL and the imperfection from READ_DCONTL_DISPLAY, so
    // both must have run by now.
    READ_STRUCTURE_DISPLAY(d.c, m, d.origin, d.imperfection, d.amplitude);
    READ_FIBERM_HEADER(d.c, d.fibre_count, d.fibre_error);
    if (d.fibre_error == 0) READ_FIBERM_DISPLAY(d.c, d.fibre_error, d.fibre_count, m);
    // The reader itself raises pass to 1 when its counts call for a second reading. If it stays 0
    // there is nothing more to fetch.
    int pass = 0, element_records = 0;
    READ_INFO_FILE(d.c, pass, m, element_records);
    if (pass == 1) READ_INFO_FILE(d.c, pass, m, element_records);
    // Works on the section records that the information file has just filled, so it cannot move
    // above those passes.
    PARSE_SECTION_SIZES(static_cast<int>(m.member_sections.size()), m.member_sections);
    int toku = 0;
    READ_TOKU_D(d.c, toku, m);
    // Unlike the information file, here 0 after the first call means the counts were read, and the
    // caller asks for the second pass. A missing file sets 1 and ends the matter.
    if (toku == 0) {
        toku = 1;
        READ_TOKU_D(d.c, toku, m);
    }
    recio::close(DISPLAY_LOG_UNIT);
}

}  // namespace

TEST(DisplayModelLoad, PortalWithWallAndFloor)
{
    const auto dir = testkit::scratch();
    Loaded d;
    load(dfix::write_portal(dir), d);
    const DisplayModel& m = d.model;

    EXPECT_EQ(d.analysis_type, 9);
    // The title has 56 characters: a 50-column record padded with blanks, then six NULs.
    EXPECT_EQ(d.title, std::string("Portal") + std::string(44, ' ') + std::string(6, '\0'));

    // Control data.
    EXPECT_EQ(d.origin, (std::array<int, 3>{2, 1, 2}));
    EXPECT_EQ(d.eye, (std::array<float, 3>{-5000, -3000, 2000}));
    EXPECT_EQ(d.scale, 60.0f);                    // 0 in the file
    EXPECT_EQ(d.mag1[0], 1.0f);
    EXPECT_EQ(d.mag2[0], 5.0f);
    EXPECT_EQ(d.imperfection, 1);
    EXPECT_EQ(d.amplitude, 2.0f);
    EXPECT_EQ(d.first_stage, 1.5f);
    EXPECT_FLOAT_EQ(d.dt, 0.02f);
    EXPECT_EQ(d.steps, 500);                      // 10 s at 0.02 s
    EXPECT_EQ(d.waves, (std::array<int, 3>{1, 0, 0}));   // Y asked for, not listed for input
    EXPECT_EQ(d.method, 4);
    EXPECT_FLOAT_EQ(d.beta, 0.3025f);
    EXPECT_EQ(d.acc, (std::array<float, 3>{300, 200, 100}));
    EXPECT_EQ(d.iterations, 3);
    EXPECT_EQ(d.interval, 1);                     // 0 in the file
    EXPECT_EQ(d.drawing, 5);

    // Counts and nodes: x and z centred (0..600 and 0..300), y as read, then
    // node 4 moved by 2 x (1, 0, 0.5).
    EXPECT_EQ(m.node_count, 4);
    EXPECT_EQ(m.element_count, 3);
    EXPECT_EQ(m.member_count, 4);
    EXPECT_EQ(m.rotation_count, 1);
    // Centring comes before the imperfection. Were node 4 moved first, x would run from 0 to 602
    // and node 1 would land at -301 instead of -300.
    const float xyz[4][3] = {{-300, 0, -150}, {300, 0, -150}, {-300, 0, 150}, {302, 0, 151}};
    for (std::size_t n = 1; n <= 4; ++n)
        for (std::size_t k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(m.node_xyz(k, n), xyz[n - 1][k - 1]) << n << k;
    EXPECT_EQ(m.node_support_kind(1), SUPPORT_FIXED);
    EXPECT_EQ(m.node_support_kind(2), SUPPORT_PINNED);
    EXPECT_EQ(m.node_support_kind(3), SUPPORT_NONE);
    EXPECT_EQ(m.node_restraints(4, 2), 0);

    // Elements.
    EXPECT_EQ(m.element_model_type(1), 11);
    EXPECT_EQ(m.element_layout_kind(1), 1);
    EXPECT_EQ(m.element_layout_kind(2), 3);
    EXPECT_EQ(m.element_class(3), 2);
    EXPECT_EQ(m.element_class(1), 1);
    EXPECT_EQ(m.element_section_no(1), 1);
    EXPECT_EQ(m.element_section_no(2), 2);
    EXPECT_EQ(m.element_section_no(3), 0);
    EXPECT_EQ(m.element_np(2, 1), 500.0f);
    EXPECT_EQ(m.element_mpy(1, 1), 1.0f);         // -1 in the file
    EXPECT_EQ(m.element_np(3, 1), 0.0f);          // kind 1: two positions only
    EXPECT_EQ(m.element_np(3, 2), 900.0f);
    EXPECT_EQ(m.element_mpz(3, 2), 1.0f);

    // Members.
    EXPECT_EQ(m.member_group(2), 2);              // -2 in the file
    EXPECT_EQ(m.member_group(3), 1);              // 0 in the file
    EXPECT_EQ(m.member_group_max, 15);
    EXPECT_NEAR(m.member_rigid_ratio(1, 1), 30.0f / 300.0f, 1e-6);   // element 1's defaults
    EXPECT_NEAR(m.member_rigid_ratio(2, 1), 40.0f / 300.0f, 1e-6);
    // The clear length is what the two rigid ends leave: 300 - 30 - 40 = 230.
    EXPECT_FLOAT_EQ(m.member_clear_length(1, 1), 230.0f);
    // Member 3 runs from node 3 to the moved node 4, so its length comes from differences of 602
    // and 1, not from the 600 of the undisturbed frame.
    const float l3 = std::sqrt(602.0f * 602.0f + 1.0f);
    EXPECT_NEAR(m.member_rigid_ratio(1, 3), 20.0f / l3, 1e-6);       // its own (20, 0)
    // A middle node splits the element into two halves, each losing only the rigid end on its own
    // side: 20 at the first and 0 at the second.
    EXPECT_NEAR(m.member_clear_length(1, 3), l3 / 2 - 20, 1e-3);     // element with a middle
    EXPECT_NEAR(m.member_clear_length(2, 3), l3 / 2, 1e-3);
    // The nine entries are stored row by row with one local axis per column, so the first axis is
    // at 1, 4 and 7 and the second at 2, 5 and 8.
    EXPECT_NEAR(m.member_axis_matrix(9, 1), 0.0f, 1e-6);             // column 1 of a rising column:
    EXPECT_NEAR(m.member_axis_matrix(7, 1), 1.0f, 1e-6);             // (0, 0, 1)
    EXPECT_NEAR(m.member_axis_matrix(8, 3), 1.0f, 1e-5);             // rolled 90: local y up

    // Fibre sections.
    ASSERT_EQ(d.fibre_error, 0);
    ASSERT_EQ(m.fibre_sections.size(), 2u);
    EXPECT_EQ(m.fibre_sections[0][0], 1.0f);      // one part
    EXPECT_EQ(m.fibre_sections[0][1], 3.0f);      // H
    EXPECT_EQ(m.fibre_sections[0][6], 40.0f);
    EXPECT_EQ(m.fibre_sections[1][3], 21.63f);
    EXPECT_EQ(m.fibre_extra[1][19], 20.0f);       // the second header line

    // Information file: node flags, sections, floor, wall, opening.
    EXPECT_EQ(m.node_display_flag(3), 0);
    EXPECT_EQ(m.node_display_flag(4), 1);
    ASSERT_EQ(m.member_sections.size(), 4u);      // E + 1
    EXPECT_EQ(m.member_sections[0].shape, 3);
    EXPECT_FLOAT_EQ(m.member_sections[0].word(12), 40.0f);
    EXPECT_FLOAT_EQ(m.member_sections[0].word(11), 20.0f);
    EXPECT_FLOAT_EQ(m.member_sections[0].word(13), 0.8f);
    EXPECT_FLOAT_EQ(m.member_sections[0].word(14), 1.3f);
    EXPECT_EQ(m.member_sections[1].shape, 1);
    // This table holds 216.3 where the second fibre section above holds 21.63, so values cannot be
    // carried between the two without a factor of ten.
    EXPECT_FLOAT_EQ(m.member_sections[1].word(9), 216.3f);
    EXPECT_EQ(m.member_sections[1].word(10), 1.0f);
    ASSERT_EQ(m.floors.size(), 1u);
    EXPECT_EQ(m.floors[0].count, 4);
    EXPECT_EQ(m.floors[0].element, 3);
    EXPECT_EQ(m.floors[0].level, 10.0f);
    EXPECT_EQ(m.floors[0].thickness, 15.0f);
    EXPECT_EQ(m.floors[0].drawn, 1);
    // The nodes follow the floor's outline, which is why 4 comes before 3; in numerical order the
    // outline would cross itself.
    EXPECT_EQ(m.floor_nodes, (std::vector<std::int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(m.element_display(1, 3), 2);        // the floor's member
    EXPECT_EQ(m.element_display(1, 4), 1);        // the wall
    // Words 2 to 5 hold the wall's corner nodes, here simply 1 to 4.
    for (std::size_t w = 2; w <= 5; ++w) EXPECT_EQ(m.element_display(w, 4), static_cast<std::int32_t>(w - 1));
    EXPECT_EQ(m.element_display(6, 4), 1);        // its opening index
    ASSERT_EQ(m.panels.size(), 1u);
    EXPECT_EQ(m.panels[0].ints, (std::array<std::int32_t, 3>{1, 1, 1}));
    EXPECT_EQ(m.panels[0].reals[0], 600.0f);
    ASSERT_EQ(m.panel_geometry.size(), 1u);
    EXPECT_EQ(m.panel_geometry[0][2], 200.0f);

    // Special sections.
    EXPECT_EQ(m.counts.special_count, 1);
    // One entry more than special_count, just as member_sections has one more than the elements.
    ASSERT_EQ(m.special_headers.size(), 2u);
    EXPECT_EQ(m.special_headers[0].present, 1);
    EXPECT_EQ(m.special_headers[0].dimension_count(), 2);
    EXPECT_EQ(m.special_headers[0].part_count(), 1);
    EXPECT_EQ(std::string(text::rtrim(m.special_headers[0].name)), "Box of W1 by W2");
    EXPECT_EQ(std::string(text::rtrim(m.special_texts[0])), "Note");
    EXPECT_EQ(m.special_parts[0].head, (std::array<std::int32_t, 2>{7, 8}));
    EXPECT_EQ(m.special_parts[0].index_z[0], 2);
    // The size is four per part but at least 36, so a single part gives 36 and not 4.
    EXPECT_EQ(m.counts.special_buffer_size, 36);

    // The display log was opened in the case folder and names the files.
    const std::string log = testkit::read_file(dir / "DAMMY.dat");
    EXPECT_NE(log.find("--  Now this file was opened."), std::string::npos);
}

TEST(DisplayModelLoad, WaveAndMassOfThePortal)
{
    const auto dir = testkit::scratch();
    Loaded d;
    load(dfix::write_portal(dir), d);
    int n = -1, status = -1;
    float dt = 0;
    std::string title;
    const std::array<std::int32_t, 3> flags{d.waves[0], d.waves[1], d.waves[2]};
    READ_WAVE_HEADER(d.c, 1, n, dt, flags, status, title);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(n, 5);
    EXPECT_FLOAT_EQ(dt, 0.01f);
    EXPECT_EQ(title, text::fixed("El Centro NS (five samples)", 76));
    // Three leading places and five samples. The preset 9 shows that the reader also writes the
    // leading zeros.
    std::vector<float> curve(3 + 5, 9.0f);
    int open_error = -1;
    READ_WAVE_NORMALISED(d.c, status, 1, Vec1<float>(curve.data(), curve.size()), 8, 3, dt, open_error);
    ASSERT_EQ(status, 0);
    // Samples are divided by the largest absolute value with the sign kept, so the peak becomes -1
    // and the rest lie within -1 to 1.
    EXPECT_EQ(curve, (std::vector<float>{0, 0, 0, 0.05f, -1, 0.25f, 0, 0.5f}));
    READ_WAVE_HEADER(d.c, 2, n, dt, flags, status, title);
    // Wave 2 has flag 0 after loading, so its header is refused.
    EXPECT_EQ(status, 1);

    // Eight places for four nodes, two for each. They start at 7 so that the zeros expected below
    // must have been written by the reader.
    std::vector<std::int32_t> mass(8, 7);
    READ_MASS_NODE_FLAGS(d.c, 4, Vec1<std::int32_t>(mass.data(), mass.size()), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mass, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 0, 0, 0}));
}

TEST(DisplayModelLoad, SingleTwoNodeMember)
{
    const auto dir = testkit::scratch();
    Loaded d;
    load(dfix::write_single(dir), d);
    const DisplayModel& m = d.model;
    EXPECT_EQ(d.title, std::string(56, '\0'));    // no title record
    EXPECT_EQ(m.rotation_count, 0);               // a counts line of five values
    EXPECT_EQ(m.node_xyz(1, 2), 300.0f);          // no perscl: no centring
    // The member spans 300 and 400 with length 500, which gives the direction cosines 0.6 and 0.8.
    EXPECT_NEAR(m.member_axis_matrix(1, 1), 0.6f, 1e-6);
    EXPECT_NEAR(m.member_axis_matrix(4, 1), 0.8f, 1e-6);
    EXPECT_NEAR(m.member_rigid_ratio(1, 1), 0.1f, 1e-6);
    // A rigid ratio of 0.1 on a length of 500 takes away 50 and leaves 450.
    EXPECT_FLOAT_EQ(m.member_clear_length(2, 1), 450.0f);
    EXPECT_EQ(m.element_np(1, 1), 100.0f);
    EXPECT_TRUE(m.floors.empty());
    EXPECT_TRUE(m.fibre_sections.empty());
    EXPECT_EQ(m.node_display_flag(1), 1);
    EXPECT_EQ(m.counts.special_count, 0);
    EXPECT_EQ(d.scale, 0.0f);                     // perscl absent: nothing written
}
