// structure/elements/coupling_elements.cpp
#include "structure/elements/coupling_elements.h"

#include <span>

#include "structure/elements/spring_elements.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

// Turns element and member records into the stiffnesses of two-node springs. Type 7 spreads three
// graded values over a cleared matrix, while type 9 uses one axial stiffness both for its matrix
// and to advance its stored force and energy.
Type7Stiffness type7_stiffness(const MemberData& member, const ElementData& element)
{
    const double milli = static_cast<double>(0.001f);
    const double c0 = milli * element.G, d0 = milli * element.RIZ, b = element.AM2;
    const int32_t a = element.N_SECTION(1);
    double f1 = 1.0, f2 = 1.0;
    if (a > 1) {
        // The halving is in integers: with a = 5, position 1 gives q = -2 and f1 = 1 - v1/2,
        // position 5 gives 1 + v1/2; with a = 4, q runs from -1 to 2.
        const int32_t q = member.member_code(5) - (a - 1) / 2 - 1;
        f1 = 1.0 + element.extra_real(2) * q / (a - 1);
        f2 = 1.0 + element.extra_real(4) * q / (a - 1);
    }
    if (element.NM_TYPE == 1) return {c0 * f1 * f1, b, b};
    return {b, c0 * f1 * f1, d0 * f2 * f2};
}

void INIT_ELEMENT_T07(const MemberData& member, const ElementData& element, MemberMatrix& K)
{
    const Type7Stiffness s = type7_stiffness(member, element);
    K.reset();
    add_spring_pattern(K, 1, s.ka);
    add_spring_pattern(K, 2, s.ky);
    add_spring_pattern(K, 3, s.kz);
}

void INIT_ELEMENT_T09(const MemberData&, const ElementData& element, MemberMatrix& K)
{
    K.reset();
    add_spring_pattern(K, 1, element.G);
    log_format("(A,F14.7)", " 連結制振の剛性", element.G);
}

void ELEMENT_FORCES_T09(MemberData& member, const ElementData& element, Vec1<const double> du, double& energy)
{
    const double de = du(7) - du(1);
    const double dN = element.G * de;
    const double N = member.state_block(1);
    // Needs the force from before the step, so N is stored afterwards: N = 10, dN = 4, de = 0.5
    // adds 6.
    energy += (N + dN / 2) * de;
    member.state_block(1) = member.state_block(7) = N + dN;
}

void LOG_COUPLING_FORCE(const MemberData& member)
{
    log_format("(A,12F16.6)", " 連結force:", std::span<const double>(member.end_values.data(), 12));
}

}  // namespace dyn
