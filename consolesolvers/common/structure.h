// consolesolvers/common/structure.h, namespace con
// The structure file of a case (kind 1 "struct") into the node, element and
// member records, checked record by record and echoed to the log, and what
// the solution derives from it: unknown numbers, the member unknown table,
// member lengths and axes, node local systems and end transformations; and
// the mass file (kind 2 "mass").
#pragma once

#include <string>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "platform/num/array.h"

namespace con {

// READ_STRUCTURE_CON  Reads the structure file open on unit 5 from its first
// record. The arrays are sized by the counts of `parameter`.
// error  out  0 read; 11 title or counts, 12 node, local coordinate or
//             boundary record, 13 element record, 15 member record, 17
//             rotation record: malformed (a real that is not finite counts
//             as malformed), or a node, element or member number (or a tied
//             degree of freedom) outside its count, a coordinate beyond
//             casehub::kMaxCoordinate or an element value beyond
//             casehub::kMaxElementValue, or a spring element that
//             casehub::element_record_refusal refuses (the log names the
//             file, the record and the value); 18 the file ended early. The log
//             holds the section's message and a line naming the number out
//             of range or the record not finite.
void READ_STRUCTURE_CON(Array1<NodeData>& nodes, Array1<MemberData>& members,
                        Array1<ElementData>& elements, const ParameterRecord& parameter, int& error);

// What the console solvers leave out of a model that Dynsolve takes in:
// rigid floors (node groups of the node records, |group| the floor, that
// move as one in their plane) and the rigid end zones of members (the first
// two reals of a member record, after READ_STRUCTURE_CON's continuation
// values). Their models tie no floor nodes and take every member's full
// length as flexible, so their periods and response differ from
// Dynsolve's on such a case.
struct LeftOutParts {
    int rigid_floors = 0;   // groups that tie two nodes or more
    int rigid_zones = 0;    // member ends with a rigid-zone length above 0
    bool operator==(const LeftOutParts&) const = default;
};
LeftOutParts count_left_out_parts(const Array1<NodeData>& nodes, const Array1<MemberData>& members,
                                  const ParameterRecord& parameter);
// The notice of a run that leaves parts out, naming their counts and that
// Dynsolve models them, in Japanese or English; empty when nothing is left
// out.
std::string left_out_notice(const LeftOutParts& parts, bool japanese);
// The notice on the log and on the terminal, when it is not empty, in the
// language of the environment (sys::japanese_environment).
void announce_left_out_parts(const LeftOutParts& parts);

// READ_MASS_CON  Reads the mass file open on unit 5: the count, then per
// record node number and two weights (further values ignored); masses are
// weights / 980. fail out: 0 read; 1 malformed (a weight that is not finite
// too), ended early, or a node number outside 1..n_point (the log names it).
void READ_MASS_CON(int& fail, Array1<NodeData>& nodes, const ParameterRecord& parameter);

// NUMBER_UNKNOWNS_CON  Numbers the free degrees of freedom node by node and
// resolves tied ones to their master's number; sets n_unknown and logs the
// table.
void NUMBER_UNKNOWNS_CON(ParameterRecord& parameter, Array1<NodeData>& nodes);

// MEMBER_UNKNOWN_TABLE_CON  end_unknowns of every member from its end nodes.
void MEMBER_UNKNOWN_TABLE_CON(const ParameterRecord& parameter, Array1<MemberData>& members,
                              const Array1<NodeData>& nodes);

// MEMBER_LENGTHS_CON  length of every member from its end nodes.
void MEMBER_LENGTHS_CON(Array1<MemberData>& members, const Array1<NodeData>& nodes,
                        const ParameterRecord& parameter);

// MEMBER_ANGLES_CON  Azimuth theta and tilt phi (degrees) of a member
// direction. The angles and their sines and cosines below are formed in
// degrees in double precision: a member along a global axis has exactly 0
// and ±1 in its axes.
void MEMBER_ANGLES_CON(const double& dx, const double& dy, const double& dz, double& phi, double& theta);

// AXES_MATRIX_CON  T = Rx(gamma) Ry(phi) Rz(theta): rows are the member's
// local axes in global components. Angles in degrees.
void AXES_MATRIX_CON(const double& gamma, const double& phi, const double& theta, Mat1<double> T);
// NODE_AXES_MATRIX_CON  The same with every angle acting the other way.
void NODE_AXES_MATRIX_CON(const double& gamma, const double& phi, const double& theta, Mat1<double> T);

// MEMBER_AXES_CON  3 x 3 axes of every member (9 per member).
void MEMBER_AXES_CON(std::vector<double>& axes, const ParameterRecord& parameter,
                     const Array1<NodeData>& nodes, const Array1<MemberData>& members);

// NODE_LOCAL_AXES_CON  The 3 x 3 matrix of every local coordinate system
// from the angles of the nodes that name it.
void NODE_LOCAL_AXES_CON(std::vector<double>& local_systems, const ParameterRecord& parameter,
                         const Array1<NodeData>& nodes);

// COMBINE_END_AXES_CON  End transformations (2 x 9 per member): the member
// axes T, or T L when the end node has local system L.
void COMBINE_END_AXES_CON(std::vector<double>& end_axes, const std::vector<double>& axes,
                          const std::vector<double>& local_systems, const ParameterRecord& parameter,
                          const Array1<MemberData>& members);

// CHECK_MEMBERS_CON  Refuses what the member matrices would divide by zero:
// a beam (or a shear spring whose stiffness is per length, NM_TYPE 12) of
// zero length, or a beam with a shear area and G = 0. A shear spring of
// zero length is allowed.
// error out: 0, or 15 with the member named in the log.
void CHECK_MEMBERS_CON(const Array1<MemberData>& members, const Array1<ElementData>& elements,
                       const ParameterRecord& parameter, int& error);

}  // namespace con
