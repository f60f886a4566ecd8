// modelwork/app/ui/members/rc_page_dialog.cpp, namespace mw::members_ui
// CO_R, the RC section page of the element-page sheet (element_sheet.h),
// over the RC page's apply (modelwork/members/rc_page.h).
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cstdio>
#include <string_view>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/spandrel_dialog.h"
#include "modelwork/members/any_models.h"
#include "modelwork/app/ui/members/section_pictures.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

void say(std::string_view text) { ui::asker().message(text, "VARDO", ui::MB_OK); }

// Shared by both bar grids. The rectangular grid has a heading row, so label r is in its row r +
// 1; the circular grid has none and uses row r.
constexpr const char* kRowLabels[4] = {"1段目(主筋)", "1段目(副筋)", "2段目(主筋)", "鉄筋重心まで"};

// Name shown for a section kind, here and in the wall dialog. Kinds 5 and 6 are both springs, and
// an unknown kind gives an empty text.
const char* rc_kind_text(int kind)
{
    switch (kind) {
    case 1: return "弾性";
    case 2: return "ファイバー";
    case 4: return "アナロジー";
    case 5: case 6: return "バネ";
    case 20: return "弾性・ファイバー";
    default: return "";
    }
}

// A grid cell as a count: the value truncated; text that is no number 0.
double cell_value(const ui::Grid& g, int row, int col)
{
    double v = 0;
    return cell_number(g.text(row, col), v) ? v : 0.0;
}

}  // namespace

// Builds the controls and wires them. Numbers and list choices travel through exchange; shape,
// slab side, shear type and concrete mode are written into in_ by the button handlers, and the bar
// grids are read by read_bar_grid. OnApply joins the three. The wall dialog is made once here and
// used again each time it is opened.
CO_R::CO_R(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(209, "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定", shared), inputs_(inputs),
      walls_dialog_(std::make_unique<CR_KoshiKabe>(inputs.spandrel))
{
    edit(IDC_R_SECTION, "使用断面番号", 6, true);
    edit(IDC_R_KIND, "任意モデル要素名称", 16, true);
    next_row();
    // The shape and beside it the section of the shape, slab and walls
    // chosen, the bars' faces as it shows them.
    groups_beside();
    begin_group("断面形状");
    radio(IDC_R_RECTANGLE, "矩形", true);
    radio(IDC_R_CIRCLE, "円形");
    radio(IDC_R_TEE, "T型");
    end_group();
    begin_group("選択断面図");
    label("", IDC_R_PICTURE);
    end_group();
    next_row();
    begin_group("断面寸法");
    edit(IDC_R_B, "幅 b", 8);
    edit(IDC_R_D, "せい D", 8);
    label("cm");
    next_row();
    edit(IDC_R_W, "協力幅 B-b", 8);
    edit(IDC_R_TS, "スラブ厚 ts", 8);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("スラブ筋");
    combo(IDC_R_SLAB_GRADE, "材種", {});
    combo(IDC_R_SLAB_BAR, "径", {});
    edit(IDC_R_SLAB_PITCH, "ピッチ", 8);
    label("cm");
    end_group();
    begin_group("スラブ位置");
    radio(IDC_R_RIGHT, "右側", true);
    radio(IDC_R_LEFT, "左側");
    radio(IDC_R_BOTH_SIDES, "両側");
    end_group();
    next_row();
    span_next(0);
    begin_group("協力幅の算定");
    check(IDC_R_FREE, "任意");
    edit(IDC_R_SPAN, "スパン", 8);
    edit(IDC_R_CLEAR, "梁内のり長さ", 8);
    label("cm");
    begin_group("構造種類");
    radio(IDC_R_FRAME, "ラーメン材", true);
    radio(IDC_R_SIMPLE, "単純はり");
    end_group();
    end_group();
    next_row();
    begin_group("径");
    combo(IDC_R_MAIN, "主筋", {});
    combo(IDC_R_SECONDARY, "副筋", {});
    combo(IDC_R_SHEAR, "せん断補強筋", {});
    end_group();
    next_row();
    span_next(0);
    begin_group("せん断補強筋");
    radio(IDC_R_TYPE1, "タイプ1", true);
    // The five type buttons have consecutive ids, which the loops over IDC_R_TYPE1 + k here, in
    // set_shape and in OnHysteresis depend on.
    for (int k = 1; k < 5; ++k) radio(IDC_R_TYPE1 + k, "タイプ" + std::to_string(k + 1));
    edit(IDC_R_PITCH, "補強筋ピッチ", 8);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("コンクリートの履歴");
    radio(IDC_R_BOTH, "コンファインドとアンコンファインドを使用", true);
    radio(IDC_R_CONFINED, "コンファインドのみ使用");
    radio(IDC_R_UNCONFINED, "アンコンファインドのみ使用");
    button(IDC_R_HYSTERESIS, "履歴設定");
    next_row();
    span_next(0);
    label("コンファインドを使用する場合は履歴を必ず検証してください");
    end_group();
    next_row();
    span_next(0);
    begin_group("腰壁・垂れ壁設定");
    check(IDC_R_WALLS, "腰壁・垂れ壁あり");
    button(IDC_R_WALL_SETTINGS, "壁設定");
    next_row();
    edit(IDC_R_SPANDREL_T, "腰壁厚 twc：", 6, true);
    edit(IDC_R_SPANDREL_H, "腰壁高さ Dwc：", 6, true);
    label("cm");
    next_row();
    edit(IDC_R_HANGING_T, "垂れ壁厚 twc：", 6, true);
    edit(IDC_R_HANGING_H, "垂れ壁高さ Dwc：", 6, true);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("鉄筋本数");
    ui::Grid g = grid(IDC_R_BAR_GRID, 5, 5, 1, 1);
    const char* const heads[5] = {"　", "上", "下", "左", "右"};
    for (int c = 0; c < 5; ++c) g.set_text(0, c, heads[c]);
    for (int r = 0; r < 4; ++r) {
        g.set_text(r + 1, 0, kRowLabels[r]);
        for (int c = 1; c < 5; ++c) g.set_text(r + 1, c, "0");
    }
    g.set_col_width(0, 110);
    g.widget()->setMinimumSize(420, 170);
    ui::Grid circle = grid(IDC_R_CIRCLE_GRID, 4, 2, 0, 1);
    for (int r = 0; r < 4; ++r) {
        circle.set_text(r, 0, kRowLabels[r]);
        circle.set_text(r, 1, "0");
    }
    circle.set_col_width(0, 110);
    circle.widget()->setMinimumSize(240, 140);
    end_group();
    next_row();
    span_next(0);
    label("注)”鉄筋重心まで ”は断面の表面から鉄筋の重心までの距離を表し、この値及び幅、せいはcmで入力してください。"
          "右図ではばは、水平方向の長さ、せいは鉛直方向の長さを表します。特に、柱の場合は誤解しないように設定してください");
    next_row();
    check(IDC_R_ZERO_SHEAR, "せん断変形用断面積を0にする");
    button(IDC_R_APPLY, "適用");
    label("", IDC_PAGE_STATUS);

    on_button(IDC_R_RECTANGLE, [this] { set_shape(kRcRectangle); });
    on_button(IDC_R_CIRCLE, [this] { set_shape(kRcCircle); });
    on_button(IDC_R_TEE, [this] { set_shape(kRcTee); });
    // The ids follow the order right, left, both sides, so slab_side becomes 0, 1 or 2.
    for (int k = 0; k < 3; ++k)
        on_button(IDC_R_RIGHT + k, [this, k] {
            in_.slab_side = k;
            show_picture();
        });
    on_button(IDC_R_FRAME, [this] { OnEffectiveWidth(true); });
    on_button(IDC_R_SIMPLE, [this] { OnEffectiveWidth(false); });
    // The slab width has one source at a time: typed when the box is checked, otherwise calculated
    // from span and clear length. The fields of the other source are disabled.
    on_button(IDC_R_FREE, [this] {
        const bool free = checked(IDC_R_FREE) != 0;
        enable(IDC_R_W, free);
        for (int id : {IDC_R_SPAN, IDC_R_CLEAR, IDC_R_FRAME, IDC_R_SIMPLE}) enable(id, !free);
    });
    on_change(IDC_R_SLAB_GRADE, [this] {
        if (!filling_) OnSlabGrade();
    });
    // Maps the buttons to shear types 0, 1, 2, 3 and 1. The fifth button, the one for circles,
    // shares type 1 with the second. Being static, the table can be used in the lambda without a
    // capture.
    static constexpr int kTypes[5] = {0, 1, 2, 3, 1};
    for (int k = 0; k < 5; ++k) on_button(IDC_R_TYPE1 + k, [this, k] { in_.shear_type = kTypes[k]; });
    // concrete_mode is 0 for confined and unconfined together, 1 for confined alone and 2 for
    // unconfined alone.
    for (int k = 0; k < 3; ++k) on_button(IDC_R_BOTH + k, [this, k] { in_.concrete_mode = k; });
    on_button(IDC_R_APPLY, [this] { OnApply(); });
    on_button(IDC_R_HYSTERESIS, [this] { OnHysteresis(); });
    on_button(IDC_R_WALLS, [this] { OnSpandrelWalls(); });
    on_button(IDC_R_WALL_SETTINGS, [this] { OnWallSettings(); });
    // cellChanged is also sent when code sets a cell. Without filling_, the cells that
    // OnBarGridEdited writes would call it again.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!filling_) OnBarGridEdited(row, col);
    });
}

CO_R::~CO_R() = default;

void CO_R::exchange(ui::DataExchange& dx)
{
    ui::ddx_real(dx, IDC_R_B, in_.b);
    ui::ddx_real(dx, IDC_R_D, in_.d);
    ui::ddx_real(dx, IDC_R_PITCH, in_.pitch);
    ui::ddx_combo_index(dx, IDC_R_MAIN, in_.main_choice);
    ui::ddx_combo_index(dx, IDC_R_SECONDARY, in_.secondary_choice);
    ui::ddx_combo_index(dx, IDC_R_SHEAR, in_.shear_choice);
    ui::ddx_real(dx, IDC_R_W, in_.slab_width);
    ui::ddx_real(dx, IDC_R_TS, in_.ts);
    ui::ddx_real(dx, IDC_R_SLAB_PITCH, in_.slab_pitch);
    ui::ddx_real(dx, IDC_R_SPAN, span_);
    ui::ddx_real(dx, IDC_R_CLEAR, clear_);
    ui::ddx_combo_index(dx, IDC_R_SLAB_GRADE, in_.slab_grade);
    ui::ddx_combo_index(dx, IDC_R_SLAB_BAR, in_.slab_bar);
    // The check box is exchanged as an int, so the flag goes through a local copy. When the
    // controls are being filled, the copy comes back unchanged.
    int zero = in_.zero_shear_area ? 1 : 0;
    ui::ddx_check(dx, IDC_R_ZERO_SHEAR, zero);
    in_.zero_shear_area = zero != 0;
}

// Starts the page for a new section: the input is reset, the lists are filled from the tables, and
// the shapes allowed are set by the kind of member. update_data(false) comes last, to show the
// values of the new input.
bool CO_R::on_init()
{
    in_ = RcPageInput{};
    in_.section_no = section_no;
    in_.section_kind = section_kind;
    set_text(IDC_R_SECTION, std::to_string(section_no));
    set_text(IDC_R_KIND, rc_kind_text(section_kind));
    set_text(IDC_PAGE_STATUS, "");
    const std::string& label = shared_.element.label;
    // The first letter of the label decides: "C1" gives 1, a column, while "G3" or an empty label
    // gives 0.
    member_class_ = !label.empty() && label[0] == 'C' ? 1 : 0;
    // A column may be round, a beam may carry a slab and walls.
    enable(IDC_R_TEE, member_class_ == 0);
    enable(IDC_R_CIRCLE, member_class_ == 1);
    // The walls of an earlier page are not this one's.
    set_check(IDC_R_WALLS, 0);
    enable(IDC_R_WALLS, member_class_ == 0);
    for (int id : {IDC_R_WALL_SETTINGS, IDC_R_SPANDREL_T, IDC_R_SPANDREL_H, IDC_R_HANGING_T, IDC_R_HANGING_H})
        enable(id, false);
    show_walls();
    {
        auto* grades = qobject_cast<QComboBox*>(control(IDC_R_SLAB_GRADE));
        const QSignalBlocker quiet(grades);
        grades->clear();
        const auto& rows = inputs_.rc.rebar_grades;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            // Stopping at the first empty name, and not skipping it, keeps list entry k on table
            // row k + 1. OnSlabGrade counts on this.
            if (rows[r].size() <= 1 || rows[r][1].empty()) break;
            grades->addItem(ui::to_q(rows[r][1]));
        }
        grades->setCurrentIndex(-1);
        qobject_cast<QComboBox*>(control(IDC_R_SLAB_BAR))->clear();
    }
    set_check(IDC_R_BOTH_SIDES, 1);
    show_control(IDC_R_ZERO_SHEAR, member_class_ == 1);
    const std::array<int, 3> tables = rc_bar_tables_of(inputs_.rc);
    const int ids[3] = {IDC_R_MAIN, IDC_R_SECONDARY, IDC_R_SHEAR};
    // Main, secondary and shear bars can each come from a different bar table. As with the grades,
    // entry k stands for row k + 1, and no bar is chosen at first.
    for (int k = 0; k < 3; ++k) {
        auto* box = qobject_cast<QComboBox*>(control(ids[k]));
        const QSignalBlocker quiet(box);
        box->clear();
        const auto& rows = inputs_.rc.bars[std::size_t(tables[std::size_t(k)])];
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (rows[r].size() <= 2 || rows[r][2].empty()) break;
            box->addItem(ui::to_q(rows[r][2]));
        }
        box->setCurrentIndex(-1);
    }
    filling_ = true;
    ui::Grid g = grid_view(IDC_R_BAR_GRID);
    // Every face starts with a cover of 6 cm, in the fifth row of this grid and in the fourth row
    // of the circular one. filling_ keeps the edit handler out of it.
    for (int c = 1; c < 5; ++c) g.set_text(4, c, "6");
    grid_view(IDC_R_CIRCLE_GRID).set_text(3, 1, "6");
    filling_ = false;
    set_check(IDC_R_UNCONFINED, 1);
    set_check(IDC_R_RECTANGLE, 1);
    set_shape(kRcRectangle);
    update_data(false);
    return true;
}

// Opens the fields that suit the shape and closes the others. A circle needs no depth, since b
// then holds its radius, and it has its own bar grid and just the fifth shear type. The slab
// fields belong to the T shape.
void CO_R::set_shape(int shape)
{
    in_.shape = shape;
    const bool circle = shape == kRcCircle;
    enable(IDC_R_D, !circle);
    show_control(IDC_R_BAR_GRID, !circle);
    show_control(IDC_R_CIRCLE_GRID, circle);
    for (int k = 0; k < 4; ++k) enable(IDC_R_TYPE1 + k, !circle);
    enable(IDC_R_TYPE5, circle);
    // The types allowed differ between shapes, so the old choice is cleared. OnHysteresis asks for
    // a new one when confined concrete is used.
    for (int k = 0; k < 5; ++k) set_check(IDC_R_TYPE1 + k, 0);
    const bool tee = shape == kRcTee;
    for (int id : {IDC_R_SLAB_GRADE, IDC_R_SLAB_BAR, IDC_R_SLAB_PITCH, IDC_R_TS, IDC_R_RIGHT, IDC_R_LEFT,
                   IDC_R_BOTH_SIDES, IDC_R_FREE})
        enable(id, tee);
    const bool free = checked(IDC_R_FREE) != 0;
    enable(IDC_R_W, tee && free);
    for (int id : {IDC_R_SPAN, IDC_R_CLEAR, IDC_R_FRAME, IDC_R_SIMPLE}) enable(id, tee && !free);
    show_picture();
}

// Draws from in_, so a handler has to store its change there before calling this.
void CO_R::show_picture()
{
    constexpr int WIDTH = 200, HEIGHT = 160;
    const SpandrelWalls& w = in_.walls.walls;
    picture_ = rc_section_picture(in_.shape, in_.slab_side, w.kind, w.position);
    put_section_picture(*this, IDC_R_PICTURE, WIDTH, HEIGHT, in_.shape, in_.slab_side, w.kind, w.position);
}

// Refills the slab bar list for the chosen grade. Column 9 of the grade's row names the bar table:
// 1 leads to bars[0], 2 to bars[1]. With any other value, or no grade chosen, the list stays
// empty.
void CO_R::OnSlabGrade()
{
    const int grade = combo_index(IDC_R_SLAB_GRADE);
    auto* bars = qobject_cast<QComboBox*>(control(IDC_R_SLAB_BAR));
    const QSignalBlocker quiet(bars);
    bars->clear();
    const auto& grades = inputs_.rc.rebar_grades;
    if (grade < 0 || std::size_t(grade + 1) >= grades.size()) return;
    const int kind = int(rc_cell(grades[std::size_t(grade + 1)], 9));
    if (kind != 1 && kind != 2) return;
    const auto& rows = inputs_.rc.bars[std::size_t(kind - 1)];
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() <= 2 || rows[r][2].empty()) break;
        bars->addItem(ui::to_q(rows[r][2]));
    }
    bars->setCurrentIndex(-1);
}

// Reads span and clear length from the fields first, then writes the width back as text with two
// decimals. in_.slab_width takes it up at the next update_data(true).
void CO_R::OnEffectiveWidth(bool frame)
{
    if (!update_data(true)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", rc_effective_slab_width(frame, span_, clear_));
    set_text(IDC_R_W, text);
}

// Completes the first row of main bars. With 4 at the top, 4 at the bottom and 0 on both sides,
// left and right become 2 each. If one side already has 2 or more, nothing is changed.
void CO_R::OnBarGridEdited(int row, int col)
{
    ui::Grid g = grid_view(IDC_R_BAR_GRID);
    const double top = cell_value(g, 1, 1), bottom = cell_value(g, 1, 2);
    const double left = cell_value(g, 1, 3), right = cell_value(g, 1, 4);
    if (top > 1 && bottom > 1 && left < 2 && right < 2) {
        filling_ = true;
        g.set_text(1, 3, "2");
        g.set_text(1, 4, "2");
        filling_ = false;
    }
    // Puts the cursor on the cell just edited.
    g.widget()->setCurrentCell(row, col);
}

// Brings the bar counts and covers into in_, which exchange does not do; OnHysteresis and OnApply
// therefore call it after update_data(true). Counts are truncated, so "3.7" becomes 3, and text
// that is no number counts as 0.
void CO_R::read_bar_grid()
{
    if (in_.shape == kRcCircle) {
        const ui::Grid g = grid_view(IDC_R_CIRCLE_GRID);
        // A circle has a single ring, kept in the first of the four places; the rest are 0, so
        // counts from a rectangular shape do not linger.
        in_.main1 = {int(cell_value(g, 0, 1)), 0, 0, 0};
        in_.secondary1 = {int(cell_value(g, 1, 1)), 0, 0, 0};
        in_.main2 = {int(cell_value(g, 2, 1)), 0, 0, 0};
        if (const double c = cell_value(g, 3, 1); c != 0) in_.cover[0] = float(c);
    } else {
        const ui::Grid g = grid_view(IDC_R_BAR_GRID);
        for (int f = 0; f < 4; ++f) {
            in_.main1[std::size_t(f)] = int(cell_value(g, 1, f + 1));
            in_.secondary1[std::size_t(f)] = int(cell_value(g, 2, f + 1));
            in_.main2[std::size_t(f)] = int(cell_value(g, 3, f + 1));
            // A 0 cover keeps the one before.
            if (const double c = cell_value(g, 4, f + 1); c != 0) in_.cover[std::size_t(f)] = float(c);
        }
    }
}

// Checks that the section is far enough described, prepares the concrete sets and hands them to
// the hysteresis callback. in_ takes the sets only when the callback returns true.
void CO_R::OnHysteresis()
{
    if (!update_data(true)) return;
    read_bar_grid();
    const bool confined = in_.concrete_mode != 2;
    const bool circle = in_.shape == kRcCircle;
    // The first missing value decides the message. The pitch is needed only with confined concrete
    // and the depth only for shapes other than the circle.
    const char* refused = in_.shear_choice < 0                ? "!! せん断補強筋径が選択されていません。"
                          : confined && !(in_.pitch != 0)     ? "!! 補強筋ピッチを入力して下さい。"
                          : !(in_.b != 0)                     ? (circle ? "!! 半径を入力して下さい。" : "!! 幅を入力して下さい。")
                          : !circle && !(in_.d != 0)          ? "!! せいを入力して下さい。"
                                                              : nullptr;
    if (refused) {
        say(refused);
        // Follows the same order of tests as the message above, so that the focus lands on the
        // field the message names. Change the two together.
        const int field = in_.shear_choice < 0 ? IDC_R_SHEAR
                          : confined && !(in_.pitch != 0) ? IDC_R_PITCH
                          : !(in_.b != 0)                 ? IDC_R_B
                                                          : IDC_R_D;
        if (QWidget* w = control(field)) w->setFocus();
        return;
    }
    bool typed = false;
    for (int k = 0; k < 5; ++k) typed = typed || checked(IDC_R_TYPE1 + k) != 0;
    if (confined && !typed) return say("!! せん断補強筋を選択して下さい。");
    if (!inputs_.concrete_hysteresis) return say("!! 現在この機能は使用できません");
    // The sets the dialog starts from: those it set before, else the
    // table's unconfined set and the core's confined one, with the strains
    // of their curves.
    auto params = [](const RcConcreteSet& c, float eps_cc, float eps_20) {
        return ConcreteModelParams{c.ak1, c.ak2, c.ak3, c.ak4, c.q1, c.q2, c.q3, c.q4, c.q5, eps_cc, eps_20};
    };
    ConcreteModelParams unconfined = params(in_.user_set ? in_.user_unconfined : rc_table_set(inputs_.rc), 0.002f, 0.0035f);
    ConcreteModelParams core = params(in_.user_confined, confined_strains_[0], confined_strains_[1]);
    // A confined set from an earlier visit is kept as it is. Otherwise the core is calculated from
    // the section and its shear bars, and a message from that calculation ends the method.
    if (confined && !in_.user_set) {
        const std::string message =
            rc_confined_params({circle, in_.b, in_.cover, in_.shear_type, in_.shear_choice, in_.pitch}, inputs_.rc, core);
        if (!message.empty()) return say(message);
    }
    // Passed as a copy, so a callback that returns false leaves in_.user_set as it was.
    bool set_by_user = in_.user_set;
    if (!inputs_.concrete_hysteresis(in_.concrete_mode, core, unconfined, set_by_user)) return;
    auto set = [](const ConcreteModelParams& p) {
        return RcConcreteSet{p.ak1, p.ak2, p.ak3, p.ak4, p.q1, p.q2, p.q3, p.q4, p.q5, 0.0f};
    };
    in_.user_unconfined = set(unconfined);
    if (confined) {
        in_.user_confined = set(core);
        // The set stored in in_ does not take these two strains, so they are kept beside it for
        // the next time the dialog opens.
        confined_strains_ = {core.eps_cc, core.eps_20};
    } else if (!in_.user_set) {
        // The confined set is not shown: the core keeps the table's concrete.
        in_.user_confined = in_.user_unconfined;
    }
    in_.user_set = set_by_user;
}

// The walls of the check box: checked, the page takes the wall dialog's
// last confirmed walls and "壁設定" opens; cleared, the beam has none.
void CO_R::OnSpandrelWalls()
{
    const bool on = checked(IDC_R_WALLS) != 0;
    for (int id : {IDC_R_WALL_SETTINGS, IDC_R_SPANDREL_T, IDC_R_SPANDREL_H, IDC_R_HANGING_T, IDC_R_HANGING_H})
        enable(id, on);
    // Emptied first, so clearing the box takes the walls off the beam. confirmed_walls_ is not
    // touched, which lets a later check bring them back.
    in_.walls = SpandrelWallData{};
    if (on && confirmed_walls_.walls.kind != 0) in_.walls = confirmed_walls_;
    show_walls();
}

// Opens the wall dialog on the page's present walls, shape and slab side. Anything but IDOK leaves
// the page's walls unchanged.
void CO_R::OnWallSettings()
{
    CR_KoshiKabe& d = *walls_dialog_;
    d.walls = in_.walls.walls;
    d.shape = in_.shape;
    d.slab_side = in_.slab_side;
    d.section_no = section_no;
    d.kind_text = rc_kind_text(section_kind);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    SpandrelWallData w;
    w.walls = d.walls;
    // Only the walls of the kind chosen are kept.
    for (int k = 0; k < 2; ++k) {
        // kind is a set of bits: 1 for the spandrel wall in wall[0], 2 for the hanging wall in
        // wall[1], 3 for both. With kind 2, wall[0] is blanked and wall[1] keeps its data.
        if (!(w.walls.kind & (k + 1))) {
            w.walls.wall[std::size_t(k)] = AttachedWall{};
            continue;
        }
        // The dialog's four areas are the two vertical ones, then the two horizontal ones: wall 1
        // uses entries 1 and 3.
        w.vertical_bar[std::size_t(k)] = d.wall_bar_areas[std::size_t(k)];
        w.horizontal_bar[std::size_t(k)] = d.wall_bar_areas[std::size_t(2 + k)];
        w.horizontal_area[std::size_t(k)] =
            spandrel_horizontal_area(w.walls.wall[std::size_t(k)], w.horizontal_bar[std::size_t(k)]);
    }
    // Stored twice: in_ is what OnApply uses, confirmed_walls_ is what the check box restores.
    in_.walls = confirmed_walls_ = w;
    show_walls();
}

// Shows the walls' sizes in their read-only fields and redraws the section, since the picture
// depends on them too.
void CO_R::show_walls()
{
    const SpandrelWalls& w = in_.walls.walls;
    set_text(IDC_R_SPANDREL_T, ui::real_text(w.wall[0].thickness));
    set_text(IDC_R_SPANDREL_H, ui::real_text(w.wall[0].height));
    set_text(IDC_R_HANGING_T, ui::real_text(w.wall[1].thickness));
    set_text(IDC_R_HANGING_H, ui::real_text(w.wall[1].height));
    show_picture();
}

// Gathers the whole input, has rc_page_apply calculate it and publishes the result. The result
// goes into a local first, so a refusal leaves result_ and the shared element as they were.
void CO_R::OnApply()
{
    if (!update_data(true)) return;
    in_.section_no = section_no;
    in_.section_kind = section_kind;
    // The fibre part count belongs to the spring page's inputs and has no field here, so it is
    // fetched at each apply.
    in_.fibre_part_count = inputs_.spring.fiber_part_count;
    read_bar_grid();
    RcPageResult r;
    const std::string message = rc_page_apply(in_, inputs_.rc, r);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    result_ = r;
    ElementStaging& e = shared_.element;
    // Copies entries 2 to 12; entries 0 and 1 of the staged element are left alone.
    for (int k = 2; k < 13; ++k) e.e[std::size_t(k)] = r.values[std::size_t(k)];
    e.kei = r.kei;
    e.description = r.description;
    // Only the first section supplies the analogy defaults, so applying a later section does not
    // replace them.
    if (section_no == 1) shared_.analogy_defaults = r.analogy;
    // The input is published along with the result, so both are there for whoever reads
    // shared_.rc.
    shared_.rc = RcPublished{1, in_, r};
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

// Two things are needed for records: the page was applied, and the calculation said it has some.
// Without them params stays empty, while the header is copied all the same.
PageRecords CO_R::records() const
{
    PageRecords p;
    p.has_records = applied_ != 0 && result_.has_records;
    p.header = result_.header;
    if (p.has_records) p.params.assign(result_.parts.begin(), result_.parts.end());
    return p;
}

}  // namespace mw::members_ui
