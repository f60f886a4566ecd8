#include "structure/iteration/element_loops.h"

#include <algorithm>
#include <array>

#include "structure/dampers/link_springs.h"
#include "structure/elements/element_energy.h"
#include "structure/beams/member_transforms.h"
#include "structure/beams/condensed_forces.h"
#include "structure/members/elastic_beam.h"
#include "structure/elements/fibre_member.h"
#include "structure/elements/multispring_member.h"
#include "structure/casefiles/message_log.h"
#include "structure/elements/buckling_elements.h"
#include "structure/elements/hinge_dispatch.h"
#include "structure/casefiles/output_codes.h"
#include "structure/elements/coupling_elements.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/setup/element_setup.h"
#include "structure/beams/element_vectors.h"
#include "platform/sys/prefetch.h"

namespace dyn {

namespace {

using Vec12 = std::array<double, 12>;

Mat1<const double> end_axes(Vec1<const double> member_end_axes, int32_t m, int end)
{
    return Mat1<const double>(member_end_axes.data() + 18 * std::size_t(m - 1) + 9 * end, 3, 3);
}

// The member's twelve values of x picked by its unknowns (0 where none).
Vec12 gather_raw(const MemberData& md, Vec1<const double> x)
{
    Vec12 g{};
    for (int k = 1; k <= 12; ++k)
        g[k - 1] = md.end_unknown(k) >= 1 ? x(std::size_t(md.end_unknown(k))) : 0.0;
    return g;
}

// Values of the end nodes turned into member axes.
Vec12 to_member_axes(int32_t m, const Vec12& g, Vec1<const double> member_end_axes)
{
    Vec12 local{};
    const int to_node = 1;
    TRANSFORM_VEC12(to_node, Vec1<const double>(g.data(), 12), end_axes(member_end_axes, m, 0),
                    end_axes(member_end_axes, m, 1), Vec1<double>(local.data(), 12));
    return local;
}

// Raw values g made the end nodes' own (rigid floors) and turned into
// member axes.
Vec12 raw_to_local(const MemberData& md, int32_t m, Vec12 g, const Array1<NodeData>& nodes,
                   Vec1<const double> member_end_axes)
{
    const int to_node = 1;
    for (int end = 0; end < 2; ++end) {
        const NodeData& nd = nodes(end == 0 ? md.node_i : md.node_j);
        if (nd.floor_group != 0)
            RIGID_FLOOR_DISP(to_node, Vec1<double>(g.data() + 6 * end, 6), nd.floor_offset(1),
                             nd.floor_offset(2));
    }
    return to_member_axes(m, g, member_end_axes);
}

Vec12 gather_local(const MemberData& md, int32_t m, Vec1<const double> x,
                   const Array1<NodeData>& nodes, Vec1<const double> member_end_axes)
{
    return raw_to_local(md, m, gather_raw(md, x), nodes, member_end_axes);
}

// The elastic beam's nodal forces in global axes from its end forces: the
// end forces themselves, the i end's sign turned back.
void beam_end_values(MemberData& md, int32_t m, Vec1<const double> member_end_axes)
{
    Vec12 R{}, T{};
    const int to_global = 2;
    for (int k = 1; k <= 6; ++k) R[k - 1] = -md.state_block(k);
    for (int k = 7; k <= 12; ++k) R[k - 1] = md.state_block(k);
    TRANSFORM_VEC12(to_global, Vec1<const double>(R.data(), 12), end_axes(member_end_axes, m, 0),
                    end_axes(member_end_axes, m, 1), Vec1<double>(T.data(), 12));
    for (int k = 1; k <= 12; ++k) md.end_values(k) = T[k - 1];
}

// The beams whose forces and end forces the forces pass took from their
// member-axes matrices.
bool local_beam(const Array1<BeamLocalMatrix>* beams, int32_t m)
{
    return beams != nullptr && static_cast<std::size_t>(m) <= beams->size() &&
           (*beams)(static_cast<std::size_t>(m)).usable;
}

bool condensed(int32_t t) { return (t >= 11 && t <= 19) || (t >= 51 && t <= 70); }

// The section forces of a chain member (state_block 1-12, the centre
// forces 13-18 of types 12 and 14) from its end forces in global axes, and
// the work of what they moved beyond the forces pass's tangent added to
// energy_sum (when given).
void chain_forces_on_laws(MemberData& md, int32_t m, Vec1<const double> member_end_axes, const Vec12& du_ends,
                          double* energy_sum)
{
    Vec12 E{}, R{}, g{};
    for (int k = 1; k <= 12; ++k) E[k - 1] = md.end_values(k);
    R = to_member_axes(m, E, member_end_axes);
    for (int k = 1; k <= 6; ++k) g[k - 1] = R[k - 1] + md.state_block(k);
    for (int k = 7; k <= 12; ++k) g[k - 1] = R[k - 1] - md.state_block(k);
    if (energy_sum) {
        const Vec12 none{};
        ADD_ELEMENT_ENERGY(*energy_sum, Vec1<const double>(none.data(), 12), Vec1<const double>(g.data(), 12),
                           Vec1<const double>(du_ends.data(), 12));
    }
    for (int k = 1; k <= 6; ++k) md.state_block(k) = -R[k - 1];
    for (int k = 7; k <= 12; ++k) md.state_block(k) = R[k - 1];
    if (md.element_type == 12 || md.element_type == 14)
        for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) / 2;
}

// The beam's iteration matrix under 8 and 10: elastic and geometric terms
// in member axes, carried through the rigid zones and into the freedoms of
// its end nodes.
void beam_tangent(const MemberData& md, int32_t m, const ElementData& ed, Vec1<const double> disp,
                  const Array1<NodeData>& nodes, const ParameterC& parameter,
                  Vec1<const double> member_end_axes, MemberMatrix& out)
{
    const Vec12 u = gather_local(md, m, disp, nodes, member_end_axes);
    const double chord_dy = u[7] - u[1], chord_dz = u[8] - u[2];
    ELEMENT_STIFFNESS_T01(md, ed, md.state_block(7), chord_dy, chord_dz, out);
    if (!(md.rigid_i == 0.0 && md.rigid_j == 0.0)) RIGID_ZONE_MATRIX(mat12(out), md.rigid_i, md.rigid_j);
    to_node_freedoms(out, md, m, member_end_axes, nodes, parameter);
}

bool arbitrary_type(int32_t t) { return t >= 51 && t <= 70; }

// The member's model definition and internal records, or null when the
// tables do not hold them (the set-up has refused such a member already).
SCompModel* model_of(const MemberData& md, ArbitraryModels* arbitrary)
{
    if (!arbitrary) return nullptr;
    const int32_t e = md.element_type - 50;
    if (e < 1 || static_cast<std::size_t>(e) > arbitrary->models.size()) return nullptr;
    return &arbitrary->models(static_cast<std::size_t>(e));
}

// A chain that cannot be condensed or solved stops the step: the first such
// member is named and its code kept for the driver.
void arbitrary_failed(ArbitraryModels& arbitrary, int32_t m, int status)
{
    if (arbitrary.failure != 0) return;
    arbitrary.failure = CODE_MEMBER_SINGULAR;
    log_format("(A,I8,A,I4)", " エラー：任意静的縮合型モデルの部材の内部剛性行列が特異。部材:", m, "  コード:",
               status);
}

void arbitrary_tangent(const int32_t& IANAL, const MemberData& md, int32_t m, const ElementData& ed,
                       const Array1<NodeData>& nodes, const ParameterC& parameter,
                       Vec1<const double> member_end_axes, int32_t matrix_source, ArbitraryModels* arbitrary,
                       MemberMatrix& out)
{
    SCompModel* model = model_of(md, arbitrary);
    if (!model) return;
    const Vec1<double> states = member_internal_states(md, ed.new_element_count(), arbitrary->internal_states);
    MemberMatrix K = out;
    int status = 0;
    ELEMENT_STIFFNESS_T51_70(IANAL, md, ed, *model, states, mat12(K), status, matrix_source, &arbitrary->sections);
    if (status != 0) return arbitrary_failed(*arbitrary, m, status);
    to_node_freedoms(K, md, m, member_end_axes, nodes, parameter);
    out = K;
}

bool chain_type(int32_t t) { return t >= 11 && t <= 14; }

// A chain member's iteration matrix in member axes; its output code.
int chain_tangent_of(const ControlRecord& control, int32_t IANAL, int source, const ModelTypeTable& model_types,
                     const MemberData& md, int32_t m, const ElementData& ed, ChainMemberTables& chains,
                     MemberMatrix& out)
{
    ChainSections sec;
    if (!chains.member_sections(md, ed, sec) || chains.words.size() < std::size_t(m)) return CODE_FIBERM_DATA;
    const MemberModelWords& words = chains.words(std::size_t(m));
    int status = 0;
    switch (md.element_type) {
    case 11: ELEMENT_STIFFNESS_T11(source, control, IANAL, model_types, md, ed, mat12(out), status, sec, words); break;
    case 12: ELEMENT_STIFFNESS_T12(source, control, IANAL, model_types, md, ed, mat12(out), status, sec, words); break;
    case 13: ELEMENT_STIFFNESS_T13(IANAL, model_types, md, ed, mat12(out), status, sec, words); break;
    default: ELEMENT_STIFFNESS_T14(IANAL, model_types, md, ed, mat12(out), status, sec, words); break;
    }
    return status;
}

void member_failed(int* status, int code, int32_t m)
{
    if (code == CODE_MEMBER_SINGULAR)
        log_format("(A,I8)", " エラー：部材の内部剛性が特異のため解析を中止します。部材：", m);
    else
        log_format("(A,I8)", " エラー：部材の断面データがありません。部材：", m);
    if (status) *status = code;
}

// The iteration matrix of a plastic-hinge or buckling member (types 15 to
// 19) for analyses 8 to 10, into the freedoms of its end nodes. A chain
// that cannot be condensed keeps the member's matrix and stops the step
// (the tables' step_error).
void hinge_family_tangent(const ControlRecord& control, const int32_t& IANAL, const MemberData& md, int32_t m,
                          const ModelTypeTable& model_types, const ElementData& ed, const Array1<NodeData>& nodes,
                          const ParameterC& parameter, Vec1<const double> member_end_axes, MemberMatrix& out)
{
    MemberMatrix local;
    int status = 0;
    hinge_family_stiffness(control, IANAL, model_types, ed, md, m, mat12(local), HINGE_SECTIONS, status);
    if (status != 0) {
        if (HINGE_SECTIONS.step_error == 0) HINGE_SECTIONS.step_error = status;
        return;
    }
    out = local;
    to_node_freedoms(out, md, m, member_end_axes, nodes, parameter);
}

void stiffness_loop(bool changed_only, const ControlRecord& control, const int32_t& IANAL,
                    const Array1<NodeData>& nodes, const ParameterC& parameter, Array1<MemberMatrix>& tangent,
                    const Array1<MemberData>& members, const int32_t& memb, const ModelTypeTable& model_types,
                    const Array1<ElementData>& elements, Vec1<const double> disp,
                    Vec1<const double> member_end_axes, const SpringFamilyStates& springs, ChainMemberTables* chains,
                    int* status, ArbitraryModels* arbitrary)
{
    if (status) *status = 0;
    // Under 7 every matrix stays; under 9 the elastic beam keeps its set-up
    // matrix.
    if (IANAL < 8 || IANAL > 10) return;
    const bool geometric = IANAL == 8 || IANAL == 10;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.member_code(5) == -1 || md.inactive != 0) continue;
        if (changed_only && md.stiffness_changed == 0) continue;
        const ElementData& ed = elements(md.nm_element);
        if (md.element_type == 1) {
            if (geometric) beam_tangent(md, m, ed, disp, nodes, parameter, member_end_axes, tangent(m));
            continue;
        }
        if (md.element_type == 8) {
            // A link spring whose rule runs (9, 10) takes the stiffness its
            // rule left; under 8 it keeps its set-up matrix.
            if (IANAL < 9 || md.n_model_type < 1 ||
                static_cast<std::size_t>(md.n_model_type) > Link_spring_state.size())
                continue;
            const LinkSpringState& s = Link_spring_state(md.n_model_type);
            MemberMatrix local;
            ELEM_T8_STIFFNESS(s, s.values, local);
            to_node_freedoms(local, md, m, member_end_axes, nodes, parameter);
            tangent(m) = local;
            continue;
        }
        if (spring_family(md.element_type)) {
            const Vec12 u = gather_local(md, m, disp, nodes, member_end_axes);
            MemberMatrix local;
            if (SPRING_FAMILY_STIFFNESS(md, m, ed, springs, IANAL, Vec1<const double>(u.data(), 12), local)) {
                tangent(m) = local;
                to_node_freedoms(tangent(m), md, m, member_end_axes, nodes, parameter);
            }
            continue;
        }
        if (hinge_family_type(md.element_type)) {
            hinge_family_tangent(control, IANAL, md, m, model_types, ed, nodes, parameter, member_end_axes,
                                 tangent(m));
            continue;
        }
        if (arbitrary_type(md.element_type)) {
            arbitrary_tangent(IANAL, md, m, ed, nodes, parameter, member_end_axes, changed_only ? 1 : 0, arbitrary,
                              tangent(m));
            continue;
        }
        if (!chain_type(md.element_type) || chains == nullptr) continue;
        MemberMatrix local;
        const int source = changed_only ? 1 : 0;
        const int code = chain_tangent_of(control, IANAL, source, model_types, md, m, ed, *chains, local);
        if (code != 0) return member_failed(status, code, m);
        to_node_freedoms(local, md, m, member_end_axes, nodes, parameter);
        tangent(m) = local;
    }
}

}  // namespace

void member_values_local(const MemberData& member, const int32_t& m, Vec1<const double> x,
                         const Array1<NodeData>& nodes, Vec1<const double> member_end_axes,
                         Vec1<double> local)
{
    const Vec12 g = gather_local(member, m, x, nodes, member_end_axes);
    for (int k = 1; k <= 12; ++k) local(k) = g[k - 1];
}

Mat1<const double> member_end_axes_of(Vec1<const double> member_end_axes, const int32_t& m, const int& end)
{
    return end_axes(member_end_axes, m, end);
}

bool element_stiffness_built(int32_t element_type, int32_t IANAL)
{
    // The elastic beam: its set-up matrix under 7 and 9, its geometric
    // stiffness under 8 and 10. Types 11 to 19 and the arbitrary members (51
    // to 70) re-form under 8 to 10 and keep their set-up matrix under 7; the
    // spring family keeps its set-up matrix under 7 (and 8, but for the
    // truss's geometric stiffness). The iteration matrices of every other
    // family come with their families.
    if (IANAL < 7 || IANAL > 10) return false;
    return element_type == 1 || spring_family(element_type) || chain_type(element_type) ||
           hinge_family_type(element_type) || arbitrary_type(element_type);
}

bool element_response_built(int32_t element_type)
{
    return element_type == 1 || spring_family(element_type) || chain_type(element_type) ||
           hinge_family_type(element_type) || arbitrary_type(element_type);
}

void ELEMENT_STIFFNESS_ALL(const ControlRecord& control, const int32_t& IANAL, const Array1<NodeData>& nodes,
                           const ParameterC& parameter, Array1<MemberMatrix>& tangent,
                           Array1<MemberData>& members, const int32_t& memb, const ModelTypeTable& model_types,
                           const Array1<ElementData>& elements, Vec1<const double> disp,
                           Vec1<const double> member_end_axes, SpringFamilyStates& springs, ChainMemberTables* chains,
                           int* status, ArbitraryModels* arbitrary)
{
    stiffness_loop(false, control, IANAL, nodes, parameter, tangent, members, memb, model_types, elements, disp,
                   member_end_axes, springs, chains, status, arbitrary);
}

void ELEMENT_STIFFNESS_CHANGED(const ControlRecord& control, const int32_t& IANAL, const Array1<NodeData>& nodes,
                               const ParameterC& parameter, Array1<MemberMatrix>& tangent,
                               Array1<MemberData>& members, const int32_t& memb, const ModelTypeTable& model_types,
                               const Array1<ElementData>& elements, Vec1<const double> disp,
                               Vec1<const double> member_end_axes, SpringFamilyStates& springs,
                               ChainMemberTables* chains, int* status, ArbitraryModels* arbitrary)
{
    stiffness_loop(true, control, IANAL, nodes, parameter, tangent, members, memb, model_types, elements, disp,
                   member_end_axes, springs, chains, status, arbitrary);
}

void ELEMENT_FORCES_ALL(Array1<MemberData>& members, const Array1<NodeData>& nodes,
                        const int32_t& memb, const ModelTypeTable&,
                        const Array1<ElementData>& elements, Vec1<const double> disp_n,
                        Vec1<const double>, Vec1<const double> ddisp,
                        Vec1<const double> member_end_axes,
                        const Array1<MemberMatrix>& tangent, const ControlRecord& control,
                        double& energy_sum, SpringFamilyStates& springs, const Array1<BeamLocalMatrix>* beams,
                        const std::vector<int32_t>* only)
{
    // A member's record and its beam matrix are asked for four members
    // before they are reached (platform/sys/prefetch.h).
    const int32_t ahead = 4;
    const int32_t beam_count = beams ? static_cast<int32_t>(beams->size()) : 0;
    const int32_t count = visited_count(memb, only);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t m = visited_member(i, only);
        if (i + ahead <= count) {
            const int32_t next = visited_member(i + ahead, only);
            sys::prefetch_objects(&members(next));
            if (next <= beam_count) sys::prefetch_objects(&(*beams)(static_cast<std::size_t>(next)));
        }
        MemberData& md = members(m);
        const int32_t t = md.element_type;
        if (md.inactive != 0 || !element_response_built(t)) continue;
        // The axial members whose chain is solved at its position, and the
        // fibre element on its fibres' laws, take their forces and work
        // with their state (UPDATE_ELEMENT_STATES).
        if (t == 18 || t == 19 || FIBRE_ELEMENT_ON_LAW(md, control.IANAL)) continue;
        // A beam that takes its member-axes matrix has no end on a rigid
        // floor: its increment turns into member axes as it is.
        const bool local = t == 1 && local_beam(beams, m);
        const Vec12 G = gather_raw(md, ddisp);
        const Vec12 L = local ? to_member_axes(m, G, member_end_axes) : raw_to_local(md, m, G, nodes, member_end_axes);
        Vec12 P{}, dF{};
        for (int k = 1; k <= 6; ++k) P[k - 1] = -md.state_block(k);
        for (int k = 7; k <= 12; ++k) P[k - 1] = md.state_block(k);
        const ElementData& ed = elements(md.nm_element);
        if (spring_family(t)) {
            const Vec12 U = gather_local(md, m, disp_n, nodes, member_end_axes);
            SPRING_FAMILY_STEP(md, m, ed, springs, tangent(m), Vec1<const double>(G.data(), 12),
                               Vec1<const double>(L.data(), 12), Vec1<const double>(U.data(), 12),
                               end_axes(member_end_axes, m, 0), end_axes(member_end_axes, m, 1), nodes,
                               control.IANAL, energy_sum);
            continue;
        }
        auto call = [&](auto routine) {
            routine(md, ed, tangent(m), Vec1<const double>(G.data(), 12), end_axes(member_end_axes, m, 0),
                    end_axes(member_end_axes, m, 1), nodes, Vec1<double>(dF.data(), 12));
        };
        if (local) {
            ELEMENT_FORCES_T01_LOCAL(md, (*beams)(static_cast<std::size_t>(m)), Vec1<const double>(L.data(), 12),
                                     Vec1<double>(dF.data(), 12));
            beam_end_values(md, m, member_end_axes);
        } else if (t == 1) {
            call(ELEMENT_FORCES_T01);
        } else if (condensed(t)) {
            call(t >= 51 ? ELEMENT_FORCES_T51_70 : ELEMENT_FORCES_T11);
        }
        ADD_ELEMENT_ENERGY(energy_sum, Vec1<const double>(P.data(), 12),
                           Vec1<const double>(dF.data(), 12), Vec1<const double>(L.data(), 12));
        if (t == 12 || t == 14 || t == 17 || (t >= 51 && t <= 70))
            for (int k = 1; k <= 6; ++k)
                md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) / 2;
    }
}

void UPDATE_ELEMENT_STATES(const ControlRecord& control, const int32_t& IANAL, const Array1<NodeData>& nodes,
                           const Array1<MemberMatrix>&, Array1<MemberData>& members, const int32_t& memb,
                           const ModelTypeTable& model_types, const Array1<ElementData>& elements,
                           Vec1<const double> disp_n, Vec1<const double> ddisp, Vec1<const double> member_end_axes,
                           SpringFamilyStates&, ChainMemberTables* chains, int* status,
                           ArbitraryModels* arbitrary, double* energy_sum, const Array1<BeamLocalMatrix>* beams,
                           const std::vector<int32_t>* only)
{
    if (status) *status = 0;
    const int to_global = 2;
    const int32_t count = visited_count(memb, only);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t m = visited_member(i, only);
        MemberData& md = members(m);
        if (md.inactive != 0) continue;
        if (arbitrary_type(md.element_type)) {
            // The routine's end force increments are added to the global
            // end forces; its change flag marks the member for the next
            // ELEMENT_STIFFNESS_CHANGED.
            SCompModel* model = model_of(md, arbitrary);
            if (!model) continue;
            const ElementData& ed = elements(md.nm_element);
            Vec12 L = gather_local(md, m, ddisp, nodes, member_end_axes), R{}, T{};
            const Vec12 du_ends = L;
            std::array<double, 12> defect{};
            int32_t changed = 0;
            int arb_status = 0;
            // The plastic-state words of the member, where the chain
            // tables keep them.
            Vec1<int32_t> state_words;
            if (chains && m <= static_cast<int32_t>(chains->words.size()))
                state_words = Vec1<int32_t>(chains->words(static_cast<std::size_t>(m)).section_state.data(), 5);
            UPDATE_STATE_T51_70(IANAL, md, ed, *model,
                                member_internal_states(md, ed.new_element_count(), arbitrary->internal_states),
                                Vec1<double>(L.data(), 12), Vec1<double>(R.data(), 12), changed, arb_status,
                                &arbitrary->sections, state_words, axial_before_of(*arbitrary, m), &defect);
            if (arb_status != 0) return arbitrary_failed(*arbitrary, m, arb_status);
            md.stiffness_changed = changed;
            TRANSFORM_VEC12(to_global, Vec1<const double>(R.data(), 12), end_axes(member_end_axes, m, 0),
                            end_axes(member_end_axes, m, 1), Vec1<double>(T.data(), 12));
            for (int k = 1; k <= 12; ++k) md.end_values(k) += T[k - 1];
            // The defect brings the forces of the step's tangent, which the
            // forces pass gave the member's own end forces, back to those of
            // the springs' rules (wood, RC and isolator springs that left
            // their tangent): they take it too, and its work over the step
            // joins the element energy beside the tangent's.
            if (energy_sum) {
                const Vec12 none{};
                ADD_ELEMENT_ENERGY(*energy_sum, Vec1<const double>(none.data(), 12),
                                   Vec1<const double>(defect.data(), 12), Vec1<const double>(du_ends.data(), 12));
            }
            for (int k = 1; k <= 6; ++k) md.state_block(k) -= defect[static_cast<std::size_t>(k - 1)];
            for (int k = 7; k <= 12; ++k) md.state_block(k) += defect[static_cast<std::size_t>(k - 1)];
            for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) / 2;
            continue;
        }
        if (hinge_family_type(md.element_type)) {
            // Types 15 to 19 advance their chains and sections; a chain
            // whose internal matrix cannot be factored stops the step
            // before anything of the member is changed.
            Vec12 du = gather_local(md, m, ddisp, nodes, member_end_axes);
            const Vec12 du_ends = du;
            const Vec12 ut = gather_local(md, m, disp_n, nodes, member_end_axes);
            Vec12 R{}, T{};
            bool replace = false;
            int changed = 0, hinge_status = 0;
            hinge_family_state(control, IANAL, model_types, elements(md.nm_element), md, m,
                               Vec1<double>(du.data(), 12), Vec1<const double>(ut.data(), 12),
                               Vec1<double>(R.data(), 12), replace, changed, HINGE_SECTIONS, hinge_status);
            if (hinge_status != 0) {
                if (HINGE_SECTIONS.step_error == 0) HINGE_SECTIONS.step_error = hinge_status;
                continue;
            }
            if (md.element_type == 15) md.stiffness_changed = changed;
            if (md.element_type == 18 || md.element_type == 19 || (md.element_type == 15 && !replace)) {
                // End forces and work of the step from the forces the chain
                // or the fibres reached, the ones the structure receives.
                Vec12 P{};
                for (int k = 1; k <= 6; ++k) P[k - 1] = -md.state_block(k);
                for (int k = 7; k <= 12; ++k) P[k - 1] = md.state_block(k);
                if (energy_sum)
                    ADD_ELEMENT_ENERGY(*energy_sum, Vec1<const double>(P.data(), 12), Vec1<const double>(R.data(), 12),
                                       Vec1<const double>(du_ends.data(), 12));
                for (int k = 1; k <= 6; ++k) md.state_block(k) -= R[k - 1];
                for (int k = 7; k <= 12; ++k) md.state_block(k) += R[k - 1];
            }
            TRANSFORM_VEC12(to_global, Vec1<const double>(R.data(), 12), end_axes(member_end_axes, m, 0),
                            end_axes(member_end_axes, m, 1), Vec1<double>(T.data(), 12));
            for (int k = 1; k <= 12; ++k) md.end_values(k) = replace ? T[k - 1] : md.end_values(k) + T[k - 1];
            continue;
        }
        if (spring_family(md.element_type)) {
            Vec12 R{}, T{};
            spring_family_end_forces(md, Vec1<double>(R.data(), 12));
            TRANSFORM_VEC12(to_global, Vec1<const double>(R.data(), 12), end_axes(member_end_axes, m, 0),
                            end_axes(member_end_axes, m, 1), Vec1<double>(T.data(), 12));
            for (int k = 1; k <= 12; ++k) md.end_values(k) = T[k - 1];
            if (md.element_type == 9) LOG_COUPLING_FORCE(md);
            continue;
        }
        Vec12 R{}, T{};
        if (md.element_type == 1) {
            // The beam has no state beyond its end forces: its nodal forces
            // in global axes are the end forces (those of a beam the forces
            // pass took in member axes are refreshed already).
            if (!local_beam(beams, m)) beam_end_values(md, m, member_end_axes);
            continue;
        }
        if (!chain_type(md.element_type) || chains == nullptr) continue;
        const ElementData& ed = elements(md.nm_element);
        ChainSections sec;
        if (!chains->member_sections(md, ed, sec) || chains->words.size() < std::size_t(m))
            return member_failed(status, CODE_FIBERM_DATA, m);
        MemberModelWords& words = chains->words(std::size_t(m));
        Vec12 du = gather_local(md, m, ddisp, nodes, member_end_axes);
        const Vec12 du_ends = du;
        const Vec1<double> dv(du.data(), 12), dF(R.data(), 12);
        int changed = 0, code = 0;
        switch (md.element_type) {
        case 11: UPDATE_STATE_T11(control, IANAL, m, model_types, md, ed, sec, words, dv, dF, changed, code); break;
        case 12: UPDATE_STATE_T12(control, IANAL, m, model_types, md, ed, sec, words, dv, dF, changed, code); break;
        case 13: UPDATE_STATE_T13(control, IANAL, m, model_types, md, ed, sec, words, dv, dF, code); break;
        default: UPDATE_STATE_T14(control, IANAL, m, model_types, md, ed, sec, words, dv, dF, code); break;
        }
        if (code != 0) return member_failed(status, code, m);
        if (md.element_type == 11 || md.element_type == 12) md.stiffness_changed = changed;
        TRANSFORM_VEC12(to_global, Vec1<const double>(R.data(), 12), end_axes(member_end_axes, m, 0),
                        end_axes(member_end_axes, m, 1), Vec1<double>(T.data(), 12));
        for (int k = 1; k <= 12; ++k) md.end_values(k) += T[k - 1];
        // Under the rules the chain's end forces are on its sections' laws;
        // its section forces (which the forces pass advanced by its tangent)
        // and the work of the step follow them.
        if (IANAL > 8 && md.member_code(5) != -1) chain_forces_on_laws(md, m, member_end_axes, du_ends, energy_sum);
    }
}

}  // namespace dyn
