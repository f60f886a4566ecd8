// modelwork/app/ui/sections/member_replacement_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/member_replacement_dialog.h"

#include <QComboBox>

#include <algorithm>
#include <cstring>
#include <vector>

#include "modelwork/sections/member_replacement.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

namespace {

// Replaces one element number by another across the members of a model, in two passes.
// run_member_replacement opens rep_member, which restores the caller's filters and refills the
// storey and line lists as the filters change. OnStart checks the two elements, calls
// REPLACE_MEMBER_ELEMENTS to count, shows the count in Crep_member_yes and repeats the call to
// change the store once that report is confirmed. The store and the ReplacementChoice are held by
// reference, so edits land in the model at once and the filters are still there at the next run.
// List rows count from 0, while element, storey and line numbers count from 1.
constexpr int OLD_LIST = 1452, NEW_LIST = 1453, RESULT = 1454, START = 1455, STOREY_LIST = 1459, LINE_LIST = 1463;
constexpr int KIND_RADIO = 1440, STOREY_RADIO = 1447, LINE_RADIO = 1460;

// The radios use the first seven texts. The blank last one catches too large a kind: Prepare
// clamps 12 to 8 and shows nothing.
const char* const KIND_TEXT[9] = {"全て", "X方向はり", "Y方向はり", "柱", "ブレース", "せん断部材", "免震部材", "床置換部材", ""};

// The fields have a fixed width and may lack a terminator when full, so strnlen stops at n: a
// label of four characters in a four-byte field is read without running on. The result is a copy,
// independent of the record.
std::string trimmed(const char* field, std::size_t n) { return std::string(text::trim(std::string_view(field, strnlen(field, n)))); }

// Refilling drops the previous selection and picks the first row, or none for an empty list. A
// caller that wants another row must set it afterwards.
void fill(ui::Dialog& d, int id, const std::vector<std::string>& items)
{
    if (auto* c = qobject_cast<QComboBox*>(d.control(id))) {
        c->clear();
        for (const std::string& item : items) c->addItem(ui::to_q(item));
        c->setCurrentIndex(items.empty() ? -1 : 0);
    }
}

std::vector<std::string> storey_labels(const ModelStore& s, bool floors)
{
    // The count and the label field change together: floors use n_level and level_label, storeys
    // n_storey and storey_label. The clamp keeps the loop inside the table, so a count of 5 over 3
    // records gives 3 rows.
    const int n = std::clamp(floors ? s.counts.n_level : s.counts.n_storey, 0, int(s.storey_table.size()));
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        const StoreyRecord& r = s.storey_table[std::size_t(k)];
        out.push_back(floors ? trimmed(r.level_label, 4) : trimmed(r.storey_label, 4));
    }
    return out;
}

std::vector<std::string> line_labels(const ModelStore& s, bool x)
{
    const std::vector<GridLineRecord>& t = x ? s.grid_x_lines : s.grid_y_lines;
    // Clamped like the storeys, so a negative count gives an empty list and a large one stops at
    // the end of the table.
    const int n = std::clamp(x ? s.counts.n_x_line : s.counts.n_y_line, 0, int(t.size()));
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) out.push_back(trimmed(t[std::size_t(k)].label, 4));
    return out;
}

std::string label_at(const std::vector<std::string>& rows, int k)
{
    // A number of 0 reaches this as row -1 and gives an empty text instead of an access outside
    // the list.
    return k >= 0 && std::size_t(k) < rows.size() ? rows[std::size_t(k)] : std::string();
}

}  // namespace

// ---------------------------------------------------------------- Crep_member_yes

Crep_member_yes::Crep_member_yes() : ui::Dialog(276, "部材の要素番号集団取替えレポート")
{
    edit(1456, "変更部材数", 8, true);
    next_row();
    label("");
    label("要素符号");
    label("要素名称");
    next_row();
    label("変更前");
    edit(1466, "", 10, true);
    edit(1467, "", 26, true);
    next_row();
    label("変更後");
    edit(1468, "", 10, true);
    edit(1469, "", 26, true);
    next_row();
    edit(1474, "部材種別選択", 12, true);
    next_row();
    edit(1470, "階指定", 12, true);
    edit(1472, "", 8, true);
    next_row();
    edit(1471, "通り指定", 12, true);
    edit(1473, "", 8, true);
    next_row();
    button(ui::IDOK, "処理開始");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

void Crep_member_yes::Prepare(const ModelStore& s, int old_element, int new_element, int count, int kind,
                              int storey_mode, int storey, int line_mode, int line, int floor_list)
{
    // Cleared first because several fields below are written only under a condition; an element
    // out of range or an unused filter then shows as blank.
    for (int id : {1466, 1467, 1468, 1469, 1474, 1470, 1472, 1471, 1473}) set_text(id, "");
    set_text(1456, std::to_string(count));
    auto element = [&](int number, int label_id, int name_id) {
        // Element numbers start at 1, so number 3 reads element_array[2]. The smaller of the count
        // and the array size is the limit.
        if (number < 1 || number > std::min(s.counts.n_element, int(s.element_array.size()))) return;
        const ElementRecord& e = s.element_array[std::size_t(number - 1)];
        set_text(label_id, e.name);
        set_text(name_id, e.description);
    };
    element(old_element, 1466, 1467);
    element(new_element, 1468, 1469);
    set_text(1474, KIND_TEXT[std::clamp(kind, 0, 8)]);
    set_text(1470, storey_mode == 1 ? "階指定" : "全階");
    // floor_list must match the list the user picked from, since the same row can carry a floor
    // label in one and a storey label in the other.
    if (storey_mode == 1) set_text(1472, label_at(storey_labels(s, floor_list != 0), storey - 1));
    static const char* const lines[3] = {"通り指定なし", "X方向通り芯", "Y方向通り芯"};
    set_text(1471, lines[std::clamp(line_mode, 0, 2)]);
    if (line_mode != 0) set_text(1473, label_at(line_labels(s, line_mode == 1), line - 1));
}

// ---------------------------------------------------------------- rep_member

rep_member::rep_member(ui::Asker& asker, ModelStore& s, ReplacementChoice& choice)
    : ui::Dialog(275, "  部材要素の取替え処理"), asker_(asker), s_(s), choice_(choice)
{
    // Both lists take their rows in the order of element_array without skipping, which is what
    // lets OnStart turn a row into an element number by adding 1.
    std::vector<std::string> labels;
    const int n = std::clamp(s_.counts.n_element, 0, int(s_.element_array.size()));
    for (int k = 0; k < n; ++k) labels.push_back(s_.element_array[std::size_t(k)].name);
    combo(OLD_LIST, "変更前要素", labels);
    combo(NEW_LIST, "変更後要素", labels);
    next_row();
    begin_group("部材種別の選択");
    for (int k = 0; k < 7; ++k) radio(KIND_RADIO + k, KIND_TEXT[k], k == 0);
    end_group();
    next_row();
    begin_group("階指定");
    radio(STOREY_RADIO, "全階", true);
    radio(STOREY_RADIO + 1, "階指定");
    combo(STOREY_LIST, "", {});
    end_group();
    next_row();
    begin_group("通り指定");
    radio(LINE_RADIO, "通り指定なし", true);
    radio(LINE_RADIO + 1, "X方向通り芯");
    radio(LINE_RADIO + 2, "Y方向通り芯");
    combo(LINE_LIST, "", {});
    end_group();
    next_row();
    span_next(0);
    label("", RESULT);
    next_row();
    button(START, "処理開始");
    button(ui::IDCANCEL, "処理終了");
    // The storey and line lists are not bound here; OnStart reads their rows itself. The three
    // radio groups write straight into the caller's choice.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_combo_index(dx, OLD_LIST, old_);
        ui::ddx_combo_index(dx, NEW_LIST, new_);
        ui::ddx_radio(dx, KIND_RADIO, choice_.kind);
        ui::ddx_radio(dx, STOREY_RADIO, choice_.storey_mode);
        ui::ddx_radio(dx, LINE_RADIO, choice_.line_mode);
    });
    // The choices of the last run; the lists as they belong to them.
    fill_storeys();
    // The model may have fewer storeys than at the last run: a remembered row 7 in a list of 5
    // becomes 4. An empty list gives 0. The list must be filled before this, as its length is the
    // limit.
    choice_.storey = std::clamp(choice_.storey, 0, std::max(combo_count(STOREY_LIST) - 1, 0));
    set_combo_index(STOREY_LIST, choice_.storey);
    enable(STOREY_LIST, choice_.storey_mode == 1);
    fill_lines();
    for (int k = 0; k < 7; ++k)
        on_button(KIND_RADIO + k, [this] {
            // floor_list() looks at choice_.kind, so the new kind has to be read before the list
            // is rebuilt. The row goes back to 0 because the labels may now be floors instead of
            // storeys.
            update_data(true);
            choice_.storey = 0;
            fill_storeys();
        });
    on_button(STOREY_RADIO, [this] {
        update_data(true);
        enable(STOREY_LIST, false);
    });
    on_button(STOREY_RADIO + 1, [this] {
        update_data(true);
        enable(STOREY_LIST, true);
        choice_.storey = 0;
        fill_storeys();
    });
    for (int k = 0; k < 3; ++k)
        on_button(LINE_RADIO + k, [this] {
            // The mode is read and the row reset first, because fill_lines uses both.
            update_data(true);
            choice_.line = 0;
            fill_lines();
        });
    on_button(START, [this] { OnStart(); });
}

int rep_member::combo_count(int id) const
{
    const auto* c = qobject_cast<QComboBox*>(control(id));
    return c ? c->count() : 0;
}

void rep_member::fill_storeys() { fill(*this, STOREY_LIST, storey_labels(s_, floor_list())); }

void rep_member::fill_lines()
{
    enable(LINE_LIST, choice_.line_mode != 0);
    fill(*this, LINE_LIST, choice_.line_mode == 0 ? std::vector<std::string>{} : line_labels(s_, choice_.line_mode == 1));
    // fill has just selected the first row; this brings back the remembered one when the dialog
    // opens.
    set_combo_index(LINE_LIST, choice_.line);
}

void rep_member::OnStart()
{
    if (!update_data(true)) return;
    // Cleared before the checks, so a refused start does not leave the previous run's result on
    // show.
    result_.clear();
    set_text(RESULT, "");
    // A list without a selection gives -1 + 1 = 0, which the range checks refuse. If neither has
    // one, 0 equals 0 and the same-element message comes first.
    const int old_element = old_ + 1, new_element = new_ + 1;
    if (old_element == new_element) {
        asker_.message("!! 同一要素名をしています。", "VARDO", ui::MB_OK);
        return;
    }
    if (old_element < 1 || old_element > s_.counts.n_element) {
        asker_.message("!! 変更前要素の選択が不適切です。", "VARDO", ui::MB_OK);
        return;
    }
    if (new_element < 1 || new_element > s_.counts.n_element) {
        asker_.message("!! 変更後要素の選択が不適切です。", "VARDO", ui::MB_OK);
        return;
    }
    choice_.storey = combo_index(STOREY_LIST);
    choice_.line = combo_index(LINE_LIST);
    const int storey = choice_.storey + 1, line = choice_.line + 1;
    int count = 0;
    // The 0 makes this the counting pass, made before the user has agreed to anything. Its return
    // value decides the rest: 0 for no match, negative for a refused request, otherwise the number
    // of members.
    const int n = REPLACE_MEMBER_ELEMENTS(s_.counts, s_.member_array, s_.element_array, 0, old_element, new_element,
                                          count, choice_.kind, choice_.storey_mode, storey, choice_.line_mode, line);
    if (n == 0) {
        result_ = "!! 選択した要素を持つ部材が存在しません。";
    } else if (n < 0) {
        result_ = "!! 不適切な指定をしています。\n  再度指定を行ってください。";
    } else {
        Crep_member_yes report;
        report.Prepare(s_, old_element, new_element, n, choice_.kind, choice_.storey_mode, storey, choice_.line_mode,
                       line, floor_list() ? 1 : 0);
        if (asker_.dialog(report) == ui::IDOK) {
            // The arguments repeat those of the counting pass apart from the 1, so the members
            // changed are the ones the report counted. Nothing may alter the store or the filters
            // between the two calls.
            REPLACE_MEMBER_ELEMENTS(s_.counts, s_.member_array, s_.element_array, 1, old_element, new_element, count,
                                    choice_.kind, choice_.storey_mode, storey, choice_.line_mode, line);
            result_ = "!! 処理は正常終了しました。";
        } else {
            result_ = "!! 処理をキャンセルします。";
        }
    }
    set_text(RESULT, result_);
}

void run_member_replacement(ui::Asker& asker, ModelStore& s, ReplacementChoice& choice)
{
    // The dialog lives for this one call; what lasts is the changed store and the filters in
    // choice.
    rep_member d(asker, s, choice);
    asker.dialog(d);
}

}  // namespace mw::secdlg
