// structure/model/mass_damping.h, namespace dyn
// Nodal masses from the mass file (kind 2 "mass") and the Rayleigh damping
// coefficients from the frequency table of an earlier eigenvalue run (kind
// 43 "omeg_d"). The caller opens the file on unit 5 and closes it.
#pragma once

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"

namespace dyn {

// Get_mass  Reads the lumped masses: a count P, then P entries of a node
// number and two weights (segments 1 and 2, kN); mass = weight / 980. Nodes
// not listed have both masses 0; a node listed twice keeps the later entry.
//
// error        out     0 read; 1 a malformed count or entry, an end of file
//                      before the count or the P-th entry, or a node number
//                      outside 1..node (logged with the entry): output code 29.
//                      The nodes read before the failure keep their masses.
// Node_data    in/out  node_mass(1..2) of nodes 1..node.
// Parameter_C  in      node.
void Get_mass(int& error, Vec1<NodeData> Node_data, const ParameterC& Parameter_C);

// EMPTY_MASS_SET  Whether analysis segment `segment` (1 or 2) has no mass at
// all: every node weight of the segment 0 and, when the case takes member
// masses, no member whose element has a mass per length in the segment.
// Such a segment has no mass matrix: no eigen problem, and a time history
// without inertia under a ground motion that loads nothing. An empty set is
// named on the message log with the mass file and where its weights are
// entered, so that every run that refuses it says the same.
//
// segment    in  1 or 2.
// nodes      in  node_mass(segment) of nodes 1..p.node (Get_mass).
// members    in  nm_element of members 1..p.memb.
// elements   in  AM1 (segment 1) or AM2 (segment 2) of elements 1..p.nelem.
// load_mass  in  the member-mass switch of the case (0: node weights only).
// Returns true, after the log line, when the set is empty.
bool EMPTY_MASS_SET(const int& segment, Vec1<const NodeData> nodes, Vec1<const MemberData> members,
                    Vec1<const ElementData> elements, const ParameterC& p, const int& load_mass);

// SET_RAYLEIGH_DAMPING  Turns the damping ratios of Newmark_P into the mass
// and stiffness coefficients of C = a M + b K for both analysis segments,
// with the circular frequencies of modes n_damp_1 and n_damp_2 read from the
// two frequency tables of unit 5 (table 1 segment 1, table 2 segment 2).
// Damping ratio of the result at frequency w: a / (2 w) + b w / 2.
// Frequencies stamped before the structure (a model changed after its
// eigenvalue run) are named on the log first (casehub::OLDER_RESULT_NOTICE).
//
// Newmark_P  in/out  n_damp_type 1 mass-proportional (a = 2 h w1), 2
//                    stiffness-proportional (b = 2 h / w1), 3 Rayleigh
//                    through modes n_damp_1 and n_damp_2, any other value
//                    leaves alf*_* alone. In: alf1_1, alf1_2, alf2_1, alf2_2
//                    the ratios; out: a1, b1, a2, b2 of the two segments.
// error      out     0 set; 1 a malformed table, a stiffness-proportional
//                    damping with a zero frequency or a Rayleigh damping whose
//                    two frequencies are equal: output code 32. A table that
//                    ends early has no further modes (frequency 0).
void SET_RAYLEIGH_DAMPING(NewmarkRecord& Newmark_P, int& error);

}  // namespace dyn
