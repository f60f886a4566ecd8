// structure/eigen/complex_residuals.h, namespace dyn
// Residual listings of complex eigenpairs, for checking a solver's modes by
// hand in the message log. Complex vectors are (real part, imaginary part)
// pairs of n-vectors; K and C are skyline (MULT_MASS_VEC form 1), M in the
// caller's form.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// RESIDUAL_LISTING  res = Ay − λBy per part, listed row by row under
// "モード番号" and the mode number. The second argument is not read.
void RESIDUAL_LISTING(const int& mode, const int&, const int& n, Vec1<const double> ay_r,
                      Vec1<const double> ay_i, Vec1<const double> lby_r, Vec1<const double> lby_i,
                      Vec1<double> res_r, Vec1<double> res_i);

// RESIDUAL_NORM_EPS  u += B x_r, v += B x_i (B skyline), then the line
// " eps " with |u| and |v|. Arguments 3, 4 and 6 are not read; work: n reals.
void RESIDUAL_NORM_EPS(Vec1<const double> x_r, Vec1<const double> x_i, const int&, const int&,
                       Vec1<const double> B, const int&, Vec1<double> u, Vec1<double> v, Vec1<double> work,
                       const SkylineLayout& D, const int& n);

// QUADRATIC_RESIDUAL  For pair p = 1 .. (nev + 1) / 2 with λ at position
// 2p − 1: r = Kx + λCx + λMy, x the displacement and y the velocity half of
// the pair (columns 2p − 1, 2p of X and Y); Re r and Im r into columns
// 2p − 1 and 2p of out (n rows). y = λx makes r the residual of the
// quadratic problem. The second argument is not read.
void QUADRATIC_RESIDUAL(const int& n, const int&, const int& nev, const SkylineLayout& D,
                        Vec1<const double> K, Vec1<const double> M, Vec1<const double> C, Mat1<double> out,
                        Mat1<const double> X, Mat1<const double> Y, Vec1<const double> wr, Vec1<const double> wi,
                        const int& mass_form);

}  // namespace dyn
