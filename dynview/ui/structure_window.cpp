// dynview/ui/structure_window.cpp, namespace dynview
#include "dynview/ui/structure_window.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "dynview/ui/commands.h"
#include "presenter/frame/projection.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/shell/result_files.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/startup_load.h"
#include "presenter/shell/step_loading.h"
#include "presenter/shell/window_texts.h"
#include "presenter/shell/result_fit_text.h"
#include "presenter/ui/view_glue.h"
#include "dynview/ui/dialogs/structure_decomposition_dialogs.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/section_window.h"
#include "dynview/ui/solid_window.h"
#include "dynview/ui/window_parts.h"
#include "dynview/ui/resources.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "structure/eigen/mode_tables.h"
#include "structure/output/maxima_files.h"

namespace dynview {

namespace {

const char* const NOT_OPENED = " Sorry! System did not open this file.";
const char* const NO_MEMORY = "Sorry! Memory allocation failure.";
const char* const CANNOT_EXECUTE = "Sorry! System cannot excute this option. ";
// Both codes are negative so that load_steps can return them in place of a step count, where 0 is
// a valid answer meaning no step was stored.
constexpr int CANCELLED = -1;
constexpr int NOT_OPEN = -2;
// A displacement record: one node's three floats.
constexpr std::size_t NODE_RECORD_BYTES = 3 * sizeof(float);

}  // namespace

// Stages below 1 give an empty string, so the caller can append the result without testing it.
std::string ModeStageText(int stage)
{
    if (stage < 1) return {};
    char text[64];
    std::snprintf(text, sizeof text, ui::pick("  （第%d段階のモード）", "  (modes of stage %d)"), stage);
    return text;
}

std::string StructureWindowLabel(int subkind, float time, int mode_number, float omega, int stage)
{
    char text[160];
    if (subkind == SUB_MODE_SHAPE) {
        const double two_pi = 2.0 * 3.14159265358979323846, w = double(omega);
        std::snprintf(text, sizeof text, ui::pick(" モード %d : 固有周期 %.3f sec.  振動数 %.3f Hz",
                                                  " Mode %d : Natural period %.3f sec.  Frequency %.3f Hz"),
                      mode_number, w != 0.0 ? two_pi / w : 0.0, w / two_pi);
        return text + ModeStageText(stage);
    }
    std::snprintf(text, sizeof text, TimeLabelFormat(), double(time));
    if (subkind == SUB_MAXIMUM_RESPONSE)
        return ui::pick(" 全ステップの最大値と、", " Maxima of every step, and the frame at ") + std::string(text) +
               ui::pick(" の変形", "");
    return text;
}

std::string ModelLabel()
{
    return ui::pick("構造モデル（応答の表示前）", "Model of the structure (no step shown yet)");
}

// The causes are tested from the most basic one on: no file name, a file the case does not mark
// for reading, a missing file. When none applies, the general message and the path stand alone.
std::string displacements_not_opened_text(const Program& p)
{
    const dyn::disp::DisplayCase& files = p.startup.c.files;
    const std::string path = files.path(dyn::RESULT_DISP_D);
    std::string text = std::string(NOT_OPENED) + "\n";
    if (path.empty())
        return text + ui::pick("このケースには変位ファイル（disp_d）がありません。動的解析を実行してください。",
                               "The case has no displacement file (disp_d): run its dynamic analysis first.");
    text += path;
    if (files.input_flag(dyn::RESULT_DISP_D) != 1)
        text += ui::pick("\nこのケースでは変位ファイルが読み込み対象になっていません。",
                         "\nThe case does not give this file to read.");
    else if (!std::filesystem::exists(std::filesystem::path(text::os_path(path))))
        text += ui::pick("\nこのファイルはありません。動的解析を実行してください。",
                         "\nThe file is not there: run the case's dynamic analysis first.");
    return text;
}

// Returns the first reason the file cannot give results, or an empty string when it is marked to
// be read, named, present and not of zero size. The contents are not examined here.
std::string result_file_fault(const Program& p, int kind)
{
    const dyn::disp::DisplayCase& files = p.startup.c.files;
    std::string name = dyn::disp::kind_text(kind);
    // Cuts trailing blanks so the closing quotation mark follows the name directly. For a text of
    // blanks alone the search gives npos, npos + 1 wraps to 0, and the whole string is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string path = files.path(kind);
    if (files.input_flag(kind) != 1)
        return ui::pick("このケースでは「", "The case does not give \"") + name +
               ui::pick("」が読み込み対象になっていません。", "\" to read.");
    if (path.empty())
        return ui::pick("このケースには「", "The case has no file name for \"") + name +
               ui::pick("」のファイル名がありません。", "\".");
    // The error_code overloads report failures through `error` instead of throwing, so a path that
    // cannot be queried still ends in a message.
    std::error_code error;
    const std::filesystem::path os(text::os_path(path));
    if (!std::filesystem::exists(os, error)) {
        // Beside results of the case (its displacements) the file is one
        // the analysis that wrote them does not produce.
        const std::string disp = files.path(dyn::RESULT_DISP_D);
        // Displacements with a size above zero show that an analysis has written results, so
        // telling the user to run it would mislead. The query has its own error code, and a failed
        // one counts as no results. For the displacement file itself the question makes no sense
        // and is skipped.
        std::error_code e2;
        const bool results = kind != dyn::RESULT_DISP_D && !disp.empty() &&
                             std::filesystem::file_size(std::filesystem::path(text::os_path(disp)), e2) > 0 && !e2;
        if (results)
            return path + ui::pick("\nこのファイルはありません。このケースの結果を書いた解析は、この種類の結果を出力しません。",
                                   "\nThe file is not there: the analysis that wrote the case's results does not "
                                   "produce this kind.");
        return path + ui::pick("\nこのファイルはありません。解析を実行してください。",
                               "\nThe file is not there: run the case's analysis first.");
    }
    // A failed size query returns the largest value of its type and sets `error`, so this branch
    // is taken for a file that really has zero bytes.
    if (std::filesystem::file_size(os, error) == 0 && !error)
        return path + ui::pick("\nこのファイルは空です（0 バイト）。この結果を書いた解析は、この種類の結果を出力しません。",
                               "\nThe file is empty (0 bytes): the analysis that wrote the case's results does not "
                               "produce this kind.");
    return {};
}

// A quick test before any loading: the result files object exists, the case marks the
// displacements for reading, and the named file is there. It does not open the file, so a damaged
// or empty one still passes.
bool displacements_readable(const Program& p)
{
    const dyn::disp::DisplayCase& files = p.startup.c.files;
    const std::string path = files.path(dyn::RESULT_DISP_D);
    return p.files && files.input_flag(dyn::RESULT_DISP_D) == 1 && !path.empty() &&
           std::filesystem::exists(std::filesystem::path(text::os_path(path)));
}

// A misfit noted by the result files explains a refusal more exactly than the caller's general
// text, so it takes precedence. Without a result files object or a misfit, `otherwise` is returned
// unchanged.
std::string refusal_or(Program& p, const std::string& otherwise)
{
    const std::optional<ResultMisfit> m = p.files ? p.files->take_misfit() : std::nullopt;
    return m ? result_misfit_text(*m, ui::language() == ui::Language::japanese) : otherwise;
}

// The view point depends on the store's model and on the client size, so both references are bound
// before the reset reads them.
StructureWindow::StructureWindow(Program& p, CDynviewView& view) : p_(p), view_window_(view)
{
    reset_perspective();
}

// Sets the view, the drag reference, the target point and the window-fit state together. Dragging
// and resizing use all four, so changing one alone would make the next drag or resize start from
// mismatched values.
void StructureWindow::reset_perspective()
{
    // The presentation data's view point; where it names no direction (both
    // points alike, as a case without one has them) the frame is fitted to
    // the window, centred on the box of its nodes, as the solver shows it.
    const DynResultStore& s = p_.store;
    const std::array<float, 3> eye{s.view_point_1[0], s.view_point_1[1], s.view_point_1[2]};
    const std::array<float, 3> target{s.view_point_2[0], s.view_point_2[1], s.view_point_2[2]};
    const ui::Size size = view_window_.client_size();
    // A window that has no size yet is treated as 600 by 400, each direction by itself, so the fit
    // does not work with a zero extent. The same substitute goes to start_window_fit below.
    view_ = appkit::fitted_view(s.model, eye, target, s.picture_scale, size.cx > 0 ? size.cx : 600,
                                size.cy > 0 ? size.cy : 400);
    drag_reference_ = view_.scale;
    target_ = eye != target ? dyn::disp::Point3{target[0], target[1], target[2]} : view_.origin;
    appkit::start_window_fit(fit_, size.cx > 0 ? size.cx : 600, size.cy > 0 ? size.cy : 400);
}

// Nothing is redrawn when follow_window_size reports no change. When it does, the drag reference
// takes the new scale, so that later drags are measured from the view now shown.
void StructureWindow::resized(int width, int height)
{
    if (!appkit::follow_window_size(fit_, view_, target_, width, height)) return;
    drag_reference_ = view_.scale;
    view_window_.invalidate();
}

// Reads up to `n` steps of one result kind behind a progress dialog. Returns the number of steps
// loaded, or one of the negative codes, so callers have to test for a negative value before using
// the result as a count. Kind 0, the displacements, also manages the size of its array.
int StructureWindow::load_steps(int kind, int n)
{
    DynResultStore& s = p_.store;
    const std::size_t per_step = s.node_step_size(), total = s.step_count_size() * per_step;
    // The displacements fill the store's array step by step (open sized it
    // empty, with room for every step); whole again once the load ends,
    // whatever way it ends.
    if (!p_.files || !p_.files->open(kind)) {
        // Nothing was read, but the array was prepared by open(), so it is completed to its full
        // size with a filled length of 0.
        if (kind == 0) end_step_load(s.node_displacement, 0, total);
        return NOT_OPEN;
    }
    StepReader read = p_.files->reader(kind);
    // The reader below captures this variable by reference and the dialog calls the reader, so it
    // must live until the dialog is done.
    std::size_t filled = 0;
    // The wrapper moves the original reader into itself and runs it between two steps of
    // bookkeeping: make the array long enough, then note how far it holds data.
    if (kind == 0)
        read = [&s, &filled, inner = std::move(read), per_step, total](int& status, int step) {
            // A status of 1 on entry marks a call that is to read. It is saved first because the
            // inner reader receives the status by reference and may change it.
            const bool reading = status == 1;
            if (reading) size_for_step(s.node_displacement, step, per_step, total);
            inner(status, step);
            // Steps count from 0 here: with 300 floats per step, reading step 4 gives a filled
            // length of 1500. A call that ends with status -1 does not count, so its partial data
            // is treated as unfilled.
            if (reading && status != -1) filled = std::max(filled, (std::size_t(step) + 1) * per_step);
        };
    CProgressDlg dlg(kind, n, std::move(read));
    const bool loaded = dlg.do_modal() == ui::IDOK;
    // Done before the cancel test, so the array regains its full size after a cancelled load too.
    if (kind == 0) end_step_load(s.node_displacement, filled, total);
    if (!loaded) return CANCELLED;
    return dlg.loaded_step_count();
}

// Loads the displacements once for the whole program, then turns this window into a time response.
// A failed allocation, a refused file, a cancelled load and a file without steps each return
// before the loaded flag is set, so the next call tries again. Later windows skip the loading and
// take the step count from the store.
void StructureWindow::open()
{
    DynResultStore& s = p_.store;
    bool stopped_early = false;
    std::string damaged;
    if (!p_.loaded.displacements) {
        if (!make_step_room(s.node_displacement, s.step_count_size() * s.node_step_size())) {
            ui::message_box(NO_MEMORY);
            return;
        }
        s.displacement_allocated = true;
        choices_.response_kind = 0;
        const int n = load_steps(0, s.stored_step_count);
        // Covers both a cancelled dialog and a file that did not open. A cancel ends quietly,
        // since the user asked for it; a file that did not open is explained.
        if (n < 0) {
            view_window_.display_mode = 0;
            loaded_steps_ = 0;
            // Loading again starts from the first step.
            if (n == NOT_OPEN) {
                ui::message_box(refusal_or(p_, displacements_not_opened_text(p_)));
                // The model is there without its results: the window shows it.
                if (s.node_count > 0) open_option();
            }
            return;
        }
        if (n == 0) {
            // The files are there and stamped, but hold no step: said now,
            // kept in the status line, and given as the reason by every
            // command that needs the steps.
            view_window_.display_mode = 0;
            loaded_steps_ = 0;
            p_.no_step_file = p_.startup.c.files.path(dyn::RESULT_DISP_D);
            // A record whose marks do not frame it is damage, not a run that
            // stored nothing.
            const std::string fault = RecordFramingFault(p_.no_step_file, NODE_RECORD_BYTES);
            p_.step_fault = fault.empty() ? std::string()
                                          : fault + ui::pick("\nファイルはそこで壊れています。表示できる保存ステップはありません。",
                                                             "\nThe file is damaged there: it holds no stored step that can be shown.");
            const std::string said = p_.step_fault.empty() ? no_step_text(p_.no_step_file) : p_.step_fault;
            if (p_.frame) p_.frame->set_status_text(PANE_PROMPT, said);
            ui::message_box(said);
            return;
        }
        s.loaded_step_count = n;
        // From here on other commands and windows rely on the steps. The flag is therefore set
        // after the count is stored, and a fault text kept from an earlier attempt is cleared.
        p_.loaded.displacements = true;
        p_.step_fault.clear();
        // A run that stopped early: its displacements end before the plan,
        // and so does every window's time axis.
        stopped_early = EndTimeAxisAt(s, n);
        if (stopped_early) {
            // A run can end early simply because it was stopped, or because a record is damaged.
            // The framing check tells them apart, and `damaged` is filled for the second case
            // alone.
            const std::string fault = RecordFramingFault(p_.startup.c.files.path(dyn::RESULT_DISP_D), NODE_RECORD_BYTES);
            if (!fault.empty()) {
                const std::string steps = std::to_string(n);
                const std::string ja = "\nファイルはそこで壊れています。画面はその前の " + steps + " 保存ステップを表示します。";
                const std::string en = "\nThe file is damaged there: the windows show the " + steps + " stored steps before it.";
                damaged = fault + ui::pick(ja.c_str(), en.c_str());
            }
        }
    }
    // Each window keeps its own copy of the count, also when another window did the loading.
    // Painting compares the clock's step with this copy.
    loaded_steps_ = s.loaded_step_count;
    view_window_.display_mode = 1;
    // When no slot is granted the window stays unassigned, but the displacements remain loaded for
    // the other windows.
    if (!view_window_.take_slot(KIND_STRUCTURE, SUB_TIME_RESPONSE)) return;
    reset_perspective();
    view_window_.set_caption(1);
    view_window_.set_status(1, {.text = p_.startup.c.title});
    // Shown after the slot, view, caption and status are set, so the window is already in its
    // final state while the message waits.
    if (!damaged.empty()) ui::message_box(damaged);
    // A damage report takes the place of the stopped-run text in the prompt pane, since it gives
    // the cause and not just the shortfall.
    if (stopped_early && p_.frame)
        p_.frame->set_status_text(PANE_PROMPT, damaged.empty() ? StoppedRunText(s.stored_step_count, s.planned_step_count,
                                                                                "stored step")
                                                               : damaged);
    say_unshowable(p_);
    view_window_.invalidate();
}

// Shows the undeformed model and needs no results, which is why open() can fall back to it when
// the displacement file does not open. The display mode of 0 is also what makes fill_store_scene
// apply the option marks.
void StructureWindow::open_option()
{
    if (!view_window_.take_slot(KIND_STRUCTURE, SUB_OPTION)) return;
    reset_perspective();
    view_window_.display_mode = 0;
    view_window_.set_caption(0);
    view_window_.set_status(0, {});
    view_window_.invalidate();
}

// An empty span means that no cut is on, which is the case without a solid display too. Otherwise
// the span borrows the solid display's own array, so use it at once and do not store it.
std::span<const std::int32_t> StructureWindow::shown_cut() const
{
    const SolidDisplay* d = view_window_.solid.get();
    return d && d->cut_on == 1 ? std::span<const std::int32_t>(d->cut) : std::span<const std::int32_t>{};
}

// Copies one step of the chosen response for the wireframe. A default snapshot comes back when the
// window is not in display mode 1 or the clock stands outside the loaded steps, so the wireframe
// gets no node values.
appkit::DisplaySnapshot StructureWindow::snapshot() const
{
    appkit::DisplaySnapshot s;
    const DynResultStore& st = p_.store;
    const int step = p_.clock.current_step;
    if (view_window_.display_mode != 1 || step < 1 || step > loaded_steps_) return s;
    std::span<const float> source = st.node_displacement;
    switch (choices_.response_kind) {
    case 1: source = st.node_velocity; break;
    case 2: source = st.node_relative_acceleration; break;
    case 3: source = st.node_absolute_acceleration; break;
    case 4: source = st.node_absolute_displacement; break;
    default: break;
    }
    const std::size_t size = st.node_step_size();
    // Steps count from 1 while the array starts at 0: with 300 floats per step, step 3 covers
    // places 600 to 899.
    const std::size_t first = std::size_t(step - 1) * size;
    // The responses other than displacement may hold fewer steps than the displacements, or none.
    // The end of the block is checked before the iterators are formed.
    if (first + size > source.size()) return s;
    s.node_on = true;
    s.node.assign(source.begin() + std::ptrdiff_t(first), source.begin() + std::ptrdiff_t(first + size));
    s.drawn_step = step;
    s.drawn_time = p_.clock.current_time;
    s.analysis_time = p_.clock.current_time;
    return s;
}

// A window without a slot counts as an option window. Slot 0 is not looked up in the registry.
int StructureWindow::shown_subkind() const
{
    return view_window_.slot() > 0 ? p_.registry.subkind(view_window_.slot()) : SUB_OPTION;
}

// Returns the stored step behind the window's picture, or 0 when it draws none. With steps loaded,
// a clock still at 0 gives step 1. A step beyond the loaded ones gives 0 and is not cut back to
// the last.
int StructureWindow::shown_step(int sub) const
{
    if (sub != SUB_TIME_RESPONSE && sub != SUB_MAXIMUM_RESPONSE && sub != SUB_MODE_DECOMPOSITION) return 0;
    if (sub == SUB_TIME_RESPONSE && view_window_.display_mode != 1) return 0;
    const int step = loaded_steps_ > 0 ? std::max(p_.clock.current_step, 1) : p_.clock.current_step;
    return step >= 1 && step <= loaded_steps_ ? step : 0;
}

// The time belongs to the step shown, which can differ from the clock's: at clock step 0 the frame
// is that of stored step 1, and the label has to agree with it. Windows without a step use the
// clock's time.
float StructureWindow::shown_time(int sub) const
{
    const int step = shown_step(sub);
    return step >= 1 ? stored_step_time(p_.store, step) : p_.clock.current_time;
}

// The fallback for windows whose picture cannot be drawn yet. It takes the node values from
// snapshot() and does not touch scene_ or xy_, which draw_marks has to allow for.
void StructureWindow::paint_wireframe(appkit::Canvas& c, const dyn::disp::ViewParameters& v, int width,
                                      int height)
{
    const appkit::DisplaySnapshot step = snapshot();
    const appkit::WindowMagnifications magnifications;
    std::span<const std::int32_t> second_mass;
    const std::size_t n = std::size_t(std::max(0, p_.store.node_count));
    // The flags hold two runs of one value per node, and the second starts at place n. With 100
    // nodes the list must have at least 200 values, otherwise the span stays empty.
    if (p_.loaded.mass_flags && p_.loaded.node_mass_flags.size() >= 2 * n)
        second_mass = std::span<const std::int32_t>(p_.loaded.node_mass_flags).subspan(n);
    const std::array<float, 4>& f = p_.store.display_factors_1;
    const appkit::StructureScene scene{p_.store.model, v,     width,    height, step, settings_, magnifications,
                                       {f[0] > 0 ? f[0] : 1.0f, f[1] > 0 ? f[1] : 1.0f, f[2] > 0 ? f[2] : 1.0f},
                                       second_mass};
    appkit::DrawStructureWireframe(c, scene);
}

// The common painter for normal drawing, animation and picking marks. It chooses between the plain
// wireframe and a full scene, and adds the time label to the latter. xy_ ends with the projected
// nodes of the picture, and draw_marks uses it after this call.
void StructureWindow::paint(appkit::Canvas& c, int width, int height, float angle_factor)
{
    // Rotation works on a copy, so view_ keeps the user's view and successive frames do not add up
    // their turns.
    dyn::disp::ViewParameters v = view_;
    if (angle_factor != 0.0f) {
        // Each angle is scaled by the clock's time: with a factor of 0.2 at time 0.5 it becomes
        // 1.1 times its value. The transform is derived from the angles and has to be rebuilt by
        // the next call before it is used.
        for (float& a : v.angles) a *= 1.0f + angle_factor * p_.clock.current_time;
        dyn::disp::SET_PROJECTION(v.eye, target_, v.scale, v.transform, v.angles);
    }
    const int sub = shown_subkind();
    // Before the clock's first step a loaded response shows its first
    // stored step, at its own time, in the picture the animation goes on with.
    const int step = loaded_steps_ > 0 ? std::max(p_.clock.current_step, 1) : p_.clock.current_step;
    const bool stepped = step >= 1 && step <= loaded_steps_;
    const bool option = view_window_.slot() > 0 && sub == SUB_OPTION;
    // Mode shapes, maximum stresses and option frames can be drawn without a step. The time
    // response, maxima and decomposition index the stored steps, so they need one within the
    // loaded range.
    const bool picture = option || (sub == SUB_TIME_RESPONSE && view_window_.display_mode == 1 && stepped) ||
                         sub == SUB_MODE_SHAPE || sub == SUB_MAXIMUM_STRESS ||
                         ((sub == SUB_MAXIMUM_RESPONSE || sub == SUB_MODE_DECOMPOSITION) && stepped);
    if (!picture) {
        paint_wireframe(c, v, width, height);
        return;
    }
    // The turned copy `v` is passed, not view_, so a rotating picture uses this frame's transform.
    // The result stays in the member scene_ because `s` borrows its arrays until the drawing ends.
    fill_store_scene(scene_, p_, choices_, pictures_, v, view_window_.display_mode, grey_background_,
                     settings_, shown_cut());
    const FrameScene s = scene_.scene({0, width, 0, height});
    switch (sub) {
    case SUB_TIME_RESPONSE: DrawResponseFrame(c, s, step, xy_, p_.solid.tables); break;
    case SUB_MODE_SHAPE:
        DrawModeFrame(c, s, mode_shape_at(pictures_, p_.clock.current_time, s.view.magnifications[3]), xy_);
        break;
    case SUB_OPTION:
    case SUB_MAXIMUM_STRESS:
        // The undeformed frame with the option marks or the stress marks.
        FillWindowBackground(c, s);
        // The projection writes two floats per node into the buffer it is given, so the buffer
        // gets its size first. The member lines are then drawn from these points.
        xy_.resize(2 * std::size_t(std::max(0, s.model.nodes)));
        PROJECT_NODES(s.model.coordinates, s.model.nodes, s.view.transform, xy_, s.frame, s.view.origin);
        DrawMemberLines(c, s, xy_);
        break;
    case SUB_MAXIMUM_RESPONSE: DrawMaxDisplacementFrame(c, s, step, xy_); break;
    default:
        DrawModeDecompositionFrame(c, s, step, scene_.decomposition(p_.structure.decomposition), xy_, p_.solid.tables);
        break;
    }
    // Every structure window of the time animation says what it shows: the
    // time of the response's step, the mode with its period and frequency
    // (its swing is no response time), the maxima of every step with the
    // time of the step's frame drawn over them.
    if (p_.clock.mode == CLOCK_TIME) {
        // An option window before the first clock step has no time to report, so it names the
        // model instead. Once the clock runs, it shows a time like the others.
        const std::string text = sub == SUB_OPTION && p_.clock.current_step < 1
                                     ? ModelLabel()
                                     : StructureWindowLabel(sub, shown_time(sub), pictures_.mode_number, pictures_.omega,
                                                            pictures_.mode_stage);
        c.text(10, 10, text, ui::Font{}, ui::rgb(0, 0, 0), ui::rgb(255, 255, 255), true);
    }
}

void StructureWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    const int sub = p_.registry.subkind(view_window_.slot());
    // A time response never shows a step it has not loaded.
    if (sub != SUB_OPTION && sub != SUB_MODE_SHAPE && loaded_steps_ > 0 && p_.clock.current_step > loaded_steps_) {
        // Step and time are changed together, because labels and pictures read both. The clock
        // belongs to the program, so this also moves the other windows back to the last loaded
        // step.
        p_.clock.current_step = loaded_steps_;
        p_.clock.current_time = stored_step_time(p_.store, loaded_steps_);
    }
    if (view_window_.surface_shown()) return;   // the solids cover the window
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) { paint(c, sz.cx, sz.cy, 0.0f); });
}

// Draws one animation frame directly into the window. The clock mode decides whether the picture
// advances in time or turns; option windows turn in time mode as well, since they have no response
// to animate.
void StructureWindow::step_frame(int subkind)
{
    const ui::Size sz = view_window_.client_size();
    auto dc = view_window_.get_dc();
    // Rotation of chosen windows goes at a twentieth of the rate used otherwise, 0.01 against 0.2
    // per unit of time.
    const float factor = p_.clock.mode == CLOCK_ROTATE_CHOSEN ? 0.01f : 0.2f;
    const bool turning = p_.clock.mode != CLOCK_TIME || subkind == SUB_OPTION;
    // In this mode windows whose rotation mark is not 1 keep their picture.
    if (p_.clock.mode == CLOCK_ROTATE_CHOSEN && p_.registry.rotation(view_window_.slot()) != 1) return;
    // The mode shape and the maximum stress need no loaded step.
    const bool stepless = subkind == SUB_OPTION || subkind == SUB_MODE_SHAPE || subkind == SUB_MAXIMUM_STRESS;
    // A window that has loaded fewer steps than the clock has reached keeps its last frame while
    // the others go on.
    if (p_.clock.mode == CLOCK_TIME && !stepless && p_.clock.current_step > loaded_steps_) return;
    if (view_window_.surface_shown()) return view_window_.invalidate();   // the solids at the step
    // The picture writes the time label at (10, 10) itself, from the clock
    // it shows: a second label over it would smear the two.
    appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { paint(c, sz.cx, sz.cy, turning ? factor : 0.0f); });
}

// Finds the member nearest to a client point, and the node that goes with it, both numbered from
// 1. A model without usable nodes or members gives member 1 and node 0, so callers must accept a
// node of 0. The search uses view_, the unturned view.
void StructureWindow::pick(int x, int y, int& member, int& node)
{
    const ui::Size sz = view_window_.client_size();
    const auto& model = p_.store.model;
    // The counts are limited to the columns the matrices really have, so the spans built below
    // cannot run past their data.
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    member = 1;
    node = 0;
    if (n < 1 || members < 1 || model.node_xyz.rows() != 3) return;
    std::vector<float> work(2 * std::size_t(n));
    const std::span<const float> X(model.node_xyz.data(), 3 * std::size_t(n));
    const std::span<const std::int32_t> ends(model.member_nodes.data(), 2 * std::size_t(members));
    // Groups are read by 1-based member number and stored from place 0. Members beyond the end of
    // the model's group list keep group 0.
    std::vector<std::int32_t> groups(std::size_t(members), 0);
    for (int m = 1; m <= members && std::size_t(m) <= model.member_group.size(); ++m)
        groups[std::size_t(m - 1)] = model.member_group(std::size_t(m));
    // Only what the window draws can be picked: the groups its filter
    // shows and the members inside its perspective cut.
    const std::span<const std::int32_t> cut = shown_cut();
    // Besides the member and node, this leaves the projected node positions in `work`; the
    // fallback below measures its distances from them.
    PICK_NEAREST_MEMBER(X, n, view_.transform, work, FrameRect{0, sz.cx, 0, sz.cy}, ends, members,
                        {float(x), float(y)}, member, node, view_.origin, settings_.group_visible, groups,
                        settings_.group_display != 0 ? 1 : 0, cut.empty() ? 0 : 1, cut);
    if (member != 0) return;
    // Nothing near enough: member 1 and its end nearer to the click, as
    // the window has always answered.
    member = 1;
    const auto dist = [&](std::int32_t k) {
        // A node number outside the model gets a huge distance, so the other end wins and `work`
        // is not read out of range.
        if (k < 1 || k > n) return 1e30f;
        const float dx = float(x) - work[2 * std::size_t(k - 1)], dy = float(y) - work[2 * std::size_t(k - 1) + 1];
        return dx * dx + dy * dy;
    };
    // Squared distances are enough for a comparison. At an equal distance the first end of member
    // 1 is taken.
    node = dist(ends[0]) <= dist(ends[1]) ? ends[0] : ends[1];
}

// `node_flag` selects what is marked: 0 the given member, -1 the memorized members, -2 the
// memorized nodes, and other values the given node. The arguments not selected are ignored, so
// callers pass 0 for them.
void StructureWindow::draw_marks(int member, int node, int node_flag)
{
    const ui::Size sz = view_window_.client_size();
    auto dc = view_window_.get_dc();
    if (!dc) return;
    appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) {
        // The picture as the window shows it, with its diagrams and time
        // label; the marks over it where it draws the nodes (a picture
        // that projects none, the undeformed frame's).
        xy_.clear();
        paint(c, sz.cx, sz.cy, 0.0f);
        // Filled a second time because the wireframe path of paint() leaves scene_ as an earlier
        // picture had it. The marks need the model, view and filters of the present window.
        fill_store_scene(scene_, p_, choices_, pictures_, view_, view_window_.display_mode, grey_background_,
                         settings_, shown_cut());
        const FrameScene s = scene_.scene({0, sz.cx, 0, sz.cy});
        // paint() was given an empty buffer, so a short one here means that it projected no nodes.
        // A complete one is kept as it is, because it may hold displaced positions that the marks
        // have to follow.
        if (xy_.size() < 2 * std::size_t(std::max(0, s.model.nodes))) {
            xy_.resize(2 * std::size_t(std::max(0, s.model.nodes)));
            PROJECT_NODES(s.model.coordinates, s.model.nodes, s.view.transform, xy_, s.frame, s.view.origin);
        }
        const PickMemory& m = node_flag == -2 ? p_.node_memory : p_.member_memory;
        // The stored count is brought into 0 to the capacity before it becomes the span's length,
        // so the span stays inside the item array.
        const std::span<const std::int32_t> items(m.items.data(), std::size_t(std::clamp(m.count, 0, MEMORY_CAPACITY)));
        // The two negative codes are tested before the general non-zero case; in the other order
        // they would be taken for a single node.
        if (node_flag == -1) DrawMarkedMembers(c, s, xy_, items);
        else if (node_flag == -2) DrawMarkedNodes(c, s, xy_, items);
        else if (node_flag != 0) DrawMarkedNodes(c, s, xy_, std::span<const std::int32_t>(&node, 1));
        else DrawMarkedMembers(c, s, xy_, std::span<const std::int32_t>(&member, 1));
    });
}

// The common last step of the commands that change what the window shows. The slot comes first: if
// it is refused, view, caption and status stay as they were and the result is false. On success
// the user's view is reset as well.
bool StructureWindow::assign(int subkind, int display_mode, int caption, const StatusValues& status)
{
    if (!view_window_.take_slot(KIND_STRUCTURE, subkind)) return false;
    reset_perspective();
    view_window_.display_mode = display_mode;
    view_window_.set_caption(caption);
    view_window_.set_status(caption, status);
    view_window_.invalidate();
    return true;
}

// The maxima are read once for all windows and kept in the store, but the picture also draws the
// frame of a step, so the displacements must be loaded first. Later calls skip the reading and
// just assign the window.
void StructureWindow::open_maximum_displacement()
{
    DynResultStore& s = p_.store;
    std::optional<UnshowableValue> left_out;
    if (!p_.loaded.displacements) {
        ui::message_box(needs_steps_text(p_, CANNOT_EXECUTE));
        return;
    }
    if (!p_.structure.response_maxima) {
        // Each node has three maxima given twice, six floats: 100 nodes need 600 in each of the
        // four arrays.
        const std::size_t n = 6 * std::size_t(std::max(0, s.node_count));
        try {
            for (auto* a : {&s.max_relative_acceleration, &s.max_absolute_acceleration, &s.max_velocity,
                            &s.max_displacement})
                a->assign(n, 0.0f);
        } catch (const std::exception&) {
            // If one allocation fails, the arrays already sized are released too, so no partly
            // prepared set remains.
            for (auto* a : {&s.max_relative_acceleration, &s.max_absolute_acceleration, &s.max_velocity,
                            &s.max_displacement})
                *a = {};
            ui::message_box(NO_MEMORY);
            return;
        }
        int status = 0;
        dyn::READ_MAX_RESPONSE(result_case_of(p_.startup.c.files), s.max_relative_acceleration,
                               s.max_absolute_acceleration, s.max_velocity, s.max_displacement, status, s.node_count,
                               s.response_extremes);
        if (status != 0) {
            view_window_.display_mode = 0;
            ui::message_box(NOT_OPENED);
            return;
        }
        // Runs right after the read, before a value is drawn or the first extreme goes to the
        // status line. `left_out` is reported at the end, once the window is in place; it stays
        // empty when the maxima were already there.
        left_out = leave_out_of_maxima(dyn::RESULT_MAX_D,
                            {&s.max_relative_acceleration, &s.max_absolute_acceleration, &s.max_velocity,
                             &s.max_displacement},
                            3, s.response_extremes);
    }
    loaded_steps_ = s.loaded_step_count;
    choices_.response_kind = 0;
    pictures_.maximum_kind = 1;
    // Set after a successful read, so a file that failed is tried again at the next command.
    p_.structure.response_maxima = true;
    const float e = MaximumResponseValue(s.response_extremes, 0);
    assign(SUB_MAXIMUM_RESPONSE, 4, 3, {.member = 0, .a = 0, .b = 0, .value = e});
    say_unshowable(p_, left_out);
}

// Cleans every array and the extremes, and returns the first value left out, with its file and
// place, for the message. A `per_node` of 0 means that the arrays hold member records, whose place
// is given as a plain value number.
std::optional<UnshowableValue> StructureWindow::leave_out_of_maxima(int kind,
                                                                   std::initializer_list<std::vector<float>*> arrays,
                                                                   int per_node, std::span<float> extremes)
{
    std::optional<UnshowableValue> first;
    for (std::vector<float>* a : arrays) {
        const std::optional<LeftOut> out = leave_out_unshowable(*a);
        // The cleaning above has already been done for this array, so skipping the rest loses a
        // later report but not the cleaning.
        if (!out || first) continue;
        // A node's line gives its three values twice: the node counts by
        // three, a member's record by its own.
        const std::string at = per_node > 0 ? "node " + std::to_string(out->index % (a->size() / 2) / per_node + 1)
                                            : std::string("value ") + std::to_string(out->index + 1);
        first = UnshowableValue{p_.startup.c.files.path(kind), at, {}, double(out->value)};
    }
    leave_out_unshowable(extremes);
    return first;
}

// Unlike the maximum displacement, this needs no loaded steps, as the stress marks go on the
// undeformed frame. The file is read once for all windows, and a failed read leaves the flag unset
// so that the command can be repeated.
void StructureWindow::open_maximum_stress()
{
    DynResultStore& s = p_.store;
    std::optional<UnshowableValue> left_out;
    if (!p_.structure.stress_maxima) {
        const std::size_t m = std::size_t(std::max(0, s.member_count));
        try {
            // The sizes per member are 5 plastic-function values, 2 axial forces and 20 bending
            // moments. fill_store_scene relies on the group of five when it packs four of them for
            // the drawing.
            s.max_plastic_function.assign(5 * m, 0.0f);
            s.max_axial_force.assign(2 * m, 0.0f);
            s.max_bending_moment.assign(20 * m, 0.0f);
        } catch (const std::exception&) {
            s.max_plastic_function = {};
            s.max_axial_force = {};
            s.max_bending_moment = {};
            ui::message_box(NO_MEMORY);
            return;
        }
        choices_.response_kind = 0;
        int status = 0;
        std::string fault;
        dyn::READ_MAX_SPRING_STRESS(result_case_of(p_.startup.c.files), s.max_plastic_function, s.max_axial_force,
                                    s.max_bending_moment, status, s.member_count, s.member_extremes, &fault);
        if (status != 0) {
            view_window_.display_mode = 0;
            // A damaged file is named on the next line, with the record and
            // what it was to hold.
            ui::message_box(fault.empty() ? std::string(NOT_OPENED) : std::string(NOT_OPENED) + "\n" + fault);
            return;
        }
        left_out = leave_out_of_maxima(dyn::RESULT_BETA_D, {&s.max_plastic_function, &s.max_axial_force, &s.max_bending_moment},
                            0, s.member_extremes);
        p_.structure.stress_maxima = true;
        pictures_.max_stress_side = 0;
    }
    pictures_.max_stress_kind = 0;
    pictures_.max_stress_side = 0;
    assign(SUB_MAXIMUM_STRESS, 3, 4, {.member = 0, .a = 0, .b = 0, .value = s.member_extremes[0]});
    say_unshowable(p_, left_out);
}

// Takes over the two shape vectors by move and keeps them in the window's state, since
// mode_shape_at builds views of them for each frame. The state is written before the window is
// assigned, so the first repaint already has the new mode.
void StructureWindow::show_mode(int number, int kind, int output, std::vector<float> first,
                                std::vector<float> second, float omega, float damping)
{
    pictures_.mode_number = number;
    pictures_.mode_kind = kind;
    // Reset first, so that a mode of another kind does not show the stage of an earlier real mode
    // in its label.
    pictures_.mode_stage = 0;
    if (kind == MODE_REAL) dyn::READ_MODE_TABLE_COUNT(result_case_of(p_.startup.c.files), pictures_.mode_stage);
    pictures_.mode_output = output;
    pictures_.mode_first = std::move(first);
    pictures_.mode_second = std::move(second);
    pictures_.omega = omega;
    pictures_.damping = damping;
    assign(SUB_MODE_SHAPE, 2, 2, {.member = number, .a = output, .b = kind, .value = 0.0f});
}

// Asks for the mode list, builds the shared decomposition and goes on to the sign dialog. The
// displacements are required because they are projected on the modes.
void StructureWindow::set_decomposition()
{
    if (!p_.loaded.displacements) {
        ui::message_box(needs_steps_text(p_, CANNOT_EXECUTE));
        return;
    }
    DecompositionData& d = p_.structure.decomposition;
    CDIG_demodx dlg;
    // The dialog edits its own copy, so a cancel leaves the shared list untouched.
    dlg.modes = d.modes;
    if (dlg.do_modal() != ui::IDOK) return;
    const int n = leading_modes(dlg.modes);
    if (n > 0) {
        char text[40];
        std::snprintf(text, sizeof text, " mode_number: %d", n);
        ui::message_box(text);
    }
    int count = 0;
    // A null result means success; otherwise the text says why the command stops. An empty list
    // also comes here, so its message has a single source.
    if (const char* m = LoadDecomposition(d, dlg.modes, result_case_of(p_.startup.c.files), p_.store, count)) {
        ui::message_box(m);
        return;
    }
    open_decomposition();
}

// Needs a decomposition whose arrays are present, made by this window or another one, since the
// set is shared. The practical flag and the signs belong to this window, so two windows can
// combine the same modes differently.
void StructureWindow::open_decomposition()
{
    const DecompositionData& d = p_.structure.decomposition;
    if (!p_.loaded.displacements || !d.present) {
        ui::message_box(needs_steps_text(p_, CANNOT_EXECUTE));
        return;
    }
    CDIG_demode dlg;
    dlg.modes = d.modes;
    dlg.practical = pictures_.practical;
    dlg.options = pictures_.signs;
    if (dlg.do_modal() != ui::IDOK) return;
    show_decomposition(dlg.practical, dlg.options);
}

void StructureWindow::show_decomposition(int practical, const std::array<std::int32_t, DECOMPOSITION_SLOTS>& signs)
{
    // Values other than 1 become 0, so the selection passed to the drawing starts with a clean
    // flag.
    pictures_.practical = practical == 1 ? 1 : 0;
    pictures_.signs = signs;
    loaded_steps_ = p_.store.loaded_step_count;
    const int count = p_.structure.decomposition.count;
    assign(SUB_MODE_DECOMPOSITION, 1, 31, {.member = count, .a = 31, .b = 31, .value = 0.0f});
}

// Starts collecting picks. The mode stays in force for later right clicks until it is ended there
// or the memory is cleared, and a window of another kind refuses it without changing the mode.
void StructureWindow::memory_input(int mode)
{
    if (view_window_.kind() != KIND_STRUCTURE) {
        ui::message_box("Sorry! You try again this option after changing focus at structure window. ");
        return;
    }
    memory_mode_ = mode;
}

void StructureWindow::memory_clear(int mode)
{
    // The memories belong to the program, so clearing one here clears it for the other structure
    // windows too.
    PickMemory& m = mode == MEMORY_MEMBERS ? p_.member_memory : p_.node_memory;
    char text[100];
    std::snprintf(text, sizeof text,
                  mode == MEMORY_MEMBERS ? " Now the number of members in memory are：%d. "
                                         : " Now the number of nodes in memory are：%d. ",
                  m.count);
    if (ui::message_box(text, ui::MB_OKCANCEL) != ui::IDOK) return;
    // Resetting the count is enough to empty the memory, because the marks are drawn from the
    // first `count` items. Input mode ends as well, while a cancel above leaves both as they were.
    m.count = 0;
    memory_mode_ = MEMORY_NONE;
}

// Shift, Ctrl and the current memory mode together select the action. The result is false once one
// of the cases has dealt with the click, and true for a mode that has no case here.
bool StructureWindow::on_right_click(int x, int y, unsigned keys)
{
    const bool shift = (keys & ui::MK_SHIFT) != 0, ctrl = (keys & ui::MK_CONTROL) != 0;
    const int mode = RightButtonMode(shift, ctrl, memory_mode_, false, false);
    int member = 0, node = 0;
    switch (mode) {
    case 0:
    case 1: {
        // With the solids shown, a click steps through the members instead of picking one: mode 1
        // goes back by one and mode 0 forward by one.
        if (view_window_.solid && view_window_.solid->solid_mode == 1) {
            step_solid_section_member(p_, view_window_, mode == 1 ? -1 : 1);
            return false;
        }
        pick(x, y, member, node);
        // With fibre setting on, a picked member is sent to the section window and nothing is
        // marked. The comma expression makes the call and then returns false.
        if (mode == 0 && view_window_.section.fibre_setting_mode == 1) return send_section_member(p_, view_window_, member), false;
        draw_marks(member, node, mode == 1 ? 1 : 0);
        // A member's information needs the member results: the pick loads
        // them when the displacements it follows are there. With the
        // results it needs loaded, a pick shows what they say about the
        // node or member; else it names the number.
        if (mode == 0 && p_.loaded.displacements && !p_.loaded.is_loaded(OnDemand::member_end)) {
            load_member_results(p_);
            // The marks are drawn again after loading, so the picked member stays visible whatever
            // the loading did to the window.
            draw_marks(member, node, 0);
        }
        // The information is of the step the window draws: before the
        // clock's first step that is stored step 1, at its own time.
        const int sub = shown_subkind();
        const int drawn = shown_step(sub);
        // Windows that draw no stored step, such as a mode shape, fall back to the clock's step
        // and time.
        const int step = drawn >= 1 ? drawn : p_.clock.current_step;
        const float time = drawn >= 1 ? shown_time(sub) : p_.clock.current_time;
        // A true result means the information was shown and the click is finished. Otherwise the
        // code goes on to the message with the bare number.
        if (mode == 1 ? ShowNodeInfo(p_, node, step, time)
                      : ShowMemberInfo(p_, member, store_member_values(p_.store), step, time))
            return false;
        char text[64];
        if (mode == 1) std::snprintf(text, sizeof text, " Number of Node ：%d  ", node);
        else std::snprintf(text, sizeof text, " Number of Member : %d ", member);
        // Without the displacements the number is all a pick can tell: the
        // next line says which window loads what the information needs.
        std::string said = text;
        if (!p_.loaded.displacements)
            said += "\n" + std::string(mode == 1 ? ui::pick("節点情報には変位が必要です。先に「構造図画面」で変位を読み込んでください。",
                                                            "Information of Node needs the displacements: open a "
                                                            "Structure Window first, which loads them.")
                                                  : ui::pick("部材情報には部材応力が必要です。先に「構造図画面」で変位を読み込んでください"
                                                            "（部材応力はその変位に続いて読み込まれます）。",
                                                            "Information of Member needs the member results: open a "
                                                            "Structure Window first, which loads the displacements "
                                                            "they follow."));
        ui::message_box(said);
        return false;
    }
    case 3:
        pick(x, y, member, node);
        // The 1 asks for the member to be added; removal further down passes 0. The marks are
        // redrawn after a refusal too, so the user sees what the memory holds.
        switch (MemorizeMember(p_.member_memory, 1, member)) {
        case 1: ui::message_box("This point exists in memory. Sorry! No acceptance.  "); break;
        case 2: ui::message_box("Full memory. Memory capacity is 50 members.  "); break;
        default: break;
        }
        draw_marks(0, 0, -1);
        return false;
    case 4:
        pick(x, y, member, node);
        // Only a full memory is reported for nodes; other results pass without a message.
        if (MemorizeNode(p_.node_memory, 1, node) == 2) ui::message_box("Full memory. Memory capacity is 50 nodes.  ");
        draw_marks(0, 0, -2);
        return false;
    case 5:
    case 6: {
        pick(x, y, member, node);
        // Modes 5 and 6 share their steps and differ in the memory they remove from and in the
        // marks they redraw, -1 for members and -2 for nodes.
        const int r = mode == 5 ? MemorizeMember(p_.member_memory, 0, member) : MemorizeNode(p_.node_memory, 0, node);
        if (r == 1) ui::message_box("This point does not exist in the memory. Sorry! System ignore this option. ");
        draw_marks(0, 0, mode == 5 ? -1 : -2);
        return false;
    }
    case 7: {
        const PickMemory& m = memory_mode_ == MEMORY_MEMBERS ? p_.member_memory : p_.node_memory;
        // The text is made before the mode is cleared, because it depends on the mode that is
        // ending.
        ui::message_box(EndMemoryInputText(memory_mode_, m.count));
        memory_mode_ = MEMORY_NONE;
        return false;
    }
    default: return true;
    }
}

// Press, move and release form one drag. The keys are read at the press and fix the drag mode
// until the next press, so releasing Shift or Ctrl on the way does not change the action. Moves
// without a press are ignored.
void StructureWindow::on_left(const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    const bool shift = (e.keys & ui::MK_SHIFT) != 0, ctrl = (e.keys & ui::MK_CONTROL) != 0;
    if (e.kind == K::left_down || e.kind == K::left_double) {
        drag_mode_ = LeftButtonMode(shift, ctrl, e.kind == K::left_double);
        dragging_ = true;
        last_x_ = e.x;
        last_y_ = e.y;
    } else if (e.kind == K::left_up) {
        dragging_ = false;
    } else if (e.kind == K::move && dragging_) {
        // The differences are old minus new: moving right from x = 100 to 110 gives dx = -10. The
        // last position is updated at once, so each move passes on just the distance since the
        // previous one.
        const int dx = last_x_ - e.x, dy = last_y_ - e.y;
        last_x_ = e.x;
        last_y_ = e.y;
        // The scale before the drag lets note_view_drag compare it with the changed view, so it
        // has to be taken before drag_view alters view_.
        const float before = view_.scale;
        dyn::disp::drag_view(view_, drag_mode_, dx, dy, drag_reference_, target_);
        appkit::note_view_drag(fit_, before, view_);
        view_window_.invalidate();
    }
}

}  // namespace dynview
