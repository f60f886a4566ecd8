// dynview/ui/section_commands.cpp, namespace dynview
// The section windows' part of every view: the commands that make a window
// a section display or stress-strain display window, the fibre memory, and
// the section messages a structure window sends.
#include "dynview/ui/window_parts.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "appkit/logic/result_registry.h"
#include "dynview/ui/commands.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/shell/section_messages.h"
#include "presenter/shell/section_picking.h"
#include "presenter/shell/result_files.h"
#include "presenter/ui/dialogs/section_choice_dialog.h"
#include "dynview/ui/structure_window.h"
#include "presenter/ui/dialogs/section_stress_dialog.h"
#include "structure/output/member_records.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/section_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"

namespace dynview {

namespace {

using ui::MenuKind;

// Every command listed here gets its handler in wire_section_commands; a new line needs one there
// too.
const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_NEW_SECTION_WINDOW, "断面表示画面設定", "Section Window"},
    {MenuKind::item, ID_NEW_STRESS_STRAIN_WINDOW, "応力ー歪表示画面設定", "Stress-Strain Window"},
    {MenuKind::item, ID_ASSIGN_STRESS_WINDOW, "応力画面割付", "Assignment of Stress Window"},
    {MenuKind::item, ID_STRESS_OF_SECTIONS, "断面応力", "Stress of sections"},
    {MenuKind::item, ID_MEMORY_FIBRES, "ファイバー番号の記憶", "Input memory of fiber numbers"},
    {MenuKind::item, ID_MEMORY_CLEAR_FIBRES, "ファイバー番号の記憶消去", "Memory crear of fiber numbers"},
};

// Gives the window's section content, making it when the window has none. The reference is taken
// before the pointer is moved into the view and stays good because the move changes the owner, not
// the object. It ends with the content, so don't hold it across a later set_content.
CSection& section_content(Program& p, CDynviewView& v)
{
    if (CSection* s = section_of(v)) return *s;
    auto content = std::make_unique<CSection>(p, v);
    CSection& s = *content;
    v.set_content(std::move(content));
    return s;
}

// 32879 and 32880: the window becomes section display window or
// stress-strain display window number n of its table, showing nothing
// until a structure window sends it a member.
void open_display_window(Program& p, CDynviewView& v, bool strain)
{
    SectionWindowTable& t = strain ? p.section.strain : p.section.stress;
    // Fullness is tested before the slot is taken, so a full table leaves the window as it was.
    if (t.count >= SectionWindowTable::CAPACITY) {
        ui::message_box(appkit::registry_full_text());
        return;
    }
    // The slot must be had before the table entry is made, because the entry records v.slot().
    // assign_stress_window later goes from that entry to the registry slot and from there to the
    // window's handle.
    if (!v.take_slot(KIND_SECTION)) return;
    const int n = AddSectionWindow(t, v.slot(), strain ? "応力ー歪画面：%d" : "応力断面画面：%d");
    char caption[80];
    std::snprintf(caption, sizeof caption,
                  strain ? "  Stress and Strain of Member's Fibers No.%d" : "  Stress and Strain of Member's Section No.%d",
                  n);
    CSection& s = section_content(p, v);
    // section_content may return an object already in use, so everything it showed before is
    // cleared here.
    s.content = SectionContent{};
    s.content.subkind = SECTION_NOTHING;
    if (strain) {
        v.display_mode = 3;
    } else {
        v.display_mode = 0;
        // Of the two kinds, only the section display window gets this mark. assign_stress_window
        // insists on it, which is what lets such a window pass a fibre on to a stress-strain
        // window.
        v.section.fibre_setting_mode = 1;
    }
    v.set_caption_text(caption);
    v.set_status(strain ? 41 : 40, {});
    v.invalidate();
}

void set_section_status(CDynviewView& v, const CSection& s, bool point_form)
{
    // Base 40 is for a whole section and 41 for a single point; a spring adds 2. A point of a
    // spring therefore gives 41 + 2 = 43, and an ordinary section 40.
    const int index = (point_form ? 41 : 40) + (s.content.is_spring != 0 ? 2 : 0);
    v.set_status(index, {.member = v.section.member, .a = v.section.position, .b = v.section.point});
}

// The loader's own message, when it left one, comes first, then the general text; the user may
// thus see two boxes.
void refused(const CSection& s)
{
    if (s.content.message) ui::message_box(s.content.message);
    ui::message_box(NO_SECTION_DATA_TEXT);
}

// Takes a member, or one point of it, from another window and loads its stresses. How they are
// shown (f.item, f.fibre_display_mode) is not in this message but left over from an earlier
// WM_SECTION_VIEW or WM_SECTION_POSITION. The answer is 1 on every path, so a sender cannot tell a
// refusal from it.
std::intptr_t on_section_member(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    auto& f = v.section;
    f.loaded_steps = p.store.loaded_step_count;
    const SectionMemberWords w = DecodeSectionMember(wparam, lparam);
    CSection& s = section_content(p, v);
    f.member = w.member;
    f.position = w.position;
    if (w.member_form) {
        f.point = 0;
    } else {
        f.point_class = w.point_class;
        s.content.curve_units = w.point_class;
        f.point = w.point;
        // Fibre display mode 2 needs the fibre strains, so without them a point is shown in mode
        // 1, whatever was asked for earlier.
        if (!p.store.fibre_strain_allocated) f.fibre_display_mode = 1;
    }
    f.count = 2;
    COUNT_SECTION_POINTS(f.member, f.count, p.store);
    // A position at or past the member's count reads no section: the first
    // one is shown instead.
    f.position = ClampSectionPosition(f.position, f.count);
    if (f.count == 0) {
        char text[160];
        std::snprintf(text, sizeof text, " 断面応力:部材番号 %d \nこの部材には表示要素は存在しません。", f.member);
        ui::message_box(text);
        return 1;
    }
    // The member form loads a whole section by f.item, the point form one fibre by its display
    // mode. Title, status and repaint follow only when the load returns 0.
    const int rc = w.member_form
                       ? s.content.LoadSectionStress(p.store, f.member, f.position, f.item, f.point)
                       : s.content.LoadFibreStress(p.store, f.member, f.position, f.fibre_display_mode, f.point);
    if (rc != 0) {
        refused(s);
        return 1;
    }
    s.content.title_member = f.member;
    set_section_status(v, s, !w.member_form);
    v.invalidate();
    return 1;
}

// Moves to another position or another picture of the member already held in f.member, so a
// WM_SECTION_MEMBER has to come first. Unlike on_section_view, it loads and repaints at once.
std::intptr_t on_section_position(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    auto& f = v.section;
    f.loaded_steps = p.store.loaded_step_count;
    const SectionPositionWords w = DecodeSectionPosition(wparam, lparam);
    CSection& s = section_content(p, v);
    f.position = w.position;
    int rc = 0;
    if (w.fibre) {
        f.fibre_display_mode = w.fibre_display_mode;
        rc = s.content.LoadFibreStress(p.store, f.member, f.position, f.fibre_display_mode, f.point);
    } else {
        f.item = w.section_item;
        // Choosing the arrows puts the view back to its start before the load, so an earlier view
        // of the section does not carry over.
        if (f.item == SECTION_ARROWS) reset_section_view(p, s.content);
        rc = s.content.LoadSectionStress(p.store, f.member, f.position, f.item, f.point);
    }
    if (rc != 0) {
        refused(s);
        return 1;
    }
    set_section_status(v, s, w.fibre);
    v.invalidate();
    return 1;
}

// Only stores how the next member is to be shown: no load, no repaint. The senders here therefore
// post it before WM_SECTION_MEMBER, whose load reads these fields.
std::intptr_t on_section_view(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam)
{
    auto& f = v.section;
    f.loaded_steps = p.store.loaded_step_count;
    const SectionViewWords w = DecodeSectionView(wparam, lparam, p.store.fibre_strain_allocated);
    if (w.section) {
        f.position = w.position;
        f.item = w.section_item;
        if (w.reset_view) reset_section_view(p, section_content(p, v).content);
    } else {
        f.fibre_display_mode = w.fibre_display_mode;
    }
    return 1;
}

// 32851: fibres are memorised by the mouse only in a section-stress window.
void memory_fibres(CDynviewView& v)
{
    CSection* s = section_of(v);
    // A window can be of the section kind and still show nothing, or a stress-strain curve; the
    // subkind test lets in just the two pictures of a whole section.
    if (v.kind() != KIND_SECTION || !s ||
        (s->content.subkind != SECTION_COLOUR_MAP && s->content.subkind != SECTION_ARROWS)) {
        ui::message_box(FOCUS_STRUCTURE_TEXT);
        return;
    }
    // This only switches the mode on; no fibre is memorised by the command itself.
    s->memory_mode = MEMORY_FIBRES;
    v.invalidate();
}

void memory_clear_fibres(CDynviewView& v)
{
    char text[100];
    std::snprintf(text, sizeof text, " Now the number of fibers in memory are：%d. ", fibre_memory().count);
    if (ui::message_box(text, ui::MB_OKCANCEL) != ui::IDOK) return;
    // fibre_memory takes no window, so the count is cleared for all of them, while the memory mode
    // is ended in this window alone. Cancel leaves both untouched.
    fibre_memory().count = 0;
    if (CSection* s = section_of(v)) s->memory_mode = MEMORY_NONE;
    v.invalidate();
}

// 32877: which section window this window feeds, and how it shows what
// it is sent.
void assign_stress_window(Program& p, CDynviewView& v)
{
    auto& f = v.section;
    // The chain has two links: a structure window feeds a section display window, and a section
    // window feeds a stress-strain window. These two flags select the table, texts and messages
    // all the way down.
    const bool structure = v.kind() == KIND_STRUCTURE, section = v.kind() == KIND_SECTION;
    if (f.fibre_setting_mode != 1 || (!structure && !section) || f.table_index == -1) {
        ui::message_box("エラー、この画面では応力表示の画面割付ダイアログを呼び出しできません。");
        return;
    }
    SectionWindowTable& t = structure ? p.section.stress : p.section.strain;
    if (t.count == 0) {
        ui::message_box(structure ? NO_STRESS_WINDOW_TEXT : NO_STRAIN_WINDOW_TEXT);
        return;
    }
    const bool strains = p.store.fibre_strain_allocated;
    StressWindowChoice in;
    in.sort = structure ? 0 : 1;
    in.count_label = structure ? "断面内応力表示用画面数" : "応力ー歪表示用画面数";
    in.member = f.member;
    in.item = f.position;
    in.window = f.table_index;
    // The dialog's option is coded differently for the two kinds. For a structure window, item 3
    // is option 1 and any other item option 0. For a section window, mode 2 with strains is option
    // 0 and everything else option 1. The lines after the dialog turn this back, so the two places
    // must change together.
    in.option = structure ? (f.item == 3 ? 1 : 0) : (f.fibre_display_mode == 2 && strains ? 0 : 1);
    std::vector<std::string> items;
    if (structure && f.member != 0) {
        std::string labels;
        std::int32_t count = 0;
        SPRING_FIBRE_LABELS(labels, f.member, count, fibre_tables_of(p.store));
        // The labels come as one text, cut here into pieces of 20 bytes. The second test stops at
        // the last full piece: with a count of 3 and 50 bytes, two labels are taken, as the third
        // would need 60.
        for (std::int32_t k = 0; k < count && std::size_t(20 * (k + 1)) <= labels.size(); ++k)
            items.push_back(labels.substr(std::size_t(20 * k), 20));
    }
    const std::vector<std::string> window_labels(t.label.begin(), t.label.begin() + t.count);
    // The lambda lets the list of windows be checked against the registry, since a table entry can
    // outlast the window it was made for.
    CDIG_STRESS_D dlg(in, alive_section_windows(t, [&p](int slot) { return p.registry.kind(slot); }), window_labels,
                      items);
    if (dlg.do_modal() != ui::IDOK) return;
    const StressWindowChoice out = dlg.choice();
    f.table_index = out.window;
    if (structure) {
        // A negative item, meaning none was chosen, becomes position 0.
        f.position = std::max(out.item, 0);
        f.item = out.option == 1 ? 3 : 0;
    } else {
        f.fibre_display_mode = out.option == 0 && strains ? 2 : 1;
    }
    // The dialog may come back without a window (-1); the table then supplies the entry, before it
    // is used as an index below.
    if (f.table_index == -1) f.table_index = FindFreeSectionSlot(t);
    const int slot = t.slot[std::size_t(f.table_index)];
    // A kind of 0 or less means that no window stands in the slot. The choices stay stored in this
    // window, but nothing is sent.
    if (p.registry.kind(slot) <= 0) {
        ui::message_box(CANNOT_SEND_TEXT);
        return;
    }
    const ui::Handle target = p.registry.handle(slot);
    if (structure) {
        // The view goes first because the member message loads with the item stored by it. The
        // position travels with 10000 added, so position 3 is sent as 10003; shown_section sends
        // plain 10000 for position 0.
        ui::send_message(target, WM_SECTION_VIEW, std::uintptr_t(f.item), f.position + 10000);
        const MessageWords w = EncodeSectionMember(f.member, f.position);
        ui::send_message(target, WM_SECTION_MEMBER, w.first, w.second);
    } else {
        // Same order for the stress-strain window: display mode, then the point to load with it.
        // The position goes with the point here, so the first message carries 0.
        ui::send_message(target, WM_SECTION_VIEW, std::uintptr_t(f.fibre_display_mode), 0);
        const MessageWords w = EncodeSectionPoint(f.member, f.point_class, f.point, f.position);
        ui::send_message(target, WM_SECTION_MEMBER, w.first, w.second);
    }
}

// 32848 "Stress of sections": a member of the member-stress file's list
// shown in this window, or the window made a section display window.
void stress_of_sections(Program& p, CDynviewView& v)
{
    SectionChoice in;
    std::array<std::int32_t, 10> members{}, counts{};
    int status = 0, n = 0;
    dyn::READ_STBM_D_HEADER(result_case_of(p.startup.c.files), status, n, members, counts);
    // A failed read does not end the command: the dialog can still turn the window into a display
    // window, which needs no file. With n at 0 any row is refused further down. The clamp keeps n
    // within the ten entries of the arrays.
    if (status != 0) n = 0;
    n = std::clamp(n, 0, 10);
    if (status == 0) {
        for (int k = 0; k < n; ++k) in.members[std::size_t(k)] = members[std::size_t(k)];
        // The memory packs the row, counted from 1, and the fibre into one number: 30012 gives row
        // 30012 / 10000 - 1 = 2 and fibre 12. The dialog opens on them.
        const int code = GetLastFibreInMemory(fibre_memory());
        in.row = code / 10000 - 1;
        in.fibre = code % 10000;
    }
    // The dialog's English form under an English user interface, with the
    // dynamic presenter's numbers: every field of the Japanese one.
    SectionChoiceForm form;
    form.caption_english = "Expression of Member's Stress";
    CDig_sec dlg(in, form);
    if (dlg.do_modal() != ui::IDOK) {
        ui::message_box("指定はキャンセルされました。");
        return;
    }
    const SectionChoice c = dlg.choice();
    // These answers ask for an empty display window, so they are served before the row and
    // position are looked at.
    if (c.window == 1 || c.window == 2) {
        open_display_window(p, v, c.window == 2);
        return;
    }
    const int k = c.row;
    if (k < 0 || k >= n) {
        // A section stress file that did not read is named, with why.
        std::string fault = status != 0 ? result_file_fault(p, dyn::RESULT_STBM_D) : std::string();
        if (status != 0 && fault.empty()) fault = p.startup.c.files.path(dyn::RESULT_STBM_D);
        ui::message_box(fault.empty() ? std::string("Sorry! No section data.1") : "Sorry! No section data.1\n" + fault);
        return;
    }
    // Answer 3 means that the position was typed as a number; otherwise the choice counts from 0
    // and is raised by one, so choice 0 is position 1. The result counts from 1, like the member's
    // count it is compared with.
    const int d = c.position == 3 ? c.position_number : c.position + 1;
    if (d > counts[std::size_t(k)]) {
        ui::message_box("Sorry! No section data.2");
        return;
    }
    const int t = c.display;
    const int f = t == 4 ? c.spring : c.fibre;
    CSection& s = section_content(p, v);
    // Displays 0 and 3 concern the whole section, the rest one fibre or, for 4, one spring. Both
    // loaders take the row counted from 1, hence k + 1.
    if (t == 0 || t == 3) {
        if (s.LoadSectionHistory(k + 1, d, t, f) != 0) {
            ui::message_box(t == 0 ? "Sorry! No section data.2" : "Sorry! No section data.4");
            return;
        }
        if (t == 3) reset_section_view(p, s.content);
    } else {
        if (s.LoadFibreHistory(k + 1, d, t, f) != 0) {
            ui::message_box("Sorry! No section data.3");
            return;
        }
        // Reached only after a fibre history has loaded, so a refused choice leaves the memory as
        // it was.
        DropLastFibre(fibre_memory());
    }
    v.section.loaded_steps = p.store.loaded_step_count;
    // The slot is taken after the load, so a choice without data does not claim one for the
    // section kind.
    if (!v.take_slot(KIND_SECTION)) return;
    s.content.title_member = members[std::size_t(k)];
    // One number serves for both caption and status: 32 for displays 1 and 2, 38 for the spring,
    // 33 for the whole-section displays 0 and 3. The status gets d - 1, the position counted from
    // 0 as in set_section_status.
    const int g = t == 1 || t == 2 ? 32 : t == 4 ? 38 : 33;
    v.set_caption(g);
    v.set_status(g, {.member = members[std::size_t(k)], .a = d - 1, .b = f});
    v.invalidate();
}

}  // namespace

std::span<const ui::MenuLine> section_menu_lines() { return LINES; }

// Every view gets these handlers, whatever it shows, because any window may become a section
// window later. They hold p and v by reference, so the program must outlive the view.
void wire_section_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_NEW_SECTION_WINDOW, [&p, &v] { open_display_window(p, v, false); });
    c.on(ID_NEW_STRESS_STRAIN_WINDOW, [&p, &v] { open_display_window(p, v, true); });
    c.on(ID_STRESS_OF_SECTIONS, [&p, &v] { stress_of_sections(p, v); });
    c.on(ID_ASSIGN_STRESS_WINDOW, [&p, &v] { assign_stress_window(p, v); });
    c.on(ID_MEMORY_FIBRES, [&v] { memory_fibres(v); });
    c.on(ID_MEMORY_CLEAR_FIBRES, [&v] { memory_clear_fibres(v); });
    v.on_message(WM_SECTION_MEMBER, [&p, &v](std::uintptr_t w, std::intptr_t l) { return on_section_member(p, v, w, l); });
    v.on_message(WM_SECTION_POSITION,
                 [&p, &v](std::uintptr_t w, std::intptr_t l) { return on_section_position(p, v, w, l); });
    v.on_message(WM_SECTION_VIEW, [&p, &v](std::uintptr_t w, std::intptr_t l) { return on_section_view(p, v, w, l); });
}

namespace {

// The first member whose sections the windows can show; 0 when none.
int first_section_member(const Program& p)
{
    // Members are numbered from 1, so the last one is included and 0 is free to mean none. The
    // count starts at 0 for each member, so nothing carries over from the one before.
    for (int m = 1; m <= p.store.model.member_count; ++m) {
        int count = 0;
        COUNT_SECTION_POINTS(m, count, p.store);
        if (count > 0) return m;
    }
    return 0;
}

// A section display window (stress-strain window when `strain`) showing
// the first member with sections in `picture`, at the middle step.
CDynviewView* shown_section(Program& p, bool strain, int picture)
{
    // Drives the window by the same commands and messages a user's actions cause, so the picture
    // passes through the handlers above. Without a suitable member, or without fibre results, the
    // window comes back still empty.
    CDynviewView* v = open_new_window(p);
    v->commands().run(strain ? ID_NEW_STRESS_STRAIN_WINDOW : ID_NEW_SECTION_WINDOW);
    const int member = first_section_member(p);
    if (member == 0) return v;
    // The windows find a member's fibres only among the loaded results, as
    // a user loads them by command 32876 before picking a member.
    if (!load_fibre_results(p)) return v;
    if (strain) {
        const MessageWords w = EncodeSectionPoint(member, 1, 1, 0);
        ui::send_message(v->handle(), WM_SECTION_MEMBER, w.first, w.second);
        // The stress-strain window gets its point first and the picture after it, through the
        // position message, which loads again. The section window below gets the picture first, as
        // its member message does the loading.
        ui::send_message(v->handle(), WM_SECTION_POSITION, 0, picture * 100);
    } else {
        ui::send_message(v->handle(), WM_SECTION_VIEW, std::uintptr_t(picture), 10000);
        const MessageWords w = EncodeSectionMember(member, 0);
        ui::send_message(v->handle(), WM_SECTION_MEMBER, w.first, w.second);
    }
    // The fibre results hold every stored step, whether or not a structure
    // window has loaded its displacements.
    const int steps = p.store.loaded_step_count > 0 ? p.store.loaded_step_count : p.store.stored_step_count;
    // The lower bound keeps a run of a single step at step 1, where the halving gives 0; 101 steps
    // give 50. The time is worked out from the step, so the two must be set together.
    p.clock.current_step = std::max(1, steps / 2);
    p.clock.current_time = float(p.clock.current_step) * p.store.stored_step_interval;
    v->invalidate();
    return v;
}

}  // namespace

void add_section_screenshots(Program& p, CMainFrame& frame)
{
    (void)frame;
    // Only a case with members that have sections shows them: the others'
    // section windows would be empty.
    if (first_section_member(p) == 0) return;
    // Each scenario opens a new window of its own when it is run, so none depends on what another
    // left behind.
    ui::screenshot::add("section-colour-map", [&p] { return static_cast<QWidget*>(shown_section(p, false, SECTION_COLOUR_MAP)); });
    ui::screenshot::add("section-arrows", [&p] { return static_cast<QWidget*>(shown_section(p, false, SECTION_ARROWS)); });
    ui::screenshot::add("section-stress-strain",
                        [&p] { return static_cast<QWidget*>(shown_section(p, true, SECTION_STRESS_STRAIN)); });
    ui::screenshot::add("section-history",
                        [&p] { return static_cast<QWidget*>(shown_section(p, true, SECTION_STRESS_HISTORY)); });
    ui::screenshot::add("section-print", [&p] { return ui::screenshot::printed_page(*shown_section(p, false, SECTION_COLOUR_MAP)); });
}

}  // namespace dynview
