// structure/elements/typical_member.h, namespace dyn
// Static condensation of a chain member to its twelve end freedoms:
//   Kc = Kee - Kieᵀ Kii⁻¹ Kie,
// formed in place of Kee. The chain members call it at set-up and in every
// equilibrium iteration, after assembling their sub-elements into the three
// blocks with ASSEMBLE_SUBELEMENT_BAND (members/band.h, whose band storage
// these routines read: column r of Kii holds Kii(r, r..r + MUD)).
//
// Kii   in/out  (MUD + 1) N reals. Out: MU > 0 the factor of BAND_DECOMP;
//               MU = 0 (diagonal, one term per column) the reciprocals of the
//               diagonal.
// Kie   in      LDB x 12 coupling block (LDB >= N); not changed.
// Kee   in/out  12 x 12 end block; out, IERR = 0: the condensed matrix,
//               symmetric. Out, IERR != 0: as assembled.
// N     in      internal freedoms; 0: Kee returned as assembled, IERR 0, Kii
//               and Kie not read.
// LDB, MU, MUD  in  leading dimension of Kie; half band width; band rows - 1.
// WORK  out     N reals of scratch.
// IERR  out     0 condensed;
//               1 a pivot (banded case) or a diagonal term (uncoupled case)
//                 of magnitude at most 1e-12: the log gets " Stiffness matrix
//                 of beams is singular at K =" with its number. A zero term
//                 is a mechanism inside the member, not a reciprocal to take;
//                 the caller stops the step.
//               3 invalid band sizes (BAND_DECOMP; MU >= N).
#pragma once

#include <span>

#include "platform/num/array.h"

namespace dyn {

void TYPICAL_MEMBER_MODEL(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                          const int& LDB, const int& MU, const int& MUD, Vec1<double> WORK, int& IERR);

// TYPICAL_MEMBER_MODEL_EX  The same for the leading NE x NE block of Kee
// only (1 <= NE <= 12): the banded case condenses the block's lower triangle
// and then mirrors the lower triangle of the whole 12 x 12 onto its upper;
// the uncoupled case condenses the block's upper triangle as a parallel loop
// over its rows (static schedule: every entry is summed by one thread in a
// fixed order, so any thread count gives the same bits; a member of few
// internal unknowns stays on the calling thread) and mirrors the block only. Entries outside the block keep their assembled values.
void TYPICAL_MEMBER_MODEL_EX(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                             const int& LDB, const int& MU, const int& MUD, const int& NE, Vec1<double> WORK,
                             int& IERR);

}  // namespace dyn
