// structure/setup/member_geometry.h, namespace dyn
// The geometry every element needs, derived once per set-up from the node
// coordinates: member lengths, member direction matrices, node local axes
// and, per member end, their combination. A direction matrix T is 3 x 3,
// nine reals column by column (T(i, j) at i + 3(j - 1)); row i holds the
// global components of local axis i, so v_local = T v_global.
//
// Arrays (flat, 1-based through Vec1):
//   MEMBER_AXES      9 reals per member.
//   NODE_AXES        9 reals per node local coordinate system (locod of them).
//   MEMBER_END_AXES  18 reals per member: the i-end matrix, then the j-end
//                    one; each turns the freedoms of the end node (global,
//                    or the node's own axes) into member components.
// None of these routines fails or writes the log.
#pragma once

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// MEMBER_LENGTHS  length of every member from its end coordinates.
void MEMBER_LENGTHS(Array1<MemberData>& Member_data, const Array1<NodeData>& Node_data,
                    const ParameterC& Parameter_C);

// The angles are formed and turned into sines and cosines in double
// precision, in degrees (numeric::member_direction_degrees,
// axes_from_degrees): a member along a global axis, or a node system whose
// angles are multiples of 90, has exactly 0 and ±1 in its matrix, so that
// no force of one direction leaks into another.

// SET_MEMBER_AXES  MEMBER_AXES of every member from its end coordinates and
// its rotation (degrees) about its own axis. Local x runs from i to j; with
// rotation 0 local y is horizontal. A member parallel to Z (or of zero
// length) gets azimuth 0 and tilt -90 (dz > 0) or 90.
void SET_MEMBER_AXES(Vec1<double> MEMBER_AXES, const ParameterC& Parameter_C,
                     const Array1<NodeData>& Node_data, const Array1<MemberData>& Member_data);

// MEMBER_AXES_FROM_ANGLES  T = Rx(-rotation) Ry(-tilt) Rz(-azimuth), angles
// in degrees; T: 9 reals out.
void MEMBER_AXES_FROM_ANGLES(const double& rotation, const double& tilt, const double& azimuth,
                             Vec1<double> T);

// SET_NODE_LOCAL_AXES  NODE_AXES(k) of every node with local system k != 0,
// from its three local_angle values; nothing when locod is 0.
void SET_NODE_LOCAL_AXES(Vec1<double> NODE_AXES, const ParameterC& Parameter_C,
                         const Array1<NodeData>& Node_data);

// NODE_AXES_FROM_ANGLES  Q = Rx(a1) Ry(a2) Rz(a3) (degrees): its columns are
// the node's local axes in global components (node-local to global).
void NODE_AXES_FROM_ANGLES(const double& a1, const double& a2, const double& a3, Vec1<double> Q);

// COMBINE_NODE_LOCAL_AXES  MEMBER_END_AXES per member end: MEMBER_AXES x
// NODE_AXES(k) where the end node has local system k, else MEMBER_AXES.
void COMBINE_NODE_LOCAL_AXES(Vec1<double> MEMBER_END_AXES, Vec1<const double> MEMBER_AXES,
                             Vec1<const double> NODE_AXES, const ParameterC& Parameter_C,
                             const Array1<MemberData>& Member_data);

// SELECT_MEMBER_AXIS  plane_axis per member: in a plane analysis
// (IT_ANALYS 1: normal Y, 2: normal X) 2 when local z lies closer to the
// plane normal than local y, else 1; 0 for every member in 3-D.
void SELECT_MEMBER_AXIS(const int& IT_ANALYS, const ParameterC& Parameter_C,
                        Array1<MemberData>& Member_data, Vec1<const double> MEMBER_END_AXES);

// MATRIX3_PRODUCT  C = A B (3 x 3, column by column). C must not overlap.
void MATRIX3_PRODUCT(Vec1<const double> A, Vec1<const double> B, Vec1<double> C);

// VEC3_BY_TRANSPOSE  w = Tᵀ v: member components to global for a member
// matrix, global components to the node's own for a node matrix.
void VEC3_BY_TRANSPOSE(Vec1<const double> v, Vec1<double> w, Vec1<const double> T);

}  // namespace dyn
