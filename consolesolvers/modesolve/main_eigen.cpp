/*
 * Runs an eigenvalue analysis from the hand-off file to the mode output. run() reads the control
 * data into the global records, then loads structure and masses into one EigenModel, which the
 * solver branches share. The arrays depend on each other's sizes, so the order is fixed:
 * parameters, structure, masses, geometry, skyline, member matrices, result units, solver. Each
 * branch goes through two passes of assembly, solution and mode output. A step that fails returns
 * its stop code at once, and the steps after it do not run.
 */
#include "consolesolvers/modesolve/main_eigen.h"

#include <algorithm>
#include <vector>

#include "casehub/eigen_modes.h"
#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/output_codes.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/run.h"
#include "consolesolvers/common/setup.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/common/structure.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/modesolve/eigen_assembly.h"
#include "consolesolvers/modesolve/full_jacobi.h"
#include "consolesolvers/modesolve/mode_count.h"
#include "consolesolvers/modesolve/mode_table.h"
#include "platform/sys/sys.h"

namespace con {

namespace {

// The arrays of one run, filled by run() in stages and then handed to a solver branch by
// reference. layout() is built from D and order, so it means something only after size_skyline has
// set both.
struct EigenModel {
    Array1<NodeData> nodes;
    Array1<ElementData> elements;
    Array1<MemberData> members;
    std::vector<double> node_masses;    // 2 x n_point
    std::vector<double> node_sums;      // 9 x n_point
    std::vector<double> member_mass;    // 144 x n_member
    std::vector<double> axes;           // 9 x n_member
    std::vector<double> end_axes;       // 18 x n_member
    // Set once, before the first pass, and already turned to global axes. Both passes assemble
    // from it again, so a branch must leave it as it is.
    std::vector<double> stiffness;      // 144 x n_member
    std::vector<double> local_systems;  // 9 x n_local_coord
    std::vector<int32_t> D;   // in the kernel's order
    SkylineOrder order;       // the kernel's order of the unknowns, set with D
    std::vector<double> K, mass, inv, work;
    std::vector<int32_t> mtop;
    // The layout of K and of a skyline mass.
    SkylineLayout layout() const { return SkylineLayout(D, order); }
};

// Damping modes must be computed modes: the coefficients come from their
// frequencies.
int check_damping_modes(int modes)
{
    const NewmarkRecord& p = Newmark_P;
    // Types 1 to 3 take their coefficients from n_damp_1, and type 3 from n_damp_2 as well. With 5
    // modes and n_damp_2 = 6, type 3 is refused but type 1 goes on, because its second number is
    // not used.
    const bool first = p.n_damp_type >= 1 && p.n_damp_type <= 3;
    const bool second = p.n_damp_type == 3;
    if ((first && (p.n_damp_1 < 1 || p.n_damp_1 > modes)) || (second && (p.n_damp_2 < 1 || p.n_damp_2 > modes))) {
        log("(A,2I6,A,I6)", " err: 減衰の基準モード番号が計算モード数を超えている。", p.n_damp_1, p.n_damp_2,
            "  NMODE:", modes);
        return error_stop(MODE_DAMP);
    }
    return CODE_OK;
}

// Solves with the skyline matrices and a block of nc iteration vectors. Counts that cannot work
// are refused before the work arrays are reserved. Each pass then assembles stiffness and mass,
// iterates, and gives the eigenpairs to MODE_TABLE_CON.
int block_iteration_branch(EigenModel& m)
{
    const int n = Parameter.n_unknown;
    const int ns = Parameter.n_skyline;
    const int nroot = Eigen_d.NMODE;
    // In 64 bits, so that a mode count far beyond the model (read from the
    // file) is refused below instead of overflowing here. A small model has
    // fewer unknowns than the block wants: the block is all of them then,
    // which still holds every mode asked for.
    const long long nc_wide = casehub::block_vector_count(nroot, n);
    // Values outside the 32-bit range stop at its ends instead of wrapping. A count of 3000000000
    // becomes 2147483647, which the test nc > n can still refuse; wrapped, it would be negative
    // and slip through.
    const auto to_int = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    const int nc = to_int(nc_wide);
    // Length of one triangle of a symmetric nc x nc matrix with its diagonal: nc = 8 gives 8 * 9 /
    // 2 = 36. The product is formed in 64 bits before it is narrowed.
    const int nnc = to_int(nc_wide * (nc_wide + 1) / 2);
    log("*", "n_unknown:", n);
    log("*", "n_skyline:", ns);
    log("*", "nroot:", nroot);
    log("*", "nc:", nc);
    log("*", "nnc:", nnc);
    log("*", "method_type", Eigen_d.method_type);
    log("*", "Eigen_d.epsj", Eigen_d.epsj);
    log("*", "Eigen_d.n_iteration", Eigen_d.n_iteration);
    // The counts are in the log by now, so a run refused here or just below still shows the
    // numbers that led to it.
    if (nroot <= 0) return error_stop(CODE_MODE_COUNT);
    if (nc > n) {
        log("(A,I6,A,I6)", " err: 反復ベクトル数", nc, " が未知数を超えている:", n);
        return error_stop(CODE_MODE_COUNT);
    }
    // MODE_TABLE_CON looks up the frequencies of these modes, and a number outside the computed
    // modes would give it a frequency of 0. Stopping here also saves the solution.
    if (const int stopped = check_damping_modes(nroot); stopped != CODE_OK) return stopped;

    const std::size_t un = static_cast<std::size_t>(n), unc = static_cast<std::size_t>(nc);
    std::vector<double> lambda(unc), R(un * unc), X(un * unc), t(un), r(un), b(un), AR(static_cast<std::size_t>(nnc)),
        BR(static_cast<std::size_t>(nnc)), Q(unc * unc), Dv(unc), rho(unc), rw(unc), omega(unc);
    Mat1<const double> node_masses(m.node_masses.data(), 2, static_cast<std::size_t>(Parameter.n_point));
    const int lm = Eigen_d.load_memb_mass;
    // The pass number goes to the mass routines and to MODE_TABLE_CON, where pass 1 takes the
    // damping ratios bet1 and pass 2 takes bet2. K and mass start from zero each time, so nothing
    // of pass 1 remains in pass 2.
    for (int pass = 1; pass <= 2; ++pass) {
        ZERO_ARRAY_CON(m.K, static_cast<std::size_t>(ns));
        ZERO_ARRAY_CON(m.mass, static_cast<std::size_t>(ns));
        ADD_NODE_MASS_CON(pass, m.mass, m.nodes, Parameter.n_point, node_masses, m.layout(), lm);
        // A member's mass couples the unknowns of its two ends, so the mass then needs the skyline
        // layout and not just a diagonal. The first two calls work on member_mass before the third
        // puts it into m.mass, so their order matters.
        if (lm != 0) {
            MEMBER_MASS_CON(pass, m.elements, m.members, Parameter, m.member_mass, lm);
            MEMBER_MASS_MATRICES_CON(pass, m.elements, m.members, Parameter.n_member, m.member_mass, m.end_axes, lm);
            ASSEMBLE_MEMBER_MASS_SKYLINE_CON(pass, m.mass, m.members, Parameter.n_member, m.member_mass, m.layout(),
                                             m.elements);
        }
        ASSEMBLE_MEMBER_STIFFNESS_CON(m.K, m.members, Parameter.n_member, m.stiffness, m.layout());
        // m.mass is long enough for either form, and this says how much of it counts. With n = 100
        // and ns = 900 it is 100 for diagonal masses and 900 for a skyline mass.
        const int mass_length = lm != 0 ? ns : n;
        int status = 0, unit = 0;
        BLOCK_ITERATION_CON(m.K, Vec1<const double>(m.mass.data(), static_cast<std::size_t>(mass_length)), m.layout(),
                            lambda, Mat1<double>(R, un, unc), t, r, AR, BR, Mat1<double>(Q, unc, unc), Dv, rho,
                            rw, n, ns, mass_length, nroot, Eigen_d.epsj, nc, nnc, Eigen_d.n_iteration,
                            Eigen_d.method_type, status, lm, unit, m.inv, m.mtop, m.work, b, Mat1<double>(X, un, unc));
        // Done before status is looked at, so that the scratch file is also dropped on the paths
        // that stop below.
        recio::try_close(SCRATCH_UNIT, recio::Dispose::Delete);
        if (status != 0 && lm == 0) {
            // Too few unknowns with a mass for the block: the user is told
            // the counts and the mode count the model can give.
            const int with_mass = static_cast<int>(
                std::count_if(m.mass.begin(), m.mass.begin() + n, [](double v) { return v > 0.0; }));
            // Counting positive entries works only because lm is 0 here, which makes the first n
            // values the diagonal masses. If nc = 8 and 6 unknowns have a mass, the user gets the
            // reason in words; with 8 or more the plain solver error follows.
            if (with_mass < nc)
                return stop_with_reason(CODE_EIGEN_SOLVER,
                                        mode_count_reason(nroot, nc, with_mass, casehub::modes_the_masses_allow(with_mass, n),
                                                          sys::japanese_environment()));
        }
        if (status != 0) return error_stop(CODE_EIGEN_SOLVER);
        const auto& ru = result_units;
        // Indices 6 and 7 count from 0 and stand for result slots 7 (mode_d) and 8 (omeg_d).
        MODE_TABLE_CON(pass, n, Parameter, Eigen_d, m.nodes, Newmark_P, lambda, Mat1<double>(R, un, unc), omega,
                       Vec1<const double>(m.mass.data(), static_cast<std::size_t>(mass_length)), m.layout(),
                       m.local_systems, m.node_sums, t, r, ru.open[6], ru.unit[6], ru.open[7], ru.unit[7]);
    }
    return CODE_OK;
}

// Solves with full n x n matrices. The mass is brought into the stiffness by SCALE_BY_MASS_CON, a
// Jacobi solution follows, and BACK_TRANSFORM_MODES_CON turns the vectors back into mode shapes.
// This works with nodal masses on the diagonal and needs a positive mass at each unknown.
int full_matrix_branch(EigenModel& m)
{
    const int n = Parameter.n_unknown;
    log("*", "n_unknown:", n);
    log("*", "Eigen_d.epsj", Eigen_d.epsj);
    log("*", "Eigen_d.n_iteration", Eigen_d.n_iteration);
    if (Eigen_d.NMODE < 1 || Eigen_d.NMODE > n) {
        log("(A,I6,A,I6)", " err: NMODE", Eigen_d.NMODE, " が未知数を超えている:", n);
        return error_stop(CODE_MODE_COUNT);
    }
    if (const int stopped = check_damping_modes(Eigen_d.NMODE); stopped != CODE_OK) return stopped;
    const std::size_t un = static_cast<std::size_t>(n);
    // F and V grow with the square of n: 1000 unknowns take 8 MB for each of the two. The product
    // is formed in std::size_t, since an int would overflow above 46340 unknowns.
    std::vector<double> F(un * un), d(un), V(un * un), v1(un), v2(un), v3(un), v4(un), v5(un);
    Mat1<const double> node_masses(m.node_masses.data(), 2, static_cast<std::size_t>(Parameter.n_point));
    for (int pass = 1; pass <= 2; ++pass) {
        // SCALE_BY_MASS_CON changes F in place with the masses of this pass, so the stiffness has
        // to be assembled anew for the next one.
        ZERO_ARRAY_CON(F, un * un);
        ZERO_ARRAY_CON(m.mass, un);
        Vec1<double> diag(m.mass.data(), un);
        ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double>(F, un, un), n, m.members, Parameter.n_member, m.stiffness);
        ADD_NODE_MASS_DIAGONAL_CON(pass, diag, m.nodes, Parameter.n_point, node_masses);
        int flag = 0;
        SCALE_BY_MASS_CON(Mat1<double>(F, un, un), n, diag, m.work, flag);
        if (flag != 0) {
            log("*", " err: 節点にゼロ質量があった。");
            return error_stop(CODE_ZERO_NODE_MASS);
        }
        FULL_JACOBI_CON(Mat1<double>(F, un, un), n, d, Mat1<double>(V, un, un), v2, v3, v4, v5);
        // Written as a negated test so that a NaN stops the run too; d[0] <= 0.0 would let it
        // through. A first eigenvalue of 0 or less gives no usable frequency or period.
        if (!(d[0] > 0.0)) {
            log_blank(3);
            log_text(" 剛性行列の分解エラー ");
            return error_stop(CODE_EIGEN_SOLVER);
        }
        // flag needs no test here: diag is the same as when SCALE_BY_MASS_CON accepted it, and the
        // same check on the same masses passes again.
        BACK_TRANSFORM_MODES_CON(Mat1<double>(V, un, un), n, diag, m.work, flag);
        const auto& ru = result_units;
        MODE_CHECK_CON(pass, n, Parameter, Eigen_d, m.nodes, Newmark_P, d, Mat1<double>(V, un, un), v1, diag,
                       m.local_systems, m.node_sums, v4, v5, ru.open[6], ru.unit[6], ru.open[7], ru.unit[7]);
    }
    return CODE_OK;
}

int run()
{
    // The control records are globals, so values of an earlier run in the same process would
    // otherwise carry over.
    reset_globals();

    std::string path;
    int code = 0, status = 0;
    READ_HANDOFF_FILE_CON(path, code, status);
    if (status != 0) return error_stop(MODE_HANDOFF);
    if (code != 6 && code != 14) {
        log("(A,I6)", " Modesolve: 固有値解析の解析種別ではない:", code);
        return error_stop(CODE_ANALYSIS_TYPE, true);
    }

    if (const int stopped = read_case_control(path, MODE_CASE_CONTROL, false); stopped != CODE_OK) return stopped;

    int error = 0, fail = 0;
    int NINDIT = 0, JIKUZERO = 0;
    double GINDIS = 0.0, t1 = 0.0, G_JIKUZERO_ALPH = 0.0;
    std::vector<double> curve_time(30), curve_value(30);
    std::vector<int> curve_type(30);
    std::array<int, 3> load_s{};
    READ_DCONTL_CON(fail, NINDIT, GINDIS, t1, Mat1<double>(curve_time, 10, 3), Mat1<double>(curve_value, 10, 3),
                    Mat1<int>(curve_type, 10, 3), load_s, JIKUZERO, G_JIKUZERO_ALPH);
    // A failure in the first three control files is noted and reading goes on; a later one
    // replaces the code. If dcontl and damp both fail, the run stops with MODE_DAMP. A failing
    // deigen stops at once with its own code.
    if (fail) error = MODE_DCONTL;
    int steps = 0, method = 0, iroop = 0, load_memb_mass = 0, IT_ANALYS = 0;
    double t2 = 0.0, dt = 0.005, beta = 0.0, gumma = 0.0, eps_v = 0.0;
    std::array<int, 3> load_d{};
    std::array<double, 3> amp{};
    READ_DCALCL_CON(fail, steps, t2, dt, load_d, method, beta, gumma, amp, iroop, eps_v, load_memb_mass, IT_ANALYS);
    if (fail) error = MODE_DCALCL;
    int mode_files = 0, damp_type = 0, damp_1 = 1, damp_2 = 2, ratio_count = 0;
    std::array<double, 5> set1{}, set2{};
    READ_DAMP_CON(fail, mode_files, damp_type, damp_1, damp_2, ratio_count, set1, set2);
    if (fail) error = MODE_DAMP;
    int NMODE = 0, n_iteration = 0, eigen_solver = 0;
    double epsj = 0.0;
    READ_DEIGEN_CON(fail, NMODE, n_iteration, epsj, eigen_solver);
    if (fail) return error_stop(MODE_DEIGEN);
    if (error != 0) return error_stop(error);

    const int zero = 0;
    const double none = 0.0;
    const int one = 1;
    SET_CONTROL_CON(Control, code, NINDIT, GINDIS, one, none, none, zero, zero, IT_ANALYS, JIKUZERO, G_JIKUZERO_ALPH);
    SET_NEWMARK_P_CON(Newmark_P, t1, t2, set1[0], set1[1], set2[0], set2[1], dt, beta, eps_v, iroop, gumma, damp_type,
                      damp_1, damp_2);
    SET_EIGEN_D_CON(Eigen_d, NMODE, n_iteration, epsj, one, eigen_solver, load_memb_mass);

    // The structure file is opened twice: first for the counts in Parameter, then, once the arrays
    // have been sized from them, for the data itself.
    if (const int stopped = open_input_file(1, CODE_STRUCT_OPEN, false); stopped != CODE_OK) return stopped;
    READ_PARAMETER_CON(Parameter, error);
    recio::close(INPUT_UNIT);
    if (error != 0) return error_stop(error);

    EigenModel m;
    const std::size_t np = static_cast<std::size_t>(Parameter.n_point);
    const std::size_t nm = static_cast<std::size_t>(Parameter.n_member);
    m.nodes.assign(np);
    m.elements.assign(static_cast<std::size_t>(Parameter.n_element));
    m.members.assign(nm);
    m.node_masses.assign(2 * np, 0.0);
    m.node_sums.assign(9 * np, 0.0);
    // 144 values are one 12 x 12 matrix per member, six unknowns at each end; the 9 above are one
    // 3 x 3 block per node.
    m.member_mass.assign(144 * nm, 0.0);
    m.stiffness.assign(144 * nm, 0.0);

    if (const int stopped = open_input_file(1, CODE_STRUCT_OPEN, false); stopped != CODE_OK) return stopped;
    READ_STRUCTURE_CON(m.nodes, m.members, m.elements, Parameter, error);
    recio::close(INPUT_UNIT);
    if (error != 0) return error_stop(error);
    announce_left_out_parts(count_left_out_parts(m.nodes, m.members, Parameter));

    if (const int stopped = open_input_file(2, MODE_MASS_OPEN); stopped != CODE_OK) return stopped;
    READ_MASS_CON(fail, m.nodes, Parameter);
    recio::close(INPUT_UNIT);
    if (fail != 0) return error_stop(MODE_MASS_DATA, true);

    if (const int stopped = set_up_geometry(m.nodes, m.elements, m.members, m.axes, m.local_systems, m.end_axes); stopped != CODE_OK) return stopped;

    // The lengths n_unknown and n_skyline are read only after this call, and the arrays below are
    // sized from them.
    if (const int stopped = size_skyline(m.D, m.order, m.members, m.nodes); stopped != CODE_OK) return stopped;
    const std::size_t nu = static_cast<std::size_t>(Parameter.n_unknown);
    const std::size_t ns = static_cast<std::size_t>(Parameter.n_skyline);
    m.K.assign(ns, 0.0);
    // Sized for both uses: a skyline of ns values with member masses, or a diagonal of nu values
    // without them.
    m.mass.assign(std::max(ns, nu), 0.0);
    m.inv.assign(nu, 0.0);
    m.work.assign(nu, 0.0);
    m.mtop.assign(nu, 0);

    MEMBER_STIFFNESS_MATRICES_CON(m.elements, m.members, Parameter, m.stiffness);
    MEMBER_MATRICES_TO_GLOBAL_CON(Parameter, m.stiffness, m.end_axes);
    COPY_NODE_MASSES_CON(m.nodes, Parameter.n_point, Mat1<double>(m.node_masses, 2, np));

    // Comes after the input files have been read, so an input error stops the run before the
    // result units are dealt with. A failure here just goes into the log; refuse_without_results
    // decides whether the run ends.
    flcheck(result_units, fail, Control);
    if (fail != 0) error = MODE_RESULT_FILES;
    log("*", " flcheck 0k", error);
    log_result_units();
    if (const int stopped = refuse_without_results(result_units); stopped != CODE_OK) return stopped;

    // Only the value 1 selects the full-matrix solution; any other number, 0 included, goes to the
    // block iteration.
    const int solved = Eigen_d.eigen_solver == 1 ? full_matrix_branch(m) : block_iteration_branch(m);
    if (solved != CODE_OK) return solved;
    return end_block(path, code);
}

}  // namespace

int MAIN_EIGEN_CONSOLE()
{
    return run_console_program("Modesolve", "EOUTPUT", run);
}

}  // namespace con
