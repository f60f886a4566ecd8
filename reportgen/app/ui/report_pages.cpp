// reportgen/app/ui/report_pages.cpp
#include "reportgen/app/ui/report_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/num/convert.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/ui/report_case.h"
#include "platform/text/text.h"

namespace rg::app {

// Pages count from 1 to the number of sheets, so the sheets have to be built before printing is
// prepared. A job without sheets returns false and offers no page.
bool ReportJob::prepare_printing(ui::PrintInfo& info)
{
    if (sheets_.empty()) return false;
    info.min_page = 1;
    info.max_page = sheets();
    return true;
}

void ReportJob::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    // The page number is turned into an index from 0 by way of min_page, so page 1 draws
    // sheets_[0]. A page outside the sheets stops the printing loop and draws nothing.
    const int at = info.current_page - info.min_page;
    if (at < 0 || at >= sheets()) {
        info.continue_printing = false;
        return;
    }
    std::vector<PageText>* texts = nullptr;
    // Where texts are recorded, each printed page appends an entry of its own, in the order of
    // printing. The pointer to it is used by this call's painter alone, so it does not matter that
    // a later page may move the entries.
    if (texts_) texts = &texts_->emplace_back();
    // The white ground has to come before the sheet's drawing, since it covers the whole rectangle
    // and would wipe out anything drawn earlier.
    dc.fill_rect(info.draw_rect, ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    ReportPainter p(dc, info.draw_rect, info.dpi, texts);
    sheets_[std::size_t(at)](p);
}

namespace {

// A value the table's format rounds to zero reads 0, never -0.
std::string format(const char* f, double v) { return text::shown_real(f, v); }

std::string format_int(const char* f, int v) { return text::c_format(f, v); }

}  // namespace

// Gives a print job the name of its report. The story, member and history pages of one plasticity
// report share a name, and a page number not listed gives an empty string.
std::string report_document_name(int page)
{
    switch (page) {
    case PAGE_EIGEN_TABLE: return "固有値解析結果";
    case PAGE_DRIFT_TABLE: return "応答最大層間変形角及び層間変位";
    case PAGE_SHEAR_TABLE: return "応答最大層せん断力及び層せん断力係数";
    case PAGE_RESPONSE_TABLE: return "応答最大加速度・速度・変位";
    case PAGE_SHEAR_MODE: return "モード図（せん断型モデル）";
    case PAGE_GRAPHS: return "応答最大値のグラフ";
    case PAGE_QDELTA: return "Ｑ－δ図";
    case PAGE_DAMPER_TABLE: return "制振装置応答最大相対速度・変位";
    case PAGE_WAVE_SPECTRA: return "解析波形とスペクトル";
    case 10: return "動的応答最大加速度・速度・変位（図）";
    case 11: return "モード図（骨組モデル）";
    case PAGE_PLAN_ELEVATION: return "伏図・軸組図";
    case PAGE_PLASTICITY_STORIES:
    case PAGE_PLASTICITY_MEMBERS:
    case PAGE_PLASTICITY_HISTORY: return "最大塑性率・累積塑性率";
    case PAGE_SHEAR_PLASTICITY_STORIES:
    case PAGE_SHEAR_PLASTICITY_MEMBERS:
    case PAGE_SHEAR_PLASTICITY_HISTORY: return "せん断型部材の最大塑性率・累積塑性率";
    default: return {};
    }
}

std::vector<SheetDrawer> DrawEigenTable(const ReportCase& c, int shown)
{
    // More modes asked for than the case has would print empty sheets.
    const int count = std::clamp(shown, 0, c.n_mode);
    std::vector<SheetDrawer> sheets;
    // The windows hold mode indices from 0, both ends included. Each drawer copies its window but
    // keeps a reference to the case, so the case must still exist when the sheet is printed.
    for (const SheetWindow& w : upward_sheets(count)) {
        sheets.push_back([&c, w](ReportPainter& p) {
            // The table belongs to the case the engineer named, not to the
            // folder it happens to lie in: its title heads the page (the
            // path where the case has no title).
            DrawPageTitle(p, c, "固有値解析結果");
            p.select_report_font(2);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            p.text(3300, -2040, "次数");
            p.text(4940, -1860, "固有周期");
            p.text(4940, -2220, "(sec)");
            p.text(8220, -1860, "刺激係数");
            p.text(6580, -2220, "βｘ");
            p.text(8220, -2220, "βｙ");
            p.text(9860, -2220, "βｚ");
            p.line(2480, -1800, 10680, -1800);
            p.line(5760, -2160, 10680, -2160);
            // The heading has two bands. The upper one has no line between x 5760 and 10680, so
            // that the title of the participation factors spans its three columns; the lower band
            // below is divided at every boundary.
            for (int x : {2480, 4120, 5760, 10680}) p.line(x, -1800, x, -2160);
            p.line(2480, -2520, 10680, -2520);
            static constexpr int bounds[] = {2480, 4120, 5760, 7400, 9040, 10680};
            for (int x : bounds) p.line(x, -2160, x, -2520);
            // m runs on through the modes from sheet to sheet, while k starts again at 0 and gives
            // the row on this sheet. Row k lies between depths 2520 + 360k and 2880 + 360k, so its
            // text at 2580 + 360k stands 60 below the upper line.
            for (int m = w.first, k = 0; m <= w.last; ++m, ++k) {
                const int top = 2580 + 360 * k;
                char number[16];
                std::snprintf(number, sizeof number, "%3d次", m + 1);
                p.text(3300, -top, number);
                p.text(4940, -top, format("%8.4f", c.period(m)));
                p.text(6580, -top, format("%8.4f", c.beta(0, m)));
                p.text(8220, -top, format("%8.4f", c.beta(1, m)));
                p.text(9860, -top, format("%8.4f", c.beta(2, m)));
                p.line(2480, -(2880 + 360 * k), 10680, -(2880 + 360 * k));
                for (int x : bounds) p.line(x, -(2520 + 360 * k), x, -(2880 + 360 * k));
            }
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        });
    }
    return sheets;
}

namespace {

// The columns of the two story tables: boundaries and the cells' centres.
constexpr int STORY_BOUNDS[] = {1480, 3120, 5520, 8040, 10560};
constexpr int STORY_CENTRES[] = {2300, 4320, 6780, 9240};

std::string grid_title(const char* head, const StoryTablePage& t)
{
    if (t.per_line != 1) return std::string(head) + "  全フレーム";
    const std::vector<std::string>& names = t.direction == 1 ? t.y_line_names : t.x_line_names;
    const std::string name = t.line >= 1 && t.line <= int(names.size()) ? names[std::size_t(t.line - 1)] : "";
    return std::string(head) + " : " + name + "  フレーム";
}

// Reads a story value and gives 0 for an index outside the vector, so result arrays shorter than
// the story list print zeros and do not read past their end.
float at(const std::vector<float>& v, int i)
{
    return i >= 0 && i < int(v.size()) ? v[std::size_t(i)] : 0.0f;
}

// The sheets of a story table: the title and header, the header band, the
// rows of each sheet's window (top story first) and, with `weight`, the
// merged weight row after story 0 where the window has room.
std::vector<SheetDrawer> story_sheets(const ReportCase& c, const StoryTablePage& t, std::string title,
                                      std::array<const char*, 4> heads,
                                      std::function<std::array<std::string, 4>(int)> cells, bool weight,
                                      const char* note = nullptr)
{
    std::vector<SheetDrawer> sheets;
    const int n = t.n_story();
    for (const SheetWindow& w : sheet_plan(n - 1, n)) {
        // The title, the headings and the cell function are copied into each drawer, because they
        // are temporaries of the caller and the drawing happens later. The case and the page are
        // held by reference and must outlive the sheets.
        sheets.push_back([&c, &t, title, heads, cells, weight, w, note](ReportPainter& p) {
            DrawPageTitle(p, c, title);
            DrawPageHeader(p, c, t.direction, t.comment, HEADER_WAVE_COMMENT);
            p.select_report_font(2);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            for (int k = 0; k < 4; ++k) p.text(STORY_CENTRES[k], -4560, heads[std::size_t(k)]);
            p.line(STORY_BOUNDS[0], -4500, STORY_BOUNDS[4], -4500);
            p.line(STORY_BOUNDS[0], -4860, STORY_BOUNDS[4], -4860);
            for (int x : STORY_BOUNDS) p.line(x, -4500, x, -4860);
            int k = 0;
            // The story index falls from the top story of the window while k counts the printed
            // rows. Row 0 lies between depths 4860 and 5220, directly under the heading band, and
            // row 1 between 5220 and 5580.
            for (int i = w.first; i >= w.last && i >= 0; --i, ++k) {
                const std::array<std::string, 4> row = cells(i);
                for (int col = 0; col < 4; ++col) p.text(STORY_CENTRES[col], -(4920 + 360 * k), row[std::size_t(col)]);
                p.line(STORY_BOUNDS[0], -(5220 + 360 * k), STORY_BOUNDS[4], -(5220 + 360 * k));
                for (int x : STORY_BOUNDS) p.line(x, -(4860 + 360 * k), x, -(5220 + 360 * k));
            }
            // Only the sheet whose window ends at story 0 can carry the weight row. It is boxed at
            // the two outer boundaries, as its text runs across the inner columns, and k moves on
            // so that a note lands below it.
            if (weight && w.last == 0 && k < ROWS_PER_SHEET + 1) {
                p.text(4120, -(4920 + 360 * k), "１階床より上の全重量");
                p.text(6520, -(4920 + 360 * k), format("%10.2f kN", t.w_total_above_1f));
                p.line(STORY_BOUNDS[0], -(5220 + 360 * k), STORY_BOUNDS[4], -(5220 + 360 * k));
                for (int x : {STORY_BOUNDS[0], STORY_BOUNDS[4]}) p.line(x, -(4860 + 360 * k), x, -(5220 + 360 * k));
                ++k;
            }
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            if (note) p.text(STORY_BOUNDS[0], -(4980 + 360 * k), note);
        });
    }
    return sheets;
}

}  // namespace

// The drift is kept as its reciprocal, so it prints directly as a fraction: a value of 250 reads
// as 1/250. The step of the maximum is stored as a float, like the values, and is turned into
// seconds by the page's clock.
std::vector<SheetDrawer> DrawDriftTable(const ReportCase& c, const StoryTablePage& t)
{
    return story_sheets(
        c, t, grid_title("応答最大層間変形角及び層間変位", t),
        {"層", "層間変形角", "層間変位 (cm)", "生起時刻 (sec)"},
        [&t](int i) -> std::array<std::string, 4> {
            const float time = t.clock.time_of(int(at(t.d_story_step, i)));
            return {t.story_names[std::size_t(i)], format("1/ %6.0f", at(t.drift_ratio_r, i)),
                    format("%8.2f", at(t.d_story_max, i)), format("%8.3f", time)};
        },
        false);
}

// Shares its layout with the drift table but adds the weight row. When the results hold no member
// shears, each row keeps its story name with dashes for the values, and the note under the table
// gives the reason.
std::vector<SheetDrawer> DrawStoryShearTable(const ReportCase& c, const StoryTablePage& t)
{
    return story_sheets(
        c, t, grid_title("応答最大層せん断力及び層せん断力係数", t),
        {"層", "層せん断力 (kN)", "層せん断力係数", "生起時刻 (sec)"},
        [&t](int i) -> std::array<std::string, 4> {
            // Zeros from results without member shears are no results.
            if (!t.shears_written) return {t.story_names[std::size_t(i)], "－", "－", "－"};
            const float time = t.clock.time_of(int(at(t.q_story_step, i)));
            return {t.story_names[std::size_t(i)], format("%8.2f", at(t.q_story_max, i)),
                    format("%8.2f", at(t.q_story_coef, i)), format("%8.3f", time)};
        },
        true, t.shears_written ? nullptr : STORY_NO_SHEARS_NOTE);
}

namespace {

// One chart of page 6: its box, its values, where they stand and how its
// scale reads.
struct GraphChart {
    int left, top;
    const char* unit;
    const char* title;
    float axis;                  // the axis maximum X
    std::vector<float> values;   // story values (at story middles) or level values
    bool at_levels;
    int kind;                    // 0 drift, 1 shear, 2 acceleration, 3 moment
    const char* note = nullptr;  // said in the box instead of a curve
};

// Chooses the decimals by the axis maximum X and not by the value, so all labels of one scale look
// alike. A shear axis of 5 is labelled 1.25, 2.50, 3.75 and 5.00, while one of 40 reads 10, 20, 30
// and 40.
std::string graph_label(int kind, float v, float X)
{
    switch (kind) {
    case 0: return format("%6.4f", v);
    case 1: return format(X <= 1.0f ? "%6.3f" : X <= 10.0f ? "%6.2f" : "%6.0f", v);
    case 2: return format("%6.0f", v);
    default: return format(X <= 1.0f ? "%6.3f" : X <= 10.0f ? "%6.2f" : X <= 100.0f ? "%6.1f" : "%6.0f", v);
    }
}

// Draws one box of 4000 by 4500 page units with its floor lines, scale, title and curve. Depths
// are counted downwards as positive numbers and negated in each drawing call, because y on the
// page falls towards the bottom.
void draw_chart(ReportPainter& p, const GraphPage& t, const GraphChart& g)
{
    const int N = int(t.story_height.size());
    float total = 0.0f;
    for (float h : t.story_height) total += h;
    // Heights are scaled so that the whole building fills 4500 units. With stories of 400 and 500
    // from the bottom, v is 5, level 1 lies 2500 below the top and the middle of the lowest story
    // 3500 below it. A building without height gets v = 0, which avoids a division by zero.
    const float v = total > 0.0f ? 4500.0f / total : 0.0f;
    // Depth of level j below the page top, and of the middle of story i.
    const auto D = [&](int j) {
        float above = 0.0f;
        for (int k = j; k < N; ++k) above += t.story_height[std::size_t(k)];
        return float(g.top) + above * v;
    };
    const auto mid = [&](int i) { return D(i + 1) + t.story_height[std::size_t(i)] * v / 2.0f; };
    const float X = g.axis;
    // Page units for one unit of value, so that X falls on the right edge of the box. An axis of 0
    // gives s = 0, which puts the whole curve on the left edge.
    const float s = X > 0.0f ? 4000.0f / X : 0.0f;
    const ui::Pen thin{ui::PenStyle::solid, p.mapping().length(20), ui::rgb(0, 0, 0)};
    p.dc().select(thin);
    p.select_font_height(160);
    p.set_align(ui::TA_CENTER | ui::TA_TOP);
    p.text(g.left, -(g.top - 400), "Floor");
    p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
    p.text(g.left + 4000 + 120, -(g.top + 4500), g.unit);
    if (g.note) {
        // No values: the box, the floor names and the title, and in the box
        // why it is empty instead of a grid and scale for zeros.
        p.box(g.left, -g.top, g.left + 4000, -(g.top + 4500));
        p.set_align(ui::TA_RIGHT | ui::TA_TOP);
        for (int j = 0; j <= N && std::size_t(j) < t.floor_names.size(); ++j)
            p.text(g.left - 120, -(int(D(j)) - 80), t.floor_names[std::size_t(j)]);
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
        p.wrapped(g.left + 300, -(g.top + 1900), g.left + 3700, -(g.top + 2900), g.note);
        p.select_font_height(240);
        p.set_align(ui::TA_CENTER | ui::TA_TOP);
        p.text(g.left + 2000, -(g.top + 4500 + 500), g.title);
        return;
    }
    p.line(g.left, -g.top, g.left + 4000, -g.top);
    p.set_align(ui::TA_RIGHT | ui::TA_TOP);
    // Works from the roof down: each pass draws the lower line of story i, its five vertical
    // pieces and the name of the floor above it. Floor 0 is nobody's upper floor and so gets its
    // name after the loop.
    for (int i = N - 1; i >= 0; --i) {
        p.line(g.left, -int(D(i)), g.left + 4000, -int(D(i)));
        for (int k = 0; k <= 4; ++k) p.line(g.left + 1000 * k, -int(D(i + 1)), g.left + 1000 * k, -int(D(i)));
        if (std::size_t(i + 1) < t.floor_names.size())
            p.text(g.left - 120, -(int(D(i + 1)) - 80), t.floor_names[std::size_t(i + 1)]);
    }
    if (!t.floor_names.empty()) p.text(g.left - 120, -(int(D(0)) - 80), t.floor_names[0]);
    p.set_align(ui::TA_CENTER | ui::TA_TOP);
    const int base = int(D(0));
    p.text(g.left, -(base + 200), "0");
    for (int k = 1; k <= 4; ++k) p.text(g.left + 1000 * k, -(base + 200), graph_label(g.kind, X * float(k) / 4.0f, X));
    if (g.kind == 0) {
        const ui::Pen dashed{ui::PenStyle::dash, p.mapping().length(20), ui::rgb(0, 0, 0)};
        // Marks the drift angles 1/300, 1/200 and 1/100. With an axis of 0.01 they stand about
        // 1333, 2000 and 4000 units from the left edge. The first label is set to the left of its
        // line and the others to the right, which keeps the close pair at 1/300 and 1/200 apart.
        for (int gv : {300, 200, 100}) {
            const float at = 1.0f / float(gv);
            const int x = g.left + int(s / float(gv));
            // A limit equal to the axis maximum gets its label but no dashed line, since the line
            // would fall on the edge of the box. A limit beyond the axis gets neither.
            if (at < X) {
                p.dc().select(dashed);
                p.line(x, -g.top, x, -(g.top + 4500));
                p.dc().select(thin);
            }
            if (at <= X) {
                p.set_align(gv == 300 ? ui::TA_RIGHT | ui::TA_TOP : ui::TA_LEFT | ui::TA_TOP);
                p.text(x, -(g.top - 200), format_int("1/%d", gv));
            }
        }
    }
    p.select_font_height(240);
    p.set_align(ui::TA_CENTER | ui::TA_TOP);
    p.text(g.left + 2000, -(base + 500), g.title);
    // The curve and its markers, clipped to the box. A value far past the
    // axis (one the user set, or a damaged file's) stands at the edge of the
    // integers, never past them.
    const auto across = [&](float value) { return g.left + num::pixel_int32(value * s); };
    std::vector<std::pair<int, int>> points;
    // The overturning moment is zero at the roof, so its curve starts with a point on the left
    // edge there, and the loop over the levels then begins one level lower.
    if (g.kind == 3) points.push_back({g.left, -int(D(N))});
    if (g.at_levels) {
        for (int j = N - (g.kind == 3 ? 1 : 0); j >= 0; --j)
            if (std::size_t(j) < g.values.size())
                points.push_back({across(g.values[std::size_t(j)]), -int(D(j))});
    } else {
        // Story values stand at mid-height of their story and level values on the floor lines. In
        // both loops an index past the end of the values is left out, so short results give a
        // shorter curve.
        for (int i = N - 1; i >= 0; --i)
            if (std::size_t(i) < g.values.size())
                points.push_back({across(g.values[std::size_t(i)]), -int(mid(i))});
    }
    // The roof marker of the moment curve sits right on the left edge. It is drawn before the
    // clipping is set, otherwise half of the circle would be cut away; the marker loop below
    // therefore starts at 1 for this chart.
    if (g.kind == 3 && !points.empty()) p.circle(points[0].first, points[0].second, 50);
    p.clip(g.left, -g.top, g.left + 4000, -(g.top + 4500));
    p.dc().select(ui::Pen{ui::PenStyle::solid, p.mapping().length(30), ui::rgb(0, 0, 0)});
    for (std::size_t k = 1; k < points.size(); ++k)
        p.line(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second);
    p.dc().select(thin);
    for (std::size_t k = g.kind == 3 ? 1 : 0; k < points.size(); ++k) p.circle(points[k].first, points[k].second, 50);
    // The clipping has to be lifted before returning, because the next chart on the same sheet
    // draws in a different box and would be cut off.
    p.unclip();
}

}  // namespace

// Returns one sheet that draws the members chosen in t.figure, their numbers and the grid line
// names. The sheet stays blank for a figure kind other than the three handled. The scale comes
// from the whole model, the members drawn from the figure.
std::vector<SheetDrawer> DrawPlanElevation(const ReportCase& c, const PlanElevationPage& t)
{
    return {[&c, &t](ReportPainter& p) {
        const FrameFigure& f = t.figure;
        if (f.kind != FIGURE_PLAN && f.kind != FIGURE_X_FRAME && f.kind != FIGURE_Y_FRAME) return;
        const rg::ReportModel& m = c.model;
        HeaderNames names;
        // The figure's position is an index from 0 into the names of its own kind. The same index
        // is tried on all three lists, and the header mode passed below tells which of the names
        // applies; an index outside a list gives an empty name.
        const auto name_at = [&](const std::vector<std::string>& v) {
            return f.position >= 0 && std::size_t(f.position) < v.size() ? v[std::size_t(f.position)] : std::string();
        };
        names.story = name_at(t.story_names);
        names.x_frame = name_at(t.x_line_names);
        names.y_frame = name_at(t.y_line_names);
        p.select_report_font(1);
        DrawPageTitle(p, c, f.kind == FIGURE_PLAN ? "伏図" : "軸組図");
        DrawPageHeader(p, c, 0, "!",
                       f.kind == FIGURE_PLAN ? HEADER_STORY : f.kind == FIGURE_X_FRAME ? HEADER_X_FRAME : HEADER_Y_FRAME,
                       names);
        // The figure's axes: across h and up v of a node.
        const auto coords = m.coords();
        // Coordinates are stored three to a node and nodes count from 1. For node 5 of a Y frame,
        // h is coords[13], its y, and v is coords[14], its z; a plan takes x and y, and an X frame
        // x and z.
        const auto ends = m.ends();
        const auto h_of = [&](int n) { return coords[std::size_t(3 * (n - 1) + (f.kind == FIGURE_Y_FRAME ? 1 : 0))]; };
        const auto v_of = [&](int n) { return coords[std::size_t(3 * (n - 1) + (f.kind == FIGURE_PLAN ? 1 : 2))]; };
        const auto node_ok = [&](int n) { return n >= 1 && n <= m.node_count(); };
        float hmin = 1000000.0f, hmax = -1000000.0f, vmin = 1000000.0f, vmax = -1000000.0f;
        // The extent is taken over the end nodes of all members, not only those of this figure, so
        // the plans of one model come out at the same scale and place from story to story. Nodes
        // no member uses, and end numbers outside the model, do not count.
        for (int k = 0; k < 2 * m.member_count(); ++k) {
            const int n = ends[std::size_t(k)];
            if (!node_ok(n)) continue;
            hmin = std::min(hmin, h_of(n));
            hmax = std::max(hmax, h_of(n));
            vmin = std::min(vmin, v_of(n));
            vmax = std::max(vmax, v_of(n));
        }
        // The area is measured in device units, and the figure is centred in it. The remaining 40
        // percent of each direction leaves room for the grid marks and names around the figure.
        const int W = p.area().right - p.area().left, H = p.area().bottom - p.area().top;
        const int cx = W / 2, cy = H / 2;
        const float hh = (hmax - hmin) / 2.0f, hv = (vmax - vmin) / 2.0f;
        // A model flat in one direction is scaled by the other alone; one
        // with no extent at all is drawn at one pixel a unit.
        float s = 1.0f;
        // The smaller of the two scales is used so that the figure fits both ways. With W 4000, H
        // 6000, hh 10 and hv 30 the choices are 120 and 60, and 60 is taken.
        if (hh > 0.0f && hv > 0.0f) s = std::min(0.6f * float(W) / (2.0f * hh), 0.6f * float(H) / (2.0f * hv));
        else if (hh > 0.0f) s = 0.6f * float(W) / (2.0f * hh);
        else if (hv > 0.0f) s = 0.6f * float(H) / (2.0f * hv);
        // Offsets that move the middle of the model to the origin. Device y grows downwards, so
        // the node's v enters with a minus sign and v of the middle cancels out: a node above the
        // middle gets a y smaller than cy.
        const float oh = -(hmin + hh), ov = -(vmin + hv);
        const auto X = [&](float h) { return int((h + oh) * s + float(cx)); };
        ui::DC& dc = p.dc();
        // The figure's sizes are a 600-dpi printer's device units; another
        // device draws them in proportion.
        const float unit = float(p.mapping().dpi_x) / 600.0f;
        // Never gives less than 1, so that pens, dots and fonts do not vanish on a coarse device.
        // At 300 dpi u(20) is 10, and at 96 dpi u(10) is 1.
        const auto u = [unit](int n) { return std::max(1, int(float(n) * unit)); };
        const int left = p.area().left, top = p.area().top;
        const auto line = [&](int x1, int y1, int x2, int y2) {
            dc.move_to(left + x1, top + y1);
            dc.line_to(left + x2, top + y2);
        };
        const auto font = [&](int height, int weight, bool italic) {
            ui::Font ft;
            ft.height = u(height);
            ft.weight = weight;
            ft.italic = italic;
            ft.charset = 128;
            ft.pitch_family = 48;
            ft.face = "ＭＳ　Ｐ明朝";
            dc.select(ft);
        };
        dc.select(ui::Pen{ui::PenStyle::solid, u(20), ui::rgb(0, 0, 0)});
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
        for (int32_t member : f.members) {
            // Member numbers count from 1. A number outside the model, or a member with an end
            // node that does not exist, is passed over before any coordinate is read.
            if (member < 1 || member > m.member_count()) continue;
            // The two end nodes of member k stand side by side in the list, at 2(k − 1) and 2(k −
            // 1) + 1: member 4 has its ends at 6 and 7.
            const int n1 = ends[std::size_t(2 * (member - 1))], n2 = ends[std::size_t(2 * (member - 1) + 1)];
            if (!node_ok(n1) || !node_ok(n2)) continue;
            const float x1 = (h_of(n1) + oh) * s + float(cx), y1 = (-v_of(n1) - ov) * s + float(cy);
            const float x2 = (h_of(n2) + oh) * s + float(cx), y2 = (-v_of(n2) - ov) * s + float(cy);
            const int X1 = int(x1), Y1 = int(y1), X2 = int(x2), Y2 = int(y2);
            line(X1, Y1, X2, Y2);
            dc.ellipse(left + X1 - u(10), top + Y1 - u(10), left + X1 + u(10), top + Y1 + u(10));
            dc.ellipse(left + X2 - u(10), top + Y2 - u(10), left + X2 + u(10), top + Y2 + u(10));
            if (t.node_numbers) {
                font(70, 700, false);
                p.device_text(X1 + u(10), Y1 + u(10), format_int("%d", n1));
                p.device_text(X2 + u(10), Y2 + u(10), format_int("%d", n2));
            }
            if (t.member_numbers) {
                // Member numbers are set light and italic at the middle of the member, node
                // numbers bold and upright beside the node, which tells the two apart when both
                // are shown.
                font(70, 400, true);
                p.device_text(int((x1 + x2) / 2.0f) + u(10), int((y1 + y2) / 2.0f) + u(10), format_int("%d", member));
            }
        }
        dc.select(ui::Pen{ui::PenStyle::solid, u(10), ui::rgb(0, 0, 0)});
        // The names follow the axes of the figure. Rows are X lines in a plan and stories in an
        // elevation; columns are X lines in a Y frame and Y lines in the other two figures.
        const std::vector<std::string>& row_names = f.kind == FIGURE_PLAN ? t.x_line_names : t.story_names;
        const std::vector<std::string>& column_names = f.kind == FIGURE_Y_FRAME ? t.x_line_names : t.y_line_names;
        const float left_edge = f.kind == FIGURE_Y_FRAME ? f.fig_yedge : f.fig_xmin;
        const float bottom_edge = f.kind == FIGURE_PLAN ? f.fig_yedge : f.fig_zedge;
        const int L = X(left_edge);
        for (std::size_t k = 0; k < f.row_count.size(); ++k) {
            // A row with a count of zero gets no mark. The index k still runs over it, so the
            // remaining rows keep the name that belongs to their own number.
            if (f.row_count[k] == 0) continue;
            const int Yk = int((f.row_position[k] - ov) * s + float(cy));
            line(L - u(500), Yk, L - u(400), Yk);
            font(100, 700, false);
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            if (k < row_names.size()) p.device_text(L - u(500), Yk - u(50), row_names[k]);
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        }
        const int B = int((bottom_edge - ov) * s + float(cy));
        for (std::size_t k = 0; k < f.column_count.size(); ++k) {
            if (f.column_count[k] == 0) continue;
            const int Xk = int((f.column_position[k] + oh) * s + float(cx));
            line(Xk, B + u(500), Xk, B + u(600));
            font(100, 700, false);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            if (k < column_names.size()) p.device_text(Xk, B + u(600), column_names[k]);
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        }
    }};
}

// Draws the mode shape as a curve over the floor levels, in a box 6500 wide and 10000 high with
// zero on its centre line. The page is held by reference, so the ModeFigurePage must live until
// the sheet is printed.
std::vector<SheetDrawer> DrawShearModeFigure(const ReportCase& c, const ModeFigurePage& t)
{
    return {[&c, &t](ReportPainter& p) {
        constexpr int L = 2480, Y = 3000, W = 6500, centre = L + W / 2;
        DrawPageTitle(p, c, "モード図");
        p.line(L, -Y, L + W, -Y);
        p.select_report_font(2);
        p.set_align(ui::TA_RIGHT | ui::TA_TOP);
        p.text(centre, -1780, "次数：");
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
        p.text(centre, -1780, format_int("%4d次", t.mode));
        const int N = int(t.story_height.size());
        float total = 0.0f;
        for (float h : t.story_height) total += h;
        const float v = total > 0.0f ? 10000.0f / total : 0.0f;
        const auto D = [&](int j) {
            float above = 0.0f;
            for (int k = j; k < N; ++k) above += t.story_height[std::size_t(k)];
            return int(float(Y) + above * v);
        };
        // A level without a computed value counts as 0, so a short D_mode puts the upper part of
        // the curve on the centre line.
        const auto phi = [&](int j) { return std::size_t(j) < t.D_mode.size() ? t.D_mode[std::size_t(j)] : 0.0f; };
        float largest = 0.0f;
        for (int j = 0; j <= N; ++j) largest = std::max(largest, std::fabs(phi(j)));
        // The first multiple of 5 above the largest value.
        const float A = 5.0f * (std::floor(largest / 5.0f) + 1.0f);
        // A is at least 5, so this division is sound even for a mode shape of zeros. A largest
        // value of 4 gives A = 5 and 650 units for 1, which puts −4 at x 3130; a largest value of
        // exactly 5 gives A = 10.
        const float s = float(W / 2) / A;
        const auto x_of = [&](int j) { return int(float(centre) + phi(j) * s); };
        p.set_align(ui::TA_CENTER | ui::TA_TOP);
        p.text(L, -2500, "Floor");
        p.set_align(ui::TA_RIGHT | ui::TA_TOP);
        const ui::Pen thin{ui::PenStyle::solid, p.mapping().length(20), ui::rgb(0, 0, 0)};
        const ui::Pen curve{ui::PenStyle::solid, p.mapping().length(30), ui::rgb(0, 0, 0)};
        for (int i = N - 1; i >= 0; --i) {
            // Each pass selects the thin pen for the grid and then the thicker one for the curve's
            // piece in that story. The grid of the next story is drawn after it, so the thin pen
            // has to be selected again every time.
            p.dc().select(thin);
            p.line(L, -D(i), L + W, -D(i));
            for (int k = 0; k <= 4; ++k) p.line(L + k * W / 4, -D(i + 1), L + k * W / 4, -D(i));
            if (std::size_t(i + 1) < t.floor_names.size())
                p.text(2360, -(D(i + 1) - 80), t.floor_names[std::size_t(i + 1)]);
            p.dc().select(curve);
            p.line(x_of(i + 1), -D(i + 1), x_of(i), -D(i));
        }
        p.dc().select(thin);
        if (!t.floor_names.empty()) p.text(2360, -(D(0) - 80), t.floor_names[0]);
        p.set_align(ui::TA_CENTER | ui::TA_TOP);
        // The scale labels stand 200 below the lowest floor line and name the five vertical lines
        // from −A to A.
        const int base = D(0) + 200;
        p.text(L + W, -base, format("%6.1f", A));
        p.text(L, -base, format("%6.1f", -A));
        p.text(L + 3 * W / 4, -base, format("%6.1f", A / 2.0f));
        p.text(L + W / 4, -base, format("%6.1f", -A / 2.0f));
        p.text(centre, -base, "0");
        for (int j = N; j >= 0; --j) p.circle(x_of(j), -D(j), 50);
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
    }};
}

// Puts four charts on one sheet: drift and acceleration above, moment and shear below. Each chart
// takes its own copy of its values, so the changes made here for drawing do not reach the page's
// maxima.
std::vector<SheetDrawer> DrawResponseMaxGraphs(const ReportCase& c, const GraphPage& t)
{
    return {[&c, &t](ReportPainter& p) {
        std::string title = "各種図形  全フレーム";
        if (t.per_line == 1) {
            const std::vector<std::string>& names = t.direction == 1 ? t.y_line_names : t.x_line_names;
            const std::string name = t.line >= 1 && t.line <= int(names.size()) ? names[std::size_t(t.line - 1)] : "";
            title = "各種図形  : " + name + "  フレーム";
        }
        DrawPageTitle(p, c, title);
        DrawPageHeader(p, c, t.direction, t.comment, HEADER_WAVE_COMMENT);
        const GraphMaxima& m = t.maxima;
        const int N = int(t.story_height.size());
        std::vector<float> theta(std::size_t(N), 0.0f);
        for (int i = 0; i < N && std::size_t(i) < m.story.drift_ratio_r.size(); ++i) {
            // The stored drift is the reciprocal of the angle, and the chart needs the angle
            // itself: 250 becomes 0.004. A reciprocal near zero stands for no result and is drawn
            // as 0, which also avoids dividing by zero.
            const float r = m.story.drift_ratio_r[std::size_t(i)];
            theta[std::size_t(i)] = r < 1e-10f ? 0.0f : 1.0f / r;
        }
        // The base level shows the input wave's largest acceleration; the
        // computed maxima stay as they are.
        std::vector<float> acc = m.floors.acc;
        if (!acc.empty()) acc[0] = t.base_acceleration;
        const auto largest = [](const std::vector<float>& v) {
            float x = 0.0f;
            for (float e : v) x = std::max(x, e);
            return x;
        };
        // A maximum entered by the user takes the place of the computed one, and 0 means
        // automatic. The indices are 0 drift, 1 acceleration, 2 moment and 3 shear, which is not
        // the order of the charts below.
        const auto axis = [&](int k, float automatic) { return t.axis_max[std::size_t(k)] != 0.0f ? t.axis_max[std::size_t(k)] : automatic; };
        // Without member shears the shear and moment boxes say why they are
        // empty instead of drawing zeros.
        const char* no_shears = m.story.shears_written ? nullptr : STORY_NO_SHEARS_NOTE;
        // The acceleration axis is computed from the copy that already holds the input wave's
        // value at the base, so a strong input widens the scale too. Shears are story values drawn
        // at mid-height; accelerations and moments belong to floor levels.
        const GraphChart charts[] = {
            {1500, 3900, "", "応答最大層間変形角", axis(0, drift_axis_max(largest(theta))), theta, false, 0},
            {6500, 10000, "(kN)", "応答最大せん断力", axis(3, shear_axis_max(largest(m.story.q_story_max))),
             m.story.q_story_max, false, 1, no_shears},
            {6500, 3900, "(gal)", "応答最大加速度", axis(1, acceleration_axis_max(largest(acc))), acc, true, 2},
            {1500, 10000, "(kN･m)", "応答最大転倒モーメント", axis(2, moment_axis_max(largest(m.m_overturn))),
             m.m_overturn, true, 3, no_shears},
        };
        for (const GraphChart& g : charts) draw_chart(p, t, g);
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
    }};
}

namespace {

constexpr int FLOOR_BOUNDS[] = {1480, 2760, 4060, 5360, 6660, 7960, 9260, 10560};
constexpr int FLOOR_CENTRES[] = {2120, 3410, 4710, 6010, 7310, 8610, 9910};

}  // namespace

std::vector<SheetDrawer> DrawResponseMaxTable(const ReportCase& c, const FloorTablePage& t)
{
    std::vector<SheetDrawer> sheets;
    // The window counts rows from the roof: with 5 levels top is 4, so row 0 shows level 4 and row
    // 4 the base. The maxima are read without a range check, so each of their vectors must hold
    // n_level() entries.
    const int levels = t.n_level();
    const int top = levels - 1;
    for (const SheetWindow& w : upward_sheets(levels)) {
        sheets.push_back([&c, &t, top, w](ReportPainter& p) {
            DrawPageTitle(p, c, "応答最大加速度・速度・変位");
            DrawPageHeader(p, c, t.direction, t.comment, HEADER_RESPONSE);
            p.select_report_font(5);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            const char* const heads[] = {"Floor", "加速度 (gal)", "生起時刻 (sec)", "速度 (kine)", "生起時刻 (sec)",
                                         "変位 (cm)", "生起時刻 (sec)"};
            for (int k = 0; k < 7; ++k) p.text(FLOOR_CENTRES[k], -4590, heads[k]);
            p.line(FLOOR_BOUNDS[0], -4500, FLOOR_BOUNDS[7], -4500);
            p.line(FLOOR_BOUNDS[0], -4860, FLOOR_BOUNDS[7], -4860);
            for (int x : FLOOR_BOUNDS) p.line(x, -4500, x, -4860);
            p.select_report_font(2);
            const auto time = [&t](int step) {
                // The time is printed without its sign, as the table gives only when the maximum
                // occurred.
                return format("%6.3f", std::fabs(t.clock.time_of(step)));
            };
            const FloorMaxima& m = t.maxima;
            int k = 0;
            for (int i = w.first; i <= w.last; ++i, ++k) {
                const std::size_t j = std::size_t(top - i);
                const std::string name = j < t.floor_names.size() ? t.floor_names[j] : "";
                const std::string cells[] = {name,
                                             format("%6.0f", m.acc[j]),
                                             time(m.acc_step[j]),
                                             format("%6.0f", m.vel[j]),
                                             time(m.vel_step[j]),
                                             format("%6.1f", m.disp[j]),
                                             time(m.disp_step[j])};
                for (int col = 0; col < 7; ++col) p.text(FLOOR_CENTRES[col], -(4920 + 360 * k), cells[col]);
                p.line(FLOOR_BOUNDS[0], -(5220 + 360 * k), FLOOR_BOUNDS[7], -(5220 + 360 * k));
                for (int x : FLOOR_BOUNDS) p.line(x, -(4860 + 360 * k), x, -(5220 + 360 * k));
            }
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        });
    }
    return sheets;
}

namespace {

constexpr int DAMPER_BOUNDS[] = {1480, 3280, 5100, 6920, 8740, 10560};
constexpr int DAMPER_CENTRES[] = {2380, 4190, 6010, 7830, 9650};

}  // namespace

// Lists the floors from the roof down to level 0, with dashes where no damper is assigned. A
// negative story count is taken as 0 before the sheets are planned.
std::vector<SheetDrawer> DrawDamperTable(const ReportCase& c, const DamperTablePage& t)
{
    std::vector<SheetDrawer> sheets;
    const int N = std::max(t.n_story, 0);
    for (const SheetWindow& w : sheet_plan(N, N)) {
        sheets.push_back([&c, &t, N, w](ReportPainter& p) {
            DrawPageTitle(p, c, "制振装置応答最大相対速度・変位");
            DrawPageHeader(p, c, 0, t.comment, HEADER_WAVE_COMMENT);
            p.select_report_font(2);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            const char* const heads[] = {"Floor", "速度(kine)", "生起時刻(sec)", "変位(cm)", "生起時刻(sec)"};
            for (int k = 0; k < 5; ++k) p.text(DAMPER_CENTRES[k], -4560, heads[k]);
            p.line(DAMPER_BOUNDS[0], -4500, DAMPER_BOUNDS[5], -4500);
            p.line(DAMPER_BOUNDS[0], -4860, DAMPER_BOUNDS[5], -4860);
            for (int x : DAMPER_BOUNDS) p.line(x, -4500, x, -4860);
            const rg::DamperMaxima& m = t.maxima;
            const auto time = [&t](int step) {
                return format("%8.3f", std::fabs(t.clock.time_of(step)));
            };
            int k = 0;
            for (int j = w.first; j >= w.last && j >= 0; --j, ++k) {
                // Level j carries the dampers of the story above it, level
                // j + 1 of the computation; the roof has none.
                const int ordinal = j < N && std::size_t(j) < m.m_nn_mem_vd2.size() ? m.m_nn_mem_vd2[std::size_t(j)] : 0;
                // The ordinal counts from 1 and 0 means no damper. It is checked against all four
                // result vectors, so results that are incomplete for a damper give dashes in the
                // whole row.
                const bool shown = ordinal >= 1 && std::size_t(ordinal) <= m.vmax_vd.size() &&
                                   std::size_t(ordinal) <= m.dmax_vd.size() &&
                                   std::size_t(ordinal) <= m.vmax_vd_s.size() &&
                                   std::size_t(ordinal) <= m.dmax_vd_S.size();
                // The ordinal is raised to at least 1 before 1 is taken off, as 0 − 1 would wrap
                // round to a huge unsigned index. For a floor without dampers o is then 0, but
                // shown keeps it from being used.
                const std::size_t o = std::size_t(std::max(ordinal, 1) - 1);
                const std::string name = std::size_t(j) < t.floor_names.size() ? t.floor_names[std::size_t(j)] : "";
                const std::string cells[] = {name,
                                             shown ? format("%8.2f", m.vmax_vd[o]) : "－",
                                             shown ? time(m.vmax_vd_s[o]) : "－",
                                             shown ? format("%8.2f", m.dmax_vd[o]) : "－",
                                             shown ? time(m.dmax_vd_S[o]) : "－"};
                for (int col = 0; col < 5; ++col) p.text(DAMPER_CENTRES[col], -(4920 + 360 * k), cells[col]);
                p.line(DAMPER_BOUNDS[0], -(5220 + 360 * k), DAMPER_BOUNDS[5], -(5220 + 360 * k));
                for (int x : DAMPER_BOUNDS) p.line(x, -(4860 + 360 * k), x, -(5220 + 360 * k));
            }
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        });
    }
    return sheets;
}

namespace {

constexpr int SOSEI_LINES[] = {1480, 3620, 6520, 9040, 10560};

// One thing a sheet of page 14 draws at band i: a class caption, the
// column headings with their box, a member row, or the top line of a
// continued table.
struct SoseiItem {
    enum Kind { caption, headings, row, top_line } kind;
    int band = 0;
    int value = 0;   // the class of a caption, the member (1-based) of a row
};

// The sheets of page 14 by its band rule: a class starts only when three
// bands are left, a continued sheet begins at band −14, and a further
// member after band 35 turns the sheet.
// The shear-type page lists class 6 alone, with one band before its caption.
std::vector<std::vector<SoseiItem>> sosei_sheets(const PlasticityWork& w, int M, bool shear)
{
    std::vector<std::vector<SoseiItem>> sheets(1);
    // A member is listed when its count is not zero and the sixth of its six integers names the
    // class. Members count from 1, so member 3 has its class at page_int[17].
    const auto listed = [&](int m, int cls) {
        const std::size_t k = std::size_t(m - 1);
        return w.counts[k] != 0 && w.page_int[6 * k + 5] == cls;
    };
    int i = 0;
    const std::vector<int> classes = shear ? std::vector<int>{6} : std::vector<int>{1, 2, 3, 4};
    for (int cls : classes) {
        // A caption, the headings and a first row need room together: at band 32 a class may still
        // start, at band 33 it goes to a new sheet. Continued sheets have no page title, which is
        // why they can begin 14 bands higher.
        if (i + 3 > 35) {
            sheets.emplace_back();
            i = -14;
        }
        bool any = false;
        // Looks ahead for a first member, so that a class without any gets neither caption nor
        // headings.
        for (int m = 1; m <= M && !any; ++m) any = listed(m, cls);
        if (!any) continue;
        // Classes 2 to 4 keep one free band after the table before them. With three members in
        // class 1 the caption is at band 1, the headings at 2 and the rows at 2, 3 and 4; class 2
        // then has its caption at band 7.
        i += cls >= 2 && cls <= 4 ? 2 : 1;
        sheets.back().push_back({SoseiItem::caption, i, cls});
        ++i;
        // The band is not advanced after the headings, because a row is drawn 300 units lower than
        // the headings of the same band. The first member therefore shares their band number and
        // lands directly below them.
        sheets.back().push_back({SoseiItem::headings, i, 0});
        for (int m = 1; m <= M; ++m) {
            if (i > 35) {
                sheets.emplace_back();
                i = -14;
                // The closing line of the last row is on the sheet before, so the continued table
                // needs an upper line of its own. Its band is unused, as it is drawn at a fixed
                // height.
                sheets.back().push_back({SoseiItem::top_line, 0, 0});
            }
            if (!listed(m, cls)) continue;
            sheets.back().push_back({SoseiItem::row, i, m});
            ++i;
        }
    }
    return sheets;
}

}  // namespace

namespace {

constexpr int STORY_SOSEI_LINES[] = {1480, 2160, 4960, 7760, 10560};

// The sheets of page 13 by its row rule: three tables of the floor levels
// nf..1, a table starting only when three rows are left, a continued sheet
// beginning at row −14 with its top line.
struct StorySoseiItem {
    enum Kind { title, headings, floor, top_line } kind;
    int row = 0;
    int table = 0;   // 0..2
    int level = 0;   // of a floor row
};

// The shear-type page has one table without a title, one row a story
// (levels nf − 1 down to 1, no roof).
std::vector<std::vector<StorySoseiItem>> story_sosei_sheets(int nf, bool shear)
{
    std::vector<std::vector<StorySoseiItem>> sheets(1);
    int r = 0;
    // With nf = 3 the first frame table has its title at row 0, its headings at row 1 and its
    // floors at rows 1, 2 and 3; the next title then stands at row 6. Headings and first floor
    // share a row number because their drawing offsets differ by one row height.
    for (int table = 0; table < (shear ? 1 : 3); ++table) {
        if (!shear) {
            sheets.back().push_back({StorySoseiItem::title, r, table, 0});
            ++r;
        }
        sheets.back().push_back({StorySoseiItem::headings, r, table, 0});
        if (shear) ++r;
        for (int level = shear ? nf - 1 : nf; level >= 1; --level) {
            // Rows up to 35 fit on a sheet. The test comes before the row is added, so a table
            // that ends exactly at row 35 does not open another sheet for itself.
            if (r > 35) {
                sheets.emplace_back();
                r = -14;
                sheets.back().push_back({StorySoseiItem::top_line, 0, table, 0});
            }
            sheets.back().push_back({StorySoseiItem::floor, r, table, level});
            ++r;
        }
        // Leaves before the spacing for a next table is worked out, so the last table cannot add
        // an empty sheet after it.
        if (shear || table == 2) break;
        if (r + 3 > 35) {
            sheets.emplace_back();
            r = -14;
        }
        r += 2;
    }
    return sheets;
}

}  // namespace

namespace {

// Pages 13 and 16: the story tables of the frame members or of the
// shear-type members.
std::vector<SheetDrawer> story_plasticity_sheets(const ReportCase& c, const PlasticityMembersPage& t, bool shear)
{
    // Only the levels the story arrays hold.
    const int nf = std::min(int(t.work.page_real.size() / 18), int(t.work.page_int.size() / 39));
    std::vector<SheetDrawer> sheets;
    // The plan is made once, and each drawer takes a copy of its own sheet's items. Only the first
    // sheet has the page title, header and legend; the later ones use that space for rows.
    const auto plan = story_sosei_sheets(nf, shear);
    for (std::size_t s = 0; s < plan.size(); ++s) {
        sheets.push_back([&c, &t, nf, shear, items = plan[s], first = s == 0](ReportPainter& p) {
            const PlasticityChoice& ch = t.choice;
            if (first && shear) {
                DrawPageTitle(p, c, "せん断部材の最大塑性率・最大累積塑性率（全フレーム)");
                DrawPageHeader(p, c, -1, t.comment, HEADER_PLASTICITY);
                p.select_report_font(4);
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                p.text(7000, -1480, ch.direction == 1 ? "解析は部材座標系を使用： Ｚ軸方向の解析"
                                                      : "解析は部材座標系を使用： Ｙ軸方向の解析");
            } else if (first) {
                DrawPageTitle(p, c, ch.form == SOSEI_STORY_LINE ? "最大塑性率・最大累積塑性率（通り芯)"
                                                                : "最大塑性率・最大累積塑性率（全フレーム)");
                DrawPageHeader(p, c, ch.function, t.comment, HEADER_PLASTICITY);
                p.select_report_font(4);
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                if (ch.form == SOSEI_STORY_LINE) {
                    const std::vector<std::string>& names = ch.direction == 0 ? t.x_line_names : t.y_line_names;
                    p.text(7000, -1780, ch.direction == 0 ? "x方向:　          フレーム" : "y方向:　        フレーム");
                    if (ch.line >= 1 && ch.line <= int(names.size()))
                        p.text(8000, -1780, names[std::size_t(ch.line - 1)].substr(0, 5));
                } else {
                    p.text(7000, -1780, " 全フレーム、全部材の最大値を表示");
                }
                p.text(7000, -2080, " 部材：部材番号");
                p.text(7000, -2380, " 位置：１：i端　２：j端　３：部材中央");
            }
            p.select_report_font(4);
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            const char* const titles[] = {"最大塑性率", "最大累積塑性率", "累積塑性回数"};
            const char* const heads[3][3] = {
                {"      柱  (生起時刻） 部材 位置", "　　  はり(生起時刻） 部材 位置", "  ブレース(生起時刻） 部材 位置"},
                {"      柱              部材 位置", "　　  はり            部材 位置", "  ブレース            部材 位置"},
                {"      柱              部材 位置", "　　  はり            部材 位置", "  ブレース            部材 位置"},
            };
            const char* const shear_heads[] = {"  最大塑性率(生起時刻） 部材 ", "      最大累積塑性率           ",
                                               "      累積塑性回数             "};
            const std::vector<float>& real = t.work.page_real;
            const std::vector<int32_t>& ints = t.work.page_int;
            for (const StorySoseiItem& it : items) {
                const int r = it.row;
                switch (it.kind) {
                case StorySoseiItem::title:
                    p.text(2300, -(300 * r + 4560), titles[it.table]);
                    break;
                case StorySoseiItem::headings:
                    p.text(1480, -(300 * r + 4640), "   階");
                    for (int k = 0; k < 3; ++k)
                        p.text(STORY_SOSEI_LINES[k + 1], -(300 * r + 4640),
                               shear ? shear_heads[k] : heads[it.table][k]);
                    p.line(1480, -(300 * r + 4560), 10560, -(300 * r + 4560));
                    p.line(1480, -(300 * r + 4860), 10560, -(300 * r + 4860));
                    for (int x : STORY_SOSEI_LINES) p.line(x, -(300 * r + 4560), x, -(300 * r + 4860));
                    break;
                case StorySoseiItem::top_line:
                    p.line(1480, -660, 10560, -660);
                    break;
                case StorySoseiItem::floor: {
                    // A row is 300 units high. At row −14 its upper edge is at depth 4860 − 4200 =
                    // 660, exactly where the top line of a continued sheet is drawn; at row 35 its
                    // lower edge is at 15660.
                    const int y = -(300 * r + 4920);
                    p.text(1200, y, it.level == nf ? "      Rf" : format_int("%7df", it.level));
                    // Each level has 18 reals and 39 integers, with three neighbouring places for
                    // column, beam and brace. The reals start with the largest ratio, its time at
                    // 3 and the cumulative ratio at 6. The integers have the cycle count at 12,
                    // and from 21 on pairs of member and position for the three tables in turn.
                    const std::size_t fr = 18 * std::size_t(it.level - 1), fi = 39 * std::size_t(it.level - 1);
                    // The shear-type row: the first kind's three values.
                    for (std::size_t m = 0; shear && m < 3; ++m) {
                        const int x = 2200 + 2800 * int(m);
                        // The time of the first kind decides for all three cells, since the row
                        // describes one member kind: a time of 0 stands for no maximum and puts a
                        // dash in each.
                        if (real[fr + 3] == 0.0f) {
                            p.text(x + 1300, y, "―");
                            continue;
                        }
                        char cell[96];
                        if (m == 0)
                            std::snprintf(cell, sizeof cell, "%8.2f (%6.2f ) %6d ", double(real[fr]), double(real[fr + 3]),
                                          ints[fi + 21]);
                        else if (m == 1)
                            std::snprintf(cell, sizeof cell, "       %8.2f ", double(real[fr + 6]));
                        else
                            std::snprintf(cell, sizeof cell, "        %8d ", ints[fi + 12]);
                        p.text(x, y, cell);
                    }
                    for (std::size_t m = 0; !shear && m < 3; ++m) {
                        const int x = 2200 + 2800 * int(m);
                        // A kind without a maximum on the floor shows the dash.
                        if (real[fr + 3 + m] == 0.0f) {
                            p.text(x + 1300, y, "―");
                            continue;
                        }
                        char cell[96];
                        // Only the table of the largest ratio shows a time in brackets. The other
                        // two leave blanks of the same width, so that member and position stand
                        // under their headings in all three.
                        if (it.table == 0)
                            std::snprintf(cell, sizeof cell, "%8.2f (%6.2f ) %6d %2d", double(real[fr + m]),
                                          double(real[fr + 3 + m]), ints[fi + 21 + m], ints[fi + 24 + m]);
                        else if (it.table == 1)
                            std::snprintf(cell, sizeof cell, "%8.2f           %6d %2d", double(real[fr + 6 + m]),
                                          ints[fi + 27 + m], ints[fi + 30 + m]);
                        else
                            std::snprintf(cell, sizeof cell, "%8d           %6d %2d", ints[fi + 12 + m],
                                          ints[fi + 33 + m], ints[fi + 36 + m]);
                        p.text(x, y, cell);
                    }
                    p.line(1480, -(300 * r + 5160), 10560, -(300 * r + 5160));
                    for (int x : STORY_SOSEI_LINES) p.line(x, -(300 * r + 4860), x, -(300 * r + 5160));
                    break;
                }
                }
            }
        });
    }
    return sheets;
}

}  // namespace

std::vector<SheetDrawer> DrawPlasticityAllFrames(const ReportCase& c, const PlasticityMembersPage& t)
{
    return story_plasticity_sheets(c, t, false);
}

std::vector<SheetDrawer> DrawShearMemberPlasticity(const ReportCase& c, const PlasticityMembersPage& t)
{
    return story_plasticity_sheets(c, t, true);
}

namespace {

// A scale label in the format the tick step asks for.
std::string scale_label(float value, float d)
{
    // The step d decides, so one axis has one format: a step of 0.5 gives 1.5, a step of 2 gives
    // 4. From 990 on the field is wider, and the callers then move the label further to the left.
    return format(d >= 990.0f ? "%5.0f" : d >= 1.0f ? "%3.0f" : "%3.1f", double(value));
}

// The second ticks of a history graph at y0 (from y0 by `sign`·L) and, for
// the labelled long ticks, their labels below the baseline s.
void time_ticks(ReportPainter& p, int x0, int W, int cw, int n, float dt, int s, int from, int sign, bool labels)
{
    if (n < 1 || dt <= 0.0f) return;
    const float T = float(n - 1) * dt;
    // Page units for one second. It divides by n and not by n − 1, as the curves do, so tick and
    // sample agree: with n = 2001 and dt = 0.01 the tick of 5 s falls on sample 500.
    const float ux = (float(W) / float(n)) / dt;
    const bool seconds = T > 10.0f;
    // Records over 10 s get a tick each second, with a long one every 5 s; shorter ones a tick
    // each half second, with a long one on the full second. With n = 601 and dt = 0.01 that is 12
    // ticks, labelled 1 to 6. The added 0.01 keeps the last tick when the product falls just short
    // of a whole number.
    const int count = seconds ? int(T + 0.01f) : int(2.0f * T + 0.01f);
    for (int f = 1; f <= count; ++f) {
        const int x = seconds ? int(ux * float(f)) + x0 : int(0.5f * ux * float(f)) + x0;
        const bool long_tick = seconds ? f % 5 == 0 : f % 2 == 0;
        const int L = long_tick ? 200 : 100;
        p.line(x, from, x, from + sign * L);
        if (labels && long_tick) p.text(x - int(0.7f * float(cw)), s + 200, format_int("%2d", seconds ? f : f / 2));
    }
}

}  // namespace

namespace {

// Pages 15 and 18: the histories of one member section (five graphs) or
// of one shear-type member (four: its ratio, cumulative ratio, Uy/Uyp and
// Uz/Uzp, on the single-precision baselines of its page).
std::vector<SheetDrawer> history_sheets(const ReportCase& c, const PlasticityMembersPage& t, bool shear)
{
    // Draws the graphs of one member on a single sheet: the first two rise from a baseline at the
    // foot of their box, the others swing about a baseline in the middle.
    return {[&c, &t, shear](ReportPainter& p) {
        const PlasticityChoice& ch = t.choice;
        const PlasticityWork& w = t.work;
        DrawPageTitle(p, c, shear ? "せん断部材の最大塑性率・最大累積塑性率の時刻歴図"
                                  : "部材の最大塑性率・最大累積塑性率の時刻歴図");
        DrawPageHeader(p, c, shear ? -1 : ch.function, t.comment, HEADER_PLASTICITY);
        p.select_report_font(4);
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
        // The member number counts from 1; a number below 1 is taken as the first member, so the
        // subtraction cannot wrap round.
        const std::size_t m = std::size_t(std::max(ch.member, 1) - 1);
        // The work arrays keep the reciprocals of the plastic limits, so the printed limit is
        // turned back here and rounded to single precision. A member outside the list, or a
        // reciprocal of 0, prints 0.
        const auto plastic = [&](int k) {
            const double f = m < w.reciprocals.size() ? w.reciprocals[m][std::size_t(k)] : 0.0;
            return f != 0.0 ? double(float(1.0 / f)) : 0.0;
        };
        char line[128];
        if (shear) {
            std::snprintf(line, sizeof line, ch.direction == 1 ? "部材番号:%8d　: Ｚ軸方向の解析" : "部材番号:%8d　: Ｙ軸方向の解析",
                          ch.member);
            p.text(7000, -1480, line);
            p.text(7000, -1780, " (グラフは部材座標系で表示)");
            p.text(7000, -2080, format(" 塑性変位 Uyp: %8.6fcm", plastic(1)));
            p.text(7000, -2380, format("          Uzp: %8.6fcm", plastic(2)));
        } else {
            std::snprintf(line, sizeof line, "部材番号:%8d　位置:%2d ", ch.member, ch.position);
            p.text(7000, -1480, line);
            p.text(7000, -1780, " (位置：１：i端　２：j端　３：部材中央)");
            p.text(7000, -2080, format(" 塑性ひずみ εp: %8.6f", plastic(0)));
            p.text(7000, -2380, format("           Φyp: %8.6f", plastic(1)));
            p.text(7000, -2680, format("           Φzp: %8.6f", plastic(2)));
        }

        // Each time step has five values side by side, so graph j reads every fifth value starting
        // at j.
        const int n = int(w.page_real.size() / 5);
        const int W = 11560 - 2480, cw = W / 50, x0 = 2480 - 5 * cw;
        // R is half the height of a graph and is negative: −7500 / 8 is cut to −937. With y
        // growing upwards, s − 2R lies 1874 above the baseline s. The signs of ky and of the tick
        // offsets below depend on this, so R must not be made positive alone.
        const int R = static_cast<int>((-3440 - 4060) / 8.0);
        const std::array<int, 5> base = history_baselines(!shear);
        const ui::Pen thin{ui::PenStyle::solid, 1, ui::rgb(0, 0, 0)}, thick{ui::PenStyle::solid, 4, ui::rgb(0, 0, 0)};
        // Joins the samples of column j one by one, so a single sample draws nothing. The value
        // and ky are both negated in effect, which makes a positive value rise above s. The thin
        // pen is put back at the end for the frame of the next graph.
        const auto curve = [&](int j, float ky, int s) {
            p.dc().select(thick);
            for (int k = 1; k < n; ++k) {
                const auto at = [&](int q) {
                    return std::pair{int(float(q) * float(W) / float(n)) + x0,
                                     int(-w.page_real[std::size_t(5 * q + j)] * ky) + s};
                };
                const auto [xa, ya] = at(k - 1);
                const auto [xb, yb] = at(k);
                p.line(xa, ya, xb, yb);
            }
            p.dc().select(thin);
        };
        const char* const frame_names[] = {"塑性率", "累積塑性率", "εx/εp ：軸方向ひずみ", "Φy/Φyp：曲げひずみ",
                                           "Φz/Φzp：曲げひずみ"};
        const char* const shear_names[] = {"塑性率", "累積塑性率", "Uy/Uyp ：y方向基準化せん断変位",
                                           "Uz/Uzp：z方向基準化せん断変位", ""};
        const char* const* names = shear ? shear_names : frame_names;
        // The shear-type rows hold Uy/Uyp and Uz/Uzp in columns 2 and 3.
        const int graphs = shear ? 4 : 5;
        const int name_x[] = {int(0.5f * float(W)) + x0 - 3 * cw, int(0.5f * float(W) - 4.0f * float(cw)) + x0,
                              int(0.5f * float(W)) + x0 - 9 * cw, int(0.5f * float(W)) + x0 - 8 * cw,
                              int(0.5f * float(W)) + x0 - 8 * cw};
        p.dc().select(thin);
        for (int j = 0; j < graphs; ++j) {
            const int s = base[std::size_t(j)];
            float largest = 0.0f, M = 0.0f, d = 0.0f;
            // Delivers the axis maximum M and the tick step d for column j; all scales and labels
            // of the graph are derived from these two.
            NICE_SCALE_REPORT(w.page_real, n, 5, j, largest, M, d);
            const int label_x = d >= 990.0f ? x0 - 4 * cw : x0 - 3 * cw;
            if (j < 2) {
                const int top = s - 2 * R;
                p.line(x0, s, x0 + W, s);
                p.box(x0, top, x0 + W, s);
                const float ky = 2.0f * float(R) / M;
                // The added 0.01 keeps the top grid line when M / d comes out slightly below a
                // whole number. With M = 10 and d = 2 the lines are those of 0, 2, 4, 6, 8 and 10.
                for (int i = 0; i <= int(M / d + 0.01f); ++i) {
                    const int y = s - int(d * ky * float(i));
                    p.line(x0, y, x0 + W, y);
                    p.text(label_x, y + 50, scale_label(float(i) * d, d));
                }
                p.text(x0 + W - 7 * cw, s - int(0.5f * float(cw)), "Time(sec.)");
                time_ticks(p, x0, W, cw, n, t.dt, s, s, 1, true);
                time_ticks(p, x0, W, cw, n, t.dt, s, top, -1, false);
                p.text(name_x[j], s - int(0.5f * float(cw)), names[j]);
                curve(j, ky, s);
            } else {
                p.line(x0, s, x0 + W, s);
                p.box(x0, s - R, x0 + W, s + R);
                // The range from −M to M shares the box, so M takes one R here where the first two
                // graphs give it two.
                const float ky = float(R) / M;
                p.text(x0 - 3 * cw, s + 50, scale_label(0.0f, d));
                for (int i = 1; i <= int(M / d + 0.01f); ++i) {
                    const int off = int(d * ky * float(i));
                    const int up = s - off, down = s + off;
                    p.text(label_x, up + 50, scale_label(float(i) * d, d));
                    // Negative labels carry a minus sign, so those with a decimal start half a
                    // character width further left than the positive ones.
                    const int minus_x = d >= 990.0f ? x0 - 4 * cw : d >= 1.0f ? x0 - 3 * cw : x0 - int(3.5f * float(cw));
                    p.text(minus_x, down + 50, scale_label(-float(i) * d, d));
                    for (int y : {up, down}) {
                        p.line(x0, y, x0 + 300, y);
                        p.line(x0 + W - 300, y, x0 + W, y);
                    }
                }
                p.text(x0 + W - 7 * cw, s + R - int(0.5f * float(cw)), "Time(sec.)");
                time_ticks(p, x0, W, cw, n, t.dt, s, s, 1, true);
                time_ticks(p, x0, W, cw, n, t.dt, s, s, -1, false);
                p.text(name_x[j], s + R - int(0.5f * float(cw)), names[j]);
                curve(j, ky, s);
            }
        }
    }};
}

}  // namespace

std::vector<SheetDrawer> DrawPlasticityHistory(const ReportCase& c, const PlasticityMembersPage& t)
{
    return history_sheets(c, t, false);
}

std::vector<SheetDrawer> DrawShearPlasticityHistory(const ReportCase& c, const PlasticityMembersPage& t)
{
    return history_sheets(c, t, true);
}

// The sheets are the same function's as for frame members. It is choice.shear in the page, not the
// entry point called, that selects the shear-type captions and class, so it must be set for this
// report.
std::vector<SheetDrawer> DrawShearPlasticityMembers(const ReportCase& c, const PlasticityMembersPage& t)
{
    return DrawPlasticityMembers(c, t);
}

std::vector<SheetDrawer> DrawPlasticityMembers(const ReportCase& c, const PlasticityMembersPage& t)
{
    const PlasticityWork& all = t.work;
    // Only members that every array covers.
    const int M = std::min({int(all.counts.size()), int(all.page_int.size() / 6), int(all.page_real.size() / 3)});
    std::vector<SheetDrawer> sheets;
    const bool shear = t.choice.shear;
    // The plan sorts the listed members by class and gives each its band. The drawers copy their
    // items but read the values from the page again, so the work arrays must not change before
    // printing.
    const std::vector<std::vector<SoseiItem>> plan = sosei_sheets(all, M, shear);
    for (std::size_t s = 0; s < plan.size(); ++s) {
        sheets.push_back([&c, &t, shear, items = plan[s], first = s == 0](ReportPainter& p) {
            const PlasticityChoice& ch = t.choice;
            if (first && shear) {
                DrawPageTitle(p, c, "せん断部材の最大累積塑性率（全フレーム)");
                DrawPageHeader(p, c, -1, t.comment, HEADER_PLASTICITY);
                p.select_report_font(4);
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                p.text(7000, -1780, " 全フレーム、全部材の最大値を表示");
                p.text(7000, -1480, ch.direction == 1 ? "解析は部材座標系を使用： Ｚ軸方向の解析"
                                                      : "解析は部材座標系を使用： Ｙ軸方向の解析");
                // The limit is mentioned only when one is set; 0 or less prints no line about it.
                if (ch.limit > 0.0f) p.text(7000, -2780, format(" 表示制限：最大塑性率　＞　%6.2f", ch.limit));
            } else if (first) {
                DrawPageTitle(p, c, ch.form == SOSEI_MEMBER_ALL ? "最大累積塑性率（全フレーム)" : "最大累積塑性率（通り芯)");
                DrawPageHeader(p, c, ch.function, t.comment, HEADER_PLASTICITY);
                p.select_report_font(4);
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                if (ch.form == SOSEI_MEMBER_ALL) {
                    p.text(7000, -1780, " 全フレーム、全部材の最大値を表示");
                } else {
                    const std::vector<std::string>& names = ch.direction == 0 ? t.x_line_names : t.y_line_names;
                    p.text(7000, -1780, ch.direction == 0 ? "x方向:　          フレーム" : "y方向:　        フレーム");
                    if (ch.line >= 1 && ch.line <= int(names.size())) p.text(8000, -1780, names[std::size_t(ch.line - 1)]);
                }
                p.text(7000, -2080, " 部材：部材番号");
                p.text(7000, -2380, " 位置：１：i端　２：j端　３：部材中央");
                if (ch.limit > 0.0f) p.text(7000, -2780, format(" 表示制限：最大塑性率　＞　%6.2f", ch.limit));
            }
            const PlasticityWork& w = t.work;
            // Indexed by class number. Classes 0 and 5 have empty entries so that the shear-type
            // class 6 finds its caption at its own number.
            const char* const captions[] = {"", "(1) 柱", "(2) x方向はり", "(3) ｙ方向はり", "(4) ブレース", "",
                                            "(1) せん断部材"};
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            for (const SoseiItem& it : items) {
                const int i = it.band;
                switch (it.kind) {
                case SoseiItem::caption:
                    p.select_report_font(2);
                    p.text(1150, -300 * i - 4560, captions[it.value]);
                    break;
                case SoseiItem::headings:
                    p.select_report_font(4);
                    p.text(1650, -300 * i - 4640, shear ? " 部材番号  x通り y通り" : " 部材 位置 x通り y通り");
                    p.text(3950, -300 * i - 4640, "最大塑性率　（生起時刻：秒)");
                    p.text(7150, -300 * i - 4640, "最大累積塑性率");
                    p.text(9300, -300 * i - 4640, "累積塑性回数");
                    p.line(1480, -300 * i - 4560, 10560, -300 * i - 4560);
                    p.line(1480, -300 * i - 4860, 10560, -300 * i - 4860);
                    for (int x : SOSEI_LINES) p.line(x, -300 * i - 4560, x, -300 * i - 4860);
                    break;
                case SoseiItem::top_line:
                    p.line(1480, -660, 10560, -660);
                    break;
                case SoseiItem::row: {
                    // A member has six integers and three reals. The integers printed are the x
                    // line, the y line, the position at 3 and the cycle count at 4; the reals are
                    // the largest ratio, its time and the largest cumulative ratio. Member 3
                    // starts at page_int[12] and page_real[6].
                    const std::size_t k = std::size_t(it.value - 1);
                    const int y = -300 * i - 4920;
                    p.select_report_font(4);
                    p.text(1900, y, format_int("%4d", it.value));
                    // Shear-type members have no position to show, so this column stays empty for
                    // them and their headings leave the word out.
                    if (!shear) p.text(2300, y, format_int("%2d", w.page_int[6 * k + 3]));
                    p.text(2600, y, format_int("%3d", w.page_int[6 * k + 0]));
                    p.text(3000, y, format_int("%3d", w.page_int[6 * k + 1]));
                    p.text(4500, y, format("%8.2f", w.page_real[3 * k + 0]));
                    p.text(5320, y, format("(%6.2f )", w.page_real[3 * k + 1]));
                    p.text(7780, y, format("%8.2f", w.page_real[3 * k + 2]));
                    p.text(9240, y, format_int("%8d", w.page_int[6 * k + 4]));
                    p.line(1480, -300 * i - 5160, 10560, -300 * i - 5160);
                    for (int x : SOSEI_LINES) p.line(x, -300 * i - 4860, x, -300 * i - 5160);
                    break;
                }
                }
            }
        });
    }
    return sheets;
}

}  // namespace rg::app
