// appkit/ui/solid_view.h, namespace appkit
// The OpenGL picture of a structure window in solid mode: a camera fixed at
// (0, -2, 0) looking at the origin with z up, one light fixed in eye
// coordinates, the opaque members and joints, then the translucent walls and
// floors blended over them. Every point is computed on the processor
// (logic/solid_scene.h) in the eye-near frame of the view's rotation.
//
// The window is the structure window's surface (ui::View::set_surface):
// the mouse goes through to the view, whose drags change the view
// parameters this window reads at each paint. On paper (printing()) the
// ground is white.
//
// The window keeps one OpenGL context for its life; a new client size
// only sets the projection and the model's fit again. The fit puts the
// whole model inside the window, whichever way it is turned.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "appkit/logic/solid_scene.h"
#include "platform/ui/dc.h"
#include "platform/ui/glview.h"

class QLabel;

namespace appkit {

// What the window reads at each paint; the pointers outlive the window.
struct SolidInputs {
    const dyn::disp::DisplayModel* model = nullptr;
    const SolidSettings* settings = nullptr;
    const dyn::disp::ViewParameters* view = nullptr;
    dyn::disp::Point3 target{};
    float displacement_magnification = 1.0f;
    // The drawn step (a copy taken under the buffers' lock).
    std::function<DisplaySnapshot()> snapshot;
    // The member drawing dialog's working table while it draws live.
    const dyn::disp::SolidColourTable* live = nullptr;
    // The program's rules for a member's solid beyond its fibre section.
    SolidShapeRules rules{};
};

// The emitter of the solid windows: immediate-mode polygons with one normal
// each, in the materials of `table` (or, while the member drawing dialog
// draws live, of its working `live` table).
class GlSolidEmitter : public SolidEmitter {
public:
    GlSolidEmitter(const dyn::disp::SolidColourTable& table, const dyn::disp::SolidColourTable* live);
    void material(int index) override;
    void face(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v) override;
    void strip(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v) override;
    void thick_line(const dyn::disp::Point3& a, const dyn::disp::Point3& b) override;
    void sphere(const dyn::disp::Point3& c, float r) override;

private:
    const dyn::disp::SolidColourTable& table_;
    const dyn::disp::SolidColourTable* live_;
    bool glut_;
};

// The steps every solid window takes with its context current: the
// 40-degree projection of a new client size (its aspect returned); the
// ground (white on paper), light 0 and the fixed camera of a frame; the
// blending of the translucent pass and its end.
double gl_solid_projection(int width, int height);
void gl_begin_solid_frame(const dyn::disp::SolidColourTable& colours, bool printing);
void gl_begin_translucent();
void gl_end_translucent();

// The scale that keeps a model of fit scale `fit` inside a window of
// `aspect`: the extent of +-1 about the target would overfill the 40-degree
// view from a distance of 2 (+-0.73 at the target); turned any way, a box
// of +-0.4 stays inside the smaller side.
inline float gl_solid_fit(float fit, double aspect) { return fit * 0.4f * float(aspect < 1.0 ? aspect : 1.0); }

class SolidView : public ui::GlView {
public:
    explicit SolidView(SolidInputs inputs, QWidget* parent = nullptr);

    void gl_init() override;
    void gl_resize(int width, int height) override;
    void gl_paint() override;

    void set_live(const dyn::disp::SolidColourTable* live) { inputs_.live = live; }
    // The text at (10, 10) over the picture (the time of the drawn step
    // after a redraw); empty hides it.
    void set_caption(std::string_view cp932);
    std::string_view caption() const { return caption_text_; }
    double aspect() const { return aspect_; }
    float fit_scale() const { return fit_scale_; }
    int resizes() const { return resizes_; }

private:
    SolidInputs inputs_;
    double aspect_ = 1.0;
    float fit_scale_ = 0.003f;
    int resizes_ = 0;
    QLabel* caption_ = nullptr;
    std::string caption_text_;
};

// The window's picture for paper: the solids drawn on a white ground,
// every other pixel through the print palette, as the wireframe's pens go,
// so that what is too light to read on paper comes out darker in its own
// hue.
ui::Bitmap printed_solid_picture(ui::GlView& view);

}  // namespace appkit
