/*
 * Finds eigenvalues and vectors of the damped problem (λ²M + λC + K)x = 0 by simultaneous
 * iteration on a block of stacked states (x; λx), which turns it into a linear problem of twice
 * the size. Two entry points share one loop and differ in start block, normalisation and logging.
 * K is factored once; a pass multiplies the block by C and M, solves with the factor, projects
 * onto NC Ritz vectors and hands the small pair to COMPLEX_PROJECTION, whose vectors recombine the
 * block. Once the wanted values settle or the passes run out, one more multiply and solve delivers
 * V.
 */
#include "structure/eigen/complex_block.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/qz_projection.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/eigen/start_vectors.h"

namespace dyn {

namespace {

// The literal passes through float, so the value is the float nearest 1e-12 and not the double;
// writing it as a plain double shifts the tolerance slightly.
constexpr double EPS1 = static_cast<double>(1.0e-12f);          // tolerance of the projected QZ
// Absolute, in the units of the right-hand side, so whether a solve is logged depends on the scale
// of K.
constexpr double SOLVE_MISS = static_cast<double>(1.0e-8f);     // a solve residual worth a log line
constexpr int SKYLINE = 1;                                       // MULT_MASS_VEC form of K and C

double dot(Vec1<const double> a, Vec1<const double> b, int n)
{
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += a(i) * b(i);
    return s;
}

// Work of one call: blocks n x NC, projected matrices with five rows and
// columns to spare, the previous eigenvalues and their changes.
struct Work {
    int n, NC, ld;
    std::vector<double> x, y, u, p, r, w, ar, br, z, beta, dr, di, rr, ri;
    std::vector<int> index;
    Work(int n_, int nc) : n(n_), NC(nc), ld(nc + 5)
    {
        const std::size_t block = static_cast<std::size_t>(n) * NC, square = static_cast<std::size_t>(ld) * ld;
        for (std::vector<double>* v : {&x, &y, &u, &p, &r, &w}) v->assign(block, 0.0);
        for (std::vector<double>* v : {&ar, &br, &z}) v->assign(square, 0.0);
        for (std::vector<double>* v : {&beta, &dr, &di, &rr, &ri}) v->assign(static_cast<std::size_t>(ld), 0.0);
        index.assign(static_cast<std::size_t>(ld), 0);
    }
    Mat1<double> X() { return Mat1<double>(x, n, NC); }
    Mat1<double> Y() { return Mat1<double>(y, n, NC); }
    Mat1<double> U() { return Mat1<double>(u, n, NC); }
    Mat1<double> P() { return Mat1<double>(p, n, NC); }
    Mat1<double> R() { return Mat1<double>(r, n, NC); }
    Mat1<double> W() { return Mat1<double>(w, n, NC); }
    Mat1<double> AR() { return Mat1<double>(ar, ld, ld); }
    Mat1<double> BR() { return Mat1<double>(br, ld, ld); }
    Mat1<double> Z() { return Mat1<double>(z, ld, ld); }
};

// Every column j of `out` := matrix · column j of `in`.
void multiply_columns(int form, Vec1<const double> matrix, Mat1<const double> in, Mat1<double> out,
                      const SkylineLayout& D, int n, int NC)
{
    for (int j = 1; j <= NC; ++j) MULT_MASS_VEC(form, matrix, in.col(j), out.col(j), D, n);
}

// The variant-specific parts of a pass.
struct Variant {
    // Selects the negated stiffness copy, the start Y = X instead of Y = −X, the stacked
    // orthonormalisation before each solve and the unit scaling of the states after it. When
    // false, the solves are checked against K and the vectors are listed.
    bool second;          // BUBUN_KUKAN_COMP2
    int start_mode;       // variant 1's start block
};

// With Y = λX, K V = −(C X + M Y) gives V = X/λ, and U = X then equals λV, so each pass divides a
// state by its λ and those of smallest modulus come to dominate. Example with M = 1, C = 3, K = 2
// and λ = −1: X = 1, Y = −1 give W = −2, V = −1, U = 1; the projection gives AR = −2 + 1 = −1 and
// BR = 3 − 2 = 1, whose ratio is λ again.
void iterate(const Variant& variant, const int n, const int nsky, const int NC, Vec1<double> K, Vec1<const double> M,
             Vec1<const double> C, const SkylineLayout& D, Vec1<double> eigr, Vec1<double> eigi, Mat1<double> V,
             const int nwant_in, const double RTOL, const int itmax, const int mass_kind, int* started, int& ierr)
{
    // Stands for the early returns below; the factorisation overwrites it.
    ierr = 1;
    if (n < 1 || NC < 1) return;
    const int w = std::clamp(nwant_in, 0, NC);   // the test and listing read no more than NC
    Work wk(n, NC);
    int print = variant.second ? 1 : 0;
    for (int i = 1; i <= NC; ++i) eigr(i) = eigi(i) = 0.0;
    // The kept stiffness: K itself holds its factor from the decomposition on.
    std::vector<double> kept(K.data(), K.data() + nsky);
    if (variant.second)
        for (double& v : kept) v = -v;

    // A lumped mass must have at least NC positive terms; NC equal to their number passes. The
    // test is skipped for a skyline M.
    if (mass_kind == 0) {
        int positive = 0;
        for (int i = 1; i <= n; ++i)
            if (M(i) > 0.0) ++positive;
        if (NC > positive) {
            log_format("(///,2A,2I4)", " STOP, NC IS LAGER THEN THE NUMBER ", "OF MASS DEGREES OF FREEDOM ", NC,
                       positive);
            return;
        }
    }
    // Set only after the input tests, so a caller that clears it beforehand can tell a refused
    // input from a failure in the factorisation or later.
    if (started) *started = 1;

    Mat1<double> X = wk.X(), Y = wk.Y(), U = wk.U(), P = wk.P(), R = wk.R(), W = wk.W();
    const int mode = variant.second ? 1 : variant.start_mode;
    if (mode == 0) {
        num::start_pseudo_random(X, n, NC);
    } else if (mode == 2) {
        num::start_block_units(X, n, NC);
    } else {
        // The stiffness diagonal has to be read here, while K is still unfactored. A lumped M is
        // indexed by unknown, a skyline M through the diagonal addresses.
        std::vector<double> mdiag(static_cast<std::size_t>(n)), kdiag(static_cast<std::size_t>(n)), ratio(mdiag.size());
        for (int i = 1; i <= n; ++i) {
            mdiag[i - 1] = mass_kind == 0 ? M(i) : M(D.diagonal(i));
            kdiag[i - 1] = K(D.diagonal(i));
        }
        num::start_mass_and_ratios(X, ratio, mdiag, kdiag, n, NC);
    }
    const double sign = variant.second ? 1.0 : -1.0;
    for (std::size_t k = 0; k < wk.x.size(); ++k) wk.y[k] = sign * wk.x[k];

    std::vector<double> rpiv(static_cast<std::size_t>(n)), fwork(static_cast<std::size_t>(n));
    std::vector<int32_t> first(static_cast<std::size_t>(n));
    Decomp_sky(nsky, n, n, D, K, rpiv, first, fwork, ierr);
    if (ierr != 0) {
        log_format("(///,A)", " 剛性行列の分解エラー ");
        return;
    }
    const Vec1<const double> S(kept.data(), kept.size());

    Mat1<double> AR = wk.AR(), BR = wk.BR(), Z = wk.Z();
    // Threads pay only for blocks of some size: a small block's products
    // cost less than waking a team.
    const bool parallel = static_cast<long>(n) * NC * NC > 100000;
    // 0 while iterating, 1 after convergence, 2 when the passes have run out. A nonzero value lets
    // the next pass run only as far as its solves.
    int state = 0;
    for (int pass = 1;; ++pass) {
        log_format("(///,A,I4)", " ITERATION NUMBER ", pass);
        if (print != 0) log_format("(///,A,I4)", " ITERATION NUMBER ", pass);
        if (variant.second) ORTHONORMALIZE_STACKED(NC, n, n, X, Y);

        multiply_columns(SKYLINE, C, X, P, D, n, NC);
        multiply_columns(mass_kind, M, Y, R, D, n, NC);
        // The minus sign belongs to the eigenproblem, K x = −λ(C x + M y); dropping it would
        // reverse the sign of every eigenvalue found.
        for (std::size_t k = 0; k < wk.w.size(); ++k) wk.w[k] = -(wk.p[k] + wk.r[k]);
        for (int j = 1; j <= NC; ++j) SOLVE_SKY_TO(nsky, n, n, D, K, rpiv, first, W.col(j), V.col(j));

        if (!variant.second) {
            // Each solve against the unfactored stiffness: the misses are
            // news for the log only.
            multiply_columns(SKYLINE, S, V, P, D, n, NC);
            for (int j = 1; j <= NC; ++j) {
                log_format("(A,2I5)", " test: ", j, mass_kind);
                for (int i = 1; i <= n; ++i) {
                    const double d = P(i, j) - W(i, j);
                    if (std::abs(d) > SOLVE_MISS) log_format("(I6,10E14.4)", i, d, P(i, j), W(i, j));
                }
            }
        }
        // The last pass ends here, with eigr and eigi from the projection before it. V is the
        // fresh solution and is not rescaled, so for a converged state it is about X/λ.
        if (state != 0) break;

        // The lower half of the new state is the old upper half. It must be copied before X is
        // overwritten by the recombined block.
        wk.u = wk.x;
        if (variant.second) {
            for (int j = 1; j <= NC; ++j) {
                // One factor for both halves, since scaling V alone would break U = λV. A zero
                // state is left as it is.
                const double s = dot(V.col(j), V.col(j), n) + dot(U.col(j), U.col(j), n);
                if (s == 0.0) continue;
                const double f = 1.0 / std::sqrt(s);
                for (int i = 1; i <= n; ++i) {
                    V(i, j) *= f;
                    U(i, j) *= f;
                }
            }
        }
        // The Ritz pair of the new states s = (V; U): AR = sᵀ A s =
        // −Vᵀ K V + Uᵀ M U, BR = sᵀ B s = Vᵀ C V + Vᵀ M U + Uᵀ M V, damping
        // included and both triangles formed, as the projection reads general
        // matrices. Variant 2 forms K V with the kept −K; variant 1 takes the
        // right-hand sides W for it, which the solves made equal to K V.
        if (variant.second)
            multiply_columns(SKYLINE, S, V, P, D, n, NC);
        else
            for (std::size_t k = 0; k < wk.p.size(); ++k) wk.p[k] = -wk.w[k];
#pragma omp parallel for schedule(static) if (parallel)
        // P is reused for three products, so the order matters: this loop assigns AR from −K V,
        // the next adds the M U part and assigns BR, and the last adds the M V and C V parts to
        // BR.
        for (int j = 1; j <= NC; ++j)
            for (int i = 1; i <= NC; ++i) AR(i, j) = dot(V.col(i), P.col(j), n);
        multiply_columns(mass_kind, M, U, P, D, n, NC);
#pragma omp parallel for schedule(static) if (parallel)
        for (int j = 1; j <= NC; ++j)
            for (int i = 1; i <= NC; ++i) {
                AR(i, j) += dot(U.col(i), P.col(j), n);
                BR(i, j) = dot(V.col(i), P.col(j), n);
            }
        multiply_columns(mass_kind, M, V, P, D, n, NC);
        multiply_columns(SKYLINE, C, V, R, D, n, NC);
#pragma omp parallel for schedule(static) if (parallel)
        for (int j = 1; j <= NC; ++j)
            for (int i = 1; i <= NC; ++i) BR(i, j) += dot(U.col(i), P.col(j), n) + dot(V.col(i), R.col(j), n);

        const int print_off = 0;
        COMPLEX_PROJECTION(wk.ld, NC, AR, BR, Z, eigr, eigi, Vec1<double>(wk.beta), ierr, EPS1, print_off,
                           Vec1<int>(wk.index));
        print = 1;
        // Leaves with the projection's own code; V then holds this pass's solved block, not
        // eigenvectors.
        if (ierr != 0) return;
        if (variant.second)
            log_format("(/,A,E14.4)", " EIGENVALUES OF REAL ", EPS1);
        else
            log_format("(/,A)", " EIGENVALUES OF REAL ");
        log_format("(12E22.14)", std::vector<double>(eigr.data(), eigr.data() + NC));
        log_format("(/,A)", " EIGENVALUES OF IMAGINALY ");
        log_format("(12E22.14)", std::vector<double>(eigi.data(), eigi.data() + NC));

#pragma omp parallel for schedule(static) if (parallel)
        // Both halves are combined with the same columns of Z, so that X and Y stay the two halves
        // of one state.
        for (int j = 1; j <= NC; ++j)
            for (int i = 1; i <= n; ++i) {
                double sx = 0.0, sy = 0.0;
                for (int k = 1; k <= NC; ++k) {
                    sx += V(i, k) * Z(k, j);
                    sy += U(i, k) * Z(k, j);
                }
                X(i, j) = sx;
                Y(i, j) = sy;
            }
        // Pair scaling by position: the largest modulus of the two upper
        // columns becomes 1.
        for (int k = 1; k <= NC / 2; ++k) {
            double a = 0.0;
            for (int i = 1; i <= n; ++i) a = std::max({a, std::abs(X(i, 2 * k - 1)), std::abs(X(i, 2 * k))});
            const double f = a != 0.0 ? 1.0 / a : 0.0;
            for (int c = 2 * k - 1; c <= 2 * k; ++c)
                for (int i = 1; i <= n; ++i) {
                    X(i, c) *= f;
                    Y(i, c) *= f;
                }
        }
        for (int i = 1; i <= NC; ++i) {
            // Real and imaginary parts are compared separately: from 2.0 to 2.1 is a change of
            // 0.05. A previous value of exactly zero counts as no change, which avoids a division
            // by zero.
            wk.rr[i - 1] = wk.dr[i - 1] != 0.0 ? std::abs((eigr(i) - wk.dr[i - 1]) / wk.dr[i - 1]) : 0.0;
            wk.ri[i - 1] = wk.di[i - 1] != 0.0 ? std::abs((eigi(i) - wk.di[i - 1]) / wk.di[i - 1]) : 0.0;
        }
        log_format("(/,A)", " RELATIVE TOLERANCE REACHED ON EIGENVALUS ");
        log_format("(12E11.4)", std::vector<double>(wk.rr.begin(), wk.rr.begin() + NC));
        log_format("(12E11.4)", std::vector<double>(wk.ri.begin(), wk.ri.begin() + NC));
        double e = 0.0;
        for (int i = 0; i < w; ++i) e = std::max({e, wk.rr[i], wk.ri[i]});
        // The first pass has only zeros to compare with and would look converged. At least two
        // projected passes therefore run, even for itmax = 1.
        if (pass > 1) {
            if (!(e > RTOL)) {
                log_format("(//,A,E14.4,/,A,I8)", "   CONVERGENCE REACHED FOR RTOL :", RTOL,
                           "   NO. OF ITERATIONS            :", pass);
                state = 1;
                ierr = 0;
                continue;
            }
            // Tested after convergence, so a block that converges in pass itmax still returns 0.
            // Code 2 also goes through the final solve and delivers its values.
            if (pass >= itmax) {
                log_format("(///,A,/,A,/,A)", " ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED",
                           " WE ACCEPT CURRENT ITERATION VALUES ", " THE STURM SEQUENCE CHECK IS NOT PERFORMED ");
                state = 2;
                ierr = 2;
                continue;
            }
        }
        for (int i = 1; i <= NC; ++i) {
            wk.dr[i - 1] = eigr(i);
            wk.di[i - 1] = eigi(i);
        }
    }

    if (print == 0) return;
    log_format("(///,A,/)", " THE CALCULATED EIGENVALUS（実数部） ARE ");
    for (int i = 1; i <= w; ++i) log_format("(E22.14)", eigr(i));
    log_format("(///,A,/)", " THE CALCULATED EIGENVALUS（虚数部） ARE ");
    for (int i = 1; i <= w; ++i) log_format("(E22.14)", eigi(i));
    log_format("(A,/,A)", " ", " *** THE CALCULATED EIGENVECTORS ***");
    // Lists X, the pair-scaled block that went into the last solve, whereas the caller receives V.
    if (!variant.second)
        for (int j = 1; j <= w; ++j) log_format("(6(1PE15.6))", std::vector<double>(X.col(j).data(), X.col(j).data() + n));
}

}  // namespace

// Gram-Schmidt on the columns (X; Y) taken as vectors of length 2n, so neither half is orthonormal
// by itself. For n = 1, the columns (1; 1) and (1; 0) become (0.707; 0.707) and (0.707; −0.707):
// the coefficient 0.707 leaves (0.5; −0.5), which is then scaled to length 1.
void ORTHONORMALIZE_STACKED(const int& NC, const int& n, const int& /*ld*/, Mat1<double> X, Mat1<double> Y)
{
    if (NC < 1 || n < 1) return;
    const int len = 2 * n;
    std::vector<double> G(static_cast<std::size_t>(len) * NC), Q;
    const Mat1<double> g(G, len, NC);
    for (int j = 1; j <= NC; ++j)
        for (int i = 1; i <= n; ++i) {
            g(i, j) = X(i, j);
            g(n + i, j) = Y(i, j);
        }
    Q = G;
    const Mat1<double> q(Q, len, NC);
    for (int j = 1; j <= NC; ++j) {
        // Classical: each coefficient against the input column.
        for (int k = 1; k < j; ++k) {
            const double c = dot(q.col(k), g.col(j), len);
            for (int i = 1; i <= len; ++i) q(i, j) -= c * q(i, k);
        }
        const double s = dot(q.col(j), q.col(j), len);
        // A column with an exactly zero remainder becomes a zero column instead of dividing by
        // zero.
        const double f = s != 0.0 ? 1.0 / std::sqrt(s) : 0.0;
        for (int i = 1; i <= len; ++i) q(i, j) *= f;
    }
    for (int j = 1; j <= NC; ++j)
        for (int i = 1; i <= n; ++i) {
            X(i, j) = q(i, j);
            Y(i, j) = q(n + i, j);
        }
}

void BUBUN_KUKAN_COMP2(const int& n, const int& nsky, const int&, const int& NC, Vec1<double> K,
                       Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> eigr,
                       Vec1<double> eigi, Mat1<double> V, const int& nwant, const double& RTOL, const int& itmax,
                       const int& mass_kind, int& started, int& ierr)
{
    // The start mode given here has no effect, since the second variant is fixed to the mass and
    // ratio start.
    iterate({true, 1}, n, nsky, NC, K, M, C, D, eigr, eigi, V, nwant, RTOL, itmax, mass_kind, &started, ierr);
}

void BUBUN_KUKAN_COMP1(const int& n, const int& nsky, const int&, const int& NC, Vec1<double> K,
                       Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> eigr,
                       Vec1<double> eigi, Mat1<double> V, const int& nwant, const double& RTOL, const int& itmax,
                       const int& mass_kind, const int& start_mode, int& ierr)
{
    // Passes no started flag, so a refused input shows only in ierr and the log.
    iterate({false, start_mode}, n, nsky, NC, K, M, C, D, eigr, eigi, V, nwant, RTOL, itmax, mass_kind, nullptr, ierr);
}

}  // namespace dyn
