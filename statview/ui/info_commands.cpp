// statview/ui/info_commands.cpp, namespace statview
#include "statview/ui/info_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "appkit/logic/solid_scene.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "statview/shell/commands.h"
#include "statview/shell/tables.h"
#include "statview/shell/window_dispatch.h"
#include "statview/shell/window_loading.h"
#include "statview/ui/output_commands.h"
#include "statview/ui/dialogs/comment_dialog.h"
#include "statview/ui/dialogs/floor_dialog.h"
#include "statview/ui/dialogs/magnification_dialog.h"
#include "statview/ui/dialogs/member_draw_dialog.h"
#include "statview/ui/dialogs/member_info_dialog.h"
#include "statview/ui/dialogs/mode_number_dialog.h"
#include "statview/ui/dialogs/node_info_dialog.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/dialogs/presentation_dialog.h"
#include "statview/ui/dialogs/section_choice_dialog.h"
#include "statview/ui/dialogs/stress_history_dialog.h"
#include "statview/ui/dialogs/stress_window_dialog.h"
#include "statview/ui/dialogs/window_properties_dialog.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

// The load step of the window's picture: the step the dialogs show as
// current, which the clock may have left without a picture (the end of a
// loop) or before the window's next paint.
int current_load_step(const CDynviewView& v) { return v.shown.step; }

std::string numbered(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The member result arrays of the store: N, My, Mz (as written), plastic function.
dynview::MemberResultArrays member_results(const StaticResultStore& s)
{
    return {s.spring_values[0], s.spring_values[1], s.spring_values[2], s.spring_values[3]};
}

// 32826: the magnifications and the clock's redraw interval and load
// steps a frame, kept when the dialog is confirmed; the clock takes them
// at its next start.
appkit::MagnificationValues magnification_start(const Program& p)
{
    appkit::MagnificationValues start = p.info.magnification;
    start.redraw_interval_ms = p.clock.interval;
    start.steps_per_frame = p.clock.steps_per_tick;
    return start;
}

void magnification(Program& p, CDynviewView& v)
{
    Cdig_mag dlg(magnification_start(p));
    if (dlg.do_modal() != ui::IDOK) return;
    p.info.magnification = dlg.values();
    p.clock.interval = dlg.values().redraw_interval_ms;
    p.clock.steps_per_tick = dlg.values().steps_per_frame;
    v.invalidate();
}

}  // namespace

InfoState::InfoState() : magnification(initial_magnifications()) {}

namespace {

// The node and direction (1 X .. 3 Z) the node dialogs offer where the
// user chose none and the run pushes no node: of the largest displacement
// of the load steps loaded, else the first translation of a node that is
// not held; node 1 in Z, the dialog's own start, when every translation is
// held. Node 1 in Z is a support of most frames, whose curve lies on the
// axis.
std::pair<int, int> largest_displacement_node(const Program& p)
{
    const int nodes = p.model.model.node_count;
    const dynview::StepValues& u = p.store.step_disp;
    const std::size_t per_step = std::size_t(std::max(nodes, 0)) * NODE_VALUES;
    if (p.store.disp_loaded && per_step > 0) {
        // The steps not read hold the zeros of the allocation.
        const std::size_t n = u.size();
        std::size_t top = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (std::fabs(u[i]) > std::fabs(u[top])) top = i;
        if (top < n && u[top] != 0.0f) return {int(top % per_step) / NODE_VALUES + 1, int(top % NODE_VALUES) + 1};
    }
    const auto& r = p.model.model.node_restraints;
    for (int node = 1; node <= nodes && std::size_t(node) <= r.cols(); ++node)
        for (int d = 1; d <= 3 && std::size_t(d) <= r.rows(); ++d)
            if (r(std::size_t(d), std::size_t(node)) == 0) return {node, d};
    return {1, 3};
}

}  // namespace

void start_node_dialog(const Program& p, CNodedis& dlg)
{
    int node = 1, direction = 3;
    if (p.info.load_node >= 1) {
        node = p.info.load_node;
        direction = p.info.load_direction;
    } else if (p.model.pushed_node >= 1 && p.model.pushed_node <= p.model.model.node_count) {
        node = p.model.pushed_node;
        direction = p.model.pushed_direction;
    } else {
        std::tie(node, direction) = largest_displacement_node(p);
    }
    if (p.node_memory.count > 0) node = p.node_memory.items[std::size_t(p.node_memory.count - 1)];
    dlg.set_node(node);
    dlg.set_direction(direction);
}

bool show_node_info(Program& p, CDynviewView& v, int node)
{
    if (!p.store.disp_loaded) {
        ui::message_box(numbered(" Number of Node x：%d  ", node) + "\n" + DisplacementsNotLoadedLine());
        return false;
    }
    const int step = current_load_step(v);
    const StaticNodeInfo info = SetNodeInfo(p.model.model, p.store.step_disp, node, v.loaded_steps, step,
                                            SolverLoadStep(step, p.model.output_interval));
    CDIG_nodpik dlg(info, [info](const std::string& path) {
        NodeTable t;
        t.node = info.node;
        t.step = int(info.load_number);
        t.displacement = info.current;
        t.negative = info.minimum;
        t.positive = info.maximum;
        int status = 1;
        WRITE_NODE_CSV_STATIC(path, status, t);
        return status;
    }, case_files_of(p));
    dlg.do_modal();
    return true;
}

bool show_member_info(Program& p, CDynviewView& v, int member)
{
    if (!p.store.spring_loaded) {
        ui::message_box(numbered(" Number of Member x: %d ", member) + "\n" + MemberResultsNotLoadedLine());
        return false;
    }
    const int step = current_load_step(v);
    dynview::MemberInfo info = dynview::SetMemberInfo(p.model.model, member_results(p.store), member,
                                                      v.loaded_steps, step,
                                                      float(SolverLoadStep(step, p.model.output_interval)));
    dynview::SHOW_Z_MOMENTS_WITH_THEIR_SIGN(info);
    CDIGmempik dlg(info, [info](const std::string& path) {
        MemberTable t;
        t.member = info.member;
        t.m_type = info.code;
        t.step = int(info.time);
        // As the dialog shows them: the present forces with their signs,
        // the largest absolute ones.
        t.current = info.values.current;
        t.maximum = info.values.maximum;
        int status = 1;
        WRITE_MEMBER_CSV_STATIC(path, status, t);
        return status;
    }, case_files_of(p));
    dlg.do_modal();
    return true;
}

std::span<const ui::MenuLine> info_menu_lines() { return {}; }

void wire_info_commands(Program& p, CDynviewView& v)
{
    v.commands().on(ID_MAGNIFICATION, [&p, &v] { magnification(p, v); });
}

void add_info_screenshots(Program& p, CMainFrame& frame)
{
    namespace shot = ui::screenshot;
    shot::add("dialog-node-number", [&frame] { return shot::shown(new CNodedis, frame); });
    shot::add("dialog-mode-number", [&frame] { return shot::shown(new CCprop, frame); });
    shot::add("dialog-window-shape", [&frame] { return shot::shown(new Cprop_win, frame); });
    shot::add("dialog-magnification",
              [&p, &frame] { return shot::shown(new Cdig_mag(magnification_start(p)), frame); });
    shot::add("dialog-comments", [&frame] { return shot::shown(new CDIG_coment, frame); });
    shot::add("dialog-presentation", [&frame] { return shot::shown(new CDlg_Pstruct, frame); });
    shot::add("dialog-stress-history", [&frame] { return shot::shown(new CDlgstress_sp, frame); });
    shot::add("dialog-story", [&frame] { return shot::shown(new CDIG_floor, frame); });
    shot::add("dialog-section-choice", [&frame] {
        dynview::SectionChoice c;
        c.members = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
        return shot::shown(new CDig_sec(c), frame);
    });
    shot::add("dialog-stress-window", [&frame] {
        dynview::SectionWindowTable list;
        list.count = 2;
        list.label[0] = "断面表示画面 1      ";
        list.label[1] = "断面表示画面 2      ";
        dynview::StressWindowChoice in;
        in.count_label = "断面内応力表示用画面数";
        in.member = 1;
        return shot::shown(new CDIG_D_STRESS(in, list, [](int) { return KIND_SECTION; }), frame);
    });
    shot::add("dialog-member-draw", [&p, &frame] {
        return shot::shown(new Dig_member_draw_gl(appkit::default_solid_settings().table, 0, 0, {},
                                                  &p.solid.stress_colour_flag),
                           frame);
    });
    shot::add("dialog-node-info", [&p, &frame] {
        const StaticNodeInfo info = SetNodeInfo(p.model.model, p.store.step_disp, 1, 0, 0, 0);
        return shot::shown(new CDIG_nodpik(info, [](const std::string&) { return 1; }), frame);
    });
    shot::add("dialog-member-info", [&p, &frame] {
        const dynview::MemberInfo info = dynview::SetMemberInfo(p.model.model, member_results(p.store), 1, 0, 0, 0.0f);
        return shot::shown(new CDIGmempik(info, [](const std::string&) { return 1; }), frame);
    });
}

}  // namespace statview
