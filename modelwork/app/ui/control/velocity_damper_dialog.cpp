// modelwork/app/ui/control/velocity_damper_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/velocity_damper_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "display/graph_scale.h"
#include "modelwork/app/ui/control/graph_font.h"
#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"

namespace mw::control_ui {

namespace {

constexpr int ID_NUMBER = 2228, ID_CODE = 2227, ID_CONTROL_TYPE = 2229, ID_DEVICE_TYPE = 2234, ID_DIRECTION = 2096;
constexpr int ID_STIFFNESS = 2230, ID_DAMPING1 = 2231, ID_DAMPING2 = 2232, ID_RELIEF = 2233;
constexpr int ID_K = 2276, ID_N = 2277, ID_T = 1137, ID_OMEGA = 2282, ID_M = 2283, ID_H = 2285, ID_CD = 2284;
constexpr int ID_HD = 2286, ID_PERIOD = 2296, ID_DAMPER_K = 2293, ID_BRACE = 2295;
constexpr int ID_POINTS = 2279, ID_INITIAL = 2280, ID_INCREMENT = 2281;
constexpr int ID_USE_MODE = 2287, ID_DOF = 2288, ID_I_NODE = 2289, ID_J_NODE = 2290, ID_MODE = 2292;
constexpr int ID_CONCENTRATED = 2291, ID_SEVERAL = 2306, ID_DISTRIBUTED = 2294, ID_CSV = 2305;
constexpr int ID_CALCULATE = 2275, ID_GRAPHS = 2297;
constexpr int GRAPH_W = 640, GRAPH_H = 300;

// One graph of the panel: grid, labels, axes and the curve of value(p).
struct GraphFrame {
    int X0, Yb, Yt, gw, gh;
};

void draw_curve(ui::DC& dc, const GraphFrame& g, const DamperSweep& s, double sx, double sy, double ymin,
                double (*value)(const DamperSweepPoint&))
{
    std::vector<ui::Point> run;
    auto flush = [&] {
        if (run.size() > 1) dc.polyline(run);
        run.clear();
    };
    for (const DamperSweepPoint& p : s.points) {
        if (!p.oscillates) {
            flush();
            continue;
        }
        run.push_back({int(g.X0 + sx * p.value), int(g.Yb - sy * (value(p) - ymin))});
    }
    flush();
}

}  // namespace

void draw_damper_sweep_graphs(ui::DC& dc, int width, int height, const DamperSweep& s)
{
    const ui::Colour white = ui::rgb(255, 255, 255), black = ui::rgb(0, 0, 0);
    const int x1 = 0, x2 = width, y1 = 0, y2 = height;
    dc.fill_rect({x1, y1, x2, y2}, ui::Brush{ui::BrushStyle::solid, white});
    const int gw = (x2 - x1) / 2 - 40, gh = y2 - y1 - 60;
    const int Yb = y1 + gh + 10, Yt = Yb - gh;
    const GraphFrame left{x1 + 30, Yb, Yt, gw, gh}, right{(x1 + x2) / 2 + 30, Yb, Yt, gw, gh};
    const ui::Font old_font = dc.select(mincho(10));
    const ui::Pen old_pen = dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 255)});
    dc.set_text_colour(black);
    dc.set_bk_colour(white);
    if (s.points.empty() || !(s.points.back().value > 0)) {
        dc.select(old_pen);
        dc.select(old_font);
        return;
    }
    char text[32];
    float xmax = 0, xstep = 0;
    dyn::disp::NICE_SCALE(float(s.points.back().value), xmax, xstep);
    const bool have_x = xmax > 0 && xstep > 0;
    const double sx = have_x ? gw / double(xmax) : 0;
    // The vertical grid and its labels, the same on both graphs.
    auto vertical_grid = [&](const GraphFrame& g) {
        if (!have_x) return;
        const int u = int(xmax / xstep + 0.5f);
        for (int i = 0; i <= u; ++i) {
            const int X = g.X0 + int(sx * xstep * i);
            dc.move_to(X, g.Yt);
            dc.line_to(X, g.Yb);
            std::snprintf(text, sizeof text, "%.2f", double(i) * xmax / u);
            dc.text_out(X - 16, g.Yb + 7, text);
        }
    };
    auto horizontal_grid = [&](const GraphFrame& g, double top, double bottom, double step) {
        if (!(top > bottom) || !(step > 0)) return 0.0;
        const double sy = g.gh / (top - bottom);
        const int v = int((top - bottom) / step + 0.5);
        for (int j = 0; j <= v; ++j) {
            const int Y = int(g.Yb - sy * step * j);
            dc.move_to(g.X0 + g.gw, Y);
            dc.line_to(g.X0, Y);
            std::snprintf(text, sizeof text, "%.2f", j * step + bottom);
            dc.text_out(g.X0 - 25, Y - 5, text);
        }
        return sy;
    };
    auto axes_and_titles = [&](const GraphFrame& g, const char* title, const char* name) {
        dc.select(ui::Pen{ui::PenStyle::solid, 2, ui::rgb(0, 0, 200)});
        dc.move_to(g.X0, g.Yb);
        dc.line_to(g.X0 + g.gw, g.Yb);
        dc.move_to(g.X0, g.Yt);
        dc.line_to(g.X0, g.Yb);
        dc.select(mincho(16));
        dc.text_out(g.X0 + g.gw / 2 - 80, g.Yb + 25, title);
        dc.text_out(g.X0 + 10, g.Yt + 2, name);
        dc.text_out(g.X0 + g.gw - 20, g.Yb - 20, "hd");
        dc.select(mincho(10));
        dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0, 0, 255)});
    };

    // Left: the damping ratio from 0 to the scale of the largest one.
    vertical_grid(left);
    float hmax = 0, hstep = 0;
    dyn::disp::NICE_SCALE(float(s.h), hmax, hstep);
    const double syh = horizontal_grid(left, hmax, 0.0, hstep);
    axes_and_titles(left, "骨組の減衰定数：h-hd", "h");
    // Right: the period from the floor of the shortest to the scale of the
    // longest, gridded at half the scale's step.
    vertical_grid(right);
    float tmax = 0, tstep = 0;
    dyn::disp::NICE_SCALE(float(s.longest), tmax, tstep);
    double tmin = 0;
    AXIS_FLOOR(s.shortest, double(tstep), tmin);
    const double syt = horizontal_grid(right, tmax, tmin, tstep / 2.0);
    axes_and_titles(right, "骨組の固有周期：T-hd", "T(sec)");

    dc.select(ui::Pen{ui::PenStyle::solid, 2, black});
    if (syh > 0) draw_curve(dc, left, s, sx, syh, 0.0, [](const DamperSweepPoint& p) { return p.zeta; });
    if (syt > 0) draw_curve(dc, right, s, sx, syt, tmin, [](const DamperSweepPoint& p) { return p.period; });
    dc.select(old_pen);
    dc.select(old_font);
}

CDIG_TMD::CDIG_TMD(ui::Asker& asker, const ModelCase& c, int element_number)
    : ControlDialog(asker, 506, "速度比例型制振装置(Maxwell model;Voigt model)の設定"), case_(c),
      element_number_(element_number), graphs_(GRAPH_W, GRAPH_H)
{
    groups_beside();
    begin_group("設計パラメータ（この情報が解析に使用される）");
    edit(ID_NUMBER, "No.", 5, true);
    next_row();
    edit(ID_CODE, "符号V", 10);
    next_row();
    combo(ID_CONTROL_TYPE, "制振タイプ", {"0:パッシブ型", "1:セミアクティブ型", "2:アクティブ型"});
    next_row();
    combo(ID_DEVICE_TYPE, "装置型", {"0:Maxwell型", "1:Voigt型"});
    next_row();
    combo(ID_DIRECTION, "制振装置設置方向（部材座標系）", {"1:軸方向", "2:y方向", "3:z方向"});
    next_row();
    edit(ID_STIFFNESS, "剛性", 12);
    next_row();
    edit(ID_DAMPING1, "第１減衰係数", 12);
    next_row();
    edit(ID_DAMPING2, "第２減衰係数", 12);
    next_row();
    edit(ID_RELIEF, "リリーフ応力", 12);
    end_group();

    begin_group("Maxwellモデルの減衰定数試算");
    edit(ID_K, "骨組剛性", 10);
    edit(ID_N, "剛性比：N", 8);
    edit(ID_T, "骨組固有周期", 8);
    next_row();
    edit(ID_OMEGA, "骨組固有角振動数", 10, true);
    edit(ID_M, "骨組質量", 10, true);
    edit(ID_H, "骨組有効減衰定数:h", 12, true);
    next_row();
    edit(ID_CD, "ダンパー最適減衰係数:Cd", 10, true);
    edit(ID_HD, "ダンパー最適減衰定数:hd", 10, true);
    edit(ID_PERIOD, "ダンパー設置時骨組周期", 12, true);
    next_row();
    edit(ID_DAMPER_K, "ダンパー剛性:kN/cm", 10, true);
    edit(ID_BRACE, "ブレース剛性:kN/cm", 10);
    next_row();
    edit(ID_POINTS, "図形描画用計算個数", 6);
    edit(ID_INITIAL, "ダンパー減衰初期値", 8);
    edit(ID_INCREMENT, "ダンパー減衰増分値", 8);
    next_row();
    check(ID_USE_MODE, "振動モード使用");
    combo(ID_DOF, "自由度方向", {"1:x方向", "2:y方向", "3:z方向"});
    edit(ID_MODE, "モード番号", 5);
    next_row();
    edit(ID_I_NODE, "I端節点番号:", 6);
    edit(ID_J_NODE, "J端節点番号:", 6);
    next_row();
    groups_beside();
    begin_group("集中配置用制振装置");
    edit(ID_CONCENTRATED, "制振装置個数", 5);
    end_group();
    check(ID_SEVERAL, "多層間で制振装置を指定");
    begin_group("分散配置用制振装置");
    edit(ID_DISTRIBUTED, "制振装置個数", 5);
    end_group();
    next_row();
    check(ID_CSV, "図形データ出力:EXCEL起動");
    button(ID_CALCULATE, "計算");
    next_row();
    span_next(0);
    label("制振装置の個数は直接にモデルの性能に関係する。使用方法はマニュアルを必ず参照されたい");
    end_group();
    next_row();
    span_next(0);
    label("", ID_GRAPHS);
    next_row();
    button(ui::IDOK, "適用");
    button(ui::IDCANCEL, "キャンセル");
    // The buttons sit under the two wide groups: they keep their own width.
    for (int id : {ui::IDOK, ui::IDCANCEL}) control(id)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    graph_label_ = qobject_cast<QLabel*>(control(ID_GRAPHS));

    on_button(ID_USE_MODE, [this] { OnUseMode(); });
    on_button(ID_SEVERAL, [this] { OnMultiStory(); });
    on_button(ID_CALCULATE, [this] { OnCalculate(); });
    // The four lists store their index through the exchange.
    for (int id : {ID_CONTROL_TYPE, ID_DEVICE_TYPE, ID_DIRECTION, ID_DOF})
        on_change(id, [this] { update_data(true); });
    set_exchange([this](ui::DataExchange& dx) { exchange_values(dx); });
}

void CDIG_TMD::exchange_values(ui::DataExchange& dx)
{
    ui::ddx_int(dx, ID_NUMBER, element_number_);
    ui::ddx_text(dx, ID_CODE, code_);
    ui::ddx_combo_index(dx, ID_CONTROL_TYPE, control_type_);
    ui::ddx_combo_index(dx, ID_DEVICE_TYPE, device_type_);
    ui::ddx_combo_index(dx, ID_DIRECTION, direction_);
    ui::ddx_real(dx, ID_STIFFNESS, stiffness_);
    ui::ddx_real(dx, ID_DAMPING1, damping1_);
    ui::ddx_real(dx, ID_DAMPING2, damping2_);
    ui::ddx_real(dx, ID_RELIEF, relief_);
    ui::ddx_real(dx, ID_K, K_);
    ui::ddx_real(dx, ID_N, N_);
    ui::ddx_real(dx, ID_T, T_);
    ui::ddx_real(dx, ID_OMEGA, omega_);
    ui::ddx_real(dx, ID_M, M_);
    ui::ddx_real(dx, ID_H, h_);
    ui::ddx_real(dx, ID_CD, cd_);
    ui::ddx_real(dx, ID_HD, hd_);
    ui::ddx_real(dx, ID_PERIOD, period_with_damper_);
    ui::ddx_real(dx, ID_DAMPER_K, damper_stiffness_);
    ui::ddx_real(dx, ID_BRACE, brace_);
    ui::ddx_int(dx, ID_POINTS, points_);
    ui::ddx_real(dx, ID_INITIAL, initial_);
    ui::ddx_real(dx, ID_INCREMENT, increment_);
    ui::ddx_check(dx, ID_USE_MODE, use_mode_);
    ui::ddx_combo_index(dx, ID_DOF, dof_direction_);
    ui::ddx_int(dx, ID_I_NODE, i_node_);
    ui::ddx_int(dx, ID_J_NODE, j_node_);
    ui::ddx_int(dx, ID_MODE, mode_);
    ui::ddx_int(dx, ID_CONCENTRATED, concentrated_);
    ui::ddx_check(dx, ID_SEVERAL, several_);
    ui::ddx_int(dx, ID_DISTRIBUTED, distributed_);
    ui::ddx_check(dx, ID_CSV, csv_);
}

bool CDIG_TMD::on_init()
{
    control_type_ = device_type_ = direction_ = dof_direction_ = 0;
    damper_stiffness_ = brace_ = 0;
    use_mode_ = 0;
    update_data(false);
    // The mode use starts off at every opening: the typed frame is open.
    for (int id : {ID_DOF, ID_I_NODE, ID_J_NODE, ID_MODE, ID_CONCENTRATED, ID_BRACE}) enable(id, false);
    enable(ID_T, true);
    enable(ID_K, true);
    enable(ID_DISTRIBUTED, several_ != 0);
    DrawGraphs();
    return true;
}

void CDIG_TMD::OnUseMode()
{
    if (!update_data(true)) return;
    const bool on = use_mode_ != 0;
    for (int id : {ID_DOF, ID_I_NODE, ID_J_NODE, ID_MODE, ID_CONCENTRATED, ID_BRACE}) enable(id, on);
    enable(ID_T, !on);
    enable(ID_K, !on);
    update_data(false);
}

void CDIG_TMD::OnMultiStory()
{
    if (!update_data(true)) return;
    enable(ID_DISTRIBUTED, several_ != 0);
    update_data(false);
}

void CDIG_TMD::OnCalculate()
{
    if (!update_data(true)) return;
    if (use_mode_ != 0) calculate_from_mode();
    else calculate_typed();
}

bool CDIG_TMD::sweep(float M, float K, float omega)
{
    int status = 0;
    DamperSweep s = maxwell_damper_sweep(M, K, omega, N_, points_, initial_, increment_, status);
    if (status != 0) return refuse("骨組の質量・剛性・固有角振動数が正しく求まらないので計算できません。", 0, "VARDO");
    sweep_ = std::move(s);
    h_ = float(sweep_.h);
    cd_ = float(sweep_.cd);
    hd_ = float(sweep_.hd);
    period_with_damper_ = float(sweep_.period_with_damper);
    if (sweep_.overdamped > 0)
        asker_.message("ダンパー減衰値が大きく振動しなくなる点があります。その点は図と最適値から除いています。",
                       ui::app_title(), ui::MB_OK);
    return true;
}

void CDIG_TMD::calculate_typed()
{
    if (!(K_ > 0)) return void(refuse("骨組のせん断ばね係数が設定されていません。", ID_K));
    if (!(N_ > 0)) return void(refuse("剛性比が設定されていません。", ID_N));
    if (!(T_ > 0)) return void(refuse("骨組固有周期が設定されていません。", ID_T));
    if (points_ < 1) return void(refuse("計算個数が適切でないので変更してください", 0, "VARDO"));
    const float omega = 6.283185f / T_;
    const float M = K_ / (omega * omega);
    if (!sweep(M, K_, omega)) return;
    omega_ = omega;
    M_ = M;
    damper_stiffness_ = K_ * N_;
    if (csv_ != 0) write_csv();
    update_data(false);
    DrawGraphs();
}

void CDIG_TMD::calculate_from_mode()
{
    if (i_node_ < 1) return void(refuse("I端部節点番号が設定されていません。", ID_I_NODE));
    if (j_node_ < 1) return void(refuse("J端部節点番号が設定されていません。", ID_J_NODE));
    const DesignCounts counts = read_design_counts(case_);
    if (counts.message) return void(refuse(counts.message, 0, "VARDO"));
    char text[200];
    if (mode_ < 1 || mode_ > counts.modes) {
        std::snprintf(text, sizeof text, "設定モードが不適切です。固有値解析した最大モードは「%d」です。", counts.modes);
        return void(refuse(text, ID_MODE));
    }
    if (i_node_ > counts.nodes) {
        std::snprintf(text, sizeof text, "I端の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。",
                      counts.nodes);
        return void(refuse(text, ID_I_NODE));
    }
    if (j_node_ > counts.nodes) {
        std::snprintf(text, sizeof text, "J端の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。",
                      counts.nodes);
        return void(refuse(text, ID_J_NODE));
    }
    DesignMode read;
    if (!read_design_mode(case_, counts.nodes, mode_, read))
        return void(refuse("モードファイルが読めない。先に固有値解析を実施してください", 0, "VARDO"));
    if (!(read.omega > 0))
        return void(refuse("固有角振動数がゼロのモードは制振装置の試算に使用できません。", ID_MODE));
    const std::size_t n = std::size_t(counts.nodes);
    std::vector<double> shape(read.shape.begin(), read.shape.begin() + std::ptrdiff_t(3 * n));
    const std::vector<double> mass(read.mass.begin(), read.mass.begin() + std::ptrdiff_t(n));
    int status = 0;
    const double M = modal_mass_at_drift(shape, mass, i_node_, j_node_, dof_direction_ + 1, status);
    if (status != 0 || !(M > 0))
        return void(refuse("指定した２つの節点番号もしくは自由度番号が不適切です。", ID_I_NODE));
    omega_ = read.omega;
    T_ = float(6.2831852 / double(read.omega));
    M_ = float(M);
    K_ = omega_ * omega_ * M_;
    update_data(false);
    if (several_ == 0 && concentrated_ < 1)
        return void(refuse("集中配置用制振装置の個数が設定されていません。", ID_CONCENTRATED));
    if (several_ != 0 && distributed_ < 1)
        return void(refuse("分散配置用制振装置の個数が設定されていません。", ID_DISTRIBUTED));
    if (!(N_ > 0)) return void(refuse("剛性比が設定されていません。", ID_N));
    if (points_ < 1) return void(refuse("計算個数が適切でないので変更してください", 0, "VARDO"));
    const DamperSweep before = sweep_;
    if (!sweep(M_, K_, omega_)) return;
    int device_status = 0;
    const DamperDevice d = damper_per_device(
        {N_, K_, sweep_.cd, concentrated_, distributed_, several_ != 0, brace_}, device_status);
    if (device_status != 0) {
        // Nothing of this sweep is shown: the fields keep what they held.
        sweep_ = before;
        h_ = float(sweep_.h);
        cd_ = float(sweep_.cd);
        hd_ = float(sweep_.hd);
        period_with_damper_ = float(sweep_.period_with_damper);
        return void(refuse("ブレース剛性が適切でないか、もしくはダンパーの軸剛性が適切ではありません。", 0, "VARDO"));
    }
    damper_stiffness_ = float(d.stiffness);
    cd_ = float(d.cd);
    update_data(false);
    if (csv_ != 0) write_csv();
    DrawGraphs();
}

void CDIG_TMD::write_csv()
{
    save_csv([this](const std::string& path) {
        int written = 1;
        WRITE_DAMPER_SWEEP_CSV(path, sweep_, written);
        return written;
    });
}

void CDIG_TMD::DrawGraphs()
{
    {
        ui::DC dc(graphs_);
        draw_damper_sweep_graphs(dc, GRAPH_W, GRAPH_H, sweep_);
    }
    if (graph_label_) graph_label_->setPixmap(QPixmap::fromImage(graphs_.image()));
}

void CDIG_TMD::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) return void(refuse("!! 符号をつけてください。", ID_CODE, "VARDO"));
    // The element's name holds 8 characters: "V" and at most 7 of the code.
    if (code_.size() > 7) return void(refuse("!! 符号は７文字以内にしてください。", ID_CODE, "VARDO"));
    if (control_type_ != 0)
        return void(refuse("!! 現在、パッシブ型以外は使用できません。\nパッシブ型に変更してください", ID_CONTROL_TYPE,
                           "VARDO"));
    if (!(stiffness_ >= 0.0001f)) return void(refuse("!! ダンパーなどの剛性が設定されていません", ID_STIFFNESS, "VARDO"));
    if (!(damping1_ >= 0.0001f))
        return void(refuse("!! ダンパーなどの減衰項が設定されていません", ID_DAMPING1, "VARDO"));
    element_.label = "V" + code_;
    element_.control_type = control_type_;
    element_.device_type = device_type_;
    element_.direction = direction_;
    element_.stiffness = stiffness_;
    element_.damping1 = damping1_;
    element_.damping2 = damping2_;
    element_.relief = relief_;
    end(ui::IDOK);
}

}  // namespace mw::control_ui
