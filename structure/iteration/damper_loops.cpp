#include "structure/iteration/damper_loops.h"

#include "structure/elements/element_energy.h"
#include "structure/iteration/element_loops.h"
#include "structure/beams/element_vectors.h"

namespace dyn {

namespace {

using V12 = double[12];

// end_values from the member-axes element end forces R.
void store_end_values(MemberData& md, const int32_t& m, const double* R, Vec1<const double> member_end_axes)
{
    double T[12];
    const int to_global = 2;
    TRANSFORM_VEC12(to_global, Vec1<const double>(R, 12), member_end_axes_of(member_end_axes, m, 0),
                    member_end_axes_of(member_end_axes, m, 1), Vec1<double>(T, 12));
    for (int k = 1; k <= 12; ++k) md.end_values(k) = T[k - 1];
}

}  // namespace

void DAMPER_LINK_FORCES(Array1<MemberData>& members, const Array1<NodeData>& nodes, const int32_t& memb,
                        const Array1<ElementData>& elements, Vec1<const double> disp_n,
                        Vec1<const double> vel_new, Vec1<const double> ddisp,
                        Vec1<const double> member_end_axes, const Array1<MemberMatrix>& tangent,
                        const int32_t& IANAL, const int32_t& filter_ready, Array1<DamperState>& damper_state,
                        Array1<LinkSpringState>& link_spring_state, double& energy_sum,
                        const std::vector<int32_t>* only)
{
    const int32_t count = visited_count(memb, only);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t m = visited_member(i, only);
        MemberData& md = members(m);
        const int32_t t = md.element_type;
        if (md.inactive != 0 || (t != 6 && t != 8)) continue;
        const ElementData& e = elements(md.nm_element);
        V12 L{}, F{}, dF{}, R{};
        member_values_local(md, m, ddisp, nodes, member_end_axes, Vec1<double>(L, 12));
        if (t == 6 && maxwell_form(e)) {
            V12 u{}, v{};
            member_values_local(md, m, disp_n, nodes, member_end_axes, Vec1<double>(u, 12));
            member_values_local(md, m, vel_new, nodes, member_end_axes, Vec1<double>(v, 12));
            for (int k = 0; k < 12; ++k) u[k] += L[k];
            const int32_t a = e.NM_TYPE;
            UPDATE_MAXWELL_FORCE(Vec1<const double>(u, 12), Vec1<const double>(v, 12), damper_state(md.n_model_type),
                                 e, a, md, filter_ready, Vec1<double>(F, 12), Vec1<double>(dF, 12));
            if (e.coupled_damping == 0) {
                // Without the velocity flag the frame carries no such damper
                // (no damping matrix, no history force): its force stays its
                // own and reaches neither the node forces nor the energy.
                store_end_values(md, m, R, member_end_axes);
                continue;
            }
            // End forces as every member's: -F at the i end, +F at the j end
            // (F tension positive), so that the node forces carry the damper.
            R[a - 1] = -md.state_block(a);
            R[a + 5] = md.state_block(a);
        } else if (t == 6) {
            // The spring of the Voigt form: section forces as every matrix member.
            for (int k = 1; k <= 6; ++k) F[k - 1] = -md.state_block(k);
            for (int k = 7; k <= 12; ++k) F[k - 1] = md.state_block(k);
            V12 G{};
            for (int k = 1; k <= 12; ++k) G[k - 1] = md.end_unknown(k) >= 1 ? ddisp(md.end_unknown(k)) : 0.0;
            ELEM_FORCE_T6(md, e, tangent(m), Vec1<const double>(G, 12), member_end_axes_of(member_end_axes, m, 0),
                          member_end_axes_of(member_end_axes, m, 1), nodes, Vec1<double>(dF, 12));
            for (int k = 1; k <= 6; ++k) R[k - 1] = -md.state_block(k);
            for (int k = 7; k <= 12; ++k) R[k - 1] = md.state_block(k);
        } else {
            LinkSpringState& s = link_spring_state(md.n_model_type);
            const bool rule_active = IANAL > 8;
            V12 u{};
            if (rule_active) member_values_local(md, m, disp_n, nodes, member_end_axes, Vec1<double>(u, 12));
            const bool after = link_rule_after_forces(s.values);
            if (rule_active && !after) LINK_SPRING_STATE_T8(s, Vec1<const double>(u, 12), Vec1<const double>(L, 12));
            ELEM_FORCE_T8(s, s.values, Vec1<const double>(L, 12), rule_active, Vec1<double>(F, 12),
                          Vec1<double>(dF, 12));
            if (rule_active && after) {
                // The rule corrects the advanced forces: the step's work
                // follows the corrected ones.
                LINK_SPRING_STATE_T8(s, Vec1<const double>(u, 12), Vec1<const double>(L, 12));
                for (int k = 1; k <= 3; ++k) {
                    dF[k + 5] = s.force(k) - F[k + 5];
                    dF[k - 1] = -dF[k + 5];
                }
            }
            for (int k = 1; k <= 3; ++k) {
                R[k - 1] = -s.force(k);
                R[k + 5] = s.force(k);
                md.state_block(k) = md.state_block(k + 6) = s.force(k);
            }
        }
        ADD_ELEMENT_ENERGY(energy_sum, Vec1<const double>(F, 12), Vec1<const double>(dF, 12), Vec1<const double>(L, 12));
        store_end_values(md, m, R, member_end_axes);
    }
}

}  // namespace dyn
