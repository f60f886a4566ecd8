// modelwork/control/virtual_node.h, namespace mw
// The virtual-node reduced-order model: n virtual nodes carrying n adopted
// modes. The mode shapes are corrected (Gauss-Newton on the off-diagonal
// entries of Phi Phi^T) until Phi Phi^T is diagonal, so that the mass matrix
// M = (Phi Phi^T)^-1 and the stiffness K = (Phi Lambda^-1 Phi^T)^-1 have
// these modes as their own, with stiffness-proportional damping C = beta K.
#pragma once

#include <string>
#include <vector>

namespace mw {

// MAKE_VIRTUAL_NODE_MODEL
// n        in      number of adopted modes = virtual nodes.
// masses   in/out  n initial equivalent masses, positive; out on success
//                  the diagonal of M, on code 2 the values 1/R(i, i) of the
//                  last pass.
// lambda   in      n eigenvalues omega^2 of the modes, positive.
// beta     in      stiffness-proportional damping coefficient (s).
// phi      in/out  n x n by columns, Phi(i, c) mode c at node i; out the check
//                  Phi^T diag(m) Phi of the shapes normalised with the initial
//                  masses (diagonal 1).
// K, C     out     -M^-1 K and -M^-1 C (n x n), set on success only.
// result   out     0 built; 1 n below 1, a size, mass or eigenvalue not
//                  positive (nothing changed); 2 the shapes did not become
//                  orthogonal within 20 passes; 3 a singular system on the
//                  way (the modes are not independent).
// log      out     appended: the lines of every stage for the active-control
//                  log (the virtual nodes, the shapes as given, normalised
//                  and checked, each pass's system, correction, shapes, R
//                  and count of off-diagonal terms left, then M, K, C, their
//                  checks and the state matrix), ending with
//                  "仮想節点系低次元化モデル構築終了" whatever the result.
void MAKE_VIRTUAL_NODE_MODEL(const int& n, std::vector<double>& masses, const std::vector<double>& lambda,
                             const double& beta, std::vector<double>& phi, std::vector<double>& K,
                             std::vector<double>& C, int& result, std::vector<std::string>& log);

} // namespace mw
