/*
 * Computes the modes of a model in its current state from tangent matrices that the caller passes
 * in. The settings are read afresh from deigen, K and M are assembled in local arrays, one of two
 * skyline solvers runs, and the modes go to the table routine with the analysis time. Each failure
 * sets output_code and returns before the table is written, so finished changes only at the very
 * end.
 */
#include "dynsolve/core/eigen/midcourse.h"

#include <vector>

#include "structure/control/control_data.h"
#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/eigen/mode_tables.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/skyline/skyline.h"

namespace dyn {

namespace {

constexpr int T_EIGN_KIND = 70;

// Looks the slot up by its kind, so its place in the slot table does not matter. Slots count from
// 1, which leaves 0 free to mean that there is none.
int t_eign_slot()
{
    for (int s = 1; s < RESULT_SLOTS; ++s)
        if (result_slot_spec(s).kind == T_EIGN_KIND) return s;
    return 0;
}

}  // namespace

void MIDCOURSE_EIGEN(const int32_t& /*analysis_code*/, int32_t& finished, int32_t& output_code,
                     const ParameterC& pc, const Array1<NodeData>& Node_data, Vec1<const double> node_masses,
                     const Array1<MemberData>& Member_data, const SkylineLayout& D,
                     const Array1<MemberMatrix>& tangents, Vec1<const double> node_axes,
                     Vec1<const int32_t> opened, Vec1<const int32_t> units, const double& time)
{
    int error = 0, nmode = 0, iterations = 0, method = 0, isolator = 0, ntype = 0, complex = 0;
    double epsj = 0.0, factor = 0.0;
    READ_DEIGEN(error, nmode, iterations, epsj, method, isolator, ntype, complex, factor);
    if (error != 0) {
        output_code = MIDCOURSE_DEIGEN;
        return;
    }
    // Refused before the mid-course record is touched, since both solvers below handle the real
    // problem only.
    if (complex != 0) {
        output_code = MIDCOURSE_COMPLEX;
        return;
    }
    // The record lives outside this function. The code below takes its settings from e and not
    // from the locals, so the record has to be filled before the solver is chosen.
    EigenRecord& e = Eigen_d_midcourse;
    PRINT_EIGEN_D(e, nmode, iterations, epsj, ntype, method, 0, false);
    const int n = pc.n_unknown, nsky = pc.n_skyline;
    // Each solver with its own vector count and settings, whatever code
    // chose it.
    const bool lanczos = runs_lanczos(e.eigen_method, false);
    // factor matters to Lanczos alone; the block iteration derives its vector count from NMODE.
    const int nc = lanczos ? lanczos_vectors(e.NMODE, factor) : block_vectors(e.NMODE);
    log_solver_settings(lanczos, n, nsky, e, nc);
    if (e.NMODE <= 0 || nc < 1) {
        output_code = MIDCOURSE_NO_MODES;
        return;
    }

    // M is given nsky terms but holds a diagonal of n. That is why the solvers get 0 for the
    // consistent flag and Lanczos gets n as its number of mass terms.
    std::vector<double> K(static_cast<std::size_t>(nsky), 0.0), M(static_cast<std::size_t>(nsky), 0.0);
    LUMPED_MASS_MIDCOURSE(M, Node_data, pc.node, node_masses);
    int refused = 0;
    ASSEMBLE_ELEM_VECTORS(K, Member_data, pc.memb, tangents, D, refused);
    // An assembly that was refused ends the run with the solver's code, before an incomplete K can
    // be solved.
    if (refused != 0) {
        output_code = MIDCOURSE_SOLVER;
        return;
    }

    const int nnc = packed_terms(nc);
    std::vector<double> lambda(static_cast<std::size_t>(nc)), vectors(static_cast<std::size_t>(n) * nc);
    int code = 0;
    if (!lanczos) {
        std::vector<double> work(n), ratio(n), AR(nnc), BR(nnc), ritz(static_cast<std::size_t>(nc) * nc);
        std::vector<double> prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
        std::vector<int32_t> first(n);
        BUBUN_KUKAN_ITER(K, M, D, lambda, Mat1<double>(vectors, n, nc), work, ratio, AR, BR,
                         Mat1<double>(ritz, nc, nc), prev, change, n, nsky, e.NMODE, e.epsj, nc, nnc, e.n_iteration,
                         e.NTYPE, code, 0, rpiv, first, fwork, rhs, copy);
    } else {
        LANCZOS_REAL(n, nsky, n, nc, K, M, D, lambda, Mat1<double>(vectors, n, nc), e.NMODE, e.epsj, e.n_iteration,
                     0, e.NTYPE, code);
    }
    if (code != 0) {
        output_code = MIDCOURSE_SOLVER;
        return;
    }

    std::vector<int32_t> table(static_cast<std::size_t>(6) * pc.node);
    PARTICIPATION_TABLE(pc, Node_data, table);
    std::vector<double> omega(static_cast<std::size_t>(nc)), w1(n), w2(n);
    const int slot = t_eign_slot();
    // Slot 0 must not be used as an index into opened or units; without a slot both values passed
    // on are 0.
    const int flag = slot > 0 ? opened(slot) : 0;
    const int unit = slot > 0 ? units(slot) : 0;
    MODE_TABLE_MIDCOURSE(n, pc, e, Node_data, lambda, Mat1<double>(vectors, n, nc), omega, M, D, node_axes, w1, w2,
                         flag, unit, table, time);
    // Set last, so that every earlier return leaves finished as the caller had it.
    finished = 1;
}

}  // namespace dyn
