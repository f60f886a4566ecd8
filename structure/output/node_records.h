// structure/output/node_records.h, namespace dyn
// The per-step node results: the records of disp_d, vel_d, acc_d, absa_d
// and shar_d, the running node extremes behind max_d, and the nodal
// displacements handed to the window layer. Every node value goes through
// one treatment: a node with its own axes is turned into global axes, a
// rigid-floor slave takes its translations from the floor's motion.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "structure/model/model_records.h"
#include "structure/casefiles/result_case.h"
#include "platform/num/array.h"

namespace dyn {

// ROTATE_BY_NODE_AXES  out(i) = Σj A(i, j) v(j), A a node's 3x3 axis
// matrix stored by columns (A(i, j) at 3(j-1)+i): local translations into
// global axes. ROTATE_BY_NODE_AXES_V is the same product.
void ROTATE_BY_NODE_AXES(Vec1<const double> v, Vec1<double> out, Vec1<const double> A);
void ROTATE_BY_NODE_AXES_V(Vec1<const double> v, Vec1<double> out, Vec1<const double> A);

// The treated global translations of node `nd` from vector x (one real per
// unknown): entries at dof(1..3) (0 for unknown 0); turned by the node's
// NODE_AXES record (9 reals per system) when it has a local system, else
// through its floor offsets when it is a rigid-floor slave.
std::array<double, 3> node_translation(const NodeData& nd, Vec1<const double> x,
                                       Vec1<const double> node_axes);

// WRITE_NODE_STEP_RECORDS  Nothing when output_skip != 0. Otherwise one
// record of three 32-bit reals per node to each open file of disp_d
// (slot 3), vel_d (slot 11), acc_d (slot 10) and absa_d (slot 13, the
// relative acceleration plus ground_acc), then one record of twelve reals
// per member to shar_d (slot 9): the end displacements in member axes.
//
// disp, vel, acc   in  end-of-step vectors, one real per unknown.
// node_axes        in  9 reals per local system (NODE_AXES).
// member_end_axes  in  18 reals per member (MEMBER_END_AXES: i end, j end).
// flags, units     in  RESULT_SLOT opened flags and units (29 each).
// ground_acc       in  x, y, z of the step.
void WRITE_NODE_STEP_RECORDS(const Array1<NodeData>& nodes, const Array1<MemberData>& members,
                             const int32_t& node, const int32_t& memb,
                             const ParameterC& parameter, Vec1<const double> disp,
                             Vec1<const double> vel, Vec1<const double> acc,
                             Vec1<const double> node_axes, Vec1<const double> member_end_axes,
                             Vec1<const int32_t> flags, Vec1<const int32_t> units,
                             const std::array<double, 3>& ground_acc,
                             const int32_t& output_skip);

// UPDATE_NODE_MAXIMA  At every converged step: folds the treated
// displacement, velocity, relative and absolute acceleration of every node
// into NODE_MAXIMA (24 per node: 1-6 displacement largest x y z, smallest
// x y z; 7-12 velocity; 13-18 relative; 19-24 absolute acceleration).
// d_max_v     out  the largest |translation| of the step (0 when all are 0).
// max_node    in/out  its node; replaced only by a strictly larger value,
//                  so it keeps the earlier node when everything is 0.
void UPDATE_NODE_MAXIMA(Vec1<double> node_maxima, const int32_t& node,
                        const Array1<NodeData>& nodes, Vec1<const double> disp,
                        Vec1<const double> vel, Vec1<const double> acc, double& d_max_v,
                        int32_t& max_node, const std::array<double, 3>& ground_acc,
                        Vec1<const double> node_axes);

// EXPORT_NODE_VIEW  mode 0: three zeros per node; mode 1: the treated
// displacement of every node as three 32-bit reals (global x, y, z).
void EXPORT_NODE_VIEW(const int32_t& mode, const int32_t& node, Vec1<const double> disp,
                      Vec1<float> node_view, const Array1<NodeData>& nodes,
                      Vec1<const double> node_axes, const ParameterC& parameter);


// ---- Readers of the node and member step files -----------------------------
// The presenters load disp_d, vel_d, acc_d, absa_d and shar_d one stored step
// per call, so that a progress dialog can show each step and stop after any.
// Every call takes the status in and gives it back:
//   status in   0  open the file (unformatted, status old) on unit 20;
//              -1  close it (nothing when it is not open);
//   any other      read the stored step `step` (counted from 0) into its slot.
// After an open: 0 opened, 1 not available (flag A not 1, or the open
// failed; the array is then untouched). After a read: unchanged, or -1 when
// the step could not be read whole (end of the file, a damaged record, or a
// step past the array's end), the unit then closed and step_count set to
// `step`, so that the steps before it count as loaded. Records of the step
// read before the end keep their values.
// array  [step][item][n] reals from index 0, sized by the caller for
//        step_count steps. The step_count slots (as far as the array
//        reaches) that no read writes are cleared by the time the unit
//        closes (the close call, or a read that ends the file): a read
//        clears the slots it skips, the close those past the last read.

// READ_STEP_RECORD  selector 1 disp_d, 2 vel_d, 3 acc_d, 4 absa_d; another
// selector is not available. Three reals per node.
void READ_STEP_RECORD(const ResultCase& c, const int& selector, std::span<float> array, int& status,
                      const int& step, const int& node_count, int& step_count);

// READ_SHAR_D  shar_d: twelve reals per member.
void READ_SHAR_D(const ResultCase& c, std::span<float> array, int& status, const int& step,
                 const int& member_count, int& step_count);

}  // namespace dyn
