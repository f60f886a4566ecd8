// modelwork/app/ui/control/connected_damper_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/connected_damper_dialog.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"

namespace mw::control_ui {

namespace {

// Works out the connecting spring and dashpot between two structures, each reduced to one mass on
// one spring. exchange_values ties the controls to the fields, and each command first reads the
// controls with update_data(true), works on the fields and shows them again with
// update_data(false). The masses and springs are typed in or filled by OnSetSimpleModel;
// OnDesignOptimum turns them into design_ and designed_, which FillResultList displays.
// OnSetResults copies rounded values into the two edit boxes, while on_ok hands over k0 and c0
// straight from design_, so a design has to be made before OK for its values to reach the element.
constexpr int ID_NUMBER = 2325, ID_CODE = 2326, ID_AXIAL = 1134, ID_DAMPING = 1136;
constexpr int ID_K1 = 1157, ID_K2 = 1160, ID_M1 = 1159, ID_M2 = 1161;
constexpr int ID_MAIN_MODE = 2384, ID_SUB_MODE = 2385, ID_MAIN_NODE = 2386, ID_SUB_NODE = 2387;
constexpr int ID_MAIN_DIR = 2390, ID_SUB_DIR = 2391, ID_PAIR = 2096, ID_DISTURBANCE = 2392, ID_CHOICE = 2393;
constexpr int ID_LIST = 2383, ID_DESIGN = 1670, ID_SET_RESULTS = 1300, ID_SIMPLE_MODEL = 1671;

// The order matters: ddx_choice stores the position plus 1, so "Y方向" at index 1 becomes direction
// 2 in the modal calculation.
const std::vector<std::string> DIRECTIONS = {"X方向", "Y方向", "Z方向"};

// A zero divisor gives 0 instead of infinity or NaN, so the result list stays readable before a
// design exists.
double quotient(double a, double b) { return b != 0 ? a / b : 0.0; }

std::string formatted(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A combo box that stands for a value 1..3.
void ddx_choice(ui::DataExchange& dx, int id, int& value)
{
    // The box counts from 0 and the field from 1: value 3 selects index 2, and index 2 is saved as
    // 3. An index of -1 would be saved as 0, which OnDesignOptimum refuses for the pair, the
    // disturbance and the choice.
    int index = value - 1;
    ui::ddx_combo_index(dx, id, index);
    if (dx.save()) value = index + 1;
}

}  // namespace

Dig_RENKETU::Dig_RENKETU(ui::Asker& asker, const ModelCase& c, int element_number)
    : ControlDialog(asker, 520, "連結制振装置の設計"), case_(c), element_number_(element_number)
{
    edit(ID_NUMBER, "No.", 5, true);
    edit(ID_CODE, "符号 R", 10);
    label("符号は必ず入力してください");
    next_row();
    span_next(0);
    begin_group("連結装置の基本情報");
    edit(ID_AXIAL, "連結部材の軸方向剛性", 12, true);
    edit(ID_DAMPING, "連結部材の減衰項", 12, true);
    button(ID_SET_RESULTS, "解析結果のセット");
    end_group();
    next_row();
    begin_group("単純モデル");
    label("");
    label("主構造");
    label("副構造");
    next_row();
    label("せん断剛性(kN/sec)");
    edit(ID_K1, {}, 12);
    edit(ID_K2, {}, 12);
    next_row();
    label("質量(kN/(cm/sec2)");
    edit(ID_M1, {}, 12);
    edit(ID_M2, {}, 12);
    next_row();
    // The columns' heads name the two structures of the mode numbers.
    label("採用振動モード番号");
    edit(ID_MAIN_MODE, {}, 5);
    edit(ID_SUB_MODE, {}, 5);
    next_row();
    label("連結節点番号");
    edit(ID_MAIN_NODE, {}, 6);
    edit(ID_SUB_NODE, {}, 6);
    next_row();
    label("方向(全体座標) ");
    combo(ID_MAIN_DIR, {}, DIRECTIONS);
    combo(ID_SUB_DIR, {}, DIRECTIONS);
    next_row();
    button(ID_SIMPLE_MODEL, "単純モデルの情報設定");
    end_group();
    next_row();
    combo(ID_PAIR, "等しくする定点", {"P1とQ1", "P2とQ1", "P2とQ2"});
    label("等しくする定点;1:P1とQ1 2:P2とQ1 3:P2とQ2");
    next_row();
    combo(ID_DISTURBANCE, "選択外乱番号", {"地動変位", "地動速度", "地動加速度"});
    label("選択外乱番号;1:地動変位 2:地動速度 3:地動加速度");
    next_row();
    combo(ID_CHOICE, "最適ダンパー", {"前者定点", "後者定点", "両者平均"});
    label("最適ダンパー;1:前者定点 2:後者定点  3:両者平均");
    button(ID_DESIGN, "最適制御器の設計");
    next_row();
    span_next(0);
    ui::ListView l = list(ID_LIST, 10);
    l.insert_column(0, "基本情報", 100);
    l.insert_column(1, "値", 70);
    l.insert_column(2, "主構造", 105);
    l.insert_column(3, "値", 55);
    l.insert_column(4, "副構造", 105);
    l.insert_column(5, "値", 55);
    next_row();
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");

    on_button(ID_SIMPLE_MODEL, [this] { OnSetSimpleModel(); });
    on_button(ID_DESIGN, [this] { OnDesignOptimum(); });
    on_button(ID_SET_RESULTS, [this] { OnSetResults(); });
    // A new selection reaches the fields at once, but nothing is recalculated: the list keeps the
    // last design until the design button is pressed.
    for (int id : {ID_MAIN_DIR, ID_SUB_DIR, ID_PAIR, ID_DISTURBANCE, ID_CHOICE})
        on_change(id, [this] { update_data(true); });
    set_exchange([this](ui::DataExchange& dx) { exchange_values(dx); });
}

// One routine serves both directions, with dx deciding whether a field is loaded or saved. A new
// control needs its line here, or update_data will pass it by.
void Dig_RENKETU::exchange_values(ui::DataExchange& dx)
{
    ui::ddx_int(dx, ID_NUMBER, element_number_);
    ui::ddx_text(dx, ID_CODE, code_);
    ui::ddx_real(dx, ID_AXIAL, axial_);
    ui::ddx_real(dx, ID_DAMPING, damping_term_);
    ui::ddx_real(dx, ID_K1, k1_);
    ui::ddx_real(dx, ID_K2, k2_);
    ui::ddx_real(dx, ID_M1, m1_);
    ui::ddx_real(dx, ID_M2, m2_);
    ui::ddx_int(dx, ID_MAIN_MODE, main_mode_);
    ui::ddx_int(dx, ID_SUB_MODE, sub_mode_);
    ui::ddx_int(dx, ID_MAIN_NODE, main_node_);
    ui::ddx_int(dx, ID_SUB_NODE, sub_node_);
    ddx_choice(dx, ID_MAIN_DIR, main_direction_);
    ddx_choice(dx, ID_SUB_DIR, sub_direction_);
    ddx_choice(dx, ID_PAIR, pair_);
    ddx_choice(dx, ID_DISTURBANCE, disturbance_);
    ddx_choice(dx, ID_CHOICE, choice_);
}

// Only the code is cleared; the other inputs start from the defaults in the class, such as main
// mode 2 and sub mode 1.
bool Dig_RENKETU::on_init()
{
    code_.clear();
    FillResultList();
    update_data(false);
    return true;
}

// Replaces the typed masses and springs by values from the eigenvalue results. All checks come
// before the first assignment, so a refusal leaves m1_, k1_, m2_ and k2_ as they were read from
// the boxes.
void Dig_RENKETU::OnSetSimpleModel()
{
    if (!update_data(true)) return;
    // Both node numbers start at 0, so pressing the button before entering them ends here and not
    // at the range checks below.
    if (main_node_ == sub_node_)
        return void(refuse(" !! 主構造と副構造の連結節点番号が同一です。\n結合節点番号を変更してください",
                           ID_MAIN_NODE, "VARDO"));
    if (main_mode_ == sub_mode_)
        return void(refuse(" !! 主構造と副構造の選択モード番号が同一です。\n選択モード番号を変更してください",
                           ID_MAIN_MODE, "VARDO"));
    const DesignCounts counts = read_design_counts(case_);
    // A message means the counts could not be had, so it has to be tested before modes and nodes
    // serve as upper limits.
    if (counts.message) return void(refuse(counts.message, 0, "VARDO"));
    char text[200];
    // The format must hold exactly one %d, for the count. The lambda returns nothing, which lets a
    // check leave the method with "return out_of(...)".
    auto out_of = [&](const char* format, int count, int focus) {
        std::snprintf(text, sizeof text, format, count);
        refuse(text, focus);
    };
    if (main_mode_ < 1 || main_mode_ > counts.modes)
        return out_of("主構造の設定モードが不適切です。固有値解析した最大モードは「%d」です。", counts.modes,
                      ID_MAIN_MODE);
    if (sub_mode_ < 1 || sub_mode_ > counts.modes)
        return out_of("副構造の設定モードが不適切です。固有値解析した最大モードは「%d」です。", counts.modes,
                      ID_SUB_MODE);
    if (main_node_ < 1 || main_node_ > counts.nodes)
        return out_of("主構造の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。", counts.nodes,
                      ID_MAIN_NODE);
    if (sub_node_ < 1 || sub_node_ > counts.nodes)
        return out_of("副構造の設定節点番号が不適切です。固有値解析で使用した節点は「%d」です。", counts.nodes,
                      ID_SUB_NODE);
    // Each structure: its mode scaled to 1 at its connecting node; a node
    // that does not move that way (or a mode that does not read) leaves
    // its mass and stiffness at 0, which the design then refuses.
    auto simple_model = [&](int mode, int node, int direction, double& m, double& k) {
        m = k = 0;
        DesignMode read;
        if (!read_design_mode(case_, counts.nodes, mode, read)) return;
        // The modal routine delivers single precision, so the mass has about seven significant
        // digits although the fields are double. beta is received only because the call requires
        // it.
        float M = 0, beta = 0;
        int status = 0;
        MODAL_MASS_AND_PARTICIPATION(status, read.shape, counts.nodes, read.mass, M, node, direction, beta, 1, 0, 0);
        if (status != 0) return;
        m = M;
        // k = ω²·m, so that the square root of k/m gives back the frequency of the mode. With ω =
        // 10 and M = 2, k is 200, and FillResultList finds sqrt(200 / 2) = 10.
        k = double(read.omega) * M * double(read.omega);
    };
    simple_model(main_mode_, main_node_, main_direction_, m1_, k1_);
    simple_model(sub_mode_, sub_node_, sub_direction_, m2_, k2_);
    update_data(false);
}

// The inputs are checked, then the design is made into a local; design_ and designed_ change only
// on status 0, so a refused attempt leaves the earlier result in place.
void Dig_RENKETU::OnDesignOptimum()
{
    if (!update_data(true)) return;
    // Not positive rather than zero: a negative mass or spring has no
    // frequency to design for either.
    if (!(m1_ > 0)) return void(refuse("主構造の質量項がゼロになっています", 0));
    // Written as !(x > 0) so that a NaN is refused as well; x <= 0 would let it pass.
    if (!(m2_ > 0)) return void(refuse("副構造の質量項がゼロになっています", 0));
    if (!(k1_ > 0)) return void(refuse("主構造の剛性項がゼロになっています", 0));
    if (!(k2_ > 0)) return void(refuse("副構造の剛性項がゼロになっています", 0));
    if (pair_ < 1 || pair_ > 3) return void(refuse("等しくする定点の指定が有効ではありません", 0));
    if (disturbance_ < 1 || disturbance_ > 3) return void(refuse("選択外乱番号の指定が有効ではありません", 0));
    if (choice_ < 1 || choice_ > 3) return void(refuse("最適ダンパー位置の指定が有効ではありません", 0));
    int status = 0;
    // Filled by position as mass, spring, mass, spring. All four are doubles, so a swapped pair
    // would compile without complaint.
    const ConnectedModel model{m1_, k1_, m2_, k2_};
    const ConnectedDesign d = design_connection(model, pair_, disturbance_, choice_, status);
    if (status == 3)
        return void(refuse("この単純モデルでは定点が求まらないため、連結部材を設計できません。", 0));
    if (status != 0)
        return void(refuse("定点で最適減衰係数が求まらないため、連結部材を設計できません。", 0));
    // Design and model are kept together, so the frequencies in the list belong to the design
    // shown even after the user types other masses or springs.
    design_ = d;
    designed_ = model;
    FillResultList();
    update_data(false);
    // A search for k0 cut off at its iteration limit is not a refusal: the values are already
    // stored and listed, and the message marks them as reference values.
    if (d.not_converged != 0)
        asker_.message("最適ばね定数k0の収束計算は上限回数で打ち切られました。結果は参考値です。", ui::app_title(),
                       ui::MB_OK);
}

void Dig_RENKETU::OnSetResults()
{
    // Reading first keeps what was typed in the other boxes, since update_data(false) below
    // rewrites them all from the fields.
    if (!update_data(true)) return;
    // Adding half a unit of the last digit and cutting off rounds to two decimals: 12.346 becomes
    // 12.351, then 1235, then 12.35. The next line does the same with three decimals, 0.4567
    // giving 0.457. design_ itself stays unrounded.
    axial_ = std::trunc((design_.k0 + 0.005) * 100) / 100;
    damping_term_ = std::trunc((design_.c0 + 0.0005) * 1000) / 1000;
    update_data(false);
}

void Dig_RENKETU::FillResultList()
{
    ui::ListView l = list_view(ID_LIST);
    l.delete_all_items();
    const ConnectedDesign& d = design_;
    const ConnectionFixedPoints& p = d.points;
    // The frequencies of the models designed for (0 before any design).
    const ConnectedModel& s = designed_;
    const double w1 = s.m1 > 0 ? std::sqrt(s.k1 / s.m1) : 0;
    const double w2 = s.m2 > 0 ? std::sqrt(s.k2 / s.m2) : 0;
    // Critical damping of the sub structure, the divisor for ξ1 and ξ2. With k2 = 200 and m2 = 2
    // it is 2 × 20 = 40, so c01 = 4 shows as 0.100.
    const double cc = 2 * std::sqrt(s.k2 * s.m2);
    struct Row {
        const char* a;
        double va;
        const char* b;
        double vb;
        const char* c;
        double vc;
    };
    // Each row holds three pairs of label and value for the six columns. Periods are 2π divided by
    // the frequency: 10 gives 0.628.
    const Row rows[9] = {
        {"質量比", d.mu, "P1", p.P1, "X1(P1)", p.X1P1},
        {"骨組剛性比", d.kappa, "Q1", p.Q1, "X1(Q1)", p.X1Q1},
        {"振動数比", quotient(w2, w1), "T1", p.T1, "X1(T1)", p.X1T1},
        {"最適ばね定数k0", d.k0, "P2", p.P2, "X2(P2)", p.X2P2},
        {"最適減衰定数ξ", d.damping_ratio, "Q2", p.Q2, "X2(Q2)", p.X2Q2},
        {"最適減衰係数c0", d.c0, "T2", p.T2, "X2(T2)", p.X2T2},
        {"主構造振動数", w1, "c01", d.c01, "c02", d.c02},
        {"主構造周期", quotient(6.2831852, w1), "最適減衰定数ξ1", quotient(d.c01, cc), "最適減衰定数ξ2",
         quotient(d.c02, cc)},
        {"副構造振動数", w2, "収束回数", 0, "収束後のk0", d.k0},
    };
    for (int r = 0; r < 9; ++r) {
        const Row& row = rows[r];
        l.insert_item(r, row.a);
        l.set_item_text(r, 1, formatted("%9.3f", row.va));
        l.set_item_text(r, 2, row.b);
        // The last row of the table shows the iteration count as a whole number, so the 0 stored
        // in its vb is never displayed.
        l.set_item_text(r, 3, r == 8 ? std::to_string(d.iterations) : formatted("%7.3f", row.vb));
        l.set_item_text(r, 4, row.c);
        l.set_item_text(r, 5, formatted("%7.3f", row.vc));
    }
    // The tenth row has one pair only and is therefore added outside the table.
    l.insert_item(9, "副構造周期");
    l.set_item_text(9, 1, formatted("%9.3f", quotient(6.2831852, w2)));
}

// Nothing is handed over and the dialog stays open until the code passes both checks; element_ is
// filled just before closing.
void Dig_RENKETU::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) return void(refuse(" !! 符号は必ず記入してください。", ID_CODE, "VARDO"));
    // The element's name holds 8 characters: "R" and at most 7 of the code.
    if (code_.size() > 7) return void(refuse("!! 符号は７文字以内にしてください。", ID_CODE, "VARDO"));
    element_.label = "R" + code_;
    // These are the full-precision design values, not the rounded or hand-edited ones in the
    // boxes.
    element_.k0 = design_.k0;
    element_.c0 = design_.c0;
    update_data(false);
    end(ui::IDOK);
}

}  // namespace mw::control_ui
