// modelwork/control/design_log.h, namespace mw
// The lines the reduced-order model writes to the active-control log
// ("ACTOUTPUT") beside its computing steps: the eigenvalues and dampings
// read, each normalised mode, the sensors' mode matrix, the state
// equation's terms, the control-input matrices and the virtual nodes. Each
// builder returns the lines in order (empty strings are empty lines), for
// WRITE_REDUCED_ORDER_MODEL to write where the step runs. Matrices by
// columns; a matrix row is its 1-based number (I4) and its values run on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mw {

struct BraceTables;

// "固有値と減衰" between empty lines, then per adopted mode the mode number
// and damping ratio, and λ = ω² and C = 2hω on the next line.
std::vector<std::string> eigen_damping_log(const std::vector<int>& modes, const std::vector<double>& h,
                                           const std::vector<double>& lambda, const std::vector<double>& C);

// Per adopted mode (two empty lines, "振動モードの正規化" and its number)
// one line a node: its number, the three normalised translations and its
// mass (4F12.5); a mode listed in `unscaled` (0-based: nothing moved) gets
// no node lines. phi: 3N x c, N = mass.size().
std::vector<std::string> normalisation_log(const std::vector<int>& modes, const std::vector<double>& phi,
                                           const std::vector<double>& mass, const std::vector<int>& unscaled);

// " [φcs(c,s)]-1" with c and s, then row k of Phi_s (c x s) per mode.
std::vector<std::string> sensor_matrix_log(const std::vector<double>& Phi_s, int c, int s);

// "状態方程式の剛性項" and the rows of Kc, "状態方程式の減衰項" and the rows of Cc.
std::vector<std::string> state_terms_log(const std::vector<double>& Kc, const std::vector<double>& Cc, int c);

// The modal control input: "Rmc(m) " with each controller's direction, and
// per mode and component the ends, the projection summed so far and its
// terms; then "B1c(c,m) " and the rows of K_B. ends: i/j node pairs (1 ..
// N), phi 3N x c, R_mc 3 x m.
std::vector<std::string> modal_input_log(const std::vector<double>& phi, int c, int N,
                                         const std::vector<std::pair<int, int>>& ends,
                                         const std::vector<double>& R_mc, const std::vector<double>& K_B);

// The independent active brace's: "Rmc(m) ", the j-end table of each
// controller (its number and j-end count I10, ":", its j-end controllers
// ten a line, I4), then "B1x(c,m) " and the rows of K_B.
std::vector<std::string> independent_input_log(int c, int m, const BraceTables& t, const std::vector<double>& K_B);

// "B1(c,m)" of the virtual-node model and the rows of K_B (E12.4).
std::vector<std::string> virtual_input_log(const std::vector<double>& K_B, int c, int m);

// A matrix row as the log shows it: `index` (I4) and the values in `fmt`.
std::string numbered_row(int index, const std::vector<double>& values, const char* fmt);

}  // namespace mw
