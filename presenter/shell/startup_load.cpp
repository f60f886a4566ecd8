/*
 * Builds the start-up state from a hand-off file and releases it at exit. load_startup_case reads
 * the case, the control data, the time axis and the model in that order, each stage filling the
 * DynStartup that later ones use. The control data must come before TIME_AXIS, which works from
 * the output interval and the time step. A failed case read, unreadable control data or a caught
 * exception goes through stop, which empties the store and leaves a status and a message.
 * close_startup_case frees the store and runs READ_SYSTEM_FILE once more on the same hand-off
 * path.
 */
#include "presenter/shell/startup_load.h"

#include <algorithm>
#include <new>

#include "casehub/dcalcl.h"
#include "display/display_files.h"
#include "display/section_names.h"
#include "display/section_sizes.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "presenter/shell/control_readers.h"
#include "presenter/shell/fibre_readers.h"
#include "presenter/shell/structure_readers.h"

namespace dynview {

namespace disp = dyn::disp;

namespace {

std::size_t at(std::int32_t k)
{
    // A negative count becomes 0 and so an empty array; cast directly, it would ask for an
    // enormous size.
    return static_cast<std::size_t>(std::max(k, 0));
}

const char* const NO_CALCULATION_DATA =
    "Sorry! The calculation control data (dcalcl) cannot be read. The results have no time axis.";
const char* const NO_OUTPUT_DATA =
    "Sorry! The output control data (doutcl) cannot be read. The results have no time axis.";

void read_control_data(DynStartup& s, bool& calculation, bool& output)
{
    DynResultStore& st = s.store;
    READ_PERSCL(s.c, st.axis_centring_flags, st.view_point_1, st.view_point_2, st.picture_scale,
                st.display_factors_1, st.display_factors_2);
    st.picture_scale_copy = st.picture_scale;
    int status = 0;
    READ_DCONTL_VIEW(s.c, status, st.initial_displacement_switch, st.initial_displacement_scale,
                     st.first_step_time, st.load_time_functions);
    READ_DCALCL_VIEW(s.c, status, st.second_step_count, st.second_step_time, st.time_step, st.wave_use,
                     st.wave_max_acceleration, st.incidence_angle, st.incidence_cos, st.incidence_sin);
    // Kept here because the output control read below reuses status, and the caller has to tell
    // the two failures apart.
    calculation = status == 0;
    st.stress_output_17 = st.stress_output_18 = st.stress_output_19 = 0;
    READ_DOUTCL_VIEW(s.c, status, st.output_step_interval, st.stress_output_17, st.stress_output_18,
                     st.stress_output_19);
    output = status == 0;
}

// Counts, allocation and the structure readers; `pending` is the message
// a failed allocation is reported with.
void read_model(DynStartup& s, const char*& pending)
{
    DynResultStore& st = s.store;
    disp::StaticDisplayModel& m = st.model;
    int arbitrary = 0;
    // Read before the structure file is opened on the unit the description
    // file's reader uses.
    READ_ARBITRARY_MODELS(s.c, st, arbitrary);

    int n = 0, e = 0, mc = 0, b = 0, l = 0, r = 0;
    disp::READ_STRUCT_COUNTS(s.c.files, n, e, mc, b, l, r);
    m.node_count = n;
    m.element_count = e;
    m.member_count = mc;
    m.display_member_count = mc;
    m.boundary_count = b;
    m.local_count = l;
    m.rotation_count = r;

    // Starts from the structure's own element count. The store's element_count takes the value
    // after the header read, while the model's element_count keeps e.
    std::int32_t all = e, entries = 0;
    float factor = 0.0f;
    READ_SECTIO_HEADER(s.c, all, entries, factor);
    m.section_entry_count = entries;

    st.node_count = n;
    st.element_count = all;
    st.member_count = mc;
    st.boundary_count = b;
    st.local_system_count = l;
    st.rotation_record_count = r;
    st.section_entry_count = entries;

    // pending is a reference to the caller's pointer, so it must be set before each allocation it
    // describes: when bad_alloc leaves this function, the catch shows the text set last.
    pending = startup_memory_text();
    m.allocate();
    st.node_window_position = Matrix1<std::int32_t>(2, at(n), 0);
    pending = "Sorry! FL_member_danmen Memory allocation failure. You should stop this application.";
    // One entry more than the element count, so that an element number from 1 to all can index the
    // list directly.
    m.member_sections.assign(at(all) + 1, disp::MemberSection{});
    pending = startup_memory_text();

    if (recio::opened(disp::STRUCT_UNIT)) {
        std::string fault;
        disp::READ_SOLVER_DISPLAY_MODEL(s.c.files, m, st.axis_centring_flags, st.initial_displacement_switch,
                                        st.initial_displacement_scale, &fault);
        // A fault here adds a message but does not stop the load; the steps below go on with what
        // was read.
        if (!fault.empty()) s.messages.push_back(structure_fault_text() + fault);
    }
    APPLY_ARBITRARY_POINT_KINDS(st);
    if (entries > 0) READ_SECTIO_RECORDS(st, entries, factor);
    if (m.arb_list_length > 0) {
        m.arb_list.assign(at(m.arb_list_length), 0);
        int status = 0;
        disp::READ_ARBITRARY_ITEM_LISTS(s.c.files, m, status);
    }
    ELEMENT_MAIN_SECTIONS(st);

    int fibre = 0;
    COUNT_FIBRE_SECTIONS(s.c, st, fibre);
    // The second reader runs only when the first count comes back as 0.
    if (fibre == 0) READ_FIBRE_SECTIONS(s.c, st, fibre);

    int pass = 0, element_records = 0;
    disp::READ_INFO_FILE(s.c.files, pass, m, element_records);
    // The first call decides through pass whether a second one follows; any value but 1 ends the
    // reading here.
    if (pass == 1) disp::READ_INFO_FILE(s.c.files, pass, m, element_records);
    disp::NORMALISE_SECTION_NAMES(m.element_all_count(), m.member_sections);
    disp::PARSE_SECTION_SIZES(m.element_all_count(), m.member_sections);

    st.special_point_count = 36;
    m.counts.special_buffer_size = 36;
    pass = 0;
    pending = "Sorry! [S_ns_t_danmen] Memory allocation failure. You should stop this application.";
    disp::READ_TOKU_D(s.c.files, pass, m);
    if (pass == 0) {
        pass = 1;
        disp::READ_TOKU_D(s.c.files, pass, m);
    }
    // Copied after the reads because they work on the model's own count, which started at 36
    // above; the store would otherwise keep the starting value.
    st.special_point_count = m.counts.special_buffer_size;
    pending = startup_memory_text();

    st.memorised_member_count = 0;
    st.memorised_node_count = 0;
    COMPUTE_SOLID_BUFFER_SIZES(st);
    pending = "Sorry! FL_steel_st_1 Memory allocation failure. You should stop this application.";
    MEMBER_FIBRE_OFFSETS(st);
    pending = startup_memory_text();
}

// Ends a load that cannot go on. The swap moves the loaded arrays into kept, which frees them on
// return, and the two control values are then copied back into the emptied store. s.c is left as
// it was, and messages queued earlier stay ahead of this one.
void stop(DynStartup& s, int status, const std::string& message)
{
    DynResultStore kept;
    // The control data and the time axis stay for the caption; the model
    // and every table go.
    std::swap(kept, s.store);
    s.store.reset();
    s.store.time_step = kept.time_step;
    s.store.output_step_interval = kept.output_step_interval;
    s.status = status;
    s.messages.push_back(message);
}

}  // namespace

std::string structure_fault_text()
{
    return "Sorry! System could not read the structure file whole; the model shows what was read before:\n";
}

const char* startup_memory_text()
{
    return "Sorry! Memory allocation failure. You should stop this application.";
}

bool TIME_AXIS(DynResultStore& st)
{
    st.stored_step_interval = 0.0f;
    st.first_step_stored_steps = 0;
    st.stored_step_count = 0;
    st.end_time = 0.0f;
    // Written as a negated comparison so that a NaN time step is refused as well as zero and
    // negative ones.
    if (st.output_step_interval <= 0 || !(st.time_step > 0.0f)) return false;
    const float interval = static_cast<float>(st.output_step_interval);
    const float step = interval * st.time_step;
    const float first = st.first_step_time / step;
    st.stored_step_interval = step;
    st.first_step_stored_steps = first > 0.0f ? static_cast<std::int32_t>(first) : 0;
    // Integer division drops an unfinished last interval. With an output interval of 4 and a time
    // step of 0.25, a stored step spans 1.0; 43 analysis steps then give 10 stored steps and an
    // end time of 10.0, and a first-step time of 2.5 gives 2 first-stage stored steps.
    st.stored_step_count = casehub::run_step_count(st.first_step_time, st.second_step_time, st.time_step) /
                           st.output_step_interval;
    // Needs stored_step_interval and stored_step_count, both set above.
    st.end_time = stored_step_time(st, st.stored_step_count);
    return true;
}

bool EndTimeAxisAt(DynResultStore& st, int written)
{
    if (written < 1 || written >= st.stored_step_count) return false;
    // Saved before the count is overwritten, and only once. A plan of 100 cut to 40 and later to
    // 30 still keeps 100 as planned.
    if (st.planned_step_count == 0) st.planned_step_count = st.stored_step_count;
    st.stored_step_count = written;
    st.end_time = stored_step_time(st, written);
    return true;
}

float stored_step_time(const DynResultStore& st, int k)
{
    return static_cast<float>(k) * st.stored_step_interval;
}

void COMPUTE_SOLID_BUFFER_SIZES(DynResultStore& st)
{
    const auto& headers = st.model.special_headers;
    const std::int32_t t = st.model.counts.special_count;
    std::int32_t b = 0;
    for (std::size_t i = 0; i < std::min(at(t), headers.size()); ++i) b = std::max(b, headers[i].part_count());
    // 36 is the floor: a largest part count of 8 gives 32 and so c = 36, while 12 gives c = 48.
    // Without special sections b stays 0 and c is 36.
    const std::int32_t c = t > 0 ? std::max(36, 4 * b) : 36;
    const std::int32_t k = st.arbitrary_fibre_max, v = st.member_divisions;
    const std::int32_t f1 = st.fibre.fibre_group_max[0], f2 = st.fibre.fibre_group_max[1];
    auto& z = st.solid_buffer_sizes;
    z[0] = 0;
    z[1] = 2 * c;
    z[2] = std::max({16 * k * f1, 8 * k * f2, 2 * c});
    // The 2 * c term decides only when there are fewer than one member division. With c = 48 and v
    // = 4 the size is 240.
    z[3] = std::max(c * (v + 1), 2 * c);
    // Uses z[2] and z[3], so both must be set first.
    z[4] = std::max(z[3], z[2]);
    z[5] = k * std::max({b, f1, f2});
}

DynStartup load_startup_case(const std::string& handoff)
{
    DynStartup s;
    int mode = 0, status = 0;
    std::string message;
    READ_SYSTEM_FILE(handoff, s.c, mode, status, message);
    s.analysis_type = mode;
    if (status != 0) {
        stop(s, 1, message);
        return s;
    }
    const char* pending = startup_memory_text();
    try {
        OPEN_MESSAGE_FILE(s.c);
        bool calculation = false, output = false;
        read_control_data(s, calculation, output);
        if (!calculation || !output) {
            // When neither file could be read, the calculation message is the one shown.
            stop(s, 3, calculation ? NO_OUTPUT_DATA : NO_CALCULATION_DATA);
            return s;
        }
        // The result is not tested: with an interval or time step that is not positive, the axis
        // stays at zero and the model is still loaded.
        TIME_AXIS(s.store);
        read_model(s, pending);
    } catch (const std::bad_alloc&) {
        (void)recio::try_close(disp::STRUCT_UNIT);
        (void)recio::try_close(SECTIO_UNIT);
        // Both handlers first try to close the two units a broken read may have left open,
        // ignoring the result, and then empty the store. Running out of memory gives status 2, a
        // read error status 1 with the error's own text.
        stop(s, 2, pending);
    } catch (const recio::Error& e) {
        (void)recio::try_close(disp::STRUCT_UNIT);
        (void)recio::try_close(SECTIO_UNIT);
        stop(s, 1, e.what());
    }
    return s;
}

DynStartup load_startup_case()
{
    return load_startup_case(casehub::Session::handoff_path());
}

void close_startup_case(DynStartup& s, int& status, std::string& message)
{
    s.store.reset();
    (void)recio::try_close(MESSAGE_UNIT);
    // Mode 2 is the exit mode. The call fills a fresh DynCase, so s.c keeps its contents and goes
    // on supplying the path.
    int mode = 2;
    DynCase again;
    READ_SYSTEM_FILE(s.c.handoff_path, again, mode, status, message);
}

}  // namespace dynview
