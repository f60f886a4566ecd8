// statsolve/core/solver/parallel_solver.cpp
#include "statsolve/core/solver/parallel_solver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/parallel_skyline.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"

namespace statsolve {

namespace {

// Thread counts of zero or below become 1, because an OpenMP num_threads clause needs a positive
// value.
int team(int n_threads) { return std::max(n_threads, 1); }

// Σ|disp_total| at or below this (0.01 in single precision) counts as no
// movement yet, and the norm falls back to the mean correction.
constexpr double STILL_LIMIT = static_cast<double>(0.01f);

// Where a failing column stands among the blocks of T columns that follow
// a serial head: 0 in the head, 1 a block's first column, 2 a column
// holding only its diagonal, 3 any other. The supernodal kernel factors by
// supernodes, not by blocks of T columns: its columns stand in no block.
int failure_place(int n, int threads, int column, const dyn::SkylineLayout& layout)
{
    // With one thread there are no blocks to stand in, so a failure gets only the general log
    // line.
    if (threads <= 1 || layout.supernodal()) return 0;
    const num::SkylineSplit split = num::skyline_split(n, threads, DECOMP_PARALLEL_ABOVE);
    if (column <= split.serial) return 0;
    // Columns count from 1. With a serial head of 10 and 4 threads, columns 11, 15 and 19 give a
    // remainder of 0 and open a block, while 12 to 14 go on to the lone-column test.
    if ((column - split.serial - 1) % threads == 0) return 1;
    return layout.lone(column) ? 2 : 3;
}

}  // namespace

void SET_SKY_ZERO_PA(Vec1<double> sky_values, const int& terms, const int& n_threads)
{
    double* v = sky_values.data();
    if (terms < VECTOR_PARALLEL_FROM) {
        // The clamp keeps the end pointer from falling before the start when terms is negative.
        std::fill(v, v + std::max(terms, 0), 0.0);
        return;
    }
#pragma omp parallel for simd num_threads(team(n_threads)) schedule(static)
    for (int i = 0; i < terms; ++i) v[i] = 0.0;
}

// Factors the matrix in place. On return error is 0 for success or an empty system and 1 for a
// near-singular column; an empty system also leaves first_ready as it was. The unnamed parameters
// are not used.
void DECOMP_SKY_PA(const int&, const int&, const int& neq, const dyn::SkylineLayout& sky_diag,
                   Vec1<double> sky_values, Vec1<double> sky_pivot_inv, Vec1<std::int32_t> sky_first_row,
                   Vec1<double>, Vec1<double>, int& error, int& first_ready, const int& n_threads)
{
    error = 0;
    const int n = neq;
    if (n <= 0) return;
    // The kernel derives the tops from the diagonal addresses; tops derived
    // by an earlier decomposition are left as they are.
    std::vector<std::int32_t> tops;
    Vec1<std::int32_t> first = sky_first_row;
    // The first call lets the kernel fill the caller's sky_first_row. Later calls hand it a
    // scratch array of n entries, so the stored tops survive. The flag is raised before factoring,
    // so a failed first call also counts as having filled them.
    if (first_ready == 0) {
        first_ready = 1;
    } else {
        tops.resize(static_cast<std::size_t>(n));
        first = Vec1<std::int32_t>(tops);
    }
    numeric::SkylineBlocking blocking;
    // Systems of up to DECOMP_PARALLEL_ABOVE equations are factored by one thread, whatever the
    // caller asks for.
    blocking.threads = n > DECOMP_PARALLEL_ABOVE ? team(n_threads) : 1;
    const numeric::SkylineFactor f =
        numeric::factor_skyline_ordered(n, sky_diag, sky_values, sky_pivot_inv, first, blocking);
    if (f.status != numeric::SkylineStatus::factored) {
        error = 1;
        // The log places a column as the blocks of T columns after a serial
        // head place it: its block's own line first, as the callers read it.
        // Both lines name the unknown's own number.
        const int unknown = f.column;
        // The place depends on the column's position in the factoring order, so the unknown's
        // number is converted first; the log lines keep the unconverted number.
        const int place = failure_place(n, team(n_threads), sky_diag.column(unknown), sky_diag);
        // Indexed by the result of failure_place. The three texts differ only in their spacing,
        // which tells the cases apart in the log, and entry 0 is not printed.
        static constexpr const char* block_lines[] = {"", " Near singular :", " Near singular:",
                                                      " Near singular: "};
        if (place != 0) dyn::log_format("(A,I4)", block_lines[place], unknown);
        dyn::log_format("(A,I4)", " Near singular:", unknown);
        return;
    }
    LOG_DECOMPOSITION_PA(f.negative_pivots);
}

void LOG_DECOMPOSITION_PA(const int& negative_pivots)
{
    dyn::log_format("(A,I4)", " Unstable number:", negative_pivots);
}

void DECOMP_SKY_PAX(const int& terms, const int& n, const int& neq, const dyn::SkylineLayout& sky_diag,
                    Vec1<double> sky_values, Vec1<double> sky_pivot_inv, Vec1<std::int32_t> sky_first_row,
                    Vec1<double> sky_work, Vec1<double> sky_block_sum, int& error, int& first_ready,
                    const int& n_threads)
{
    DECOMP_SKY_PA(terms, n, neq, sky_diag, sky_values, sky_pivot_inv, sky_first_row, sky_work, sky_block_sum,
                  error, first_ready, n_threads);
}

// The substitution is handed to dyn::solve_sky without the thread count and without the second
// work vector, which are accepted but unused.
void SOLVE_SKY_PA(const int& terms, const int& n, const int& neq, const dyn::SkylineLayout& sky_diag,
                  Vec1<const double> sky_values, Vec1<const double> sky_pivot_inv,
                  Vec1<const std::int32_t> sky_first_row, Vec1<double> sky_work, Vec1<double>, Vec1<double> b,
                  Vec1<double> x, const int&)
{
    dyn::solve_sky(terms, n, neq, sky_diag, sky_values, sky_pivot_inv, sky_first_row, sky_work, b, x);
}

// Every entry is written by exactly one thread and depends on no other entry, so the sums are the
// same for any thread count.
void DISP_TOTL_PA(Vec1<double> target, Vec1<const double> increment, const int& n, const int& n_threads)
{
    double* t = target.data();
    const double* d = increment.data();
    if (n < VECTOR_PARALLEL_FROM) {
#pragma omp simd
        for (int i = 0; i < n; ++i) t[i] += d[i];
        return;
    }
#pragma omp parallel for simd num_threads(team(n_threads)) schedule(static)
    for (int i = 0; i < n; ++i) t[i] += d[i];
}

// Opens no parallel region of its own, which suits the call from a single construct inside the
// region of COMMIT_INCREMENT_STATIC.
void ADD_VEC(Vec1<double> target, Vec1<const double> increment, const int& n)
{
    for (int i = 1; i <= n; ++i) target(i) += increment(i);
}

void ADD_SCALED_VEC(Vec1<const double> x, Vec1<double> y, const double& a, const int& n)
{
    for (int i = 1; i <= n; ++i) y(i) += a * x(i);
}

// Subtracts each member's 12 committed end forces from the entries of its unknowns. Members may
// share an unknown, so their contributions accumulate in the same entry, here in member order on
// one thread.
void SUBTRACT_ELEMENT_FORCES_ALL_STATIC(Vec1<double> vector, const Array1<dyn::MemberData>& members,
                                        Mat1<const double> end_force_committed, const int& count,
                                        const ParameterRecord& parameter, const Array1<dyn::NodeData>& nodes)
{
    for (int m = 1; m <= count; ++m) {
        const dyn::MemberData& member = members(m);
        // A local copy, because the rigid floor step works on the forces in place and the
        // committed ones must stay unchanged.
        double f[12];
        for (int k = 1; k <= 12; ++k) f[k - 1] = end_force_committed(k, m);
        if (parameter.rigid_floor_flag == 1) {
            const int ends[2] = {member.node_i, member.node_j};
            // End 0 takes f[0] to f[5] with node_i, end 1 takes f[6] to f[11] with node_j. A node
            // with floor group 0 keeps its forces as they are.
            for (int e = 0; e < 2; ++e) {
                const dyn::NodeData& node = nodes(ends[e]);
                if (node.floor_group != 0)
                    dyn::RIGID_FLOOR_FORCE(2, Vec1<double>(f + 6 * e, 6), node.floor_offset(1), node.floor_offset(2));
            }
        }
        // An unknown number of zero or below has no equation, so its force is dropped.
        for (int k = 1; k <= 12; ++k)
            if (member.end_unknown(k) > 0) vector(member.end_unknown(k)) -= f[k - 1];
    }
}

// Returns 0 when converged and 1 when another iteration is needed.
int CHECK_CONVERGENCE_STATIC(const int& iteration, const double& tolerance, Vec1<const double> disp_total,
                             Vec1<const double> correction, const int& n)
{
    double t = 0.0, e = 0.0;
    for (int i = 1; i <= n; ++i) {
        t += std::abs(disp_total(i));
        e += std::abs(correction(i));
    }
    // With totals summing to 200 and corrections to 0.02 the norm is 0.0001. With totals of 0.005,
    // 10 unknowns and the same corrections it is 0.02 / 10 = 0.002. The max avoids dividing by
    // zero when n is 0.
    const double norm = t <= STILL_LIMIT ? e / std::max(n, 1) : e / t;
    dyn::log_format("(A,I4,A,3E12.4)", " Iteration No.：", iteration, "   Err. Norm:", norm, tolerance, t);
    // A NaN norm fails this comparison and so counts as not converged.
    return norm <= tolerance ? 0 : 1;
}

// Adds up to three load cases to v, each scaled by its own factor. A case whose load_point flag is
// 0 is skipped, so its loads are not read.
void ADD_POINT_LD_PA(const double& lambda1, const double& lambda2, const double& lambda3, Vec1<double> v,
                     const int& n, const ControlRecord& control, Vec1<const double> point_load,
                     const int& n_threads)
{
    if (n < 1) return;
    double* out = v.data();
    const double* load = point_load.data();
    const double lambda[3] = {lambda1, lambda2, lambda3};
    for (int k = 0; k < 3; ++k) {
        if (control.load_point(k + 1) == 0) continue;
        const double f = lambda[k];
        // The third case runs on the calling thread for any n; the first two are shared among
        // threads once n reaches VECTOR_PARALLEL_FROM.
        if (k == 2 || n < VECTOR_PARALLEL_FROM) {
#pragma omp simd
            // The three cases lie side by side for each unknown: for i = 4 and k = 1 the load is
            // load[13].
            for (int i = 0; i < n; ++i) out[i] += load[3 * i + k] * f;
            continue;
        }
#pragma omp parallel for simd num_threads(team(n_threads)) schedule(static)
        for (int i = 0; i < n; ++i) out[i] += load[3 * i + k] * f;
    }
}

void CLEAR_VEC_PA(const int& n, Vec1<double> v, const int& n_threads)
{
    SET_SKY_ZERO_PA(v, n, n_threads);
}

void ADD_VEC_PA(const int& n, Vec1<double> a, Vec1<const double> b, const int& n_threads)
{
    DISP_TOTL_PA(a, b, n, n_threads);
}

// Below VECTOR_PARALLEL_FROM the if clause makes the region run on one thread, so one loop serves
// both sizes.
void CLEAR_VEC_PA_16R(const int& n, Vec1<__float128> v, const int& n_threads)
{
    __float128* p = v.data();
#pragma omp parallel for num_threads(team(n_threads)) schedule(static) if (n >= VECTOR_PARALLEL_FROM)
    for (int i = 0; i < n; ++i) p[i] = 0;
}

void ADD_VEC_PA_16R(const int& n, Vec1<__float128> a, Vec1<const __float128> b, const int& n_threads)
{
    __float128* p = a.data();
    const __float128* q = b.data();
#pragma omp parallel for num_threads(team(n_threads)) schedule(static) if (n >= VECTOR_PARALLEL_FROM)
    for (int i = 0; i < n; ++i) p[i] += q[i];
}

// Limits d to c times the size of the previous increment p, then stores the ratio in r and the new
// increment in p for the next call. With d = 6, p = 2 and c = 2, the ratio 3 exceeds 2, so d and p
// become 4 and r becomes 2.
void LIMIT_LOAD_INCREMENT(double& d, double& p, double& r, const double& c)
{
    // Without a previous increment the scale is 1, so c then limits d itself.
    const double scale = p != 0.0 ? p : 1.0;
    const double q = d / scale;
    // The sign follows the ratio, not d: d = -6 with p = -2 and c = 2 gives q = 3 and d = -4,
    // which keeps its direction.
    if (c < std::abs(q)) d = q > 0.0 ? c * scale : -(c * scale);
    r = d / scale;
    p = d;
}

}  // namespace statsolve
