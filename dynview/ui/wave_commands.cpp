// dynview/ui/wave_commands.cpp, namespace dynview
// The commands that make a window a wave, static-load, energy or story
// shear graph.
#include "dynview/ui/window_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "display/display_case.h"
#include "display/wave_input.h"
#include "dynview/ui/commands.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/graph_host.h"
#include "presenter/graphs/history_curves.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/wave_windows.h"
#include "dynview/ui/main_frame.h"
#include "platform/num/convert.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

namespace {

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_INPUT_WAVE_X, "X方向入力地震波", "Earthquake Wave of X Direction"},
    {MenuKind::item, ID_INPUT_WAVE_Y, "Y方向入力地震波", "Earthquake Wave of Y Direction"},
    {MenuKind::item, ID_INPUT_WAVE_UD, "UD方向入力地震波", "Earthquake Wave of UD Direction"},
    {MenuKind::item, ID_GROUND_DISPLACEMENT_X, "X方向入力入力地震波による地盤変位", "Ground Displacement of X Direction"},
    {MenuKind::item, ID_GROUND_DISPLACEMENT_Y, "Y方向入力入力地震波による地盤変位", "Ground Displacement of Y Direction"},
    {MenuKind::item, ID_GROUND_DISPLACEMENT_UD, "UD方向入力入力地震波による地盤変位", "Ground Displacement of UD Direction"},
    {MenuKind::item, ID_NODE_WAVE, "節点における波形", "Displacement wave of node"},
    {MenuKind::item, ID_STATIC_LOAD, "静的荷重", "Static Load"},
    {MenuKind::item, ID_ENERGY_WINDOW, "エネルギー表示", "Time History of Energy"},
    {MenuKind::item, ID_STORY_SHEAR_DRIFT, "各層の層せん断力と層間変位の関係",
     "Relationships of Shear force and displacements"},
};

const char* wave_file_text(int d)
{
    if (d == 1) return "Sorry! System cannot open this X direction earthquake file.";
    if (d == 2) return "Sorry! System cannot open this Y direction earthquake file.";
    return "Sorry! System cannot open this UD direction earthquake file.";
}

// The wave of direction d as the file gives it: its title, value count and
// time step; false (with the message) when it cannot be read.
bool wave_head(Program& p, int d, std::string& title, int& count, float& dtw)
{
    int status = 0;
    dyn::disp::READ_WAVE_HEADER(p.startup.c.files, d, count, dtw, p.store.wave_use, status, title);
    if (status == 0 && dtw > 0.0f) return true;
    ui::message_box(wave_file_text(d));
    return false;
}

// The graph window of the input wave of direction d (1 X, 2 Y, 3 up-down),
// or of the ground's displacement made from it with the program's cut
// frequency. A wave that cannot be read whole leaves the window as it was.
void show_wave(Program& p, CDynviewView& v, int d, bool ground, const std::string& title, int count, float dtw)
{
    // The lead-in of the first stage in the wave's steps: a damaged control
    // file can ask for more points than an int counts, which no graph takes.
    const int lead = num::saturating_int32(p.store.first_step_time / dtw);
    if (lead < 0 || std::int64_t(lead) + count > INT32_MAX) {
        ui::message_box(wave_file_text(d));
        return;
    }
    const float factor = p.store.wave_max_acceleration[static_cast<std::size_t>(d - 1)];
    auto picture = std::make_unique<WavePicture>();
    const int rc = ground ? picture->graph.PrepareGroundDisplacement(p.startup.c.files, lead + count, d, lead, factor,
                                                                     p.store.low_cut)
                          : picture->graph.PrepareInputWave(p.startup.c.files, lead + count, d, lead, factor);
    if (rc != PREPARED) {
        ui::message_box(rc == PREPARE_NO_MEMORY ? appkit::graph_memory_text() : wave_file_text(d));
        return;
    }
    v.display_mode = 0;
    if (!v.take_slot(KIND_GRAPH)) return;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(d + 4);
    v.set_status(d + 4, {.member = d + 4, .a = d + 4, .b = d + 4, .text = title,
                         .incidence_angle = p.store.incidence_angle});
}

void open_wave_window(Program& p, CDynviewView& v, int d, bool ground)
{
    std::string title;
    int count = 0;
    float dtw = 0.0f;
    if (!wave_head(p, d, title, count, dtw)) return;
    if (ground) {
        Cdig_filt dlg;
        dlg.period = cut_period_of(p.store.low_cut);
        if (dlg.do_modal() != ui::IDOK) return;
        p.store.low_cut = cut_omega_of(dlg.period);
    }
    show_wave(p, v, d, ground, title, count, dtw);
}

// The history of a node response kind, loaded on demand; nothing (with
// the message) when the displacements or that kind are not at hand.
std::optional<std::span<const float>> node_history(Program& p, int response)
{
    if (!p.loaded.displacements) {
        ui::message_box(needs_steps_text(
            p, std::string("Sorry! System cannot excute this option. \n") +
                   ui::pick("節点の波形には変位が必要です。先に「構造図画面」で変位を読み込んでください。",
                            "The wave of a node needs the displacements: open a Structure Window first, which "
                            "loads them.")));
        return std::nullopt;
    }
    // The load on demand fills (and may move) the array: it is viewed after.
    const auto loaded = [&p](OnDemand kind,
                             const std::vector<float>& values) -> std::optional<std::span<const float>> {
        if (!load_node_results(p, kind, true)) return std::nullopt;
        return std::span<const float>(values);
    };
    switch (response) {
    case 0: return std::span<const float>(p.store.node_displacement);
    case 1: return loaded(OnDemand::velocity, p.store.node_velocity);
    case 2: return loaded(OnDemand::relative_acceleration, p.store.node_relative_acceleration);
    case 3: return loaded(OnDemand::absolute_acceleration, p.store.node_absolute_acceleration);
    default: return std::nullopt;
    }
}

// The title of a node wave: the window caption of the node waves with the
// response the wave shows in place of its "Displacement".
std::string node_wave_caption(int response)
{
    static const char* const NAMES[4] = {"Displacement", "Velocity", "Relative Acceleration", "Absolute Acceleration"};
    std::string caption = GetWindowCaption(8);
    const std::size_t at = caption.find(NAMES[0]);
    if (at != std::string::npos && response >= 0 && response <= 3) caption.replace(at, std::strlen(NAMES[0]), NAMES[response]);
    return caption;
}

// The node wave of the window's node choice; false (with the message)
// when the node or its response is not there.
bool show_node_wave(Program& p, CDynviewView& v)
{
    const WaveWindowChoices& w = v.wave;
    if (w.node < 1 || w.node > p.store.node_count) {
        ui::message_box("Error! Input node data error. ");
        return false;
    }
    const std::optional<std::span<const float>> history = node_history(p, w.response);
    if (!history) return false;
    auto picture = std::make_unique<WavePicture>();
    if (picture->graph.PrepareNodeWave(p.store.stored_step_count, p.store.node_count, w.node, w.direction + 1,
                                       p.store.stored_step_interval, w.response, *history) != PREPARED) {
        ui::message_box(appkit::graph_memory_text());
        return false;
    }
    v.display_mode = 0;
    if (!v.take_slot(KIND_GRAPH)) return false;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption_text(node_wave_caption(w.response));
    v.set_status(8, {.member = w.node, .a = w.direction + 1, .b = w.response});
    return true;
}

// The node and direction a node wave offers before the first choice: of
// the largest displacement of the stored steps when they are loaded, else
// the first translation of a node that is not held; node 1 in Z when every
// translation is held.
std::pair<int, int> node_wave_default(const Program& p)
{
    const DynResultStore& s = p.store;
    const std::size_t n = s.node_step_size();
    if (p.loaded.displacements && n > 0) {
        const StepValues& u = s.node_displacement;
        std::size_t top = 0;
        for (std::size_t i = 0; i < std::min(u.size(), s.step_count_size() * n); ++i)
            if (std::fabs(u[i]) > std::fabs(u[top])) top = i;
        if (top < u.size() && u[top] != 0.0f) return {int(top % n) / 3 + 1, int(top % 3)};
    }
    const auto& r = s.model.node_restraints;
    for (int node = 1; node <= s.node_count && std::size_t(node) <= r.cols(); ++node)
        for (int d = 1; d <= 3 && std::size_t(d) <= r.rows(); ++d)
            if (r(std::size_t(d), std::size_t(node)) == 0) return {node, d - 1};
    return {1, 2};
}

void open_node_wave(Program& p, CDynviewView& v)
{
    CNodedis dlg;
    dlg.node = v.wave.node;
    dlg.direction = v.wave.direction;
    dlg.response = v.wave.response;
    if (!v.wave.chosen) std::tie(dlg.node, dlg.direction) = node_wave_default(p);
    if (p.node_memory.count > 0) dlg.node = p.node_memory.items[static_cast<std::size_t>(p.node_memory.count - 1)];
    if (dlg.do_modal() != ui::IDOK) return;
    v.wave.chosen = true;
    v.wave.node = dlg.node;
    v.wave.direction = dlg.direction;
    v.wave.response = dlg.response;
    // The node just shown leaves the memory.
    if (show_node_wave(p, v) && p.node_memory.count > 0) --p.node_memory.count;
}

LoadProgramme load_programme(const DynResultStore& s)
{
    LoadProgramme g;
    g.first_stage = s.first_step_time;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 10; ++k) {
            const std::size_t i = static_cast<std::size_t>(c), j = static_cast<std::size_t>(k);
            g.times[c][k] = s.load_time_functions[i][j];
            g.factors[c][k] = s.load_time_functions[3 + i][j];
            g.forms[c][k] = static_cast<int>(std::lround(s.load_time_functions[6 + i][j]));
        }
    return g;
}

void open_static_load(Program& p, CDynviewView& v)
{
    if (!v.take_slot(KIND_STATIC_LOAD)) return;
    const float ts = p.store.first_step_time, dt = p.store.stored_step_interval;
    auto picture = std::make_unique<LoadPicture>();
    // A refused programme (no step, no end time) shows its axes only.
    if (picture->graph.PrepareLoadCurves(load_sample_total(ts, dt), ts, p.store.end_time - ts, dt,
                                         load_programme(p.store)) == 1)
        ui::message_box(appkit::graph_memory_text());
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(11);
    v.set_status(11, {.member = 11, .a = 11, .b = 11});
}

// Why the energy file did not open, naming it: its kind when the case does
// not give it to read or names no file, else its path.
std::string energy_file_fault(const dyn::disp::DisplayCase& c)
{
    std::string kind = dyn::disp::kind_text(ENERGY_KIND);
    kind.erase(kind.find_last_not_of(' ') + 1);
    if (c.input_flag(ENERGY_KIND) != 1) return "\"" + kind + "\" is not given to read in this case";
    const std::string path = c.path(ENERGY_KIND);
    if (path.empty()) return "\"" + kind + "\" has no file name in this case";
    return path + ": the file does not open";
}

// Without its file the energy window says so, naming the file, unless
// `quiet`, and the window stays what it was: an energy caption without
// values under another window's title would say nothing true.
void open_energy(Program& p, CDynviewView& v, bool quiet = false)
{
    auto picture = std::make_unique<EnergyPicture>();
    const int rc = picture->graph.PrepareEnergyHistory(p.startup.c.files, p.store.stored_step_count,
                                                       p.store.stored_step_interval);
    if (rc != PREPARED) {
        if (!quiet)
            ui::message_box(rc == PREPARE_NO_MEMORY
                                ? std::string(appkit::graph_memory_text())
                                : " Sorry! System did not open this file.\n" + energy_file_fault(p.startup.c.files));
        return;
    }
    const int mode = v.display_mode;
    v.display_mode = 3;
    if (!v.take_slot(KIND_GRAPH)) {
        v.display_mode = mode;
        return;
    }
    v.set_content(std::make_unique<EnergyWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(39);
    v.set_status(39, {.member = 0, .a = 39, .b = 39});
}

void open_story_shear(Program& p, CDynviewView& v)
{
    // The drift needs the displacements beside the member stresses; the
    // member stresses load here when they are not yet.
    if (!load_member_results(p)) return;
    CDIG_floor dlg;
    dlg.values = v.wave.story;
    if (dlg.do_modal() != ui::IDOK) return;
    v.wave.story = dlg.values;
    auto picture = std::make_unique<ShearPicture>();
    const auto& codes = p.store.model.member_code;
    const int rc = picture->graph.SelectStoryMembers(dlg.values, {codes.data(), codes.size()});
    if (rc == 0) ui::message_box("Error! Input data error. ");
    if (rc == -1) ui::message_box("Error! The required members did not find in the structure. ");
    if (rc <= 0) return;
    if (const std::string note = picture->graph.drift_note(); !note.empty()) ui::message_box(note);
    v.display_mode = 2;
    if (!v.take_slot(KIND_GRAPH)) return;
    const StoryResultData data = story_result_data(p.store.model, p.store.node_count, p.store.member_count,
                                                   p.store.node_displacement, p.store.spring_values);
    if (!picture->graph.PrepareStoryData(p.store.stored_step_count, p.store.stored_step_interval, data))
        ui::message_box(appkit::graph_memory_text());
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(34);
    v.set_status(34, {.member = dlg.values.story[0], .a = dlg.values.grid_line, .b = dlg.values.direction,
                      .value = static_cast<float>(dlg.values.member_class)});
}

}  // namespace

std::span<const ui::MenuLine> wave_menu_lines() { return LINES; }

void wire_wave_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_INPUT_WAVE_X, [&p, &v] { open_wave_window(p, v, 1, false); });
    c.on(ID_INPUT_WAVE_Y, [&p, &v] { open_wave_window(p, v, 2, false); });
    c.on(ID_INPUT_WAVE_UD, [&p, &v] { open_wave_window(p, v, 3, false); });
    c.on(ID_GROUND_DISPLACEMENT_X, [&p, &v] { open_wave_window(p, v, 1, true); });
    c.on(ID_GROUND_DISPLACEMENT_Y, [&p, &v] { open_wave_window(p, v, 2, true); });
    c.on(ID_GROUND_DISPLACEMENT_UD, [&p, &v] { open_wave_window(p, v, 3, true); });
    c.on(ID_NODE_WAVE, [&p, &v] { open_node_wave(p, v); });
    c.on(ID_STATIC_LOAD, [&p, &v] { open_static_load(p, v); });
    c.on(ID_ENERGY_WINDOW, [&p, &v] { open_energy(p, v); });
    c.on(ID_STORY_SHEAR_DRIFT, [&p, &v] { open_story_shear(p, v); });
}

void add_wave_screenshots(Program& p, CMainFrame& frame)
{
    namespace shot = ui::screenshot;
    // A window of its own for each graph, moved along the clock a little so
    // that the marker shows; what the case lacks is left out rather than
    // asked about.
    auto wave = [&p](bool ground) {
        CDynviewView* v = open_new_window(p);
        std::string title;
        int count = 0;
        float dtw = 0.0f;
        if (p.store.wave_use[0] == 1 && wave_head(p, 1, title, count, dtw)) show_wave(p, *v, 1, ground, title, count, dtw);
        return v;
    };
    auto steps = [](CDynviewView* v, int tens) {
        for (int k = 0; k < tens; ++k) v->commands().run(ID_TEN_STEPS_FORWARD);
    };
    shot::add("wave-x", [wave, steps] {
        CDynviewView* v = wave(false);
        steps(v, 15);
        return static_cast<QWidget*>(v);
    });
    shot::add("wave-ground", [wave] { return static_cast<QWidget*>(wave(true)); });
    shot::add("wave-print", [wave] { return shot::printed_page(*wave(false)); });
    shot::add("wave-node", [&p, steps] {
        CDynviewView* v = open_new_window(p);
        if (p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1) {
            if (!p.loaded.displacements) v->structure().open();
            v->wave.node = p.store.node_count;
            v->wave.direction = 0;
            if (p.loaded.displacements) show_node_wave(p, *v);
        }
        steps(v, 10);
        return static_cast<QWidget*>(v);
    });
    shot::add("wave-static-load", [&p, steps] {
        CDynviewView* v = open_new_window(p);
        open_static_load(p, *v);
        steps(v, 12);
        return static_cast<QWidget*>(v);
    });
    // The energy graph only of a case that gives its energy file to read:
    // without it the window would show its caption alone.
    if (p.startup.c.files.input_flag(ENERGY_KIND) == 1)
        shot::add("wave-energy", [&p] {
            CDynviewView* v = open_new_window(p);
            open_energy(p, *v, true);
            return static_cast<QWidget*>(v);
        });
    shot::add("dialog-node", [&frame] { return shot::shown(new CNodedis, frame); });
    shot::add("dialog-filter", [&frame, &p] {
        auto* d = new Cdig_filt;
        d->period = cut_period_of(p.store.low_cut);
        return shot::shown(d, frame);
    });
    shot::add("dialog-energy", [&frame] {
        auto* d = new Cdig_check_energy;
        for (int& c : d->curve) c = 1;
        return shot::shown(d, frame);
    });
    shot::add("dialog-story", [&frame] { return shot::shown(new CDIG_floor, frame); });
}

}  // namespace dynview
