// modelwork/app/ui/solid/solid_window.h, namespace mw
// The solid picture of a perspective window: the OpenGL surface that the
// view object puts over its client area while its solid display is on
// (command 32891). A frame is the kit's camera at (0, -2, 0) looking at
// the origin with z up, light 0 fixed in eye coordinates, then the passes
// of modelwork/solid/solid_passes.h with every point placed on the
// processor.
//
// How the view object uses it:
//   SolidWindowInputs in;                 // pointers outlive the window
//   in.store = &Store; in.state = &solid_state; in.camera = [&] { ... };
//   auto* w = new SolidWindow(in); view->set_surface(w);
//   w->refit();  w->update();             // after a paint that refits
// The fit puts the largest offset of the grid nodes (or else the nodes)
// from the start-up rotation centre at one scene unit, less the kit's
// margin for the window's aspect (appkit::gl_solid_fit), at each resize and
// each refit(); between fits a change of the perspective scale scales the
// picture by its ratio. While the member viewer is open, set_live() hands
// the window the source of the viewer's working settings.
// On paper: appkit::printed_solid_picture(window) (appkit/ui/solid_view.h).
#pragma once

#include <functional>

#include "display/geometry_types.h"
#include "modelwork/solid/solid_passes.h"
#include "modelwork/solid/solid_settings.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/glview.h"

namespace mw {

// The perspective parameters of the view at a paint.
struct SolidCamera {
    dyn::disp::Point3 rotation_centre{};    // RotationCentre
    dyn::disp::Point3 startup_centre{};     // the centre the fit measures from
    float perspective_scale = 60.0f;        // PerspectiveScale
    dyn::disp::RowMatrix rotation{};        // VIEW_ROTATION_GL of the view
    bool linked_display = false;            // LinkedDisplay, the marks already set
};

struct SolidWindowInputs {
    const ModelStore* store = nullptr;
    SolidViewState* state = nullptr;
    const AnyModelTable* arb_models = nullptr;   // "Scom_M"; null: none
    std::function<SolidCamera()> camera;
    std::function<bool(int)> shows;         // the member selection; empty: all
    // Run at the start of every frame, before the camera is read: where the
    // linked display is on, the view marks the members of the linked
    // storey or frame here.
    std::function<void()> before_frame;
};

class SolidWindow : public ui::GlView {
public:
    explicit SolidWindow(SolidWindowInputs inputs, QWidget* parent = nullptr);

    void gl_resize(int width, int height) override;
    void gl_paint() override;

    // The fit of the model (the view's paint and every resize).
    void refit();
    // Where the member viewer's working settings come from while it is
    // open: asked at every frame, null (or no source) draws the view's own,
    // so a viewer that stops drawing directly stops showing its copy.
    void set_live(std::function<const SolidDrawSettings*()> source) { live_ = std::move(source); }
    const SolidDrawSettings* live() const { return live_ ? live_() : nullptr; }
    double aspect() const { return aspect_; }
    int frames() const { return frames_; }

    // The settings a frame draws with: the view's, with the light,
    // background, slots 1..15 and section scale of `live` when it is given.
    static SolidDrawSettings settings_in_force(const SolidDrawSettings& own, const SolidDrawSettings* live);
    // The frame of the passes for the view's state and camera.
    static SolidFrame frame_of(const SolidWindowInputs& in, const SolidDrawSettings& settings, const SolidCamera& cam);

private:
    SolidWindowInputs inputs_;
    std::function<const SolidDrawSettings*()> live_;
    double aspect_ = 1.0;
    int frames_ = 0;
};

}  // namespace mw
