// dynsolve/core/step/load_terms.cpp
#include "dynsolve/core/step/load_terms.h"

#include <cmath>

#include "structure/beams/member_transforms.h"
#include "structure/setup/member_geometry.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "dynsolve/core/step/newmark_step.h"

namespace dyn {

namespace {

// Sample lookup shared by the wave and the load history.
double lookup(double tau, double step, int n, int d, const Matrix1<double>& table)
{
    const double r = tau / step;
    const double kr = std::trunc(r);
    // The ramp starts from an implied zero sample: with step 0.02, tau 0.005 and a first sample of
    // 80 the value is 20. An empty table gives 0.
    if (kr < 1.0) return n >= 1 ? table(d, 1) * tau / step : 0.0;
    // Comparing in floating point before the cast keeps a very large ratio from overflowing int,
    // and it guarantees that sample k + 1 exists below.
    if (kr >= n) return n >= 1 ? table(d, n) : 0.0;
    const int k = static_cast<int>(kr);
    // With step 0.02 and tau 0.05, k is 2; samples 10 and 30 then give 10 + 20 * 0.01 / 0.02 = 20.
    return table(d, k) + (table(d, k + 1) - table(d, k)) * (tau - k * step) / step;
}

}  // namespace

double GROUND_ACCELERATION(const double& t, const int& d, const Matrix1<double>& WAVE_TABLE,
                           const DynamicLoadRecord& Dynamic_load, const double& t1)
{
    const double step = Dynamic_load.dt_load_dynamic(d);
    // The step is tested before lookup divides by it. Each direction has its own switch and step,
    // while the sample count is shared by the directions.
    if (Dynamic_load.load_d(d) == 0 || step == 0.0) return 0.0;
    const double tau = t - t1;
    // lookup has no lower bound of its own; a negative tau would extend the first ramp backwards.
    if (tau <= 0.0) return 0.0;
    return lookup(tau, step, Dynamic_load.n_load_dynamic, d, WAVE_TABLE);
}

double LOAD_HISTORY_VALUE(const double& t, const int& d, const Matrix1<double>& LOAD_HISTORY_TABLE,
                          const DynamicLoadRecord& Dynamic_load)
{
    const double step = Dynamic_load.dt_load_point(d);
    if (Dynamic_load.load_s(d) == 0 || step == 0.0) return 0.0;
    return lookup(t, step, Dynamic_load.n_load_point, d, LOAD_HISTORY_TABLE);
}

void ROTATE_GROUND_MOTION(double& g_x, double& g_y, const double& c, const double& s)
{
    // Both results are formed before either is stored, because each needs the two old components.
    // With c = 0 and s = 1, (1, 0) becomes (0, 1).
    const double x = c * g_x - g_y * s;
    const double y = g_x * s + g_y * c;
    g_x = x;
    g_y = y;
}

void GROUND_LOAD_NODE_MASS(const int& segment, const double& g_x, const double& g_y, const double& g_z,
                           Vec1<double> rhs, const Array1<NodeData>& Node_data, const int& node,
                           Vec1<const double> NODE_MASS_COPY, Vec1<const double> NODE_AXES,
                           const ParameterC& Parameter_C)
{
    // When both model flags are 0, the per-node local_system and floor_group entries are ignored.
    const bool plain = Parameter_C.locod == 0 && Parameter_C.rigid_floor_flag == 0;
    for (int k = 1; k <= node; ++k) {
        const NodeData& nd = Node_data(k);
        const double m = NODE_MASS_COPY(2 * (k - 1) + segment);
        double p[6] = {g_x * m, g_y * m, m * g_z, 0.0, 0.0, 0.0};
        // A local system takes precedence over a floor group: a node with both is turned to its
        // own axes and adds nothing to the floor rotation. MASS_DAMPING_NODE keeps the same
        // precedence.
        if (!plain && nd.local_system != 0) {
            // The product goes to q first, since p is still being read while the result is
            // written.
            double q[3];
            VEC3_BY_TRANSPOSE(Vec1<const double>(p, 3), Vec1<double>(q, 3),
                              NODE_AXES.sub(9 * (nd.local_system - 1) + 1, 9));
            for (int f = 0; f < 3; ++f) p[f] = q[f];
        } else if (!plain && nd.floor_group != 0) {
            // The moment about the floor master arrives in p[5] and is subtracted here; the forces
            // go through the translation loop shared by all nodes.
            RIGID_FLOOR_FORCE(2, Vec1<double>(p, 6), nd.floor_offset(1), nd.floor_offset(2));
            if (nd.dof(6) > 0) rhs(nd.dof(6)) -= p[5];
        }
        for (int f = 1; f <= 3; ++f)
            if (nd.dof(f) > 0) rhs(nd.dof(f)) -= p[f - 1];
    }
}

void GROUND_LOAD_MEMBER_MASS(const Array1<NodeData>&, const double& g_x, const double& g_y,
                             const double& g_z, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                             const int& memb, const Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                             Vec1<const double> NODE_AXES, const ParameterC&,
                             const DynamicLoadRecord& Dynamic_load)
{
    if (Dynamic_load.load_mass == 0) return;
    const double g[3] = {g_x, g_y, g_z};
    // No member_mass_built test is made, so records without mass must be zero. The matrices must
    // already be in node freedoms, because r is given in those.
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        double r[12] = {};
        const int systems[2] = {mb.end_system_i, mb.end_system_j};
        for (int e = 0; e < 2; ++e) {
            if (systems[e] != 0) {
                VEC3_BY_TRANSPOSE(Vec1<const double>(g, 3), Vec1<double>(r + 6 * e, 3),
                                  NODE_AXES.sub(9 * (systems[e] - 1) + 1, 9));
            } else {
                for (int f = 0; f < 3; ++f) r[6 * e + f] = g[f];
            }
        }
        double f[12];
        member_product(MEMBER_MASS_MATRIX(m), r, f);
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

void ADD_NODAL_LOAD(const double& f_1, const double& f_2, const double& f_3, Vec1<double> rhs, const int& n,
                    Vec1<const double> P)
{
    // Patterns are interleaved by unknown: unknown 2 reads P(4) to P(6). The old rhs enters the
    // sum after the first product, so regrouping the expression can change the last bits of the
    // result.
    for (int i = 1; i <= n; ++i)
        rhs(i) = P(1 + 3 * (i - 1)) * f_1 + rhs(i) + P(2 + 3 * (i - 1)) * f_2 + P(3 + 3 * (i - 1)) * f_3;
}

void MASS_DAMPING_NODE(const int& segment, Vec1<double> rhs, const Array1<NodeData>& Node_data,
                       const int& node, Vec1<const double> vel_pred, Vec1<const double> NODE_MASS_COPY,
                       const NewmarkRecord& Newmark_P, const ParameterC& Parameter_C)
{
    // The new velocity is the predicted one plus delta_dt times the new acceleration. The second
    // part sits in the matrix through mass_factor, which leaves only the predicted part for the
    // right-hand side.
    const double alpha = segment == 1 ? Newmark_P.alf1_1 : Newmark_P.alf2_1;
    const bool plain = Parameter_C.locod == 0 && Parameter_C.rigid_floor_flag == 0;
    for (int k = 1; k <= node; ++k) {
        const NodeData& nd = Node_data(k);
        const double m = NODE_MASS_COPY(2 * (k - 1) + segment);
        if (m == 0.0) continue;
        double w[6] = {};
        // w holds velocity already multiplied by alpha. Freedoms without an unknown stay at 0, as
        // do rotations 4 and 5, on which the node mass does not act.
        for (int f : {1, 2, 3, 6}) w[f - 1] = nd.dof(f) > 0 ? alpha * vel_pred(nd.dof(f)) : 0.0;
        if (plain || nd.local_system != 0 || nd.floor_group == 0) {
            for (int f = 1; f <= 3; ++f)
                if (nd.dof(f) > 0) rhs(nd.dof(f)) -= w[f - 1] * m;
            continue;
        }
        const double a = nd.floor_offset(1), b = nd.floor_offset(2);
        // The floor's motion is carried to the slave, multiplied by the mass there and carried
        // back as forces. This is the product form of the eccentric terms that ASSEMBLE_NODE_MASS
        // stores.
        RIGID_FLOOR_DISP(1, Vec1<double>(w, 6), a, b);
        double p[6] = {m * w[0], m * w[1], m * w[2], 0.0, 0.0, 0.0};
        RIGID_FLOOR_FORCE(2, Vec1<double>(p, 6), a, b);
        for (int f = 1; f <= 3; ++f)
            if (nd.dof(f) > 0) rhs(nd.dof(f)) -= p[f - 1];
        if (nd.dof(6) > 0) rhs(nd.dof(6)) -= p[5];
    }
}

void MASS_DAMPING_MEMBER(const int& segment, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                         const int& memb, Vec1<const double> vel_pred,
                         const Array1<MemberMatrix>& MEMBER_MASS_MATRIX, const NewmarkRecord& Newmark_P,
                         const Array1<ElementData>& Element_data, const int32_t& load_mass)
{
    if (load_mass == 0) return;
    const double alpha = segment == 1 ? Newmark_P.alf1_1 : Newmark_P.alf2_1;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (!member_mass_built(segment, mb, Element_data(mb.nm_element), load_mass)) continue;
        double g[12], f[12];
        gather_member(mb.end_unknown, vel_pred, g);
        // Scaling the 12 gathered values leaves the mass record untouched, so the other routines
        // can go on using it unscaled.
        for (double& v : g) v *= alpha;
        member_product(MEMBER_MASS_MATRIX(m), g, f);
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

}  // namespace dyn
