// modelwork/control/design_readers.h, namespace mw
// What the damper and tuned-mass-damper design dialogs read of the case:
// the frequency table "omeg_d" (kind 43) and the mode shapes "mode_d" (kind
// 42) of an earlier undamped eigenvalue run, through the readers beside
// their writer (structure/eigen), and the node weights of the mass file
// "mass" (kind 2) through the solver's own mass reader; and the modal mass
// and participation of the chosen mode at the damper.
//
// Arrays: a mode shape holds three single-precision reals per node (x, y, z
// translations of node k in slots 3(k-1) .. 3(k-1)+2); a mass array one per
// node (node k in slot k-1, weight / 980 in kN s²/cm). The callers size them
// from the counts of the count and header forms (node count + 100 slots,
// 3 x node count + 100); nothing is stored beyond the span given.
#pragma once

#include <span>
#include <vector>

#include "modelwork/store/model_case.h"
#include "structure/casefiles/result_case.h"

namespace mw {

inline constexpr int KIND_MODE_D = 42;
inline constexpr int KIND_OMEG_D = 43;
inline constexpr int MASS_READ_UNIT = 5;

// The eigen result kinds of the case as the readers beside their writer
// see them: readable with a path, or not at all.
dyn::ResultCase eigen_result_files(const ModelCase& c);

// READ_EIGEN_MODE
// form    in   0 header form, 1 full form.
// shape   out  full form: the translations of the chosen mode, 3 per node,
//              of the same analysis segment as omega: the last table's
//              (the eigenvalue run's segment 2, of the second weights the
//              masses are), its block in mode_d after those of the
//              segments before it.
// nodes   out  header form: the node count of the frequency table's first
//              line; full form: that of its last table.
// omega   out  full form: the chosen mode's circular frequency [rad/s].
// mode    header form out: the number of modes; full form in: the mode (1..).
// status  out  header form: 0 read; 1 "mode_d" not readable or no mode;
//              2 "omeg_d" not readable or not openable.
//              full form: 0 read; 1 "mode_d" not readable; 2 a file does not
//              open, the mode is not in the table, the file is shorter than
//              the mode, the last table names more nodes than the first or
//              than the shape holds.
void READ_EIGEN_MODE(const ModelCase& c, const int& form, std::span<float> shape, int& nodes, float& omega,
                     int& mode, int& status);

// The translations (3 per node, node_count nodes) and circular frequency
// of mode `mode` (1..) of the eigen run's last analysis segment: omega
// from omeg_d's last table, the shape its block in mode_d after the
// blocks of the segments before it. false, `omega` untouched, when a
// file does not open or read, the last table lacks the mode or the shape
// holds fewer than 3 x node_count values.
bool read_segment_mode(const ModelCase& c, int mode, int node_count, std::span<float> shape, float& omega);

// READ_NODE_MASSES
// status  in   0 the count form, anything else the full form.
//         out  count form: 0 read (a file ending before its count leaves
//              nodes as it was), 1 the file is not readable, not openable,
//              empty or its count malformed. Full form: 0 read; 1 the kind
//              is not readable or a record is malformed, ends early or
//              names a node outside 1..nodes (the masses read before it are
//              kept); 2 the file does not open or is empty.
// nodes   count form out: the file's count; full form in: the slots to clear
//         and fill (at most mass.size()).
// mass    full form out: per node the second-stage weight / 980.
// total   full form out: the sum of the second-stage weights read [kN].
void READ_NODE_MASSES(const ModelCase& c, int& status, int& nodes, std::span<float> mass, float& total);

// MODAL_MASS_AND_PARTICIPATION  Scales the shape to 1 at the damper node in
// direction d (1..3) and returns the modal mass sum mass(k) shape(k, d)²
// over the nodes. participation: excitation type 0 the scaled shape at the
// excitation node in the excitation direction, any other type the sum
// mass(k) shape(k, d).
// status out 0 done; 1 the damper's shape value is 0, or a node or a
// direction lies outside the arrays (shape and outputs untouched). The
// excitation node is checked only for type 0, which reads it.
void MODAL_MASS_AND_PARTICIPATION(int& status, std::span<float> shape, const int& nodes,
                                  std::span<const float> mass, float& modal_mass, const int& damper_node,
                                  const int& direction, float& participation, const int& excitation_type,
                                  const int& excitation_node, const int& excitation_direction);

// The counts every design dialog reads first, in that order: the mass
// file's count form, then the frequency table's header form. message out:
// empty when both read (modes and nodes set), else the words the dialog
// shows with caption "VARDO" (the mass file unreadable or without nodes,
// the mode file, the frequency file).
struct DesignCounts {
    int modes = 0, nodes = 0;
    const char* message = nullptr;
};
DesignCounts read_design_counts(const ModelCase& c);

// The masses (node count + 100 slots) and the chosen mode's shape (3 x node
// count + 100) with its circular frequency, in the full forms after the
// counts. false when the mode does not read.
struct DesignMode {
    std::vector<float> mass, shape;
    float omega = 0, total = 0;
};
bool read_design_mode(const ModelCase& c, int nodes, int mode, DesignMode& out);

}  // namespace mw
