// consolesolvers/stepsolve/dynamic_model.h, namespace con
// What Stepsolve keeps for a run: the model, its member matrices, the loads
// and ground motions, and the state of the time stepping.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/skyline.h"
#include "numeric/sparse_symmetric.h"
#include "platform/num/array.h"

namespace con {

// Dynamic_load: load and ground-motion switches and sizes (direction 1, 2, 3
// = X, Y, Z at index 0, 1, 2).
struct DynamicLoadRecord {
    std::array<int, 3> load_s{};              // nodal loads of the direction act
    std::array<double, 3> dt_load_point{};    // time step of the nodal load factor
    int n_load_point = 0;
    std::array<int, 3> load_d{};              // ground motion of the direction acts
    std::array<double, 3> amp_load_d{};       // peak ground acceleration
    std::array<double, 3> dt_load_dynamic{};  // time step of the direction's record
    int n_load_dynamic = 0;                   // points of the longest record
    int load_mass = 0;                        // member mass matrices take part
    void reset() { *this = DynamicLoadRecord{}; }
    bool operator==(const DynamicLoadRecord&) const = default;
};
extern DynamicLoadRecord Dynamic_load;

// reset_stepsolve_globals  Stepsolve's own records (Dynamic_load) back to
// their state at program start, then the common ones (reset_globals).
void reset_stepsolve_globals();

struct DynamicModel {
    Array1<NodeData> nodes;
    Array1<ElementData> elements;
    Array1<MemberData> members;
    std::vector<double> axes;            // 9 per member
    std::vector<double> end_axes;        // 18 per member
    std::vector<double> local_systems;   // 9 per local coordinate system
    std::vector<double> stiffness;       // 144 per member, global
    std::vector<double> member_mass;     // 144 per member, global, period in force
    std::vector<int32_t> D;              // skyline table, in the kernel's order
    SkylineOrder order;                  // the kernel's order of the unknowns, set with D
    std::vector<double> node_mass_seg;   // 2 per node: period 1, period 2
    std::vector<double> node_load;       // 3 directions x 6 components per node
    std::vector<double> load_pattern;    // 3 x n_unknown
    std::vector<double> load_dynamic;    // 3 x n_load_dynamic
    std::vector<double> load_point_curve;// 3 x n_load_point
    // Load-curve tables of dcontl: 10 breakpoints x 3 directions.
    std::vector<double> curve_time = std::vector<double>(30);
    std::vector<double> curve_value = std::vector<double>(30);
    std::vector<int> curve_type = std::vector<int>(30);

    double& node_load_at(int d, int c, int node)
    {
        return node_load[(static_cast<std::size_t>(node - 1) * 6 + (c - 1)) * 3 + (d - 1)];
    }
    Mat1<double> pattern(int n_unknown) { return Mat1<double>(load_pattern, 3, static_cast<std::size_t>(n_unknown)); }
    Mat1<double> waves(int n) { return Mat1<double>(load_dynamic, 3, static_cast<std::size_t>(n)); }
    Mat1<double> factors(int n) { return Mat1<double>(load_point_curve, 3, static_cast<std::size_t>(n)); }
    double mass_of(int node, int period) const
    {
        return node_mass_seg[static_cast<std::size_t>(node - 1) * 2 + (period == 1 ? 0 : 1)];
    }
    // The layout of the effective matrix.
    SkylineLayout layout() const { return SkylineLayout(D, order); }
};

// The member stiffness matrices row by row without their zero terms, for
// the section forces of every step: a member along the global axes holds
// most of its 144 terms as exact zeros, and a sum that leaves out the
// products of zero with finite values is the full sum to the last bit.
// Members whose nonzero terms lie alike share one list of their columns.
// The rows of a pattern are stored side by side, term j of every row
// together, each row padded with zeros to the pattern's longest: the twelve
// sums then run at once instead of one after the other, and the zeros added
// at a row's end leave its sum as it is (a sum from +0 never reaches -0).
// Members whose terms are alike to the bit (the same section, length and
// direction, as repeated bays and storeys have) share one copy of them, and
// so do members whose end matrices are alike: the pass over the members
// then reads their forces and envelope from memory, and the few distinct
// matrices from the cache.
struct MemberStiffnessRows {
    std::vector<std::uint8_t> width;         // per pattern: terms of its longest row
    std::vector<std::size_t> column_start;   // per pattern: its 12 x width columns in columns
    std::vector<std::uint8_t> columns;       // term j of row a at 12 j + a, 0-based; ascending within a row
    std::vector<std::int32_t> pattern;       // per member: its pattern
    std::vector<std::size_t> value_start;    // per member: its 12 x width terms in values, as its columns
    std::vector<double> values;
    std::vector<std::size_t> axes_start;     // per member: its Ti then Tj (column by column) in axes
    std::vector<double> axes;                // empty unless built with the end matrices
    bool built = false;
    // From the 12 x 12 matrices of members 1..n_member (column by column).
    void build(const std::vector<double>& stiffness, int n_member);
    // The same, with the end matrices of members 1..n_member (two 3 x 3
    // blocks each, as DynamicModel::end_axes holds them).
    void build(const std::vector<double>& stiffness, const std::vector<double>& end_axes, int n_member);
    // Member k's Ti then Tj (18 terms); built with the end matrices.
    const double* end_axes(int k) const { return axes.data() + axes_start[static_cast<std::size_t>(k - 1)]; }
    // q = K_k x over member k's nonzero terms, each row summed in column
    // order as the full product sums it; x finite.
    void product(int k, const double x[12], double q[12]) const
    {
        const std::size_t m = static_cast<std::size_t>(k - 1), p = static_cast<std::size_t>(pattern[m]);
        const std::uint8_t* c = columns.data() + column_start[p];
        const double* v = values.data() + value_start[m];
        double sum[12] = {};
        for (int j = 0; j < width[p]; ++j, c += 12, v += 12)
            for (int a = 0; a < 12; ++a) sum[a] += v[a] * x[c[a]];
        std::copy(sum, sum + 12, q);
    }
};

// The state of the time stepping, vectors by unknown number.
struct StepState {
    std::vector<double> d, v, a, a_new, d_new, v_new, dd, da, r;
    std::vector<double> skyline, inv, work, y;
    std::vector<int32_t> mtop;
    // The members' stiffness summed over the unknowns with the effective
    // matrix, for the restoring forces of every step (newmark.h); not
    // summed where a member matrix is not symmetric.
    numeric::SparseSymmetric stiffness_sum;
    bool stiffness_summed = false;
    // The members' stiffness for the section forces of every step
    // (newmark.h); the steps take the full matrices until it is built.
    MemberStiffnessRows stiffness_rows;
    std::vector<double> node_extremes;     // 24 per node
    std::vector<double> member_envelope;   // 36 per member: 18 maxima, 18 minima
    void allocate(int n_unknown, int n_skyline, int n_point, int n_member);
};

}  // namespace con
