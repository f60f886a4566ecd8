#include "consolesolvers/stepsolve/newmark.h"

#include <array>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/nodal_response.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "numeric/skyline_order.h"
#include "platform/sys/large_pages.h"

namespace con {

void StepState::allocate(int n_unknown, int n_skyline, int n_point, int n_member)
{
    const std::size_t n = static_cast<std::size_t>(n_unknown);
    for (auto* vec : {&d, &v, &a, &a_new, &d_new, &v_new, &dd, &da, &r, &inv, &work, &y}) vec->assign(n, 0.0);
    mtop.assign(n, 0);
    // Every step's two sweeps of the factor wait on page-table walks on
    // small pages.
    sys::assign_large_page_storage(skyline, static_cast<std::size_t>(n_skyline));
    node_extremes.assign(24 * static_cast<std::size_t>(n_point), 0.0);
    member_envelope.assign(36 * static_cast<std::size_t>(n_member), 0.0);
}

namespace {

// Blocks of reals kept once for all the blocks alike to the bit under one
// tag (zeros of either sign and NaNs told apart by their bits).
class BlockSharer {
public:
    std::size_t place(std::uint64_t tag, const double* block, std::size_t size, std::vector<double>& store)
    {
        std::vector<std::uint64_t> key(size + 1);
        key[0] = tag;
        std::memcpy(key.data() + 1, block, size * sizeof(double));
        const auto [at, added] = known_.emplace(std::move(key), store.size());
        if (added) store.insert(store.end(), block, block + size);
        return at->second;
    }

private:
    std::map<std::vector<std::uint64_t>, std::size_t> known_;
};

}  // namespace

void MemberStiffnessRows::build(const std::vector<double>& stiffness, const std::vector<double>& end_axes,
                                int n_member)
{
    build(stiffness, n_member);
    const std::size_t members = static_cast<std::size_t>(std::max(n_member, 0));
    assert(end_axes.size() >= 18 * members);
    axes_start.resize(members);
    BlockSharer shared;
    for (std::size_t m = 0; m < members; ++m) axes_start[m] = shared.place(0, end_axes.data() + 18 * m, 18, axes);
}

void MemberStiffnessRows::build(const std::vector<double>& stiffness, int n_member)
{
    *this = MemberStiffnessRows{};
    const std::size_t members = static_cast<std::size_t>(std::max(n_member, 0));
    pattern.resize(members);
    value_start.resize(members);
    // A pattern by the bits of its nonzero terms, row by row.
    std::map<std::array<std::uint64_t, 3>, std::int32_t> known;
    BlockSharer shared;
    std::vector<double> block;
    for (std::size_t m = 0; m < members; ++m) {
        const double* K = stiffness.data() + 144 * m;   // term (a, b) at a + 12 b
        std::array<std::uint64_t, 3> bits{};
        for (int a = 0; a < 12; ++a)
            for (int b = 0; b < 12; ++b)
                if (K[a + 12 * b] != 0.0)
                    bits[static_cast<std::size_t>((12 * a + b) / 64)] |= std::uint64_t{1} << ((12 * a + b) % 64);
        const auto [at, added] = known.emplace(bits, static_cast<std::int32_t>(known.size()));
        const std::size_t p = static_cast<std::size_t>(at->second);
        pattern[m] = at->second;
        if (added) {
            // The nonzero columns of each row; a short row is padded with
            // its last column (any would do: the padding's terms are 0).
            std::array<std::vector<std::uint8_t>, 12> rows;
            std::size_t longest = 0;
            for (int a = 0; a < 12; ++a) {
                for (int b = 0; b < 12; ++b)
                    if (K[a + 12 * b] != 0.0) rows[static_cast<std::size_t>(a)].push_back(static_cast<std::uint8_t>(b));
                longest = std::max(longest, rows[static_cast<std::size_t>(a)].size());
            }
            width.push_back(static_cast<std::uint8_t>(longest));
            column_start.push_back(columns.size());
            for (std::size_t j = 0; j < longest; ++j)
                for (const auto& row : rows)
                    columns.push_back(j < row.size() ? row[j] : row.empty() ? std::uint8_t{0} : row.back());
        }
        // The member's terms as its pattern's columns, the padding +0.
        const std::uint8_t* c = columns.data() + column_start[p];
        block.clear();
        for (std::size_t j = 0; j < width[p]; ++j)
            for (int a = 0; a < 12; ++a) {
                const bool pad = j > 0 && c[12 * j + static_cast<std::size_t>(a)] == c[12 * (j - 1) + static_cast<std::size_t>(a)];
                block.push_back(pad ? 0.0 : K[a + 12 * c[12 * j + static_cast<std::size_t>(a)]]);
            }
        value_start[m] = shared.place(p, block.data(), block.size(), values);
    }
    built = true;
}

int step_period(int i, const NewmarkRecord& p)
{
    if (i == 1) return p.n_step_1 == 1 ? 2 : 1;
    return i >= p.n_step_1 ? 2 : 1;
}

namespace {

double a0_of(int period, const NewmarkRecord& p) { return period == 1 ? p.bet1_1 : p.bet2_1; }
double a1_of(int period, const NewmarkRecord& p) { return period == 1 ? p.bet1_2 : p.bet2_2; }

bool member_has_mass(const DynamicModel& model, const MemberData& mb, int period)
{
    return static_cast<float>(element_mass(model.elements(mb.element), period)) != 0.0f;
}

// The member's 12 entries of a vector by unknown number (0 where restrained).
void gather(const MemberData& mb, const std::vector<double>& v, double out[12])
{
    for (int p = 0; p < 12; ++p) {
        const int u = mb.end_unknowns[static_cast<std::size_t>(p)];
        out[p] = u > 0 ? v[static_cast<std::size_t>(u - 1)] : 0.0;
    }
}

// r -= G x at the member's unknowns.
void subtract_product(const MemberData& mb, Mat1<const double> G, const double x[12], std::vector<double>& r)
{
    for (int p = 1; p <= 12; ++p) {
        const int u = mb.end_unknowns[static_cast<std::size_t>(p - 1)];
        if (u <= 0) continue;
        double s = 0.0;
        for (int q = 1; q <= 12; ++q) s += G(p, q) * x[q - 1];
        r[static_cast<std::size_t>(u - 1)] -= s;
    }
}

// The new state goes into the result files as 4-byte reals: a value that
// is not finite, or beyond their range, would be written as one that is not.
bool recordable_state(const StepState& s)
{
    const auto fits = [](double x) { return std::abs(x) <= double(std::numeric_limits<float>::max()); };
    return std::all_of(s.d_new.begin(), s.d_new.end(), fits) && std::all_of(s.v_new.begin(), s.v_new.end(), fits) &&
           std::all_of(s.a_new.begin(), s.a_new.end(), fits);
}

// The members' stiffness summed over the unknowns, where every member
// matrix is symmetric (the effective matrix holds one triangle of each).
void sum_member_stiffness(const DynamicModel& model, StepState& state, const ParameterRecord& parameter)
{
    state.stiffness_summed = false;
    const int memb = parameter.n_member, n = parameter.n_unknown;
    for (int k = 1; k <= memb; ++k)
        if (!numeric::SparseSymmetric::symmetric_member(mat12(model.stiffness, k))) return;
    const std::vector<int32_t> cliques = member_cliques(parameter, model.members);
    state.stiffness_sum.shape(n, numeric::SkylineCliques{cliques, 12});
    for (int k = 1; k <= memb; ++k)
        state.stiffness_sum.add_member(model.members(k).end_unknowns, 1.0, mat12(model.stiffness, k));
    state.stiffness_sum.keep_nonzeros();
    state.stiffness_summed = true;
}

}  // namespace

void ASSEMBLE_NODE_MASS_CON(const int& period, const double& scale, Vec1<double> S, const DynamicModel& model,
                            const ParameterRecord& parameter)
{
    for (int node = 1; node <= parameter.n_point; ++node) {
        const NodeData& nd = model.nodes(node);
        for (int c = 0; c < 3; ++c) {
            const int u = nd.dof[static_cast<std::size_t>(c)];
            if (u > 0) S(model.layout().diagonal(u)) += scale * model.mass_of(node, period);
        }
    }
}

void ASSEMBLE_MEMBER_MASS_CON(const int& period, const double& scale, Vec1<double> S, const DynamicModel& model,
                              const ParameterRecord& parameter)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = model.members(k);
        if (!member_has_mass(model, mb, period)) continue;
        ADD_MEMBER_SKYLINE_SCALED_CON(S, mb.end_unknowns, model.layout(), scale, mat12(model.member_mass, k));
    }
}

void BUILD_EFFECTIVE_MATRIX_CON(const int& period, DynamicModel& model, StepState& state,
                                const ParameterRecord& parameter, const NewmarkRecord& p,
                                const DynamicLoadRecord& record, int& status)
{
    const double scale = 1.0 + a0_of(period, p) * p.delta_dt;
    Vec1<double> S(state.skyline);
    ZERO_ARRAY_CON(S, state.skyline.size());
    ASSEMBLE_NODE_MASS_CON(period, scale, S, model, parameter);
    if (record.load_mass != 0) {
        // Rotary inertia enters with switch 2 in Stepsolve.
        const int rotary = record.load_mass == 2 ? 1 : 2;
        MEMBER_MASS_CON(period, model.elements, model.members, parameter, model.member_mass, rotary);
        MEMBER_MASS_MATRICES_CON(period, model.elements, model.members, parameter.n_member, model.member_mass,
                                 model.end_axes, rotary);
        ASSEMBLE_MEMBER_MASS_CON(period, scale, S, model, parameter);
    }
    ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON(period, S, model.members, parameter.n_member, model.stiffness, p, model.layout());
    sum_member_stiffness(model, state, parameter);
    state.stiffness_rows.build(model.stiffness, model.end_axes, parameter.n_member);
    int negative = 0;
    decomp_sky(parameter.n_unknown, model.layout(), S, state.inv, state.mtop, state.work, negative, status);
    if (status == 0 && negative != 0) status = 2;
}

void CLEAR_VECTOR_CON(std::vector<double>& r)
{
    std::fill(r.begin(), r.end(), 0.0);
}

void NODE_MASS_DAMPING_FORCE_CON(const int& period, const double& a0, StepState& s, const DynamicModel& model,
                                 const ParameterRecord& parameter, const NewmarkRecord& p)
{
    // The velocities and accelerations of a node with axes of its own are
    // already along those axes, and its mass is the same on every axis
    // (Rᵀ m I R = m I), so the force is m a0 (v + (1 - delta) dt a) component
    // by component with no turning.
    for (int node = 1; node <= parameter.n_point; ++node) {
        const NodeData& nd = model.nodes(node);
        const double mp = model.mass_of(node, period);
        for (int c = 0; c < 3; ++c) {
            const int u = nd.dof[static_cast<std::size_t>(c)];
            if (u <= 0) continue;
            const std::size_t k = static_cast<std::size_t>(u - 1);
            s.r[k] -= mp * a0 * (s.v[k] + p.one_minus_delta_dt * s.a[k]);
        }
    }
}

void MEMBER_MASS_DAMPING_FORCE_CON(const int& period, const double& a0, StepState& s, const DynamicModel& model,
                                   const ParameterRecord& parameter, const NewmarkRecord& p)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = model.members(k);
        if (!member_has_mass(model, mb, period)) continue;
        double v12[12], a12[12], e[12];
        gather(mb, s.v, v12);
        gather(mb, s.a, a12);
        for (int q = 0; q < 12; ++q) e[q] = a0 * (v12[q] + p.one_minus_delta_dt * a12[q]);
        subtract_product(mb, mat12(model.member_mass, k), e, s.r);
    }
}

void MEMBER_STIFFNESS_FORCE_CON(const double& a1, StepState& s, const DynamicModel& model,
                                const ParameterRecord& parameter, const NewmarkRecord& p)
{
    const double cv = p.dt + a1, ca = p.half_minus_beta_dt2 + a1 * p.one_minus_delta_dt;
    if (s.stiffness_summed) {
        for (std::size_t u = 0; u < s.work.size(); ++u) s.work[u] = s.d[u] + cv * s.v[u] + ca * s.a[u];
        s.stiffness_sum.subtract_product(Vec1<const double>(s.work), Vec1<double>(s.r));
        return;
    }
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = model.members(k);
        double d12[12], v12[12], a12[12], e[12];
        gather(mb, s.d, d12);
        gather(mb, s.v, v12);
        gather(mb, s.a, a12);
        for (int q = 0; q < 12; ++q) e[q] = d12[q] + cv * v12[q] + ca * a12[q];
        subtract_product(mb, mat12(model.stiffness, k), e, s.r);
    }
}

void NEWMARK_UPDATE_CON(StepState& s, const NewmarkRecord& p)
{
    for (std::size_t u = 0; u < s.d.size(); ++u) {
        s.d_new[u] = s.d[u] + p.dt * s.v[u] + p.half_minus_beta_dt2 * s.a[u] + p.beta_dt2 * s.a_new[u];
        s.v_new[u] = s.v[u] + p.one_minus_delta_dt * s.a[u] + p.delta_dt * s.a_new[u];
    }
}

void DISPLACEMENT_INCREMENT_CON(StepState& s)
{
    for (std::size_t u = 0; u < s.d.size(); ++u) s.dd[u] = s.d_new[u] - s.d[u];
}

namespace {

// The node's translations of `vector` in global components (restrained
// ones 0).
void node_translation(const std::vector<double>& vector, const DynamicModel& model, const ParameterRecord& parameter,
                      const NodeData& nd, double (&g)[3])
{
    // The extremes are those of the node records: global components, so a
    // node with axes of its own is followed along X, Y, Z like any other
    // and its absolute acceleration adds the ground motion on the same
    // axis. A restrained translation counts as 0, which leaves the
    // extremes (they start at 0) and the largest displacement as they are.
    const bool local = parameter.n_local_coord != 0 && nd.local_coord != 0;
    double q[3];
    for (int c = 0; c < 3; ++c) {
        const int u = nd.dof[static_cast<std::size_t>(c)];
        q[c] = u > 0 ? vector[static_cast<std::size_t>(u - 1)] : 0.0;
    }
    if (local) MAT3_VEC_CON(mat3(model.local_systems, nd.local_coord), q, g);
    else std::copy(q, q + 3, g);
}

// The largest |displacement component| so far and its node (the first
// where it occurs), with node `node`'s displacement g.
void fold_largest(const double (&g)[3], int node, double& max_disp, int& max_node)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(g[c]) > max_disp) {
            max_disp = std::abs(g[c]);
            max_node = node;
        }
}

}  // namespace

void UPDATE_NODE_MAXIMA_CON(StepState& s, const DynamicModel& model, const ParameterRecord& parameter,
                            const std::array<double, 3>& ag, double& max_disp, int& max_node)
{
    max_disp = 0.0;
    for (int node = 1; node <= parameter.n_point; ++node) {
        const NodeData& nd = model.nodes(node);
        double g[3][3];   // displacement, velocity, acceleration
        node_translation(s.d, model, parameter, nd, g[0]);
        node_translation(s.v, model, parameter, nd, g[1]);
        node_translation(s.a, model, parameter, nd, g[2]);
        // Groups of six per node: displacement, velocity, relative and
        // absolute acceleration; maxima x, y, z then minima x, y, z.
        double* x = s.node_extremes.data() + static_cast<std::size_t>(node - 1) * 24;
        for (int c = 0; c < 3; ++c) {
            auto track = [&](int group, double value) {
                double* e = x + 6 * group;
                if (value > e[c]) e[c] = value;
                if (value < e[3 + c]) e[3 + c] = value;
            };
            track(0, g[0][c]);
            track(1, g[1][c]);
            track(2, g[2][c]);
            track(3, g[2][c] + ag[static_cast<std::size_t>(c)]);
        }
        fold_largest(g[0], node, max_disp, max_node);
    }
}

namespace {

// The member's section forces after the end-force increments q = K_m dd
// (global axes): turned into member axes, end i less, end j more, the
// midpoint the mean of the two ends. Ti and Tj column by column.
void apply_end_forces(const double* Ti, const double* Tj, const double q[12], MemberData& mb)
{
    double qm[12];
    for (int block = 0; block < 4; ++block)
        MAT3_VEC_CON(Mat1<const double>(block < 2 ? Ti : Tj, 3, 3), q + 3 * block, qm + 3 * block);
    for (std::size_t c = 0; c < 6; ++c) {
        mb.forces[c] -= qm[c];
        mb.forces[6 + c] += qm[6 + c];
        mb.forces[12 + c] = 0.5 * (mb.forces[c] + mb.forces[6 + c]);
    }
}

// The first member record of the run whose ratio the 4-byte reals of
// "stsp_d" cannot hold (0: none): the step that wrote it stops the run.
int unrecordable_member = 0;
double unrecordable_ratio = 0.0;

// The plasticity value (N/ANP)² + √((My/AMPY)² + (Mz/AMPZ)²) of a section of
// member mb, each term 0 where its capacity is. A ratio beyond the 4-byte
// reals is no result: the first member that gives one is kept, and the step
// that wrote it stops the run, whose files are then discarded, rather than
// write it held.
double plasticity(const DynamicModel& model, const MemberData& mb, double N, double My, double Mz)
{
    const ElementData& el = model.elements(mb.element);
    const double rn = el.ANP != 0.0 ? (N / el.ANP) * (N / el.ANP) : 0.0;
    const double ry = el.AMPY != 0.0 ? (My / el.AMPY) * (My / el.AMPY) : 0.0;
    const double rz = el.AMPZ != 0.0 ? (Mz / el.AMPZ) * (Mz / el.AMPZ) : 0.0;
    const double ratio = rn + std::sqrt(ry + rz);
    if (!(ratio <= double(std::numeric_limits<float>::max())) && unrecordable_member == 0) {
        unrecordable_member = static_cast<int>(&mb - &model.members(1)) + 1;
        unrecordable_ratio = ratio;
    }
    return ratio;
}

void write_point(int unit, const std::array<double, 7>& v)
{
    const int32_t state = 0;   // no section of this solver yields
    std::array<float, 7> r{};
    for (std::size_t k = 0; k < 7; ++k) r[k] = static_cast<float>(v[k]);
    recio::write_record(unit, state, r);
}

// The member's "stsp_d" group in the one layout of the kind, whichever
// solver writes it, so that the presenters and the reporter read a spring,
// truss or beam of this solver as they read the dynamic solver's: a state
// word and seven reals a record; the spring and truss families (types 2 to
// 10) give the end's (N, Qy, Qz), the beams (N, My, −Mz, plasticity, Qy,
// Qz, Mx) of each end and of the midpoint where they have one. The words
// that only hysteretic families keep (elongations, damper values) hold 0:
// this solver's members stay elastic.
void write_member_records(const DynamicModel& model, const MemberData& mb, int unit)
{
    const int t = mb.M_TYPE;
    // F(k): end force k (1..6 end i, 7..12 end j); C(k): midpoint force k.
    auto F = [&](int k) { return mb.forces[std::size_t(k - 1)]; };
    auto C = [&](int k) { return mb.forces[std::size_t(11 + k)]; };
    auto r = [&](double N, double My, double Mz) { return plasticity(model, mb, N, My, Mz); };
    if (t >= 2 && t <= 10) {
        const double s = t == 7 ? -1.0 : 1.0;
        const std::array<double, 7> end{s * F(1), s * F(2), s * F(3), 0, 0, 0, 0};
        write_point(unit, end);
        if (t == 3 || t == 4) write_point(unit, {0, F(2), F(3), 0, 0, 0, 0});
        else if (t == 6) write_point(unit, {0, 0, 0, 0, 0, 0, 0});
        else write_point(unit, end);
    } else if (t == 18 || t == 19) {
        write_point(unit, {F(1), F(5), -F(6), r(F(1), F(11), F(12)), 0, 0, 0});
        write_point(unit, {F(7), F(11), -F(12), r(F(7), C(5), C(6)), 0, 0, 0});
        write_point(unit, {F(7), C(5), C(6), 0, 0, 0, 0});
    } else {
        write_point(unit, {F(1), F(5), -F(6), r(F(1), F(5), F(6)), F(2), F(3), F(4)});
        write_point(unit, {F(7), F(11), -F(12), r(F(7), F(11), F(12)), F(8), F(9), F(10)});
        if (t == 12 || t == 14 || t == 17)
            write_point(unit, {C(1), C(5), -C(6), r(C(1), C(5), C(6)), C(2), C(3), C(4)});
    }
}

// The member's 18 force values into its maxima and minima. Selections
// rather than branches: whether a force passes its extreme is a coin's
// throw, and the stores of unchanged extremes write what is there.
void fold_envelope(const MemberData& mb, double* env)
{
    for (std::size_t c = 0; c < 18; ++c) {
        const double value = mb.forces[c], hi = env[c], lo = env[18 + c];
        env[c] = value > hi ? value : hi;
        env[18 + c] = value < lo ? value : lo;
    }
}

// UPDATE_MEMBER_FORCES_CON, WRITE_MEMBER_FORCES_CON (to `unit`, 0 for none)
// and MEMBER_FORCE_ENVELOPE_CON in one pass over the members, with the
// stiffness rows: each member's matrix and forces are read once a step.
// The same records and values as the three in turn.
void member_forces_pass(StepState& s, DynamicModel& model, const ParameterRecord& parameter, int unit)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = model.members(k);
        double x[12], q[12];
        gather(mb, s.dd, x);
        s.stiffness_rows.product(k, x, q);
        const double* T = s.stiffness_rows.end_axes(k);
        apply_end_forces(T, T + 9, q, mb);
        if (unit != 0) write_member_records(model, mb, unit);
        fold_envelope(mb, s.member_envelope.data() + static_cast<std::size_t>(k - 1) * 36);
    }
}

}  // namespace

void UPDATE_MEMBER_FORCES_CON(const StepState& s, DynamicModel& model, const ParameterRecord& parameter)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = model.members(k);
        double x[12], q[12];
        gather(mb, s.dd, x);
        const auto K = mat12(model.stiffness, k);
        for (int a = 1; a <= 12; ++a) {
            double sum = 0.0;
            for (int b = 1; b <= 12; ++b) sum += K(a, b) * x[b - 1];
            q[a - 1] = sum;
        }
        apply_end_forces(end_axes(model.end_axes, k, 1).data(), end_axes(model.end_axes, k, 2).data(), q, mb);
    }
}

void WRITE_MEMBER_FORCES_CON(const DynamicModel& model, const ParameterRecord& parameter, const ResultUnits& units)
{
    if (units.open[4] != 1) return;
    for (int k = 1; k <= parameter.n_member; ++k) write_member_records(model, model.members(k), units.unit[4]);
}

void MEMBER_FORCE_ENVELOPE_CON(StepState& s, const DynamicModel& model, const ParameterRecord& parameter)
{
    for (int k = 1; k <= parameter.n_member; ++k)
        fold_envelope(model.members(k), s.member_envelope.data() + static_cast<std::size_t>(k - 1) * 36);
}

void ADVANCE_STATE_CON(StepState& s)
{
    for (std::size_t u = 0; u < s.d.size(); ++u) {
        s.d[u] = s.d_new[u];
        s.v[u] = s.v_new[u];
        s.da[u] = s.a_new[u] - s.a[u];
        s.a[u] = s.a_new[u];
    }
}

void NEWMARK_STEP_CON(const int& i, DynamicModel& model, StepState& s, const ParameterRecord& parameter,
                      const NewmarkRecord& p, const DynamicLoadRecord& record, const ResultUnits& units,
                      const int& iwstp, double& max_disp, int& max_node, int& status, const double& limit)
{
    status = 0;
    const int n = parameter.n_unknown;
    const int period = step_period(i, p);
    const double t = i * p.dt;
    const double a0 = a0_of(period, p), a1 = a1_of(period, p);

    // r = F(t) - M ag(t) - C (v + (1 - delta) dt a) - K (d + dt v + (1/2 - beta) dt² a)
    CLEAR_VECTOR_CON(s.r);
    std::array<double, 3> ag{};
    for (int d = 1; d <= 3; ++d) ag[static_cast<std::size_t>(d - 1)] = GROUND_ACCELERATION_CON(t, d, model, record, p.t1);
    NODE_GROUND_LOAD_CON(period, ag[0], ag[1], ag[2], s.r, model, parameter);
    if (record.load_mass != 0) MEMBER_GROUND_LOAD_CON(period, ag[0], ag[1], ag[2], s.r, model, parameter);
    const double f1 = NODAL_LOAD_FACTOR_CON(t, 1, model, record);
    const double f2 = NODAL_LOAD_FACTOR_CON(t, 2, model, record);
    const double f3 = NODAL_LOAD_FACTOR_CON(t, 3, model, record);
    // Without nodal loads acting the pattern's terms add zeros, which leave
    // r as it is to the bit (the loads are finite, and r, built from +0 by
    // sums, holds no -0).
    if (f1 != 0.0 || f2 != 0.0 || f3 != 0.0) ADD_LOAD_PATTERN_CON(f1, f2, f3, s.r, n, model.pattern(n));
    NODE_MASS_DAMPING_FORCE_CON(period, a0, s, model, parameter, p);
    if (record.load_mass != 0) MEMBER_MASS_DAMPING_FORCE_CON(period, a0, s, model, parameter, p);
    MEMBER_STIFFNESS_FORCE_CON(a1, s, model, parameter, p);

    // The solution as SKYLINE_SOLVE_CON gives it, without its forward-reduced
    // vector, which the step does not use (r is cleared for the next).
    numeric::solve_skyline_ordered(n, model.layout(), s.skyline, s.inv, s.mtop, s.r, s.a_new, s.a_new);
    NEWMARK_UPDATE_CON(s, p);
    if (!recordable_state(s)) {
        status = 1;
        return;
    }
    DISPLACEMENT_INCREMENT_CON(s);
    ADVANCE_STATE_CON(s);

    // The records and maxima of step i show the state it reached, at its own
    // time t (a stored step k is the state at k iwstp dt, as the dynamic
    // solver stores it); the absolute acceleration adds the ground
    // acceleration of that same instant, already in ag.
    // The step whose state passes the displacement limit is the run's last:
    // its records are written whatever its place in the output interval,
    // so that the files end with the state that ended the run.
    UPDATE_NODE_MAXIMA_CON(s, model, parameter, ag, max_disp, max_node);
    const int skip = max_disp > limit ? 0 : i % iwstp;
    NODAL_RESPONSE_RECORDS_CON(model.nodes, parameter.n_point, parameter, s.d, s.v, s.a, model.local_systems, units,
                               ag, skip);
    // The member forces move by K_m dd, the increment the state just made.
    unrecordable_member = 0;
    if (s.stiffness_rows.built) {
        member_forces_pass(s, model, parameter, skip == 0 && units.open[4] == 1 ? units.unit[4] : 0);
    } else {
        UPDATE_MEMBER_FORCES_CON(s, model, parameter);
        if (skip == 0) WRITE_MEMBER_FORCES_CON(model, parameter, units);
        MEMBER_FORCE_ENVELOPE_CON(s, model, parameter);
    }
    if (unrecordable_member != 0) {
        log("(A,A,A,I8,A,I6,A,1PE12.4)", " エラー：", trimmed(CaseFiles.kind(units.kind[4]).name),
            " に書けない値（4 バイト実数を超える）：ステップ", i, " 部材", unrecordable_member, " 塑性比：",
            unrecordable_ratio);
        status = 1;
    }
}

void WRITE_NODE_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units)
{
    if (units.open[11] != 1) return;
    const int unit = units.unit[11];
    const char* const heads[4] = {"***** MAXIMUM RELATION ACCELERATION *****", "***** MAXIMUM ABSOLUTE ACCELERATION *****",
                                  "***** MAXIMUM VELOCITY *****", "***** MAXIMUM DISPLACEMENT *****"};
    const int groups[4] = {2, 3, 1, 0};
    for (int b = 0; b < 4; ++b) {
        recio::write(unit, "(5X,A)", heads[b]);
        for (int node = 1; node <= parameter.n_point; ++node) {
            const double* g = state.node_extremes.data() + static_cast<std::size_t>(node - 1) * 24 + 6 * groups[b];
            recio::write(unit, "(A,I3,6E12.4)", "NODE:", node, Vec1<const double>(g, 6));
        }
    }
}

void WRITE_MEMBER_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units)
{
    if (units.open[15] != 1) return;
    const int unit = units.unit[15];
    const double zeros[5] = {0, 0, 0, 0, 0};
    recio::write(unit, "(5X,A)", "***** MAXIMUM fay *****");
    for (int k = 1; k <= parameter.n_member; ++k) recio::write(unit, "(I5,5E12.4)", k, Vec1<const double>(zeros, 5));
    recio::write(unit, "(5X,A)", "***** MAXIMUM AXIAL FORCE *****");
    for (int k = 1; k <= parameter.n_member; ++k) {
        const double* env = state.member_envelope.data() + static_cast<std::size_t>(k - 1) * 36;
        recio::write(unit, "(I5,2E12.4)", k, env[0], env[18]);
    }
    recio::write(unit, "(5X,A)", "***** MAXIMUM BENDING MOMENT *****");
    const int values[10] = {5, 6, 11, 12, 17, 18, 17, 18, 17, 18};
    for (int k = 1; k <= parameter.n_member; ++k) {
        const double* env = state.member_envelope.data() + static_cast<std::size_t>(k - 1) * 36;
        double hi[10], lo[10];
        for (int j = 0; j < 10; ++j) {
            hi[j] = env[values[j] - 1];
            lo[j] = env[18 + values[j] - 1];
        }
        recio::write(unit, "(I5,10E12.4)", k, Vec1<const double>(hi, 10));
        recio::write(unit, "(I5,10E12.4)", k, Vec1<const double>(lo, 10));
    }
}

}  // namespace con
