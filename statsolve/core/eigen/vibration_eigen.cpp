// statsolve/core/eigen/vibration_eigen.cpp
#include "statsolve/core/eigen/vibration_eigen.h"

#include <algorithm>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/mode_tables.h"
#include "structure/setup/element_setup.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/control/static_control_readers.h"
#include "statsolve/core/eigen/block_iteration.h"
#include "statsolve/core/eigen/lanczos.h"
#include "statsolve/core/eigen/mode_output.h"
#include "statsolve/core/model/loads_geometry.h"

namespace statsolve {

// Shared at namespace scope. After the settings are printed, the run takes its mode count, method,
// tolerance and pass limit from this record and no longer from the local values it read.
dyn::EigenRecord Eigen_d;

namespace {

constexpr int KIND_MASS = 2;
// Counted from 1, and used for both the opened flags and the unit numbers.
constexpr int T_EIGN_ENTRY = 13;

// Clamps before the cast: a negative size such as -1 would otherwise turn into a huge unsigned
// length, and here it gives an empty vector.
std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The mass file on unit 5 into the nodes; false when it cannot be opened
// or read. Unit 5 is closed on every way out.
bool read_masses(Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter)
{
    int open_error = 0;
    OPEN_KIND_FILE_STATIC(KIND_MASS, INPUT_UNIT, open_error);
    if (open_error != 0) return false;
    int code = 0;
    try {
        GET_MASS_STATIC(code, nodes.view(), parameter);
    } catch (...) {
        (void)recio::try_close(INPUT_UNIT);
        // The close result is discarded above, so the caller receives the original exception and
        // not a second error from closing.
        throw;
    }
    (void)recio::try_close(INPUT_UNIT);
    return code == 0;
}

}  // namespace

// Runs one vibration eigen analysis at a load step: read the settings, read the masses, assemble
// mass and stiffness, solve, then print the mode table. Each stage that fails sets its own kind of
// result and returns, so later stages can rely on the earlier ones. Refused elements and a failed
// solver share VEIGEN_SOLVER.
void VIBRATION_EIGEN_STATIC(const std::int32_t&, std::int32_t& finished, const std::int32_t&, std::int32_t& result,
                            const ParameterRecord& parameter, const ControlRecord&, Array1<dyn::NodeData>& nodes,
                            const Array1<dyn::MemberData>& members, const dyn::SkylineLayout& maxa,
                            const Array1<dyn::MemberMatrix>& member_matrix, Vec1<const double> node_axes,
                            Vec1<const std::int32_t> opened, Vec1<const std::int32_t>,
                            Vec1<const std::int32_t> units, const std::int32_t& step)
{
    result = VEIGEN_OK;
    int err = 0, nmode = 0, iterations = 0, method = 0, unused = 0, method_type = 0, complex = 0;
    double epsj = 0.0, factor = 0.0;
    READ_DEIGEN_STATIC(err, nmode, iterations, epsj, method, unused, method_type, complex, factor);
    if (err != 0) {
        result = VEIGEN_DEIGEN;
        return;
    }
    // Complex runs are turned away here, before the mass file is opened or any node changed.
    if (complex != 0) {
        result = VEIGEN_COMPLEX;
        return;
    }
    const bool dense_path = false;
    dyn::PRINT_EIGEN_D(Eigen_d, nmode, iterations, epsj, method_type, method, Eigen_d.load_memb_mass, dense_path);

    const int n = parameter.n_unknown, nsky = parameter.n_skyline;
    // Two reals per node, filled from the nodes once the mass file is read and consumed by the
    // lumped mass assembly below.
    std::vector<double> node_masses(2 * count(parameter.node), 0.0);
    if (!read_masses(nodes, parameter)) {
        result = VEIGEN_MASS;
        return;
    }
    dyn::COPY_NODE_MASS(nodes, parameter, Vec1<double>(node_masses));

    // Code 1 runs Lanczos with its own vector count; 2, which has no solver
    // of its own here, runs Lanczos with the block iteration's sizes.
    const bool lanczos_sizes = Eigen_d.eigen_method == dyn::METHOD_LANCZOS;
    const bool lanczos = Eigen_d.eigen_method != dyn::METHOD_BLOCK;
    const int nroot = Eigen_d.NMODE;
    const int nc = lanczos_sizes ? dyn::lanczos_vectors(nroot, factor) : dyn::block_vectors(nroot);
    const int nnc = dyn::packed_terms(nc);
    dyn::log_solver_settings(lanczos_sizes, n, nsky, Eigen_d, nc, " サブスぺース法固有値問題設定定数");
    // Tested after the settings are logged, so the log still shows the sizes that were refused,
    // and before storage is sized from nc.
    if (nroot <= 0 || nc < 1) {
        result = VEIGEN_NO_MODES;
        return;
    }

    // M has room for the longer of the two sizes: with nsky = 10 and n = 4 it holds 10 reals. K is
    // rebuilt on every call because the Lanczos solver leaves its factor there; M is passed as
    // const and stays valid for the mode table.
    std::vector<double> K(count(nsky), 0.0), M(count(std::max(nsky, n)), 0.0);
    dyn::LUMPED_MASS_MIDCOURSE(Vec1<double>(M), nodes, parameter.node, Vec1<const double>(node_masses));
    int refused = 0;
    dyn::ASSEMBLE_ELEM_VECTORS(Vec1<double>(K), members, parameter.memb, member_matrix, maxa, refused);
    if (refused != 0) {
        result = VEIGEN_SOLVER;
        return;
    }

    // tt and w serve twice, as work space of the block iteration and later of the mode table,
    // which is possible because the solver has finished with them by then.
    std::vector<double> eigv(count(nc)), eigvec(count(n) * count(nc)), tt(count(n)), w(count(n));
    // A view on eigvec with n rows and nc columns, not a copy, so eigvec must not be resized while
    // the view is in use.
    const Mat1<double> vectors(eigvec, count(n), count(nc));
    const int mass_diagonal = 0;
    int ierr = 0;
    if (lanczos) {
        LANCZOS_REAL_STATIC(n, nsky, nc, Vec1<double>(K), Vec1<const double>(M), maxa, Vec1<double>(eigv), vectors,
                            nroot, Eigen_d.epsj, Eigen_d.n_iteration, mass_diagonal, ierr);
    } else {
        // Allocated only on this branch, since the Lanczos solver creates its own work arrays.
        std::vector<double> AR(count(nnc)), BR(count(nnc)), vec(count(nc) * count(nc)), eig_prev(count(nc));
        std::vector<double> rtolv(count(nc)), rpiv(count(n)), work(count(n)), rhs(count(n)), a_copy(count(nsky));
        std::vector<std::int32_t> top_row(count(n));
        BUBUN_KUKAN_ITER_STATIC(Vec1<double>(K), Vec1<const double>(M), maxa, Vec1<double>(eigv), vectors,
                                Vec1<double>(tt), Vec1<double>(w), Vec1<double>(AR), Vec1<double>(BR),
                                Mat1<double>(vec, count(nc), count(nc)), Vec1<double>(eig_prev), Vec1<double>(rtolv),
                                n, nsky, nroot, Eigen_d.epsj, nc, nnc, Eigen_d.n_iteration, Eigen_d.NTYPE, ierr,
                                mass_diagonal, Vec1<double>(rpiv), Vec1<std::int32_t>(top_row), Vec1<double>(work),
                                Vec1<double>(rhs), Vec1<double>(a_copy));
    }
    if (ierr != 0) {
        result = VEIGEN_SOLVER;
        return;
    }

    // The participation sums take every unknown once, at the first node
    // that carries it: the whole table of six switches per node.
    std::vector<std::int32_t> first_holders(6 * count(parameter.node), 0);
    dyn::PARTICIPATION_TABLE(parameter, nodes, Vec1<std::int32_t>(first_holders));
    std::vector<double> omega(count(nc));
    // Both tables must reach entry 13 before either is indexed. If one has only 12 entries, flag
    // and unit are passed as 0 and the mode table goes to the log alone.
    const bool t_eign = opened.size() >= T_EIGN_ENTRY && units.size() >= T_EIGN_ENTRY;
    MODE_TABLE_STATIC(n, parameter, Eigen_d, nodes, Vec1<const double>(eigv), vectors, Vec1<double>(omega),
                      Vec1<const double>(M), maxa, node_axes, Vec1<double>(tt), Vec1<double>(w),
                      t_eign ? opened(T_EIGN_ENTRY) : 0, t_eign ? units(T_EIGN_ENTRY) : 0,
                      Vec1<const std::int32_t>(first_holders), step);
    // Set only here, after the table is written; an early return leaves the caller's value as it
    // was, and result then tells why.
    finished = 1;
}

}  // namespace statsolve
