// modelwork/app/ui/sections/wood_section_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/wood_section_dialog.h"

#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "modelwork/sections/wood_sections.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

// Turns a timber section typed by the user into records for the model, in two dialogs. CDlgWood
// keeps its fields and block rows in state_: OnDecideBlocks creates the rows, OnBlockEdited copies
// grid edits back into them, and on_ok checks the input and fills staging_ with the element and,
// for some models, the section header. CDlgWood_Next works on copies of both, so it is constructed
// after the first dialog's OK; it derives each block's values and its on_ok adds one parameter
// record per block. In both dialogs filling_ marks grid writes made by the code itself.
constexpr int BLOCK_GRID = 1344, VALUE_GRID = 1336;
enum { SPECIES_COL = 1, GRADE_COL = 2, MODULUS_COL = 3, LAMINAE_COL = 4 };

// Zeroes the whole field first, so no bytes of an earlier, longer text stay behind, and limits the
// cut to N - 1 bytes to leave room for the terminator.
template <std::size_t N>
void put_text(char (&field)[N], const std::string& s)
{
    std::memset(field, 0, N);
    const std::size_t n = text::cut_length(s, std::min(s.size(), N - 1));
    std::memcpy(field, s.data(), n);
}

// The format must take exactly one double; a result longer than 47 characters is truncated by
// snprintf.
std::string format(const char* f, double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// Text that does not start with a number reads as 0, and reading stops at the first character that
// does not fit: "12a" gives 12.
double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Keeps the catalogue's order, because species are addressed by their position, counted from 1.
std::vector<WoodSpeciesRow> species_rows(const MaterialCatalogue& c)
{
    std::vector<WoodSpeciesRow> out;
    for (const WoodSpecies& w : c.wood) out.push_back(w.row);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- CDlgWood

CDlgWood::CDlgWood(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
                   const WoodDialogState& state, int model, int number, int section_count)
    : ui::Dialog(194, "木材の材料・断面設定"), asker_(asker), catalogue_(catalogue), material_(material), state_(state),
      model_(model), section_count_(section_count)
{
    edit(1325, "No.", 6, true);
    label("G", 1332);
    label("C", 1333);
    edit(1330, "符号", 8);
    next_row();
    span_next(0);
    label("符号は必ず入力してください", 1331);
    next_row();
    begin_group("使用部位選択");
    radio(1326, "はり", true);
    radio(1327, "柱");
    end_group();
    next_row();
    begin_group("断面寸法");
    edit(1328, "幅", 8);
    edit(1329, "せい", 8);
    end_group();
    next_row();
    edit(1334, "分割数　幅", 6);
    edit(1347, "断面内ブロック数", 6);
    button(1337, "ブロック数決定");
    next_row();
    span_next(0);
    ui::Grid g = grid(BLOCK_GRID, 1, 5);
    next_row();
    span_next(0);
    label("断面内ブロック数とは、断面内で木種や等級が異なるブロックの数であり、ブロック分割数とは、ブロック内のラミナ数を表します。");
    next_row();
    span_next(0);
    label("幅分割数を「1」にするとエラーとなるため、「4」以上を設定してください。");
    next_row();
    ok_cancel();
    const char* const headers[5] = {"", "木種", "等級", "ヤング係数", "ブロック分割数"};
    for (int c = 0; c < 5; ++c) g.set_text(0, c, headers[c]);
    g.widget()->setMinimumSize(460, 180);
    // QTableWidget emits cellChanged for writes by the program too. Without the filling_ test,
    // fill_grid's row title would call OnBlockEdited while the other cells are still empty, and
    // the blanks would overwrite the row in state_. Row 0 holds the headers.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!filling_ && row >= 1) OnBlockEdited(row, col);
    });
    // Species and grade are chosen from their lists; the grade list is
    // the column's, narrowed to the grades of the species chosen last.
    std::vector<std::string> species;
    for (const WoodSpecies& w : catalogue_.wood) species.push_back(w.name);
    lists_.attach(g, {{SPECIES_COL, species}, {GRADE_COL, wood_grades_of(0)}}, {});
    set_text(1325, std::to_string(number));
    show_control(1331, false);
    // Shows the letter that goes with the use, "G" for 0 and "C" for 1; on_ok puts the same letter
    // before the label.
    auto use = [this](int u) {
        state_.use = u;
        show_control(1332, u == 0);
        show_control(1333, u == 1);
    };
    on_button(1326, [use] { use(0); });
    on_button(1327, [use] { use(1); });
    on_button(1337, [this] { OnDecideBlocks(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1330, state_.label);
        ui::ddx_radio(dx, 1326, state_.use);
        ui::ddx_real(dx, 1328, state_.b);
        ui::ddx_real(dx, 1329, state_.d);
        ui::ddx_int(dx, 1334, state_.width_divisions);
        ui::ddx_int(dx, 1347, state_.blocks);
    });
    // The dialog opens on the first radio whatever use the passed state held. The value is set
    // before update_data(false) so that the radio shows it, and use(0) then brings the letter into
    // line.
    state_.use = 0;
    update_data(false);
    use(0);
    // A state whose blocks were decided earlier gets its rows back, edits included; otherwise the
    // grid keeps only its header row until the blocks are decided.
    if (state_.decided) fill_grid();
}

// Writes state_.rows to the grid; grid row r shows rows[r - 1], since row 0 is the header.
void CDlgWood::fill_grid()
{
    filling_ = true;
    ui::Grid g = grid_view(BLOCK_GRID);
    g.set_size(int(state_.rows.size()) + 1, 5);
    g.set_editable(true);
    for (int r = 1; r <= int(state_.rows.size()); ++r) {
        const WoodDialogState::Block& b = state_.rows[std::size_t(r - 1)];
        char title[16];
        std::snprintf(title, sizeof title, "%d枚目", r);
        g.set_text(r, 0, title);
        g.set_text(r, SPECIES_COL, b.species);
        g.set_text(r, GRADE_COL, b.grade);
        g.set_text(r, MODULUS_COL, std::to_string(b.modulus));
        g.set_text(r, LAMINAE_COL, std::to_string(b.laminae));
    }
    filling_ = false;
}

// Replaces all rows by equal ones made from the chosen material, so edits made in the grid before
// are lost. A bad count or an unknown species clears decided, which makes on_ok refuse until the
// button is pressed again with success.
void CDlgWood::OnDecideBlocks()
{
    if (!update_data(true)) return;
    if (state_.blocks <= 0 || state_.blocks > MAX_WOOD_BLOCKS) {
        asker_.message(state_.blocks <= 0 ? " !! 断面内ブロック数設定領域に1以上をセットしてください"
                                          : " !! 断面内ブロック数が制限（50）を超えています。変更してください。",
                       "VARDO", ui::MB_OK);
        state_.decided = false;
        return;
    }
    // The material's species and grade; its grade list of a species from
    // 20 on starts at "1級", so that its first entry is grade 1.
    const int species = material_.wood_species + 1;
    // The clamp keeps the index inside the three grade names: for a species from 20 on, wood_grade
    // 2 gives 3 and is held at 2, "2級".
    const int grade = std::clamp(material_.wood_grade + (species >= 20 ? 1 : 0), 0, 2);
    WoodBlockValues v;
    if (!wood_block_values(species_rows(catalogue_), species, grade, v)) {
        asker_.message(" !! 木種が木質データにありません。使用材料の設定で木種を選択してください。", "VARDO", ui::MB_OK);
        state_.decided = false;
        return;
    }
    static const char* const grades[3] = {"特級", "1級", "2級"};
    // Each block starts with one lamina, so three blocks make a section of three laminae until the
    // counts are edited.
    state_.rows.assign(std::size_t(state_.blocks),
                       {catalogue_.wood[std::size_t(species - 1)].name, grades[grade], v.modulus, 1, v.first, v.second});
    state_.decided = true;
    fill_grid();
}

// Reads the whole row back into state_, whichever cell changed. A new species or grade then
// replaces the modulus and both strengths, so a modulus typed by hand lasts only until the next
// such choice.
void CDlgWood::OnBlockEdited(int row, int col)
{
    if (row < 1 || row > int(state_.rows.size())) return;
    ui::Grid g = grid_view(BLOCK_GRID);
    WoodDialogState::Block& b = state_.rows[std::size_t(row - 1)];
    b.species = g.text(row, SPECIES_COL);
    b.grade = g.text(row, GRADE_COL);
    b.modulus = static_cast<int>(number(g.text(row, MODULUS_COL)));
    b.laminae = static_cast<int>(number(g.text(row, LAMINAE_COL)));
    // A typed modulus or lamina count ends here; pt and pc stay those of the species and grade.
    if (col != SPECIES_COL && col != GRADE_COL) return;
    if (const int species = wood_species_number(b.species); species >= 1 && species <= 34)
        lists_.set_list(GRADE_COL, wood_grades_of(species));
    // A species the table does not hold keeps the row's values.
    WoodBlockValues v;
    if (!wood_block_values(species_rows(catalogue_), wood_species_number(b.species), wood_grade_number(b.grade), v)) return;
    // Only the modulus has a column in this grid; pt and pc travel in state_ to CDlgWood_Next,
    // which shows them as Pt_1 and Pc_1.
    b.modulus = v.modulus;
    b.pt = v.first;
    b.pc = v.second;
    filling_ = true;
    g.set_text(row, MODULUS_COL, std::to_string(v.modulus));
    filling_ = false;
}

// Reports the first refusal found and stays open; staging_ is filled only after all checks have
// passed.
void CDlgWood::on_ok()
{
    if (!update_data(true)) return;
    const char* refusal = nullptr;
    // Written as a negated comparison so that a NaN is refused as well as zero and negative sizes.
    if (!(state_.b > 0)) refusal = " !! 断面幅をセットしてください";
    else if (!(state_.d > 0)) refusal = " !! 断面せいをセットしてください";
    else if (state_.width_divisions <= 1) refusal = " !! 断面幅の分割数を2以上にセットしてください";
    else if (state_.label.empty()) refusal = " !! 符号をセットしてください";
    else if (!state_.decided || state_.rows.empty()) refusal = " !! 断面内ブロック内断面特性をセットしてください";
    // The blocks come from the decided rows, not from the count field: a count changed without
    // pressing the button again has no effect here.
    std::vector<WoodBlock> blocks;
    for (const WoodDialogState::Block& b : state_.rows) blocks.push_back({float(b.modulus), b.laminae});
    WoodSectionValues v;
    // A block without laminae would leave the laminae no thickness.
    if (!refusal && !wood_section_values(state_.b, state_.d, blocks, v))
        refusal = " !! ブロック分割数を1以上にセットしてください";
    if (refusal) {
        asker_.message(refusal, "VARDO", ui::MB_OK);
        return;
    }
    // Starts from an empty staging so that nothing of an earlier OK remains.
    staging_ = WoodStaging{};
    ElementRecord& e = staging_.element;
    // Cut to 7 bytes because the use letter is put in front, which makes a name of at most 8
    // bytes.
    const std::string label = state_.label.substr(0, text::cut_length(state_.label, std::min<std::size_t>(state_.label.size(), 7)));
    put_text(e.name, (state_.use == 1 ? "C" : "G") + label);
    // A width of 120 and a depth of 300 give "□-120X300".
    put_text(e.description, format("□-%g", state_.b) + format("X%g", state_.d));
    e.shape_form = 4;
    const int m = model_;
    const bool beam = m == 1 || m == 11 || m == 12 || m == 21 || m == 22 || m == 31 || m == 32;
    // Number of references to the special section: 2 for models 11, 21 and 31, 3 for 12, 22 and
    // 32, and none for model 1, which still gets the section values below.
    const int sections = m == 11 || m == 21 || m == 31 ? 2 : m == 12 || m == 22 || m == 32 ? 3 : 0;
    if (beam) {
        // Points to the section about to be registered, one past the present count, with a minus
        // sign: with 4 sections registered the reference is -5.
        for (int k = 0; k < sections; ++k) e.refs[k] = -(section_count_ + 1);
        const float values[13] = {v.e01, v.e02, v.area, v.torsion, v.iy, v.iz, v.shear, v.shear, 0, 0, 0, 0, 0};
        std::copy(values, values + 13, e.section);
    }
    staging_.has_section = section_type_class(m) != 0;
    if (staging_.has_section) {
        // Laminae of all blocks together: blocks of 3 and 5 laminae with 4 width divisions give
        // h[4] = 8 and h[0] = 32. Slots 18 and 19 are left to CDlgWood_Next::on_ok.
        int laminae = 0;
        for (const WoodBlock& b : blocks) laminae += b.laminae;
        float* h = staging_.header.values;
        h[0] = float(state_.width_divisions * laminae);
        h[1] = 4;
        h[2] = 16;
        h[3] = float(state_.width_divisions);
        h[4] = float(laminae);
        h[5] = float(blocks.size());
        h[6] = state_.b;
        h[7] = state_.d;
        h[20] = 4;
    }
    end(ui::IDOK);
}

// ---------------------------------------------------------------- CDlgWood_Next

namespace {

// The order matters: header c stands over grid column c + 1, and on_ok stores that column in p[11
// + c].
const char* const VALUE_HEADERS[10] = {"Et_1", "Et_2", "Et_3", "Ec_1", "Ec_2", "Ec_3", "Pt_1", "Pt_2", "Pc_1", "Pc_2"};

}  // namespace

// Fills the grid with values derived from each block's modulus and strengths; on_ok parses these
// texts, so the decimals shown are the ones recorded.
CDlgWood_Next::CDlgWood_Next(const WoodDialogState& state, const WoodStaging& first, int param_count, int part_count)
    : ui::Dialog(245, "木造の材料・断面設定　2/2"), staging_(first), state_(state), param_count_(param_count),
      part_count_(part_count)
{
    span_next(0);
    const int n = int(state_.rows.size());
    ui::Grid g = grid(VALUE_GRID, n + 1, 11);
    next_row();
    ok_cancel();
    g.widget()->setMinimumSize(780, 200);
    for (int c = 0; c <= 10; ++c) g.set_col_width(c, 66);
    g.set_editable(true);
    filling_ = true;
    for (int c = 0; c < 10; ++c) g.set_text(0, c + 1, VALUE_HEADERS[c]);
    for (int r = 1; r <= n; ++r) {
        const WoodDialogState::Block& b = state_.rows[std::size_t(r - 1)];
        // A modulus of 1000 gives Et 1000.0, 700 and 0.10, and Ec 1000.0, 400 and 10.00.
        const double e = b.modulus;
        char title[16];
        std::snprintf(title, sizeof title, "%d枚目", r);
        g.set_text(r, 0, title);
        g.set_text(r, 1, format("%.1f", e));
        g.set_text(r, 2, format("%.f", 0.7 * e));
        g.set_text(r, 3, format("%.2f", e / 10000));
        g.set_text(r, 4, format("%.1f", e));
        g.set_text(r, 5, format("%.f", 0.4 * e));
        g.set_text(r, 6, format("%.2f", e / 100));
        g.set_text(r, 7, format("%.2f", b.pt));
        g.set_text(r, 8, format("%.2f", 1.5 * b.pt));
        g.set_text(r, 9, format("%.2f", b.pc));
        g.set_text(r, 10, format("%.2f", 1.5 * b.pc));
    }
    filling_ = false;
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!filling_ && row >= 1) OnValueEdited(row, col);
    });
}

// Columns 1, 4, 7 and 9 lead, and a change there overwrites the columns derived from them, even
// ones typed by hand: 2 in Pt_1 sets Pt_2 to 3.00. A change in a derived column stays as typed and
// moves nothing else.
void CDlgWood_Next::OnValueEdited(int row, int col)
{
    ui::Grid g = grid_view(VALUE_GRID);
    const double v = number(g.text(row, col));
    filling_ = true;
    switch (col) {
    case 1:
        g.set_text(row, 2, format("%.2f", 0.7 * v));
        g.set_text(row, 3, format("%.2f", v / 10000));
        break;
    case 4:
        g.set_text(row, 5, format("%.2f", 0.4 * v));
        g.set_text(row, 6, format("%.2f", v / 100));
        break;
    case 7: g.set_text(row, 8, format("%.2f", 1.5 * v)); break;
    case 9: g.set_text(row, 10, format("%.2f", 1.5 * v)); break;
    default: break;
    }
    filling_ = false;
}

void CDlgWood_Next::on_ok()
{
    const ui::Grid g = grid_view(VALUE_GRID);
    float* h = staging_.header.values;
    // The counts are those before this section is added: with 12 parameter records registered,
    // h[18] becomes 13, the first of the new ones.
    h[18] = float(param_count_ + 1);
    h[19] = float(part_count_);
    const float nw = h[3], laminae = h[4];
    staging_.params.assign(state_.rows.size(), SectionParamRecord{});
    for (std::size_t i = 0; i < state_.rows.size(); ++i) {
        float* p = staging_.params[i].values;
        p[0] = h[0];
        p[1] = 4;
        p[2] = 16;
        p[3] = nw;
        p[4] = laminae;
        p[6] = state_.b;
        p[7] = state_.d;
        // The block's own laminae, whereas p[4] holds the total of the section.
        p[9] = float(state_.rows[i].laminae);
        for (int c = 0; c < 10; ++c) p[11 + c] = float(number(g.text(int(i) + 1, c + 1)));
        p[21] = staging_.element.section[1];
        // Area of one cell, a lamina cut by the width divisions: 12 wide in 4 and 30 deep in 10
        // gives 3 x 3 = 9. A zero count gives 0 instead of a division by zero.
        p[22] = p[23] = nw > 0 && laminae > 0 ? (state_.b / nw) * (state_.d / laminae) : 0.0f;
    }
    end(ui::IDOK);
}

}  // namespace mw::secdlg
