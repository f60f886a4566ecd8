// structure/eigen/eigen_record.h, namespace dyn
// Eigen_d: the control record of one eigenvalue analysis (solver, modes
// wanted, iteration limit and tolerance, start-vector type, member masses).
// Every eigen driver keeps its own instance for the whole process and fills
// it once per run through PRINT_EIGEN_D, after reading deigen and dcalcl;
// the solvers and mode tables only read it. Zero at process start; a run
// leaves its values behind.
#pragma once

#include <cstdint>

namespace dyn {

struct EigenRecord {
    int32_t eigen_method = 0;    // 0 block iteration, 1 Lanczos, 2 dense Jacobi (eigenvalue-only run)
    int32_t NMODE = 0;           // modes wanted (the lowest)
    int32_t n_iteration = 0;     // iteration limit of the iterative solvers
    double epsj = 0.0;           // their tolerance (a single-precision value widened)
    int32_t NTYPE = 0;           // start vectors: 0 pseudo-random, 1 mass and ratios, 2 block units
    int32_t load_memb_mass = 0;  // non-zero: member masses, mass in skyline form
    void reset() { *this = EigenRecord{}; }
};
extern EigenRecord Eigen_d;            // the eigenvalue-only driver's
extern EigenRecord Eigen_d_midcourse;  // the mid-course analysis's

// PRINT_EIGEN_D  Stores the six values into e and echoes them on the log:
// the section " 構造体：Eigen_d: ", the name of the method that will run,
// then NMODE, ITER, EPSJ, NTYPE and load_memb_mass, each value followed by
// its label.
// dense_path  in  true for the eigenvalue-only run, which has the dense
//                 Jacobi path for code 2; the mid-course run has none.
void PRINT_EIGEN_D(EigenRecord& e, const int& NMODE, const int& n_iteration, const double& epsj,
                   const int& NTYPE, const int& eigen_method, const int& load_memb_mass, bool dense_path = true);

// Solver choice of the eigenvalue-only run.
enum EigenMethod : int32_t { METHOD_BLOCK = 0, METHOD_LANCZOS = 1, METHOD_DENSE = 2 };

// Whether a code runs the Lanczos solver: every code but 0 (block
// iteration) and, where the run has it, 2 (dense path).
bool runs_lanczos(int eigen_method, bool dense_path);

// The name of the method a code runs, for the echo.
const char* eigen_method_name(int eigen_method, bool dense_path);

// Iteration vectors of each solver: the block iteration min(2 NMODE, NMODE
// + 8); Lanczos NMODE × factor cut toward zero (factor 8 when 0). nnc =
// nc (nc + 1) / 2.
int block_vectors(int nmode);
int lanczos_vectors(int nmode, double factor);

// Vectors of the damped Krylov solvers. Their real basis holds conjugate
// pairs, so 2 NMODE eigenvalues are wanted: the factor counts vectors per
// wanted eigenvalue, as it does in the real analysis, and ⌊2 NMODE ×
// factor⌋ is taken, at most what the first-order problem holds (2 n, and
// with lumped masses two for each unknown with a mass) but never fewer
// than NMODE × factor (at most 2 n), so that no run is refused that the
// smaller basis allowed; then raised to even. A basis of two vectors an
// eigenvalue is too few for a group of close modes, and restarts do not
// make up for it.
// nmode            in  modes wanted (NMODE).
// factor           in  the deigen factor; 0 means 8.
// n                in  unknowns.
// mass_directions  in  unknowns with a lumped mass, n with a consistent mass.
int damped_krylov_vectors(int nmode, double factor, int n, int mass_directions);
inline int packed_terms(int nc) { return nc * (nc + 1) / 2; }

// The solver settings of the log: for Lanczos the header
// " ランチョス法固有値問題設定定数", for the block iteration its own header and
// the method_type line of NTYPE 0..2; then the pairs n_unknown, n_skyline,
// nroot, nc, nnc, Eigen_d.epsj, Eigen_d.n_iteration. block_heading: the
// block iteration's header of the caller's program (the static program
// words it in its own way).
void log_solver_settings(bool lanczos, const int& n_unknown, const int& n_skyline, const EigenRecord& e,
                         const int& nc, const char* block_heading = " サブスペース法固有値問題設定定数");

}  // namespace dyn
