// consolesolvers/modesolve/mode_table.h, namespace con
// From eigenpairs to what an engineer reads: mode shapes scaled to a largest
// component of 1, circular frequencies and periods, the damping ratio the
// case's damping definition gives each mode, participation factors, the
// mode files "omeg_d" and "mode_d", and the completeness check (the sum over
// the computed modes of β·φ at every node, which tends to the unit
// excitation as modes are added).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/skyline.h"
#include "platform/num/array.h"

namespace con {

// Node sums: per node a 3 x 3 block, row = excited direction, column = the
// component u, v, w; node k's block starts at 9 (k - 1).
inline double& node_sum(std::vector<double>& sums, int node, int direction, int component)
{
    return sums[static_cast<std::size_t>(node - 1) * 9 + (direction - 1) * 3 + (component - 1)];
}

// Participation factors β of a mode, by direction x, y, z (results of the
// last MODE_TABLE_CON / MODE_CHECK_CON call, for the tests and the echo).
struct ModeResult {
    double omega = 0.0, period = 0.0, damping = 0.0;
    double beta[3] = {0.0, 0.0, 0.0};
};

// MODE_TABLE_CON  After the block iteration. mass is the skyline mass with
// table D when eigen.load_memb_mass is not 0, else the diagonal masses.
// vectors (n x NMODE or wider) are scaled in place; omega (NMODE) out;
// node_sums out (9 n_point); w1, w2 work of n. The flags and units select
// the mode_d (slot 7) and omeg_d (slot 8) output; results (NMODE) out.
void MODE_TABLE_CON(const int& pass, const int& n, const ParameterRecord& parameter,
                    const EigenRecord& eigen, const Array1<NodeData>& nodes,
                    const NewmarkRecord& newmark, Vec1<const double> lambda, Mat1<double> vectors,
                    Vec1<double> omega, Vec1<const double> mass, const SkylineLayout& D,
                    const std::vector<double>& local_systems, std::vector<double>& node_sums,
                    Vec1<double> w1, Vec1<double> w2, const int& mode_flag, const int& mode_unit,
                    const int& omeg_flag, const int& omeg_unit, std::vector<ModeResult>* results = nullptr);

// MODE_CHECK_CON  After the full-matrix solution: as MODE_TABLE_CON with the
// diagonal masses, followed by the mass-orthogonality table of all pairs.
void MODE_CHECK_CON(const int& pass, const int& n, const ParameterRecord& parameter,
                    const EigenRecord& eigen, const Array1<NodeData>& nodes,
                    const NewmarkRecord& newmark, Vec1<const double> lambda, Mat1<double> vectors,
                    Vec1<double> omega, Vec1<const double> mass,
                    const std::vector<double>& local_systems, std::vector<double>& node_sums,
                    Vec1<double> w1, Vec1<double> w2, const int& mode_flag, const int& mode_unit,
                    const int& omeg_flag, const int& omeg_unit, std::vector<ModeResult>* results = nullptr);

// SCALE_BY_MASS_CON  K(i, j) = s(i) s(j) K(i, j) with s(i) = 1/sqrt(m(i)).
// flag out: 1 when a mass is 0 or less (K then unchanged), else 0.
void SCALE_BY_MASS_CON(Mat1<double> K, const int& n, Vec1<const double> mass, Vec1<double> s, int& flag);

// BACK_TRANSFORM_MODES_CON  Every eigenvector component i times s(i).
void BACK_TRANSFORM_MODES_CON(Mat1<double> V, const int& n, Vec1<const double> mass, Vec1<double> s,
                              int& flag);

}  // namespace con
