// dynsolve/core/step/damper_terms.cpp
#include "dynsolve/core/step/damper_terms.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

// For each damper member, gathers a predicted velocity at the 12 end freedoms, multiplies it by
// the member's matrix and subtracts the product row by row. Members that meet at a freedom add up,
// because each row is subtracted from what rhs already holds.
void DAMPER_DAMPING_LOAD(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                         Vec1<const double> vel_n, Vec1<const double> acc_n,
                         const Array1<MemberMatrix>& damper_matrices, const NewmarkRecord& Newmark_P,
                         const int& n_damp_total)
{
    log_format("(A,I4)", "部材減衰=", n_damp_total);
    if (n_damp_total == 0) return;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        const int d = mb.nm_damp;
        // nm_damp is both the damper mark and the 1-based index of the member's matrix, so 0 must
        // be skipped before the lookup.
        if (d == 0) continue;
        double x[12];
        for (int k = 1; k <= 12; ++k) {
            const int u = mb.end_unknown(k);
            // With a factor of 0.005, acceleration 2 and velocity 0.1 the entry is 0.11. An end
            // freedom without an unknown (number below 1) counts as at rest and must not index the
            // vectors.
            x[k - 1] = u >= 1 ? acc_n(u) * Newmark_P.one_minus_delta_dt + vel_n(u) : 0.0;
        }
        const MemberMatrix& C = damper_matrices(d);
        for (int j = 1; j <= 12; ++j) {
            const int u = mb.end_unknown(j);
            if (u <= 0) continue;
            double F = 0.0;
            for (int k = 1; k <= 12; ++k) F += C(j, k) * x[k - 1];
            // F is logged before it is subtracted; C(1, 1) is the same on every line of one
            // member.
            log_format("(A,2I4,2F12.4)", "ld_point(irest)=", j, u, F, C(1, 1));
            rhs(u) -= F;
        }
    }
}

}  // namespace dyn

#include "structure/dampers/maxwell_damper.h"
#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/iteration/element_loops.h"
#include "structure/beams/element_vectors.h"
#include "structure/setup/element_setup.h"
#include "dynsolve/core/step/newmark_step.h"

namespace dyn {

namespace {

// The type is tested first, so maxwell_form is asked only about type 6 elements.
bool maxwell_member(const MemberData& mb, const ElementData& e)
{
    return mb.element_type == 6 && maxwell_form(e);
}

}  // namespace

bool implicit_damper_matrix(const MemberData& mb, const int& m, const ElementData& e,
                            const Array1<DamperState>& damper_state,
                            const Array1<MemberMatrix>& damper_matrix_assembled,
                            Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                            const ParameterC& Parameter_C, MemberMatrix& out)
{
    // This branch indexes the records by nm_damp, so a caller must have passed over members whose
    // nm_damp is 0.
    if (!maxwell_member(mb, e)) {
        out = damper_matrix_assembled(mb.nm_damp);
        return false;
    }
    // Tested before the damper's state is read. The result is still true, so the caller treats the
    // member as Maxwell-form with a matrix that adds nothing.
    if (mb.inactive != 0) {
        out.reset();   // an inactive damper was never set up: it damps nothing
        return true;
    }
    // The terms are first set in member axes for the one direction NM_TYPE, then turned in place
    // into node freedoms; the second call needs the first one's result.
    SPRING_DOF_MATRIX(damper_state(mb.n_model_type), out, e.NM_TYPE);
    to_node_freedoms(out, mb, m, MEMBER_END_AXES, Node_data, Parameter_C);
    return true;
}

// Each history force goes through three steps: built in member axes, rotated to node axes, then
// moved to the floor master where the end node belongs to a floor group. Only then is it scattered
// into rhs.
void DAMPER_ELEMENT_FORCES(Vec1<double> rhs, const Array1<DamperState>& damper_state,
                           const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                           const int& memb, Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        // Only a damper can be one: its element record is not read for
        // the other members.
        if (mb.element_type != 6) continue;
        const ElementData& e = Element_data(mb.nm_element);
        // Selection goes by the element's coupled_damping, not by nm_damp as in the matrix
        // routines. An inactive damper is dropped here, before its state is looked up.
        if (e.coupled_damping == 0 || mb.inactive != 0 || !maxwell_member(mb, e)) continue;
        double h[12], f[12];
        DAMPER_HISTORY_FORCE(damper_state(mb.n_model_type), Vec1<double>(h, 12), e.NM_TYPE);
        // TRANSFORM_VEC12 applies the transposed matrices for any mode but 1, so 2 turns member
        // axes to node axes.
        const int to_global = 2;
        TRANSFORM_VEC12(to_global, Vec1<const double>(h, 12), member_end_axes_of(MEMBER_END_AXES, m, 0),
                        member_end_axes_of(MEMBER_END_AXES, m, 1), Vec1<double>(f, 12));
        // End 0 works on f[0] to f[5] and end 1 on f[6] to f[11], each with its own node's floor
        // offsets.
        for (int end = 0; end < 2; ++end) {
            const NodeData& nd = Node_data(end == 0 ? mb.node_i : mb.node_j);
            if (nd.floor_group != 0)
                RIGID_FLOOR_FORCE(to_global, Vec1<double>(f + 6 * end, 6), nd.floor_offset(1), nd.floor_offset(2));
        }
        // The factor -1.0 makes this a subtraction from rhs.
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

void ASSEMBLE_COUPLED_DAMPING_IMPLICIT(Vec1<double> A, const Array1<MemberData>& Member_data,
                                       const Array1<ElementData>& Element_data, const int& memb,
                                       Vec1<const double> MEMBER_END_AXES,
                                       const Array1<MemberMatrix>& damper_matrix_assembled,
                                       const NewmarkRecord& Newmark_P, const SkylineLayout& diag,
                                       const Array1<DamperState>& damper_state, const Array1<NodeData>& Node_data,
                                       const ParameterC& Parameter_C)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        const ElementData& e = Element_data(mb.nm_element);
        MemberMatrix C;
        // The matrix is filled whichever value is returned; the result only decides whether the
        // trace line is written, which an inactive Maxwell-form damper also gets.
        if (implicit_damper_matrix(mb, m, e, damper_state, damper_matrix_assembled, MEMBER_END_AXES, Node_data,
                                   Parameter_C, C))
            log_list(" 陰解法による非線形maxwellモデル ii ", mb.n_model_type, 0, e.NM_TYPE);
        ASSEMBLE_SKYLINE(A, mb.end_unknown, diag, Newmark_P.delta_dt, C);
    }
}

// Gathers the member's end velocities, multiplies by its matrix and scatters the negative product.
// Unlike DAMPER_DAMPING_LOAD it takes vel as given, adding no acceleration term, and it forms
// Maxwell-form matrices from the current damper state instead of reading their records.
void SUBTRACT_COUPLED_DAMPING_FORCES(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                                     const Array1<MemberMatrix>& damper_matrix_assembled, Vec1<const double> vel,
                                     const Array1<ElementData>& Element_data, Vec1<const double> MEMBER_END_AXES,
                                     const Array1<DamperState>& damper_state, const int& coupled_count,
                                     const Array1<NodeData>& Node_data, const ParameterC& Parameter_C)
{
    if (coupled_count == 0) return;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        MemberMatrix C;
        implicit_damper_matrix(mb, m, Element_data(mb.nm_element), damper_state, damper_matrix_assembled,
                               MEMBER_END_AXES, Node_data, Parameter_C, C);
        double g[12], f[12];
        gather_member(mb.end_unknown, vel, g);
        member_product(C, g, f);
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

void REFRESH_DAMPER_MATRICES(Array1<MemberMatrix>& damper_matrix_assembled, const Array1<MemberData>& Member_data,
                             const int& memb, const Array1<ElementData>& Element_data,
                             Vec1<const double> MEMBER_END_AXES, const Array1<DamperState>& damper_state,
                             const Array1<NodeData>& Node_data, const ParameterC& Parameter_C, bool& changed)
{
    // Cleared at every call, so the caller has to act on a true result before calling again.
    changed = false;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        const ElementData& e = Element_data(mb.nm_element);
        // Other dampers keep their record: implicit_damper_matrix would only hand back that same
        // record.
        if (!maxwell_member(mb, e)) continue;
        MemberMatrix C;
        implicit_damper_matrix(mb, m, e, damper_state, damper_matrix_assembled, MEMBER_END_AXES, Node_data,
                               Parameter_C, C);
        // The same alpha gives the same terms to the bit: only a new
        // coefficient asks for a new factorisation.
        MemberMatrix& held = damper_matrix_assembled(mb.nm_damp);
        // A damper that turns inactive gets a cleared matrix, which counts as a change once; later
        // calls find it equal and leave changed alone.
        if (C == held) continue;
        held = C;
        changed = true;
    }
}

// Forwards to DAMPER_ELEMENT_FORCES, so a change there applies here too, and calling both on one
// rhs would subtract the history forces twice.
void SUBTRACT_MAXWELL_DAMPER_FORCES(Vec1<double> rhs, const Array1<DamperState>& damper_state,
                                    const Array1<ElementData>& Element_data, const Array1<MemberData>& Member_data,
                                    const int& memb, Vec1<const double> MEMBER_END_AXES,
                                    const Array1<NodeData>& Node_data)
{
    DAMPER_ELEMENT_FORCES(rhs, damper_state, Element_data, Member_data, memb, MEMBER_END_AXES, Node_data);
}

}  // namespace dyn
