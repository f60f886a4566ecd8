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
};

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
ui::Bitmap printed_solid_picture(SolidView& view);

}  // namespace appkit
