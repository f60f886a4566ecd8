// The start-up load on case folders the test writes: the load-step plan of
// the static control data, the arbitrary models' layout, the display
// model's sections, the fibre-stress layout of composite sections, the
// static loads, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "data_fixture.h"
#include "statview/shell/static_loads.h"
#include "statview/solid/solid_scenes.h"

namespace {

using namespace datafix;

TEST_F(DataCase, LoadStepPlanTruncatesEveryStageOnItsOwn)
{
    struct Row {
        int interval;   // as written; below 1 the file is refused and 1 taken
        std::vector<LoadStage> loads;
        std::vector<DispStage> disps;
        int load_records, disp_records;
    };
    const Row rows[] = {
        {3, {{10, 1.0}, {5, 1.0}}, {}, 4, 0},        // 3 + 1, not 15 / 3
        {3, {{7, 1.0}, {7, 1.0}}, {}, 4, 0},         // 2 + 2, not 14 / 3
        {1, {}, {}, 0, 0},                           // no stage
        {0, {{10, 1.0}}, {}, 10, 0},                 // no interval: every step
        // Five displacement stages: the fifth from integer 34.
        {2, {{4, 1.0}}, {{4, 2, 1, 1.0}, {4, 2, 1, 1.0}, {4, 2, 1, 1.0}, {4, 2, 1, 1.0}, {7, 2, 1, 1.0}}, 2, 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "interval " << r.interval << " loads " << r.loads.size());
        statfix::reset_all();
        dir = scratch();
        c.interval = r.interval;
        c.loads = r.loads;
        c.disps = r.disps;
        write();
        statview::StatStartup s = load();
        ASSERT_EQ(s.status, 0) << (s.messages.empty() ? "" : s.messages.front());
        EXPECT_EQ(s.m.output_interval, std::max(r.interval, 1));
        EXPECT_EQ(s.m.n_load_records, r.load_records);
        EXPECT_EQ(s.m.n_disp_records, r.disp_records);
        EXPECT_EQ(s.m.n_result_steps, r.load_records + r.disp_records);
        EXPECT_FLOAT_EQ(s.m.n_result_steps_real, static_cast<float>(r.load_records + r.disp_records));
        recio::close_all();
    }
}

TEST_F(DataCase, MoreLoadStagesThanTheFileHoldsAreRefused)
{
    c.loads.assign(13, {10, 1.0});
    write();
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.m.n_result_steps, 0);
}

// Model 51 of four parts: codes a, b, c, d = 2, 3, 4, 5 at positions 1 to
// 4, of lengths 0.1, 0.2, 0.3 and 0.4 of the member.
const char* const FOUR_PART_MODEL =
    "1\nfour parts\n1 51\nfour\n51 4\n2 3 4 5\n0.1 0.2 0.3 0.4\n"
    "-1 -2 -3 -4 -5 -6\n1 1 1 1 1 1\n2 2 2 2 2 2\n3 3 3 3 3 3\n-7 -8 -9 -10 -11 -12\n"
    "1 2 3 4\n0 0 0 0 0 0\n";

// The positions move the second behind the last; the part lengths stay
// with the model, so that the solid pictures place a model's springs and
// fibre parts where the file puts them, not all at the member's first end.
TEST_F(DataCase, ArbitraryModelsKeepPartLengthsAndMoveTheSecondPositionBehindTheLast)
{
    write_file(dir / "scom.dat", FOUR_PART_MODEL);
    c.extra.push_back({"Scom_M", "scom.dat"});
    write();
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    const auto& row = s.m.arb_model_positions[0];
    EXPECT_EQ(row[0], 2);
    EXPECT_EQ(row[1], 4);
    EXPECT_EQ(row[2], 5);
    EXPECT_EQ(row[3], 3);
    EXPECT_EQ(s.m.ARB_PATTERN[0], 2);   // four section points
    EXPECT_EQ(s.m.ARB_PATTERN[1], 1);
    const float lengths[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.0f};
    for (std::size_t j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(s.m.arb_part_lengths[0][j], lengths[j]) << j;
    EXPECT_FLOAT_EQ(s.m.arb_part_lengths[1][0], 0.0f);   // model 52 is not in the file
    const statview::StaticSolidTables tables = statview::solid_tables_of(s.m);
    const dynview::SolidModelSource source = statview::solid_source_of(s.m, tables);
    ASSERT_EQ(source.arbitrary_lengths.size(), std::size_t(statview::ARB_MODEL_ROWS) * statview::ARB_MODEL_PARTS);
    EXPECT_FLOAT_EQ(source.arbitrary_lengths[2], 0.3f);
}

TEST_F(DataCase, CompositeSectionsTakeSteelOrEveryFibre)
{
    // Kind 5, 40 fibres of which 8 steel, at both members' first section.
    struct Row { int concrete; std::int32_t second_first, first_concrete, total; };
    const Row rows[] = {
        {0, 8, 0, 16},    // steel only: word 2 stays at word 1
        {1, 40, 32, 80},  // every fibre: the concrete share moves word 2 by 32
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "concrete_stress_out " << r.concrete);
        statfix::reset_all();
        dir = scratch();
        write_file(dir / "fiberm.dat", section_file(5, 40, 8));
        c.structure = line_frame(11, "0 0 0 0 1 0");
        c.extra = {{"fiberm", "fiberm.dat"}};
        c.soutcl_items = {{23, r.concrete}};
        write();
        statview::StatStartup s = load();
        ASSERT_EQ(s.status, 0);
        EXPECT_EQ(s.m.concrete_stress_out, r.concrete);
        ASSERT_EQ(s.m.n_fiber_section, 1);
        ASSERT_EQ(s.m.n_fiber, 40);
        EXPECT_FLOAT_EQ(s.m.FL_fiber_danmen(1, 1), 40.0f);   // the fibre count
        EXPECT_FLOAT_EQ(s.m.FL_fiber_danmen(2, 1), 5.0f);    // H1, the kind
        EXPECT_FLOAT_EQ(s.m.FL_fiber_yz(2, 3), 3.0f);        // F2 of fibre 3
        EXPECT_FLOAT_EQ(s.m.FL_fiber_ref(1, 3), 2.4f);       // |F6| of code 1
        EXPECT_EQ(s.m.FL_steel_st_1(1, 1), 0);
        EXPECT_EQ(s.m.FL_steel_st_1(2, 1), r.first_concrete);
        EXPECT_EQ(s.m.FL_steel_st_1(4, 1), 1);
        EXPECT_EQ(s.m.FL_steel_st_1(1, 2), r.second_first);
        EXPECT_EQ(s.m.n_fiber_values, r.total);
        recio::close_all();
    }
}

// The section window colours a fibre by its stress over the fibre's
// references: an isolator spring (codes 41 to 50) is measured against its
// q4, every code without a rule of its own against q6.
TEST_F(DataCase, IsolatorSpringsAreColouredAgainstTheirFourthValue)
{
    struct Row { int code; float tension, compression; };
    const Row rows[] = {
        {41, 3.5f, 3.5f}, {45, 3.5f, 3.5f}, {50, 3.5f, 3.5f},   // |q4|
        {40, 2.4f, 2.4f}, {1, 2.4f, 2.4f},                      // |q6|
        {11, 3.5f, 3.5f},                                       // |q4|, as before
    };
    std::ostringstream f;
    f << "1\n1 " << std::size(rows) << " 1 0 0 0 0";
    for (int k = 6; k <= 20; ++k) f << " 0";
    f << "\n";
    int n = 0;
    for (const Row& r : rows) f << ++n << " " << r.code << " 1.0 0.5 -0.5 -3.5 205 -2.4 7880 0 0\n";
    write_file(dir / "fiberm.dat", f.str());
    c.extra = {{"fiberm", "fiberm.dat"}};
    write();
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    ASSERT_EQ(s.m.n_fiber, int(std::size(rows)));
    for (std::size_t k = 1; k <= std::size(rows); ++k) {
        SCOPED_TRACE(testing::Message() << "code " << rows[k - 1].code);
        EXPECT_FLOAT_EQ(s.m.FL_fiber_ref(1, k), rows[k - 1].tension);
        EXPECT_FLOAT_EQ(s.m.FL_fiber_ref(2, k), rows[k - 1].compression);
    }
}

TEST_F(DataCase, MemberWithoutOutputTakesNoRoomButKeepsItsCompositeFlag)
{
    write_file(dir / "fiberm.dat", section_file(5, 40, 8));
    c.structure = line_frame(11, "0 0 0 0 1 0", 1);
    c.extra = {{"fiberm", "fiberm.dat"}};
    write();
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.m.n_fiber_values, 0);
    EXPECT_EQ(s.m.FL_steel_st_1(1, 2), 0);
    EXPECT_EQ(s.m.FL_steel_st_1(4, 1), 1);
}

TEST_F(DataCase, DisplaySectionIsTheLastOfTheSubRecord)
{
    c.structure = line_frame(11, "0 0 0 0 5 9");
    write();
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    const auto& md = s.m.model;
    EXPECT_EQ(md.section_refs(1, 1), 5);
    EXPECT_EQ(md.section_refs(2, 1), 9);
    EXPECT_EQ(md.element_section_no(1), 9);
    EXPECT_EQ(md.element_model_type(1), 11);
    EXPECT_EQ(md.member_element(2), 1);
    EXPECT_FLOAT_EQ(md.member_length(2), 100.0f);
}

TEST_F(DataCase, CaseWithoutHandOffFileLoadsNothing)
{
    statview::StatStartup s = statview::load_startup_case((dir / "missing.xxx").string());
    EXPECT_EQ(s.status, 1);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.m.model.node_count, 0);
}

// A damaged copy of the pushover example: a case Statview cannot find is
// said once at the start, what is missing first and then the file and
// what is wrong; nothing is loaded, and the end writes nothing and says
// nothing more.
TEST_F(DataCase, ACaseThatCannotBeFoundIsSaidWithItsFileOnce)
{
    const fs::path copy = dir / "pushover", ctl = copy / "pushover.ctl", handoff = copy / "vardosys.xxx";
    std::string field = ctl.string();
    field.resize(550, ' ');
    struct Row {
        const char* what;
        std::string handoff_text;
        bool remove_ctl, cut_ctl;
        const char* heading;
        std::string names;
    };
    const Row rows[] = {
        {"an empty hand-off file", "", false, false, "The hand-off file cannot be read:\n",
         handoff.string() + ": the hand-off file is empty"},
        {"a blank path", "       1\n" + std::string(550, ' ') + "\n", false, false,
         "The hand-off file cannot be read:\n", handoff.string() + ": record 2 names no case control file"},
        {"no case control file", "       1\n" + field + "\n", true, false,
         " エラー：コントロールファイルが存在しません。\n", ctl.string()},
        {"a cut case control file", "       1\n" + field + "\n", false, true,
         "The case control file cannot be read:\n", ctl.string() + ": the count line says"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "pushover"))
            fs::copy_file(e.path(), copy / e.path().filename());
        if (r.remove_ctl) fs::remove(ctl);
        const std::string before = read_file(ctl);
        if (r.cut_ctl) write_file(ctl, before.substr(0, before.size() / 2));
        const std::string kept = read_file(ctl);
        write_file(handoff, r.handoff_text);
        statview::StatStartup s = statview::load_startup_case(handoff.string());
        EXPECT_EQ(s.status, 1);
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].rfind(r.heading, 0), 0u) << s.messages[0];
        EXPECT_NE(s.messages[0].find(r.names), std::string::npos) << s.messages[0];
        EXPECT_EQ(s.m.model.node_count, 0);
        int status = -1;
        std::string message = "unset";
        statview::close_startup_case(s, status, message);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(message, "");
        EXPECT_EQ(read_file(ctl), kept);
    }
}

TEST_F(DataCase, LargestStaticLoadComponent)
{
    struct Row { std::string file; int status; float largest; float y1; };
    const Row rows[] = {
        {"1\n2 0 -3 2 0 0 0\n", 0, 3.0f, 0.0f},            // (0, -3, 2) -> 3
        {"1\n1 0 0 0 0 0 0\n", 0, 1.0f, 0.0f},             // all zero -> 1
        {"2\n1 0 4.5 0 0 0 0\n3 1 0 0 0 0 0\n", 0, 4.5f, 4.5f},
        {"1\n9 1 0 0 0 0 0\n", -1, 0.0f, 0.0f},            // node 9 of 3: refused
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        statfix::reset_all();
        dir = scratch();
        c.sload1 = r.file;
        write();
        statview::StatStartup s = load();
        ASSERT_EQ(s.status, 0);
        std::vector<float> loads;
        int status = 99;
        float largest = 0.0f;
        statview::READ_STATIC_LOAD_VECTORS(1, s.m.model.node_count, loads, status, largest);
        EXPECT_EQ(status, r.status);
        if (status != 0) continue;
        EXPECT_FLOAT_EQ(largest, r.largest);
        ASSERT_EQ(loads.size(), 9u);
        EXPECT_FLOAT_EQ(loads[1], r.y1);
        recio::close_all();
    }
    // No "sload2" in the case.
    std::vector<float> loads;
    int status = 0;
    float largest = 0.0f;
    statview::READ_STATIC_LOAD_VECTORS(2, 3, loads, status, largest);
    EXPECT_EQ(status, -1);
}

}  // namespace
