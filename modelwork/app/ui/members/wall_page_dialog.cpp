// modelwork/app/ui/members/wall_page_dialog.cpp, namespace mw::members_ui
// CO_R_SW, the RC shear-wall page of the element-page sheet
// (element_sheet.h), over the wall page's apply (modelwork/members/wall_page.h).
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/members/any_models.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {


// Builds the shear-wall section page, fills its bar lists from the RC tables and turns the user's
// entries into a wall section when Apply is pressed. The constructor lays out the controls and
// wires the handlers, and on_init resets the input and fills the lists before the exchange shows
// the values. OnApply reads the controls back, adds the two column grids, bar areas and material
// cells, and hands everything to wall_page_apply. An accepted result goes into the page and into
// the state shared with the sheet, while a refusal leaves both as they were. The records method
// then offers the stored result once an apply has succeeded.
double cell_value(const ui::Grid& g, int row, int col)
{
    double v = 0;
    // Text that is not a number counts as 0, so a blank bar count means no bars.
    return cell_number(g.text(row, col), v) ? v : 0.0;
}

// One grid per boundary column: row 1 holds bar counts and row 2 the cover, for top, bottom, left
// and right. OnApply reads the cells by these positions, so the order here fixes the order of the
// four faces in WallColumn.
void column_grid(ui::Dialog& d, int id)
{
    ui::Grid g = d.grid(id, 3, 5, 1, 1);
    const char* const heads[5] = {"", "上", "下", "左", "右"};
    for (int c = 0; c < 5; ++c) g.set_text(0, c, heads[c]);
    g.set_text(1, 0, "本数");
    g.set_text(2, 0, "かぶり");
    for (int c = 1; c < 5; ++c) {
        g.set_text(1, c, "0");
        g.set_text(2, c, "6");
    }
    g.widget()->setMinimumSize(330, 110);
}

void fill_bars(QComboBox* box, const std::vector<std::vector<std::string>>& rows)
{
    // Signals stay blocked while the list is rebuilt, so no change handler sees a half-filled box.
    const QSignalBlocker quiet(box);
    box->clear();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The list ends at the first short row or empty name instead of skipping it. Combo index k
        // therefore stays tied to table row k + 1.
        if (rows[r].size() <= 2 || rows[r][2].empty()) break;
        box->addItem(ui::to_q(rows[r][2]));
    }
    box->setCurrentIndex(-1);
}

}  // namespace

CO_R_SW::CO_R_SW(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(297, "耐震壁の断面設定", shared), inputs_(inputs)
{
    edit(IDC_SW_SECTION, "使用断面番号", 6, true);
    edit(IDC_SW_KIND, "任意モデル要素名称", 16, true);
    next_row();
    span_next(0);
    begin_group("耐震壁　断面設定");
    edit(IDC_SW_B, "壁厚 b", 8);
    edit(IDC_SW_D, "壁全長 D", 8);
    edit(IDC_SW_H, "壁高さ h", 8);
    next_row();
    combo(IDC_SW_VERTICAL, "縦筋", {});
    combo(IDC_SW_HORIZONTAL, "横筋", {});
    combo(IDC_SW_ARRANGEMENT, "配筋種別", {"シングル", "千鳥", "ダブル"});
    edit(IDC_SW_PITCH, "ピッチ", 8);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("付帯柱　断面設定");
    label("左側付帯柱");
    edit(IDC_SW_LEFT_DC, "幅 Dc：", 8);
    edit(IDC_SW_LEFT_BC, "せい bc：", 8);
    combo(IDC_SW_LEFT_BAR, "主筋径 ：", {});
    check(IDC_SW_NO_LEFT, "左付帯柱なし");
    next_row();
    span_next(0);
    column_grid(*this, IDC_SW_LEFT_GRID);
    next_row();
    label("右側付帯柱");
    edit(IDC_SW_RIGHT_DC, "幅 Dc：", 8);
    edit(IDC_SW_RIGHT_BC, "せい bc：", 8);
    combo(IDC_SW_RIGHT_BAR, "主筋径 ：", {});
    check(IDC_SW_NO_RIGHT, "右付帯柱なし");
    next_row();
    span_next(0);
    column_grid(*this, IDC_SW_RIGHT_GRID);
    end_group();
    next_row();
    span_next(0);
    begin_group("弾性部材断面選択");
    radio(IDC_SW_RECTANGLE, "矩形断面", true);
    radio(IDC_SW_I_SHAPE, "I 型断面");
    end_group();
    next_row();
    span_next(0);
    label("壁3本柱モデルでは矩形断面を選択、1本柱モデルはＩ型断面を選択してください。\n\n"
          "壁3本柱モデルでは、付帯柱の設定が耐震壁の先端耐力計算用に必要となります。");
    next_row();
    span_next(0);
    label("壁に付帯柱がない場合は、「付帯柱なし」をチェックしてくだい。");
    next_row();
    span_next(0);
    label("耐震壁の設定は、部材座標系で行い、右手系を用いています。");
    next_row();
    button(IDC_SW_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    on_button(IDC_SW_APPLY, [this] { OnApply(); });
    on_button(IDC_SW_RECTANGLE, [this] { in_.shape = shared_.wall.section_shape = 1; });
    on_button(IDC_SW_I_SHAPE, [this] { in_.shape = shared_.wall.section_shape = 0; });
    on_button(IDC_SW_NO_LEFT, [this] { enable_column(true); });
    on_button(IDC_SW_NO_RIGHT, [this] { enable_column(false); });
    on_change(IDC_SW_ARRANGEMENT, [this] { in_.arrangement = combo_index(IDC_SW_ARRANGEMENT); });
}

// One list serves both directions: update_data(true) reads the controls into the members and
// update_data(false) shows the members. The arrangement, the section shape and the two column
// grids are not in it and are handled separately.
void CO_R_SW::exchange(ui::DataExchange& dx)
{
    ui::ddx_real(dx, IDC_SW_B, in_.b);
    ui::ddx_real(dx, IDC_SW_D, in_.d);
    ui::ddx_real(dx, IDC_SW_H, in_.h);
    ui::ddx_real(dx, IDC_SW_PITCH, in_.pitch);
    ui::ddx_real(dx, IDC_SW_LEFT_DC, in_.left.dc);
    ui::ddx_real(dx, IDC_SW_LEFT_BC, in_.left.bc);
    ui::ddx_real(dx, IDC_SW_RIGHT_DC, in_.right.dc);
    ui::ddx_real(dx, IDC_SW_RIGHT_BC, in_.right.bc);
    ui::ddx_combo_index(dx, IDC_SW_VERTICAL, in_.vertical_choice);
    ui::ddx_combo_index(dx, IDC_SW_HORIZONTAL, in_.horizontal_choice);
    ui::ddx_combo_index(dx, IDC_SW_LEFT_BAR, in_.left.bar_choice);
    ui::ddx_combo_index(dx, IDC_SW_RIGHT_BAR, in_.right.bar_choice);
    ui::ddx_check(dx, IDC_SW_NO_LEFT, no_left_);
    ui::ddx_check(dx, IDC_SW_NO_RIGHT, no_right_);
}

bool CO_R_SW::on_init()
{
    // The input starts afresh at each initialisation, so earlier dimensions and bar choices do not
    // carry over.
    in_ = WallPageInput{};
    set_text(IDC_SW_SECTION, std::to_string(section_no));
    static const std::pair<int, const char*> kinds[] = {{1, "弾性"}, {2, "ファイバー"}, {4, "アナロジー"},
                                                        {5, "バネ"}, {6, "RCバネ"}, {20, "弾性・ファイバー"}};
    // The name is cleared first, so a section kind that is not in the list shows a blank field.
    set_text(IDC_SW_KIND, "");
    for (const auto& [kind, text] : kinds)
        if (kind == section_kind) set_text(IDC_SW_KIND, text);
    set_text(IDC_PAGE_STATUS, "");
    // Entry 0 names the bar table for vertical bars, entry 1 for horizontal bars and entry 2 for
    // the main bars of both columns. OnApply passes the same 0, 1 and 2 to rc_bar_area, so lists
    // and areas must keep this numbering.
    const std::array<int, 3> tables = rc_bar_tables_of(inputs_.rc);
    fill_bars(qobject_cast<QComboBox*>(control(IDC_SW_VERTICAL)), inputs_.rc.bars[std::size_t(tables[0])]);
    fill_bars(qobject_cast<QComboBox*>(control(IDC_SW_HORIZONTAL)), inputs_.rc.bars[std::size_t(tables[1])]);
    fill_bars(qobject_cast<QComboBox*>(control(IDC_SW_LEFT_BAR)), inputs_.rc.bars[std::size_t(tables[2])]);
    fill_bars(qobject_cast<QComboBox*>(control(IDC_SW_RIGHT_BAR)), inputs_.rc.bars[std::size_t(tables[2])]);
    {
        auto* arrangement = qobject_cast<QComboBox*>(control(IDC_SW_ARRANGEMENT));
        const QSignalBlocker quiet(arrangement);
        // The arrangement opens with nothing chosen. The blocker keeps this reset from reaching
        // the on_change handler.
        arrangement->setCurrentIndex(-1);
    }
    set_check(IDC_SW_RECTANGLE, 1);
    shared_.wall.section_shape = 1;
    // This must follow the filling of the lists, because a combo index can only be shown once its
    // items exist.
    update_data(false);
    return true;
}

void CO_R_SW::enable_column(bool left)
{
    // The box is read directly, since no_left_ and no_right_ change only when the data exchange
    // runs.
    const bool off = checked(left ? IDC_SW_NO_LEFT : IDC_SW_NO_RIGHT) != 0;
    for (int id : left ? std::array<int, 4>{IDC_SW_LEFT_DC, IDC_SW_LEFT_BC, IDC_SW_LEFT_BAR, IDC_SW_LEFT_GRID}
                       : std::array<int, 4>{IDC_SW_RIGHT_DC, IDC_SW_RIGHT_BC, IDC_SW_RIGHT_BAR, IDC_SW_RIGHT_GRID})
        enable(id, !off);
}

void CO_R_SW::OnApply()
{
    // The choices and dimensions used below come from this exchange, so nothing continues when it
    // fails.
    if (!update_data(true)) return;
    in_.section_no = section_no;
    in_.section_kind = section_kind;
    in_.arrangement = combo_index(IDC_SW_ARRANGEMENT);
    // The check box says "no column", so the flag is inverted: unchecked gives 0 and the column is
    // present.
    in_.left.present = no_left_ == 0;
    in_.right.present = no_right_ == 0;
    const RcPageTables& t = inputs_.rc;
    for (int k = 0; k < 2; ++k) {
        WallColumn& c = k == 0 ? in_.left : in_.right;
        const ui::Grid g = grid_view(k == 0 ? IDC_SW_LEFT_GRID : IDC_SW_RIGHT_GRID);
        for (int f = 0; f < 4; ++f) {
            // Grid column 0 holds the row names, so face f is read from column f + 1. Counts and
            // covers both lose their fraction: a cover typed as 6.8 is stored as 6.
            c.bars[std::size_t(f)] = int(cell_value(g, 1, f + 1));
            c.cover[std::size_t(f)] = float(int(cell_value(g, 2, f + 1)));
        }
        c.bar_area = float(rc_bar_area(t, 2, c.bar_choice));
    }
    in_.vertical_area = float(rc_bar_area(t, 0, in_.vertical_choice));
    in_.horizontal_area = float(rc_bar_area(t, 1, in_.horizontal_choice));
    in_.fc = float(rc_cell(t.concrete, 6));
    in_.modular_ratio = int(rc_cell(t.concrete, 19));
    in_.ec = inputs_.concrete_e;
    in_.g = inputs_.concrete_g;
    in_.sigma_y = float(rc_cell(t.rebar[0], 8));
    // The position in this array is the slot in concrete_set and the value is the table column.
    // Slot 0 takes column 9 and slot 10 takes column 5, so reordering the list changes what each
    // slot means to wall_page_apply.
    static constexpr int kSet[11] = {9, 11, 12, 7, 10, 8, 15, 16, 13, 14, 5};
    for (int k = 0; k < 11; ++k) in_.concrete_set[std::size_t(k)] = float(rc_cell(t.concrete, kSet[k]));
    static constexpr int kBar[4] = {2, 7, 8, 3};
    for (int k = 0; k < 4; ++k) in_.bar_values[std::size_t(k)] = float(rc_cell(t.rebar[0], kBar[k]));
    in_.fibre_part_count = inputs_.spring.fiber_part_count;
    WallPageResult r;
    // The result goes into a local first. A refusal returns before result_ or the shared state is
    // touched, so the last accepted wall survives.
    const std::string message = wall_page_apply(in_, r);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    result_ = r;
    ElementStaging& e = shared_.element;
    e.e = r.values;
    e.kei = r.kei;
    e.description = r.description;
    shared_.wall = r.wall;
    // The values are matched to the fields by position, so this order has to follow the
    // declaration of WallSpringSource.
    shared_.wall_springs = WallSpringSource{1,           r.horizontal_count, in_.arrangement, in_.horizontal_area,
                                            in_.pitch,   r.inertia_own,      r.inertia_other, r.area_own,
                                            r.area_other};
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

PageRecords CO_R_SW::records() const
{
    PageRecords p;
    // Records are offered only after a successful apply that itself produced them. The header is
    // copied in either case, so callers should look at has_records first.
    p.has_records = applied_ != 0 && result_.has_records;
    p.header = result_.header;
    if (p.has_records) p.params.assign(result_.parts.begin(), result_.parts.end());
    return p;
}

}  // namespace mw::members_ui
