// statview/ui/graph_windows.cpp, namespace statview
#include "statview/ui/graph_windows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "display/display_model.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/ui/print_page_frame.h"
#include "statview/graphs/static_panel.h"
#include "statview/graphs/stress_waves.h"
#include "statview/shell/commands.h"
#include "statview/shell/tables.h"
#include "statview/shell/text_files.h"
#include "statview/shell/window_loading.h"
#include "statview/ui/dialogs/floor_dialog.h"
#include "statview/ui/page_print.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/stress_chart_picture.h"

namespace statview {

namespace {

// Opens and prints the static-analysis graph windows. Each opening function checks its input,
// prepares a picture that owns its graph object, takes a slot in the view and hands the picture to
// a GraphWindow, whose host reads the page texts, print settings and load-step clock from the
// shared Program. The pictures pass draw, step and print calls on to their graph objects. Data
// output goes through a writer filed under the view's slot; it looks the picture up again when it
// runs, so it writes what the window holds by then. The screenshot scenarios at the end go through
// the same functions.
constexpr int NODE_WAVE_TEXT = 8;
constexpr int LOAD_DISPLACEMENT_TEXT = 3;
constexpr int ENERGY_TEXT = 39;
constexpr int STORY_SHEAR_TEXT = 34;
// One load step is one unit on the step axis, so a step number can serve directly as a clock time
// and as a marker position.
constexpr float STEP_INTERVAL = 1.0f;

// Answers a graph window's questions from the live Program rather than from a copy, so a clock or
// print setting changed later is seen at the next call. It keeps a reference, so the Program must
// outlive every window built on it.
class StaticGraphHost : public dynview::GraphHost {
public:
    explicit StaticGraphHost(Program& p) : p_(p) {}
    dynview::PageTexts page_texts() const override { return static_page_texts(p_); }
    const dynview::PrintSettings& print_settings() const override { return p_.print; }
    // When the clock is not in time mode this returns false and leaves both output arguments
    // unwritten; a caller may read them only after true.
    bool clock_step(float& at, bool& restart) const override
    {
        if (p_.clock.mode != dynview::CLOCK_TIME) return false;
        // The clock's time is the load number: the first load step of a run
        // starts from a clean graph.
        at = p_.clock.current_time;
        // With an interval of 1, time 1.0 gives restart true and time 2.0 gives false, so the
        // later steps of a run add to the graph already drawn.
        restart = at <= STEP_INTERVAL;
        return true;
    }
    // A window painted again while a load step is shown (uncovered,
    // resized) keeps that step's marker.
    bool mark_on_paint(float& at) const override
    {
        // Load steps count from 1, so a current step of 0 means that no step has been shown yet
        // and there is no marker to restore. As in clock_step, the position is written only when
        // the result is true.
        if (p_.clock.mode != dynview::CLOCK_TIME || p_.clock.current_step < 1) return false;
        at = p_.clock.current_time;
        return true;
    }

private:
    Program& p_;
};

}  // namespace

std::unique_ptr<dynview::GraphHost> make_graph_host(Program& p) { return std::make_unique<StaticGraphHost>(p); }

dynview::GraphPrintHead wave_print_head(const CDynviewwave& g)
{
    using dynview::graph_text;
    dynview::GraphPrintHead h;
    // The graph's own kind selects the head, so the graph must be prepared before its head is
    // asked for; the maxima printed here are the ones the graph holds.
    switch (g.graphKind) {
    case 0:
        h.title = "Load and Displacement Relationships of Node";
        h.lines = {{"Node number", graph_text(": %5d", g.itemNumber)},
                   {"Freedom number", graph_text(": %5d", g.itemPart)},
                   {"Maximum Load", graph_text(": %7.2f", double(g.maxLoad))},
                   {"Maximum Displacement", graph_text(": %7.2f cm", double(g.maxY))}};
        break;
    case 1:
        h.title = "Displacement of Node";
        h.lines = {{"Node number", graph_text(": %5d", g.itemNumber)},
                   {"Freedom number", graph_text(": %5d", g.itemPart)},
                   {"Maximum Displacement", graph_text(": %6.1f cm ", double(g.maxY))}};
        break;
    case 11:
        h.title = "Energy of Structure";
        // These lines are legends for the numbered curves, so the value half of each pair stays
        // empty.
        h.lines = {{"1: ひずみエネルギー　  Ｖ", ""}, {"2: 静的外力の為す仕事　Ｐ1", ""}, {"3: 静的外力の為す仕事　Ｐ2", ""}};
        break;
    // A kind without a head of its own returns an empty title and no lines; print_static_form then
    // has nothing to list in the right column.
    default: break;
    }
    return h;
}

void StaticWavePicture::draw(appkit::Canvas& c, int width, int height) { graph.PaintByKind(c, width, height); }

void StaticWavePicture::step(appkit::Canvas& c, int width, int height, float at)
{
    graph.OnStepByKind(c, width, height, at, false);
}

dynview::GraphPrintHead StaticWavePicture::print_head() const { return wave_print_head(graph); }

void StaticWavePicture::print_graph(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                    const appkit::PrintFrame& frame)
{
    graph.PrintByKind(c, page, frame);
}

// The order matters. Both columns are printed first because FitBelowHead needs what each of them
// returned to place the graph; it fills the frame, and only then can the graph be printed into it.
// The same page object passes through all the steps.
void print_static_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width, int client_height,
                       const dynview::DynCase& cs, dynview::GraphPicture& graph)
{
    StaticPanelData panel;
    READ_SCONTL_DETAILS(cs, panel);
    const int left = PrintStaticPanel(c, page, panel);
    const int right = dynview::PrintRightColumn(c, page, graph.print_head().lines);
    appkit::PrintFrame frame;
    dynview::FitBelowHead(page, left, right, client_width, client_height, frame);
    graph.print_graph(c, page, frame);
}

// Passing *this as a GraphPicture lets the shared form call the derived class's print_head and
// print_graph, so a new picture type needs only those two to get this page. The load-case summary
// of the interface is not used.
void StaticPagePicture::print_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width,
                                   int client_height, const dynview::LoadCaseSummary&)
{
    print_static_form(c, page, client_width, client_height, case_, *this);
}

// This picture derives from the presenters' ShearPicture and not from StaticPagePicture, so it
// carries its own case reference and repeats the forwarding to reach the same page form.
void StaticShearPicture::print_form(appkit::Canvas& c, dynview::PrintPageLayout& page, int client_width,
                                    int client_height, const dynview::LoadCaseSummary&)
{
    print_static_form(c, page, client_width, client_height, case_, *this);
}

// Two casts decide the result: the content must be a GraphWindow, and its graph must be a
// StaticWavePicture. Empty content or another picture type gives null. The picture belongs to the
// window, so the pointer must not be kept after the view's content is replaced.
StaticWavePicture* wave_picture_of(CDynviewView& v)
{
    auto* window = dynamic_cast<dynview::GraphWindow*>(v.content());
    return window ? dynamic_cast<StaticWavePicture*>(&window->graph()) : nullptr;
}

StaticStressPicture* stress_picture_of(CDynviewView& v)
{
    auto* window = dynamic_cast<dynview::GraphWindow*>(v.content());
    return window ? dynamic_cast<StaticStressPicture*>(&window->graph()) : nullptr;
}

void StaticStressPicture::draw(appkit::Canvas& c, int width, int height) { DrawStaticStressHistory(c, graph, width, height); }

void StaticStressPicture::step(appkit::Canvas& c, int width, int height, float at)
{
    MarkStressStep(c, graph, width, height, at, false);
}

dynview::GraphPrintHead StaticStressPicture::print_head() const
{
    static const char* const parts[5] = {": Left", ": Center", ": Right", ": Left Joint", ": Right Joint"};
    // The part indexes a table of five names, so only 0 to 4 may reach it: part 3 prints ": Left
    // Joint", while part 5 or -1 prints a bare colon.
    const bool known = graph.item_part >= 0 && graph.item_part <= 4;
    return {StaticStressPrintTitle(graph),
            {{"Number of Menber", dynview::graph_text(": %5d", graph.item)},
             {"Part of member", known ? parts[graph.item_part] : ": "}}};
}

void StaticStressPicture::print_graph(appkit::Canvas& c, const dynview::PrintPageLayout& page,
                                      const appkit::PrintFrame& frame)
{
    PrintStaticStressGraph(c, graph, page, frame);
}

StaticShearPicture* shear_picture_of(CDynviewView& v)
{
    auto* window = dynamic_cast<dynview::GraphWindow*>(v.content());
    return window ? dynamic_cast<StaticShearPicture*>(&window->graph()) : nullptr;
}

namespace {

// What the data output commands write of the window.
void hand_output(Program& p, CDynviewView& v, std::function<int(bool csv, const std::string& path)> write)
{
    OutputSource source;
    // The writers of these windows have no use for the output row, so the wrapper drops it and
    // passes on only the format flag and the path.
    source.write = [write = std::move(write)](dynview::OutputRow, bool csv, const std::string& path) {
        return write(csv, path);
    };
    // The source is filed under the slot the view has at this moment, which is why the opening
    // functions call this after take_slot. The assignment replaces the source filed there before.
    p.output_sources[v.slot()] = std::move(source);
}

void show_wave(Program& p, CDynviewView& v, std::unique_ptr<StaticWavePicture> picture, int picture_kind)
{
    v.picture_kind = picture_kind;
    // The picture moves into the new window here, leaving the caller's pointer empty. Whatever has
    // to be set on the graph must be set before this call, or afterwards through wave_picture_of.
    v.set_content(std::make_unique<dynview::GraphWindow>(make_graph_host(p), v, std::move(picture)));
}

}  // namespace

bool OpenNodeWaveWindow(Program& p, CDynviewView& v, int node, int direction)
{
    // An empty text from the check means that the node can be shown. The check comes before
    // anything is changed, so a refused request leaves the window as it was.
    if (const std::string m = CheckNodeWave(node, p.model.model.node_count, p.store.disp_loaded,
                                            p.startup.c.files.name(1));
        !m.empty()) {
        ui::message_box(m);
        return false;
    }
    if (!v.take_slot(KIND_GRAPH)) return false;
    auto picture = std::make_unique<StaticWavePicture>(p.startup.c);
    picture->graph.loadStepInterval = p.model.output_interval;
    if (picture->graph.PrepareNodeWave(p.model.n_result_steps, p.model.model.node_count, node, direction, STEP_INTERVAL,
                                       0, p.store.step_disp) != GRAPH_PREPARED)
        ui::message_box("Sorry! Memory allocation failure.");
    show_wave(p, v, std::move(picture), GRAPH_WAVE);
    // The displacements as the files hold them: the curve times its largest
    // magnitude, by the writer.
    hand_output(p, v, [&p, view = &v](bool csv, const std::string& path) {
        // The lambda keeps the addresses of the program and the view, not of the picture, because
        // the window may show another graph by the time data are written. If it does, the lookup
        // gives null and status 1 is returned without calling a writer.
        const StaticWavePicture* w = wave_picture_of(*view);
        if (!w) return 1;
        int status = 1;
        const CDynviewwave& g = w->graph;
        const int k = p.model.output_interval;
        if (csv) WRITE_HISTORY_CSV_STATIC(1, path, p.model.step_scale, g.pointCount, g.curves(), {}, status, g.maxY, 1.0f, k);
        else WRITE_HISTORY_OUT_STATIC(1, path, p.model.step_scale, g.pointCount, g.curves(), {}, status, g.maxY, 1.0f, k);
        return status;
    });
    v.set_caption(NODE_WAVE_TEXT);
    v.set_status(NODE_WAVE_TEXT, {.first = node, .second = direction, .third = NODE_WAVE_TEXT});
    return true;
}

// Takes no slot and checks nothing itself: the caller must already have loaded the curve and its
// statistics into the store and taken a graph slot, as the load-displacement screenshot below
// does.
void ShowLoadDisplacement(Program& p, CDynviewView& v, int node, int direction)
{
    auto picture = std::make_unique<StaticWavePicture>(p.startup.c);
    picture->graph.loadStepInterval = p.model.output_interval;
    if (picture->graph.PrepareLoadDisplacement(p.model.n_result_steps, STEP_INTERVAL, p.store.pd_stats[2], node,
                                               direction, p.store.step_disp, p.model.model.node_count,
                                               p.store.pd_curve) != GRAPH_PREPARED)
        ui::message_box("Sorry! Memory allocation failure.");
    show_wave(p, v, std::move(picture), GRAPH_WAVE);
    v.set_caption(LOAD_DISPLACEMENT_TEXT);
    v.set_status(LOAD_DISPLACEMENT_TEXT, {node, direction, 3, 0.0f, {}});
}

// Needs neither the displacements nor the member results in the store, because the graph reads its
// own file while it is prepared. The slot is taken only after that has succeeded, so a failed read
// leaves the window as it was.
bool OpenEnergyWindow(Program& p, CDynviewView& v)
{
    auto picture = std::make_unique<StaticWavePicture>(p.startup.c);
    picture->graph.loadStepInterval = p.model.output_interval;
    std::string why;
    const int status = picture->graph.PrepareEnergyHistory(p.startup.c, p.model.n_result_steps, STEP_INTERVAL, &why);
    // Running out of memory is told apart from the other failures because only the message for
    // those appends the reason text.
    if (status == GRAPH_NO_MEMORY) {
        ui::message_box("Sorry! Memory allocation failure.");
        return false;
    }
    if (status != GRAPH_PREPARED) {
        ui::message_box(" Sorry! System did not open this file.\n" + why);
        return false;
    }
    if (!v.take_slot(KIND_GRAPH)) return false;
    show_wave(p, v, std::move(picture), GRAPH_ENERGY);
    // The format flag is left unnamed because the energy table has a single writer, which is used
    // whichever format is asked for.
    hand_output(p, v, [&p, view = &v](bool, const std::string& path) {
        const StaticWavePicture* w = wave_picture_of(*view);
        int written = 1;
        if (w) WRITE_ENERGY_CSV_STATIC(path, w->graph.pointCount, w->graph.curves(), written, p.model.output_interval);
        return written;
    });
    v.set_caption(ENERGY_TEXT);
    v.set_status(ENERGY_TEXT, {});
    return true;
}

namespace {

// Load steps of a [step][items][per] array.
int steps_held(std::size_t size, int items, int per)
{
    // Whole steps only, by integer division: 1900 values for 100 items of 6 values give 1900 / 600
    // = 3, and the incomplete fourth step is dropped. No items gives 0 instead of a division by
    // zero; the values per item must be positive.
    return items > 0 ? static_cast<int>(size / (static_cast<std::size_t>(items) * static_cast<std::size_t>(per))) : 0;
}

}  // namespace

bool OpenStoryShearWindow(Program& p, CDynviewView& v)
{
    // The shears come from the member results, the drifts from the
    // displacement steps: a graph of either alone would show zeros.
    if (!p.store.spring_loaded || !p.store.disp_loaded) {
        ui::message_box(NotLoadedText(!p.store.disp_loaded, !p.store.spring_loaded));
        return false;
    }
    CDIG_floor dlg;
    // A window that already shows a story shear graph opens the dialog with that graph's
    // selection, so the user edits the last choice. It has to be read now, since the new picture
    // replaces the old one further down.
    if (const StaticShearPicture* shown = shear_picture_of(v)) dlg.values = shown->graph.selection;
    if (dlg.do_modal() != ui::IDOK) return false;
    auto picture = std::make_unique<StaticShearPicture>(p.startup.c);
    picture->graph.load_step_interval = p.model.output_interval;
    const auto& m = p.model.model;
    // A positive result means that members were found. 0, -1 and -2 each have their own message,
    // and all three then leave through the single return below, before the slot is taken.
    const int rc = picture->graph.SelectStoryMembers(dlg.values, {m.member_code.data(), m.member_code.size()});
    if (rc == 0) ui::message_box("Error! Input data error. ");
    if (rc == -1) ui::message_box("Error! The required members did not find in the structure. ");
    if (rc == -2) ui::message_box("Sorry! Memory allocation failure.");
    if (rc <= 0) return false;
    // The note only informs: the window still opens after it, unlike after the messages above.
    if (const std::string note = picture->graph.drift_note(); !note.empty()) ui::message_box(note);
    if (!v.take_slot(KIND_GRAPH)) return false;
    // The steps both stores hold; the history's pair 0 is the unloaded
    // structure at the origin, pair s the state after load step s.
    const int steps = std::min({p.model.n_result_steps,
                                steps_held(p.store.step_disp.size(), m.node_count, NODE_VALUES),
                                steps_held(p.store.spring_values[0].size(), m.member_count, SECTION_SLOTS)});
    const dynview::StoryResultData data = dynview::story_result_data(m, m.node_count, m.member_count,
                                                                     p.store.step_disp, p.store.spring_values);
    // One pair more than the load steps makes room for the unloaded origin: 20 steps need 21
    // pairs. Clamping at 0 keeps at least the origin when no step is held.
    if (!picture->graph.PrepareStoryData(std::max(steps, 0) + 1, STEP_INTERVAL, data))
        ui::message_box("Sorry! Memory allocation failure.");
    v.picture_kind = GRAPH_STORY_SHEAR;
    v.set_content(std::make_unique<dynview::GraphWindow>(make_graph_host(p), v, std::move(picture)));
    // The pairs of the load steps, without the unloaded origin.
    hand_output(p, v, [&p, view = &v](bool csv, const std::string& path) {
        const StaticShearPicture* w = shear_picture_of(*view);
        if (!w) return 1;
        const dynview::CDynviewshear& g = w->graph;
        // The graph's count includes the origin, so 21 pairs give 20 load steps to write.
        const int n = std::max(g.step_count - 1, 0);
        std::vector<float> pairs;
        // Copies the history story by story, two floats to a load step. A story's block is
        // step_count pairs long in the source, so with 21 pairs story 1 at step 1 starts at 2 * (1
        // * 21 + 1) = 44. Starting k at 1 skips the origin, and the result holds 2 * n floats per
        // story with no gaps, the layout that goes to the writers with n as the step count.
        for (int s = 0; s < g.story_count; ++s)
            for (int k = 1; k <= n; ++k)
                for (int e = 0; e < 2; ++e)
                    pairs.push_back(g.history()[2 * (std::size_t(s) * std::size_t(g.step_count) + std::size_t(k)) +
                                                std::size_t(e)]);
        int status = 1;
        // The list of story numbers is cut at five entries, whatever the story count, so that the
        // span does not run on past them.
        const std::span<const int> stories(g.shown_story, std::size_t(std::min(g.story_count, 5)));
        const int k = p.model.output_interval;
        // Only the CSV writer is told whether the drift is given as an angle; the other format
        // takes no such argument.
        if (csv) WRITE_STORY_SHEAR_CSV_STATIC(path, g.story_count, n, pairs, status, stories, g.selection.drift_angle, k);
        else WRITE_STORY_SHEAR_OUT_STATIC(path, g.story_count, n, pairs, status, stories, k);
        return status;
    });
    v.set_caption(STORY_SHEAR_TEXT);
    v.set_status(STORY_SHEAR_TEXT, {.first = dlg.values.story[0], .second = dlg.values.grid_line,
                                    .third = dlg.values.direction});
    return true;
}

namespace {

// A new window whose displacements are loaded (a structure window first),
// or null when the results cannot be had.
CDynviewView* window_with_displacements(Program& p)
{
    CDynviewView* v = open_new_window(p);
    if (!v) return nullptr;
    // The structure command is what brings the displacements in. Its outcome is judged by the
    // store's flag, so the caller gets a view only when the data are really there.
    v->commands().run(ID_STRUCTURE_WINDOW);
    return p.store.disp_loaded ? v : nullptr;
}

// The top corner and the direction it moves most at the last load step.
std::pair<int, int> moving_node(const Program& p)
{
    const auto& m = p.model.model;
    const int node = dyn::disp::top_corner_node(m);
    // Three values per node and step, one for each direction; a negative node count is taken as 0
    // and then skips the search below.
    const std::size_t per_step = std::size_t(3) * std::size_t(std::max(m.node_count, 0));
    // Direction 1 stands when the store holds not even one full step.
    int direction = 1;
    if (per_step > 0 && p.store.step_disp.size() >= per_step) {
        // Start of the last full step plus the node's place in it. With 100 nodes and 1800 values
        // a step takes 300, so the last one starts at (6 - 1) * 300 = 1500, and node 40 is found
        // at 1500 + 3 * 39 = 1617. Node numbers count from 1, hence the subtraction.
        const std::size_t last = (p.store.step_disp.size() / per_step - 1) * per_step + 3 * std::size_t(node - 1);
        // Starting below zero lets the first direction win even when its displacement is 0, and
        // the strict comparison keeps the earlier direction on a tie.
        float largest = -1.0f;
        for (int d = 0; d < 3; ++d)
            if (std::fabs(p.store.step_disp[last + std::size_t(d)]) > largest) {
                largest = std::fabs(p.store.step_disp[last + std::size_t(d)]);
                direction = d + 1;
            }
    }
    return {node, direction};
}

// The marker at the middle load step, as the clock leaves it.
QWidget* at_middle_step(Program& p, CDynviewView* v)
{
    // At least one step is assumed, so the loop below runs once even without results.
    const int steps = std::max(p.model.n_result_steps, 1);
    // Time mode has to be set before the first step is announced, because the graph host reports
    // no step and no marker in any other mode.
    p.clock.mode = dynview::CLOCK_TIME;
    // Goes through each step from 1 instead of jumping to the middle, so that step 1 triggers the
    // clean start in clock_step. 20 steps stop at 10, 21 at 11 and 1 at 1. The clock stays at the
    // last step shown, so a later repaint still finds its marker.
    for (int s = 1; s <= (steps + 1) / 2; ++s) {
        p.clock.current_step = s;
        p.clock.current_time = float(s);
        v->on_step_changed(v->slot());
    }
    return static_cast<QWidget*>(v);
}

}  // namespace

// Registers the scenarios in pairs, one for the window and one for its printed page, built from a
// shared opener. The openers are captured by copy, so a scenario does not depend on the locals of
// this function; the program is captured by reference and must outlive them. A scenario whose
// window cannot be opened returns null.
void add_graph_window_screenshots(Program& p)
{
    namespace shot = ui::screenshot;
    const auto node_wave = [&p]() -> CDynviewView* {
        CDynviewView* v = window_with_displacements(p);
        if (!v) return nullptr;
        const auto [node, direction] = moving_node(p);
        return OpenNodeWaveWindow(p, *v, node, direction) ? v : nullptr;
    };
    shot::add("graph-node-wave", [&p, node_wave]() -> QWidget* {
        CDynviewView* v = node_wave();
        return v ? at_middle_step(p, v) : nullptr;
    });
    shot::add("graph-node-wave-print", [node_wave]() -> QWidget* {
        CDynviewView* v = node_wave();
        return v ? shot::printed_page(*v) : nullptr;
    });
    const auto load_displacement = [&p]() -> CDynviewView* {
        CDynviewView* v = window_with_displacements(p);
        // The order of the tests is needed: the view is checked before it is used, the curve must
        // load (0 is success), and the slot is taken last, which together meet what
        // ShowLoadDisplacement expects of its caller.
        if (!v || load_pd_curve(p.startup.c, p.model.n_result_steps, p.store) != 0 || !v->take_slot(KIND_GRAPH))
            return nullptr;
        const auto [node, direction] = moving_node(p);
        ShowLoadDisplacement(p, *v, node, direction);
        return v;
    };
    shot::add("graph-load-displacement", [&p, load_displacement]() -> QWidget* {
        CDynviewView* v = load_displacement();
        return v ? at_middle_step(p, v) : nullptr;
    });
    shot::add("graph-load-displacement-print", [load_displacement]() -> QWidget* {
        CDynviewView* v = load_displacement();
        return v ? shot::printed_page(*v) : nullptr;
    });
    // Member 1's stress waves at its left end, the member results loaded
    // as Properties of Window loads them.
    const auto stress = [&p]() -> CDynviewView* {
        CDynviewView* v = window_with_displacements(p);
        if (!v) return nullptr;
        if (!p.store.spring_loaded) {
            if (load_structure_result(p, StructureResult::member_results, v->loaded_steps) != LoadEnd::loaded)
                return nullptr;
            // OpenStressHistoryWindow refuses to run without this flag, so it is set here once the
            // load has succeeded. The test above spares a second load when several scenarios run
            // on one program.
            p.store.spring_loaded = true;
        }
        return OpenStressHistoryWindow(p, *v, 1, 0, 0, false) ? v : nullptr;
    };
    shot::add("graph-member-stress", [&p, stress]() -> QWidget* {
        CDynviewView* v = stress();
        return v ? at_middle_step(p, v) : nullptr;
    });
    shot::add("graph-member-stress-print", [stress]() -> QWidget* {
        CDynviewView* v = stress();
        return v ? shot::printed_page(*v) : nullptr;
    });
    // The nondimensional stress chart of the case's first members (ten at
    // most, the dialog's room), as Stress of member shows them.
    const auto chart = [&p, stress]() -> CDynviewView* {
        // Opening the stress graph first is how the member results get loaded; the same view then
        // takes a slot of the chart kind and its content is replaced.
        CDynviewView* v = stress();
        if (!v || !v->take_slot(KIND_MEMBER_STRESS_CHART)) return nullptr;
        std::vector<int> members;
        // Member numbers start at 1: a model of 4 members gives 1 to 4, one of 50 gives 1 to 10.
        for (int m = 1; m <= std::min(p.model.model.member_count, 10); ++m) members.push_back(m);
        v->loaded_steps = p.store.steps_loaded;
        v->set_content(member_stress_chart(p, *v, members));
        v->set_caption(17);
        return v;
    };
    shot::add("member-stress-chart", [&p, chart]() -> QWidget* {
        CDynviewView* v = chart();
        return v ? at_middle_step(p, v) : nullptr;
    });
    shot::add("member-stress-chart-print", [chart]() -> QWidget* {
        CDynviewView* v = chart();
        return v ? shot::printed_page(*v) : nullptr;
    });
    shot::add("graph-energy", [&p]() -> QWidget* {
        CDynviewView* v = open_new_window(p);
        // The energy graph reads its own file, so a plain new window is enough and no structure
        // window is run first.
        return v && OpenEnergyWindow(p, *v) ? at_middle_step(p, v) : nullptr;
    });
    shot::add("graph-energy-print", [&p]() -> QWidget* {
        CDynviewView* v = open_new_window(p);
        return v && OpenEnergyWindow(p, *v) ? shot::printed_page(*v) : nullptr;
    });
}


bool OpenStressHistoryWindow(Program& p, CDynviewView& v, int member, int part, int code, bool nondimensional)
{
    if (!p.store.spring_loaded) {
        ui::message_box(NotLoadedText(false, true));
        return false;
    }
    StaticStressSource source;
    source.model = &p.model.model;
    // The window's own number of loaded steps takes precedence; the store's number serves only
    // when the window has none, that is 0 or less.
    source.loaded = v.loaded_steps > 0 ? v.loaded_steps : p.store.steps_loaded;
    for (std::size_t k = 0; k < 7; ++k) source.values[k] = p.store.spring_values[k];
    source.displacement = p.store.step_disp;
    auto picture = std::make_unique<StaticStressPicture>(p.startup.c);
    // Preparing the graph is also the check of member, part and code: a refusal shows the message
    // and returns before the slot is taken, so the window keeps its content.
    if (!PrepareStressHistory(picture->graph, p.model.n_result_steps, source, member, part, code, nondimensional)) {
        ui::message_box("Error! Input member data error. ");
        return false;
    }
    picture->graph.load_step_interval = p.model.output_interval;
    if (!v.take_slot(KIND_GRAPH)) return false;
    // The view's picture kind is the same as for the node waves although the picture class
    // differs, so code that needs the graph must tell them apart with stress_picture_of or
    // wave_picture_of.
    v.picture_kind = GRAPH_WAVE;
    v.set_content(std::make_unique<dynview::GraphWindow>(make_graph_host(p), v, std::move(picture)));
    // The table of the graph's kind: 2 and 3 the four curves, 4 the axial
    // force, 5 and 6 the shear forces against the displacement.
    hand_output(p, v, [&p, view = &v](bool csv, const std::string& path) {
        const StaticStressPicture* w = stress_picture_of(*view);
        if (!w) return 1;
        const dynview::CDynviewwave& g = w->graph;
        // Turns the graph's kind into the writers' table number. Kinds up to 3 keep their number,
        // 6 becomes 4 (the axial force), and 4 and 5 move up to 5 and 6 (the shear forces).
        const int mode = g.graph_kind <= 3 ? g.graph_kind : g.graph_kind == 6 ? 4 : g.graph_kind + 1;
        int status = 1;
        const int k = p.model.output_interval;
        // Both writers get factors of 1, where the node wave passes its maximum, so the curve
        // values here are not scaled back on output.
        if (csv)
            WRITE_HISTORY_CSV_STATIC(mode, path, p.model.step_scale, g.point_count, g.curve(), {}, status, 1.0f, 1.0f, k);
        else
            WRITE_HISTORY_OUT_STATIC(mode, path, p.model.step_scale, g.point_count, g.curve(), {}, status, 1.0f, 1.0f, k);
        return status;
    });
    return true;
}

}  // namespace statview
