// Actuator display members: the actuators and per-controller data read from
// a controller data file, and member orientations against the geometry of
// a few plain directions.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/actuator_display.h"
#include "structure/casefiles/case_files.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"
#include "platform/recio/recio.h"

namespace {

namespace fs = std::filesystem;

// A brace controller of two actuators with no gains: only its kind, ends
// and codes matter to the display.
actfix::Block two_actuator_block()
{
    actfix::Block a;
    a.kind = 3;
    a.reduced = {{1}};
    a.direction = {{1, 1}, {0, 0}, {0, 0}};
    a.state = {{0}, {0}};
    a.disp_gain = {{0}, {0}};
    a.vel_gain = a.disp_gain;
    a.sensors = {{2}, {1}, {1}};
    a.values = {0, 0};
    a.groups = a.serial = a.same = {0, 0};
    a.order = {1, 2};
    return a;
}

TEST(ActuatorDisplay, OrientationFromTheEndNodes)
{
    struct Case { std::array<float, 3> xj; float A, B; std::array<float, 3> first_row; };
    const Case cases[] = {
        {{0, 5, 0}, 90.0f, 0.0f, {0, 1, 0}},
        {{0, 0, 3}, 0.0f, -90.0f, {0, 0, 1}},   // rising: negative elevation
        {{0, 0, -3}, 0.0f, 90.0f, {0, 0, -1}},
        {{-2, 0, 0}, 180.0f, 0.0f, {-1, 0, 0}},
        {{3, 3, 0}, 45.0f, 0.0f, {0.70710678f, 0.70710678f, 0}},
        {{0, -4, 0}, -90.0f, 0.0f, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xj[0] << " " << c.xj[1] << " " << c.xj[2]);
        float A = 0, B = 0;
        std::array<float, 9> m{};
        dyn::MEMBER_ANGLES({0, 0, 0}, c.xj, A, B, m);
        EXPECT_NEAR(A, c.A, 1e-4f);
        EXPECT_NEAR(B, c.B, 1e-4f);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[std::size_t(3 * j)], c.first_row[std::size_t(j)], 2e-5f);
        // An orthonormal matrix: columns of unit length and orthogonal.
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                float dot = 0;
                for (int r = 0; r < 3; ++r) dot += m[std::size_t(3 * a + r)] * m[std::size_t(3 * b + r)];
                EXPECT_NEAR(dot, a == b ? 1.0f : 0.0f, 2e-5f);
            }
    }
}

TEST(ActuatorDisplay, ActuatorsOfEveryControllerInOrder)
{
    fixture::reset_all();
    const fs::path dir = testkit::scratch();
    actfix::control_case(dir);
    actfix::Block a = two_actuator_block();
    a.actuators = {{1, 2}, {2, 3}, {0, 0}};
    a.codes = {11, 12};
    actfix::Block b = a;
    b.kind = 2;
    b.law = 3;
    b.method_word = 2;
    b.delay_type = 1;   // evaluation-function code: the control mode is used
    b.target = 0.05;
    b.delay_time = 0.02;
    b.direction = {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    b.state = {{0}, {0}, {0}};
    b.disp_gain = b.vel_gain = {{0}, {0}, {0}};
    b.actuators = {{4, 5, 6}, {7, 8, 9}, {0, 0, 0}};
    b.values = {0, 0, 0};
    b.codes = {21, 22, 23};
    b.groups = b.serial = b.same = {0, 0, 0};
    b.order = {1, 2, 3};
    testkit::write_file(dir / "Act_in.dat", actfix::controller_file({a, b}));
    std::vector<dyn::DisplayController> controllers;
    std::vector<dyn::DisplayActuator> actuators;
    int32_t result = -1;
    dyn::READ_ACTUATORS_FOR_DISPLAY(controllers, actuators, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(controllers.size(), 2u);
    ASSERT_EQ(actuators.size(), 5u);
    EXPECT_EQ(controllers[0].setting, (std::array<int32_t, 4>{3, 0, 1, 0}));
    EXPECT_EQ(controllers[1].setting, (std::array<int32_t, 4>{2, 3, 2, 1}));
    EXPECT_EQ(controllers[1].target, 0.05f);
    EXPECT_EQ(controllers[1].delay_time, 0.02f);
    EXPECT_EQ(controllers[1].actuators, 3);
    const int32_t ends[5][3] = {{1, 2, 11}, {2, 3, 12}, {4, 7, 21}, {5, 8, 22}, {6, 9, 23}};
    for (std::size_t m = 0; m < 5; ++m) {
        EXPECT_EQ(actuators[m].i_node, ends[m][0]);
        EXPECT_EQ(actuators[m].j_node, ends[m][1]);
        EXPECT_EQ(actuators[m].code, ends[m][2]);
        EXPECT_EQ(actuators[m].kind_field, m < 2 ? 3.5f : 2.5f);
    }
    // The file gone: no actuator members.
    fs::remove(dir / "Act_in.dat");
    dyn::READ_ACTUATORS_FOR_DISPLAY(controllers, actuators, result);
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(actuators.empty());
}

// Two controllers with 2 and 3 actuators behind a structure of 40 members:
// the count pass asks for 45 display members, the fill pass puts the
// actuators at 41..45 in controller order with their nodes, codes, kinds
// and axes from the end nodes.
TEST(ActuatorDisplay, DisplayMembersFollowTheStructure)
{
    fixture::reset_all();
    const fs::path dir = testkit::scratch();
    actfix::control_case(dir);
    actfix::Block a = two_actuator_block();
    a.actuators = {{1, 1}, {2, 3}, {0, 0}};
    a.codes = {11, 12};
    a.delay_time = 0.01;
    actfix::Block b = a;
    b.kind = 1;
    b.direction = {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    b.state = {{0}, {0}, {0}};
    b.disp_gain = b.vel_gain = {{0}, {0}, {0}};
    b.actuators = {{1, 1, 4}, {4, 5, 1}, {0, 0, 0}};
    b.values = {0, 0, 0};
    b.codes = {21, 22, 23};
    b.groups = b.serial = b.same = {0, 0, 0};
    b.order = {1, 2, 3};
    testkit::write_file(dir / "Act_in.dat", actfix::controller_file({a, b}));

    dyn::disp::DisplayModel model;
    model.node_count = 5;
    model.member_count = 40;
    int32_t mode = 0, NC = -1, total = -1;
    std::vector<dyn::DisplayController> controllers;
    dyn::ADD_ACTUATOR_DISPLAY_MEMBERS(mode, 40, NC, total, model, controllers);
    EXPECT_EQ(total, 45);
    EXPECT_EQ(NC, 2);
    EXPECT_EQ(dyn::COUNT_ACTUATOR_MEMBERS(40), 45);
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers[0].actuators, 0);   // the fill pass gives the counts
    model.display_member_count = total;
    model.allocate();
    // Node 1 at the origin, 2 along +y, 3 straight above, 4 along -x, 5 at (1, 1, 0).
    const float xyz[5][3] = {{0, 0, 0}, {0, 5, 0}, {0, 0, 3}, {-2, 0, 0}, {1, 1, 0}};
    for (int n = 1; n <= 5; ++n)
        for (int d = 1; d <= 3; ++d) model.node_xyz(d, n) = xyz[n - 1][d - 1];
    model.member_group(1) = 7;
    mode = 5;
    dyn::ADD_ACTUATOR_DISPLAY_MEMBERS(mode, 40, NC, total, model, controllers);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(total, 45);
    EXPECT_EQ(controllers[0].actuators, 2);
    EXPECT_EQ(controllers[1].actuators, 3);
    EXPECT_EQ(controllers[0].delay_time, 0.01f);
    EXPECT_EQ(model.member_group(1), 7);   // structure members untouched
    struct Member { int i, j, code; float kind; std::array<float, 3> axis; };
    const float r = 0.70710678f;
    const Member expect[5] = {{1, 2, 11, 3.5f, {0, 1, 0}},  {1, 3, 12, 3.5f, {0, 0, 1}},
                              {1, 4, 21, 1.5f, {-1, 0, 0}}, {1, 5, 22, 1.5f, {r, r, 0}},
                              {4, 1, 23, 1.5f, {1, 0, 0}}};
    for (int k = 0; k < 5; ++k) {
        const int m = 41 + k;
        SCOPED_TRACE(m);
        EXPECT_EQ(model.member_nodes(1, m), expect[k].i);
        EXPECT_EQ(model.member_nodes(2, m), expect[k].j);
        EXPECT_EQ(model.member_element(m), 0);
        EXPECT_EQ(model.member_group(m), 1);
        EXPECT_EQ(model.member_device_code(m), expect[k].code);
        EXPECT_EQ(model.member_device_kind(m), expect[k].kind);
        // The member's own axis (local x) is the first column, words 1, 4, 7.
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(model.member_axis_matrix(1 + 3 * d, m), expect[k].axis[std::size_t(d)], 2e-5f);
    }

    // The count records read after positioning two records before the end.
    ASSERT_EQ(dyn::OPEN_ACT_IN_AT_END(dyn::KIND_ACT_IN, 15), 0);
    int32_t nc = 0;
    std::string line;
    ASSERT_TRUE(recio::try_read_line(15, line).ok());
    ASSERT_TRUE(recio::try_read_string(line, "*", nc).ok());
    EXPECT_EQ(nc, 2);
    recio::close(15);

    // Without the file: the structure alone.
    fs::remove(dir / "Act_in.dat");
    mode = 0;
    dyn::ADD_ACTUATOR_DISPLAY_MEMBERS(mode, 40, NC, total, model, controllers);
    EXPECT_EQ(total, 40);
    EXPECT_EQ(NC, 0);
    EXPECT_EQ(dyn::OPEN_ACT_IN_AT_END(dyn::KIND_ACT_IN, 15), 2);
}

}  // namespace
