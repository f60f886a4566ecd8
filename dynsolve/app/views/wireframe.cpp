// dynsolve/app/views/wireframe.cpp, namespace dyn::app
#include "dynsolve/app/views/wireframe.h"

#include <algorithm>
#include <cmath>

namespace dyn::app {

// Turns an eye, a target and a scale into a projection, and the model's members into line segments
// in pixels. fitted_view decides between the case's own view and one computed from the model's
// extent, and both ways end in opening_view; wireframe_segments applies such a view to the nodes
// and joins them member by member. The functions keep no state between calls.
disp::ViewParameters opening_view(const std::array<float, 3>& eye, const std::array<float, 3>& target,
                                  float scale)
{
    disp::ViewParameters v;
    v.eye = {eye[0], eye[1], eye[2]};
    v.angles = {0.0f, 0.0f, 0.0f};
    v.scale = scale > 0.0f ? scale : 60.0f;
    const disp::Point3 t{target[0], target[1], target[2]};
    disp::SET_PROJECTION(v.eye, t, v.scale, v.transform, v.angles);
    return v;
}

disp::ViewParameters fitted_view(const disp::DisplayModel& model, const std::array<float, 3>& eye,
                                 const std::array<float, 3>& target, float scale, int width, int height)
{
    if (eye != target) return opening_view(eye, target, scale);
    float reach = 0.0f;
    for (int k = 1; k <= model.node_count && int(model.node_xyz.cols()) >= k; ++k)
        for (int d = 1; d <= 3; ++d) reach = std::max(reach, std::abs(model.node_xyz(d, k) - target[d - 1]));
    // A model without extent would give a zero divisor for the scale below.
    if (reach <= 0.0f) return opening_view(eye, target, scale);
    // Pixels per model unit are about the scale while the eye is far
    // compared with the model.
    const float far = 20.0f * reach;
    const std::array<float, 3> oblique{target[0] + 0.6f * far, target[1] + 0.7f * far, target[2] + 0.4f * far};
    // With a reach of 10 in a 600 x 400 window the scale is 0.4 * 400 / 10 = 16, so a node 10
    // units from the target appears at most about 160 pixels away from it.
    const float fit = 0.4f * float(std::max(1, std::min(width, height))) / reach;
    return opening_view(oblique, target, fit);
}

std::vector<Segment> wireframe_segments(const disp::DisplayModel& model, const disp::ViewParameters& view,
                                        int width, int height, std::span<const float> displacements,
                                        float magnification, int direction)
{
    const int n = model.node_count;
    std::vector<Segment> out;
    if (n <= 0 || model.node_xyz.rows() != 3 || int(model.node_xyz.cols()) < n) return out;
    // The span takes the coordinates as one run of three values per node, hence the demand for
    // three rows above.
    std::span<const float> xyz(&model.node_xyz(1, 1), 3 * std::size_t(n));
    std::vector<float> pixels(2 * std::size_t(n), 0.0f);
    const disp::DrawRect rect{0, width, 0, height};
    if (displacements.size() >= 3 * std::size_t(n))
        disp::PROJECT_DISPLACED_NODES(n, xyz, displacements, magnification, direction, view.transform,
                                      view.origin, rect, 0.0f, 0.0f, pixels);
    else
        disp::PROJECT_NODES_RECT(n, xyz, view.transform, view.origin, rect, 0.0f, 0.0f, pixels);
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    for (int m = 1; m <= members; ++m) {
        const int i = model.member_nodes(1, m), j = model.member_nodes(2, m);
        // Node numbers count from 1, node 3 lying at pixels[4] and pixels[5]. A member with an end
        // outside the model is left out; m keeps the other segments tied to their members.
        if (i < 1 || i > n || j < 1 || j > n) continue;
        out.push_back({m, pixels[2 * (i - 1)], pixels[2 * (i - 1) + 1], pixels[2 * (j - 1)],
                       pixels[2 * (j - 1) + 1]});
    }
    return out;
}

}  // namespace dyn::app
