// modelwork/control/reduced_order.h, namespace mw
// The modal reduced-order model of an active control system: the adopted
// modes normalised by the node masses, the state equation's stiffness and
// damping terms, the mass-weighted mode values at the sensors and the
// modal control-input matrix. Matrices are column-major std::vectors;
// a mode-shape matrix phi has 3N rows (X, Y, Z of node k in rows
// 3(k-1) .. 3(k-1)+2, 0-based) and one column per adopted mode.
#pragma once

#include <span>
#include <vector>

namespace mw {

// Scales each column of phi (3N x c) so that sum over nodes of
// mass(k) (X^2 + Y^2 + Z^2) = 1. A column whose sum is 0 (no mass moves) is
// left as read and its 0-based index listed in `unscaled`, for the caller
// to report. status out: 0 done; 1 phi is not 3N x c for N = mass.size().
void normalise_modes(std::vector<double>& phi, int c, std::span<const double> mass,
                     std::vector<int>& unscaled, int& status);

// The state equation's terms in modal coordinates: Kc = -diag(lambda),
// Cc = -diag(C), lambda(i) = omega(i)^2 and C(i) = 2 h(i) omega(i) of the
// adopted modes (c x c each, off-diagonal entries exactly 0).
void state_equation_terms(std::span<const double> lambda, std::span<const double> C,
                          std::vector<double>& Kc, std::vector<double>& Cc);

struct Sensor {
    int node = 0;       // 1 .. N
    int direction = 0;  // 1 X, 2 Y, 3 Z
};

// Phi_s (c x s): Phi_s(k, l) = phi_k(node_l, d_l) x mass(node_l).
// status out: 0 done; 1 a sensor node outside 1..N or a direction outside
// 1..3 (nothing is read out of range; Phi_s is left empty).
std::vector<double> sensor_mode_matrix(std::span<const double> phi, int c,
                                       std::span<const double> mass,
                                       std::span<const Sensor> sensors, int& status);

struct ControllerEnds {
    int i_node = 0, j_node = 0;  // 1 .. N
};

// K_B (c x m): K_B(k, i) = (phi_k(j_i) - phi_k(i_i)) . e_i, the modal
// relative displacement of controller i's ends along its force direction
// e_i (column i of R_mc, 3 x m). status out: 0 done; 1 an end node outside
// 1..N or R_mc not 3 x m (K_B left empty).
std::vector<double> modal_input_matrix(std::span<const double> phi, int c, int nodes,
                                       std::span<const ControllerEnds> controllers,
                                       std::span<const double> R_mc, int& status);

} // namespace mw
