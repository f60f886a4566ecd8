// statsolve/core/solver/element_loops.cpp
#include "statsolve/core/solver/element_loops.h"

#include <array>
#include <cstring>
#include <new>
#include <vector>

#include "structure/dampers/maxwell_damper.h"
#include "structure/elements/buckling_elements.h"
#include "structure/elements/element_energy.h"
#include "structure/beams/condensed_forces.h"
#include "structure/elements/coupling_elements.h"
#include "structure/members/elastic_beam.h"
#include "structure/beams/member_transforms.h"
#include "structure/iteration/element_loops.h"
#include "structure/beams/element_vectors.h"
#include "structure/elements/isolator_element.h"
#include "structure/elements/spring_elements.h"
#include "structure/casefiles/message_log.h"
#include "structure/members/subelement_matrices.h"
#include "structure/setup/element_setup.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/members/spring_rules.h"
#include "statsolve/core/members/static_isolator.h"
#include "statsolve/core/members/static_springs.h"
#include "statsolve/core/members/static_member_families.h"

namespace statsolve {

TangentStores Tangent_stores;

namespace {

using Vec12 = std::array<double, 12>;
using dyn::MemberData;

Vec1<double> v12(Vec12& a) { return Vec1<double>(a.data(), 12); }
Vec1<const double> c12(const Vec12& a) { return Vec1<const double>(a.data(), 12); }

int decade(std::int32_t t) { return (t - 1) / 10; }
bool family(std::int32_t t) { return (t >= 11 && t <= 19) || (t >= 51 && t <= 70); }
bool centre_section(std::int32_t t) { return t == 12 || t == 14 || t == 17 || (t >= 51 && t <= 70); }
bool excluded(const MemberData& md) { return md.member_code(5) == -1; }

// Member m's tangent K (member axes) into its slot, in global axes with
// rigid floors; a slot whose terms this changes is noted in Tangent_stores.
void store_tangent(Array1<dyn::MemberMatrix>& member_matrix, int m, dyn::MemberMatrix& K, const MemberData& md,
                   Vec1<const double> member_end_axes, const Array1<dyn::NodeData>& nodes,
                   const ParameterRecord& parameter)
{
    dyn::to_node_freedoms(K, md, m, member_end_axes, nodes, parameter);
    dyn::MemberMatrix& slot = member_matrix(m);
    if (std::memcmp(slot.a.data(), K.a.data(), sizeof K.a) == 0) return;
    slot = K;
#pragma omp atomic write
    Tangent_stores.changed = 1;
}

// x at the member's equation numbers, 0 where a number is below 1.
Vec12 gather_raw(const MemberData& md, Vec1<const double> x)
{
    Vec12 g{};
    for (int k = 1; k <= 12; ++k) g[k - 1] = md.end_unknown(k) >= 1 ? x(std::size_t(md.end_unknown(k))) : 0.0;
    return g;
}

Vec12 gather_local(const MemberData& md, int m, Vec1<const double> x, const Array1<dyn::NodeData>& nodes,
                   Vec1<const double> member_end_axes)
{
    Vec12 local{};
    dyn::member_values_local(md, m, x, nodes, member_end_axes, v12(local));
    return local;
}

// Member-axis end forces to global axes (TRANSFORM_VEC12 mode 2).
Vec12 to_global(const Vec12& f, int m, Vec1<const double> member_end_axes)
{
    Vec12 g{};
    const int to_global_axes = 2;
    dyn::TRANSFORM_VEC12(to_global_axes, c12(f), dyn::member_end_axes_of(member_end_axes, m, 0),
                         dyn::member_end_axes_of(member_end_axes, m, 1), v12(g));
    return g;
}

// Global end forces to member axes (TRANSFORM_VEC12 mode 1).
Vec12 to_member_axes(const Vec12& g, int m, Vec1<const double> member_end_axes)
{
    Vec12 f{};
    const int to_member = 1;
    dyn::TRANSFORM_VEC12(to_member, c12(g), dyn::member_end_axes_of(member_end_axes, m, 0),
                         dyn::member_end_axes_of(member_end_axes, m, 1), v12(f));
    return f;
}

// The work over the step of what a member's law moved its end forces
// beyond the forces the stress pass gave them along the step's tangent
// (before and after, member axes), at the end increments dU: ½ of their
// difference times dU, which with the stress pass's work makes the work of
// the law's forces, the mean of the step's first and last times dU.
void add_defect_work(double* energy_sum, const Vec12& along_tangent, const Vec12& on_law, const Vec12& dU)
{
    if (!energy_sum) return;
    Vec12 defect{};
    for (std::size_t k = 0; k < 12; ++k) defect[k] = on_law[k] - along_tangent[k];
    const Vec12 none{};
    dyn::ADD_ELEMENT_ENERGY(*energy_sum, c12(none), c12(defect), c12(dU));
}

// The chain members (types 11 to 14) whose state update balances the
// chain on its sections' laws and gives its end forces there, and the
// fibre element (15) whose update takes them from its fibres' laws: under
// the rules, a member that may yield.
bool family_on_laws(const MemberData& md, std::int32_t type_analysis)
{
    const std::int32_t t = md.element_type;
    return (type_analysis > 8 && md.member_code(5) != -1 && t >= 11 && t <= 14) ||
           dyn::FIBRE_ELEMENT_ON_LAW(md, type_analysis);
}

// f = K d. Every f(i) is the sum of K(i, j) d(j) from 0 in the order
// j = 1..12, as row by row; the matrix is swept column by column (as it
// is stored), which lets the rows' sums run side by side.
void product(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f)
{
    std::array<double, 12> s{};
    for (std::size_t j = 0; j < 12; ++j) {
        const double dj = d(j + 1);
        const double* column = K.a.data() + 12 * j;
        for (std::size_t i = 0; i < 12; ++i) s[i] += column[i] * dj;
    }
    for (std::size_t i = 0; i < 12; ++i) f(i + 1) = s[i];
}

// F0 of the member-stress pass: the end forces before the increment in
// member axes, from the section forces.
Vec12 end_forces_from_sections(const MemberData& md)
{
    Vec12 f{};
    for (int k = 1; k <= 6; ++k) f[k - 1] = -md.state_block(k);
    for (int k = 7; k <= 12; ++k) f[k - 1] = md.state_block(k);
    return f;
}

// The decade-0 re-formation of the state update; false where the code keeps
// its committed forces.
bool decade0_end_forces(std::int32_t t, const MemberData& md, Vec12& F)
{
    const auto s = [&](int k) { return md.state_block(k); };
    F.fill(0.0);
    if (t <= 1) {
        F = end_forces_from_sections(md);
        return true;
    }
    switch (t) {
    case 2: case 5: case 8:
        for (int k = 1; k <= 3; ++k) { F[k - 1] = -s(k); F[k + 5] = s(k); }
        return true;
    case 3: case 7:
        // Both keep their j-end forces in the j-end block.
        for (int k = 1; k <= 3; ++k) { F[k - 1] = -s(k); F[k + 5] = s(k + 6); }
        return true;
    case 4: case 9:
        F[0] = -s(1);
        F[6] = s(1);
        return true;
    default:
        return false;
    }
}

// The beam's tangent in member axes: elastic, and under 8 and 10 the
// geometric terms of its axial force and current chord.
void beam_tangent(const MemberData& md, const dyn::ElementData& e, std::int32_t type_analysis, const Vec12& u,
                  dyn::MemberMatrix& K, int& status)
{
    ELASTIC_BEAM_STIFF_STATIC(md, e, dyn::mat12(K), status);
    if (status != 0) return;
    if (type_analysis == 8 || type_analysis == 10) {
        const double chord_v = u[7] - u[1], chord_w = u[8] - u[2];
        dyn::ADD_GEOM_STIFF_CLEAR(md.state_block(7), md, dyn::mat12(K));
        dyn::ADD_GEOM_STIFF_CHORD(dyn::mat12(K), chord_v, chord_w, e.E * e.A, md.length);
    }
    if (!(md.rigid_i == 0.0 && md.rigid_j == 0.0)) RIGID_ZONE_MATRIX_STATIC(dyn::mat12(K), md.rigid_i, md.rigid_j);
}

// A member family's iteration force at its equation numbers: its
// member-axis increment carried to global axes and, at rigid-floor slaves,
// to the floor's master, the transpose of the gather.
void family_force(const ControlRecord& control, int m, const Array1<dyn::NodeData>& nodes, const MemberData& md,
                  const dyn::ElementData& e, Vec1<const double> disp_total, Vec1<const double> disp_step,
                  Vec1<const double> member_end_axes, Vec1<double> f, int& status)
{
    const Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
    const Vec12 U = gather_local(md, m, disp_total, nodes, member_end_axes);
    Vec12 dF{};
    ELEMENT_FORCE_FAMILY_STATIC(control, control.type_analysis, m, md, e, c12(dU), c12(U), v12(dF), Member_families,
                                status);
    if (status != 0) return;
    Vec12 g = to_global(dF, m, member_end_axes);
    const int to_master = 2;
    for (int end = 0; end < 2; ++end) {
        const dyn::NodeData& nd = nodes(end == 0 ? md.node_i : md.node_j);
        if (nd.floor_group != 0)
            dyn::RIGID_FLOOR_FORCE(to_master, Vec1<double>(g.data() + 6 * end, 6), nd.floor_offset(1),
                                   nd.floor_offset(2));
    }
    for (int k = 1; k <= 12; ++k) f(k) = g[k - 1];
}

}  // namespace

bool static_loops_built(std::int32_t t, std::int32_t rule_code, std::int32_t type_analysis)
{
    if (t <= 1) return true;
    switch (t) {
    case 3: case 4: case 5: case 6: case 7: case 9: case 10: case 20: return true;
    case 2: return static_shear_spring_built(rule_code, type_analysis);
    case 8: return type_analysis <= 8 || static_spring_rule_built(rule_code);
    default: break;
    }
    if (member_family_type(t)) return true;
    const int dec = decade(t);
    return (dec >= 2 && dec <= 4) || t > 70;
}

bool two_node_states_ready(const Array1<MemberData>& members, const int& count,
                           const dyn::SpringFamilyStates& two_node)
{
    for (int m = 1; m <= count; ++m) {
        const MemberData& md = members(m);
        if (md.inactive != 0) continue;
        const std::size_t at = static_cast<std::size_t>(m);
        switch (md.element_type) {
        case 3: case 4:
            if (two_node.member.size() < at) return false;
            break;
        case 7:
            if (two_node.link.size() < at) return false;
            break;
        case 5:
            if (md.n_model_type < 1 || two_node.isolator.size() < static_cast<std::size_t>(md.n_model_type))
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

void SUBTRACT_ELEMENT_FORCES(Vec1<const double> f, Vec1<double> vector, const MemberData& md)
{
    for (int k = 1; k <= 12; ++k)
        if (md.end_unknown(k) > 0) vector(std::size_t(md.end_unknown(k))) -= f(k);
}

void ELEMENT_FORCE_T01_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f) { product(K, d, f); }
void ELEMENT_FORCE_T03_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f) { product(K, d, f); }
void ELEMENT_FORCE_T06_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f) { product(K, d, f); }

bool ELEMENT_FORCE_ONE_STATIC(const int& m, const Array1<dyn::NodeData>&, const Array1<dyn::MemberMatrix>& member_matrix,
                              const Array1<MemberData>& members, const Array1<dyn::ElementData>& elements,
                              Vec1<const double> disp_step, Vec1<double> f)
{
    const MemberData& md = members(m);
    if (md.inactive != 0) return false;
    const std::int32_t t = md.element_type;
    const Vec12 d = gather_raw(md, disp_step);
    Vec12 out{};
    if (member_family_type(t)) {
        // The slot holds the family's selector-0 tangent of the committed
        // state, which the tangent pass formed after the last commit.
        ELEMENT_FORCE_T01_STATIC(member_matrix(m), c12(d), v12(out));
    } else if (decade(t) != 0 && t > 0) {
        return false;
    } else if (t <= 1) {
        ELEMENT_FORCE_T01_STATIC(member_matrix(m), c12(d), v12(out));
    } else if (t == 3) {
        ELEMENT_FORCE_T03_STATIC(member_matrix(m), c12(d), v12(out));
    } else if (t == 2 || t == 4 || t == 5 || t == 8 || (t == 6 && !dyn::maxwell_form(elements(md.nm_element)))) {
        ELEMENT_FORCE_T06_STATIC(member_matrix(m), c12(d), v12(out));
    } else if (t == 7 || t == 9) {
        // Their matrix is in the assembled tangent: their forces leave the
        // residual with it.
        ELEMENT_FORCE_T06_STATIC(member_matrix(m), c12(d), v12(out));
    } else {
        return false;
    }
    for (int k = 1; k <= 12; ++k) f(k) = out[k - 1];
    return true;
}

bool ELEMENT_FORCE_ITERATION_STATIC(const ControlRecord& control, const int& m, const Array1<dyn::NodeData>& nodes,
                                    const Array1<dyn::MemberMatrix>& member_matrix, const Array1<MemberData>& members,
                                    const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                    Vec1<const double> disp_step, Vec1<const double> member_end_axes, Vec1<double> f,
                                    int& status)
{
    status = 0;
    const MemberData& md = members(m);
    if (md.inactive != 0 || !member_family_type(md.element_type))
        return ELEMENT_FORCE_ONE_STATIC(m, nodes, member_matrix, members, elements, disp_step, f);
    family_force(control, m, nodes, md, elements(md.nm_element), disp_total, disp_step, member_end_axes, f, status);
    return status == 0;
}

void ELEMENT_FORCES_ALL_STATIC(const ControlRecord& control, const Array1<dyn::NodeData>& nodes,
                               const Array1<dyn::MemberMatrix>& member_matrix, const Array1<MemberData>& members,
                               const int& count, const Array1<dyn::ElementData>& elements,
                               Vec1<const double> disp_total, Vec1<const double> disp_step,
                               Vec1<const double> member_end_axes, Vec1<double> vector, int& status)
{
    status = 0;
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::vector<double> work;
    try {
        work.assign(12 * n, 0.0);
    } catch (const std::bad_alloc&) {
        dyn::log_list(" Work area of the member forces not obtained: members", count);
        status = CODE_FORCE_WORK_AREA;
        return;
    }
    Mat1<double> area(work.data(), 12, n);
    for (int m = 1; m <= count; ++m) {
        // A member family forms its force from its own state; a member it
        // cannot form stops the iteration before the vector is touched.
        ELEMENT_FORCE_ITERATION_STATIC(control, m, nodes, member_matrix, members, elements, disp_total, disp_step,
                                       member_end_axes, area.col(m), status);
        if (status != 0) return;
    }
    for (int m = 1; m <= count; ++m) SUBTRACT_ELEMENT_FORCES(area.col(m), vector, members(m));
}

void ELEMENT_FORCES_DIRECT_STATIC(const Array1<dyn::NodeData>& nodes, const Array1<dyn::MemberMatrix>& member_matrix,
                                  const Array1<MemberData>& members, const int& count,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_step,
                                  Vec1<double> vector)
{
    for (int m = 1; m <= count; ++m) {
        Vec12 f{};
        if (ELEMENT_FORCE_ONE_STATIC(m, nodes, member_matrix, members, elements, disp_step, v12(f)))
            SUBTRACT_ELEMENT_FORCES(c12(f), vector, members(m));
    }
}

void CAL_STRESS_ONE_STATIC(const int& m, Array1<MemberData>& members, const Array1<dyn::NodeData>& nodes,
                           const Array1<dyn::ElementData>& elements, Vec1<const double>,
                           Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                           const Array1<dyn::MemberMatrix>& member_matrix,
                           Array1<dyn::LinkSpringState>& link_state, dyn::SpringFamilyStates& two_node,
                           double& energy_sum)
{
    MemberData& md = members(m);
    const Vec12 d = gather_raw(md, disp_step);
    const Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
    Vec12 F0 = end_forces_from_sections(md), dF{};
    const std::int32_t t = md.element_type;
    if (md.inactive == 0) {
        const dyn::ElementData& e = elements(md.nm_element);
        const Mat1<const double> Li = dyn::member_end_axes_of(member_end_axes, m, 0);
        const Mat1<const double> Lj = dyn::member_end_axes_of(member_end_axes, m, 1);
        if (t <= 1 || family(t)) {
            dyn::member_force_increment(md, member_matrix(m), c12(d), Li, Lj, nodes, v12(dF));
            for (int k = 1; k <= 6; ++k) md.state_block(k) -= dF[k - 1];
            for (int k = 7; k <= 12; ++k) md.state_block(k) += dF[k - 1];
            if (centre_section(t))
                for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) * 0.5;
        } else if (t == 6) {
            // A Maxwell damper has no stiffness a static step could load:
            // only the Voigt form's spring carries a force here.
            if (dyn::maxwell_form(e)) return;
            dyn::ELEM_FORCE_T6(md, e, member_matrix(m), c12(d), Li, Lj, nodes, v12(dF));
            // Its forces act on the translations only.
            for (int k : {4, 5, 6, 10, 11, 12}) { F0[k - 1] = 0.0; dF[k - 1] = 0.0; }
        } else if (t == 2) {
            // As type 8: the state update commits; this pass reports the
            // linear increment on a copy.
            dyn::SpringElementState s = shear_spring_of(link_state(m));
            const bool elasto_plastic = false;
            dyn::ELEMENT_FORCES_T02(s, link_state(m).values, c12(dU), elasto_plastic, v12(F0), v12(dF));
            md.state_block(1) = s.spring.axial_force;
            md.state_block(2) = s.spring.force(1);
            md.state_block(3) = s.spring.force(2);
        } else if (t == 8) {
            // The state update commits the spring's forces (its rule, or
            // the linear growth below type_analysis 9); this pass reports
            // the linear increment on a copy.
            dyn::LinkSpringState s = link_state(m);
            const bool rule_active = false;
            dyn::ELEM_FORCE_T8(s, s.values, c12(dU), rule_active, v12(F0), v12(dF));
            for (int k = 1; k <= 3; ++k) md.state_block(k) = s.force(k);
        } else if (t == 3) {
            dyn::ELEMENT_FORCES_T03(md, member_matrix(m), c12(d), Li, Lj, nodes, v12(F0), v12(dF));
        } else if (t == 4) {
            dyn::ELEMENT_FORCES_T04(md, two_node.member(m), c12(dU), energy_sum);
            return;
        } else if (t == 5) {
            dyn::ELEMENT_FORCES_T05(md, member_matrix(m), c12(d), Li, Lj, nodes, c12(dU), energy_sum);
            return;
        } else if (t == 7) {
            dyn::LinkSpringState& s = two_node.link(m);
            dyn::ELEM_FORCE_T7(s, md, member_matrix(m), c12(d), Li, Lj, nodes, c12(dU), energy_sum);
            for (int k = 1; k <= 3; ++k) {
                md.state_block(k) = s.force(k);
                md.state_block(k + 6) = s.j_force(k);
            }
            return;
        } else if (t == 9) {
            dyn::ELEMENT_FORCES_T09(md, e, c12(dU), energy_sum);
            return;
        } else if (t == 10) {
            return;
        }
    }
    dyn::ADD_ELEMENT_ENERGY(energy_sum, c12(F0), c12(dF), c12(dU));
}

void CAL_STRESS_PA(const int& count, Array1<MemberData>& members, const Array1<dyn::NodeData>& nodes,
                   const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                   Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                   const Array1<dyn::MemberMatrix>& member_matrix, Array1<dyn::LinkSpringState>& link_state,
                   dyn::SpringFamilyStates& two_node, double& energy_sum)
{
    double total = 0.0;
#pragma omp parallel for num_threads(2) schedule(static) reduction(+ : total)
    for (int m = 1; m <= count; ++m)
        CAL_STRESS_ONE_STATIC(m, members, nodes, elements, disp_total, disp_step, member_end_axes, member_matrix,
                              link_state, two_node, total);
    energy_sum += total;
}

void UPDATE_ELEMENT_STATES_STATIC(const int& m, const ControlRecord& control, const std::int32_t& type_analysis,
                                  const Array1<dyn::NodeData>& nodes, Array1<MemberData>& members,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                  Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                                  Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                                  dyn::SpringFamilyStates& two_node, double* energy_sum)
{
    MemberData& md = members(m);
    if (md.inactive != 0) return;
    const std::int32_t t = md.element_type;
    if (member_family_type(t)) {
        Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
        const Vec12 dU_ends = dU;
        const Vec12 U = gather_local(md, m, disp_total, nodes, member_end_axes);
        // The end forces the stress pass left along the step's tangent: the
        // fibre element's read before the committed ones take their place
        // below, the other members' after their update.
        Vec12 along_tangent{};
        if (t == 15) along_tangent = end_forces_from_sections(md);
        if (dyn::FIBRE_ELEMENT_ON_LAW(md, type_analysis)) {
            // The fibre element's update adds its step to the forces the
            // step started with, the committed ones, not to those the
            // stress pass moved along the matrix it was given.
            Vec12 committed{};
            for (int k = 1; k <= 12; ++k) committed[k - 1] = end_force_committed(k, m);
            const Vec12 start = to_member_axes(committed, m, member_end_axes);
            for (int k = 1; k <= 6; ++k) md.state_block(k) = -start[k - 1];
            for (int k = 7; k <= 12; ++k) md.state_block(k) = start[k - 1];
        }
        Vec12 F{};
        bool replace = false;
        int changed = 0, status = 0;
        double defect_work = 0.0;
        UPDATE_STATE_FAMILY_STATIC(control, type_analysis, m, md, elements(md.nm_element), v12(dU), c12(U), v12(F),
                                   replace, changed, Member_families, status, &defect_work);
        // A member that could not be advanced keeps everything; the driver
        // stops the step on Member_families.step_error.
        if (status != 0) return;
        if (energy_sum) *energy_sum += defect_work;
        if (t == 11 || t == 12 || t == 15 || t >= 51) md.stiffness_changed = changed;
        const Vec12 g = to_global(F, m, member_end_axes);
        for (int k = 1; k <= 12; ++k) end_force_committed(k, m) = (replace ? 0.0 : end_force_committed(k, m)) + g[k - 1];
        if (family_on_laws(md, type_analysis)) {
            // The member's end forces are its laws' (the chain balanced on
            // its sections' laws); its section forces, which the
            // stress pass advanced along the step's tangent, and the work
            // of the step follow them.
            Vec12 committed{};
            for (int k = 1; k <= 12; ++k) committed[k - 1] = end_force_committed(k, m);
            const Vec12 R = to_member_axes(committed, m, member_end_axes);
            if (t != 15) along_tangent = end_forces_from_sections(md);
            add_defect_work(energy_sum, along_tangent, R, dU_ends);
            for (int k = 1; k <= 6; ++k) md.state_block(k) = -R[k - 1];
            for (int k = 7; k <= 12; ++k) md.state_block(k) = R[k - 1];
            if (centre_section(t))
                for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) * 0.5;
        }
        return;
    }
    // Decade 0 re-forms its end forces.
    if (t > 0 && decade(t) != 0) return;
    // The end forces the stress pass left along the step's tangent, against
    // which the work of what the laws move them is counted.
    Vec12 along_tangent{};
    const bool on_laws = type_analysis > 8 && t >= 2 && t <= 8 && t != 6 && t != 7 &&
                         decade0_end_forces(t, md, along_tangent);
    if (t == 2) {
        dyn::LinkSpringState& s = link_state(m);
        const Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
        const Vec12 U = gather_local(md, m, disp_total, nodes, member_end_axes);
        const dyn::RoModel model = ro_model_of_element(two_node, elements(md.nm_element));
        SHEAR_SPRING_COMMIT_STATIC(s, type_analysis, md.length, model, c12(dU), c12(U));
        for (int k = 1; k <= 3; ++k) md.state_block(k) = s.force(k);
    }
    if (t == 3 || t == 4 || (t == 5 && type_analysis > 8)) {
        const dyn::ElementData& e = elements(md.nm_element);
        const Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
        const Vec12 U = gather_local(md, m, disp_total, nodes, member_end_axes);
        // The member-force records read the accumulated elongation in the
        // section forces: place 16 of a truss, place 8 of a cable, both
        // free of its forces.
        if (t == 3) {
            dyn::UPDATE_STATE_T03(md, e, two_node.member(m), c12(dU), c12(U), type_analysis);
            md.state_block(16) = two_node.member(m).elongation;
        }
        if (t == 4) {
            dyn::UPDATE_STATE_T04(md, e, two_node.member(m), c12(dU), c12(U), type_analysis);
            md.state_block(8) = two_node.member(m).elongation;
        }
        if (t == 5) {
            static const dyn::IsolationRecord no_devices;
            UPDATE_STATE_T05_STATIC(md, e, two_node.isolator(md.n_model_type), c12(dU), c12(U), two_node.directions,
                                    two_node.devices ? *two_node.devices : no_devices);
        }
    }
    if (t == 8) {
        dyn::LinkSpringState& s = link_state(m);
        const Vec12 dU = gather_local(md, m, disp_step, nodes, member_end_axes);
        if (type_analysis > 8) {
            const Vec12 U = gather_local(md, m, disp_total, nodes, member_end_axes);
            SPRING_RULE_DISPATCH_STATIC(s, c12(dU), c12(U));
        } else {
            Vec12 F0{}, dF{};
            dyn::ELEM_FORCE_T8(s, s.values, c12(dU), false, v12(F0), v12(dF));
        }
        for (int k = 1; k <= 3; ++k) md.state_block(k) = s.force(k);
    }
    Vec12 F{};
    if (!decade0_end_forces(t, md, F)) return;
    if (on_laws) add_defect_work(energy_sum, along_tangent, F, gather_local(md, m, disp_step, nodes, member_end_axes));
    const Vec12 g = to_global(F, m, member_end_axes);
    for (int k = 1; k <= 12; ++k) end_force_committed(k, m) = g[k - 1];
}

bool state_update_own_member(const MemberData& md) { return md.inactive != 0 || md.element_type <= 1; }

namespace {

void check_stress(int threads, const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                  const Array1<dyn::NodeData>& nodes, Array1<MemberData>& members,
                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                  Vec1<const double> disp_step, Vec1<const double> member_end_axes, Mat1<double> end_force_committed,
                  Array1<dyn::LinkSpringState>& link_state, dyn::SpringFamilyStates& two_node)
{
#pragma omp parallel for num_threads(threads) schedule(static)
    for (int m = 1; m <= count; ++m)
        UPDATE_ELEMENT_STATES_STATIC(m, control, type_analysis, nodes, members, elements, disp_total, disp_step,
                                     member_end_axes, end_force_committed, link_state, two_node);
}

}  // namespace

void CHECK_STRESS_PA(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                     const Array1<dyn::NodeData>& nodes, Array1<MemberData>& members,
                     const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                     Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                     Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                     dyn::SpringFamilyStates& two_node)
{
    check_stress(2, count, control, type_analysis, nodes, members, elements, disp_total, disp_step, member_end_axes,
                 end_force_committed, link_state, two_node);
}

void CHECK_STRESS_PAXXX(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                        const Array1<dyn::NodeData>& nodes, Array1<MemberData>& members,
                        const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                        Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                        Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                        dyn::SpringFamilyStates& two_node)
{
    CHECK_STRESS_PA(count, control, type_analysis, nodes, members, elements, disp_total, disp_step, member_end_axes,
                    end_force_committed, link_state, two_node);
}

void CHECK_STRESS_SERIAL_STATIC(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                                const Array1<dyn::NodeData>& nodes, Array1<MemberData>& members,
                                const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                                Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                                dyn::SpringFamilyStates& two_node)
{
    check_stress(1, count, control, type_analysis, nodes, members, elements, disp_total, disp_step, member_end_axes,
                 end_force_committed, link_state, two_node);
}

void ELEMENT_STIFFNESS_ALL_STATIC(const int& m, const ControlRecord& control, const std::int32_t& type_analysis,
                                  const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                  Array1<dyn::MemberMatrix>& member_matrix, Array1<MemberData>& members,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                  Vec1<const double> member_end_axes,
                                  const Array1<dyn::LinkSpringState>& link_state,
                                  const dyn::SpringFamilyStates& two_node, int& status)
{
    status = 0;
    const MemberData& md = members(m);
    // The member-axis end displacements, gathered only for the matrices
    // that read them (the beam's and the truss's geometric terms): every
    // member passes here after every step, most of them keeping their
    // matrix or forming it from their state alone.
    const auto totals = [&] { return gather_local(md, m, disp_total, nodes, member_end_axes); };
    dyn::MemberMatrix K;
    const std::int32_t t = md.element_type;
    if (md.inactive == 0) {
        const dyn::ElementData& e = elements(md.nm_element);
        if (t <= 1) {
            if (type_analysis == 9) return;
            beam_tangent(md, e, type_analysis, totals(), K, status);
        } else if (t == 2) {
            if (type_analysis == 8) return;
            dyn::ELEMENT_STIFFNESS_T02(shear_spring_of(link_state(m)), link_state(m).values, K);
        } else if (t == 8) {
            if (type_analysis == 8) return;
            dyn::ELEM_T8_STIFFNESS(link_state(m), link_state(m).values, K);
        } else if (t == 3) {
            if (type_analysis == 8 || type_analysis == 10)
                dyn::ELEMENT_STIFFNESS_T03_NL(md.state_block(1), c12(totals()), md, two_node.member(m), K);
            else
                dyn::ELEMENT_STIFFNESS_T03(two_node.member(m), K);
        } else if (t == 4 || t == 5 || t == 9) {
            if (type_analysis == 8) return;
            if (t == 4) dyn::ELEMENT_STIFFNESS_T04(two_node.member(m), K);
            if (t == 5) dyn::ELEMENT_STIFFNESS_T05(two_node.isolator(md.n_model_type), two_node.directions, K);
            if (t == 9) dyn::add_spring_pattern(K, 1, e.G);
        } else if (member_family_type(t)) {
            const int stored_sums = 0;
            ELEMENT_STIFFNESS_FAMILY_STATIC(stored_sums, control, type_analysis, m, md, e, dyn::mat12(K),
                                            Member_families, status);
            // A member that cannot be formed keeps its slot; the step stops.
            if (status != 0) return;
        } else if (t == 10 || t == 20 || (decade(t) >= 2 && decade(t) <= 4) || t > 70) {
            // No stiffness: the cleared matrix is stored.
        } else {
            // 6 and 7 keep their set-up matrix; the other types' routines
            // are not in this build (refused at set-up).
            return;
        }
    }
    store_tangent(member_matrix, m, K, md, member_end_axes, nodes, parameter);
}

void GET_NONLINEAR_STIFF_PA(const ControlRecord& control, const std::int32_t& type_analysis,
                            const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                            Array1<dyn::MemberMatrix>& member_matrix, Array1<MemberData>& members, const int& count,
                            const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                            Vec1<const double> member_end_axes, const Array1<dyn::LinkSpringState>& link_state,
                            const dyn::SpringFamilyStates& two_node, int& status)
{
    status = 0;
    if (type_analysis == 7) return;
    int failed = 0;
#pragma omp parallel for num_threads(2) schedule(static) reduction(max : failed)
    for (int m = 1; m <= count; ++m) {
        if (excluded(members(m))) continue;
        int s = 0;
        ELEMENT_STIFFNESS_ALL_STATIC(m, control, type_analysis, nodes, parameter, member_matrix, members, elements,
                                     disp_total, member_end_axes, link_state, two_node, s);
        if (s > failed) failed = s;
    }
    status = failed;
}

void ELEMENT_STIFFNESS_SERIAL_STATIC(const ControlRecord& control, const std::int32_t& type_analysis,
                                     const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                     Array1<dyn::MemberMatrix>& member_matrix, Array1<MemberData>& members,
                                     const int& count, const Array1<dyn::ElementData>& elements,
                                     Vec1<const double> disp_total, Vec1<const double> member_end_axes,
                                     const Array1<dyn::LinkSpringState>& link_state,
                                     const dyn::SpringFamilyStates& two_node, int& status)
{
    status = 0;
    if (type_analysis == 7 || count <= 0) return;
    for (int m = 1; m <= count; ++m) {
        if (excluded(members(m))) continue;
        int s = 0;
        ELEMENT_STIFFNESS_ALL_STATIC(m, control, type_analysis, nodes, parameter, member_matrix, members, elements,
                                     disp_total, member_end_axes, link_state, two_node, s);
        if (s != 0) status = s;
    }
}

void ELEMENT_STIFFNESS_CHANGED_STATIC(const ControlRecord& control, const std::int32_t& type_analysis,
                                      const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                      Array1<dyn::MemberMatrix>& member_matrix, const Array1<MemberData>& members,
                                      const int& count, Vec1<const double> member_end_axes,
                                      const Array1<dyn::ElementData>* elements)
{
    dyn::log_list(" 接線剛性の計算", count, type_analysis);
    if (type_analysis == 7 || count <= 0) return;
    for (int m = 1; m <= count; ++m) {
        const MemberData& md = members(m);
        if (excluded(md) || md.stiffness_changed == 0) continue;
        const std::int32_t t = md.element_type;
        if (t == 11 || t == 12 || (t >= 51 && t <= 70)) {
            if (md.inactive != 0 || elements == nullptr) continue;
            // Selector 1: the sections summed afresh from the fibres. A
            // member that cannot be formed keeps its slot and is named in
            // Member_families.step_error; the pass goes on.
            const int fibre_sums = 1;
            dyn::MemberMatrix K;
            int status = 0;
            ELEMENT_STIFFNESS_FAMILY_STATIC(fibre_sums, control, type_analysis, m, md,
                                            (*elements)(md.nm_element), dyn::mat12(K), Member_families, status);
            if (status != 0) continue;
            store_tangent(member_matrix, m, K, md, member_end_axes, nodes, parameter);
            continue;
        }
        // 13-19 and the two-node types are passed over; the pass goes on.
        if (family(t) || t <= 10) continue;
        dyn::MemberMatrix cleared;
        store_tangent(member_matrix, m, cleared, md, member_end_axes, nodes, parameter);
    }
}

}  // namespace statsolve
