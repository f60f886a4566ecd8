// structure/eigen/mode_tables.h, namespace dyn
// The results of an eigen solution as the user and the later programs see
// them: each mode normalised to a largest component of ±1, its circular
// frequency, frequency and period, damping ratio, participation factors
// for x, y and up-down, the check that the participation-weighted modes add
// up to the rigid translations, and the files omeg_d (kind 43) and mode_d
// (kind 42), or, for the mid-course analysis, T_Eign (kind 70).
//
// Layouts shared by the tables:
//   vectors      n x NMODE (at least), one column per mode, normalised in place.
//   node_axes    9 reals per local coordinate system, column by column.
//   check_sums   9 reals per node: sum (d, k) at 9(i−1) + 3(k−1) + d, d the
//                displacement u, v, w, k the direction x, y, up-down.
//   participation table  6 integers per node (u, v, w, θx, θy, θz): 1 at the
//                first carrier of each unknown number, 0 elsewhere.
// Period T = 6.2831853 / ω; T and f are 0 when ω is 0.
#pragma once

#include <cstdint>
#include <span>

#include "structure/control/newmark_record.h"
#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// Refusals of MODE_TABLE_REAL and MODE_TABLE_DENSE, found before anything
// is written.
enum ModeTableStatus : int {
    MODE_TABLE_OK = 0,
    MODE_TABLE_DAMP_MODE = 1,   // n_damp_1 or n_damp_2 names a mode that was not computed
    MODE_TABLE_NEGATIVE = 2,    // an eigenvalue below 0: the model is not positive definite
};

// PARTICIPATION_TABLE  Fills the table (6 per node) for the n =
// Parameter_C.n_unknown unknowns and logs it (" 刺激係数用拘束表 ").
void PARTICIPATION_TABLE(const ParameterC& Parameter_C, const Array1<NodeData>& Node_data,
                         Vec1<int32_t> table);

// MODE_TABLE_REAL  Tables of the iterative solvers for segment s (1, 2).
// lambda, vectors  in (vectors normalised in place); omega out (NMODE).
// M, D             the segment's mass (form: skyline when the rigid-floor
//                  flag is set, else Eigen_d.load_memb_mass) and addresses.
// work1, work2     n each.
// mode_flag/unit, omeg_flag/unit  mode_d and omeg_d, written when flag 1.
// status           out  ModeTableStatus.
void MODE_TABLE_REAL(const int& s, const int& n, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                     const Array1<NodeData>& Node_data, const NewmarkRecord& Newmark_P, Vec1<const double> lambda,
                     Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, std::span<const int32_t> D,
                     Vec1<const double> node_axes, Vec1<double> check_sums, Vec1<double> work1, Vec1<double> work2,
                     const int& mode_flag, const int& mode_unit, const int& omeg_flag, const int& omeg_unit,
                     Vec1<const int32_t> table, int& status);

// MODE_TABLE_DENSE  The same for the dense path: diagonal M, every node's
// u, v, w count in the participation sums, node axes but no rigid floors,
// no frequency table, header "MODE     S. FREQ." with five blanks.
void MODE_TABLE_DENSE(const int& s, const int& n, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                      const Array1<NodeData>& Node_data, const NewmarkRecord& Newmark_P, Vec1<const double> lambda,
                      Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, Vec1<const double> node_axes,
                      Vec1<double> check_sums, Vec1<double> work1, Vec1<double> work2, const int& mode_flag,
                      const int& mode_unit, const int& omeg_flag, const int& omeg_unit, int& status);

// MODE_TABLE_MIDCOURSE  The mid-course table: diagonal M, participation as
// MODE_TABLE_REAL, no damping, no check table; time line, column header,
// mode lines and vector blocks to the log and, with flag 1, to T_Eign.
// time  in  the analysis time reached [s].
void MODE_TABLE_MIDCOURSE(const int& n, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                          const Array1<NodeData>& Node_data, Vec1<const double> lambda, Mat1<double> vectors,
                          Vec1<double> omega, Vec1<const double> M, std::span<const int32_t> D,
                          Vec1<const double> node_axes, Vec1<double> work1, Vec1<double> work2,
                          const int& teign_flag, const int& teign_unit, Vec1<const int32_t> table,
                          const double& time);

// The first line of a mid-course table: the time reached (the dynamic
// run's "解析時刻：") or, with by_step, the load step (the static run's
// "解析ステップ：", whose log also gets an empty line before each vector
// block).
struct MidcourseHeading {
    bool by_step = false;
    double time = 0.0;
    int step = 0;
};

// MODE_TABLE_MIDCOURSE_AT  MODE_TABLE_MIDCOURSE with the heading given.
// table  in  the whole participation table, 6 per node.
void MODE_TABLE_MIDCOURSE_AT(const int& n, const ParameterC& Parameter_C, const EigenRecord& Eigen_d,
                             const Array1<NodeData>& Node_data, Vec1<const double> lambda, Mat1<double> vectors,
                             Vec1<double> omega, Vec1<const double> M, std::span<const int32_t> D,
                             Vec1<const double> node_axes, Vec1<double> work1, Vec1<double> work2,
                             const int& teign_flag, const int& teign_unit, Vec1<const int32_t> table,
                             const MidcourseHeading& heading);

// MODE_NODE_VECTOR  The six mode values u, v, w, θx, θy, θz of a node in
// global axes (0 for a freedom without unknown): a rigid-floor node with
// the floor rotation added to its u and v, else a node with its own axes
// rotated by them, else as they stand. v out: 6 reals.
void MODE_NODE_VECTOR(const ParameterC& Parameter_C, const NodeData& node, Vec1<const double> x,
                      Vec1<const double> node_axes, Vec1<double> v);

// NORMALISE_MODES  Columns 1 … nmode divided by their largest magnitude
// (sign pattern kept); a zero column stays.
void NORMALISE_MODES(Mat1<double> vectors, const int& n, const int& nmode);

}  // namespace dyn
