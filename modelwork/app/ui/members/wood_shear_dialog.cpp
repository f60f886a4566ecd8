// modelwork/app/ui/members/wood_shear_dialog.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/wood_shear_dialog.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

#include "modelwork/members/any_models.h"
#include "modelwork/members/shear_model.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// Edits one shear element as a single grid row, for a beam, a column or a nailed panel, and writes
// it to the caller's staging on OK. ShowFor stores the target and on_init fills the lists;
// set_part and set_mode then decide which controls are open. The size, board and nail handlers
// cache the nailing table and the nail values, and the division button computes the constants of
// an own nailing. Choosing a type in the grid combines these into the row's cells, which on_ok
// checks and converts. While lists are refilled, filling_ keeps the change handlers from running.
constexpr const char* kCaption = "VARDO";
// Controls of an own nailing layout, open only while the part is a panel and the mode is own.
constexpr int kOwnIds[10] = {IDC_WS_DIVISION, IDC_WS_KAWA,       IDC_WS_YAMA,        IDC_WS_HI, IDC_WS_LINES,
                             IDC_WS_EDGE_NAILS, IDC_WS_INNER_NAILS, IDC_WS_CHORD_NAILS, IDC_WS_EY, IDC_WS_EX};
// Controls that belong to a panel. set_mode afterwards narrows the size and nailing lists to the
// standard mode.
constexpr int kPanelIds[8] = {IDC_WS_SIZE, IDC_WS_NAILING, IDC_WS_STANDARD, IDC_WS_OWN,
                              IDC_WS_BOARD, IDC_WS_NAIL,   IDC_WS_W,        IDC_WS_H};

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

// Gives null when the control is not a combo box. The callers use the result directly, so the id
// must be that of a combo box.
QComboBox* combo_box(const ui::Dialog& d, int id) { return qobject_cast<QComboBox*>(d.control(id)); }

// Refills a list without firing its change signal. The first empty string ends the list, so
// entries after a gap are dropped. A selection out of range falls back to the first entry, or to
// -1 for an empty list: 5 asked of three entries selects 0.
void fill(QComboBox* box, const std::vector<std::string>& items, int selected)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& s : items) {
        if (s.empty()) break;
        box->addItem(ui::to_q(s));
    }
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : (box->count() > 0 ? 0 : -1));
}

}  // namespace

// ---- Cwood_shear_model_set -----------------------------------------------------

Cwood_shear_model_set::Cwood_shear_model_set() : ui::Dialog(277, "木質パネルの履歴詳細")
{
    static const char* const names[6] = {"α2", "α3", "α4", "α5", "β2", "β3"};
    static const char* const defaults[6] = {"0.2", "0.0667", "0.01", "0.0", "1.25", "1.5"};
    check(IDC_WSM_DETAIL_CHANGE, "変更");
    next_row();
    label("設定データとシステム規定値");
    next_row();
    // The six fields have consecutive ids from IDC_WSM_ALPHA2, in the same order as factors, so k
    // serves as the offset for both. The text beside each field is only a label; the values in use
    // come from factors.
    for (int k = 0; k < 6; ++k) {
        edit(IDC_WSM_ALPHA2 + k, names[k], 10);
        label(defaults[k]);
        next_row();
    }
    ok_cancel();
    on_button(IDC_WSM_DETAIL_CHANGE, [this] {
        const bool on = checked(IDC_WSM_DETAIL_CHANGE) != 0;
        for (int k = 0; k < 6; ++k) enable(IDC_WSM_ALPHA2 + k, on);
    });
}

// Each opening starts locked: the box is cleared and the fields can't be edited until it is
// ticked. The factors themselves are not reset, so earlier entries remain.
bool Cwood_shear_model_set::on_init()
{
    ui::Dialog::on_init();
    set_check(IDC_WSM_DETAIL_CHANGE, 0);
    for (int k = 0; k < 6; ++k) enable(IDC_WSM_ALPHA2 + k, false);
    return true;
}

void Cwood_shear_model_set::exchange(ui::DataExchange& dx)
{
    for (int k = 0; k < 6; ++k) ui::ddx_real(dx, IDC_WSM_ALPHA2 + k, factors[std::size_t(k)]);
}

// ---- CShear_Model_Wood ----------------------------------------------------------

CShear_Model_Wood::CShear_Model_Wood(const WoodShearTables& tables)
    : ui::Dialog(247, "木質3次元せん断弾塑性モデル設定"), tables_(tables)
{
    label("G", IDC_WS_PREFIX_G);
    label("C", IDC_WS_PREFIX_C);
    label("P", IDC_WS_PREFIX_P);
    edit(IDC_WS_CODE, "符号", 8);
    edit(IDC_WS_NUMBER, "No.", 6, true);
    label("符号は必ず入力してください", IDC_WS_CODE_REQUIRED);
    next_row();
    span_next(0);
    begin_group({});
    radio(IDC_WS_BEAM, "はり", true);
    radio(IDC_WS_COLUMN, "柱");
    radio(IDC_WS_PANEL, "パネル");
    edit(IDC_WS_W, "幅", 8);
    edit(IDC_WS_H, "高さ", 8);
    end_group();
    next_row();
    span_next(0);
    begin_group({});
    radio(IDC_WS_STANDARD, "規格", true);
    radio(IDC_WS_OWN, "任意");
    combo(IDC_WS_SIZE, "パネル寸法", {});
    combo(IDC_WS_NAILING, "釘配列", {});
    next_row();
    combo(IDC_WS_BOARD, "パネル種類", {});
    combo(IDC_WS_NAIL, "パネル使用釘", {});
    end_group();
    next_row();
    span_next(0);
    begin_group("釘分割");
    radio(IDC_WS_KAWA, "川型", true);
    radio(IDC_WS_YAMA, "山型");
    radio(IDC_WS_HI, "日型");
    next_row();
    edit(IDC_WS_LINES, "y方向通り数", 6);
    edit(IDC_WS_EDGE_NAILS, "縁の釘本数", 6);
    edit(IDC_WS_INNER_NAILS, "中の釘本数", 6);
    edit(IDC_WS_CHORD_NAILS, "上下の釘本数", 6);
    next_row();
    edit(IDC_WS_EY, "上下の縁距離", 8);
    edit(IDC_WS_EX, "左右の縁距離", 8);
    button(IDC_WS_DIVISION, "分割数決定");
    button(IDC_WS_DETAIL, "パネル履歴詳細");
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_WS_GRID, 2, kShearColumns, 1, 0);
    for (int c = 0; c < kShearColumns; ++c) g.set_text(0, c, kShearHeaders[c]);
    g.set_col_width(0, 230);
    g.set_col_width(1, 90);
    for (int c = 2; c < kShearColumns; ++c) g.set_col_width(c, 62);
    // Comes to 230 + 90 + 806 + 40 = 1166 pixels. The 13 stands for the columns after the first
    // two and must change along with kShearColumns.
    g.widget()->setMinimumWidth(230 + 90 + 62 * 13 + 40);
    g.widget()->setFixedHeight(110);
    lists_.attach(g,
                  {{0, std::vector<std::string>(std::begin(kShearTypeNames), std::end(kShearTypeNames))},
                   {1, std::vector<std::string>(std::begin(kShearDirectionNames), std::end(kShearDirectionNames))}},
                  [this](int row, int col) { OnComboCloseUp(row, col); });
    next_row();
    span_next(0);
    label("!! 履歴モデルは3点折れ点のS字型スリップモデルを選択してください。");
    next_row();
    ok_cancel();
    on_button(IDC_WS_BEAM, [this] { set_part(0); });
    on_button(IDC_WS_COLUMN, [this] { set_part(1); });
    on_button(IDC_WS_PANEL, [this] { set_part(2); });
    on_button(IDC_WS_STANDARD, [this] { set_mode(1); });
    on_button(IDC_WS_OWN, [this] { set_mode(0); });
    // The three pattern buttons have consecutive ids, and k from 0 to 2 becomes NailPattern 1 to
    // 3. The chord nail count is opened only for the second and third pattern, as set_mode also
    // does.
    for (int k = 0; k < 3; ++k)
        on_button(IDC_WS_KAWA + k, [this, k] {
            group_.pattern = NailPattern(k + 1);
            for (int id : {IDC_WS_LINES, IDC_WS_EDGE_NAILS, IDC_WS_INNER_NAILS}) enable(id, true);
            enable(IDC_WS_CHORD_NAILS, k > 0);
        });
    on_button(IDC_WS_DIVISION, [this] { OnDecideDivision(); });
    // Only OK marks the factors as set. Until then the skeleton is computed with the defaults of
    // WoodPanelInput, even if detail_ still holds values from an earlier showing.
    on_button(IDC_WS_DETAIL, [this] {
        if (ui::asker().dialog(detail_) == ui::IDOK) detail_set_ = 1;
    });
    on_change(IDC_WS_SIZE, [this] {
        if (!filling_) OnSizeChange();
    });
    on_change(IDC_WS_BOARD, [this] {
        if (!filling_) OnBoardChange();
    });
    on_change(IDC_WS_NAIL, [this] {
        if (!filling_) OnNailChange();
    });
    on_change(IDC_WS_NAILING, [this] {
        if (!filling_) nailing_ = combo_index(IDC_WS_NAILING);
    });
}

// Only the address of staged is kept, so it must stay alive while the dialog runs. The number
// shown is one past registered: with 4 registered elements the new one is No. 5.
int CShear_Model_Wood::ShowFor(ElementStaging& staged, int registered)
{
    staged_ = &staged;
    registered_ = registered;
    return do_modal();
}

// The four lists are not exchanged here; their handlers keep the chosen indices in members.
void CShear_Model_Wood::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, IDC_WS_NUMBER, number_);
    ui::ddx_text(dx, IDC_WS_CODE, code_);
    ui::ddx_real(dx, IDC_WS_W, group_.w);
    ui::ddx_real(dx, IDC_WS_H, group_.h);
    ui::ddx_int(dx, IDC_WS_LINES, group_.lines);
    ui::ddx_int(dx, IDC_WS_EDGE_NAILS, group_.edge_nails);
    ui::ddx_int(dx, IDC_WS_INNER_NAILS, group_.inner_nails);
    ui::ddx_int(dx, IDC_WS_CHORD_NAILS, group_.chord_nails);
    ui::ddx_real(dx, IDC_WS_EY, group_.ey);
    ui::ddx_real(dx, IDC_WS_EX, group_.ex);
}

// Prepares a new element: the pattern, the factor flag and the grid row are reset, while the code,
// the sizes, the nail counts and the list choices carry over from the last showing.
bool CShear_Model_Wood::on_init()
{
    group_.pattern = NailPattern::Lines;
    detail_set_ = 0;
    number_ = registered_ + 1;
    show_control(IDC_WS_CODE_REQUIRED, false);
    {
        Muted quiet(lists_);
        ui::Grid g = grid_view(IDC_WS_GRID);
        for (int c = 0; c < kShearColumns; ++c) g.set_text(1, c, "");
    }
    filling_ = true;
    fill(combo_box(*this, IDC_WS_SIZE), tables_.panel_sizes, size_);
    fill(combo_box(*this, IDC_WS_BOARD), tables_.panel_types, board_);
    filling_ = false;
    // Saved first because the two calls below refill the dependent lists at entry 0 and overwrite
    // nailing_ and nail_ with it.
    const int nailing = nailing_, nail = nail_;
    OnSizeChange();
    OnBoardChange();
    filling_ = true;
    // An earlier choice returns only if the refilled list is long enough; otherwise the first
    // entry stays.
    if (nailing < combo_box(*this, IDC_WS_NAILING)->count()) set_combo_index(IDC_WS_NAILING, nailing);
    if (nail < combo_box(*this, IDC_WS_NAIL)->count()) set_combo_index(IDC_WS_NAIL, nail);
    filling_ = false;
    nailing_ = combo_index(IDC_WS_NAILING);
    // Must follow the restored selection, since OnBoardChange has just loaded p_ for the first
    // nail in the list.
    OnNailChange();
    set_check(IDC_WS_BEAM, 1);
    set_check(IDC_WS_STANDARD, 1);
    for (int k = 0; k < 3; ++k) set_check(IDC_WS_KAWA + k, 0);
    standard_ = 1;
    set_part(0);
    update_data(false);
    return true;
}

void CShear_Model_Wood::set_part(int part)
{
    part_ = part;
    show_control(IDC_WS_PREFIX_G, part == 0);
    show_control(IDC_WS_PREFIX_C, part == 1);
    show_control(IDC_WS_PREFIX_P, part == 2);
    const bool panel = part == 2;
    for (int id : kPanelIds) enable(id, panel);
    // The own-nailing controls and the detail button are closed for every part first, and set_mode
    // reopens what a panel needs. Calling set_mode earlier would lose its settings.
    for (int id : kOwnIds) enable(id, false);
    enable(IDC_WS_DETAIL, false);
    if (panel) set_mode(standard_);
}

void CShear_Model_Wood::set_mode(int standard)
{
    // The mode is remembered even when the part is no panel, so that set_part can apply it once
    // the panel is chosen.
    standard_ = standard;
    if (part_ != 2) return;
    enable(IDC_WS_SIZE, standard == 1);
    enable(IDC_WS_NAILING, standard == 1);
    for (int id : kOwnIds) enable(id, standard == 0);
    // Overrides the loop above for one field: the Lines pattern takes no chord nail count.
    if (standard == 0) enable(IDC_WS_CHORD_NAILS, group_.pattern != NailPattern::Lines);
    enable(IDC_WS_DETAIL, standard == 1);
}

void CShear_Model_Wood::OnSizeChange()
{
    size_ = combo_index(IDC_WS_SIZE);
    // Cleared before the lookup, so a size without a nailing table leaves null here, and the
    // skeleton calculation then refuses instead of using the table of the previous size.
    nailing_table_ = nullptr;
    const std::string text = size_ >= 0 ? ui::from_q(combo_box(*this, IDC_WS_SIZE)->currentText()).value_or("") : "";
    const char* name = nailing_table_of(text);
    const auto it = name ? tables_.nailing_tables.find(name) : tables_.nailing_tables.end();
    if (it == tables_.nailing_tables.end()) return;
    // Points into the map owned by the caller's tables, which must therefore outlive the dialog
    // and stay unmodified while it runs.
    nailing_table_ = &it->second;
    std::vector<std::string> names;
    // Row 0 is the heading and the names stand in column 1. Stopping at the first short or blank
    // row keeps list entry i equal to table row i + 1, which OnComboCloseUp relies on.
    for (std::size_t r = 1; r < it->second.size(); ++r) {
        if (it->second[r].size() <= 1 || it->second[r][1].empty()) break;
        names.push_back(it->second[r][1]);
    }
    filling_ = true;
    fill(combo_box(*this, IDC_WS_NAILING), names, 0);
    filling_ = false;
    nailing_ = combo_index(IDC_WS_NAILING);
}

void CShear_Model_Wood::OnBoardChange()
{
    board_ = combo_index(IDC_WS_BOARD);
    const std::string text = board_ >= 0 ? ui::from_q(combo_box(*this, IDC_WS_BOARD)->currentText()).value_or("") : "";
    PanelNails nails;
    // A board that isn't recognised leaves both the nail list and p_ as they were.
    if (!panel_board_nails(text, tables_.nails, nails)) return;
    // The board's own values go in first, so that OnNailChange below can replace them with those
    // of the selected nail.
    if (nails.has_values) p_ = nails.values;
    filling_ = true;
    fill(combo_box(*this, IDC_WS_NAIL), nails.names, 0);
    filling_ = false;
    // Called by hand, because fill blocks the list's signal and filling_ holds back the handler.
    OnNailChange();
}

void CShear_Model_Wood::OnNailChange()
{
    nail_ = combo_index(IDC_WS_NAIL);
    // With nothing selected, p_ keeps the values it already has.
    if (nail_ < 0) return;
    wood_nail_values(ui::from_q(combo_box(*this, IDC_WS_NAIL)->currentText()).value_or(""), tables_.nails, p_);
}

void CShear_Model_Wood::OnDecideDivision()
{
    if (!update_data(true)) return;
    const NailGroupResult r = nail_group(group_);
    if (!r.message.empty()) return say(r.message);
    // Reached only when nail_group gives no message, so a refused layout keeps the earlier
    // constants. The standard mode writes to the same ck_, cq_ and cxy_, so for an own layout this
    // step has to be the last to set them before the type is chosen.
    own_ = r;
    ck_ = r.ck;
    cq_ = r.cq;
    cxy_ = r.cxy;
}

// Fills the cells that follow from the chosen type. Types 1 to 4 get blanks and zeros by rule,
// type 5 a fixed pattern, and type 6 the computed panel skeleton. The sizes must be non-zero
// first.
void CShear_Model_Wood::OnComboCloseUp(int row, int col)
{
    if (row != 1 || !update_data(true)) return;
    if (group_.w == 0) return say("!!幅の値を入力してください。");
    if (group_.h == 0) return say("!!高さの値を入力してください。");
    ui::Grid g = grid_view(IDC_WS_GRID);
    const int chosen = shear_type_of(g.text(1, 0));
    // A type cell that isn't recognised gives 0, and the type chosen before stays in force.
    if (chosen != 0) type_ = chosen;
    if (type_ < 1 || type_ > 6) return;
    Muted quiet(lists_);
    if (type_ <= 4) {
        for (int c = 2; c < kShearColumns; ++c) {
            // Cells under neither rule keep what the user typed.
            const ShearCell rule = shear_cell_rule(type_, c);
            if (rule == ShearCell::empty) g.set_text(1, c, "");
            else if (rule == ShearCell::zero) g.set_text(1, c, "0");
        }
        return;
    }
    // Column 11 becomes 0, column 10 is left alone and the others from column 2 on are blanked, to
    // be typed in before OK accepts the row.
    if (type_ == 5) {
        for (int c = 2; c < kShearColumns; ++c)
            if (c != 10) g.set_text(1, c, c == 11 ? "0" : "");
        return;
    }
    // The panel's skeleton: only a choice of the type recomputes it.
    if (col != 0) return;
    if (standard_ == 1) {
        const int index = combo_index(IDC_WS_NAILING);
        if (!nailing_table_ || index < 0 || std::size_t(index + 1) >= nailing_table_->size())
            return say("!! パネルの履歴特性を計算できません。パネル寸法と釘配列を確認して下さい。");
        // The list has no heading but the table does, so entry 2 reads table row 3. Columns 2, 3
        // and 4 give ck, cq and cxy, and a column the row lacks counts as 0.
        const std::vector<std::string>& r = (*nailing_table_)[std::size_t(index + 1)];
        double v[3] = {};
        for (int k = 0; k < 3; ++k)
            if (std::size_t(2 + k) < r.size()) cell_number(r[std::size_t(2 + k)], v[k]);
        ck_ = v[0];
        cq_ = v[1];
        cxy_ = v[2];
    }
    // The board and nail values come from the nail table; where it holds
    // none the skeleton cannot be computed and is typed instead.
    if (std::any_of(p_.begin(), p_.end(), [](double v) { return !(v > 0); }))
        return say(wood_panel_values_missing_text());
    WoodPanelInput in;
    in.w = group_.w;
    in.h = group_.h;
    in.ck = ck_;
    in.cq = cq_;
    in.cxy = cxy_;
    // The indices of p_ don't match the numbers in the names: after p6 the series jumps to p8 and
    // p10, in the order noted at its declaration.
    in.p3 = p_[0];
    in.p4 = p_[1];
    in.p5 = p_[2];
    in.p6 = p_[3];
    in.p8 = p_[4];
    in.p10 = p_[5];
    if (detail_set_) in.factors = detail_.factors;
    WoodPanelSkeleton s;
    if (!wood_panel_skeleton(in, s)) return say("!! パネルの履歴特性を計算できません。板と釘の値を確認して下さい。");
    // The skeleton's cells are indexed by grid column, and the first two are skipped to keep the
    // chosen type and direction.
    for (int c = 2; c < kShearColumns; ++c) g.set_text(1, c, s.cells[std::size_t(c)]);
}

// Checks everything before touching the staging, so a refusal leaves the caller's element as it
// was and the dialog open. The code comes first, with the focus moved to its field.
void CShear_Model_Wood::on_ok()
{
    if (!update_data(true)) return;
    if (code_.empty()) {
        show_control(IDC_WS_CODE_REQUIRED, true);
        if (QWidget* w = control(IDC_WS_CODE)) w->setFocus();
        return;
    }
    static const char* const prefixes[3] = {"G", "C", "P"};
    std::string label;
    // The label is composed here, but a complaint about it is held until the cells and sizes have
    // passed.
    const std::string too_long = compose_element_label(prefixes[part_], code_, label);
    const ui::Grid g = grid_view(IDC_WS_GRID);
    std::array<std::string, kShearColumns> cells;
    for (int c = 0; c < kShearColumns; ++c) {
        cells[std::size_t(c)] = g.text(1, c);
        // No blank is accepted in any column, so cells that OnComboCloseUp emptied must have been
        // typed in.
        if (cells[std::size_t(c)].empty()) return say("!! パラメータが全てセットされていません。再度確認して下さい。");
    }
    if (group_.w == 0) return say("!!幅の値を入力してください。");
    if (group_.h == 0) return say("!!高さの値を入力してください。");
    if (!too_long.empty()) return say(too_long);
    ShearElementValues v;
    const std::string message = wood_shear_cells_to_values(cells, v);
    if (!message.empty()) return say(message);
    // Without a target from ShowFor the dialog still closes with OK and writes nothing.
    if (staged_) {
        staged_->e = v.e;
        staged_->ntype = v.ntype;
        staged_->kei = 0;
        staged_->label = label;
    }
    end(ui::IDOK);
}

}  // namespace mw::members_ui
