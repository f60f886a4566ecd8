// The member-stress windows through Dynview's own frame, views, command
// tables and dialogs (answered by the scripted asker), on a small frame of
// four members whose member results are loaded: the refusals before the
// results are there, the checks of a member against its graph, the
// member memory the commands take, the pictures on the screen and on paper.
#include <gtest/gtest.h>

#include <initializer_list>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "appkit/tests/logic/recording_canvas.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/stress_windows.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/text_log.h"
#include "platform/text/text.h"
#include "platform/ui/dc.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/frame/pictures.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/dialogs/stress_dialogs.h"
#include "presenter/ui/graph_window.h"

namespace {

using namespace dynview;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr int STEPS = 4;
constexpr ui::Colour DARK = ui::rgb(10, 30, 120);

// Members 1 to 4 in a row from node 1 to node 5 along X: an elastic beam
// with its two ends (M_TYPE 1), an arbitrary model with three sections
// (55), a damper (6) and a beam with five sections (2).
struct StressWindows : testing::Test {
    void SetUp() override
    {
        DynResultStore& s = program.store;
        s.node_count = s.model.node_count = 5;
        s.member_count = s.model.member_count = s.model.display_member_count = 4;
        s.element_count = s.model.element_count = 4;
        s.model.allocate();
        const int types[4] = {1, 55, 6, 2}, layouts[4] = {1, 3, 1, 4};
        for (std::size_t m = 1; m <= 4; ++m) {
            s.model.member_nodes(1, m) = int(m);
            s.model.member_nodes(2, m) = int(m) + 1;
            s.model.member_element(m) = int(m);
            s.model.element_model_type(m) = types[m - 1];
            s.model.element_layout_kind(m) = layouts[m - 1];
            for (std::size_t k = 1; k <= 5; ++k) {
                s.model.element_np(k, m) = 100.0f;
                s.model.element_mpy(k, m) = 50.0f;
                s.model.element_mpz(k, m) = 50.0f;
            }
            for (std::size_t k = 1; k <= 3; ++k) s.model.member_axis_matrix(4 * k - 3, m) = 1.0f;
        }
        for (std::size_t n = 1; n <= 5; ++n) s.model.node_xyz(1, n) = 100.0f * float(n);
        s.stored_step_count = s.loaded_step_count = STEPS;
        s.stored_step_interval = 0.5f;
        s.end_time = 1.5f;
        s.node_displacement.assign(std::size_t(STEPS) * s.node_step_size(), 0.0f);
        frame = std::make_unique<CMainFrame>(program);
    }
    void TearDown() override { frame.reset(); }

    // The member results as "Properties of Window" leaves them: member 1 at
    // its first section Nx 10, 20, -40, 5 and plastic function 0.2, 0.5,
    // 0.8, 0.3; member 2 the same halved.
    void load_member_results()
    {
        DynResultStore& s = program.store;
        const std::size_t n = std::size_t(STEPS) * s.member_step_size(5);
        s.spring_state.assign(n, 0);
        for (auto& f : s.spring_values) f.assign(n, 0.0f);
        const float nx[STEPS] = {10.0f, 20.0f, -40.0f, 5.0f}, pf[STEPS] = {0.2f, 0.5f, 0.8f, 0.3f};
        for (std::size_t i = 0; i < STEPS; ++i)
            for (std::size_t m = 0; m < 2; ++m) {
                const std::size_t at = (i * 4 + m) * 5;
                const float f = m == 0 ? 1.0f : 0.5f;
                s.spring_values[0][at] = f * nx[i];
                s.spring_values[1][at] = f * 0.5f * nx[i];
                s.spring_values[2][at] = -f * 0.25f * nx[i];
                s.spring_values[3][at] = f * pf[i];
            }
        program.loaded.loaded[std::size_t(OnDemand::member_end)] = true;
        program.loaded.member_end_steps = STEPS;
    }
    CDynviewView* window()
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        v->resize(400, 300);
        return v;
    }

    // The member memory holding `members` in the order picked.
    void memorise(std::initializer_list<int> members)
    {
        program.member_memory.count = int(members.size());
        std::copy(members.begin(), members.end(), program.member_memory.items.begin());
    }
    Program program;
    std::unique_ptr<CMainFrame> frame;
};

// Dialog 137 answered with a member, a position and a graph.
std::function<int(ui::Dialog&)> history(int member, int position, int graph, bool nondimensional = false)
{
    return [=](ui::Dialog& d) {
        d.set_text(IDC_HISTORY_MEMBER, std::to_string(member));
        d.press(d.radio_group(IDC_HISTORY_POSITION)[std::size_t(position)]);
        d.press(d.radio_group(IDC_HISTORY_GRAPH)[std::size_t(graph)]);
        if (nondimensional) d.press(IDC_NONDIMENSIONAL);
        d.press(ui::IDOK);
        return d.result_code();
    };
}

bool has_colour(const ui::Bitmap& b, ui::Colour c)
{
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) return true;
    return false;
}

// The stress history a graph window shows; nullptr for other windows.
StressHistoryPicture* history_in(CDynviewView* v)
{
    auto* w = dynamic_cast<GraphWindow*>(v->content());
    return w ? dynamic_cast<StressHistoryPicture*>(&w->graph()) : nullptr;
}

ui::Bitmap screen_of(CDynviewView* v)
{
    ui::Bitmap b(400, 300);
    ui::DC dc(b);
    v->on_draw(dc);
    return b;
}

// The member results load over the stored steps of the displacements:
// without those each command says which window loads them, and opens
// nothing.
TEST_F(StressWindows, EveryCommandWantsTheMemberResultsFirst)
{
    ui::ScriptedAsker script;
    program.member_memory.count = 1;
    program.member_memory.items[0] = 1;
    for (int id : {ID_SECTION_FORCE_HISTORY, ID_SECTION_FORCE_HISTORY_IN_MEMORY, ID_MEMBER_STRESS,
                   ID_MEMBER_STRESS_IN_MEMORY}) {
        CDynviewView* v = window();
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(id)) << id;
        EXPECT_EQ(script.messages().back().rfind("Sorry! System cannot excute this option. \n", 0), 0u) << id;
        EXPECT_NE(script.messages().back().find("Structure Window"), std::string::npos) << id;
        EXPECT_EQ(v->slot(), 0) << id;
        EXPECT_EQ(v->content(), nullptr) << id;
    }
    EXPECT_EQ(script.shown().size(), 4u);   // no dialog came up
    EXPECT_EQ(program.member_memory.count, 1);
}

// Dialog 137's choices checked against the member, in the command's order:
// the member, its section positions, its model type for the graph.
TEST_F(StressWindows, HistoryChecksTheMemberAgainstItsGraph)
{
    load_member_results();
    struct Case {
        int member, position, graph;
        bool from_memory;
        const char* message;   // nullptr: the window opens
        int kind;              // graph kind of the window
    };
    const Case cases[] = {
        {5, 0, 0, false, "Error! Input member data error. ", 0},
        {1, 1, 0, false, "Error! Input member data error. ", 0},   // two sections: no centre
        {1, 3, 0, false, "Error! Input member data error. ", 0},
        {2, 3, 0, false, "Error! Input member data error. ", 0},   // three sections: no joints
        {2, 1, 0, false, nullptr, 2},
        {4, 4, 0, false, nullptr, 2},                              // five sections: all positions
        {3, 0, 1, false, "Error! Input member data error. ", 0},   // a damper has no Nx - My
        {1, 0, 2, false, "Error! Input member data error.xxx", 0},
        {2, 0, 2, false, nullptr, 4},                              // arbitrary model: the spring form
        {4, 0, 3, false, nullptr, 5},
        {1, 0, 4, false, "Error! Input member data error.", 0},
        {1, 0, 5, false, "Error! Input member data error. ", 0},
        {1, 0, 5, true, "Error! Input member data error.xxx ", 0},
        {1, 0, 7, false, "Error! Input member data error.", 0},
        {1, 0, 8, true, "Error! Input member data error.yyy", 0},
        {3, 0, 6, false, nullptr, 8},
        {3, 0, 8, true, nullptr, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << "/" << c.position << "/" << c.graph);
        ui::ScriptedAsker script;
        program.member_memory.count = 1;
        program.member_memory.items[0] = c.member;
        CDynviewView* v = window();
        script.answer_dialog(history(c.member, c.position, c.graph));
        if (c.message) script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(c.from_memory ? ID_SECTION_FORCE_HISTORY_IN_MEMORY : ID_SECTION_FORCE_HISTORY));
        if (c.message) {
            EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(v->slot(), 0);
            EXPECT_EQ(program.member_memory.count, 1);
            continue;
        }
        EXPECT_TRUE(script.messages().empty());
        ASSERT_EQ(v->kind(), KIND_GRAPH);
        auto* content = history_in(v);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->graph().graph_kind, c.kind);
        EXPECT_EQ(content->graph().item, c.member);
        EXPECT_EQ(program.member_memory.count, c.from_memory ? 0 : 1);
        v->commands().run(ID_STEP_FORWARD);   // a step of the clock redraws it
    }
}

TEST_F(StressWindows, HistoryWindowDrawsAndPrintsTheStressWaves)
{
    load_member_results();
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer_dialog(history(1, 0, 0, true));
    ASSERT_TRUE(frame->run_command(ID_SECTION_FORCE_HISTORY));
    ASSERT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->display_mode, 0);
    EXPECT_EQ(v->title(), GetWindowCaption(12));
    EXPECT_EQ(v->status_text(), StatusText(12, {.member = 1, .a = 0, .b = 0, .value = 1.0f}));
    ASSERT_NE(history_in(v), nullptr);
    const CDynviewwave& g = history_in(v)->graph();
    EXPECT_EQ(g.nondimensional, 1);
    EXPECT_FLOAT_EQ(g.curve_max[0], 0.4f);   // |Nx| / Np
    EXPECT_FLOAT_EQ(g.curve_max[3], 0.8f);   // the plastic function

    // On the screen: the blue window with the red plastic function.
    const ui::Bitmap screen = screen_of(v);
    EXPECT_EQ(screen.pixel(2, 150), STRESS_BACKGROUND);
    EXPECT_EQ(history_in(v)->drawn(), 1);
    EXPECT_TRUE(has_colour(screen, ui::RED));
    // On paper: white with dark lines, no screen background.
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    EXPECT_FALSE(has_colour(page, STRESS_BACKGROUND));
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) dark += page.pixel(x, y) == ui::rgb(0, 0, 0);
    EXPECT_GT(dark, 500);
    EXPECT_LT(dark, 595 * 842 / 10);
    EXPECT_TRUE(script.messages().empty());
}

// The non-dimensional form asked for is shown where the member has the
// capacities the graph divides by; else the forces, captioned as forces.
TEST_F(StressWindows, NonDimensionalFormNeedsTheCapacities)
{
    load_member_results();
    program.store.model.element_mpz(1, 1) = 0.0f;   // member 1 at its left end
    struct Case {
        int member, graph, nondimensional, caption;
    };
    const Case cases[] = {
        {1, 0, 0, 43},   // no Mz capacity: the forces
        {4, 0, 1, 12},
        {4, 1, 1, 13},
        {2, 2, 0, 14},   // a spring of an arbitrary model is never divided
        {3, 6, 1, 35},   // damper force by Np
        {3, 7, 0, 36},   // device histories have one form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << "/" << c.graph);
        ui::ScriptedAsker script;
        CDynviewView* v = window();
        script.answer_dialog(history(c.member, 0, c.graph, true));
        ASSERT_TRUE(frame->run_command(ID_SECTION_FORCE_HISTORY));
        const auto* content = history_in(v);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->graph().nondimensional, c.nondimensional);
        EXPECT_EQ(v->title(), GetWindowCaption(c.caption));
        EXPECT_EQ(v->status_text(),
                  StatusText(c.graph < 6 ? c.graph + 12 : c.graph + 29,
                             {.member = c.member, .a = 0, .b = c.graph, .value = c.graph < 6 ? float(c.nondimensional) : 0.0f}));
    }
}

// The memory command offers the last member and takes it: with three
// members the first run offers the third, the second run the second.
TEST_F(StressWindows, HistoryOfMemoryTakesTheLastMemberEachTime)
{
    load_member_results();
    ui::ScriptedAsker script;
    memorise({4, 2, 1});
    for (const char* offered : {"1", "2"}) {
        CDynviewView* v = window();
        std::string seen;
        script.answer_dialog([&seen](ui::Dialog& d) {
            seen = d.text(IDC_HISTORY_MEMBER);
            d.press(ui::IDOK);
            return d.result_code();
        });
        ASSERT_TRUE(frame->run_command(ID_SECTION_FORCE_HISTORY_IN_MEMORY));
        EXPECT_EQ(seen, offered);
        EXPECT_EQ(v->kind(), KIND_GRAPH);
    }
    EXPECT_EQ(program.member_memory.count, 1);
    // Cancel leaves the memory and the window as they were.
    CDynviewView* v = window();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    ASSERT_TRUE(frame->run_command(ID_SECTION_FORCE_HISTORY_IN_MEMORY));
    EXPECT_EQ(program.member_memory.count, 1);
    EXPECT_EQ(v->slot(), 0);
    EXPECT_TRUE(script.messages().empty());
}

// Members whose element has no capacities in the structure file (a storey
// spring's, at the 1.0 default) are named on the chart's window and page:
// their lines are the forces themselves, not ratios.
TEST_F(StressWindows, ChartSaysWhichMembersHaveNoCapacities)
{
    load_member_results();
    ui::ScriptedAsker script;
    memorise({3, 2, 1});
    program.store.model.element_capacities_given(2) = 0;
    CDynviewView* v = window();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return d.result_code();
    });
    ASSERT_TRUE(frame->run_command(ID_MEMBER_STRESS_IN_MEMORY));
    ASSERT_EQ(v->kind(), KIND_MEMBER_STRESS_CHART);
    const std::string note = ui::pick("  耐力（Np, Myp, Mzp）が与えられていない部材：2（比は 1.0 で割った力）",
                                      "  No capacities Np, Myp, Mzp for members 2 (ratios: forces / 1.0)");
    EXPECT_EQ(v->title(), GetWindowCaption(18) + note);
    auto* content = dynamic_cast<StressChartContent*>(v->content());
    ASSERT_NE(content, nullptr);
    RecordingCanvas page;
    content->print_page(page, {0, 0, 4800, 6800});
    EXPECT_TRUE(std::any_of(page.items.begin(), page.items.end(),
                            [&](const Drawn& d) { return d.kind == Drawn::label && d.text == note; }));
    // With every capacity given the title is the chart's alone.
    program.store.model.element_capacities_given(2) = 1;
    EXPECT_EQ(MissingCapacitiesText(program.store, content->chain()), "");
}

TEST_F(StressWindows, ChartOfMemoryTakesTheWholeMemory)
{
    load_member_results();
    ui::ScriptedAsker script;
    memorise({3, 2, 1});
    CDynviewView* v = window();
    std::string text;
    script.answer_dialog([&text](ui::Dialog& d) {
        text = d.text(IDC_MEMORY_TEXT);
        d.press(ui::IDOK);
        return d.result_code();
    });
    ASSERT_TRUE(frame->run_command(ID_MEMBER_STRESS_IN_MEMORY));
    EXPECT_EQ(text, "Members in memory are 3. ");
    ASSERT_EQ(v->kind(), KIND_MEMBER_STRESS_CHART);
    EXPECT_EQ(v->title(), GetWindowCaption(18));
    const auto* chart = dynamic_cast<StressChartContent*>(v->content());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chain().count, 3);
    EXPECT_EQ(chart->chain().members[0], 3);
    // Member 3 runs from node 3 to 4, member 2 from 2 to 3: against the chain.
    EXPECT_EQ(chart->chain().directions[0], -1);
    EXPECT_EQ(v->status_text(), StatusText(18, {.member = 3, .a = 1, .b = 3}));
    EXPECT_EQ(program.member_memory.count, 0);
    EXPECT_EQ(chart->loaded_steps(), STEPS);

    // The dark chart on the screen; on paper no dark block.
    program.clock.current_step = 2;
    const ui::Bitmap screen = screen_of(v);
    EXPECT_EQ(screen.pixel(2, 2), DARK);
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    EXPECT_FALSE(has_colour(page, DARK));
    EXPECT_TRUE(has_colour(page, ui::rgb(0, 0, 0)));

    // The page on A4 at 600 dpi: its furniture, the title in the band, then
    // the frame and the chart clipped to the page body (outer frame's
    // sides, the band's foot 510, the comment box's top 5950), in the
    // graded black pens of the print widths...
    auto* content = dynamic_cast<StressChartContent*>(v->content());
    const auto in_span = [](const RecordingCanvas& c, std::pair<std::size_t, std::size_t> span, ui::Colour colour,
                            int width, int& outside) {
        int inside = 0;
        outside = 0;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const Drawn& d = c.items[i];
            if (d.kind != Drawn::line || d.colour != colour || d.width != width) continue;
            ++(i >= span.first && i < span.second ? inside : outside);
        }
        return inside;
    };
    int outside = 0;
    RecordingCanvas black;
    content->print_page(black, {0, 0, 4800, 6800});
    const auto body = black.clip_span(360, 510, 4680, 5950);
    ASSERT_LT(body.first, body.second);
    EXPECT_EQ(black.items.back().kind, Drawn::unclip);
    EXPECT_GT(in_span(black, body, ui::BLACK, 3 + 5, outside), 0);   // Nx: other width + 5
    EXPECT_EQ(outside, 0);
    EXPECT_GT(in_span(black, body, ui::BLACK, 5, outside), 0);       // the chart's frame
    EXPECT_TRUE(std::any_of(black.items.begin(), black.items.begin() + std::ptrdiff_t(body.first), [](const Drawn& d) {
        return d.kind == Drawn::label && d.text == "Nondimensional Stress and plastic function of Member";
    }));
    // ... and in colour with the user's widths and background.
    program.print.colour_printing = 1;
    program.print.other_line_width = 6;
    program.print.background = ui::rgb(10, 20, 30);
    RecordingCanvas colour;
    content->print_page(colour, {0, 0, 4800, 6800});
    const auto colour_body = colour.clip_span(360, 510, 4680, 5950);
    EXPECT_GT(in_span(colour, colour_body, AZURE, 6 + 1, outside), 0);   // My
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(in_span(colour, colour_body, ui::BLACK, 6 + 5, outside), 0);
    EXPECT_TRUE(std::any_of(colour.items.begin(), colour.items.end(), [](const Drawn& d) {
        return d.kind == Drawn::fill && d.colour == ui::rgb(10, 20, 30);
    }));
    program.print = PrintSettings{};

    // A second run finds the memory empty.
    CDynviewView* w = window();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_MEMBER_STRESS_IN_MEMORY));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"Sorry! this option is not available. you should input the members in memory."});
    EXPECT_EQ(w->slot(), 0);
}

// A member past its capacity (Nx five times Np) keeps its line inside the
// chart's frame, clear of the captions above it, and the chart's texts
// stand apart and inside the window, the last end node included.
TEST_F(StressWindows, ChartKeepsItsLinesAndLabelsInside)
{
    load_member_results();
    for (std::size_t i = 0; i < STEPS; ++i) program.store.spring_values[0][(i * 4 + 0) * 5] = 500.0f;
    ui::ScriptedAsker script;
    program.member_memory.count = 2;
    program.member_memory.items[0] = 1;
    program.member_memory.items[1] = 2;
    CDynviewView* v = window();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return d.result_code();
    });
    ASSERT_TRUE(frame->run_command(ID_MEMBER_STRESS_IN_MEMORY));
    ASSERT_EQ(v->kind(), KIND_MEMBER_STRESS_CHART);
    // The screenshots' size, where the four captions fit.
    v->resize(632, 452);
    program.clock.current_step = 2;
    ui::text_log::start();
    QImage image(632, 452, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        v->on_draw(dc);
    }
    const std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&image);
    const std::vector<ui::text_log::Fault> faults = ui::text_log::faults(texts);
    ui::text_log::stop();
    EXPECT_GT(texts.size(), 8u);
    for (const ui::text_log::Fault& f : faults) ADD_FAILURE() << text::to_utf8(f.what());
    // Above the frame (its top row is 30) only the caption samples are
    // white: Nx's line of 5 would run to the window's top.
    int white = 0;
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 632; ++x)
            if ((x < 38 || x > 52) && image.pixel(x, y) == qRgb(255, 255, 255)) ++white;
    EXPECT_EQ(white, 0);
}

// Dialog 138: its numbers in label order; a count beyond the ten listed
// takes no more than they; no valid member refused.
TEST_F(StressWindows, ChartOfTypedMembers)
{
    load_member_results();
    struct Case {
        int count;
        std::vector<int> members;
        int chain;
        const char* message;
    };
    const Case cases[] = {
        {2, {4, 3}, 2, nullptr},
        {12, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, 10, nullptr},
        {1, {9}, 0, "Error_2! Input member data error. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ui::ScriptedAsker script;
        CDynviewView* v = window();
        script.answer_dialog([&c](ui::Dialog& d) {
            d.set_text(IDC_CHOSEN_COUNT, std::to_string(c.count));
            for (std::size_t k = 0; k < c.members.size(); ++k)
                d.set_text(member_box(int(k) + 1), std::to_string(c.members[k]));
            d.press(ui::IDOK);
            return d.result_code();
        });
        if (c.message) script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_MEMBER_STRESS));
        if (c.message) {
            EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(v->slot(), 0);
            continue;
        }
        const auto* chart = dynamic_cast<StressChartContent*>(v->content());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->chain().count, c.chain);
        EXPECT_EQ(chart->chain().members[0], c.members[0]);
        EXPECT_EQ(chart->chain().members[std::size_t(c.chain - 1)], c.members[std::size_t(c.chain - 1)]);
    }
}

}  // namespace
