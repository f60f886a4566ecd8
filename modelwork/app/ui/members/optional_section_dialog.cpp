// modelwork/app/ui/members/optional_section_dialog.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/optional_section_dialog.h"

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

constexpr const char* kCaption = "VARDO";
// Both tables are indexed by the use part: 0 beam, 1 column, 2 wall, 3 isolator. Their order must
// stay the same, because set_part uses one index for the prefix and the radio button.
constexpr int kPrefixIds[4] = {IDC_OPT_PREFIX_G, IDC_OPT_PREFIX_C, IDC_OPT_PREFIX_W, IDC_OPT_PREFIX_M};
constexpr int kPartIds[4] = {IDC_OPT_BEAM, IDC_OPT_COLUMN, IDC_OPT_WALL, IDC_OPT_ISOLATOR};

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

// Only the section column takes typing.
void lock_cell(const ui::Grid& g, int row, int col)
{
    if (QTableWidgetItem* item = g.widget()->item(row, col)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

}  // namespace

// Builds the controls; the model list is filled later, in on_init. Both models and inputs are held
// by reference and have to outlive the dialog.
COptionalSection::COptionalSection(const AnyModelTable& models, int mate, int rc_wall_chosen, int n_element,
                                   ElementPageInputs& inputs)
    : ui::Dialog(203, "任意型部材モデル作成　Step1/2"), models_(models), inputs_(inputs), mate_(mate),
      rc_wall_(rc_wall_chosen), n_element_(n_element)
{
    // The sheet's pages get their data through inputs, so this makes them look at the same models
    // the list is built from.
    inputs_.models = &models_;
    edit(IDC_OPT_NUMBER, "No.", 6, true);
    label("G", IDC_OPT_PREFIX_G);
    label("C", IDC_OPT_PREFIX_C);
    label("W", IDC_OPT_PREFIX_W);
    label("M", IDC_OPT_PREFIX_M);
    edit(IDC_OPT_LABEL, "符号", 10);
    label("符号は必ず入力して下さい。", IDC_OPT_LABEL_REQUIRED);
    next_row();
    span_next(0);
    begin_group("使用部位選択");
    radio(IDC_OPT_BEAM, "はり", true);
    radio(IDC_OPT_COLUMN, "柱");
    radio(IDC_OPT_WALL, "壁");
    radio(IDC_OPT_ISOLATOR, "免震");
    end_group();
    next_row();
    combo(IDC_OPT_MODEL, "要素モデル番号   No.", {});
    label("(No.51～70)");
    next_row();
    label("任意モデル要素名前");
    span_next(0);
    multiline_edit(IDC_OPT_SET_TITLE, 40, 2);
    control(IDC_OPT_SET_TITLE)->setMaximumHeight(48);
    next_row();
    label("当該要素名前");
    span_next(0);
    multiline_edit(IDC_OPT_MODEL_TITLE, 40, 2);
    control(IDC_OPT_MODEL_TITLE)->setMaximumHeight(48);
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_OPT_GRID, 1, 3, 1, 0);
    g.set_text(0, 0, "任意ﾓﾃﾞﾙ番号");
    g.set_text(0, 1, "任意ﾓﾃﾞﾙ要素名称");
    g.set_text(0, 2, "使用断面番号");
    g.set_col_width(0, 110);
    g.set_col_width(1, 150);
    g.set_col_width(2, 110);
    g.widget()->setMinimumSize(420, 220);
    next_row();
    span_next(0);
    label("* 使用断面番号は「1」より順に、値を設定して下さい。");
    next_row();
    button(ui::IDOK, "次へ");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    // k is captured by value, so each button keeps its own part number after the loop has ended.
    for (int k = 0; k < 4; ++k) on_button(kPartIds[k], [this, k] { set_part(k); });
    on_change(IDC_OPT_MODEL, [this] { OnModelCloseUp(); });
}

COptionalSection::~COptionalSection() = default;

// The inner element kinds of one slot. The stored count is clamped, so a count outside 0 to
// MAX_INTERNAL cannot lead to a read past the fixed array.
std::vector<int> COptionalSection::model_kinds(int index) const
{
    const AnyModelSlot& m = models_.models[std::size_t(index)];
    const int n = std::clamp(m.n, 0, MAX_INTERNAL);
    return std::vector<int>(m.kind.begin(), m.kind.begin() + n);
}

// Keeps part_, the shared use part, the visible prefix letter and the radio button in step. part
// has to be 0 to 3, as it indexes the tables. When a button press led here the radio is already
// checked and is left alone.
void COptionalSection::set_part(int part)
{
    part_ = part;
    shared_.use_part = part;
    for (int k = 0; k < 4; ++k) show_control(kPrefixIds[k], k == part);
    if (has_control(kPartIds[part]) && !checked(kPartIds[part])) set_check(kPartIds[part], 1);
}

// Starts each run with no model chosen and an empty shared state, so nothing from an earlier run
// reaches the pages.
bool COptionalSection::on_init()
{
    ui::Dialog::on_init();
    set_text(IDC_OPT_NUMBER, std::to_string(n_element_ + 1));
    show_control(IDC_OPT_LABEL_REQUIRED, false);
    const bool wall = mate_ == 2 && rc_wall_ == 1;
    // An RC wall leaves only the wall button enabled. Otherwise, for example with mate 2 and
    // rc_wall_ 0, the beam, column and isolator are enabled and the wall is not.
    for (int k = 0; k < 4; ++k) enable(kPartIds[k], wall ? k == 2 : k != 2);
    set_part(wall ? 2 : 0);
    model_index_ = -1;
    listed_.clear();
    shared_ = ElementSheetShared{};
    // The new shared state has lost the use part that set_part wrote above, so it is put back.
    shared_.use_part = part_;
    auto* box = qobject_cast<QComboBox*>(control(IDC_OPT_MODEL));
    {
        // Filling the list must not run OnModelCloseUp for entries the engineer has not picked.
        const QSignalBlocker quiet(box);
        box->clear();
        for (int k = 0; k < MODEL_SLOTS; ++k)
            if (models_.models[std::size_t(k)].defined) {
                // Only defined slots are listed, so entry and slot differ. With slots 0 and 4
                // defined the list shows 51 and 55, and entry 1 leads to slot 4.
                listed_.push_back(k);
                box->addItem(ui::to_q(std::to_string(51 + k)));
            }
        box->setCurrentIndex(-1);
    }
    set_text(IDC_OPT_SET_TITLE, models_.title_1);
    set_text(IDC_OPT_MODEL_TITLE, "");
    grid_view(IDC_OPT_GRID).set_size(1, 3, 1, 0);
    return true;
}

// Shows the chosen model's inner elements, one grid row each. The slot is recorded before the
// model is checked against the part; on_ok repeats that check, because the part can change
// afterwards.
void COptionalSection::OnModelCloseUp()
{
    const int entry = combo_index(IDC_OPT_MODEL);
    if (entry < 0 || entry >= int(listed_.size())) return;
    const int index = listed_[std::size_t(entry)];
    model_index_ = index;
    shared_.any_model_slot = index;
    const std::vector<int> kinds = model_kinds(index);
    const std::string refused = optional_model_message(kinds, mate_, part_);
    if (!refused.empty()) {
        say(refused);
        return;
    }
    const AnyModelSlot& m = models_.models[std::size_t(index)];
    set_text(IDC_OPT_MODEL_TITLE, m.name);
    ui::Grid g = grid_view(IDC_OPT_GRID);
    g.set_size(int(kinds.size()) + 1, 3, 1, 0);
    for (std::size_t r = 0; r < kinds.size(); ++r) {
        const int row = int(r) + 1, kind = kinds[r];
        g.set_text(row, 0, std::to_string(kind));
        // The names are for kinds 1 to 9, stored from index 0; any other kind gets an empty name
        // instead of a read outside the table.
        g.set_text(row, 1, kind >= 1 && kind <= 9 ? kInnerKindNames[kind - 1] : "");
        // Kinds 1 and 7 start with section 1 and the rest stay blank: kinds 1, 4, 7 give "1", "",
        // "1".
        g.set_text(row, 2, kind == 1 || kind == 7 ? "1" : "");
        lock_cell(g, row, 0);
        lock_cell(g, row, 1);
    }
    if (!kinds.empty()) g.widget()->setCurrentCell(1, 2);
}

// Checks the label, the model, the composed name and the section numbers in turn, then runs the
// page sheet. A failure returns without end(), so the dialog stays open with its entries.
// sections_ is emptied first, so it is filled only after a complete success.
void COptionalSection::on_ok()
{
    sections_ = SectionAssignment{};
    label_ = text(IDC_OPT_LABEL);
    if (label_.empty()) {
        show_control(IDC_OPT_LABEL_REQUIRED, true);
        if (QWidget* w = control(IDC_OPT_LABEL)) w->setFocus();
        return;
    }
    if (model_index_ < 0) {
        say("!! 要素モデル番号を選択して下さい。");
        return;
    }
    const std::vector<int> kinds = model_kinds(model_index_);
    // The model must still suit the part chosen after it.
    const std::string refused = optional_model_message(kinds, mate_, part_);
    if (!refused.empty()) {
        say(refused);
        return;
    }
    std::string name;
    const std::string too_long = compose_element_label(kMemberPartPrefix[part_], label_, name);
    if (!too_long.empty()) {
        say(too_long);
        return;
    }
    name_ = name;
    shared_.element.label = name_;
    const ui::Grid g = grid_view(IDC_OPT_GRID);
    std::vector<std::string> cells;
    // Row 0 is the heading, so inner element r is read from row r + 1.
    for (std::size_t r = 0; r < kinds.size(); ++r) cells.push_back(g.text(int(r) + 1, 2));
    SectionAssignment a;
    const std::string message = assign_optional_sections(kinds, cells, part_, a);
    if (!message.empty()) {
        say(message);
        return;
    }
    // The arrays in a have a fixed size; only their first n entries are in use.
    const std::vector<int> section_kinds(a.kinds.begin(), a.kinds.begin() + a.n);
    const std::vector<int> representatives(a.representative.begin(), a.representative.begin() + a.n);
    shared_.use_part = part_;
    shared_.any_model_slot = model_index_;
    // Kept as a member because page_records asks its pages after this dialog has ended. The sheet
    // works on shared_, which is how the element staged by the pages gets back here.
    sheet_ = std::make_unique<CO_Set>(section_kinds, representatives, mate_, shared_, inputs_);
    // An OK from the sheet is not enough: while shared_.incomplete is set, this dialog stays open
    // too.
    if (ui::asker().dialog(*sheet_) != ui::IDOK || shared_.incomplete) return;
    sections_ = a;
    end(ui::IDOK);
}

// Section numbers count from 1 and the result from 0. A section without a page of its own keeps an
// empty PageRecords, so the result has one entry per section whatever the sheet holds.
std::vector<PageRecords> COptionalSection::page_records() const
{
    std::vector<PageRecords> out(std::size_t(sections_.n));
    if (!sheet_) return out;
    for (int s = 1; s <= sections_.n; ++s)
        if (const ElementPage* p = sheet_->page_of_section(s)) out[std::size_t(s - 1)] = p->records();
    return out;
}

int run_optional_section(ui::Asker& asker, ModelStore& s, const AnyModelTable& models, int mate, int rc_wall_chosen,
                         const std::string& material_text, ElementPageInputs& inputs)
{
    COptionalSection d(models, mate, rc_wall_chosen, s.counts.n_element, inputs);
    if (asker.dialog(d) != ui::IDOK) return ui::IDCANCEL;
    // The dialog is read while it still exists, and only after IDOK, when its sections are filled.
    // If the store refuses the element, the caller gets IDCANCEL although the dialog ended with
    // IDOK.
    const std::string refused = add_optional_element(s, d.model_number(), mate, d.part(), material_text, d.name(),
                                                     d.element(), d.sections(), d.page_records());
    if (!refused.empty()) {
        asker.message(refused, kCaption, ui::MB_OK);
        return ui::IDCANCEL;
    }
    return ui::IDOK;
}

}  // namespace mw::members_ui
