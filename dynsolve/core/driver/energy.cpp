/*
 * Clears a run's arrays before stepping, then keeps the energy balance of a time-history run. The
 * rate routines never reset their outputs: they add nodal, member mass, damper and stiffness terms
 * to whatever the caller passes in. INTEGRATE_ENERGY then folds the current rates into the totals,
 * moves them to the previous step and zeroes them. It therefore has to run once per step, after
 * the rates of that step are summed.
 */
#include "dynsolve/core/driver/energy.h"

#include <algorithm>
#include <array>

#include "structure/dampers/maxwell_damper.h"
#include "structure/output/node_records.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {
constexpr int ENGY_SLOT = 14;

void fill_zero(Vec1<double> v, std::size_t count)
{
    // The smaller of the two lengths wins, so a count beyond the array clears what exists and
    // writes nothing past its end.
    std::fill_n(v.data(), std::min(count, v.size()), 0.0);
}
}  // namespace

void COPY_MEMBER_MATRICES(Vec1<const double> source, Vec1<double> destination,
                          const int32_t& count)
{
    if (count <= 0) return;
    // Widened before multiplying, since a 32-bit product would overflow near 15 million members.
    // One matrix is 12 x 12 = 144 reals, so count 2 copies 288.
    const std::size_t n = std::size_t(count) * 144;
    std::copy_n(source.data(), std::min({n, source.size(), destination.size()}), destination.data());
}

void CLEAR_STEP_VECTORS(Vec1<double> disp_n, Vec1<double> vel_n, Vec1<double> acc_n,
                        Vec1<double> dacc, const int32_t& n_unknown)
{
    // A negative count converted to size_t would become huge and clear the vectors to their full
    // length.
    if (n_unknown <= 0) return;
    for (Vec1<double> v : {disp_n, vel_n, acc_n, dacc}) fill_zero(v, std::size_t(n_unknown));
}

void CLEAR_NODE_MAXIMA(Vec1<double> node_maxima, const int32_t& node)
{
    if (node > 0) fill_zero(node_maxima, 24 * std::size_t(node));
}

void CLEAR_MEMBER_MAXIMA(Vec1<double> member_maxima, const int32_t& memb)
{
    if (memb > 0) fill_zero(member_maxima, 36 * std::size_t(memb));
}

void CLEAR_NODE_FORCE_SUM(Vec1<double> node_force_sum, const int32_t& node)
{
    if (node > 0) fill_zero(node_force_sum, 3 * std::size_t(node));
}

void CLEAR_ENERGY_RECORD(EnergyRecord& record) { record.reset(); }

namespace {

// Unknowns are numbered from 1. A number below 1 stands for a component without an unknown, which
// contributes zero and must not index x.
double at(Vec1<const double> x, int32_t u) { return u >= 1 ? x(std::size_t(u)) : 0.0; }

std::array<double, 12> end_values(const MemberData& md, Vec1<const double> x)
{
    std::array<double, 12> r{};
    for (int k = 1; k <= 12; ++k) r[k - 1] = at(x, md.end_unknown(k));
    return r;
}

// Returns aᵀ M b: each column of M is first multiplied by a, then weighted by that column's entry
// of b.
double quadratic(const MemberMatrix& M, const std::array<double, 12>& a, const std::array<double, 12>& b)
{
    double s = 0.0;
    for (int c = 1; c <= 12; ++c) {
        double col = 0.0;
        for (int r = 1; r <= 12; ++r) col += a[r - 1] * M(r, c);
        s += col * b[c - 1];
    }
    return s;
}

}  // namespace

void NODE_ENERGY_RATES(const int32_t& s, double& kinetic, double& damping, double& ground,
                       double& load, const ParameterC&, Vec1<const double> vel,
                       const Array1<NodeData>& nodes, const int32_t& node,
                       Vec1<const double> node_axes, const std::array<double, 3>& g,
                       Vec1<const double> node_mass, const NewmarkRecord& newmark,
                       const double& f1, const double& f2, const double& f3,
                       Vec1<const double> load_pattern, const int32_t& n_unknown)
{
    // Each unknown owns three consecutive pattern entries; j = 2 reads 4, 5 and 6.
    for (int32_t j = 1; j <= n_unknown; ++j)
        load += (f1 * load_pattern(3 * std::size_t(j - 1) + 1) + f2 * load_pattern(3 * std::size_t(j - 1) + 2) +
                 f3 * load_pattern(3 * std::size_t(j - 1) + 3)) * vel(j);
    const double alpha = s == 1 ? newmark.alf1_1 : newmark.alf2_1;
    for (int32_t i = 1; i <= node; ++i) {
        // Masses are stored in pairs per node, so s must be 1 or 2: node 3 in segment 2 reads
        // entry 6, while s = 3 would read the next node's mass.
        const double m = node_mass(2 * std::size_t(i - 1) + s);
        const std::array<double, 3> u = node_translation(nodes(i), vel, node_axes);
        const double w = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
        ground += m * (g[0] * u[0] + g[1] * u[1] + g[2] * u[2]);
        kinetic += 0.5 * m * w;
        damping += alpha * m * w;
    }
}

void MEMBER_MASS_ENERGY_RATES(const int32_t& s, double& kinetic, double& damping, double& ground,
                              const ParameterC& parameter, Vec1<const double> vel,
                              const Array1<NodeData>&, const int32_t&, Vec1<const double> node_axes,
                              const std::array<double, 3>& g, const Array1<MemberMatrix>& mass,
                              const NewmarkRecord& newmark, const Array1<ElementData>& elements,
                              const Array1<MemberData>& members, const int32_t& memb)
{
    const double alpha = s == 1 ? newmark.alf1_1 : newmark.alf2_1;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        const ElementData& ed = elements(md.nm_element);
        // An element with zero mass in this segment adds nothing, so its matrix is not read.
        if ((s == 1 ? ed.AM1 : ed.AM2) == 0.0) continue;
        const std::array<double, 12> v = end_values(md, vel);
        // The three rotational places of each end stay zero, because ground acceleration acts on
        // translations only.
        std::array<double, 12> ga{};
        for (int end = 0; end < 2; ++end) {
            const int32_t system = end == 0 ? md.end_system_i : md.end_system_j;
            for (int k = 0; k < 3; ++k) ga[6 * end + k] = g[k];
            if (parameter.locod != 0 && system != 0) {
                // The node's unknowns are in its own axes: g in those axes.
                const Vec1<const double> A = node_axes.sub(9 * std::size_t(system - 1) + 1, 9);
                // The nine axis values are stored row by row, and each row's product with g gives
                // one local component. System 2 starts at entry 10.
                for (int r = 1; r <= 3; ++r)
                    ga[6 * end + r - 1] = A(3 * (r - 1) + 1) * g[0] + A(3 * (r - 1) + 2) * g[1] +
                                          A(3 * (r - 1) + 3) * g[2];
            }
        }
        const double q = quadratic(mass(m), v, v);
        kinetic += 0.5 * q;
        damping += alpha * q;
        ground += quadratic(mass(m), v, ga);
    }
}

void COUPLED_DAMPING_RATE(double& damping, const Array1<MemberData>& members,
                          const Array1<ElementData>& elements, const int32_t& memb,
                          const Array1<MemberMatrix>& damper, Vec1<const double> vel)
{
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        // Zero means no damper, and would also be an invalid index into the 1-based damper array.
        if (md.nm_damp == 0) continue;
        if (md.element_type == 6 && maxwell_form(elements(md.nm_element))) continue;
        const std::array<double, 12> v = end_values(md, vel);
        damping += quadratic(damper(md.nm_damp), v, v);
    }
}

void STIFFNESS_DAMPING_RATE(const int32_t& s, double& damping, const Array1<MemberData>& members,
                            const int32_t& memb, const Array1<MemberMatrix>& stiffness,
                            const NewmarkRecord& newmark, Vec1<const double> vel)
{
    const double beta = s == 1 ? newmark.alf1_2 : newmark.alf2_2;
    if (beta == 0.0) return;
    for (int32_t m = 1; m <= memb; ++m) {
        // The complement of the test in COUPLED_DAMPING_RATE, so no member is counted by both
        // routines.
        if (members(m).nm_damp != 0) continue;
        const std::array<double, 12> v = end_values(members(m), vel);
        damping += beta * quadratic(stiffness(m), v, v);
    }
}

void INTEGRATE_ENERGY(const double& t, const double& dt, Vec1<const int32_t> flags,
                      Vec1<const int32_t> units, const int32_t& skip, EnergyRecord& e)
{
    if (flags(ENGY_SLOT) == 0) return;
    const double c = 0.5 * dt;
    // Slot 3 arrives as a step's increment and is added whole, without the dt/2 weighting.
    e.total(3) += e.cur(3);
    e.prev(3) = e.cur(3);
    // Subtracted because the ground term is summed as +m g·u. The trapezoid needs the previous
    // rate, so prev may only be overwritten afterwards.
    e.total(4) = e.total(4) - (e.prev(4) + e.cur(4)) * c;
    // With dt = 0.01 and rates 4 then 6, c is 0.005 and the total grows by 0.05.
    e.total(2) = e.total(2) + (e.prev(2) + e.cur(2)) * c;
    // Slot 1 is a state value, so the total is replaced by the current one, not accumulated.
    e.total(1) = e.prev(1) = e.cur(1);
    e.total(5) = e.total(5) + (e.prev(5) + e.cur(5)) * c;
    e.total(6) = e.total(4) + e.total(5) - e.total(2);
    // Slots 1 and 3 are absent because their previous values were set above.
    for (int k : {2, 4, 5, 6, 7, 8, 9, 10}) e.prev(k) = e.cur(k);
    for (int k = 1; k <= 10; ++k) e.cur(k) = 0.0;
    // Tested only after integrating and clearing, so steps that are not written still count in the
    // totals.
    if (skip != 0) return;
    const std::array<double, 7> line{t, e.total(1), e.total(2), e.total(3),
                                     e.total(4), e.total(5), e.total(6)};
    recio::write(units(ENGY_SLOT), "(11E16.8)", line);
}

}  // namespace dyn
