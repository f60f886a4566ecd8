// reportgen/app/ui/qdelta_page.cpp
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "reportgen/app/logic/qdelta_report.h"
#include "reportgen/app/ui/page_frame.h"
#include "reportgen/app/ui/qdelta_dialog.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/core/story.h"

namespace rg::app {

namespace {

// The format must take exactly one floating-point value; text beyond 63 characters is cut.
std::string format(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// A page coordinate of a curve point, truncated; a point scaled beyond any
// page (a chosen axis maximum near 0) stays far off it instead of
// overflowing.
int page_coordinate(float v)
{
    // NaN has to be caught before the clamp, which would hand it through, and converting NaN to
    // int is undefined. Infinities are handled by the clamp, whose bounds fit an int.
    if (std::isnan(v)) return 0;
    return int(std::clamp(v, -1.0e8f, 1.0e8f));
}

std::string qdelta_title(const QDeltaPage& t)
{
    if (t.per_line != 1) return "Ｑ－δ図（静的）  全フレーム";
    const std::vector<std::string>& names = t.direction == 1 ? t.y_line_names : t.x_line_names;
    const std::string name = t.line >= 1 && t.line <= int(names.size()) ? names[std::size_t(t.line - 1)] : "";
    return "Ｑ－δ図（静的） : " + name + "  フレーム";
}

}  // namespace

// The returned drawer holds c and t by reference, so both must stay alive and in place until the
// page has been painted.
std::vector<SheetDrawer> DrawQDeltaFigure(const ReportCase& c, const QDeltaPage& t)
{
    return {[&c, &t](ReportPainter& p) {
        const QDeltaTable& q = t.curves;
        const int n = int(q.stories.size()), N = q.steps;
        constexpr int x0 = 2000, yT = 5000;
        float Xmax = qdelta_axis_delta(q.d_max_all), Ymax = qdelta_axis_q(q.q_max_all);
        if (t.axis_max_x != 0.0) Xmax = float(t.axis_max_x);
        if (t.axis_max_y != 0.0) Ymax = float(t.axis_max_y);
        // A negative shear anywhere puts the origin at the centre of the box.
        int negative = 0;
        rg::ANY_NEGATIVE(negative, n, N, q.m_shear);
        // Only the shear decides. With no negative shear a negative δ is still drawn, to the left
        // of the Q axis.
        const bool four = negative != 0;
        // W and H measure one quadrant, ox is the origin's offset from the left edge. Page y runs
        // negative downwards, so with four quadrants the origin lies at x = 2000 + 3500 = 5500, y
        // = -(5000 + 2500) = -7500; with one it is the lower left corner (2000, -10000).
        const int W = four ? 3500 : 8000, H = four ? 2500 : 5000, ox = four ? 3500 : 0, yl = four ? 5012 : 5000;
        // Page units per cm and per kN: in one quadrant Ymax = 2000 gives sy = 5000 / 2000 = 2.5.
        const float sx = float(W) / Xmax, sy = float(H) / Ymax;

        DrawPageTitle(p, c, qdelta_title(t));
        p.line(x0, -yT, x0 + W, -yT);
        DrawPageHeader(p, c, t.direction, t.comment, -1);
        p.select_report_font(2);
        p.set_align(ui::TA_CENTER | ui::TA_TOP);
        p.text(x0 + ox, -(yT - 500), "(kN)");
        p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
        // -(yT + H) is the height of the δ axis in both layouts: the box's bottom edge or its
        // middle.
        p.text(x0 + ox + W + 120, -(yT + H), "(cm)");

        if (!four) {
            for (const float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const int y = -int(float(yT) + f * float(H)), x = int(float(x0) + f * float(W));
                p.line(x0, y, x0 + W, y);
                p.line(x, -yT, x, -(yT + H));
            }
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            // Labels run down from the maximum: for Ymax = 2000 they read 2000, 1500, 1000, 500.
            // The zero is written apart, once for both axes.
            for (int k = 0; k < 4; ++k)
                p.text(x0 - 120, -(yT + k * H / 4), format("%10.0f", double(Ymax * float(4 - k) / 4.0f)));
            p.text(x0 - 120, -(yT + H), "0");
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            for (int k = 1; k <= 4; ++k)
                p.text(x0 + k * W / 4, -(yT + H + 120), format("%6.1f", double(Xmax * float(k) / 4.0f)));
        } else {
            // The box is 2W by 2H here, so quarter steps of a quadrant need nine lines each way; k
            // = 4 gives the two axes.
            for (int k = 0; k <= 8; ++k) {
                p.line(x0, -(yT + k * H / 4), x0 + 2 * W, -(yT + k * H / 4));
                p.line(x0 + k * W / 4, -yT, x0 + k * W / 4, -(yT + 2 * H));
            }
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            for (int k = 0; k < 4; ++k) {
                const float v = Ymax * float(4 - k) / 4.0f;
                p.text(x0 + ox - 120, -(yl + k * H / 4), format("%10.0f", double(v)));
                // Mirrors the label above about the δ axis: k = 0 puts -Ymax at the bottom edge, k
                // = 3 puts -Ymax / 4 just below the origin.
                p.text(x0 + ox - 120, -(yl + 2 * H - k * H / 4), format("%10.0f", double(-v)));
            }
            p.text(x0 + ox - 120, -(yl + H), "0");
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            for (int k = 1; k <= 4; ++k) {
                const float v = Xmax * float(k) / 4.0f;
                p.text(x0 + ox + k * W / 4, -(yT + H + 120), format("%6.1f", double(v)));
                p.text(x0 + ox - k * W / 4, -(yT + H + 120), format("%6.1f", double(-v)));
            }
        }

        // Each curve its own pen style, each style a little wider than its
        // last; nothing clips a curve to the box.
        static constexpr ui::PenStyle STYLES[] = {ui::PenStyle::solid, ui::PenStyle::dash, ui::PenStyle::dot,
                                                  ui::PenStyle::dash_dot, ui::PenStyle::dash_dot_dot};
        // Kept because the curve pens replace it; it is selected again after the last curve.
        const ui::Pen grid = p.dc().pen();
        for (int r = 0; r < n; ++r) {
            const QDeltaCurvePen cp = qdelta_curve_pen(r);
            p.dc().select(ui::Pen{STYLES[cp.style], p.mapping().length(cp.width), ui::rgb(0, 0, 0)});
            int px = 0, py = 0;
            for (int k = 0; k < N; ++k) {
                const int x = page_coordinate(float(x0 + ox) + q.delta(r, k) * sx);
                // Scaled upwards from the δ axis: in one quadrant with sy = 2.5, Q = 1000 gives
                // 2500 - 10000 = -7500, halfway up the box.
                const int y = page_coordinate(q.Q(r, k) * sy - float(yT + H));
                if (k > 0) p.line(px, py, x, y);
                px = x;
                py = y;
            }
            // Without steps px and py are still 0, and the label would land at the page origin.
            // With a single step no line is drawn, but the label is.
            if (N == 0) continue;
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            // A transparent background keeps the label from blanking lines beneath it.
            p.dc().set_bk_mode(ui::TRANSPARENT);
            char label[16];
            std::snprintf(label, sizeof label, "%3d F", int(q.stories[std::size_t(r)]));
            p.text(px, py, label);
            p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
            p.dc().set_bk_mode(ui::OPAQUE);
        }
        p.dc().select(grid);
        p.dc().set_bk_mode(ui::TRANSPARENT);
    }};
}

}  // namespace rg::app
