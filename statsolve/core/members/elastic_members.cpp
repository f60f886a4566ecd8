// statsolve/core/members/elastic_members.cpp
#include "statsolve/core/members/elastic_members.h"

#include <algorithm>
#include <cmath>

#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"

namespace statsolve {

void ELASTIC_BEAM_STIFF_STATIC(const dyn::MemberData& member, const dyn::ElementData& e, Mat1<double> K,
                               int& status)
{
    // Cleared before the length check, so a refused member leaves zeros and the truss branch need
    // set only its four axial terms.
    std::fill_n(K.data(), 144, 0.0);
    // Length 4 with rigid zones 0.5 and 0.7 leaves 2.8. A NaN in any of the three makes lc NaN,
    // which the negated comparison below also catches.
    const double lc = member.length - member.rigid_i - member.rigid_j;
    // A clear length of 0 or less would give infinite or negative stiffness
    // terms that the decomposition could not tell from a real structure.
    if (!(lc > 0.0) || !std::isfinite(lc)) {
        dyn::log_format("(A,3F16.6)", " Clear length of member is not positive:", member.length,
                        member.rigid_i, member.rigid_j);
        status = 1;
        return;
    }
    status = 0;
    const int32_t flag_i = member.preset_word(1), flag_j = member.preset_word(2);
    // Tested before the end conditions below, which would take flags 0, 0 as rigid at i and
    // released at j.
    if (flag_i == 0 && flag_j == 0) {
        // A truss carries axial force only: neither bending nor torsion.
        const double ka = e.E * e.A / lc;
        K(1, 1) = K(7, 7) = ka;
        K(1, 7) = K(7, 1) = -ka;
        return;
    }
    // Unless both flags are 1, the j flag alone decides and exactly one end is released: (1, 0)
    // releases j, while (0, 1) and also (-1, -1) release i.
    const int32_t fix_i = flag_i == 1 && flag_j == 1 ? dyn::END_RIGID : (flag_j != 0 ? dyn::END_RELEASED : dyn::END_RIGID);
    const int32_t fix_j = flag_i == 1 && flag_j == 1 ? dyn::END_RIGID : (flag_j != 0 ? dyn::END_RIGID : dyn::END_RELEASED);
    dyn::elastic_beam_matrix(e.E, e.G, e.A, e.RIX, e.RIY, e.RIZ, e.ASY, e.ASZ, lc, fix_i, fix_j, K);
}

void RIGID_ZONE_MATRIX_STATIC(Mat1<double> K, const double& a, const double& b)
{
    dyn::RIGID_ZONE_MATRIX(K, a, b);
}

void ASSEMBLE_SKYLINE_STATIC(Vec1<double> S, const Fixed1<std::int32_t, 12>& eq, const dyn::SkylineLayout& D,
                             const dyn::MemberMatrix& K)
{
    dyn::ASSEMBLE_SKYLINE_1(S, eq, D, K);
}

void ASSEMBLE_TANGENT_STATIC(Vec1<double> S, const dyn::SkylineLayout& D,
                             const Array1<dyn::MemberData>& members, const int& count,
                             const Array1<dyn::MemberMatrix>& member_matrix)
{
    // Members that share an equation add into the same terms of S, so the loop cannot simply be
    // divided among threads.
    for (int m = 1; m <= count; ++m) ASSEMBLE_SKYLINE_STATIC(S, members(m).end_unknown, D, member_matrix(m));
}

void ELEM_T8_INIT_STATIC(dyn::MemberData& member, const dyn::ElementData& element, dyn::LinkSpringState& state,
                         dyn::MemberMatrix& K)
{
    dyn::ELEM_T8_INIT(state, element, K);
    // Code 32 splits into b = 3, t = 2: both end flags become -1 and the trace line shows 3 and 4.
    const int32_t b = element.NM_TYPE / 10, t = element.NM_TYPE % 10;
    const int32_t flag = b >= 3 && b <= 6 ? -1 : 0;
    member.preset_word(1) = member.preset_word(2) = flag;
    dyn::log_format("(A,2I8,10F16.6)", " ELEM_T8_INIT", t + 1, b + 1, element.place(1), element.place(6));
}

}  // namespace statsolve
