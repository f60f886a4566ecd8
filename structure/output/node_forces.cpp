/*
 * Builds the force vector W, three translational components per node, and delivers it to a record
 * file or a display array. SUM_NODE_RESTORING_FORCES clears W and therefore comes before the
 * routines that add inertia, damping and ground-motion terms or subtract loads. Throughout, a node
 * with its own axis system has its part of W in those axes, so global quantities are turned into
 * them first and node_force rotates a copy on output. ADVANCE_STEP_VECTORS stands apart and moves
 * the solution vectors on to the next step.
 */
#include "structure/output/node_forces.h"

#include "structure/beams/member_transforms.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/output/node_records.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// An unknown number below 1 has no place in the vector and reads as 0, so callers can pass dof and
// end_unknown values without a test.
double at(Vec1<const double> x, int32_t u) { return u >= 1 ? x(std::size_t(u)) : 0.0; }

// Nine reals per axis system, numbered from 1: system 2 starts at entry 10. System 0 means no own
// axes and must be ruled out by the caller.
Vec1<const double> axes_of(Vec1<const double> node_axes, int32_t system)
{
    return node_axes.sub(9 * std::size_t(system - 1) + 1, 9);
}

// A v (transpose = false) or Aᵀ v, A a node's axis matrix stored by columns.
std::array<double, 3> turn(Vec1<const double> A, const std::array<double, 3>& v, bool transpose)
{
    std::array<double, 3> r{};
    // Row i, column j lies at entry 3(j - 1) + i, and the transpose swaps the two. For i = 1, j =
    // 2 the plain product reads entry 4 and the transposed one entry 2.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            r[i - 1] += (transpose ? A(3 * (i - 1) + j) : A(3 * (j - 1) + i)) * v[j - 1];
    return r;
}

// Node n owns three entries from 3(n - 1) + 1, so node 4 has 10 to 12. Adding, not assigning, lets
// several members meet at one node.
void add3(Vec1<double> W, int32_t n, const double* f)
{
    for (int k = 1; k <= 3; ++k) W(3 * std::size_t(n - 1) + k) += f[k - 1];
}

// Works on a copy and leaves W in the nodes' own axes, so writing or displaying it does not
// disturb later additions.
std::array<double, 3> node_force(Vec1<const double> W, const NodeData& nd, int32_t i,
                                 Vec1<const double> node_axes)
{
    std::array<double, 3> w{W(3 * std::size_t(i - 1) + 1), W(3 * std::size_t(i - 1) + 2),
                            W(3 * std::size_t(i - 1) + 3)};
    if (nd.local_system != 0) {
        std::array<double, 3> out{};
        ROTATE_BY_NODE_AXES(Vec1<const double>(w.data(), 3), Vec1<double>(out.data(), 3),
                            axes_of(node_axes, nd.local_system));
        return out;
    }
    return w;
}

// f = M u over the member's twelve end unknowns; the translation rows go to
// the end nodes.
void add_member_product(Vec1<double> W, const MemberData& md, const MemberMatrix& M,
                        const std::array<double, 12>& u)
{
    // All twelve unknowns, rotations included, contribute to the product, but rows 4 to 6 and 10
    // to 12 are not passed on because W has no moments. f + 6 is row 7, the first translation of
    // the j end.
    double f[12] = {};
    for (int r = 1; r <= 12; ++r)
        for (int k = 1; k <= 12; ++k) f[r - 1] += M(r, k) * u[k - 1];
    add3(W, md.node_i, f);
    add3(W, md.node_j, f + 6);
}

// Segment 1 selects the alf1 factors; any other value selects the alf2 ones. The same holds for
// stiffness_factor.
double mass_factor(int32_t segment, const NewmarkRecord& nm) { return segment == 1 ? nm.alf1_1 : nm.alf2_1; }
double stiffness_factor(int32_t segment, const NewmarkRecord& nm) { return segment == 1 ? nm.alf1_2 : nm.alf2_2; }

}  // namespace

void ADVANCE_STEP_VECTORS(const int32_t& n, Vec1<const double> disp_new,
                          Vec1<const double> vel_new, Vec1<const double> acc_new,
                          Vec1<double> disp_n, Vec1<double> vel_n, Vec1<double> acc_n,
                          Vec1<double> dacc)
{
    for (int32_t i = 1; i <= n; ++i) {
        disp_n(i) = disp_new(i);
        vel_n(i) = vel_new(i);
        // The increment needs the old acceleration, so it is taken before acc_n is overwritten.
        // With 2.0 old and 5.0 new, dacc is 3.0; in the opposite order it would be 0.
        dacc(i) = acc_new(i) - acc_n(i);
        acc_n(i) = acc_new(i);
    }
}

void SUM_NODE_RESTORING_FORCES(Vec1<double> W, const Array1<MemberData>& members,
                               const int32_t& memb, const Array1<NodeData>&, const int32_t& node)
{
    // Whatever W held is discarded, so contributions added before this call are lost.
    for (int32_t k = 1; k <= 3 * node; ++k) W(k) = 0.0;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        // Values 1 to 3 and 7 to 9 are the translational end forces; they are added with the sign
        // they are stored with and without rotation.
        const double fi[3] = {md.end_values(1), md.end_values(2), md.end_values(3)};
        const double fj[3] = {md.end_values(7), md.end_values(8), md.end_values(9)};
        add3(W, md.node_i, fi);
        add3(W, md.node_j, fj);
    }
}

void WRITE_NODE_FORCE_RECORDS(Vec1<const double> W, const Array1<NodeData>& nodes,
                              Vec1<const double> node_axes, const int32_t& node,
                              const int32_t& opened, const int32_t& unit, const int32_t& skip)
{
    // Output requires opened to be exactly 1; other nonzero values write nothing.
    if (skip != 0 || opened != 1) return;
    recio::RecordBlock& block = recio::thread_record_block();
    for (int32_t i = 1; i <= node; ++i) {
        const std::array<double, 3> w = node_force(W, nodes(i), i, node_axes);
        // Records are gathered in node order, one per node, and handed over in a single call after
        // the loop.
        block.add(std::array<float, 3>{float(w[0]), float(w[1]), float(w[2])});
    }
    recio::write_record_block(unit, block);
}

void COPY_NODE_FORCES_DISPLAY(Vec1<const double> W, const Array1<NodeData>& nodes,
                              Vec1<const double> node_axes, const int32_t& node,
                              Vec1<float> display)
{
    for (int32_t i = 1; i <= node; ++i) {
        const std::array<double, 3> w = node_force(W, nodes(i), i, node_axes);
        // The display array has the layout of W, so node 2 fills entries 4 to 6, in single
        // precision.
        for (int k = 0; k < 3; ++k) display(3 * std::size_t(i - 1) + 1 + k) = float(w[k]);
    }
}

void SUBTRACT_NODAL_LOADS(const std::array<double, 3>& amplitude, Vec1<double> W,
                          const LoadPointTable& patterns, const int32_t& node,
                          const Array1<NodeData>& nodes, Vec1<const double> node_axes)
{
    // A table with fewer nodes than the model subtracts nothing at all, not even for the nodes it
    // does cover.
    if (patterns.nodes < node) return;
    for (int32_t n = 1; n <= node; ++n) {
        std::array<double, 3> f{};
        // The three patterns are superposed, each with its own amplitude. Amplitudes 2, 0 and 1
        // with pattern values 3, 7 and 4 give 3 x 2 + 0 + 4 x 1 = 10.
        for (int k = 1; k <= 3; ++k)
            f[k - 1] = patterns(1, k, n) * amplitude[0] + patterns(2, k, n) * amplitude[1] +
                       patterns(3, k, n) * amplitude[2];
        // The loads are given in global axes; W holds a node's forces in
        // its own axes where it has them.
        if (nodes(n).local_system != 0) f = turn(axes_of(node_axes, nodes(n).local_system), f, true);
        for (int k = 1; k <= 3; ++k) W(3 * std::size_t(n - 1) + k) -= f[k - 1];
    }
}

void ADD_GROUND_INERTIA_NODES(const int32_t& segment, const std::array<double, 3>& a_g,
                              Vec1<double> W, const Array1<NodeData>& nodes, const int32_t& node,
                              Vec1<const double> node_mass, Vec1<const double> node_axes,
                              const ParameterC& parameter)
{
    for (int32_t i = 1; i <= node; ++i) {
        // Two masses are stored per node, one for each segment, so segment must be 1 or 2. Node 3
        // in segment 2 reads entry 6; the value 3 would already reach into the next node.
        const double m = node_mass(2 * std::size_t(i - 1) + segment);
        std::array<double, 3> f{m * a_g[0], m * a_g[1], m * a_g[2]};
        // The mass is the same in all three directions, so scaling before the rotation gives the
        // same force as scaling after it.
        if (parameter.locod != 0 && nodes(i).local_system != 0)
            f = turn(axes_of(node_axes, nodes(i).local_system), f, true);
        add3(W, i, f.data());
    }
}

void ADD_GROUND_INERTIA_MEMBERS(const std::array<double, 3>& a_g, Vec1<double> W,
                                const Array1<MemberData>& members, const int32_t& memb,
                                const Array1<MemberMatrix>& mass, Vec1<const double> node_axes,
                                const ParameterC& parameter, const int32_t& load_mass)
{
    if (load_mass == 0) return;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        // The matrix acts on the unknowns of each end, in the end node's own
        // axes where it has them: the ground motion is given in those axes,
        // and the forces come out in them, as W holds them.
        std::array<double, 12> u{};
        // The ground motion is a translation, so entries 0 to 2 and 6 to 8 are filled and the
        // rotational ones stay 0. Each end is turned on its own, since the two may use different
        // axis systems.
        for (int end = 0; end < 2; ++end) {
            const int32_t system = end == 0 ? md.end_system_i : md.end_system_j;
            std::array<double, 3> t = a_g;
            if (parameter.locod != 0 && system != 0) t = turn(axes_of(node_axes, system), t, true);
            for (int k = 0; k < 3; ++k) u[6 * end + k] = t[k];
        }
        add_member_product(W, md, mass(m), u);
    }
}

void ADD_NODE_INERTIA_DAMPING(const int32_t& segment, Vec1<double> W,
                              const Array1<NodeData>& nodes, const int32_t& node,
                              Vec1<const double> vel, Vec1<const double> acc,
                              Vec1<const double> node_mass, const NewmarkRecord& newmark,
                              const ParameterC& parameter, Vec1<const double>)
{
    const double alpha = mass_factor(segment, newmark);
    for (int32_t i = 1; i <= node; ++i) {
        const NodeData& nd = nodes(i);
        const double m = node_mass(2 * std::size_t(i - 1) + segment);
        // Velocity and acceleration at the node's unknowns are already in
        // the axes W holds for the node (its own ones where it has them). A
        // floor node away from its master moves with the floor's rotation
        // as well as its translation.
        std::array<double, 6> u{};
        // Inertia and mass-proportional damping are joined as m(a + alpha v): m = 2, alpha = 0.5,
        // v = 4 and a = 1 give u = 3 and a force of 6. Component 6 is gathered for the floor
        // correction below; 4 and 5 stay 0.
        for (int k : {1, 2, 3, 6}) u[k - 1] = alpha * at(vel, nd.dof(k)) + at(acc, nd.dof(k));
        // One correction on the combined vector serves velocity and acceleration together. It must
        // come before the product with the mass, as it changes the translations. Nodes with their
        // own axes do not take part.
        if (parameter.rigid_floor_flag != 0 && nd.local_system == 0 && nd.floor_group != 0) {
            const int to_node = 1;
            RIGID_FLOOR_DISP(to_node, Vec1<double>(u.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
        }
        const double f[3] = {m * u[0], m * u[1], m * u[2]};
        add3(W, i, f);
    }
}

void ADD_MEMBER_INERTIA_DAMPING(const int32_t& segment, Vec1<double> W,
                                const Array1<MemberData>& members, const int32_t& memb,
                                Vec1<const double> vel, Vec1<const double> acc,
                                const Array1<MemberMatrix>& mass, const NewmarkRecord& newmark,
                                const Array1<ElementData>& elements, const int32_t& load_mass)
{
    if (load_mass == 0) return;
    const double alpha = mass_factor(segment, newmark);
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        const ElementData& ed = elements(md.nm_element);
        // The mass value of the current segment decides: a member with 0 there is passed over
        // without forming its product.
        if ((segment == 1 ? ed.AM1 : ed.AM2) == 0.0) continue;
        std::array<double, 12> u{};
        // The end unknowns are used as they stand, with no rotation, and velocity and acceleration
        // are combined so that one matrix product covers both terms.
        for (int k = 1; k <= 12; ++k)
            u[k - 1] = alpha * at(vel, md.end_unknown(k)) + at(acc, md.end_unknown(k));
        add_member_product(W, md, mass(m), u);
    }
}

void ADD_COUPLED_DAMPING_FORCES(Vec1<double> W, const Array1<MemberData>& members,
                                const Array1<ElementData>& elements, const int32_t& memb,
                                Vec1<const double> vel, const Array1<MemberMatrix>& damper,
                                const int32_t& coupled)
{
    if (coupled == 0) return;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        // nm_damp is also the index of the damping matrix, so 0, meaning none, has to be skipped
        // before the lookup below.
        if (md.nm_damp == 0) continue;
        // A Maxwell-form damper adds no product of matrix and velocity here, even though it has a
        // matrix number.
        if (md.element_type == 6 && maxwell_form(elements(md.nm_element))) continue;
        std::array<double, 12> u{};
        for (int k = 1; k <= 12; ++k) u[k - 1] = at(vel, md.end_unknown(k));
        add_member_product(W, md, damper(md.nm_damp), u);
    }
}

void ADD_STIFFNESS_DAMPING_FORCES(const int32_t& segment, Vec1<double> W,
                                  const Array1<MemberData>& members, const int32_t& memb,
                                  Vec1<const double> vel, const Array1<MemberMatrix>& stiffness,
                                  const NewmarkRecord& newmark)
{
    const double beta = stiffness_factor(segment, newmark);
    // With a factor of 0 every product would be 0, so the whole member loop is saved.
    if (beta == 0.0) return;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        // Members with a damping matrix of their own belong to ADD_COUPLED_DAMPING_FORCES. The two
        // tests on nm_damp exclude each other, so no member gets both kinds of damping.
        if (md.nm_damp != 0) continue;
        std::array<double, 12> u{};
        // The factor is applied to the velocity instead of the matrix, which leaves the shared
        // stiffness unchanged: 0.02 with a velocity of 5 enters the product as 0.1.
        for (int k = 1; k <= 12; ++k) u[k - 1] = beta * at(vel, md.end_unknown(k));
        add_member_product(W, md, stiffness(m), u);
    }
}

}  // namespace dyn
