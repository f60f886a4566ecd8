// statsolve/app/ui/structure_window.cpp, namespace statsolve::app
#include "statsolve/app/ui/structure_window.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/logic/result_registry.h"
#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/window_properties.h"
#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/dialogs/colour_file_commands.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "appkit/ui/dialogs/presentation_dialog.h"
#include "appkit/ui/print_picture.h"
#include "appkit/ui/solid_view.h"
#include "platform/ui/asker.h"
#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/app/logic/solid_scene.h"
#include "statsolve/app/logic/structure_page.h"
#include "statsolve/app/logic/structure_picture.h"
#include "statsolve/app/ui/statsolve_view.h"

namespace statsolve::app {

using namespace appkit;

// Runs one window's structure picture, either a wireframe painted through a canvas or a solid
// surface that is created once and then shown or hidden. Commands and mouse events change the
// state below, then ask for a redraw; the paint, print and pick paths read that state together
// with the program's current step. open() has to succeed before the other commands matter, because
// several of them test the registry kind of the view's slot. The surface holds pointers into this
// state, so wireframe and solids share one view and the state must stay at one address while the
// surface lives.
struct StructureWindow::State {
    dyn::disp::ViewParameters view;
    PresentationSettings settings;
    WindowMagnifications magnifications;
    SolidSettings solid_settings = default_solid_settings();
    std::array<int, 10> group_list{};
    int solid_mode = 0;
    SolidView* solid = nullptr;   // the view's surface, made by the first switch to solids
    StructureDrag drag;
    // Scale and target handed to every drag step; open() replaces both with the values of the
    // fitted view.
    float drag_reference = 60.0f;
    dyn::disp::Point3 drag_target{};
};

namespace {

const char* const MSG_STOP_FIRST = "現在計算中です。計算を停止した後このコマンド実行してください。";

// The version written into record 82 of a colour file: the one the
// presenters read as current.
constexpr int COLOUR_FILE_VERSION = 996;

}  // namespace

StructureWindow::StructureWindow(Program& p, StatsolveView& view) : p_(p), view_(view), s_(std::make_unique<State>())
{
}

// Defined here because the unique_ptr can only delete State where the type is complete; the header
// merely declares it.
StructureWindow::~StructureWindow() = default;

int StructureWindow::solid_mode() const { return s_->solid_mode; }

void StructureWindow::set_presentation(const PresentationSettings& s)
{
    // Any of these three choices needs member result buffers, so they are requested before the
    // settings that read them take effect.
    if (s.colouring != 0 || s.plastic_hinges != 0 || s.graph_kind != 0)
        p_.run.displays.allocate_member_results(p_.model().member_count);
    s_->settings = s;
    view_.invalidate();
}

void StructureWindow::open()
{
    if (p_.computing()) {
        ui::message_box(MSG_STOP_FIRST, ui::MB_OK, "VARDO");
        return;
    }
    // Memory comes before the slot, so a failed allocation leaves the registry as it was.
    if (!p_.run.displays.allocate_displacements(p_.node_count())) {
        ui::message_box("Sorry! Memory allocation failure.", ui::MB_OK, "VARDO");
        return;
    }
    if (!view_.take_slot(KIND_STRUCTURE)) return;
    const ui::Size size = view_.client_size();
    // Each side falls back on its own: a client area of 800 x 0 is fitted as 800 x 400.
    s_->view = p_.opening_view(size.cx > 0 ? size.cx : 600, size.cy > 0 ? size.cy : 400);
    s_->drag_reference = s_->view.scale;
    s_->drag_target = s_->view.origin;
    // Must follow take_slot(), since slot() is 0 until the window has been registered.
    p_.registry.set_subkind(view_.slot(), 1);
    view_.show_title(window_title_by_kind(TITLE_STRUCTURE));
    view_.show_status(status_text_by_kind(TITLE_STRUCTURE, 0, 0, 0, p_.case_title()));
    view_.invalidate();
}

bool StructureWindow::on_mouse(const ui::MouseEvent& e)
{
    const int kind = p_.registry.kind(view_.slot());
    switch (e.kind) {
    case ui::MouseEvent::left_down:
    case ui::MouseEvent::left_double:
        begin_structure_drag(s_->drag, kind, e.kind == ui::MouseEvent::left_double, e.keys, e.x, e.y);
        return false;
    case ui::MouseEvent::move:
        if (!drag_structure(s_->drag, s_->view, e.x, e.y, s_->drag_reference, s_->drag_target)) return false;
        repaint();
        return false;
    case ui::MouseEvent::left_up:
        if (!s_->drag.dragging) return false;
        // Cleared before the repaint: draw_on() passes step 0 while this flag is set, so the
        // opposite order could leave the undeformed frame on screen after the button is released.
        s_->drag.dragging = false;
        repaint();
        return false;
    case ui::MouseEvent::right_down: break;
    default: return false;
    }
    // Only a right click gets this far. The menu choice returns true to the caller; the other
    // choices try to name what lies under the mouse.
    const RightClick choice = right_click_choice(kind, s_->solid_mode, e.keys);
    if (choice == RightClick::menu) return true;
    const DisplaySnapshot step = p_.snapshot();
    const ui::Size sz = view_.client_size();
    const StructureScene scene = make_scene(step, sz.cx, sz.cy);
    const StructurePick pick = pick_structure(scene, e.x, e.y);
    // Member numbers start at 1, so a smaller value means nothing was hit and the click is dropped
    // without a message.
    if (pick.member < 1) return false;
    const bool node_wanted = choice == RightClick::node;
    {
        // The marked member is painted straight to the window, outside the normal paint cycle. The
        // inner block gives the device context back before the modal message box opens.
        auto dc = view_.get_dc();
        paint_through_bitmap(*dc, [&](Canvas& c) {
            FillStructureBackground(c, scene);
            DrawPickedMember(c, scene, pick.xy, pick.member, pick.node, node_wanted);
        });
    }
    ui::message_box(pick_message(pick, node_wanted), ui::MB_OK);
    return false;
}

void StructureWindow::properties()
{
    if (p_.computing()) {
        ui::message_box(MSG_STOP_FIRST, ui::MB_OK, "VARDO");
        return;
    }
    if (p_.registry.kind(view_.slot()) != KIND_STRUCTURE) return;
    if (s_->solid_mode != 0) {
        solid_properties();
        return;
    }
    PresentationDialog d(presentation_choice(s_->settings, s_->group_list));
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const PresentationOutcome out = apply_presentation(d.choice(), s_->settings, p_.model());
    // Both flags mean failure, not need: true when a buffer was wanted and could not be had. As
    // separate statements, the second allocation is tried even if the first failed. Either failure
    // returns before the dialog's choice is stored, so the old settings stay in force.
    const bool member = out.needs_member && !p_.run.displays.allocate_member_results(p_.model().member_count);
    const bool force = out.needs_force && !p_.run.displays.allocate_nodal_vectors(p_.node_count());
    if (member || force) {
        ui::message_box("Sorry! Memory allocation failure.", ui::MB_OK, "VARDO");
        return;
    }
    s_->settings = out.settings;
    s_->group_list = out.group_list;
    // The solid shows the hinge marks and the member filter the wireframe
    // shows.
    s_->solid_settings = scene_settings(s_->solid_settings, s_->settings);
    view_.invalidate();
    if (s_->solid) s_->solid->update();
}

// The properties of a solid window: dialog 230 on a working copy that the
// window draws from while direct drawing is on.
void StructureWindow::solid_properties()
{
    SolidView* solid = s_->solid;
    SolidSettings& ss = s_->solid_settings;
    MemberDrawDialog d(
        ss.table, ss.member_draw_type, ss.draw_joints,
        [solid] {
            if (solid) solid->repaint();
        },
        section_form());
    // The surface draws from the dialog's working copy only while the dialog runs. The pointer is
    // taken back right after, because the copy dies with the local dialog object.
    if (solid) solid->set_live(&d.work());
    const int answer = ui::asker().dialog(d);
    if (solid) solid->set_live(nullptr);
    // Only OK copies the edited parts into the kept settings. After a cancel they are untouched,
    // and the update below draws from them again, dropping whatever was previewed.
    if (answer == ui::IDOK) {
        copy_draw_colours(d.work(), ss.table);
        ss.draw_joints = d.joints() == 1 ? 1 : 0;
        ss.member_draw_type = d.draw_type();
        ss.table.section_draw_settings = d.work().section_draw_settings;
    }
    if (solid) solid->update();
}

void StructureWindow::magnification()
{
    // These four factors and the redraw interval belong to the program and are bound by reference,
    // so the assignments below change them for the whole program; the remaining factors are this
    // window's own. Index 2 is the displacement factor that the drawing methods read.
    std::array<float, 4>& pm = p_.magnifications();
    const WindowMagnifications& m = s_->magnifications;
    int& interval = p_.startup.redraw_interval_ms;
    MagnificationValues v{m.arrow, m.moment, pm[0], pm[1], pm[2], pm[3], m.circle, m.shear, m.strain, m.stress,
                          interval};
    MagnificationDialog d(v);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    v = d.values();
    pm = {v.acceleration, v.velocity, v.displacement, v.mode};
    interval = v.redraw_interval_ms;
    s_->magnifications = {v.arrow, v.moment, v.circle, v.shear, v.stress, v.strain};
    view_.invalidate();
    if (s_->solid) s_->solid->update();
}

void StructureWindow::load_colours()
{
    if (s_->solid_mode == 0) return;
    // The surface is redrawn only if a file was really loaded; a failed or abandoned load changes
    // nothing on screen.
    if (load_colour_file(s_->solid_settings, p_.case_folder()) && s_->solid) s_->solid->update();
}

void StructureWindow::save_colours()
{
    if (s_->solid_mode == 0) return;
    save_colour_file(s_->solid_settings, p_.case_folder(), COLOUR_FILE_VERSION);
}

void StructureWindow::toggle_solid()
{
    if (p_.registry.kind(view_.slot()) != KIND_STRUCTURE) return;
    s_->solid_mode = s_->solid_mode != 0 ? 0 : 1;
    // Built on the first switch only. Later switches keep the surface and just change its
    // visibility, and properties() keeps its settings in line with the wireframe's.
    if (s_->solid_mode != 0 && !s_->solid) {
        s_->solid_settings = scene_settings(s_->solid_settings, s_->settings);
        SolidInputs in;
        in.model = &p_.model();
        in.settings = &s_->solid_settings;
        in.view = &s_->view;
        in.target = s_->view.origin;
        const float dm = p_.magnifications()[2];
        // A zero or negative factor counts as 1, so the solids are drawn at true displacement
        // scale; the wireframe paths apply the same rule.
        in.displacement_magnification = dm > 0 ? dm : 1.0f;
        in.snapshot = [this] { return p_.snapshot(); };
        in.rules = solid_shape_rules();
        s_->solid = new SolidView(in);
        view_.set_surface(s_->solid);
    }
    if (s_->solid) s_->solid->setVisible(s_->solid_mode != 0);
    view_.invalidate();
}

void StructureWindow::redraw()
{
    if (s_->solid && s_->solid_mode != 0) {
        // The step is truncated to a whole number for the caption, so 12.9 reads as 12. The
        // caption is set before the update so both show the same step.
        s_->solid->set_caption(solid_caption(int(p_.run.DRAWN_STEP_DOUBLE)));
        s_->solid->update();
        return;
    }
    view_.invalidate();
}

StructureScene StructureWindow::make_scene(const DisplaySnapshot& s, int width, int height) const
{
    const std::array<float, 4>& pm = p_.magnifications();
    // Acceleration and velocity factors pass unchanged; only the displacement factor is replaced
    // by 1 when it is not positive.
    return StructureScene{p_.model(), s_->view, width, height, s, s_->settings, s_->magnifications,
                          {pm[0], pm[1], pm[2] > 0 ? pm[2] : 1.0f}, {}};
}

// Before the first chunk and while the view is dragged, the undeformed
// frame alone; otherwise the drawn step with its results.
void StructureWindow::draw_on(Canvas& c, int width, int height)
{
    const float dm = p_.magnifications()[2];
    const StructurePicture picture{p_.model(), s_->view, width, height, s_->settings, p_.run.displays.shown(),
                                   s_->drag.dragging ? 0 : p_.run.DRAWN_STEP, dm > 0 ? dm : 1.0f,
                                   s_->magnifications};
    PaintStructureWindow(c, picture);
}

void StructureWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    paint_through_bitmap(dc, [&](Canvas& c) { draw_on(c, sz.cx, sz.cy); });
}

void StructureWindow::repaint()
{
    if (s_->solid && s_->solid_mode != 0) s_->solid->update();
    else view_.invalidate();
}

ui::Bitmap StructureWindow::printed_picture(int width, int height)
{
    // The solid picture is taken from the surface as it is, so the requested width and height
    // apply to the wireframe only.
    if (s_->solid && s_->solid_mode != 0) return printed_solid_picture(*s_->solid);
    return printed_picture_of(width, height, [&](Canvas& c) { draw_on(c, width, height); });
}

void StructureWindow::print(ui::DC& dc, const ui::Rect& page)
{
    const ui::Size sz = view_.client_size();
    const int width = sz.cx > 0 ? sz.cx : 600, height = sz.cy > 0 ? sz.cy : 400;
    DcCanvas c(dc);
    const PageTexts texts = structure_page_texts(p_.case_title(), print_date());
    // A wireframe is drawn anew on the page by draw_on(), at the window's client size, rather than
    // copied from the screen.
    if (!(s_->solid && s_->solid_mode != 0)) {
        PrintStructurePage(c, page, texts, width, height, [&](Canvas& paper) { draw_on(paper, width, height); });
        return;
    }
    // The solids are a picture of the surface: stretched into the same
    // place, under the same furniture.
    const PrintPageLayout layout = DrawPageFurniture(c, page.left, page.top, page.right, page.bottom, texts, false);
    ui::Bitmap picture = printed_solid_picture(*s_->solid);
    // An empty picture, or an empty fitted rectangle below, ends the job with the page furniture
    // already drawn and no picture inside it.
    if (picture.width() <= 0 || picture.height() <= 0) return;
    const ui::Rect r = fitted_picture(layout.print_area, picture.width(), picture.height());
    if (r.width() <= 0 || r.height() <= 0) return;
    ui::DC source(picture);
    dc.stretch_blt(r.left, r.top, r.width(), r.height(), source, 0, 0, picture.width(), picture.height());
}

}  // namespace statsolve::app
