// statview/ui/structure_picture.cpp, namespace statview
#include "statview/ui/structure_picture.h"

#include <algorithm>

#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/solid_view.h"
#include "presenter/frame/print_frame.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "presenter/frame/pictures.h"
#include "presenter/frame/projection.h"
#include "presenter/ui/print_page_frame.h"
#include "statview/frame/pictures.h"
#include "statview/frame/print_pictures.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/ui/page_print.h"
#include "statview/ui/statview_view.h"

namespace statview {

namespace {

// Paints and prints structure windows by gathering the model, the stores and the window's choices
// into a scene, then taking a drawing route by the kind of picture. Screen and paper start from
// the same choices, so they agree on scale, transform and clock. Painting fills the program's
// shared node buffer and hands the positions to the view, and the pick and node marks are placed
// by them, so a paint has to come before a mark. The solid page differs: it prints the picture of
// the view's GL surface. The screenshot helpers at the end reach their pictures by running the
// menu commands.
bool mode_picture(Picture picture) { return picture == Picture::buckling_mode || picture == Picture::solid_mode; }
// A solid load step counts as a load step, so painting, printing and the recorded step treat the
// wire and solid kinds alike.
bool step_picture(Picture picture) { return picture == Picture::load_step || picture == Picture::solid_load_step; }

// The window's view at the clock: the turning option picture, on the
// screen and on paper, stands turned about the vertical by the clock's time.
WindowChoice choice_at_clock(const Program& p, const CDynviewView& v, Picture picture)
{
    WindowChoice w = window_choice(p, v);
    if (picture == Picture::rotating || picture == Picture::option_listing) {
        // The turn goes into a copy of the view, so it does not add up from one call to the next:
        // at clock time 100 the second angle is the stored one plus 1.0, however often the picture
        // was painted before.
        dyn::disp::ViewParameters view = v.view;
        view.angles[1] += 0.01f * p.clock.current_time;
        dyn::disp::SET_PROJECTION(view.eye, view.origin, view.scale, view.transform, view.angles);
        // Only the transform is taken from the turned copy; the origin stays as window_choice set
        // it.
        w.transform = view.transform;
    }
    return w;
}

}  // namespace

void take_case_magnifications(Program& p)
{
    const std::array<float, 4>& f = p.model.display_scales;
    appkit::MagnificationValues& m = p.info.magnification;
    // Entry k of display_scales goes to entry k here, so the two orders must agree. Scales of {0,
    // 0, 50, 0} change the displacement magnification to 50 and leave the other three.
    float* const to[4] = {&m.acceleration, &m.velocity, &m.displacement, &m.mode};
    for (std::size_t k = 0; k < 4; ++k)
        if (f[k] > 0.0f) *to[k] = f[k];
}

WindowChoice window_choice(const Program& p, const CDynviewView& v)
{
    WindowChoice w;
    w.picture_kind = v.picture_kind;
    w.grey_background = p.structure.grey_background;
    w.result_quantity = v.result_quantity;
    w.loaded_steps = v.loaded_steps;
    // This is a pointer into the view, so the choice must not be used after the view is gone.
    w.presentation = &v.presentation;
    const appkit::MagnificationValues& m = p.info.magnification;
    w.displacement_scale = m.displacement;
    w.mode_scale = m.mode;
    w.circle = m.circle;
    w.moment = m.moment;
    w.shear = m.shear;
    w.arrow = m.arrow;
    w.member_selection = v.properties.member_selection;
    w.member_shown = std::span<const std::int32_t>(v.properties.member_shown.data(), v.properties.member_shown.size());
    // The window's member-end switch counts only when the end displacements are loaded too; with
    // either missing this is 0.
    w.curve_members = v.member_end && p.store.end_disp_loaded ? 1 : 0;
    w.member_divisions = p.solid.member_divisions;
    const WindowOptions& o = v.options;
    w.group_colouring = o.member_colour;
    w.group_number = o.group_number;
    w.boundaries = o.boundary;
    w.static_load = o.static_load;
    w.member_axes = o.member_axes;
    w.option_arrow = o.arrow_magnitude;
    w.search_kind = o.search_kind;
    w.search_number = o.search_number;
    w.transform = v.view.transform;
    w.origin = v.view.origin;
    return w;
}

dyn::disp::ViewParameters default_view(const Program& p, int width, int height)
{
    // Each side falls back on its own: a window of 0 by 300 is fitted as 600 by 300.
    return appkit::fitted_view(p.model.model, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 60.0f, width > 0 ? width : 600,
                               height > 0 ? height : 400);
}

void paint_structure(Program& p, CDynviewView& v, ui::DC& dc, Picture picture)
{
    StatScene scene;
    fill_scene(scene, p.model, p.store, choice_at_clock(p, v, picture));
    const ui::Size size = dc.size();
    // The values run left, right, top, bottom, unlike the left, top, right, bottom order
    // DrawPageFurniture takes in draw_page.
    const dynview::FrameRect frame{0, size.cx, 0, size.cy};
    StructurePictures& sp = p.structure;
    // A picture that projects no nodes (a step not loaded) leaves none.
    sp.xy.clear();
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        // Pictures that are neither load steps nor modes fall through to the undeformed structure.
        // The rotating and option pictures are among them and get their turn from the scene's
        // transform, not from a route of their own.
        if (step_picture(picture))
            DrawResponseFrame(c, scene, frame, p.clock.current_step, sp.xy, p.solid.tables);
        else if (mode_picture(picture))
            DrawModeFrame(c, scene, frame, p.store.mode_shape,
                          BucklingModeFactor(p.clock.current_time, scene.view.magnifications[3]), sp.xy);
        else
            DrawUndeformedStructure(c, scene, frame, sp.xy);
    });
    v.shown.step = step_picture(picture) ? p.clock.current_step : 0;
    // Set after the drawing has filled sp.xy, because the marks find their places on the screen by
    // these positions.
    v.shown.xy = sp.xy;
}

void paint_pick_mark(Program& p, CDynviewView& v, int member, int node, int node_flag)
{
    auto dc = v.get_dc();
    if (!dc) return;
    StatScene scene;
    // The clock's turn is not applied here: the mark is placed by v.shown.xy, which was projected
    // with that turn when the picture was painted.
    fill_scene(scene, p.model, p.store, window_choice(p, v));
    const ui::Size size = dc->size();
    appkit::DcCanvas c(*dc);
    DrawPickedItem(c, scene.scene({0, size.cx, 0, size.cy}), v.shown.xy, member, node, node_flag);
}

void paint_node_marks(Program& p, CDynviewView& v)
{
    auto dc = v.get_dc();
    if (!dc) return;
    // The picture is painted again before the marks, so that the marks lie on top of it and
    // circles of nodes no longer in the memory do not stay behind.
    v.on_draw(*dc);
    StatScene scene;
    fill_scene(scene, p.model, p.store, window_choice(p, v));
    const ui::Size size = dc->size();
    appkit::DcCanvas c(*dc);
    const dynview::PickMemory& m = p.node_memory;
    // The count is held between 0 and the size of the array, since a longer span would read past
    // the items.
    const std::size_t count = std::size_t(std::clamp(m.count, 0, int(m.items.size())));
    DrawNodeMarks(c, scene, {0, size.cx, 0, size.cy}, v.shown.xy, std::span<const std::int32_t>(m.items.data(), count));
}

dynview::PrintPageLayout draw_page(const Program& p, appkit::Canvas& c, const ui::Rect& area, bool colour)
{
    const dynview::PrintSettings& ps = p.print;
    const dynview::PageTexts texts = static_page_texts(p);
    dynview::PrintPageLayout layout = dynview::DrawPageFurniture(c, area.left, area.top, area.right, area.bottom, texts,
                                                                 colour);
    // These fields follow the print settings whatever `colour` was, so a caller that passes false
    // still gets the colour switch in the layout.
    layout.colourPrinting = ps.colour_printing;
    layout.printBackgroundColour = ps.background;
    layout.membersLineWidth = ps.members_line_width;
    layout.otherLineWidth = ps.other_line_width;
    return layout;
}

void print_structure(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area, Picture picture)
{
    appkit::DcCanvas c(page);
    // Colour printing is in force on a page of a window that shows colours.
    const bool colour = p.print.colour_printing == 1 && v.presentation.colouring != 0;
    dynview::PrintPageLayout layout = draw_page(p, c, area, colour);

    StatScene scene;
    // The same choice as in paint_structure, so a rotating picture is printed at the angle the
    // clock gives it on the screen.
    fill_scene(scene, p.model, p.store, choice_at_clock(p, v, picture));
    const ui::Size client = v.client_size();
    PrintInputs in;
    // A window without a client size is printed as if it were 600 by 400, the same fallback as in
    // default_view.
    in.client_width = client.cx > 0 ? client.cx : 600;
    in.client_height = client.cy > 0 ? client.cy : 400;
    in.member_list_on = v.properties.member_selection;
    in.member_list = v.properties.member_list;
    const int step = p.clock.current_step;
    // The print forms take the shared buffer, but v.shown is not set here: printing does not
    // change the step the window is recorded as showing.
    StructurePictures& sp = p.structure;
    if (step_picture(picture)) {
        READ_SCONTL_STEP_DETAILS(p.startup.c, in.details, step, p.model.n_result_steps, p.store);
        PrintResponseFrame(c, scene, layout, in, step, sp.xy, p.solid.tables);
    } else if (mode_picture(picture)) {
        PrintModeFrame(c, scene, layout, in, p.store.mode_shape,
                       BucklingModeFactor(p.clock.current_time, scene.view.magnifications[3]), p.store.mode_number,
                       p.store.mode_load_factor, sp.xy);
    } else if (picture == Picture::option_listing || picture == Picture::rotating) {
        // This branch and the load-step branch read in.details; the mode and undeformed pages pass
        // it on as it was constructed.
        READ_SCONTL_DETAILS(p.startup.c, in.details);
        PrintOptionFrame(c, scene, layout, in, sp.xy);
    } else {
        PrintUndeformedStructure(c, scene, layout, in, sp.xy);
    }
}

void print_solid_page(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area)
{
    ui::GlView* surface = v.surface();
    // Tested before draw_page, so a window without a surface puts nothing on the page, not even
    // the furniture.
    if (!surface) return;
    appkit::DcCanvas c(page);
    // The solids are in colour on paper whatever the pens are.
    dynview::PrintPageLayout layout = draw_page(p, c, area, p.print.colour_printing == 1);
    std::string title;
    // Other subkinds keep the empty title.
    if (v.subkind() == SUB_LOAD_STEP) title = "Displacements of Structure";
    else if (v.subkind() == SUB_BUCKLING_MODE) title = BucklingModeTitle(p.store.mode_number, p.store.mode_load_factor);
    // The picture of the surface, fitted as the wireframe pages fit the
    // window into the frame below the head and title.
    ui::Bitmap picture = appkit::printed_solid_picture(*surface);
    const int w = picture.width(), h = picture.height();
    // The furniture is already on the page by now, so an empty picture leaves a page with
    // furniture alone.
    if (w <= 0 || h <= 0) return;
    dynview::FrameRect frame{};
    // Sets `frame` from the picture's width and height, so the frame must not be read before this
    // call.
    write_text_block(c, layout, title, {}, {}, w, h, frame);
    if (frame.right <= frame.left || frame.bottom <= frame.top) return;
    // In colour the frame's ground and border lie under and around the
    // picture; in black and white its outline is drawn over the picture's
    // edge.
    const bool colour = layout.printInColour != 0;
    if (colour) dynview::DrawPrintFrame(c, layout, frame);
    ui::DC source(picture);
    // Scales the whole picture into the frame: 640 by 480 pixels in a frame of 1280 by 960 are
    // doubled each way. The canvas `c` draws on this same page, so the order of the calls decides
    // what lies on top.
    page.stretch_blt(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, source, 0, 0, w, h);
    if (!colour) dynview::DrawPrintFrame(c, layout, frame);
}

namespace {

// A structure window of the pushover's displacements at load step `step`
// (0: the last).
CDynviewView* structure_at(Program& p, int step)
{
    CDynviewView* v = open_new_window(p);
    if (!v) return nullptr;
    v->resize(640, 480);
    // The command loads the displacements and sets loaded_steps, so the last step can be worked
    // out only after it.
    v->commands().run(ID_STRUCTURE_WINDOW);
    const int last = std::max(v->loaded_steps, 1);
    // The clock belongs to the program and may stand anywhere, so it is set back to 0 before the
    // forward steps are counted out.
    p.clock.current_step = 0;
    p.clock.current_time = 0.0f;
    // With 20 steps loaded, a `step` of 5 gives 5 forward steps, 30 gives 20, and 0 gives 20.
    const int to = step > 0 ? std::min(step, last) : last;
    for (int k = 0; k < to; ++k) v->commands().run(ID_STEP_FORWARD);
    v->invalidate();
    return v;
}

// The window of buckling mode 1 a quarter swing on, moved there by One
// forward step as a user does.
CDynviewView* buckling_mode(Program& p)
{
    CDynviewView* v = open_new_window(p);
    if (!v) return nullptr;
    v->resize(640, 480);
    {
        // The mode dialog is modal and would wait for a user. The scripted answer accepts it
        // unchanged, which keeps the view's present mode number, and the block ends the script's
        // life after this one command.
        ui::ScriptedAsker answers;
        answers.answer_dialog([](ui::Dialog&) { return ui::IDOK; });
        v->commands().run(ID_BUCKLING_MODE_WINDOW);
    }
    p.clock.current_step = 0;
    p.clock.current_time = 0.0f;
    for (int k = 0; k < 16; ++k) v->commands().run(ID_STEP_FORWARD);   // sin(1.6) = 0.9996
    v->invalidate();
    return v;
}

bool has_buckling_modes(const Program& p) { return p.startup.c.files.input_flag(KIND_MODE_S) == 1; }

}  // namespace

void add_picture_screenshots(Program& p, CMainFrame&)
{
    namespace shot = ui::screenshot;
    // A case with buckling modes registers only its two mode pictures and returns before the
    // load-step ones.
    if (has_buckling_modes(p)) {
        // The scenarios hold `p` by reference, so it must outlive them.
        shot::add("buckling-mode", [&p] { return static_cast<QWidget*>(buckling_mode(p)); });
        shot::add("buckling-mode-page", [&p] {
            CDynviewView* v = buckling_mode(p);
            // A window that could not be opened gives null instead of a page.
            return v ? shot::printed_page(*v) : nullptr;
        });
        return;
    }
    shot::add("structure-first-step", [&p] { return static_cast<QWidget*>(structure_at(p, 1)); });
    shot::add("structure-last-step", [&p] { return static_cast<QWidget*>(structure_at(p, 0)); });
    shot::add("structure-page", [&p] {
        CDynviewView* v = structure_at(p, 0);
        return v ? shot::printed_page(*v) : nullptr;
    });
}

}  // namespace statview
