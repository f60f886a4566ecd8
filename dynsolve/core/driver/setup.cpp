// Mode 0 of SUBMAIN_DYNAMIC: the preliminary calculation. One fixed
// sequence of named steps over the run record Dynamic_run; each returns 0 or
// the output code that stops the sequence (logged by the step, mostly
// through ERROR_MESSAGE_BY_CODE). Every array allocated so far stays for the
// release of mode 99.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "dynsolve/core/activecontrol/control_setup.h"
#include "dynsolve/core/activecontrol/control_tables.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "dynsolve/core/driver/driver_modes.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/energy.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/elements/spring_family.h"
#include "structure/globals.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/model/dynamic_loads.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/imperfections.h"
#include "structure/model/mass_damping.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "structure/model/ro_models.h"
#include "structure/model/scom_model.h"
#include "structure/model/structure_file.h"
#include "structure/output/member_records.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/setup/damper_setup.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace dyn {

namespace {

// The section file's form for this solver. A type-15 member's steps take
// its end forces from the fibres of both its end sections, so the states
// of its second end are numbered into their rules' histories as the
// first's: unnumbered, those fibres would run no rule and carry nothing.
FibreReaderForm dynamic_fibre_form()
{
    FibreReaderForm form;
    form.type15_both_ends = true;
    return form;
}

// Stops the sequence: the code, its text on the log. content_refused: the
// code's control file is there but was refused.
int32_t refuse(int32_t code, bool content_refused = false)
{
    ERROR_MESSAGE_BY_CODE(code, content_refused);
    return code;
}

bool any(const Fixed1<int32_t, 3>& v) { return v(1) != 0 || v(2) != 0 || v(3) != 0; }

// A model file of a kind opened on unit 5 for its reader, closed after it.
// Returns the OPEN_KIND_FILE result.
template <class Reader> int with_kind_file(int kind, Reader&& read)
{
    int open_error = 0;
    OPEN_KIND_FILE(kind, MODEL_UNIT, open_error);
    if (open_error != 0) return open_error;
    try {
        read();
    } catch (...) {
        recio::close(MODEL_UNIT);
        throw;
    }
    recio::close(MODEL_UNIT);
    return 0;
}

// True when a member of a section family (fibre, multi-spring, hinge
// members) exists: only then is the section file read.
bool section_members()
{
    for (const FibreTypeLayout& L : FIBRE_TYPES)
        if (Model_type_table.member_count(L.slot) > 0) return true;
    return models_need_sections(S_COMP_MODEL.view());
}

// True when an active member is of types 15 to 19, whose routines keep
// their own histories over the section tables.
bool has_hinge_family_member()
{
    for (int32_t m = 1; m <= Parameter_C.memb; ++m)
        if (Member_data(m).inactive == 0 && hinge_family_type(Member_data(m).element_type)) return true;
    return false;
}

int32_t allocation_failed()
{
    log_text(" エラー：解析用の配列を確保できない。");
    return CODE_ALLOCATION;
}

// What the control data give the later steps of the set-up beside the
// records SET_CONTROL and SET_NEWMARK_P fill: the dampers' filter (dcalcl)
// and the section-file switches (doutcl).
struct SetupInputs {
    std::array<double, 4> filter{};
    int IRC_NANKA = 0, I15 = 0, I16 = 0, IRC_CONC_OUT_ST = 0, IRC_RCC_OUT = 0, IRC_RCW_OUT = 0;
    int IRC_SHEAR_BANE = 0;
};

// 1. Clocks, groups and the output slots of this run. Arrays left by a run
// that was never finished are released first.
void begin_run(DynamicRunRecord& r)
{
    DriverState& D = r.driver;
    release_run_arrays();
    D.SETUP_COMPLETE = false;
    D.LAST_STEP_DONE = 0;
    D.T_EIGN_WRITTEN = false;
    D.RESULTS_DISCARDED = false;
    D.STOPPED_CODE = 0;
    D.STOPPED_STEP = 0;
    D.HEADER_RECORDS.fill(0);
    // The case of this run is not known until the hand-off file is read: a
    // set-up that stops before must not leave the finishing work the case
    // control file of an earlier run.
    D.CONTROL_PATH.clear();
    D.PREP_CPU_TIME = 0.0;
    D.MAIN_CPU_TIME = 0.0;
    D.PREP_CPU_TIME = sys::cpu_seconds();
    r.alloc_group_done.fill(0);
    D.CONTROL_KIND_USED.fill(0);
    RESULT_SLOT.reset();
}

// 2. The message log.
void open_message_log(DynamicRunRecord& r)
{
    std::string log_path;
    MESSAGE_LOG_PATH(log_path, LOG_CODE_TIME_HISTORY);
    if (recio::opened(LOG_UNIT)) recio::close(LOG_UNIT);
    recio::OpenOptions log_options;
    log_options.status = recio::Status::Replace;
    log_options.access = recio::Access::Write;
    recio::open(LOG_UNIT, log_path, log_options);
    r.driver.ITERATION_NO = 0;
}

// 3-6. The hand-off file, the driver's own analysis code, the case control
// file.
int32_t read_case(const int32_t& analysis_code, DynamicRunRecord& r)
{
    DriverState& D = r.driver;
    int handoff_type = 0;
    std::string control_path;
    READ_HANDOFF_FILE(control_path, handoff_type);
    D.CONTROL_PATH = control_path;
    D.SETUP_ANALYSIS_CODE = analysis_code;
    if (analysis_code <= 6 || analysis_code > 10) return refuse(CODE_ANALYSIS_TYPE);
    log_list(" System file input ok. No. of analysis:", analysis_code);

    int registry_mode = 0;
    CTL_REGISTRY_IO(registry_mode, D.CONTROL_PATH, CaseFileTable.title, CaseFileTable.input_flag.view(),
                    KIND_COUNT);
    if (registry_mode != 0) return refuse(CODE_CASE_CONTROL);
    return 0;
}

// 7-8. The dynamic control data into the analysis records. Every reader
// runs, each failure is logged, the last one counts.
int32_t read_control_data(const int32_t& analysis_code, DynamicRunRecord& r, SetupInputs& in)
{
    DriverState& D = r.driver;
    int32_t code = 0;
    int e = 0;
    int NINDIT = 0, JIKUZERO = 0;
    double GINDIS = 0.0, t1 = 0.0, G_JIKUZERO_ALPH = 0.0;
    std::array<int32_t, 3> load_s{};
    READ_DCONTL(e, NINDIT, GINDIS, t1, Vec1<double>(D.load_times.data(), 30),
                Vec1<double>(D.load_values.data(), 30), Vec1<int32_t>(D.load_shapes.data(), 30),
                Vec1<int32_t>(load_s.data(), 3), JIKUZERO, G_JIKUZERO_ALPH);
    if (e != 0) code = refuse(CODE_DCONTL, control_file_refused());

    int n_steps = 0, method = 0, iroop = 0, load_mass = 0, IT_ANALYS = 0;
    double t2 = 0.0, dt = 0.0, beta = 0.0, gumma = 0.0, eps_v = 0.0, AN_KAKUDO = 0.0;
    std::array<int32_t, 3> load_d{};
    std::array<double, 3> amp_load_d{};
    e = 0;
    READ_DCALCL(e, n_steps, t2, dt, Vec1<int32_t>(load_d.data(), 3), method, beta, gumma,
                Vec1<double>(amp_load_d.data(), 3), iroop, eps_v, load_mass,
                Vec1<double>(in.filter.data(), 4), IT_ANALYS, AN_KAKUDO);
    if (e != 0) code = refuse(CODE_DCALCL, control_file_refused());

    int IWSTP = 0, IRC_SENDAN = 0, IRC_STRAIN_OUT = 0, IRC_BANE_OUT = 0, IRC_NANKA_CL = 0;
    double SOUTSC = 0.0, collapse_maxdisp = 0.0;
    D.stress_output_list.fill(0);
    e = 0;
    READ_DOUTCL(e, IWSTP, SOUTSC, collapse_maxdisp, Vec1<int32_t>(D.stress_output_list.data(), 12),
                in.IRC_NANKA, IRC_SENDAN, in.I15, in.I16, in.IRC_CONC_OUT_ST, IRC_STRAIN_OUT, IRC_BANE_OUT,
                in.IRC_RCC_OUT, in.IRC_RCW_OUT, IRC_NANKA_CL, in.IRC_SHEAR_BANE);
    if (e != 0) code = refuse(CODE_DOUTCL, control_file_refused());

    int eigen_switch = 0, damp_type = 0, mode1 = 0, mode2 = 0, damp_count = 0;
    std::array<double, DAMP_COEFFICIENTS> first{}, second{};
    e = 0;
    READ_DAMP(e, eigen_switch, damp_type, mode1, mode2, damp_count,
              Vec1<double>(first.data(), first.size()), Vec1<double>(second.data(), second.size()));
    if (e != 0) code = refuse(CODE_DAMP, control_file_refused());
    if (code != 0) return code;

    const int in_switch = 0;
    SET_CONTROL(Control, analysis_code, NINDIT, GINDIS, IWSTP, SOUTSC, collapse_maxdisp, in_switch,
                in_switch, IT_ANALYS, JIKUZERO, G_JIKUZERO_ALPH, in.IRC_NANKA, IRC_SENDAN,
                in.IRC_CONC_OUT_ST, IRC_STRAIN_OUT, IRC_BANE_OUT, in.IRC_RCC_OUT, in.IRC_RCW_OUT,
                IRC_NANKA_CL, AN_KAKUDO, in.IRC_SHEAR_BANE);
    INIT_MODEL_TYPE_TABLE(Model_type_table);
    SET_NEWMARK_P(Newmark_P, t1, t2, first[0], first[1], second[0], second[1], dt, beta, eps_v,
                  iroop, gumma, damp_type, mode1, mode2);
    ECHO_DYNAMIC_LOAD(Dynamic_load, Vec1<const int32_t>(load_s.data(), 3),
                      Vec1<const int32_t>(load_d.data(), 3), Vec1<const double>(amp_load_d.data(), 3),
                      load_mass);
    return 0;
}

// 9-13. The counting passes of the structure file and the dynamic loads,
// group 1 and the static-condensation models. A data pass of the models
// that fails stops here too, rather than leave the arbitrary members
// without their definitions.
int32_t size_model(DynamicRunRecord& r)
{
    DriverState& D = r.driver;
    int e = 0;
    if (with_kind_file(KIND_STRUCT, [&] { READ_PARAMETER_C(Parameter_C, e); }) != 0)
        return refuse(CODE_STRUCT_OPEN);
    if (e != 0) return refuse(CODE_STRUCT_DATA);

    e = 0;
    READ_EARTHQUAKE_WAVES(1, Mat1<double>(), Dynamic_load, e);
    if (e != 0) return refuse(CODE_WAVES);
    e = 0;
    READ_NODAL_LOAD_HISTORY(1, Mat1<double>(), Dynamic_load, e, Newmark_P,
                            Vec1<const double>(D.load_times.data(), 30),
                            Vec1<const double>(D.load_values.data(), 30),
                            Vec1<const int32_t>(D.load_shapes.data(), 30));
    if (e != 0) return refuse(CODE_LOAD_POINTS);

    if (!allocate_group1_first()) return allocation_failed();

    if (Parameter_C.n_S_comp_model != 0) {
        int32_t models = 0;
        e = 0;
        READ_SCOM_M(1, models, S_COMP_MODEL.view(), Model_type_table, e);
        if (e != 0) {
            log_list(" 任意静的縮合型モデル用ファイルがありません ", e);
            Parameter_C.n_S_comp_model = 0;
            return refuse(CODE_SCOM_M);
        }
        Parameter_C.n_S_comp_model = models;
        if (!allocate_scom_models()) return allocation_failed();
        e = 0;
        READ_SCOM_M(2, models, S_COMP_MODEL.view(), Model_type_table, e);
        if (e != 0) return refuse(CODE_SCOM_M);
    }

    if (!allocate_group1_rest()) return allocation_failed();
    return 0;
}

// 14. The data pass of the structure file, and the refusals of what it
// holds that the run cannot take.
int32_t read_structure(const int32_t& analysis_code)
{
    int e = 0;
    const int second_stiffness = 0;
    if (with_kind_file(KIND_STRUCT, [&] {
            Get_structure(Node_data.view(), Member_data.view(), Element_data.view(), Parameter_C,
                          Control.IRC_SENDAN, Model_type_table, e, S_COMP_MODEL.view(),
                          NEW_ELEMENT_TABLE.view(), second_stiffness);
        }) != 0)
        return refuse(CODE_STRUCT_OPEN);
    if (e != 0) return refuse(e < 0 ? -e : e);

    // A rigid floor moves with its centre node's freedoms in global axes and
    // carries its other nodes through global offsets: a floor node cannot
    // count its unknowns in axes of its own. Refused with the code of the
    // node data.
    for (int32_t n = 1; n <= Parameter_C.node; ++n) {
        const NodeData& nd = Node_data(n);
        if (nd.floor_group == 0 || nd.local_system == 0) continue;
        log_format("(A,I8)", " エラー：剛床の節点に局所座標は指定できない。節点：", n);
        const int32_t node_data_code = 12;
        return refuse(node_data_code);
    }

    // What this build cannot run is refused now, before the readers of the
    // element families' data (section, isolation, RO model, damper filter).
    if (const int32_t code = unsupported_model(analysis_code); code != 0) return code;

    int32_t damper_status = 0;
    check_damper_data(Member_data, Parameter_C.memb, Element_data, damper_status);
    if (damper_status != 0) return refuse(CODE_DAMPER_DATA);
    return 0;
}

// 15-17. Rigid floors, the dampers' filter (designed only when the model
// has dampers), group 2, the spring models of the decade-1 shear springs
// and the device tables of the isolators whose law follows them.
int32_t read_element_files(DynamicRunRecord& r, const SetupInputs& in)
{
    SET_RIGID_FLOORS(Parameter_C, Node_data);

    int e = 0;
    if (Model_type_table.member_count(6) != 0) {
        e = 0;
        DESIGN_DAMPER_FILTER(Vec1<const double>(in.filter.data(), 4), Newmark_P.dt, Model_type_table, e);
        if (e != 0) return refuse(CODE_DAMPER_FILTER);
    }

    if (!allocate_group2()) return allocation_failed();

    if (Model_type_table.n_ro_spring != 0) {
        Array1<RoModel> models(std::size_t(Model_type_table.n_ro_spring));
        e = 0;
        const int unused = 0;
        if (with_kind_file(KIND_ROMODL, [&] {
                READ_ROMODL(unused, models.view(), Element_data.view(), Parameter_C.nelem, e);
            }) != 0)
            return refuse(CODE_ROMODL_OPEN);
        if (e != 0) return refuse(CODE_ROMODL_DATA);
        for (std::size_t k = 1; k <= models.size(); ++k)
            for (int i = 1; i <= 27; ++i) r.arrays.RO_MODEL_TABLE[27 * (k - 1) + std::size_t(i - 1)] = models(k)(i);
    }
    Spring_family_states.reset();
    Spring_family_states.ro_models = Vec1<const double>(r.arrays.RO_MODEL_TABLE);
    for (int32_t m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& md = Member_data(m);
        const int32_t law = md.element_type == 5 ? Element_data(md.nm_element).NM_TYPE : 0;
        if (md.inactive != 0 || (law != 2 && law != 3)) continue;
        int mensin = 0;
        READ_MENSIN(Isolation_data, mensin);
        if (mensin != 0) return refuse(CODE_MENSIN);
        Spring_family_states.devices = &Isolation_data;
        break;
    }
    return 0;
}

// 18-20. The data passes of the dynamic loads; the initial imperfections.
// An imperfection file that cannot be read stops the set-up as a missing
// one does, rather than run with part of the offsets.
int32_t read_loads_and_imperfections(DynamicRunRecord& r)
{
    DriverState& D = r.driver;
    int e = 0;
    if (any(Dynamic_load.load_d)) {
        e = 0;
        READ_EARTHQUAKE_WAVES(2, WAVE_TABLE.view(), Dynamic_load, e);
        if (e != 0) return refuse(CODE_WAVES);
    }
    if (any(Dynamic_load.load_s)) {
        e = 0;
        READ_LOAD_POINTS(LOAD_POINT_TABLE, Parameter_C, Vec1<int32_t>(Dynamic_load.load_s.data(), 3), e);
        if (e != 0) return refuse(CODE_LOAD_POINTS);
        e = 0;
        READ_NODAL_LOAD_HISTORY(2, LOAD_HISTORY_TABLE.view(), Dynamic_load, e, Newmark_P,
                                Vec1<const double>(D.load_times.data(), 30),
                                Vec1<const double>(D.load_values.data(), 30),
                                Vec1<const int32_t>(D.load_shapes.data(), 30));
        if (e != 0) return refuse(CODE_LOAD_HISTORY);
    }

    if (Control.NINDIT != 0) {
        e = 0;
        if (with_kind_file(KIND_INIDIS, [&] { READ_INIDIS(Control.GINDIS, Node_data.view(), Parameter_C, e); }) != 0
            || e != 0)
            return refuse(CODE_IMPERFECTION_OPEN);
    }
    return 0;
}

// 21, 23. The section file: both passes of its reader, the tables sized in
// between, then the rule histories and the member words of the chain
// members. The plastic-hinge, buckling and fibre finite-element members
// (types 15 to 19) keep histories and member words of their own over the
// same section tables.
int32_t read_section_file(const SetupInputs& in)
{
    Chain_tables.reset();
    HINGE_SECTIONS.reset();
    const bool hinge_members = has_hinge_family_member();
    if (section_members() || hinge_members) {
        FibreSectionTables& T = Chain_tables.sections;
        T.allocate_index(Model_type_table, Parameter_C);
        int n_sections = 0;
        const int second_stiffness_flag = 0;
        for (const int pass : {0, 1}) {
            int e = 0;
            const int opened = with_kind_file(KIND_FIBERM, [&] {
                auto types = T.type_arrays();
                READ_FIBERM(pass, e, Parameter_C.memb, Parameter_C.nelem, Member_data.view(), Element_data.view(),
                            Model_type_table, Vec1<double>(T.FIBRE_TABLE), Vec1<double>(T.FIBRE_STATE_TABLE), types,
                            Vec1<double>(T.INTERNAL_ELEMENT_RECORD), NEW_ELEMENT_TABLE.view(),
                            Vec1<int32_t>(T.ARB_SECTION_RANGES), Vec1<double>(T.ARB_SECTION_RECORD), Parameter_C,
                            in.IRC_NANKA, in.I15, in.I16, Vec1<int32_t>(T.SECTION_OUTPUT_TABLE), n_sections,
                            in.IRC_CONC_OUT_ST, in.IRC_RCC_OUT, in.IRC_RCW_OUT, in.IRC_SHEAR_BANE,
                            second_stiffness_flag, dynamic_fibre_form(), nullptr, &T.section_numbers);
            });
            if (opened != 0) return refuse(CODE_FIBERM_OPEN);
            if (e != 0) return refuse(CODE_FIBERM_DATA);
            if (pass == 0) T.allocate_tables(Model_type_table, n_sections);
        }
    }
    // Isolator springs of the section file whose rubber law reads the
    // device tables (42, 43) need the isolation file, unless an isolator
    // member has already had it read.
    if (Parameter_C.isolation_data_flag == 1 && Spring_family_states.devices == nullptr) {
        int mensin = 0;
        READ_MENSIN(Isolation_data, mensin);
        if (mensin != 0) return refuse(CODE_MENSIN);
        Spring_family_states.devices = &Isolation_data;
    }
    Chain_tables.allocate(Model_type_table, Parameter_C.memb);
    if (hinge_members) {
        HINGE_SECTIONS.fibre = Chain_tables.sections;
        size_hinge_run_arrays(HINGE_SECTIONS, Model_type_table, Parameter_C.memb);
    }

    // Shear springs of the multi-spring isolators.
    Model_type_table.mss_spring_count = Control.IT_ANALYS != 0 ? 4 : 16;
    return 0;
}

// 25-26. Masses; Rayleigh damping from the frequencies of an earlier
// eigenvalue run. An empty first set is a loading stage without inertia; an
// empty second set leaves the ground motion nothing to move (and an earlier
// eigenvalue run no frequencies of it to damp by).
int32_t read_masses_and_damping()
{
    int e = 0;
    if (with_kind_file(KIND_MASS, [&] { Get_mass(e, Node_data.view(), Parameter_C); }) != 0)
        return refuse(CODE_MASS_OPEN);
    if (e != 0) return refuse(CODE_MASS_DATA);
    if (EMPTY_MASS_SET(2, Node_data.view(), Member_data.view(), Element_data.view(), Parameter_C,
                       Dynamic_load.load_mass))
        return CODE_NO_MASS_SEGMENT_2;

    e = 0;
    if (with_kind_file(KIND_OMEG_D, [&] { SET_RAYLEIGH_DAMPING(Newmark_P, e); }) != 0)
        return refuse(CODE_OMEG_OPEN);
    if (e != 0) return refuse(CODE_RAYLEIGH);
    return 0;
}

// 27-30. Geometry and numbering; step vectors, profile, skyline storage.
int32_t number_model(DynamicRunRecord& r)
{
    RunArrays& R = r.arrays;
    MEMBER_LENGTHS(Member_data, Node_data, Parameter_C);
    SET_MEMBER_AXES(Vec1<double>(R.MEMBER_AXES), Parameter_C, Node_data, Member_data);
    SET_NODE_LOCAL_AXES(Vec1<double>(R.NODE_AXES), Parameter_C, Node_data);
    COMBINE_NODE_LOCAL_AXES(Vec1<double>(R.MEMBER_END_AXES), Vec1<const double>(R.MEMBER_AXES),
                            Vec1<const double>(R.NODE_AXES), Parameter_C, Member_data);
    NUMBER_NODE_UNKNOWNS(Parameter_C, Node_data, Control.IT_ANALYS);
    int status = 0;
    CHECK_UNKNOWN_COUNT(Parameter_C, status);
    if (status != 0) return status;

    if (!allocate_group4()) return allocation_failed();
    SET_MEMBER_CONSTRAINTS(Parameter_C, Member_data, Node_data);
    SKYLINE_STATISTICS(std::span<int32_t>(R.SKYLINE_DIAG), Parameter_C, Member_data, R.SKYLINE_ORDER);
    // A profile beyond 32-bit addresses cannot be stored, as memory refused.
    if (Parameter_C.n_skyline < 0 || !allocate_group5()) return allocation_failed();
    return 0;
}

// 31-35. Elements: states, damper members, initial matrices, coupled
// dampers.
int32_t set_up_elements(DynamicRunRecord& r)
{
    RunArrays& R = r.arrays;
    CLEAR_MEMBER_RESPONSE(Member_data, Parameter_C.memb);
    CLEAR_MEMBER_STATE(Member_data, Parameter_C.memb);
    SELECT_MEMBER_AXIS(Control.IT_ANALYS, Parameter_C, Member_data, Vec1<const double>(R.MEMBER_END_AXES));
    Damper_state.assign(std::size_t(state_count(Member_data, Parameter_C.memb, 6)));
    Link_spring_state.assign(std::size_t(state_count(Member_data, Parameter_C.memb, 8)));
    SETUP_DAMPER_MEMBERS(Element_data, Member_data, Parameter_C, Newmark_P, Damper_state, Model_type_table);
    int32_t status = 0;
    ArbitraryModels arbitrary = arbitrary_models();
    INIT_ELEMENTS(Control, Model_type_table, Element_data, Member_data, Parameter_C, Member_matrix, status,
                  &Chain_tables, &arbitrary);
    if (status != 0) return status;
    INIT_LINK_ELEMENTS(Element_data, Member_data, Parameter_C, Member_matrix, Link_spring_state);
    SETUP_SPRING_FAMILY(Element_data, Member_data, Parameter_C, Model_type_table, Spring_family_states, status);
    if (status != 0) return status;
    INITIAL_STIFFNESS(Parameter_C, Member_matrix, Vec1<const double>(R.MEMBER_END_AXES), Node_data,
                      Member_data);
    if (Parameter_C.n_coupled_damp != 0) {
        SETUP_COUPLED_DAMPERS(Element_data, Member_data, Parameter_C, R.damper_matrix, Damper_state,
                              Array1<LinkGrading>());
        COUPLED_MATRICES_TO_GLOBAL(Parameter_C.memb, R.damper_matrix, R.damper_matrix_assembled,
                                   Vec1<const double>(R.MEMBER_END_AXES), Member_data, Node_data, Parameter_C);
    }
    return 0;
}

// 37-42. Masses and load patterns of the run, the tangents as the initial
// matrices, the active control, the state at rest and the initial member
// stresses. A case without a usable controller file runs without control.
int32_t prepare_start(DynamicRunRecord& r)
{
    DriverState& D = r.driver;
    RunArrays& R = r.arrays;
    COPY_NODE_MASS(Node_data, Parameter_C, Vec1<double>(R.NODE_MASS_COPY));
    PSEUDO_STATIC_LOAD(LOAD_POINT_TABLE, Parameter_C, Dynamic_load.load_s, Node_data,
                       Vec1<double>(R.load_pattern), Vec1<const double>(R.NODE_AXES));
    if (Parameter_C.memb > 0)
        COPY_MEMBER_MATRICES(Vec1<const double>(Member_matrix.data()->a.data(), 144 * Member_matrix.size()),
                             Vec1<double>(R.Member_tangent.data()->a.data(), 144 * R.Member_tangent.size()),
                             Parameter_C.memb);

    int32_t control_error = 0;
    for (int32_t& k : D.CONTROL_KIND_USED) k = 0;
    ACTIVE_CONTROL_SETUP(Parameter_C.n_unknown, Newmark_P.dt, Node_data, D.ACTIVE_CONTROL_ON, control_error);
    if (control_error != 0) {
        D.ACTIVE_CONTROL_ON = 0;
        return refuse(control_error);
    }
    if (D.ACTIVE_CONTROL_ON == 1)
        for (std::size_t k = 0; k < D.CONTROL_KIND_USED.size(); ++k) D.CONTROL_KIND_USED[k] = ACT.ControlKindPresent[k];

    CLEAR_STEP_VECTORS(Vec1<double>(R.disp_n), Vec1<double>(R.vel_n), Vec1<double>(R.acc_n),
                       Vec1<double>(R.dacc), Parameter_C.n_unknown);
    CLEAR_NODE_MAXIMA(Vec1<double>(R.NODE_MAXIMA), Parameter_C.node);
    CLEAR_MEMBER_MAXIMA(Vec1<double>(R.MEMBER_MAXIMA), Parameter_C.memb);
    CLEAR_NODE_FORCE_SUM(Vec1<double>(R.NODE_FORCE_SUM), Parameter_C.node);
    CLEAR_ENERGY_RECORD(r.energy);

    const int inistr = with_kind_file(KIND_INISTR, [&] {
        READ_INISTR(KIND_INISTR, MODEL_UNIT, Member_data, Parameter_C.memb);
    });
    if (inistr == 2) return refuse(CODE_INISTR_OPEN);
    return 0;
}

// Opening a result file empties it: the stamps of the kinds the run is to
// open are cleared first, in the case control file as it stands, so
// that a run that fails before its end stamps them, or is killed, leaves no
// stamp on emptied files. False when the file could not be rewritten (it
// keeps its old contents).
bool clear_result_stamps(const std::string& control_path, Vec1<const int32_t> opened, Vec1<const int32_t> kinds,
                         int32_t analysis_code)
{
    if (control_path.empty()) return true;
    // Loaded afresh and held to the rewrite: what another writer rewrote
    // since the set-up read the file stays.
    const casehub::CaseControlHold hold(control_path);
    if (!hold) {
        log_list(" エラー：", hold.result().message);
        return false;
    }
    int load = 0;
    CTL_REGISTRY_IO(load, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
    if (load != 0) return false;
    int cleared = 0;
    const int complex_flag = 0;
    CLEAR_OUTPUT_STAMPS(opened, kinds, analysis_code, cleared, complex_flag);
    if (cleared == 0) return true;
    int rewrite = 1;
    CTL_REGISTRY_IO(rewrite, control_path, CaseFileTable.title, CaseFileTable.input_flag.view(), KIND_COUNT);
    return rewrite == 1;
}

// 44-48. The result files, their header records, the output list, the
// fibre headers and the first picture of the nodes. The case control file
// loses the files' stamps before they are opened and takes them again at
// the end: one that cannot be rewritten is refused before any result file
// is opened (and so emptied), as is a result file that cannot be opened.
int32_t open_results(const int32_t& analysis_code, DynamicRunRecord& r, DynamicViews& views)
{
    DriverState& D = r.driver;
    RunArrays& R = r.arrays;
    for (int slot = 1; slot <= RUN_SLOTS; ++slot) {
        const int kind = result_slot_spec(slot).kind;
        if (slot == SLOT_T_EIGN || kind == 0 || CaseFileTable.output_flag(kind) != 1) continue;
        if (control_file_rewritable(D.CONTROL_PATH)) break;
        return refuse(CODE_CASE_CONTROL);
    }
    int open_error = 0;
    const int complex_flag = 0;
    bool stamps_cleared = true;
    const BeforeOpening clear_stamps = [&](Vec1<const int32_t> opened, Vec1<const int32_t> kinds) {
        stamps_cleared = clear_result_stamps(D.CONTROL_PATH, opened, kinds, analysis_code);
        return stamps_cleared;
    };
    flcheck(RESULT_SLOT.opened.view(), RESULT_SLOT.kind.view(), RESULT_SLOT.unit.view(), open_error,
            analysis_code, complex_flag, clear_stamps);
    if (!stamps_cleared) return refuse(CODE_CASE_CONTROL);
    if (open_error != 0) return refuse(CODE_RESULT_OPEN);

    const Vec1<const int32_t> flags = RESULT_SLOT.opened.view();
    const Vec1<const int32_t> units = RESULT_SLOT.unit.view();
    WRITE_STBM_D_HEADER(Member_data, Element_data, Parameter_C.memb,
                        Vec1<const int32_t>(D.stress_output_list.data(), 12), D.STBM_D_HEADER, flags, units);
    const int header_mode = 0, no_skip = 0;
    WRITE_DIBM_D(header_mode, Member_data, Element_data, Node_data, Parameter_C.memb, flags, units,
                 no_skip, S_COMP_MODEL, Vec1<const double>(R.disp_n),
                 Vec1<const double>(R.MEMBER_END_AXES));

    log_format("(/,/,/,A,/)", " ファイル出力一覧");
    for (int slot = 1; slot <= RUN_SLOTS; ++slot)
        log_format("(I4,3I6)", slot, RESULT_SLOT.opened(slot), RESULT_SLOT.unit(slot), RESULT_SLOT.kind(slot));

    WRITE_FIBRE_HEADERS(flags, units, Control.IRC_CONC_OUT_ST, Control.IRC_STRAIN_OUT, Control.IRC_BANE_OUT);
    for (int slot = 1; slot <= RUN_SLOTS; ++slot)
        if (RESULT_SLOT.opened(slot) == 1) D.HEADER_RECORDS[std::size_t(slot)] = recio::record_of(RESULT_SLOT.unit(slot));
    if (views.node_on != 0 && views.node_fits(Parameter_C.node))
        EXPORT_NODE_VIEW(0, Parameter_C.node, Vec1<const double>(R.disp_n), views.node, Node_data,
                         Vec1<const double>(R.NODE_AXES), Parameter_C);
    return 0;
}

}  // namespace

int32_t unsupported_model(const int32_t&)
{
    // Every member type the structure reader accepts has its routines under
    // every analysis code: types 10 and 20 to 50 carry nothing and are run
    // as the loops pass them over.
    return 0;
}

void dynamic_setup(const int32_t& analysis_code, int32_t& error_code, int32_t& chunk_steps,
                   int32_t& start_step, double& d_max_v, int32_t& max_node, DynamicViews& views)
{
    DynamicRunRecord& r = Dynamic_run;
    begin_run(r);
    open_message_log(r);
    SetupInputs in;
    int32_t code = read_case(analysis_code, r);
    if (code == 0) code = read_control_data(analysis_code, r, in);
    if (code == 0) code = size_model(r);
    if (code == 0) code = read_structure(analysis_code);
    if (code == 0) code = read_element_files(r, in);
    if (code == 0) code = read_loads_and_imperfections(r);
    if (code == 0) code = read_section_file(in);
    if (code == 0) code = read_masses_and_damping();
    if (code == 0) code = number_model(r);
    if (code == 0) code = set_up_elements(r);
    if (code == 0) code = prepare_start(r);
    if (code == 0) code = open_results(analysis_code, r, views);
    error_code = code;
    if (code != 0) return;

    // 49. The start of the run.
    DriverState& D = r.driver;
    d_max_v = 0.0;
    start_step = 1;
    chunk_steps = 10;
    max_node = 0;
    D.STEP_CLOCK = sys::seconds_since_midnight();
    D.IMPLICIT_STEPS_LEFT = 1;
    D.SOLUTION_METHOD = 1;
    D.PREP_CPU_TIME = sys::cpu_seconds() - D.PREP_CPU_TIME;
    D.SETUP_COMPLETE = true;
}

}  // namespace dyn
