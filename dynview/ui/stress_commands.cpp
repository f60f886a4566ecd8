// dynview/ui/stress_commands.cpp, namespace dynview
// The member-stress windows of the window popup: the stress history of one
// member position (of a member typed in, or of the last member in memory)
// and the chart of the nondimensional stresses along a chain of members
// (typed in, or the members in memory). All of them read the member
// results that "Properties of Window" loads.
#include "dynview/ui/window_parts.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/graph_host.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/stress_windows.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "presenter/ui/dialogs/stress_dialogs.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/view_glue.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

namespace {

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_SECTION_FORCE_HISTORY, "断面力の時刻歴", "Time history of spring stress"},
    {MenuKind::item, ID_SECTION_FORCE_HISTORY_IN_MEMORY, "断面力の時刻歴（ﾒﾓﾘｰ）",
     "Time history of spring stress in Memory"},
    {MenuKind::item, ID_MEMBER_STRESS, "部材応力", "Stress of member"},
    {MenuKind::item, ID_MEMBER_STRESS_IN_MEMORY, "部材応力（ﾒﾓﾘｰ）", "Stress of member in memory"},
};

const char* const NOT_LOADED = "Sorry! System cannot excute this option. ";
const char* const NO_MEMORY_MEMBERS = "Sorry! this option is not available. you should input the members in memory.";
const char* const MEMBER_ERROR = "Error! Input member data error. ";
const char* const NO_MEMORY = "Sorry! Memory allocation failure.";
// The chart takes at most the ten members its dialog lists.
constexpr int CHART_DIALOG_MEMBERS = 10;

bool member_stresses_loaded(const Program& p) { return p.loaded.is_loaded(OnDemand::member_end); }

// What dialog 137 chose, checked against the member; the curve code of the
// graph, or a message.
struct HistoryChoice {
    int member = 0, position = 0, graph = 0, code = 0;
    bool nondimensional = false;
    const char* error = nullptr;
};

bool one_of(int t, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), t) != types.end();
}

void check_member(const DynResultStore& s, HistoryChoice& c, bool from_memory)
{
    if (c.member < 1 || c.member > s.member_count || std::size_t(c.member) > s.model.member_element.size() ||
        std::size_t(c.member) > s.model.member_nodes.cols()) {
        c.error = MEMBER_ERROR;
        return;
    }
    const int e = s.model.member_element(std::size_t(c.member));
    const bool element = e >= 1 && e <= int(s.model.element_model_type.size());
    // The history reads the member's element and end nodes: a member
    // without an element (an actuator, or a member the structure file did
    // not give) or with ends outside the nodes has no history to show.
    const int i = s.model.member_nodes(1, std::size_t(c.member)), j = s.model.member_nodes(2, std::size_t(c.member));
    if (!element || i < 1 || i > s.node_count || j < 1 || j > s.node_count) {
        c.error = MEMBER_ERROR;
        return;
    }
    const int t = element ? s.model.element_model_type(std::size_t(e)) : 0;
    const int points = element ? section_points_per_kind(s.model.element_layout_kind(std::size_t(e))) : 0;
    if ((points == 2 && c.position != 0 && c.position != 2) || (points == 3 && c.position > 2)) {
        c.error = MEMBER_ERROR;
        return;
    }
    const int g = c.graph;
    c.code = g;
    if (g == 1 && t >= 3 && t <= 10) c.error = MEMBER_ERROR;
    else if (g == 2 || g == 3) {
        if (t >= 50 && t <= 69) c.code = 10 * g;
        else if (!one_of(t, {2, 5, 7, 8})) c.error = "Error! Input member data error.xxx";
    } else if (g == 4 && !one_of(t, {3, 4, 6, 7, 13, 33})) c.error = "Error! Input member data error.";
    else if (g == 5 && t != 6) c.error = from_memory ? "Error! Input member data error.xxx " : MEMBER_ERROR;
    else if (g >= 6 && t != 6) c.error = from_memory ? "Error! Input member data error.yyy" : "Error! Input member data error.";
}

// Whether the graph of `code` can be shown divided by the capacities: every
// capacity it divides by is there. A member without them (an elastic one)
// is shown in forces rather than as forces labelled as ratios.
bool can_be_nondimensional(int code, const float (&yield)[3])
{
    switch (history_kind(code).kind) {
    case 2:
    case 3: return yield[0] > 0.0f && yield[1] > 0.0f && yield[2] > 0.0f;
    case 4: return history_kind(code).spring_form == 0 && yield[1] > 0.0f;
    case 5: return history_kind(code).spring_form == 0 && yield[2] > 0.0f;
    case 7:
    case 8: return yield[0] > 0.0f;
    default: return false;
    }
}

// The member's history data over the loaded member results.
MemberHistoryData history_data(const Program& p, const HistoryChoice& c)
{
    const DynResultStore& s = p.store;
    const auto& m = s.model;
    MemberHistoryData d;
    d.loaded = p.loaded.member_end_steps > 0 ? p.loaded.member_end_steps : s.loaded_step_count;
    d.member_count = s.member_count;
    d.member = c.member;
    d.nondimensional = c.nondimensional;
    const std::size_t e = std::size_t(m.member_element(std::size_t(c.member)));
    d.m_type = m.element_model_type(e);
    const int slot = history_slot(m.element_layout_kind(e), c.position);
    d.yield[0] = m.element_np(std::size_t(slot), e);
    d.yield[1] = m.element_mpy(std::size_t(slot), e);
    d.yield[2] = m.element_mpz(std::size_t(slot), e);
    d.nondimensional = c.nondimensional && can_be_nondimensional(c.code, d.yield);
    for (std::size_t k = 0; k < 7; ++k) d.f[k] = s.spring_values[k];
    d.node_count = s.node_count;
    d.displacement = s.node_displacement;
    d.end_i = m.member_nodes(1, std::size_t(c.member));
    d.end_j = m.member_nodes(2, std::size_t(c.member));
    d.direction = std::span<const float>(&m.member_axis_matrix(1, std::size_t(c.member)), 9);
    return d;
}

// Sets up the history window of a checked choice; false when the window
// was left as it was.
bool show_history(Program& p, CDynviewView& v, const HistoryChoice& c)
{
    const DynResultStore& s = p.store;
    auto picture = std::make_unique<StressHistoryPicture>();
    const std::size_t e = std::size_t(s.model.member_element(std::size_t(c.member)));
    const MemberHistoryData data = history_data(p, c);
    if (picture->graph().PrepareStressHistory(s.stored_step_count, data, s.model.element_layout_kind(e), c.position,
                                            c.code, s.stored_step_interval) != PREPARED) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    const bool nondimensional = data.nondimensional;
    if (!v.take_slot(KIND_GRAPH)) return false;
    v.display_mode = 0;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    static const int captions[9] = {43, 42, 14, 15, 16, 17, 35, 36, 37};
    const int g = c.graph;
    v.set_caption(nondimensional && g <= 1 ? 12 + g : captions[g]);
    const float flag = g < 6 && nondimensional ? 1.0f : 0.0f;
    v.set_status(g < 6 ? g + 12 : g + 29, {.member = c.member, .a = c.position, .b = g, .value = flag});
    return true;
}

// Commands 32779 and 32811.
void open_history(Program& p, CDynviewView& v, bool from_memory)
{
    if (!load_member_results(p)) return;
    PickMemory& memory = p.member_memory;
    if (from_memory && memory.count < 1) {
        ui::message_box(NO_MEMORY_MEMBERS);
        return;
    }
    CDlgstress_sp dlg;
    if (from_memory) dlg.member = memory.items[std::size_t(memory.count - 1)];
    if (dlg.do_modal() != ui::IDOK) return;
    HistoryChoice c{dlg.member, dlg.position, dlg.graph, 0, dlg.nondimensional, nullptr};
    check_member(p.store, c, from_memory);
    if (c.error) {
        ui::message_box(c.error);
        return;
    }
    if (show_history(p, v, c) && from_memory) --memory.count;
}

// Steps 6 and 7 of commands 32804 and 32812: the chart window of the
// ordered chain.
void show_chart(Program& p, CDynviewView& v, const MemberChain& chain)
{
    if (!v.take_slot(KIND_MEMBER_STRESS_CHART)) return;
    v.set_content(std::make_unique<StressChartContent>(p, v, chain, p.store.loaded_step_count));
    // The window's title says when some members have no capacities of
    // their own: their lines are forces, not ratios, and may leave the
    // chart's +-1 frame.
    const std::string missing = MissingCapacitiesText(p.store, chain);
    if (missing.empty()) v.set_caption(18);
    else v.set_caption_text(GetWindowCaption(18) + missing);
    const int n = chain.count;
    v.set_status(18, {.member = chain.members[0], .a = chain.members[std::size_t(std::max(n - 1, 0))], .b = n});
}

std::span<const int32_t> member_ends(const Program& p)
{
    const auto& ends = p.store.model.member_nodes;
    return {ends.data(), ends.rows() * ends.cols()};
}

// Command 32804.
void open_chart(Program& p, CDynviewView& v)
{
    if (!load_member_results(p)) return;
    CDig_prop_mem dlg;
    if (dlg.do_modal() != ui::IDOK) return;
    if (dlg.count < 1) {
        ui::message_box("Error_1! Input member data error. ");
        return;
    }
    // Only the numbers the dialog took belong to the chain.
    MemberChain chain;
    chain.count = std::min(dlg.count, CHART_DIALOG_MEMBERS);
    std::copy(dlg.members.begin(), dlg.members.end(), chain.members.begin());
    if (OrderMemberChain(chain, p.store.member_count, member_ends(p)) == -1) {
        ui::message_box("Error_2! Input member data error. ");
        return;
    }
    show_chart(p, v, chain);
}

// Command 32812.
void open_chart_of_memory(Program& p, CDynviewView& v)
{
    if (!load_member_results(p)) return;
    PickMemory& memory = p.member_memory;
    if (memory.count < 1) {
        ui::message_box(NO_MEMORY_MEMBERS);
        return;
    }
    CDigme_spring dlg(memory.count);
    if (dlg.do_modal() != ui::IDOK) return;
    MemberChain chain;
    chain.count = std::min(memory.count, MEMORY_CAPACITY);
    std::copy_n(memory.items.begin(), chain.count, chain.members.begin());
    if (OrderMemberChain(chain, p.store.member_count, member_ends(p)) == -1) {
        ui::message_box("Error_2! Input nodes data error. ");
        return;
    }
    memory.count = 0;
    show_chart(p, v, chain);
}

}  // namespace

bool load_member_results(Program& p)
{
    DynResultStore& s = p.store;
    if (member_stresses_loaded(p)) return true;
    const auto refused = [](const std::string& why) {
        ui::message_box(std::string(NOT_LOADED) + "\n" + why);
        return false;
    };
    // The member results load over the steps the displacements hold, so
    // that every window's steps fit them.
    if (!p.no_step_file.empty()) return refused(no_step_text(p.no_step_file));
    if (!p.loaded.displacements || s.loaded_step_count < 1)
        return refused(ui::pick("この機能には部材応力が必要です。先に「構造図画面」で変位を読み込んでください。",
                                "This option needs the member results: open a Structure Window first, which loads "
                                "the displacements they follow."));
    if (!p.files || p.startup.c.files.input_flag(dyn::RESULT_STSP_D) != 1)
        return refused(ui::pick("この機能には部材応力ファイル（stsp_d）が必要ですが、このケースでは読み込めません。",
                                "This option needs the member results (stsp_d), which this case does not give to "
                                "read."));
    if (!AllocateResult(s, OnDemand::member_end)) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    const int kind = ProgressKindOf(OnDemand::member_end);
    if (!p.files->open(kind))
        return refused(refusal_or(p, " Sorry! System did not open this file.\n" +
                                         p.startup.c.files.path(dyn::RESULT_STSP_D)));
    CProgressDlg dlg(kind, s.loaded_step_count, p.files->reader(kind));
    const bool whole = dlg.do_modal() == ui::IDOK;
    say_unshowable(p);
    if (!whole) return false;
    p.loaded.loaded[std::size_t(OnDemand::member_end)] = true;
    p.loaded.member_end_steps = s.loaded_step_count;
    return true;
}

bool load_node_results(Program& p, OnDemand r, bool say)
{
    if (p.loaded.is_loaded(r)) return true;
    int file = 0;
    const char* name = "";
    switch (r) {
    case OnDemand::velocity: file = dyn::RESULT_VEL_D, name = "vel_d"; break;
    case OnDemand::relative_acceleration: file = dyn::RESULT_ACC_D, name = "acc_d"; break;
    case OnDemand::absolute_acceleration: file = dyn::RESULT_ABSA_D, name = "absa_d"; break;
    default: return false;
    }
    const auto refused = [say](const std::string& why) {
        if (say) ui::message_box(std::string(NOT_LOADED) + "\n" + why);
        return false;
    };
    if (!p.no_step_file.empty()) return refused(no_step_text(p.no_step_file));
    if (!p.loaded.displacements || p.store.loaded_step_count < 1)
        return refused(ui::pick("この機能には変位が必要です。先に「構造図画面」で変位を読み込んでください。",
                                "This option needs the displacements: open a Structure Window first, which loads "
                                "them."));
    const std::string path = p.startup.c.files.path(file);
    if (!p.files || p.startup.c.files.input_flag(file) != 1)
        return refused(std::string(ui::pick("この機能には結果ファイル ", "This option needs the result file ")) + name +
                       ui::pick(" が必要ですが、このケースでは読み込めません。",
                                ", which this case does not give to read.") +
                       (path.empty() ? "" : "\n" + path));
    if (!AllocateResult(p.store, r)) {
        if (say) ui::message_box(NO_MEMORY);
        return false;
    }
    const int kind = ProgressKindOf(r);
    if (!p.files->open(kind)) return refused(refusal_or(p, " Sorry! System did not open this file.\n" + path));
    CProgressDlg dlg(kind, p.store.stored_step_count, p.files->reader(kind));
    const bool whole = dlg.do_modal() == ui::IDOK;
    say_unshowable(p);
    if (!whole) return false;
    p.loaded.loaded[std::size_t(r)] = true;
    return true;
}

namespace {

// A window of the example's results halfway through the response, made
// by `make` once the member results are loaded.
QWidget* stress_window(Program& p, const std::function<void(CDynviewView&)>& make)
{
    CDynviewView* v = open_new_window(p);
    if (p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1) v->structure().open();
    if (load_member_results(p)) make(*v);
    for (int k = 0; k < p.store.loaded_step_count / 20; ++k) v->commands().run(ID_TEN_STEPS_FORWARD);
    v->invalidate();
    return static_cast<QWidget*>(v);
}

// The history of graph g of member 1 at its left end, when the member has
// that graph.
std::function<void(CDynviewView&)> history_of(Program& p, int graph, bool nondimensional)
{
    return [&p, graph, nondimensional](CDynviewView& v) {
        HistoryChoice c{1, 0, graph, 0, nondimensional, nullptr};
        check_member(p.store, c, false);
        if (!c.error) show_history(p, v, c);
    };
}

// The chart of the first three members.
std::function<void(CDynviewView&)> first_members(Program& p)
{
    return [&p](CDynviewView& v) {
        MemberChain chain;
        chain.count = std::min(3, p.store.member_count);
        for (int k = 0; k < chain.count; ++k) chain.members[std::size_t(k)] = k + 1;
        if (OrderMemberChain(chain, p.store.member_count, member_ends(p)) == 0) show_chart(p, v, chain);
    };
}

}  // namespace

std::span<const ui::MenuLine> stress_menu_lines() { return LINES; }

void wire_stress_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_SECTION_FORCE_HISTORY, [&p, &v] { open_history(p, v, false); });
    c.on(ID_SECTION_FORCE_HISTORY_IN_MEMORY, [&p, &v] { open_history(p, v, true); });
    c.on(ID_MEMBER_STRESS, [&p, &v] { open_chart(p, v); });
    c.on(ID_MEMBER_STRESS_IN_MEMORY, [&p, &v] { open_chart_of_memory(p, v); });
}

void add_stress_screenshots(Program& p, CMainFrame& frame)
{
    // The stress waves of the first member in forces (the example's
    // elastic members carry no capacities worth dividing by), its
    // interaction loops, the chart of the first members; on the screen and
    // printed.
    ui::screenshot::add("stress-history", [&p] { return stress_window(p, history_of(p, 0, false)); });
    ui::screenshot::add("stress-loops", [&p] { return stress_window(p, history_of(p, 1, false)); });
    ui::screenshot::add("stress-chart", [&p] { return stress_window(p, first_members(p)); });
    ui::screenshot::add("stress-history-printed", [&p] {
        return ui::screenshot::printed_page(*static_cast<CDynviewView*>(stress_window(p, history_of(p, 0, false))));
    });
    ui::screenshot::add("stress-chart-printed", [&p] {
        return ui::screenshot::printed_page(*static_cast<CDynviewView*>(stress_window(p, first_members(p))));
    });
    // The three dialogs with their defaults.
    ui::screenshot::add("stress-member-dialog", [&frame] { return ui::screenshot::shown(new CDig_prop_mem, frame); });
    ui::screenshot::add("stress-memory-dialog", [&frame, &p] {
        return ui::screenshot::shown(new CDigme_spring(p.member_memory.count), frame);
    });
    ui::screenshot::add("stress-history-dialog", [&frame] { return ui::screenshot::shown(new CDlgstress_sp, frame); });
}

}  // namespace dynview
