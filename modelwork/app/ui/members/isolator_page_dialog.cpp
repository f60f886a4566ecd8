// modelwork/app/ui/members/isolator_page_dialog.cpp, namespace mw::members_ui
// Mss_macro_ismodel, the isolator macro-model page of the element-page
// sheet (element_sheet.h), over the rubber bearing's calculations.
#include <algorithm>
#include <cstdio>

#include <QComboBox>

#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/members/isolator_sets.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

constexpr const char* kCaption = "VARDO";

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

}  // namespace

// Collected by COptionalSection::page_records after the sheet ends. Until OnApply has succeeded,
// or when the section kind is not 21, has_records is false and params stays empty. The header is
// copied in either case, so test has_records before using it.
PageRecords Mss_macro_ismodel::records() const
{
    PageRecords r;
    r.has_records = applied_ != 0 && section_kind == 21;
    r.header = header_;
    if (r.has_records) r.params.push_back(part_);
    return r;
}

// Builds the controls and wires them. The handlers build on each other: OnBasic turns the
// bearing's dimensions into v_.basic, OnSetChosen can then take properties from the isolation
// table, OnShear derives k1, k2 and qy from both, and OnApply makes the records. OnSetChosen and
// OnShear refuse to run until OnBasic has set v_.computed.
Mss_macro_ismodel::Mss_macro_ismodel(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(397, "MMSマクロ免震弾塑性モデル設定", shared), inputs_(inputs)
{
    span_next(0);
    label("このモデルは特殊モデルで構成される免震マクロモデルです。中央にあるせん断ばねはMSSモデルを使用しています。");
    next_row();
    edit(IDC_MSS_NAME, "任意モデル要素名称", 18, true);
    edit(IDC_MSS_SECTION, "使用断面番号", 6, true);
    next_row();
    begin_group("免震ゴム");
    edit(IDC_Q_D, "直径");
    edit(IDC_Q_DI, "内径");
    edit(IDC_Q_TR, "ゴム１層　　tr");
    next_row();
    edit(IDC_Q_NTR, "ゴム総厚　　ntr");
    edit(IDC_Q_H, "免震全長　　h");
    edit(IDC_Q_P, "想定軸力");
    next_row();
    edit(IDC_Q_G, "せん断弾性率 G");
    edit(IDC_Q_EB, "体積弾性率 Eb");
    edit(IDC_Q_KAPPA, "κ");
    next_row();
    edit(IDC_Q_E0, "E0");
    button(IDC_MSS_BASIC, "免震デバイス基本計算");
    label("1MPa=1N/mm2\n1MPa=0.1KN/cm2");
    next_row();
    edit(IDC_Q_A, "断面積", 10, true);
    edit(IDC_Q_I, "断面二次モーメント", 10, true);
    edit(IDC_Q_S1, "S1", 10, true);
    next_row();
    edit(IDC_Q_S2, "S2", 10, true);
    edit(IDC_Q_EC, "Ec", 10, true);
    edit(IDC_Q_ER, "Er", 10, true);
    next_row();
    edit(IDC_Q_ECB, "軸方向等価弾性率Ecb", 10, true);
    edit(IDC_Q_ERB, "曲げ用等価弾性率Erb", 10, true);
    edit(IDC_Q_KRC, "krc", 10, true);
    next_row();
    edit(IDC_Q_KS, "ks", 10, true);
    edit(IDC_Q_PCR, "座屈荷重", 10, true);
    edit(IDC_Q_K0, "水平バネ定数　 K0", 10, true);
    next_row();
    edit(IDC_Q_KH, "水平バネ定数　 Kh", 10, true);
    end_group();
    begin_group("ファイバー");
    edit(IDC_MSS_CIRC, "周方向", 6);
    edit(IDC_MSS_RADIAL, "半径方向", 6);
    edit(IDC_MSS_FIBRE_E, "ヤング係数　E");
    next_row();
    edit(IDC_MSS_FIBRE_A, "断面積　A");
    edit(IDC_MSS_FIBRE_I, "断面二次モーメント　I");
    edit(IDC_MSS_SIGMA_CY, "圧縮降伏応力");
    next_row();
    edit(IDC_MSS_SIGMA_U, "引張除荷後指向応力 σ");
    edit(IDC_MSS_E2, "引張降伏後ヤング係数　E2");
    edit(IDC_MSS_SIGMA_TY, "引張降伏応力");
    next_row();
    edit(IDC_MSS_E3, "圧縮降伏後ヤング係数　E3");
    span_next(0);
    label("ファイバーの圧縮降伏応力をゼロにすると圧縮側は弾性となります");
    end_group();
    begin_group("せん断ばね");
    radio(IDC_MSS_NATURAL, "積層天然ゴム系＋ダンパー", true);
    radio(IDC_MSS_HIGH_DAMPING, "高減衰積層ゴム");
    radio(IDC_MSS_LEAD_PLUG, "鉛プラグ入り積層ゴム");
    next_row();
    edit(IDC_Q_KD1, "第１剛性");
    edit(IDC_Q_KD2, "第２剛性");
    edit(IDC_Q_QD, "折れ点せん断力");
    next_row();
    edit(IDC_Q_HEQ, "等価減衰比");
    edit(IDC_Q_QM, "最大荷重Qm");
    edit(IDC_Q_QU, "切片荷重Qu");
    next_row();
    edit(IDC_Q_KEQ, "等価水平剛性", 10, true);
    edit(IDC_Q_U, "切片比u", 10, true);
    edit(IDC_Q_CK, "せん断剛性修正係数");
    next_row();
    edit(IDC_Q_CQ, "荷重切片\n修正係数");
    edit(IDC_Q_ALPHA, "鉛プラグ\nせん断弾性率");
    edit(IDC_Q_SIGMA, "鉛の降伏\nせん断応力度");
    next_row();
    edit(IDC_Q_BETA, "β：第１剛性K2の係数倍");
    combo(IDC_MSS_SETS, "修正バイリニア・菊池モデルにおける解析番号の選択", {});
    next_row();
    button(IDC_MSS_SHEAR, "せん断バネ係数の計算");
    edit(IDC_MSS_K1, "せん断ばね第一剛性");
    edit(IDC_MSS_K2, "せん断ばね第二剛性");
    edit(IDC_MSS_QY, "せん断力第一折れ点");
    end_group();
    button(IDC_MSS_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    on_button(IDC_MSS_BASIC, [this] { OnBasic(); });
    on_button(IDC_MSS_SHEAR, [this] { OnShear(); });
    on_button(IDC_MSS_APPLY, [this] { OnApply(); });
    // The radio handlers just record the kind, because the press itself has moved the buttons.
    // Code that changes the kind goes through set_kind, which does both.
    on_button(IDC_MSS_NATURAL, [this] { kind_ = 1; });
    on_button(IDC_MSS_HIGH_DAMPING, [this] { kind_ = 2; });
    on_button(IDC_MSS_LEAD_PLUG, [this] { kind_ = 3; });
    // The list is also moved by code, in on_init and in OnSetChosen's put_back. filling_ keeps
    // those moves from being taken for the engineer's choice.
    on_change(IDC_MSS_SETS, [this] {
        if (!filling_) OnSetChosen();
    });
}

// Moves values between members and controls in the direction dx.save() gives. The read-only
// results are in the same table, so a save reads them back too: a method that changes one of these
// members has to call update_data(false), or the next update_data(true) replaces the change with
// the old text. The bearing kind and the chosen set are not exchanged here.
void Mss_macro_ismodel::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, IDC_MSS_SECTION, section_no);
    if (!dx.save()) set_text(IDC_MSS_NAME, "MSS免震マクロモデル");
    RubberBearingInput& b = v_.bearing;
    RubberBearingResult& r = v_.basic;
    const std::pair<int, float*> fields[] = {
        {IDC_Q_D, &b.d}, {IDC_Q_DI, &b.di}, {IDC_Q_TR, &b.tr}, {IDC_Q_NTR, &b.ntr}, {IDC_Q_H, &b.h},
        {IDC_Q_P, &b.p}, {IDC_Q_G, &b.g}, {IDC_Q_EB, &b.eb}, {IDC_Q_KAPPA, &b.kappa}, {IDC_Q_E0, &b.e0},
        {IDC_Q_A, &r.a}, {IDC_Q_I, &r.i}, {IDC_Q_S1, &r.s1}, {IDC_Q_S2, &r.s2}, {IDC_Q_EC, &r.ec},
        {IDC_Q_ER, &r.er}, {IDC_Q_ECB, &r.ecb}, {IDC_Q_ERB, &r.erb}, {IDC_Q_KRC, &r.krc}, {IDC_Q_KS, &r.ks},
        {IDC_Q_PCR, &r.pcr}, {IDC_Q_K0, &r.k0}, {IDC_Q_KH, &r.kh}, {IDC_MSS_FIBRE_E, &v_.fibre_e},
        {IDC_MSS_FIBRE_A, &v_.fibre_a}, {IDC_MSS_FIBRE_I, &v_.fibre_i}, {IDC_MSS_SIGMA_CY, &v_.sigma_cy},
        {IDC_MSS_SIGMA_U, &v_.sigma_u}, {IDC_MSS_E2, &v_.e2}, {IDC_MSS_SIGMA_TY, &v_.sigma_ty}, {IDC_MSS_E3, &v_.e3},
        {IDC_Q_KD1, &kd1_}, {IDC_Q_KD2, &kd2_}, {IDC_Q_QD, &qd_}, {IDC_Q_HEQ, &heq_}, {IDC_Q_QM, &qm_},
        {IDC_Q_QU, &qu_}, {IDC_Q_KEQ, &keq_}, {IDC_Q_U, &u_}, {IDC_Q_CK, &ck_}, {IDC_Q_CQ, &cq_},
        {IDC_Q_ALPHA, &v_.alpha}, {IDC_Q_SIGMA, &v_.sigma_pb}, {IDC_Q_BETA, &beta_}, {IDC_MSS_K1, &v_.k1},
        {IDC_MSS_K2, &v_.k2}, {IDC_MSS_QY, &v_.qy},
    };
    for (const auto& [id, value] : fields) ui::ddx_real(dx, id, *value);
    ui::ddx_int(dx, IDC_MSS_CIRC, v_.circumferential);
    ui::ddx_int(dx, IDC_MSS_RADIAL, v_.radial);
    if (!dx.save()) set_text(IDC_PAGE_STATUS, status_);
}

// Keeps kind_ and the three radio buttons in step: 1 natural rubber with damper, 2 high damping
// rubber, 3 lead plug.
void Mss_macro_ismodel::set_kind(int kind)
{
    kind_ = kind;
    set_check(IDC_MSS_NATURAL, kind == 1);
    set_check(IDC_MSS_HIGH_DAMPING, kind == 2);
    set_check(IDC_MSS_LEAD_PLUG, kind == 3);
}

// Resets applied_, the computed flag, the selection and the kind, and refills the set list;
// numbers already in v_ stay. Entry 0 is preselected to agree with v_.selection, but its
// properties are not taken over, because filling_ holds OnSetChosen back.
bool Mss_macro_ismodel::on_init()
{
    applied_ = 0;
    v_.computed = 0;
    v_.selection = 0;
    set_kind(1);
    filling_ = true;
    if (auto* box = qobject_cast<QComboBox*>(control(IDC_MSS_SETS))) {
        box->clear();
        const IsolationTable* t = inputs_.isolation;
        // Bounded by the array as well as by the table's own count. Without a table n is 0, the
        // list stays empty and its index becomes -1.
        const int n = t ? std::min(t->n, int(t->element.size())) : 0;
        for (int i = 0; i < n; ++i) {
            char entry[64];
            // A first set with the subtitle "HDR" is listed as " 1: HDR". The temporary string
            // lives until snprintf has returned, so its c_str() is valid for the call.
            std::snprintf(entry, sizeof entry, "%2d: %s", i + 1,
                          std::string(text::rtrim(t->element[std::size_t(i)].subtitle)).c_str());
            box->addItem(ui::to_q(entry));
        }
        box->setCurrentIndex(n > 0 ? 0 : -1);
    }
    filling_ = false;
    update_data(false);
    return true;
}

// Calculates the bearing from the typed dimensions. A message from rubber_bearing ends the method
// before any result is stored, so earlier results stand. On success the fibre fields are
// overwritten with values derived from the result, and the engineer can edit them afterwards.
void Mss_macro_ismodel::OnBasic()
{
    if (!update_data(true)) return;
    const RubberBearingResult r = rubber_bearing(v_.bearing);
    if (!r.message.empty()) {
        say(r.message);
        return;
    }
    v_.basic = r;
    v_.bearing.e0 = r.e0;
    v_.fibre_a = r.a;
    v_.fibre_i = r.i;
    // The fibre moduli all follow from erb. With erb = 5000, fibre_e is 5000, e2 is 5 and e3 is
    // 500.
    v_.fibre_e = r.erb;
    v_.e2 = r.erb / 1000.0f;
    v_.e3 = r.erb / 10.0f;
    v_.computed = 1;
    update_data(false);
}

// Gathers the shear spring's input from the calculated bearing and the typed shear fields. The kh
// it passes on is OnBasic's, or the one OnSetChosen has since put in its place.
void Mss_macro_ismodel::OnShear()
{
    if (!update_data(true)) return;
    if (v_.computed == 0) {
        say("!!　計算ボタンを押し、データを設定してください。");
        return;
    }
    BearingSkeletonInput in;
    in.kind = kind_;
    in.kh = v_.basic.kh;
    in.ks = v_.basic.ks;
    in.h = v_.bearing.h;
    in.di = v_.bearing.di;
    in.kd1 = kd1_;
    in.kd2 = kd2_;
    in.qd = qd_;
    in.heq = heq_;
    in.qm = qm_;
    in.qu = qu_;
    in.ck = ck_;
    in.cq = cq_;
    in.alpha = v_.alpha;
    in.sigma_pb = v_.sigma_pb;
    in.beta = beta_;
    const BearingSkeleton s = bearing_skeleton(in);
    if (!s.message.empty()) {
        say(s.message);
        return;
    }
    v_.k1 = s.k1;
    v_.k2 = s.k2;
    v_.qy = s.qy;
    // Only the high damping kind takes u and keq from the result; for the other kinds both fields
    // keep what they held.
    if (kind_ == 2) {
        u_ = s.u;
        keq_ = s.keq;
    }
    update_data(false);
}

// Takes over the properties of the set just picked. The list has already moved when this runs, so
// a refused choice calls put_back to return it to v_.selection, the last set accepted.
void Mss_macro_ismodel::OnSetChosen()
{
    const IsolationTable* t = inputs_.isolation;
    const int chosen = combo_index(IDC_MSS_SETS);
    const auto put_back = [this] {
        filling_ = true;
        set_combo_index(IDC_MSS_SETS, v_.selection);
        filling_ = false;
    };
    if (!update_data(true)) {
        put_back();
        return;
    }
    if (v_.computed == 0) {
        say("!! 先に免震ゴムデータを設定し、「免震デバイス基本計算」ボタンを押してください。");
        put_back();
        return;
    }
    if (!t || chosen < 0 || chosen >= std::min(t->n, int(t->element.size()))) return;
    const IsolationElement& set = t->element[std::size_t(chosen)];
    std::vector<double> values;
    // Types 11 to 30 bring property values: three are needed up to type 20, two from 21 on. Lower
    // types only switch the kind to 1, and a type above 30 is recorded without changing the kind.
    if (set.type >= 11 && set.type <= 30) {
        const std::string message = isolator_property_values(set, isolator_design_strain(*t), values);
        const std::size_t need = set.type <= 20 ? 3 : 2;
        if (!message.empty() || values.size() < need) {
            say(message.empty() ? "!! 選択した解析番号の特性値が不足しています。" : message);
            put_back();
            return;
        }
    }
    // Stored after the checks have passed, since put_back relies on selection being an accepted
    // set.
    v_.selection = chosen;
    v_.set_model_code = set.type;
    if (set.type <= 10) {
        set_kind(1);
    } else if (set.type <= 20) {
        // With values 0.05, 0.2 and 0.3, a = 5000 and ntr = 20: heq is 0.2, kh = 0.05 * 5000 / 20
        // = 12.5, qm = 12.5 * 20 = 250, the force at a displacement of ntr, and qu = 250 * 0.3 =
        // 75.
        u_ = float(values[2]);
        heq_ = float(values[1]);
        v_.basic.kh = float(values[0]) * v_.basic.a / v_.bearing.ntr;
        qm_ = v_.basic.kh * v_.bearing.ntr;
        qu_ = qm_ * u_;
        set_kind(2);
    } else if (set.type <= 30) {
        ck_ = float(values[0]);
        cq_ = float(values[1]);
        set_kind(3);
    }
    update_data(false);
}

// Reads the fields, then has isolator_macro_apply fill the page's header and part together with
// the staged element and isolator data in shared_, which the page holds by reference. applied_ is
// set only on success, and records() depends on it.
void Mss_macro_ismodel::OnApply()
{
    if (!update_data(true)) return;
    const std::string message = isolator_macro_apply(v_, header_, part_, shared_.element, shared_.isolator);
    if (!message.empty()) {
        status_.clear();
        apply_refused(message);
        return;
    }
    applied_ = 1;
    // Reaches its label through exchange, in the update_data(false) that follows.
    status_ = kPageAppliedText;
    update_data(false);
}

}  // namespace mw::members_ui
