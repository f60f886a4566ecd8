// statsolve/core/eigen/mode_output.h, namespace statsolve
// What the static program's eigen runs write: the vibration mode table of
// an eigen run at a load step (message log and T_Eign) and the buckling
// modes of the linear buckling run (mode_s and the message log). Node
// values are given in global axes: a node with its own coordinate system
// rotated by it, a rigid-floor node with the floor rotation added to its
// horizontal displacements (dyn::MODE_NODE_VECTOR).
//
// Layouts shared by both:
//   vectors     n x (at least NMODE) by columns, normalised in place to a
//               largest entry of ±1.
//   node_axes   9 reals per node coordinate system, column by column.
#pragma once

#include <cstdint>
#include <span>

#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace statsolve {

// MODE_TABLE_STATIC  The table of a vibration eigen run at load step
// `step`: the heading "解析ステップ：" (step, modes, nodes), per mode ω, f,
// T = 6.2831853 / ω (0 and 0 when ω is 0) and the participation factors
// β = L / m* (L summed over the first holders of each unknown, m* = xᵀMx;
// undivided when m* is 0), then the mode shapes node by node; to the log
// and, when teign_flag is 1, to T_Eign on teign_unit.
// n             in   unknowns.
// Eigen_d       in   NMODE, the modes written.
// lambda        in   eigenvalues ω² (NMODE at least).
// vectors       in/out  normalised in place.
// omega         out  NMODE circular frequencies.
// M, maxa       in   lumped mass (n) and the addresses (handed on).
// work1, work2  work n each.
// first_holders in   the whole table of six switches per node (6 n_point
//                    integers), 1 at the first node carrying an unknown.
void MODE_TABLE_STATIC(const int& n, const dyn::ParameterC& Parameter, const dyn::EigenRecord& Eigen_d,
                       const Array1<dyn::NodeData>& Node_data, Vec1<const double> lambda, Mat1<double> vectors,
                       Vec1<double> omega, Vec1<const double> M, const dyn::SkylineLayout& maxa,
                       Vec1<const double> node_axes, Vec1<double> work1, Vec1<double> work2,
                       const int& teign_flag, const int& teign_unit, Vec1<const std::int32_t> first_holders,
                       const int& step);

// BUCKLING_MODE_OUTPUT_STATIC  With mode_flag 1: per mode g = 1 … NMODE of
// Eigen_s, the record "(I8,F16.8)" g and its load factor, then one record
// "(I5,6F10.5)" per node to mode_s on mode_unit; to the log " No. of mode "
// with g, "   Pcr. = " and the factor, the column header and one line
// "(I8,6F14.5)" per node. With any other flag nothing at all is done: no
// line, no scaling.
void BUCKLING_MODE_OUTPUT_STATIC(const int& n, const dyn::ParameterC& Parameter, const dyn::EigenRecord& Eigen_s,
                                 const Array1<dyn::NodeData>& Node_data, Vec1<const double> lambda,
                                 Mat1<double> vectors, Vec1<const double> node_axes, Vec1<double> work,
                                 const int& mode_flag, const int& mode_unit);

}  // namespace statsolve
