// modelwork/app/ui/solid/solid_window.cpp, namespace mw
#include "modelwork/app/ui/solid/solid_window.h"

#include <GL/gl.h>

#include "appkit/ui/solid_view.h"
#include "modelwork/store/view_setup.h"

namespace mw {

// Draws the solid scene from the pointers and callbacks in inputs_. A resize stores the aspect and
// refits, which writes the scale into the shared view state; a paint combines that scale with the
// current camera. The viewer's working settings are merged into a local copy for each frame, so
// drawing leaves the view's own settings as they are.
SolidWindow::SolidWindow(SolidWindowInputs inputs, QWidget* parent) : ui::GlView(parent), inputs_(std::move(inputs)) {}

SolidDrawSettings SolidWindow::settings_in_force(const SolidDrawSettings& own, const SolidDrawSettings* live)
{
    SolidDrawSettings s = own;
    if (live) {
        copy_viewer_colours(live->colours, s.colours);
        s.section_draw_scale = live->section_draw_scale;
    }
    return s;
}

SolidFrame SolidWindow::frame_of(const SolidWindowInputs& in, const SolidDrawSettings& settings, const SolidCamera& cam)
{
    SolidFrame f(*in.store);
    f.arb_models = in.arb_models;
    f.centre = cam.rotation_centre;
    // solid_scale changes only at a fit: after a fit at perspective scale 60, a camera at 120
    // doubles this product.
    f.scale = in.state->solid_scale * cam.perspective_scale;
    f.section_scale = settings.section_draw_scale;
    f.rotation = cam.rotation;
    f.member_draw_type = in.state->member_draw_type;
    f.transparent = in.state->solid_transparent;
    f.joint_drawing = in.state->joint_drawing;
    f.linked_display = cam.linked_display;
    // The frame only points at the table, so `settings` must outlive it; gl_paint holds both until
    // the scene is rendered.
    f.shapes = &settings.colours.section_draw_settings;
    f.shows = in.shows;
    return f;
}

void SolidWindow::refit()
{
    if (!inputs_.store || !inputs_.state) return;
    const SolidCamera cam = inputs_.camera ? inputs_.camera() : SolidCamera{};
    float scale = 0.003f;
    // A zero perspective scale would divide by zero below; the fit then uses 0.003.
    if (cam.perspective_scale != 0.0f) {
        const std::array<float, 3> centre{cam.startup_centre[0], cam.startup_centre[1], cam.startup_centre[2]};
        VIEW_EXTENT(scale, *inputs_.store, centre, 1.0f / cam.perspective_scale);
    }
    // One scene unit is the model's largest offset, which would overfill
    // the 40-degree view; the kit's margin keeps it inside, turned any way.
    inputs_.state->solid_scale = appkit::gl_solid_fit(scale, aspect_);
}

void SolidWindow::gl_resize(int width, int height)
{
    // The aspect must be stored first, since refit() reads it.
    aspect_ = appkit::gl_solid_projection(width, height);
    refit();
}

void SolidWindow::gl_paint()
{
    if (!inputs_.store || !inputs_.state) return;
    // Counts only the paints that have a store and a state to draw.
    ++frames_;
    if (inputs_.before_frame) inputs_.before_frame();
    const SolidCamera cam = inputs_.camera ? inputs_.camera() : SolidCamera{};
    const SolidDrawSettings settings = settings_in_force(inputs_.state->settings, live());
    appkit::gl_begin_solid_frame(settings.colours, printing());
    inputs_.state->solid_rotation = cam.rotation;
    const SolidFrame f = frame_of(inputs_, settings, cam);
    appkit::GlSolidEmitter emitter(settings.colours, nullptr);
    const SolidFrameSteps steps{[] { appkit::gl_begin_translucent(); }, [] { appkit::gl_end_translucent(); }};
    render_solid_scene(emitter, f, steps);
    glFlush();
}

}  // namespace mw
