// structure/tests/eigen/eigen_frame_fixture.h
// A three-dimensional steel frame on fixed bases, assembled from the
// elastic member matrices into the skyline storage of the eigen solvers
// and dense beside it (eigen_fixture::Problem), with equal lumped masses on
// the horizontal translations of every upper node and none on the other
// freedoms. Its beams are stiff across the floor's plane, as a slab makes
// them, so that each floor moves nearly as a whole. Square columns and
// beams alike in both directions on a square plan of equal bays make it
// doubly symmetric: every lateral frequency is an exact pair (x and y),
// and the torsional mode of each order lies just above its pair. A stretch
// of the bays in x splits the pairs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/tests/eigen/eigen_fixture.h"

namespace eigen_fixture {

// nx x ny bays of 600 cm (those along x stretch x 600 cm), nz storeys of
// 350 cm; kN and cm. Six unknowns per upper node, numbered node by node,
// floor by floor; 0.5 (490 kN / 980) on x and y of every upper node.
inline Problem steel_frame(int nx, int ny, int nz, double stretch = 1.0)
{
    const int per_floor = (nx + 1) * (ny + 1);
    Problem p;
    const int n = 6 * per_floor * nz;
    p.n = n;
    auto node = [&](int i, int j, int k) { return (k * (ny + 1) + j) * (nx + 1) + i; };   // k = 0: the base
    auto unknown = [&](int nd, int d) { return nd < per_floor ? 0 : 6 * (nd - per_floor) + d; };
    struct Member { int a, b, axis; double L; };
    std::vector<Member> members;
    for (int k = 1; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                members.push_back({node(i, j, k - 1), node(i, j, k), 2, 350.0});
                if (i < nx) members.push_back({node(i, j, k), node(i + 1, j, k), 0, 600.0 * stretch});
                if (j < ny) members.push_back({node(i, j, k), node(i, j + 1, k), 1, 600.0});
            }
    p.Kd.assign(static_cast<std::size_t>(n) * n, 0.0);
    p.Md.assign(p.Kd.size(), 0.0);
    std::vector<double> local(144), T(144), tmp(144);
    // Rows of each member's rotation: its x, y and z in global components.
    const double R[3][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 1, 0, -1, 0, 0}};
    for (const Member& m : members) {
        const bool column = m.axis == 2;
        dyn::elastic_beam_matrix(20500.0, 7900.0, column ? 200.0 : 120.0, 2000.0, column ? 60000.0 : 90000.0,
                                 column ? 60000.0 : 2.0e6, 0.0, 0.0, m.L, dyn::END_RIGID, dyn::END_RIGID,
                                 Mat1<double>(local, 12, 12));
        std::fill(T.begin(), T.end(), 0.0);
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) T[(3 * b + c) * 12 + 3 * b + r] = R[m.axis][3 * r + c];
        for (int c = 0; c < 12; ++c)   // tmp = local T
            for (int r = 0; r < 12; ++r) {
                double s = 0.0;
                for (int q = 0; q < 12; ++q) s += local[q * 12 + r] * T[c * 12 + q];
                tmp[c * 12 + r] = s;
            }
        for (int c = 0; c < 12; ++c)   // Tᵀ tmp into the dense K
            for (int r = 0; r < 12; ++r) {
                double s = 0.0;
                for (int q = 0; q < 12; ++q) s += T[r * 12 + q] * tmp[c * 12 + q];
                const int ur = r < 6 ? unknown(m.a, r + 1) : unknown(m.b, r - 5);
                const int uc = c < 6 ? unknown(m.a, c + 1) : unknown(m.b, c - 5);
                if (ur > 0 && uc > 0) p.Kd[static_cast<std::size_t>(uc - 1) * n + ur - 1] += s;
            }
    }
    for (int nd = per_floor; nd < per_floor * (nz + 1); ++nd)
        for (int d = 1; d <= 2; ++d) {
            const int u = unknown(nd, d);
            p.Md[static_cast<std::size_t>(u - 1) * n + u - 1] = 0.5;
        }
    // The profile: each column from its first term that is not zero.
    for (int c = 1; c <= n; ++c) {
        int top = c;
        for (int r = 1; r < c; ++r)
            if (p.Kd[static_cast<std::size_t>(c - 1) * n + r - 1] != 0.0) {
                top = r;
                break;
            }
        for (int r = top; r <= c; ++r) p.K.push_back(p.Kd[static_cast<std::size_t>(c - 1) * n + r - 1]);
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        p.M.push_back(p.Md[static_cast<std::size_t>(c - 1) * n + c - 1]);
    }
    return p;
}

// The lowest eigenvalues of a pair whose mass is singular (the frame's
// rotations carry none), ascending: dsygv on M x = (1/λ) K x, K positive
// definite, the largest 1/λ first. Only the count that have a mass.
inline std::vector<double> reference_massless(const Problem& p, int count)
{
    std::vector<double> a = p.Md, b = p.Kd, w(static_cast<std::size_t>(p.n));
    const int itype = 1, lwork = 64 * p.n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    int info = 0;
    dsygv_(&itype, "N", "U", &p.n, a.data(), &p.n, b.data(), &p.n, w.data(), work.data(), &lwork, &info);
    std::vector<double> out;
    if (info != 0) return out;
    for (int i = p.n - 1; i >= 0 && static_cast<int>(out.size()) < count; --i) out.push_back(1.0 / w[i]);
    return out;
}

}  // namespace eigen_fixture
