// The section windows through Dynview's own wiring: the window commands of
// the popup, the section messages a structure window sends, the clock's
// steps, the fibre memory by the mouse and the printed page, every question
// answered by the scripted asker; pictures probed on the window's pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "appkit/tests/logic/recording_canvas.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/resources.h"
#include "dynview/ui/section_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/section_messages.h"
#include "presenter/tests/logic/section_fixture.h"

namespace {

using namespace dynview;

struct SectionWindows : testing::Test {
    void SetUp() override
    {
        fibre_memory().reset();
        section_fixture::fill(program.store);
        frame = std::make_unique<CMainFrame>(program);
    }
    void TearDown() override { frame.reset(); }
    CDynviewView* new_view()
    {
        CDynviewView* v = open_new_window(program);
        v->resize(400, 300);
        frame->activate(v);
        return v;
    }
    // A section display window showing `member` at the i end.
    CDynviewView* section_window(int member)
    {
        CDynviewView* v = new_view();
        EXPECT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
        const MessageWords w = EncodeSectionMember(member, 0);
        ui::send_message(v->handle(), WM_SECTION_MEMBER, w.first, w.second);
        return v;
    }
    QImage painted(CDynviewView* v)
    {
        ui::Bitmap b(400, 300);
        ui::DC dc(b);
        v->on_draw(dc);
        return b.image().copy();
    }
    void step_to(CDynviewView* v, int step)
    {
        program.clock.current_step = step;
        program.clock.current_time = float(step) * section_fixture::DT;
        ui::send_message(v->handle(), WM_STEP_CHANGED, 0, v->slot());
    }

    Program program;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(SectionWindows, PopupCommandsNumberTheWindowsOfEachTable)
{
    ui::ScriptedAsker script;
    bool listed = false;
    // In both languages' popups.
    for (const ui::MenuLine& l : menu_133())
        listed |= l.id == ID_NEW_STRESS_STRAIN_WINDOW && l.japanese != nullptr && l.english != nullptr;
    EXPECT_TRUE(listed);
    for (int k = 0; k < 3; ++k) {
        CDynviewView* v = new_view();
        EXPECT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
        EXPECT_EQ(v->kind(), KIND_SECTION);
        EXPECT_EQ(v->section.fibre_setting_mode, 1);
        EXPECT_EQ(v->display_mode, 0);
        ASSERT_NE(section_of(*v), nullptr);
        EXPECT_EQ(section_of(*v)->content.subkind, SECTION_NOTHING);
    }
    CDynviewView* strain = new_view();
    EXPECT_TRUE(frame->run_command(ID_NEW_STRESS_STRAIN_WINDOW));
    EXPECT_EQ(strain->display_mode, 3);
    EXPECT_EQ(strain->section.fibre_setting_mode, 0);
    EXPECT_EQ(strain->title(), "  Stress and Strain of Member's Fibers No.0");
    EXPECT_EQ(program.section.stress.count, 3);
    EXPECT_EQ(program.section.strain.count, 1);
    EXPECT_EQ(program.section.stress.label[2].substr(0, 15), "応力断面画面：2");
    EXPECT_EQ(program.section.strain.label[0].substr(0, 15), "応力ー歪画面：0");
    // An empty window draws the light background only.
    const QImage empty = painted(strain);
    EXPECT_EQ(empty.pixel(200, 150), QColor(160, 200, 160).rgb());
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(SectionWindows, HundredFirstWindowOfATableIsRefused)
{
    ui::ScriptedAsker script;
    program.section.stress.count = SectionWindowTable::CAPACITY;
    CDynviewView* v = new_view();
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    EXPECT_EQ(v->kind(), -1);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(program.section.stress.count, SectionWindowTable::CAPACITY);
}

// The section messages as a structure window sends them to a section window.
TEST_F(SectionWindows, SectionMessagesSetWhatTheWindowShows)
{
    ui::ScriptedAsker script;
    program.store.fibre_strain_allocated = false;
    CDynviewView* v = new_view();
    ui::send_message(v->handle(), WM_SECTION_VIEW, 3, 10001);
    EXPECT_EQ(v->section.position, 1);
    EXPECT_EQ(v->section.item, 3);
    script.answer(ui::IDOK);
    ui::send_message(v->handle(), WM_SECTION_MEMBER, 1232, 1502);   // the point form, a member the case lacks
    EXPECT_EQ(v->section.member, 123);
    EXPECT_EQ(v->section.point_class, 2);
    EXPECT_EQ(v->section.point, 15);
    EXPECT_EQ(v->section.position, 0);                               // 2 is past the member's positions
    EXPECT_EQ(v->section.fibre_display_mode, 1);                     // no strains loaded
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{" 断面応力:部材番号 123 \nこの部材には表示要素は存在しません。"});
    ui::send_message(v->handle(), WM_SECTION_MEMBER, 3, 1000001);   // the member form
    EXPECT_EQ(v->section.member, 3);
    EXPECT_EQ(v->section.position, 1);
    EXPECT_EQ(frame->status_text(PANE_PROMPT), " 断面応力　部材：3  要素位置：1");
    ui::send_message(v->handle(), WM_SECTION_MEMBER, 32, 502);      // fibre 5 of member 3's j end
    EXPECT_EQ(frame->status_text(PANE_PROMPT), " 応力ー歪　部材：3  要素位置：0　ファイバー番号：5");
    EXPECT_EQ(v->section.position, 0);                               // member 3 has positions 0 and 1
    ui::send_message(v->handle(), WM_SECTION_POSITION, 1, 200);
    EXPECT_EQ(v->section.fibre_display_mode, 2);
    EXPECT_EQ(section_of(*v)->content.subkind, SECTION_STRESS_STRAIN);
    EXPECT_FLOAT_EQ(section_of(*v)->content.values[0], section_fixture::row_value(0, 48 + 8 + 4));
    EXPECT_EQ(script.messages().size(), 1u);
    // A fibre the section lacks is refused in the window's words.
    script.answer(ui::IDOK);
    ui::send_message(v->handle(), WM_SECTION_MEMBER, 32, 901);
    EXPECT_EQ(script.messages().back(), NO_SECTION_DATA_TEXT);
}

TEST_F(SectionWindows, ColourMapFollowsTheClock)
{
    ui::ScriptedAsker script;
    CDynviewView* v = section_window(4);   // the rectangle 40 x 60 in 2 x 2 cells
    EXPECT_EQ(v->section.member, 4);
    // 400 x 300: half sizes 175 and 130, origin (200, 150), 260 / 60 a unit;
    // the top-left cell's middle at (-10, 15).
    const float s = 260.0f / 60.0f;
    const int x = int(200 - 10 * s), y = int(150 - 15 * s);
    QImage before = painted(v);
    EXPECT_EQ(before.pixel(x, y), QColor(0, 20, 60).rgb());   // the full picture: empty cells
    step_to(v, 2);
    const QImage& window = v->backing();
    EXPECT_EQ(window.pixel(x, y), QColor(0, 0, 100).rgb());        // fibre 1: +240 beyond 235
    EXPECT_EQ(window.pixel(int(200 + 10 * s), y), QColor(100, 0, 0).rgb());   // fibre 2: compression
    step_to(v, 1);
    EXPECT_EQ(v->backing().pixel(x, y), QColor(130, 130, 255).rgb());
    // A repaint keeps the clock's step.
    EXPECT_EQ(painted(v).pixel(x, y), QColor(130, 130, 255).rgb());
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(SectionWindows, ArrowsAndCurveCursorOnTheWindow)
{
    ui::ScriptedAsker script;
    CDynviewView* v = section_window(1);
    ui::send_message(v->handle(), WM_SECTION_POSITION, 0, 3);   // stress arrows in 3-D
    EXPECT_EQ(section_of(*v)->content.subkind, SECTION_ARROWS);
    painted(v);
    step_to(v, 2);
    // Arrows of the dark ends of the palette stand on the dark background.
    const QImage& arrows = v->backing();
    const auto deep_blue = stress_pen_colour(100), deep_red = stress_pen_colour(0);
    int blue = 0, red = 0;
    for (int yy = 0; yy < arrows.height(); ++yy)
        for (int xx = 0; xx < arrows.width(); ++xx) {
            const QRgb p = arrows.pixel(xx, yy);
            blue += p == QColor(deep_blue[0], deep_blue[1], deep_blue[2]).rgb();
            red += p == QColor(deep_red[0], deep_red[1], deep_red[2]).rgb();
        }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);

    // The stress history of fibre 1; the cursor moved by inverting pixels.
    CDynviewView* h = new_view();
    EXPECT_TRUE(frame->run_command(ID_NEW_STRESS_STRAIN_WINDOW));
    program.store.fibre_strain_allocated = false;
    ui::send_message(h->handle(), WM_SECTION_MEMBER, 11, 100);
    EXPECT_EQ(section_of(*h)->content.subkind, SECTION_STRESS_HISTORY);
    step_to(h, 1);   // the first step draws the graph
    const QImage graph = h->backing().copy();
    step_to(h, 2);
    step_to(h, 3);
    // Where the mark of step 2 stood the graph is as it was.
    const SectionContent& c = section_of(*h)->content;
    const int x2 = int(1.0f * c.x_scale + float(c.origin_x));
    const int y2 = int(float(c.origin_y) - c.values[1] * c.y_scale);
    for (int yy = y2 - 3; yy <= y2 + 3; ++yy)
        for (int xx = x2 - 3; xx <= x2 + 3; ++xx) ASSERT_EQ(h->backing().pixel(xx, yy), graph.pixel(xx, yy)) << xx << "," << yy;
    const int x3 = int(1.5f * c.x_scale + float(c.origin_x));
    const int y3 = int(float(c.origin_y) - c.values[2] * c.y_scale);
    EXPECT_NE(h->backing().pixel(x3 + 2, y3), graph.pixel(x3 + 2, y3));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(SectionWindows, FibreMemoryOnlyInASectionStressWindow)
{
    ui::ScriptedAsker script;
    CDynviewView* plain = new_view();
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_FIBRES));
    EXPECT_EQ(script.messages().back(), FOCUS_STRUCTURE_TEXT);
    (void)plain;

    CDynviewView* v = section_window(4);
    // Outside the fibre-stress setting a Shift click memorises, not picks.
    v->section.fibre_setting_mode = 0;
    painted(v);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_FIBRES));
    EXPECT_EQ(section_of(*v)->memory_mode, MEMORY_FIBRES);
    // Shift + right click on the top-right cell memorises fibre 2 of member 4.
    const float s = 260.0f / 60.0f;
    v->on_mouse({ui::MouseEvent::right_down, int(200 + 10 * s), int(150 - 15 * s), ui::MK_SHIFT, 0});
    ASSERT_EQ(fibre_memory().count, 1);
    EXPECT_EQ(fibre_memory().codes[0], 40002);
    // The same fibre again is accepted silently; Ctrl forgets it; again: said.
    v->on_mouse({ui::MouseEvent::right_down, int(200 + 10 * s), int(150 - 15 * s), ui::MK_SHIFT, 0});
    EXPECT_EQ(fibre_memory().count, 1);
    v->on_mouse({ui::MouseEvent::right_down, int(200 + 10 * s), int(150 - 15 * s), ui::MK_CONTROL, 0});
    EXPECT_EQ(fibre_memory().count, 0);
    script.answer(ui::IDOK);
    v->on_mouse({ui::MouseEvent::right_down, int(200 + 10 * s), int(150 - 15 * s), ui::MK_CONTROL, 0});
    EXPECT_EQ(script.messages().back(), NOT_IN_MEMORY_TEXT);
    // Clearing asks first.
    fibre_memory().count = 3;
    script.answer(ui::IDCANCEL);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_CLEAR_FIBRES));
    EXPECT_EQ(fibre_memory().count, 3);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_CLEAR_FIBRES));
    EXPECT_EQ(fibre_memory().count, 0);
}

TEST_F(SectionWindows, PointPickFeedsTheStressStrainWindow)
{
    ui::ScriptedAsker script;
    CDynviewView* strain = new_view();
    EXPECT_TRUE(frame->run_command(ID_NEW_STRESS_STRAIN_WINDOW));
    CDynviewView* v = section_window(4);
    painted(v);
    const float s = 260.0f / 60.0f;
    v->on_mouse({ui::MouseEvent::right_down, int(200 - 10 * s), int(150 + 15 * s), ui::MK_SHIFT, 0});
    // The bottom-left cell is fibre 3: the stress-strain window shows it.
    EXPECT_EQ(strain->section.member, 4);
    EXPECT_EQ(strain->section.point, 3);
    ASSERT_NE(section_of(*strain), nullptr);
    EXPECT_EQ(section_of(*strain)->content.fibre, 3);
    EXPECT_EQ(section_of(*strain)->content.subkind, SECTION_STRESS_STRAIN);
    EXPECT_TRUE(script.shown().empty());
    // The bound window closed: the pick cannot be sent.
    EXPECT_TRUE(strain->can_close());
    script.answer(ui::IDOK);
    v->on_mouse({ui::MouseEvent::right_down, int(200 - 10 * s), int(150 + 15 * s), ui::MK_SHIFT, 0});
    EXPECT_EQ(script.messages().back(), CANNOT_SEND_TEXT);
}

TEST_F(SectionWindows, StructureWindowFeedsItsSectionWindowAndReassignsIt)
{
    ui::ScriptedAsker script;
    CDynviewView* first = new_view();
    EXPECT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    CDynviewView* second = new_view();
    EXPECT_TRUE(frame->run_command(ID_NEW_SECTION_WINDOW));
    CDynviewView* structure = new_view();
    ASSERT_TRUE(structure->take_slot(KIND_STRUCTURE));
    // Outside the fibre-stress setting the assignment is refused.
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_EQ(script.messages().back(), "エラー、この画面では応力表示の画面割付ダイアログを呼び出しできません。");
    structure->section.fibre_setting_mode = 1;
    // A picked member goes to the first free section-stress window.
    send_section_member(program, *structure, 2);
    EXPECT_EQ(structure->section.table_index, 0);
    EXPECT_EQ(first->section.member, 2);
    ASSERT_NE(section_of(*first), nullptr);
    EXPECT_EQ(section_of(*first)->content.fibre_count, 12);
    EXPECT_EQ(second->section.member, 0);
    // 32877: the second window, the j end, as arrows.
    std::string count;
    script.answer_dialog([&count](ui::Dialog& d) {
        count = d.text(1297);
        d.set_combo_index(1298, 1);
        d.set_combo_index(1300, 1);
        d.set_check(1302, 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    frame->activate(structure);
    EXPECT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_EQ(count, "2");
    EXPECT_EQ(structure->section.table_index, 1);
    EXPECT_EQ(structure->section.item, 3);
    EXPECT_EQ(second->section.member, 2);
    EXPECT_EQ(second->section.position, 1);
    EXPECT_EQ(section_of(*second)->content.subkind, SECTION_ARROWS);
    EXPECT_FLOAT_EQ(section_of(*second)->content.values[0], section_fixture::row_value(0, 36));
    // The bound window closed: the next pick cannot be sent.
    EXPECT_TRUE(second->can_close());
    script.answer(ui::IDOK);
    send_section_member(program, *structure, 2);
    EXPECT_EQ(script.messages().back(), CANNOT_SEND_TEXT);
}

TEST_F(SectionWindows, StressOfSectionsOffersTheLastMemorisedFibreAndMakesDisplayWindows)
{
    ui::ScriptedAsker script;
    CDynviewView* v = new_view();
    // Without a member-stress file the member list is empty.
    script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDCANCEL); return ui::IDCANCEL; });
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(script.messages().back(), "指定はキャンセルされました。");
    EXPECT_EQ(v->kind(), -1);
    script.answer_dialog([](ui::Dialog& d) { d.press(ui::IDOK); return ui::IDOK; });
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    // The example does not give its section stresses to read: said, naming the kind.
    EXPECT_EQ(script.messages().back(), std::string("Sorry! No section data.1\n") +
                                            ui::pick("このケースでは「stbm_d」が読み込み対象になっていません。",
                                                     "The case does not give \"stbm_d\" to read."));
    EXPECT_EQ(v->kind(), -1);
    // "応力ー歪表示画面設定": a stress-strain display window of its own number.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_check(1297, 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    EXPECT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_EQ(program.section.strain.count, 1);
    EXPECT_EQ(v->title(), "  Stress and Strain of Member's Fibers No.0");
}

TEST_F(SectionWindows, PrintedColourMapIsColouredAndEmptyWindowsPrintNothing)
{
    ui::ScriptedAsker script;
    CDynviewView* v = section_window(4);
    painted(v);
    program.clock.current_step = 2;
    program.clock.current_time = 1.0f;
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    int dark_blue = 0;
    const QImage& img = page.image();
    for (int yy = 0; yy < img.height(); ++yy)
        for (int xx = 0; xx < img.width(); ++xx) dark_blue += img.pixel(xx, yy) == QColor(0, 0, 100).rgb();
    EXPECT_GT(dark_blue, 1000);
    EXPECT_EQ(img.pixel(2, 2), QColor(255, 255, 255).rgb());   // no background on paper

    // The picture is clipped to its frame: the one clip is the rectangle
    // the frame's four sides outline, every cell of the map is drawn under
    // it, and the page ends with the clip removed.
    auto* section = dynamic_cast<CSection*>(v->content());
    ASSERT_NE(section, nullptr);
    appkit::test::RecordingCanvas c;
    section->print_page(c, {0, 0, 4800, 6800});
    const auto clips = c.of(appkit::test::Drawn::clip);
    ASSERT_EQ(clips.size(), 1u);
    const appkit::test::Drawn frame_rect = clips[0];
    const auto span = c.clip_span(frame_rect.x1, frame_rect.y1, frame_rect.x2, frame_rect.y2);
    ASSERT_GE(span.first, 5u);
    const auto& sides = c.items;
    EXPECT_EQ(sides[span.first - 5].kind, appkit::test::Drawn::line);
    EXPECT_EQ(sides[span.first - 5].x1, frame_rect.x1);   // top side, from the left
    EXPECT_EQ(sides[span.first - 5].y1, frame_rect.y1);
    EXPECT_EQ(sides[span.first - 4].x2, frame_rect.x2);   // right side, down
    EXPECT_EQ(sides[span.first - 4].y2, frame_rect.y2);
    int cells = 0, cells_outside = 0;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        if (c.items[i].kind != appkit::test::Drawn::polygon && c.items[i].kind != appkit::test::Drawn::fill) continue;
        ++(i >= span.first && i < span.second ? cells : cells_outside);
    }
    EXPECT_GT(cells, 0);   // the cells of the fixture's section
    EXPECT_EQ(cells_outside, 0);
    EXPECT_EQ(c.items.back().kind, appkit::test::Drawn::unclip);

    // The page's head: the title, the time on the left, the member and its
    // section's position on the right with the value 10 line units to the
    // right of its label; the picture's frame a 5-pixel black outline.
    const auto text_at = [&](const std::string& t) -> const appkit::test::Drawn* {
        for (const auto& d : c.items)
            if (d.kind == appkit::test::Drawn::label && d.text == t) return &d;
        return nullptr;
    };
    ASSERT_NE(text_at("Stress and Strain of Member's Section"), nullptr);
    ASSERT_NE(text_at("Time"), nullptr);
    EXPECT_NE(text_at(":    1.000 sec."), nullptr);
    const auto* member = text_at("The number of member");
    const auto* number = text_at(":     4");
    ASSERT_NE(member, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->y1, member->y1);
    const int W = (4680 - 360), u = W / 58;   // the page's line unit on a 4800 x 6800 page
    EXPECT_EQ(number->x1 - member->x1, 10 * u);
    EXPECT_NE(text_at("The position of section  is  i end of member"), nullptr);
    EXPECT_EQ(sides[span.first - 5].width, 5);
    EXPECT_EQ(sides[span.first - 5].colour, ui::BLACK);
    EXPECT_GT(frame_rect.y1, member->y1);   // the picture below the head

    // The colour key: colour printing on a window whose colours were
    // changed draws the picture's lines in the yellow pen, one wider; either
    // alone keeps them black.
    struct Case {
        int colour_printing;
        bool changed, yellow;
    };
    for (const Case k : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}}) {
        program.print.colour_printing = k.colour_printing;
        if ((v->structure().grey_background() != 0) != k.changed) v->structure().change_colour();
        appkit::test::RecordingCanvas keyed;
        section->print_page(keyed, {0, 0, 4800, 6800});
        EXPECT_EQ(!keyed.lines_in(ui::rgb(255, 255, 0)).empty(), k.yellow) << k.colour_printing << k.changed;
    }

    // The picture's lines take the width of the other lines set in
    // Comments of Graph, in the page's units.
    program.print.colour_printing = 0;
    for (const int width : {2, 7}) {
        program.print.other_line_width = width;
        appkit::test::RecordingCanvas widths;
        section->print_page(widths, {0, 0, 4800, 6800});
        const auto framed = widths.of(appkit::test::Drawn::clip);
        ASSERT_EQ(framed.size(), 1u);
        const auto inside = widths.clip_span(framed[0].x1, framed[0].y1, framed[0].x2, framed[0].y2);
        int of_width = 0;
        for (std::size_t i = inside.first; i < inside.second; ++i)
            of_width += widths.items[i].kind == appkit::test::Drawn::line && widths.items[i].width == width;
        EXPECT_GT(of_width, 0) << width;
    }
}

}  // namespace
