/*
 * Subtracts from the vector R the damping force that the masses produce at a velocity predicted
 * from vel and acc. One routine goes node by node through lumped masses, the other member by
 * member through 12 x 12 mass matrices. Both build the same predictor, alpha v + b a, with alpha
 * picked by segment, and both pass over unknowns numbered below 1. They accumulate into R, so it
 * must hold its starting value before either is called.
 */
#include "structure/iteration/linear_mass_damping.h"

#include <array>

#include "structure/beams/member_transforms.h"

namespace dyn {

namespace {
// A number below 1 has no entry in x, so that freedom counts as at rest.
double at(Vec1<const double> x, int32_t u) { return u >= 1 ? x(std::size_t(u)) : 0.0; }
}  // namespace

void LOAD_NODE_MASS_DAMPING(const int32_t& segment, Vec1<double> R,
                            const Array1<NodeData>& nodes, const int32_t& node,
                            Vec1<const double> vel, Vec1<const double> acc,
                            Vec1<const double> node_mass, const NewmarkRecord& newmark,
                            const ParameterC& parameter)
{
    const double alpha = segment == 1 ? newmark.alf1_1 : newmark.alf2_1;
    const double b = alpha * newmark.one_minus_delta_dt;
    auto u = [&](int32_t q) { return q >= 1 ? alpha * vel(std::size_t(q)) + b * acc(std::size_t(q)) : 0.0; };
    const bool plain = parameter.locod == 0 && parameter.rigid_floor_flag == 0;
    for (int32_t i = 1; i <= node; ++i) {
        const NodeData& nd = nodes(i);
        // Masses lie in pairs per node: node 3 in segment 2 reads entry 2·2 + 2 = 6.
        const double m = node_mass(2 * std::size_t(i - 1) + segment);
        if (!plain && m == 0.0) continue;
        if (!plain && nd.local_system == 0 && nd.floor_group != 0) {
            std::array<double, 6> f{u(nd.dof(1)), u(nd.dof(2)), u(nd.dof(3)), 0.0, 0.0, u(nd.dof(6))};
            const int to_node = 1, to_master = 2;
            RIGID_FLOOR_DISP(to_node, Vec1<double>(f.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
            for (int k = 0; k < 3; ++k) f[k] *= m;
            // The mass acts on translations only, so the rotation used for the transfer to the
            // node is cleared; f[5] then holds just what carrying the forces to the master adds.
            f[5] = 0.0;
            RIGID_FLOOR_FORCE(to_master, Vec1<double>(f.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
            for (int k = 1; k <= 3; ++k)
                if (nd.dof(k) > 0) R(std::size_t(nd.dof(k))) -= f[k - 1];
            if (nd.dof(6) > 0) R(std::size_t(nd.dof(6))) -= f[5];
            continue;
        }
        for (int k = 1; k <= 3; ++k)
            if (nd.dof(k) > 0) R(std::size_t(nd.dof(k))) -= m * u(nd.dof(k));
    }
}

void LOAD_MEMBER_MASS_DAMPING(const int32_t& segment, Vec1<double> R,
                              const Array1<MemberData>& members, const int32_t& memb,
                              Vec1<const double> vel, Vec1<const double> acc,
                              const Array1<MemberMatrix>& mass, const NewmarkRecord& newmark,
                              const Array1<ElementData>& elements, const int32_t& load_mass)
{
    if (load_mass == 0) return;
    const double alpha = segment == 1 ? newmark.alf1_1 : newmark.alf2_1;
    const double b = alpha * newmark.one_minus_delta_dt;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        const ElementData& ed = elements(md.nm_element);
        if ((segment == 1 ? ed.AM1 : ed.AM2) == 0.0) continue;
        double u[12];
        // All twelve values are gathered before the product, with zeros at freedoms that have no
        // unknown, so M can be applied in full.
        for (int k = 1; k <= 12; ++k)
            u[k - 1] = alpha * at(vel, md.end_unknown(k)) + b * at(acc, md.end_unknown(k));
        const MemberMatrix& M = mass(m);
        for (int r = 1; r <= 12; ++r) {
            if (md.end_unknown(r) <= 0) continue;
            double s = 0.0;
            for (int k = 1; k <= 12; ++k) s += M(r, k) * u[k - 1];
            R(std::size_t(md.end_unknown(r))) -= s;
        }
    }
}

}  // namespace dyn
