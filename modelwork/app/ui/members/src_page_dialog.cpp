// modelwork/app/ui/members/src_page_dialog.cpp, namespace mw::members_ui
// CO_SRC, the SRC section page of the element-page sheet (element_sheet.h),
// over the SRC page's apply (modelwork/members/src_page.h).
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/members/any_models.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// The order matters: OnApply reads grid rows 1 to 4 by number as main1, secondary1, main2 and
// cover. Moving a label here means moving the read there.
constexpr const char* kRowLabels[4] = {"1段目(主筋)", "1段目(副筋)", "2段目(主筋)", "鉄筋重心まで"};
// Rows 1 to 4 are read back by number as ex, cx, ey and cy, so this order is fixed as well.
constexpr const char* kSteelRows[4] = {"ｘ方向強軸断面の芯ずれ", "ｘ方向強軸断面のかぶり厚", "ｙ方向強軸断面の芯ずれ",
                                       "ｙ方向強軸断面のかぶり厚"};

// A cell that cell_number cannot read counts as 0, so an emptied bar count means no bars rather
// than an error.
double cell_value(const ui::Grid& g, int row, int col)
{
    double v = 0;
    return cell_number(g.text(row, col), v) ? v : 0.0;
}

QComboBox* combo_box(const ui::Dialog& d, int id) { return qobject_cast<QComboBox*>(d.control(id)); }

// Lists column 3 of a catalogue, skipping row 0 and stopping at the first row without a name.
// Stopping, rather than skipping such a row, keeps entry i equal to rows[i + 1], which OnApply
// relies on.
void fill_names(QComboBox* box, const std::vector<std::vector<std::string>>& rows, int selected)
{
    // Clearing and refilling would otherwise signal index changes that no user made.
    const QSignalBlocker quiet(box);
    box->clear();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() <= 3 || rows[r][3].empty()) break;
        box->addItem(ui::to_q(rows[r][3]));
    }
    // An offered index past the end becomes no choice: asking for 1 in a list of one entry gives
    // -1.
    box->setCurrentIndex(selected < box->count() ? selected : -1);
}

}  // namespace

// Lays out the page and wires it. The pattern, shear type and concrete radios store their choice
// in in_ as soon as they are pressed; the remaining fields wait for exchange or for OnApply.
CO_SRC::CO_SRC(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(237, "鉄骨鉄筋コンクリートの材料・断面設定", shared), inputs_(inputs)
{
    edit(IDC_SRC_SECTION, "使用断面番号", 6, true);
    edit(IDC_SRC_KIND, "任意モデル要素名称", 16, true);
    next_row();
    begin_group("断面寸法");
    edit(IDC_SRC_B, "幅", 8);
    edit(IDC_SRC_D, "×    せい", 8);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("使用鉄骨設定");
    combo(IDC_SRC_SHAPE, "形状", {});
    combo(IDC_SRC_X_SIZE, "タイプ１，２断面\nx方向強軸断面", {});
    combo(IDC_SRC_Y_SIZE, "y方向強軸断面", {});
    end_group();
    begin_group("断面性能");
    radio(IDC_SRC_FROM_TABLE, "DB値を採用", true);
    radio(IDC_SRC_FROM_DIMENSIONS, "内部計算値を採用");
    end_group();
    next_row();
    span_next(0);
    begin_group("鉄骨パターン選択");
    radio(IDC_SRC_PATTERN1, "タイプ1", true);
    // The seven ids must follow one another, since both this loop and the handlers below count up
    // from IDC_SRC_PATTERN1. The shear type and concrete radios work alike.
    for (int k = 1; k < 7; ++k) radio(IDC_SRC_PATTERN1 + k, "タイプ" + std::to_string(k + 1));
    end_group();
    next_row();
    begin_group("径");
    combo(IDC_SRC_MAIN, "主筋", {});
    combo(IDC_SRC_SECONDARY, "副筋", {});
    combo(IDC_SRC_SHEAR, "せん断補強筋", {});
    end_group();
    next_row();
    span_next(0);
    begin_group("せん断補強筋");
    radio(IDC_SRC_TYPE1, "タイプ1", true);
    for (int k = 1; k < 4; ++k) radio(IDC_SRC_TYPE1 + k, "タイプ" + std::to_string(k + 1));
    edit(IDC_SRC_PITCH, "補強筋ピッチ", 8);
    label("cm");
    end_group();
    next_row();
    span_next(0);
    begin_group("コンクリートの履歴");
    radio(IDC_SRC_BOTH, "コンファインドとアンコンファインドを使用", true);
    radio(IDC_SRC_BOTH + 1, "コンファインドのみ使用");
    radio(IDC_SRC_BOTH + 2, "アンコンファインドのみ使用");
    end_group();
    next_row();
    begin_group("鉄筋本数");
    // Row 0 and column 0 hold headings, so bar values sit in rows 1 to 4 and columns 1 to 4.
    ui::Grid g = grid(IDC_SRC_BAR_GRID, 5, 5, 1, 1);
    const char* const heads[5] = {"", "上", "下", "左", "右"};
    for (int c = 0; c < 5; ++c) g.set_text(0, c, heads[c]);
    for (int r = 0; r < 4; ++r) {
        g.set_text(r + 1, 0, kRowLabels[r]);
        for (int c = 1; c < 5; ++c) g.set_text(r + 1, c, "0");
    }
    g.set_col_width(0, 110);
    g.widget()->setMinimumSize(420, 170);
    end_group();
    begin_group("鉄骨位置設定");
    ui::Grid steel = grid(IDC_SRC_STEEL_GRID, 5, 2, 1, 1);
    steel.set_text(0, 1, "鉄骨(cm)");
    for (int r = 0; r < 4; ++r) steel.set_text(r + 1, 0, kSteelRows[r]);
    steel.set_col_width(0, 180);
    steel.widget()->setMinimumSize(290, 170);
    end_group();
    next_row();
    span_next(0);
    label("注)”鉄筋重心まで ”は断面の表面から鉄筋の重心までの距離を表し、この値及び幅、せいはcmで入力してください");
    next_row();
    span_next(0);
    label("鉄骨断面形状が鋼管、角型鋼管の場合、x方向強軸断面とy方向強軸断面の芯ずれのみ記入");
    next_row();
    button(IDC_SRC_APPLY, "適用");
    label("", IDC_PAGE_STATUS);

    for (int k = 0; k < 7; ++k)
        on_button(IDC_SRC_PATTERN1 + k, [this, k] {
            // Patterns are stored from 1, unlike the shear type and concrete mode below, which are
            // stored from 0.
            in_.pattern = k + 1;
            // The y-direction section can be chosen from type 3 on; types 1 and 2 use the
            // x-direction list alone.
            enable(IDC_SRC_Y_SIZE, k >= 2);
        });
    for (int k = 0; k < 4; ++k) on_button(IDC_SRC_TYPE1 + k, [this, k] { in_.shear_type = k; });
    for (int k = 0; k < 3; ++k) on_button(IDC_SRC_BOTH + k, [this, k] { in_.concrete_mode = k; });
    on_button(IDC_SRC_APPLY, [this] { OnApply(); });
    on_change(IDC_SRC_SHAPE, [this] {
        if (!filling_) OnShapeChange();
    });
    // The side bars follow the top and bottom ones, as on the RC page.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        // The writes below change cells and so raise this signal again; the flag also keeps
        // on_init's own filling out.
        if (filling_) return;
        ui::Grid bars = grid_view(IDC_SRC_BAR_GRID);
        // Both top and bottom need more than one first-layer main bar and both sides fewer than
        // two. Top 4, bottom 4, left 0 and right 0 turn the sides into 2 and 2; with 2 already on
        // one side nothing changes.
        if (cell_value(bars, 1, 1) > 1 && cell_value(bars, 1, 2) > 1 && cell_value(bars, 1, 3) < 2 &&
            cell_value(bars, 1, 4) < 2) {
            filling_ = true;
            bars.set_text(1, 3, "2");
            bars.set_text(1, 4, "2");
            filling_ = false;
        }
        // Puts the cursor back on the cell the user edited.
        bars.widget()->setCurrentCell(row, col);
    });
}

// Serves both directions: on_init writes in_ to the controls through it and OnApply reads them
// back. The grids and the size lists are not covered here, so OnApply reads those itself.
void CO_SRC::exchange(ui::DataExchange& dx)
{
    ui::ddx_radio(dx, IDC_SRC_FROM_TABLE, in_.value_source);
    ui::ddx_real(dx, IDC_SRC_B, in_.b);
    ui::ddx_real(dx, IDC_SRC_D, in_.d);
    ui::ddx_real(dx, IDC_SRC_PITCH, in_.pitch);
    ui::ddx_combo_index(dx, IDC_SRC_MAIN, in_.main_choice);
    ui::ddx_combo_index(dx, IDC_SRC_SECONDARY, in_.secondary_choice);
    ui::ddx_combo_index(dx, IDC_SRC_SHEAR, in_.shear_choice);
}

// Resets the input and refills the lists. The order counts: the shapes must be in their box before
// OnShapeChange reads the choice, and update_data comes last to put the values of in_ on the page.
bool CO_SRC::on_init()
{
    in_ = SrcPageInput{};
    set_text(IDC_SRC_SECTION, std::to_string(section_no));
    static const std::pair<int, const char*> kinds[] = {{1, "弾性"}, {2, "ファイバー"}, {4, "アナロジー"},
                                                        {5, "バネ"}, {20, "弾性・ファイバー"}};
    // Cleared first, so a kind missing from the table leaves the box empty instead of showing the
    // former section's text.
    set_text(IDC_SRC_KIND, "");
    for (const auto& [kind, text] : kinds)
        if (kind == section_kind) set_text(IDC_SRC_KIND, text);
    set_text(IDC_PAGE_STATUS, "");
    filling_ = true;
    QComboBox* shapes = combo_box(*this, IDC_SRC_SHAPE);
    shapes->clear();
    for (const std::string& s : inputs_.steel_shapes) {
        // The first empty text ends the list, so an entry's index in the box equals its index in
        // steel_shapes.
        if (s.empty()) break;
        shapes->addItem(ui::to_q(s));
    }
    shapes->setCurrentIndex(shapes->count() > 0 ? 0 : -1);
    // The y-direction list comes from catalogue 2 whatever the shape, and starts with nothing
    // chosen.
    fill_names(combo_box(*this, IDC_SRC_Y_SIZE), inputs_.steel_catalogues[2], -1);
    const std::array<int, 3> tables = rc_bar_tables_of(inputs_.rc);
    const int ids[3] = {IDC_SRC_MAIN, IDC_SRC_SECONDARY, IDC_SRC_SHEAR};
    // Main, secondary and shear bars may each draw on a different bar table; rc_bar_tables_of says
    // which. Names are in column 2 here, not 3 as in the steel catalogues.
    for (int k = 0; k < 3; ++k) {
        QComboBox* box = combo_box(*this, ids[k]);
        box->clear();
        const auto& rows = inputs_.rc.bars[std::size_t(tables[std::size_t(k)])];
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (rows[r].size() <= 2 || rows[r][2].empty()) break;
            box->addItem(ui::to_q(rows[r][2]));
        }
        box->setCurrentIndex(-1);
    }
    ui::Grid g = grid_view(IDC_SRC_BAR_GRID);
    // Row 4 is the distance to the bar centre, in cm, and begins at 6 on all four faces.
    for (int c = 1; c < 5; ++c) g.set_text(4, c, "6");
    ui::Grid steel = grid_view(IDC_SRC_STEEL_GRID);
    steel.set_text(1, 1, "0");
    steel.set_text(2, 1, "12.5");
    steel.set_text(3, 1, "0");
    steel.set_text(4, 1, "12.5");
    filling_ = false;
    enable(IDC_SRC_Y_SIZE, false);
    set_check(IDC_SRC_BOTH + 2, 1);
    // Differs from whatever OnShapeChange kept before, so its comparison fails and the size list
    // is filled again.
    catalogue_ = -2;
    OnShapeChange();
    update_data(false);
    return true;
}

void CO_SRC::OnShapeChange()
{
    const int shape = combo_index(IDC_SRC_SHAPE);
    if (shape < 0) return;
    in_.shape = shape;
    // Patterns can be chosen for the H shape only.
    for (int k = 0; k < 7; ++k) enable(IDC_SRC_PATTERN1 + k, shape == kSrcH);
    const std::string text = shape < int(inputs_.steel_shapes.size()) ? inputs_.steel_shapes[std::size_t(shape)] : "";
    const int catalogue = steel_catalogue_of(text);
    // Shapes sharing a catalogue keep the list and the size already chosen in it.
    if (catalogue == catalogue_) return;
    catalogue_ = catalogue;
    // The second entry is the one offered, as on the steel page.
    if (catalogue >= 0) fill_names(combo_box(*this, IDC_SRC_X_SIZE), inputs_.steel_catalogues[std::size_t(catalogue)], 1);
}

// Gathers the page into in_, has src_page_apply compute the section, and stages the result for the
// sheet. A failed exchange or a refusal returns before result_ or the shared data are touched.
void CO_SRC::OnApply()
{
    if (!update_data(true)) return;
    in_.section_no = section_no;
    in_.section_kind = section_kind;
    in_.fibre_part_count = inputs_.spring.fiber_part_count;
    const ui::Grid g = grid_view(IDC_SRC_BAR_GRID);
    for (int f = 0; f < 4; ++f) {
        // Columns 1 to 4 are top, bottom, left and right. The conversion cuts decimals, so a typed
        // 3.7 counts as 3 bars.
        in_.main1[std::size_t(f)] = int(cell_value(g, 1, f + 1));
        in_.secondary1[std::size_t(f)] = int(cell_value(g, 2, f + 1));
        in_.main2[std::size_t(f)] = int(cell_value(g, 3, f + 1));
        in_.cover[std::size_t(f)] = float(cell_value(g, 4, f + 1));
    }
    const ui::Grid steel = grid_view(IDC_SRC_STEEL_GRID);
    in_.ex = cell_value(steel, 1, 1);
    in_.cx = cell_value(steel, 2, 1);
    in_.ey = cell_value(steel, 3, 1);
    in_.cy = cell_value(steel, 4, 1);
    // in_ lives on between applies, so old rows must go; otherwise a size no longer chosen would
    // still be used.
    in_.x_row.clear();
    in_.y_row.clear();
    const int x = combo_index(IDC_SRC_X_SIZE), y = combo_index(IDC_SRC_Y_SIZE);
    if (catalogue_ >= 0 && x >= 0) {
        const auto& rows = inputs_.steel_catalogues[std::size_t(catalogue_)];
        // Row 0 is not in the list, so entry 0 is row 1. With no catalogue or no choice x_row
        // stays empty.
        if (std::size_t(x + 1) < rows.size()) in_.x_row = rows[std::size_t(x + 1)];
    }
    if (y >= 0 && std::size_t(y + 1) < inputs_.steel_catalogues[2].size())
        in_.y_row = inputs_.steel_catalogues[2][std::size_t(y + 1)];
    SrcPageResult r;
    const std::string message = src_page_apply(in_, inputs_.rc, inputs_.src, r);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    result_ = r;
    ElementStaging& e = shared_.element;
    // Values 2 to 12 go to the same places in the staging; places 0 and 1 are not written.
    for (int k = 2; k < 13; ++k) e.e[std::size_t(k)] = r.values[std::size_t(k)];
    e.ntype = 0;
    e.kei = r.kei;
    e.description = r.description;
    // The first section alone provides the shared analogy defaults, so applying a later one leaves
    // them as they are.
    if (section_no == 1) shared_.analogy_defaults = r.analogy;
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

// Records exist when an apply has succeeded and its result carries some. The result is replaced on
// success only, so a later refused apply still leaves the last accepted records.
PageRecords CO_SRC::records() const
{
    PageRecords p;
    p.has_records = applied_ != 0 && result_.has_records;
    p.header = result_.header;
    if (p.has_records) p.params.assign(result_.parts.begin(), result_.parts.end());
    return p;
}

}  // namespace mw::members_ui
