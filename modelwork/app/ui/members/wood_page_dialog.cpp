// modelwork/app/ui/members/wood_page_dialog.cpp, namespace mw::members_ui
// CO_Wood, the wood section page of the element-page sheet
// (element_sheet.h), over the wood page's rows and apply
// (modelwork/members/wood_page.h).
#include <QSignalBlocker>
#include <QTableWidget>

#include "modelwork/app/ui/members/element_sheet.h"
#include "platform/ui/asker.h"

namespace mw::members_ui {

namespace {

// Describes a wood section either as a log or as rows of blocks, and turns it into the staged
// values of an element. The grid is the store of the block rows: the handlers read it whole with
// grid_rows, change one row or all of them, and write it back with show_rows. OnDefineBlocks fills
// the grid and records in in_ whether that worked. OnApply then passes the fields and rows to
// wood_page_apply, and its success sets applied_, without which on_kill_active refuses to let the
// page go and records reports nothing.
constexpr const char* kCaption = "VARDO";
constexpr const char* kHeads[15] = {"",     "樹種", "等級", "ヤング係数", "ラミナ分割数", "Et_1", "Et_2", "Et_3",
                                    "Ec_1", "Ec_2", "Ec_3", "Pt_1",       "Pt_2",         "Pc_1", "Pc_2"};

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

}  // namespace

CO_Wood::CO_Wood(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(246, "木材の材料・断面設定", shared), inputs_(inputs)
{
    edit(IDC_WOOD_SECTION, "使用断面番号", 6, true);
    edit(IDC_WOOD_KIND, "任意モデル要素名称", 16, true);
    next_row();
    begin_group("丸太");
    check(IDC_WOOD_LOG, "丸太使用");
    edit(IDC_WOOD_RADIUS, "半径", 8);
    edit(IDC_WOOD_CIRC, "分割数：周方向", 6);
    edit(IDC_WOOD_RADIAL, "半径方向", 6);
    end_group();
    next_row();
    span_next(0);
    begin_group("集成材");
    edit(IDC_WOOD_B, "断面寸法  幅", 8);
    edit(IDC_WOOD_D, "×  せい", 8);
    edit(IDC_WOOD_DIVISIONS, "分割数  幅", 6);
    next_row();
    edit(IDC_WOOD_BLOCKS, "断面内ブロック数", 6);
    button(IDC_WOOD_DEFINE, "ブロック決定");
    next_row();
    span_next(0);
    label("断面内ブロック数とは、断面内で木種や等級が異なるブロックの数であり、ブロック分割数とは、ブロック内のラミナ数を表します。");
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_WOOD_GRID, 1, 15, 1, 1);
    for (int c = 0; c < 15; ++c) g.set_text(0, c, kHeads[c]);
    // Every column in view: 15 columns in about a thousand pixels.
    const int widths[15] = {60, 120, 50, 80, 90, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62};
    for (int c = 0; c < 15; ++c) g.set_col_width(c, widths[c]);
    // The widths above add up to 400 for the first five columns and 620 for the other ten, so 1030
    // shows all 1020 pixels with a little to spare.
    g.widget()->setMinimumSize(1030, 180);
    next_row();
    button(IDC_WOOD_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    on_button(IDC_WOOD_LOG, [this] { OnLogCheck(); });
    on_button(IDC_WOOD_DEFINE, [this] { OnDefineBlocks(); });
    on_button(IDC_WOOD_APPLY, [this] { OnApply(); });
    // Only Ec_1, Pt_1 and Pc_1 (columns 8, 11 and 13) trigger a recalculation of their row. Grid
    // row 1 is rows[0], because the heading takes row 0.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (row < 1 || (col != 8 && col != 11 && col != 13)) return;
        std::vector<WoodBlockRow> rows = grid_rows();
        if (std::size_t(row) > rows.size()) return;
        wood_row_edited(rows[std::size_t(row - 1)], col);
        show_rows(rows);
    });
}

void CO_Wood::exchange(ui::DataExchange& dx)
{
    ui::ddx_real(dx, IDC_WOOD_B, in_.b);
    ui::ddx_real(dx, IDC_WOOD_D, in_.d);
    ui::ddx_int(dx, IDC_WOOD_DIVISIONS, in_.width_divisions);
    ui::ddx_int(dx, IDC_WOOD_BLOCKS, blocks_);
    ui::ddx_real(dx, IDC_WOOD_RADIUS, in_.radius);
    ui::ddx_int(dx, IDC_WOOD_CIRC, in_.circumferential);
    ui::ddx_int(dx, IDC_WOOD_RADIAL, in_.radial);
    ui::ddx_check(dx, IDC_WOOD_LOG, log_);
}

bool CO_Wood::on_init()
{
    in_ = WoodPageInput{};
    in_.species = inputs_.wood_species;
    // The input carries the grade as an index that depends on the species, while in_ needs its
    // text.
    in_.grade = wood_grade_of_index(inputs_.wood_species, inputs_.wood_grade_index);
    set_text(IDC_WOOD_SECTION, std::to_string(section_no));
    static const std::pair<int, const char*> kinds[] = {{1, "弾性"}, {2, "ファイバー"}, {4, "アナロジー"},
                                                        {5, "バネ"}, {20, "弾性・ファイバー"}};
    set_text(IDC_WOOD_KIND, "");
    // A kind outside the table, such as 3, leaves the field blank.
    for (const auto& [kind, text] : kinds)
        if (kind == section_kind) set_text(IDC_WOOD_KIND, text);
    set_text(IDC_PAGE_STATUS, "");
    log_ = 0;
    std::vector<std::string> grades = {"特級", "1級", "2級"};
    // Column 1 offers the species names and column 2 the grades. The grid is rewritten only when
    // wood_row_chosen returns true for the chosen row.
    lists_.attach(grid_view(IDC_WOOD_GRID), {{1, inputs_.wood.names}, {2, grades}}, [this](int row, int) {
        std::vector<WoodBlockRow> rows = grid_rows();
        if (row < 1 || std::size_t(row) > rows.size()) return;
        if (wood_row_chosen(inputs_.wood, rows[std::size_t(row - 1)])) show_rows(rows);
    });
    // The reset values must reach the controls before OnLogCheck, which starts by reading the
    // controls back into the members and would otherwise bring the old entries in again.
    update_data(false);
    OnLogCheck();
    return true;
}

// Log and block inputs exclude each other: ticking the box opens the three log fields and closes
// the block fields with their grid, and clearing it does the reverse. If the fields can't be read,
// the enabling stays as it was.
void CO_Wood::OnLogCheck()
{
    if (!update_data(true)) return;
    const bool log = log_ != 0;
    for (int id : {IDC_WOOD_RADIUS, IDC_WOOD_CIRC, IDC_WOOD_RADIAL}) enable(id, log);
    for (int id : {IDC_WOOD_B, IDC_WOOD_D, IDC_WOOD_DIVISIONS, IDC_WOOD_GRID, IDC_WOOD_BLOCKS, IDC_WOOD_DEFINE})
        enable(id, !log);
}

// Skips the heading, so the result holds one entry fewer than the grid has rows, and is empty when
// only the heading is left.
std::vector<WoodBlockRow> CO_Wood::grid_rows() const
{
    const ui::Grid g = grid_view(IDC_WOOD_GRID);
    std::vector<WoodBlockRow> rows;
    for (int r = 1; r < g.rows(); ++r) {
        WoodBlockRow row;
        for (int c = 0; c < 15; ++c) row[std::size_t(c)] = g.text(r, c);
        rows.push_back(row);
    }
    return rows;
}

void CO_Wood::show_rows(const std::vector<WoodBlockRow>& rows)
{
    // The grid's signals stay blocked until the function returns. Without that, each set_text on
    // column 8, 11 or 13 would fire cellChanged, whose handler calls this function again.
    const Muted quiet(lists_);
    const QSignalBlocker block(grid_view(IDC_WOOD_GRID).widget());
    ui::Grid g = grid_view(IDC_WOOD_GRID);
    // One row more than the blocks, for the heading: three blocks make a grid of four rows.
    g.set_size(int(rows.size()) + 1, 15, 1, 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 15; ++c) g.set_text(int(r) + 1, c, rows[r][std::size_t(c)]);
}

// On success the new rows replace the whole grid, including cells edited by hand. On a refusal the
// grid keeps its rows, but in_ is marked as having no defined blocks.
void CO_Wood::OnDefineBlocks()
{
    if (!update_data(true)) return;
    std::vector<WoodBlockRow> rows;
    const std::string message = wood_define_blocks(blocks_, in_.species, in_.grade, inputs_.wood, rows);
    if (!message.empty()) {
        in_.blocks_defined = false;
        say(message);
        return;
    }
    show_rows(rows);
    in_.blocks_defined = true;
}

void CO_Wood::OnApply()
{
    if (!update_data(true)) return;
    in_.section_no = section_no;
    in_.section_kind = section_kind;
    in_.log = log_ != 0;
    in_.rows = grid_rows();
    in_.fibre_part_count = inputs_.spring.fiber_part_count;
    // The result goes into a local first, so a refusal leaves result_ and the shared staging as
    // the last successful apply set them.
    WoodPageResult r;
    const std::string message = wood_page_apply(in_, inputs_.wood, r);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    result_ = r;
    ElementStaging& e = shared_.element;
    e.e = r.values;
    e.ntype = 0;
    e.kei = r.kei;
    e.description = r.description;
    // The analogy defaults shared with the other pages follow section 1 alone; applying another
    // section leaves them unchanged.
    if (section_no == 1) shared_.analogy_defaults = r.analogy;
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

// The test comes before the base class call, so a page that was never applied is held back with a
// message and the base class doesn't run.
bool CO_Wood::on_kill_active()
{
    if (!applied_) {
        say(kWoodNotAppliedMessage);
        return false;
    }
    return ElementPage::on_kill_active();
}

PageRecords CO_Wood::records() const
{
    PageRecords p;
    // Both conditions are needed: result_ is filled only by a successful apply, and even then the
    // result may carry no records. The header is copied in either case, the parameters only when
    // there are records.
    p.has_records = applied_ != 0 && result_.has_records;
    p.header = result_.header;
    if (p.has_records) p.params = result_.params;
    return p;
}

}  // namespace mw::members_ui
