// dynsolve/app/ui/structure_window.cpp, namespace dyn::app
#include "dynsolve/app/ui/structure_window.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/dialogs/colour_file_commands.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "appkit/ui/dialogs/presentation_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/solid_view.h"
#include "display/colour_table.h"
#include "display/mass_flags.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

// Keeps the structure picture of one view: it builds the projection when the window opens, turns
// mouse events into view changes and paints either a wireframe or a solid surface. What windows
// share (the case, the result buffers, the mass flags, the group list) is reached through Program,
// while the view, its settings and the drag belong to this object. Painting goes from a buffer
// snapshot through make_scene to draw_on, which serves both screen and paper. open has to come
// first, because the properties and the solid switch ignore a view whose slot is not of kind
// structure.
StructureWindow::StructureWindow(Program& p, DynsolveView& view) : p_(p), view_window_(view)
{
    // The case's colour table replaces the built-in one as far as it can be
    // read, its drawing sections only when read completely.
    disp::SectionDrawSettings work = solid_settings_.table.section_draw_settings;
    int result = 1;
    disp::READ_OPENGL_COLOR(result, p_.startup.files, solid_settings_.table, work);
    if (result == disp::COLOUR_DONE) solid_settings_.table.section_draw_settings = work;
    if (result == disp::COLOUR_STOPPED) ui::message_box(colour_file_old_text(false), ui::MB_OK);
}

namespace {

// The refusal of a window command while a chunk computes, in the build's
// language.
const char* busy_text()
{
    return ui::pick("現在計算中です。計算を停止した後このコマンド実行してください。",
                    "The analysis is computing. Stop it before running this command.");
}

}  // namespace

void StructureWindow::open()
{
    // The node buffer is switched on below and must not change under a running chunk, so this test
    // comes before anything is altered.
    if (!p_.control->buffers_may_change()) {
        ui::message_box(busy_text(), ui::MB_OK, "VARDO");
        return;
    }
    // A window that gets no slot keeps its former state; the registry calls below rely on slot()
    // being set here.
    if (!view_window_.take_slot(KIND_STRUCTURE)) return;
    p_.buffers.switch_node(true);
    const StartupCase& s = p_.startup;
    const ui::Size size = view_window_.client_size();
    const int width = size.cx > 0 ? size.cx : 600, height = size.cy > 0 ? size.cy : 400;
    view_ = fitted_view(s.model, s.eye, s.target, s.scale, width, height);
    drag_reference_ = view_.scale;
    // The same test as in fitted_view: with eye and target apart the case's target is used,
    // otherwise the origin of the view just built, so this must follow that call.
    drag_target_ = s.eye != s.target ? s.target : view_.origin;
    start_window_fit(fit_, width, height);
    p_.registry.set_subkind(view_window_.slot(), 1);
    view_window_.set_title("  Structure Window");
    view_window_.show_status(s.title);
    view_window_.invalidate();
}

// True comes back in one case, a right click that asks for the menu; false covers handled events
// as well as ignored ones. A drag spans three events: the press fills drag_, moves change view_ in
// place and the release ends it.
bool StructureWindow::on_mouse(const ui::MouseEvent& e)
{
    const int kind = p_.registry.kind(view_window_.slot());
    switch (e.kind) {
    case ui::MouseEvent::left_down:
    case ui::MouseEvent::left_double:
        begin_structure_drag(drag_, kind, e.kind == ui::MouseEvent::left_double, e.keys, e.x, e.y);
        return false;
    case ui::MouseEvent::move: {
        // drag_structure overwrites view_, so the old scale is kept first; note_view_drag gets
        // both to notice a zoom, after which the picture stops following the window size.
        const float before = view_.scale;
        if (!drag_structure(drag_, view_, e.x, e.y, drag_reference_, drag_target_)) return false;
        note_view_drag(fit_, before, view_);
        repaint();
        return false;
    }
    case ui::MouseEvent::left_up:
        if (!drag_.dragging) return false;
        // Cleared before the repaint, because draw_on shows the bare undeformed frame as long as
        // the flag is set.
        drag_.dragging = false;
        repaint();
        return false;
    case ui::MouseEvent::right_down: break;
    default: return false;
    }
    if (!p_.frame) return false;
    const RightClick choice = right_click_choice(kind, solid_mode_, e.keys);
    if (choice == RightClick::menu) return true;
    show_info(e.x, e.y, choice == RightClick::node);
    return false;
}

void StructureWindow::resized(int width, int height)
{
    if (p_.registry.kind(view_window_.slot()) != KIND_STRUCTURE) return;
    if (!follow_window_size(fit_, view_, drag_target_, width, height)) return;
    // Following the window can change the scale, so the pace of scaling drags is taken from the
    // new one.
    drag_reference_ = view_.scale;
    view_window_.invalidate();
}

// The picked member or node drawn over the undeformed frame, then its
// number in a message.
void StructureWindow::show_info(int x, int y, bool node_wanted)
{
    const DisplaySnapshot step = p_.buffers.snapshot();
    const ui::Size sz = view_window_.client_size();
    const StructureScene scene = make_scene(step, sz.cx, sz.cy);
    const StructurePick pick = pick_structure(scene, x, y);
    if (pick.member < 1) return;
    {
        // The highlight goes straight to the window and is stored nowhere, so the next ordinary
        // paint removes it. dc ends with this block, before the message box opens.
        auto dc = view_window_.get_dc();
        paint_through_bitmap(*dc, [&](Canvas& c) {
            FillStructureBackground(c, scene);
            DrawPickedMember(c, scene, pick.xy, pick.member, pick.node, node_wanted);
        });
    }
    ui::message_box(pick_message(pick, node_wanted), ui::MB_OK);
}

// On a wireframe: dialog 134, then the buffers its choices need, switched
// on only between chunks.
void StructureWindow::properties()
{
    if (p_.control->state() == 1 || !p_.control->buffers_may_change()) {
        ui::message_box(busy_text(), ui::MB_OK, "VARDO");
        return;
    }
    if (p_.registry.kind(view_window_.slot()) != KIND_STRUCTURE) return;
    if (solid_mode_ != 0) {
        solid_properties();
        return;
    }
    PresentationDialog d(presentation_choice(settings_, p_.group_list));
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const StartupCase& st = p_.startup;
    const PresentationOutcome out = apply_presentation(d.choice(), settings_, st.model);
    settings_ = out.settings;
    p_.group_list = out.group_list;
    if (out.needs_force) p_.buffers.switch_force(true);
    if (out.needs_member) p_.buffers.switch_member(true);
    // The flags are read once and kept in Program for the other windows; after a failed read they
    // stay empty, so the next request tries the file again.
    if (out.needs_mass && p_.mass_flags.empty()) {
        std::vector<std::int32_t> flags(2 * std::size_t(std::max(0, st.model.node_count)), 0);
        int status = 0;
        disp::READ_MASS_NODE_FLAGS(st.files, st.model.node_count, Vec1<std::int32_t>(flags), status);
        if (status != 0) {
            ui::message_box(" File of mass could not open.", ui::MB_OK);
            settings_.mass_marks = 0;
        } else {
            p_.mass_flags = std::move(flags);
        }
    }
    view_window_.invalidate();
}

// The properties of a solid window: dialog 230 on a working copy that the
// window draws from while direct drawing is on.
void StructureWindow::solid_properties()
{
    SolidView* solid = solid_;
    MemberDrawDialog d(solid_settings_.table, solid_settings_.member_draw_type, solid_settings_.draw_joints,
                       [solid] {
                           if (solid) solid->repaint();
                       });
    // The surface now points into the working copy of a local dialog. The pointer has to be
    // withdrawn before d goes out of scope, whatever the answer was.
    if (solid) solid->set_live(&d.work());
    const int answer = ui::asker().dialog(d);
    if (solid) solid->set_live(nullptr);
    if (answer == ui::IDOK) {
        copy_draw_colours(d.work(), solid_settings_.table);
        solid_settings_.draw_joints = d.joints() == 1 ? 1 : 0;
        solid_settings_.member_draw_type = d.draw_type();
        solid_settings_.table.section_draw_settings = d.work().section_draw_settings;
    }
    if (solid) solid->update();
}

void StructureWindow::magnification()
{
    auto& pm = p_.startup.magnifications;
    // Filled by position: pm holds acceleration, velocity, displacement and mode in that order,
    // and the write-back below has to keep it.
    MagnificationValues v{magnifications_.arrow, magnifications_.moment, pm[0], pm[1], pm[2], pm[3],
                          magnifications_.circle, magnifications_.shear, magnifications_.strain,
                          magnifications_.stress, p_.redraw_interval_ms};
    MagnificationDialog d(v);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    v = d.values();
    pm = {v.acceleration, v.velocity, v.displacement, v.mode};
    magnifications_ = {v.arrow, v.moment, v.circle, v.shear, v.stress, v.strain};
    p_.redraw_interval_ms = v.redraw_interval_ms;
    view_window_.invalidate();
    if (solid_) solid_->update();
}

void StructureWindow::load_colours()
{
    if (solid_mode_ == 0) return;
    if (load_colour_file(solid_settings_, p_.startup.files.folder) && solid_) solid_->update();
}

void StructureWindow::save_colours()
{
    if (solid_mode_ == 0) return;
    save_colour_file(solid_settings_, p_.startup.files.folder, DYNSOLVE_COLOUR_FILE_VERSION);
}

void StructureWindow::toggle_solid()
{
    if (p_.registry.kind(view_window_.slot()) != KIND_STRUCTURE) return;
    solid_mode_ = solid_mode_ != 0 ? 0 : 1;
    // The surface is made at the first switch and from then on just shown or hidden, so later
    // switches need no new OpenGL view.
    if (solid_mode_ != 0 && !solid_) {
        const StartupCase& st = p_.startup;
        SolidInputs in;
        // The inputs carry pointers to the case's model and to members of this object, so later
        // colour and view changes need no copying; the object must stay in place as long as the
        // surface uses them.
        in.model = &st.model;
        in.settings = &solid_settings_;
        in.view = &view_;
        in.target = view_.origin;
        // Index 2 is the displacement magnification; zero or a negative value falls back to 1, as
        // in make_scene.
        in.displacement_magnification = st.magnifications[2] > 0 ? st.magnifications[2] : 1.0f;
        in.snapshot = [this] { return p_.buffers.snapshot(); };
        solid_ = new SolidView(in);
        view_window_.set_surface(solid_);
    }
    if (solid_) solid_->setVisible(solid_mode_ != 0);
    view_window_.invalidate();
}

void StructureWindow::set_presentation(const PresentationSettings& s)
{
    settings_ = s;
    view_window_.invalidate();
}

bool StructureWindow::redraw_solid()
{
    if (!solid_ || solid_mode_ == 0) return false;
    const DisplaySnapshot s = p_.buffers.snapshot();
    char text[64];
    std::snprintf(text, sizeof text, "Time : %8.3f sec.", s.analysis_time);
    solid_->set_caption(text);
    solid_->update();
    return true;
}

StructureScene StructureWindow::make_scene(const DisplaySnapshot& s, int width, int height) const
{
    const StartupCase& st = p_.startup;
    std::span<const std::int32_t> second_mass;
    // The second half of the flags is passed on: with 3 nodes, entries 3 to 5 of 6. Until mass
    // marks have been asked for, the list is too short and the span stays empty.
    if (p_.mass_flags.size() >= 2 * std::size_t(std::max(0, st.model.node_count)))
        second_mass = std::span<const std::int32_t>(p_.mass_flags).subspan(std::size_t(st.model.node_count));
    return StructureScene{st.model, view_, width, height, s, settings_, magnifications_,
                          {st.magnifications[0], st.magnifications[1],
                           st.magnifications[2] > 0 ? st.magnifications[2] : 1.0f},
                          second_mass};
}

// Before the first chunk and while the view is dragged, the undeformed
// frame alone; otherwise the drawn step with its results.
void StructureWindow::draw_on(Canvas& c, int width, int height)
{
    // One snapshot serves both the scene and the step test, so a chunk that ends in between cannot
    // mix two steps.
    const DisplaySnapshot s = p_.buffers.snapshot();
    const StructureScene scene = make_scene(s, width, height);
    if (s.drawn_step <= 0 || drag_.dragging) PaintStructureWindowBuffered(c, scene);
    else DrawStructureWireframe(c, scene);
}

void StructureWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    paint_through_bitmap(dc, [&](Canvas& c) { draw_on(c, sz.cx, sz.cy); });
}

void StructureWindow::repaint()
{
    if (solid_ && solid_mode_ != 0) solid_->update();
    else view_window_.invalidate();
}

ui::Bitmap StructureWindow::printed_picture(int width, int height)
{
    // For solids the requested width and height are not passed on; they count for the wireframe
    // alone.
    if (solid_ && solid_mode_ != 0) return printed_solid_picture(*solid_);
    return printed_picture_of(width, height, [&](Canvas& c) { draw_on(c, width, height); });
}

}  // namespace dyn::app
