// modelwork/app/ui/control/hysteretic_damper_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/hysteretic_damper_dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "appkit/logic/plot.h"
#include "appkit/ui/dc_canvas.h"
#include "display/graph_scale.h"
#include "modelwork/app/ui/control/graph_font.h"
#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"

namespace mw::control_ui {

namespace {

constexpr int ID_NUMBER = 2271, ID_CODE = 2272, ID_GRID = 1257, ID_INSTALLATION = 2243;
constexpr int ID_MODE = 2292, ID_FRAME_DIR = 2288, ID_DISPLAY_NODE = 2299, ID_DEVICE_DIR = 2293;
constexpr int ID_I_NODE = 2289, ID_J_NODE = 2290, ID_CONCENTRATED = 2291, ID_SEVERAL = 2306;
constexpr int ID_DISTRIBUTED = 2294, ID_USE_RATIO = 2298, ID_RATIO = 2297, ID_K = 2276, ID_T = 1137;
constexpr int ID_M = 2283, ID_OMEGA = 2282, ID_KA = 2286, ID_H = 1391, ID_STUD = 2302, ID_RIGID = 2304;
constexpr int ID_ALPHA_U = 2097, ID_ALPHA_P = 2099, ID_XI_U = 2101, ID_XI_P = 2100, ID_BETA = 1101;
constexpr int ID_KD = 1157, ID_QY = 2233, ID_T_WITH = 1138, ID_OMEGA_WITH = 2284, ID_RHO = 2098;
constexpr int ID_DM = 2285, ID_DY = 2234, ID_COMPUTE = 2296, ID_DRAW = 1670;
constexpr int ID_STEPS = 1476, ID_DX = 1477, ID_X_MAX = 1478, ID_ACCEL_STEPS = 1479, ID_DA = 1480;
constexpr int ID_TRIAL_BETA = 2300, ID_TRIAL_YIELD = 2301, ID_TRIALS = 1481, ID_TRIAL_INITIAL = 1482;
constexpr int ID_TRIAL_INCREMENT = 1483, ID_CSV = 2303;
// The index k of a graph is shared by these ids, GRAPHS, GRAPH_TITLES, graphs_ and graph_labels_;
// reordering one of them alone would put a curve under the wrong title.
constexpr int ID_GRAPH[3] = {1671, 1672, 1673};
constexpr int GRAPH_W = 330, GRAPH_H = 150;

// The legends, one a type (box model two), in the order of the types.
constexpr int LEGENDS[] = {1000, 1003, 1002, 1061, 1062, 1004, 1005, 1063};
struct Legend {
    int id;
    const char* text;
};
// The constructor makes a label of each entry under its id, and show_legend shows or hides them
// through LEGENDS. An id must therefore stand in both tables; the order matters only in LEGENDS.
const Legend LEGEND_TEXTS[] = {
    {1000, "バイリニア型\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nQ_1   : 第一折点せん断力(kN)"},
    {1003, "トリリニア型\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\n"
           "Q_1   : 第一折点せん断力(kN)\nQ_2   : 第二折点せん断力(kN)"},
    {1002, "S字型スリップバイリニア\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_4  : スリップ剛性(kN/cm)\n"
           "AK_5  : 除荷剛性(kN/cm)\nQ_1   : 第一折点せん断力(kN)"},
    {1061, "S字型スリップトリリニア\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\n"
           "AK_4  : スリップ剛性(kN/cm)\nAK_5  : 除荷剛性(kN/cm)\nQ_1   : 第一折点せん断力(kN)\nQ_2   : 第二折点せん断力(kN)"},
    {1062, "ボックス型スリップモデル\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 除荷剛性(kN/cm)\n"
           "AK_4  : ピーク点指向剛性(kN/cm)\nAK_5  : スリップ剛性の係数SP\nQ_1   : 第一折点せん断力(kN)\n"
           "Q_2   : 第二折点せん断力(kN)\nQ_3   : ボックス折点せん断力(kN)"},
    {1004, "スリップバイリニア\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nQ_1   : 第一折点せん断力(kN)"},
    {1005, "スリップトリリニア\nAK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\n"
           "Q_1   : 第一折点せん断力(kN)\nQ_2   : 第二折点せん断力(kN)"},
    {1063, "AKU   : 軸ばね(kN/cm)\nANP   : 表示用基準軸力(kN)\nAQPV  : 表示用基準y方向せん断力(kN)\n"
           "注意：トリリニアの第3剛性及びスリップ剛性は同一で、その剛性は第一剛性割るSPで求める"},
};

// Describes a graph by pointers to members, so that one drawing routine serves all three. Index 1,
// for example, takes accel against response_u and scales the axes by max_accel and max_response_u.
// Each axis must be paired with the maximum of its own data, or the curve would not fit the scale.
struct GraphKind {
    const char* name;   // the horizontal axis
    const std::vector<double> HystereticCurve::*x;
    const std::vector<double> HystereticCurve::*u;
    double HystereticCurves::*x_max;
    double HystereticCurves::*u_max;
};
const GraphKind GRAPHS[3] = {
    {"T(秒)", &HystereticCurve::period, &HystereticCurve::skeleton_u, &HystereticCurves::max_period,
     &HystereticCurves::max_skeleton_u},
    {"F(gal)", &HystereticCurve::accel, &HystereticCurve::response_u, &HystereticCurves::max_accel,
     &HystereticCurves::max_response_u},
    {"h+he", &HystereticCurve::damping, &HystereticCurve::response_u, &HystereticCurves::max_damping,
     &HystereticCurves::max_response_u},
};
const char* const GRAPH_TITLES[3] = {"骨組骨格曲線", "周期外乱と最大応答", "減衰定数と最大応答"};

// An axis from 0 to the nice scale of the largest value (0 to 1 when there
// is none).
appkit::PlotAxis axis(const char* title, double largest)
{
    appkit::PlotAxis a;
    a.title = title;
    float top = 0, step = 0;
    dyn::disp::NICE_SCALE(float(largest), top, step);
    a.lo = 0;
    // Both the input and the scale found must be positive, otherwise the axis runs from 0 to 1
    // with a step of 0. This keeps a graph without data from getting an axis of no length.
    a.hi = largest > 0 && top > 0 ? double(top) : 1.0;
    a.step = largest > 0 && step > 0 ? double(step) : 0.0;
    return a;
}

}  // namespace

// Draws one of the three graphs; an index outside 0 to 2 is brought to the nearest valid one. With
// no curves only the loop is skipped and the axes are still drawn, which is how the dialog can
// show its graphs before the first calculation.
void draw_hysteretic_graph(ui::DC& dc, int width, int height, const HystereticCurves& curves, int which)
{
    const GraphKind& g = GRAPHS[std::clamp(which, 0, 2)];
    appkit::Plot plot;
    plot.x_axis = axis(g.name, curves.*g.x_max);
    plot.y_axis = axis("u(cm)", curves.*g.u_max);
    plot.background = ui::rgb(0, 10, 250);
    plot.axis_colour = ui::rgb(255, 255, 255);
    plot.grid_colour = ui::rgb(80, 80, 255);
    plot.text_colour = ui::rgb(255, 255, 255);
    plot.font = mincho(12);
    plot.char_width = 6;
    plot.char_height = 12;
    plot.legend = false;
    for (std::size_t c = 0; c < curves.curves.size(); ++c) {
        appkit::PlotSeries s;
        // The first curve is yellow and the further ones white, which sets it apart without a
        // legend.
        s.colour = c == 0 ? ui::rgb(255, 255, 0) : ui::rgb(255, 255, 255);
        s.width = 2;
        s.x = curves.curves[c].*g.x;
        s.y = curves.curves[c].*g.u;
        plot.series.push_back(std::move(s));
    }
    appkit::DcCanvas canvas(dc);
    plot.draw(canvas, width, height);
}

CDIGSSN::CDIGSSN(ui::Asker& asker, const ModelCase& c, int element_number)
    : ControlDialog(asker, 510, "履歴減衰型モデル（非線形履歴によるエネルギー吸収）"), case_(c),
      element_number_(element_number),
      graphs_{ui::Bitmap(GRAPH_W, GRAPH_H), ui::Bitmap(GRAPH_W, GRAPH_H), ui::Bitmap(GRAPH_W, GRAPH_H)}
{
    edit(ID_NUMBER, "断面番号", 5, true);
    edit(ID_CODE, "符号 V", 10);
    combo(ID_INSTALLATION, "制振装置設置方向", {"軸方向型", "y方向せん断型", "z方向せん断型"});
    next_row();
    span_next(0);
    // Row 0 holds the headings and row 1 the single set of values that on_ok reads. Column 0 takes
    // its text from the list of hysteresis types, and an edit there leads to OnGridEdited.
    ui::Grid g = grid(ID_GRID, 2, HYSTERESIS_COLUMNS, 1, 0);
    for (int col = 0; col < HYSTERESIS_COLUMNS; ++col) g.set_text(0, col, HYSTERESIS_HEADINGS[std::size_t(col)]);
    g.set_col_width(0, 150);
    for (int col = 1; col < HYSTERESIS_COLUMNS; ++col) g.set_col_width(col, 46);
    lists_.attach(g, {{0, std::vector<std::string>(HYSTERESIS_TYPES.begin(), HYSTERESIS_TYPES.end())}},
                  [this](int row, int) { OnGridEdited(row); });
    next_row();
    for (const Legend& l : LEGEND_TEXTS) label(l.text, l.id);
    next_row();
    span_next(0);
    label("制振装置の試算：履歴型減衰の特性の試算はバイリニア型を基本にしている。"
          "他のモデルでは、等価なバイリニア型に置換して使用してください。");
    next_row();

    begin_group("履歴型制振装置の減衰定数試算");
    edit(ID_MODE, "使用モード番号", 5);
    combo(ID_FRAME_DIR, "自由度方向", {"x方向", "y方向", "z方向"});
    edit(ID_DISPLAY_NODE, "応答表示用節点番号", 6);
    next_row();
    combo(ID_DEVICE_DIR, "制振装置自由度方向", {"x方向", "y方向", "z方向"});
    edit(ID_I_NODE, "I端節点番号", 6);
    edit(ID_J_NODE, "J端節点番号", 6);
    next_row();
    // The two counts beside each other, so that the dialog fits the screen.
    groups_beside();
    begin_group("集中配置用制振装置個数");
    edit(ID_CONCENTRATED, "制振装置全個数", 5);
    end_group();
    check(ID_SEVERAL, "多層間で制振装置を指定");
    begin_group("分散配置用制振装置個数");
    edit(ID_DISTRIBUTED, "制振装置全個数", 5);
    end_group();
    next_row();
    check(ID_USE_RATIO, "剛性比使用");
    edit(ID_RATIO, "剛性比", 8);
    edit(ID_K, "骨組モード剛性", 10);
    edit(ID_T, "骨組固有周期", 8);
    next_row();
    edit(ID_M, "骨組モード質量", 10, true);
    edit(ID_OMEGA, "骨組固有角振動数", 10, true);
    edit(ID_KA, "制振装置付加剛性", 10);
    edit(ID_H, "骨組比例減衰定数：h", 8);
    next_row();
    check(ID_STUD, "間柱型制振");
    check(ID_RIGID, "補助材剛性無限");
    edit(ID_ALPHA_U, "アルファ_u:", 8);
    edit(ID_ALPHA_P, "アルファ_p:", 8);
    next_row();
    edit(ID_XI_U, "ξu:", 8);
    edit(ID_XI_P, "ξp:", 8);
    edit(ID_BETA, "ベータ：", 8);
    next_row();
    edit(ID_KD, "制振装置第1剛性", 10);
    edit(ID_QY, "降伏応力", 10);
    button(ID_COMPUTE, "パラメータ計算");
    end_group();
    next_row();

    begin_group("制振装置付き骨組");
    edit(ID_T_WITH, "固有周期", 10, true);
    edit(ID_OMEGA_WITH, "固有角振動数", 10, true);
    edit(ID_RHO, "応答表示用節点との変位比率", 8);
    edit(ID_DM, "制振装置降伏時制振部材変位", 10);
    edit(ID_DY, "制振装置降伏変位", 10, true);
    end_group();
    next_row();

    begin_group("試算用パラメータ");
    edit(ID_STEPS, "個数", 6);
    edit(ID_DX, "変位増分値", 8);
    edit(ID_X_MAX, "描画最大変位", 8);
    edit(ID_ACCEL_STEPS, "加速度個数", 6);
    edit(ID_DA, "加速度増分値", 8);
    next_row();
    begin_group("制振装置");
    radio(ID_TRIAL_BETA, "β使用", true);
    radio(ID_TRIAL_YIELD, "降伏変位");
    edit(ID_TRIALS, "個数", 4);
    edit(ID_TRIAL_INITIAL, "初期値", 8);
    edit(ID_TRIAL_INCREMENT, "増分値", 8);
    end_group();
    next_row();
    check(ID_CSV, "描画用データ出力:EXCEL起動");
    button(ID_DRAW, "描画開始");
    end_group();
    next_row();
    // The three graphs side by side, each under its title.
    begin_group("応答の試算");
    for (const char* title : GRAPH_TITLES) label(title);
    next_row();
    for (int id : ID_GRAPH) label("", id);
    end_group();
    next_row();
    button(ui::IDOK, "適用");
    button(ui::IDCANCEL, "キャンセル");
    for (int k = 0; k < 3; ++k) graph_labels_[k] = qobject_cast<QLabel*>(control(ID_GRAPH[k]));

    on_change(ID_INSTALLATION, [this] { OnSelchangeDirection(); });
    for (int id : {ID_FRAME_DIR, ID_DEVICE_DIR}) on_change(id, [this] { update_data(true); });
    on_button(ID_USE_RATIO, [this] { OnUseStiffnessRatio(); });
    on_button(ID_STUD, [this] { OnStudColumn(); });
    on_button(ID_SEVERAL, [this] { OnMultiStory(); });
    on_button(ID_COMPUTE, [this] { OnComputeParameters(); });
    on_button(ID_DRAW, [this] { OnStartDrawing(); });
    // The trial radios are not part of exchange_values, so these handlers alone turn a trial on: 1
    // varies beta, 2 the yield displacement. Until one is clicked trial_ is the 0 set by on_init,
    // and OnStartDrawing does not check the trial fields.
    on_button(ID_TRIAL_BETA, [this] { trial_ = 1; });
    on_button(ID_TRIAL_YIELD, [this] { trial_ = 2; });
    set_exchange([this](ui::DataExchange& dx) { exchange_values(dx); });
}

// Carries the values between the controls and the members in both directions. Most go straight to
// frame_, so after update_data(true) a typed change is already in the frame that the next
// calculation uses.
void CDIGSSN::exchange_values(ui::DataExchange& dx)
{
    HystereticFrame& f = frame_;
    ui::ddx_int(dx, ID_NUMBER, element_number_);
    ui::ddx_text(dx, ID_CODE, code_);
    ui::ddx_combo_index(dx, ID_INSTALLATION, f.installation);
    ui::ddx_int(dx, ID_MODE, f.mode);
    ui::ddx_combo_index(dx, ID_FRAME_DIR, f.frame_direction);
    ui::ddx_int(dx, ID_DISPLAY_NODE, f.display_node);
    ui::ddx_combo_index(dx, ID_DEVICE_DIR, f.device_direction);
    ui::ddx_int(dx, ID_I_NODE, f.i_node);
    ui::ddx_int(dx, ID_J_NODE, f.j_node);
    ui::ddx_int(dx, ID_CONCENTRATED, f.concentrated);
    ui::ddx_check(dx, ID_SEVERAL, several_);
    ui::ddx_int(dx, ID_DISTRIBUTED, f.distributed);
    ui::ddx_check(dx, ID_USE_RATIO, use_ratio_);
    ui::ddx_real(dx, ID_RATIO, f.stiffness_ratio);
    ui::ddx_real(dx, ID_K, f.K);
    ui::ddx_real(dx, ID_T, f.T);
    ui::ddx_real(dx, ID_M, f.M);
    ui::ddx_real(dx, ID_OMEGA, f.omega);
    ui::ddx_real(dx, ID_KA, f.Ka);
    ui::ddx_real(dx, ID_H, f.h);
    ui::ddx_check(dx, ID_STUD, stud_);
    ui::ddx_check(dx, ID_RIGID, rigid_);
    ui::ddx_real(dx, ID_ALPHA_U, f.alpha_u);
    ui::ddx_real(dx, ID_ALPHA_P, f.alpha_p);
    ui::ddx_real(dx, ID_XI_U, f.xi_u);
    ui::ddx_real(dx, ID_XI_P, f.xi_p);
    ui::ddx_real(dx, ID_BETA, f.beta);
    ui::ddx_real(dx, ID_KD, f.Kd);
    ui::ddx_real(dx, ID_QY, f.Qy);
    ui::ddx_real(dx, ID_T_WITH, f.T_with);
    ui::ddx_real(dx, ID_OMEGA_WITH, f.omega_with);
    ui::ddx_real(dx, ID_RHO, f.rho);
    ui::ddx_real(dx, ID_DM, f.dm);
    ui::ddx_real(dx, ID_DY, f.dy);
    ui::ddx_int(dx, ID_STEPS, steps_);
    ui::ddx_real(dx, ID_DX, dx_);
    ui::ddx_real(dx, ID_X_MAX, x_max_);
    ui::ddx_int(dx, ID_ACCEL_STEPS, accel_steps_);
    ui::ddx_real(dx, ID_DA, da_);
    ui::ddx_int(dx, ID_TRIALS, trials_);
    ui::ddx_real(dx, ID_TRIAL_INITIAL, trial_initial_);
    ui::ddx_real(dx, ID_TRIAL_INCREMENT, trial_increment_);
    ui::ddx_check(dx, ID_CSV, csv_);
    // The check boxes exchange ints while the frame holds bools, so these copies must follow the
    // exchanges above. The ints are the source: a flag changed in frame_ alone is overwritten at
    // the next exchange.
    f.several = several_ != 0;
    f.use_ratio = use_ratio_ != 0;
    f.stud = stud_ != 0;
    f.rigid = rigid_ != 0;
}

bool CDIGSSN::on_init()
{
    // -1 leaves the three combo boxes without a choice, so that the user has to make one; 0 would
    // already mean the first direction.
    frame_.installation = frame_.frame_direction = frame_.device_direction = -1;
    frame_.concentrated = 1;
    computed_ = false;
    trial_ = 0;
    {
        members_ui::Muted quiet(lists_);
        grid_view(ID_GRID).set_text(1, 1, "");
    }
    for (int id : LEGENDS) show_control(id, false);
    update_data(false);
    // Must be called here too, since the check handlers run only on a click and the fields have to
    // match the boxes from the start.
    enable_by_checks();
    show_graphs();
    return true;
}

void CDIGSSN::OnSelchangeDirection()
{
    if (!update_data(true)) return;
    static const char* const cell[] = {"軸型", "y方向", "z方向"};
    // Copies the choice into column 1 of the value row. on_ok refuses a blank cell, so without a
    // chosen direction the element cannot be made. The element itself gets the combo index and not
    // this text.
    if (frame_.installation >= 0 && frame_.installation <= 2) {
        members_ui::Muted quiet(lists_);
        grid_view(ID_GRID).set_text(1, 1, cell[frame_.installation]);
    }
    update_data(false);
}

// Opens and closes fields by the stored check values, not by the controls, so update_data(true)
// must have run after a click. The stiffness ratio needs its box checked and the distributed count
// needs the several-storey box; the stud column closes alpha-p and xi-p.
void CDIGSSN::enable_by_checks()
{
    enable(ID_RATIO, use_ratio_ != 0);
    enable(ID_ALPHA_P, stud_ == 0);
    enable(ID_XI_P, stud_ == 0);
    enable(ID_DISTRIBUTED, several_ != 0);
}

void CDIGSSN::OnUseStiffnessRatio() { OnCheckChanged(); }
void CDIGSSN::OnStudColumn() { OnCheckChanged(); }
void CDIGSSN::OnMultiStory() { OnCheckChanged(); }

void CDIGSSN::OnCheckChanged()
{
    // Reads the whole dialog before writing it back. Without this the update_data(false) below
    // would replace what the user has typed by the older member values.
    if (!update_data(true)) return;
    enable_by_checks();
    update_data(false);
}

// Hides every legend first, so that changing the type leaves none of the previous one. Types 1 to
// 7 take entry type - 1: type 4 shows LEGENDS[3], which is 1061. Type 5, the box model, shows 1062
// and the additional 1063; a type out of range shows nothing.
void CDIGSSN::show_legend(int type)
{
    for (int id : LEGENDS) show_control(id, false);
    if (type < 1 || type > 7) return;
    show_control(LEGENDS[type - 1], true);
    if (type == 5) show_control(1063, true);
}

void CDIGSSN::OnGridEdited(int row)
{
    ui::Grid g = grid_view(ID_GRID);
    type_ = hysteresis_type_of(g.text(row, 0), type_);
    if (type_ < 1 || type_ > 7) return;
    members_ui::Muted quiet(lists_);
    // A change of type discards the old values, since a column can mean something else in another
    // type. The columns listed for the type get "0" and so pass the blank check in on_ok; those
    // left empty have to be typed. Columns 0 and 1, the type and the direction, are kept.
    for (int col = 2; col < HYSTERESIS_COLUMNS; ++col) g.set_text(1, col, "");
    for (int col : hysteresis_zero_columns(type_)) g.set_text(1, col, "0");
    show_legend(type_);
}

// Completes the frame in one of two ways: mode 0 works from the typed values, any other number
// from the eigenvalue results through compute_from_mode. Success sets computed_, which opens
// OnStartDrawing. A refusal leaves both frame_ and computed_ as they were, so an earlier result
// can still be drawn.
void CDIGSSN::OnComputeParameters()
{
    if (!update_data(true)) return;
    // The calculator works on a copy: a refused run stores nothing.
    HystereticFrame f = frame_;
    if (f.mode == 0) {
        if (const HystereticRefusal r = hysteretic_typed_frame(f))
            return void(refuse(r.message, r.focus, r.title ? nullptr : "VARDO"));
    } else {
        if (const HystereticRefusal r = hysteretic_mode_checks(f))
            return void(refuse(r.message, r.focus, r.title ? nullptr : "VARDO"));
        // compute_from_mode has already shown its own message when it fails, so nothing more is
        // reported here.
        if (!compute_from_mode(f)) return;
    }
    frame_ = f;
    computed_ = true;
    update_data(false);
}

// Takes the frame's values from an eigenvalue mode: reads the counts, checks the mode and nodes
// against them, reads the mode shape and masses, finds the modal mass and displacement ratio, and
// lets hysteretic_mode_frame complete f. Each step relies on the ones before it. On failure f may
// be partly changed, so the caller passes a copy.
bool CDIGSSN::compute_from_mode(HystereticFrame& f)
{
    const auto refused = [&](const char* message, int focus, const char* caption = nullptr) {
        return refuse(message, focus, caption);
    };
    const DesignCounts counts = read_design_counts(case_);
    if (counts.message) return refused(counts.message, 0, "VARDO");
    char text[200];
    // Modes are numbered from 1. With 10 modes analysed, 11 is refused and the message names 10.
    // Mode 0 does not reach this point, as it stands for typed values.
    if (f.mode < 1 || f.mode > counts.modes) {
        std::snprintf(text, sizeof text, "設定モードが不適切です。固有値解析した最大モードは「%d」です。", counts.modes);
        return refused(text, ID_MODE);
    }
    const struct {
        int node, focus;
        const char* format;
    } nodes[] = {
        {f.i_node, ID_I_NODE, "I端の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。"},
        {f.j_node, ID_J_NODE, "J端の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。"},
        {f.display_node, ID_DISPLAY_NODE,
         "骨組基本節点の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。"},
    };
    for (const auto& n : nodes)
        if (n.node < 1 || n.node > counts.nodes) {
            std::snprintf(text, sizeof text, n.format, counts.nodes);
            return refused(text, n.focus);
        }
    DesignMode read;
    if (!read_design_mode(case_, counts.nodes, f.mode, read))
        return refused("モードファイルが読めない。先に固有値解析を実施してください", 0, "VARDO");
    const std::size_t n = std::size_t(counts.nodes);
    // The shape holds three values a node and the mass one: 50 nodes take the first 150 shape
    // values and the first 50 masses. Both vectors must hold at least that many, as the ranges are
    // copied without a check of their sizes.
    std::vector<double> shape(read.shape.begin(), read.shape.begin() + std::ptrdiff_t(3 * n));
    const std::vector<double> mass(read.mass.begin(), read.mass.begin() + std::ptrdiff_t(n));
    // The distributed count enters the modal mass only while the several-storey box is checked.
    // With 4 devices the factor is 4.0, and without the check it is 1.0 whatever the disabled
    // field holds.
    const double factor = f.several ? double(f.distributed) : 1.0;
    int status = 0;
    double M = 0, ratio = 0;
    // The combo boxes count directions from 0 and this function from 1, hence the + 1: the y
    // direction, index 1, goes in as 2.
    MODAL_MASS_AT_DEVICE(status, shape, counts.nodes, mass, M, f.i_node, f.j_node, f.device_direction + 1,
                         f.display_node, f.frame_direction + 1, ratio, factor);
    if (status == 1) return refused("指定した２つの節点番号もしくは自由度番号が不適切です。", ID_I_NODE);
    if (status == 2)
        return refused("!! 応答表示用節点が骨組の自由度方向に動かないため、変位比率が求まりません。", ID_DISPLAY_NODE,
                       "VARDO");
    if (const HystereticRefusal r = hysteretic_mode_frame(f, read.omega, float(M), float(ratio)))
        return refused(r.message, r.focus, r.title ? nullptr : "VARDO");
    return true;
}

// Checks the trial parameters, gathers them with the frame into one input, computes the curves and
// shows them. The parameter calculation must have succeeded once before, as the frame is
// incomplete without it. Each refusal puts the focus on its field and leaves the previous graphs
// standing.
void CDIGSSN::OnStartDrawing()
{
    if (!update_data(true)) return;
    if (!computed_) return void(refuse("「パラメータ計算」ボタンを先に押してください", ID_COMPUTE));
    if (steps_ < 10)
        return void(refuse("計算変位の不適切な増分個数となっています。もっと大きな数値を入れてください。", ID_STEPS,
                           "VARDO"));
    if (dx_ == 0) return void(refuse("増分変位がゼロになっています。", ID_DX, "VARDO"));
    if (x_max_ == 0) return void(refuse("描画用の変位最大値が設定されていません。", ID_X_MAX, "VARDO"));
    // With a trial chosen, a count of -1 turns it off and skips the remaining checks; otherwise
    // the count must be 1 to 5 and the increment not zero. A count of 6 is refused for the count,
    // and 3 with an increment of 0 for the increment, which would repeat the same trial.
    if (trial_ != 0) {
        if (trials_ == -1) {
            trial_ = 0;
        } else if (trials_ == 0 || trials_ > 5 || trials_ < -1) {
            return void(refuse("試算用パラメータの個数が不適切です。5以下にしてください。", ID_TRIALS, "VARDO"));
        } else if (trial_increment_ == 0) {
            return void(refuse("試算用パラメータの増分値が設定されていません。", ID_TRIAL_INCREMENT, "VARDO"));
        }
    }
    const HystereticFrame& f = frame_;
    HystereticInput in;
    in.T = f.T;
    in.beta = f.beta;
    in.dm = f.dm;
    in.h = f.h;
    in.rho = f.rho;
    in.J = f.J;
    in.stud_column = f.stud;
    in.rigid_auxiliary = f.rigid;
    in.xi_p = f.xi_p;
    in.xi_u = f.xi_u;
    // Without the stud column the ratio counts; alpha-u of 0 has none.
    in.alpha_ratio = f.alpha_u != 0 ? double(f.alpha_p / f.alpha_u) : (f.stud ? 1.0 : -1.0);
    // Adds the distributed devices only when several storeys are in use: 2 concentrated and 3
    // distributed make 5, or 2 with the box unchecked, even if the distributed field still holds
    // 3.
    in.devices = f.concentrated + (f.several ? f.distributed : 0);
    in.n = steps_;
    in.dx = dx_;
    in.x_max = x_max_;
    in.m = accel_steps_;
    in.da = da_;
    in.trial = trial_;
    in.trials = trials_;
    in.trial_initial = trial_initial_;
    in.trial_increment = trial_increment_;
    int status = 0;
    // The result goes to a local first, so that a failed calculation does not replace the curves
    // already on display.
    HystereticCurves curves = hysteretic_response_curves(in, status);
    if (status != 0)
        return void(refuse("!! 試算用の値が正でないため、応答を推定できません。値を確認してください。", 0, "VARDO"));
    curves_ = std::move(curves);
    // Must follow the move above, because write_csv writes curves_ and would otherwise export the
    // previous run.
    if (csv_ != 0) write_csv();
    show_graphs();
    update_data(false);
}

void CDIGSSN::write_csv()
{
    save_csv([this](const std::string& path) {
        int written = 1;
        WRITE_HYSTERETIC_CSV(path, curves_, written);
        return written;
    });
}

void CDIGSSN::show_graphs()
{
    for (int k = 0; k < 3; ++k) {
        {
            // The inner block ends the life of the DC before image() is read, so the drawing on
            // the bitmap is finished when the label gets its copy.
            ui::DC dc(graphs_[k]);
            draw_hysteretic_graph(dc, GRAPH_W, GRAPH_H, curves_, k);
        }
        // The label pointer is null when the control is not a QLabel; the bitmap is still drawn
        // and just not shown.
        if (graph_labels_[k]) graph_labels_[k]->setPixmap(QPixmap::fromImage(graphs_[k].image()));
    }
}

// Makes the element from the code, the type, the installation direction and the value row. The
// trial calculation is not needed for it: neither computed_ nor the curves are looked at, and the
// calculated values are not carried into the row. Any refusal returns before element_ is set and
// keeps the dialog open.
void CDIGSSN::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) return void(refuse("!! 符号をつけてください。", ID_CODE, "VARDO"));
    // The name holds 8 characters with the "V" before the code.
    if (code_.size() > 7) return void(refuse("!! 符号は７文字以内にしてください。", ID_CODE, "VARDO"));
    ui::Grid g = grid_view(ID_GRID);
    std::array<float, HYSTERESIS_COLUMNS> cells{};
    for (int col = 0; col < HYSTERESIS_COLUMNS; ++col) {
        const std::string t = g.text(1, col);
        if (t.find_first_not_of(' ') == std::string::npos)
            return void(refuse("!! パラメータが全てセットされていません。再度確認して下さい。", 0, "VARDO"));
        // Columns 0 and 1 hold text, so they only have to be non-blank and their entries in cells
        // stay 0. From column 2 on the text must begin with a number, and the zeros that
        // OnGridEdited filled in pass as such.
        if (col >= 2) {
            double v = 0;
            if (std::sscanf(t.c_str(), "%lf", &v) != 1)
                return void(refuse("!! パラメータが全てセットされていません。再度確認して下さい。", 0, "VARDO"));
            cells[std::size_t(col)] = float(v);
        }
    }
    element_ = hysteretic_element(code_, type_, frame_.installation, cells);
    end(ui::IDOK);
}

}  // namespace mw::control_ui
