#include "dynsolve/core/eigen/complex_driver.h"

#include <algorithm>
#include <vector>

#include "structure/eigen/arnoldi_comp.h"
#include "structure/eigen/complex_listings.h"
#include "structure/eigen/complex_mode_tables.h"
#include "structure/eigen/damped_state_dense.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "structure/eigen/lanczos2_comp.h"
#include "structure/eigen/qz_projection.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

constexpr int SEGMENT = 2;   // every mass and damping value of the complex run is segment 2's
constexpr double QZ_TOLERANCE = static_cast<double>(1.0e-12f);

// The modes wanted must exist: a problem of N unknowns has N damped modes
// (pairs or overdamped ones) to list.
int32_t check_mode_count(const EigenModel& m, const EigenRecord& e)
{
    if (e.NMODE <= m.pc.n_unknown) return EIGEN_OK;
    log_format("(A,I8,A,I8)", " エラー：求めるモード数", e.NMODE, " が未知数の数を越えている。未知数：",
               m.pc.n_unknown);
    return COMP_TOO_MANY_MODES;
}

// The whole first-order pair of order 2N solved by QZ, with the residual,
// unpacking and orthogonality listings; the first NMODE modes to C_Eign.
int32_t dense_method(EigenModel& m, const EigenRecord& e)
{
    const int N = m.pc.n_unknown, L = 2 * N;
    log_list("n_unknown:", N);
    log_list("Eigen_d.epsj", e.epsj);
    log_list("Eigen_d.n_iteration", e.n_iteration);
    if (const int32_t code = check_mode_count(m, e); code != EIGEN_OK) return code;

    const std::size_t LL = static_cast<std::size_t>(L) * L;
    std::vector<double> A(LL, 0.0), B(LL, 0.0);
    const Mat1<double> Am(A, L, L), Bm(B, L, L);
    DAMPED_STIFFNESS_DENSE(SEGMENT, Am, Bm, L, m.members, m.pc.memb, m.stiffness, m.newmark);
    DAMPED_MASS_DENSE(SEGMENT, L, N, Am, Bm, m.nodes, m.pc.node, m.node_masses, m.newmark);
    // An unknown without mass leaves a zero row in both matrices: the pair
    // is singular and every λ it gives is arbitrary.
    for (int f = 1; f <= N; ++f) {
        if (Am(N + f, N + f) != 0.0) continue;
        log_list(" err: 節点にゼロ質量があった。");
        log_format("(A,I8)", " エラー：質量のない未知数があり、減衰固有値を定められない。未知数：", f);
        return EIGEN_ZERO_MASS;
    }
    const std::vector<double> A0 = A, B0 = B;

    std::vector<double> Z(LL), wr(L), wi(L), beta(L);
    std::vector<int> index(L);
    int ierr = 0;
    const int print_switch = 1;
    COMPLEX_PROJECTION(L, L, Am, Bm, Mat1<double>(Z, L, L), wr, wi, beta, ierr, QZ_TOLERANCE, print_switch, index);
    if (ierr != 0) {
        log_format("(A,I8)", " エラー：QZ法の反復が収束しなかった。固有値番号：", ierr);
        return COMP_QZ_FAILED;
    }
    const Mat1<const double> A0m(A0, L, L), B0m(B0, L, L);
    const int generalized = 1;
    COMPLEX_RESIDUAL_CHECK(L, L, generalized, A0m, B0m, Mat1<const double>(Z, L, L), wr, wi);

    std::vector<double> R(LL, 0.0), I(LL, 0.0), wr_sel(L, 0.0), wi_sel(L, 0.0), ddR(L, 0.0), ddI(L, 0.0);
    int selected = 0;
    UNPACK_COMPLEX_EIGENVECTORS(L, N, L, wr, wi, Mat1<const double>(Z, L, L), Mat1<double>(R, L, L),
                                Mat1<double>(I, L, L), wr_sel, wi_sel, selected);
    CAL_CHOKKOU(L, L, N, B0m, ddR, ddI, Mat1<const double>(R, L, L), Mat1<const double>(I, L, L));

    // The mode table reads mode j from columns 2j − 1 (real part) and 2j
    // (imaginary part).
    std::vector<double> pairs(LL, 0.0);
    const Mat1<double> P(pairs, L, L);
    for (int j = 1; j <= std::min(selected, N); ++j)
        for (int r = 1; r <= L; ++r) {
            P(r, 2 * j - 1) = R[static_cast<std::size_t>(j - 1) * L + r - 1];
            P(r, 2 * j) = I[static_cast<std::size_t>(j - 1) * L + r - 1];
        }
    MODE_TABLE_COMPLEX_PAIRS(L, m.pc, e, m.nodes, wr_sel, wi_sel, P, ddR, ddI, m.slots.opened(SLOT_C_EIGN),
                             m.slots.unit(SLOT_C_EIGN));
    return EIGEN_OK;
}

// Unknowns that carry a mass: with lumped masses the node masses alone,
// those the solvers' mass check counts; a consistent mass reaches them all.
int mass_directions(const EigenModel& m, int consistent)
{
    const int N = m.pc.n_unknown;
    if (consistent != 0) return N;
    std::vector<double> M(static_cast<std::size_t>(N), 0.0);
    int refused = 0;
    ASSEMBLE_NODE_MASS_EIGEN(SEGMENT, M, m.nodes, m.pc.node, m.node_masses, m.layout(), consistent, refused);
    return static_cast<int>(std::count_if(M.begin(), M.end(), [](double v) { return v > 0.0; }));
}

// The lowest NMODE damped modes by Arnoldi or two-sided Lanczos on the
// skyline matrices.
int32_t krylov_method(EigenModel& m, const EigenRecord& e)
{
    const int N = m.pc.n_unknown, S = m.pc.n_skyline;
    const int consistent = m.load_mass != 0 || m.pc.rigid_floor_flag != 0 ? 1 : 0;
    const int nc = damped_krylov_vectors(e.NMODE, m.factor, N, mass_directions(m, consistent));
    log_format("(/,/,A)", "　複素固有値問題設定定数");
    log_list("部材数：", m.pc.memb);
    log_list("節点数：", m.pc.node);
    log_list("n_unknown:", N);
    log_list("n_skyline:", S);
    log_list("nroot:", e.NMODE);
    log_list("nc:", nc);
    if (e.eigen_method == 0) log_list("アーノルディ法");
    log_list("Eigen_d.epsj", e.epsj);
    log_list("Eigen_d.n_iteration", e.n_iteration);
    if (e.eigen_method == 1) {
        log_list("双ランチョス法");
        log_list("Eigen_d.epsj", e.epsj);
        log_list("Eigen_d.n_iteration", e.n_iteration);
    }
    if (e.NMODE == 0) return EIGEN_NO_MODES;
    if (const int32_t code = check_mode_count(m, e); code != EIGEN_OK) return code;

    const int mass_length = consistent != 0 ? S : N;
    std::vector<double> K(S), M(S), C(S, 0.0);
    if (const int32_t code = ASSEMBLE_EIGEN_SKYLINES(m, SEGMENT, K, M, consistent); code != EIGEN_OK) return code;
    // C = the coupled dampers' own matrices + alf2_1 M + alf2_2 K, where a
    // damper member carries no stiffness-proportional share: the damping
    // the time history steps with. A lumped M adds to the diagonal terms.
    if (m.pc.n_coupled_damp != 0) ASSEMBLE_COUPLED_DAMPING_1(C, m.members, m.pc.memb, m.damper_matrix, m.layout());
    ADD_STIFFNESS_DAMPING(K, C, S, m.newmark, m.pc.n_coupled_damp, m.members, m.pc.memb, m.stiffness, m.layout());
    ADD_MASS_DAMPING(consistent, M, C, m.pc, S, m.newmark, m.layout());

    std::vector<double> wr(nc), wi(nc), Z(static_cast<std::size_t>(N) * nc), ddR(nc), ddI(nc);
    std::vector<int> columns(nc);
    int ierr = 0;
    const int nmode2 = 2 * e.NMODE;
    if (e.eigen_method == 1) {
        TWO_SIDED_LANCZOS_COMP(N, S, mass_length, nc, K, M, C, m.layout(), wr, wi, Mat1<double>(Z, N, nc), nmode2,
                               e.epsj, e.n_iteration, consistent, ierr, columns, ddR, ddI);
    } else {
        ARNOLDI_COMP(N, S, mass_length, nc, K, M, C, m.layout(), wr, wi, Mat1<double>(Z, N, nc), nmode2, e.epsj,
                     e.n_iteration, consistent, ierr, columns, ddR, ddI);
    }
    if (ierr != 0) {
        log_format("(A,I4)", " エラー", ierr);   // once, after the solver's own lines
        return EIGEN_SOLVER;
    }
    std::vector<int32_t> column_list(columns.begin(), columns.end());
    MODE_TABLE_COMPLEX(N, m.pc, e, m.nodes, wr, wi, Mat1<const double>(Z, N, nc), ddR, ddI, column_list,
                       m.slots.opened(SLOT_C_EIGN), m.slots.unit(SLOT_C_EIGN));
    return EIGEN_OK;
}

}  // namespace

void SUBMAIN_DYNAMIC_COMP(int32_t& analysis_code, int32_t& finished, int32_t& /*mode*/, int32_t& result)
{
    const int complex_flag = 1;
    RUN_EIGEN_ANALYSIS(analysis_code, finished, result, complex_flag, [](EigenModel& m, const EigenRecord& e) {
        return e.eigen_method == METHOD_DENSE ? dense_method(m, e) : krylov_method(m, e);
    });
}

}  // namespace dyn
