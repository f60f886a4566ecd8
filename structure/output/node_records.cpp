/*
 * Turns the solver's vectors of unknowns into results for one step: 32-bit records for the files,
 * running extremes in double precision and a displacement array for display. Node values all pass
 * through node_translation, so the node files, the extremes and the display agree on one
 * treatment. Member records instead gather twelve end unknowns and turn them into member axes. No
 * state of its own is kept between calls; the extremes live in the caller's array.
 */
#include "structure/output/node_records.h"

#include <algorithm>
#include <cmath>

#include "structure/output/result_slots.h"
#include "structure/beams/member_transforms.h"
#include "structure/beams/element_vectors.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// Unknowns are numbered from 1. A direction with number 0 reads as zero motion, which also keeps
// index 0 away from the one-based vector.
double at(Vec1<const double> x, int32_t u) { return u >= 1 ? x(std::size_t(u)) : 0.0; }

std::array<float, 3> to_float(const std::array<double, 3>& v)
{
    return {float(v[0]), float(v[1]), float(v[2])};
}

// base is the zero-based offset of a block of six: the largest x, y, z go to base + 1 to 3, the
// smallest to base + 4 to 6. Old contents take part in the comparison, so the caller must set
// starting values before the first step. For node 2's velocity base is 24 + 6 = 30, giving slots
// 31 to 36.
void fold(Vec1<double> m, std::size_t base, const std::array<double, 3>& v)
{
    for (int k = 0; k < 3; ++k) {
        m(base + 1 + k) = std::max(m(base + 1 + k), v[k]);
        m(base + 4 + k) = std::min(m(base + 4 + k), v[k]);
    }
}

}  // namespace

void ROTATE_BY_NODE_AXES(Vec1<const double> v, Vec1<double> out, Vec1<const double> A)
{
    // All three sums are finished in r before out is written, so v and out may share storage;
    // writing out(1) at once would then spoil the later sums.
    double r[3];
    for (int i = 1; i <= 3; ++i) r[i - 1] = A(i) * v(1) + A(3 + i) * v(2) + A(6 + i) * v(3);
    for (int i = 1; i <= 3; ++i) out(i) = r[i - 1];
}

void ROTATE_BY_NODE_AXES_V(Vec1<const double> v, Vec1<double> out, Vec1<const double> A)
{
    ROTATE_BY_NODE_AXES(v, out, A);
}

std::array<double, 3> node_translation(const NodeData& nd, Vec1<const double> x,
                                       Vec1<const double> node_axes)
{
    std::array<double, 3> v{at(x, nd.dof(1)), at(x, nd.dof(2)), at(x, nd.dof(3))};
    if (nd.local_system != 0) {
        std::array<double, 3> out{};
        // Systems are numbered from 1 with nine reals each, so system 2 starts at 9 · 1 + 1 = 10.
        ROTATE_BY_NODE_AXES(Vec1<const double>(v.data(), 3), Vec1<double>(out.data(), 3),
                            node_axes.sub(9 * std::size_t(nd.local_system - 1) + 1, 9));
        return out;
    }
    if (nd.floor_group != 0) {
        // The floor routine works in place on six components. Only the sixth unknown is passed on
        // as a rotation, and just the three translations are taken back.
        std::array<double, 6> six{v[0], v[1], v[2], 0.0, 0.0, at(x, nd.dof(6))};
        const int mode = 1;
        RIGID_FLOOR_DISP(mode, Vec1<double>(six.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
        return {six[0], six[1], six[2]};
    }
    return v;
}

void WRITE_NODE_STEP_RECORDS(const Array1<NodeData>& nodes, const Array1<MemberData>& members,
                             const int32_t& node, const int32_t& memb,
                             const ParameterC& parameter, Vec1<const double> disp,
                             Vec1<const double> vel, Vec1<const double> acc,
                             Vec1<const double> node_axes, Vec1<const double> member_end_axes,
                             Vec1<const int32_t> flags, Vec1<const int32_t> units,
                             const std::array<double, 3>& ground_acc,
                             const int32_t& output_skip)
{
    if (output_skip != 0) return;
    // Each file's records of the step go in one block.
    auto translations = [&](int slot, Vec1<const double> x) {
        recio::RecordBlock& block = recio::thread_record_block();
        for (int32_t i = 1; i <= node; ++i) block.add(to_float(node_translation(nodes(i), x, node_axes)));
        recio::write_record_block(units(slot), block);
    };
    if (flags(SLOT_DISP) == 1) translations(SLOT_DISP, disp);
    if (flags(SLOT_VEL) == 1) translations(SLOT_VEL, vel);
    const bool plain = parameter.locod == 0 && parameter.rigid_floor_flag == 0;
    if (flags(SLOT_ACC) == 1) translations(SLOT_ACC, acc);
    if (flags(SLOT_ABSA) == 1) {
        recio::RecordBlock& block = recio::thread_record_block();
        for (int32_t i = 1; i <= node; ++i) {
            // The turn into global axes comes first, because ground_acc can only be added to
            // components along the same axes.
            const std::array<double, 3> a = node_translation(nodes(i), acc, node_axes);
            std::array<float, 3> abs{};
            for (int k = 0; k < 3; ++k) {
                // Without local systems or floors the relative value is
                // the stored single-precision one, so that absa_d minus
                // acc_d gives the ground motion exactly as stored.
                const double rel = plain ? double(float(a[k])) : a[k];
                abs[k] = float(rel + ground_acc[k]);
            }
            block.add(abs);
        }
        recio::write_record_block(units(SLOT_ABSA), block);
    }
    if (flags(SLOT_SHAR) == 1) {
        recio::RecordBlock& block = recio::thread_record_block();
        for (int32_t m = 1; m <= memb; ++m) {
            const MemberData& md = members(m);
            std::array<double, 12> g{}, local{};
            // Values 1-6 belong to the i end and 7-12 to the j end, hence the offset 6 · end
            // below.
            for (int k = 1; k <= 12; ++k) g[k - 1] = at(disp, md.end_unknown(k));
            const int mode = 1;
            for (int end = 0; end < 2; ++end) {
                const NodeData& nd = nodes(end == 0 ? md.node_i : md.node_j);
                if (nd.floor_group != 0)
                    RIGID_FLOOR_DISP(mode, Vec1<double>(g.data() + 6 * end, 6), nd.floor_offset(1),
                                     nd.floor_offset(2));
            }
            // Each member's 18 reals hold the i-end matrix, then the j-end matrix. For member 3
            // their zero-based starts are 36 and 45.
            TRANSFORM_VEC12(mode, Vec1<const double>(g.data(), 12),
                            Mat1<const double>(member_end_axes.data() + 18 * std::size_t(m - 1), 3, 3),
                            Mat1<const double>(member_end_axes.data() + 18 * std::size_t(m - 1) + 9, 3, 3),
                            Vec1<double>(local.data(), 12));
            std::array<float, 12> rec{};
            for (int k = 0; k < 12; ++k) rec[k] = float(local[k]);
            block.add(rec);
        }
        recio::write_record_block(units(SLOT_SHAR), block);
    }
}

void UPDATE_NODE_MAXIMA(Vec1<double> node_maxima, const int32_t& node,
                        const Array1<NodeData>& nodes, Vec1<const double> disp,
                        Vec1<const double> vel, Vec1<const double> acc, double& d_max_v,
                        int32_t& max_node, const std::array<double, 3>& ground_acc,
                        Vec1<const double> node_axes)
{
    // Reset on each call, so d_max_v describes this step alone, while node_maxima accumulates over
    // the steps.
    d_max_v = 0.0;
    for (int32_t i = 1; i <= node; ++i) {
        const std::size_t base = 24 * std::size_t(i - 1);
        const std::array<double, 3> d = node_translation(nodes(i), disp, node_axes);
        // Components are compared singly, not as a vector length: (0.3, -0.4, 0) gives 0.4, not
        // 0.5.
        for (double c : d) {
            if (std::abs(c) > d_max_v) {
                d_max_v = std::abs(c);
                max_node = i;
            }
        }
        fold(node_maxima, base, d);
        fold(node_maxima, base + 6, node_translation(nodes(i), vel, node_axes));
        const std::array<double, 3> a = node_translation(nodes(i), acc, node_axes);
        fold(node_maxima, base + 12, a);
        // This sum stays in double precision, so it can differ in the last digits from the rounded
        // value in absa_d.
        fold(node_maxima, base + 18, {a[0] + ground_acc[0], a[1] + ground_acc[1], a[2] + ground_acc[2]});
    }
}

void EXPORT_NODE_VIEW(const int32_t& mode, const int32_t& node, Vec1<const double> disp,
                      Vec1<float> node_view, const Array1<NodeData>& nodes,
                      Vec1<const double> node_axes, const ParameterC&)
{
    for (int32_t i = 1; i <= node; ++i) {
        std::array<double, 3> d{};
        // Any non-zero mode exports the displacements. With mode 0 the zeros of d are still
        // written, so old view contents are overwritten either way.
        if (mode != 0) d = node_translation(nodes(i), disp, node_axes);
        for (int k = 0; k < 3; ++k) node_view(3 * std::size_t(i - 1) + 1 + k) = float(d[k]);
    }
}

}  // namespace dyn
