// dynsolve/app/window/main.cpp
// Dynsolve: the main frame loads the case for display, every window is a
// DynsolveView whose registry slot decides what it shows (the structure as
// a wireframe, or the displacement wave of a node), and the analysis
// commands go to one AnalysisControl whose chunks run on a worker thread.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "dynsolve/app/dialogs/about_dialog.h"
#include "dynsolve/app/dialogs/colour_file_commands.h"
#include "dynsolve/app/dialogs/control_commands.h"
#include "dynsolve/app/dialogs/control_limits_dialog.h"
#include "dynsolve/app/dialogs/control_panel.h"
#include "dynsolve/app/dialogs/erase_info_dialog.h"
#include "dynsolve/app/dialogs/magnification_dialog.h"
#include "dynsolve/app/dialogs/member_draw_dialog.h"
#include "dynsolve/app/dialogs/node_dialog.h"
#include "dynsolve/app/dialogs/presentation_dialog.h"
#include "dynsolve/app/dialogs/run_dialogs.h"
#include "dynsolve/app/dialogs/section_draw_dialog.h"
#include "dynsolve/app/dialogs/semiactive_dialog.h"
#include "dynsolve/app/graphs/wave_graph.h"
#include "dynsolve/app/paint/dc_canvas.h"
#include "dynsolve/app/paint/print_picture.h"
#include "dynsolve/app/paint/solid_view.h"
#include "dynsolve/app/paint/wave_paint.h"
#include "dynsolve/app/views/analysis_control.h"
#include "dynsolve/app/views/display_buffers.h"
#include "dynsolve/app/views/result_registry.h"
#include "dynsolve/app/views/solver_driver.h"
#include "dynsolve/app/views/startup_case.h"
#include "dynsolve/app/views/structure_drawing.h"
#include "dynsolve/app/views/structure_mouse.h"
#include "dynsolve/app/views/window_properties.h"
#include "dynsolve/app/views/wireframe.h"
#include "dynsolve/app/window/resources.h"
#include "dynsolve/core/activecontrol/control_limits.h"
#include "display/colour_table.h"
#include "display/mass_flags.h"
#include "display/wave_input.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"
#include "platform/sys/sys.h"

namespace dyn::app {
namespace {

// The node with the largest coordinate sum: the top corner of a frame.
int top_node(const disp::DisplayModel& m)
{
    // The comparison below is strict, so equal sums keep the lower number: sums of 9, 16 and 16
    // give node 2. With fewer than two nodes the loop does not run and the result is 1.
    int node = 1;
    for (int k = 2; k <= m.node_count; ++k)
        if (m.node_xyz(1, k) + m.node_xyz(2, k) + m.node_xyz(3, k) >
            m.node_xyz(1, node) + m.node_xyz(2, node) + m.node_xyz(3, node))
            node = k;
    return node;
}

// Everything the windows share, created once by main.
struct Program {
    // The solid views hold a pointer to the model in here, so the case must stay in place while
    // windows are open.
    StartupCase startup;
    DisplayBuffers buffers;
    ResultRegistry registry;
    ui::MainFrame* frame = nullptr;
    // The window that is told when a chunk is done. route writes it on a command and the driver's
    // callback reads it, possibly from the worker thread, hence the atomic.
    std::atomic<ui::Handle> notify_to{0};
    // Declared before control, which is built on a reference to *driver: members are destroyed in
    // reverse order, so control goes first.
    std::unique_ptr<SolverDriver> driver;
    std::unique_ptr<AnalysisControl> control;
    int32_t analysis_type = 0;   // CASE_ANALYSIS_TYPE
    // GROUP_LIST of the group display, the redraw interval of dialog 145 and
    // NODE_MASS_BUFFER (2 per node, empty until mass marks are asked for).
    std::array<int, 10> group_list{};
    int redraw_interval_ms = 0;
    std::vector<std::int32_t> mass_flags;
    // The one control panel of the process, made by command 32787.
    std::unique_ptr<ControlPanel> panel;
    std::unique_ptr<AnalysisHost> host;

    RecordTiming timing() const
    {
        // Once a control exists its chunk_steps counts, because the control panel can change it;
        // until then the value of the case is used.
        return {startup.output_interval, startup.record_step, startup.plot_record_count,
                control ? control->chunk_steps : startup.chunk_steps};
    }
};
// Points at the Program on main's stack. main sets it before it makes the first view, since the
// views and the host reach their shared state through it.
Program* program = nullptr;

// Turns the questions and messages of the analysis control into dialogs. A cancelled dialog
// becomes false or nullopt, which the caller has to take as a refusal. The class holds no data of
// its own and finds everything through program, so one instance is as good as another.
class WindowHost : public AnalysisHost {
public:
    void message(const std::string& text, bool app_caption) override
    {
        ui::message_box(text, ui::MB_OK, app_caption ? std::string_view{} : std::string_view("VARDO"));
    }
    bool confirm_setup() override
    {
        TextDialog d(233, "予備計算確認", "予備計算を実施します。");
        return ui::asker().dialog(d) == ui::IDOK;
    }
    std::optional<StopTimeChoice> confirm_run() override
    {
        RunDialog d(232, "本計算実施確認", "予備計算が正常終了しました。続いて逐次型の動的解析を実施します。", true);
        if (ui::asker().dialog(d) != ui::IDOK) return std::nullopt;
        // The time travels with a flag that tells whether a stop was set, so the number alone must
        // not be taken as a request to stop.
        return StopTimeChoice{d.stop_set != 0, d.stop_time};
    }
    std::optional<StopTimeChoice> confirm_resume(double time) override
    {
        RunDialog d(234, "計算の再開",
                    "計算を再開します。続いて、解析途中で固有値解析を実施する場合は、下のチェックマークをチェックしてください。",
                    false);
        // The time reached so far is both the value the dialog starts with and its lower value: a
        // run resumed at 4.2 s opens with 4.2 in both.
        d.stop_time = time;
        d.lower = time;
        if (ui::asker().dialog(d) != ui::IDOK) return std::nullopt;
        return StopTimeChoice{d.stop_set != 0, d.stop_time};
    }
    bool confirm_finish() override
    {
        TextDialog d(158, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", " Are you OK?"), " 計算を中止し、後処理を実行しますか？");
        return ui::asker().dialog(d) == ui::IDOK;
    }
    void status_text(const std::string& text) override
    {
        if (program->frame) program->frame->set_status_text(0, text);
    }
    void broadcast_redraw() override
    {
        // The panel exists only after command 32787, so it is tested first; it is refreshed with
        // the figures of the control before the windows redraw.
        if (program->panel)
            program->panel->refresh(program->control->drawn_time(), program->control->shown_iterations(), 0);
        // The windows get a message instead of a direct call, and DynsolveView's handler decides
        // by the kind of its slot how to show the new step.
        program->registry.broadcast([](int n) {
            ui::send_message(program->registry.handle(n), WM_RESULT_REDRAW, 0, n);
        });
    }
};

// The driver and the analysis control for an analysis type; made again
// when the control panel changes the type while no analysis is under way.
void make_analysis(int32_t analysis_type)
{
    Program& p = *program;
    const StartupCase& s = p.startup;
    // Both settings are read before the reset below destroys the control that holds them. On the
    // first call there is none, and the case's chunk length and method 0 are used.
    const int32_t steps = p.control ? p.control->chunk_steps : s.chunk_steps;
    const int32_t method = p.control ? p.control->implicit_method : 0;
    // The old control refers to the old driver, which the next assignment destroys, so the control
    // has to go first.
    p.control.reset();
    // When work is done the callback posts a message and does nothing else, so on_done runs from
    // the window's message handling and not inside the driver. notify_to is read at that moment,
    // so the window that gave the latest command receives it.
    p.driver = std::make_unique<SolverDriver>(analysis_type, s.control_path, s.model.element_count, p.buffers,
                                              [] { ui::post_message(program->notify_to.load(), WM_ANALYSIS_DONE); });
    p.control = std::make_unique<AnalysisControl>(*p.driver, *p.host, analysis_type,
                                                  s.model.display_member_count > s.model.member_count);
    p.control->chunk_steps = steps;
    p.control->implicit_method = method;
    // Kept in step with the new control, because take_panel_settings compares against it to see
    // whether the type changes.
    p.analysis_type = analysis_type;
}

// The panel's data set: taken only while no chunk computes; a new analysis
// type only before an analysis has started.
bool take_panel_settings(const PanelValues& v)
{
    Program& p = *program;
    if (!p.control->buffers_may_change()) return false;
    // The panel counts types from a base 6 lower than the program does: panel value 1 is type 7.
    // open_control_panel subtracts the same 6, so the two must change together.
    const int32_t type = v.analysis_type + 6;
    if (type != p.analysis_type) {
        // Refused before a value of v has been taken over, so false leaves the old settings whole.
        if (p.control->state() != STATE_IDLE || p.control->drawn_step() != 0) return false;
        make_analysis(type);
    }
    // These come after make_analysis, which replaces the control and carries the old values into
    // the new one; set earlier, the panel's choice would go to the control being replaced. For the
    // same reason p.control is looked up again here.
    p.control->chunk_steps = v.drawing_interval;
    p.control->implicit_method = v.solution_method;
    return true;
}

// Command 32787: one panel in the process, never a second.
void open_control_panel()
{
    Program& p = *program;
    if (p.panel) return;
    const StartupCase& s = p.startup;
    PanelValues v;
    // Single-precision values shown with the digits they have.
    const auto shown = [](float f) {
        char text[32];
        // Widening 0.01f gives 0.00999999977..., which would show as such in the panel. Six
        // significant digits print it as 0.01, and reading that back yields the double nearest to
        // 0.01.
        std::snprintf(text, sizeof text, "%.6g", double(f));
        return std::strtod(text, nullptr);
    };
    // One step more than the record count: 999 records of 0.02 s make 1000 * 0.02 = 20 s.
    v.analysis_time = shown(float(p.startup.plot_record_count + 1) * s.record_step);
    v.analysis_type = p.analysis_type - 6;
    v.kind_name = analysis_kind_name(v.analysis_type);
    v.time_increment = shown(s.time_step);
    v.drawing_interval = p.control->chunk_steps;
    v.solution_method = p.control->implicit_method;
    // The panel gets take_panel_settings as its callback, so its data set passes the same checks
    // on the state of the analysis however often it is sent.
    p.panel = std::make_unique<ControlPanel>(v, take_panel_settings);
    p.panel->create(nullptr);
    p.panel->move(0, 0);
}

// One class serves all windows of the frame. The slot number in the view's user data leads to a
// kind in the registry, and that kind decides whether a paint, a redraw message or a print uses
// the structure members or graph_. Structure windows have a second switch, solid_mode_, between
// the wireframe painted here and a child OpenGL view laid over the client area. Analysis commands
// go through route to the shared control.
class DynsolveView : public ui::View {
public:
    // Needs program with its startup case loaded, since the colour table is read here. The
    // handlers look up program->control when they run and do not capture it, because make_analysis
    // may have replaced the control since the view was made.
    DynsolveView()
    {
        auto& c = commands();
        c.on(ID_STRUCTURE_WINDOW, [this] { open_structure(); });
        c.on(ID_NODE_WAVE, [this] { open_node_wave(); });
        c.on(ID_START_ANALYSIS, [this] { route(ID_START_ANALYSIS); });
        c.on(ID_STOP_ANALYSIS, [this] { route(ID_STOP_ANALYSIS); });
        c.on(ID_RESUME_ANALYSIS, [this] { route(ID_RESUME_ANALYSIS); });
        c.on(ID_FINISH_PROCESSING, [this] { route(ID_FINISH_PROCESSING); });
        c.on(ID_MIDCOURSE_EIGEN, [this] { route(ID_MIDCOURSE_EIGEN); });
        c.on_update(ID_START_ANALYSIS, [](ui::CommandUI& u) { u.check = program->control->start_checked(); });
        // id is captured by value, so the handlers keep their own command number after the loop
        // has moved on.
        for (int id : {int(ID_RESUME_ANALYSIS), int(ID_FINISH_PROCESSING), int(ID_MIDCOURSE_EIGEN),
                       int(ID_ACT_LIMITS), int(ID_SEMIACT_UPDATE), int(ID_CLEAR_INFO)})
            c.on_update(id, [id](ui::CommandUI& u) { u.enabled = program->control->enabled(id); });
        // This arrives at the window that gave the latest analysis command; the control is shared,
        // so it does not matter which view passes the news on.
        on_message(WM_ANALYSIS_DONE, [](std::uintptr_t, std::intptr_t) {
            program->control->on_done();
            return std::intptr_t(1);
        });
        c.on(ID_TOGGLE_SOLID, [this] { toggle_solid(); });
        c.on(ID_CONTROL_PANEL, [] { open_control_panel(); });
        c.on(ID_CLEAR_INFO, [] { erase_analysis_info(*program->control); });
        c.on(ID_ACT_LIMITS, [] { active_control_limits(*program->control, program->startup); });
        c.on(ID_SEMIACT_UPDATE, [] { semiactive_update(*program->control, program->startup); });
        c.on(ID_WINDOW_PROPERTIES, [this] { window_properties(); });
        c.on(ID_MAGNIFICATION, [this] { magnification(); });
        c.on(ID_LOAD_GL_COLOURS, [this] { load_colours(); });
        c.on(ID_SAVE_GL_COLOURS, [this] { save_colours(); });
        c.on_update(ID_TOGGLE_SOLID, [this](ui::CommandUI& u) { u.check = solid_mode_ != 0; });
        c.on(ID_QUAKE_X, [this] { open_earthquake_wave(1); });
        c.on(ID_QUAKE_Y, [this] { open_earthquake_wave(2); });
        c.on(ID_QUAKE_UD, [this] { open_earthquake_wave(3); });
        on_message(WM_RESULT_REDRAW, [this](std::uintptr_t, std::intptr_t) {
            if (minimised()) return std::intptr_t(0);
            // A graph is updated straight on the window's device context from the drawn time and
            // node values, without a full repaint. The solids get a new caption and an update, and
            // what is left, the wireframe or a blank window, goes through on_draw.
            if (program->registry.kind(slot()) == KIND_GRAPH) {
                const DisplaySnapshot s = program->buffers.snapshot();
                update_wave(graph_, *get_dc(), float(s.drawn_time), s.node, program->timing());
            } else if (solid_ && solid_mode_ != 0) {
                const DisplaySnapshot s = program->buffers.snapshot();
                char text[64];
                // The fixed width holds the caption steady while the time grows: 12.5 gives "Time
                // :   12.500 sec.".
                std::snprintf(text, sizeof text, "Time : %8.3f sec.", s.analysis_time);
                solid_->set_caption(text);
                solid_->update();
            } else {
                invalidate();
            }
            return std::intptr_t(0);
        });
        // The case's colour table replaces the built-in one as far as it
        // can be read, its drawing sections only when read completely.
        disp::SectionDrawSettings work = solid_settings_.table.section_draw_settings;
        int result = 1;
        disp::READ_OPENGL_COLOR(result, program->startup.files, solid_settings_.table, work);
        // A result that is neither of the two tested here keeps the built-in sections and shows no
        // message.
        if (result == disp::COLOUR_DONE) solid_settings_.table.section_draw_settings = work;
        if (result == disp::COLOUR_STOPPED) ui::message_box(colour_file_old_text(false), ui::MB_OK);
    }

    // Zero or less means that the window has not been given a slot; take_slot stores the number.
    int slot() const { return int(user_data()); }

    void on_draw(ui::DC& dc) override
    {
        const ui::Size sz = dc.size();
        const int kind = program->registry.kind(slot());
        // In solid mode the child view covers the client area, so there is no wireframe to paint
        // and the window is merely filled with white, like one without a slot.
        if (kind == KIND_STRUCTURE && solid_mode_ == 0) draw_structure(dc);
        else if (kind == KIND_GRAPH) paint_wave_buffered(graph_, dc);
        else dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    }

    bool can_close() override
    {
        // The control is asked first: a refused close must leave the slot registered, or the open
        // window would lose its kind.
        if (!program->control->can_close()) return false;
        program->registry.release(handle());
        return true;
    }

    void on_activate(bool active) override
    {
        if (!active || !program->frame) return;
        // The status bar belongs to the frame and is shared by the windows, so the active one puts
        // its own kept text back. A window without a slot has none and shows the fixed line.
        program->frame->set_status_text(0, slot() > 0 ? status_text_ : std::string(" No Window Title "));
        if (slot() <= 0) set_title(" New Window");
    }

    void open_structure()
    {
        if (!program->control->buffers_may_change()) {
            ui::message_box("現在計算中です。計算を停止した後このコマンド実行してください。", ui::MB_OK, "VARDO");
            return;
        }
        // Until this succeeds nothing has been changed; afterwards slot() is good for the registry
        // calls below.
        if (!take_slot(KIND_STRUCTURE)) return;
        program->buffers.switch_node(true);
        const StartupCase& s = program->startup;
        const ui::Size size = client_size();
        // A window that has not been laid out can report a zero size, and 600 x 400 then gives
        // fitted_view something to fit the model into.
        view_ = fitted_view(s.model, s.eye, s.target, s.scale, size.cx > 0 ? size.cx : 600, size.cy > 0 ? size.cy : 400);
        // Taken from the fresh view, so these two lines must follow fitted_view. A later drag
        // changes view_ but not this reference, which keeps the pace of scaling the same through a
        // session.
        drag_reference_ = view_.scale;
        drag_target_ = s.eye != s.target ? s.target : view_.origin;
        program->registry.set_subkind(slot(), 1);
        set_title("  Structure Window");
        status_text_ = s.title;
        program->frame->set_status_text(0, status_text_);
        invalidate();
    }

    // Command 32793: the displacement wave of a node, collected chunk by
    // chunk from the node displacements, so only between the first
    // structure window and the first chunk.
    void open_node_wave()
    {
        if (program->control->state() == 1) {
            ui::message_box("現在計算中です。このコマンドは無視します。", ui::MB_OK, "VARDO");
            return;
        }
        if (!program->buffers.snapshot().node_on || program->buffers.snapshot().drawn_step != 0) {
            ui::message_box("Sorry! Now system cannot excute this option. ", ui::MB_OK, "VARDO");
            return;
        }
        NodeDialog d;
        if (ui::asker().dialog(d) != ui::IDOK) return;
        const NodeChoice choice = d.choice();
        // Nodes count from 1. The range is checked here because show_node_wave passes the number
        // on as it is.
        if (choice.node < 1 || choice.node > program->startup.model.node_count) {
            ui::message_box("Error! Input node data error. ", ui::MB_OK, "VARDO");
            return;
        }
        show_node_wave(choice.node, choice.direction);
    }

    // Left drags turn, move and scale the view of a structure window; a
    // right click opens the window menu, or with Shift or Ctrl in a
    // wireframe names the member or node under the mouse.
    void on_mouse(const ui::MouseEvent& e) override
    {
        const int kind = program->registry.kind(slot());
        switch (e.kind) {
        case ui::MouseEvent::left_down:
        case ui::MouseEvent::left_double:
            begin_structure_drag(drag_, kind, e.kind == ui::MouseEvent::left_double, e.keys, e.x, e.y);
            return;
        case ui::MouseEvent::move:
            // drag_structure changes view_ in place and answers false when there is nothing to
            // redraw, for instance when the mouse moves without a drag.
            if (!drag_structure(drag_, view_, e.x, e.y, drag_reference_, drag_target_)) return;
            repaint_view();
            return;
        case ui::MouseEvent::left_up:
            if (!drag_.dragging) return;
            // Must be cleared before the repaint: draw_structure_on leaves out the results as long
            // as the flag is set.
            drag_.dragging = false;
            repaint_view();
            return;
        case ui::MouseEvent::right_down: break;
        default: return;
        }
        if (!program->frame) return;
        const RightClick choice = right_click_choice(kind, solid_mode_, e.keys);
        if (choice != RightClick::menu) {
            show_structure_info(e.x, e.y, choice == RightClick::node);
            return;
        }
        const ui::CommandChain chain = program->frame->chain();
        // The menu returns the chosen id instead of sending it; 0 means it was dismissed. The id
        // then takes the frame's command chain, the route a choice from the main menu can use as
        // well.
        const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
        if (id != 0) ui::route_command(chain, id);
    }

    // The picked member or node drawn over the undeformed frame, then its
    // number in a message.
    void show_structure_info(int x, int y, bool node_wanted)
    {
        const DisplaySnapshot step = program->buffers.snapshot();
        const ui::Size sz = client_size();
        const StructureScene scene = make_scene(step, sz.cx, sz.cy);
        const StructurePick pick = pick_structure(scene, x, y);
        // A member number below 1 means that nothing was hit, and the click ends without a
        // message.
        if (pick.member < 1) return;
        {
            // The marked member is drawn on top of the window's content and remembered nowhere, so
            // the next paint wipes it. The block ends the use of dc before the message box opens.
            auto dc = get_dc();
            paint_through_bitmap(*dc, [&](Canvas& c) {
                FillStructureBackground(c, scene);
                DrawPickedMember(c, scene, pick.xy, pick.member, pick.node, node_wanted);
            });
        }
        ui::message_box(pick_message(pick, node_wanted), ui::MB_OK);
    }

    // The print and print preview commands: the window's picture as the
    // screen shows it, fitted on the page.
    void on_print(ui::DC& dc, ui::PrintInfo& info) override
    {
        ui::Bitmap picture = window_picture();
        print_picture(dc, info.draw_rect, picture);
    }

    // Command 32780 on a wireframe structure window: dialog 134, then the
    // buffers its choices need, switched on only between chunks.
    void window_properties()
    {
        // Both tests come before the dialog, so a user is not asked for choices that could not be
        // carried out.
        if (program->control->state() == 1 || !program->control->buffers_may_change()) {
            ui::message_box("現在計算中です。計算を停止した後このコマンド実行してください。", ui::MB_OK, "VARDO");
            return;
        }
        if (program->registry.kind(slot()) != KIND_STRUCTURE) return;
        if (solid_mode_ != 0) {
            solid_properties();
            return;
        }
        PresentationDialog d(presentation_choice(settings_, program->group_list));
        if (ui::asker().dialog(d) != ui::IDOK) return;
        const StartupCase& st = program->startup;
        // The outcome holds the new settings together with the buffers they need. Nothing has been
        // stored before this point, so a cancelled dialog changes nothing.
        const PresentationOutcome out = apply_presentation(d.choice(), settings_, st.model);
        settings_ = out.settings;
        program->group_list = out.group_list;
        // Buffers are switched on when needed but not off again here, since other windows may be
        // showing what they hold.
        if (out.needs_force) program->buffers.switch_force(true);
        if (out.needs_member) program->buffers.switch_member(true);
        if (out.needs_mass && program->mass_flags.empty()) {
            // Two entries per node, so 50 nodes give 100. The clamp keeps a negative count from
            // turning into a huge unsigned size.
            std::vector<std::int32_t> flags(2 * std::size_t(std::max(0, st.model.node_count)), 0);
            int status = 0;
            disp::READ_MASS_NODE_FLAGS(st.files, st.model.node_count, Vec1<std::int32_t>(flags), status);
            if (status != 0) {
                ui::message_box(" File of mass could not open.", ui::MB_OK);
                // Only the mass marks are taken back; the other choices of the dialog stand.
                // mass_flags stays empty, so asking for the marks again reads the file again.
                settings_.mass_marks = 0;
            } else {
                program->mass_flags = std::move(flags);
            }
        }
        invalidate();
    }

    // The properties of a solid window: dialog 230 on a working copy that
    // the window draws from while direct drawing is on.
    void solid_properties()
    {
        SolidView* solid = solid_;
        MemberDrawDialog d(solid_settings_.table, solid_settings_.member_draw_type, solid_settings_.draw_joints,
                           [solid] {
                               if (solid) solid->repaint();
                           });
        // From here the child view draws from the working copy inside the local dialog d. The
        // matching call with nullptr must run before d is destroyed, on a cancel as well.
        if (solid) solid->set_live(&d.work());
        const int answer = ui::asker().dialog(d);
        if (solid) solid->set_live(nullptr);
        if (answer == ui::IDOK) {
            copy_draw_colours(d.work(), solid_settings_.table);
            // Reduced to 0 or 1, so another value from the dialog counts as off.
            solid_settings_.draw_joints = d.joints() == 1 ? 1 : 0;
            solid_settings_.member_draw_type = d.draw_type();
            solid_settings_.table.section_draw_settings = d.work().section_draw_settings;
        }
        // Done after a cancel too, because trial colours may still be on the screen.
        if (solid) solid->update();
    }

    // Command 32775: dialog 145 over the program's and the window's magnifications.
    void magnification()
    {
        // A reference, so the assignment below writes into the case itself: these four values are
        // shared by the windows, while those in magnifications_ belong to this one.
        auto& pm = program->startup.magnifications;
        // The values go in by position, with pm in the order acceleration, velocity, displacement,
        // mode; the assignment to pm after the dialog uses the same order.
        MagnificationValues v{magnifications_.arrow, magnifications_.moment, pm[0], pm[1], pm[2], pm[3],
                              magnifications_.circle, magnifications_.shear, magnifications_.strain,
                              magnifications_.stress, program->redraw_interval_ms};
        MagnificationDialog d(v);
        if (ui::asker().dialog(d) != ui::IDOK) return;
        v = d.values();
        pm = {v.acceleration, v.velocity, v.displacement, v.mode};
        magnifications_ = {v.arrow, v.moment, v.circle, v.shear, v.stress, v.strain};
        program->redraw_interval_ms = v.redraw_interval_ms;
        // Other windows are not told; they read the shared values when they next build a scene.
        invalidate();
        if (solid_) solid_->update();
    }

    // Commands 32918 and 32920 of a solid window: the colour table files.
    void load_colours()
    {
        if (solid_mode_ == 0) return;
        // The view is redrawn only after a file was really loaded, which the left operand settles
        // first.
        if (load_colour_file(solid_settings_, program->startup.files.folder) && solid_) solid_->update();
    }

    void save_colours()
    {
        if (solid_mode_ == 0) return;
        save_colour_file(solid_settings_, program->startup.files.folder);
    }

    void on_size(int width, int height) override
    {
        // The child has to be resized by hand to keep covering the client area; toggle_solid gives
        // it its first size in the same way.
        if (solid_) solid_->setGeometry(0, 0, width, height);
    }

    // Command 32788: a structure window flips between the wireframe and
    // the lit solids.
    void toggle_solid()
    {
        if (program->registry.kind(slot()) != KIND_STRUCTURE) return;
        solid_mode_ = solid_mode_ != 0 ? 0 : 1;
        // Made once, at the first switch to solids. Going back to the wireframe hides the child
        // and keeps it for the next time.
        if (solid_mode_ != 0 && !solid_) {
            const StartupCase& st = program->startup;
            SolidInputs in;
            // The model, the settings and the view are handed over as pointers, so a loaded colour
            // table or a drag needs no more than an update() to show. The target, by contrast, is
            // copied as it is now.
            in.model = &st.model;
            in.settings = &solid_settings_;
            in.view = &view_;
            in.target = view_.origin;
            // Index 2 is the displacement magnification. Zero or less would flatten or reverse the
            // deformed shape, so 1 is used instead.
            in.displacement_magnification = st.magnifications[2] > 0 ? st.magnifications[2] : 1.0f;
            in.snapshot = [] { return program->buffers.snapshot(); };
            solid_ = new SolidView(in, this);
            solid_->setGeometry(0, 0, width(), height());
        }
        if (solid_) solid_->setVisible(solid_mode_ != 0);
        invalidate();
    }

    void set_presentation(const PresentationSettings& s)
    {
        // No buffers are switched on here, unlike in window_properties: a caller that picks
        // settings which show forces or member results must see to the buffers itself.
        settings_ = s;
        invalidate();
    }

    void show_node_wave(int node, int direction)
    {
        if (!take_slot(KIND_GRAPH)) return;
        // The layout depends on the chunk length in force now, so a panel setting has to be made
        // before the wave is opened to count for it.
        const NodeWaveLayout l = node_wave_layout(program->timing());
        // A failure is reported, yet the window goes on as a graph with its title and status line.
        if (graph_.PrepareNodeWave(l.capacity, l.points, node, direction, l.interval, 0) != 0)
            ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
        set_title("  Displacement Wave of Node");
        static const char* const axes[] = {"X", "Y", "Z"};
        char text[96];
        // The clamp keeps the index inside the table: a direction of 0 is named X and one of 5 is
        // named Z.
        std::snprintf(text, sizeof text, " Displacement wave (Point No. %d  : %s direction)", node,
                      axes[std::clamp(direction, 1, 3) - 1]);
        status_text_ = text;
        program->frame->set_status_text(0, status_text_);
        invalidate();
    }

    // Commands 32777, 32789, 32790: the input wave of a direction after the
    // lead-in, with the marker that follows the analysis.
    void open_earthquake_wave(int direction)
    {
        const StartupCase& s = program->startup;
        int n = 0, status = 1;
        float dt = 0.0f;
        std::string title;
        disp::READ_WAVE_HEADER(s.files, direction, n, dt, s.wave_switches, status, title);
        // Tested before the slot is taken, so a file that cannot be read leaves the window as it
        // was. A dt of zero or less is refused too, because it is the divisor below.
        if (status != 0 || dt <= 0.0f) {
            static const char* const texts[] = {"Sorry! System cannot open this X direction earthquake file.",
                                                "Sorry! System cannot open this Y direction earthquake file.",
                                                "Sorry! System cannot open this UD direction earthquake file."};
            ui::message_box(texts[std::clamp(direction, 1, 3) - 1], ui::MB_OK, "VARDO");
            return;
        }
        if (!take_slot(KIND_GRAPH)) return;
        const int q = int(s.lead_in / dt);
        const int r = graph_.PrepareEarthquakeWave(s.files, q + n, direction, q,
                                                   s.max_accelerations[std::size_t(direction - 1)]);
        if (r == 1) ui::message_box(graph_memory_text(), ui::MB_OK, "VARDO");
        static const char* const names[] = {"  Earthquake Wave of X Direction", "  Earthquake Wave of Y Direction",
                                            "  Earthquake Wave of UD Direction"};
        // direction indexes this table and the accelerations without a clamp, so callers must pass
        // 1, 2 or 3, as the three commands do.
        set_title(names[direction - 1]);
        status_text_ = title;
        program->frame->set_status_text(0, status_text_);
        invalidate();
    }

private:
    bool take_slot(int32_t kind)
    {
        // The present slot goes along with the new kind, so that the registry can tell a window
        // that has a slot from one that has none. A result of 0 means that no slot was given.
        const int n = program->registry.register_window(slot(), kind, handle());
        if (n == 0) {
            ui::message_box(registry_full_text(), ui::MB_OK, "VARDO");
            return false;
        }
        // Stored on success alone: a refused window keeps the number it had, and with it its old
        // kind of picture.
        set_user_data(n);
        return true;
    }

    void route(int id)
    {
        AnalysisControl& c = *program->control;
        // Set before the command runs, because the worker may finish and post its message before
        // the call below returns.
        program->notify_to = handle();
        switch (id) {
        case ID_START_ANALYSIS:
            c.start();
            break;
        case ID_STOP_ANALYSIS: c.stop(); break;
        case ID_RESUME_ANALYSIS: c.resume(); break;
        case ID_FINISH_PROCESSING: c.finish(); break;
        case ID_MIDCOURSE_EIGEN: c.midcourse_eigen(); break;
        }
        // The commands above change the state of the control, and with it which menu entries are
        // enabled or checked.
        if (program->frame) program->frame->update_commands();
    }

    StructureScene make_scene(const DisplaySnapshot& s, int width, int height) const
    {
        const StartupCase& st = program->startup;
        std::span<const std::int32_t> second_mass;
        // The flags come as two runs of node_count entries and the scene takes the second: with 4
        // nodes, entries 4 to 7. While no marks have been asked for, the length test fails and an
        // empty span is passed.
        if (program->mass_flags.size() >= 2 * std::size_t(std::max(0, st.model.node_count)))
            second_mass = std::span<const std::int32_t>(program->mass_flags).subspan(std::size_t(st.model.node_count));
        return StructureScene{st.model, view_, width, height, s, settings_, magnifications_,
                              {st.magnifications[0], st.magnifications[1],
                               st.magnifications[2] > 0 ? st.magnifications[2] : 1.0f},
                              second_mass};
    }

    // Before the first chunk and while the view is dragged, the undeformed
    // frame alone; otherwise the drawn step with its results.
    void draw_structure_on(Canvas& c, int width, int height)
    {
        // Taken once per paint, so that the step tested below is the one the scene was built from
        // even if a chunk ends meanwhile.
        const DisplaySnapshot s = program->buffers.snapshot();
        const StructureScene scene = make_scene(s, width, height);
        if (s.drawn_step <= 0 || drag_.dragging) PaintStructureWindowBuffered(c, scene);
        else DrawStructureWireframe(c, scene);
    }

    void draw_structure(ui::DC& dc)
    {
        const ui::Size sz = dc.size();
        paint_through_bitmap(dc, [&](Canvas& c) { draw_structure_on(c, sz.cx, sz.cy); });
    }

    void repaint_view()
    {
        // The child view has to be updated itself; invalidating this window would repaint just the
        // white ground behind it.
        if (solid_ && solid_mode_ != 0) solid_->update();
        else invalidate();
    }

    // What the window shows, as a picture of its client size.
    ui::Bitmap window_picture()
    {
        const ui::Size sz = client_size();
        const int kind = program->registry.kind(slot());
        if (kind == KIND_STRUCTURE && solid_ && solid_mode_ != 0) {
            const QImage frame = solid_->read_frame();
            // The picture has the size of the OpenGL frame, not the client size. A null frame has
            // no extent, so the bitmap is made at least 1 x 1 and stays as created.
            ui::Bitmap picture(std::max(1, frame.width()), std::max(1, frame.height()));
            if (!frame.isNull()) picture.image() = frame.convertToFormat(picture.image().format());
            return picture;
        }
        if (kind == KIND_STRUCTURE)
            return picture_of(sz.cx, sz.cy, [&](Canvas& c) { draw_structure_on(c, sz.cx, sz.cy); });
        ui::Bitmap picture(std::max(1, sz.cx), std::max(1, sz.cy));
        if (kind == KIND_GRAPH) {
            ui::DC dc(picture);
            paint_wave_buffered(graph_, dc);
        }
        // Reached by a graph, and by a window without a kind, whose bitmap is returned as it was
        // created.
        return picture;
    }

    disp::ViewParameters view_;
    PresentationSettings settings_;
    WindowMagnifications magnifications_;
    CDynviewwave graph_;
    SolidSettings solid_settings_ = default_solid_settings();
    int solid_mode_ = 0;
    SolidView* solid_ = nullptr;   // a child of this view, made by the first switch to solids
    // Kept per window so that on_activate can put it back in the frame's shared status bar.
    std::string status_text_;
    StructureDrag drag_;
    // The scale that sets the pace of scaling drags, and the point the view
    // is projected towards, both as the window opened.
    float drag_reference_ = 60.0f;
    disp::Point3 drag_target_{};
};

}  // namespace
}  // namespace dyn::app

int main(int argc, char** argv)
{
    using namespace dyn::app;
    ui::Application app(argc, argv, "VARDO Dynsolve");
    Program prog;
    // Set before a view or the analysis is made, since both go through this pointer.
    program = &prog;
    prog.startup = load_startup_case();

    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "VARDO Dynsolve";
    spec.menu = menu_128();
    spec.child_menu = menu_129();
    spec.prompts = prompts();
    spec.toolbar = toolbar_128();
    spec.status_panes = {"CAP", "NUM", "SCRL"};
    // Declared after prog, so it is destroyed first; its views can still reach the shared state
    // while they are closing.
    ui::MainFrame frame(spec);
    prog.frame = &frame;

    const StartupCase& s = prog.startup;
    // The buffers get their sizes before make_analysis hands them to the driver.
    prog.buffers.resize(s.model.node_count, s.model.member_count);
    // Must exist before make_analysis, which passes *p.host to the control.
    prog.host = std::make_unique<WindowHost>();
    prog.control.reset();
    make_analysis(s.analysis_type);
    prog.control->chunk_steps = s.chunk_steps;
    // A case that did not load properly is reported, and the program carries on with what it has.
    if (s.status != 0) ui::message_box(s.message, ui::MB_OK, "VARDO");

    frame.set_view_factory([] { return new DynsolveView; });
    frame.commands().on(ui::ID_APP_ABOUT, [] {
        std::optional<std::uint64_t> available;
        if (const auto m = sys::memory_status()) available = m->available_bytes;
        AboutDialog d(available);
        ui::asker().dialog(d);
    });
    frame.on_close([&prog] { return prog.control->can_close(); });
    auto* first = static_cast<DynsolveView*>(frame.add_child(new DynsolveView, " New Window"));
    first->open_structure();

    // The scenes are registered by name, with a function that builds the widget to be pictured.
    // They capture locals of main by reference, which holds because app.run below is called while
    // those locals still exist.
    ui::screenshot::add("structure", [&frame] {
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        v->open_structure();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("wave", [&frame, &prog] {
        // A wave graph half way through the analysis: the drivers run
        // chunk after chunk here, as the worker would.
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        // The graph is prepared before the run, because a node wave is gathered from the chunks as
        // they are drawn and cannot be filled in afterwards.
        v->show_node_wave(top_node(prog.startup.model), 1);
        SolverDriver& d = *prog.driver;
        // Member and force results are not shown by the wave; they are switched on so that the
        // structure-results scene finds them in the buffers.
        prog.buffers.switch_member(true);
        prog.buffers.switch_force(true);
        // The time history damps by the frequencies of the eigenvalue run.
        d.start_eigen(0);
        // The driver is used directly here, so the scene waits for it to finish instead of
        // depending on the message that tells the control.
        d.wait();
        // setup runs only if the eigenvalue run ended without error, and the chunks only if setup
        // returned 0.
        if (d.result().error == 0 && d.setup() == 0) {
            // At most 20 chunks are run; a short analysis ends the loop earlier.
            for (int k = 0; k < 20 && d.analysis_finished() == 0; ++k) {
                d.start_chunk(prog.control->chunk_steps, 0);
                d.wait();
                // A temporary host will do, as it keeps no data. The message makes the wave window
                // add the value of the chunk just done.
                WindowHost().broadcast_redraw();
            }
            d.finish();
        }
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-results", [&frame] {
        // The last drawn step of the run above, members coloured by stress
        // level with their plastic-function circles.
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        // On its own this scene has no results: with a drawn step of 0 the window shows the
        // undeformed frame, so the wave scene has to come first.
        v->open_structure();
        PresentationSettings shown;
        shown.colouring = 2;
        shown.plastic_hinges = 1;
        shown.graph_kind = 1;
        v->set_presentation(shown);
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-turned", [&frame] {
        // A Shift drag turns the view; the picture follows the mouse.
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        v->open_structure();
        // Press, move and release follow each other as from a real mouse, a drag of 60 pixels
        // across and 30 down. Without the release the drag flag would stay set.
        v->on_mouse({ui::MouseEvent::left_down, 100, 100, ui::MK_LBUTTON | ui::MK_SHIFT});
        v->on_mouse({ui::MouseEvent::move, 160, 130, ui::MK_LBUTTON | ui::MK_SHIFT});
        v->on_mouse({ui::MouseEvent::left_up, 160, 130, ui::MK_SHIFT});
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("structure-printed", [&frame] {
        // The page the print command makes of a structure window, as an
        // A4 page of 595 x 842 pixels.
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        v->open_structure();
        ui::Bitmap page(595, 842);
        {
            // The inner block ends the drawing on page before its image is copied into the label.
            ui::DC dc(page);
            dc.set_printing(true);
            ui::PrintInfo info;
            info.draw_rect = {0, 0, 595, 842};
            v->on_print(dc, info);
        }
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page.image()));
        label->resize(595, 842);
        return static_cast<QWidget*>(label);
    });
    ui::screenshot::add("solid", [&frame] {
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        v->open_structure();
        // open_structure has to come first, as the switch does nothing in a window without a
        // structure slot.
        v->toggle_solid();
        return static_cast<QWidget*>(v);
    });
    ui::screenshot::add("about-dialog", [&frame] {
        // The amount of memory is optional: when the system gives no figure, the dialog gets
        // nullopt instead of a number.
        auto* d = new AboutDialog(sys::memory_status() ? std::optional<std::uint64_t>(sys::memory_status()->available_bytes)
                                                       : std::nullopt);
        // For a picture the dialogs are created as plain windows of the frame and not run through
        // ui::asker(), which would wait for an answer.
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("node-dialog", [&frame] {
        auto* d = new NodeDialog;
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("presentation-dialog", [&frame] {
        auto* d = new PresentationDialog(presentation_choice(PresentationSettings{}, {}));
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("magnification-dialog", [&frame, &prog] {
        const auto& m = prog.startup.magnifications;
        auto* d = new MagnificationDialog({1, 1, m[0], m[1], m[2], m[3], 1, 1, 1, 1, 0});
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("control-panel", [] {
        open_control_panel();
        // program keeps ownership of the panel; the scene gets a bare pointer. open_control_panel
        // makes the panel or leaves an existing one alone, so the pointer is set either way.
        return static_cast<QWidget*>(program->panel.get());
    });
    ui::screenshot::add("member-draw-dialog", [&frame] {
        auto* d = new MemberDrawDialog(default_solid_settings().table, 0, 0, {});
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("section-draw-dialog", [&frame] {
        auto* d = new SectionDrawDialog;
        d->set_table(default_solid_settings().table.section_draw_settings);
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("erase-info-dialog", [&frame] {
        auto* d = new EraseInfoDialog;
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("control-limits-dialog", [&frame] {
        auto* d = new ControlLimitsDialog({{1, 2, 0, 0, 0.0f, 0.0f}, {2, 1, 4, 2, 0.04f, 12.5f}},
                                          {{1, 1, 3, 7, 100.0f}, {1, 2, 4, 8, 0.0f}, {2, 1, 5, 9, 50.0f}}, 0.01f);
        d->create(&frame);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("semiactive-dialog", [&frame] {
        SemiActiveRow amd, sa;
        amd.setting = {1, 0, 0, 1};
        sa.setting = {2, 2, 3, 1};
        sa.coefficients = {0.087f, 0, 0.85f, 0.55f, 9.95f, 0, 0.8f, 10000};
        sa.type_code = 2;
        auto* d = new SemiActiveDialog({{1, 2, 0, 0, 0.0f, 0.0f}, {2, 1, 4, 2, 0.04f, 12.5f}}, {amd, sa}, 0.01f);
        d->create(&frame);
        d->choose_row(1);
        return static_cast<QWidget*>(d);
    });
    ui::screenshot::add("quake-x", [&frame] {
        auto* v = static_cast<DynsolveView*>(frame.add_child(new DynsolveView));
        // Goes through the menu command's own path, so the case's wave file is read; if that
        // fails, a message appears and the window stays blank.
        v->open_earthquake_wave(1);
        return static_cast<QWidget*>(v);
    });
    // Returns when the application ends; after that the locals go in reverse order, the frame
    // before prog and prog before app.
    return app.run(frame, "Dynsolve");
}
