// modelwork/app/ui/sections/rc_section_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/rc_section_dialog.h"

#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

// Collects the data of a reinforced concrete section and turns it into staging data for the model.
// CDlgRC keeps the entries in state_, the bar counts and a few flags; its handlers adjust them as
// shape, use and concrete mode change. on_ok reads the controls, checks them, computes the
// confined concrete and passes staging_input() to rc_section_staging. OnHysteresis opens
// CDlgRireki on the concrete curves, and accepting it sets state_.user_set, after which those
// curves replace the computed ones until the concrete mode changes. The free functions handle the
// bar table and look up the catalogue.
constexpr int BAR_GRID = 1290, CIRCLE_GRID = 1291;
constexpr int TYPE_FIRST = 1280, MODE_FIRST = 1270, PITCH = 1285, WIDTH = 1260, DEPTH = 1261, FACTOR = 1296;

void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// strtod reads the leading number and ignores the rest, so "12cm" gives 12, and blank or
// non-numeric text gives 0. The grid readers rely on that 0.
double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The table's unconfined curve, with its fixed strains.
ConcreteModelParams table_set(const MaterialGrade& g)
{
    // Works on a copy, so the catalogue row keeps its own strains.
    ConcreteModelParams m = g.curve;
    m.eps_cc = 0.002f;
    m.eps_20 = 0.0035f;
    return m;
}

}  // namespace

void set_label(RcDialogState& state, const std::string& label)
{
    // "G12" becomes a beam with label "12" and "C3" a column with label "3". Anything not starting
    // with G counts as a column, an empty label included.
    state.column = label.empty() || label[0] != 'G';
    const std::string rest = label.size() > 1 ? label.substr(1) : std::string();
    state.label = rest.substr(0, text::cut_length(rest, std::min<std::size_t>(rest.size(), 8)));
}

void build_bar_grid(ui::Grid g)
{
    const char* const faces[4] = {"上", "下", "左", "右"};
    const char* const rows[4] = {"1段目(主筋)", "1段目(副筋)", "2段目(主筋)", "鉄筋重心まで"};
    g.set_editable(true);
    for (int f = 0; f < 4; ++f) g.set_text(0, f + 1, faces[f]);
    for (int r = 0; r < 4; ++r) {
        g.set_text(r + 1, 0, rows[r]);
        // Row 0 and column 0 hold the headings, so the data sit in rows and columns 1 to 4. Counts
        // start at 0 and the distance to the bar centre at 6 cm.
        for (int f = 0; f < 4; ++f) g.set_text(r + 1, f + 1, r == 3 ? "6" : "0");
    }
    g.widget()->setMinimumSize(460, 180);
}

void read_bar_grid(const ui::Grid& g, BarGrid& bars)
{
    for (int f = 0; f < 4; ++f) {
        const std::size_t k = std::size_t(f);
        // The cast cuts off decimals: "2.7" counts as 2 bars, a blank cell as 0.
        bars.main1[k] = static_cast<int>(number(g.text(1, f + 1)));
        bars.secondary1[k] = static_cast<int>(number(g.text(2, f + 1)));
        bars.main2[k] = static_cast<int>(number(g.text(3, f + 1)));
        const float c = float(number(g.text(4, f + 1)));
        // A blank or zero distance keeps the value already in bars, unlike the counts above, which
        // are always overwritten.
        if (c != 0) bars.cover[k] = c;
    }
}

void corner_bars(ui::Grid g)
{
    int n[4];
    for (int f = 0; f < 4; ++f) n[f] = static_cast<int>(number(g.text(1, f + 1)));
    // Two or more bars at both top and bottom put bars in the corners, and these belong to the
    // left and right faces too. First-row counts of 3, 3, 0, 0 become 3, 3, 2, 2. If either side
    // already has 2 or more, neither is changed.
    if (n[0] > 1 && n[1] > 1 && n[2] < 2 && n[3] < 2) {
        g.set_text(1, 3, "2");
        g.set_text(1, 4, "2");
    }
}

// Gathers the faults into one text, so the user sees them together; an empty result means the
// table is accepted. The three flags tell whether a bar size is chosen for each use.
std::string bar_faults(const BarGrid& bars, bool main_size, bool secondary_size, bool shear_size)
{
    bool main_zero = false, layer = false, empty = false, cover = false, secondary = false;
    for (std::size_t k = 0; k < 4; ++k) {
        // One face is enough to raise a fault. A face with main1 = 0 and main2 = 2 sets both
        // main_zero and layer, but not empty.
        main_zero = main_zero || bars.main1[k] < 1;
        layer = layer || (bars.main1[k] < 1 && bars.main2[k] > 0);
        empty = empty || (bars.main1[k] == 0 && bars.secondary1[k] == 0 && bars.main2[k] == 0);
        cover = cover || bars.cover[k] < 0.01f;
        secondary = secondary || bars.secondary1[k] > 0;
    }
    std::string faults;
    // Without a main bar size the zero-count message is held back, so just the missing size is
    // reported.
    if (!main_size) faults += "・主筋径が設定されていません。設定し直して下さい。\n";
    else if (main_zero) faults += "・主筋本数に0が設定されています。設定し直して下さい。\n";
    if (!secondary_size && secondary) faults += "・副筋を設定していますが、副筋径が設定されていません。設定し直して下さい。\n";
    if (layer) faults += "・1段目が0で2段目の本数が入力されています。設定し直して下さい。\n";
    if (empty) faults += "・鉄筋本数がすべて0です。設定し直して下さい。\n";
    if (cover) faults += "・かぶり厚が設定されていません。設定し直して下さい。";
    if (!shear_size) faults += "・せん断補強筋径が設定されていません。設定し直して下さい。\n";
    return faults;
}

RcBarGrade rebar_of(const MaterialCatalogue& c, const MaterialChoice& m, int k)
{
    const int g = m.rebar_grade[k];
    // No grade or a stale row gives a default RcBarGrade. Here and in the lookups below, k is 0
    // for main, 1 for secondary and 2 for shear bars.
    if (g < 0 || std::size_t(g) >= c.rebar.size()) return {};
    const RebarGrade& r = c.rebar[std::size_t(g)];
    return {r.e, r.e2, r.fy, r.g};
}

std::vector<std::string> bar_names(const MaterialCatalogue& c, const MaterialChoice& m, int k)
{
    std::vector<std::string> out;
    const int g = m.rebar_grade[k];
    if (g < 0 || std::size_t(g) >= c.rebar.size()) return out;
    for (const BarSize& r : c.bars_of(c.rebar[std::size_t(g)])) {
        // Stopping at the first unnamed size, instead of skipping it, keeps list row and catalogue
        // index equal; bar_area_of uses the chosen row directly as that index.
        if (r.name.empty()) break;
        out.push_back(r.name);
    }
    return out;
}

float bar_area_of(const MaterialCatalogue& c, const MaterialChoice& m, int k, int choice)
{
    const int g = m.rebar_grade[k];
    // A missing grade or size has area 0, so callers need no check of their own before asking.
    if (g < 0 || std::size_t(g) >= c.rebar.size() || choice < 0) return 0;
    const std::vector<BarSize>& sizes = c.bars_of(c.rebar[std::size_t(g)]);
    return std::size_t(choice) < sizes.size() ? sizes[std::size_t(choice)].area : 0.0f;
}

RcConcreteGrade concrete_of(const MaterialCatalogue& c, const MaterialChoice& m, const ConcreteModelParams* unconfined)
{
    const int g = m.concrete_grade;
    if (g < 0 || std::size_t(g) >= c.concrete.size()) return {};
    const MaterialGrade& r = c.concrete[std::size_t(g)];
    // A null unconfined means the table's curve with its fixed strains; a pointer puts the user's
    // curve in its place while the other values still come from the grade.
    return {r.f, r.g, r.modular_ratio, r.div_z, r.div_y, unconfined ? *unconfined : table_set(r), r.extra};
}

bool confine_core(const MaterialCatalogue& c, const MaterialChoice& m, ConfinementInput in, ConcreteModelParams& out)
{
    // The caller supplies geometry and shear bars in its own copy of the input, and the material
    // values are added here. The concrete, shear bar and main bar grades must all be chosen;
    // otherwise the result is false and out is left as it was.
    const int cg = m.concrete_grade, sg = m.rebar_grade[2], mg = m.rebar_grade[0];
    if (cg < 0 || std::size_t(cg) >= c.concrete.size() || sg < 0 || std::size_t(sg) >= c.rebar.size() || mg < 0 ||
        std::size_t(mg) >= c.rebar.size())
        return false;
    const MaterialGrade& concrete = c.concrete[std::size_t(cg)];
    in.hoop_yield = c.rebar[std::size_t(sg)].fy;
    // The sign is turned here: a q3 of -24 is passed on as a sigma_b of 24.
    in.sigma_b = -concrete.curve.q3;
    in.ak3_unconfined = concrete.curve.ak3;
    in.q1 = concrete.curve.q1;
    in.q5 = concrete.curve.q5;
    in.main_yield = c.rebar[std::size_t(mg)].fy;
    in.main_modulus = c.rebar[std::size_t(mg)].e;
    return CalcConcreteModel(in, out);
}

// ---------------------------------------------------------------- CDlgRireki

namespace {

// Each block has 16 consecutive ids: nine curve values at offsets 0 to 8, then seven inputs at 9
// to 15. The confined eps4 is therefore 1358 + 9 = 1367.
const int CONFINED_FIELDS = 1358, UNCONFINED_FIELDS = 1394;   // AK1..AK4, Q1..Q5, eps4, eps3, eps_t, r1, r2, r4, r5

ConcreteCurve curve_of(const ConcreteModelParams& m)
{
    // The curve values are copied; the strains and r factors keep the defaults of ConcreteCurve.
    ConcreteCurve c;
    c.ak1 = m.ak1;
    c.q3 = m.q3;
    c.q1 = m.q1;
    c.q2 = m.q2;
    c.q4 = m.q4;
    c.q5 = m.q5;
    c.ak2 = m.ak2;
    c.ak3 = m.ak3;
    c.ak4 = m.ak4;
    return c;
}

}  // namespace

CDlgRireki::CDlgRireki(int mode, const ConcreteModelParams& confined, const ConcreteModelParams& unconfined)
    : ui::Dialog(250, "履歴設定"), mode_(std::clamp(mode, 0, 2)), sets_{confined, unconfined}
{
    begin_group("履歴選択");
    radio(1350, "直線コンクリート型", true);
    radio(1351, "曲線コンクリート型");
    end_group();
    begin_group("データセット");
    radio(1352, "DB値", true);
    radio(1353, "入力");
    end_group();
    button(1354, "データセット");
    next_row();
    const char* const names[9] = {"AK_1", "AK_2", "AK_3", "AK_4", "Q_1", "Q_2", "Q_3", "Q_4", "Q_5"};
    const char* const inputs[7] = {"ε4 (%)", "ε3 (%)", "εt (%)", "×σ3=", "=σ3×", "=σ3×", "×σ1="};
    for (int which = 0; which < 2; ++which) {
        const int base = which == 0 ? CONFINED_FIELDS : UNCONFINED_FIELDS;
        span_next(0);
        begin_group(which == 0 ? "Confined" : "Unconfined");
        for (int k = 0; k < 9; ++k) {
            edit(base + k, names[k], 8, true);
            if (k == 3 || k == 8) next_row();
        }
        for (int k = 0; k < 7; ++k) edit(base + 9 + k, inputs[k], 6);
        end_group();
        next_row();
    }
    ok_cancel();
    enable(1351, false);
    enable(1354, false);
    set_check(1350, 1);
    set_check(1352, 1);
    // Index 0 is the confined concrete and 1 the unconfined, in sets_ and curves_ alike. The
    // curves must be filled before show_values prints them.
    curves_[0] = curve_of(sets_[0]);
    curves_[1] = curve_of(sets_[1]);
    // The confined peak and end strains are the set's; the unconfined
    // concrete starts from the standard ones.
    curves_[0].eps3 = sets_[0].eps_cc * 100;
    // The fields show strains in percent and without sign: -0.0035 appears as 0.35.
    curves_[0].eps4 = std::abs(sets_[0].eps_20) * 100;
    for (int which = 0; which < 2; ++which) show_values(which);
    auto inputs_enabled = [this](bool on) {
        for (int which = 0; which < 2; ++which)
            for (int k = 9; k < 16; ++k) enable((which == 0 ? CONFINED_FIELDS : UNCONFINED_FIELDS) + k, on);
        enable(1354, on);
    };
    inputs_enabled(false);
    // The handlers hold their own copies of the lambda, so they keep working after the
    // constructor's local one is gone.
    on_button(1352, [inputs_enabled] { inputs_enabled(false); });
    on_button(1353, [inputs_enabled] { inputs_enabled(true); });
    on_button(1354, [this] { recompute(); });
    // Mode 1 shows the confined concrete only, mode 2 the unconfined.
    for (int k = 0; k < 16; ++k) {
        // Hiding covers the fields of a set; its values stay in sets_, and recompute and on_ok
        // pass over them.
        if (mode_ == 1) show_control(UNCONFINED_FIELDS + k, false);
        if (mode_ == 2) show_control(CONFINED_FIELDS + k, false);
    }
}

void CDlgRireki::show_values(int which)
{
    const int base = which == 0 ? CONFINED_FIELDS : UNCONFINED_FIELDS;
    const ConcreteCurve& c = curves_[which];
    char buf[32];
    const float values[9] = {c.ak1, c.ak2, c.ak3, c.ak4, c.q1, c.q2, c.q3, c.q4, c.q5};
    for (int k = 0; k < 9; ++k) {
        // Rounding here is not just for show: on_ok reads these texts back, so a Q of 2.3456 is
        // shown and later stored as 2.346.
        std::snprintf(buf, sizeof buf, k < 4 ? "%.2f" : "%.3f", double(values[k]));
        set_text(base + k, buf);
    }
    // This order has to match the input labels in the constructor and the pointers in recompute,
    // since the three are tied together by position alone.
    const float inputs[7] = {c.eps4, c.eps3, c.eps_t, c.r1, c.r2, c.r4, c.r5};
    const char* const formats[7] = {"%.2f", "%.2f", "%.2f", "%.2f", "%.1f", "%.1f", "%.1f"};
    for (int k = 0; k < 7; ++k) {
        std::snprintf(buf, sizeof buf, formats[k], double(inputs[k]));
        set_text(base + 9 + k, buf);
    }
}

void CDlgRireki::recompute()
{
    for (int which = 0; which < 2; ++which) {
        if ((mode_ == 1 && which == 1) || (mode_ == 2 && which == 0)) continue;
        const int base = which == 0 ? CONFINED_FIELDS : UNCONFINED_FIELDS;
        // The inputs go into a copy. If the computation fails, the old curve stays and show_values
        // puts its inputs back over what was typed.
        ConcreteCurve c = curves_[which];
        float* inputs[7] = {&c.eps4, &c.eps3, &c.eps_t, &c.r1, &c.r2, &c.r4, &c.r5};
        for (int k = 0; k < 7; ++k) *inputs[k] = float(number(text(base + 9 + k)));
        if (compute_concrete_curve(c)) curves_[which] = c;
        show_values(which);
    }
}

void CDlgRireki::on_ok()
{
    // The values shown are the ones taken, as they read back.
    for (int which = 0; which < 2; ++which) {
        if ((mode_ == 1 && which == 1) || (mode_ == 2 && which == 0)) continue;
        const int base = which == 0 ? CONFINED_FIELDS : UNCONFINED_FIELDS;
        ConcreteModelParams& m = sets_[which];
        // The pointers follow the order in which show_values prints. The strains of the set are
        // not among them and keep the values given to the constructor.
        float* values[9] = {&m.ak1, &m.ak2, &m.ak3, &m.ak4, &m.q1, &m.q2, &m.q3, &m.q4, &m.q5};
        for (int k = 0; k < 9; ++k) *values[k] = float(number(text(base + k)));
    }
    // Set by accepting alone, even when no number was changed.
    set_by_user_ = true;
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgRC

CDlgRC::CDlgRC(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
               const RcDialogState& state, const RcTarget& target, bool preset)
    : ui::Dialog(184, "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定"), asker_(asker), catalogue_(catalogue), material_(material),
      state_(state), target_(target)
{
    // Without a preset the use in the given state is ignored and the dialog opens as a beam.
    if (!preset) state_.column = false;
    // A new opening starts from the table's concrete again.
    state_.user_set = false;
    begin_group("要素データ");
    edit(1055, "No.", 6, true);
    label("G", 1300);
    label("C", 1301);
    edit(1077, "符号", 8);
    next_row();
    span_next(0);
    label("符号は必ず入力してください", 1125);
    end_group();
    next_row();
    begin_group("使用部位");
    radio(1224, "はり", true);
    radio(1225, "柱");
    end_group();
    begin_group("断面形状");
    radio(1230, "矩形", true);
    radio(1231, "円形");
    radio(1232, "T型");
    end_group();
    next_row();
    begin_group("径");
    const char* const bars[3] = {"主筋", "副筋", "せん断補強筋"};
    for (int k = 0; k < 3; ++k) combo(1240 + k, bars[k], bar_names(catalogue_, material_, k));
    end_group();
    begin_group("スラブ筋");
    combo(1250, "材種", {});
    edit(1251, "協力幅", 6);
    edit(1252, "スラブ厚", 6);
    end_group();
    next_row();
    begin_group("断面寸法");
    label("幅", 1262);
    label("半径", 1263);
    edit(WIDTH, "", 8);
    label("×");
    edit(DEPTH, "せい", 8);
    end_group();
    next_row();
    begin_group("コンクリートの履歴");
    radio(MODE_FIRST, "コンファインドとアンコンファインドを使用", true);
    radio(MODE_FIRST + 1, "コンファインドのみ使用");
    radio(MODE_FIRST + 2, "アンコンファインドのみ使用");
    button(1273, "履歴設定");
    next_row();
    span_next(0);
    label("コンファインドを使用する場合は履歴を必ず検証してください");
    end_group();
    next_row();
    begin_group("せん断補強筋");
    for (int k = 0; k < 5; ++k) radio(TYPE_FIRST + k, "タイプ" + std::to_string(k + 1), k == 0);
    edit(PITCH, "補強筋ピッチ", 6);
    end_group();
    next_row();
    begin_group("鉄筋本数");
    span_next(0);
    ui::Grid g = grid(BAR_GRID, 5, 5);
    next_row();
    span_next(0);
    ui::Grid cg = grid(CIRCLE_GRID, 4, 2, 0, 1);
    next_row();
    span_next(0);
    label("注)”鉄筋重心まで ”は断面の表面から鉄筋の重心までの距離を表し、この値及び幅、せいはcmで入力してください。");
    end_group();
    next_row();
    check(1295, "耐震壁付き");
    edit(FACTOR, "Iyの倍率", 8);
    label("倍");
    next_row();
    ok_cancel();

    build_bar_grid(g);
    const char* const rows[4] = {"1段目(主筋)", "1段目(副筋)", "2段目(主筋)", "鉄筋重心まで"};
    cg.set_editable(true);
    // This table has no heading row, so its data start at row 0, one less than in the rectangular
    // table.
    for (int r = 0; r < 4; ++r) {
        cg.set_text(r, 0, rows[r]);
        cg.set_text(r, 1, r == 3 ? "6" : "0");
    }
    cg.widget()->setMinimumSize(300, 130);
    // Connected after the table has been filled, so the initial texts do not count as edits.
    // editing_grid_ keeps out the changes that the handler makes itself.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!editing_grid_) OnBarGridEdited(row, col);
    });

    // Opening: the beam of a rectangle with the table's concrete only; the
    // T shape and its slab are never offered.
    set_text(1055, std::to_string(target_.number));
    // The bar sizes start without a choice at every opening.
    for (int k = 0; k < 3; ++k) set_combo_index(1240 + k, -1);
    show_control(1125, false);
    for (int id : {1232, 1250, 1251, 1252, TYPE_FIRST + 4, FACTOR}) enable(id, false);
    on_button(1224, [this] { OnBeam(); });
    on_button(1225, [this] { OnColumn(); });
    on_button(1230, [this] { OnRectangle(); });
    on_button(1231, [this] { OnCircle(); });
    for (int k = 0; k < 5; ++k) on_button(TYPE_FIRST + k, [this, k] { OnShearType(k); });
    for (int k = 0; k < 3; ++k) on_button(MODE_FIRST + k, [this, k] { OnConcreteMode(k); });
    on_button(1273, [this] { OnHysteresis(); });
    on_button(1295, [this] { OnShearWall(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1077, state_.label);
        ui::ddx_real(dx, WIDTH, state_.b);
        ui::ddx_real(dx, DEPTH, state_.d);
        ui::ddx_real(dx, PITCH, state_.pitch);
        ui::ddx_real(dx, FACTOR, state_.iy_factor);
    });
    // state_ must be on screen before the handlers below run: OnColumn reads the controls back and
    // would otherwise replace the label and sizes with empty fields.
    update_data(false);
    if (state_.column) {
        set_check(1225, 1);
        OnColumn();
    } else {
        set_check(1224, 1);
        OnBeam();
    }
    set_check(MODE_FIRST + 2, 1);
    OnConcreteMode(2);
    set_check(1230, 1);
    // The rectangle is applied last, so shape_, the visible table and the enabled shear types
    // agree when the dialog opens.
    OnRectangle();
}

void CDlgRC::OnBeam()
{
    state_.column = false;
    show_control(1300, true);
    show_control(1301, false);
    enable(1295, true);
}

void CDlgRC::OnColumn()
{
    // The closing update_data(false) rewrites the bound fields, so what the user has typed is read
    // first; without this it would be lost.
    update_data(true);
    state_.column = true;
    show_control(1300, false);
    show_control(1301, true);
    set_check(1232, 0);
    // The wall option is offered for beams. Switching to a column clears the tick, the flag and
    // the factor together, so on_ok does not ask for a factor in a disabled field.
    set_check(1295, 0);
    enable(1295, false);
    enable(FACTOR, false);
    shear_wall_ = false;
    state_.iy_factor = 0;
    update_data(false);
}

void CDlgRC::OnRectangle()
{
    // shape_ is 2 for the rectangle and 0 in OnCircle.
    shape_ = 2;
    enable(DEPTH, true);
    show_control(BAR_GRID, true);
    show_control(1262, true);
    show_control(CIRCLE_GRID, false);
    show_control(1263, false);
    for (int k = 0; k < 4; ++k) enable(TYPE_FIRST + k, true);
    enable(TYPE_FIRST + 4, false);
    set_check(TYPE_FIRST + 4, 0);
}

void CDlgRC::OnCircle()
{
    shape_ = 0;
    // A circle needs one size. The width field now takes the radius, as the swapped labels show,
    // so state_.b holds a radius from here on and the depth is out of use.
    enable(DEPTH, false);
    show_control(BAR_GRID, false);
    show_control(1262, false);
    show_control(CIRCLE_GRID, true);
    show_control(1263, true);
    for (int k = 0; k < 4; ++k) {
        enable(TYPE_FIRST + k, false);
        set_check(TYPE_FIRST + k, 0);
    }
    enable(TYPE_FIRST + 4, true);
}

void CDlgRC::OnShearType(int k)
{
    // The fifth radio, the one for circles, shares code 1 with the second.
    static const int types[5] = {0, 1, 2, 3, 1};
    shear_type_ = types[std::clamp(k, 0, 4)];
}

void CDlgRC::OnConcreteMode(int mode)
{
    mode_ = std::clamp(mode, 0, 2);
    // Curves edited for one mode do not carry over to another; the next use computes them afresh.
    state_.user_set = false;
    enable(PITCH, mode_ != 2);
    // With unconfined concrete alone no shear type is needed. As the ticks are gone, a return to a
    // confined mode makes the user pick a type again before on_ok accepts.
    if (mode_ == 2)
        for (int k = 0; k < 5; ++k) set_check(TYPE_FIRST + k, 0);
    for (int k = 0; k < 4; ++k) enable(TYPE_FIRST + k, !circle());
    enable(TYPE_FIRST + 4, circle());
}

void CDlgRC::OnBarGridEdited(int row, int col)
{
    ui::Grid g = grid_view(BAR_GRID);
    // corner_bars may write two cells, and each change would call this handler again without the
    // flag.
    editing_grid_ = true;
    corner_bars(g);
    editing_grid_ = false;
    g.widget()->setCurrentCell(row, col);
}

void CDlgRC::OnShearWall()
{
    update_data(true);
    shear_wall_ = checked(1295) != 0;
    // Ticking the box puts 1000 in the factor field, over an earlier entry; clearing it puts 0.
    // The other typed fields survive because they were read just before.
    state_.iy_factor = shear_wall_ ? 1000.0f : 0.0f;
    enable(FACTOR, shear_wall_);
    update_data(false);
}

void CDlgRC::read_bar_counts()
{
    if (circle()) {
        ui::Grid g = grid_view(CIRCLE_GRID);
        // Counts are the first-layer main, first-layer secondary and second-layer main bars. The
        // table of the shape not in use is left unread, so its last values remain.
        for (int r = 0; r < 3; ++r) circle_counts_[r] = static_cast<int>(number(g.text(r, 1)));
        const float c = float(number(g.text(3, 1)));
        if (c != 0) circle_cover_ = c;
        return;
    }
    read_bar_grid(grid_view(BAR_GRID), bars_);
}

bool CDlgRC::read_controls()
{
    if (!update_data(true)) return false;
    // The bar sizes and the wall tick are not part of the exchange and are fetched here. A
    // negative row means no size was chosen, which the later checks rely on.
    for (int k = 0; k < 3; ++k) bar_choice_[k] = combo_index(1240 + k);
    shear_wall_ = checked(1295) != 0;
    return true;
}

float CDlgRC::bar_area(int list) const { return bar_area_of(catalogue_, material_, list, bar_choice_[list]); }

RcStagingInput CDlgRC::staging_input() const
{
    RcStagingInput in;
    in.model = target_.model;
    in.circle = circle();
    in.column = state_.column;
    in.label = state_.label;
    in.b = state_.b;
    in.d = state_.d;
    if (in.circle) {
        in.cover = {circle_cover_, 0, 0, 0};
        // A circle has no faces, so its three layers share main1: counts of 8, 4 and 0 become {8,
        // 4, 0, 0}. The one distance takes the first cover slot, and secondary1 and main2 keep
        // their defaults.
        in.main1 = {circle_counts_[0], circle_counts_[1], circle_counts_[2], 0};
    } else {
        in.cover = bars_.cover;
        in.main1 = bars_.main1;
        in.secondary1 = bars_.secondary1;
        in.main2 = bars_.main2;
    }
    in.main_area = bar_area(0);
    in.secondary_area = bar_area(1);
    in.hoop_area = bar_area(2);
    in.shear_type = shear_type_;
    in.pitch = state_.pitch;
    in.main = rebar_of(catalogue_, material_, 0);
    in.secondary = rebar_of(catalogue_, material_, 1);
    // Curves accepted in CDlgRireki are passed by pointer; otherwise null selects the table's
    // curve.
    in.concrete = concrete_of(catalogue_, material_, state_.user_set ? &state_.unconfined : nullptr);
    in.mode = RcConcreteMode(mode_);
    in.confined = state_.confined;
    in.user_set = state_.user_set;
    in.shear_wall = shear_wall_;
    in.iy_factor = state_.iy_factor;
    in.section_count = target_.section_count;
    in.param_count = target_.param_count;
    in.part_count = target_.part_count;
    return in;
}

bool CDlgRC::confine(ConcreteModelParams& out) const
{
    ConfinementInput in;
    in.circle = circle();
    in.width = state_.b;
    // A circle uses its single distance for both sides. The values come from members, so
    // read_controls and read_bar_counts must have run before this.
    in.cover_left = circle() ? circle_cover_ : bars_.cover[RC_LEFT];
    in.cover_right = circle() ? circle_cover_ : bars_.cover[RC_RIGHT];
    in.shear_type = shear_type_;
    in.hoop_area = bar_area(2);
    in.pitch = state_.pitch;
    return confine_core(catalogue_, material_, in, out);
}

void CDlgRC::OnHysteresis()
{
    if (!read_controls()) return;
    read_bar_counts();
    const bool confined = mode_ != 2;
    if (bar_choice_[2] < 0) {
        asker_.message("!! せん断補強筋径が選択されていません。", "VARDO", ui::MB_OK);
        return;
    }
    if (confined && !(state_.pitch != 0)) {
        asker_.message("!! 補強筋ピッチを入力してください。", "VARDO", ui::MB_OK);
        focus(*this, PITCH);
        return;
    }
    if (!(state_.b != 0)) {
        asker_.message(confined ? (circle() ? "!! 半径を入力してください。" : "!! 幅を入力してください。")
                                : (circle() ? "!! 半径を入力して下さい。" : "!! 幅を入力して下さい。"),
                       "VARDO", ui::MB_OK);
        focus(*this, WIDTH);
        return;
    }
    int type = -1;
    for (int k = 0; k < 5; ++k)
        if (checked(TYPE_FIRST + k)) type = k;
    if (confined && type < 0) {
        asker_.message("!! せん断補強筋を選択してください。", "VARDO", ui::MB_OK);
        return;
    }
    const int cg = material_.concrete_grade;
    const bool grade = cg >= 0 && std::size_t(cg) < catalogue_.concrete.size();
    // The dialog gets copies, so a cancel or a failed computation leaves state_ unchanged.
    ConcreteModelParams confined_set = state_.confined, unconfined_set = state_.unconfined;
    // After an accepted edit the user's own curves are shown again. Otherwise they are built from
    // the present grade, sizes and bars, so changes made in between are taken up.
    if (!state_.user_set) {
        if (grade) unconfined_set = table_set(catalogue_.concrete[std::size_t(cg)]);
        if (confined && !confine(confined_set)) {
            asker_.message("!! コンファインドコンクリートを計算できません。かぶり厚と補強筋を確認して下さい。", "VARDO", ui::MB_OK);
            return;
        }
    }
    CDlgRireki d(mode_, confined_set, unconfined_set);
    if (asker_.dialog(d) != ui::IDOK) return;
    state_.unconfined = d.unconfined();
    if (confined) {
        // The strains stay the computed ones.
        const float eps_cc = confined_set.eps_cc, eps_20 = confined_set.eps_20;
        state_.confined = d.confined();
        state_.confined.eps_cc = eps_cc;
        state_.confined.eps_20 = eps_20;
    }
    // From now on on_ok skips the confinement computation and staging_input passes the edited
    // unconfined curve.
    state_.user_set = d.set_by_user();
}

void CDlgRC::on_ok()
{
    if (!read_controls()) return;
    // Needed on each attempt, as the bar tables are not part of the exchange and the checks below
    // look at bars_.
    read_bar_counts();
    if (state_.label.empty()) {
        show_control(1125, true);
        focus(*this, 1077);
        return;
    }
    // Written as a negated comparison, so a NaN is refused along with zero and negative sizes.
    if (!(state_.b > 0)) {
        asker_.message(circle() ? "!! 半径に0以下が入力されています。\n 再度入力し直して下さい。"
                                : "!! 幅に0以下が入力されています。\n 再度入力し直して下さい。",
                       "VARDO", ui::MB_OK);
        focus(*this, WIDTH);
        return;
    }
    // The depth field is disabled for a circle, so it is checked for a rectangle alone.
    if (!circle() && !(state_.d > 0)) {
        asker_.message("!! せいに0以下が入力されています。\n 再度入力し直して下さい。", "VARDO", ui::MB_OK);
        focus(*this, DEPTH);
        return;
    }
    const bool confined = mode_ != 2;
    // The unconfined mode skips type, size and pitch here, but for a rectangle bar_faults still
    // asks for a shear bar size.
    if (confined) {
        int type = -1;
        for (int k = 0; k < 5; ++k)
            if (checked(TYPE_FIRST + k)) type = k;
        if (type < 0) {
            asker_.message("!! せん断補強筋を選択して下さい。", "VARDO", ui::MB_OK);
            return;
        }
        if (bar_choice_[2] < 0) {
            asker_.message("!! せん断補強筋径が選択されていません。", "VARDO", ui::MB_OK);
            return;
        }
        if (!(state_.pitch != 0)) {
            asker_.message("!! 補強筋ピッチを入力して下さい。", "VARDO", ui::MB_OK);
            focus(*this, PITCH);
            return;
        }
    }
    if (shear_wall_ && state_.iy_factor == 0) {
        asker_.message("!! 倍率が入力されていません。入力してください。", "VARDO", ui::MB_OK);
        focus(*this, FACTOR);
        return;
    }
    if (!circle()) {
        // These checks work face by face, which is why the circular table does not go through
        // them.
        const std::string faults = bar_faults(bars_, bar_choice_[0] >= 0, bar_choice_[1] >= 0, bar_choice_[2] >= 0);
        if (!faults.empty()) {
            asker_.message(faults, ui::app_title(), ui::MB_OK);
            return;
        }
    }
    // The confined curve is computed at the last moment, from the values just checked. Curves the
    // user has accepted are kept as they are.
    if (!state_.user_set && confined && !confine(state_.confined)) {
        asker_.message("!! コンファインドコンクリートを計算できません。かぶり厚と補強筋を確認して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    // Built only after the checks have passed, so a refused attempt leaves staging_ as it was.
    staging_ = rc_section_staging(staging_input());
    end(ui::IDOK);
}

}  // namespace mw::secdlg
