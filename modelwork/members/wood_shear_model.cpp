// modelwork/members/wood_shear_model.cpp
#include "modelwork/members/wood_shear_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mw {

namespace {

std::string g_text(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

bool wood_panel_skeleton(const WoodPanelInput& in, WoodPanelSkeleton& out)
{
    if (in.w == 0.0 || in.h == 0.0) return false;
    const double board = in.ck * in.p3, nail = in.p8 * in.p10;
    if (!(board > 0.0) || !(nail > 0.0) || in.p4 == 0.0) return false;
    const double root = 2.0 * (in.p8 * in.p5 * in.p10 + in.p4 * board) / ((board + nail) * in.p4) - 1.0;
    if (!(root >= 0.0)) return false;
    WoodPanelSkeleton s;
    const double a = in.w * in.h;
    s.gs = 1.0 / (1.0 / board + 1.0 / nail);
    s.k = a * s.gs / (in.h * in.h);
    s.r = std::sqrt(root);
    s.q1 = std::min({a * s.gs / (150.0 * in.h), a * in.cq * in.p6 / in.h, 0.2 * s.r * a * in.cxy * in.cq * in.p6 / in.h});
    const auto& f = in.factors;
    const double values[8] = {s.k, f[0] * s.k, f[1] * s.k, f[2] * s.k, f[3] * s.k, s.q1, f[4] * s.q1, f[5] * s.q1};
    for (int c = 0; c < 8; ++c) s.cells[std::size_t(c + 2)] = g_text(values[c]);
    s.cells[10] = s.cells[11] = s.cells[12] = "0";
    s.cells[13] = s.cells[14] = g_text(double(f[5]) * s.q1);
    out = s;
    return true;
}

}  // namespace mw
