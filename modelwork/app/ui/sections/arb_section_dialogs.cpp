// modelwork/app/ui/sections/arb_section_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/arb_section_dialogs.h"

#include <QComboBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "modelwork/sections/arb_section_definitions.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

namespace {

// Two dialogs for sections made of quadrilaterals whose corner coordinates are sums of parameter
// terms. CDig_Set_TokushuD edits the definitions in the store: a section is loaded into fields and
// two grids, changed there, and written back by OnSet. CDig_set_tokudan leaves the store alone and
// lets the user pick a section and give values to its parameters. In both, loading_ is raised
// while code fills the controls, so that the change handlers do not take this for user input. Grid
// rows and record words are matched through Y_TERMS and Z_TERMS, which loading and storing share.
constexpr int PARAM_GRID = 1578, QUAD_GRID = 1678, QUAD_COLUMNS = 18;
constexpr const char* DELETED = "この任意型断面は既に消去されています。再選択をしてください。";

std::string format_int(int v) { return std::to_string(v); }
std::string format_real(const char* format, double v)
{
    // Large enough for any finite float under "%f": at most 39 digits before the point, six after
    // it, the point and a sign.
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
// Cell and field values are truncated to integers.
int whole(const std::string& t) { return static_cast<int>(std::strtod(t.c_str(), nullptr)); }
// Text that does not start with a number gives 0, and an empty cell does too.
float real(const std::string& t) { return std::strtof(t.c_str(), nullptr); }

// The length is bounded by the array, since a title that fills it has no terminating zero.
std::string title_of(const ArbSectionRecord& r) { return std::string(r.text, strnlen(r.text, sizeof r.text)); }

void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// The combo box of the section titles, every section in index order.
void list_titles(ui::Dialog& d, const ModelStore& s, int select)
{
    // The cast gives null when the control is missing or is not a combo box, and the list is then
    // left alone.
    auto* box = qobject_cast<QComboBox*>(d.control(1683));
    if (!box) return;
    box->clear();
    // The smaller of the stored count and the array size, so that a count larger than the array
    // never leads past its end.
    const int n = std::min<int>(s.counts.n_arb_section, int(s.arb_section_array.size()));
    // Deleted sections are listed as well: the position in the box is used as the section index,
    // and leaving one out would shift those after it.
    for (int k = 0; k < n; ++k) box->addItem(ui::to_q(title_of(s.arb_section_array[std::size_t(k)])));
    box->setCurrentIndex(select < n ? select : -1);
}

// A deleted section keeps its place in the array and is marked by -1 in its first word. An index
// outside the array counts as not deleted.
bool deleted(const ModelStore& s, int index)
{
    return index >= 0 && std::size_t(index) < s.arb_section_array.size() &&
           s.arb_section_array[std::size_t(index)].words[0] == -1;
}

// Term (y or z) of one corner: count word, coefficient and number words.
struct Terms { int counts, coefs, numbers, column; };
// Word positions in a quadrilateral's record. For y, words 0 to 3 are the term counts of the four
// corners, 4 to 15 the coefficients and 16 to 27 the parameter numbers, three to a corner; z
// repeats this from 28 to 55. The last value is the first grid column of the group. Corner k = 2,
// term i = 1 of y thus has its coefficient in word 4 + 6 + 1 = 11 and its number in word 23.
constexpr Terms Y_TERMS{0, 4, 16, 4}, Z_TERMS{28, 32, 44, 11};

}  // namespace

// ---------------------------------------------------------- CDig_Set_TokushuD

CDig_Set_TokushuD::CDig_Set_TokushuD(ui::Asker& asker, ModelStore& s)
    : ui::Dialog(382, "特殊断面用パラメータ設定ダイアログ"), asker_(asker), s_(s)
{
    edit(1679, "特殊断面タイトル", 40);
    next_row();
    combo(1683, "断面", {});
    button(1680, "新規・追加");
    button(1682, "設定");
    button(1687, "削除");
    next_row();
    edit(1688, "編集断面番号", 4, true);
    edit(1689, "断面総数", 4, true);
    next_row();
    edit(1684, "断面タイトル", 40);
    next_row();
    edit(1685, "パラメータ個数", 4);
    edit(1686, "四角形要素数", 4);
    next_row();
    span_next(0);
    label("パラメータの最大数は８に制限されています。");
    next_row();
    begin_group("図心");
    edit(1690, "Y軸断面図心", 4);
    edit(1691, "Z軸断面図心", 4);
    next_row();
    span_next(0);
    label("左の図心データとして、内部で図心を計算しない場合、設定のままは0を、原点を移動する場合は、指定する節点を「四角形要素番号*10+節点番号」で設定します。また、図心を計算する場合は-1を設定してください。");
    end_group();
    next_row();
    span_next(0);
    label("四角形要素の設定は、必ず左上の節点から時計回りに設定すること。これ以外の方法で設定した場合、断面二次モーメントなど断面特性が正確に評価できません。\n閉断面を指定する場合は、ねじれ剛性の注意事項を良く理解して下の情報を設定してください。");
    next_row();
    check(1692, "薄肉閉断面のねじれ剛性を使用");
    next_row();
    grid(PARAM_GRID, 1, 2, 1, 1);
    span_next(0);
    grid(QUAD_GRID, 1, QUAD_COLUMNS, 1, 2);
    next_row();
    span_next(0);
    label("注意：四角形の座標を計算する際、y_f数、z_f数は1以上を使用すること。\nつまり、その座標が原点でも、任意の設定バラメータを指定し、係数を0とすることで座標を特定できるようにしてください。");
    next_row();
    button(ui::IDOK, "OK");
    // Called with 0 to write the heading rows, so the grids are not blank before a section is
    // loaded.
    rebuild_parameters(0);
    rebuild_quadrilaterals(0);
    on_button(1680, [this] { OnNew(); });
    on_button(1682, [this] { OnSet(); });
    on_button(1687, [this] { OnDelete(); });
    on_change(1683, [this] {
        if (loading_) return;
        const int k = combo_index(1683);
        if (k < 0) return;
        // Picking a listed section leaves the new mode, so the next OnSet changes that section
        // instead of adding one.
        new_mode_ = false;
        index_ = k;
        if (deleted(s_, k)) {
            asker_.message(DELETED, "VARDO", ui::MB_OK);
            return;
        }
        load(k);
    });
    on_change(1685, [this] {
        if (loading_) return;
        const int count = whole(text(1685));
        if (count > ARB_MAX_PARAMETERS) {
            asker_.message("!! パラメータ数が10を超えています。再入力してください。", "VARDO", ui::MB_OK);
            focus(*this, 1685);
            return;
        }
        // A count of 0, or text that is no number, leaves the present rows and the names in them
        // untouched.
        if (count > 0) rebuild_parameters(count);
    });
    // Leaving the count always starts the corners afresh.
    on_change(1686, [this] {
        const int count = whole(text(1686));
        if (!loading_ && count > 0) rebuild_quadrilaterals(count);
    });
}

// With sections in the store the first is loaded for a change. With none, the dialog starts in new
// mode at index 0, so the first section can be entered and set without pressing the new button.
bool CDig_Set_TokushuD::on_init()
{
    const bool ok = ui::Dialog::on_init();
    index_ = 0;
    if (s_.counts.n_arb_section > 0) {
        new_mode_ = false;
        loading_ = true;
        set_text(1679, s_.arb_title);
        fill_titles();
        loading_ = false;
        load(0);
    } else {
        new_mode_ = true;
        loading_ = true;
        set_text(1688, "1");
        set_text(1689, "0");
        // There is nothing to choose yet; fill_titles enables the box again once a section has
        // been stored.
        enable(1683, false);
        loading_ = false;
    }
    return ok;
}

void CDig_Set_TokushuD::fill_titles()
{
    // The flag is put back to its former value, not to false, because the caller may be in the
    // middle of filling controls itself.
    const bool was = loading_;
    loading_ = true;
    enable(1683, true);
    list_titles(*this, s_, index_);
    loading_ = was;
}

void CDig_Set_TokushuD::rebuild_parameters(int count)
{
    ui::Grid g = grid_view(PARAM_GRID);
    g.set_size(1, 2, 1, 1);   // every cell of the old rows goes
    // One row more than there are parameters, for the headings: 3 parameters give 4 rows, with
    // parameter r in row r.
    g.set_size(std::max(count, 0) + 1, 2, 1, 1);
    g.set_text(0, 0, "番号");
    g.set_text(0, 1, "パラメータ名");
    for (int r = 1; r <= count; ++r) {
        g.set_text(r, 0, format_int(r));
        // The blank is only a filler: OnSet strips trailing blanks, so a name left untouched is
        // stored empty.
        g.set_text(r, 1, " ");
    }
}

void CDig_Set_TokushuD::rebuild_quadrilaterals(int count)
{
    ui::Grid g = grid_view(QUAD_GRID);
    static const char* const heads[QUAD_COLUMNS] = {"四角形", "節点", "nd1", "nd2", "y_f数", "y番号1", "y係数1",
                                                    "y番号2", "y係数2", "y番号3", "y係数3", "z_f数", "z番号1",
                                                    "z係数1", "z番号2", "z係数2", "z番号3", "z係数3"};
    const int n = std::max(count, 0);
    g.set_size(1, QUAD_COLUMNS, 1, 2);   // every cell of the old rows goes
    // Four rows for each quadrilateral, one per corner, below the heading row: 2 quadrilaterals
    // give 9 rows.
    g.set_size(4 * n + 1, QUAD_COLUMNS, 1, 2);
    for (int c = 0; c < QUAD_COLUMNS; ++c) {
        g.set_text(0, c, heads[c]);
        g.set_col_width(c, c < 4 || c == 4 || c == 11 ? 52 : 80);
    }
    for (int q = 0; q < n; ++q)
        for (int k = 1; k <= 4; ++k) {
            // Corner k, counted from 1, of quadrilateral q, counted from 0: the third corner of
            // the second one is in row 4 * 1 + 3 = 7.
            const int r = 4 * q + k;
            g.set_text(r, 0, k == 1 ? format_int(q + 1) : std::string());
            g.set_text(r, 1, format_int(k));
            // nd1 and nd2 belong to the whole quadrilateral, so they stand in its first row only,
            // where load and OnSet look for them.
            g.set_text(r, 2, k == 1 ? "0" : "");
            g.set_text(r, 3, k == 1 ? "0" : "");
            for (int c = 4; c < QUAD_COLUMNS; ++c) {
                // Columns 6, 8 and 10 for y and 13, 15 and 17 for z hold coefficients and start as
                // a real number; the others hold counts or parameter numbers.
                const bool coefficient = (c >= 6 && c <= 10 && c % 2 == 0) || (c >= 13 && c % 2 == 1);
                g.set_text(r, c, coefficient ? format_real("%f", 0.0) : "0");
            }
        }
}

// Fills the form from the stored definition. Each grid is rebuilt to its size before its cells are
// written, since rebuilding wipes them.
void CDig_Set_TokushuD::load(int index)
{
    const ArbSectionDefinition d = arb_section_definition(s_, index);
    loading_ = true;
    set_text(1688, format_int(index + 1));
    set_text(1689, format_int(s_.counts.n_arb_section));
    set_text(1679, s_.arb_title);
    set_text(1684, d.title);
    set_text(1685, format_int(int(d.names.size())));
    set_text(1686, format_int(int(d.quads.size())));
    set_text(1690, format_int(d.y_code));
    set_text(1691, format_int(d.z_code));
    set_check(1692, d.closed ? 1 : 0);
    rebuild_parameters(int(d.names.size()));
    ui::Grid p = grid_view(PARAM_GRID);
    for (std::size_t k = 0; k < d.names.size(); ++k) p.set_text(int(k) + 1, 1, d.names[k]);
    rebuild_quadrilaterals(int(d.quads.size()));
    ui::Grid g = grid_view(QUAD_GRID);
    for (std::size_t q = 0; q < d.quads.size(); ++q) {
        const ArbSectionParamRecord& rec = d.quads[q];
        g.set_text(int(4 * q) + 1, 2, format_int(rec.words[56]));
        g.set_text(int(4 * q) + 1, 3, format_int(rec.words[57]));
        for (int k = 0; k < 4; ++k) {
            const int r = int(4 * q) + k + 1;
            for (const Terms& t : {Y_TERMS, Z_TERMS}) {
                g.set_text(r, t.column, format_int(rec.words[t.counts + k]));
                for (int i = 0; i < 3; ++i) {
                    // The number and coefficient of a term alternate: for y, number columns 5, 7
                    // and 9 with coefficients in 6, 8 and 10; for z, 12, 14 and 16 with 13, 15 and
                    // 17.
                    g.set_text(r, t.column + 1 + 2 * i, format_int(rec.words[t.numbers + 3 * k + i]));
                    g.set_text(r, t.column + 2 + 2 * i, format_real("%f", double(rec.real(t.coefs + 3 * k + i))));
                }
            }
        }
    }
    loading_ = false;
}

// Gets a slot from the store and empties the form for it. What the user then enters reaches the
// store only through OnSet.
void CDig_Set_TokushuD::OnNew()
{
    const int index = open_arb_section_slot(s_);
    if (index < 0) return;   // no room: the dialog stays as it was
    index_ = index;
    new_mode_ = true;
    loading_ = true;
    set_text(1688, format_int(index + 1));
    set_text(1684, std::string(60, ' '));
    for (int id : {1685, 1686, 1690, 1691}) set_text(id, "0");
    set_check(1692, 0);
    rebuild_parameters(0);
    rebuild_quadrilaterals(0);
    loading_ = false;
}

// Reads the form back into a definition, the reverse of load, and stores it under index_. The
// number of rows read follows the two count fields.
void CDig_Set_TokushuD::OnSet()
{
    // A negative number of quadrilaterals is taken as 0; a negative number of parameters simply
    // makes the name loop run no round.
    const int params = whole(text(1685)), quads = std::max(whole(text(1686)), 0);
    if (params > ARB_MAX_PARAMETERS) {
        asker_.message("!! パラメータ数が10を超えています。再入力してください。", "VARDO", ui::MB_OK);
        focus(*this, 1685);
        return;
    }
    ArbSectionDefinition d;
    std::string title = text(1684);
    while (!title.empty() && title.back() == ' ') title.pop_back();
    d.title = title;
    d.y_code = whole(text(1690));
    d.z_code = whole(text(1691));
    d.closed = checked(1692) == 1;
    const ui::Grid p = grid_view(PARAM_GRID);
    for (int k = 1; k <= params; ++k) {
        std::string name = p.text(k, 1);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        d.names.push_back(name);
    }
    const ui::Grid g = grid_view(QUAD_GRID);
    for (int q = 0; q < quads; ++q) {
        ArbSectionParamRecord rec;
        rec.words[56] = whole(g.text(4 * q + 1, 2));
        rec.words[57] = whole(g.text(4 * q + 1, 3));
        for (int k = 0; k < 4; ++k) {
            const int r = 4 * q + k + 1;
            for (const Terms& t : {Y_TERMS, Z_TERMS}) {
                rec.words[t.counts + k] = whole(g.text(r, t.column));
                for (int i = 0; i < 3; ++i) {
                    rec.words[t.numbers + 3 * k + i] = whole(g.text(r, t.column + 1 + 2 * i));
                    rec.set_real(t.coefs + 3 * k + i, real(g.text(r, t.column + 2 + 2 * i)));
                }
            }
        }
        d.quads.push_back(rec);
    }
    const bool was_new = new_mode_;
    // On a failure nothing is announced and new_mode_ stays as it is, so the user can change the
    // input and set it again.
    if (store_arb_section(s_, index_, was_new, text(1679), d) != 0) return;
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  was_new ? "!! 断面番号「%d」の新規・追加データを再設定しました。。" : "!! 断面番号「%d」の変更データを再設定しました。。",
                  index_ + 1);
    asker_.message(buf, ui::app_title(), ui::MB_OK);
    new_mode_ = false;
    loading_ = true;
    set_text(1689, format_int(s_.counts.n_arb_section));
    loading_ = false;
    // The title may have changed or a section been added, so the list is made anew with index_
    // selected.
    fill_titles();
}

// Marks the record and does not remove it, so the indexes of the other sections stay valid. The
// form and the list are not refreshed.
void CDig_Set_TokushuD::OnDelete()
{
    if (index_ >= 0 && std::size_t(index_) < s_.arb_section_array.size())
        s_.arb_section_array[std::size_t(index_)].words[0] = -1;
}

// Closing stores nothing: input not yet passed through OnSet is dropped.
void CDig_Set_TokushuD::on_ok() { end(ui::IDOK); }

// ---------------------------------------------------------- CDig_set_tokudan

CDig_set_tokudan::CDig_set_tokudan(ui::Asker& asker, const ModelStore& s, const ArbSectionChoice& choice)
    : ui::Dialog(383, "特殊断面設定ダイアログ"), asker_(asker), s_(s), choice_(choice)
{
    edit(1679, "特殊断面タイトル", 40, true);
    next_row();
    combo(1683, "断面", {});
    edit(1001, "選択断面番号", 4, true);
    next_row();
    edit(1684, "断面タイトル", 40, true);
    next_row();
    edit(1685, "パラメータ個数", 4, true);
    edit(1686, "四角形要素数", 4, true);
    next_row();
    span_next(0);
    label("パラメータの値は全てcmで設定してください。");
    next_row();
    span_next(0);
    grid(PARAM_GRID, 1, 3, 1, 2);
    next_row();
    label("せん断変形の係数κ：");
    edit(1659, "y軸", 6);
    edit(1660, "z軸", 6);
    next_row();
    ok_cancel();
    set_text(1001, "1");
    // The exchange ties the two shear factors to choice_; on_ok runs it with true to read the
    // fields.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1659, choice_.kappa_y);
        ui::ddx_real(dx, 1660, choice_.kappa_z);
    });
    on_change(1683, [this] {
        if (loading_) return;
        const int k = combo_index(1683);
        if (k < 0) return;
        if (deleted(s_, k)) {
            asker_.message(DELETED, "VARDO", ui::MB_OK);
            return;
        }
        // Reached only for a section that still exists; after a deleted one was picked, shown_ and
        // the parameter grid keep the section shown before.
        show_section(k);
    });
}

bool CDig_set_tokudan::on_init()
{
    const bool ok = ui::Dialog::on_init();
    if (s_.counts.n_arb_section > 0) {
        loading_ = true;
        set_text(1679, s_.arb_title);
        list_titles(*this, s_, 0);
        loading_ = false;
        show_section(0);
    }
    return ok;
}

// Remembers the index for on_ok and lists the section's parameters with their values reset, so
// values typed for another section are not carried over.
void CDig_set_tokudan::show_section(int index)
{
    shown_ = index;
    const ArbSectionDefinition d = arb_section_definition(s_, index);
    set_text(1001, format_int(index + 1));
    set_text(1684, d.title);
    set_text(1685, format_int(int(d.names.size())));
    set_text(1686, format_int(int(d.quads.size())));
    ui::Grid g = grid_view(PARAM_GRID);
    g.set_size(int(d.names.size()) + 1, 3, 1, 2);
    g.set_text(0, 0, "番号");
    g.set_text(0, 1, "パラメータ名");
    g.set_text(0, 2, "値");
    for (std::size_t k = 0; k < d.names.size(); ++k) {
        g.set_text(int(k) + 1, 0, format_int(int(k) + 1));
        g.set_text(int(k) + 1, 1, d.names[k]);
        // The starting 0.00 is refused by on_ok, so each parameter has to be given a value.
        g.set_text(int(k) + 1, 2, format_real("%.2f", 0.0));
    }
}

void CDig_set_tokudan::on_ok()
{
    if (!update_data(true)) return;
    const ui::Grid g = grid_view(PARAM_GRID);
    // Limited to the size of the values array; the heading row is not counted.
    const int count = std::min(std::max(g.rows() - 1, 0), 10);
    std::array<float, 10> values{};
    for (int r = 1; r <= count; ++r) {
        values[std::size_t(r - 1)] = real(g.text(r, 2));
        // Written as a negated comparison so that NaN is refused too, along with zero, negative
        // numbers and text that is no number.
        if (!(values[std::size_t(r - 1)] > 0)) {
            asker_.message("!! パラメータに値が設定されていません。\n入力してください。", "VARDO", ui::MB_OK);
            focus(*this, PARAM_GRID);
            return;
        }
    }
    // Index and values are taken over together and only after every value has passed, so a refused
    // input leaves the earlier pair in place.
    choice_.index = shown_;
    choice_.values = values;
    end(ui::IDOK);
}

// The dialog works on the store by reference, so the changes are already there when it closes and
// its result is not needed.
void run_arb_section_definitions(ui::Asker& asker, ModelStore& s)
{
    CDig_Set_TokushuD d(asker, s);
    asker.dialog(d);
}

}  // namespace mw::secdlg
