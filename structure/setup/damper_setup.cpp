/*
 * Three passes over members 1 to memb fill the damper and link records, each found through an
 * index: n_model_type for the states, nm_damp for the damping matrices, the member number for the
 * member matrices. The damper states must be set up before the coupled damping pass, which hands
 * them to the type 6 routine. None of the passes sizes an array, so the caller provides records up
 * to the highest index, which state_count finds for the states.
 */
#include "structure/setup/damper_setup.h"

#include <algorithm>

namespace dyn {

int32_t state_count(const Array1<MemberData>& Member_data, const int32_t& memb, const int32_t& t)
{
    // Members of type t with indices 1, 4 and 2 give 4, not 3, because the index addresses the
    // record. Inactive members count too.
    int32_t n = 0;
    for (int32_t m = 1; m <= memb; ++m)
        if (Member_data(m).element_type == t) n = std::max(n, Member_data(m).n_model_type);
    return n;
}

void SETUP_DAMPER_MEMBERS(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                          const ParameterC& Parameter_C, const NewmarkRecord& Newmark_P,
                          Array1<DamperState>& damper_state, const ModelTypeTable& Model_type_table)
{
    for (int32_t m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.inactive != 0 || mb.element_type != 6) continue;
        SETUP_MAXWELL_DAMPER(Element_data(mb.nm_element), Newmark_P, damper_state(mb.n_model_type),
                             Model_type_table.filter_ready);
    }
}

void INIT_LINK_ELEMENTS(const Array1<ElementData>& Element_data, Array1<MemberData>& Member_data,
                        const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix,
                        Array1<LinkSpringState>& link_spring_state)
{
    for (int32_t m = 1; m <= Parameter_C.memb; ++m) {
        MemberData& mb = Member_data(m);
        const int32_t t = mb.element_type;
        if (t != 6 && t != 8) continue;
        MemberMatrix& K = Member_matrix(m);
        // Cleared before the inactive test, so that a switched-off member keeps no earlier values.
        K.reset();
        if (mb.inactive != 0) continue;
        const ElementData& e = Element_data(mb.nm_element);
        if (t == 6) ELEM_T6_INIT(mb, e, K);
        else ELEM_T8_INIT(link_spring_state(mb.n_model_type), e, K);
    }
}

void SETUP_COUPLED_DAMPERS(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                           const ParameterC& Parameter_C, Array1<MemberMatrix>& damper_matrix,
                           const Array1<DamperState>& damper_state, const Array1<LinkGrading>& grading)
{
    for (int32_t m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        const ElementData& e = Element_data(mb.nm_element);
        MemberMatrix& C = damper_matrix(mb.nm_damp);
        // Cleared before the skips below, and a type without a case also stays at zero.
        C.reset();
        if (e.coupled_damping == 0 || mb.inactive != 0) continue;
        switch (mb.element_type) {
        case 6: COUPLED_DAMPING_T6(mb, e, damper_state(mb.n_model_type), C, e.NM_TYPE); break;
        // An array that ends before member m gives a default LinkGrading instead of an access past
        // its end.
        case 7: COUPLED_DAMPING_T7(mb, e, C, grading.size() >= std::size_t(m) ? grading(m) : LinkGrading{}); break;
        case 9: COUPLED_DAMPING_T9(mb, e, C); break;
        default: break;
        }
    }
}

}  // namespace dyn
