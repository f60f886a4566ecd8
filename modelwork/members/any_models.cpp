// modelwork/members/any_models.cpp, namespace mw
#include "modelwork/members/any_models.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "modelwork/members/wood_calc.h"
#include "platform/text/text.h"

namespace mw {

// Accepts a cell only if the whole text is one finite number, with blanks allowed around it: "12 "
// gives 12, "12a" is refused. strtod also reads words such as "inf", which the last test turns
// away. value may have been written even when the result is false, so use it only on true.
bool cell_number(const std::string& text, double& value)
{
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so an old ERANGE would otherwise refuse a
    // good number.
    errno = 0;
    value = std::strtod(begin, &end);
    if (end == begin) return false;   // no number at all (blanks alone are none)
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

// Codes are the table index plus 1, so 1 to 9. A name that is not in the table also gives 1, so a
// caller cannot tell it from the first kind.
int inner_kind_code(const std::string& name)
{
    for (int k = 0; k < 9; ++k)
        if (name == kInnerKindNames[k]) return k + 1;
    return 1;
}

// The spring kinds are codes 5, 6 and 8. They have no length of their own: kind_chosen sets theirs
// to 0 and store_model_detail insists on it.
bool is_spring_kind(const std::string& name)
{
    return name == kInnerKindNames[4] || name == kInnerKindNames[5] || name == kInnerKindNames[7];
}

// n elements have n + 1 nodes, so the last row carries only degrees of freedom. The unit length is
// shared equally, as "0.2500" for n 4. Outside 1 to MAX_INTERNAL the detail comes back empty.
ModelDetail initial_detail(int n)
{
    ModelDetail d;
    if (n <= 0 || n > MAX_INTERNAL) return d;
    d.n = n;
    d.rows.resize(std::size_t(n) + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(1.0f / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        DetailRow& r = d.rows[std::size_t(i)];
        r.kind = kInnerKindNames[0];
        r.length = text;
        // The test for the last element comes first, so a single element, both first and last,
        // gets "2".
        r.stress = i == n - 1 ? "2" : (i == 0 ? "1" : "0");
    }
    // The first node gets -1 to -6, the last -7 to -12, and the nodes between them 1 in each
    // direction.
    for (int i = 0; i <= n; ++i)
        for (int f = 0; f < 6; ++f)
            d.rows[std::size_t(i)].dof[std::size_t(f)] =
                std::to_string(i == 0 ? -(f + 1) : (i == n ? -(f + 7) : 1));
    return d;
}

// Turns a stored slot back into cell texts, the reverse of store_model_detail. A kind outside 1 to
// 9 becomes an empty cell, which storing refuses, and lengths are rounded to four decimals.
ModelDetail detail_from_slot(const AnyModelSlot& s)
{
    ModelDetail d;
    if (s.n < 0 || s.n > MAX_INTERNAL) return d;
    d.n = s.n;
    d.rows.resize(std::size_t(s.n) + 1);
    char text[32];
    for (int r = 0; r < s.n; ++r) {
        DetailRow& row = d.rows[std::size_t(r)];
        const int kind = s.kind[std::size_t(r)];
        row.kind = kind >= 1 && kind <= 9 ? kInnerKindNames[kind - 1] : "";
        std::snprintf(text, sizeof text, "%.4f", static_cast<double>(s.length[std::size_t(r)]));
        row.length = text;
        row.stress = std::to_string(s.stress_position[std::size_t(r)]);
    }
    for (int r = 0; r <= s.n; ++r)
        for (int f = 0; f < 6; ++f) d.rows[std::size_t(r)].dof[std::size_t(f)] = std::to_string(s.dof[std::size_t(r)][std::size_t(f)]);
    d.output_count = std::clamp(s.output_count, 0, 5);
    for (int k = 0; k < d.output_count; ++k) d.output_elements[std::size_t(k)] = s.output_elements[std::size_t(k)];
    d.serial = s.serial;
    return d;
}

// Acts only when the given row, counted from 1, now holds a spring kind. That row gets length 0
// and the non-spring rows share the unit length equally, replacing what they held: with n 4 and
// one spring, each gets 0.333333.
void kind_chosen(ModelDetail& d, int row)
{
    const int n = std::min(d.n, static_cast<int>(d.rows.size()));
    if (row < 1 || row > n || !is_spring_kind(d.rows[std::size_t(row - 1)].kind)) return;
    d.rows[std::size_t(row - 1)].length = "0";
    int springs = 0;
    for (int r = 0; r < n; ++r) springs += is_spring_kind(d.rows[std::size_t(r)].kind) ? 1 : 0;
    // With springs alone there is nothing to share the length, and the division below would be by
    // zero.
    if (springs == n) return;
    char text[32];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(1.0f / static_cast<float>(n - springs)));
    for (int r = 0; r < n; ++r)
        if (!is_spring_kind(d.rows[std::size_t(r)].kind)) d.rows[std::size_t(r)].length = text;
}

// Checks everything first and writes the slot only afterwards, so a returned message means the
// table is unchanged; an empty string means stored. The model's name and number are not set here
// but in write_model_list.
std::string store_model_detail(const ModelDetail& d, int member_number, AnyModelTable& t)
{
    if (member_number < 1 || member_number > MODEL_SLOTS) return "!! 任意型部材モデルは20個までです。";
    if (d.n < 0 || d.n > MAX_INTERNAL) return "!! 内部要素は50個までです。";
    if (d.rows.size() < std::size_t(d.n) + 1) return "!! 内部節点自由度がセットされていません。";
    const int n = d.n;
    std::vector<float> lengths;
    for (int r = 0; r < n; ++r) {
        const DetailRow& row = d.rows[std::size_t(r)];
        if (row.kind.empty()) return "!! 内部要素のモデルがセットされていません。";
        if (row.length.empty()) return "!! 内部要素の長さがセットされていません。";
        if (row.stress.empty()) return "!! 応力出力がセットされていません。";
    }
    std::vector<double> stress(std::size_t(n), 0.0);
    for (int r = 0; r < n; ++r) {
        double v = 0;
        if (!cell_number(d.rows[std::size_t(r)].length, v)) return "!! 内部要素の長さが数値ではありません。";
        lengths.push_back(static_cast<float>(v));
        if (!cell_number(d.rows[std::size_t(r)].stress, stress[std::size_t(r)]))
            return "!! 応力出力が数値ではありません。";
    }
    if (!inner_lengths_sum_to_one(lengths)) return "!! 内部要素の長さの合計が１になっていません。";
    // Comparing with exactly 0 works because a cell "0" converts to exactly 0.
    for (int r = 0; r < n; ++r) {
        const bool spring = is_spring_kind(d.rows[std::size_t(r)].kind);
        if (spring && lengths[std::size_t(r)] != 0.0f) return "!! バネ要素に長さがセットされています。";
        if (!spring && lengths[std::size_t(r)] == 0.0f) return "!! 長さが0となっています。";
    }
    std::array<std::array<int, 6>, MAX_INTERNAL + 1> dof{};
    for (int r = 0; r <= n; ++r) {
        for (int f = 0; f < 6; ++f) {
            const std::string& cell = d.rows[std::size_t(r)].dof[std::size_t(f)];
            double v = 0;
            if (cell.empty()) return "!! 内部節点自由度がセットされていません。";
            if (!cell_number(cell, v)) return "!! 内部節点自由度が不適切です。";
            // The cast drops decimals, so "1.7" is checked and stored as 1.
            const int code = static_cast<int>(v);
            const std::string message = dof_code_message(code, n);
            if (!message.empty()) return message;
            dof[std::size_t(r)][std::size_t(f)] = code;
        }
    }
    // The multi-spring kind is checked before anything is stored, so a
    // refusal never leaves a half-written slot behind.
    for (int r = 0; r < n; ++r)
        if (inner_kind_code(d.rows[std::size_t(r)].kind) == 3)
            return "!! 現在、マルチスプリングは使用できません。変更してください";
    if (d.output_count < 0 || d.output_count > 5) return "!! 出力数が不適切です。";

    AnyModelSlot& s = t.models[std::size_t(member_number - 1)];
    s.n = n;
    // Clearing the arrays first keeps the tail of a longer earlier model from remaining behind the
    // new n elements.
    s.kind.fill(0);
    s.length.fill(0.0f);
    s.stress_position.fill(0);
    for (int r = 0; r < n; ++r) {
        s.kind[std::size_t(r)] = inner_kind_code(d.rows[std::size_t(r)].kind);
        s.length[std::size_t(r)] = lengths[std::size_t(r)];
        s.stress_position[std::size_t(r)] = static_cast<int>(stress[std::size_t(r)]);
    }
    s.dof = dof;
    s.output_elements.fill(0);
    s.output_count = d.output_count;
    for (int k = 0; k < d.output_count; ++k) s.output_elements[std::size_t(k)] = d.output_elements[std::size_t(k)];
    s.serial = d.serial;
    s.defined = 1;
    return {};
}

// Codes from 10 upward refer to a node as code / 10, with the direction in the last digit.
// Deleting row 3 turns 42 into 32, leaves 21 alone and refuses if another row holds 31. The edits
// go to a copy, so a refusal leaves d untouched. The row's element cells go as well and the
// lengths are not shared out again. d.rows must hold d.n + 1 rows.
std::string delete_node_row(ModelDetail& d, int row)
{
    const int rows = d.n + 1;
    if (row < 1 || row > rows || d.n < 1) return "!! 不適切な削除行番号です。";
    std::vector<DetailRow> kept = d.rows;
    for (int r = 0; r < rows; ++r) {
        if (r == row - 1) continue;
        for (std::string& cell : kept[std::size_t(r)].dof) {
            double v = 0;
            if (!cell_number(cell, v) || v < 10) continue;
            const int code = static_cast<int>(v);
            const int node = code / 10;
            if (node == row) return "!! 削除する内部節点を参照する自由度があります。";
            if (node > row) cell = std::to_string(code - 10);
        }
    }
    kept.erase(kept.begin() + (row - 1));
    d.rows = std::move(kept);
    d.n -= 1;
    return {};
}

// Row r belongs to slot r. On success numbers holds each defined row's number and 0 for the
// others; on a refusal it is all 0. Deletions are applied to t before the later checks, so they
// stay even if one of those refuses.
std::string check_model_list(const std::vector<ModelListRow>& rows, const std::string& title_1,
                             const std::string& title_2, AnyModelTable& t, std::vector<int>& numbers)
{
    const int count = static_cast<int>(rows.size());
    numbers.assign(rows.size(), 0);
    if (count < 1) return "!! 内部要素データが存在しません";
    if (count > MODEL_SLOTS) return "!! 任意型部材モデルは20個までです。";
    if (title_1.empty() || title_2.empty()) return "!! タイトルをセットしてください";
    for (int r = 0; r < count; ++r)
        if (rows[std::size_t(r)].status == "削除") t.models[std::size_t(r)].defined = 0;
    std::vector<int> valid;
    for (int r = 0; r < count; ++r)
        if (t.models[std::size_t(r)].defined == 1) valid.push_back(r);
    for (int r : valid)
        if (rows[std::size_t(r)].name.empty()) return "!! 要素名称が入力されていません。";
    for (int r : valid)
        if (rows[std::size_t(r)].number.empty()) return "!! 要素番号が入力されていません。";
    std::set<int> seen;
    std::vector<int> found(rows.size(), 0);
    for (int r : valid) {
        // The bound of 1e6 keeps the cast within int.
        double v = 0;
        // A number that is no number is as unfit as one out of range.
        const int number = cell_number(rows[std::size_t(r)].number, v) && std::abs(v) < 1e6 ? static_cast<int>(v) : 0;
        if (number <= 50 || number >= count + 51) return "!! 要素番号が不適切です。";
        if (!seen.insert(number).second) return "!! 要素番号が2重に定義されています。";
        found[std::size_t(r)] = number;
    }
    // Numbers must run from 51 without gaps. Of three rows with one deleted, 51 and 53 pass the
    // range test, and 52 is then reported as absent.
    for (int m = 51; m <= 50 + static_cast<int>(valid.size()); ++m)
        if (!seen.count(m)) {
            char text[96];
            std::snprintf(text, sizeof text, "!! 要素番号「%d」が存在しません。", m);
            return text;
        }
    numbers = std::move(found);
    return {};
}

// status is set to 3 before the checks and keeps that value on a refusal; otherwise WRITE_SCOM_M
// receives it.
void write_model_list(ModelCase& c, const std::vector<ModelListRow>& rows, const std::string& title_1,
                      const std::string& title_2, AnyModelTable& t, int& status, std::string& message)
{
    status = 3;
    std::vector<int> numbers;
    message = check_model_list(rows, title_1, title_2, t, numbers);
    if (!message.empty()) return;
    t.title_1 = title_1.substr(0, text::cut_length(title_1, 80));
    t.title_2 = title_2.substr(0, text::cut_length(title_2, 80));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (numbers[r] == 0) continue;
        t.models[r].name = rows[r].name.substr(0, text::cut_length(rows[r].name, 40));
        t.models[r].number = numbers[r];
    }
    ModelCounts counts;
    // The count covers the whole list, including rows without a defined model.
    counts.n_scom_model = static_cast<int>(rows.size());
    WRITE_SCOM_M(c, counts, t, status, message);
}

}  // namespace mw
