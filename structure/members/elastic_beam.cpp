// structure/members/elastic_beam.cpp
#include "structure/members/elastic_beam.h"

#include <algorithm>
#include <array>

#include "structure/beams/member_transforms.h"
#include "structure/members/subelement_matrices.h"
#include "numeric/beam.h"
#include "numeric/skyline_order.h"

namespace dyn {

// Every one of the 144 terms is set by the first call, so K needs no clearing beforehand. The
// releases then condense that finished matrix in place, which is why they must follow it.
void elastic_beam_matrix(const double& E, const double& G, const double& A, const double& RIX,
                         const double& RIY, const double& RIZ, const double& ASY,
                         const double& ASZ, const double& lc, const int32_t& end_fix_i,
                         const int32_t& end_fix_j, Mat1<double> K)
{
    numeric::beam_stiffness({E, G, A, RIX, RIY, RIZ, ASY, ASZ}, lc, K);
    // Any value other than END_RIGID counts as a release, not just END_RELEASED. With both ends
    // released, the second condensation works on the matrix the first has already reduced.
    if (end_fix_i != END_RIGID) numeric::release_beam_end(K, 1);
    if (end_fix_j != END_RIGID) numeric::release_beam_end(K, 2);
}

void INIT_ELEMENT_T01(const MemberData& member, const ElementData& element, MemberMatrix& matrix,
                      const int32_t& end_fix_i, const int32_t& end_fix_j)
{
    // The flexible part only: a length of 6.0 with rigid zones of 0.3 and 0.2 gives lc = 5.5. It
    // must stay positive, and nothing here tests it.
    const double lc = member.length - member.rigid_i - member.rigid_j;
    elastic_beam_matrix(element.E, element.G, element.A, element.RIX, element.RIY, element.RIZ,
                        element.ASY, element.ASZ, lc, end_fix_i, end_fix_j, mat12(matrix));
}

void ELEMENT_STIFFNESS_T01(const MemberData& member, const ElementData& element, const double& N,
                           const double& chord_dy, const double& chord_dz, MemberMatrix& matrix,
                           const int32_t& end_fix_i, const int32_t& end_fix_j)
{
    // Must come first, because it overwrites the whole matrix, while the two calls after it add
    // their terms to what is there.
    INIT_ELEMENT_T01(member, element, matrix, end_fix_i, end_fix_j);
    ADD_GEOM_STIFF_CLEAR(N, member, mat12(matrix));
    ADD_GEOM_STIFF_CHORD(mat12(matrix), chord_dy, chord_dz, element.A * element.E, member.length);
}

void CONSISTENT_MASS_MATRIX(const double& mu, const MemberData& member, const ElementData& element,
                            MemberMatrix& out)
{
    // Uses the full member length, unlike the stiffness, so the rigid end zones carry mass as
    // well.
    numeric::consistent_mass(mu, member.length, element.A, element.RIX, element.RIY, element.RIZ,
                             numeric::MassFractions{}, mat12(out));
}

void ECCENTRIC_MASS_MATRIX(const double& m, Mat1<double> M6, const double& dx, const double& dy)
{
    // Clears the whole 6 x 6 block, which must be contiguous, since only the terms set below are
    // written afterwards.
    std::fill_n(M6.data(), 36, 0.0);
    M6(1, 1) = M6(2, 2) = M6(3, 3) = m;
    M6(1, 6) = M6(6, 1) = m * dx;
    M6(2, 6) = M6(6, 2) = m * dy;
    // With m = 2, dx = 3 and dy = 4 the coupling terms are 6 and 8, and this one is 2 x (9 + 16) =
    // 50.
    M6(6, 6) = m * (dx * dx + dy * dy);
}

void ASSEMBLE_SKYLINE(Vec1<double> A, const Fixed1<int32_t, 12>& DOF, const numeric::SkylineLayout& IDIAG,
                      const double& factor, const MemberMatrix& M)
{
    // Adds to A and never clears it, so the caller zeroes the skyline once before the first
    // member.
    numeric::add_member_skyline_ordered(A, std::span<const int32_t, 12>(DOF.data(), 12), IDIAG, factor, mat12(M));
}

void ASSEMBLE_SKYLINE_1(Vec1<double> A, const Fixed1<int32_t, 12>& DOF, const numeric::SkylineLayout& IDIAG,
                        const MemberMatrix& M)
{
    ASSEMBLE_SKYLINE(A, DOF, IDIAG, 1.0, M);
}

}  // namespace dyn
