// appkit/logic/wireframe.cpp, namespace appkit
#include "appkit/logic/wireframe.h"

#include <algorithm>
#include <cmath>

namespace appkit {

// The eye and target are taken as given, and the projection is made once eye and scale are set.
// The origin keeps its default here; box_fitted_view sets it on the view it gets back.
dyn::disp::ViewParameters opening_view(const std::array<float, 3>& eye, const std::array<float, 3>& target,
                                  float scale)
{
    dyn::disp::ViewParameters v;
    v.eye = {eye[0], eye[1], eye[2]};
    v.angles = {0.0f, 0.0f, 0.0f};
    // The test is also false for a NaN, so zero, negative and NaN scales all open at 60.
    v.scale = scale > 0.0f ? scale : 60.0f;
    const dyn::disp::Point3 t{target[0], target[1], target[2]};
    dyn::disp::SET_PROJECTION(v.eye, t, v.scale, v.transform, v.angles);
    return v;
}

dyn::disp::ViewParameters fitted_view(const dyn::disp::DisplayModel& model, const std::array<float, 3>& eye,
                                 const std::array<float, 3>& target, float scale, int width, int height)
{
    // The comparison is exact: any difference between eye and target counts as a named view and
    // goes unfitted.
    if (eye != target) return opening_view(eye, target, scale);
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    if (n <= 0 || model.node_xyz.rows() != 3) return opening_view(eye, target, scale);
    // The box of the nodes: its centre goes to the window centre, whatever
    // corner of the model the coordinates start from.
    std::array<float, 3> low{}, high{};
    // The box starts from node 1, not from zeros, which would stretch it to the coordinate origin
    // for a model lying far from it. This needs n to be at least 1, as checked above.
    for (int d = 1; d <= 3; ++d) low[d - 1] = high[d - 1] = model.node_xyz(d, 1);
    for (int k = 2; k <= n; ++k)
        for (int d = 1; d <= 3; ++d) {
            low[d - 1] = std::min(low[d - 1], model.node_xyz(d, k));
            high[d - 1] = std::max(high[d - 1], model.node_xyz(d, k));
        }
    return box_fitted_view(low, high, eye, target, scale, width, height);
}

dyn::disp::ViewParameters box_fitted_view(const std::array<float, 3>& low, const std::array<float, 3>& high,
                                     const std::array<float, 3>& eye, const std::array<float, 3>& target,
                                     float scale, int width, int height)
{
    // Tested here again because callers may come with a box of their own, not through fitted_view.
    if (eye != target) return opening_view(eye, target, scale);
    std::array<float, 3> centre{};
    float reach = 0.0f;
    for (int d = 0; d < 3; ++d) {
        centre[d] = 0.5f * (low[d] + high[d]);
        reach = std::max(reach, 0.5f * (high[d] - low[d]));
    }
    // A single point has no size, and the fit below would divide by zero.
    if (!(reach > 0.0f)) return opening_view(eye, target, scale);
    // Pixels per model unit are about the scale while the eye is far
    // compared with the model; the box's half diagonal is at most sqrt(3)
    // reaches, kept inside 0.45 of the smaller window side.
    const float far = 20.0f * reach;
    const std::array<float, 3> oblique{centre[0] + 0.6f * far, centre[1] + 0.7f * far, centre[2] + 0.4f * far};
    // A box of 30 x 30 x 300 has a reach of 150; in 200 x 200 pixels the scale is 90 / 259.8,
    // about 0.346. A window without size counts as 1 pixel, which keeps the scale positive so that
    // opening_view does not replace it by 60.
    const float fit = 0.45f * float(std::max(1, std::min(width, height))) / (1.7320508f * reach);
    dyn::disp::ViewParameters v = opening_view(oblique, centre, fit);
    v.origin = {centre[0], centre[1], centre[2]};
    return v;
}

void start_window_fit(WindowFit& fit, int width, int height)
{
    fit.following = true;
    // A window without size records 0, and follow_window_size then adopts the first real size
    // without rescaling.
    fit.side = std::max(0, std::min(width, height));
}

bool follow_window_size(WindowFit& fit, dyn::disp::ViewParameters& view, const dyn::disp::Point3& target,
                        int width, int height)
{
    const int side = std::min(width, height);
    // A side of 0 leaves the recorded side alone, so a window that shrinks to nothing and comes
    // back keeps its scale.
    if (!fit.following || side <= 0) return false;
    if (fit.side <= 0 || side == fit.side) {
        fit.side = side;
        return false;
    }
    // From a side of 200 to 300, a scale of 0.346 becomes 0.519.
    const float scale = view.scale * float(side) / float(fit.side);
    fit.side = side;
    // A scale the projection takes: positive and finite.
    if (!(scale > 1.0e-6f) || !std::isfinite(scale)) return false;
    view.scale = scale;
    dyn::disp::SET_PROJECTION(view.eye, target, view.scale, view.transform, view.angles);
    return true;
}

void note_view_drag(WindowFit& fit, float scale_before, const dyn::disp::ViewParameters& view)
{
    // A drag that only turns the view leaves the scale exactly equal, so following goes on.
    if (view.scale != scale_before) fit.following = false;
}

std::vector<Segment> wireframe_segments(const dyn::disp::DisplayModel& model, const dyn::disp::ViewParameters& view,
                                        int width, int height, std::span<const float> displacements,
                                        float magnification, int direction)
{
    const int n = model.node_count;
    std::vector<Segment> out;
    // The span below reads 3 * n floats in one run from node 1, so a model with fewer columns than
    // nodes gives no segments at all.
    if (n <= 0 || model.node_xyz.rows() != 3 || int(model.node_xyz.cols()) < n) return out;
    std::span<const float> xyz(&model.node_xyz(1, 1), 3 * std::size_t(n));
    std::vector<float> pixels(2 * std::size_t(n), 0.0f);
    const dyn::disp::DrawRect rect{0, width, 0, height};
    // Displacements too short for every node, an empty span included, draw the undeformed frame.
    if (displacements.size() >= 3 * std::size_t(n))
        dyn::disp::PROJECT_DISPLACED_NODES(n, xyz, displacements, magnification, direction, view.transform,
                                      view.origin, rect, 0.0f, 0.0f, pixels);
    else
        dyn::disp::PROJECT_NODES_RECT(n, xyz, view.transform, view.origin, rect, 0.0f, 0.0f, pixels);
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    for (int m = 1; m <= members; ++m) {
        const int i = model.member_nodes(1, m), j = model.member_nodes(2, m);
        // A member with a node number outside 1..n is left out, so a segment's place in the result
        // can differ from its member number.
        if (i < 1 || i > n || j < 1 || j > n) continue;
        // Each node has two pixel values: node 3 has its x at index 4 and its y at index 5.
        out.push_back({m, pixels[2 * (i - 1)], pixels[2 * (i - 1) + 1], pixels[2 * (j - 1)],
                       pixels[2 * (j - 1) + 1]});
    }
    return out;
}

}  // namespace appkit
