/*
 * Checks how the static solver fills its control record and model type table. One helper sets the
 * control record from fixed arguments, and the tests compare the stored values and the log echo
 * with them.
 */
#include "structure/model/static_records.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct StaticRecords : StatTest {};

namespace {

void set_control(statsolve::ControlRecord& c, int type, int load_point3)
{
    // The arguments are positional. Several are distinctive so that a shifted one shows up: 2.5
    // returns as `amp_imperfection`, 1e-4 as `r_eps`, 50.0 as `collapse_maxdisp`.
    statsolve::SET_CONTROL_STATIC(c, type, 1, 2.5, 0, 0, 30, 20, 10, 1, 0, load_point3, 50.0, 2, 1e-4, 25, 1,
                                  0.3, 2, 0.05, 1, 1, 1, 0.8, 1, 1, 0, 1, 0, 1, 1);
}

}  // namespace

TEST_F(StaticRecords, AnalysisTypeMapsToTheElementCodesAndThirdLoadCaseIsOff)
{
    struct Row { int type, code; };
    // Types 1 to 4 become 7 to 10, while 5 stays 5.
    for (const Row r : {Row{1, 7}, Row{2, 8}, Row{3, 9}, Row{4, 10}, Row{5, 5}}) {
        statsolve::ControlRecord c;
        set_control(c, r.type, 1);
        EXPECT_EQ(c.type_analysis, r.code) << r.type;
        // The caller passed 1; the setter stores 0.
        EXPECT_EQ(c.load_point(3), 0);
    }
}

TEST_F(StaticRecords, ControlEchoListsEveryEchoedMemberInOrder)
{
    LogCapture log(scratch());
    statsolve::ControlRecord c;
    set_control(c, 3, 1);
    const std::string text = log.text();
    const auto lines = lines_of(text);
    // Two lines and the heading come first, so the 25 echoed members occupy indices 3 to 27.
    ASSERT_EQ(lines.size(), 3u + 25u);
    EXPECT_EQ(lines[2], " 構造体：Control ");
    auto label = [](const char* s) { return text::fixed(s, 26); };
    EXPECT_EQ(lines[3] + "\n", list_line(label("type_analysis"), 9));
    EXPECT_EQ(lines[7] + "\n", list_line(label("amp_imperfection"), 2.5));
    EXPECT_EQ(lines[14] + "\n", list_line(label("load_point(3)"), 0));
    EXPECT_EQ(lines[16] + "\n", list_line(label("Control.r_eps"), 1e-4));
    // This label has 27 characters, one more than the width of 26, so it is compared unpadded.
    EXPECT_EQ(lines[23] + "\n", list_line(std::string("Control.concrete_stress_out"), 1));
    EXPECT_EQ(lines[27] + "\n", list_line(label("Control.shear_bane"), 1));
    EXPECT_EQ(c.collapse_maxdisp, 50.0);   // stored, not echoed
    EXPECT_EQ(c.increment_limit, 0.8);
}

TEST_F(StaticRecords, ModelTypeTableDefaults)
{
    statsolve::ModelTypeTableRecord t;
    t.n_isolator_spring = 4;
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(t);
    struct Row { int slot, type, subs, damping; };
    // Types 13 and 33 have 5 segments here, against 3 in the dynamic table.
    const Row rows[] = {{1, 1, 1, 0}, {6, 6, 1, 1}, {9, 9, 1, 1}, {10, 0, 0, 0}, {13, 21, 6, 0},
                        {18, 13, 5, 0}, {19, 33, 5, 0}, {21, 41, 1, 0}, {50, 1001, 1, 0}, {51, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(t.model_type(r.slot), r.type);
        EXPECT_EQ(t.segment_count(r.slot), r.subs);
        EXPECT_EQ(t.coupled_damping(r.slot), r.damping);
    }
    EXPECT_EQ(t.n_slot, 100);
    // Unlike the dynamic defaults, these clear the isolator count.
    EXPECT_EQ(t.n_isolator_spring, 0);
}
