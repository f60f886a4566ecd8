// Dialog 143's decisions: list texts, the delay checks and changes, the
// selection a double click reads back from the shown texts, and the round
// trip between the limit file's tables and the dialog's rows.
#include <gtest/gtest.h>

#include "dynsolve/app/logic/control_limits_dialog.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"

namespace {

using namespace dyn::app;

TEST(ControlLimitsDialog, RowTextsNameKnownKindsAndDelayTypes)
{
    LimitController c{2, 3, 4, 1, 0.02f, 12.0f};
    // The row index counts from 0 and the list from 1, so index 0 shows as 1. The delay type comes
    // before the step count in the list, although the struct holds the steps first: 4, 1 becomes
    // "連続型", "4".
    EXPECT_EQ(controller_row_texts(0, c),
              (std::vector<std::string>{"         1", "SA免震", "3", "連続型", "4", " 0.02000", "   12.00"}));
    // Kinds and delay types outside the names show their numbers.
    c.kind = 9;
    c.delay_type = 7;
    EXPECT_EQ(controller_row_texts(4, c)[1], "9");
    EXPECT_EQ(controller_row_texts(4, c)[3], "7");
    EXPECT_EQ(controller_kind_text(0), "不定");
    EXPECT_EQ(controller_kind_text(4), "連結制振");
    EXPECT_EQ(delay_type_text(5), "5");
    // The limit is shown with one decimal, so 150.04 appears as 150.0.
    EXPECT_EQ(actuator_row_texts(2, {1, 2, 5, 8, 150.04f}),
              (std::vector<std::string>{"       3", "1", "2", "5", "8", "    150.0"}));
}

TEST(ControlLimitsDialog, DelayChecksAndChanges)
{
    struct Case { int32_t type, steps; bool refused; };
    // Type 0 passes with or without steps, types 1 and 2 need at least one step, and a type
    // outside 0 to 2 is refused even when steps are given.
    const Case cases[] = {{0, 0, false}, {0, 5, false}, {1, 3, false}, {2, 1, false},
                          {1, 0, true},  {2, 0, true},  {3, 2, true},  {-1, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.steps);
        // An empty text from delay_check means the pair is accepted; otherwise the text is the
        // message to show.
        EXPECT_EQ(!delay_check(c.type, c.steps).empty(), c.refused);
    }
    EXPECT_NE(delay_check(1, 0).find("遅延ステップ数がゼロ"), std::string::npos);
    EXPECT_NE(delay_check(3, 1).find("2:ステップ型遅延"), std::string::npos);

    LimitController c{1, 2, 0, 0, 0.0f, 0.0f};
    // The delay time is derived from the steps and the time step: 4 steps of 0.01 s give 0.04 s.
    // The loss time is stored as given, hence the exact comparison below.
    set_delay(c, 2, 4, 3.5f, 0.01f);
    EXPECT_EQ(c.delay_steps, 4);
    EXPECT_EQ(c.delay_type, 2);
    EXPECT_FLOAT_EQ(c.delay_time, 0.04f);
    EXPECT_EQ(c.loss_time, 3.5f);
    // Type 0 with any step count clears the delay, still sets the loss time.
    set_delay(c, 0, 9, 7.0f, 0.01f);
    EXPECT_EQ(c.delay_steps, 0);
    EXPECT_EQ(c.delay_type, 0);
    EXPECT_EQ(c.delay_time, 0.0f);
    EXPECT_EQ(c.loss_time, 7.0f);
}

TEST(ControlLimitsDialog, DoubleClickReadsTheShownValues)
{
    const std::vector<LimitController> rows{{1, 1, 0, 0, 0.0f, 0.0f}, {2, 2, 6, 2, 0.06f, 12.346f}};
    LimitSelection s;
    // Row 1 is a zero-based index, so the controller number becomes 2.
    choose_controller(s, rows, 1);
    EXPECT_EQ(s.controller_row, 1);
    EXPECT_EQ(s.controller_number, 2);
    EXPECT_EQ(s.delay_steps, 6);
    EXPECT_EQ(s.delay_type, 2);
    // The row holds 12.346, but the selection is read back from the two-decimal text and gets
    // 12.35.
    EXPECT_FLOAT_EQ(s.loss_time, 12.35f);   // rounded as the list shows it
    // A click beside the rows keeps the selection.
    choose_controller(s, rows, 2);
    // With two rows, index 2 is just past the end and -1 lies before the start; both must leave
    // row 1 selected.
    choose_controller(s, rows, -1);
    EXPECT_EQ(s.controller_row, 1);

    const std::vector<LimitActuator> acts{{1, 1, 3, 4, 0.0f}, {2, 1, 5, 6, 99.96f}};
    choose_actuator(s, acts, 1);
    EXPECT_EQ(s.actuator_row, 1);
    EXPECT_EQ(s.serial, 2);
    EXPECT_EQ(s.actuator_controller, 2);
    EXPECT_EQ(s.actuator_number, 1);
    // The one-decimal text of 99.96 is 100.0, and that is the value the selection takes.
    EXPECT_FLOAT_EQ(s.limit, 100.0f);
}

TEST(ControlLimitsDialog, FileTablesToRowsAndBack)
{
    dyn::Table2<int32_t> records;
    records.allocate(3, 2);
    // Each record holds kind, delay steps and delay type. The second one, with 3 steps at 0.01 s,
    // must come out with a delay time of 0.03 s.
    const int32_t r[2][3] = {{1, 0, 0}, {2, 3, 1}};
    // Table2 is indexed from 1, word first and record second, while the plain array counts from 0.
    for (std::size_t c = 1; c <= 2; ++c)
        for (std::size_t w = 1; w <= 3; ++w) records(w, c) = r[c - 1][w - 1];
    const std::vector<float> loss{0.0f, 4.0f};
    // The limits are one flat run over the actuators of all controllers; only the first three of
    // the 200 slots are in use here.
    std::vector<float> limits(200, 0.0f);
    limits[0] = 10.0f;
    limits[1] = 20.0f;
    limits[2] = 30.0f;
    std::vector<LimitController> controllers;
    std::vector<LimitActuator> actuators;
    // The counts {1, 2} split the three actuators: the first belongs to controller 1, the next two
    // to controller 2. The third is therefore number 2 of controller 2, with nodes 5 and 6 and
    // limit 30.
    limits_to_rows(records, loss, limits, {1, 2}, {{1, 2}, {3, 4}, {5, 6}}, 0.01f, controllers, actuators);
    ASSERT_EQ(controllers.size(), 2u);
    ASSERT_EQ(actuators.size(), 3u);
    EXPECT_EQ(controllers[1].kind, 2);
    EXPECT_FLOAT_EQ(controllers[1].delay_time, 0.03f);
    EXPECT_EQ(controllers[1].loss_time, 4.0f);
    EXPECT_EQ(actuators[2].controller, 2);
    EXPECT_EQ(actuators[2].number, 2);
    EXPECT_EQ(actuators[2].i_node, 5);
    EXPECT_EQ(actuators[2].limit, 30.0f);

    // Unchanged rows give the caller's tables back.
    dyn::Table2<int32_t> back;
    // The limits start as a full copy, so the comparison also covers the slots beyond the three
    // actuators.
    std::vector<float> back_loss, back_limits = limits;
    rows_to_limits(controllers, actuators, back, back_loss, back_limits);
    EXPECT_EQ(back.v, records.v);
    EXPECT_EQ(back_loss, loss);
    EXPECT_EQ(back_limits, limits);
    // A batch force reaches every actuator's slot.
    for (LimitActuator& a : actuators) a.limit = 55.0f;
    rows_to_limits(controllers, actuators, back, back_loss, back_limits);
    EXPECT_EQ(back_limits[0], 55.0f);
    EXPECT_EQ(back_limits[2], 55.0f);
    // Slot 3 is the first one without an actuator, so the batch value must not reach it.
    EXPECT_EQ(back_limits[3], 0.0f);
}

// No limit file yet: zero limits with the controllers' kinds and the
// actuators' end nodes; what is saved is what the next load reads.
TEST(ControlLimitsDialog, TheCaseLimitFileRoundTrip)
{
    fixture::reset_all();
    const std::filesystem::path dir = testkit::scratch();
    actfix::control_case(dir);
    dyn::disp::DisplayModel model;
    model.node_count = 4;
    // Member 1 is the structure's own; the three actuators follow as display members 2 to 4, which
    // is where their end nodes are set.
    model.member_count = 1;
    model.display_member_count = 4;
    model.allocate();
    const int32_t ends[3][2] = {{1, 2}, {2, 3}, {3, 4}};
    for (int32_t k = 0; k < 3; ++k) {
        model.member_nodes(1, 2 + k) = ends[k][0];
        model.member_nodes(2, 2 + k) = ends[k][1];
    }
    // The actuator counts, 1 and 2, add up to the three members appended above. The first word of
    // each setting is the kind expected in the rows.
    std::vector<dyn::DisplayController> controllers(2);
    controllers[0].setting = {1, 0, 1, 0};
    controllers[0].actuators = 1;
    controllers[1].setting = {2, 1, 1, 0};
    controllers[1].actuators = 2;
    std::vector<LimitController> rows;
    std::vector<LimitActuator> acts;
    // A result of 1 means that no limit file was found; the rows are filled all the same. Once the
    // file has been saved, the same call returns 0.
    EXPECT_EQ(load_limit_rows(model, controllers, 0.01f, rows, acts), 1);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(rows[1].kind, 2);
    EXPECT_EQ(rows[1].actuators, 2);
    // The third actuator is display member 4, which joins nodes 3 and 4.
    EXPECT_EQ(acts[2].i_node, 3);
    EXPECT_EQ(acts[2].j_node, 4);
    EXPECT_EQ(acts[2].limit, 0.0f);

    // Only the second controller and the last two actuators are changed, so the reload can also
    // show that the untouched rows keep their zeros.
    set_delay(rows[1], 2, 5, 2.5f, 0.01f);
    acts[1].limit = 40.0f;
    acts[2].limit = 60.0f;
    ASSERT_EQ(save_limit_rows(rows, acts, 0.01), 0);
    std::vector<LimitController> again;
    std::vector<LimitActuator> acts_again;
    ASSERT_EQ(load_limit_rows(model, controllers, 0.01f, again, acts_again), 0);
    EXPECT_EQ(again[1].delay_steps, 5);
    EXPECT_EQ(again[1].delay_type, 2);
    EXPECT_EQ(again[1].loss_time, 2.5f);
    EXPECT_EQ(again[0].delay_steps, 0);
    EXPECT_EQ(acts_again[0].limit, 0.0f);
    EXPECT_EQ(acts_again[1].limit, 40.0f);
    EXPECT_EQ(acts_again[2].limit, 60.0f);
}

}  // namespace
