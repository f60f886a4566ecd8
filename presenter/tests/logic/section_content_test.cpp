// The section window's content on a store built in the test: the loads
// copy the right stretch of the fibre history, the colour map lays out and
// colours each shape's cells by the stress scale's closed form, the prism
// of the arrows is as deep as half the section, the curves and the step
// cursor, the print offset, and the tables of section windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/section/section_content.h"
#include "presenter/section/section_windows.h"
#include "presenter/tests/logic/section_fixture.h"

namespace {

using namespace dynview;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

struct SectionContentTest : testing::Test {
    void SetUp() override { section_fixture::fill(store); }
    DynResultStore store;
};

TEST_F(SectionContentTest, SectionLoadCopiesTheMembersStretchOfEveryStep)
{
    // Each member has 12, 12, 8 and 8 fibres at each of its two ends, the
    // ends one after the other: member 2's j end starts at 12 + 12 + 12.
    struct Row {
        int member, position, fibres, first_column;
    };
    const Row rows[] = {{1, 0, 12, 0}, {1, 1, 12, 12}, {2, 1, 12, 36}, {3, 0, 8, 48}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "member " << r.member << " position " << r.position);
        SectionContent c;
        ASSERT_EQ(c.LoadSectionStress(store, r.member, r.position, SECTION_COLOUR_MAP, 0), 0);
        EXPECT_EQ(c.fibre_count, r.fibres);
        EXPECT_EQ(c.value_rows, section_fixture::STEPS);
        for (int k = 0; k < section_fixture::STEPS; ++k)
            for (int i = 0; i < r.fibres; ++i)
                ASSERT_FLOAT_EQ(c.values[std::size_t(k * r.fibres + i)], section_fixture::row_value(k, r.first_column + i))
                    << k << " " << i;
        EXPECT_EQ(c.centre_disp, std::vector<float>(3 * section_fixture::STEPS, 0.0f));
    }
    // The section model's record and fibre positions: the pipe's fibre 3 at
    // 90 degrees on the mid-wall radius 14.
    SectionContent pipe;
    ASSERT_EQ(pipe.LoadSectionStress(store, 3, 0, SECTION_COLOUR_MAP, 0), 0);
    EXPECT_FLOAT_EQ(pipe.shape[0], 1.0f);
    EXPECT_FLOAT_EQ(pipe.shape[2], 30.0f);
    EXPECT_NEAR(pipe.fibre_pos[3].h, 0.0f, 1e-5);
    EXPECT_NEAR(pipe.fibre_pos[3].v, 14.0f, 1e-5);
    EXPECT_FLOAT_EQ(pipe.limits[7][1], section_fixture::LIMIT);
}

TEST_F(SectionContentTest, RefusedLoads)
{
    SectionContent c;
    EXPECT_EQ(c.LoadSectionStress(store, 9, 0, SECTION_COLOUR_MAP, 0), -1);   // no such member
    ASSERT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_STRAIN, 5), 0);
    const std::vector<float> kept = c.values;
    EXPECT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_STRAIN, 0), -1);
    EXPECT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_STRAIN, 13), -1);   // F + 1
    EXPECT_EQ(c.values, kept);
    std::array<float, 20> shape{};
    std::vector<SectionPoint> pos;
    std::vector<StressLimits> limits;
    std::int32_t status = 0;
    READ_MEMBER_FIBRE_SECTION(store, 5, 0, {}, shape, pos, limits, status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(pos.empty());
}

TEST_F(SectionContentTest, FibreLoadGivesHistoryStrainsAndLargestValues)
{
    SectionContent c;
    ASSERT_EQ(c.LoadFibreStress(store, 1, 1, SECTION_STRESS_STRAIN, 2), 0);
    // Fibre 2 of member 1's j end is column 13: odd, negative.
    for (int k = 0; k < section_fixture::STEPS; ++k) {
        EXPECT_FLOAT_EQ(c.values[std::size_t(k)], section_fixture::row_value(k, 13));
        EXPECT_FLOAT_EQ(c.strains[std::size_t(k)], section_fixture::row_value(k, 13) / 200000.0f);
    }
    EXPECT_FLOAT_EQ(c.max_stress, 480.13f);
    EXPECT_FLOAT_EQ(c.end_time, 2.0f);   // 4 steps of 0.5 s
    EXPECT_FLOAT_EQ(c.inv_step_count, 0.25f);
}

TEST(SectionShapeDispatch, CodesRoundToTheirShapes)
{
    struct Row {
        float code, cover;
        int spring;
        SectionShape shape;
    };
    const Row rows[] = {
        {4.4f, 0, 0, SectionShape::rect},      {4.4f, 1, 0, SectionShape::rect_cover},
        {4.6f, 0, 0, SectionShape::circular},  {5.4f, 0, 0, SectionShape::circular},
        {100.6f, 0, 0, SectionShape::table},   {6, 0, 0, SectionShape::none},
        {0, 0, 0, SectionShape::none},         {3, 0, 1, SectionShape::spring},
        {1, 0, 0, SectionShape::pipe},         {2, 0, 0, SectionShape::box_tube},
        {3, 0, 0, SectionShape::h_shape},      {101, 0, 2, SectionShape::spring},
    };
    for (const Row& r : rows) {
        std::array<float, 20> s{};
        s[0] = r.code;
        s[7] = r.cover;
        EXPECT_EQ(section_shape(r.spring, s), r.shape) << r.code << " " << r.cover << " " << r.spring;
    }
}

TEST_F(SectionContentTest, ColourMapFitsTheRectangleAndColoursByTheStressScale)
{
    SectionContent c;
    ASSERT_EQ(c.LoadSectionStress(store, 4, 0, SECTION_COLOUR_MAP, 0), 0);
    RecordingCanvas screen;
    c.Draw(screen, 250, 140);
    // Half sizes 100 and 50, origin (125, 70); 60 deep fills the 100-pixel
    // plot height: 100 / 60 pixels a unit.
    EXPECT_EQ(c.half_width, 100);
    EXPECT_EQ(c.half_height, 50);
    EXPECT_EQ(c.origin_x, 125);
    EXPECT_EQ(c.origin_y, 70);
    EXPECT_FLOAT_EQ(c.picture_scale, 100.0f / 60.0f);
    EXPECT_EQ(screen.items[0].kind, Drawn::fill);
    EXPECT_EQ(screen.items[0].colour, ui::rgb(0, 20, 60));
    EXPECT_TRUE(screen.of(Drawn::polygon).empty());   // the full picture leaves the cells empty
    EXPECT_EQ(screen.of(Drawn::ellipse).size(), 4u);   // the bars
    EXPECT_EQ(screen.lines_in(ui::rgb(0, 0, 220)).size(), 16u);   // four cells of four sides

    // Step 2 (row 1): every stress beyond its limit of 235, dark blue for
    // tension, dark red for compression; step 1 (row 0): +-120.x of 235.
    RecordingCanvas step;
    c.DrawStepFrame(step, 250, 140, 2, 1.5f);
    const auto cells = step.of(Drawn::polygon);
    ASSERT_EQ(cells.size(), 8u);   // four cells, four bar dots
    EXPECT_EQ(cells[0].colour, ui::rgb(0, 0, 100));
    EXPECT_EQ(cells[1].colour, ui::rgb(100, 0, 0));
    // Cell 1 is the top-left quarter, (-20, 30) to (0, 0), at window
    // x = trunc(X s + 125), y = trunc(70 - Y s).
    const float s = 100.0f / 60.0f;
    const int xl = int(-20.0f * s + 125.0f), yt = int(70.0f - 30.0f * s);
    const ui::Point cell0[] = {{xl, yt}, {125, yt}, {125, 70}, {xl, 70}};
    ASSERT_EQ(cells[0].points.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(cells[0].points[k].x, cell0[k].x) << k;
        EXPECT_EQ(cells[0].points[k].y, cell0[k].y) << k;
    }
    const auto labels = step.of(Drawn::label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Time:[  1.50]sec.  ");
    EXPECT_EQ(labels[0].x1, 20);
    EXPECT_EQ(labels[0].y1, 120);
    RecordingCanvas first;
    c.DrawStepFrame(first, 250, 140, 1, 1.0f);
    // c = trunc(50 + 50 x 120 / 235) = 75: (505 - 375, 505 - 375, 255).
    EXPECT_EQ(first.of(Drawn::polygon)[0].colour, ui::rgb(130, 130, 255));
    // c = trunc(50 - 50 x 120.01 / 235) = 24: (255, 125, 125).
    EXPECT_EQ(first.of(Drawn::polygon)[1].colour, ui::rgb(255, 125, 125));
}

TEST_F(SectionContentTest, EveryShapePaintsOneCellAFibreAndNothingWithoutItsSwitchOrBeforeTheFirstStep)
{
    struct Row {
        int member;
        std::size_t polygons;
    };
    const Row rows[] = {{1, 12}, {2, 12}, {3, 8}, {4, 8}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        SectionContent c;
        ASSERT_EQ(c.LoadSectionStress(store, r.member, 0, SECTION_COLOUR_MAP, 0), 0);
        RecordingCanvas screen, step, before;
        c.Draw(screen, 400, 300);
        c.DrawStepFrame(step, 400, 300, 3, 1.0f);
        EXPECT_EQ(step.of(Drawn::polygon).size(), r.polygons);
        c.DrawStepFrame(before, 400, 300, 0, 0.0f);   // no row -1
        EXPECT_TRUE(before.of(Drawn::polygon).empty());
        c.shape[1] = 0;   // the display switch off: the label only
        RecordingCanvas off;
        c.DrawStepFrame(off, 400, 300, 3, 1.0f);
        EXPECT_TRUE(off.of(Drawn::polygon).empty());
        EXPECT_EQ(off.of(Drawn::label).size(), 1u);
    }
}

TEST_F(SectionContentTest, ArrowsStandOnAPrismHalfTheSectionDeep)
{
    SectionContent c;
    c.view_transform = {};
    SET_PROJECTION({0, 0, 0}, {100, -100, 60}, 1200.0f, c.view_transform, {0, 0, 0});
    ASSERT_EQ(c.LoadSectionStress(store, 1, 0, SECTION_ARROWS, 0), 0);
    EXPECT_EQ(c.edge_count, 36);   // the H prism
    RecordingCanvas screen;
    c.Draw(screen, 400, 300);
    EXPECT_FLOAT_EQ(c.slice_depth, 15.0f);   // H 30 deep
    EXPECT_EQ(screen.lines_in(ui::rgb(255, 255, 255)).size() + screen.lines_in(ui::rgb(0, 100, 100)).size(), 36u);
    RecordingCanvas step;
    c.DrawStepFrame(step, 400, 300, 1, 0.5f);
    // Twelve fibres, none at zero stress: a shaft and two head lines each,
    // fibre 1 (+120) in pen 75 of the palette.
    const auto pen = stress_pen_colour(75);
    EXPECT_EQ(step.lines_in(ui::rgb(pen[0], pen[1], pen[2])).size() % 3, 0u);
    EXPECT_GE(step.lines_in(ui::rgb(pen[0], pen[1], pen[2])).size(), 3u);
    std::size_t arrows = 0;
    for (const Drawn& d : step.of(Drawn::line))
        if (d.colour != ui::rgb(255, 255, 255) && d.colour != ui::rgb(0, 100, 100)) ++arrows;
    EXPECT_EQ(arrows, 36u);
}

TEST_F(SectionContentTest, CurvesAndTheirCursor)
{
    SectionContent c;
    ASSERT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_HISTORY, 1), 0);
    RecordingCanvas history;
    c.Draw(history, 440, 360);
    EXPECT_EQ(history.items[0].colour, ui::rgb(160, 200, 160));
    EXPECT_EQ(c.cursor_on, 1);
    // 2 s of history: a label at each whole second.
    int seconds = 0;
    for (const Drawn& d : history.of(Drawn::label))
        if (d.text == " 1" || d.text == " 2") ++seconds;
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(history.lines_in(ui::rgb(255, 0, 0)).size(), 3u);   // four steps
    // The cursor: inverted at its new place, the old one inverted away.
    RecordingCanvas cursor;
    c.DrawCursor(cursor, 440, 360, 2, 1.0f, false);
    c.DrawCursor(cursor, 440, 360, 3, 1.5f, false);
    const auto marks = cursor.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].x1, marks[1].x1);
    EXPECT_EQ(marks[0].y1, marks[1].y1);
    EXPECT_EQ(marks[2].x1 - marks[1].x1, int(0.5f * c.x_scale));
    // The last step disarms the cursor.
    c.DrawCursor(cursor, 440, 360, 4, 2.0f, false);
    EXPECT_EQ(c.cursor_on, 0);
    const std::size_t before = cursor.items.size();
    c.DrawCursor(cursor, 440, 360, 4, 2.0f, false);
    EXPECT_EQ(cursor.items.size(), before);

    SectionContent small;
    ASSERT_EQ(small.LoadFibreStress(store, 1, 0, SECTION_STRESS_STRAIN, 1), 0);
    RecordingCanvas none;
    small.Draw(none, 40, 300);   // no plot width
    EXPECT_EQ(small.cursor_on, 0);
    EXPECT_TRUE(none.lines_in(ui::rgb(255, 0, 0)).empty());
    RecordingCanvas curve;
    small.Draw(curve, 440, 360);
    bool sigma = false, epsilon = false;
    for (const Drawn& d : curve.of(Drawn::label)) sigma |= d.text == "Sigma_x", epsilon |= d.text == "Epsilon_x";
    EXPECT_TRUE(sigma && epsilon);
    // Every label, the outermost strain labels included, inside the window
    // (the screen font's characters are 8 pixels wide).
    for (const Drawn& d : curve.of(Drawn::label)) {
        SCOPED_TRACE(d.text);
        EXPECT_GE(d.x1, 0);
        EXPECT_LE(d.x1 + 8 * int(d.text.size()), 440);
    }
    // The strain labels on the axis's row keep a character's blank between
    // them, whatever is left out to keep it.
    // The row is the strain axis's, 20 pixels below its caption.
    int axis_y = 0;
    for (const Drawn& d : curve.of(Drawn::label))
        if (d.text == "Epsilon_x") axis_y = d.y1 + 20;
    std::vector<std::pair<int, int>> row;
    for (const Drawn& d : curve.of(Drawn::label)) {
        const std::size_t first = d.text.find_first_not_of(' ');
        if (d.y1 != axis_y || first == std::string::npos) continue;
        row.emplace_back(d.x1 + 8 * int(first), d.x1 + 8 * int(d.text.find_last_not_of(' ') + 1));
    }
    EXPECT_GE(row.size(), 4u);
    std::sort(row.begin(), row.end());
    for (std::size_t i = 1; i < row.size(); ++i) EXPECT_GE(row[i].first, row[i - 1].second + 8) << i;
}

TEST_F(SectionContentTest, HistoryTimeLabelsByLength)
{
    // The labels of a history T seconds long: every second up to 13 s,
    // every 5 s above, every 10 s above 50 s (a short tick at each second
    // then), 50.5 s included.
    struct Row {
        float end;
        std::vector<std::string> labels;
        int second_ticks;
    };
    const Row rows[] = {{12.0f, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12"}, 0},
                        {13.0f, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13"}, 0},
                        {30.0f, {" 5", "10", "15", "20", "25", "30"}, 30},
                        {50.5f, {"10", "20", "30", "40", "50"}, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.end);
        SectionContent c;
        ASSERT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_HISTORY, 1), 0);
        c.inv_dt = float(c.step_count) / r.end;   // the same steps over T seconds
        c.end_time = r.end;
        RecordingCanvas history;
        c.Draw(history, 900, 360);
        std::vector<std::string> labels;
        for (const Drawn& d : history.of(Drawn::label))
            if (d.y1 == c.origin_y + 2) labels.push_back(d.text);
        EXPECT_EQ(labels, r.labels);
        int ticks = 0;
        for (const Drawn& d : history.of(Drawn::line)) ticks += d.y1 == c.origin_y + 10 && d.y2 == c.origin_y - 10;
        EXPECT_EQ(ticks, r.second_ticks);
    }
    // Load steps stored every 10 steps of the solver: the twelve stored
    // steps' axis names the solver's load steps 10 .. 120.
    SectionContent c;
    ASSERT_EQ(c.LoadFibreStress(store, 1, 0, SECTION_STRESS_HISTORY, 1), 0);
    c.inv_dt = float(c.step_count) / 12.0f;
    c.end_time = 12.0f;
    c.load_steps = true;
    c.load_step_interval = 10;
    RecordingCanvas history;
    c.Draw(history, 900, 360);
    std::vector<std::string> labels;
    for (const Drawn& d : history.of(Drawn::label))
        if (d.y1 == c.origin_y + 2) labels.push_back(d.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110",
                                                "120"}));
}

TEST_F(SectionContentTest, PrintOffsetAndNothingPrintedWithoutContent)
{
    SectionContent c;
    ASSERT_EQ(c.LoadSectionStress(store, 4, 0, SECTION_COLOUR_MAP, 0), 0);
    c.offset = {3, -5};
    RecordingCanvas page;
    SectionPrintStyle style;
    c.PrintSection(page, {100, 1100, 100, 900}, 1, 1.5f, 2.5f, style);
    EXPECT_EQ(c.print_offset.x, 7);
    EXPECT_EQ(c.print_offset.y, -12);
    EXPECT_EQ(page.of(Drawn::polygon).size(), 8u);
    bool label = false;
    for (const Drawn& d : page.of(Drawn::label)) label |= d.text == "Time:[  1.500]sec.  ";
    EXPECT_TRUE(label);
    SectionContent empty;
    empty.subkind = SECTION_NOTHING;
    RecordingCanvas nothing;
    empty.PrintSection(nothing, {100, 1100, 100, 900}, 1, 1.5f, 1.0f, style);
    EXPECT_TRUE(nothing.items.empty());
}

// A fibre's curves on paper: black and white, the axes as wide as the
// other graphs' lines and the curve as the members'; in colour, white axes
// over the print colour and a red curve, each a pixel wider (the history's
// axes of the members' width). The value labels stand in a column that
// ends half a line left of the plot (a character half the font's height
// wide), the captions above the plot.
TEST_F(SectionContentTest, PrintedCurvesTakeThePensOfThePrintModeAndTheirPlacesByThePageLine)
{
    struct Row {
        int subkind, colour;
        ui::Colour axis, curve;
        int axis_width, curve_width;
    };
    const Row rows[] = {
        {SECTION_STRESS_STRAIN, 0, ui::BLACK, ui::BLACK, 2, 3},
        {SECTION_STRESS_STRAIN, 1, ui::WHITE, ui::RED, 3, 4},
        {SECTION_STRESS_HISTORY, 0, ui::BLACK, ui::BLACK, 2, 3},
        {SECTION_STRESS_HISTORY, 1, ui::WHITE, ui::RED, 4, 4},
    };
    constexpr int LINE = 50;   // a page font 50 device units a line
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.subkind << " colour " << r.colour);
        SectionContent c;
        ASSERT_EQ(c.LoadFibreStress(store, 1, 0, r.subkind, 1), 0);
        SectionPrintStyle style;
        style.graph_line_width = 2;
        style.member_line_width = 3;
        style.colour_printing = r.colour;
        style.line_unit = LINE;
        style.font.height = LINE;
        RecordingCanvas page;
        c.PrintSection(page, {100, 2100, 100, 1700}, 1, 1.0f, 1.0f, style);
        ASSERT_EQ(c.cursor_on, 1);
        int axes = 0, curve = 0, other = 0;
        for (const Drawn& d : page.of(Drawn::line)) {
            if (d.colour == r.axis && d.width == r.axis_width) ++axes;
            else if (d.colour == r.curve && d.width == r.curve_width) ++curve;
            else ++other;
        }
        EXPECT_GT(axes, 2);
        EXPECT_GT(curve, 0);
        EXPECT_EQ(other, 0);
        // The value labels: right-aligned in a column ending half a line
        // left of the plot (of the curve's left side, of the history's
        // value axis), positive and negative alike.
        const bool history = r.subkind == SECTION_STRESS_HISTORY;
        const int column = (history ? c.origin_x : c.origin_x - c.half_width) - LINE / 2;
        bool plus = false, minus = false, caption = false;
        for (const Drawn& d : page.of(Drawn::label)) {
            if (d.text == "Sigma_x") {
                caption = true;
                EXPECT_LE(d.y1 + LINE, c.origin_y - c.half_height);   // a whole line above the plot
            }
            if (d.text.find_first_not_of(" -.0123456789") != std::string::npos) continue;
            const std::size_t last = d.text.find_last_not_of(' ');
            if (last == std::string::npos || d.x1 + int(last + 1) * (LINE / 2) != column) continue;
            plus |= d.text.find('-') == std::string::npos;
            minus |= d.text.find('-') != std::string::npos;
        }
        EXPECT_TRUE(plus);
        EXPECT_TRUE(minus);
        EXPECT_TRUE(caption);
    }
}

// The static presenter names the load step of a printed map in four places
// for the pipes and the solid circle and in five for the other shapes; its
// printed arrows in five and its screen map in four.
TEST_F(SectionContentTest, StaticCaptionsNameTheLoadStepInTheirWidths)
{
    int shapes_seen = 0;
    for (int member = 1; member <= 4; ++member) {
        SCOPED_TRACE(member);
        SectionContent c;
        ASSERT_EQ(c.LoadSectionStress(store, member, 0, SECTION_COLOUR_MAP, 0), 0);
        c.load_steps = true;
        const SectionShape shape = section_shape(c.is_spring, c.shape);
        const bool four = shape == SectionShape::pipe || shape == SectionShape::box_tube ||
                          shape == SectionShape::circular;
        shapes_seen += four ? 1 : 0;
        const auto has = [](const RecordingCanvas& r, const std::string& t) {
            for (const Drawn& d : r.of(Drawn::label))
                if (d.text == t) return true;
            return false;
        };
        SectionPrintStyle style;
        RecordingCanvas map;
        c.PrintSection(map, {100, 1100, 100, 900}, 1, 2.0f, 1.0f, style);
        EXPECT_TRUE(has(map, four ? "Load step:[   2]" : "Load step:[    2]"));
        RecordingCanvas screen;
        c.DrawStepFrame(screen, 400, 300, 2, 2.0f);
        EXPECT_TRUE(has(screen, "Load step:[   2]"));
        c.subkind = SECTION_ARROWS;
        RecordingCanvas arrows;
        c.PrintSection(arrows, {100, 1100, 100, 900}, 1, 2.0f, 1.0f, style);
        EXPECT_TRUE(has(arrows, "Load step:[    2]"));
        // Stored every 10 load steps: stored step 2 is the solver's 20.
        c.load_step_interval = 10;
        RecordingCanvas every_ten;
        c.PrintSection(every_ten, {100, 1100, 100, 900}, 1, 2.0f, 1.0f, style);
        EXPECT_TRUE(has(every_ten, "Load step:[   20]"));
    }
    EXPECT_GT(shapes_seen, 0);   // a pipe among the members
}

TEST(SectionWindowTables, EntriesCountUpAndAreNeverReused)
{
    SectionWindowTable t;
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(AddSectionWindow(t, slot, "応力断面画面：%d"), slot - 1);
    EXPECT_EQ(t.label[2], std::string("応力断面画面：2") + std::string(20 - std::string("応力断面画面：2").size(), ' '));
    EXPECT_EQ(FindFreeSectionSlot(t), 0);
    EXPECT_EQ(FindFreeSectionSlot(t), 1);
    MarkSectionWindowGone(t, 3);
    EXPECT_EQ(t.flag[2], -1);
    EXPECT_EQ(FindFreeSectionSlot(t), 0);   // none free
    for (int slot = 4; slot <= 100; ++slot) AddSectionWindow(t, slot, "%d");
    EXPECT_EQ(t.count, 100);
    EXPECT_EQ(AddSectionWindow(t, 101, "%d"), -1);   // the 101st is refused
    EXPECT_EQ(t.count, 100);
}

}  // namespace
