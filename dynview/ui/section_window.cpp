// dynview/ui/section_window.cpp, namespace dynview
#include "dynview/ui/section_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "appkit/ui/dc_canvas.h"
#include "dynview/ui/commands.h"
#include "presenter/shell/result_files.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "structure/model/fibre_sections.h"
#include "structure/output/member_records.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/shell/section_messages.h"
#include "presenter/shell/section_picking.h"
#include "presenter/shell/startup_load.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/stress_windows.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/print_page.h"
#include "presenter/ui/print_page_frame.h"
#include "presenter/ui/section_page.h"
#include "platform/ui/asker.h"

namespace dynview {

namespace {

// The point pick's own wording of a missing stress-strain window.
constexpr const char* NO_STRAIN_WINDOW_PICK_TEXT =
    "エラー、応力ー歪表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。";
constexpr const char* NO_SECTION_WINDOW_TEXT = " エラー：断面表示画面が存在しません";

// The colour map and the arrows show one step at a time, so step_frame redraws them for each step;
// the histories and curves stand for all steps and get a moving cursor instead.
bool is_map_or_arrows(int subkind) { return subkind == SECTION_COLOUR_MAP || subkind == SECTION_ARROWS; }

// The section's own fibre model, read again from the model file by its
// number: the fibres' places as the file gives them and their stress limits
// by the section window's material table. A model the file does not hold
// (or holds with more fibres than the section has) keeps what the start-up
// tables gave.
void take_section_model(const dyn::ResultCase& rc, int model, int fibres, SectionContent& c)
{
    // fibre_pos counts fibres from 1 and limits from 0, so fibre_pos needs one entry more. With 3
    // fibres the loops below use fibre_pos[1] to [3] and limits[0] to [2]; shorter tables would be
    // read past their end.
    if (fibres < 1 || c.limits.size() < std::size_t(fibres) || c.fibre_pos.size() < std::size_t(fibres) + 1) return;
    const std::size_t n = std::size_t(fibres);
    // Both buffers hold pairs, the fibre at index k taking elements 2k and 2k + 1, and start from
    // the values c has now.
    std::vector<float> positions(2 * n), limits(2 * n);
    for (std::size_t k = 0; k < n; ++k) {
        positions[2 * k] = c.fibre_pos[k + 1].h;
        positions[2 * k + 1] = c.fibre_pos[k + 1].v;
        limits[2 * k] = c.limits[k][0];
        limits[2 * k + 1] = c.limits[k][1];
    }
    std::vector<std::int32_t> indices(n, 0);
    std::array<float, 20> header{};
    int status = 0;
    dyn::READ_FIBRE_SECTION_MODEL(rc, status, model, header, positions, limits, indices, 0);
    // The reader worked on the local buffers, so leaving here keeps c as it was.
    if (status != 0) return;
    for (std::size_t k = 0; k < n; ++k) {
        c.fibre_pos[k + 1] = {positions[2 * k], positions[2 * k + 1]};
        c.limits[k] = {limits[2 * k], limits[2 * k + 1]};
    }
}

}  // namespace

// Both references are kept for the life of the object, so the program and the view must outlive
// it.
CSection::CSection(Program& p, CDynviewView& view) : p_(p), view_(view) {}

GraphData CSection::graph_data() const
{
    GraphData d;
    d.section_display_kind = content.subkind;
    d.stress = content.values;
    d.strain = content.strains;
    // Limited to the rows really loaded: 500 loaded rows of 800 stored steps give 500, and content
    // without rows gives 0.
    d.count = std::min(content.value_rows, p_.store.stored_step_count);
    d.dt = p_.store.stored_step_interval;
    d.first_step = 1;   // stored step 1 at one interval
    return d;
}

CSection* section_of(CDynviewView& v) { return dynamic_cast<CSection*>(v.content()); }

void reset_section_view(const Program& p, SectionContent& content)
{
    const Point3 a = p.store.view_point_1, b = p.store.view_point_2;
    // Two equal view points would give a direction of zero length, so in that case the content
    // keeps the eye direction it has.
    if (a != b) content.eye_direction = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    content.fit_view = true;
}

void CSection::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    const int step = p_.clock.current_step;
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        content.Draw(c, sz.cx, sz.cy);
        // A repaint shows the clock's step, not only the empty cells, so
        // that uncovering the window keeps the colours it had.
        if (is_map_or_arrows(content.subkind) && step >= 1 && step <= content.value_rows)
            content.DrawStepFrame(c, sz.cx, sz.cy, step, p_.clock.current_time);
    });
    // The marks go onto the window only after the bitmap has been painted, since the picture would
    // cover marks made earlier.
    if (memory_mode == MEMORY_FIBRES) mark_memorized(dc);
}

void CSection::mark_memorized(ui::DC& dc) { mark_fibre_memory(dc, content); }

void CSection::step_frame()
{
    // A step beyond the loaded ones leaves the window as it stands. A loaded_steps of 0 sets no
    // limit here.
    if (p_.clock.current_step > view_.section.loaded_steps && view_.section.loaded_steps > 0) return;
    const ui::Size sz = view_.client_size();
    auto dc = view_.get_dc();
    const float time = p_.clock.current_time;
    const int step = p_.clock.current_step;
    if (is_map_or_arrows(content.subkind)) {
        appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { content.DrawStepFrame(c, sz.cx, sz.cy, step, time); });
    } else if (content.subkind == SECTION_STRESS_HISTORY || content.subkind == SECTION_STRESS_STRAIN ||
               content.subkind == SECTION_FORCE_CURVE) {
        // Stored step 1 stands at one interval: with an interval of 0.02 the times 0 and 0.02
        // repaint the graph, while 0.04 moves only the cursor.
        const bool first = time <= p_.store.stored_step_interval;
        if (first) {
            // The first step repaints the graph through the bitmap; the
            // cursor then goes straight onto the window.
            appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { content.Draw(c, sz.cx, sz.cy); });
        }
        appkit::DcCanvas c(*dc);
        content.DrawCursor(c, sz.cx, sz.cy, step, time, false);
    }
}

void CSection::print(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas c(dc);
    print_page(c, info.draw_rect);
}

void CSection::print_page(appkit::Canvas& c, const ui::Rect& r)
{
    if (content.subkind == SECTION_NOTHING) return;
    const bool colour = p_.print.colour_printing == 1;
    PrintPageLayout page =
        DrawPageFurniture(c, r.left, r.top, r.right, r.bottom, {p_.startup.c.title, print_date(), p_.print.comment}, colour);
    take_print_settings(page, p_.print);
    const int u = page.lineHeight, d = print_line_step(u);
    PrintPageTitle(c, page, "Stress and Strain of Member's Section");
    // Left: the time and the load conditions; right: member, position and
    // (for a fibre's pictures) the fibre, the values 10 u right of labels.
    // A history or a curve over every stored step stands at no one time:
    // its page has no clock.
    const float time = p_.clock.current_time;
    const bool whole_history = content.subkind == SECTION_STRESS_HISTORY || content.subkind == SECTION_STRESS_STRAIN ||
                               content.subkind == SECTION_FORCE_CURVE;
    // The result counts the text lines used on the left and is compared with the right column
    // below. A null time leaves the clock out.
    const int left = PrintLoadConditions(c, page, print_load_cases(p_), whole_history ? nullptr : &time);
    const ui::Font font = print_value_font(u);
    // The right column starts at the middle of the print area: an area from 100 to 2100 puts it at
    // 1100.
    const int x = page.print_area[0] + int(0.5 * (page.print_area[2] - page.print_area[0]));
    const int top = page.print_area[1];
    char text[64];
    // The member's number as the model numbers it (a history's content
    // counts its member among the file's listed members instead).
    std::snprintf(text, sizeof text, ": %5d", content.title_member);
    c.text(x, top + d, "The number of member", font, ui::BLACK, ui::WHITE, false);
    c.text(x + 10 * u, top + d, text, font, ui::BLACK, ui::WHITE, false);
    static const char* const POSITIONS[] = {"The position of section  is  i end of member",
                                            "The position of section  is  j end of member",
                                            "The position of section  is  center of member "};
    // Any other position number prints no text, which also keeps the index inside POSITIONS; its
    // line stays reserved because right is already 2.
    if (content.position >= 0 && content.position <= 2)
        c.text(x, top + 2 * d, POSITIONS[content.position], font, ui::BLACK, ui::WHITE, false);
    int right = 2;
    if (content.subkind == SECTION_STRESS_HISTORY || content.subkind == SECTION_STRESS_STRAIN) {
        std::snprintf(text, sizeof text, "The number of fiber  is  %5d", content.fibre);
        c.text(x, top + 3 * d, text, font, ui::BLACK, ui::WHITE, false);
        right = 3;
    }
    // The picture's area begins below the longer column: 1 line on the left and 3 on the right
    // move the top down by 3 * d. This must come before SetPrintFrame, which is given the height
    // that remains.
    page.print_area[1] += std::max(left, right) * d;
    const ui::Size client = view_.client_size();
    FrameRect frame;
    const float scale = SetPrintFrame(page, page.print_area[2] - page.print_area[0],
                                      page.print_area[3] - page.print_area[1], client.cx, client.cy, frame);
    if (is_map_or_arrows(content.subkind) && page.printInColour == 1) {
        LegendAnchor anchor;
        DrawPlasticLegend(c, page, 0, anchor);
    }
    // The graph frame: the page's background and a thin red outline in
    // colour, a 5-pixel black outline otherwise.
    if (page.printInColour == 1) {
        c.fill(frame.left, frame.top, frame.right, frame.bottom, page.printBackgroundColour);
        c.pen(ui::RED, 1);
    } else {
        c.pen(ui::BLACK, 5);
    }
    c.line(frame.left, frame.top, frame.right, frame.top);
    c.line(frame.right, frame.top, frame.right, frame.bottom);
    c.line(frame.right, frame.bottom, frame.left, frame.bottom);
    c.line(frame.left, frame.bottom, frame.left, frame.top);
    // The picture keeps its own sizes of the page (a 120th of its width)
    // and takes its pens' widths from Comments of Graph. The colour key of
    // the pictures: colour printing on a window whose colours were changed.
    const int unit = std::max(1, (r.right - r.left) / 120);
    ui::Font picture_font;
    picture_font.height = 3 * unit;
    picture_font.face = "Times New Roman";
    const SectionPrintStyle style =
        section_print_style(p_.print, unit, picture_font, view_.structure().grey_background() != 0);
    // PrintSection takes the step counted from 0 while the clock counts from 1: clock step 5
    // becomes 4, and clock steps 0 and 1 both become 0.
    const int step = std::max(0, p_.clock.current_step - 1);
    // A picture larger than its frame stops at the frame.
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    content.PrintSection(c, frame, step, time, scale, style);
    // The clip belongs to the canvas, not to this picture, so it is lifted before anything else is
    // drawn there.
    c.clip_none();
}

// A call with mode 0 opens the record and gives the values per step and the model number. These
// size the buffers, which the progress dialog then fills step by step.
int CSection::LoadSectionHistory(int entry, int position, int kind, int fibre)
{
    // Loaded aside, so that a load that fails leaves the window as it was.
    SectionContent c = content;
    c.member = entry;
    c.subkind = kind;
    c.fibre = fibre;
    c.position = position;
    const dyn::ResultCase rc = result_case_of(p_.startup.c.files);
    int status = 0, n1 = 0, n2 = 0, r = position, per_step = 0, model = 0;
    dyn::READ_STBM_D(rc, 0, status, n1, n2, entry, r, per_step, {}, 0, model, {});
    // Nothing was opened, so no closing call is made, unlike in the refusal below.
    if (status != 0) return -1;
    const int steps = p_.store.stored_step_count;
    c.values.clear();
    c.strains.clear();
    c.centre_disp.clear();
    c.value_rows = 0;
    c.ring_subdivision = 4;
    int closing = 0;
    // The record is open by now and is closed with mode -1 before refusing. The bounds are checked
    // before per_step sizes any buffer.
    if (per_step < 1 || per_step > SECTION_FIBRE_MAX || steps < 1) {
        dyn::READ_STBM_D(rc, -1, closing, n1, n2, entry, r, per_step, {}, 0, model, {});
        return -1;
    }
    // One value for each fibre and step, and three centre displacements for each step: 100 fibres
    // over 2000 steps take 200000 values and 6000 displacements.
    c.values.assign(std::size_t(per_step) * std::size_t(steps), 0.0f);
    c.centre_disp.assign(std::size_t(3) * std::size_t(steps), 0.0f);
    const int total = per_step * steps;
    // st brings the mode in and takes the status out, so the mode is copied before the reader
    // writes to it. The lambda refers to locals of this method, which holds because do_modal
    // returns before they go.
    CProgressDlg dlg(7, steps, [&](int& st, int) {
        const int mode = st;
        dyn::READ_STBM_D(rc, mode, st, n1, n2, entry, r, per_step, c.values, total, model, c.centre_disp);
    });
    if (dlg.do_modal() != ui::IDOK) return -1;
    if (c.TakeSectionHistory(p_.store.model, p_.store.fibre.fibre_part_values, p_.store.fibre.fibre_part_limits, model,
                             per_step, steps, p_.store.stored_step_interval) != 0)
        return -1;
    // Runs after TakeSectionHistory because it refines places and limits that must already be
    // there for per_step fibres. If it finds no model the load still succeeds.
    take_section_model(rc, model, per_step, c);
    content = std::move(c);
    return 0;
}

// Works like LoadSectionHistory but reads a single fibre, so stress and strain take one value per
// step each and there are no centre displacements.
int CSection::LoadFibreHistory(int entry, int position, int kind, int fibre)
{
    // Loaded aside, so that a load that fails leaves the window as it was.
    SectionContent c = content;
    const dyn::ResultCase rc = result_case_of(p_.startup.c.files);
    int status = 0, n1 = 0, n2 = 0, r = position, per_step = 0, model = 0;
    float largest_stress = 0, largest_strain = 0;
    const int steps = p_.store.stored_step_count;
    dyn::READ_STBM_D_SECTION(rc, 0, status, n1, n2, entry, r, fibre, per_step, {}, {}, steps, model, largest_stress,
                        largest_strain);
    // The fibre number can be checked only after the opening call, because per_step comes from the
    // file.
    if (status != 0 || fibre < 1 || fibre > per_step || steps < 1) {
        int closing = 0;
        // Only a record that did open is closed; a failed opening call skips this.
        if (status == 0)
            dyn::READ_STBM_D_SECTION(rc, -1, closing, n1, n2, entry, r, fibre, per_step, {}, {}, steps, model,
                                largest_stress, largest_strain);
        return -1;
    }
    c.subkind = kind;
    c.fibre = fibre;
    c.values.assign(std::size_t(steps), 0.0f);
    c.strains.assign(std::size_t(steps), 0.0f);
    c.centre_disp.clear();
    c.value_rows = 0;
    CProgressDlg dlg(8, steps, [&](int& st, int) {
        const int mode = st;
        dyn::READ_STBM_D_SECTION(rc, mode, st, n1, n2, entry, r, fibre, per_step, c.values, c.strains, steps, model,
                            largest_stress, largest_strain);
    });
    if (dlg.do_modal() != ui::IDOK) return -1;
    // The largest stress and strain are filled in by the reader's calls, so they are handed over
    // only after the dialog has finished.
    if (c.TakeFibreHistory(steps, p_.store.stored_step_interval, largest_stress, largest_strain) != 0) return -1;
    content = std::move(c);
    return 0;
}

bool CSection::on_mouse(const ui::MouseEvent& e)
{
    if (e.kind != ui::MouseEvent::right_down) return false;
    return on_right_click(e.x, e.y, e.keys);
}

bool CSection::on_right_click(int x, int y, unsigned keys)
{
    const bool shift = (keys & ui::MK_SHIFT) != 0, ctrl = (keys & ui::MK_CONTROL) != 0;
    const int mode = RightButtonMode(shift, ctrl, memory_mode, view_.section.fibre_setting_mode == 1, true);
    // The keys and the present modes are reduced to one number. Mode 7 outside the fibre memory
    // matches no branch and the click is reported as not handled.
    if (mode == 7 && memory_mode == MEMORY_FIBRES) {
        ui::message_box(EndMemoryInputText(memory_mode, fibre_memory().count));
        memory_mode = MEMORY_NONE;
        view_.invalidate();
        return true;
    }
    if (mode == 8 || mode == 9) {
        auto dc = view_.get_dc();
        // The picture is drawn before the pick, so that the click is matched with what the window
        // shows now, and again afterwards to show the changed memory.
        draw(*dc);
        memorise_picked_fibre(content, mode == 8, x, y);
        draw(*dc);
        // draw adds the marks only while memory_mode is MEMORY_FIBRES; this call shows them in any
        // mode.
        mark_memorized(*dc);
        return true;
    }
    if (mode == 100) {
        pick_point_for_strain_window(x, y);
        return true;
    }
    return false;
}

// Marks the picked fibre in this window first, then sends its number to the bound stress-strain
// window, so the mark appears even when there is no window to send to.
void CSection::pick_point_for_strain_window(int x, int y)
{
    auto dc = view_.get_dc();
    draw(*dc);
    const int e = content.PickFibre(x, y);
    {
        appkit::DcCanvas c(*dc);
        const std::vector<WindowPoint> all = content.fibre_window_points();
        if (e >= 1 && std::size_t(e) <= all.size()) {
            FibreMemory one;
            one.count = 1;
            // The code packs member and fibre into one number, leaving four digits for the fibre:
            // fibre 34 of member 12 becomes 120034.
            one.codes[0] = content.member * 10000 + e;
            mark_memorized_fibres(c, one, content.member, all);
        }
    }
    SectionWindowTable& t = p_.section.strain;
    if (t.count == 0) {
        ui::message_box(NO_STRAIN_WINDOW_PICK_TEXT);
        return;
    }
    auto& s = view_.section;
    // Applies to spring content only, with points 1 to 6 read from spring_code[0] to [5]. A code
    // of 3 gives class 1 and a code of 4 gives class 2; otherwise point_class keeps its last
    // value.
    if (content.is_spring > 0 && e >= 1 && e <= 6) s.point_class = content.spring_code[std::size_t(e - 1)] > 3 ? 2 : 1;
    // An index of -1 means that no window is bound yet. Once found, the binding stays for later
    // picks.
    if (s.table_index == -1) s.table_index = FindFreeSectionSlot(t);
    s.point = e;
    const int slot = t.slot[std::size_t(s.table_index)];
    if (p_.registry.kind(slot) > 0) {
        const MessageWords w = EncodeSectionPoint(s.member, s.point_class, e, s.position);
        ui::send_message(p_.registry.handle(slot), WM_SECTION_MEMBER, w.first, w.second);
    } else {
        ui::message_box(CANNOT_SEND_TEXT);
    }
}

bool section_wheel(Program& p, CDynviewView& v, const ui::MouseEvent& e)
{
    auto& s = v.section;
    // Past this line every path returns true: in the setting mode the wheel is used up even when
    // it changes nothing.
    if (e.kind != ui::MouseEvent::wheel || s.fibre_setting_mode != 1) return false;
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    const bool structure = v.kind() == KIND_STRUCTURE, section = v.kind() == KIND_SECTION;
    SectionWindowTable& t = structure ? p.section.stress : p.section.strain;
    // A structure window needs two stress windows to switch between, while a section window may
    // bind its only strain window.
    const bool shift_applies = shift && ((structure && t.count >= 2) || (section && t.count >= 1));
    if (shift_applies) {
        // At most one full round, so the search ends even when no listed window is open. Entries
        // without an open window are passed over.
        for (int n = 0; n < t.count; ++n) {
            // Adding count before the remainder keeps a step back from going negative: with 3
            // windows, forward from 2 gives 0 and back from 0 gives 2.
            s.table_index = e.delta > 0 ? (s.table_index + 1) % t.count : (s.table_index - 1 + t.count) % t.count;
            if (s.table_index < 0) s.table_index = t.count - 1;
            if (p.registry.kind(t.slot[std::size_t(s.table_index)]) > 0) {
                t.flag[std::size_t(s.table_index)] = 1;
                return true;
            }
        }
        if (structure) ui::message_box(NO_SECTION_WINDOW_TEXT);
        return true;
    }
    if (!ctrl || (!structure && !section) || t.count == 0) return true;
    // Any item other than 0 goes back to 0, and 0 goes to 3. The change is kept even if the bound
    // window is not open and no message is sent.
    if (structure) s.item = s.item != 0 ? 0 : 3;
    else s.fibre_display_mode = s.fibre_display_mode == 2 ? 1 : 2;
    if (s.table_index == -1) s.table_index = FindFreeSectionSlot(t);
    const int slot = t.slot[std::size_t(s.table_index)];
    // The last word is 0 or 3 from a structure window and 100 or 200 from a section window, so the
    // two sets of values do not overlap.
    if (p.registry.kind(slot) > 0)
        ui::send_message(p.registry.handle(slot), WM_SECTION_POSITION, std::uintptr_t(s.position),
                         structure ? s.item : s.fibre_display_mode * 100);
    return true;
}

void send_section_member(Program& p, CDynviewView& v, int member)
{
    auto& s = v.section;
    SectionWindowTable& t = p.section.stress;
    // Stored before any check, so the member stays chosen even when no window can take it.
    s.member = member;
    if (t.count == 0) {
        ui::message_box(NO_STRESS_WINDOW_TEXT);
        return;
    }
    if (s.table_index == -1) s.table_index = FindFreeSectionSlot(t);
    const int slot = t.slot[std::size_t(s.table_index)];
    // Tested before position and point are reset, so a closed window leaves both as they were.
    if (p.registry.kind(slot) <= 0) {
        ui::message_box(CANNOT_SEND_TEXT);
        return;
    }
    s.position = 0;
    s.point = 0;
    s.count = 2;
    COUNT_SECTION_POINTS(member, s.count, p.store);
    // A member without section points is not sent; the bound window keeps its picture and the user
    // is asked for another member.
    if (s.count == 0) {
        ui::message_box("エラー：指定した部材には表示用要素が存在しません。\n他の部材を選択してください。");
        return;
    }
    const MessageWords w = EncodeSectionMember(member, 0);
    ui::send_message(p.registry.handle(slot), WM_SECTION_MEMBER, w.first, w.second);
}

}  // namespace dynview
