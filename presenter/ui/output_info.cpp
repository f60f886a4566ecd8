// presenter/ui/output_info.cpp, namespace dynview
#include "presenter/ui/output_info.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/commands.h"

namespace dynview {

namespace {

// The 0-based value index of left, centre and right per layout code; -1 none.
bool layout_slots(int layout, std::array<int, 3>& slots)
{
    // The slots depend on what the element stores. Layout 1 has its left and right values at 0 and
    // 1 and no centre; layout 4 starts at index 1, so value 0 is not shown. An unknown code
    // returns false and leaves `slots` untouched.
    switch (layout) {
    case 1: slots = {0, -1, 1}; return true;
    case 2: slots = {1, -1, 2}; return true;
    case 3: slots = {0, 1, 2}; return true;
    case 4: slots = {1, 2, 3}; return true;
    default: return false;
    }
}

// Reading past the end gives 0, so an empty or short history shows zeros and needs no check by the
// callers.
float value_at(std::span<const float> a, std::size_t i) { return i < a.size() ? a[i] : 0.0f; }

}  // namespace

void MEMBER_STRESS_SUMMARY(const int& member, const int& layout, const int& members, const int& steps,
                           const int& step, std::span<const float> Np, std::span<const float> Myp,
                           std::span<const float> Mzp, const MemberResultArrays& values, MemberStressSummary& out)
{
    // Reset before the checks, so an unknown layout or a member out of range leaves no values of
    // an earlier member behind.
    out = {};
    std::array<int, 3> slots{};
    if (!layout_slots(layout, slots) || member < 1 || member > members) return;
    const std::array<std::span<const float>, 3> capacities{Np, Myp, Mzp};
    const std::array<std::span<const float>, 4> histories{values.N, values.My, values.Mz, values.plastic};
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t k = 0; k < 3; ++k)
            if (slots[k] >= 0) out.capacity[c][k] = value_at(capacities[c], std::size_t(slots[k]));
    // Offset of a member's five values in a history ordered by step, then member, both counted
    // from 1. With 10 members, step 3 and member 4 give (2 * 10 + 3) * 5 = 115; slot 2 of that
    // record is value 117.
    const auto record = [&](int s) { return (std::size_t(s - 1) * std::size_t(members) + std::size_t(member - 1)) * 5; };
    // A step outside 1..steps skips only the current values; the maxima below still cover the
    // whole run.
    if (step >= 1 && step <= steps)
        for (std::size_t r = 0; r < 4; ++r)
            for (std::size_t k = 0; k < 3; ++k)
                if (slots[k] >= 0) out.current[r][k] = value_at(histories[r], record(step) + std::size_t(slots[k]));
    for (int s = 1; s <= steps; ++s)
        for (std::size_t r = 0; r < 4; ++r)
            for (std::size_t k = 0; k < 3; ++k) {
                if (slots[k] < 0) continue;
                const float v = value_at(histories[r], record(s) + std::size_t(slots[k]));
                float& m = out.maximum[r][k];
                // Must come before `m` is updated, because it compares with the maximum so far.
                // For -3 followed by 3 the maximum is 3 and the signed value stays -3: on equal
                // magnitudes the earlier step wins. Row 3, the plastic values, is compared without
                // taking the magnitude and has no signed counterpart.
                if (r < 3 && std::abs(v) > m) out.signed_maximum[r][k] = v;
                m = r == 3 ? std::max(m, v) : std::max(m, std::abs(v));
            }
}

MemberInfo SetMemberInfo(const DynResultStore& s, const MemberResultArrays& values, int member, int steps, int step,
                         float time)
{
    return SetMemberInfo(s.model, values, member, steps, step, time);
}

// Decides whether the last two force rows are moments in kNcm or shear forces in kN. Code 1 and
// codes from 11 up carry moments; 2 to 10, and anything below 1, count as shear.
bool member_carries_moments(int code)
{
    return code == 1 || code > 10;
}

// Japanese takes the text SetMemberInfo stored; otherwise the name is looked up again from the
// code. Both lists cover the same codes, so a new member type has to be added in both. A code in
// neither, such as 13, gives an empty text.
std::string member_type_in_language(const MemberInfo& m)
{
    if (ui::language() == ui::Language::japanese) return m.type_text;
    static const char* const TYPES[] = {"",
                                        "Elastic FEM member",
                                        "3D shear member",
                                        "3D truss member",
                                        "Cable member",
                                        "Isolator member",
                                        "Velocity-dependent damper",
                                        "TMD damper",
                                        "Hysteretic damper",
                                        "*Shear wall member",
                                        "3D elasto-plastic spring",
                                        "Fibre member type 2",
                                        "Fibre member type 3"};
    const int code = m.code;
    // The table has a blank entry 0 so that the code is the index directly; the range check keeps
    // other codes from reading outside it.
    if (code >= 1 && code <= 12) return TYPES[code];
    if (code == 15) return "Fibre member type 4";
    if (code == 21) return "MS Member 2 type";
    if (code == 22) return "MS Member 3 type";
    if (code == 31) return "Analogy member type 2";
    if (code == 32) return "Analogy member type 3";
    if (code >= 51 && code <= 70) return "Special member";
    return {};
}

std::array<std::string, 4> member_rows_in_language(const MemberInfo& m)
{
    // Labels are filled at the very end of SetMemberInfo, so an empty first label marks a member
    // that was not fully resolved. It keeps its blank rows; without this test its code would give
    // it shear labels.
    if (ui::language() == ui::Language::japanese || m.labels[0].empty()) return m.labels;
    if (member_carries_moments(m.code))
        return {"Bending moment My", "Bending moment Mz", "Bending moment Myp", "Bending moment Mzp"};
    return {"Shear force Qy", "Shear force Qz", "Shear force Qyp", "Shear force Qzp"};
}

// Fills the record in stages and returns what it has when an index does not fit the model. A bad
// member number gives an untouched record; a bad element number still gives the nodes, element,
// group and time, but no type, labels or stresses.
MemberInfo SetMemberInfo(const dyn::disp::DisplayModel& model, const MemberResultArrays& values, int member, int steps,
                         int step, float time)
{
    MemberInfo m;
    if (member < 1 || member > model.member_count || std::size_t(member) > model.member_element.size()) return m;
    m.member = member;
    m.node_i = model.member_nodes(1, std::size_t(member));
    m.node_j = model.member_nodes(2, std::size_t(member));
    m.element = model.member_element(std::size_t(member));
    m.group = model.member_group(std::size_t(member));
    m.time = time;
    const std::size_t e = std::size_t(m.element);
    // `m.element` is tested for being below 1 as a signed number first, since a negative one turns
    // into a huge index in `e`. The matrices count from 1.
    if (m.element < 1 || e > model.element_layout_kind.size() || e > model.element_model_type.size() ||
        e > model.element_np.cols())
        return m;
    m.layout = model.element_layout_kind(e);
    m.code = model.element_model_type(e);
    // Capacities count as given unless the model holds an explicit 0 for the element; an element
    // beyond the end of that array is taken as given.
    m.capacities_given = e > model.element_capacities_given.size() || model.element_capacities_given(e) != 0;
    // Views five values from row 1 of the element's column without copying. This relies on the
    // rows of a column lying next to each other in memory and on there being at least five of
    // them.
    const auto column = [&](const auto& mat) { return std::span<const float>(&mat(1, e), 5); };
    MEMBER_STRESS_SUMMARY(member, m.layout, model.member_count, steps, step, column(model.element_np),
                          column(model.element_mpy), column(model.element_mpz), values, m.values);
    static const char* const TYPES[] = {"",  "弾性FEM部材", "3D せん断部材", "3D トラス部材", "ケーブル部材",
                                        "免震部材", "速度依存型制振部材", "TMD制振部材", "履歴型制振部材",
                                        "＊耐震壁部材", "3D 弾塑性バネ部材", "ファイバー部材 2型",
                                        "ファイバー部材 3型"};
    if (m.code >= 1 && m.code <= 12) m.type_text = TYPES[m.code];
    else if (m.code == 15) m.type_text = "ファイバー部材 4型";
    else if (m.code == 21) m.type_text = "MS Member 2 type";
    else if (m.code == 22) m.type_text = "MS Member 3 type";
    else if (m.code == 31) m.type_text = "アナロジー部材 2型";
    else if (m.code == 32) m.type_text = "アナロジー部材 3型";
    else if (m.code >= 51 && m.code <= 70) m.type_text = "特殊部材";
    if (member_carries_moments(m.code)) {
        m.labels = {"曲げモーメント My", "曲げモーメント Mz", "曲げモーメント Myp", "曲げモーメント Mzp"};
        m.unit = "kNcm";
    } else {
        m.labels = {"せん断力 Qy", "せん断力 Qz", "せん断力 Qyp", "せん断力 Qzp"};
        m.unit = "kN";
    }
    return m;
}

// Flips the stored values in place, so a second call on the same record undoes the first. Only row
// 2, the Mz history, is touched, in the current and signed maximum values; `maximum` holds
// magnitudes and needs no change.
void SHOW_Z_MOMENTS_WITH_THEIR_SIGN(MemberInfo& m)
{
    if (!(m.code == 1 || m.code > 10)) return;
    for (std::size_t k = 0; k < 3; ++k) {
        // For codes 13 and 33 the centre value keeps its sign while both ends are turned.
        if (k == 1 && (m.code == 13 || m.code == 33)) continue;
        // Zero is left alone, because negating it gives a negative zero that can be printed as
        // "-0".
        for (float* z : {&m.values.current[2][k], &m.values.signed_maximum[2][k]})
            if (*z != 0.0f) *z = -*z;
    }
}

// The maxima handed on are the magnitudes; `signed_maximum` is not passed. The current values go
// out with whatever sign the record holds at the time of the call.
MemberCsvValues MemberCsv(const MemberInfo& m)
{
    MemberCsvValues v;
    v.member = m.member;
    v.code = m.code;
    v.time = m.time;
    v.current = m.values.current;
    v.maximum = m.values.maximum;
    return v;
}

// Works from the step histories in the store. Displacement is always read, while the two
// accelerations and the velocity take part only when loaded. A node out of range returns a record
// with just its number set.
NodeInfo SetNodeInfo(const DynResultStore& s, const LoadedResults& loaded, int node, int steps, int step,
                     float time)
{
    NodeInfo n;
    n.node = node;
    const std::size_t nodes = std::size_t(std::max(0, s.node_count));
    if (node < 1 || std::size_t(node) > nodes) return n;
    for (std::size_t k = 0; k < 6; ++k) {
        // Only a restraint of -1 reads as "Fix". A degree of freedom or node the restraint table
        // does not reach is shown as "Free", and the size tests must stay ahead of the lookup they
        // guard.
        const bool fixed = k + 1 <= s.model.node_restraints.rows() && std::size_t(node) <= s.model.node_restraints.cols() &&
                           s.model.node_restraints(k + 1, std::size_t(node)) == -1;
        n.boundary[k] = fixed ? "Fix" : "Free";
    }
    // `kinds`, `on`, `maxima`, `currents` and both sets of marks are parallel: index q means the
    // same quantity in each, so a change of order has to be made in all of them.
    const std::array<const std::vector<float>*, 3> kinds{&s.node_relative_acceleration,
                                                          &s.node_absolute_acceleration, &s.node_velocity};
    const std::array<bool, 3> on{loaded.is_loaded(OnDemand::relative_acceleration),
                                 loaded.is_loaded(OnDemand::absolute_acceleration),
                                 loaded.is_loaded(OnDemand::velocity)};
    const std::array<Triple*, 3> maxima{&n.max_relative_acceleration, &n.max_absolute_acceleration, &n.max_velocity};
    const std::array<Triple*, 3> currents{&n.relative_acceleration, &n.absolute_acceleration, &n.velocity};
    // Three values per node, nodes within steps. With 4 nodes, step 2, node 3 and d = 1 give (1 *
    // 4 + 2) * 3 + 1 = 19.
    const auto at = [&](std::span<const float> a, int st, std::size_t d) {
        return value_at(a, (std::size_t(st - 1) * nodes + std::size_t(node - 1)) * 3 + d);
    };
    n.maximum_marks = {"X", "X", "X"};
    for (std::size_t q = 0; q < 3; ++q)
        if (on[q]) n.maximum_marks[q] = "O";
    for (int st = 1; st <= steps; ++st)
        for (std::size_t d = 0; d < 3; ++d) {
            const float u = at(s.node_displacement, st, d);
            // Displacement keeps its lowest and highest value separately; the other quantities
            // keep the largest magnitude, so their direction is lost.
            n.negative[d] = std::min(n.negative[d], u);
            n.positive[d] = std::max(n.positive[d], u);
            for (std::size_t q = 0; q < 3; ++q)
                if (on[q]) (*maxima[q])[d] = std::max((*maxima[q])[d], std::abs(at(*kinds[q], st, d)));
        }
    // Current marks are separate from the maximum marks: with a step outside 1..steps a loaded
    // quantity has "O" for its maximum but "X" for its current value, and the time and
    // displacement are not filled.
    n.current_marks = {"X", "X", "X"};
    if (step >= 1 && step <= steps) {
        n.time = time;
        for (std::size_t d = 0; d < 3; ++d) n.displacement[d] = at(s.node_displacement, step, d);
        for (std::size_t q = 0; q < 3; ++q) {
            if (!on[q]) continue;
            n.current_marks[q] = "O";
            for (std::size_t d = 0; d < 3; ++d) (*currents[q])[d] = at(*kinds[q], step, d);
        }
    }
    return n;
}

// The restraint texts and the O/X marks are not carried over, so the CSV values alone do not tell
// a quantity that was not loaded from one that was.
NodeCsvValues NodeCsv(const NodeInfo& n)
{
    NodeCsvValues v;
    v.node = n.node;
    v.time = n.time;
    v.displacement = n.displacement;
    v.relative_acceleration = n.relative_acceleration;
    v.absolute_acceleration = n.absolute_acceleration;
    v.velocity = n.velocity;
    v.negative = n.negative;
    v.positive = n.positive;
    v.max_relative_acceleration = n.max_relative_acceleration;
    v.max_absolute_acceleration = n.max_absolute_acceleration;
    v.max_velocity = n.max_velocity;
    return v;
}

}  // namespace dynview
