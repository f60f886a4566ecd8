// statsolve/core/driver/static_driver.cpp
// The dispatcher of SUBMAIN_STATIC_PA and its modes 0 (preliminary
// calculation), 98 and 99; the run (mode 1) is load_steps.cpp.
#include "statsolve/core/driver/static_driver.h"

#include <algorithm>
#include <exception>
#include <array>
#include <string>
#include <vector>

#include "casehub/case_lock.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/model/imperfections.h"
#include "structure/model/model_io.h"
#include "structure/model/ro_models.h"
#include "structure/model/static_loads.h"
#include "structure/output/member_records.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "platform/recio/recio.h"
#include "platform/sys/large_pages.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "statsolve/core/case/case_access.h"
#include "structure/control/static_control_readers.h"
#include "statsolve/core/driver/load_stages.h"
#include "statsolve/core/driver/load_steps.h"
#include "statsolve/core/driver/model_files.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/vibration_eigen.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/members/spring_rules.h"
#include "statsolve/core/members/static_brace.h"
#include "statsolve/core/members/static_half_chain.h"
#include "statsolve/core/members/static_isolator.h"
#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/members/static_springs.h"
#include "statsolve/core/model/isolation_devices.h"
#include "statsolve/core/model/loads_geometry.h"
#include "statsolve/core/model/structure_input.h"
#include "statsolve/core/records/error_codes.h"
#include "structure/output/result_layout.h"
#include "statsolve/core/results/fibre_records.h"
#include "statsolve/core/results/section_records.h"
#include "statsolve/core/solver/display_export.h"
#include "statsolve/core/solver/element_loops.h"

namespace statsolve {

StaticRunState Static_run;

void StaticRunState::reset()
{
    nodes = {};
    elements = {};
    members = {};
    member_matrix = {};
    scom = {};
    internal = {};
    link_state = {};
    load_table.reset();
    // The family loops reach the tables through Member_families: no
    // pointer outlives them.
    Member_families.reset();
    families = {};
    arbitrary = {};
    family_control = {};
    for (auto* v : {&member_axes, &end_axes, &node_axes, &end_force, &node_envelope, &node_force, &damper_display,
                    &disp_increment, &iter_disp, &resid_disp, &total_disp, &unbalanced_force, &unbalanced_force_2,
                    &case_loads, &committed_forces, &fallback_disp, &first_disp, &pivot_inv, &sky_work,
                    &block_sum})
        std::vector<double>().swap(*v);
    for (auto* v : {&section_state, &model_sections, &skyline_address, &first_row})
        std::vector<std::int32_t>().swap(*v);
    skyline_matrix = {};
    skyline_order = {};
    factored = {};
    Tangent_stores.reset();
    factorisations = 0;
    section_list = {};
    section_header = {};
    Fibre_step_records.reset();
    flags = {};
    units = {};
    kinds = {};
    analysis_type = 0;
    current_stage = 1;
    decomp_prepared = 0;
    threads = 1;
    reset_stage = 0;
    log_switch = 0;
    steel_option = tension_off = 0;
    non_converged = 0;
    carried = 0;
    steps_done = 0;
    stopped = 0;
    completed = false;
    unrecordable = {};
    carry = {};
    step_work.reset();
    prelim_time = main_time = main_start = 0.0;
    case_path.clear();
    set_up = false;
    running = false;
}

namespace {

constexpr int KIND_STRUCT = 1, KIND_INIDIS = 16, KIND_INISTR = 52, KIND_ROMODL = 53;
constexpr int LAST_STATIC_ANALYSIS = 4;

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

std::int32_t refuse(std::int32_t code)
{
    ERROR_MESSAGE_BY_CODE_STATIC(code);
    return code;
}

}  // namespace

void AXIAL_INITIAL_FORCES_STATIC(Array1<dyn::MemberData>& members, const std::int32_t& count)
{
    for (std::int32_t m = 1; m <= count; ++m) {
        dyn::MemberData& md = members(std::size_t(m));
        const std::int32_t t = md.element_type;
        if (!(t <= 1 || t == 3 || t == 4)) continue;
        md.state_block(7) = md.state_block(1);
        md.state_block(9) = 0.0;
    }
}

namespace {

// Steps 3 to 8: the hand-off file, the case control file and the control
// data into Control and the stage table.
std::int32_t read_control(std::int32_t& analysis_type, StaticRunState& r)
{
    int handoff_type = 0;
    READ_HANDOFF_FILE_STATIC(r.case_path, handoff_type);
    dyn::log_list("i_calnum=,N_analysis", analysis_type, analysis_type);
    if (analysis_type < 1 || analysis_type > LAST_STATIC_ANALYSIS) return refuse(SDRV_ANALYSIS_TYPE);
    r.analysis_type = analysis_type;
    dyn::log_list(" System file input ok. No. of analysis:", analysis_type);
    dyn::log_list(" SMP型並列処理　スレッド数:", r.threads);

    int op = 0;
    std::string title(dyn::NAME_WIDTH, ' ');
    std::vector<std::int32_t> input_flags(dyn::KIND_COUNT, 0);
    CTL_REGISTRY_IO_STATIC(op, r.case_path, title, Vec1<std::int32_t>(input_flags), dyn::KIND_COUNT);
    if (op != 0) return refuse(SDRV_CASE_CONTROL);

    std::int32_t code = SDRV_OK;
    int err = 0, step_interval = 0, load_node = 0, load_direction = 0, displacement_node = 0;
    int displacement_direction = 0, integer16 = 0, integer17 = 0, integer18 = 0, integer19 = 0, integer20 = 0;
    int integer21 = 0, integer22 = 0, integer23 = 0, zero = 0, integer24 = 0, integer25 = 0, integer26 = 0;
    int integer27 = 0;
    double real1 = 0.0, real2 = 0.0;
    std::array<std::int32_t, 11>& list = r.section_list;
    READ_SOUTCL(err, step_interval, load_node, load_direction, displacement_node, displacement_direction, real1,
                Vec1<std::int32_t>(list.data(), list.size()), integer16, integer17, integer18, integer19, real2,
                integer20, integer21, integer22, integer23, zero, integer25, integer26, integer27, integer24);
    if (err != 0) code = SDRV_SOUTCL;
    r.log_switch = integer16;
    r.steel_option = integer21;
    r.tension_off = integer22;

    int init_imperfection = 0, integer28 = 0, nm_load = 0, nm_disp = 0, selector = 0, IT_ANALYS = 0;
    int n_roop = 0, method = 0, jikuzero = 0;
    double amp_imperfection = 0.0, r_eps = 0.0, beta = 0.0, jikuzero_alph = 0.0;
    std::vector<double> load_amps(2 * MAX_LOAD_STAGES, 0.0), disp_amps(MAX_DISP_STAGES, 0.0);
    std::vector<std::int32_t> load_steps(MAX_LOAD_STAGES, 0), disp_stages(3 * MAX_DISP_STAGES, 0);
    err = 0;
    // Without a valid interval (soutcl refused, code 4) the stages are read
    // with interval 1, so that scontl answers for itself.
    READ_SCONTL(err, analysis_type, init_imperfection, amp_imperfection, integer28, nm_load,
                Mat1<double>(load_amps, MAX_LOAD_STAGES, 2), Vec1<std::int32_t>(load_steps), nm_disp,
                Mat1<std::int32_t>(disp_stages, MAX_DISP_STAGES, 3), Vec1<double>(disp_amps), selector, IT_ANALYS,
                r_eps, n_roop, method, beta, jikuzero, jikuzero_alph, r.reset_stage, std::max(step_interval, 1));
    if (err != 0) {
        code = SDRV_SCONTL;
        r.failure = dyn::control_failure_text("scontl");
    }
    int has_sload1 = 0, has_sload2 = 0;
    Get_static_loadf(has_sload1, has_sload2);
    if (code != SDRV_OK) return code;

    const int nn_step = nm_load + nm_disp, no_initial = 0;
    SET_CONTROL_STATIC(Control, analysis_type, init_imperfection, amp_imperfection, no_initial, no_initial, nn_step,
                       nm_load, nm_disp, has_sload1, has_sload2, 0, real1, IT_ANALYS, r_eps, n_roop, method, beta,
                       jikuzero, jikuzero_alph, integer17, integer18, integer19, real2, integer20, integer23, zero,
                       integer25, integer26, integer27, integer24);
    // The stage data as the echo takes them: disp stage j's three ints side by side.
    std::vector<std::int32_t> disp_ints(3 * MAX_DISP_STAGES, 0);
    const Mat1<std::int32_t> ds(disp_stages, MAX_DISP_STAGES, 3);
    for (int j = 1; j <= MAX_DISP_STAGES; ++j)
        for (int c = 1; c <= 3; ++c) disp_ints[std::size_t(3 * (j - 1) + c - 1)] = ds(std::size_t(j), std::size_t(c));
    ECHO_STATIC_LOAD(Static_load, nm_load, Vec1<const double>(load_amps), Vec1<const std::int32_t>(load_steps),
                     nm_disp, Vec1<const std::int32_t>(disp_ints), Vec1<const double>(disp_amps), selector);
    // A case whose stages hold no step (a new case's control data) would
    // end at once as a run that ended by itself, with nothing computed.
    int total_steps = 0;
    for (int k = 1; k <= std::min(nn_step, STAGE_TABLE_SIZE); ++k)
        total_steps += std::max(Static_load.stage(std::size_t(k)).n_step, 0);
    if (total_steps == 0) {
        dyn::log_list(" エラー：静的解析の制御データ（scontl）に荷重ステップがありません。荷重段階数:", nn_step);
        return SDRV_NO_LOAD_STEPS;
    }
    INIT_MODEL_TYPE_TABLE_STATIC(Model_type_table);
    return SDRV_OK;
}

// Steps 9 to 15: counts, stage nodes, the structure and its members.
std::int32_t read_structure(StaticRunState& r)
{
    int code = 0;
    if (with_kind_file(KIND_STRUCT, [&] { READ_PARAMETER_C_STATIC(Parameter, code); }) != 0)
        return refuse(SDRV_STRUCT_OPEN);
    if (code != 0) {
        r.failure = dyn::model_io::last_refusal();
        return refuse(SDRV_PARAMETER);
    }
    int status = 0;
    CHECK_DISP_INCREMENT_NODES(Parameter, status, Control.method, Control.nm_disp, Control.nm_load, Static_load);
    if (status != 0) return refuse(SDRV_STAGE_NODES);
    // Every iteration's forces and every step's comparison with the held
    // factor's terms sweep the member matrices: their block is placed
    // first, and the allocation below assigns them in place.
    sys::assign_large_page_storage(r.member_matrix.vector(), count(Parameter.memb));
    dyn::allocate_model_arrays(Parameter, r.nodes, r.elements, r.members, r.member_matrix);
    r.node_envelope.assign(6 * count(Parameter.node), 0.0);

    if (Parameter.n_S_comp_model != 0) {
        int models = 0;
        code = 0;
        READ_SCOM_M_STATIC(1, models, r.scom.view(), Model_type_table, code);
        if (code != 0) {
            dyn::log_list(" 任意静的縮合型モデル用ファイルがありません ", code);
            return refuse(SDRV_SCOM);
        }
        if (Parameter.nE_New_Element != 0) r.internal.assign(count(Parameter.nE_New_Element));
        Parameter.n_S_comp_model = models;
        if (models != 0) r.scom.assign(count(models));
        code = 0;
        READ_SCOM_M_STATIC(2, models, r.scom.view(), Model_type_table, code);
        if (code != 0) {
            dyn::log_list(" 任意静的縮合型モデル用ファイルがありません ", code);
            return refuse(SDRV_SCOM);
        }
    }
    r.member_axes.assign(9 * count(Parameter.memb), 0.0);
    r.end_axes.assign(18 * count(Parameter.memb), 0.0);
    r.node_axes.assign(9 * count(Parameter.locod), 0.0);
    r.node_force.assign(3 * count(Parameter.node), 0.0);
    code = 0;
    if (with_kind_file(KIND_STRUCT, [&] {
            GET_STRUCTURE_STATIC(r.nodes.view(), r.members.view(), r.elements.view(), Parameter, Control.n_sendan,
                                 Model_type_table, code, r.scom.view(), r.internal.view());
        }) != 0)
        return refuse(SDRV_STRUCT_OPEN);
    if (code != 0) return refuse(std::abs(code));
    SET_RIGID_FLOORS_STATIC(Parameter, r.nodes);

    return SDRV_OK;
}

// A member the loops would pass over would carry no force: refused, every
// such member named.
std::int32_t refuse_members_not_carried(const StaticRunState& r)
{
    std::int32_t refused = SDRV_OK;
    for (int m = 1; m <= Parameter.memb; ++m) {
        const dyn::MemberData& md = r.members(std::size_t(m));
        if (md.inactive != 0) continue;
        const std::int32_t rule = md.nm_element >= 1 && md.nm_element <= Parameter.nelem
                                      ? r.elements(std::size_t(md.nm_element)).NM_TYPE
                                      : 0;
        if (static_loops_built(md.element_type, rule, Control.type_analysis)) continue;
        dyn::log_format("(A,I6,A,I4,A,I4)", " エラー：この版の静的解析では扱えない部材：", m, "　要素タイプ：",
                        md.element_type, "　規則：", rule);
        refused = SDRV_MEMBER_NOT_CARRIED;
    }
    return refused;
}

// Steps 18 to 20: the section file of the fibre and multi-spring families,
// the RO spring models and the isolation devices, each read only when the
// model needs it, into the families' tables.
std::int32_t read_family_files(StaticRunState& r)
{
    const SectionFileSwitches switches{Control.concrete_nanka, r.steel_option,    r.tension_off,
                                       Control.rcc_sendan,     Control.rcw_sendan, Control.shear_bane};
    switch (READ_SECTION_FILE_STATIC(r.families, Model_type_table, Parameter, r.members, r.elements, r.internal,
                                     Vec1<const dyn::SCompModel>(r.scom.view()), switches)) {
    case SECTION_FILE_READ: break;
    case SECTION_FILE_REOPEN: return SDRV_FIBERM_REOPEN;
    default:
        r.failure = dyn::model_io::last_refusal();
        return refuse(SDRV_FIBERM);
    }
    if (Model_type_table.n_ro_spring != 0) {
        Array1<dyn::RoModel> models(count(Model_type_table.n_ro_spring));
        int error = 0;
        const int unused = 0;
        if (with_kind_file(KIND_ROMODL, [&] {
                dyn::READ_ROMODL(unused, models.view(), r.elements.view(), Parameter.nelem, error);
            }) != 0)
            return refuse(SDRV_ROMODL_OPEN);
        if (error != 0) return refuse(SDRV_ROMODL);
        r.families.ro_models.assign(27 * models.size(), 0.0);
        for (std::size_t k = 1; k <= models.size(); ++k)
            for (int i = 1; i <= 27; ++i) r.families.ro_models[27 * (k - 1) + std::size_t(i - 1)] = models(k)(std::size_t(i));
    }
    r.families.springs.reset();
    r.families.springs.ro_models = Vec1<const double>(r.families.ro_models);
    Model_type_table.mss_spring_count = Control.IT_ANALYS != 0 ? 4 : 16;
    if (Parameter.isolation_data_flag == 1) {
        int err = 0;
        READ_MENSIN_STATIC(Isolation_devices, err);
        if (err != 0) return refuse(SDRV_MENSIN);
        if (Isolation_devices.spring_count != 0) Model_type_table.mss_spring_count = Isolation_devices.spring_count;
        r.families.devices = Isolation_devices;
        r.families.springs.devices = &r.families.devices;
    }
    return SDRV_OK;
}

// Step 26 for the member families: their initial matrices with the static
// program's switches and chain divisions, the section pairing of the
// type-15 members, the two-node members' states with the spring models and
// devices they read, the static form of the brace codes, and the tables the
// run's loops reach through Member_families.
std::int32_t set_up_families(StaticRunState& r)
{
    r.family_control = family_control_static(Control);
    // The isolator elements of arbitrary members take this run's spring
    // count and isolation devices, not the dynamic program's tables, and
    // the static forms of the springs' laws, as the type-5 bearing does:
    // the members' forces are their springs'.
    dyn::Arbitrary_isolators.reset();
    dyn::Arbitrary_isolators.spring_count = Model_type_table.mss_spring_count;
    dyn::Arbitrary_isolators.spring_law = &ISOLATOR_SUBELEMENT_LAW_STATIC;
    if (Parameter.isolation_data_flag == 1) dyn::Arbitrary_isolators.devices = &r.families.devices;
    r.families.hinge.half_chains = &half_chain_form_static();
    const Vec1<const dyn::NewElementEntry> internal(r.internal.view());
    // Before any member is set up: a type-15 member whose sections differ
    // in fibre count is a fault of the section file (code 25), not of the
    // set-up.
    int pairing = 0;
    FIBRE_PAIRING_CHECK_T15_STATIC(r.families.hinge, r.members, Parameter.memb, r.elements, pairing);
    if (pairing != 0) return refuse(SDRV_FIBERM);
    if (const std::int32_t failed = dyn::SET_UP_ELEMENT_FAMILIES(r.families, r.family_control, Model_type_table,
                                                                 r.elements, r.members, Parameter, r.member_matrix,
                                                                 r.scom.view(), internal);
        failed != 0) {
        dyn::log_list(" エラー：部材の設定に失敗しました。", failed);
        return SDRV_ELEMENT_SETUP;
    }
    dyn::SpringFamilyStates& two_node = r.families.springs;
    two_node.ro_models = Vec1<const double>(r.families.ro_models);
    two_node.devices = Parameter.isolation_data_flag == 1 ? &r.families.devices : nullptr;
    std::int32_t status = 0;
    SETUP_TWO_NODE_STATIC(r.elements, r.members, Parameter.memb, Model_type_table, two_node, status);
    if (status != 0) {
        dyn::log_list(" エラー：部材の設定に失敗しました。", status);
        return SDRV_ELEMENT_SETUP;
    }
    for (int m = 1; m <= Parameter.memb; ++m) {
        const dyn::MemberData& md = r.members(std::size_t(m));
        if (md.inactive != 0 || md.element_type != 3) continue;
        dyn::MemberMatrix axial;
        int brace = 0;
        INIT_ELEMENT_T03_STATIC(m, md, r.elements(std::size_t(md.nm_element)), two_node.member(std::size_t(m)), axial,
                                brace);
        if (brace != 0) return SDRV_ELEMENT_SETUP;
    }

    r.arbitrary = dyn::arbitrary_models_over(r.scom.view(), r.families.chains.sections, r.families.chains.histories(),
                                             Vec1<double>(r.families.internal_states), internal, &r.family_control);
    Member_families.reset();
    Member_families.chains = &r.families.chains;
    Member_families.hinge = &r.families.hinge;
    Member_families.arbitrary = &r.arbitrary;
    return SDRV_OK;
}

// The finish stamps the results into the case control file: a file that
// cannot be rewritten is found before any result file is opened, so that
// old results are never replaced by ones that cannot be stamped.
std::int32_t check_case_rewrite(StaticRunState& r)
{
    return dyn::control_file_rewritable(r.case_path, &r.failure) ? SDRV_OK : SDRV_CONTROL_REWRITE;
}

// Steps 16 to 29: loads, imperfections, numbering, profile, member set-up.
std::int32_t build_model(StaticRunState& r)
{
    int code = 0;
    READ_LOAD_POINTS_STATIC(r.load_table, Parameter, Control, code);
    if (code != 0) return refuse(SDRV_LOAD_POINTS);
    if (Control.init_imperfection != 0) {
        int e = 0;
        if (with_kind_file(KIND_INIDIS, [&] { dyn::READ_INIDIS(Control.amp_imperfection, r.nodes.view(), Parameter, e); })
                != 0
            || e != 0)
            return refuse(SDRV_INIDIS);
    }
    if (const std::int32_t code_families = read_family_files(r); code_families != SDRV_OK) return code_families;
    if (const std::int32_t code_members = refuse_members_not_carried(r); code_members != SDRV_OK) return code_members;
    dyn::MEMBER_LENGTHS(r.members, r.nodes, Parameter);
    SET_MEMBER_AXES_STATIC(Vec1<double>(r.member_axes), Parameter, r.nodes, r.members);
    dyn::SET_NODE_LOCAL_AXES(Vec1<double>(r.node_axes), Parameter, r.nodes);
    MEMBER_END_AXES_STATIC(Vec1<double>(r.end_axes), Vec1<const double>(r.member_axes), Vec1<const double>(r.node_axes),
                           Parameter, r.members);
    dyn::NUMBER_NODE_UNKNOWNS(Parameter, r.nodes, Control.IT_ANALYS);
    const std::size_t n = count(Parameter.n_unknown);
    if (n == 0) {
        dyn::log_list(" エラー：未知数がありません。");
        return SDRV_NO_UNKNOWNS;
    }
    if (Parameter.n_unknown < SERIAL_MODEL_BELOW) r.threads = 1;
    for (auto* v : {&r.disp_increment, &r.iter_disp, &r.resid_disp, &r.total_disp, &r.unbalanced_force,
                    &r.unbalanced_force_2, &r.committed_forces, &r.fallback_disp, &r.first_disp, &r.pivot_inv})
        v->assign(n, 0.0);
    r.case_loads.assign(3 * n, 0.0);
    r.skyline_address.assign(n + 2, 0);
    r.first_row.assign(n, 0);
    dyn::SET_MEMBER_CONSTRAINTS(Parameter, r.members, r.nodes);
    SKYLINE_STATISTICS_STATIC(std::span<std::int32_t>(r.skyline_address), Parameter, r.members, r.skyline_order);
    // Every term is cleared before each assembly reads it.
    r.skyline_matrix = sys::UnwrittenStorage<double>(count(Parameter.n_skyline));
    r.sky_work.assign(n * count(r.threads), 0.0);
    r.block_sum.assign(count(r.threads), 0.0);

    const std::size_t memb = count(Parameter.memb);
    r.end_force.assign(12 * memb, 0.0);
    CLEAR_MEMBER_END_FORCES(Mat1<double>(r.end_force, 12, memb), Parameter.memb);
    dyn::CLEAR_MEMBER_STATE(r.members, Parameter.memb);
    r.section_state.assign(5 * memb, 0);
    r.damper_display.assign(2 * memb, 0.0);
    // The section count of each arbitrary model is its record's largest
    // display position: the member-force file writes that many records of
    // the model's members, and the live display shows as many positions.
    r.model_sections.assign(20, 0);
    for (std::size_t k = 1; k <= r.scom.size() && k <= r.model_sections.size(); ++k)
        r.model_sections[k - 1] = std::max<std::int32_t>(r.scom(k).max_internal_number, 0);
    // The link springs' states are reached by members of types 2 and 8
    // only: without such a member the table stays empty, and its pages
    // (nearly a kilobyte a member) are never touched.
    bool links = false;
    for (int m = 1; m <= Parameter.memb && !links; ++m) {
        const std::int32_t t = r.members(std::size_t(m)).element_type;
        links = t == 2 || t == 8;
    }
    r.link_state.assign(links ? memb : 0);

    dyn::SELECT_MEMBER_AXIS(Control.IT_ANALYS, Parameter, r.members, Vec1<const double>(r.end_axes));
    if (const std::int32_t code_families = set_up_families(r); code_families != SDRV_OK) return code_families;
    // The link springs keep their state per member in the static loops' own
    // record: set up there, their matrices with it.
    for (int m = 1; m <= Parameter.memb; ++m) {
        dyn::MemberData& md = r.members(std::size_t(m));
        if (md.inactive != 0) continue;
        const dyn::ElementData& e = r.elements(std::size_t(md.nm_element));
        if (md.element_type == 8)
            ELEM_T8_INIT_STATIC(md, e, r.link_state(std::size_t(m)), r.member_matrix(std::size_t(m)));
        else if (md.element_type == 2)
            INIT_ELEMENT_T02_STATIC(md, e, r.link_state(std::size_t(m)), r.member_matrix(std::size_t(m)));
    }
    dyn::INITIAL_STIFFNESS(Parameter, r.member_matrix, Vec1<const double>(r.end_axes), r.nodes, r.members);
    PSEUDO_STATIC_LOAD_STATIC(r.load_table, Parameter, Control, r.nodes, Vec1<double>(r.case_loads),
                              Vec1<const double>(r.node_axes));
    std::fill(r.node_envelope.begin(), r.node_envelope.end(), 0.0);
    r.carry = SchemeCarry{};
    CLEAR_STEP_WORK(r.step_work);
    // Step 29: the initial member forces, over the set-up's state.
    const int inistr = with_kind_file(KIND_INISTR, [&] {
        dyn::READ_INISTR(KIND_INISTR, INPUT_UNIT, r.members, Parameter.memb);
    });
    if (inistr == 0) AXIAL_INITIAL_FORCES_STATIC(r.members, Parameter.memb);
    else if (inistr != 1) return refuse(SDRV_STRUCT_OPEN);
    return SDRV_OK;
}

// Steps 30 to 32: result files, their listing and headers.
std::int32_t open_results(StaticRunState& r, StaticDisplays& displays)
{
    std::int32_t code = SDRV_OK;
    // Every result kind of a static run but "mode_s" (a buckling run's):
    // with none of them writable, the steps would be computed for nothing.
    bool any_result = false;
    for (int i = 1; i <= 12; ++i) {
        const int kind = FIRST_RESULT_KIND - 1 + i;
        if (i != ENTRY_MODE_S && dyn::CaseFileTable.output_flag(kind) == 1) any_result = true;
    }
    if (!any_result) {
        dyn::log_list(" エラー：書き込み可能な結果ファイルがありません。ケースの結果ファイルを書き込み可能にしてください。");
        return SDRV_NO_RESULT_FILES;
    }
    int err = 0;
    OPEN_RESULT_FILES_STATIC(r.flags.view(), r.kinds.view(), r.units.view(), err, r.analysis_type);
    if (err != 0) code = refuse(SDRV_RESULT_OPEN);
    dyn::log_format("(/,A)", " 出力ファイル一覧");
    for (int i = 1; i <= RESULT_ENTRIES; ++i)
        dyn::log_format("(I4,3I6)", i, r.flags(std::size_t(i)), r.units(std::size_t(i)), r.kinds(std::size_t(i)));
    for (const int entry : {int(ENTRY_LINR_S), int(ENTRY_SRY_S)})
        if (r.flags(std::size_t(entry)) == 1)
            WRITE_FIBRE_VALUES_HEADER_STATIC(r.units(std::size_t(entry)), Control.concrete_stress_out, Control.bane_out);
    std::int32_t n_fibre_values = 0;
    COUNT_FIBRE_OUTPUT_VALUES(fibre_output_model(r), r.flags.view(), Control.concrete_stress_out, Control.bane_out,
                              n_fibre_values);
    ALLOCATE_FIBRE_STEP_ARRAYS(n_fibre_values, r.flags.view(), Fibre_step_records);
    if (r.flags(ENTRY_STBM_S) == 1) {
        int status = 0;
        BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t>(r.section_list.data(), r.section_list.size()),
                                          fibre_output_model(r), r.section_header, status);
        if (status != 0) return SDRV_SECTION_RECORD;
        WRITE_FIBRE_OUTPUT_HEADER_STATIC(r.units(ENTRY_STBM_S), r.section_header);
    }
    if (displays.disp_on != 0 && displays.disp.size() >= 3 * count(Parameter.node))
        EXPORT_NODE_DISPLAY_STATIC(0, Parameter.node, Vec1<const double>(r.total_disp), displays.disp, r.nodes,
                                   Vec1<const double>(r.node_axes), Parameter);
    return code;
}

void preliminary(std::int32_t& analysis_type, std::int32_t& error_code, std::int32_t& steps_per_call,
                 Fixed1<std::int32_t, 2>& start_step, double& max_disp, std::int32_t& max_disp_node,
                 StaticDisplays& displays, const std::int32_t& thread_count)
{
    // A previous run left unfinished is released before this one starts:
    // its result files dropped (they are no whole run, and the old ones
    // stay), its log closed, its arrays freed.
    for (int i = 1; i <= RESULT_ENTRIES; ++i)
        if (Static_run.flags(std::size_t(i)) == 1)
            (void)recio::try_close(Static_run.units(std::size_t(i)), recio::Dispose::Delete);
    (void)recio::try_close(LOG_UNIT);
    Static_run.reset();
    reset_static_records();
    Static_load.reset();
    StaticRunState& r = Static_run;
    r.prelim_time = sys::cpu_seconds();
    r.threads = std::max(thread_count, 1);
    r.failure.clear();
    r.unconverged_steps = 0;
    OPEN_MESSAGE_LOG_STATIC(LOG_CODE_STATIC);
    std::int32_t code = SDRV_OK;
    try {
        code = read_control(analysis_type, r);
        if (code == SDRV_OK) code = check_case_rewrite(r);
        if (code == SDRV_OK) code = read_structure(r);
        if (code == SDRV_OK) code = build_model(r);
        if (code == SDRV_OK) code = open_results(r, displays);
    } catch (const recio::Error& error) {
        r.failure = error.what();
        (void)recio::try_close(INPUT_UNIT);
        code = SDRV_RECORD_IO;
        try {
            dyn::log_list(" エラー：", error.what());
        } catch (const recio::Error&) {
            // The log itself failed: the console shows the reason kept above.
        }
    }
    error_code = code;
    if (code != SDRV_OK && code != SDRV_RESULT_OPEN) return;
    start_step(1) = 1;
    max_disp = 0.0;
    displays.load_factor = {};
    steps_per_call = Control.nn_step;
    max_disp_node = 0;
    r.current_stage = 1;
    r.carry.prev_first_alph = 1.0;
    r.decomp_prepared = 0;
    r.set_up = true;
    r.prelim_time = sys::cpu_seconds() - r.prelim_time;
}

void midcourse_eigen(std::int32_t& finished, std::int32_t& mode, std::int32_t& error_code,
                     const std::int32_t& step_counter)
{
    StaticRunState& r = Static_run;
    // The eigenvalues read the member matrices a run call rewrites.
    if (!r.set_up || r.running) {
        error_code = SDRV_NOT_READY;
        return;
    }
    VIBRATION_EIGEN_STATIC(r.analysis_type, finished, mode, error_code, Parameter, Control, r.nodes, r.members,
                           r.skyline(), r.member_matrix,
                           Vec1<const double>(r.node_axes), r.flags.view(), r.kinds.view(), r.units.view(),
                           step_counter + 1);
}

}  // namespace

namespace {

// A failure of the finish: kept for the console, and logged while the log
// can take it.
void note_failure(StaticRunState& r, const std::string& why)
{
    if (r.failure.empty()) r.failure = why;
    try {
        dyn::log_list(" エラー：", why);
    } catch (const recio::Error&) {
        // The log is what failed: the reason is kept above.
    }
}

// The descriptions of result kinds as the case control file held them
// before the run cleared them, by kind.
using Descriptions = std::vector<std::pair<std::int32_t, std::string>>;

// Re-reads the case control file, stamps the result kinds the run wrote
// (stamp) or clears their stamps (before the files are replaced, and for
// results that are not a whole run), puts back the descriptions of
// `restored` (kinds whose old files stayed), and rewrites it. `before`,
// when given, gets the descriptions of the kinds as they were read. False
// when the file could not be read or rewritten.
bool restamp(StaticRunState& r, bool stamp, const Descriptions& restored, Descriptions* before)
{
    // Held from the load to the rewrite: another writer's rewrite in
    // between would be dropped by this one.
    const casehub::CaseControlHold hold(r.case_path);
    if (!hold) {
        note_failure(r, hold.result().message);
        return false;
    }
    int op = 0;
    std::string title(dyn::NAME_WIDTH, ' ');
    std::vector<std::int32_t> input_flags(dyn::KIND_COUNT, 0);
    CTL_REGISTRY_IO_STATIC(op, r.case_path, title, Vec1<std::int32_t>(input_flags), dyn::KIND_COUNT);
    if (op != 0) return false;
    if (before)
        for (int i = 1; i <= RESULT_ENTRIES; ++i)
            if (r.flags(std::size_t(i)) == 1)
                before->push_back({r.kinds(std::size_t(i)), dyn::CaseFileTable.description(r.kinds(std::size_t(i)))});
    int changed = 0;
    if (stamp) STAMP_OUTPUT_KINDS_STATIC(r.flags.view(), r.kinds.view(), r.analysis_type, changed);
    else CLEAR_OUTPUT_KINDS_STATIC(r.flags.view(), r.kinds.view(), r.analysis_type, changed);
    for (const auto& [kind, text] : restored) {
        dyn::CaseFileTable.description(kind) = text;
        changed = 1;
    }
    if (changed == 0) return true;
    int rewrite = 1;
    CTL_REGISTRY_IO_STATIC(rewrite, r.case_path, title, Vec1<std::int32_t>(input_flags), dyn::KIND_COUNT);
    return rewrite != -1;
}

// restamp, a failure of the log on the way counted as a failure.
bool restamp_or_note(StaticRunState& r, bool stamp, const Descriptions& restored = {},
                     Descriptions* before = nullptr)
{
    try {
        return restamp(r, stamp, restored, before);
    } catch (const recio::Error& error) {
        note_failure(r, error.what());
        return false;
    }
}

}  // namespace

std::int32_t FINISH_STATIC_RUN(std::int32_t& finished)
{
    StaticRunState& r = Static_run;
    finished = 1;
    std::int32_t code = SDRV_OK;
    // A run stopped on a value its files cannot hold keeps none of them.
    bool written = r.stopped != SDRV_RECORD_IO && r.stopped != SDRV_UNRECORDABLE;
    // A run stopped between recorded steps still owes the fibre block of
    // its last one: without it the fibre files would hold a step fewer than
    // the other step files.
    try {
        WRITE_FIBRE_STRESS_STEP(r.flags.view(), r.units.view(), Fibre_step_records);
        WRITE_FIBRE_STRAIN_STEP(r.flags.view(), r.units.view(), Fibre_step_records);
    } catch (const recio::Error& error) {
        note_failure(r, error.what());
        written = false;
    }
    // The result files replace the old ones only here, whole. A run that
    // wrote no step, or whose writing failed, leaves the old results and
    // their stamps. Every other run clears its kinds' stamps before the
    // first file is replaced, so that a run that dies among the renames
    // leaves files without stamps, never new ones under the old stamps; a
    // run that ended by itself is stamped after its files are all in place,
    // one that stopped early (no convergence, a failed step, the user's
    // stop) keeps the steps it did, viewable, without stamps.
    bool keep = written && r.set_up && r.steps_done > 0 && !r.case_path.empty();
    const bool whole = keep && r.completed;
    // A file the run opened and wrote nothing to holds no result of its kind
    // (the strains of a linear run): it is discarded, the old file left as
    // it was, and its kind is neither replaced nor stamped.
    if (keep)
        for (int i = 1; i <= RESULT_ENTRIES; ++i) {
            if (r.flags(std::size_t(i)) != 1 || recio::record_of(r.units(std::size_t(i))) != 0) continue;
            (void)recio::try_close(r.units(std::size_t(i)), recio::Dispose::Delete);
            r.flags(std::size_t(i)) = 0;
        }
    Descriptions before;
    if (keep && !restamp_or_note(r, false, {}, &before)) {
        note_failure(r, std::string(text::rtrim(r.case_path)) + ": the case control file cannot be rewritten; "
                                                                   "the old results stay");
        keep = false;
        code = SDRV_CONTROL_REWRITE;
    }
    Descriptions restored;
    for (int i = 1; i <= RESULT_ENTRIES; ++i) {
        if (r.flags(std::size_t(i)) != 1) continue;
        const int unit = r.units(std::size_t(i));
        if (!keep) {
            (void)recio::try_close(unit, recio::Dispose::Delete);
            r.flags(std::size_t(i)) = 0;
            continue;
        }
        // A file whose last records did not reach the disk stays the old
        // one, with the description it had.
        if (const recio::Result closed = recio::try_close(unit); !closed.ok()) {
            note_failure(r, closed.message);
            for (const auto& d : before)
                if (d.first == r.kinds(std::size_t(i))) restored.push_back(d);
            r.flags(std::size_t(i)) = 0;
            code = SDRV_RESULT_WRITE;
        }
    }
    if (keep && !whole && !restored.empty() && !restamp_or_note(r, false, restored)) {
        note_failure(r, std::string(text::rtrim(r.case_path)) + ": the case control file cannot be rewritten");
        code = SDRV_CONTROL_REWRITE;
    }
    if (whole && !restamp_or_note(r, true, restored)) {
        note_failure(r, std::string(text::rtrim(r.case_path)) + ": the case control file cannot be rewritten; "
                                                                   "the results are not stamped");
        code = SDRV_CONTROL_REWRITE;
    }
    r.reset();
    (void)recio::try_close(INPUT_UNIT);
    if (const recio::Result closed = recio::try_close(LOG_UNIT); !closed.ok() && r.failure.empty())
        r.failure = closed.message;
    return code;
}

void SUBMAIN_STATIC_PA(std::int32_t& analysis_type, std::int32_t& finished, std::int32_t& mode,
                       std::int32_t& error_code, std::int32_t& step_counter, std::int32_t& steps_per_call,
                       Fixed1<std::int32_t, 2>& start_step, double& max_disp, std::int32_t& max_disp_node,
                       StaticDisplays& displays, const std::int32_t& thread_count)
{
    // What the routines cannot handle themselves (memory that cannot be
    // had, a size the library refuses) ends the call with a code and a log
    // line, never the program; the window layer then finishes the run.
    try {
        switch (mode) {
        case 1:
            RUN_STATIC_STEPS(finished, error_code, step_counter, steps_per_call, start_step, max_disp,
                             max_disp_node, displays);
            return;
        case 98:
            midcourse_eigen(finished, mode, error_code, step_counter);
            return;
        case 99:
            if (const std::int32_t code = FINISH_STATIC_RUN(finished); code != SDRV_OK) error_code = code;
            return;
        default:
            preliminary(analysis_type, error_code, steps_per_call, start_step, max_disp, max_disp_node, displays,
                        thread_count);
            return;
        }
    } catch (const std::exception& fault) {
        error_code = SDRV_SYSTEM_FAULT;
        Static_run.running = false;
        try {
            dyn::log_fault(fault);
        } catch (const recio::Error&) {
            // A log that cannot take the line: the code tells the caller.
        }
    }
}

}  // namespace statsolve
