// statsolve/core/eigen/buckling_loops.cpp
#include "statsolve/core/eigen/buckling_loops.h"

#include <array>

#include "structure/beams/condensed_forces.h"
#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/elements/spring_elements.h"
#include "structure/iteration/element_loops.h"
#include "structure/members/subelement_matrices.h"
#include "statsolve/core/members/elastic_members.h"

namespace statsolve {

namespace {

// Turns a displacement solution into member end forces, then those forces into the geometric
// stiffness matrices of a buckling analysis. ELEMENT_FORCES_ALL_BUCKLING has to run first, because
// GEOM_STIFFNESS_ALL_BUCKLING takes each member's axial force from end_values(7), which the force
// loop writes. The second loop builds a matrix in member axes, turns it to the end axes and
// applies the rigid floor offsets, leaving the result in the member's slot.
bool centre_section(std::int32_t t) { return t == 12 || t == 14 || t == 17 || (t >= 51 && t <= 70); }
// Takes in every centre_section type and adds 1, 11, 13, 15 and 16. Type 18 is left out because it
// gets the same matrix without the rigid zone step.
bool beam_like(std::int32_t t) { return t == 1 || (t >= 11 && t <= 17) || (t >= 51 && t <= 70); }


// Offsets (a, b) of a member end: the node's floor offsets when it is a
// floor slave, else zeros.
std::array<double, 2> floor_offsets(const dyn::NodeData& node)
{
    if (node.floor_group == 0) return {0.0, 0.0};
    return {node.floor_offset(1), node.floor_offset(2)};
}

// The truss: -N / L' on the transverse freedoms (2, 3 at each end), the
// ends coupled with the opposite sign.
void truss_geometric(const dyn::MemberData& md, Mat1<double> W)
{
    const double Lc = dyn::clear_length(md);
    // Written as a negated test so that a NaN length is turned away as well as zero or a negative
    // one; W then stays as it came in.
    if (!(Lc > 0.0)) return;
    // Compression gives positive diagonal terms: N = -100 and L' = 4 make c = 25, so W(2,2) = 25
    // and W(2,8) = -25.
    const double c = -md.end_values(7) / Lc;
    for (int k : {2, 3}) {
        W(k, k) += c;
        W(k + 6, k + 6) += c;
        W(k, k + 6) -= c;
        W(k + 6, k) -= c;
    }
}

}  // namespace

void ELEMENT_FORCES_ALL_BUCKLING(Array1<dyn::MemberData>& members, const Array1<dyn::NodeData>& nodes,
                                 const int& count, const Array1<dyn::ElementData>&, Vec1<const double> u,
                                 Vec1<const double> member_end_axes, const Array1<dyn::MemberMatrix>& member_matrix)
{
    for (int m = 1; m <= count; ++m) {
        dyn::MemberData& md = members(m);
        if (md.inactive != 0) continue;
        std::array<double, 12> g{}, f{};
        // A freedom numbered below 1 has no equation in u, so its displacement is taken as zero.
        for (int k = 1; k <= 12; ++k)
            g[k - 1] = md.end_unknown(k) >= 1 ? u(static_cast<std::size_t>(md.end_unknown(k))) : 0.0;
        dyn::member_force_increment(md, member_matrix(m), Vec1<const double>(g.data(), 12),
                                    dyn::member_end_axes_of(member_end_axes, m, 0),
                                    dyn::member_end_axes_of(member_end_axes, m, 1), nodes,
                                    Vec1<double>(f.data(), 12));
        // Overwrites the previous end forces rather than adding to them; an inactive member keeps
        // its old ones.
        for (int k = 1; k <= 12; ++k) md.end_values(k) = f[k - 1];
        // The centre takes the mean of both ends in entries 13 to 18: 10 and 14 give 12.
        if (centre_section(md.element_type))
            for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.end_values(k) + md.end_values(k + 6)) / 2.0;
    }
}

void MEMBER_GEOM_STIFF(const dyn::MemberData& member, const dyn::ElementData&, const double& N, Mat1<double> W)
{
    for (std::size_t j = 1; j <= 12; ++j)
        for (std::size_t i = 1; i <= 12; ++i) W(i, j) = 0.0;
    dyn::ADD_GEOM_STIFF_CLEAR(-N, member, W);
}

void GEOM_STIFFNESS_ALL_BUCKLING(const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                 const Array1<dyn::MemberData>& members, const int& count,
                                 const Array1<dyn::ElementData>& elements, Vec1<const double> member_end_axes,
                                 Array1<dyn::MemberMatrix>& slots)
{
    for (int m = 1; m <= count; ++m) {
        const dyn::MemberData& md = members(m);
        // Starts at zero, so an inactive member or a type without a branch below contributes
        // nothing.
        dyn::MemberMatrix W{};
        const std::int32_t t = md.element_type;
        if (md.inactive == 0 && (beam_like(t) || t == 18)) {
            MEMBER_GEOM_STIFF(md, elements(md.nm_element), md.end_values(7), dyn::mat12(W));
            // Must precede the transformation, as the rigid lengths are applied in member axes.
            if (t != 18 && !(md.rigid_i == 0.0 && md.rigid_j == 0.0))
                RIGID_ZONE_MATRIX_STATIC(dyn::mat12(W), md.rigid_i, md.rigid_j);
        } else if (md.inactive == 0 && t == 3) {
            truss_geometric(md, dyn::mat12(W));
        }
        dyn::MemberMatrix& slot = slots(m);
        dyn::TRANSFORM_MEMBER_MATRIX(dyn::mat12(static_cast<const dyn::MemberMatrix&>(W)),
                                     dyn::member_end_axes_of(member_end_axes, m, 0),
                                     dyn::member_end_axes_of(member_end_axes, m, 1), dyn::mat12(slot));
        if (parameter.rigid_floor_flag == 0) continue;
        const dyn::NodeData& ni = nodes(md.node_i);
        const dyn::NodeData& nj = nodes(md.node_j);
        // With one end on a floor the matrix is still changed; the free end enters with zero
        // offsets.
        if (ni.floor_group == 0 && nj.floor_group == 0) continue;
        const auto [ai, bi] = floor_offsets(ni);
        const auto [aj, bj] = floor_offsets(nj);
        dyn::RIGID_FLOOR_MATRIX(dyn::mat12(slot), ai, bi, aj, bj);
    }
}

}  // namespace statsolve
