// statsolve/core/eigen/skyline_decomp.h, namespace statsolve
// The factorisation of the static solver's eigen side: the elastic
// stiffness of the buckling run and the stiffness of the block iterations
// and the Krylov solver, on the environment's team of threads
// (OMP_NUM_THREADS, else the cores: these runs have no thread count of
// their own; the factor agrees with one thread's to rounding, the negative
// pivots are one thread's). The kernel (numeric/skyline.h) forms the factor;
// this wrapper keeps the static solver's argument list, its log lines and
// its result flag. The factor is the input of dyn::solve_sky and
// dyn::SOLVE_SKY_TO, which the static solver shares with the dynamic one.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace statsolve {

// DECOMP_SKY_STATIC  A = Uᵀ D U in place, no pivoting: a negative pivot is
// lost stability, reported by count, not a failure.
//
// n_skyline, n    in      not read (sizes of the callers' argument list).
// neq             in      unknowns N; N <= 0: nothing to do, flag 0.
// maxa            in      the layout: N + 1 diagonal addresses, maxa[0] = 0,
//                         in the kernel's order of the unknowns.
// A               in/out  maxa[N] reals: the matrix, then its factor (the
//                         diagonal holds d(j), the profile U).
// rpiv            out     N reals, 1 / d(j).
// top_row         out     N integers, the first stored row of each column.
// work            -       not used (kept for the callers' argument list).
// ierr            out     0  factored; the log gets " Unstable number:" and
//                            the count of negative pivots (the number of
//                            negative eigenvalues of A);
//                         1  a pivot is exactly 0.0, or no finite number (a
//                            non-finite term spoils every later column):
//                            " Near singular:" and the equation (the
//                            unknown's own number); columns
//                            from there on are partly reduced.
// negative_pivots out     the count of the log line; 0 unless ierr = 0.
void DECOMP_SKY_STATIC(const int& n_skyline, const int& n, const int& neq, const dyn::SkylineLayout& maxa,
                       Vec1<double> A, Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double> work,
                       int& ierr, int& negative_pivots);
void DECOMP_SKY_STATIC(const int& n_skyline, const int& n, const int& neq, const dyn::SkylineLayout& maxa,
                       Vec1<double> A, Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double> work,
                       int& ierr);

}  // namespace statsolve
