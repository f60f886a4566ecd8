// dynsolve/core/step/effective_matrix.cpp
#include "dynsolve/core/step/effective_matrix.h"

#include "structure/members/elastic_beam.h"
#include "structure/setup/element_setup.h"

namespace dyn {

namespace {

// Builds the Newmark effective matrix by adding scaled node masses, member masses, damper matrices
// and member stiffness matrices into one skyline array. The assembly routines only add, so the
// array has to be cleared before the first of them runs. Member masses pass through three steps in
// fixed order: built in member axes, turned in place to node freedoms, then added.
// member_mass_built decides in each step which members take part, so the steps agree on the set.
// The last three routines work instead on a separate damping matrix C, without the step factors.
double mass_factor(int segment, const NewmarkRecord& nm)
{
    // With delta_dt 0.005 and alf1_1 0.4 the factor is 1.002. A segment other than 1 takes the
    // second coefficient.
    return 1.0 + nm.delta_dt * (segment == 1 ? nm.alf1_1 : nm.alf2_1);
}

double stiff_factor(int segment, const NewmarkRecord& nm)
{
    // With beta_dt2 0.000025, delta_dt 0.005 and alf1_2 0.002 this gives 0.000035.
    return nm.beta_dt2 + nm.delta_dt * (segment == 1 ? nm.alf1_2 : nm.alf2_2);
}

// The term of the skyline matrix coupling two unknowns, in either order.
double& term(Vec1<double> A, const SkylineLayout& diag, int a, int b)
{
    // There is no profile check here, so a coupling that may lie outside the stored profile has to
    // be tested with diag.holds first.
    return A(diag.address(a, b));
}

}  // namespace

double segment_mass(const int& segment, const ElementData& element)
{
    return segment == 1 ? element.AM1 : element.AM2;
}

// The answer can change with the segment: a type 11 active member with AM1 = 0 and AM2 = 2 has no
// mass record in segment 1 and gets one in segment 2, so the records must be rebuilt when the
// segment changes.
bool member_mass_built(const int& segment, const MemberData& member, const ElementData& element,
                       const int32_t& load_mass)
{
    const int t = member.element_type;
    return load_mass != 0 && segment_mass(segment, element) != 0.0 && member.inactive == 0 &&
           (t == 1 || (t >= 11 && t <= 17));
}

void ASSEMBLE_NODE_MASS(const int& segment, Vec1<double> A, const Array1<NodeData>& Node_data,
                        const int& node, Vec1<const double> NODE_MASS_COPY,
                        const NewmarkRecord& Newmark_P, const SkylineLayout& diag)
{
    const double factor = mass_factor(segment, Newmark_P);
    for (int k = 1; k <= node; ++k) {
        const NodeData& nd = Node_data(k);
        // Two masses are stored per node, so node 3 in segment 2 reads entry 2 * 2 + 2 = 6.
        const double m = factor * NODE_MASS_COPY(2 * (k - 1) + segment);
        for (int f = 1; f <= 3; ++f)
            if (nd.dof(f) > 0) term(A, diag, nd.dof(f), nd.dof(f)) += m;
        // A freedom number of 0 or less has no equation. Without a rotation unknown the
        // eccentricity has nothing to act on, and the translations above are the whole
        // contribution.
        if (nd.floor_group == 0 || nd.dof(6) <= 0) continue;
        const double a = nd.floor_offset(1), b = nd.floor_offset(2);
        const int r = nd.dof(6);
        // With m = 2, a = 3 and b = -4 the rotation diagonal gains 50 and the couplings gain 6 and
        // -8. Slaves of one floor add up on the same terms.
        term(A, diag, r, r) += m * (a * a + b * b);
        // The floor's translations and rotation share a member wherever a
        // member reaches the floor; a floor no member reaches stores no
        // coupling of them (and stops the run at its singular pivot).
        if (nd.dof(1) > 0 && diag.holds(nd.dof(1), r)) term(A, diag, nd.dof(1), r) += m * a;
        if (nd.dof(2) > 0 && diag.holds(nd.dof(2), r)) term(A, diag, nd.dof(2), r) += m * b;
    }
}

void CONSISTENT_MASS_MATRICES(const int& segment, const Array1<ElementData>& Element_data,
                              const Array1<MemberData>& Member_data, const ParameterC& Parameter_C,
                              Array1<MemberMatrix>& MEMBER_MASS_MATRIX, const int32_t& load_mass)
{
    if (load_mass == 0) return;
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        const ElementData& e = Element_data(mb.nm_element);
        if (member_mass_built(segment, mb, e, load_mass))
            CONSISTENT_MASS_MATRIX(segment_mass(segment, e), mb, e, MEMBER_MASS_MATRIX(m));
        else
            MEMBER_MASS_MATRIX(m).reset();
    }
}

// The turn overwrites its input, so it must run exactly once after each CONSISTENT_MASS_MATRICES;
// a second run would transform matrices that are already in node freedoms.
void MASS_MATRICES_TO_GLOBAL(const int& segment, const Array1<ElementData>& Element_data,
                             const Array1<MemberData>& Member_data, const int& memb,
                             Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                             Vec1<const double> MEMBER_END_AXES, const int32_t& load_mass,
                             const Array1<NodeData>& Node_data, const ParameterC& Parameter_C)
{
    if (load_mass == 0) return;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (!member_mass_built(segment, mb, Element_data(mb.nm_element), load_mass)) continue;
        to_node_freedoms(MEMBER_MASS_MATRIX(m), mb, m, MEMBER_END_AXES, Node_data, Parameter_C);
    }
}

void ASSEMBLE_MEMBER_MASS(const int& segment, Vec1<double> A, const Array1<MemberData>& Member_data,
                          const int& memb, const Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                          const NewmarkRecord& Newmark_P, const SkylineLayout& diag,
                          const Array1<ElementData>& Element_data, const int32_t& load_mass)
{
    const double factor = mass_factor(segment, Newmark_P);
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        // This test also covers load_mass 0, for which member_mass_built is false and nothing is
        // added.
        if (!member_mass_built(segment, mb, Element_data(mb.nm_element), load_mass)) continue;
        ASSEMBLE_SKYLINE(A, mb.end_unknown, diag, factor, MEMBER_MASS_MATRIX(m));
    }
}

void ASSEMBLE_COUPLED_DAMPING(Vec1<double> A, const Array1<MemberData>& Member_data, const int& memb,
                              const Array1<MemberMatrix>& damper_matrix_assembled,
                              const NewmarkRecord& Newmark_P, const SkylineLayout& diag)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        // Damper records are indexed by nm_damp, not by member number, while the unknowns come
        // from the member.
        ASSEMBLE_SKYLINE(A, mb.end_unknown, diag, Newmark_P.delta_dt, damper_matrix_assembled(mb.nm_damp));
    }
}

void ASSEMBLE_MEMBER_STIFFNESS(const int& segment, Vec1<double> A, const Array1<MemberData>& Member_data,
                               const int& memb, const Array1<MemberMatrix>& Member_matrix,
                               const NewmarkRecord& Newmark_P, const SkylineLayout& diag)
{
    const double plain = stiff_factor(segment, Newmark_P);
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        // MEMBER_STIFFNESS_LOAD makes the same choice on nm_damp for the right-hand side. Both
        // sides must keep treating dampers alike, or the step equation no longer balances.
        ASSEMBLE_SKYLINE(A, mb.end_unknown, diag, mb.nm_damp != 0 ? Newmark_P.beta_dt2 : plain,
                         Member_matrix(m));
    }
}

void ASSEMBLE_COUPLED_DAMPING_1(Vec1<double> C, const Array1<MemberData>& Member_data, const int& memb,
                                const Array1<MemberMatrix>& damper_matrix, const SkylineLayout& diag)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        ASSEMBLE_SKYLINE_1(C, mb.end_unknown, diag, damper_matrix(mb.nm_damp));
    }
}

// K must hold the same Member_matrix values that are subtracted here, and share C's profile. With
// alf2_2 = 0.002 and a K term of 1000, of which a damper supplies 300, C gains 2.0, then loses
// 0.6, and keeps 1.4.
void ADD_STIFFNESS_DAMPING(Vec1<const double> K, Vec1<double> C, const int& terms,
                           const NewmarkRecord& Newmark_P, const int& n_coupled_damp,
                           const Array1<MemberData>& Member_data, const int& memb,
                           const Array1<MemberMatrix>& Member_matrix, const SkylineLayout& diag)
{
    const double beta = Newmark_P.alf2_2;
    if (beta == 0.0) return;
    for (int k = 1; k <= terms; ++k) C(k) += beta * K(k);
    if (n_coupled_damp == 0) return;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.nm_damp == 0) continue;
        // The same pairs ASSEMBLE_SKYLINE adds, taken out again.
        ASSEMBLE_SKYLINE(C, mb.end_unknown, diag, -beta, Member_matrix(m));
    }
}

void ADD_MASS_DAMPING(const int32_t& load_mass, Vec1<const double> M, Vec1<double> C,
                      const ParameterC& Parameter_C, const int& terms, const NewmarkRecord& Newmark_P,
                      const SkylineLayout& diag)
{
    const double alpha = Newmark_P.alf2_1;
    if (load_mass == 0) {
        // M is indexed by unknown but C by storage position, hence the lookup of the diagonal
        // address for each equation.
        for (int j = 1; j <= Parameter_C.n_unknown; ++j) C(diag.diagonal(j)) += alpha * M(j);
        return;
    }
    for (int k = 1; k <= terms; ++k) C(k) += alpha * M(k);
}

}  // namespace dyn
