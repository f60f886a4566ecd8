// statview/ui/section_window.cpp, namespace statview
#include "statview/ui/section_window.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/section/section_picture.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/shell/section_messages.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "presenter/graphs/print_page.h"
#include "presenter/ui/section_page.h"
#include "statview/frame/print_pictures.h"
#include "statview/section/section_source.h"
#include "statview/shell/commands.h"
#include "statview/shell/section_files.h"
#include "statview/shell/tables.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/structure_picture.h"

namespace statview {

namespace {

// True for the two pictures DrawStepFrame redraws whole at a load step; the curves get a marker
// from DrawCursor instead. SECTION_NOTHING is false here too, so callers must test for it before
// they treat the rest as curves.
bool map_or_arrows(int subkind)
{
    return subkind == dynview::SECTION_COLOUR_MAP || subkind == dynview::SECTION_ARROWS;
}

}  // namespace

// The window's section content, made at its first message.
StaticSection& attach_static_section(Program& p, CDynviewView& v)
{
    // Content of another type does not count: the cast gives null and set_content below puts a
    // StaticSection in its place.
    if (StaticSection* s = static_section_of(v)) return *s;
    auto made = std::make_unique<StaticSection>(p, v);
    // The reference is taken before the move. The object stays where it is when its ownership
    // passes to the window.
    StaticSection& s = *made;
    v.set_content(std::move(made));
    return s;
}

namespace {

// Up to two boxes: the loader's own message first, if it left one, then the general text. load()
// copies the message out of a refused load for this.
void refused(const StaticSection& s)
{
    if (s.content.message) ui::message_box(s.content.message);
    ui::message_box(dynview::NO_SECTION_DATA_TEXT);
}

// A load shown: its status text, and the load steps the clock's steps
// move the window through.
void show_status(CDynviewView& v, const StaticSection& s, bool fibre)
{
    v.loaded_steps = s.content.value_rows;
    // Codes run from 40 to 43: 40 for a section, 41 for one fibre, and 2 more where the member is
    // a spring. One point of a spring thus gives 41 + 2 = 43.
    const int code = (fibre ? 41 : 40) + (s.content.is_spring != 0 ? 2 : 0);
    v.set_status(code, {.first = v.section.member, .second = v.section.position, .third = v.section.point});
}

}  // namespace

// The picture starts as SECTION_NOTHING, and draw, step_frame and print skip their step pictures
// until a load has put another kind in.
StaticSection::StaticSection(Program& p, CDynviewView& v) : p_(p), v_(v), tables_(solid_tables_of(p.model))
{
    content.load_steps = true;
    content.load_step_interval = p.model.output_interval;
    content.subkind = dynview::SECTION_NOTHING;
}

// Null when the window has no content yet or content of another type, so the result must be tested
// before use.
StaticSection* static_section_of(CDynviewView& v) { return dynamic_cast<StaticSection*>(v.content()); }

void StaticSection::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    const int step = p_.clock.current_step;
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        content.Draw(c, sz.cx, sz.cy);
        // A repaint (the window moved, uncovered or resized) shows the
        // clock's load step, so that the window keeps the colours it had.
        if (map_or_arrows(content.subkind) && step >= 1 && step <= content.value_rows)
            content.DrawStepFrame(c, sz.cx, sz.cy, step, float(step));
        // The curves' marker and label of the clock's load step too: the
        // fresh curve has forgotten the marker drawn before, so the step's
        // marker is inverted in anew and the next step moves it as usual.
        if (!map_or_arrows(content.subkind) && content.subkind != dynview::SECTION_NOTHING && step >= 1 &&
            step <= content.value_rows)
            content.DrawCursor(c, sz.cx, sz.cy, step, float(step), false);
    });
    // Marked on the window's own DC after the buffered picture, which would otherwise cover the
    // marks.
    if (v_.memory_input == dynview::MEMORY_FIBRES) dynview::mark_fibre_memory(dc, content);
}

// Moves the window to the clock's load step without a full repaint where it can: maps and arrows
// are redrawn whole, curves only have their marker moved.
void StaticSection::step_frame()
{
    const int step = p_.clock.current_step;
    // Load steps count from 1. With nothing loaded value_rows is 0 and each step returns here;
    // with 12 rows, step 13 leaves the picture of step 12 standing.
    if (step < 1 || step > content.value_rows) return;
    const ui::Size sz = v_.client_size();
    auto dc = v_.get_dc();
    const float value = float(step);
    if (map_or_arrows(content.subkind)) {
        appkit::paint_through_bitmap(*dc,
                                     [&](appkit::Canvas& c) { content.DrawStepFrame(c, sz.cx, sz.cy, step, value); });
    } else if (content.subkind != dynview::SECTION_NOTHING) {
        // The first load step repaints the graph before its marker.
        if (step == 1)
            appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { content.Draw(c, sz.cx, sz.cy); });
        // The marker is inverted into the pixels already on the window, so it goes straight to the
        // DC and needs the curve drawn there before it.
        appkit::DcCanvas c(*dc);
        content.DrawCursor(c, sz.cx, sz.cy, step, value, false);
    }
}

void StaticSection::print(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas c(dc);
    // Colour needs both the print setting and a window that is itself coloured; either one off
    // prints without it.
    const bool colour = p_.print.colour_printing == 1 && v_.presentation.colouring != 0;
    dynview::PrintPageLayout layout = draw_page(p_, c, info.draw_rect, colour);
    const ui::Size client = v_.client_size();
    PrintInputs in;
    // A window with no client area still needs a size for the page, hence 600 x 400.
    in.client_width = client.cx > 0 ? client.cx : 600;
    in.client_height = client.cy > 0 ? client.cy : 400;
    const int current = p_.clock.current_step;
    READ_SCONTL_STEP_DETAILS(p_.startup.c, in.details, current, p_.model.n_result_steps, p_.store);
    SectionPanel panel;
    // "Stress of sections" numbers the member by its entry in the member
    // fibre file and keeps the member's own number for the title.
    panel.member = content.title_member != 0 ? content.title_member : content.member;
    // The window counts its positions from 0 (i end, j end, centre).
    panel.position = content.position + 1;
    panel.expression = content.subkind;
    panel.fibre = content.fibre;
    // The callback holds layout and the locals by reference, which is sound only because
    // PrintSectionStressStrain below gets it while they still live. With nothing loaded it is not
    // set.
    if (content.subkind != dynview::SECTION_NOTHING)
        panel.print = [&](appkit::Canvas& canvas, const dynview::FrameRect& frame, float scale) {
            // The colour key is the page's colour state as the section's
            // print form leaves it: on for a section in colour printing.
            dynview::SectionPrintStyle style = dynview::section_print_style(
                p_.print, layout.lineHeight, dynview::print_value_font(layout.lineHeight), layout.printInColour == 1);
            // The page prints the section on white (PrintSectionStressStrain):
            // a graph's grid and axes are black there, its curve red.
            style.white_ground = 1;
            // The step is passed twice, counted from 0 and as its value: load step 12 gives 11 and
            // 12.0. The max keeps a clock at 0 from giving -1.
            content.PrintSection(canvas, frame, std::max(0, current - 1), float(current), scale, style);
        };
    PrintSectionStressStrain(c, layout, in, panel);
}

// This and load_fibre differ only in the member function they hand to load(). 0 means the window
// has the new content; otherwise it keeps the old picture and only the message changes.
int StaticSection::load_section(int member, int position, int picture, int fibre)
{
    return load(&dynview::SectionContent::LoadSectionStress, member, position, picture, fibre);
}

int StaticSection::load_fibre(int member, int position, int picture, int fibre)
{
    return load(&dynview::SectionContent::LoadFibreStress, member, position, picture, fibre);
}

int StaticSection::load(Loader loader, int member, int position, int picture, int fibre)
{
    // Loaded aside, so that a refused load leaves the window as it was.
    dynview::SectionContent c = content;
    // Built anew for each load, so results read into the store since the last one are seen.
    dynview::SectionSource source;
    section_source_of(p_.model, tables_, p_.store, source);
    // A fibre's stress history takes the fibre's strains too where they are
    // loaded, so that its table writes both (the picture reads only the
    // stresses).
    const bool with_strains = loader == Loader(&dynview::SectionContent::LoadFibreStress) &&
                              picture == dynview::SECTION_STRESS_HISTORY && p_.store.fibre_strain_loaded;
    // With strains the loader is asked for the stress-strain picture, which brings both arrays;
    // the next line sets the kind back to the history that was asked for.
    int rc = (c.*loader)(source, member, position, with_strains ? dynview::SECTION_STRESS_STRAIN : picture, fibre);
    if (rc == 0 && with_strains) c.subkind = picture;
    // Copied whatever the outcome, since the rest of a refused copy is dropped and refused() still
    // has to show the reason.
    content.message = c.message;
    if (rc == 0) content = std::move(c);
    return rc;
}

namespace {

// Progress dialog kinds of the member fibre file: a section, one fibre.
constexpr int PROGRESS_SECTION = 7;
constexpr int PROGRESS_FIBRE = 8;

}  // namespace

// Reads a section's history from the member fibre file instead of the result store. One reader
// first opens the file and gives the counts, the arrays are sized from them, and the progress
// dialog then drives the same reader through the steps. `entry` is the member's place in the file
// and `position` counts from 1. Returns 0, or -1 with the content untouched.
int StaticSection::load_section_history(int entry, int position, int picture, int fibre)
{
    // Loaded aside, so that a refused or cancelled load leaves the window as it was.
    dynview::SectionContent c = content;
    const dynview::DynCase& files = p_.startup.c;
    // The reader carries its state from call to call, so the same object must serve the opening
    // and all the steps.
    StbmReader r;
    int status = 0, members = 0, sections = 0, k = position, per_step = 0, section_no = 0;
    std::vector<float> none;
    r.READ_STBM_S(files, status, members, sections, entry, k, per_step, none, section_no, none);
    if (status != 0) return -1;
    const int steps = p_.model.n_result_steps;
    // Tested before anything is sized by these counts: they come from the file, and a section may
    // have at most SECTION_FIBRE_MAX fibres.
    if (per_step < 1 || per_step > dynview::SECTION_FIBRE_MAX || steps < 1) {
        // The opening succeeded but the dialog will not run, so the reader gets its last call,
        // with state -1, here.
        r.state = -1;
        r.READ_STBM_S(files, status, members, sections, entry, k, per_step, none, section_no, none);
        return -1;
    }
    c.member = entry;
    c.subkind = picture;
    c.fibre = fibre;
    // The window's position counts from 0, as the section messages give it.
    c.position = position - 1;
    // The copy may come from a fibre's history; its strains do not belong to a whole section.
    c.strains.clear();
    c.value_rows = 0;
    c.ring_subdivision = 4;
    // One value per fibre and step: 200 fibres over 50 steps take 10,000 floats, and the centre
    // displacements three per step, 150.
    c.values.assign(std::size_t(per_step) * std::size_t(steps), 0.0f);
    c.centre_disp.assign(std::size_t(3) * std::size_t(steps), 0.0f);
    // The dialog's status is put into the reader before each call, and the call may change it in
    // turn. The dialog's step number is not passed on.
    dynview::CProgressDlg dlg(PROGRESS_SECTION, steps, [&](int& st, int) {
        r.state = st;
        r.READ_STBM_S(files, st, members, sections, entry, k, per_step, c.values, section_no, c.centre_disp);
    });
    if (dlg.do_modal() != ui::IDOK) return -1;
    if (c.TakeSectionHistory(p_.model.model, tables_.part_values, tables_.part_limits, section_no, per_step, r.stored,
                             1.0f) != 0)
        return -1;
    content = std::move(c);
    return 0;
}

// The same course as load_section_history for a single fibre: open, size, read under the dialog,
// then take over. The arrays hold one stress and one strain per load step.
int StaticSection::load_fibre_history(int entry, int position, int picture, int fibre)
{
    dynview::SectionContent c = content;
    const dynview::DynCase& files = p_.startup.c;
    StbmReader r;
    int status = 0, members = 0, sections = 0, k = position, per_step = 0, section_no = 0;
    int steps = p_.model.n_result_steps;
    float largest_stress = 0, largest_strain = 0;
    std::vector<float> stress, strain;
    r.READ_STBM_S_SECTION(files, status, members, sections, entry, k, fibre, per_step, stress, strain, steps,
                          section_no, largest_stress, largest_strain);
    if (status != 0) return -1;
    if (steps < 1) {
        r.state = -1;
        r.READ_STBM_S_SECTION(files, status, members, sections, entry, k, fibre, per_step, stress, strain, steps,
                              section_no, largest_stress, largest_strain);
        return -1;
    }
    c.member = entry;
    c.subkind = picture;
    c.fibre = fibre;
    c.position = position - 1;
    // The section's own count, although only one fibre's values are kept; pick_section_point reads
    // it to see whether there is anything to pick.
    c.fibre_count = per_step;
    // The copied content may have been a spring's, so both spring fields are reset.
    c.is_spring = 0;
    c.spring_count = 0;
    c.values.assign(std::size_t(steps), 0.0f);
    c.strains.assign(std::size_t(steps), 0.0f);
    c.centre_disp.clear();
    c.value_rows = 0;
    dynview::CProgressDlg dlg(PROGRESS_FIBRE, steps, [&](int& st, int) {
        r.state = st;
        r.READ_STBM_S_SECTION(files, st, members, sections, entry, k, fibre, per_step, c.values, c.strains, steps,
                              section_no, largest_stress, largest_strain);
    });
    if (dlg.do_modal() != ui::IDOK) return -1;
    // The largest stress and strain were handed to the reader at each call, so they are passed on
    // only after the last step.
    if (c.TakeFibreHistory(r.stored, 1.0f, largest_stress, largest_strain) != 0) return -1;
    content = std::move(c);
    return 0;
}

// Drawn first so that the fibres' window points fit the present window size when the pick is
// looked up, and again to show the changed memory.
void StaticSection::pick_fibre_memory(bool add, int x, int y)
{
    auto dc = v_.get_dc();
    draw(*dc);
    dynview::memorise_picked_fibre(content, add, x, y);
    draw(*dc);
}

// Marks the picked fibre or spring, then sends it to a stress-strain window, which loads its curve
// in on_static_section_member.
void StaticSection::pick_section_point(int x, int y)
{
    auto dc = v_.get_dc();
    draw(*dc);
    const int e = content.PickFibre(x, y);
    {
        appkit::DcCanvas c(*dc);
        // A memory of its own with one entry, so that marking the pick leaves the memorised fibres
        // alone.
        dynview::FibreMemory picked;
        picked.count = 1;
        // Member and fibre share one number: fibre 34 of member 12 is 120034.
        picked.codes[0] = content.member * 10000 + e;
        dynview::mark_memorized_fibres(c, picked, content.member, content.fibre_window_points());
    }
    dynview::SectionWindowTable& list = p_.sections.strain;
    if (list.count == 0) {
        ui::message_box("エラー、応力ー歪表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。");
        return;
    }
    const int points = content.is_spring != 0 ? content.spring_count : content.fibre_count;
    if (points < 1) return;
    // A spring's code tells a force spring (1 to 3) from a moment spring.
    const int code = content.is_spring != 0 && e >= 1 && e <= 6 ? content.spring_code[std::size_t(e - 1)] : 0;
    // Class 1 covers fibres (code 0) and force springs, class 2 the moment springs: code 3 gives
    // 1, code 4 gives 2.
    v_.section.point_class = code < 4 ? 1 : 2;
    CDynviewView::StressAssignment& a = v_.assignment;
    // -1 means no target window yet. The slot found is kept, so later picks from this window go to
    // the same one.
    if (a.index == -1) a.index = dynview::FindFreeSectionSlot(list);
    a.point = e;
    const int slot = a.index >= 0 && a.index < list.count ? list.slot[std::size_t(a.index)] : 0;
    // The list can name a window that is no longer registered, so the slot is checked again before
    // its handle is used.
    if (slot <= 0 || p_.registry.kind(slot) <= 0) {
        ui::message_box(dynview::CANNOT_SEND_TEXT);
        return;
    }
    const dynview::MessageWords w =
        dynview::EncodeSectionPoint(v_.section.member, v_.section.point_class, e, v_.section.position);
    ui::send_message(p_.registry.handle(slot), WM_SECTION_MEMBER, w.first, w.second);
}

// Writes one row per load step. Only the two pictures of a single fibre can be written; for any
// other the result is 1 and no file is touched.
int StaticSection::write_fibre_table(bool csv, const std::string& path) const
{
    const int kind = content.subkind;
    if (kind != dynview::SECTION_STRESS_HISTORY && kind != dynview::SECTION_STRESS_STRAIN) return 1;
    const std::size_t rows = std::size_t(std::max(content.value_rows, 0));
    // The span below takes `rows` values unchecked, so a shorter array must stop here.
    if (content.values.size() < rows) return 1;
    const int n = int(rows);
    // A stress history read without the strains writes them as 0.
    const std::span<const float> stress(content.values.data(), rows),
        strain(content.strains.data(), std::min(rows, content.strains.size()));
    int status = 1;
    if (csv) WRITE_STRESS_STRAIN_CSV_STATIC(path, n, stress, strain, status, p_.model.output_interval);
    else WRITE_STRESS_STRAIN_OUT_STATIC(path, n, stress, strain, status, p_.model.output_interval);
    return status;
}

// The content is filled before the window gets it, so a failed or cancelled read leaves the window
// with what it had.
bool make_requested_section(Program& p, CDynviewView& v, const SectionRequest& r)
{
    auto made = std::make_unique<StaticSection>(p, v);
    // Expressions 0 and 3 need all fibres of the section; the others follow the single fibre
    // r.item.
    const bool section = r.expression == 0 || r.expression == 3;
    const int rc = section ? made->load_section_history(r.ordinal, r.position, r.expression, r.item)
                           : made->load_fibre_history(r.ordinal, r.position, r.expression, r.item);
    if (made->content.message) ui::message_box(made->content.message);
    if (rc != 0) return false;
    // content.member holds the entry in the file; print() prefers this number for the title.
    made->content.title_member = r.member;
    v.set_content(std::move(made));
    return true;
}

std::intptr_t on_static_section_member(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    const dynview::SectionMemberWords w = dynview::DecodeSectionMember(wparam, lparam);
    auto& f = v.section;
    // Noted before the window's kind is tested, so a window that is not a section window still
    // remembers the choice.
    f.member = w.member;
    f.position = w.position;
    if (!w.member_form) {
        f.point = w.point;
        f.point_class = w.point_class;
        // Without strains in the store the display goes to mode 1, whatever was chosen before.
        if (!p.store.fibre_strain_loaded) f.fibre_display_mode = 1;
    }
    v.invalidate();
    if (v.kind() != KIND_SECTION) return 0;
    std::int32_t count = 2;
    COUNT_SECTION_POINTS_STATIC(f.member, count, p.model, p.model.bane_out);
    if (count == 0) {
        char text[160];
        std::snprintf(text, sizeof text, " 断面応力:部材番号 %d \nこの部材には表示要素は存在しません。", f.member);
        ui::message_box(text);
        return 0;
    }
    // A position past the member's sections shows its first one.
    f.position = dynview::ClampSectionPosition(f.position, count);
    StaticSection& s = attach_static_section(p, v);
    // Set before the load, which works on a copy of the content and so carries it into the new
    // one.
    if (!w.member_form) s.content.curve_units = w.point_class;
    const int rc = w.member_form ? s.load_section(f.member, f.position, f.section_item, f.point)
                                 : s.load_fibre(f.member, f.position, f.fibre_display_mode, f.point);
    if (rc != 0) {
        refused(s);
        return 0;
    }
    show_status(v, s, !w.member_form);
    v.invalidate();
    return 0;
}

std::intptr_t on_static_section_position(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    const dynview::SectionPositionWords w = dynview::DecodeSectionPosition(wparam, lparam);
    auto& f = v.section;
    // The member and point stay those of the last member message; only the position and the
    // picture change.
    f.position = w.position;
    if (w.fibre) f.fibre_display_mode = w.fibre_display_mode;
    else f.section_item = w.section_item;
    v.invalidate();
    // Before a member has been chosen there is nothing to load; the choice waits in the window's
    // fields for the member message.
    if (v.kind() != KIND_SECTION || f.member < 1) return 0;
    StaticSection& s = attach_static_section(p, v);
    const int rc = w.fibre ? s.load_fibre(f.member, f.position, f.fibre_display_mode, f.point)
                           : s.load_section(f.member, f.position, f.section_item, f.point);
    if (rc != 0) {
        refused(s);
        return 0;
    }
    show_status(v, s, w.fibre);
    v.invalidate();
    return 0;
}

// Only notes the choice and loads nothing: the next member or position message uses it. A sender
// that wants a certain picture therefore sends this message first.
std::intptr_t on_static_section_view(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    const dynview::SectionViewWords w = dynview::DecodeSectionView(wparam, lparam, p.store.fibre_strain_loaded);
    auto& f = v.section;
    if (w.section) {
        f.position = w.position;
        f.section_item = w.section_item;
        if (w.reset_view)
            if (StaticSection* s = static_section_of(v)) s->content.fit_view = true;
    } else {
        f.fibre_display_mode = w.fibre_display_mode;
    }
    v.invalidate();
    return 0;
}

void add_section_screenshots(Program& p)
{
    // A case without sectioned members has no section window to show.
    if (!HasSectionMembers(p.model)) return;
    // The scenario runs later and holds the program by reference, so `p` must outlive it.
    ui::screenshot::add("section", [&p] {
        CDynviewView* v = open_new_window(p);
        v->commands().run(ID_NEW_SECTION_WINDOW);
        // No section message is sent here, so the content that the first one would make is
        // attached by hand.
        attach_static_section(p, *v);
        return static_cast<QWidget*>(v);
    });
}

}  // namespace statview
