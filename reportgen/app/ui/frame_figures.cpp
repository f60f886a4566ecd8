// reportgen/app/ui/frame_figures.cpp
#include "reportgen/app/ui/frame_figures.h"

#include <QComboBox>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>

#include "display/result_values.h"
#include "platform/num/convert.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "presenter/frame/projection.h"
#include "reportgen/app/ui/name_list.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/core/response_steps.h"

namespace rg::app {

namespace {

constexpr int KIND_RADIOS = 1116;    // 1116, 1115, 1010
constexpr int ZU_VIEW_RADIOS = 1118;     // 1118, 1120, 1011, 1012, 1013
constexpr int MODE_VIEW_RADIOS = 1123;   // 1123, 1122, 1011, 1012, 1013
constexpr int DISPLAY_RADIOS = 1170;     // 1170, 1171, 1172
constexpr int LINE_LIST = 1179;

void view_radios(ui::Dialog& d, int first)
{
    d.begin_group("表示");
    d.radio(first, "３Ｄアニメーションデータを使用", true);
    d.next_row();
    d.radio(first == ZU_VIEW_RADIOS ? 1120 : 1122, "Ｘ方向");
    d.next_row();
    d.radio(1011, "Ｙ方向");
    d.next_row();
    d.radio(1012, "Ｚ方向");
    d.next_row();
    d.radio(1013, "45度方向");
    d.end_group();
}

std::string formatted(const char* f, int v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

int kind_index(int m_nKind) { return m_nKind == 1 || m_nKind == 2 ? m_nKind : 0; }

void say_once(FrameFigureState& s, std::string message)
{
    if (s.message_said) return;
    s.message_said = true;
    s.pending_message = std::move(message);
}

// A projected point as a pixel: a response of any size (a damaged file's
// 1e30 times the arrow scale) stands at the edge of the integers, never
// past them.
int pixel(float v) { return num::pixel_int32(v); }

// The members of `selection` (all when empty) between the projected points.
void draw_members(ui::DC& dc, const rg::ReportModel& m, std::span<const float> points,
                  const std::vector<int32_t>* selection)
{
    const auto ends = m.ends();
    const int n = m.node_count();
    for (int e = 0; e < m.member_count(); ++e) {
        if (selection && (std::size_t(e) >= selection->size() || (*selection)[std::size_t(e)] != 1)) continue;
        const int a = ends[std::size_t(2 * e)], b = ends[std::size_t(2 * e + 1)];
        if (a < 1 || a > n || b < 1 || b > n) continue;
        dc.move_to(pixel(points[std::size_t(2 * (a - 1))]), pixel(points[std::size_t(2 * (a - 1) + 1)]));
        dc.line_to(pixel(points[std::size_t(2 * (b - 1))]), pixel(points[std::size_t(2 * (b - 1) + 1)]));
    }
}

// The three strokes of a projected arrow: base to tip, tip to both heads.
void draw_arrow(ui::DC& dc, const std::array<float, 8>& q)
{
    const auto at = [&](int k, int c) { return pixel(q[std::size_t(2 * k + c)]); };
    dc.move_to(at(0, 0), at(0, 1));
    dc.line_to(at(1, 0), at(1, 1));
    dc.line_to(at(2, 0), at(2, 1));
    dc.move_to(at(1, 0), at(1, 1));
    dc.line_to(at(3, 0), at(3, 1));
}

Point3 node_at(const rg::ReportModel& m, int i)
{
    const auto x = m.coords();
    return {x[std::size_t(3 * i)], x[std::size_t(3 * i + 1)], x[std::size_t(3 * i + 2)]};
}

// An arrow per node and direction whose maximum is not 0, `scale` model
// units long per unit of response, through `project` (screen or print);
// `label`, when given, writes the value at the projected tip.
void draw_max_arrows(ui::DC& dc, const rg::ReportModel& m, const std::vector<float>& max, float scale,
                     const std::function<void(const std::array<float, 12>&, std::array<float, 8>&)>& project,
                     const std::function<void(int, int, float)>& label = {})
{
    const int n = std::min(m.node_count(), int(max.size() / 3));
    for (int i = 0; i < n; ++i)
        for (int d = 0; d < 3; ++d) {
            const float value = max[std::size_t(3 * i + d)];
            // A value no picture can show has no arrow: the figure names it.
            if (value == 0.0f || !dyn::disp::showable(value)) continue;
            std::array<float, 8> q{};
            project(max_value_arrow(node_at(m, i), d, value * scale), q);
            draw_arrow(dc, q);
            if (label) label(pixel(q[2]), pixel(q[3]), value);
        }
}

// The arrows' length per unit of response: the dialog's scale times the
// length that makes the largest maximum a fifth of the model at scale 1.
float arrow_length(const rg::ReportModel& m, const std::vector<float>& max, float scale)
{
    return scale * arrow_base_length(m.coords(), max);
}

const char* const RESPONSE_UNITS[] = {"gal", "kine", "cm"};

// The largest maximum of a response and where: its node (1-based) and
// direction (0 X, 1 Y, 2 Z); node 0 when nothing moves.
struct LargestMaximum {
    float value = 0.0f;
    int node = 0, direction = 0;
};

// The largest maximum a picture can show: a value that is no number or of
// a magnitude no result reaches (a damaged file's infinity, NaN or 3.4e38)
// is not shown as one.
LargestMaximum largest_maximum(const std::vector<float>& max)
{
    LargestMaximum r;
    for (std::size_t k = 0; k < max.size(); ++k)
        if (dyn::disp::showable(max[k]) && std::fabs(max[k]) > r.value) {
            r.value = std::fabs(max[k]);
            r.node = int(k / 3) + 1;
            r.direction = int(k % 3);
        }
    return r;
}

const char* const AXES[] = {"X", "Y", "Z"};

std::string largest_text(const LargestMaximum& l, int kind)
{
    if (l.node == 0) return "なし";
    char b[96];
    std::snprintf(b, sizeof b, "%.3f %s（節点 %d %s方向）", double(l.value), RESPONSE_UNITS[kind], l.node,
                  AXES[std::clamp(l.direction, 0, 2)]);
    return b;
}

// The maxima the figure cannot show (dyn::disp::showable): the first one's
// node, direction and why, and how many more; empty when all show.
std::string unshown_text(const std::vector<float>& max)
{
    int count = 0;
    std::size_t first = 0;
    for (std::size_t k = 0; k < max.size(); ++k)
        if (!dyn::disp::showable(max[k]) && count++ == 0) first = k;
    if (count == 0) return {};
    char why[64];
    if (std::isnan(max[first])) std::snprintf(why, sizeof why, "数値ではありません");
    else if (!std::isfinite(max[first])) std::snprintf(why, sizeof why, "無限大です");
    else std::snprintf(why, sizeof why, "%.3g は表示できる大きさ（1e20 未満）を超えます", double(max[first]));
    char b[160];
    std::snprintf(b, sizeof b, "節点 %d %s方向（%s）", int(first / 3) + 1, AXES[first % 3], why);
    std::string t = b;
    if (count > 1) t += "ほか " + std::to_string(count - 1) + " 件";
    return t;
}

const char* const UNSHOWN_HEAD = "表示できない値：";

std::string real_text(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// The natural period of mode `order` of the eigenvalue results; < 0 when
// they do not have it.
float mode_period(const ReportCase& c, int order)
{
    if (order < 1 || order > c.n_mode || std::size_t(order) > c.mode_period.size()) return -1.0f;
    return c.mode_period[std::size_t(order - 1)];
}

// The maxima of the dialog's response, computed at the first drawing that
// needs them; false (the message kept) when its file does not open.
bool ensure_maxima(const ReportCase& c, FrameFigureState& s, int kind)
{
    if (s.computed[std::size_t(kind)]) return true;
    // Without the step clock the file is read to its end.
    const int steps = c.clock.n_out_step > 0 ? c.clock.n_out_step : INT_MAX;
    if (!node_response_maxima(c.results, kind, c.model.node_count(), steps, s.maxima[std::size_t(kind)])) {
        say_once(s, std::string(" Sorry! System did not open this file.[") + response_kind(kind).file + "]");
        return false;
    }
    s.computed[std::size_t(kind)] = true;
    return true;
}

// The mode of the dialog read again into the state's mode shape; false
// (the message kept) when the mode files do not give it.
bool read_mode_shape(const ReportCase& c, FrameFigureState& s, int order)
{
    const rg::ReportModel& m = c.model;
    s.mode_shape.assign(std::size_t(std::max(m.node_count(), 0)) * 3, 0.0f);
    // A mode the eigenvalue results do not have is the order's fault, not
    // the mode file's.
    if (c.n_mode > 0 && (order < 1 || order > c.n_mode)) {
        s.mode_shape.clear();
        char b[160];
        std::snprintf(b, sizeof b, "選択モード次数 %d のモードはありません（モード数 %d）", order, c.n_mode);
        say_once(s, b);
        return false;
    }
    int error = 0;
    rg::READ_MODE_D(c.results, m.node_count(), m.member_count(), s.mode_shape, error, order);
    if (error == 0) return true;
    s.mode_shape.clear();
    say_once(s, "mode_dファイルが読み込める状態か確認してください");
    return false;
}

}  // namespace

ResponseFigureDialog::ResponseFigureDialog(FrameFigureState& s, int& report_page)
    : ui::Dialog(141, "応答最大加速度・速度・変位(図)"), state_(s), report_page_(report_page)
{
    begin_group("種類");
    radio(KIND_RADIOS, "応答最大加速度", true);
    next_row();
    radio(1115, "応答最大速度");
    next_row();
    radio(1010, "応答最大変位");
    end_group();
    view_radios(*this, ZU_VIEW_RADIOS);
    next_row();
    begin_group("矢印の倍率");
    edit(1119, "", 10);
    end_group();
    next_row();
    button(1003, "画面表示");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    // OnScreenDisplay: a number that does not read changes nothing.
    on_button(1003, [this] {
        if (!update_data(true)) return;
        set_up_screen();
        end(ui::IDOK);
    });
}

void ResponseFigureDialog::set_up_screen()
{
    set_figure_eye(state_.view, m_nView);
    state_.message_said = false;
    report_page_ = PAGE_RESPONSE_FIGURE;
}

void ResponseFigureDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_radio(dx, KIND_RADIOS, m_nKind);
    ui::ddx_real(dx, 1119, m_fArrowScale);
    ui::ddx_radio(dx, ZU_VIEW_RADIOS, m_nView);
}

FrameModeDialog::FrameModeDialog(const ReportCase& c, FrameFigureState& s, int& report_page)
    : ui::Dialog(142, "モード図（フレームモデル）"), case_(c), state_(s), report_page_(report_page)
{
    m_nXGridCount = c.info.n_xline;
    m_nYGridCount = c.info.n_yline;
    begin_group("選択モード次数");
    edit(1120, "", 8);
    end_group();
    begin_group("倍率");
    edit(1121, "", 8);
    end_group();
    next_row();
    view_radios(*this, MODE_VIEW_RADIOS);
    begin_group("表示種別選択");
    radio(DISPLAY_RADIOS, "全体表示", true);
    next_row();
    radio(1171, "X方向通り芯選択");
    next_row();
    radio(1172, "Y方向通り芯選択");
    end_group();
    next_row();
    begin_group("通り芯番号");
    edit(1160, "X方向通り芯数", 6, true);
    edit(1161, "Y方向通り芯数", 6, true);
    next_row();
    combo(LINE_LIST, "選択通り芯番号", {});
    end_group();
    next_row();
    button(1003, "画面表示");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    on_button(1170, [this] { enable(LINE_LIST, false); });
    on_button(1171, [this] { fill_lines(1); });
    on_button(1172, [this] { fill_lines(2); });
    on_button(1003, [this] {
        if (!update_data(true)) return;
        const int chosen = combo_index(LINE_LIST);
        m_nGridLine = chosen >= 0 ? chosen + 1 : 0;
        set_up_screen();
        end(ui::IDOK);
    });
}

void FrameModeDialog::set_up_screen()
{
    const rg::ReportModel& m = case_.model;
    state_.member_sel.assign(std::size_t(std::max(m.member_count(), 0)), 0);
    SELECT_MODE_FRAME(state_.member_sel, m.codes(), m.member_count(), m_nDisplay, m_nGridLine);
    set_figure_eye(state_.view, m_nView);
    state_.message_said = false;
    report_page_ = PAGE_FRAME_MODE;
}

bool FrameModeDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    static_cast<QComboBox*>(control(LINE_LIST))->clear();
    enable(LINE_LIST, false);
    return r;
}

void FrameModeDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1120, m_nModeOrder);
    ui::ddx_int(dx, 1121, m_nModeScale);
    ui::ddx_radio(dx, MODE_VIEW_RADIOS, m_nView);
    ui::ddx_int(dx, 1161, m_nYGridCount);
    ui::ddx_int(dx, 1160, m_nXGridCount);
    ui::ddx_radio(dx, DISPLAY_RADIOS, m_nDisplay);
}

void FrameModeDialog::fill_lines(int display)
{
    enable(LINE_LIST, true);
    update_data(true);
    // Added at the end in file order, never sorted: position + 1 is the
    // frame-line number.
    const std::vector<std::string>& names = display == 1 ? case_.info.xline_name : case_.info.yline_name;
    fill_name_list(*this, LINE_LIST, names);
    update_data(false);
}

ScreenPrintDialog::ScreenPrintDialog() : ui::Dialog(143, "画面出力")
{
    button(ui::IDOK, "画面出力");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

void DrawScreenFigure(ui::DC& dc, int W, int H, int page, const ReportCase& c, FrameFigureState& s,
                      const ResponseFigureDialog& zu, const FrameModeDialog& mode)
{
    dc.fill_rect({0, 0, W, H}, ui::Brush{ui::BrushStyle::solid, ui::rgb(200, 200, 200)});
    if (page != PAGE_RESPONSE_FIGURE && page != PAGE_FRAME_MODE) return;
    const rg::ReportModel& m = c.model;
    const int n = m.node_count();
    const dyn::disp::DrawRect frame{0, W, 0, H};
    const dyn::disp::ViewParameters& v = s.view.view;
    s.node_scr.assign(std::size_t(std::max(n, 0)) * 2, 0.0f);
    dyn::disp::PROJECT_NODES_RECT(n, m.coords(), v.transform, v.origin, frame, 0.0f, 0.0f, s.node_scr);
    const ui::Pen before = dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 200)});
    if (page == PAGE_RESPONSE_FIGURE) {
        // DrawResponseMaxFrame: the members, then an arrow per node and
        // direction whose maximum is not 0.
        draw_members(dc, m, s.node_scr, nullptr);
        const int kind = kind_index(zu.m_nKind);
        if (ensure_maxima(c, s, kind)) {
            const std::vector<float>& max = s.maxima[std::size_t(kind)];
            dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(255, 0, 0)});
            draw_max_arrows(dc, m, max, arrow_length(m, max, zu.m_fArrowScale),
                            [&](const std::array<float, 12>& p, std::array<float, 8>& q) {
                                dyn::disp::PROJECT_QUAD(p, v.transform, v.origin, frame, 0.0f, 0.0f, q);
                            });
            // What the arrows stand for: the largest value and the scale.
            dc.set_text_align(ui::TA_LEFT | ui::TA_TOP);
            dc.text_out(8, 8, "最大値：" + largest_text(largest_maximum(max), kind));
            dc.text_out(8, 28, "矢印の倍率：" + real_text("%g", double(zu.m_fArrowScale)));
            if (const std::string unshown = unshown_text(max); !unshown.empty())
                dc.text_out(8, 48, UNSHOWN_HEAD + unshown);
        }
    } else {
        // DrawModeFrame: the chosen members undeformed, then displaced by
        // the mode (DrawModeShape).
        draw_members(dc, m, s.node_scr, &s.member_sel);
        if (read_mode_shape(c, s, mode.m_nModeOrder)) {
            int flag = 0;
            PROJECT_POINTS_REPORT(s.mode_shape, m.coords(), n, v.transform, s.node_scr, frame, 0.0f, 0.0f, m.ends(),
                                  m.member_count(), {}, float(mode.m_nModeScale), v.origin, flag);
            dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 0)});
            draw_members(dc, m, s.node_scr, &s.member_sel);
        }
        // The mode, its period and the magnification.
        std::string legend = formatted("%d次", mode.m_nModeOrder);
        if (const float T = mode_period(c, mode.m_nModeOrder); T >= 0.0f)
            legend += "  周期：" + real_text("%.4f sec", double(T));
        legend += "  倍率：" + formatted("%d", mode.m_nModeScale);
        dc.set_text_align(ui::TA_LEFT | ui::TA_TOP);
        dc.text_out(8, 8, legend);
    }
    dc.select(before);
}

std::vector<SheetDrawer> DrawFrameModeFigure(const ReportCase& c, FrameFigureState& s,
                                             const ResponseFigureDialog& zu, const FrameModeDialog& mode,
                                             int page, int W, int H)
{
    if (page != PAGE_RESPONSE_FIGURE_PRINT && page != PAGE_FRAME_MODE_PRINT) return {};
    return {[&c, &s, &zu, &mode, page, W, H](ReportPainter& p) {
        p.select_report_font(1);
        DrawPageTitle(p, c, frame_figure_title(page, kind_index(zu.m_nKind), mode.m_nDisplay));
        if (page == PAGE_FRAME_MODE_PRINT) {
            p.select_report_font(2);
            if (mode.m_nDisplay == 1 || mode.m_nDisplay == 2)
                p.text(2000, -1400, formatted("通り芯番号：%4d 通り", mode.m_nGridLine));
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            p.text(3000, -1780, "次数：");
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            p.text(3300, -1780, formatted("%4d次", mode.m_nModeOrder));
            // The period of the mode and the magnification of the figure.
            if (const float T = mode_period(c, mode.m_nModeOrder); T >= 0.0f) {
                p.set_align(ui::TA_RIGHT | ui::TA_TOP);
                p.text(5000, -1780, "周期：");
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                p.text(5300, -1780, real_text("%.4f sec", double(T)));
            }
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            p.text(7500, -1780, "倍率：");
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            p.text(7800, -1780, formatted("%d", mode.m_nModeScale));
        } else if (s.computed[std::size_t(kind_index(zu.m_nKind))]) {
            // The largest value the arrows show and their scale.
            const int kind = kind_index(zu.m_nKind);
            p.select_report_font(2);
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            p.text(3000, -1400, "最大値：");
            p.text(3000, -1780, "矢印の倍率：");
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
            p.text(3300, -1400, largest_text(largest_maximum(s.maxima[std::size_t(kind)]), kind));
            p.text(3300, -1780, real_text("%g", double(zu.m_fArrowScale)));
            if (const std::string unshown = unshown_text(s.maxima[std::size_t(kind)]); !unshown.empty()) {
                p.set_align(ui::TA_RIGHT | ui::TA_TOP);
                p.text(3000, -2160, UNSHOWN_HEAD);
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
                p.text(3300, -2160, unshown);
            }
        }
        // The figure is drawn in device units, its numbers a 600-dpi
        // printer's; another device draws them in proportion.
        const float unit = float(p.mapping().dpi_x) / 600.0f;
        const auto u = [unit](float v) { return int32_t(v * unit); };
        const auto w = [unit](int v) { return std::max(1, int(float(v) * unit)); };
        const int left = p.area().left, top = p.area().top;
        const dyn::disp::DrawRect rect{left + u(500), left + u(4500), top + u(1000), top + u(5000)};
        dyn::disp::DrawRect frame{};
        const float f = FitPrintFrame(float(u(4000)), float(u(4000)), W, H, rect, frame);
        ui::DC& dc = p.dc();
        const ui::Pen before = dc.select(ui::Pen{ui::PenStyle::solid, w(1), ui::rgb(0, 0, 0)});
        // DrawPrintFrame
        dc.move_to(frame.left, frame.top);
        dc.line_to(frame.right, frame.top);
        dc.line_to(frame.right, frame.bottom);
        dc.line_to(frame.left, frame.bottom);
        dc.line_to(frame.left, frame.top);
        dc.select_clip(ui::Region::rect(ui::Rect{frame.left, frame.top, frame.right, frame.bottom}));
        const rg::ReportModel& m = c.model;
        const int n = m.node_count();
        const dyn::disp::ViewParameters& v = s.view.view;
        std::vector<float> points(std::size_t(std::max(n, 0)) * 2, 0.0f);
        dynview::PROJECT_NODES_PRINT(m.coords(), n, v.transform, points, frame, v.origin, f);
        // PrintFrameFigure
        dc.select(ui::Pen{ui::PenStyle::solid, w(5), ui::rgb(0, 0, 0)});
        draw_members(dc, m, points, page == PAGE_FRAME_MODE_PRINT ? &s.member_sel : nullptr);
        dc.select(ui::Pen{ui::PenStyle::solid, w(10), ui::rgb(0, 0, 0)});
        if (page == PAGE_RESPONSE_FIGURE_PRINT) {
            // PrintMaxValueArrow: the maxima of the screen form.
            const int kind = kind_index(zu.m_nKind);
            if (s.computed[std::size_t(kind)]) {
                const std::vector<float>& max = s.maxima[std::size_t(kind)];
                // Each arrow's value at its tip, in a small face; values
                // below a hundredth of the largest draw no visible arrow
                // and their labels would only cover the node.
                const float least = 0.01f * largest_maximum(max).value;
                p.select_font_height(120);
                p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
                draw_max_arrows(
                    dc, m, max, arrow_length(m, max, zu.m_fArrowScale),
                    [&](const std::array<float, 12>& arrow, std::array<float, 8>& q) {
                        dynview::PROJECT_QUAD_PRINT(arrow, q, v.transform, frame, v.origin, f);
                    },
                    [&](int x, int y, float value) {
                        if (std::fabs(value) < least) return;
                        p.device_text(x - p.area().left, y - p.area().top, real_text("%.2f", double(value)));
                    });
                p.set_align(ui::TA_LEFT | ui::TA_TOP);
            }
        } else if (s.mode_shape.size() == std::size_t(std::max(n, 0)) * 3) {
            // PrintModeShape: the mode read for the screen form.
            dynview::PROJECT_VECTOR_NODES_PRINT(s.mode_shape, m.coords(), n, v.transform, points, frame,
                                                float(mode.m_nModeScale), v.origin, f, 0);
            draw_members(dc, m, points, &s.member_sel);
        }
        dc.clip_none();
        dc.select(before);
    }};
}

}  // namespace rg::app
