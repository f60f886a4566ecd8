// structure/eigen/complex_mode_tables.h, namespace dyn
// The C_Eign file (kind 69, formatted, written on the caller's unit): the
// result of a damped eigenvalue analysis for the presenter's frequency-
// response window. Records:
//   1           NMODE (I8), node count (I8)
//   2           the column heads (100 bytes)
//   NMODE       i (I5); Re λ, Im λ, ω, f, T, h, Re d_ii, Im d_ii (8E16.8)
//   per mode    " 振動モード", i (I5) [and, from MODE_TABLE_COMPLEX, the
//               start column of the mode's pair (I5)]; then one record per
//               node: k (I5), the real parts of its six components, then
//               their imaginary parts (12E16.8); a component without an
//               unknown is 0.
// ω = |λ|, T = 2π / ω with 2π as 6.283184 in single precision, f = 1 / T,
// h = −Re λ / ω. A mode with λ = 0 (a rigid mode: no period, no damping
// ratio) is written with f = T = h = 0, so that the file holds numbers only.
// The reader takes the records list-directed: their boundaries and the
// order of the numbers are the contract.
#pragma once

#include <cstdint>
#include <span>

#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "structure/casefiles/result_case.h"
#include "platform/num/array.h"

namespace dyn {

// MODE_TABLE_COMPLEX  Modes of the Krylov solvers: mode i is the column
// pair index(i), index(i) + 1 of vectors (n rows).
// flag, unit  in  C_Eign's entry of the output-file table: nothing is
//                 written unless flag is 1.
void MODE_TABLE_COMPLEX(const int& n, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                        const Array1<NodeData>& Node_data, Vec1<const double> lr, Vec1<const double> li,
                        Mat1<const double> vectors, Vec1<const double> d_re, Vec1<const double> d_im,
                        Vec1<const int32_t> index, const int& flag, const int& unit);

// MODE_TABLE_COMPLEX_PAIRS  Mode i in columns 2i − 1, 2i of vectors; rows
// by unknown number (a longer state vector is read in its first half).
void MODE_TABLE_COMPLEX_PAIRS(const int& L, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                              const Array1<NodeData>& Node_data, Vec1<const double> lr, Vec1<const double> li,
                              Mat1<const double> vectors, Vec1<const double> d_re, Vec1<const double> d_im,
                              const int& flag, const int& unit);

// ---- Readers of C_Eign (unit 20, list-directed) ---------------------------

// READ_COMPLEX_MODE  Mode q: its circular frequency (third real of its mode
// line) and damping ratio (sixth), and the real and imaginary parts of its
// nodes' translations, re and im [nodes][3].
// status out 0 read; 1 not available, q outside 1..N, a damaged or short
// file, or arrays shorter than the file's nodes.
void READ_COMPLEX_MODE(const ResultCase& c, int& status, const int& q, float& omega, float& damping,
                       std::span<float> re, std::span<float> im);

// READ_COMPLEX_EIGEN  detail 0: the node count M and mode count N only.
// detail 1: also the eigenvalues (lr, li [N]), the mode shapes (shape_re,
// shape_im [N][M][6], six components per node) and the normalisation
// factors (d_re, d_im [N]), in arrays the caller sized from the counts.
// status out 0 read; -1 C_Eign not listed for reading; 1 the open failed,
// the file is damaged or short, or an array is shorter than the counts.
void READ_COMPLEX_EIGEN(const ResultCase& c, const int& detail, int& M, int& N, int& status,
                        std::span<double> lr, std::span<double> li, std::span<double> shape_re,
                        std::span<double> shape_im, std::span<double> d_re, std::span<double> d_im);

}  // namespace dyn
