// modelwork/app/ui/modelwork_view.cpp, namespace mw::app
#include "modelwork/app/ui/modelwork_view.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/setting_commands.h"
#include "modelwork/app/ui/new_model_command.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/print_model.h"
#include "modelwork/app/ui/setting_dialogs.h"
#include "modelwork/app/ui/control_commands.h"
#include "modelwork/app/ui/store_commands.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/app/ui/solid/gl_draw_data_commands.h"
#include "modelwork/app/ui/solid/joint_display_dialog.h"
#include "modelwork/app/ui/solid/solid_window.h"
#include "modelwork/drawing/perspective.h"
#include "modelwork/solid/gl_draw_data.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/solid_view.h"
#include "appkit/ui/dialogs/section_draw_dialog.h"
#include "modelwork/store/structure_data.h"
#include "platform/ui/asker.h"
#include "platform/proc/proc.h"
#include "platform/ui/print.h"

namespace mw::app {

namespace {

// The display command that makes a window of each type.
int display_command_of(int type)
{
    switch (type) {
    case WINDOW_PERSPECTIVE: return ID_PERSPECTIVE;
    case WINDOW_PLAN: return ID_WHOLE_PLAN;
    case WINDOW_Y_ELEVATION: return ID_WHOLE_Y_ELEVATION;
    case WINDOW_X_ELEVATION: return ID_WHOLE_X_ELEVATION;
    // Zero stands for no command. The rebuild handler tests the id before running it, so a slot of
    // another type is left as it is.
    default: return 0;
    }
}

// Shows nothing for a null text, so a caller can pass on the answer of a logic function without
// testing whether there was anything to tell.
void say(const char* text)
{
    if (text) ui::message_box(text, ui::MB_OK, "VARDO");
}

}  // namespace

// The settings are reset before anything is wired. The handlers capture the view and read its
// members when they run, not when they are registered, so the one for the perspective items may be
// wired before editing_ exists.
ModelworkView::ModelworkView(Program& p) : p_(p)
{
    reset_view(v_, p_);
    wire_commands();
    wire_messages();
    editing_ = std::make_unique<ViewEditing>(*this, p_);
    on_timer([this](int id) {
        if (id != ROTATION_TIMER) return;
        rotation_tick(v_);
        if (solid_.solid_display_on && solid_window_)
            solid_window_->update();
        else
            draw_now();
    });
}

ModelworkView::~ModelworkView()
{
    // The solid picture goes while the view it reports to is whole.
    set_surface(nullptr);
    // A window that goes gives its slot back at once, so that the next new
    // window takes that number.
    ReleaseViewSlot(p_.views, handle());
    CheckAllViewSlots(p_.views, ui::is_window);
}

int ModelworkView::window_type() const { return GetViewSlotType(p_.views, slot()); }

// Asks the registry for a slot under the number the window has now, 0 for a window without one.
// The number that comes back is kept as the window's user data, which is what slot() reads: a
// blank window given 3 answers 3 from then on, and a later call that returns 3 again stores
// nothing.
bool ModelworkView::register_as(int type)
{
    const int n = RegisterViewSlot(p_.views, slot(), type, handle());
    if (n == 0) {
        say(view_registry_full_text());
        return false;
    }
    if (n != slot()) set_user_data(n);
    return true;
}

bool ModelworkView::set_whole_plane(int type)
{
    // Registration comes first, so when no slot is free the window keeps its old plane, scales and
    // kind.
    if (!register_as(type)) return false;
    // Mode 0 with index 0 means the whole model rather than one level or frame; the plane steps
    // move on from here.
    v_.PlaneMode = 0;
    v_.PlaneIndex = 0;
    v_.DrawScale = 1.0f;
    v_.TextScale = 1.0f;
    // ViewKind counts from 0 where the window types count from 1: the perspective is type 1 and
    // kind 0, the plan type 2 and kind 1, the X elevation type 4 and kind 3.
    v_.ViewKind = type - 1;
    fit_whole_plane(v_, p_, width(), height());
    return true;
}

bool ModelworkView::set_perspective()
{
    if (!register_as(WINDOW_PERSPECTIVE)) return false;
    perspective_defaults(v_, p_);
    // A case that names no view direction is fitted to the window.
    fit_perspective_on_target(v_, p_.display.ViewEye, *p_.store, width(), height());
    // The colours go into this window's own solid state, so two perspective windows can differ
    // until each loads them again.
    load_gl_colors(p_.model_case, solid_.settings);
    return true;
}

void ModelworkView::show_whole_plane(int type)
{
    if (set_whole_plane(type)) draw_now();
}

void ModelworkView::show_perspective()
{
    if (set_perspective()) draw_now();
}

// Unlike set_whole_plane this leaves the plane, the index and the scales alone, so a step that has
// just chosen a plane is drawn with that choice.
void ModelworkView::refresh_as(int type)
{
    if (!register_as(type)) return;
    v_.ViewKind = type - 1;
    draw_now();
}

void ModelworkView::draw_now(bool linked)
{
    const int type = window_type();
    // Also turns away a window without a slot, whose type lies outside the four drawable kinds.
    if (type < WINDOW_PERSPECTIVE || type > WINDOW_X_ELEVATION) return;
    // The solid window lies over the client area, so it is asked to update and the wire picture
    // under it is not drawn.
    if (type == WINDOW_PERSPECTIVE && solid_.solid_display_on && solid_window_) {
        solid_window_->update();
        return;
    }
    auto dc = get_dc();
    paint(*dc, type, linked);
}

void ModelworkView::paint(ui::DC& dc, int type, bool linked)
{
    // The kind is set again from the registered type at each paint, so that the drawing and the
    // registry agree whatever path led here.
    v_.ViewKind = type - 1;
    const ui::Size size = dc.size();
    // The fit depends on the size of the context, so it is repeated here and the picture follows a
    // resized window.
    if (type == WINDOW_PERSPECTIVE) fit_perspective_on_target(v_, p_.display.ViewEye, *p_.store, size.cx, size.cy);
    std::string title;
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        title = paint_model_window(c, scene(size.cx, size.cy, linked));
    });
    // The title comes out of the drawing itself, so it can be set only after the picture has been
    // made.
    set_title(title);
}

WindowScene ModelworkView::scene(int width, int height, bool linked)
{
    return {*p_.store, v_, p_.display, width, height, linked};
}

void ModelworkView::on_draw(ui::DC& dc)
{
    const ui::Size size = dc.size();
    dc.fill_rect({0, 0, size.cx, size.cy}, ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    // The first paint of each start-up window gives it its kind; a window
    // opened later draws nothing until a display command is given in it.
    if (startup_kind_ != 0) {
        const int kind = startup_kind_;
        // Cleared before the kind is set, so this branch runs once per window even when the
        // registration fails. Such a window is still counted below, and then leaves at the type
        // test with a white client area.
        startup_kind_ = 0;
        if (kind == WINDOW_PERSPECTIVE) {
            if (set_perspective()) v_.GridLineDisplay = 1;
        } else if (set_whole_plane(kind)) {
            v_.GridLineDisplay = 1;
            v_.ShowGridNodes = 1;
        }
        // Once the four stand, the model set-up runs once, after this paint.
        if (++p_.startup_painted == 4) ui::post_message(handle(), WM_START_NEW_MODEL);
    } else if (window_type() == WINDOW_NONE) {
        return;
    }
    const int type = window_type();
    if (type < WINDOW_PERSPECTIVE || type > WINDOW_X_ELEVATION) return;
    const std::string before = title();
    paint(dc, type);
    // The frame reads the active window's title, also when a paint gave it
    // one after its activation (the first start-up window is activated
    // before its first paint gives it a kind), not " New Window".
    if (title() != before && p_.frame && p_.frame->active_view() == this) on_activate(true);
}

void ModelworkView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    const int type = window_type();
    if (type < WINDOW_PERSPECTIVE || type > WINDOW_X_ELEVATION) return;
    // Printing does not pass through paint(), so the kind has to be brought in line with the slot
    // here as well.
    v_.ViewKind = type - 1;
    // The same test as in draw_now, so the paper carries the solid picture exactly when draw_now
    // would update the solid window.
    if (type == WINDOW_PERSPECTIVE && solid_.solid_display_on && solid_window_) {
        ModelWindowPrint page(scene(width(), height(), false), appkit::printed_solid_picture(*solid_window_));
        page.print_page(dc, info);
        return;
    }
    ModelWindowPrint page(scene(width(), height(), false));
    page.print_page(dc, info);
}

void ModelworkView::on_mouse(const ui::MouseEvent& e) { editing_->on_mouse(e); }

void ModelworkView::on_activate(bool active)
{
    if (!active || !p_.frame) return;
    // The frame's title follows the active window, as the one document's
    // title shows the window last activated.
    if (slot() > 0) {
        p_.frame->set_status_text(0, "");
        p_.frame->set_title("VARDO Modelwork -" + title());
    } else {
        p_.frame->set_status_text(0, " No Window Title ");
        p_.frame->set_title("VARDO Modelwork - New Window");
    }
}

// With a frame the command takes the frame's route, which can reach handlers outside this window;
// without one the window's own map is all there is to ask.
void ModelworkView::route(int id)
{
    if (p_.frame)
        p_.frame->run_command(id);
    else
        commands().run(id);
}

void ModelworkView::invalidate_all() { InvalidateAllViews(p_.views, slot(), p_.sender()); }


// Finishes a plane or number step. A step that changed nothing ends after its message. Otherwise
// this window is registered as the type the step names and drawn first, since refresh_as sets the
// ViewKind that goes with the plane being published. When the plane is published to the linked
// display, the views are then told to redraw and pick it up in the WM_VIEW_REDRAW handler.
void ModelworkView::after_plane_step(const DisplayOutcome& out)
{
    say(out.message);
    if (!out.changed) return;
    refresh_as(out.window_type);
    if (publish_linked_plane(p_.display, v_)) RedrawAllViews(p_.views, p_.sender());
}

void ModelworkView::wire_commands()
{
    wire_display_commands();
    wire_setting_commands();
    wire_store_commands(*this, p_);
    wire_control_commands(*this, p_);
}

// Handlers that write v_ change this window alone, while those that write p_.display change
// settings every window reads. In the loops the id is captured by value, because the loop variable
// is gone by the time a command runs.
void ModelworkView::wire_display_commands()
{
    ui::CommandMap& c = commands();
    c.on(ID_PERSPECTIVE, [this] { show_perspective(); });
    c.on(ID_WHOLE_PLAN, [this] { show_whole_plane(WINDOW_PLAN); });
    c.on(ID_WHOLE_Y_ELEVATION, [this] { show_whole_plane(WINDOW_Y_ELEVATION); });
    c.on(ID_WHOLE_X_ELEVATION, [this] { show_whole_plane(WINDOW_X_ELEVATION); });
    for (int id : {ID_STOREY_UP, ID_STOREY_DOWN, ID_STOREY_LOWEST, ID_STOREY_TOP, ID_Y_NEXT, ID_Y_PREVIOUS, ID_Y_FIRST,
                   ID_Y_LAST, ID_X_NEXT, ID_X_PREVIOUS, ID_X_FIRST, ID_X_LAST})
        c.on(id, [this, id] { after_plane_step(move_plane(v_, id, p_.store->counts)); });
    for (int id : {ID_PLANE_NEARER, ID_PLANE_FURTHER})
        c.on(id, [this, id] {
            // A nonzero answer is the id of another command, which is then run as if it had been
            // chosen itself. With 0, only a perspective (kind 0) goes on to step the linked plane,
            // and it has the other windows redrawn, not itself.
            if (const int plane = nearer_further_command(v_, id)) {
                route(plane);
            } else if (v_.ViewKind == 0 && step_linked_plane(p_.display, id, p_.store->counts)) {
                RedrawOtherViews(p_.views, slot(), p_.sender());
            }
        });
    c.on(ID_LINKED_DISPLAY, [this] { say(toggle_linked_display(p_.display)); });
    c.on(ID_NUMBERING_CHOICE, [this] {
        NumberingDialog d;
        d.mode = p_.display.NumberingMode;
        if (d.do_modal() == ui::IDOK) say(choose_numbering(p_.display, d.mode, *p_.store));
    });
    for (int id : {ID_NUMBER_UP, ID_NUMBER_DOWN})
        c.on(id, [this, id] { after_plane_step(step_number(p_.display, v_, id, *p_.store)); });
    for (int id : {ID_NODE_NUMBERS, ID_MEMBER_NUMBERS, ID_ELEMENT_LABELS, ID_GRID_LINES, ID_FIGURES, ID_GRID_NODES,
                   ID_NODE_SYMBOLS})
        c.on(id, [this, id] {
            switch_label(v_, id);
            invalidate();
        });
    c.on(ID_REPAINT, [this] { invalidate(); });
    c.on(ID_BACKGROUND, [this] {
        BackgroundDialog d;
        d.scheme = p_.display.BackgroundScheme;
        d.width = p_.display.LineWidthChoice;
        if (d.do_modal() != ui::IDOK) return say(background_cancelled_text());
        apply_background(p_.display, p_.store->counts, d.scheme, d.width);
        invalidate_all();
        invalidate();
    });
    c.on(ID_MAGNIFICATIONS, [this] {
        MagnificationsDialog d;
        d.load_arrows = v_.LoadArrowScale;
        d.axis_arrows = v_.AxisArrowScale;
        d.oblique = v_.ObliqueFactorDefault;
        if (d.do_modal() != ui::IDOK) return;
        v_.LoadArrowScale = d.load_arrows;
        v_.AxisArrowScale = d.axis_arrows;
        v_.ObliqueFactorDefault = d.oblique;
        // Only a window that is oblique now takes the new default at once. With a default changed
        // from 0.5 to 0.3, a factor of 0.5 becomes 0.3, while a factor of 0 stays 0 and the window
        // stays straight.
        if (v_.ObliqueFactor != 0.0f) v_.ObliqueFactor = v_.ObliqueFactorDefault;
        invalidate();
    });
    c.on(ID_FONT_LARGER, [this] { ++p_.display.LabelFontSize; });
    c.on(ID_FONT_SMALLER, [this] { --p_.display.LabelFontSize; });
    // One command with two meanings: in the perspective it switches the solid display, in any
    // other window the oblique drawing.
    c.on(ID_SOLID_OR_OBLIQUE, [this] {
        if (window_type() == WINDOW_PERSPECTIVE)
            set_solid(!solid_.solid_display_on);
        else
            toggle_oblique(v_);
        invalidate();
    });
    // The conditional binds more loosely than the or, so the tick is set when either the solid
    // display or the oblique drawing is on.
    c.on_update(ID_SOLID_OR_OBLIQUE,
                [this](ui::CommandUI& u) { u.check = solid_.solid_display_on || v_.ObliqueOn ? 1 : 0; });
    for (int id : {ID_OBLIQUE_RIGHT, ID_OBLIQUE_LEFT})
        c.on(id, [this, id] {
            if (turn_oblique(v_, id, p_.store->grid_zone_table)) invalidate();
        });
    c.on(ID_SOLID_TRANSPARENT, [this] {
        solid_.solid_transparent = !solid_.solid_transparent;
        // The solid window holds a pointer to solid_, so the new value needs no handing over, just
        // an update.
        if (solid_window_) solid_window_->update();
        invalidate();
    });
    c.on_update(ID_SOLID_TRANSPARENT, [this](ui::CommandUI& u) { u.check = solid_.solid_transparent ? 1 : 0; });
    c.on(ID_PERSPECTIVE_ITEMS, [this] {
        // The member viewer edits the solid picture; the wire picture's
        // items come with the editing dialogs.
        if (window_type() == WINDOW_PERSPECTIVE && !solid_.solid_display_on) return editing_->perspective_items();
        if (window_type() != WINDOW_PERSPECTIVE || !solid_.solid_display_on) return;
        run_member_viewer(solid_, viewer_, solid_window_);
        p_.display.direct_draw = 0;
        if (solid_window_) solid_window_->update();
    });
    // The section shapes of the solid drawing, on the window's own table.
    c.on(ID_SECTION_SHAPES, [this] {
        // The cast to void lets the message's answer be dropped in a return, as the other paths of
        // this handler return nothing.
        if (window_type() != WINDOW_PERSPECTIVE)
            return (void)ui::message_box("エラー；透視図ウインドウではありません\n特殊部材の設定は透視図ウインドウをアクティ"
                                         "ブにし、そこからこのボタンを押してください");
        appkit::SectionDrawDialog d(section_settings_form());
        d.set_table(solid_.settings.colours.section_draw_settings);
        if (ui::asker().dialog(d) != ui::IDOK) return;
        solid_.settings.colours.section_draw_settings = d.table();
        if (solid_window_) solid_window_->update();
    });
    c.on(ID_LOAD_GL_COLOURS, [this] {
        // The order of the test matters: the colours are loaded even when no solid window exists,
        // and the window is updated only after a load that succeeded.
        if (on_load_gl_colors(solid_, p_.model_case.folder) && solid_window_) solid_window_->update();
    });
    c.on(ID_SAVE_GL_COLOURS, [this] { on_save_gl_colors(solid_, p_.model_case.folder); });
    c.on(ID_JOINT_DISPLAY_ALL, [this] {
        JointDisplayDialog d;
        on_joint_display_all(*p_.store, d, [this] { invalidate_all(); });
    });
    c.on(ID_ROTATION, [this] {
        if (window_type() != WINDOW_PERSPECTIVE) return;
        // The answer tells whether the rotation runs from now on, and the timer is started or
        // stopped to match, so a window at rest gets no ticks.
        if (toggle_rotation(v_))
            set_timer(ROTATION_TIMER, ROTATION_PERIOD_MS);
        else
            kill_timer(ROTATION_TIMER);
    });
    c.on_update(ID_ROTATION, [this](ui::CommandUI& u) { u.check = v_.RotationRunning; });
}

void ModelworkView::wire_setting_commands()
{
    ui::CommandMap& c = commands();
    // The handlers below keep this reference, so the switches, which belong to the program and are
    // shared by its windows, must outlive the view.
    RegistrationSwitches& s = p_.switches;
    c.on(ID_REGISTRATION_MESSAGES, [&s] { s.RegistrationMessageFlag = s.RegistrationMessageFlag ? 0 : 1; });
    // The tick is the reverse of the flag: at 0 the item is ticked, and choosing it sets 1 and
    // takes the tick away.
    c.on_update(ID_REGISTRATION_MESSAGES, [&s](ui::CommandUI& u) { u.check = s.RegistrationMessageFlag == 0; });
    c.on(ID_CHECK_SAME_NODE, [&s] { s.CheckSameNode = s.CheckSameNode == 1 ? 0 : 1; });
    c.on_update(ID_CHECK_SAME_NODE, [&s](ui::CommandUI& u) { u.check = s.CheckSameNode == 1; });
    c.on(ID_CHECK_SAME_MEMBER, [&s] { s.CheckSameMember = s.CheckSameMember == 1 ? 0 : 1; });
    c.on_update(ID_CHECK_SAME_MEMBER, [&s](ui::CommandUI& u) { u.check = s.CheckSameMember == 1; });
    c.on(ID_LONG_TERM_LOAD, [] { say(" 現在構築中　!! 長期荷重の仮計算を行う"); });
    c.on(ID_SHORT_TERM_LOAD, [] { say("現在構築中　!! AI分布を用いて、水平荷重を計算"); });
    c.on(ID_NEW_WINDOW_EMPTY, [] {});
    c.on(ID_GROWTH_STEPS, [this] {
        GrowthStepsDialog d;
        d.values = growth_steps_of(p_.store->counts);
        if (d.do_modal() == ui::IDOK) store_growth_steps(p_.store->counts, d.values);
    });
    c.on(ID_CREATION_SETTINGS, [this] {
        CreationSettingsDialog d;
        d.values = creation_values_of(p_);
        if (d.do_modal() == ui::IDOK) store_creation_values(p_, d.values);
    });
    c.on(ID_SAME_DISPLACEMENT, [this] {
        SameDofDialog d;
        d.boxes = same_dof_boxes(p_.panel);
        if (d.do_modal() == ui::IDOK) store_same_dof_boxes(p_.panel, d.boxes);
    });
    c.on(ID_SECTION_TOOL, [this] { run_section_tool(); });
    c.on(ID_RECALC_ROTATIONS, [this] {
        ModelStore& st = *p_.store;
        // Member numbers start at 1, and a state of -1 marks a number that is no longer live, so
        // its geometry is not worked out.
        for (int m = 1; m <= st.counts.n_member; ++m)
            if (st.member(m).state != -1) member_geometry(st, m);
    });
    c.on(ID_NEW_MODEL, [this] { run_new_model_command(*this, p_); });
}

void ModelworkView::run_section_tool()
{
    SectionDataDialog d;
    d.choice = section_choice_;
    if (d.do_modal() != ui::IDOK) return;
    // Kept as soon as the dialog is accepted, so the choice is offered again even if the steps
    // below fail.
    section_choice_ = d.choice;
    // Choice 0 writes the special sections out first, and a failed write ends here, before the
    // tool is started. Any other choice starts the tool without writing.
    if (d.choice == 0) {
        int result = 0;
        std::string why;
        WRITE_SPECIAL_SECTIONS_FOR_TOOL(result, p_.model_case, *p_.store, why);
        if (result != 0) return say(section_write_failed_text());
    }
    // The file is read back once the tool has ended, and only then: the
    // frame hears of the end, whatever window is open by that time.
    const ui::Handle frame = p_.frame ? p_.frame->handle() : 0;
    const proc::StartResult r = proc::start_program_watched(
        SECTION_TOOL, {section_tool_argument(p_.model_case)},
        [frame](int) { ui::post_message(frame, WM_SECTION_TOOL_ENDED); });
    if (!r.ok) ui::message_box(section_tool_missing_text());
}

// Put together anew at each call from the window's settings and the program's. The solid window
// gets it through a callback, so after a change of target or angles an update is enough.
SolidCamera ModelworkView::camera() const
{
    SolidCamera c;
    c.rotation_centre = v_.RotationCentre;
    c.startup_centre = p_.rotation_centre;
    c.perspective_scale = v_.PerspectiveScale;
    VIEW_ROTATION_GL(v_.ViewTarget, p_.display.ViewEye, 0.0f, c.rotation, v_.ViewAngles);
    c.linked_display = p_.display.LinkedDisplay == 1;
    return c;
}

void ModelworkView::set_solid(bool on)
{
    // Set before the window is touched, because drawing, printing and the rotation timer all
    // decide by this flag together with solid_window_.
    solid_.solid_display_on = on;
    if (!on) {
        // Hidden, not destroyed: switching the display on again finds the same window and just
        // shows and refits it.
        if (solid_window_) solid_window_->hide();
        return;
    }
    if (!solid_window_) {
        SolidWindowInputs in;
        in.store = p_.store;
        // A pointer into this view, as the camera callback below is too, so the solid window must
        // go before the view's members do; the destructor sees to that.
        in.state = &solid_;
        in.arb_models = p_.any_models.get();
        in.camera = [this] { return camera(); };
        solid_window_ = new SolidWindow(in);
        set_surface(solid_window_);
        // The surface is owned elsewhere in the view, so this pointer is cleared when the window
        // is destroyed. The null tests throughout the class rely on it.
        QObject::connect(solid_window_, &QObject::destroyed, this, [this] { solid_window_ = nullptr; });
    }
    solid_window_->show();
    solid_window_->refit();
    solid_window_->update();
}

void ModelworkView::wire_messages()
{
    on_message(WM_VIEW_REDRAW, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
        // The linked plane is taken over before the tests below, so a minimised window of that
        // kind already has the right index when it is next shown.
        if (w == 1 && p_.display.LinkedViewKind == v_.ViewKind) v_.PlaneIndex = p_.display.LinkedPlaneIndex;
        // The message carries the slot number counted from 1, while this check wants an index from
        // 0: slot 3 is checked as 2. The answer is 1 when nothing was drawn and 0 after a drawing.
        if (!CheckViewSlot(p_.views, int(l) - 1, ui::is_window) || minimised()) return 1;
        draw_now(true);
        return 0;
    });
    on_message(WM_VIEW_INVALIDATE, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
        if (CheckViewSlot(p_.views, int(l) - 1, ui::is_window) && !minimised()) invalidate();
        return 1;
    });
    on_message(WM_VIEW_REBUILD, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
        // The type is looked up by the slot number itself, without the 1 taken off for the check
        // below.
        const int type = GetViewSlotType(p_.views, int(l));
        // The display command runs in this window's own map, whichever window is active. It sets
        // the view up afresh, so a plan that showed one level comes back as the whole plan.
        if (CheckViewSlot(p_.views, int(l) - 1, ui::is_window) && !minimised())
            if (const int id = display_command_of(type)) commands().run(id);
        return 1;
    });
    on_message(WM_START_NEW_MODEL, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
        route(ID_NEW_MODEL);
        return 0;
    });
    on_message(WM_SOLID_SETTINGS_REDRAW, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
        if (solid_.solid_display_on && solid_window_)
            solid_window_->update();
        else
            draw_now();
        return 1;
    });
}

}  // namespace mw::app
