// structure/elements/isolator_element.cpp
#include "structure/elements/isolator_element.h"

#include <algorithm>
#include <cmath>

#include "structure/beams/condensed_forces.h"
#include "structure/elements/rubber_laws.h"
#include "structure/elements/spring_elements.h"

namespace dyn {

namespace {

// The device number of an element: place 6 to the nearest integer.
int device_of(const ElementData& e) { return static_cast<int>(e.RIZ + 0.5); }

// The bilinear and modified bilinear laws of one spring (model 2: rebuilt
// from the device tables at a reversal beyond its largest amplitude).
void bilinear_spring(int32_t model, int32_t& word, SpringLoopRecord& r, const MultiSpringProperties& p,
                     double x_start, double du, const IsolationRecord& devices, double Hr, double D, int device,
                     double Kd, double Qd, double ratio, const MultiSpringDirections& dirs)
{
    // A negative word marks a spring that has not yet moved; MULTI_SPRING_PROPERTIES sets it. The
    // spring starts at zero force between its yield points: k1 = 10 and Qy = 5 give bounds of 5
    // and -5 at deformations 0.5 and -0.5.
    if (word < 0) {
        r.tangent = p.k1;
        r.force = 0.0;
        r.upper_force = p.Qy;
        r.lower_force = -p.Qy;
        r.upper_def = p.Qy / p.k1;
        r.lower_def = -p.Qy / p.k1;
        word = 0;
        x_start = 0.0;
        if (model == 2) {
            r.k1 = p.k1;
            r.k2 = p.k2;
            r.Qy = p.Qy;
            // The largest amplitude starts at the yield deformation, so a reversal within it does
            // not rebuild the spring.
            r.amplitude = p.Qy / p.k1;
            r.amplitude_force = p.Qy;
        }
    }
    // Must be decided before BILINEAR_LOOP_STEP, which changes word at the same reversal.
    const bool reversal = (word == 1 && du < 0.0) || (word == 2 && du > 0.0);
    if (model == 2 && reversal && std::abs(x_start) > r.amplitude) {
        // The step starts at the turning point, so x_start and the force not yet advanced are the
        // peak from which the new k1, k2 and Qy are found.
        r.amplitude = std::abs(x_start);
        r.amplitude_force = std::abs(r.force);
        RUBBER_BILINEAR_PARAMETERS(r.k1, r.k2, r.Qy, devices, Hr, D, device, r.amplitude, r.amplitude_force, Kd, Qd,
                                   ratio, dirs.sum_abs_cos, dirs.sum_cos2);
    }
    // The modified bilinear spring runs on the values its last rebuild
    // gave, not the bearing's initial ones.
    if (model == 2) BILINEAR_LOOP_STEP(r.k1, r.k2, r.Qy, du, x_start, r, word);
    else BILINEAR_LOOP_STEP(p.k1, p.k2, p.Qy, du, x_start, r, word);
}

}  // namespace

// Advances one spring by du. State 0 is the elastic line between two bounds, 1 the upper and 2 the
// lower post-yield line. With k1 = 10, k2 = 1, Qy = 5, a spring at rest moved by 0.8 has a trial
// force of 8, passes the bound 5 and ends at 5 + 3 / 10 * 1 = 5.3 in state 1.
void BILINEAR_LOOP_STEP(const double& k1, const double& k2, const double& Qy, const double& du, const double& x0,
                        SpringLoopRecord& r, int32_t& state)
{
    const double k = r.tangent;
    const double F0 = r.force;
    // The force beyond the bound is divided by the slope of the trial to get the deformation left
    // over, which then counts at k2. slope must therefore be the stiffness that gave Ft.
    auto yield = [&](double edge, double Ft, double slope, int32_t next) {
        r.force = edge + (Ft - edge) / slope * k2;
        r.tangent = k2;
        state = next;
    };
    const bool downward = state == 1 && du < 0.0;
    const bool upward = state == 2 && du > 0.0;
    // A zero du is no reversal, so a spring at rest on a post-yield line stays there with tangent
    // k2.
    if (downward || upward) {
        if (downward) {
            r.upper_force = F0;
            r.upper_def = x0;
            // The opposite bound lies 2 Qy away along k1. Turning at force 5.3 and deformation 0.8
            // in the example above puts it at -4.7 and -0.2, which is on the lower post-yield
            // line.
            r.lower_force = F0 - 2 * Qy;
            r.lower_def = x0 - 2 * Qy / k1;
        } else {
            r.lower_force = F0;
            r.lower_def = x0;
            r.upper_force = F0 + 2 * Qy;
            r.upper_def = x0 + 2 * Qy / k1;
        }
        r.tangent = k1;
        state = 0;
        // Uses k1 and not k, which still holds the post-yield tangent read on entry.
        const double Ft = F0 + k1 * du;
        // One large step may unload and yield on the other side. From 5.3 with du = -1.5 the trial
        // is -9.7, below -4.7, and the force becomes -4.7 - 5 / 10 * 1 = -5.2 in state 2.
        if (downward && Ft <= r.lower_force) yield(r.lower_force, Ft, k1, 2);
        else if (upward && Ft >= r.upper_force) yield(r.upper_force, Ft, k1, 1);
        else r.force = Ft;
        return;
    }
    const double Ft = F0 + k * du;
    if (state == 1 || state == 2) {
        r.force = Ft;
        return;
    }
    if (du > 0.0 && Ft >= r.upper_force) yield(r.upper_force, Ft, k, 1);
    else if (du <= 0.0 && Ft <= r.lower_force) yield(r.lower_force, Ft, k, 2);
    else r.force = Ft;
}

void MULTI_SPRING_DIRECTIONS(const int32_t& n, MultiSpringDirections& d)
{
    d = MultiSpringDirections{};
    d.n = std::clamp<int32_t>(n, 0, MSS_MAX_SPRINGS);
    // The constant is a single-precision value, about 3e-7 short of a full turn. A
    // double-precision one would shift all directions and sums slightly, and the results with
    // them.
    const double two_pi = static_cast<double>(6.283185f);
    for (int i = 1; i <= d.n; ++i) {
        const double theta = two_pi * (i - 1) / d.n;
        d.c(i) = std::cos(theta);
        d.s(i) = std::sin(theta);
        // For motion along y these sums turn spring values into bearing values: the stiffness is k
        // times sum_cos2, and the yield force Qy times sum_abs_cos. Eight springs give about 4 and
        // 4.83.
        d.sum_abs_cos += std::abs(d.c(i));
        d.sum_cos2 += d.c(i) * d.c(i);
    }
}

void MULTI_SPRING_PROPERTIES(MultiSpringProperties& p, const MultiSpringDirections& d, const double& E,
                             const double& A, const double& L, const double& GK1, const double& GK2,
                             const double& QY, IsolatorState& state)
{
    p.axial_k = E * A / L;
    // A bearing without springs has no shear stiffness; the set-up refuses it.
    if (d.n < 1) return;
    // Shares the bearing's values among the springs. With eight springs GK1 = 400 gives k1 = 100
    // for each.
    p.k1 = GK1 / d.sum_cos2;
    p.k2 = GK2 / d.sum_cos2;
    p.Qy = QY / d.sum_abs_cos;
    p.dy = p.Qy / p.k1;
    p.k1_again = p.k1;
    // Makes the next state update start each spring afresh from zero force, so calling this during
    // a run discards the loops.
    for (int i = 1; i <= d.n; ++i) state.state(i) = -1;
}

// Sums the springs' tangents, each turned into the y and z axes, and needs at least d.n tangents.
// Springs that have yielded differently make yz non-zero and couple the two shears.
void MULTI_SPRING_STIFFNESS(const MultiSpringDirections& d, const double& axial_k, Vec1<const double> tangent,
                            MemberMatrix& K)
{
    double yy = 0.0, yz = 0.0, zz = 0.0;
    for (int i = 1; i <= d.n; ++i) {
        yy += tangent(i) * d.c(i) * d.c(i);
        yz += tangent(i) * d.c(i) * d.s(i);
        zz += tangent(i) * d.s(i) * d.s(i);
    }
    K.reset();
    add_spring_pattern(K, 1, axial_k);
    const double B[2][2] = {{yy, yz}, {yz, zz}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // Equal diagonal blocks and opposite coupling blocks mean that moving both ends
            // together produces no shear force.
            K(2 + r, 2 + c) = K(8 + r, 8 + c) = B[r][c];
            K(2 + r, 8 + c) = K(8 + r, 2 + c) = -B[r][c];
        }
    }
}

void Cal_MSS_dat(ModelTypeTable& t, MultiSpringDirections& d, const bool& isolators,
                 const Array1<MemberData>& Member_data, const Array1<ElementData>& Element_data,
                 const ParameterC& Parameter_C, Array1<IsolatorState>& isolator)
{
    MULTI_SPRING_DIRECTIONS(t.mss_spring_count, d);
    // The table holds 16 pairs and the sums.
    t.mss_directions.fill(0.0);
    const int kept = std::min(d.n, 16);
    for (int i = 1; i <= kept; ++i) {
        t.mss_directions(2 * i - 1) = d.c(i);
        t.mss_directions(2 * i) = d.s(i);
    }
    // The sums follow directly after the kept pairs, so their place depends on the count: entries
    // 17 and 18 for 8 springs, 33 and 34 for 16. They cover all d.n springs, even when fewer pairs
    // are kept.
    t.mss_directions(2 * kept + 1) = d.sum_abs_cos;
    t.mss_directions(2 * kept + 2) = d.sum_cos2;
    if (!isolators) return;
    for (int32_t m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& md = Member_data(m);
        if (md.inactive != 0 || md.element_type != 5) continue;
        const ElementData& e = Element_data(md.nm_element);
        IsolatorState& s = isolator(md.n_model_type);
        // For this element type the fields G, RIX and RIY carry the bearing's initial stiffness,
        // post-yield stiffness and yield force.
        MULTI_SPRING_PROPERTIES(s.props, d, e.E, e.A, md.length, e.G, e.RIX, e.RIY, s);
    }
}

void INIT_ELEMENT_T05(const MemberData& member, const ElementData& e, const MultiSpringDirections& d,
                      MemberMatrix& K)
{
    // A local state takes the -1 marks, so building the initial matrix does not reset the member's
    // stored loops.
    IsolatorState scratch;
    MULTI_SPRING_PROPERTIES(scratch.props, d, e.E, e.A, member.length, e.G, e.RIX, e.RIY, scratch);
    double k[MSS_MAX_SPRINGS];
    std::fill_n(k, MSS_MAX_SPRINGS, scratch.props.k1);
    MULTI_SPRING_STIFFNESS(d, scratch.props.axial_k, Vec1<const double>(k, MSS_MAX_SPRINGS), K);
}

void ELEMENT_STIFFNESS_T05(const IsolatorState& s, const MultiSpringDirections& d, MemberMatrix& K)
{
    double k[MSS_MAX_SPRINGS];
    // A spring not yet started has no tangent in its record, so it counts with its initial
    // stiffness.
    for (int i = 1; i <= MSS_MAX_SPRINGS; ++i) k[i - 1] = s.state(i) < 0 ? s.props.k1 : s.spring(i).tangent;
    MULTI_SPRING_STIFFNESS(d, s.props.axial_k, Vec1<const double>(k, MSS_MAX_SPRINGS), K);
}

// Projects the bearing's shear displacement on each spring's direction and advances that spring by
// its own law. y and z must be the displacements at the start of the step, since the loops take
// their turning points from them.
void ISOLATOR_SPRING_STATES(const int32_t& model, IsolatorState& s, const double& dy, const double& dz,
                            const double& y, const double& z, const MultiSpringDirections& d,
                            const IsolationRecord& devices, const double& Hr, const double& D, const int& device,
                            const double& Kd, const double& Qd, const double& ratio)
{
    const int32_t law = model == 2 ? 2 : 1;
    for (int i = 1; i <= d.n; ++i) {
        const double du = dy * d.c(i) + dz * d.s(i);
        const double x_start = y * d.c(i) + z * d.s(i);
        if (model == 3) {
            KikuchiLoop& r = s.kikuchi(i);
            KIKUCHI_SPRING_STEP(s.state(i), s.props.k1, s.props.k2, s.props.Qy, du, x_start, r, devices, Hr, D,
                                device, Kd, Qd, ratio, d.sum_abs_cos, d.sum_cos2);
            // Copied into the common spring record, so that the stiffness and the force sums read
            // the same place for all three models.
            s.spring(i).force = r.force;
            s.spring(i).tangent = r.tangent;
            continue;
        }
        bilinear_spring(law, s.state(i), s.spring(i), s.props, x_start, du, devices, Hr, D, device, Kd, Qd, ratio,
                        d);
    }
}

void UPDATE_STATE_T05(MemberData& member, const ElementData& e, IsolatorState& s, Vec1<const double> du,
                      Vec1<const double> u, const MultiSpringDirections& d, const IsolationRecord& devices)
{
    const double ratio = e.RIX != 0.0 ? e.G / e.RIX : 0.0;
    // The shear deformation is the j end minus the i end. The fields ASY, ASZ, AM1 and AM2 carry
    // device data here and are passed on as Hr, D, Kd and Qd.
    ISOLATOR_SPRING_STATES(e.NM_TYPE, s, du(8) - du(2), du(9) - du(3), u(8) - u(2), u(9) - u(3), d, devices,
                           e.ASY, e.ASZ, device_of(e), e.AM1, e.AM2, ratio);
    double Fy = 0.0, Fz = 0.0;
    for (int i = 1; i <= d.n; ++i) {
        Fy += s.spring(i).force * d.c(i);
        Fz += s.spring(i).force * d.s(i);
    }
    // Both ends receive the same value with the same sign, as in ELEMENT_FORCES_T05. The axial
    // entries are left as they are.
    member.state_block(2) = member.state_block(8) = Fy;
    member.state_block(3) = member.state_block(9) = Fz;
}

void ELEMENT_FORCES_T05(MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg, Mat1<const double> Li,
                        Mat1<const double> Lj, const Array1<NodeData>& nodes, Vec1<const double> du,
                        double& energy)
{
    double df[12];
    member_force_increment(member, Kg, dg, Li, Lj, nodes, Vec1<double>(df, 12));
    for (int k = 1; k <= 3; ++k) {
        // Must come before the force is advanced: the old force less half the increment is the
        // mean over the step. A force of 10 with df = -4 becomes 14, the mean is 12, and a
        // relative displacement of 0.5 adds 6.
        energy += (member.state_block(k) - df[k - 1] / 2) * (du(k + 6) - du(k));
        // Advances the shears linearly through Kg, while UPDATE_STATE_T05 sets them from the
        // spring loops. Of the two routines, this one alone advances the axial force.
        member.state_block(k) -= df[k - 1];
        member.state_block(k + 6) = member.state_block(k);
    }
}

}  // namespace dyn
