// modelwork/store/geometry.h, namespace mw
// The geometry of members and node pairs in the builder's own terms, in
// degrees and single precision: the plan angle (the direction of the
// horizontal projection from the X axis toward Y, -180..180), the
// elevation angle (negative when the member rises from i to j: -90 for a
// vertical member pointing up), and the rotation matrix of three angles,
// stored row by row with the member's local x, y and z axes as its columns,
// the first along the member. The text helpers hand blank-padded fields to
// the window layer, which expects them ended by a NUL.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// ROTATION_MATRIX  R = Rz(a3) Ry(a2) Rx(a1), row by row; a1 the member's
// rotation, a2 its elevation, a3 its plan angle. Degrees become radians by
// the program's factor 0.0174533.
void ROTATION_MATRIX(const float& a1, const float& a2, const float& a3, float r[9]);

// MEMBER_LENGTH_ANGLES  Third angle (always 0), elevation, plan and length
// of a member from its i node to its j node (nodes outside the array give
// a zero-length member).
void MEMBER_LENGTH_ANGLES(float& third, float& elevation, float& plan, const MemberRecord& m,
                          const std::vector<NodeRecord>& nodes, float& length);

// NODE_PAIR_ANGLES  The same angles of the line from node i to node j.
void NODE_PAIR_ANGLES(float& third, float& elevation, float& plan, const std::vector<NodeRecord>& nodes, const int& i,
                      const int& j);

// UPDATE_MEMBER_ROTATION  Member m's direction matrix from its end nodes and
// its rotation angle; nothing else of the member changes.
void UPDATE_MEMBER_ROTATION(const int& m, const std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members);

// TERMINATE_STRING  A NUL behind the last non-blank of the first n bytes
// when the field has room for it (an all-blank field gets it first).
void TERMINATE_STRING(char* text, const int& n);
// BLANK_NULS  Every NUL among the first n bytes becomes a blank.
void BLANK_NULS(char* text, const int& n);

}  // namespace mw
