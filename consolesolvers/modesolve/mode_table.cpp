/*
 * Turns eigenvalues and vectors into scaled mode shapes, frequencies, periods, damping ratios and
 * participation factors, and writes them to the log and the mode files. Both solver paths meet in
 * mode_results, which differs for them only in the form of the mass. The vectors are scaled in
 * place, so whatever reads them afterwards, such as the orthogonality table of MODE_CHECK_CON,
 * sees the scaled shapes. SCALE_BY_MASS_CON and BACK_TRANSFORM_MODES_CON belong before and after a
 * full-matrix solution and must be given the same masses.
 */
#include "consolesolvers/modesolve/mode_table.h"

#include <cmath>

#include "consolesolvers/common/log.h"
#include "consolesolvers/common/skyline.h"

namespace con {

namespace {

// Written to omeg_d as the second line of a table. READ_DAMPING_FREQUENCIES_CON skips exactly one
// line there, so the heading has to stay on one line.
const char* const MODE_HEADS =
    "  MODE       FREQ.        PERIOD           DAMPING         BETA(x)          BETA(y)         BETA(z)";

// Translations (first = 0) or rotations (first = 3) of a node in a vector
// by unknown number, turned into global components when the node has a
// local system.
void node_triple(const NodeData& node, Vec1<const double> v, int first,
                 const ParameterRecord& parameter, const std::vector<double>& local_systems,
                 double out[3])
{
    double local[3];
    for (int k = 0; k < 3; ++k) {
        const int u = node.dof[first + k];
        // An unknown number of 0 or less means that the component has no unknown of its own, and
        // it counts as no movement.
        local[k] = u > 0 ? v(u) : 0.0;
    }
    if (parameter.n_local_coord != 0 && node.local_coord != 0) {
        MAT3_VEC_CON(mat3(local_systems, node.local_coord), local, out);
    } else {
        for (int k = 0; k < 3; ++k) out[k] = local[k];
    }
}

// Works in two sweeps over the modes. The first scales the shapes and finds each omega, because
// the damping coefficients may need the frequency of a later mode; the second derives and writes
// the results. mass_mode is 1 for a skyline mass and 0 for a diagonal one, and results may be
// null.
void mode_results(const int& pass, const int& n, const ParameterRecord& parameter,
                  const EigenRecord& eigen, const Array1<NodeData>& nodes,
                  const NewmarkRecord& newmark, Vec1<const double> lambda, Mat1<double> vectors,
                  Vec1<double> omega, Vec1<const double> mass, const SkylineLayout& D,
                  int mass_mode, const std::vector<double>& local_systems,
                  std::vector<double>& node_sums, Vec1<double> w1, Vec1<double> w2,
                  const int& mode_flag, const int& mode_unit, const int& omeg_flag,
                  const int& omeg_unit, std::vector<ModeResult>* results)
{
    const int nmode = eigen.NMODE;
    // The second sweep adds to these sums mode by mode, so what the previous pass left must go
    // first.
    std::fill(node_sums.begin(), node_sums.end(), 0.0);
    if (results) results->assign(static_cast<std::size_t>(std::max(nmode, 0)), ModeResult{});

    for (int k = 1; k <= nmode; ++k) {
        auto phi = vectors.col(k);
        double largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            // The size is compared without its sign, but the division keeps it: (-4, 2) becomes
            // (-1, 0.5). A vector of zeros is left alone, since there is nothing to divide by.
            largest = std::max(largest, std::abs(phi(i)));
        }
        if (largest != 0.0)
            for (int i = 1; i <= n; ++i) phi(i) /= largest;
        omega(k) = std::sqrt(lambda(k));
    }

    const double h1 = pass == 1 ? newmark.bet1_1 : newmark.bet2_1;
    const double h2 = pass == 1 ? newmark.bet1_2 : newmark.bet2_2;
    // Gives 0 for a mode that was not computed. This can happen for a number which the damping
    // type does not use, such as n_damp_2 with type 1.
    auto omega_of = [&](int mode) { return mode >= 1 && mode <= nmode ? omega(mode) : 0.0; };
    const double wa = omega_of(newmark.n_damp_1), wb = omega_of(newmark.n_damp_2);
    double alpha = 0.0, beta = 0.0;
    switch (newmark.n_damp_type) {
    // Type 1 makes damping fall with frequency, type 2 makes it rise. With h1 = 0.02 and wa = 10,
    // type 1 gives alpha = 0.4 and a ratio of 0.01 at omega = 20; type 2 gives beta = 0.004 and a
    // ratio of 0.04 there.
    case 1: alpha = 2.0 * h1 * wa; break;
    case 2: beta = wa != 0.0 ? 2.0 * h1 / wa : 0.0; break;
    case 3: {
        // Solves alpha / w + beta * w = 2 h at both reference modes. With h1 = h2 = 0.05, wa = 10
        // and wb = 30, dd is 800, beta 0.0025 and alpha 0.75; at wa this returns (0.075 + 0.025) /
        // 2 = 0.05. Equal frequencies make dd 0, and both coefficients then stay 0.
        const double dd = wb * wb - wa * wa;
        if (dd == 0.0) {
            log_text("**** AA IS 0 !! ****  ");
        } else {
            beta = 2.0 * (h2 * wb - h1 * wa) / dd;
            alpha = 2.0 * wa * wb * (h1 * wb - h2 * wa) / dd;
        }
        break;
    }
    default: break;
    }

    // The unit ground motion along global axis d, by unknown: e_d at a
    // translational unknown, Rᵀ e_d (global = R local) at a node with axes of
    // its own. An unknown that several nodes share (tied translations) moves
    // once, so it is set, not summed over the nodes.
    std::vector<double> influence(3 * static_cast<std::size_t>(std::max(n, 0)), 0.0);
    auto r_of = [&](int d, int u) -> double& { return influence[static_cast<std::size_t>(u - 1) * 3 + d]; };
    for (int j = 1; j <= parameter.n_point; ++j) {
        const NodeData& nd = nodes(j);
        const bool local = parameter.n_local_coord != 0 && nd.local_coord != 0;
        // Only the three translations are set. Rotational unknowns keep an influence of 0, because
        // the ground motion does not turn the nodes.
        for (int c = 0; c < 3; ++c) {
            const int u = nd.dof[c];
            if (u <= 0) continue;
            for (int d = 0; d < 3; ++d)
                r_of(d, u) = local ? mat3(local_systems, nd.local_coord)(d + 1, c + 1) : (c == d ? 1.0 : 0.0);
        }
    }

    // Each call writes one table: this count line, the heading, then a line per mode. The reader
    // of omeg_d takes the mode count from the first six columns, which the format I6 fills.
    if (omeg_flag == 1) {
        recio::write(omeg_unit, "(2I6)", nmode, parameter.n_point);
        recio::write(omeg_unit, "(A)", MODE_HEADS);
    }

    for (int k = 1; k <= nmode; ++k) {
        auto phi = vectors.col(k);
        std::copy(phi.begin(), phi.end(), w1.begin());
        // w2 becomes M φ, which serves twice: with φ it gives the generalized mass g, with the
        // influence vectors the excitation L. For masses 2 and 1 moving along x and φ = (1, 0.5),
        // g = 2.25 and L = 2.5, so the factor is 1.11.
        MULT_MASS_VEC_CON(mass_mode, mass, w1, w2, D, n);
        double g = 0.0;
        for (int i = 1; i <= n; ++i) g += w1(i) * w2(i);

        double L[3] = {0.0, 0.0, 0.0};
        for (int u = 1; u <= n; ++u)
            for (int d = 0; d < 3; ++d) L[d] += r_of(d, u) * w2(u);
        double b[3];
        for (int d = 0; d < 3; ++d) b[d] = g != 0.0 ? L[d] / g : L[d];

        for (int j = 1; j <= parameter.n_point; ++j) {
            double u[3];
            node_triple(nodes(j), phi, 0, parameter, local_systems, u);
            for (int d = 1; d <= 3; ++d)
                for (int c = 1; c <= 3; ++c) node_sum(node_sums, j, d, c) += b[d - 1] * u[c - 1];
        }

        const double wk = omega(k);
        double h = 0.0, T = 0.0;
        // A frequency of 0 would divide by zero, so period and damping stay 0 for such a mode.
        if (wk != 0.0) {
            switch (newmark.n_damp_type) {
            case 1: h = alpha / (2.0 * wk); break;
            case 2: h = beta * wk / 2.0; break;
            case 3: h = (alpha / wk + beta * wk) / 2.0; break;
            default: h = 0.0; break;
            }
            T = 6.2831853 / wk;
        }
        if (results) (*results)[static_cast<std::size_t>(k - 1)] = ModeResult{wk, T, h, {b[0], b[1], b[2]}};
        if (omeg_flag == 1) {
            log_blank(2);
            log("(A)", MODE_HEADS);
            log("(I5,6E16.8)", k, wk, T, h, b[0], b[1], b[2]);
            // omega comes first after the mode number, and READ_DAMPING_FREQUENCIES_CON relies on
            // that place.
            recio::write(omeg_unit, "(I5,6E16.8)", k, wk, T, h, b[0], b[1], b[2]);
        }
        if (mode_flag == 1) {
            recio::write(mode_unit, "(A,I3,A)", "     ***** MODE", k, " *****");
            log("(A,I3,A)", "     ***** MODE", k, " *****");
            log_text("N_point    u         v         w      theta_x   theta_y   theta_z");
            for (int j = 1; j <= parameter.n_point; ++j) {
                double t[3], r[3];
                node_triple(nodes(j), phi, 0, parameter, local_systems, t);
                node_triple(nodes(j), phi, 3, parameter, local_systems, r);
                recio::write(mode_unit, "(I5,6F10.5)", j, t[0], t[1], t[2], r[0], r[1], r[2]);
                log("(I5,6F10.5)", j, t[0], t[1], t[2], r[0], r[1], r[2]);
            }
        }
    }

    log_blank(2);
    log_text(" 刺激係数と振動モードチェック");
    log_text("N_point                x_direction                y_direction               ud_direction");
    log_text("              u         v         w         u         v         w         u         v         w");
    for (int j = 1; j <= parameter.n_point; ++j) {
        double row[9];
        for (int d = 1; d <= 3; ++d)
            for (int c = 1; c <= 3; ++c) row[(d - 1) * 3 + (c - 1)] = node_sum(node_sums, j, d, c);
        log("(I6,9F10.4)", j, Vec1<const double>(row, 9));
    }
}

// s(i) = 1/sqrt(m(i)); false at the first mass of 0 or less.
bool inverse_root_masses(int n, Vec1<const double> mass, Vec1<double> s)
{
    for (int i = 1; i <= n; ++i) {
        // The negated test also refuses a NaN. On a refusal s is filled only up to the mass
        // before, so it must not be used.
        if (!(mass(i) > 0.0)) return false;
        s(i) = 1.0 / std::sqrt(mass(i));
    }
    return true;
}

}  // namespace

void MODE_TABLE_CON(const int& pass, const int& n, const ParameterRecord& parameter,
                    const EigenRecord& eigen, const Array1<NodeData>& nodes,
                    const NewmarkRecord& newmark, Vec1<const double> lambda, Mat1<double> vectors,
                    Vec1<double> omega, Vec1<const double> mass, const SkylineLayout& D,
                    const std::vector<double>& local_systems, std::vector<double>& node_sums,
                    Vec1<double> w1, Vec1<double> w2, const int& mode_flag, const int& mode_unit,
                    const int& omeg_flag, const int& omeg_unit, std::vector<ModeResult>* results)
{
    mode_results(pass, n, parameter, eigen, nodes, newmark, lambda, vectors, omega, mass, D,
                 eigen.load_memb_mass != 0 ? 1 : 0, local_systems, node_sums, w1, w2, mode_flag,
                 mode_unit, omeg_flag, omeg_unit, results);
}

void MODE_CHECK_CON(const int& pass, const int& n, const ParameterRecord& parameter,
                    const EigenRecord& eigen, const Array1<NodeData>& nodes,
                    const NewmarkRecord& newmark, Vec1<const double> lambda, Mat1<double> vectors,
                    Vec1<double> omega, Vec1<const double> mass,
                    const std::vector<double>& local_systems, std::vector<double>& node_sums,
                    Vec1<double> w1, Vec1<double> w2, const int& mode_flag, const int& mode_unit,
                    const int& omeg_flag, const int& omeg_unit, std::vector<ModeResult>* results)
{
    mode_results(pass, n, parameter, eigen, nodes, newmark, lambda, vectors, omega, mass, {}, 0,
                 local_systems, node_sums, w1, w2, mode_flag, mode_unit, omeg_flag, omeg_unit, results);
    log_text(" 振動モードチェック");
    for (int i = 1; i <= eigen.NMODE; ++i) {
        for (int j = 1; j <= eigen.NMODE; ++j) {
            double s = 0.0;
            // The shapes have a largest component of 1 and not a unit mass, so the entries with i
            // = j are generalized masses and need not be 1. Those with i and j different come out
            // near 0 when the modes are orthogonal.
            for (int k = 1; k <= n; ++k) s += vectors(k, j) * mass(k) * vectors(k, i);
            log("(2I5,F12.5)", i, j, s);
        }
    }
}

void SCALE_BY_MASS_CON(Mat1<double> K, const int& n, Vec1<const double> mass, Vec1<double> s, int& flag)
{
    // The masses are checked to the end before K is touched. With masses 4 and 1, s is (0.5, 1),
    // so K(1, 1) = 8 becomes 2 and K(1, 2) = 6 becomes 3; a symmetric K stays symmetric, as the
    // Jacobi solution needs.
    flag = inverse_root_masses(n, mass, s) ? 0 : 1;
    if (flag != 0) return;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) K(i, j) *= s(i) * s(j);
}

void BACK_TRANSFORM_MODES_CON(Mat1<double> V, const int& n, Vec1<const double> mass, Vec1<double> s,
                              int& flag)
{
    // s is computed afresh from the masses, so the work array may have been overwritten since the
    // scaling.
    flag = inverse_root_masses(n, mass, s) ? 0 : 1;
    if (flag != 0) return;
    for (std::size_t j = 1; j <= V.cols(); ++j)
        for (int i = 1; i <= n; ++i) V(i, j) *= s(i);
}

}  // namespace con
