// modelwork/app/ui/control/tmd_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/tmd_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QLabel>
#include <QPixmap>

#include "display/graph_scale.h"
#include "modelwork/app/ui/control/graph_font.h"
#include "modelwork/control/design_readers.h"
#include "modelwork/control/response_csv.h"
#include "platform/ui/asker.h"

namespace mw::control_ui {

namespace {

// Named IDs sit beside bare numbers such as 2265. Either way, an ID given to a control in the
// constructor has to reappear unchanged in exchange_values and in the handlers.
constexpr int ID_FRAME_INPUT = 1300, ID_START_DESIGN = 1670, ID_RESPONSE = 1014;
constexpr int ID_TMD = 2234, ID_DAMPERS = 2259, ID_TYPE = 2243, ID_EXCITATION = 2240;
constexpr int ID_CODE = 2227, ID_MODE = 2236, ID_NODE = 2237, ID_EXCITATION_NODE = 2285, ID_EXCITATION_DIR = 2286;
constexpr int ID_MASS_RATIO = 2238, ID_DAMPER_MASS = 2246, ID_MODAL_MASS = 2266, ID_BANDWIDTH = 2260;
constexpr int ID_OPTIMUM = 2244, ID_SPRING = 2247;
// Row 1 and row 2 of the design parameters, in the order of the rows.
constexpr std::array<int, 7> ROW1 = {2249, 2252, 2255, 2256, 2257, 2278, 2280};
// Slot 0 is a placeholder, since row 2 has no weight field. Loops over ROW2 therefore start at 1,
// which keeps each index on the same quantity as in ROW1.
constexpr std::array<int, 7> ROW2 = {0, 2253, 2250, 2251, 2277, 2279, 2281};
constexpr int ID_OTHER = 2254, ID_FILL1 = 2270, ID_FILL2 = 2271;
constexpr int ID_ROW1_AXIAL = 2290, ID_ROW1_Y = 2291, ID_ROW2_Z = 2292, ID_ROW2_HEADING = 2293;
constexpr int ID_FRAME_GRAPH = 2294, ID_DAMPER_GRAPH = 2295;
// The bitmaps are created at this size and show_graphs draws with the same two values, so the
// drawing fills the whole bitmap.
constexpr int GRAPH_W = 380, GRAPH_H = 250;
constexpr double TWO_PI = 6.283185005187988;

// The order matters: the combos give a 0-based index and OnFrameInput passes index + 1 as the
// direction number, so "上下方向" is index 2 and direction 3.
const std::vector<std::string> DIRECTIONS = {"X方向", "Y方向", "上下方向"};

}  // namespace

// Scales are worked out first, then grid and labels, axes and titles, and last the curves, so that
// the curves lie on top. last_row is inclusive; a last_row below first_row, or an empty response,
// gives a panel without curves.
void draw_response_graph(ui::DC& dc, int width, int height, const FrequencyResponse& r, std::size_t first_row,
                         std::size_t last_row, double start, double end)
{
    const ui::Colour field = ui::rgb(0, 10, 250), white = ui::rgb(255, 255, 255);
    dc.fill_rect({0, 0, width, height}, ui::Brush{ui::BrushStyle::solid, field});
    // The margins hold the labels. A 380 by 250 panel gives gw = 310, gh = 190, Yb = 200 and Yt =
    // 10, with y growing downwards.
    const int gw = width - 70, gh = height - 60, X0 = 50, Yb = gh + 10, Yt = Yb - gh;
    // The font and pen found in the DC are kept here and selected again at the end. Later selects
    // drop their return value because only these first two need restoring.
    const ui::Font old_font = dc.select(mincho(12));
    const ui::Pen old_pen = dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(80, 80, 255)});
    dc.set_text_colour(white);
    dc.set_bk_colour(field);
    float xmax = 0, xstep = 0;
    // The horizontal scale covers the length of the period range, not its end value: periods 1 to
    // 10 are scaled as 9, and start is added back when the labels are written.
    dyn::disp::NICE_SCALE(float(end - start), xmax, xstep);
    float ymax = 0;
    // The row < r.rows.size() test lets a caller pass a range the response does not hold. With no
    // row in range, ymax stays 0.
    for (std::size_t row = first_row; row <= last_row && row < r.rows.size(); ++row) {
        float m = 0;
        MAX_ABS(m, r.rows[row], int(r.rows[row].size()));
        ymax = std::max(ymax, m);
    }
    float ytop = 0, ystep = 0;
    dyn::disp::NICE_SCALE(ymax, ytop, ystep);
    char text[32];
    // This guard keeps the divisions by xmax and xstep from meeting zero. Without a usable scale
    // the grid is left out, but axes and titles are still drawn.
    if (xmax > 0 && xstep > 0) {
        const double sx = gw / double(xmax);
        // Number of intervals, not of lines: xmax = 10 with xstep = 2 gives u = 5, and the loop
        // draws six lines, i = 0 to 5.
        const int u = int(xmax / xstep);
        for (int i = 0; i <= u; ++i) {
            const int X = int(sx * xstep * i + X0);
            dc.move_to(X, Yt);
            dc.line_to(X, Yb);
            std::snprintf(text, sizeof text, "%.2f", start + double(xstep) * i);
            dc.text_out(X - 16, Yb + 7, text);
        }
    }
    if (ytop > 0 && ystep > 0) {
        const double sy = gh / double(ytop);
        const int v = int(ytop / ystep);
        for (int j = 0; j <= v; ++j) {
            // Subtracting from Yb turns the axis upwards. With gh = 190, ytop = 10 and ystep = 2,
            // sy is 19 and the line for j = 1 lies at 200 - 38 = 162.
            const int Y = int(Yb - sy * ystep * j);
            dc.move_to(X0 + gw, Y);
            dc.line_to(X0, Y);
            std::snprintf(text, sizeof text, "%.1f", double(ystep) * j);
            dc.text_out(X0 - 35, Y - 5, text);
        }
    }
    dc.select(ui::Pen{ui::PenStyle::solid, 1, white});
    dc.move_to(X0, Yb);
    dc.line_to(X0 + gw, Yb);
    dc.move_to(X0, Yt);
    dc.line_to(X0, Yb);
    dc.select(mincho(16));
    dc.text_out(X0 + gw / 2 - 70, Yb + 25, "周波数応答関数：|Hω|");
    dc.text_out(X0 + 10, Yt + 10, "|Hω|");
    dc.text_out(X0 + gw - 20, Yb - 20, "T");
    // The test for empty periods must come before size() - 1 below, which would wrap round to a
    // huge unsigned number, and before periods[0] is read.
    if (xmax > 0 && ytop > 0 && !r.periods.empty()) {
        dc.select(ui::Pen{ui::PenStyle::solid, 2, white});
        const double sx = gw / double(xmax), sy = gh / double(ytop);
        const std::size_t n = r.periods.size() - 1;
        for (std::size_t row = first_row; row <= last_row && row < r.rows.size(); ++row) {
            std::vector<ui::Point> points;
            // The pixel position of the first period is taken off so that the curve starts on the
            // vertical axis. With sx = 31 and periods from 1.0, period 1.0 falls at x = 50 and
            // period 2.0 at 62 + 50 - 31 = 81.
            for (std::size_t i = 0; i < n && i < r.rows[row].size(); ++i)
                points.push_back({int(sx * r.periods[i] + X0 - int(sx * r.periods[0])),
                                  int(Yb - sy * r.rows[row][i])});
            dc.polyline(points);
        }
    }
    // The DC belongs to the caller, so it gets back the pen and font it came with.
    dc.select(old_pen);
    dc.select(old_font);
}

// The controls are laid out in reading order, then the handlers and the exchange function are
// attached. The model case is held by reference only and must outlive the dialog.
CDIGTMD::CDIGTMD(ui::Asker& asker, const ModelCase& c, int element_number)
    : ControlDialog(asker, 508, "TMD・MTMDの設計とばねモデルの設定"), case_(c),
      element_number_(element_number), frame_graph_(GRAPH_W, GRAPH_H), damper_graph_(GRAPH_W, GRAPH_H)
{
    span_next(0);
    label("TMD・MTMDを設計する場合は、必ず無減衰の固有値問題を解いて、固有値と固有ベクトルを求めておいてください。");
    next_row();
    edit(2228, "No.", 5, true);
    edit(ID_CODE, "符号", 10);
    radio(ID_TMD, "TMDの設計", true);
    radio(2235, "MTMDの設計");
    edit(ID_DAMPERS, "TMDの個数", 5);
    combo(ID_TYPE, "TMD・MTMD型", {"軸方向型TMD・MTMD", "２軸せん断型TMD・MTMD"});
    next_row();

    begin_group("骨組情報");
    label("制振目標");
    edit(ID_MODE, "振動モード", 5);
    edit(ID_NODE, "TMD設置節点番号", 6);
    combo(2239, "節点自由度方向(全体座標系)", DIRECTIONS);
    next_row();
    combo(ID_EXCITATION, "周期加振の型", {"調和外力振動", "調和地震振動", "自由振動", "自励振動", "定常不規則強制振動"});
    edit(ID_EXCITATION_NODE, "加振節点番号", 6);
    combo(ID_EXCITATION_DIR, "方向", DIRECTIONS);
    button(ID_FRAME_INPUT, "骨組情報入力");
    next_row();
    label("目標モードの");
    edit(2265, "固有角振動数", 12, true);
    edit(2274, "固有周期", 12, true);
    edit(ID_MODAL_MASS, "モード質量", 12, true);
    next_row();
    edit(2275, "重量", 12, true);
    edit(2284, "刺激係数", 12, true);
    edit(2283, "骨組総重量", 12, true);
    edit(2267, "比例型モード減衰定数", 8);
    end_group();
    next_row();

    begin_group("TMD・MTMDの設計");
    edit(ID_MASS_RATIO, "質量比", 8);
    check(2282, "質量から質量比を求める");
    edit(2241, "同調比", 8);
    edit(ID_BANDWIDTH, "設定バンド幅B", 8);
    edit(2248, "減衰定数", 12);
    next_row();
    edit(ID_OPTIMUM, "最適減衰定数", 12, true);
    edit(2276, "最適減衰定数", 12, true);
    edit(2245, "有効減衰定数", 12, true);
    edit(ID_DAMPER_MASS, "質量", 12);
    edit(ID_SPRING, "ばね剛性", 12);
    next_row();
    edit(2262, "基準バンド幅Bc", 12, true);
    edit(2261, "ロバスト余裕バンド幅Br", 12, true);
    edit(2263, "総質量", 12, true);
    edit(2264, "総重量(KN)", 12, true);
    edit(2272, "TMD・MTMDの固有角振動数", 12, true);
    button(ID_START_DESIGN, "設計開始");
    end_group();
    next_row();

    begin_group("設計パラメータ（この情報が解析に使用される）");
    // Three blank headings stand over the two direction labels and the fill check box. Five
    // headings and one spanning two cells then cover the seven fields of ROW1, in its order.
    for (const char* h : {"", "", "", "重量(kn)", "ばね剛性", "減衰定数１", "減衰定数２", "リリース力"}) label(h);
    span_next(2);
    label("固有角振動数　　バンド幅");
    next_row();
    label("軸方向", ID_ROW1_AXIAL);
    label("Y方向", ID_ROW1_Y);
    check(ID_FILL1, "");
    for (int id : ROW1) edit(id, {}, 10);
    next_row();
    // Eight blanks push the second heading over the last two columns, matching the first heading
    // line.
    for (int k = 0; k < 8; ++k) label("");
    span_next(2);
    label("固有角振動数　　バンド幅", ID_ROW2_HEADING);
    next_row();
    label("Z方向", ID_ROW2_Z);
    label("");
    check(ID_FILL2, "");
    // An empty cell takes the place of the weight, so that stiffness and the fields after it line
    // up with row 1.
    label("");
    for (std::size_t k = 1; k < ROW2.size(); ++k) edit(ROW2[k], {}, 10);
    next_row();
    edit(ID_OTHER, "その他の方向の剛性", 10);
    end_group();
    next_row();

    begin_group("周波数応答関数");
    edit(2258, "分割数", 6);
    edit(2268, "開始周期", 8);
    edit(2269, "終了周期", 8);
    edit(2273, "入力加速度", 8);
    check(2304, "図形データ出力:EXCEL起動");
    button(ID_RESPONSE, "周波数応答関数の計算");
    end_group();
    next_row();
    // The two graphs stand side by side under the cells of the first row:
    // the first over its first five cells, the second over the rest.
    groups_beside();
    span_next(5);
    begin_group("骨組の周波数応答関数");
    label("", ID_FRAME_GRAPH);
    end_group();
    span_next(0);
    begin_group("TMD・MTMDの周波数応答関数");
    label("MTMDは設置点に対する相対変位");
    next_row();
    label("", ID_DAMPER_GRAPH);
    end_group();
    next_row();
    button(ui::IDOK, "適用");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    // qobject_cast yields null if the control is not a QLabel, which is why show_graphs tests both
    // pointers before use.
    frame_label_ = qobject_cast<QLabel*>(control(ID_FRAME_GRAPH));
    damper_label_ = qobject_cast<QLabel*>(control(ID_DAMPER_GRAPH));

    on_button(ID_FRAME_INPUT, [this] { OnFrameInput(); });
    on_button(ID_START_DESIGN, [this] { OnStartDesign(); });
    on_button(ID_RESPONSE, [this] { OnFrequencyResponse(); });
    // The two radio buttons set selection_ directly, as it is not part of exchange_values. Until
    // one of them is clicked it stays at -1, and the design is refused.
    on_button(ID_TMD, [this] {
        selection_ = 0;
        enable(ID_DAMPERS, false);
    });
    on_button(2235, [this] {
        selection_ = 1;
        enable(ID_DAMPERS, true);
    });
    on_change(ID_TYPE, [this] { OnSelchangeTmdType(); });
    on_change(ID_EXCITATION, [this] { OnSelchangeExcitation(); });
    set_exchange([this](ui::DataExchange& dx) { exchange_values(dx); });
}

// One list serves both directions: update_data(true) brings the controls into the members and
// update_data(false) writes the members back. Computed results pass through it as well, so a
// handler that changes a member must end with update_data(false) for it to show. selection_ and
// state_ are not exchanged.
void CDIGTMD::exchange_values(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 2228, element_number_);
    ui::ddx_text(dx, ID_CODE, code_);
    ui::ddx_int(dx, ID_DAMPERS, dampers_);
    ui::ddx_combo_index(dx, ID_TYPE, damper_type_);
    ui::ddx_int(dx, ID_MODE, mode_);
    ui::ddx_int(dx, ID_NODE, damper_node_);
    ui::ddx_combo_index(dx, 2239, direction_);
    ui::ddx_combo_index(dx, ID_EXCITATION, excitation_);
    ui::ddx_int(dx, ID_EXCITATION_NODE, excitation_node_);
    ui::ddx_combo_index(dx, ID_EXCITATION_DIR, excitation_direction_);
    ui::ddx_real(dx, 2265, omega_);
    ui::ddx_real(dx, 2274, period_);
    ui::ddx_real(dx, ID_MODAL_MASS, modal_mass_);
    ui::ddx_real(dx, 2275, modal_weight_);
    ui::ddx_real(dx, 2284, participation_);
    ui::ddx_real(dx, 2283, frame_weight_);
    ui::ddx_real(dx, 2267, frame_damping_);
    ui::ddx_real(dx, ID_MASS_RATIO, mu_);
    ui::ddx_check(dx, 2282, mass_ratio_from_mass_);
    ui::ddx_real(dx, 2241, tuning_);
    ui::ddx_real(dx, ID_BANDWIDTH, bandwidth_);
    ui::ddx_real(dx, 2248, damper_damping_);
    ui::ddx_real(dx, ID_OPTIMUM, optimum_);
    ui::ddx_real(dx, 2276, spacing_optimum_);
    ui::ddx_real(dx, 2245, effective_);
    ui::ddx_real(dx, ID_DAMPER_MASS, damper_mass_);
    ui::ddx_real(dx, ID_SPRING, spring_);
    ui::ddx_real(dx, 2262, bc_);
    ui::ddx_real(dx, 2261, br_);
    ui::ddx_real(dx, 2263, total_mass_);
    ui::ddx_real(dx, 2264, total_weight_);
    ui::ddx_real(dx, 2272, damper_omega_);
    ui::ddx_check(dx, ID_FILL1, fill1_);
    ui::ddx_check(dx, ID_FILL2, fill2_);
    for (std::size_t k = 0; k < 7; ++k) ui::ddx_real(dx, ROW1[k], row1_[k]);
    // Starts at 1 because ROW2[0] is no control; row2_[0] never comes from the screen.
    for (std::size_t k = 1; k < 7; ++k) ui::ddx_real(dx, ROW2[k], row2_[k]);
    ui::ddx_real(dx, ID_OTHER, other_stiffness_);
    ui::ddx_int(dx, 2258, divisions_);
    ui::ddx_real(dx, 2268, start_);
    ui::ddx_real(dx, 2269, end_);
    ui::ddx_real(dx, 2273, acceleration_);
    ui::ddx_check(dx, 2304, csv_);
}

bool CDIGTMD::on_init()
{
    selection_ = -1;
    damper_type_ = 0;
    // state_ records how far the user has come: 0 nothing read, 1 frame data read, 2 design done.
    // The later steps and OK refuse to run when it is too low.
    state_ = 0;
    // The members must reach the controls first. The two handlers called next begin by reading the
    // controls back, and would otherwise replace the defaults with whatever the controls held.
    update_data(false);
    OnSelchangeTmdType();
    OnSelchangeExcitation();
    enable(ID_DAMPERS, false);
    show_graphs();
    return true;
}

// Axial type (0) shows one row under the axial label; two-axis type (1) relabels row 1 as Y and
// brings in row 2 for Z. Hidden fields keep their values; on_ok deals with those left in row 2.
void CDIGTMD::OnSelchangeTmdType()
{
    if (!update_data(true)) return;
    const bool two_axis = damper_type_ == 1;
    for (int id : {ID_FILL2, ID_ROW2_Z, ID_ROW2_HEADING, ID_ROW1_Y}) show_control(id, two_axis);
    for (std::size_t k = 1; k < ROW2.size(); ++k) show_control(ROW2[k], two_axis);
    show_control(ID_ROW1_AXIAL, !two_axis);
    update_data(false);
}

// Only type 0, the harmonic force, acts at a chosen node, so node and direction are open for that
// type alone.
void CDIGTMD::OnSelchangeExcitation()
{
    if (!update_data(true)) return;
    enable(ID_EXCITATION_NODE, excitation_ == 0);
    enable(ID_EXCITATION_DIR, excitation_ == 0);
    update_data(false);
}

// First of the three steps. Results are gathered in locals and copied to the members only after
// the last check, so a refusal leaves the earlier frame data and state_ as they were.
void CDIGTMD::OnFrameInput()
{
    if (!update_data(true)) return;
    if (code_.empty()) {
        refuse("!! 符号をつけてください。", ID_CODE, "VARDO");
        return;
    }
    const DesignCounts counts = read_design_counts(case_);
    if (counts.message) {
        refuse(counts.message, 0, "VARDO");
        return;
    }
    const int modes = counts.modes, eigen_nodes = counts.nodes;
    char text[200];
    // Modes and nodes are numbered from 1. If the eigenvalue run gave 6 modes, 1 to 6 pass while 0
    // and 7 are refused.
    if (mode_ < 1 || mode_ > modes) {
        std::snprintf(text, sizeof text, "設定モードが不適切です。固有値解析した最大モードは「%d」です。", modes);
        refuse(text, ID_MODE);
        return;
    }
    if (damper_node_ < 1 || damper_node_ > eigen_nodes) {
        std::snprintf(text, sizeof text, "設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。", eigen_nodes);
        refuse(text, ID_NODE);
        return;
    }
    // The excitation node is checked only for type 0; for other types its field is disabled and a
    // leftover value must not block the user.
    if (excitation_ == 0 && (excitation_node_ < 1 || excitation_node_ > eigen_nodes)) {
        std::snprintf(text, sizeof text, "加振節点番号が不適切です。固有値解析で使用した節点は「%d」です。", eigen_nodes);
        refuse(text, ID_EXCITATION_NODE);
        return;
    }
    DesignMode read;
    if (!read_design_mode(case_, eigen_nodes, mode_, read)) {
        refuse("モードファイルが読めない。先に固有値解析を実施してください", 0, "VARDO");
        return;
    }
    std::vector<float> shape = std::move(read.shape), mass = std::move(read.mass);
    const float w = read.omega, total = read.total;
    float M = 0, beta = 0;
    int mm_status = 0;
    MODAL_MASS_AND_PARTICIPATION(mm_status, shape, eigen_nodes, mass, M, damper_node_, direction_ + 1, beta,
                                 excitation_, excitation_node_, excitation_direction_ + 1);
    // Written as !(x > 0) so that NaN is refused together with zero and negative values. w is a
    // divisor in the period below, and M in the mass ratio of the design step.
    if (mm_status != 0 || !(w > 0.0f) || !(M > 0.0f)) {
        refuse("指定した節点番号もしくは自由度番号が不適切です。", ID_NODE);
        return;
    }
    shape_ = std::move(shape);
    mass_ = std::move(mass);
    frame_weight_ = total;
    omega_ = w;
    period_ = float(6.2831852 / double(w));
    participation_ = beta;
    modal_mass_ = M;
    modal_weight_ = M * 980.0f;
    // Set to 1 even if a design was already done, because that design rests on the old frame data.
    // The design step has to be run again before the response or OK.
    state_ = 1;
    update_data(false);
}

// Second step: settles the mass ratio, hands the inputs to tmd_design and spreads its result over
// the members, and over the parameter rows where the fill boxes are ticked.
void CDIGTMD::OnStartDesign()
{
    if (!update_data(true)) return;
    if (state_ == 0) {
        refuse("「骨組情報入力」ボタンを先に押してください", ID_FRAME_INPUT);
        return;
    }
    if (mass_ratio_from_mass_ != 0) {
        // return void(...) discards the result of refuse and leaves the handler in one statement.
        if (!(damper_mass_ > 0)) return void(refuse("TMD・MTMDの質量が設定されていません。", ID_DAMPER_MASS));
        if (!(modal_mass_ > 0)) return void(refuse("モード質量が設定されていません。", ID_MODAL_MASS));
        // With the box ticked the damper mass is the input and the ratio follows: mass 2 on a
        // modal mass of 100 gives mu_ = 0.02. Otherwise the typed ratio is used and the mass is an
        // outcome.
        mu_ = damper_mass_ / modal_mass_;
    } else if (!(mu_ > 0)) {
        return void(refuse("質量比が設定されていません。", ID_MASS_RATIO));
    }
    if (selection_ == -1) return void(refuse("TMD・MTMDが選択されていません。", ID_DAMPERS));
    if (selection_ == 1 && dampers_ < 2) return void(refuse("MTMDの固数が設定されていません。", ID_DAMPERS));
    TmdDesignInput in;
    in.selection = selection_;
    in.excitation = excitation_;
    in.dampers = dampers_;
    in.mu = mu_;
    in.bandwidth = bandwidth_;
    in.tuning = tuning_;
    in.modal_mass = modal_mass_;
    in.omega = omega_;
    int status = 0;
    const TmdDesignResult r = tmd_design(in, status);
    if (status != 0) return void(refuse("質量比が設定されていません。", ID_MASS_RATIO));
    tuning_ = float(r.tuning);
    optimum_ = float(r.optimum_damping);
    effective_ = float(r.effective_damping);
    spacing_optimum_ = float(r.spacing_rule_damping);
    damper_mass_ = float(r.damper_mass);
    total_mass_ = float(r.total_mass);
    total_weight_ = float(r.total_weight);
    spring_ = float(r.spring);
    bc_ = float(r.bc);
    br_ = float(r.br);
    // Each design kind returns one of these two. MTMD takes over the bandwidth and keeps the typed
    // damping; TMD takes over the damping and keeps the typed bandwidth.
    if (selection_ == 1) bandwidth_ = float(r.bandwidth);
    else damper_damping_ = float(r.damper_damping);
    // The tuning ratio times the frame's circular frequency: 0.98 × 6.0 = 5.88. It has to follow
    // the assignment of tuning_ above, to use the designed ratio.
    damper_omega_ = tuning_ * omega_;
    if (fill1_ != 0) {
        // Order as in ROW1. The weight is mass times 980, as for the modal weight, so mass 0.5
        // gives 490; both damping columns get the same value. With the box clear, the row stays as
        // the user typed it.
        row1_ = {damper_mass_ * 980.0f, spring_, damper_damping_, damper_damping_, 1000000.0f, damper_omega_,
                 bandwidth_};
        other_stiffness_ = 1000.0f * spring_;
    }
    // Row 2 is filled only for the two-axis type and its own tick box, with the same values as row
    // 1 except slot 0, which has no meaning here.
    if (damper_type_ == 1 && fill2_ != 0)
        row2_ = {0.0f, spring_, damper_damping_, damper_damping_, 1000000.0f, damper_omega_, bandwidth_};
    state_ = 2;
    update_data(false);
}

// Third step: checks the inputs, computes the response for one or several dampers, offers the CSV
// file and redraws. No field on the dialog changes, so there is no update_data(false) at the end.
void CDIGTMD::OnFrequencyResponse()
{
    if (!update_data(true)) return;
    if (state_ == 0) return void(refuse("「骨組情報入力」ボタンを先に押してください", ID_FRAME_INPUT));
    if (state_ == 1) return void(refuse("「設計開始」ボタンを先に押してください", ID_FRAME_INPUT));
    if (!(damper_mass_ > 0)) return void(refuse("質量が設定されていません。", ID_DAMPER_MASS));
    if (!(optimum_ > 0)) return void(refuse("減衰定数が設定されていません。", ID_OPTIMUM));
    if (!(spring_ > 0)) return void(refuse("ばね剛性が設定されていません。", ID_SPRING));
    if (divisions_ < 10) return void(refuse("分割数が適切でないので変更してください", 0, "VARDO"));
    // The range must be positive and rising; equal start and end are refused too.
    if (!(start_ < end_) || !(start_ > 0))
        return void(refuse("周波数の初期値と最終値が適切でないので変更してください", 0, "VARDO"));
    if (selection_ != 0 && !(bandwidth_ > 0))
        return void(refuse("設定バンド幅Bが設定されておらず、周波数応答関数を描画できません", ID_BANDWIDTH));
    // The input acceleration scaled by the mode's participation factor: 100 × 1.2 gives 120.
    const double A = double(acceleration_) * double(participation_);
    int status = 0;
    if (selection_ == 0) {
        // The single-damper function takes physical constants, so ratios are converted here: c =
        // 2ζmω, for example 2 × 0.1 × 2 × 5 = 2, and K = ω²M, for example 5² × 100 = 2500. The
        // MTMD function takes the ratios and frequency directly.
        const double c = 2.0 * double(damper_damping_) * double(damper_mass_) * double(damper_omega_);
        const double K = double(omega_) * double(omega_) * double(modal_mass_);
        response_ = tmd_frequency_response(divisions_, start_, end_, modal_mass_, damper_mass_, c, K, spring_, A,
                                           status);
    } else {
        response_ = mtmd_frequency_response(dampers_, divisions_, start_, end_, modal_mass_, damper_mass_,
                                            frame_damping_, damper_damping_, omega_, bandwidth_, A, status);
    }
    if (status != 0) return void(refuse("周波数の初期値と最終値が適切でないので変更してください", 0, "VARDO"));
    // A notice, not a refusal: the response is still offered for saving and drawn afterwards.
    if (!response_.finite)
        asker_.message("減衰のない共振で応答が定まらない周期があります。その点の応答は0として扱います。",
                       ui::app_title(), ui::MB_OK);
    if (csv_ != 0) {
        save_csv([this](const std::string& path) {
            int written = 1;
            WRITE_RESPONSE_CSV(path, response_, written);
            return written;
        });
    }
    show_graphs();
}

void CDIGTMD::show_graphs()
{
    // Row 0 is the frame and the rows after it are the dampers, so 12 rows mean 11 dampers. With
    // no or one row this is 0, and the range 1 to 0 draws no damper curve.
    const std::size_t dampers = response_.rows.size() > 1 ? response_.rows.size() - 1 : 0;
    {
        // The inner blocks end each DC's life before the bitmap's image is taken below.
        ui::DC dc(frame_graph_);
        draw_response_graph(dc, GRAPH_W, GRAPH_H, response_, 0, 0, start_, end_);
    }
    {
        ui::DC dc(damper_graph_);
        draw_response_graph(dc, GRAPH_W, GRAPH_H, response_, 1, dampers, start_, end_);
    }
    if (frame_label_) frame_label_->setPixmap(QPixmap::fromImage(frame_graph_.image()));
    if (damper_label_) damper_label_->setPixmap(QPixmap::fromImage(damper_graph_.image()));
}

void CDIGTMD::on_ok()
{
    // What is checked is what the controls hold now, and that is handed on.
    if (!update_data(true)) return;
    if (code_.empty()) return void(refuse("!! 符号をつけてください。", ID_CODE, "VARDO"));
    const std::string label = "T" + code_;
    if (state_ == 0) return void(refuse("「骨組情報入力」ボタンを先に押してください", ID_FRAME_INPUT));
    if (state_ == 1) return void(refuse("「設計開始」ボタンを先に押してください", ID_FRAME_INPUT));
    // Indexed like the rows: entry k belongs to slot k of row 1 and, from 1 to 4, of row 2 as
    // well. Reordering the columns means reordering these messages.
    const char* const row1_messages[] = {"解析用質量が設定されていません。", "解析用ばね剛性が設定されていません。",
                                         "解析用減衰定数が設定されていません。",
                                         "解析用第２減衰定数が設定されていません。",
                                         "解析用リリース力が設定されていません。"};
    for (std::size_t k = 0; k < 5; ++k)
        if (!(row1_[k] > 0)) return void(refuse(row1_messages[k], ROW1[k]));
    if (!(other_stiffness_ > 0)) return void(refuse("その他の方向のばね剛性が設定されていません。", ID_OTHER));
    if (!(row1_[5] > 0)) return void(refuse("軸方向あるいはＹ方向目標振動数が設定されていません。", ROW1[5]));
    if (damper_type_ == 0) {
        // The row 2 fields are hidden for the axial type, so values left from an earlier two-axis
        // entry are cleared instead of checked.
        for (std::size_t k = 1; k <= 5; ++k) row2_[k] = 0.0f;
    } else {
        for (std::size_t k = 1; k <= 4; ++k)
            if (!(row2_[k] > 0)) return void(refuse(row1_messages[k], ROW2[k]));
        if (!(row2_[5] > 0)) return void(refuse("Z方向目標振動数が設定されていません。", ROW2[5]));
    }
    if (selection_ == -1) return void(refuse("TMD・MTMDが選択されていません。", ID_DAMPERS));
    // Bandwidth, slot 6, matters only with several dampers; a single TMD passes without one.
    if (selection_ == 1) {
        if (damper_type_ == 1 && !(dampers_ > 0)) return void(refuse("MTMDの固数が設定されていません。", ID_DAMPERS));
        if (!(row1_[6] > 0))
            return void(refuse("軸方向あるいはＹ方向設定バンド幅Bが設定されていません。", ROW1[6]));
        if (damper_type_ == 0) row2_[6] = 0.0f;
        else if (!(row2_[6] > 0)) return void(refuse("Ｚ方向設定バンド幅Bが設定されていません。", ROW2[6]));
    }
    update_data(false);
    // design_ is written only here, after every check has passed, so a refused OK leaves the
    // previous design() untouched. It must be complete before end() closes the dialog, as the
    // caller reads it afterwards.
    design_.label = label;
    design_.damper_type = damper_type_;
    design_.dampers = dampers_;
    design_.design_mode = selection_;
    design_.row1 = row1_;
    design_.row2 = row2_;
    design_.other_stiffness = other_stiffness_;
    end(ui::IDOK);
}

}  // namespace mw::control_ui
