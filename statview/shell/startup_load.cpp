#include "statview/shell/startup_load.h"

#include <algorithm>
#include <new>

#include "appkit/logic/case_start.h"
#include "casehub/session.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "presenter/shell/control_readers.h"
#include "presenter/shell/fibre_readers.h"
#include "presenter/shell/result_store.h"
#include "presenter/shell/startup_load.h"
#include "presenter/shell/structure_readers.h"
#include "presenter/shell/window_texts.h"
#include "structure/control/static_control_readers.h"
#include "statview/shell/scontl_stages.h"
#include "statview/shell/text_files.h"

namespace statview {

namespace disp = dyn::disp;

namespace {

std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(std::max(k, 0));
}

const char* const STEEL_ST_MEMORY =
    "Sorry! FL_steel_st_1 Memory allocation failure. You should stop this application.";

// The fibre sections' heads and parts as the pictures can show them: a
// value no picture can show is left out (0), the first of them kept to be
// said with the file, the section or part and the word.
void leave_out_unshowable_fibres(StatStartup& s, dynview::DynResultStore& st)
{
    const std::string file = dynview::MAKE_FILE_PATH(s.c, dynview::KIND_FIBERM);
    const auto note = [&](std::string record, float v) {
        if (!s.unshowable) s.unshowable = dynview::UnshowableValue{file, std::move(record), {}, double(v)};
    };
    auto& md = st.model;
    for (std::size_t i = 0; i < md.fibre_sections.size(); ++i)
        if (const auto out = dynview::leave_out_unshowable(md.fibre_sections[i]))
            note("section " + std::to_string(i + 1) + (out->index == 0 ? ", its part count" : ", s" +
                                                        std::to_string(out->index)),
                 out->value);
    for (std::size_t i = 0; i < md.fibre_extra.size(); ++i)
        if (const auto out = dynview::leave_out_unshowable(md.fibre_extra[i]))
            note("section " + std::to_string(i + 1) + ", s" + std::to_string(out->index + 21), out->value);
    for (std::size_t k = 0; k < st.fibre.fibre_part_values.size(); ++k)
        if (const auto out = dynview::leave_out_unshowable(st.fibre.fibre_part_values[k]))
            note("part " + std::to_string(k + 1) + ", q" + std::to_string(out->index + 1), out->value);
}

// The output interval and the fibre output switches of "soutcl". The
// reader refuses an interval below 1, which leaves the start value 1.
void read_output_control(StatModelStore& m)
{
    int err = 0, interval = 1, load_node = 0, load_dir = 0, disp_node = 0, disp_dir = 0, zero = 0;
    double real1 = 0.0, real2 = 0.0;
    std::vector<std::int32_t> list(statsolve::OUTPUT_MEMBER_LIST + 1, 0);
    std::array<int, 12> items{};   // integers 16..27
    statsolve::READ_SOUTCL(err, interval, load_node, load_dir, disp_node, disp_dir, real1,
                           Vec1<std::int32_t>(list.data(), list.size()), items[0], items[1], items[2], items[3],
                           real2, items[4], items[5], items[6], items[7], zero, items[9], items[10], items[11],
                           items[8]);
    if (err != 0) return;
    m.output_interval = interval;
    m.concrete_stress_out = items[7];   // integer 23
    m.bane_out = items[9];              // integer 25
}

// The imperfection switch and the load steps of "scontl": every stage's
// analysis steps divided by the output interval, each stage truncated on
// its own. The reader refuses more stages than the file holds room for.
void read_step_plan(StatModelStore& m)
{
    ScontlStages s;
    if (read_scontl_stages(m.output_interval, s) != 0) return;
    m.init_imperfection = s.init_imperfection;
    m.amp_imperfection = static_cast<float>(s.amp_imperfection);
    const std::int32_t interval = std::max(m.output_interval, 1);
    m.n_load_records = 0;
    for (int i = 1; i <= std::min(s.load_count, statsolve::MAX_LOAD_STAGES); ++i)
        m.n_load_records += s.load_steps[at(i) - 1] / interval;
    m.n_disp_records = 0;
    for (int i = 1; i <= std::min(s.disp_count, statsolve::MAX_DISP_STAGES); ++i)
        m.n_disp_records += s.disp_stages(at(i), 1) / interval;
    if (s.disp_count >= 1 && s.disp_stages(1, 3) >= 1 && s.disp_stages(1, 3) <= 3 && s.disp_stages(1, 2) >= 1) {
        m.pushed_node = s.disp_stages(1, 2);
        m.pushed_direction = s.disp_stages(1, 3);
    }
}

// The structure file, the section data file's elements, the arbitrary
// models' lists and the fibre section model, through the presenters'
// shared readers on a scratch store whose tables then move into `m`.
void read_model(StatStartup& s, const char*& pending)
{
    StatModelStore& m = s.m;
    dynview::DynResultStore st;
    int status = 0;
    dynview::READ_ARBITRARY_MODELS(s.c, st, status);
    for (int k = 0; k < ARB_MODEL_SLOTS; ++k) {
        m.ARB_PATTERN[at(k)] = st.arbitrary_model_point_kind[at(k)];
        m.ARB_PICK[at(k)] = st.arbitrary_model_first_output[at(k)];
    }
    m.ARB_PART_KIND = st.arbitrary.arbitrary_model_kinds;
    m.arb_part_lengths = st.arbitrary.arbitrary_model_fractions;
    m.arb_model_positions = st.arbitrary.arbitrary_model_layout;
    st.axis_centring_flags = m.AXIS_KEEP;
    st.initial_displacement_switch = m.init_imperfection;
    st.initial_displacement_scale = m.amp_imperfection;
    st.stress_output_17 = m.concrete_stress_out;
    st.stress_output_19 = m.bane_out;

    disp::StaticDisplayModel& md = st.model;
    int n = 0, e = 0, mc = 0, b = 0, l = 0, r = 0;
    disp::READ_STRUCT_COUNTS(s.c.files, n, e, mc, b, l, r);
    md.node_count = n;
    md.element_count = e;
    md.member_count = mc;
    md.display_member_count = mc;
    md.boundary_count = b;
    md.local_count = l;
    md.rotation_count = r;
    std::int32_t all = e, entries = 0;
    float factor = 0.0f;
    dynview::READ_SECTIO_HEADER(s.c, all, entries, factor);
    md.section_entry_count = entries;
    st.node_count = n;
    st.element_count = all;
    st.member_count = mc;
    st.section_entry_count = entries;
    md.allocate();
    md.member_sections.assign(at(all) + 1, disp::MemberSection{});

    if (recio::opened(disp::STRUCT_UNIT)) {
        std::string fault;
        disp::READ_SOLVER_DISPLAY_MODEL(s.c.files, md, m.AXIS_KEEP, m.init_imperfection, m.amp_imperfection, &fault);
        if (!fault.empty()) s.messages.push_back(dynview::structure_fault_text() + fault);
    }
    dynview::APPLY_ARBITRARY_POINT_KINDS(st);
    if (entries > 0) dynview::READ_SECTIO_RECORDS(st, entries, factor);
    if (md.arb_list_length > 0) {
        md.arb_list.assign(at(md.arb_list_length), 0);
        disp::READ_ARBITRARY_ITEM_LISTS(s.c.files, md, status);
    }
    // The presenter shows the section an element's results belong to: the
    // last section of a fibre, MS or hinge model, a spring's own, the
    // model's chosen item of an arbitrary list.
    dynview::ELEMENT_MAIN_SECTIONS(st);
    for (std::size_t k = 1; k <= at(md.element_count); ++k) md.element_section_no(k) = st.element_main_section(k);
    // An arbitrary member's model gives its element the section points, so
    // its flexible lengths follow that pattern, not the one of the element
    // record.
    for (std::size_t k = 1; k <= at(mc); ++k) {
        const std::int32_t el = md.member_element(k);
        if (el < 1 || at(el) > at(md.element_count)) continue;
        const std::int32_t t = md.element_model_type(at(el));
        if (t < 51 || t > 70) continue;
        const float len = md.member_length(k);
        const float ri = len != 0.0f ? md.member_rigid_ratio(1, k) * len : md.member_rigid_ratio(1, k);
        const float rj = len != 0.0f ? md.member_rigid_ratio(2, k) * len : md.member_rigid_ratio(2, k);
        if (md.element_layout_kind(at(el)) < 3) {
            md.member_clear_length(1, k) = md.member_clear_length(2, k) = len - ri - rj;
        } else {
            md.member_clear_length(1, k) = len * 0.5f - ri;
            md.member_clear_length(2, k) = len * 0.5f - rj;
        }
    }

    int fibre = 0;
    st.fibre.isolator_limits_by_q4 = true;
    dynview::COUNT_FIBRE_SECTIONS(s.c, st, fibre);
    if (fibre == 0) dynview::READ_FIBRE_SECTIONS(s.c, st, fibre);
    leave_out_unshowable_fibres(s, st);
    pending = STEEL_ST_MEMORY;
    dynview::MEMBER_FIBRE_OFFSETS(st);
    pending = startup_memory_text();

    // The fibre tables in the model store's shape.
    const dynview::FibreModelTables& f = st.fibre;
    m.n_fiber_section = std::min<std::int32_t>(f.fibre_section_count,
                                               static_cast<std::int32_t>(md.fibre_sections.size()));
    m.n_fiber = std::min<std::int32_t>(f.fibre_part_total, static_cast<std::int32_t>(f.fibre_part_values.size()));
    m.FL_fiber_danmen = Matrix1<float>(FIBER_SECTION_WORDS, at(m.n_fiber_section), 0.0f);
    for (std::size_t i = 1; i <= at(m.n_fiber_section); ++i) {
        const auto& h = md.fibre_sections[i - 1];
        for (std::size_t w = 0; w < std::min<std::size_t>(h.size(), FIBER_SECTION_WORDS - 1); ++w)
            m.FL_fiber_danmen(w + 1, i) = h[w];
    }
    m.FL_fiber_yz = Matrix1<float>(3, at(m.n_fiber), 0.0f);
    m.FL_fiber_ref = Matrix1<float>(2, at(m.n_fiber), 0.0f);
    for (std::size_t k = 1; k <= at(m.n_fiber); ++k) {
        for (std::size_t w = 1; w <= 3; ++w) m.FL_fiber_yz(w, k) = f.fibre_part_values[k - 1][w - 1];
        if (k <= f.fibre_part_limits.size())
            for (std::size_t w = 1; w <= 2; ++w) m.FL_fiber_ref(w, k) = f.fibre_part_limits[k - 1][w - 1];
    }
    pending = STEEL_ST_MEMORY;
    m.FL_steel_st_1 = std::move(st.member_fibre_offset);
    pending = startup_memory_text();
    m.n_fiber_values = st.fibre_result_total;
    m.model = std::move(st.model);
}

void stop(StatStartup& s, int status, const std::string& message)
{
    s.m = StatModelStore{};
    s.results.reset();
    s.status = status;
    s.messages.push_back(message);
}

}  // namespace

const char* startup_memory_text()
{
    return "Sorry! Memory allocation failure. You should stop this application.";
}

StatStartup load_startup_case(const std::string& handoff)
{
    StatStartup s;
    int mode = 0, status = 0;
    std::string message;
    dynview::READ_SYSTEM_FILE(handoff, s.c, mode, status, message);
    s.analysis_type = mode;
    if (status != 0) {
        // What is missing first, then the file and what was expected.
        const std::string why = appkit::CaseStartFailure(handoff);
        stop(s, 1, why.empty() ? message : why);
        return s;
    }
    const char* pending = startup_memory_text();
    try {
        dynview::OPEN_MESSAGE_FILE(s.c);
        // The static core's control readers find the case through the
        // solver's case table.
        dynview::load_solver_case_table(s.c);
        StatModelStore& m = s.m;
        std::array<float, 3> eye{}, target{};
        float angle = 60.0f;
        std::array<float, 4> scales{};
        std::array<float, 6> settings{};
        dynview::READ_PERSCL(s.c, m.AXIS_KEEP, eye, target, angle, scales, settings);
        m.display_scales = scales;
        m.output_interval = 1;
        m.concrete_stress_out = 0;
        m.bane_out = 0;
        read_output_control(m);
        read_step_plan(m);
        m.n_result_steps = m.n_load_records + m.n_disp_records;
        // A run that stopped early wrote fewer steps than it planned: the
        // windows draw what the files hold, not zeros after them.
        const int written = WrittenStepCount(s.c, m.n_result_steps);
        if (written >= 0 && written < m.n_result_steps) {
            m.n_planned_steps = m.n_result_steps;
            m.n_result_steps = written;
            s.messages.push_back(StaticStoppedRunText(written, m.n_planned_steps, m.output_interval));
        }
        m.n_load_records_real = static_cast<float>(m.n_load_records);
        m.n_result_steps_real = static_cast<float>(m.n_result_steps) * m.step_scale;
        read_model(s, pending);
    } catch (const std::bad_alloc&) {
        (void)recio::try_close(disp::STRUCT_UNIT);
        (void)recio::try_close(dynview::SECTIO_UNIT);
        stop(s, 2, pending);
    } catch (const recio::Error& e) {
        (void)recio::try_close(disp::STRUCT_UNIT);
        (void)recio::try_close(dynview::SECTIO_UNIT);
        stop(s, 1, e.what());
    }
    return s;
}

StatStartup load_startup_case()
{
    return load_startup_case(casehub::Session::handoff_path());
}

void close_startup_case(StatStartup& s, int& status, std::string& message)
{
    s.m = StatModelStore{};
    s.results.reset();
    (void)recio::try_close(dynview::MESSAGE_UNIT);
    status = 0;
    message.clear();
    // A case that never loaded has nothing to write back (its failure was
    // said at the start).
    if (!s.c.loaded) return;
    int mode = 2;
    dynview::DynCase again;
    dynview::READ_SYSTEM_FILE(s.c.handoff_path, again, mode, status, message);
}

}  // namespace statview
