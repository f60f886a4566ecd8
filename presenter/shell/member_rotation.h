// presenter/shell/member_rotation.h, namespace dynview
// One member's rotation matrix from its three angles, for the drawings that
// turn a member-local quantity into the model. The display model's reader
// builds every member's axes with the same routine (display/member_axes.h),
// which owns it.
#pragma once

#include "display/member_axes.h"

namespace dynview {

using dyn::disp::MEMBER_DEGREE;
using dyn::disp::MEMBER_ROTATION_MATRIX;

}  // namespace dynview
