/*
 * Turns eigenvalues and mode vectors into the printed tables of circular frequency, period,
 * damping ratio, participation factors and node shapes, and writes them to the log and, when
 * flagged, to result files. The real and dense entry points share table_of_modes; the midcourse
 * one has its own layout but uses the same helpers for scaling, participation factors and node
 * values. Vectors are scaled in place and ω is filled for the caller on the way.
 * PARTICIPATION_TABLE must have run before the real and midcourse tables, because their
 * participation sums read its flags. The line order written here is what the readers of these
 * files count on.
 */
#include "structure/eigen/mode_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/node_records.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// The period constant of the tables (not the full-precision 2π).
constexpr double TWO_PI_TABLE = 6.2831853;

// The helpers test only for Dense, which leaves out rigid floors and the participation table.
// Midcourse therefore gets the same node values and sums as Real.
enum class Kind { Real, Dense, Midcourse };

using Vec3 = std::array<double, 3>;
using Vec6 = std::array<double, 6>;

void blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

// Systems count from 1 with nine terms each, so system 2 starts at offset 9.
Vec1<const double> axes_of(Vec1<const double> node_axes, int system)
{
    return Vec1<const double>(node_axes.data() + 9 * (system - 1), 9);
}

Vec3 rotate(Vec1<const double> node_axes, int system, const Vec3& v)
{
    Vec3 out{};
    ROTATE_BY_NODE_AXES_V(Vec1<const double>(v.data(), 3), Vec1<double>(out.data(), 3), axes_of(node_axes, system));
    return out;
}

// System 0 means global axes. A number above locod is treated the same way, which keeps axes_of
// inside the stored systems.
bool has_axes(const ParameterC& pc, const NodeData& nd)
{
    return pc.locod > 0 && nd.local_system > 0 && nd.local_system <= pc.locod;
}

// The node's six mode values in global axes.
Vec6 node_vector(Kind kind, const ParameterC& pc, const NodeData& nd, Vec1<const double> x,
                 Vec1<const double> node_axes)
{
    Vec6 v{};
    // A freedom without an unknown (0 or negative) contributes 0, as at a support.
    for (int f = 1; f <= 6; ++f) v[f - 1] = nd.dof(f) > 0 ? x(nd.dof(f)) : 0.0;
    // A floor group takes precedence over local axes: such a node gets the rigid floor
    // displacement and is not rotated, even if it names a local system.
    if (kind != Kind::Dense && nd.floor_group != 0) {
        RIGID_FLOOR_DISP(1, Vec1<double>(v.data(), 6), nd.floor_offset(1), nd.floor_offset(2));
    } else if (has_axes(pc, nd)) {
        // Translations and rotations are turned as two separate vectors by the same axes.
        const Vec3 t = rotate(node_axes, nd.local_system, {v[0], v[1], v[2]});
        const Vec3 r = rotate(node_axes, nd.local_system, {v[3], v[4], v[5]});
        v = {t[0], t[1], t[2], r[0], r[1], r[2]};
    }
    return v;
}

// Participation numerators L_x, L_y, L_z from y = M x.
Vec3 numerators(Kind kind, const ParameterC& pc, const Array1<NodeData>& nodes, Vec1<const double> y,
                Vec1<const double> node_axes, Vec1<const int32_t> table)
{
    Vec3 L{};
    const bool simple = pc.locod == 0 && pc.rigid_floor_flag == 0;
    for (int i = 1; i <= pc.node; ++i) {
        const NodeData& nd = nodes(i);
        // A flag of 1 marks the first carrier of an unknown. If three nodes share one x unknown,
        // its term of y enters L_x once, not three times. Dense counts every freedom and never
        // reads the table.
        auto flag = [&](int f) { return kind == Kind::Dense || table(6 * (i - 1) + f) == 1; };
        // In local axes the three terms have to be turned to global x, y, z before they can be
        // added to L, and the flag is then applied to the turned component. Floor nodes go to the
        // plain sum below, in line with node_vector.
        if (!simple && has_axes(pc, nd) && (kind == Kind::Dense || nd.floor_group == 0)) {
            Vec3 g{};
            for (int f = 1; f <= 3; ++f) g[f - 1] = nd.dof(f) > 0 ? y(nd.dof(f)) : 0.0;
            const Vec3 r = rotate(node_axes, nd.local_system, g);
            for (int f = 1; f <= 3; ++f)
                if (flag(f)) L[f - 1] += r[f - 1];
            continue;
        }
        for (int f = 1; f <= 3; ++f)
            if (nd.dof(f) > 0 && flag(f)) L[f - 1] += y(nd.dof(f));
    }
    return L;
}

// Scales each vector so that its largest term over all unknowns, rotations included, has magnitude
// 1: (2, -4) becomes (0.5, -1). A zero vector is left as it is.
void normalise(Mat1<double> vectors, int n, int nmode)
{
    for (int j = 1; j <= nmode; ++j) {
        double big = 0.0;
        for (int i = 1; i <= n; ++i) big = std::max(big, std::abs(vectors(i, j)));
        // By the magnitude: the sign pattern stays as the solver left it.
        if (big != 0.0)
            for (int i = 1; i <= n; ++i) vectors(i, j) /= big;
    }
}

// A mode with ω = 0 is reported with period 0, and frequency 0 below, instead of a division by
// zero.
double period_of(double omega) { return omega != 0.0 ? TWO_PI_TABLE / omega : 0.0; }
double frequency_of(double omega) { return omega != 0.0 ? 1.0 / period_of(omega) : 0.0; }

// Beta of every mode: y = M x, g = xᵀ y, β = L / g (undivided when g = 0).
Vec3 betas(Kind kind, const ParameterC& pc, const Array1<NodeData>& nodes, int mass_form, Vec1<const double> M,
           const SkylineLayout& D, int n, Vec1<const double> x, Vec1<double> y, Vec1<const double> node_axes,
           Vec1<const int32_t> table)
{
    // y is needed twice: for the generalised mass g = xᵀMx and for the numerators. The caller's y
    // is overwritten.
    MULT_MASS_VEC(mass_form, M, x, y, D, n);
    double g = 0.0;
    for (int k = 1; k <= n; ++k) g += x(k) * y(k);
    Vec3 L = numerators(kind, pc, nodes, y, node_axes, table);
    // Dividing by g makes β·x independent of the vector's scale: doubling x doubles L and makes g
    // four times as large, so β halves.
    if (g != 0.0)
        for (double& v : L) v /= g;
    return L;
}

// Damping ratio of a mode under C = aM·M + aK·K, namely (aM/ω + aK·ω)/2. Type 1 uses the mass
// part, 2 the stiffness part, 3 both; any other type gives 0. Where the mass part is in use, ω = 0
// gives 0.
struct Damping {
    int type = 0;
    double aM = 0.0, aK = 0.0;
    double ratio(double omega) const
    {
        switch (type) {
        case 1: return omega != 0.0 ? aM / (2.0 * omega) : 0.0;
        case 2: return aK * omega / 2.0;
        case 3: return omega != 0.0 ? (aM / omega + aK * omega) / 2.0 : 0.0;
        default: return 0.0;
        }
    }
};

// Checks made before anything is written.
int refusal(const NewmarkRecord& nw, Vec1<const double> lambda, int nmode)
{
    // Written as a negated >= so that a NaN is refused along with negative values; both would
    // spoil the square root taken later. The first bad mode is logged and ends the check.
    for (int i = 1; i <= nmode; ++i)
        if (!(lambda(i) >= 0.0)) {
            log_format("(A,I5,E16.8)", " エラー：負の固有値（モデルが正定値でない） モード:", i, lambda(i));
            return MODE_TABLE_NEGATIVE;
        }
    const bool one = nw.n_damp_type >= 1 && nw.n_damp_type <= 3;
    const bool two = nw.n_damp_type == 3;
    // Reference modes index omega in damping_of, so they must lie in 1..nmode. The second one
    // matters for type 3 only and may hold anything otherwise.
    auto bad = [&](int m) { return m < 1 || m > nmode; };
    if ((one && bad(nw.n_damp_1)) || (two && bad(nw.n_damp_2))) {
        log_format("(A,2I5,A,I5)", " エラー：減衰の基準モードが計算されていない:", nw.n_damp_1, nw.n_damp_2,
                   " モード数:", nmode);
        return MODE_TABLE_DAMP_MODE;
    }
    return MODE_TABLE_OK;
}

Damping damping_of(int s, const NewmarkRecord& nw, Vec1<const double> omega)
{
    Damping d;
    d.type = nw.n_damp_type;
    // s = 1 takes the first pair of ratios, any other value the second. ω must already be filled
    // when this runs.
    const double h1 = s == 1 ? nw.alf1_1 : nw.alf2_1;
    const double h2 = s == 1 ? nw.alf1_2 : nw.alf2_2;
    switch (d.type) {
    // Solves ratio(ω) = h1 at the reference mode. With h1 = 0.05 and ω = 10, aM = 1 and the ratio
    // there is 1/(2·10) = 0.05.
    case 1: d.aM = 2.0 * h1 * omega(nw.n_damp_1); break;
    case 2: {
        const double w1 = omega(nw.n_damp_1);
        // The stiffness counterpart: h1 = 0.05 at ω = 10 gives aK = 0.01, and 0.01·10/2 = 0.05
        // again.
        d.aK = w1 != 0.0 ? 2.0 * h1 / w1 : 0.0;
        break;
    }
    case 3: {
        const double w1 = omega(nw.n_damp_1), w2 = omega(nw.n_damp_2);
        const double D = w2 * w2 - w1 * w1;
        // Equal frequencies, or the same mode named twice, cannot fix two coefficients. Both stay
        // 0, the log says so, and the table goes on with damping 0.
        if (D == 0.0) {
            log_text("**** AA IS 0 !! ****  ");
        } else {
            // Meets h1 at w1 and h2 at w2 together. For w1 = 10, w2 = 20 and both ratios 0.05, D =
            // 300, aM = 0.6667 and aK = 0.003333; at ω = 10 that gives (0.06667 + 0.03333)/2 =
            // 0.05.
            d.aM = 2.0 * w1 * w2 * (h1 * w2 - h2 * w1) / D;
            d.aK = 2.0 * (h2 * w2 - h1 * w1) / D;
        }
        break;
    }
    default: break;
    }
    return d;
}

void table_of_modes(Kind kind, const int s, const int n, const ParameterC& pc, const EigenRecord& e,
                    const Array1<NodeData>& nodes, const NewmarkRecord& nw, Vec1<const double> lambda,
                    Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, const SkylineLayout& D,
                    Vec1<const double> node_axes, Vec1<double> sums, Vec1<double> x, Vec1<double> y,
                    const int mode_flag, const int mode_unit, const int omeg_flag, const int omeg_unit,
                    Vec1<const int32_t> table, int& status)
{
    const int nmode = e.NMODE;
    // Comes before the vectors, ω, the sums or any output are touched, so a refused call leaves
    // them all unchanged.
    status = refusal(nw, lambda, nmode);
    if (status != MODE_TABLE_OK) return;
    // A rigid floor forces form 1 whatever load_memb_mass holds, and Dense always takes form 0.
    const int mass_form = kind == Kind::Dense ? 0 : (pc.rigid_floor_flag != 0 ? 1 : e.load_memb_mass);
    // The sums are added up over the modes below, so they have to start from zero on each call.
    for (int k = 1; k <= 9 * pc.node; ++k) sums(k) = 0.0;
    normalise(vectors, n, nmode);
    for (int i = 1; i <= nmode; ++i) omega(i) = std::sqrt(lambda(i));
    // Needs ω of the reference modes, so it follows the square roots; it needs their numbers in
    // range, which refusal has checked.
    const Damping damp = damping_of(s, nw, omega);

    if (kind == Kind::Real) {
        blank(1);
        log_format("(A,I8)", "モード数：", nmode);
        log_text("モード番号   固有角振動数(ω)    固有振動数(f)       固有周期(秒)");
        for (int i = 1; i <= nmode; ++i)
            log_format("(I10,2F18.3,F18.4)", i, omega(i), frequency_of(omega(i)), period_of(omega(i)));
    }
    const char* header = kind == Kind::Dense ? "MODE     S. FREQ.        PERIOD           DAMPING"
                                             : "MODE    S. FREQ.        PERIOD           DAMPING";
    if (omeg_flag == 1) {
        // This head and the title line after it are the two lines read_omeg steps over before the
        // rows. Another line here would shift every row it reads.
        recio::write(omeg_unit, "(2I6)", nmode, pc.node);
        recio::write(omeg_unit, "(2X,3A)", header, "         BETA(x)          BETA(y)", "         BETA(z)");
    }
    for (int i = 1; i <= nmode; ++i) {
        // Column i is copied to x because the participation factors and the node values are both
        // taken from it.
        std::copy_n(vectors.col(i).data(), n, x.data());
        const Vec3 beta = betas(kind, pc, nodes, mass_form, M, D, n, x, y, node_axes, table);
        for (int p = 1; p <= pc.node; ++p) {
            const Vec6 v = node_vector(kind, pc, nodes(p), x, node_axes);
            // Adds β_k·φ_d for each node, nine terms apiece: node 2, k = 3, d = 1 goes to
            // sums(16). As the modes come to cover the unit motion in direction k, the term with d
            // = k nears 1 and the other two near 0 at nodes free to move.
            for (int k = 1; k <= 3; ++k)
                for (int d = 1; d <= 3; ++d) sums(9 * (p - 1) + 3 * (k - 1) + d) += beta[k - 1] * v[d - 1];
        }
        // The flag governs the log as well as the file: without it, the row with damping and
        // participation factors is not printed at all.
        if (omeg_flag == 1) {
            const double w = omega(i);
            blank(2);
            log_format("(2X,3A)", "MODE     S. FREQ.        PERIOD           DAMPING", "         BETA(x)          BETA(y)",
                       "         BETA(z)");
            log_format("(I5,6E16.8)", i, w, period_of(w), damp.ratio(w), beta[0], beta[1], beta[2]);
            recio::write(omeg_unit, "(I5,6E16.8)", i, w, period_of(w), damp.ratio(w), beta[0], beta[1], beta[2]);
        }
        if (mode_flag == 1) {
            // One heading and then one line per node, in node order. READ_MODE_SHAPE reaches a
            // mode by counting these lines, so the number per mode must not vary.
            recio::write(mode_unit, "(5X,A,I3,A)", "***** MODE", i, " *****");
            log_format("(5X,A,I3,A)", "***** MODE", i, " *****");
            log_format("(2A)", "N_point    u         v         w  ", "    theta_x   theta_y   theta_z");
            for (int p = 1; p <= pc.node; ++p) {
                const Vec6 v = node_vector(kind, pc, nodes(p), x, node_axes);
                // All six values are written; the shape readers take the first three.
                recio::write(mode_unit, "(I5,6F10.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
                log_format("(I5,6F10.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
            }
        }
    }
    blank(2);
    log_text(" 刺激係数と振動モードチェック");
    log_format("(4A)", "N_point", "                x_direction", "                y_direction",
               "               ud_direction");
    log_format("(3A)", "              u         v         w   ", "      u         v         w   ",
               "      u         v         w");
    for (int p = 1; p <= pc.node; ++p) {
        // Points at the node's nine sums, three displacements for each of the x, y and ud
        // directions in turn.
        const double* c = sums.data() + 9 * (p - 1);
        log_format("(I6,9F10.4)", p, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    }
}

}  // namespace

// Marks for each unknown the one node and freedom that stands for it in the participation sums, so
// that unknowns shared by several nodes are not added more than once.
void PARTICIPATION_TABLE(const ParameterC& pc, const Array1<NodeData>& nodes, Vec1<int32_t> table)
{
    const int n = pc.n_unknown;
    for (int k = 1; k <= 6 * pc.node; ++k) table(k) = 0;
    // First carrier of each unknown: node order, then freedom order.
    std::vector<char> seen(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0);
    for (int i = 1; i <= pc.node; ++i)
        for (int f = 1; f <= 6; ++f) {
            const int u = nodes(i).dof(f);
            // Passes over supports, numbers beyond n and unknowns already claimed. `seen` has n +
            // 1 places so that it can be indexed by the unknown itself, from 1.
            if (u <= 0 || u > n || seen[u]) continue;
            seen[u] = 1;
            // Six entries per node: freedom 3 of node 2 is table(9).
            table(6 * (i - 1) + f) = 1;
        }
    blank(2);
    log_format("(A,2I4)", " 刺激係数用拘束表 ", pc.node, n);
    for (int i = 1; i <= pc.node; ++i) {
        const int32_t* t = table.data() + 6 * (i - 1);
        log_format("(7I8)", i, t[0], t[1], t[2], t[3], t[4], t[5]);
    }
}

void MODE_TABLE_REAL(const int& s, const int& n, const ParameterC& Parameter_C, const EigenRecord& eigen_d,
                     const Array1<NodeData>& Node_data, const NewmarkRecord& Newmark_P, Vec1<const double> lambda,
                     Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, const SkylineLayout& D,
                     Vec1<const double> node_axes, Vec1<double> check_sums, Vec1<double> work1, Vec1<double> work2,
                     const int& mode_flag, const int& mode_unit, const int& omeg_flag, const int& omeg_unit,
                     Vec1<const int32_t> table, int& status)
{
    table_of_modes(Kind::Real, s, n, Parameter_C, eigen_d, Node_data, Newmark_P, lambda, vectors, omega, M, D,
                   node_axes, check_sums, work1, work2, mode_flag, mode_unit, omeg_flag, omeg_unit, table, status);
}

// Passes an empty skyline layout and an empty participation table. The table is never read for
// this kind, because the flag test in numerators is true before it gets to it.
void MODE_TABLE_DENSE(const int& s, const int& n, const ParameterC& Parameter_C, const EigenRecord& eigen_d,
                      const Array1<NodeData>& Node_data, const NewmarkRecord& Newmark_P, Vec1<const double> lambda,
                      Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M, Vec1<const double> node_axes,
                      Vec1<double> check_sums, Vec1<double> work1, Vec1<double> work2, const int& mode_flag,
                      const int& mode_unit, const int& omeg_flag, const int& omeg_unit, int& status)
{
    table_of_modes(Kind::Dense, s, n, Parameter_C, eigen_d, Node_data, Newmark_P, lambda, vectors, omega, M, {},
                   node_axes, check_sums, work1, work2, mode_flag, mode_unit, omeg_flag, omeg_unit, {}, status);
}

// Takes the plain time and passes it on in a heading whose other fields keep their defaults.
void MODE_TABLE_MIDCOURSE(const int& n, const ParameterC& pc, const EigenRecord& e, const Array1<NodeData>& nodes,
                          Vec1<const double> lambda, Mat1<double> vectors, Vec1<double> omega, Vec1<const double> M,
                          const SkylineLayout& D, Vec1<const double> node_axes, Vec1<double> x, Vec1<double> y,
                          const int& teign_flag, const int& teign_unit, Vec1<const int32_t> table,
                          const double& time)
{
    MidcourseHeading heading;
    heading.time = time;
    MODE_TABLE_MIDCOURSE_AT(n, pc, e, nodes, lambda, vectors, omega, M, D, node_axes, x, y, teign_flag, teign_unit,
                            table, heading);
}

// Lets other code obtain a node's six global values by the rules of the printed tables; v must
// have room for six. Kind::Midcourse gives the same result as Real here.
void MODE_NODE_VECTOR(const ParameterC& pc, const NodeData& node, Vec1<const double> x,
                      Vec1<const double> node_axes, Vec1<double> v)
{
    const Vec6 t = node_vector(Kind::Midcourse, pc, node, x, node_axes);
    std::copy(t.begin(), t.end(), v.data());
}

void NORMALISE_MODES(Mat1<double> vectors, const int& n, const int& nmode)
{
    normalise(vectors, n, nmode);
}

void MODE_TABLE_MIDCOURSE_AT(const int& n, const ParameterC& pc, const EigenRecord& e, const Array1<NodeData>& nodes,
                             Vec1<const double> lambda, Mat1<double> vectors, Vec1<double> omega,
                             Vec1<const double> M, const SkylineLayout& D, Vec1<const double> node_axes,
                             Vec1<double> x, Vec1<double> y, const int& teign_flag, const int& teign_unit,
                             Vec1<const int32_t> table, const MidcourseHeading& heading)
{
    const int nmode = e.NMODE;
    normalise(vectors, n, nmode);
    for (int i = 1; i <= nmode; ++i) omega(i) = std::sqrt(lambda(i));
    const bool file = teign_flag == 1;

    blank(2);
    // The block is labelled by step or by time, and both forms end in the mode and node counts.
    // block_head reads these to know how many lines to pass.
    if (heading.by_step) {
        log_format("(A,I8,2I6)", "解析ステップ：", heading.step, nmode, pc.node);
        if (file) recio::write(teign_unit, "(A,I8,2I6)", "解析ステップ：", heading.step, nmode, pc.node);
    } else {
        log_format("(A,F12.3,2I6)", "解析時刻：", heading.time, nmode, pc.node);
        if (file) recio::write(teign_unit, "(A,F12.3,2I6)", "解析時刻：", heading.time, nmode, pc.node);
    }
    log_format("(3A)", "モード番号   固有角振動数(ω)", "    固有振動数(f)       固有周期(秒)",
               "         BETA(x)          BETA(y)         BETA(z)");
    // One title line in the file, which READ_TRANS_EIGEN skips as a single line after the head.
    if (file)
        recio::write(teign_unit, "(3A)", "モード番号   固有角振動数(ω)", "    固有振動数(f)       固有周期(秒)",
                     "         BETA(x)          BETA(y)          BETA(z)");
    // The rows of all modes come first and the shapes follow in a second loop. The reader depends
    // on this order: it reads nm rows and only then looks for a shape.
    for (int i = 1; i <= nmode; ++i) {
        std::copy_n(vectors.col(i).data(), n, x.data());
        // Mass form 0 is used here whatever load_memb_mass and the floor flag say, unlike in
        // table_of_modes.
        const Vec3 b = betas(Kind::Midcourse, pc, nodes, 0, M, D, n, x, y, node_axes, table);
        const double w = omega(i);
        log_format("(I10,2F18.3,F18.4,3F17.6)", i, w, frequency_of(w), period_of(w), b[0], b[1], b[2]);
        if (file)
            recio::write(teign_unit, "(I10,2F18.3,F18.4,3F17.6)", i, w, frequency_of(w), period_of(w), b[0], b[1],
                         b[2]);
    }
    for (int i = 1; i <= nmode; ++i) {
        // The scaled column is read directly; x was only the working copy for the participation
        // factors.
        Vec1<const double> xi = vectors.col(i);
        if (file) recio::write(teign_unit, "(5X,A,I4,A)", "-----------固有ベクトル　モード番号：[", i, "]------------");
        if (heading.by_step) blank(1);
        log_format("(5X,A,I4,A)", "-----------固有ベクトル　モード番号：[", i, "]------------");
        for (int p = 1; p <= pc.node; ++p) {
            const Vec6 v = node_vector(Kind::Midcourse, pc, nodes(p), xi, node_axes);
            // The node number and six values at these widths are part of the file's form:
            // READ_TRANS_EIGEN takes the number and the first three values by column position.
            if (file) recio::write(teign_unit, "(I6,6F14.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
            log_format("(I6,6F14.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
        }
    }
}

}  // namespace dyn
