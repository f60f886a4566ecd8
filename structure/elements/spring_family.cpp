// structure/elements/spring_family.cpp
#include "structure/elements/spring_family.h"

#include <algorithm>

#include "structure/elements/element_energy.h"
#include "structure/elements/coupling_elements.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"

namespace dyn {

// Routes each member of element types 2 to 5, 7 and 9 to the routines of its type at set-up, in
// the iteration and after a converged step. SETUP_SPRING_FAMILY has to run first, because the
// stiffness and step calls index arrays that it sizes. Rule histories live in SpringFamilyStates,
// while the end forces sit in the member's state_block. The step reads those forces before and
// after the type's own update and turns the difference into work.
SpringFamilyStates Spring_family_states;

namespace {

// The element end forces of a family member (member axes) from state_block.
void element_end_forces(const MemberData& md, double* F)
{
    // The i-end entries are stored with opposite sign: a tension of 50 kept as 50 in both 1 and 7
    // gives F[0] = -50 and F[6] = 50, which balance.
    for (int k = 1; k <= 6; ++k) F[k - 1] = -md.state_block(k);
    for (int k = 7; k <= 12; ++k) F[k - 1] = md.state_block(k);
}

void mirror_spring_forces(MemberData& md, const ShearSpringState& s)
{
    // The type 2 rule keeps its forces in s.spring, so they are copied to both ends for the
    // readers of state_block; entries 4-6 and 10-12 stay as they are.
    md.state_block(1) = md.state_block(7) = s.axial_force;
    md.state_block(2) = md.state_block(8) = s.force(1);
    md.state_block(3) = md.state_block(9) = s.force(2);
}

void refuse(int32_t& status, int32_t m, const char* why)
{
    status = CODE_SPRING_ELEMENT;
    log_format("(A,I8,A,A)", " エラー：ばね要素のデータが不正です。部材:", m, "  ", why);
}

RoModel ro_model_of(const SpringFamilyStates& states, const ElementData& e)
{
    RoModel r;
    const int k = e.ro_index();
    // Model k occupies reals 27(k-1)+1 to 27k, so k = 2 reads 28 to 54. An index outside the table
    // leaves the default RoModel instead of reading past the end.
    if ((e.NM_TYPE == 11 || e.NM_TYPE == 12) && k >= 1 && 27 * std::size_t(k) <= states.ro_models.size())
        for (int i = 1; i <= 27; ++i) r(i) = states.ro_models(27 * std::size_t(k - 1) + i);
    return r;
}

}  // namespace

bool spring_family(int32_t t) { return (t >= 2 && t <= 5) || t == 7 || t == 9; }

void INIT_SPRING_ELEMENT(const MemberData& md, const ElementData& e, const ModelTypeTable& types, MemberMatrix& K)
{
    SpringElementState scratch;
    switch (md.element_type) {
    case 2: INIT_ELEMENT_T02(md, e, scratch, K); return;
    case 3: INIT_ELEMENT_T03(md, e, scratch, K); return;
    case 4: INIT_ELEMENT_T04(md, e, scratch, K); return;
    case 5: {
        MultiSpringDirections d;
        MULTI_SPRING_DIRECTIONS(types.mss_spring_count, d);
        INIT_ELEMENT_T05(md, e, d, K);
        return;
    }
    case 7: INIT_ELEMENT_T07(md, e, K); return;
    case 9: INIT_ELEMENT_T09(md, e, K); return;
    default: K.reset(); return;
    }
}

void SETUP_SPRING_FAMILY(const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                         const ParameterC& Parameter_C, ModelTypeTable& types, SpringFamilyStates& states,
                         int32_t& status)
{
    status = 0;
    const int32_t memb = Parameter_C.memb;
    bool any = false;
    int32_t isolators = 0;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = Member_data(m);
        if (md.inactive != 0 || !spring_family(md.element_type)) continue;
        any = true;
        // The highest n_model_type is kept, not a count, since it serves as index: models 1 and 4
        // need four entries.
        if (md.element_type == 5) isolators = std::max(isolators, md.n_model_type);
    }
    states.member.assign(any ? std::size_t(memb) : 0);
    states.link.assign(any ? std::size_t(memb) : 0);
    states.isolator.assign(std::size_t(isolators));
    Cal_MSS_dat(types, states.directions, isolators > 0, Member_data, Element_data, Parameter_C, states.isolator);
    for (int32_t m = 1; m <= memb && status == 0; ++m) {
        const MemberData& md = Member_data(m);
        const int32_t t = md.element_type;
        if (md.inactive != 0 || !spring_family(t)) continue;
        const ElementData& e = Element_data(md.nm_element);
        MemberMatrix scratch;
        SpringElementState& s = states.member(m);
        switch (t) {
        case 2: {
            // Integer division puts codes 10 to 19 in decade 1, of which only 11 and 12 are
            // accepted. A code of -5 also divides to 0, hence the separate NM_TYPE >= 0 test
            // before the parameter check.
            const std::int32_t decade = e.NM_TYPE / 10;
            if (decade == 1 && (e.NM_TYPE == 11 || e.NM_TYPE == 12) &&
                (e.ro_index() < 1 || 27 * std::size_t(e.ro_index()) > states.ro_models.size()))
                refuse(status, m, "履歴モデルのデータがない。");
            else if (decade == 1 && e.NM_TYPE != 11 && e.NM_TYPE != 12)
                refuse(status, m, "履歴モデルのデータがない。");
            else if (e.NM_TYPE >= 0 && decade != 1 && decade <= 3)
                CHECK_SPRING_PARAMETERS(md.nm_element, e.NM_TYPE, spring_params(e), status);
            if (status == 0) INIT_ELEMENT_T02(md, e, s, scratch);
            break;
        }
        case 3: case 4:
            // The negated comparisons also refuse a NaN, which a test for <= 0 would let through.
            if (!(clear_length(md) > 0.0) || !(e.E * e.A > 0.0)) refuse(status, m, "軸剛性がない。");
            else if (t == 3) INIT_ELEMENT_T03(md, e, s, scratch);
            else INIT_ELEMENT_T04(md, e, s, scratch);
            break;
        case 5: {
            const IsolatorState& iso = states.isolator(md.n_model_type);
            // The device number is stored as a real; adding 0.5 before truncation makes 2.9999
            // read as 3, not 2.
            const int device = static_cast<int>(e.RIZ + 0.5);
            if (states.directions.n < 1 || !(iso.props.k1 > 0.0) || !(iso.props.Qy > 0.0))
                refuse(status, m, "免震ばねの剛性・降伏耐力がない。");
            else if ((e.NM_TYPE == 2 || e.NM_TYPE == 3) &&
                     (states.devices == nullptr || device < 1 || device > states.devices->device_count ||
                      !(e.ASY > 0.0) || !(e.ASZ > 0.0)))
                refuse(status, m, "免震装置のデータがない。");
            break;
        }
        default:
            break;
        }
    }
}

bool SPRING_FAMILY_STIFFNESS(const MemberData& md, const int32_t& m, const ElementData& e,
                             const SpringFamilyStates& states, const int32_t& IANAL, Vec1<const double> D,
                             MemberMatrix& K)
{
    const int32_t t = md.element_type;
    // Tested before the code filter below, which would turn code 8 away and give code 10 the axial
    // stiffness alone.
    if (t == 3 && (IANAL == 8 || IANAL == 10)) {
        ELEMENT_STIFFNESS_T03_NL(md.state_block(1), D, md, states.member(m), K);
        return true;
    }
    if (IANAL != 9 && IANAL != 10) return false;
    switch (t) {
    case 2: ELEMENT_STIFFNESS_T02(states.member(m), e, K); return true;
    case 3: ELEMENT_STIFFNESS_T03(states.member(m), K); return true;
    case 4: ELEMENT_STIFFNESS_T04(states.member(m), K); return true;
    case 5: ELEMENT_STIFFNESS_T05(states.isolator(md.n_model_type), states.directions, K); return true;
    default: return false;
    }
}

void SPRING_FAMILY_STEP(MemberData& md, const int32_t& m, const ElementData& e, SpringFamilyStates& states,
                        const MemberMatrix& Kg, Vec1<const double> G, Vec1<const double> L, Vec1<const double> U,
                        Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                        const int32_t& IANAL, double& energy)
{
    const int32_t t = md.element_type;
    const bool plastic = IANAL == 9 || IANAL == 10;
    double start[12], end[12], change[12], P[12], dF[12];
    // Has to be taken before the rules run, as the cases below overwrite state_block.
    element_end_forces(md, start);
    // Takes the last argument of the type 4, 5 and 9 force calls and is then dropped: the
    // trapezoid at the end already counts their work.
    double own = 0.0;
    switch (t) {
    case 2: {
        SpringElementState& s = states.member(m);
        ELEMENT_FORCES_T02(s, e, L, plastic, Vec1<double>(P, 12), Vec1<double>(dF, 12));
        if (plastic) UPDATE_STATE_T02(s, e, ro_model_of(states, e), md.length, L, U);
        mirror_spring_forces(md, s.spring);
        break;
    }
    case 3:
        ELEMENT_FORCES_T03(md, Kg, G, Li, Lj, nodes, Vec1<double>(P, 12), Vec1<double>(dF, 12));
        UPDATE_STATE_T03(md, e, states.member(m), L, U, IANAL);
        break;
    case 4:
        ELEMENT_FORCES_T04(md, states.member(m), L, own);
        UPDATE_STATE_T04(md, e, states.member(m), L, U, IANAL);
        break;
    case 5:
        ELEMENT_FORCES_T05(md, Kg, G, Li, Lj, nodes, L, own);
        if (plastic) {
            // Stands in for a null devices pointer, which could not be dereferenced for the call.
            static const IsolationRecord no_devices;
            UPDATE_STATE_T05(md, e, states.isolator(md.n_model_type), L, U, states.directions,
                             states.devices ? *states.devices : no_devices);
        }
        break;
    case 7: {
        LinkSpringState& s = states.link(m);
        ELEM_FORCE_T7(s, md, Kg, G, Li, Lj, nodes, L, energy);
        for (int k = 1; k <= 3; ++k) {
            md.state_block(k) = s.force(k);
            md.state_block(k + 6) = s.j_force(k);
        }
        // Leaves before the trapezoid, because ELEM_FORCE_T7 was handed energy itself; going on
        // would count the work twice.
        return;
    }
    case 9:
        ELEMENT_FORCES_T09(md, e, L, own);
        break;
    default:
        return;
    }
    element_end_forces(md, end);
    // For a force going from 10 to 14 over an increment of 0.01, change is 4 and the trapezoid
    // adds 12 x 0.01 = 0.12.
    for (int k = 0; k < 12; ++k) change[k] = end[k] - start[k];
    ADD_ELEMENT_ENERGY(energy, Vec1<const double>(start, 12), Vec1<const double>(change, 12), L);
}

// Unlike element_end_forces, this leaves the moments out: entries 4-6 and 10-12 are zero whatever
// state_block holds.
void spring_family_end_forces(const MemberData& md, Vec1<double> R)
{
    for (int k = 1; k <= 12; ++k) R(k) = 0.0;
    for (int k = 1; k <= 3; ++k) {
        R(k) = -md.state_block(k);
        R(k + 6) = md.state_block(k + 6);
    }
}

}  // namespace dyn
