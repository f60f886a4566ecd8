// statsolve/core/results/step_output.cpp
#include "statsolve/core/results/step_output.h"

#include <array>
#include <cmath>
#include <vector>

#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"
#include "structure/output/result_layout.h"

namespace statsolve {

namespace {

// These entry numbers count from 1 and index flags and units alike, so a kind's switch and its
// output unit sit at the same place.
constexpr int ENTRY_DISP = 2;    // "disp_s"
constexpr int ENTRY_ENERGY = 8;  // "engy_s"
constexpr int ENTRY_SHAR = 9;    // "shar_s"
constexpr int ENTRY_PD = 11;     // "pd_s"
// Size of the two tables handed to the dynamic solver's record writer. It must not be below
// SLOT_DISP or SLOT_SHAR, because both are used as indexes without a check.
constexpr int RESULT_SLOTS = 29;

// The size test comes first, so a flags array too short to hold the entry counts as closed and is
// not read beyond its end.
bool is_open(Vec1<const std::int32_t> flags, int entry)
{
    return flags.size() >= static_cast<std::size_t>(entry) && flags(entry) == 1;
}

// An equation number below 1 marks a freedom without an equation, whose displacement is 0. There
// is no upper check: e must not exceed the size of x.
double at(Vec1<const double> x, std::int32_t e) { return e >= 1 ? x(static_cast<std::size_t>(e)) : 0.0; }

// The six values of a node as the log table shows them.
std::array<double, 6> table_values(const dyn::NodeData& nd, Vec1<const double> U, Vec1<const double> node_axes,
                                   bool plain)
{
    std::array<double, 6> v{};
    for (int k = 1; k <= 6; ++k) v[k - 1] = at(U, nd.dof(k));
    if (plain) return v;
    // A node's own axes take precedence: such a node gets no floor correction here even when its
    // floor_group is set. System numbers count from 1, so system 2 reads reals 10 to 18 of
    // node_axes.
    if (nd.local_system != 0) {
        // Rotations turn like translations: both shown in global axes.
        const Vec1<const double> A = node_axes.sub(9 * static_cast<std::size_t>(nd.local_system - 1) + 1, 9);
        for (int part = 0; part < 2; ++part) {
            std::array<double, 3> g{};
            dyn::ROTATE_BY_NODE_AXES(Vec1<const double>(v.data() + 3 * part, 3), Vec1<double>(g.data(), 3), A);
            for (int k = 0; k < 3; ++k) v[3 * part + k] = g[k];
        }
    } else if (nd.floor_group != 0) {
        dyn::RIGID_FLOOR_DISP(1, Vec1<double>(v.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
    }
    return v;
}

}  // namespace

void WRITE_PD_RECORD_STATIC(const double& load_factor_s1, const double& load_factor_s2,
                            Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip)
{
    if (skip != 0 || !is_open(flags, ENTRY_PD)) return;
    WRITE_LOAD_FACTOR_LINE_STATIC(units(ENTRY_PD), load_factor_s1, load_factor_s2);
}

void MAX_NODE_DISP_STATIC(const int& n_point, const Array1<dyn::NodeData>& nodes, Vec1<const double> U,
                          double& max_disp, int& max_node)
{
    for (int i = 1; i <= n_point; ++i)
        for (int k = 1; k <= 6; ++k) {
            const std::int32_t e = nodes(i).dof(k);
            // U is indexed only after both bounds are checked, so freedoms without an equation or
            // beyond U are passed over.
            if (e < 1 || static_cast<std::size_t>(e) > U.size()) continue;
            const double d = std::abs(U(static_cast<std::size_t>(e)));
            // The search goes on from the max_disp and max_node passed in, as neither is reset
            // here. Starting from 0.0 with U all zero, max_node ends as the last node that has an
            // equation in U.
            if (!(d < max_disp)) {
                max_disp = d;
                max_node = i;
            }
        }
}

void CLEAR_STEP_WORK(StepWork& step_work) { step_work.reset(); }

void LOAD_WORK_INCREMENTS(Vec1<const std::int32_t> flags, const ControlRecord& control, const int& n,
                          double& current2, double& current3, const double& lambda1, const double& lambda2,
                          Vec1<const double> load_vec, Vec1<const double> dU)
{
    // With the file closed, current2 and current3 keep the values they came with; they are not
    // cleared.
    if (!is_open(flags, ENTRY_ENERGY)) return;
    auto work = [&](int load_case, double lambda) {
        double w = 0.0;
        // Equation 2 of load case 1 is real 4 of load_vec and of case 2 real 5; the third real of
        // each equation is not used here.
        for (int e = 1; e <= n; ++e) w += load_vec(3 * static_cast<std::size_t>(e - 1) + load_case) * lambda * dU(e);
        return w;
    };
    // The results are assigned, not added, so a second call before WRITE_STEP_WORK replaces the
    // first increment.
    current2 = control.load_point(1) != 0 && n > 0 ? work(1, lambda1) : 0.0;
    current3 = control.load_point(2) != 0 && n > 0 ? work(2, lambda2) : 0.0;
}

void WRITE_STEP_WORK(const int& step, const double& lambda1, const double& lambda2,
                     Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip,
                     StepWork& w)
{
    if (!is_open(flags, ENTRY_ENERGY)) return;
    // The totals are advanced before skip is tested, so divided steps that write no line still
    // count. With member work 2.0 in a skipped step and 3.0 in the next written one, that line
    // shows 5.0. The current value has to be added and copied before it is cleared.
    for (int g = 1; g <= 3; ++g) {
        w.total(g) += w.current(g);
        w.previous(g) = w.current(g);
        w.current(g) = 0.0;
    }
    if (skip != 0) return;
    WRITE_ENERGY_LINE_STATIC(units(ENTRY_ENERGY), static_cast<double>(step), lambda1, lambda2, w.total(1),
                             w.total(2), w.total(3));
}

void WRITE_NODE_DISPLACEMENTS_STATIC(const Array1<dyn::NodeData>& nodes, const Array1<dyn::MemberData>& members,
                                     const int& n_point, const int& n_member, const ParameterRecord& parameter,
                                     Vec1<const double> U, Vec1<const double> node_axes,
                                     Vec1<const double> member_end_axes, Vec1<const std::int32_t> flags,
                                     Vec1<const std::int32_t> units, const int& skip, const int& log_switch)
{
    if (skip != 0) return;
    // The records are the dynamic solver's disp_d and shar_d records: one
    // treatment of node and member values for both programs.
    std::array<std::int32_t, RESULT_SLOTS> f{}, u{};
    // The static entry number is translated to the dynamic writer's slot number, less 1 because
    // std::array counts from 0. Slots not set here stay 0 in both tables.
    if (is_open(flags, ENTRY_DISP)) {
        f[dyn::SLOT_DISP - 1] = 1;
        u[dyn::SLOT_DISP - 1] = units(ENTRY_DISP);
    }
    if (is_open(flags, ENTRY_SHAR)) {
        f[dyn::SLOT_SHAR - 1] = 1;
        u[dyn::SLOT_SHAR - 1] = units(ENTRY_SHAR);
    }
    const std::int32_t node_count = n_point, member_count = n_member, no_skip = 0;
    // The static step has one displacement vector, so U fills all three vector arguments. no_skip
    // is 0 because skip was already tested above.
    dyn::WRITE_NODE_STEP_RECORDS(nodes, members, node_count, member_count, parameter, U, U, U, node_axes,
                                 member_end_axes, Vec1<const std::int32_t>(f.data(), f.size()),
                                 Vec1<const std::int32_t>(u.data(), u.size()), {0.0, 0.0, 0.0}, no_skip);
    // The table depends on log_switch alone and is written even when both record files are closed.
    if (log_switch != 1) return;
    dyn::log_format("(/,5A)", "  節点番号", "       u(cm)　         v(cm)          w(cm)", "            θx             θy            θz");
    const bool plain = parameter.locod == 0 && parameter.rigid_floor_flag == 0;
    for (int i = 1; i <= n_point; ++i) {
        const std::array<double, 6> v = table_values(nodes(i), U, node_axes, plain);
        dyn::log_format("(I10,12E16.8)", i, static_cast<float>(v[0]), static_cast<float>(v[1]),
                        static_cast<float>(v[2]), static_cast<float>(v[3]), static_cast<float>(v[4]),
                        static_cast<float>(v[5]));
    }
}

}  // namespace statsolve
