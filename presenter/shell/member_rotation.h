// presenter/shell/member_rotation.h, namespace dynview
// One member's rotation matrix from its three angles, for the drawings that
// turn a member-local quantity into the model (the display model's member
// axes hold the same nine values for every member, display/member_axes.h).
#pragma once

namespace dynview {

// The presenter's degree factor, slightly below pi / 180.
inline constexpr float MEMBER_DEGREE = 0.0174532f;

// MEMBER_ROTATION_MATRIX  The nine values, row by row, of Rz(c) Ry(b) Rx(a):
// a the roll about the member axis (its principal-axis rotation), b the
// pitch (minus the elevation of the member axis), c the plan angle from
// the x axis towards y; degrees, each times MEMBER_DEGREE. Column 1 is the
// member's local x axis, columns 2 and 3 its local y and z.
void MEMBER_ROTATION_MATRIX(const float& a, const float& b, const float& c, float (&matrix)[9]);

}  // namespace dynview
