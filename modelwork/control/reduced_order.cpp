/*
 * Builds the matrices of a modal model from mode shapes, node masses, sensors and controller ends.
 * The functions share no state; they agree on one column-major layout, which the index helper
 * encodes for phi. The sensor and input matrices use phi as handed in, so a caller wanting them
 * for unit modal mass has to normalise first. Sizes and node numbers are checked before phi is
 * read, and status, not an empty result, tells failure from an empty request.
 */
#include "modelwork/control/reduced_order.h"

#include <cmath>

namespace mw {

namespace {

// Row and column are 0-based: row 4 of column 1 with 9 rows is element 13.
size_t at(int row, int col, size_t rows)
{
    return static_cast<size_t>(col) * rows + static_cast<size_t>(row);
}

} // namespace

void normalise_modes(std::vector<double>& phi, int c, std::span<const double> mass,
                     std::vector<int>& unscaled, int& status)
{
    // Cleared before the size check, so a refused call does not leave indices from an earlier one.
    unscaled.clear();
    const size_t rows = 3 * mass.size();
    if (c < 0 || phi.size() != rows * static_cast<size_t>(c)) {
        status = 1;
        return;
    }
    status = 0;
    for (int k = 0; k < c; ++k) {
        double S = 0;
        for (size_t n = 0; n < mass.size(); ++n)
            for (int d = 0; d < 3; ++d) {
                const double v = phi[at(static_cast<int>(3 * n) + d, k, rows)];
                S += mass[n] * v * v;
            }
        // The negated test also catches a NaN or negative sum, which would otherwise spoil the
        // column through the square root.
        if (!(S > 0)) {
            unscaled.push_back(k);
            continue;
        }
        // One node of mass 2 moving by 2 in X gives S = 8; the entry becomes 0.7071, and 2 x
        // 0.7071² = 1.
        const double s = std::sqrt(S);
        for (size_t r = 0; r < rows; ++r) phi[at(static_cast<int>(r), k, rows)] /= s;
    }
}

void state_equation_terms(std::span<const double> lambda, std::span<const double> C,
                          std::vector<double>& Kc, std::vector<double>& Cc)
{
    const size_t c = lambda.size();
    Kc.assign(c * c, 0.0);
    Cc.assign(c * c, 0.0);
    for (size_t i = 0; i < c; ++i) {
        Kc[i * c + i] = -lambda[i];
        // A mode beyond the end of C counts as undamped. Only diagonal entries are set, so row or
        // column order makes no difference here.
        Cc[i * c + i] = i < C.size() ? -C[i] : 0.0;
    }
}

std::vector<double> sensor_mode_matrix(std::span<const double> phi, int c,
                                       std::span<const double> mass,
                                       std::span<const Sensor> sensors, int& status)
{
    const size_t rows = 3 * mass.size();
    const int N = static_cast<int>(mass.size());
    status = 1;
    if (c < 0 || phi.size() != rows * static_cast<size_t>(c)) return {};
    // Each sensor is checked before the result is allocated, so one bad entry refuses the whole
    // set.
    for (const Sensor& s : sensors)
        if (s.node < 1 || s.node > N || s.direction < 1 || s.direction > 3) return {};
    status = 0;
    const size_t cc = static_cast<size_t>(c);
    std::vector<double> out(cc * sensors.size(), 0.0);
    for (size_t l = 0; l < sensors.size(); ++l)
        for (int k = 0; k < c; ++k) {
            // Nodes and directions count from 1, rows from 0: node 2, direction 3 is row 5.
            const int row = 3 * (sensors[l].node - 1) + sensors[l].direction - 1;
            out[l * cc + static_cast<size_t>(k)] =
                phi[at(row, k, rows)] * mass[static_cast<size_t>(sensors[l].node - 1)];
        }
    return out;
}

std::vector<double> modal_input_matrix(std::span<const double> phi, int c, int nodes,
                                       std::span<const ControllerEnds> controllers,
                                       std::span<const double> R_mc, int& status)
{
    status = 1;
    // A negative node count is taken as 0 here, since the cast would otherwise wrap to a huge
    // number; the test below then refuses it.
    const size_t rows = 3 * static_cast<size_t>(nodes > 0 ? nodes : 0);
    if (c < 0 || nodes < 0 || phi.size() != rows * static_cast<size_t>(c) ||
        R_mc.size() != 3 * controllers.size())
        return {};
    for (const ControllerEnds& e : controllers)
        if (e.i_node < 1 || e.i_node > nodes || e.j_node < 1 || e.j_node > nodes) return {};
    status = 0;
    const size_t cc = static_cast<size_t>(c);
    std::vector<double> out(cc * controllers.size(), 0.0);
    for (size_t i = 0; i < controllers.size(); ++i)
        for (int k = 0; k < c; ++k) {
            double sum = 0;
            for (int d = 0; d < 3; ++d) {
                const double b = phi[at(3 * (controllers[i].j_node - 1) + d, k, rows)];
                const double a = phi[at(3 * (controllers[i].i_node - 1) + d, k, rows)];
                // Projects the J-end minus I-end movement on the force direction. Ends moving
                // alike give 0, and swapping them flips the sign; a difference of (0.2, 0, 0)
                // along (1, 0, 0) gives 0.2.
                sum += (b - a) * R_mc[3 * i + static_cast<size_t>(d)];
            }
            out[i * cc + static_cast<size_t>(k)] = sum;
        }
    return out;
}

} // namespace mw
