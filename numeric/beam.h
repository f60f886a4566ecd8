// numeric/beam.h, namespace numeric
// The 12 x 12 matrices of a straight two-node frame member in member axes,
// shared by every solver: the elastic stiffness with shear deformation, the
// condensation of a released end, and the consistent mass. Freedoms: end i
// ux uy uz rx ry rz, then end j; matrices column by column, every result
// fully symmetric. No state, no log.
#pragma once

#include "platform/num/array.h"

namespace numeric {

// Section values of a member. RIY carries bending in the x-z plane, RIZ in
// the x-y plane; ASY and ASZ are the shear areas in y (with RIZ) and z (with
// RIY), exactly 0 meaning no shear deformation in that plane.
struct BeamSection {
    double E = 0.0, G = 0.0, A = 0.0;
    double RIX = 0.0, RIY = 0.0, RIZ = 0.0;
    double ASY = 0.0, ASZ = 0.0;
};

// beam_stiffness  Stiffness of a member of length L (> 0) rigidly connected
// at both ends: axial E A / L, torsion G RIX / L, and each bending plane
// softened by its own shear parameter phi = 12 E I / (G As L²). G must not
// be 0 where a shear area is given. K: all 144 terms written.
void beam_stiffness(const BeamSection& s, double L, Mat1<double> K);

// release_beam_end  Makes one end a pin: condenses out its two bending
// rotations (end 1: freedoms 5, 6; end 2: 11, 12) and removes torsion. Exact
// because the two rotations are uncoupled (K(5,6) = K(11,12) = 0) in every
// beam matrix, so both eliminations use the columns as they stand; a second
// call for the other end is exact for the same reason. A zero diagonal marks
// a freedom that is not eliminated; its row and column are still cleared.
void release_beam_end(Mat1<double> K, int end);

// The four fractions of the consistent mass (13/35, 9/70, 11/210, 13/420):
// a program whose values are single-precision passes those, widened.
struct MassFractions {
    double f13_35 = 13.0 / 35.0, f9_70 = 9.0 / 70.0, f11_210 = 11.0 / 210.0, f13_420 = 13.0 / 420.0;
};

// consistent_mass  The consistent mass of a member of length L with mass mu
// per unit length, rotary inertia from the squared radii of gyration
// RIX / A, RIY / A, RIZ / A (torsion with RIX in place of the polar moment;
// a moment or an area of 0 gives no rotary part). mu L = 0 gives zeros.
// M: all 144 terms written.
void consistent_mass(double mu, double L, double A, double RIX, double RIY, double RIZ,
                     const MassFractions& f, Mat1<double> M);

}  // namespace numeric
