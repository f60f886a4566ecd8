// modelwork/app/ui/sections/element_change_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/element_change_dialog.h"

#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/ui/sections/registration_fields.h"
#include "modelwork/app/ui/sections/section_number_dialog.h"
#include "modelwork/sections/section_compaction.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

using namespace registration_fields;


namespace {

const char* const STATUS_TEXT[3] = {"有効", "断面変更", "削除"};
constexpr int ELEMENT_GRID = 1034, END_GRID = 1035;

// Any positive value shows as a section change, so the 2 that close_row_change stores would read
// like the 1 of a queued row. A negative value other than -1 gives an empty text.
std::string status_text(int v) { return v == -1 ? STATUS_TEXT[2] : v == 0 ? STATUS_TEXT[0] : v > 0 ? STATUS_TEXT[1] : ""; }

// Text that is not a number reads as 0, as an empty cell does, so on_ok checks the cells before it
// relies on these two.
float cell_real(const ui::Grid& g, int r, int c) { return std::strtof(g.text(r, c).c_str(), nullptr); }
// Goes through a real number and truncates toward zero: "12.7" gives 12.
int cell_int(const ui::Grid& g, int r, int c) { return static_cast<int>(std::strtod(g.text(r, c).c_str(), nullptr)); }

}  // namespace

// Works on copies of both arrays, so the caller's data stays as it was until the caller takes
// elements() and refs(). ref_count is clamped to the size of refs, which lets ref_range test
// against ref_count_ alone. The section change button stays disabled until set_section_change
// supplies its data.
CDlgDataChg::CDlgDataChg(const std::vector<ElementRecord>& elements, const std::vector<std::int32_t>& refs,
                         int ref_count)
    : ui::Dialog(226, "要素データ変更"), elements_(elements), refs_(refs),
      ref_count_(std::clamp(ref_count, 0, int(refs.size()))), status_(elements.size(), 0)
{
    const int n = int(elements_.size());
    static const char* const element_headers[17] = {
        "要素\r\n番号", "現在の\r\n状態\r\n", "   符号", "モデル", "ヤング係数\r\n(kN/cm2)", "せん断\r\n弾性係数\r\n(kN/cm2)",
        "断面積\r\n(cm2)", "断面極二次\r\nﾓｰﾒﾝﾄ\r\n(cm4)", "y軸断面\r\n二次ﾓｰﾒﾝﾄ\r\n(cm4)", "z軸断面\r\n二次ﾓｰﾒﾝﾄ\r\n(cm4)",
        "y軸回り\r\nせん断断面積\r\n(cm2)", "z軸回り\r\nせん断断面積\r\n(cm2)", "第1ｽﾃｯﾌﾟ重量\r\n(kN)\r\n",
        "第2ｽﾃｯﾌﾟ重量\r\n(kN)", "軸方向耐力\r\n(kN)", "y軸塑性ﾓｰﾒﾝﾄ\r\n(kN･cm)", "z軸塑性ﾓｰﾒﾝﾄ\r\n(kN･cm)"};
    static const char* const end_headers[15] = {
        "要素\r\n番号", "現在の\r\n状態", "               名称", "i 端剛域長さ (cm)", "j 端剛域長さ (cm)", "i 端断面番号",
        "j 端断面番号", "中央断面番号", "断面番号\r\nNo.4", "断面番号\r\nN0.5", "断面番号\r\nN0.6", "断面番号\r\nNo.7",
        "断面番号\r\nNo.8", "断面番号\r\nNo.9", "断面番号\r\nNo.10"};
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    button(3, "断面変更");
    enable(3, false);
    next_row();
    span_next(0);
    begin_page("要素データ");
    span_next(0);
    // Row 0 holds the headers, so grid row r is element number r, at index r - 1 in elements_ and
    // status_.
    ui::Grid eg = grid(ELEMENT_GRID, n + 1, 17);
    end_page();
    begin_page("材端データ");
    span_next(0);
    ui::Grid mg = grid(END_GRID, n + 1, 15);
    end_page();
    eg.set_editable(true);
    mg.set_editable(true);
    for (int c = 0; c < 17; ++c) eg.set_text(0, c, element_headers[c]);
    for (int c = 0; c < 15; ++c) mg.set_text(0, c, end_headers[c]);
    for (ui::Grid* g : {&eg, &mg}) {
        g->widget()->setMinimumSize(760, 320);
        g->widget()->resizeRowToContents(0);
    }
    for (int r = 1; r <= n; ++r) {
        const ElementRecord& e = elements_[std::size_t(r - 1)];
        // A stored mark other than deletion shows, but is not queued.
        status_[std::size_t(r - 1)] = e.state == -1 ? -1 : 0;
        for (ui::Grid* g : {&eg, &mg}) {
            g->set_text(r, 0, std::to_string(r));
            g->set_text(r, 1, status_text(e.state));
        }
        eg.set_text(r, 2, e.name);
        eg.set_text(r, 3, std::to_string(e.m_type));
        for (int k = 0; k < 13; ++k) eg.set_text(r, 4 + k, format_real("%.5f", e.section[k]));
        mg.set_text(r, 2, e.description);
        mg.set_text(r, 3, format_real("%.5f", e.end_values[0]));
        mg.set_text(r, 4, format_real("%.5f", e.end_values[1]));
        // Up to model 50 refs holds three section numbers. Above 50 refs[0] is a 1-based start in
        // refs_ and refs[1] a count: {11, 4} shows positions 10 to 13 in columns 5 to 8.
        if (e.m_type <= 50) {
            for (int k = 0; k < 3; ++k) mg.set_text(r, 5 + k, std::to_string(e.refs[k]));
        } else {
            int start = 0;
            const int count = ref_range(e, start);
            for (int k = 0; k < count; ++k) mg.set_text(r, 5 + k, std::to_string(refs_[std::size_t(start + k)]));
        }
    }
    // The grids are filled before cellChanged is connected below. Connected earlier, the fill
    // would run status_edited and queue each row whose stored mark is positive.
    const std::vector<std::string> statuses(std::begin(STATUS_TEXT), std::end(STATUS_TEXT));
    element_lists_.attach(eg, {{1, statuses}}, {});
    end_lists_.attach(mg, {{1, statuses}}, {});
    // A status typed in either grid shows in the other.
    for (int id : {ELEMENT_GRID, END_GRID})
        QObject::connect(grid_view(id).widget(), &QTableWidget::cellChanged, this, [this, id](int row, int col) {
            if (col == 1 && row >= 1 && row <= int(status_.size())) status_edited(id, row);
        });
}



// Keeps a pointer to the caller's section vector, which must outlive the dialog. It points to the
// vector and not to its records, so define may append to it meanwhile. The changes are copied and
// leave again through changes().
void CDlgDataChg::set_section_change(ui::Asker& asker, const std::vector<FiberSectionRecord>& sections,
                                     int model_sections, const SectionChangeTable& changes, DefineSection define)
{
    asker_ = &asker;
    sections_ = &sections;
    model_sections_ = model_sections;
    changes_ = changes;
    define_ = std::move(define);
    enable(3, true);
    on_button(3, [this] { OnSectionChange(); });
}

// Takes a row out of the queue and shows it as valid in both grids. An old_number of 0 means that
// nothing was replaced: the row returns to 0 and no pair is recorded.
void CDlgDataChg::close_row_change(int row, int old_number, int new_number)
{
    // 2 marks a row whose section was replaced. OnSectionChange looks for 1, so the row is not
    // picked again unless its status is edited.
    status_[std::size_t(row - 1)] = 2;
    // Without the flag each set_text would run status_edited, which would read the valid text and
    // put 0 over the 2.
    syncing_ = true;
    for (int id : {ELEMENT_GRID, END_GRID}) grid_view(id).set_text(row, 1, STATUS_TEXT[0]);
    syncing_ = false;
    if (old_number == 0) {
        status_[std::size_t(row - 1)] = 0;
        return;
    }
    if (RecordSectionChange(changes_, old_number, new_number) != 0)
        asker_->message("!! 断面変更処理数が多くなりました。\n処理を直ちに停止し、要素データ設定処理から抜けてください", "警告",
                        ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// Handles one row per press, the first with status 1. A refused row is closed with old number 0,
// so the next press moves on to the next marked row.
void CDlgDataChg::OnSectionChange()
{
    if (!asker_ || !define_) return;
    constexpr unsigned WARN = ui::MB_OK | ui::MB_ICONEXCLAMATION;
    constexpr const char* NO_SECTION = "!! 選択した要素には特殊断面がありません。\n 再度操作をやり直して下さい。";
    if (elements_.empty()) {
        asker_->message("!! 部材要素が作成されていません。\n先に部材要素を作成して下さい。", "警告", WARN);
        return;
    }
    const auto marked = std::find(status_.begin(), status_.end(), 1);
    if (marked == status_.end()) {
        asker_->message("!! 変更する断面は存在しません。\n先に該当する部材要素を「断面変更」にして下さい。", "注意", WARN);
        return;
    }
    const int r = int(marked - status_.begin()) + 1;
    ui::Grid eg = grid_view(ELEMENT_GRID), mg = grid_view(END_GRID);
    // The model comes from the grid, since the user may have edited it after the dialog opened.
    const int m = cell_int(eg, r, 3);
    if (m < 10) {
        asker_->message(NO_SECTION, "警告", WARN);
        close_row_change(r, 0, 0);
        return;
    }
    if (m > 50) {
        asker_->message("!! Ver.3.2 以下では、任意型要素モデル（特殊モデル）の変更はできません。\n　　　他の方法でデータを変更してください。",
                        "VARDO", ui::MB_OK);
        close_row_change(r, 0, 0);
        return;
    }
    std::vector<int> candidates;
    bool referenced = false;
    // Negative cells hold sections replaced earlier in this dialog: they count as references but
    // cannot be chosen again. With 10 registered sections, cells 4, 4, -12 leave the single
    // candidate 4, while -12 in all three leaves none and gives the message that all are being
    // changed.
    for (int c = 5; c <= 7; ++c) {
        const int v = cell_int(mg, r, c);
        if (v == 0 || v > model_sections_) continue;
        referenced = true;
        if (v > 0 && std::find(candidates.begin(), candidates.end(), v) == candidates.end()) candidates.push_back(v);
    }
    if (!referenced) {
        asker_->message(NO_SECTION, "警告", WARN);
        close_row_change(r, 0, 0);
        return;
    }
    if (candidates.empty()) {
        asker_->message("!! 選択した要素は全て変更中の断面です。\n 登録処理を一端中止し、再度実施してください", "警告", WARN);
        close_row_change(r, 0, 0);
        return;
    }
    Dig_data_chang_num choose(*asker_, candidates);
    const bool confirmed = asker_->dialog(choose) == ui::IDOK;
    // A cancelled choice does not end the change: the first candidate is taken and the row keeps
    // its own values.
    const int s = candidates[std::size_t(confirmed ? std::min(choose.selected(), int(candidates.size()) - 1) : 0)];
    const bool take_over = confirmed && choose.choice() == 0;
    const int kind = s >= 1 && std::size_t(s) <= sections_->size() ? int((*sections_)[std::size_t(s - 1)].values[20]) : 0;
    // define_ fills a copy, with the model and label as the grid shows them. elements_ itself
    // changes only in on_ok.
    ElementRecord e = elements_[std::size_t(r - 1)];
    e.m_type = m;
    put_text(e.name, eg.text(r, 2));
    const int n = define_(kind, e);
    if (n <= 0) return;   // cancelled, or a kind without a dialog: the row stays marked
    mg.set_text(r, 2, e.description);
    eg.set_text(r, 2, e.name);
    // One section may serve several positions, so each cell holding s is replaced. The minus sign
    // marks a staged number: with s 4 and n 12, cells 4, 4, 7 become -12, -12, 7.
    for (int c = 5; c <= 7; ++c)
        if (cell_int(mg, r, c) == s) mg.set_text(r, c, std::to_string(-n));
    // Starts at e03 in column 6, so the two moduli in columns 4 and 5 stay.
    if (take_over)
        for (int k = 2; k < 13; ++k) eg.set_text(r, 4 + k, format_real("%.5f", e.section[k]));
    close_row_change(r, s, n);
}

int CDlgDataChg::ref_range(const ElementRecord& e, int& start) const
{
    start = e.refs[0] - 1;
    // Ten is the number of reference columns, 5 to 14. A range that does not fit the array is
    // dropped whole, not shortened, and start is then not to be used.
    const int count = std::min(e.refs[1], 10);
    if (start < 0 || count <= 0 || start + count > ref_count_) return 0;
    return count;
}

void CDlgDataChg::status_edited(int grid, int row)
{
    // Writing the other grid's cell fires cellChanged again, and the flag stops that second call.
    if (syncing_) return;
    syncing_ = true;
    ui::Grid from = grid_view(grid), to = grid_view(grid == ELEMENT_GRID ? END_GRID : ELEMENT_GRID);
    const std::string t = from.text(row, 1);
    const int v = t == STATUS_TEXT[2] ? -1 : t == STATUS_TEXT[1] ? 1 : 0;
    status_[std::size_t(row - 1)] = v;
    to.set_text(row, 1, status_text(v));
    syncing_ = false;
}

// Checks every numeric cell of both grids before writing anything, so a refused cell leaves
// elements_ and refs_ untouched and the dialog open.
void CDlgDataChg::on_ok()
{
    const ui::Grid eg = grid_view(ELEMENT_GRID), mg = grid_view(END_GRID);
    // A cell of a number that holds other text would be read as 0: it is
    // named and shown instead, and nothing is taken. An empty cell is a
    // value not set.
    struct Columns {
        int grid, page, first, last;
    };
    for (const Columns& k : {Columns{ELEMENT_GRID, 0, 3, 16}, Columns{END_GRID, 1, 3, 14}}) {
        ui::Grid g = grid_view(k.grid);
        for (int r = 1; r <= int(elements_.size()); ++r)
            for (int c = k.first; c <= k.last; ++c) {
                const std::string t = g.text(r, c);
                if (text::trim(t).empty() || ui::parse_real(t)) continue;
                if (auto* tabs = findChild<QTabWidget*>()) tabs->setCurrentIndex(k.page);
                g.widget()->setCurrentCell(r, c);
                g.widget()->setFocus();
                std::string column = g.text(0, c);
                // Headers break their lines with CR and LF; the message needs the column's name on
                // one line.
                std::erase(column, '\r');
                std::replace(column.begin(), column.end(), '\n', ' ');
                (asker_ ? *asker_ : ui::asker())
                    .message("!! 要素番号 " + std::to_string(r) + " の「" + std::string(text::trim(column)) + "」が数値ではありません（" + t +
                                 "）。\n" + ui::message_not_number(),
                             "VARDO", ui::MB_OK);
                return;
            }
    }
    for (int r = 1; r <= int(elements_.size()); ++r) {
        ElementRecord& e = elements_[std::size_t(r - 1)];
        // Only deletion is stored. A row still marked for a section change is saved as 0.
        e.state = eg.text(r, 1) == STATUS_TEXT[2] ? -1 : 0;
        put_text(e.description, mg.text(r, 2));
        put_text(e.name, eg.text(r, 2));
        const int m = cell_int(eg, r, 3);
        // Below model 10 the reference cells are not read back, and the element keeps the refs it
        // had.
        if (m >= 10 && m <= 50)
            for (int k = 0; k < 3; ++k) e.refs[k] = cell_int(mg, r, 5 + k);
        if (m > 50) {
            // The references the row showed when it opened, and only those
            // inside the array.
            int start = 0;
            const int count = ref_range(e, start);
            for (int k = 0; k < count; ++k) refs_[std::size_t(start + k)] = cell_int(mg, r, 5 + k);
        }
        e.m_type = m;
        for (int k = 0; k < 13; ++k) e.section[k] = cell_real(eg, r, 4 + k);
        e.end_values[0] = cell_real(mg, r, 3);
        e.end_values[1] = cell_real(mg, r, 4);
    }
    end(ui::IDOK);
}

}  // namespace mw::secdlg
