// reportgen/app/logic/frame_view.cpp
#include "reportgen/app/logic/frame_view.h"

#include <algorithm>
#include <cmath>

#include "display/result_values.h"
#include "reportgen/core/members.h"
#include "reportgen/core/response_steps.h"

namespace rg::app {

namespace {

constexpr Point3 EYES[] = {
    {-1000.0f, 0.0f, 0.0f}, {0.0f, -1000.0f, 0.0f}, {0.0f, 0.0f, 1000.0f}, {-1000.0f, -1000.0f, 1000.0f}};

}  // namespace

FigureView make_figure_view(const Point3& screen, const Point3& viewpoint, float scale)
{
    FigureView v;
    v.screen = screen;
    v.view.eye = screen;
    // A viewpoint on the screen position names no direction (perspective
    // data saved without one has both alike) and would draw the frame as a
    // dot: the figures then start from the 45-degree eye of the set-up
    // dialogs (from the first axis eye should that be the screen position).
    v.saved_eye = viewpoint != screen ? viewpoint : (EYES[3] != screen ? EYES[3] : EYES[0]);
    v.eye = v.saved_eye;
    v.start_scale = scale;
    v.view.scale = scale;
    dyn::disp::SET_PROJECTION(v.view.eye, v.eye, v.view.scale, v.view.transform, v.view.angles);
    return v;
}

void set_figure_eye(FigureView& v, int m_nView)
{
    v.eye = m_nView >= 1 && m_nView <= 4 ? EYES[m_nView - 1] : v.saved_eye;
    v.view.eye = v.screen;
    v.view.angles = {0.0f, 0.0f, 0.0f};
    v.view.scale = v.start_scale;
    dyn::disp::SET_PROJECTION(v.view.eye, v.eye, v.view.scale, v.view.transform, v.view.angles);
}

int figure_drag_mode(bool shift, bool ctrl, bool double_click)
{
    if (ctrl) return double_click ? 3 : 1;
    if (shift) return double_click ? 2 : 0;
    return -1;
}

void drag_figure(FigureView& v, int mode, int dx, int dy)
{
    dyn::disp::drag_view(v.view, mode, dx, dy, v.start_scale, v.eye);
}

void SELECT_MODE_FRAME(std::span<int32_t> selection, std::span<const int32_t> codes, const int& member_count,
                       const int& display, const int& line)
{
    const std::size_t n = std::min({selection.size(), codes.size(), std::size_t(std::max(member_count, 0))});
    for (std::size_t m = 0; m < n; ++m) {
        if (display == 0) {
            selection[m] = 1;
            continue;
        }
        int x_grid = 0, y_grid = 0, end_digit = 0, story = 0, kind = 0;
        rg::SPLIT_PACKED_NUMBER_REPORT(codes[m], x_grid, y_grid, end_digit, story, kind);
        selection[m] = (display == 1 ? x_grid : y_grid) == line ? 1 : 0;
    }
}

void PROJECT_POINTS_REPORT(std::span<const float> mode, std::span<const float> nodes, const int& node_count,
                           const dyn::disp::ViewTransform& t, std::span<float> out,
                           const dyn::disp::DrawRect& frame, const float& shift_x, const float& shift_y,
                           std::span<const int32_t>, const int&, std::span<const int32_t>, const float& scale,
                           const Point3& pan, int& flag)
{
    dyn::disp::PROJECT_DISPLACED_NODES(node_count, nodes, mode, scale, 0, t, pan, frame, shift_x, shift_y, out);
    flag = 0;
}

ResponseKind response_kind(int m_nKind)
{
    if (m_nKind == 1) return {2, "vel_d"};
    if (m_nKind == 2) return {1, "disp_d"};
    return {4, "absa_d"};
}

bool node_response_maxima(const dyn::ResultCase& c, int m_nKind, int node_count, int steps,
                          std::vector<float>& maxima)
{
    const std::size_t values = std::size_t(std::max(node_count, 0)) * 3;
    maxima.assign(values, 0.0f);
    const int code = response_kind(m_nKind).code;
    std::vector<float> slot(values, 0.0f);
    int status = 0, held = 1;
    rg::READ_RESPONSE_STEPS_REPORT(c, code, slot, status, 0, node_count, held);
    if (status != 0) return false;
    // A model without nodes (a structure file that could not be read) reads
    // nothing a step: the file would never end the loop of steps.
    const int read_steps = values == 0 ? 0 : steps;
    for (int s = 0; s < read_steps; ++s) {
        status = 1;
        rg::READ_RESPONSE_STEPS_REPORT(c, code, slot, status, 0, node_count, held);
        // The file ended (and closed itself): the maxima are those of the
        // steps it holds.
        if (status == -1) return true;
        // A value that is no number makes its maximum unknown: it stays so,
        // for the figure to name, instead of a largest of the other steps.
        for (std::size_t k = 0; k < values; ++k)
            if (std::isfinite(maxima[k]))
                maxima[k] = std::isfinite(slot[k]) ? std::max(maxima[k], std::fabs(slot[k])) : std::fabs(slot[k]);
    }
    status = -1;
    rg::READ_RESPONSE_STEPS_REPORT(c, code, slot, status, 0, node_count, held);
    return true;
}

std::array<float, 12> max_value_arrow(const Point3& node, int direction, float L)
{
    const float x = node[0], y = node[1], z = node[2], h = L / 5.0f;
    switch (direction) {
    case 0: return {x, y, z, x + L, y, z, x + h, y, z + h, x + h, y, z - h};
    case 1: return {x, y, z, x, y + L, z, x, y + h, z - h, x, y + h, z + h};
    default: return {x, y, z, x, y, z + L, x + h, y, z + h, x - h, y, z + h};
    }
}

float arrow_base_length(std::span<const float> coords, std::span<const float> maxima)
{
    // The largest value a picture can show: one infinity or 3.4e38 of a
    // damaged file would leave every other arrow without length.
    float largest = 0.0f;
    for (float v : maxima)
        if (dyn::disp::showable(v)) largest = std::max(largest, std::fabs(v));
    if (!(largest > 0.0f)) return 0.0f;
    float extent = 0.0f;
    for (std::size_t d = 0; d < 3; ++d) {
        float lo = 0.0f, hi = 0.0f;
        for (std::size_t i = d; i < coords.size(); i += 3) {
            lo = i == d ? coords[i] : std::min(lo, coords[i]);
            hi = i == d ? coords[i] : std::max(hi, coords[i]);
        }
        extent = std::max(extent, hi - lo);
    }
    return 0.2f * extent / largest;
}

float FitPrintFrame(float a, float b, int W, int H, const dyn::disp::DrawRect& page, dyn::disp::DrawRect& frame)
{
    const float fx = W != 0 ? 0.9f * a / float(W) : 1.0f;
    const float fy = H != 0 ? 0.7f * b / float(H) : 1.0f;
    const float f = std::min(fx, fy);
    const float centre = float(page.left + page.right) / 2.0f;
    frame.left = int32_t(centre - float(W) * f / 2.0f);
    frame.right = int32_t(centre + float(W) * f / 2.0f);
    frame.top = int32_t(float(page.top) + 0.1f * b);
    frame.bottom = int32_t(float(frame.top) + float(H) * f);
    return f;
}

const char* frame_figure_title(int page, int m_nKind, int m_nDisplay)
{
    if (page == 10) return m_nKind == 1 ? "最大応答速度" : m_nKind == 2 ? "最大応答変位" : "最大応答加速度";
    return m_nDisplay == 1 ? "モード図 X通り表示" : m_nDisplay == 2 ? "モード図 Y通り表示" : "モード図　全体フレーム";
}

}  // namespace rg::app
