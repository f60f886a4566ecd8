/*
 * Holds the two process-wide eigenvalue control records, fills and echoes one per run, and derives
 * which solver a method code means and how many iteration vectors it gets. The echoed method name
 * rests on runs_lanczos, so a change to that test changes the log too.
 */
#include "structure/eigen/eigen_record.h"

#include <algorithm>

#include "structure/casefiles/message_log.h"

namespace dyn {

EigenRecord Eigen_d;
EigenRecord Eigen_d_midcourse;

bool runs_lanczos(int eigen_method, bool dense_path)
{
    // Code 2 without the dense path gives true, and so does an unlisted code such as 7.
    return eigen_method != METHOD_BLOCK && !(dense_path && eigen_method == METHOD_DENSE);
}

const char* eigen_method_name(int eigen_method, bool dense_path)
{
    if (eigen_method == METHOD_BLOCK) return " Subspace iteration method ";
    // Block iteration has already returned, so false here can only mean code 2 with the dense
    // path.
    return runs_lanczos(eigen_method, dense_path) ? " Lanczos method " : " Jacobi method ";
}

void PRINT_EIGEN_D(EigenRecord& e, const int& NMODE, const int& n_iteration, const double& epsj,
                   const int& NTYPE, const int& eigen_method, const int& load_memb_mass, bool dense_path)
{
    e.NMODE = NMODE;
    e.n_iteration = n_iteration;
    e.epsj = epsj;
    e.NTYPE = NTYPE;
    e.eigen_method = eigen_method;
    e.load_memb_mass = load_memb_mass;
    log_section(" 構造体：Eigen_d: ");
    log_list(eigen_method_name(eigen_method, dense_path));
    log_echo(NMODE, "   =  NMODE");
    log_echo(n_iteration, "   =  ITER");
    log_echo(epsj, "   =  EPSJ");
    log_echo(NTYPE, "   =  NTYPE");
    log_echo(load_memb_mass, "  =  load_memb_mass");
}

// The two bounds meet at 8 modes: 5 modes give 10 vectors, 8 give 16 and 20 give 28.
int block_vectors(int nmode) { return nmode * 2 < nmode + 8 ? nmode * 2 : nmode + 8; }

int lanczos_vectors(int nmode, double factor)
{
    const double f = factor == 0.0 ? 8.0 : factor;
    // The cast truncates: 5 modes at factor 2.5 give 12.5, hence 12.
    return static_cast<int>(nmode * f);
}

int damped_krylov_vectors(int nmode, double factor, int n, int mass_directions)
{
    const int order = 2 * n, held = std::min(order, 2 * mass_directions);
    const int least = std::min(lanczos_vectors(nmode, factor), order);
    // For nmode 10, factor 0, n 100 and 30 mass directions, held is 60 and least 80: the 160
    // wanted drop to 60, then rise to 80.
    int nc = std::max(std::min(lanczos_vectors(2 * nmode, factor), held), least);
    // order is even and nc never exceeds it, so raising an odd nc stays within 2 n.
    if (nc % 2 != 0) ++nc;
    return nc;
}

void log_solver_settings(bool lanczos, const int& n_unknown, const int& n_skyline, const EigenRecord& e,
                         const int& nc, const char* block_heading)
{
    log_section(lanczos ? " ランチョス法固有値問題設定定数" : block_heading);
    log_list("n_unknown:", n_unknown);
    log_list("n_skyline:", n_skyline);
    log_list("nroot:", e.NMODE);
    log_list("nc:", nc);
    log_list("nnc:", packed_terms(nc));
    if (!lanczos) {
        switch (e.NTYPE) {
        case 0: log_list("method_type : Jennings"); break;
        case 1: log_list("method_type : Bathe"); break;
        case 2: log_list("method_type : 山本"); break;
        default: break;
        }
    }
    log_list("Eigen_d.epsj", e.epsj);
    log_list("Eigen_d.n_iteration", e.n_iteration);
}

}  // namespace dyn
