#include "dynsolve/core/eigen/eigen_case.h"
#include "structure/eigen/eigen_assembly.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "casehub/case_lock.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/mode_tables.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/imperfections.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"
#include "structure/model/structure_file.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/setup/damper_setup.h"
#include "structure/setup/element_families.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn {

namespace {

constexpr int EIGEN_ANALYSIS = 6;
constexpr int SLOT_LINES = 16;

// A model file of a kind opened on unit 5 for its reader and closed after
// it; the OPEN_KIND_FILE result.
template <class Reader> int with_kind_file(int kind, Reader&& read)
{
    int open_error = 0;
    OPEN_KIND_FILE(kind, MODEL_UNIT, open_error);
    if (open_error != 0) return open_error;
    read();
    recio::close(MODEL_UNIT);
    return 0;
}

int32_t stop(int32_t code)
{
    ERROR_MESSAGE_BY_CODE(code);
    return code;
}

// A control file that failed its read: the run's own result code, the
// headline of the time history's code for that file on the log (it says
// whether the file is missing or there but refused).
int32_t refused(int32_t result, int32_t message_code)
{
    ERROR_MESSAGE_BY_CODE(message_code, control_file_refused());
    return result;
}

// The Rayleigh coefficients of the damped problem from the circular
// frequencies of an earlier real eigenvalue run of the case (omeg_d). Both
// failures are worded here: the mass texts of codes 29 and 30 would send the
// engineer to the wrong file.
int32_t rayleigh_from_modes(EigenModel& m)
{
    int e = 0;
    if (with_kind_file(KIND_OMEG_D, [&] { SET_RAYLEIGH_DAMPING(m.newmark, e); }) != 0) {
        log_section(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊");
        log_text(" エラー：固有円振動数ファイル omeg_d がないか、オープンできない。");
        log_text(" 複素固有値解析の前に、同じケースの固有値解析を行ってください。");
        return EIGEN_MASS_OPEN;
    }
    if (e != 0) {
        log_section(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊");
        log_text(" エラー：固有円振動数ファイル omeg_d からレーリー減衰を定められない。");
        return EIGEN_MASS_DATA;
    }
    return EIGEN_OK;
}

// Steps from the hand-off file to the opened result files; the result code.
int32_t read_case(int32_t& analysis_code, EigenModel& m, std::string& control_path, int complex_flag)
{
    int handoff_code = 0;
    READ_HANDOFF_FILE(control_path, handoff_code);
    if (analysis_code != EIGEN_ANALYSIS) {
        log_list(" 解析コードが異なる", analysis_code);
        return EIGEN_ANALYSIS_CODE;
    }
    if (complex_flag != 0) log_list(" 複素固有値解析開始");
    int registry_mode = 0;
    CTL_REGISTRY_IO(registry_mode, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
    if (registry_mode != 0) return EIGEN_CASE_CONTROL;

    int32_t result = EIGEN_OK;
    int e = 0;
    int NINDIT = 0, JIKUZERO = 0;
    double GINDIS = 0.0, t1 = 0.0, G_JIKUZERO_ALPH = 0.0;
    std::array<int32_t, 3> load_s{};
    std::array<double, 30> load_times{}, load_values{};
    std::array<int32_t, 30> load_shapes{};
    READ_DCONTL(e, NINDIT, GINDIS, t1, Vec1<double>(load_times.data(), 30), Vec1<double>(load_values.data(), 30),
                Vec1<int32_t>(load_shapes.data(), 30), Vec1<int32_t>(load_s.data(), 3), JIKUZERO, G_JIKUZERO_ALPH);
    if (e != 0) result = refused(EIGEN_DCONTL, CODE_DCONTL);

    int n_steps = 0, method = 0, iroop = 0, IT_ANALYS = 0;
    double t2 = 0.0, dt = 0.0, beta = 0.0, gumma = 0.0, eps_v = 0.0, AN_KAKUDO = 0.0;
    std::array<int32_t, 3> load_d{};
    std::array<double, 3> amp_load_d{};
    std::array<double, 4> filter{};
    e = 0;
    READ_DCALCL(e, n_steps, t2, dt, Vec1<int32_t>(load_d.data(), 3), method, beta, gumma,
                Vec1<double>(amp_load_d.data(), 3), iroop, eps_v, m.load_mass, Vec1<double>(filter.data(), 4),
                IT_ANALYS, AN_KAKUDO);
    if (e != 0) result = refused(EIGEN_DCALCL, CODE_DCALCL);

    int IWSTP = 0, IRC_NANKA = 0, IRC_SENDAN = 0, I15 = 0, I16 = 0, IRC_CONC_OUT_ST = 0;
    int IRC_STRAIN_OUT = 0, IRC_BANE_OUT = 0, IRC_RCC_OUT = 0, IRC_RCW_OUT = 0, IRC_NANKA_CL = 0;
    int IRC_SHEAR_BANE = 0;
    double SOUTSC = 0.0, collapse_maxdisp = 0.0;
    std::array<int32_t, 12> stress_list{};
    e = 0;
    READ_DOUTCL(e, IWSTP, SOUTSC, collapse_maxdisp, Vec1<int32_t>(stress_list.data(), 12), IRC_NANKA, IRC_SENDAN,
                I15, I16, IRC_CONC_OUT_ST, IRC_STRAIN_OUT, IRC_BANE_OUT, IRC_RCC_OUT, IRC_RCW_OUT, IRC_NANKA_CL,
                IRC_SHEAR_BANE);

    int eigen_switch = 0, damp_type = 0, mode1 = 0, mode2 = 0, damp_count = 0;
    std::array<double, DAMP_COEFFICIENTS> first{}, second{};
    e = 0;
    READ_DAMP(e, eigen_switch, damp_type, mode1, mode2, damp_count, Vec1<double>(first.data(), first.size()),
              Vec1<double>(second.data(), second.size()));
    if (e != 0) result = refused(EIGEN_DAMP, CODE_DAMP);

    int nmode = 0, iterations = 0, eigen_method = 0, isolator = 0, ntype = 0, complex = 0;
    double epsj = 0.0;
    e = 0;
    READ_DEIGEN(e, nmode, iterations, epsj, eigen_method, isolator, ntype, complex, m.factor);
    if (isolator == 1) {
        log_format("(/,/,2A,/,/)", " 免震装置を有する場合、", "そのせん断履歴特性の第2剛性を用いて固有値解析を行う");
    }
    if (e != 0) return EIGEN_DEIGEN;
    if (result != EIGEN_OK) return result;

    const int in_switch = 0;
    SET_CONTROL(m.control, analysis_code, NINDIT, GINDIS, IWSTP, SOUTSC, collapse_maxdisp, in_switch, in_switch,
                IT_ANALYS, JIKUZERO, G_JIKUZERO_ALPH, IRC_NANKA, IRC_SENDAN, IRC_CONC_OUT_ST, IRC_STRAIN_OUT,
                IRC_BANE_OUT, IRC_RCC_OUT, IRC_RCW_OUT, IRC_NANKA_CL, AN_KAKUDO, IRC_SHEAR_BANE);
    INIT_MODEL_TYPE_TABLE(m.types);
    SET_NEWMARK_P(m.newmark, t1, t2, first[0], first[1], second[0], second[1], dt, beta, eps_v, iroop, gumma,
                  damp_type, mode1, mode2);
    PRINT_EIGEN_D(Eigen_d, nmode, iterations, epsj, ntype, eigen_method, m.load_mass);

    e = 0;
    if (with_kind_file(KIND_STRUCT, [&] { READ_PARAMETER_C(m.pc, e); }) != 0) return EIGEN_STRUCT_OPEN;
    if (e != 0) return stop(EIGEN_STRUCT_CONTROL);

    allocate_model_arrays(m.pc, m.nodes, m.elements, m.members, m.stiffness);
    m.table.assign(6 * static_cast<std::size_t>(std::max(m.pc.node, 0)), 0);

    // The arbitrary members' model definitions: counted, then read into
    // the records sized by the count.
    if (m.pc.n_S_comp_model != 0) {
        int count = 0;
        e = 0;
        READ_SCOM_M(1, count, m.scom.view(), m.types, e);
        if (e != 0) {
            log_list(" 任意静的縮合型モデル用ファイルがありません ", e);
            m.pc.n_S_comp_model = 0;
            return EIGEN_SCOM_FILE;
        }
        m.pc.n_S_comp_model = count;
        if (m.pc.nE_New_Element != 0) m.new_elements.assign(static_cast<std::size_t>(m.pc.nE_New_Element));
        if (count != 0) m.scom.assign(static_cast<std::size_t>(count));
        e = 0;
        READ_SCOM_M(2, count, m.scom.view(), m.types, e);
        if (e != 0) {
            log_list(" 任意静的縮合型モデル用ファイルを読めません ", e);
            return EIGEN_SCOM_DATA;
        }
    }

    const std::size_t nodes = static_cast<std::size_t>(std::max(m.pc.node, 0));
    const std::size_t members = static_cast<std::size_t>(std::max(m.pc.memb, 0));
    m.node_masses.assign(2 * nodes, 0.0);
    m.check_sums.assign(9 * nodes, 0.0);
    m.mass_matrices.assign(members);
    m.member_axes.assign(9 * members, 0.0);
    m.end_axes.assign(18 * members, 0.0);
    m.node_axes.assign(9 * static_cast<std::size_t>(std::max(m.pc.locod, 0)), 0.0);

    e = 0;
    if (with_kind_file(KIND_STRUCT, [&] {
            Get_structure(m.nodes.view(), m.members.view(), m.elements.view(), m.pc, m.control.IRC_SENDAN, m.types,
                          e, m.scom.view(), m.new_elements.view(), isolator);
        }) != 0)
        return EIGEN_STRUCT_OPEN;
    if (e != 0) return stop(e < 0 ? -e : e);
    if (complex_flag != 0) log_list(" Get_structure 0k");
    SET_RIGID_FLOORS(m.pc, m.nodes);
    for (int32_t k = 1; k <= m.pc.node; ++k) {
        if (m.nodes(k).floor_group == 0 || m.nodes(k).local_system == 0) continue;
        log_format("(A,I8)", " エラー：剛床の節点に局所座標は指定できない。節点：", k);
        return stop(12);
    }

    if (m.control.NINDIT != 0) {
        e = 0;
        if (with_kind_file(KIND_INIDIS, [&] { READ_INIDIS(m.control.GINDIS, m.nodes.view(), m.pc, e); }) != 0 || e != 0)
            return EIGEN_STRUCT_CONTROL;
    }

    // The files of the element families: sections, spring models and
    // isolation devices, read as the time-history set-up reads them.
    SectionReadOptions sections;
    sections.IRC_NANKA = IRC_NANKA;
    sections.fibre_option_15 = I15;
    sections.fibre_option_16 = I16;
    sections.IRC_CONC_OUT_ST = IRC_CONC_OUT_ST;
    sections.IRC_RCC_OUT = IRC_RCC_OUT;
    sections.IRC_RCW_OUT = IRC_RCW_OUT;
    sections.IRC_SHEAR_BANE = IRC_SHEAR_BANE;
    sections.second_stiffness = isolator;
    const int32_t family_files = READ_ELEMENT_FAMILY_FILES(
        m.families, m.types, m.pc, m.members, m.elements, m.new_elements, sections,
        [](int kind, const std::function<void()>& read) { return with_kind_file(kind, read); },
        Vec1<const SCompModel>(m.scom.view()));
    if (family_files == CODE_MENSIN) return EIGEN_MENSIN;
    if (family_files != CODE_OK) return family_files;
    // The isolation file, when read, may give the isolators' spring count.
    m.types.mss_spring_count = m.control.IT_ANALYS != 0 ? 4 : 16;
    if (m.families.springs.devices != nullptr && m.families.devices.spring_count != 0)
        m.types.mss_spring_count = m.families.devices.spring_count;

    e = 0;
    if (with_kind_file(KIND_MASS, [&] { Get_mass(e, m.nodes.view(), m.pc); }) != 0) return stop(EIGEN_MASS_OPEN);
    if (e != 0) return stop(EIGEN_MASS_DATA);
    for (int segment = complex_flag != 0 ? 2 : 1; segment <= 2; ++segment)
        if (EMPTY_MASS_SET(segment, m.nodes.view(), m.members.view(), m.elements.view(), m.pc, m.load_mass))
            return segment == 1 ? EIGEN_NO_MASS_SEGMENT_1 : EIGEN_NO_MASS_SEGMENT_2;
    if (complex_flag != 0) {
        log_list(" Get_mass 0k");
        if (const int32_t code = rayleigh_from_modes(m); code != EIGEN_OK) return code;
    }

    MEMBER_LENGTHS(m.members, m.nodes, m.pc);
    if (complex_flag != 0) {
        // The dampers damp the complex run only: a damper the time history
        // would refuse has no damping matrix to give it either.
        int32_t damper_status = 0;
        check_damper_data(m.members, m.pc.memb, m.elements, damper_status);
        if (damper_status != 0) return EIGEN_ELEMENT_SETUP;
        m.dampers.assign(static_cast<std::size_t>(state_count(m.members, m.pc.memb, 6)));
        SETUP_DAMPER_MEMBERS(m.elements, m.members, m.pc, m.newmark, m.dampers, m.types);
    }
    SET_MEMBER_AXES(Vec1<double>(m.member_axes), m.pc, m.nodes, m.members);
    SET_NODE_LOCAL_AXES(Vec1<double>(m.node_axes), m.pc, m.nodes);
    COMBINE_NODE_LOCAL_AXES(Vec1<double>(m.end_axes), Vec1<const double>(m.member_axes),
                            Vec1<const double>(m.node_axes), m.pc, m.members);
    NUMBER_NODE_UNKNOWNS(m.pc, m.nodes, m.control.IT_ANALYS);
    int status = 0;
    CHECK_UNKNOWN_COUNT(m.pc, status);
    if (status != 0) return EIGEN_NO_UNKNOWNS;
    PARTICIPATION_TABLE(m.pc, m.nodes, m.table);

    m.diag.assign(static_cast<std::size_t>(m.pc.n_unknown) + 2, 0);
    SET_MEMBER_CONSTRAINTS(m.pc, m.members, m.nodes);
    SKYLINE_STATISTICS(std::span<int32_t>(m.diag), m.pc, m.members, m.order);

    CLEAR_MEMBER_RESPONSE(m.members, m.pc.memb);
    CLEAR_MEMBER_STATE(m.members, m.pc.memb);
    SELECT_MEMBER_AXIS(m.control.IT_ANALYS, m.pc, m.members, Vec1<const double>(m.end_axes));
    // Every member enters with the initial matrix its element set-up gives
    // it, dampers and link springs included.
    if (const int32_t code = SET_UP_ELEMENT_FAMILIES(m.families, m.control, m.types, m.elements, m.members, m.pc,
                                                     m.stiffness, m.scom.view(),
                                                     Vec1<const NewElementEntry>(m.new_elements.view()));
        code != CODE_OK) {
        ERROR_MESSAGE_BY_CODE(code);
        return EIGEN_ELEMENT_SETUP;
    }
    INITIAL_STIFFNESS(m.pc, m.stiffness, Vec1<const double>(m.end_axes), m.nodes, m.members);
    if (complex_flag != 0 && m.pc.n_coupled_damp != 0) {
        m.damper_matrix.assign(static_cast<std::size_t>(m.pc.n_coupled_damp));
        SETUP_COUPLED_DAMPERS(m.elements, m.members, m.pc, m.damper_matrix, m.dampers, Array1<LinkGrading>());
        COUPLED_MATRICES_TO_GLOBAL_SINGLE(m.pc.memb, m.damper_matrix, Vec1<const double>(m.end_axes), m.members,
                                          m.nodes, m.pc);
    }
    COPY_NODE_MASS(m.nodes, m.pc, Vec1<double>(m.node_masses));

    // The result files. A file that cannot be opened stops the run before
    // any mode is computed: modes written nowhere are no result.
    // The modes are stamped at the end: a case control file that cannot be
    // rewritten is found before any result file is opened.
    if (!control_file_rewritable(control_path)) return EIGEN_CASE_CONTROL;
    int open_error = 0;
    flcheck(m.slots.opened.view(), m.slots.kind.view(), m.slots.unit.view(), open_error, EIGEN_ANALYSIS, complex_flag);
    log_list(" flcheck 0k", static_cast<int32_t>(open_error != 0 ? EIGEN_STRUCT_CONTROL : EIGEN_OK));
    for (int slot = 1; slot <= SLOT_LINES; ++slot)
        log_format("(I4,3I6)", slot, m.slots.opened(slot), m.slots.unit(slot), m.slots.kind(slot));
    if (open_error != 0) return EIGEN_STRUCT_CONTROL;
    return EIGEN_OK;
}

// Puts the result files of a run that solved every mode in place of the
// old ones, then stamps the written kinds in the case control file
// (reloaded each time, so that nothing changed meanwhile is lost): the
// kinds' stamps are cleared before the first file replaces an old one and
// set after the last, so that a run that dies in between, or a case
// control file that cannot take the stamps, leaves new modes unstamped,
// never under the stamps of the run before. A case control file that
// cannot be cleared drops the new files, and the old ones stay with their
// stamps. Failures of the registry are the registry's own lines. Any other
// run drops its files and the old ones stay. False when a file could not
// be completed or the case control file not rewritten: `reason` says why.
bool end_of_run(EigenModel& m, const std::string& control_path, bool stamp, int complex_flag, std::string& reason)
{
    const auto drop_files = [&m] {
        for (int slot = 1; slot <= static_cast<int>(m.slots.opened.size()); ++slot)
            if (m.slots.opened(slot) == 1) {
                (void)recio::try_close(m.slots.unit(slot), recio::Dispose::Delete);
                m.slots.opened(slot) = 0;
            }
    };
    if (!stamp) {
        drop_files();
        return true;
    }
    // Each load that a rewrite follows is held to it: another writer's
    // rewrite in between would be dropped by this one.
    std::optional<casehub::CaseControlHold> hold(std::in_place, control_path);
    int mode = -1;
    if (*hold) {
        mode = 0;
        CTL_REGISTRY_IO(mode, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
    } else {
        log_list(" エラー：", hold->result().message);
    }
    // The descriptions the kinds had: a file that cannot be put in place
    // stays the old one, and takes its description back.
    std::vector<std::pair<int32_t, std::string>> before;
    for (int slot = 1; mode == 0 && slot <= static_cast<int>(m.slots.opened.size()); ++slot)
        if (m.slots.opened(slot) == 1) before.emplace_back(m.slots.kind(slot), CaseFileTable.description(m.slots.kind(slot)));
    int cleared = 0;
    if (mode == 0)
        CLEAR_OUTPUT_STAMPS(m.slots.opened.view(), m.slots.kind.view(), EIGEN_ANALYSIS, cleared, complex_flag);
    if (mode == 0 && cleared != 0) {
        mode = 1;
        CTL_REGISTRY_IO(mode, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
        if (mode == 1) mode = 0;
    }
    hold.reset();
    if (mode != 0) {
        drop_files();
        reason = std::string(text::rtrim(control_path)) + ": the case control file cannot be rewritten; the old modes stay";
        log_list(" エラー：", reason);
        return false;
    }
    bool whole = true;
    std::vector<int32_t> kept_old;   // kinds whose old file stays
    for (int slot = 1; slot <= static_cast<int>(m.slots.opened.size()); ++slot) {
        if (m.slots.opened(slot) != 1) continue;
        const recio::Result closed = recio::try_close(m.slots.unit(slot), recio::Dispose::Keep);
        if (!closed.ok()) {
            m.slots.opened(slot) = 0;
            kept_old.push_back(m.slots.kind(slot));
            whole = false;
            if (reason.empty()) reason = closed.message;
        }
    }
    if (!whole) log_list(" エラー：", reason);
    log_list(" ファイルのクローズ ok");
    hold.emplace(control_path);
    if (*hold) {
        mode = 0;
        CTL_REGISTRY_IO(mode, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
    } else {
        mode = -1;
        reason = hold->result().message;
    }
    int stamped = 0;
    if (mode == 0) {
        STAMP_OUTPUT_KINDS(m.slots.opened.view(), m.slots.kind.view(), EIGEN_ANALYSIS, stamped, complex_flag);
        for (const auto& [kind, description] : before)
            if (std::find(kept_old.begin(), kept_old.end(), kind) != kept_old.end() &&
                CaseFileTable.description(kind) != description) {
                CaseFileTable.description(kind) = description;
                stamped = 1;
            }
    }
    log_list(" ファイルのタイムスタンプ ok", control_path);
    if (mode == 0 && stamped != 0) {
        mode = 1;
        CTL_REGISTRY_IO(mode, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
        if (mode == 1) mode = 0;
    }
    if (mode != 0) {
        if (reason.empty())
            reason = std::string(text::rtrim(control_path)) +
                     ": the case control file cannot be rewritten; the new modes stand unstamped";
        log_list(" エラー：", reason);
        return false;
    }
    return whole;
}

}  // namespace

void RUN_EIGEN_ANALYSIS(int32_t& analysis_code, int32_t& finished, int32_t& result, const int& complex_flag,
                        const EigenSolve& solve)
{
    std::string log_path;
    MESSAGE_LOG_PATH(log_path, LOG_CODE_EIGEN);
    // The unit holds the display log until now. Its close flushes it, and a
    // full disk refuses that: the run then fails as the time history's
    // set-up does, before any result file is opened, and says why where it
    // still can be read.
    if (const recio::Result closed = recio::try_close(LOG_UNIT); !closed.ok()) {
        text::print_err("the eigenvalue run cannot complete the display log: " + closed.message + "\n");
        result = EIGEN_RECORD_IO;
        return;
    }
    recio::OpenOptions log_options;
    log_options.status = recio::Status::Replace;
    log_options.access = recio::Access::Write;
    if (const recio::Result opened = recio::try_open(LOG_UNIT, log_path, log_options); !opened.ok()) {
        text::print_err("the eigenvalue run cannot write its log " + std::string(text::rtrim(log_path)) + ": " +
                        opened.message + "\n");
        result = EIGEN_CASE_CONTROL;
        return;
    }

    EigenModel model;
    std::string control_path, reason;
    int32_t code = EIGEN_OK;
    bool log_failed = false;
    try {
        code = read_case(analysis_code, model, control_path, complex_flag);
        if (code == EIGEN_OK) code = solve(model, Eigen_d);
        if (!end_of_run(model, control_path, code == EIGEN_OK, complex_flag, reason)) code = EIGEN_RECORD_IO;
    } catch (const recio::Error& error) {
        reason = error.what();
        code = EIGEN_RECORD_IO;
        std::string ignored;
        (void)end_of_run(model, control_path, false, complex_flag, ignored);
        try {
            log_list(" エラー：", reason);
        } catch (const recio::Error&) {
            log_failed = true;
        }
    } catch (const std::exception& fault) {
        code = EIGEN_SYSTEM_FAULT;
        std::string ignored;
        (void)end_of_run(model, control_path, false, complex_flag, ignored);
        try {
            log_fault(fault);
        } catch (const recio::Error&) {
            log_failed = true;
            reason = fault.what();
        }
    }
    if (code == EIGEN_OK) finished = 1;
    result = code;
    if (recio::opened(MODEL_UNIT)) recio::close(MODEL_UNIT);
    if (const recio::Result closed = recio::try_close(LOG_UNIT); !closed.ok()) {
        log_failed = true;
        if (reason.empty()) reason = closed.message;
    }
    // A full disk takes the log with the results: the reason of a failed
    // run then goes where it can still be read.
    if (log_failed && code != EIGEN_OK)
        text::print_err("the eigenvalue run failed (code " + std::to_string(code) + "): " + reason + "; its log " +
                        std::string(text::rtrim(log_path)) + " cannot take the reason\n");
}

int32_t ASSEMBLE_EIGEN_SKYLINES(EigenModel& m, const int& s, Vec1<double> K, Vec1<double> M, const int& consistent)
{
    CLEAR_VEC(K, m.pc.n_skyline);
    CLEAR_VEC(M, m.pc.n_skyline);
    int refused = 0, more = 0;
    ASSEMBLE_NODE_MASS_EIGEN(s, M, m.nodes, m.pc.node, m.node_masses, m.layout(), consistent, refused);
    if (m.load_mass != 0) {
        CONSISTENT_MASS_MATRICES(s, m.elements, m.members, m.pc, m.mass_matrices, m.load_mass);
        MASS_MATRICES_TO_GLOBAL(s, m.elements, m.members, m.pc.memb, m.mass_matrices, m.end_axes, m.load_mass,
                            m.nodes, m.pc);
        ASSEMBLE_MEMBER_MASS_EIGEN(s, M, m.members, m.pc.memb, m.mass_matrices, m.layout(), m.elements, more);
        refused += more;
    }
    ASSEMBLE_ELEM_VECTORS(K, m.members, m.pc.memb, m.stiffness, m.layout(), more);
    if (refused + more != 0) return EIGEN_PROFILE;
    return EIGEN_OK;
}

void log_solver_error_lines()
{
    // Once: the solver's own lines above say what failed; a wall of
    // repeated lines would only bury them.
    log_text(" エラー");
}

}  // namespace dyn
