// statview/ui/structure_picture.cpp, namespace statview
#include "statview/ui/structure_picture.h"

#include <algorithm>

#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "appkit/ui/print_picture.h"
#include "statview/ui/dynview_view.h"

namespace statview {

namespace {

// The node values of load step `step` (1-based) of a [step][node][3] array;
// empty when the array does not hold the step.
std::vector<float> step_values(const std::vector<float>& array, int step, int nodes)
{
    const std::size_t size = step_array_size(1, nodes, NODE_VALUES);
    if (step < 1 || size == 0 || std::size_t(step) * size > array.size()) return {};
    const auto first = array.begin() + std::ptrdiff_t(std::size_t(step - 1) * size);
    return std::vector<float>(first, first + std::ptrdiff_t(size));
}

}  // namespace

dyn::disp::ViewParameters default_view(const Program& p, int width, int height)
{
    return appkit::fitted_view(p.model.model, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 60.0f, width > 0 ? width : 600,
                               height > 0 ? height : 400);
}

namespace {

// The scene of a structure picture of width x height at the clock's step.
template <class Draw>
void with_scene(Program& p, CDynviewView& v, ui::Size size, Picture picture, Draw&& draw)
{
    dyn::disp::ViewParameters view = v.view;
    if (picture == Picture::rotating) {
        // The clock's time turns the picture about the vertical.
        view.angles[1] += 0.01f * p.clock.current_time;
        dyn::disp::SET_PROJECTION(view.eye, view.origin, view.scale, view.transform, view.angles);
    }
    appkit::DisplaySnapshot step;
    const int nodes = p.model.model.node_count;
    if (picture == Picture::load_step || picture == Picture::solid_load_step) {
        step.node = step_values(p.store.step_disp, p.clock.current_step, nodes);
        step.node_on = !step.node.empty();
    } else if (picture == Picture::buckling_mode || picture == Picture::solid_mode) {
        if (p.store.mode_shape.size() >= step_array_size(1, nodes, NODE_VALUES)) {
            step.node = p.store.mode_shape;
            step.node_on = true;
        }
    }
    step.drawn_step = p.clock.current_step;
    step.drawn_time = p.clock.current_time;
    step.analysis_time = p.clock.current_time;
    const appkit::StructureScene scene{p.model.model, view, size.cx, size.cy, step, v.presentation, {}, {1, 1, 1}, {}};
    draw([&](appkit::Canvas& c) {
        if (step.node_on) appkit::DrawStructureWireframe(c, scene);
        else appkit::PaintStructureWindowBuffered(c, scene);
    });
}

}  // namespace

void paint_structure(Program& p, CDynviewView& v, ui::DC& dc, Picture picture)
{
    with_scene(p, v, dc.size(), picture, [&](const auto& paint) { appkit::paint_through_bitmap(dc, paint); });
}

void print_structure(Program& p, CDynviewView& v, ui::DC& page, const ui::Rect& area, Picture picture)
{
    // The window's picture at its client size, made for paper (dark on
    // white) and laid on the page.
    const ui::Size size = v.client_size();
    with_scene(p, v, size, picture, [&](const auto& paint) {
        ui::Bitmap bitmap = appkit::printed_picture_of(size.cx, size.cy, paint);
        appkit::print_picture(page, area, bitmap);
    });
}

}  // namespace statview
