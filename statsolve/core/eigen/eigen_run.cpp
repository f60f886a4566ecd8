// statsolve/core/eigen/eigen_run.cpp
#include "statsolve/core/eigen/eigen_run.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/imperfections.h"
#include "structure/model/model_io.h"
#include "structure/model/model_records.h"
#include "structure/model/static_loads.h"
#include "structure/setup/element_families.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"
#include "platform/recio/recio.h"
#include "statsolve/core/case/case_access.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/control/static_control_readers.h"
#include "statsolve/core/driver/load_steps.h"
#include "statsolve/core/driver/model_files.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/block_iteration.h"
#include "statsolve/core/eigen/buckling_loops.h"
#include "statsolve/core/eigen/mode_output.h"
#include "statsolve/core/eigen/point_loads.h"
#include "statsolve/core/eigen/skyline_decomp.h"
#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/model/loads_geometry.h"
#include "statsolve/core/model/structure_input.h"
#include "structure/model/static_records.h"

namespace statsolve {

dyn::EigenRecord Eigen_s;

namespace {

constexpr int KIND_STRUCT = 1, KIND_INIDIS = 16;
constexpr int MODE_S_ENTRY = 7;   // kind 27 "mode_s" among the result entries
constexpr int START_STANDARD = 1;

// The model of one run, built by the call and gone with it.
struct BucklingModel {
    ControlRecord control;
    ParameterRecord pc;
    ModelTypeTableRecord types;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> stiffness, geometric;
    Array1<dyn::SCompModel> scom;
    Array1<dyn::NewElementEntry> internal;
    dyn::LoadPointTable load_table;
    dyn::ElementFamilyTables families;
    std::vector<double> member_axes, end_axes, node_axes, point_loads;
    std::vector<std::int32_t> maxa;
    dyn::SkylineOrder order;   // the kernel's order of the unknowns, set with maxa
    std::array<std::int32_t, RESULT_ENTRIES> opened{}, kinds{}, units{};
    std::string control_path;
    // Why the structure file was refused (its path, record and what should
    // stand there), for the run's reason; "" while nothing was refused.
    std::string failure;
    // The soutcl switches the section reader takes outside Control.
    int steel_option = 0, tension_off = 0;
};

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// Steps from the control files to the opened result files; the result code.
std::int32_t read_case(std::int32_t analysis_type, BucklingModel& m)
{
    int handoff_type = 0;
    READ_HANDOFF_FILE_STATIC(m.control_path, handoff_type);
    if (analysis_type != BUCKLING_ANALYSIS) {
        dyn::log_list(" 解析コードが異なる", analysis_type);
        return SEIGEN_ANALYSIS_TYPE;
    }
    dyn::log_list(" sysnam ok");
    int op = 0;
    std::string title(dyn::NAME_WIDTH, ' ');
    std::vector<std::int32_t> input_flags(dyn::KIND_COUNT, 0);
    CTL_REGISTRY_IO_STATIC(op, m.control_path, title, Vec1<std::int32_t>(input_flags), dyn::KIND_COUNT);
    if (op != 0) {
        dyn::log_list(" コントロールデータの取得に失敗しました");
        return SEIGEN_CASE_CONTROL;
    }
    dyn::log_list(" ctlset ok");

    std::int32_t result = SEIGEN_OK;
    int err = 0, step_interval = 0, load_node = 0, load_direction = 0, displacement_node = 0;
    int displacement_direction = 0, integer16 = 0, integer17 = 0, integer18 = 0, integer19 = 0, integer20 = 0;
    int integer23 = 0, zero = 0, integer24 = 0, integer25 = 0, integer26 = 0, integer27 = 0;
    double real1 = 0.0, real2 = 0.0;
    std::array<std::int32_t, 11> list{};
    READ_SOUTCL(err, step_interval, load_node, load_direction, displacement_node, displacement_direction, real1,
                Vec1<std::int32_t>(list.data(), list.size()), integer16, integer17, integer18, integer19, real2,
                integer20, m.steel_option, m.tension_off, integer23, zero, integer25, integer26, integer27,
                integer24);
    if (err != 0) result = SEIGEN_SEIGEN;
    dyn::log_list(" SOUTCL ok");

    int init_imperfection = 0, integer28 = 0, nm_load = 0, nm_disp = 0, integer30 = 0, IT_ANALYS = 0;
    int n_roop = 0, method = 0, jikuzero = 0, integer53 = 0;
    double amp_imperfection = 0.0, r_eps = 0.0, beta = 0.0, jikuzero_alph = 0.0;
    std::vector<double> load_amps(2 * MAX_LOAD_STAGES, 0.0), disp_amps(MAX_DISP_STAGES, 0.0);
    std::vector<std::int32_t> load_steps(MAX_LOAD_STAGES, 0), disp_stages(3 * MAX_DISP_STAGES, 0);
    err = 0;
    READ_SCONTL(err, BUCKLING_ANALYSIS, init_imperfection, amp_imperfection, integer28, nm_load,
                Mat1<double>(load_amps, MAX_LOAD_STAGES, 2), Vec1<std::int32_t>(load_steps), nm_disp,
                Mat1<std::int32_t>(disp_stages, MAX_DISP_STAGES, 3), Vec1<double>(disp_amps), integer30, IT_ANALYS,
                r_eps, n_roop, method, beta, jikuzero, jikuzero_alph, integer53, std::max(step_interval, 1));
    if (err != 0) result = SEIGEN_SCONTL;
    dyn::log_list(" STCOTL ok");
    int has_sload1 = 0, has_sload2 = 0;
    Get_static_loadf(has_sload1, has_sload2);
    dyn::log_list(" Get_static_loadf ok");
    int nmode = 0, iterations = 0;
    double epsj = 0.0;
    err = 0;
    READ_SEIGEN(err, nmode, iterations, epsj);
    if (err != 0) result = SEIGEN_SEIGEN;
    dyn::log_list(" doutcl 0k", result);
    if (result != SEIGEN_OK) {
        dyn::log_list(" 解析情報の取得に失敗しました");
        return result;
    }

    const int no_initial = 0;
    SET_CONTROL_STATIC(m.control, analysis_type, init_imperfection, amp_imperfection, no_initial, no_initial,
                       nm_load + nm_disp, nm_load, nm_disp, has_sload1, has_sload2, 0, real1, IT_ANALYS, r_eps,
                       n_roop, method, beta, jikuzero, jikuzero_alph, integer17, integer18, integer19, real2,
                       integer20, integer23, zero, integer25, integer26, integer27, integer24);
    INIT_MODEL_TYPE_TABLE_STATIC(m.types);
    PRINT_EIGEN_D_STATIC(Eigen_s, nmode, iterations, epsj, START_STANDARD, 0);

    int code = 0;
    if (with_kind_file(KIND_STRUCT, [&] { READ_PARAMETER_C_STATIC(m.pc, code); }) != 0 || code != 0) {
        if (code != 0) m.failure = dyn::model_io::last_refusal();
        dyn::log_list(" 構造データファイルの入力に失敗しました ");
        return SEIGEN_STRUCT;
    }
    dyn::allocate_model_arrays(m.pc, m.nodes, m.elements, m.members, m.stiffness);

    dyn::log_list("Parameter_C.n_S_comp_model ", m.pc.n_S_comp_model);
    if (m.pc.n_S_comp_model != 0) {
        int models = 0;
        code = 0;
        READ_SCOM_M_STATIC(1, models, m.scom.view(), m.types, code);
        if (code != 0) {
            dyn::log_list(" 任意静的縮合型モデル用ファイルがありません ", code);
            return SEIGEN_SCOM;
        }
        dyn::log_list(" Parameter_C.nE_New_Element ", m.pc.nE_New_Element);
        if (m.pc.nE_New_Element != 0) m.internal.assign(count(m.pc.nE_New_Element));
        dyn::log_list(" nx_file ", models);
        m.pc.n_S_comp_model = models;
        if (models != 0) m.scom.assign(count(models));
        code = 0;
        READ_SCOM_M_STATIC(2, models, m.scom.view(), m.types, code);
        if (code != 0) {
            dyn::log_list(" 任意静的縮合型モデル用ファイルを読めません ", code);
            return SEIGEN_SCOM;
        }
    }

    m.member_axes.assign(9 * count(m.pc.memb), 0.0);
    m.end_axes.assign(18 * count(m.pc.memb), 0.0);
    m.geometric.assign(count(m.pc.memb));
    m.node_axes.assign(9 * count(m.pc.locod), 0.0);
    code = 0;
    if (with_kind_file(KIND_STRUCT, [&] {
            GET_STRUCTURE_STATIC(m.nodes.view(), m.members.view(), m.elements.view(), m.pc, m.control.n_sendan,
                                 m.types, code, m.scom.view(), m.internal.view());
        }) != 0
        || code != 0)
        return SEIGEN_STRUCT;
    SET_RIGID_FLOORS_STATIC(m.pc, m.nodes);

    code = 0;
    READ_LOAD_POINTS_STATIC(m.load_table, m.pc, m.control, code);
    if (code != 0) return SEIGEN_LOAD_POINTS;

    if (m.control.init_imperfection != 0) {
        int e = 0;
        if (with_kind_file(KIND_INIDIS, [&] {
                dyn::READ_INIDIS(m.control.amp_imperfection, m.nodes.view(), m.pc, e);
            }) != 0
            || e != 0)
            return SEIGEN_INPUT;
    }

    // The section file, when a member of a section family needs it; its
    // tables go to the families' set-up.
    const SectionFileSwitches switches{m.control.concrete_nanka, m.steel_option,     m.tension_off,
                                       m.control.rcc_sendan,     m.control.rcw_sendan, m.control.shear_bane};
    if (READ_SECTION_FILE_STATIC(m.families, m.types, m.pc, m.members, m.elements, m.internal,
                                 Vec1<const dyn::SCompModel>(m.scom.view()), switches)
        != SECTION_FILE_READ)
        return SEIGEN_INPUT;

    dyn::MEMBER_LENGTHS(m.members, m.nodes, m.pc);
    SET_MEMBER_AXES_STATIC(Vec1<double>(m.member_axes), m.pc, m.nodes, m.members);
    dyn::SET_NODE_LOCAL_AXES(Vec1<double>(m.node_axes), m.pc, m.nodes);
    MEMBER_END_AXES_STATIC(Vec1<double>(m.end_axes), Vec1<const double>(m.member_axes),
                           Vec1<const double>(m.node_axes), m.pc, m.members);
    dyn::NUMBER_NODE_UNKNOWNS(m.pc, m.nodes, m.control.IT_ANALYS);
    m.point_loads.assign(3 * count(m.pc.n_unknown), 0.0);
    m.maxa.assign(count(m.pc.n_unknown) + 2, 0);
    dyn::SET_MEMBER_CONSTRAINTS(m.pc, m.members, m.nodes);
    SKYLINE_STATISTICS_STATIC(std::span<std::int32_t>(m.maxa), m.pc, m.members, m.order);
    dyn::CLEAR_MEMBER_STATE(m.members, m.pc.memb);

    // The plane axis of each member is known before its matrix is formed.
    dyn::SELECT_MEMBER_AXIS(m.control.IT_ANALYS, m.pc, m.members, Vec1<const double>(m.end_axes));
    if (const std::int32_t failed = dyn::SET_UP_ELEMENT_FAMILIES(m.families, family_control_static(m.control), m.types,
                                                                 m.elements, m.members, m.pc, m.stiffness,
                                                                 m.scom.view(),
                                                                 Vec1<const dyn::NewElementEntry>(m.internal.view()));
        failed != 0) {
        dyn::ERROR_MESSAGE_BY_CODE(failed);
        return SEIGEN_ELEMENT_SETUP;
    }
    return SEIGEN_OK;
}

// The modes' load factors on the log when mode_s is not written: the
// engineer reads the critical factors there whatever the output switch.
void log_load_factors(Vec1<const double> eigv, int nroot)
{
    for (int g = 1; g <= nroot; ++g)
        dyn::log_format("(A,I4,A,F16.8)", " No. of mode ", g, "   Pcr. = ", eigv(static_cast<std::size_t>(g)));
}

// From the element matrices to the written modes; the result code.
std::int32_t solve(BucklingModel& m)
{
    dyn::INITIAL_STIFFNESS(m.pc, m.stiffness, Vec1<const double>(m.end_axes), m.nodes, m.members);
    PSEUDO_STATIC_LOAD_STATIC(m.load_table, m.pc, m.control, m.nodes, Vec1<double>(m.point_loads),
                              Vec1<const double>(m.node_axes));
    // The modes are stamped at the end: a case control file that cannot be
    // rewritten is found before any result file is opened.
    if (!dyn::control_file_rewritable(m.control_path)) return SEIGEN_CASE_CONTROL;
    int open_error = 0;
    OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t>(m.opened.data(), m.opened.size()),
                             Vec1<std::int32_t>(m.kinds.data(), m.kinds.size()),
                             Vec1<std::int32_t>(m.units.data(), m.units.size()), open_error, BUCKLING_ANALYSIS);
    if (open_error != 0) return SEIGEN_INPUT;

    const int n = m.pc.n_unknown, nsky = m.pc.n_skyline;
    const dyn::SkylineLayout maxa(m.maxa, m.order);
    std::vector<double> K(count(nsky), 0.0), B(count(nsky), 0.0), a_copy(count(nsky), 0.0);
    std::vector<double> rpiv(count(n), 0.0), work(count(n), 0.0), F(count(n), 0.0), u(count(n), 0.0);
    std::vector<std::int32_t> top_row(count(n), 0);
    int refused = 0;
    dyn::ASSEMBLE_ELEM_VECTORS(Vec1<double>(K), m.members, m.pc.memb, m.stiffness, maxa, refused);
    if (refused != 0) return SEIGEN_SINGULAR;
    int ierr = 0;
    DECOMP_SKY_STATIC(nsky, n, n, maxa, Vec1<double>(K), Vec1<double>(rpiv), Vec1<std::int32_t>(top_row),
                      Vec1<double>(work), ierr);
    if (ierr != 0) {
        dyn::log_list(" decomp_sky err ");
        return SEIGEN_SINGULAR;
    }
    Add_point_ld(1.0, 1.0, 0.0, Vec1<double>(F), n, m.control, Vec1<const double>(m.point_loads));
    dyn::log_list(" Add_point_ld ok");
    dyn::SOLVE_SKY_TO(nsky, n, n, maxa, Vec1<const double>(K), Vec1<const double>(rpiv),
                      Vec1<const std::int32_t>(top_row), Vec1<const double>(F), Vec1<double>(u));
    dyn::log_list(" solve_sky ok", n);

    ELEMENT_FORCES_ALL_BUCKLING(m.members, m.nodes, m.pc.memb, m.elements, Vec1<const double>(u),
                                Vec1<const double>(m.end_axes), m.stiffness);
    GEOM_STIFFNESS_ALL_BUCKLING(m.nodes, m.pc, m.members, m.pc.memb, m.elements, Vec1<const double>(m.end_axes),
                                m.geometric);
    std::fill(B.begin(), B.end(), 0.0);
    dyn::ASSEMBLE_ELEM_VECTORS(Vec1<double>(B), m.members, m.pc.memb, m.geometric, maxa, refused);
    std::fill(K.begin(), K.end(), 0.0);
    dyn::ASSEMBLE_ELEM_VECTORS(Vec1<double>(K), m.members, m.pc.memb, m.stiffness, maxa, refused);

    const int nroot = Eigen_s.NMODE;
    const int nc = std::min(2 * nroot, nroot + 8), nnc = nc * (nc + 1) / 2;
    dyn::log_format("(/,/,/)");
    dyn::log_list("n_unknown:", n);
    dyn::log_list("n_skyline:", nsky);
    dyn::log_list("nroot:", nroot);
    dyn::log_list("nc:", nc);
    dyn::log_list("nnc:", nnc);
    dyn::log_list("method_type", Eigen_s.NTYPE);
    dyn::log_list("Eigen_s.epsj", Eigen_s.epsj);
    dyn::log_list("Eigen_s.n_iteration", Eigen_s.n_iteration);
    if (nroot <= 0) return SEIGEN_NO_MODES;

    std::vector<double> eigv(count(nc)), eigvec(count(n) * count(nc)), tt(count(n)), w(count(n));
    std::vector<double> AR(count(nnc)), BR(count(nnc)), vec(count(nc) * count(nc)), eig_prev(count(nc));
    std::vector<double> rtolv(count(nc));
    const int b_storage = 1;
    ierr = 0;
    BUBUN_KUKAN_ITER_BUCKLING_STATIC(Vec1<double>(K), Vec1<const double>(B), maxa, Vec1<double>(eigv),
                                     Mat1<double>(eigvec, count(n), count(nc)), Vec1<double>(tt), Vec1<double>(w),
                                     Vec1<double>(AR), Vec1<double>(BR), Mat1<double>(vec, count(nc), count(nc)),
                                     Vec1<double>(eig_prev), Vec1<double>(rtolv), n, nsky, nroot, Eigen_s.epsj, nc,
                                     nnc, Eigen_s.n_iteration, Eigen_s.NTYPE, ierr, b_storage, Vec1<double>(rpiv),
                                     Vec1<std::int32_t>(top_row), Vec1<double>(work), Vec1<double>(u),
                                     Vec1<double>(a_copy));
    if (ierr != 0) return SEIGEN_SOLVER;
    // A load factor or mode that is not a number is no buckling mode: the
    // run fails before mode_s takes it.
    if (!dyn::finite_modes(eigv, eigvec, nroot, n)) return SEIGEN_SOLVER;

    const int flag = m.opened[MODE_S_ENTRY - 1];
    if (flag != 1) log_load_factors(Vec1<const double>(eigv), nroot);
    BUCKLING_MODE_OUTPUT_STATIC(n, m.pc, Eigen_s, m.nodes, Vec1<const double>(eigv),
                                Mat1<double>(eigvec, count(n), count(nc)), Vec1<const double>(m.node_axes),
                                Vec1<double>(tt), flag, m.units[MODE_S_ENTRY - 1]);
    return SEIGEN_OK;
}

// Puts the result files in place the one way every static run does,
// through FINISH_STATIC_RUN: a run that wrote its modes clears the stamp of
// mode_s in the case control file before the first file replaces an old
// one, and stamps it after the last, so that a run that dies in between
// leaves new modes unstamped, never under the stamp of the run before; any
// other run drops its files, and the old ones stay with their stamps. The
// finish's code, SDRV_OK when the files are in place (or dropped).
std::int32_t end_of_run(BucklingModel& m, bool written)
{
    StaticRunState& r = Static_run;
    // A static run left unfinished in this process is no part of this one:
    // its files are dropped, as a new static run drops them.
    for (int i = 1; i <= RESULT_ENTRIES; ++i)
        if (r.flags(std::size_t(i)) == 1) (void)recio::try_close(r.units(std::size_t(i)), recio::Dispose::Delete);
    r.reset();
    // The run's own reason comes first; the finish adds one only when
    // there is none.
    r.failure = m.failure;
    for (std::size_t e = 0; e < m.opened.size(); ++e) {
        r.flags(e + 1) = m.opened[e];
        r.kinds(e + 1) = m.kinds[e];
        r.units(e + 1) = m.units[e];
    }
    r.case_path = m.control_path;
    r.analysis_type = BUCKLING_ANALYSIS;
    r.set_up = true;
    // The modes are the run's one step, whole or not there.
    r.steps_done = written ? 1 : 0;
    r.completed = written;
    std::int32_t finished = 0;
    return FINISH_STATIC_RUN(finished);
}

}  // namespace

void SUBMAIN_EIGEN_STATIC(std::int32_t& analysis_type, std::int32_t& finished, std::int32_t&, std::int32_t& result)
{
    OPEN_MESSAGE_LOG_STATIC(LOG_CODE_BUCKLING);
    BucklingModel model;
    std::int32_t code = SEIGEN_OK;
    try {
        code = read_case(analysis_type, model);
        if (code == SEIGEN_OK) code = solve(model);
    } catch (const recio::Error& error) {
        // The log may be what failed (a full disk): the line goes where it
        // can, and the run still ends below as a failed one.
        dyn::log_fault(error);
        code = SEIGEN_RECORD_IO;
    } catch (const std::exception& fault) {
        dyn::log_fault(fault);
        code = SEIGEN_SYSTEM_FAULT;
    }
    // A file that could not be completed stays the old one, unstamped; a
    // case control file that took no stamp leaves the modes unstamped.
    const std::int32_t placed = end_of_run(model, code == SEIGEN_OK);
    if (code == SEIGEN_OK && placed == SDRV_CONTROL_REWRITE) code = SEIGEN_CASE_CONTROL;
    else if (code == SEIGEN_OK && placed != SDRV_OK) code = SEIGEN_RECORD_IO;
    if (code == SEIGEN_OK) finished = 1;
    result = code;
    (void)recio::try_close(INPUT_UNIT);
    (void)recio::try_close(LOG_UNIT);
}

void PRINT_EIGEN_D_STATIC(dyn::EigenRecord& e, const int& NMODE, const int& n_iteration, const double& epsj,
                          const int& method_type, const int& load_memb_mass)
{
    e.NMODE = NMODE;
    e.n_iteration = n_iteration;
    e.epsj = epsj;
    e.NTYPE = method_type;
    e.load_memb_mass = load_memb_mass;
    dyn::log_format("(/,/,A)", " 構造体：Eigen_d: ");
    dyn::log_list(e.NMODE, "   =  NMODE");
    dyn::log_list(e.n_iteration, "   =  ITER");
    dyn::log_list(e.epsj, "   =  EPSJ");
    dyn::log_list(e.NTYPE, "   =  NTYPE");
    dyn::log_list(e.load_memb_mass, "   =  load_memb_mass");
}

}  // namespace statsolve
