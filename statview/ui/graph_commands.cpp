// statview/ui/graph_commands.cpp, namespace statview
// The windows of the load steps' graphs: a node's load-displacement
// relation (32777, 32789, 32790), a node's displacement (32793),
// a member's force history (32779, 32811), the member stress chart of
// chosen or memorised members (32804, 32812) and the section windows
// (32837, 32861, 32862), the static load (32791), the mode tables (32795,
// 32798), the story shear (32844) and the energy (32848). Each checks the
// dialog's answer and the results it needs, registers the window and sets
// its caption and status text. The node, load-displacement, force-history,
// story-shear, energy and static-load windows are the graph windows of
// graph_windows.h, the member stress chart is stress_chart_picture.h's.
#include "statview/ui/window_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "appkit/ui/dc_canvas.h"
#include "presenter/graphs/mode_data.h"
#include "presenter/section/section_picture.h"
#include "presenter/section/section_windows.h"
#include "presenter/shell/result_files.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/ui/dialogs/stress_dialogs.h"
#include "presenter/ui/view_glue.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/screenshot.h"
#include "statview/section/section_source.h"
#include "statview/shell/commands.h"
#include "statview/shell/window_loading.h"
#include "statview/shell/section_files.h"
#include "statview/shell/tables.h"
#include "statview/ui/dialogs/floor_dialog.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/dialogs/section_choice_dialog.h"
#include "statview/ui/dialogs/stress_history_dialog.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/graph_windows.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/load_displacement_window.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/stress_chart_picture.h"

namespace statview {

namespace {

// A section window's pictures come from the fibre section file: a value of
// it the start-up left out is said in the status line when one opens.
void say_fibre_notice(Program& p)
{
    if (p.startup.unshowable && p.frame)
        p.frame->set_status_text(dynview::PANE_PROMPT, dynview::unshowable_text(*p.startup.unshowable));
}

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_LOAD_DISPLACEMENT, "荷重と変位の関係", "Load and displacement relationship of node"},
    {MenuKind::item, ID_NODE_DISPLACEMENT_WAVE, "節点の変位", "Displacement wave of node"},
    {MenuKind::item, ID_SPRING_STRESS_HISTORY, "断面力の履歴", "Time history of spring stress"},
    {MenuKind::item, ID_SPRING_STRESS_HISTORY_IN_MEMORY, "断面力の履歴（ﾒﾓﾘｰ）", "Time history of spring stress in Memory"},
    {MenuKind::item, ID_STRESS_OF_MEMBER, "部材応力", "Stress of member"},
    {MenuKind::item, ID_STRESS_OF_MEMBER_IN_MEMORY, "部材応力（ﾒﾓﾘｰ）", "Stress of member in memory"},
    {MenuKind::item, ID_STRESS_OF_SECTIONS, "断面応力", "Stress of sections"},
    {MenuKind::item, ID_STORY_SHEAR, "層せん断力と層間変位の関係", "Relationships of Shear force and displacements"},
    {MenuKind::item, ID_ENERGY_WINDOW, "ひずみエネルギーの表示", "Strain Energy"},
    {MenuKind::item, ID_NEW_SECTION_WINDOW, "断面表示画面設定", "Section Window"},
    {MenuKind::item, ID_NEW_STRESS_STRAIN_WINDOW, "応力ー歪表示画面設定", "Stress-Strain Window"},
};

// 32793: a node's displacement in X, Y or Z over the load steps.
void open_node_wave(Program& p, CDynviewView& v)
{
    CNodedis dlg;
    start_node_dialog(p, dlg);
    if (dlg.do_modal() != ui::IDOK) return;
    v.result_quantity = 0;
    if (!OpenNodeWaveWindow(p, v, dlg.node_number(), dlg.direction() + 1)) return;
    if (p.node_memory.count > 0) --p.node_memory.count;
}

// 32777, and 32789 and 32790, which no menu offers: the curve is drawn
// from the structure window's displacement steps, so all three wait until
// those are loaded; the line below the refusal says so.
void open_load_displacement(Program& p, CDynviewView& v)
{
    if (!p.store.disp_loaded) {
        ui::message_box(std::string(NotYetText()) + "\n" +
                        ui::pick("荷重と変位の関係は構造画面が読み込む変位から描きます。先に「構造画面」を開いてください。",
                                 "The load-displacement relation is drawn from the displacements a Structure Window "
                                 "loads: open a Structure Window first."));
        return;
    }
    OpenLoadDisplacementWindow(p, v);
}

// 32779 and 32811: one member's forces at a section position.
void open_stress_history(Program& p, CDynviewView& v, bool memory)
{
    if (!p.store.spring_loaded) {
        ui::message_box(NotLoadedText(false, true));
        return;
    }
    if (memory && p.member_memory.count == 0) {
        ui::message_box(MemoryEmptyText());
        return;
    }
    const auto& model = p.model.model;
    // The layout code and M_TYPE of a member's element; 0 and 0 for a
    // member the model does not hold.
    const auto kind_of = [&model](int member, int& layout, int& m_type) {
        layout = m_type = 0;
        if (member < 1 || member > model.member_count || std::size_t(member) > model.member_element.size()) return;
        const int element = model.member_element(member);
        if (element >= 1 && std::size_t(element) <= model.element_layout_kind.size() &&
            std::size_t(element) <= model.element_model_type.size()) {
            layout = model.element_layout_kind(element);
            m_type = model.element_model_type(element);
        }
    };
    int layout = 0, m_type = 0;
    CDlgstress_sp dlg;
    if (memory) {
        // A member known before the dialog opens it on a position it holds.
        dlg.member = p.member_memory.items[std::size_t(p.member_memory.count - 1)];
        kind_of(dlg.member, layout, m_type);
        dlg.position = HeldStressPosition(layout, dlg.position);
    }
    if (dlg.do_modal() != ui::IDOK) return;
    StressHistoryChoice c{dlg.member, dlg.position, dlg.graph, dlg.nondimensional};
    kind_of(c.member, layout, m_type);
    const StressHistoryCheck check = CheckStressHistory(c, memory, model.member_count, layout, m_type);
    if (check.message) {
        ui::message_box(check.position_missing ? check.message + ("\n" + StressPositionsText(c.member, layout))
                                               : std::string(check.message));
        return;
    }
    c.position = check.position;
    if (!OpenStressHistoryWindow(p, v, c.member, c.position, check.curve, c.ratios)) return;
    const TextCodes t = StressHistoryTexts(c, memory);
    if (const std::string title = RelationGraphTitle(c.graph, memory); !title.empty()) {
        v.set_caption_text(title);
        v.set_status_text(RelationGraphStatus(c.graph, c.member, c.position));
    } else {
        v.set_caption(t.caption);
        v.set_status(t.status,
                     {.first = c.member, .second = c.position, .third = c.graph, .ratio = c.ratios ? 1.0f : 0.0f});
    }
    if (memory) --p.member_memory.count;
}

// 32804 and 32812: the nondimensional stress chart of a member chain at
// the clock's load step. The chain keeps the members of the model in the
// order given, each run along the ends it shares with its neighbours.
void open_stress_chart(Program& p, CDynviewView& v, bool memory)
{
    if (!p.store.spring_loaded) {
        ui::message_box(NotLoadedText(false, true));
        return;
    }
    if (memory && p.member_memory.count == 0) {
        ui::message_box(MemoryEmptyText());
        return;
    }
    std::vector<int> list;
    if (memory) {
        dynview::CDigme_spring dlg(p.member_memory.count);
        if (dlg.do_modal() != ui::IDOK) return;
        list.assign(p.member_memory.items.begin(), p.member_memory.items.begin() + p.member_memory.count);
    } else {
        dynview::CDig_prop_mem dlg;
        if (dlg.do_modal() != ui::IDOK) return;
        if (dlg.count < 1) {
            ui::message_box("Error_1! Input member data error. ");
            return;
        }
        // Only the numbers the dialog took belong to the chain.
        list.assign(dlg.members.begin(), dlg.members.begin() + std::min(dlg.count, int(dlg.members.size())));
    }
    auto chart = std::make_unique<MemberStressChart>(p, v, list);
    const dynview::MemberChain chain = chart->chain();
    if (chain.count < 1) {
        ui::message_box(memory ? "Error_2! Input nodes data error. " : "Error_2! Input member data error. ");
        return;
    }
    if (memory) p.member_memory.count = 0;
    if (!v.take_slot(KIND_MEMBER_STRESS_CHART)) return;
    v.loaded_steps = p.store.steps_loaded;
    v.set_content(std::move(chart));
    const int code = memory ? 14 : 17;
    v.set_caption(code);
    v.set_status(code, {.first = chain.members[0], .second = chain.members[std::size_t(chain.count - 1)],
                        .third = chain.count});
}

// 32791: the static load factor against the load step, by the static-load
// graph object: room for 3 x (load-increment steps + 2) samples, one a
// load step, drawn to the end of the displacement-increment stages.
void open_static_load_window(Program& p, CDynviewView& v)
{
    if (!v.take_slot(KIND_STATIC_LOAD)) return;
    const int load_steps = std::max(p.model.n_load_records, 0), disp_steps = std::max(p.model.n_disp_records, 0);
    auto picture = std::make_unique<dynview::LoadPicture>();
    // A run of no steps has no time axis: the window shows its axes only.
    if (picture->graph.PrepareLoadCurves(3 * (load_steps + 2), float(load_steps), float(disp_steps), 1.0f,
                                         StaticLoadProgramme(load_steps)) == 1)
        ui::message_box(MemoryFailureText());
    v.set_content(std::make_unique<dynview::GraphWindow>(make_graph_host(p), v, std::move(picture)));
}

// The mode window: the periods or the participation factors of the modes.
class ModeTable : public dynview::WindowContent {
public:
    void draw(ui::DC& dc) override
    {
        const ui::Size size = dc.size();
        appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) { mode.Draw(c, size.cx, size.cy); });
    }
    dynview::CDynviewmode mode;
};

// 32795 (participation factors, type 1) and 32798 (frequencies, type 0)
// from "omeg_d", read by Dynview's reader. A table that does not load is
// said so and leaves the window as it was, rather than a mode window
// without a table.
void open_mode_table(Program& p, CDynviewView& v, int type)
{
    const dyn::ResultCase files = dynview::result_case_of(p.startup.c.files);
    auto table = std::make_unique<ModeTable>();
    const int n = dynview::CDynviewmode::GetModeCount(files);
    const int status = n == -1 ? dynview::MODE_NOT_READ : table->mode.LoadModeData(files, n, type);
    if (status != dynview::MODE_LOADED) {
        ui::message_box(status == dynview::MODE_NO_MEMORY ? MemoryFailureText() : FileNotOpenedText());
        return;
    }
    if (!v.take_slot(KIND_MODE_TABLE)) return;
    v.set_content(std::move(table));
}

// 32861 and 32862: a section display or stress-strain window, fed by the
// structure windows assigned to it. A list holds 100 windows: the 101st is
// refused with a message rather than written past it.
void open_section_window(Program& p, CDynviewView& v, bool strain)
{
    dynview::SectionWindowTable& t = strain ? p.sections.strain : p.sections.stress;
    // A case without sectioned members would give a window that never
    // shows anything: it is said, and the window stays as it was.
    if (!HasSectionMembers(p.model)) {
        ui::message_box(NoSectionMembersText());
        return;
    }
    if (t.count >= dynview::SectionWindowTable::CAPACITY) {
        ui::message_box(SectionListFullText());
        return;
    }
    if (!v.take_slot(KIND_SECTION)) return;
    const int n = dynview::AddSectionWindow(t, v.slot(), strain ? "応力ー歪画面：%d" : "応力断面画面：%d");
    if (!strain) v.fibre_stress_setting = true;
    v.picture_kind = strain ? 3 : 0;
    v.section.expression = -1;
    char caption[80];
    std::snprintf(caption, sizeof caption,
                  strain ? "  Stress and Strain of Member's Fibers No.%d" : "  Stress and Strain of Member's Section No.%d",
                  n);
    v.set_caption_text(caption);
    v.set_status(strain ? 41 : 40, {});
    say_fibre_notice(p);
    v.invalidate();
}

// 32837: one member's section from the member-stress file's list, or the
// window made a section display (1) or stress-strain (2) window. The
// dialog keeps its last answer; the last remembered fibre presets the
// member row and the fibre.
void open_stress_of_sections(Program& p, CDynviewView& v)
{
    int status = 0, count = 0;
    std::vector<std::int32_t> members, sections;
    READ_STBM_S_HEADER(p.startup.c, status, count, members, sections);
    dynview::SectionChoice& in = v.section_choice;
    if (status == 0)
        for (std::size_t k = 0; k < in.members.size(); ++k) in.members[k] = k < members.size() ? members[k] : 0;
    const std::int32_t last = dynview::GetLastFibreInMemory(dynview::fibre_memory());
    in.row = last / 10000 - 1;
    in.fibre = last % 10000;
    CDig_sec dlg(in);
    if (dlg.do_modal() != ui::IDOK) {
        ui::message_box("指定はキャンセルされました。");
        return;
    }
    const dynview::SectionChoice c = dlg.choice();
    in = c;
    if (c.window == 1 || c.window == 2) {
        open_section_window(p, v, c.window == 2);
        return;
    }
    if (status != 0) count = 0;
    SectionRequest r;
    if (const char* m = CheckSectionRequest(c.row, c.position, c.position_number, c.display, c.fibre, c.spring, count,
                                            members, sections, r)) {
        ui::message_box(m);
        return;
    }
    if (p.graph_makers.section && !p.graph_makers.section(p, v, r)) {
        ui::message_box(SectionDataMissingText(r.expression));
        return;
    }
    if (r.expression == 1 || r.expression == 2 || r.expression == 4) dynview::DropLastFibre(dynview::fibre_memory());
    if (r.expression == 3) v.reset_viewpoint(20.0f);
    v.loaded_steps = p.store.steps_loaded;
    if (!v.take_slot(KIND_SECTION)) return;
    v.section.member = r.member;
    // From 0, as the section messages give it (the request counts from 1).
    v.section.position = r.position - 1;
    v.section.point = r.expression == 4 ? 0 : r.item;
    v.section.expression = r.expression;
    const int code = SectionCaptionCode(r.expression);
    v.set_caption(code);
    v.set_status(code, {.first = r.member, .second = r.position - 1, .third = r.item});
    say_fibre_notice(p);
    v.invalidate();
}

}  // namespace

std::span<const ui::MenuLine> graph_menu_lines() { return LINES; }

void wire_graph_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    for (int id : {ID_LOAD_DISPLACEMENT, ID_LOAD_DISPLACEMENT_2, ID_LOAD_DISPLACEMENT_3})
        c.on(id, [&p, &v] { open_load_displacement(p, v); });
    c.on(ID_NODE_DISPLACEMENT_WAVE, [&p, &v] { open_node_wave(p, v); });
    c.on(ID_SPRING_STRESS_HISTORY, [&p, &v] { open_stress_history(p, v, false); });
    c.on(ID_SPRING_STRESS_HISTORY_IN_MEMORY, [&p, &v] { open_stress_history(p, v, true); });
    c.on(ID_STRESS_OF_MEMBER, [&p, &v] { open_stress_chart(p, v, false); });
    c.on(ID_STRESS_OF_MEMBER_IN_MEMORY, [&p, &v] { open_stress_chart(p, v, true); });
    c.on(ID_STRESS_OF_SECTIONS, [&p, &v] { open_stress_of_sections(p, v); });
    c.on(ID_STATIC_LOAD_WINDOW, [&p, &v] { open_static_load_window(p, v); });
    c.on(ID_PARTICIPATION_FACTOR, [&p, &v] { open_mode_table(p, v, 1); });
    c.on(ID_MODE_FREQUENCIES, [&p, &v] { open_mode_table(p, v, 0); });
    c.on(ID_STORY_SHEAR, [&p, &v] { OpenStoryShearWindow(p, v); });
    c.on(ID_ENERGY_WINDOW, [&p, &v] { OpenEnergyWindow(p, v); });
    c.on(ID_NEW_SECTION_WINDOW, [&p, &v] { open_section_window(p, v, false); });
    c.on(ID_NEW_STRESS_STRAIN_WINDOW, [&p, &v] { open_section_window(p, v, true); });
}

void add_graph_screenshots(Program& p, CMainFrame&)
{
    add_graph_window_screenshots(p);
    // The static load factor over the load steps, the clock halfway.
    ui::screenshot::add("static-load", [&p] {
        CDynviewView* v = open_new_window(p);
        v->commands().run(ID_STATIC_LOAD_WINDOW);
        for (int k = 0; k < p.model.n_result_steps / 2; ++k) v->commands().run(ID_STEP_FORWARD);
        v->invalidate();
        return static_cast<QWidget*>(v);
    });
}

}  // namespace statview
