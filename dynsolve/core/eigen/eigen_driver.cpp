/*
 * Solves the undamped eigenvalue problem of a prepared model for mass segment 1 and then segment
 * 2, and writes the mode tables of each. The entry point hands RUN_EIGEN_ANALYSIS a callback that
 * takes the dense path for METHOD_DENSE and the skyline path for any other method. Both paths
 * repeat the same steps per segment: assemble, solve, check the modes, tabulate. The first failure
 * returns its code at once, and as the result files replace the old ones only on EIGEN_OK, tables
 * already written for segment 1 are dropped when segment 2 fails.
 */
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/eigen/eigen_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/eigen/block_iteration.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/eigen/mode_tables.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/imperfections.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"
#include "structure/model/structure_file.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// Called only with a nonzero status. Whatever is not MODE_TABLE_DAMP_MODE comes out as
// EIGEN_NOT_POSITIVE, so a further status of the table routines needs its own case here.
int32_t table_code(int status)
{
    return status == MODE_TABLE_DAMP_MODE ? EIGEN_DAMP_MODE : EIGEN_NOT_POSITIVE;
}

// Both segments on the skyline storage (block iteration or Lanczos).
int32_t skyline_path(EigenModel& m, const EigenRecord& e)
{
    const int n = m.pc.n_unknown, nsky = m.pc.n_skyline;
    const bool lanczos = runs_lanczos(e.eigen_method, true);
    // nc is the number of vectors the solver works with and sizes the arrays below; e.NMODE stays
    // the number of modes asked for.
    const int nc = lanczos ? lanczos_vectors(e.NMODE, m.factor) : block_vectors(e.NMODE);
    const int nnc = packed_terms(nc);
    log_solver_settings(lanczos, n, nsky, e, nc);
    // Tested before the arrays are made, because nc is a length in them, and after the settings
    // are logged, so that the log shows them for a refused run too.
    if (e.NMODE <= 0 || nc < 1) {
        log_list(" エラー：求める固有モードの数（deigen の NMODE）が 0 です。", e.NMODE);
        return EIGEN_NO_MODES;
    }

    // Allocated once for both segments. Nothing of segment 1 stays in K and M, because
    // ASSEMBLE_EIGEN_SKYLINES clears them first.
    std::vector<double> K(nsky), M(nsky), work(n), ratio(n), rhs(n), lambda(nc), vectors(static_cast<std::size_t>(n) * nc);
    std::vector<double> AR(nnc), BR(nnc), omega(nnc), ritz(static_cast<std::size_t>(nc) * nc), prev(nc), change(nc);
    std::vector<double> rpiv(n), fwork(n), copy(nsky);
    std::vector<int32_t> first(n);
    // A rigid floor asks for the skyline form of M even when load_mass is 0: its eccentric terms
    // couple different unknowns, which a diagonal cannot hold.
    const int consistent = m.load_mass != 0 || m.pc.rigid_floor_flag != 0 ? 1 : 0;
    // M has room for nsky terms either way; this is how many of them count. With n = 3 and nsky =
    // 5 it is 3 for a diagonal M and 5 for a skyline.
    const int mass_terms = consistent != 0 ? nsky : n;
    for (int s = 1; s <= 2; ++s) {
        if (const int32_t code = ASSEMBLE_EIGEN_SKYLINES(m, s, K, M, consistent); code != EIGEN_OK) return code;

        int code = 0;
        if (!lanczos) {
            BUBUN_KUKAN_ITER(K, M, m.layout(), lambda, Mat1<double>(vectors, n, nc), work, ratio, AR, BR,
                             Mat1<double>(ritz, nc, nc), prev, change, n, nsky, e.NMODE, e.epsj, nc, nnc,
                             e.n_iteration, e.NTYPE, code, consistent, rpiv, first, fwork, rhs, copy);
        } else {
            LANCZOS_REAL(n, nsky, mass_terms, nc, K, M, m.layout(), lambda, Mat1<double>(vectors, n, nc), e.NMODE, e.epsj,
                         e.n_iteration, consistent, e.NTYPE, code);
        }
        if (code != 0) {
            log_solver_error_lines();
            return EIGEN_SOLVER;
        }
        // Only the modes asked for are checked, and min keeps the check within the nc vectors that
        // exist.
        if (!finite_modes(lambda, vectors, std::min(e.NMODE, nc), n)) return EIGEN_SOLVER;
        int status = 0;
        MODE_TABLE_REAL(s, n, m.pc, e, m.nodes, m.newmark, lambda, Mat1<double>(vectors, n, nc), omega, M, m.layout(),
                        m.node_axes, m.check_sums, work, ratio, m.slots.opened(SLOT_MODE_D), m.slots.unit(SLOT_MODE_D),
                        m.slots.opened(SLOT_OMEG_D), m.slots.unit(SLOT_OMEG_D), m.table, status);
        if (status != 0) return table_code(status);
    }
    return EIGEN_OK;
}

// Both segments as dense standard problems of the mass-scaled stiffness.
int32_t dense_path(EigenModel& m, const EigenRecord& e)
{
    const int n = m.pc.n_unknown;
    log_list("n_unknown:", n);
    log_list("Eigen_d.epsj", e.epsj);
    log_list("Eigen_d.n_iteration", e.n_iteration);
    const std::size_t nn = static_cast<std::size_t>(n) * n;
    std::vector<double> C(nn), lambda(n), V(nn), mass(n), omega(n), w1(n), w2(n), w3(n), w4(n);
    for (int s = 1; s <= 2; ++s) {
        // The scaling below works in C itself, so the stiffness has to be built again for the
        // masses of the second segment.
        CLEAR_VEC(C, static_cast<int>(nn));
        CLEAR_VEC(mass, n);
        ASSEMBLE_DENSE_STIFFNESS(Mat1<double>(C, n, n), n, m.members, m.pc.memb, m.stiffness);
        ADD_NODE_MASS_VECTOR(s, mass, m.nodes, m.pc.node, m.node_masses);
        int flag = 0;
        // Dividing entry (i, j) by the root of mass i times mass j gives a standard symmetric
        // problem with the same eigenvalues: a stiffness of 200 on a mass of 4 becomes 50. A zero
        // mass cannot be divided by, hence the refusal.
        MASS_SCALE_MATRIX(Mat1<double>(C, n, n), n, mass, w1, flag);
        if (flag == 1) {
            log_list(" err: 節点にゼロ質量があった。");
            return EIGEN_ZERO_MASS;
        }
        int converged = 0;
        JACOBI_DENSE_EIGEN(Mat1<double>(C, n, n), n, lambda, Mat1<double>(V, n, n), w1, w2, w3, w4, converged);
        if (converged == 0) return EIGEN_JACOBI;
        // Turns the eigenvectors of the scaled matrix back into mode shapes. flag is not read
        // again, as the same masses have just passed the zero test.
        MASS_SCALE_VECTORS(Mat1<double>(V, n, n), n, mass, w1, flag);
        if (!finite_modes(lambda, V, n, n)) return EIGEN_SOLVER;
        int status = 0;
        MODE_TABLE_DENSE(s, n, m.pc, e, m.nodes, m.newmark, lambda, Mat1<double>(V, n, n), omega, mass, m.node_axes,
                         m.check_sums, w3, w4, m.slots.opened(SLOT_MODE_D), m.slots.unit(SLOT_MODE_D),
                         m.slots.opened(SLOT_OMEG_D), m.slots.unit(SLOT_OMEG_D), status);
        if (status != 0) return table_code(status);
    }
    return EIGEN_OK;
}

}  // namespace

void SUBMAIN_DYNAMIC_EIGEN(int32_t& analysis_code, int32_t& finished, int32_t& /*mode*/, int32_t& result)
{
    const int complex_flag = 0;
    RUN_EIGEN_ANALYSIS(analysis_code, finished, result, complex_flag, [](EigenModel& m, const EigenRecord& e) {
        return e.eigen_method == METHOD_DENSE ? dense_path(m, e) : skyline_path(m, e);
    });
}

}  // namespace dyn
