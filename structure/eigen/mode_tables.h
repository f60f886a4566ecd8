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
#include <string>

#include "structure/control/newmark_record.h"
#include "structure/eigen/eigen_record.h"
#include "structure/model/model_records.h"
#include "structure/casefiles/result_case.h"
#include "structure/skyline/skyline.h"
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
                     Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, const SkylineLayout& D,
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
                          Vec1<double> omega, Vec1<const double> M, const SkylineLayout& D,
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
                             Vec1<double> omega, Vec1<const double> M, const SkylineLayout& D,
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

// ---- Readers of omeg_d, mode_d and T_Eign ---------------------------------
// omeg_d holds one or more tables, each a line with its row count (I6) and
// the node count, a heading and its rows; the rows of the last table are
// read list-directed (mode, ω, T, h, βx, βy, βz). The first line's count is
// the number of modes. mode_d holds per mode a heading and one line per node
// (I5 node, then u, v, w and the rotations, F10.5). Both on unit 20.

// READ_MODE_COUNT  count out: the number of modes of omeg_d's first line,
// -1 when the file is not available or not readable. fault out (when
// given): for a first line that does not read, the file, the record and
// what it was expected to hold.
void READ_MODE_COUNT(const ResultCase& c, int& count, std::string* fault = nullptr);

// READ_MODE_COUNTS  The mode and node counts of omeg_d's first line, and
// the node count of its last table (the one READ_MODE_SHAPE reads the
// frequencies from). status out 0 read; -1 the file is not available or its
// first line does not read (the counts are then untouched).
void READ_MODE_COUNTS(const ResultCase& c, int& modes, int& nodes, int& last_nodes, int& status);

// READ_MODE_TABLE_COUNT  tables out: the number of tables omeg_d holds (an
// eigenvalue run writes one per stage: 2, the first stage's and then the
// second's); 0 when the file is not available or holds none. The readers
// below take the last table, the second stage's of such a file.
void READ_MODE_TABLE_COUNT(const ResultCase& c, int& tables);

// READ_MODE_TABLE  The first mode_count rows into five blocks of mode_count
// reals (block b, mode i at (b − 1)·mode_count + i − 1):
//   participation 0: f = ω/6.283185, T, h in blocks 1 to 3;
//   participation 2: βx, βy, βz with their signs in blocks 1 to 3 (the
//                    direction a mode moves in against the others), f and T
//                    in 4 and 5;
//   otherwise:       |βx|, |βy|, |βz| in blocks 1 to 3, f and T in 4 and 5.
// extremes  out  6: 1 to 3 the largest magnitude of blocks 1 to 3 (from 0);
//                with participation exactly 1 or 2, 4 the largest of 1 to 3
//                and 0, 5 and 6 the largest of blocks 4 and 5.
// status    out  0; 1 mode_count below 1; -1 not available, or a table with
//                fewer rows than mode_count, or a table shorter than 5·count.
// fault     out  (when given) for a file whose table stops short or whose
//                first line does not read: the file, the record where it
//                stopped and what that record was expected to hold.
// stage     in   the table to read, 1 the first; 0 the last. A file with
//                fewer tables gives status -1.
void READ_MODE_TABLE(const ResultCase& c, std::span<float> table, const int& mode_count, int& status,
                     const int& participation, std::span<float> extremes, std::string* fault = nullptr,
                     const int& stage = 0);

// READ_MODE_SHAPE  The circular frequency of mode `mode` (its row in
// omeg_d's last table) and its shape [nodes][3] (u, v, w, node lines in
// file order) from the same table's block of mode_d, which follows the
// blocks of the tables before it.
// status out 0 read; 1 mode below 1, no such row, a file not available or
// shorter than the mode, or a shape array below 3·node_count.
void READ_MODE_SHAPE(const ResultCase& c, std::span<float> shape, const int& node_count, float& omega,
                     const int& mode, int& status);

// READ_SELECTED_MODE_SHAPES  Shapes of the modes selected[0 .. n−1] of the
// last table (as READ_MODE_SHAPE takes them) into
// shapes [n][nodes][3], each scaled to unit length (a zero shape stays).
// A mode listed twice goes to its first slot.
// status out 0 read; 1 omeg_d or mode_d not available; 2 mode_d did not open
// or a selected mode was not found (or the file is damaged).
void READ_SELECTED_MODE_SHAPES(const ResultCase& c, const int& n, std::span<const int32_t> selected,
                               std::span<float> shapes, int& status, const int& node_count);

// T_Eign: blocks, one per mid-course analysis, each a 22-byte label then
// the mode count and node count (2I6), a heading, the mode lines (I10, ω
// first), then per mode a title line and its node lines (I6, 6F14.5).
inline constexpr int MODE_BLOCK_LABELS = 50;
inline constexpr int MODE_LABEL_WIDTH = 22;

// READ_TRANS_EIGEN
// mode 0 (scan): mode_number out the number of blocks (at most 50); labels
//   out 50·22 bytes, the blocks' labels then blanks; frequency out the ω of
//   the last mode line read. Status 0.
// mode 1 (read): block `block`, mode mode_number: frequency its ω, shape
//   [nodes][3] the translations of its nodes. Status 0 read; 1 the block
//   lacks the mode, the file ends before it or is damaged, or shape is
//   shorter than the block's nodes.
// status out 1 also when T_Eign is not available. The labels of the last
// scan are kept between calls; a read renews those of the blocks it passes.
void READ_TRANS_EIGEN(const ResultCase& c, int& status, const int& mode, int& mode_number, const int& block,
                      float& frequency, std::span<float> shape, std::string& labels);

}  // namespace dyn
