// dynsolve/app/logic/semiactive_dialog.cpp, namespace dyn::app
#include "dynsolve/app/logic/semiactive_dialog.h"

#include <cstdlib>

#include "dynsolve/core/activecontrol/control_limits.h"

namespace dyn::app {

// Keeps the editing state of a semi-active isolation dialog and moves its values between table
// rows and edit fields. A chosen row is copied into the state, changes are made there, and they
// reach the row only through set_semiactive. Type numbers are signed: the sign stays in
// type_number, while names and default constants follow the absolute value. Rows store the type
// number less one, and each crossing between row and state or table corrects for that.
std::string control_type_name(int32_t t)
{
    static const char* const names[] = {"", "LQR制御", "FF型非線形制御", "SRβ型非線形制御", "SRα型非線形制御"};
    return t >= 0 && t <= 4 ? names[t] : "";
}

// Types 1 to 4 give labels 1064 to 1067; 0 means no label.
int control_type_label(int32_t t)
{
    return t >= 1 && t <= 4 ? 1063 + t : 0;
}

std::vector<int> control_type_edits(int32_t t)
{
    if (t == 2) return {1054, 1055};
    if (t == 3 || t == 4) return {1054, 1055, 1056};
    return {};
}

namespace {

// Edits 1..8 are C0, a0, a1, a2 then constants 1..4; the row interleaves
// them, MR coefficient and constant by turns.
constexpr std::size_t ROW_OF_EDIT[8] = {0, 2, 4, 6, 1, 3, 5, 7};

// Name and shown type are set together so that they agree; a type outside 0 to 4 gets an empty
// name and -1.
void show_type(SemiActiveState& s, int32_t t)
{
    s.type_name = control_type_name(t);
    s.shown_type = t >= 0 && t <= 4 ? t : -1;
}

}  // namespace

void choose_semiactive(SemiActiveState& s, const std::vector<SemiActiveRow>& rows, int row)
{
    if (row < 0 || row >= int(rows.size())) return;
    // The row is remembered before its kind is tested, so a refused row is still the chosen one
    // while the fields keep their earlier values. set_semiactive therefore tests the kind again.
    s.row = row;
    const SemiActiveRow& r = rows[std::size_t(row)];
    if (r.setting[0] != 2) {
        s.message = "制御器はセミアクティブ免震ではない";
        return;
    }
    s.controller_number = row + 1;
    s.message = "選択データを表示しました";
    s.evaluation = r.setting[3] == 1 ? "通常評価関数" : "双線形評価関数";
    s.sensor = r.setting[2];
    // Edit 4, constant 1, comes from coefficient 1, and edit 1, a0, from coefficient 2.
    // set_semiactive uses the same map the other way.
    for (std::size_t e = 0; e < 8; ++e) s.edits[e] = r.coefficients[ROW_OF_EDIT[e]];
    s.type_number = r.type_code + 1;
    // A stored code of -4 gives type number -3, shown under the name and fields of type 3.
    show_type(s, std::abs(s.type_number));
}

void set_semiactive(SemiActiveState& s, std::vector<SemiActiveRow>& rows)
{
    // Only a semi-active isolation controller, chosen and shown, takes the edits.
    if (s.row < 0 || s.row >= int(rows.size()) || rows[std::size_t(s.row)].setting[0] != 2) return;
    s.message = "情報を更新しました";
    SemiActiveRow& r = rows[std::size_t(s.row)];
    for (std::size_t e = 0; e < 8; ++e) r.coefficients[ROW_OF_EDIT[e]] = s.edits[e];
    r.type_code = s.type_number - 1;
}

bool control_type_changed(SemiActiveState& s)
{
    if (s.type_number < -4 || s.type_number > 4) return false;
    // Hidden first, so a negative number leaves no fields shown; the type name stays as it was.
    s.shown_type = -1;
    if (s.type_number >= 0) show_type(s, s.type_number);
    return true;
}

void reset_mr_defaults(SemiActiveState& s)
{
    if (s.type_number < 0) return;
    s.edits[0] = s.edits[1] = s.edits[2] = s.edits[3] = 0.0f;
    MR_DAMPER_DEFAULTS(s.type_number, s.edits[0], s.edits[1], s.edits[2], s.edits[3]);
}

void reset_control_type_defaults(SemiActiveState& s)
{
    const int32_t t = std::abs(s.type_number);
    // All four constants are cleared, but only the last three are handed to the defaults call, so
    // constant 1 stays zero.
    s.edits[4] = s.edits[5] = s.edits[6] = s.edits[7] = 0.0f;
    CONTROL_TYPE_DEFAULTS(t, s.edits[5], s.edits[6], s.edits[7]);
    s.shown_type = -1;
    show_type(s, t);
}

std::vector<SemiActiveRow> semiactive_to_rows(const Table2<int32_t>& settings, const std::vector<int32_t>& types,
                                              const Table3<float>& params)
{
    std::vector<SemiActiveRow> rows(settings.n2);
    for (std::size_t c = 1; c <= rows.size(); ++c) {
        SemiActiveRow& r = rows[c - 1];
        for (std::size_t i = 1; i <= 4; ++i) r.setting[i - 1] = settings(i, c);
        // A controller without an entry counts as type 0 and gets the code -1.
        r.type_code = (c <= types.size() ? types[c - 1] : 0) - 1;
        // Pairs are laid out one after another: k = 3, i = 2 lands in coefficient 5, which is
        // constant 3.
        for (std::size_t k = 1; k <= 4; ++k)
            for (std::size_t i = 1; i <= 2; ++i) r.coefficients[2 * (k - 1) + (i - 1)] = params(i, k, c);
    }
    return rows;
}

void rows_to_semiactive(const std::vector<SemiActiveRow>& rows, Table2<int32_t>& settings,
                        std::vector<int32_t>& types, Table3<float>& params)
{
    // The tables are sized to the rows before filling, so what they held for another number of
    // controllers is gone.
    settings.allocate(4, rows.size());
    params.allocate(2, 4, rows.size());
    types.assign(rows.size(), 0);
    for (std::size_t c = 1; c <= rows.size(); ++c) {
        const SemiActiveRow& r = rows[c - 1];
        for (std::size_t i = 1; i <= 4; ++i) settings(i, c) = r.setting[i - 1];
        types[c - 1] = r.type_code + 1;
        for (std::size_t k = 1; k <= 4; ++k)
            for (std::size_t i = 1; i <= 2; ++i) params(i, k, c) = r.coefficients[2 * (k - 1) + (i - 1)];
    }
}

}  // namespace dyn::app
