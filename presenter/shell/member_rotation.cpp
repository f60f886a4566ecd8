/*
 * Passes a member's three angles and MEMBER_DEGREE to the shared routine that fills its matrix.
 */
#include "presenter/shell/member_rotation.h"

#include "numeric/transforms.h"

namespace dynview {

void MEMBER_ROTATION_MATRIX(const float& a, const float& b, const float& c, float (&matrix)[9])
{
    numeric::axes_from_angles(a, b, c, MEMBER_DEGREE, matrix);
}

}  // namespace dynview
