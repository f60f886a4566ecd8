// modelwork/app/ui/members/element_model_dialogs.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/element_model_dialogs.h"

#include <cstdio>
#include <vector>

#include <QComboBox>
#include <QTableWidget>

#include "modelwork/members/bearing_model.h"
#include "modelwork/members/element_pages.h"
#include "modelwork/members/isolator_sets.h"
#include "modelwork/members/shear_model.h"
#include "modelwork/members/truss_model.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// Collects the values of one element model per dialog and hands them to the caller's records. A
// ShowFor method stores pointers to those records, then runs the dialog modally; on_init fills the
// fields, and on_ok passes the single data row of the grid to a conversion function. The records
// are written after the checks have passed, so Cancel or a refusal leaves them as they were. The
// bearing dialog adds a chain of its own: compute the rubber, choose an isolator set, apply the
// result to the grid. The analogy dialog fills a section header and a parameter record and raises
// the registration counts.
constexpr const char* kCaption = "VARDO";
void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

// The one data row of a model grid, cells 0..N-1.
template <std::size_t N>
std::array<std::string, N> row_cells(const ui::Grid& g)
{
    std::array<std::string, N> cells;
    // Row 0 holds the headers, so the values are in row 1; N must be the grid's own column count.
    for (std::size_t c = 0; c < N; ++c) cells[c] = g.text(1, int(c));
    return cells;
}

// These serve as control ids and as keys of shear_legend_text; OnComboCloseUp shows the one that
// fits the chosen type.
const int kShearLegends[4] = {1000, 1001, 1002, 1061};

// A one-row model grid wide enough to show every column: the model's name
// in column 0, the values after it.
void size_row_grid(ui::Grid g, int first_width, int width)
{
    g.set_col_width(0, first_width);
    for (int c = 1; c < g.cols(); ++c) g.set_col_width(c, width);
    QTableWidget* w = g.widget();
    // The minimum is the sum of the columns plus 40 to spare: ten columns at 230 and 62 need 230 +
    // 558 + 40 = 828.
    w->setMinimumWidth(first_width + width * (g.cols() - 1) + 40);
    w->setFixedHeight(110);
}

}  // namespace

// ------------------------------------------------------------ 236 shear

CShear_Model::CShear_Model() : ui::Dialog(236, "3次元せん断弾塑性モデル設定")
{
    begin_group({});
    edit(IDC_SHEAR_CODE, "符号 A", 8);
    edit(IDC_SHEAR_NUMBER, "No.", 6, true);
    // The reminder has an id of its own so that on_init can hide it and on_ok can show it when the
    // code is empty.
    label("符号は必ず入力して下さい。", IDC_CODE_REQUIRED);
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_SHEAR_GRID, 2, kShearColumns, 1, 0);
    for (int c = 0; c < kShearColumns; ++c) g.set_text(0, c, kShearHeaders[c]);
    size_row_grid(g, 230, 62);
    // Both listed columns, type and direction, report to the same handler, which reads the type
    // cell again whichever of them changed.
    lists_.attach(g,
                  {{0, std::vector<std::string>(std::begin(kShearTypeNames), std::end(kShearTypeNames))},
                   {1, std::vector<std::string>(std::begin(kShearDirectionNames), std::end(kShearDirectionNames))}},
                  [this](int row, int col) { OnComboCloseUp(row, col); });
    next_row();
    for (int id : kShearLegends) {
        span_next(0);
        label(shear_legend_text(id), id);
        next_row();
    }
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, IDC_SHEAR_CODE, code_);
        ui::ddx_int(dx, IDC_SHEAR_NUMBER, number_);
    });
}

// Keeps a pointer to the caller's record, not a copy; the record must live until the modal run
// returns.
int CShear_Model::ShowFor(ElementStaging& staged, int registered)
{
    staged_ = &staged;
    registered_ = registered;
    return do_modal();
}

bool CShear_Model::on_init()
{
    // The number shown is the one the new element would get: with 4 registered it is 5.
    number_ = registered_ + 1;
    {
        // Clearing columns 0 and 1 counts as a change of listed cells, so it is muted to keep the
        // close-up handler from running during set-up.
        Muted quiet(lists_);
        ui::Grid g = grid_view(IDC_SHEAR_GRID);
        for (int c = 0; c < kShearColumns; ++c) g.set_text(1, c, "");
    }
    for (int id : kShearLegends) show_control(id, false);
    show_control(IDC_CODE_REQUIRED, false);
    update_data(false);
    return true;
}

void CShear_Model::OnComboCloseUp(int row, int)
{
    if (row != 1) return;
    ui::Grid g = grid_view(IDC_SHEAR_GRID);
    const int chosen = shear_type_of(g.text(1, 0));
    // A result of 0 means that the cell names no known type, for example when the direction is
    // chosen first; the type chosen before then stays in force.
    if (chosen != 0) type_ = chosen;
    if (type_ < 1 || type_ > 6) return;
    Muted quiet(lists_);
    // Columns 0 and 1 are the user's choices. From column 2 on, cells the type does not use are
    // blanked or set to 0, and the others keep what was typed.
    for (int c = 2; c < kShearColumns; ++c) {
        const ShearCell rule = shear_cell_rule(type_, c);
        if (rule == ShearCell::empty) g.set_text(1, c, "");
        else if (rule == ShearCell::zero) g.set_text(1, c, "0");
    }
    for (int id : kShearLegends) show_control(id, id == shear_legend(type_));
}

void CShear_Model::on_ok()
{
    if (!update_data(true)) return;
    std::string label;
    // The label is composed here, but its refusal is told last: an empty code comes first, then an
    // error in the cells, then this one.
    const std::string refused = compose_element_label("A", code_, label);
    if (code_.empty()) {
        show_control(IDC_CODE_REQUIRED, true);
        if (QWidget* w = control(IDC_SHEAR_CODE)) w->setFocus();
        return;
    }
    ShearElementValues v;
    const std::string message = shear_cells_to_values(row_cells<kShearColumns>(grid_view(IDC_SHEAR_GRID)), v);
    if (!message.empty()) {
        say(message);
        return;
    }
    if (!refused.empty()) {
        say(refused);
        return;
    }
    // Only these four fields are replaced; the rest of the caller's record keeps its values.
    if (staged_) {
        staged_->e = v.e;
        staged_->ntype = v.ntype;
        staged_->kei = 0;
        staged_->label = label;
    }
    end(ui::IDOK);
}

// ------------------------------------------------------------ 238 truss

CTruss_Model::CTruss_Model() : ui::Dialog(238, "3次元軸力弾塑性モデル設定")
{
    edit(IDC_TRUSS_NUMBER, "No.", 6, true);
    begin_group("断面2次モーメント");
    radio(IDC_TRUSS_WEAK, "弱軸", true);
    radio(IDC_TRUSS_STRONG, "強軸");
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_TRUSS_GRID, 2, kTrussColumns, 1, 0);
    for (int c = 0; c < kTrussColumns; ++c) g.set_text(0, c, kTrussHeaders[c]);
    size_row_grid(g, 230, 62);
    lists_.attach(g, {{0, std::vector<std::string>(std::begin(kTrussModelNames), std::end(kTrussModelNames))}}, {});
    next_row();
    span_next(0);
    label("E_1     : 第一弾性係数(kN/cm2)\nE_2     : 第二弾性係数(kN/cm2)\nA        : 断面積(cm2)\nIY       : "
          "弱軸回り断面二次モーメント(cm4)\nSIGMA : 降伏応力σy(kN/cm2)\n\n*Qt_1、Qc_1、AK_1、AK_2、RAMDA、ANPT、ANPC"
          "については将来拡張予定");
    next_row();
    ok_cancel();
    // Either radio replaces column 4, also a value typed there.
    on_button(IDC_TRUSS_WEAK, [this] {
        // Puts back the value column 4 had when the dialog opened, since the caller's record is
        // not changed until OK.
        if (staged_) grid_view(IDC_TRUSS_GRID).set_text(1, 4, ui::real_text(staged_->e[3]));
    });
    on_button(IDC_TRUSS_STRONG, [this] { grid_view(IDC_TRUSS_GRID).set_text(1, 4, ui::real_text(section_.i_strong)); });
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_int(dx, IDC_TRUSS_NUMBER, number_); });
}

// The section is copied while the staging record is kept by address, because the first is just
// read and the second receives the result.
int CTruss_Model::ShowForSection(int from_section, ElementStaging& staged, const TrussSection& section, int registered)
{
    from_section_ = from_section;
    staged_ = &staged;
    section_ = section;
    registered_ = registered;
    return do_modal();
}

bool CTruss_Model::on_init()
{
    // Must agree with column 4 below, which opens with e[3], the same value the weak-axis radio
    // writes.
    set_check(IDC_TRUSS_WEAK, 1);
    number_ = registered_ + 1;
    update_data(false);
    // Values as the section gives them, in their shortest exact text, so
    // that what OK reads back is the section's value and not a rounding.
    ui::Grid g = grid_view(IDC_TRUSS_GRID);
    const float zero = 0.0f;
    // The conditional yields a temporary copy whose life the const reference extends to the end of
    // the method.
    const ElementStaging& s = staged_ ? *staged_ : ElementStaging{};
    g.set_text(1, 0, "");
    g.set_text(1, 1, ui::real_text(section_.e1));
    g.set_text(1, 2, ui::real_text(section_.e2));
    // Area and second moment come from the staged record, while the moduli and the yield stress
    // come from the section.
    g.set_text(1, 3, ui::real_text(s.e[2]));
    g.set_text(1, 4, ui::real_text(s.e[3]));
    g.set_text(1, 5, ui::real_text(section_.sigma_y));
    for (int c = 6; c < kTrussColumns; ++c) g.set_text(1, c, ui::real_text(zero));
    // The model name opens blank, so the cursor is put on it as the cell still to be chosen.
    g.widget()->setCurrentCell(1, 0);
    g.widget()->setFocus();
    return true;
}

void CTruss_Model::on_ok()
{
    if (!update_data(true)) return;
    // The conversion fills a copy that starts from the staged record: fields it does not touch
    // carry over, and a refused row leaves the original unchanged.
    ElementStaging out = staged_ ? *staged_ : ElementStaging{};
    const std::string message = truss_cells_to_values(row_cells<kTrussColumns>(grid_view(IDC_TRUSS_GRID)), out);
    if (!message.empty()) {
        say(message);
        return;
    }
    if (staged_) *staged_ = out;
    end(ui::IDOK);
}

// ------------------------------------------------------------ 240 bearing

namespace {

struct Field {
    // An id of 0 is no field but a line break in the layout; loops over the table have to treat it
    // apart.
    int id;
    const char* label;
    // Computed fields are built read-only.
    bool computed;
};
// The bearing's fields in the dialog's order: geometry, rubber, moduli,
// stiffness, damper, high damping, lead plug.
const Field kBearingFields[] = {
    {IDC_Q_D, "直径", false}, {IDC_Q_DI, "内径", false}, {IDC_Q_TR, "ゴム１層　　tr", false},
    {IDC_Q_NTR, "ゴム総厚　　ntr", false}, {IDC_Q_H, "免震全長　　h", false}, {0, nullptr, false},
    {IDC_Q_A, "断面積", true}, {IDC_Q_I, "断面二次モーメント", true}, {IDC_Q_S1, "S1", true},
    {IDC_Q_S2, "S2", true}, {0, nullptr, false},
    {IDC_Q_G, "せん断弾性率G", false}, {IDC_Q_EB, "体積弾性率　Eb", false}, {IDC_Q_KAPPA, "κ", false},
    {IDC_Q_E0, "E0", false}, {0, nullptr, false},
    {IDC_Q_EC, "Ec", true}, {IDC_Q_ER, "Er", true}, {IDC_Q_ECB, "軸方向等価弾性率Ecb", true},
    {IDC_Q_ERB, "曲げ用等価弾性率Erb", true}, {0, nullptr, false},
    {IDC_Q_KRC, "krc", true}, {IDC_Q_KS, "ks", true}, {IDC_Q_PCR, "座屈荷重", true},
    {IDC_Q_K0, "水平バネ定数　 K0", true}, {0, nullptr, false},
    {IDC_Q_P, "想定軸力", false}, {IDC_Q_KH, "水平バネ定数　 Kh", true}, {IDC_Q_M, "設定時の倍率", false},
    {0, nullptr, false},
    {IDC_Q_KD1, "第１剛性", false}, {IDC_Q_KD2, "第２剛性", false}, {IDC_Q_QD, "折れ点せん断力", false},
    {0, nullptr, false},
    {IDC_Q_KEQ, "等価水平剛性", true}, {IDC_Q_HEQ, "等価減衰比", false}, {IDC_Q_QM, "最大荷重Qm", false},
    {IDC_Q_QU, "切片荷重Qu", false}, {IDC_Q_U, "切片比u", true}, {0, nullptr, false},
    {IDC_Q_CK, "せん断剛性修正係数", false}, {IDC_Q_CQ, "荷重切片\n修正係数", false},
    {IDC_Q_ALPHA, "鉛プラグ\nせん断弾性率", false}, {IDC_Q_SIGMA, "鉛の降伏\nせん断応力度", false},
    {IDC_Q_BETA, "β：第１剛性K2の係数倍", false},
};

}  // namespace

CQuake_Model::CQuake_Model(const IsolationTable& sets) : ui::Dialog(240, "MMS免震弾塑性モデル設定"), sets_(sets)
{
    span_next(0);
    label("このモデルは３つのバネによって構成されており、軸方向バネは弾性、水平方向のバネは弾塑性のMSSモデルとして動作"
          "する。");
    next_row();
    edit(IDC_QUAKE_CODE, "符号  M", 8);
    edit(IDC_QUAKE_NUMBER, "No.", 6, true);
    label("符号は必ず入力して下さい。", IDC_CODE_REQUIRED);
    label("1MPa=1N/mm2\n1MPa=0.1KN/cm2");
    next_row();
    radio(IDC_QUAKE_NATURAL, "積層天然ゴム系＋ダンパー", true);
    radio(IDC_QUAKE_HIGH_DAMPING, "高減衰積層ゴム");
    radio(IDC_QUAKE_LEAD_PLUG, "鉛プラグ入り積層ゴム");
    next_row();
    for (const Field& f : kBearingFields) {
        if (f.id == 0) {
            next_row();
            continue;
        }
        edit(f.id, f.label, 10, f.computed);
    }
    next_row();
    button(IDC_QUAKE_CALC, "免震ゴム剛性等計算");
    // The long caption spans the field columns beside it, so that it does
    // not widen the first column of edits (and the dialog) to its width.
    span_next(3);
    combo(IDC_QUAKE_SETS, "修正バイリニア・菊池モデルにおける解析番号の選択", {});
    button(IDC_QUAKE_APPLY, "計算結果の適用");
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_QUAKE_GRID, 2, kBearingColumns, 1, 0);
    for (int c = 0; c < kBearingColumns; ++c) g.set_text(0, c, kBearingHeaders[c]);
    size_row_grid(g, 150, 90);
    lists_.attach(g, {{0, std::vector<std::string>(std::begin(kBearingModelNames), std::end(kBearingModelNames))}}, {});
    next_row();
    span_next(0);
    label("E       : ヤング率（軸方向剛性計算用）(kN/cm2)\nGK1    : 水平方向せん断用第一剛性(kN/cm)\nA       : "
          "免震装置の断面積（軸方向）(cm2)\nGK2    : 水平方向せん断用第二剛性(kN/cm)\nQY     : "
          "水平剛性第一折れ点のせん断力(kN)\nANP   : 表示用基準化軸力(kN)\nAQPV : 表示用基準化y方向せん断力(kN)\nAQPW : "
          "表示用基準化z方向せん断力(kN)");
    next_row();
    ok_cancel();
    on_button(IDC_QUAKE_CALC, [this] { OnCalcRubber(); });
    on_button(IDC_QUAKE_APPLY, [this] { OnApplyResult(); });
    // The radios just record the kind; nothing is recalculated until the apply button is pressed.
    on_button(IDC_QUAKE_NATURAL, [this] { kind_ = 1; });
    on_button(IDC_QUAKE_HIGH_DAMPING, [this] { kind_ = 2; });
    on_button(IDC_QUAKE_LEAD_PLUG, [this] { kind_ = 3; });
    // The flag tells a user's choice from changes made while the list is filled or put back.
    on_change(IDC_QUAKE_SETS, [this] {
        if (!filling_sets_) OnIsolatorSelChange();
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, IDC_QUAKE_CODE, code_);
        ui::ddx_int(dx, IDC_QUAKE_NUMBER, number_);
        // Pairs by position with the entries of kBearingFields whose id is not 0, 37 on each side.
        // A field added, removed or moved in one must be matched in the other, or values land in
        // the wrong members.
        float* const values[] = {&in_.d, &in_.di, &in_.tr, &in_.ntr, &in_.h, &r_.a, &r_.i, &r_.s1, &r_.s2,
                                 &in_.g, &in_.eb, &in_.kappa, &in_.e0, &r_.ec, &r_.er, &r_.ecb, &r_.erb,
                                 &r_.krc, &r_.ks, &r_.pcr, &r_.k0, &in_.p, &r_.kh, &m_, &kd1_, &kd2_, &qd_,
                                 &keq_, &heq_, &qm_, &qu_, &u_, &ck_, &cq_, &alpha_, &sigma_pb_, &beta_};
        std::size_t k = 0;
        for (const Field& f : kBearingFields)
            if (f.id != 0) ui::ddx_real(dx, f.id, *values[k++]);
    });
}

int CQuake_Model::ShowFor(ElementStaging& staged, int registered)
{
    staged_ = &staged;
    registered_ = registered;
    return do_modal();
}

bool CQuake_Model::on_init()
{
    number_ = registered_ + 1;
    set_index_ = 0;
    // Earlier inputs may still stand in the fields, but the rubber has to be calculated again in
    // each opening before a set can be chosen or a result applied.
    computed_ = 0;
    show_control(IDC_CODE_REQUIRED, false);
    {
        Muted quiet(lists_);
        ui::Grid g = grid_view(IDC_QUAKE_GRID);
        for (int c = 0; c < kBearingColumns; ++c) g.set_text(1, c, "");
    }
    set_kind(1);
    // Ends with update_data(false), which also shows the number set above; no separate call is
    // needed here.
    FillIsolatorList();
    return true;
}

// Sets the member and the three radios together, so that the kind applied is the kind shown.
void CQuake_Model::set_kind(int kind)
{
    kind_ = kind;
    set_check(IDC_QUAKE_NATURAL, kind == 1);
    set_check(IDC_QUAKE_HIGH_DAMPING, kind == 2);
    set_check(IDC_QUAKE_LEAD_PLUG, kind == 3);
}

void CQuake_Model::FillIsolatorList()
{
    auto* box = qobject_cast<QComboBox*>(control(IDC_QUAKE_SETS));
    // Clearing and adding items changes the current index, which would otherwise start
    // OnIsolatorSelChange before anything is computed.
    filling_sets_ = true;
    box->clear();
    // At most 20 sets are listed, the same bound that the selection handler and OK apply.
    const int n = std::min(sets_.n, 20);
    if (n > 0) {
        char entry[64];
        for (int i = 0; i < n; ++i) {
            std::snprintf(entry, sizeof entry, "%2d: %s", i + 1,
                          std::string(text::rtrim(sets_.element[std::size_t(i)].subtitle)).c_str());
            box->addItem(ui::to_q(entry));
        }
    } else {
        // With no sets the list still has one entry; its index 0 then fails the range check in
        // OnIsolatorSelChange and is ignored.
        box->addItem(ui::to_q("変更要素なし　"));
    }
    box->setCurrentIndex(0);
    filling_sets_ = false;
    update_data(false);
}

void CQuake_Model::OnCalcRubber()
{
    if (!update_data(true)) return;
    const RubberBearingResult r = rubber_bearing(in_);
    if (!r.message.empty()) {
        say(r.message);
        return;
    }
    // Replaces the results as a whole, including a kh that a set of type 11 to 20 had put there;
    // choosing the set again brings its value back.
    r_ = r;
    // E0 is an input that the calculation also returns, so the field afterwards shows the value
    // from the result.
    in_.e0 = r.e0;
    computed_ = 1;
    update_data(false);
}

void CQuake_Model::OnIsolatorSelChange()
{
    const int chosen = combo_index(IDC_QUAKE_SETS);
    // A refused choice puts the list back, so that the entry shown is the
    // set OK writes.
    const auto put_back = [this] {
        filling_sets_ = true;
        set_combo_index(IDC_QUAKE_SETS, set_index_);
        filling_sets_ = false;
    };
    if (!update_data(true)) {
        put_back();
        return;
    }
    // The type 11 to 20 branch divides by ntr and uses the computed area, so a calculation must
    // have succeeded first.
    if (computed_ == 0) {
        say("!! 先に免震ゴムデータを設定し、「免震ゴム剛性等計算」ボタンを押してください。");
        put_back();
        return;
    }
    if (chosen < 0 || chosen >= std::min(sets_.n, 20)) return;
    const IsolationElement& set = sets_.element[std::size_t(chosen)];
    const double x = isolator_design_strain(sets_);
    std::vector<double> values;
    if (set.type >= 11 && set.type <= 30) {
        const std::string message = isolator_property_values(set, x, values);
        // Types 11 to 20 need three values (shear modulus, damping ratio, intercept ratio) and 21
        // to 30 need two correction factors. The size check keeps the indexing below within the
        // vector.
        const std::size_t need = set.type <= 20 ? 3 : 2;
        if (!message.empty() || values.size() < need) {
            say(message.empty() ? "!! 選択した解析番号の特性値が不足しています。" : message);
            put_back();
            return;
        }
    }
    // Moved on only after the checks, so put_back returns to the last accepted set.
    set_index_ = chosen;
    if (set.type <= 10) {
        set_kind(1);
    } else if (set.type <= 20) {
        const float geq = static_cast<float>(values[0]);
        heq_ = static_cast<float>(values[1]);
        const float u = static_cast<float>(values[2]);
        // kh is the modulus times area over rubber thickness, and Qm the force at a displacement
        // equal to that thickness. With 0.04, 5000 and 20, kh is 10 and Qm 200; an intercept ratio
        // of 0.3 makes Qu 60.
        r_.kh = geq * r_.a / in_.ntr;
        qm_ = r_.kh * in_.ntr;
        qu_ = qm_ * u;
        set_kind(2);
    } else if (set.type <= 30) {
        ck_ = static_cast<float>(values[0]);
        cq_ = static_cast<float>(values[1]);
        set_kind(3);
    }
    update_data(false);
}

void CQuake_Model::OnApplyResult()
{
    if (computed_ == 0) {
        say("!! 先に計算ボタンを押してください。");
        return;
    }
    if (!update_data(true)) return;
    BearingSkeletonInput in;
    in.kind = kind_;
    // Comes from the rubber calculation, or from the chosen set if that set was of type 11 to 20.
    in.kh = r_.kh;
    in.ks = r_.ks;
    in.h = in_.h;
    in.di = in_.di;
    in.kd1 = kd1_;
    in.kd2 = kd2_;
    in.qd = qd_;
    in.heq = heq_;
    in.qm = qm_;
    in.qu = qu_;
    in.ck = ck_;
    in.cq = cq_;
    in.alpha = alpha_;
    in.sigma_pb = sigma_pb_;
    in.beta = beta_;
    const BearingSkeleton s = bearing_skeleton(in);
    if (!s.message.empty()) {
        say(s.message);
        return;
    }
    // The intercept ratio and equivalent stiffness are taken back for high-damping rubber alone;
    // for the other kinds those fields keep their values.
    if (kind_ == 2) {
        u_ = s.u;
        keq_ = s.keq;
    }
    ui::Grid g = grid_view(IDC_QUAKE_GRID);
    // The order is that of grid columns 1 to 8. The multiplier m_ scales stiffnesses, area and
    // shear force, but neither the modulus in front nor the constant 1: with m_ = 2 a k1 of 50.25
    // is written as 100.5000.
    const float cells[8] = {r_.ecb, m_ * s.k1, m_ * r_.a, m_ * s.k2, m_ * s.qy, 1.0f, m_ * s.k2, m_ * s.k2};
    for (int c = 0; c < 8; ++c) {
        char text[48];
        // OK later reads these rounded texts, so 12.34567 goes on as 12.3457. The largest float
        // takes 45 characters with sign and decimals, which fits the buffer.
        std::snprintf(text, sizeof text, "%.4f", double(cells[c]));
        g.set_text(1, c + 1, text);
    }
    update_data(false);
}

void CQuake_Model::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) {
        show_control(IDC_CODE_REQUIRED, true);
        if (QWidget* w = control(IDC_QUAKE_CODE)) w->setFocus();
        return;
    }
    std::string label;
    const std::string refused = compose_element_label("M", code_, label);
    BearingElementInput in;
    in.set_number = set_index_ + 1;
    // Without sets the index is still 0 but no element stands behind it, so the kind passed is 0.
    in.set_kind = set_index_ < std::min(sets_.n, 20) ? sets_.element[std::size_t(set_index_)].type : 0;
    in.h = in_.h;
    in.d = in_.d;
    in.ntr = in_.ntr;
    in.di = in_.di;
    in.alpha = alpha_;
    in.sigma_pb = sigma_pb_;
    in.ks = r_.ks;
    ElementStaging out = staged_ ? *staged_ : ElementStaging{};
    const std::string message =
        bearing_cells_to_values(row_cells<kBearingColumns>(grid_view(IDC_QUAKE_GRID)), in, out);
    if (!message.empty()) {
        say(message);
        return;
    }
    if (!refused.empty()) {
        say(refused);
        return;
    }
    // Set after the conversion and the label check, on the copy that replaces the caller's record
    // as the last step.
    out.label = label;
    if (staged_) *staged_ = out;
    end(ui::IDOK);
}

// ------------------------------------------------------------ 244 analogy

CAnarogy_M::CAnarogy_M() : ui::Dialog(244, "アナロジーモデル断面設定")
{
    edit(IDC_ANAROGY_NUMBER, "NO.", 6, true);
    next_row();
    combo(1307, "適用降伏関数の選択", {});
    next_row();
    edit(1268, "計算用部材長さ(cm)");
    next_row();
    edit(1272, "αx");
    edit(1273, "αy");
    edit(1274, "αz");
    next_row();
    edit(1269, "EA:", 12, true);
    edit(1270, "EIy:", 12, true);
    edit(1271, "EIz:", 12, true);
    next_row();
    begin_group("ばね剛性");
    edit(1262, "軸方向ばね剛性（KN/cm)", 12);
    next_row();
    edit(1263, "y軸曲げばね剛性（KN/rad)", 12);
    edit(1264, "z軸曲げばね剛性（KN/rad)", 12);
    end_group();
    edit(1265, "Np（KN/cm)", 12);
    edit(1266, "Mpy（KN/rad)", 12);
    edit(1267, "Mpz（KN/rad)", 12);
    next_row();
    button(1300, "設定");
    next_row();
    ok_cancel();
    on_button(1300, [this] { OnCompute(); });
}

void CAnarogy_M::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, IDC_ANAROGY_NUMBER, number_);
    ui::ddx_combo_index(dx, 1307, yield_row_);
    // Pairs each control id with its member directly, so the order of the entries does not matter
    // here.
    const std::pair<int, float*> fields[] = {
        {1268, &length_}, {1272, &ax_},      {1273, &ay_},  {1274, &az_},  {1269, &ea_},
        {1270, &eiy_},    {1271, &eiz_},     {1262, &k_axial_}, {1263, &k_y_}, {1264, &k_z_},
        {1265, &np_},     {1266, &mpy_},     {1267, &mpz_},
    };
    for (const auto& [id, value] : fields) ui::ddx_real(dx, id, *value);
}

int CAnarogy_M::ShowFor(ElementStaging& staged, RegistrationCounts& counts, FiberSectionRecord& header,
                        SectionParamRecord& part)
{
    staged_ = &staged;
    counts_ = &counts;
    header_ = &header;
    part_ = &part;
    return do_modal();
}

bool CAnarogy_M::on_init()
{
    const ElementStaging s = staged_ ? *staged_ : ElementStaging{};
    number_ = counts_ ? counts_->elements : 0;
    // The staged record is only read by this dialog: e[10] to e[12] open as the strengths, and
    // e[0] multiplies the area and both second moments into EA, EIy and EIz.
    np_ = s.e[10];
    mpy_ = s.e[11];
    mpz_ = s.e[12];
    ea_ = s.e[2] * s.e[0];
    eiy_ = s.e[4] * s.e[0];
    eiz_ = s.e[5] * s.e[0];
    if (auto* box = qobject_cast<QComboBox*>(control(1307))) {
        box->clear();
        for (const char* item : {"降伏関数：１１", "降伏関数：１２", "降伏関数：１３"}) box->addItem(ui::to_q(item));
        // Index -1 shows no choice, so the yield function has to be picked in each opening.
        box->setCurrentIndex(-1);
    }
    // Must match the box: update_data(false) would otherwise select the row remembered from the
    // last opening.
    yield_row_ = -1;
    update_data(false);
    return true;
}

void CAnarogy_M::OnCompute()
{
    if (!update_data(true)) return;
    AnalogySprings k;
    // Inputs that analogy_springs refuses leave the spring fields as they are, with no message
    // from this method. On success typed springs are overwritten.
    if (!analogy_springs(ea_, eiy_, eiz_, ax_, ay_, az_, length_, k)) return;
    k_axial_ = k.axial;
    k_y_ = k.bend_y;
    k_z_ = k.bend_z;
    update_data(false);
}

void CAnarogy_M::on_ok()
{
    if (!update_data(true)) return;
    if (yield_row_ < 0 || yield_row_ > 2) {
        say(" !! 関数がセットされていません。\n 適用降伏関数をセットして下さい。");
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(k_axial_ > 0.0f) || !(k_y_ > 0.0f) || !(k_z_ > 0.0f)) {
        say(" !! バネ定数がセットされていません。\n バネ定数をセットして下さい。");
        return;
    }
    FiberSectionRecord h;
    SectionParamRecord p;
    (void)analogy_apply({yield_row_, k_axial_, k_y_, k_z_, np_, mpy_, mpz_}, h, p);   // the checks passed above
    RegistrationCounts& n = *counts_;
    // The 1-based number of the parameter record being added, taken before the counts go up: with
    // 3 registered it is 4.
    h.values[18] = float(n.section_params + 1);
    h.values[19] = float(n.fiber_parts);
    if (header_) *header_ = h;
    if (part_) *part_ = p;
    ++n.fiber_sections;
    ++n.section_params;
    end(ui::IDOK);
}

// ------------------------------------------------------------ 242 cable

CCable_Model::CCable_Model() : ui::Dialog(242, "3次元ケーブル弾塑性モデル")
{
    label("G", IDC_CABLE_G);
    label("B", IDC_CABLE_B);
    edit(IDC_CABLE_CODE, "符号", 8);
    edit(IDC_CABLE_NUMBER, "No.", 6, true);
    label("符号は必ず入力して下さい。", IDC_CODE_REQUIRED);
    next_row();
    begin_group("使用部位選択");
    radio(IDC_CABLE_BEAM, "はり", true);
    radio(IDC_CABLE_BRACE, "ブレース");
    end_group();
    span_next(0);
    ui::Grid g = grid(IDC_CABLE_GRID, 2, kCableColumns, 1, 0);
    for (int c = 0; c < kCableColumns; ++c) g.set_text(0, c, kCableHeaders[c]);
    size_row_grid(g, 180, 70);
    next_row();
    span_next(0);
    label("AK_1  : 軸方向第一剛性(kN/cm2)\nAK_2  : 軸方向第二剛性(kN/cm2)\nA       : 断面積(cm2)\nQ_1    : "
          "引張第一折れ点(kN)\nQ_2    : 圧縮第一折れ点(kN)\nANPT : 引張軸方向耐力(kN)\nANPC : 圧縮軸方向耐力(kN)");
    next_row();
    ok_cancel();
    // Choosing a site switches both the G or B shown beside the code and the prefix that on_ok
    // puts into the label.
    on_button(IDC_CABLE_BEAM, [this] { set_site(0); });
    on_button(IDC_CABLE_BRACE, [this] { set_site(1); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, IDC_CABLE_CODE, code_);
        ui::ddx_int(dx, IDC_CABLE_NUMBER, number_);
    });
}

int CCable_Model::ShowFor(ElementStaging& staged, int registered, const std::string& model_types)
{
    staged_ = &staged;
    registered_ = registered;
    types_ = model_types;
    return do_modal();
}

void CCable_Model::set_site(int site)
{
    site_ = site;
    set_check(IDC_CABLE_BEAM, site == 0);
    set_check(IDC_CABLE_BRACE, site == 1);
    show_control(IDC_CABLE_G, site == 0);
    show_control(IDC_CABLE_B, site == 1);
}

bool CCable_Model::on_init()
{
    number_ = registered_ + 1;
    show_control(IDC_CODE_REQUIRED, false);
    std::vector<std::string> types;
    // Splits the names at each bar: \"P|Q\" gives two entries and a trailing bar adds an empty
    // one. An empty string skips the loop, so the column then offers an empty list.
    for (std::size_t from = 0; from <= types_.size() && !types_.empty();) {
        const std::size_t bar = types_.find('|', from);
        types.push_back(types_.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    ui::Grid g = grid_view(IDC_CABLE_GRID);
    // Attached here and not in the constructor, because the names arrive with ShowFor.
    lists_.attach(g, {{0, types}}, {});
    {
        Muted quiet(lists_);
        for (int c = 0; c < kCableColumns; ++c) g.set_text(1, c, "");
    }
    // The site goes back to beam in each opening, which also sets the radios and the prefix label
    // to match.
    set_site(0);
    update_data(false);
    return true;
}

void CCable_Model::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) {
        show_control(IDC_CODE_REQUIRED, true);
        if (QWidget* w = control(IDC_CABLE_CODE)) w->setFocus();
        return;
    }
    std::string label;
    const std::string refused = compose_element_label(site_ == 0 ? "G" : "B", code_, label);
    ElementStaging out = staged_ ? *staged_ : ElementStaging{};
    const std::string message = cable_cells_to_values(row_cells<kCableColumns>(grid_view(IDC_CABLE_GRID)), out);
    if (!message.empty()) {
        say(message);
        return;
    }
    // Told after the cell errors, as in the shear and bearing dialogs; the staged record is still
    // untouched at this point.
    if (!refused.empty()) {
        say(refused);
        return;
    }
    out.label = label;
    if (staged_) *staged_ = out;
    end(ui::IDOK);
}

}  // namespace mw::members_ui
