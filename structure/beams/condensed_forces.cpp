#include "structure/beams/condensed_forces.h"

#include <algorithm>
#include <cmath>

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

// The four groups of BeamLocalMatrix: their freedoms (0-based) and where
// each block starts in k.
struct FreedomGroup {
    int size, start;
    std::array<int, 4> freedom;
};
constexpr std::array<FreedomGroup, 4> BEAM_GROUPS{{
    {2, 0, {0, 6, 0, 0}},
    {2, 4, {3, 9, 0, 0}},
    {4, 8, {1, 5, 7, 11}},
    {4, 24, {2, 4, 8, 10}},
}};

// f(group's freedoms) += the group's block times l(group's freedoms),
// column by column. The group is a constant, so that its freedoms are too:
// the loops unroll into fixed loads and stores in place of indexed ones,
// with the same products summed in the same order.
template <std::size_t G> inline void group_product(const double* k_all, const double* l, double* f)
{
    constexpr FreedomGroup g = BEAM_GROUPS[G];
    const double* k = k_all + g.start;
    for (int c = 0; c < g.size; ++c) {
        const double lc = l[g.freedom[static_cast<std::size_t>(c)]];
        for (int r = 0; r < g.size; ++r) f[g.freedom[static_cast<std::size_t>(r)]] += k[r + g.size * c] * lc;
    }
}

bool orthonormal(const double* L)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += L[k + 3 * i] * L[k + 3 * j];
            if (std::abs(s - (i == j ? 1.0 : 0.0)) > 1e-12) return false;
        }
    return true;
}

void move_end_forces(MemberData& member, Vec1<const double> df)
{
    for (int k = 1; k <= 6; ++k) member.state_block(k) -= df(k);
    for (int k = 7; k <= 12; ++k) member.state_block(k) += df(k);
}

void advance_end_forces(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        Vec1<double> df)
{
    member_force_increment(member, Kg, dg, Li, Lj, nodes, df);
    move_end_forces(member, df);
}

}  // namespace

void BEAM_LOCAL_MATRIX(const MemberData& member, int m, const MemberMatrix& Kg, Vec1<const double> member_end_axes,
                       const Array1<NodeData>& nodes, BeamLocalMatrix& local)
{
    local = BeamLocalMatrix{};
    if (member.element_type != 1 || member.inactive != 0) return;
    if (nodes(member.node_i).floor_group != 0 || nodes(member.node_j).floor_group != 0) return;
    const double* axes = member_end_axes.data() + 18 * static_cast<std::size_t>(m - 1);
    if (!orthonormal(axes) || !orthonormal(axes + 9)) return;
    const Mat1<const double> Li(axes, 3, 3), Lj(axes + 9, 3, 3);
    // Λ Kg column by column, then Λ (Λ Kg)ᵀ row by row: B = Λ Kg Λᵀ.
    double A[144], B[144];
    const int to_member = 1;
    for (int c = 0; c < 12; ++c)
        TRANSFORM_VEC12(to_member, Vec1<const double>(Kg.a.data() + 12 * c, 12), Li, Lj, Vec1<double>(A + 12 * c, 12));
    for (int r = 0; r < 12; ++r) {
        double row[12], turned[12];
        for (int c = 0; c < 12; ++c) row[c] = A[r + 12 * c];
        TRANSFORM_VEC12(to_member, Vec1<const double>(row, 12), Li, Lj, Vec1<double>(turned, 12));
        for (int c = 0; c < 12; ++c) B[r + 12 * c] = turned[c];
    }
    double largest = 0.0;
    for (const double b : B) largest = std::max(largest, std::abs(b));
    bool grouped[144] = {};
    for (const FreedomGroup& g : BEAM_GROUPS)
        for (int c = 0; c < g.size; ++c)
            for (int r = 0; r < g.size; ++r) {
                const int at = g.freedom[static_cast<std::size_t>(r)] + 12 * g.freedom[static_cast<std::size_t>(c)];
                grouped[at] = true;
                local.k[static_cast<std::size_t>(g.start + r + g.size * c)] = B[at];
            }
    for (int at = 0; at < 144; ++at)
        if (!grouped[at] && std::abs(B[at]) > 1e-12 * largest) return;
    local.usable = true;
}

void ELEMENT_FORCES_T01_LOCAL(MemberData& member, const BeamLocalMatrix& local, Vec1<const double> dl,
                              Vec1<double> df)
{
    const double* l = dl.data();
    double f[12] = {};
    group_product<0>(local.k.data(), l, f);
    group_product<1>(local.k.data(), l, f);
    group_product<2>(local.k.data(), l, f);
    group_product<3>(local.k.data(), l, f);
    for (int k = 1; k <= 12; ++k) df(k) = f[k - 1];
    move_end_forces(member, df);
}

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
