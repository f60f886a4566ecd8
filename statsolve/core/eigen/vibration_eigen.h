// statsolve/core/eigen/vibration_eigen.h, namespace statsolve
// The natural vibration modes at the current state of a static run: the
// static driver calls it between load steps (on the window thread, while no
// worker computes) with its own model arrays. K is the sum of the member
// matrices the run holds now (the tangent of the last step), M the lumped
// segment-2 nodal masses of the mass file; the lowest modes of K φ = ω² M φ
// by the block iteration or the Lanczos solver, and their table (ω, f, T,
// participation factors, mode shapes) to the static run's log and to T_Eign,
// headed by the load step. The static run's stiffness, member matrices and
// state are read, never changed; only the nodes' masses are written.
#pragma once

#include <cstdint>
#include <span>

#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// Result codes of VIBRATION_EIGEN_STATIC.
enum VibrationEigenResult : std::int32_t {
    VEIGEN_OK = 0,
    VEIGEN_DEIGEN = 1,     // deigen cannot be read
    VEIGEN_MASS = 2,       // the mass file cannot be opened or read
    VEIGEN_NO_MODES = 3,   // NMODE is 0
    VEIGEN_SOLVER = 4,     // the solver failed or did not converge
    VEIGEN_COMPLEX = 5,    // deigen asks for the complex problem
};

// Eigen_d: the eigenvalue control of these runs (deigen), filled at each
// call; the static program's own record, apart from the dynamic one.
extern dyn::EigenRecord Eigen_d;

// VIBRATION_EIGEN_STATIC
// analysis_type, driver_mode, control, kinds  in  not read.
// finished     out     1 after the mode table is written; untouched otherwise.
// result       out     a VibrationEigenResult; no log line of its own (the
//                      readers and solvers write theirs).
// parameter    in      n_unknown, node, memb, n_skyline, locod.
// nodes        in/out  masses written by the mass reader; unknowns read.
// members, maxa, member_matrix  in  the static run's members, diagonal
//                      addresses (n_unknown + 1 at least) and current
//                      member matrices in global axes.
// node_axes    in      9 reals per node coordinate system.
// opened, units in     the result-file tables; entry 13 is T_Eign.
// step         in      the load step the table is headed with.
void VIBRATION_EIGEN_STATIC(const std::int32_t& analysis_type, std::int32_t& finished,
                            const std::int32_t& driver_mode, std::int32_t& result, const ParameterRecord& parameter,
                            const ControlRecord& control, Array1<dyn::NodeData>& nodes,
                            const Array1<dyn::MemberData>& members, const dyn::SkylineLayout& maxa,
                            const Array1<dyn::MemberMatrix>& member_matrix, Vec1<const double> node_axes,
                            Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                            Vec1<const std::int32_t> units, const std::int32_t& step);

}  // namespace statsolve
