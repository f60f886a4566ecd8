#include "structure/beams/condensed_forces.h"

#include "structure/beams/member_transforms.h"
#include "structure/beams/element_vectors.h"

namespace dyn {

void member_force_increment(const MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                            Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                            Vec1<double> df)
{
    // Column by column over the stored columns: each f[i] still sums its
    // row's twelve products from j = 1 to 12, so the forces are those of a
    // row-by-row loop bit for bit, with the twelve rows of a column taken
    // together.
    double f[12] = {};
    const double* g = dg.data();
    for (int j = 0; j < 12; ++j) {
        const double* col = Kg.a.data() + 12 * j;
        const double gj = g[j];
        for (int i = 0; i < 12; ++i) f[i] += col[i] * gj;
    }
    const int to_node = 1;
    for (int end = 0; end < 2; ++end) {
        const NodeData& nd = nodes(end == 0 ? member.node_i : member.node_j);
        if (nd.floor_group != 0)
            RIGID_FLOOR_FORCE(to_node, Vec1<double>(f + 6 * end, 6), nd.floor_offset(1), nd.floor_offset(2));
    }
    TRANSFORM_VEC12(to_node, Vec1<const double>(f, 12), Li, Lj, df);
}

namespace {

void advance_end_forces(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        Vec1<double> df)
{
    member_force_increment(member, Kg, dg, Li, Lj, nodes, df);
    for (int k = 1; k <= 6; ++k) member.state_block(k) -= df(k);
    for (int k = 7; k <= 12; ++k) member.state_block(k) += df(k);
}

}  // namespace

#define DYN_CONDENSED_END_FORCES(name)                                                        \
    void name(MemberData& member, const ElementData&, const MemberMatrix& Kg,                \
              Vec1<const double> dg, Mat1<const double> Li, Mat1<const double> Lj,            \
              const Array1<NodeData>& nodes, Vec1<double> df)                                 \
    {                                                                                         \
        advance_end_forces(member, Kg, dg, Li, Lj, nodes, df);                                \
    }
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T01)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T11)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T12)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T13)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T14)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T15)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T16)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T17)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T18)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T19)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T51_70)
#undef DYN_CONDENSED_END_FORCES

}  // namespace dyn
