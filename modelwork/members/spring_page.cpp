// modelwork/members/spring_page.cpp
#include "modelwork/members/spring_page.h"

#include <cstdio>

#include "modelwork/members/any_models.h"

namespace mw {

namespace {

constexpr const char* kMissing = "!! 入力されていないパラメータがあります。";
constexpr const char* kNotNumber = "!! 数字以外の文字がセットされています。";

// Columns read into words 13 onward, per rule position 1..16.
const std::vector<int>& parameter_columns(int position)
{
    // Entry 0 is empty and serves every position outside 1..16. Cells are packed in list order, so
    // a word is not simply column plus 11: position 3 reads columns 2, 3 and 7 into words 13, 14
    // and 15. The longest list, position 8, ends in word 23.
    static const std::vector<int> table[17] = {
        {},
        {2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7, 8}, {2, 3, 7}, {2, 3, 4, 7, 8}, {2, 3, 4, 5, 7, 8, 9, 10},
        {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6},
        {2, 3, 4}, {2, 3, 4}, {2, 3, 4},
    };
    return table[position >= 1 && position <= 16 ? position : 0];
}

// The last column a rule needs filled and numeric (10, or 11 and 12 for
// the rules that read them).
int last_required_column(int position)
{
    // Each bound must cover the highest column in parameter_columns for that position, because
    // spring_apply checks cells only up to here. Position 7 skips 9 and 10 when storing but reads
    // column 11.
    if (position == 7) return 11;
    if (position == 8) return 12;
    return 10;
}

std::string g_text(float v)
{
    char buf[32];
    // %g keeps six significant digits, so a value that passes through a grid cell is rounded:
    // 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// Position 14 is offered beside these two but is left out here, since only 15 and 16 refer to an
// isolator hysteresis set and fill the extra words in spring_apply.
bool isolator_rule(int position) { return position == 15 || position == 16; }

}  // namespace

// Compares the whole text and returns the place in the list, not the hysteresis number: the text
// starting with 31 gives position 8. Callers must subtract 1 before indexing kSpringRules.
int spring_rule_position(const std::string& text)
{
    for (int k = 0; k < 16; ++k)
        if (text == kSpringRules[k].text) return k + 1;
    return 0;
}

// The result is 1-based with 0 for no match, whereas list_spring_directions returns 0-based
// directions, so the two differ by one.
int spring_direction_code(const std::string& text)
{
    for (int k = 0; k < 6; ++k)
        if (text == kSpringDirectionTexts[k]) return k + 1;
    return 0;
}

int spring_member_kind(const std::string& label)
{
    if (label.empty()) return -1;
    switch (label[0]) {
    case 'G': return 0;
    case 'C': return 1;
    case 'W': return 2;
    case 'M': return 3;
    default: return -1;
    }
}

std::vector<int> list_spring_directions(const AnyModelSlot& model, int element_index, bool isolator)
{
    // This comes before the index check, so an isolator gets its two shear directions whatever the
    // model holds.
    if (isolator) return {1, 2};
    std::vector<int> out;
    // Element i lies between dof entries i and i + 1, so the last entry starts no element. Both
    // must exist before they are indexed below.
    if (element_index < 0 || element_index + 1 >= int(model.dof.size())) return out;
    const auto& i_codes = model.dof[std::size_t(element_index)];
    const auto& j_codes = model.dof[std::size_t(element_index + 1)];
    for (int d = 0; d < 6; ++d) {
        const int a = i_codes[std::size_t(d)], b = j_codes[std::size_t(d)];
        bool listed = false;
        // With two plain codes, one end must be 1 and the other 1 or negative. The pairs (1, 1),
        // (1, -1) and (-1, 1) list a spring; a 0 at either end or two negatives do not.
        if (a < 10 && b < 10)
            listed = (a == 1 && (b == 1 || b < 0)) || (a < 0 && b == 1);
        else if (a < 10 && b > 10)
            listed = a <= 1 && b / 10 - 1 != element_index;
        else if (a > 10 && b <= 10)
            listed = b <= 1 && a / 10 - 2 != element_index;
        if (listed) out.push_back(d);
    }
    return out;
}

std::vector<int> offered_spring_rules(int member_kind, int mate, bool count_typed)
{
    auto range = [](int from, int to) {
        std::vector<int> r;
        for (int k = from; k <= to; ++k) r.push_back(k);
        return r;
    };
    // The isolator test comes first, so the material kind has no influence on these members.
    if (member_kind == 3) return range(14, 16);
    switch (mate) {
    case 1: return range(1, count_typed ? 13 : 16);
    case 2: case 3: return range(8, 13);
    case 5: return range(1, 7);
    default: return {};
    }
}

void default_spring_cells(int position, const ElementStaging& element, SpringRow& row)
{
    // Columns 2..12: 'e' empty, '0' "0", 'b' one blank.
    static const char* const pattern[17] = {
        nullptr,       "eeee0e00000", "eeeeeee0000", "ee000e00000", "eee00ee0000", "eeee0eeee00",
        "bbbbbb00000", "eeeeeee00e0", "eeeeee00000", "eeeee000000", "eeeeee00000", "eeeee000000",
        "eeeee000000", "eeeee000000", nullptr,       nullptr,       nullptr,
    };
    // An unknown position leaves the row untouched; beyond this point all of columns 2 to 12 are
    // overwritten, while the direction and rule texts in columns 0 and 1 stay.
    if (position < 1 || position > 16) return;
    if (position >= 14) {
        const float* e = element.e.data();
        const float first[5] = {e[10], e[11], e[12], e[9], e[8]};   // e11, e12, e13, e10, e09
        const int given = position == 14 ? 3 : 5;
        // Position 14 takes three of the element's values and 15 and 16 take all five; the
        // remaining columns get "0" so that the filled-cell check in spring_apply passes.
        for (int c = 2; c <= 12; ++c) row[std::size_t(c)] = c - 2 < given ? g_text(first[c - 2]) : "0";
        return;
    }
    // The empty cells are those the user still has to fill. Position 1 has pattern eeee0e00000, so
    // columns 2 to 5 and 7 are empty and the rest "0", matching the columns parameter_columns
    // lists for it.
    const char* p = pattern[position];
    for (int c = 2; c <= 12; ++c) {
        const char k = p[c - 2];
        // A single blank is not an empty string, so such a cell passes the missing test in
        // spring_apply and is judged by cell_number instead.
        row[std::size_t(c)] = k == 'e' ? "" : k == 'b' ? " " : "0";
    }
}

void spring_cells_for_choice(int position, int direction, const ElementStaging& element, const SpringDetails& d,
                             SpringRow& row)
{
    const auto put = [&row](int col, double v) { row[std::size_t(col)] = g_text(float(v)); };
    const auto zeros = [&row](int from, int to) {
        for (int c = from; c <= to; ++c) row[std::size_t(c)] = "0";
    };
    // This must precede the defaults, which would otherwise wipe the cells that are to be kept.
    if (position == 6 && d.hold_down && direction != 1) return;
    // The defaults go in first so that every early return below leaves a complete row.
    default_spring_cells(position, element, row);
    switch (position) {
    case 1:
        // Pin values take precedence over nailing. With a pin set and a direction outside 1 to 3
        // the row keeps its defaults, even if nailing values exist.
        if (d.pin) {
            const std::array<double, 5>* set = direction == 1 ? &d.pin_axial
                                             : direction == 2 || direction == 3 ? &d.pin_shear : nullptr;
            if (!set) return;
            for (int k = 0; k < 4; ++k) put(2 + k, (*set)[std::size_t(k)]);
            // The fifth value goes to column 7 because this rule does not read column 6.
            put(7, (*set)[4]);
        } else if (d.nailing) {
            for (int k = 0; k < 4; ++k) put(2 + k, d.nail[std::size_t(k)]);
            put(7, d.nail[5]);
        }
        return;
    case 2:
        if (d.pin) {
            if (direction != 5 && direction != 6) return;
            for (int k = 0; k < 7; ++k) put(2 + k, d.pin_bending[std::size_t(k)]);
        } else if (d.nailing) {
            for (int k = 0; k < 7; ++k) put(2 + k, d.nail[std::size_t(k)]);
        }
        return;
    case 5:
        if (d.pin && direction == 1) {
            // With a first stiffness of 50 and a strength of 30, columns 2, 3 and 5 become 50, 5
            // and 5, and columns 7, 8 and 9 become 15, 30 and 10.
            const double k = d.pin_axial[0], p = d.pin_axial[4];
            put(2, k);
            put(3, k / 10);
            put(4, d.pin_axial[3]);
            put(5, k / 10);
            zeros(6, 6);
            put(7, 0.5 * p);
            put(8, p);
            put(9, p / 3);
            row[10] = "100";
            zeros(11, 12);
        }
        return;
    case 6:
        if (d.hold_down) {
            // Only direction 1 gets here with a hold-down set. A first stiffness of 200 goes to
            // columns 2 and 6, and one hundredth of it, 2, to column 4.
            const std::array<double, 6> v = {d.hold[0], d.hold[1], d.hold[0] * 0.01, d.hold[2], d.hold[0], d.hold[3]};
            for (int k = 0; k < 6; ++k) put(2 + k, v[std::size_t(k)]);
            zeros(8, 12);
        } else if (d.nailing) {
            const std::array<double, 6> v = {d.nail[0], d.nail[1], d.nail[4], d.nail[7], d.nail[4], d.nail[5]};
            for (int k = 0; k < 6; ++k) put(2 + k, v[std::size_t(k)]);
            zeros(8, 12);
        }
        return;
    case 7:
        if (d.nailing) {
            for (int k = 0; k < 7; ++k) put(2 + k, d.nail[std::size_t(k)]);
            zeros(9, 10);
            // Column 11 is the extra one this rule requires, so the eighth nailing value skips
            // columns 9 and 10.
            put(11, d.nail[7]);
            zeros(12, 12);
        }
        return;
    case 8:
        // The RC shear block takes precedence over the wall values and fills all eleven columns;
        // for directions other than 2 and 3 the defaults stand.
        if (d.rc_shear) {
            if (direction != 2 && direction != 3) return;
            const std::array<double, 11>& block = direction == 2 ? d.rc_shear_y : d.rc_shear_z;
            for (int k = 0; k < 11; ++k) put(2 + k, block[std::size_t(k)]);
        } else if (d.shear) {
            for (int k = 0; k < 8; ++k) put(2 + k, d.wall_shear[std::size_t(k)]);
            zeros(10, 12);
        }
        return;
    case 9:
        if (d.bending) {
            for (int k = 0; k < 8; ++k) put(2 + k, d.wall_bending[std::size_t(k)]);
            zeros(10, 12);
        }
        return;
    case 10:
        if (d.axial) {
            for (int k = 0; k < 6; ++k) put(2 + k, d.wall_axial[std::size_t(k)]);
            zeros(8, 12);
        }
        return;
    case 11:
        if (d.beam) {
            for (int k = 0; k < 7; ++k) put(2 + k, d.beam_bending[std::size_t(k)]);
            zeros(9, 12);
        }
        return;
    default: return;
    }
}

std::string spring_apply(const std::vector<SpringRow>& rows, int n, const SpringPageContext& ctx,
                         FiberSectionRecord& header, std::array<SectionParamRecord, kMaxSprings>& parts)
{
    if (n < 0) n = 0;
    // Guards the indexing of both the rows and the six records. A count of 0 passes and yields a
    // header without springs.
    if (n > kMaxSprings || n > int(rows.size())) return kMissing;
    std::vector<int> positions(static_cast<std::size_t>(n)), directions(static_cast<std::size_t>(n));
    // The first pass tests the rows in order, empty cells before non-numbers within a row, so the
    // message belongs to the first row that fails.
    for (int r = 0; r < n; ++r) {
        const SpringRow& row = rows[std::size_t(r)];
        const int position = spring_rule_position(row[1]);
        const int last = last_required_column(position);
        for (int c = 0; c <= last; ++c)
            if (row[std::size_t(c)].empty()) return kMissing;
        // A rule or direction not in its list counts as not entered.
        if (position == 0 || spring_direction_code(row[0]) == 0) return kMissing;
        double value = 0;
        for (int c = 2; c <= last; ++c)
            if (!cell_number(row[std::size_t(c)], value)) return kNotNumber;
        positions[std::size_t(r)] = position;
        directions[std::size_t(r)] = spring_direction_code(row[0]);
    }
    const int sets = int(ctx.isolator_indicators.size());
    // The fallback 0 only avoids an invalid index; the checks below test the selection's range
    // themselves.
    const int chosen = ctx.analysis_selection >= 0 && ctx.analysis_selection < sets
                           ? ctx.isolator_indicators[std::size_t(ctx.analysis_selection)]
                           : 0;
    // Position 15 accepts indicators of 0 and above, position 16 those below 1, so an indicator of
    // 0 suits both.
    for (int r = 0; r < n; ++r) {
        if (positions[std::size_t(r)] == 15) {
            if (sets == 0)
                return "!!　修正バイリニア用の免震履歴データが設定されていません。バイリニアモデルを選択してください。";
            if (ctx.analysis_selection < 0 || ctx.analysis_selection >= sets || chosen < 0)
                return "!!　選択履歴モデルが免震履歴モデルと適合しません。菊池モデルを選択してください。";
        } else if (positions[std::size_t(r)] == 16) {
            if (sets == 0) return "!!　菊池モデル用の免震履歴データが設定されていません。バイリニアモデルを選択してください。";
            if (ctx.analysis_selection < 0 || ctx.analysis_selection >= sets || chosen >= 1)
                return "!!　選択履歴モデルが免震履歴モデルと適合しません。修正バイリニアモデルを選択してください。";
        }
    }

    auto number = [](const std::string& t) {
        double v = 0;
        return cell_number(t, v) ? float(v) : 0.0f;
    };
    // Header and records are built in locals and copied out at the end, which keeps the caller's
    // data unchanged on any refusal.
    FiberSectionRecord h;
    h.values[0] = float(n);
    h.values[18] = float(ctx.section_param_count + 1);
    h.values[19] = float(ctx.fiber_part_count);
    h.values[20] = 21.0f;
    std::array<SectionParamRecord, kMaxSprings> p{};
    for (int r = 0; r < n; ++r) {
        const SpringRow& row = rows[std::size_t(r)];
        const int position = positions[std::size_t(r)];
        int hysteresis = kSpringRules[position - 1].number;
        if (position == 8 && ctx.rc_axial_force) hysteresis = 34;
        int direction = directions[std::size_t(r)];
        // Positions 12 and 13 are stored as axial whatever direction the row names, though that
        // text must still be valid to pass the checks.
        if (position == 12 || position == 13) direction = 1;
        // Positions 14 to 16 keep only the two shear directions; anything else is stored as 0.
        if (position >= 14) direction = direction == 2 || direction == 3 ? direction : 0;
        float* w = p[std::size_t(r)].values;
        w[0] = 1.0f;
        w[1] = 21.0f;
        w[2] = w[11] = float(hysteresis);
        w[3] = w[12] = float(direction);
        if (position == 8 || position == 11 || position == 12 || position == 13) {
            w[6] = ctx.beam_width;
            w[7] = ctx.beam_depth;
        }
        int word = 13;
        for (int c : parameter_columns(position)) w[word++] = number(row[std::size_t(c)]);
        if (isolator_rule(position)) {
            // The three listed columns end at word 15, so the isolator words start at 16 without
            // overlap. The selection is stored 1-based.
            w[16] = float(ctx.analysis_selection + 1);
            w[17] = number(row[5]);
            w[18] = number(row[6]);
            w[19] = ctx.lead_plug[0];
            w[20] = ctx.lead_plug[1];
            // The header has room for one isolator, so with several such rows the last one
            // determines word 3.
            h.values[1] = 99.0f;
            h.values[2] = ctx.rubber_total;
            h.values[3] = number(row[5]);
        }
    }
    header = h;
    parts = p;
    return {};
}

}  // namespace mw
