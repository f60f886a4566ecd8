#include "statsolve/app/logic/startup_case.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/case_start.h"
#include "casehub/session.h"
#include "display/display_files.h"
#include "display/section_names.h"
#include "display/section_sizes.h"
#include "display/structure_display.h"
#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "statsolve/app/logic/display_loaders.h"
#include "statsolve/app/logic/view_geometry.h"
#include "statsolve/core/case/case_access.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/control/static_control_readers.h"
#include "structure/casefiles/case_files.h"

namespace statsolve::app {

namespace disp = dyn::disp;

namespace {

// The registry the case session loaded, as the display readers reach the
// case's files: no second read of the hand-off or case control file.
disp::DisplayCase display_case_of_registry()
{
    const auto& t = dyn::CaseFileTable;
    disp::DisplayCase c;
    const std::size_t folder = static_cast<std::size_t>(std::max(t.folder_length, 0));
    c.folder = t.project_folder.substr(0, std::min(folder, t.project_folder.size()));
    for (int k = 1; k <= disp::CASE_KIND_COUNT; ++k) {
        const auto i = static_cast<std::size_t>(k);
        c.names[i - 1] = text::fixed(t.file_name(i), disp::CASE_NAME_WIDTH);
        c.input_flags[i - 1] = t.input_flag(i);
    }
    return c;
}

void read_view_data(StartupCase& s)
{
    disp::READ_PERSCL(s.files, s.axis_keep[0], s.axis_keep[1], s.axis_keep[2], s.eye, s.target, s.view_parameter,
                      s.magnifications, s.view_settings);
    s.view_parameter_copy = s.view_parameter;
}

void read_step_counts(StartupCase& s)
{
    s.output_interval = 1;
    READ_OUTPUT_INTERVAL(s.output_interval);
    READ_STEP_TOTALS(s.init_imperfection, s.amp_imperfection, s.load_total, s.displacement_total,
                     s.output_interval);
    // The first displacement point of the static control data: its node
    // (integer item 20) and freedom (item 24), when the case has one
    // (item 3) in a translation.
    const auto& scontl = statsolve::Static_control_images.scontl;
    if (scontl.I(0) >= 24 && scontl.I(3) >= 1 && scontl.I(24) >= 1 && scontl.I(24) <= 3) {
        s.graph_node = scontl.I(20);
        s.graph_direction = scontl.I(24);
    }
    s.chunk_steps = s.output_interval;
    s.output_interval_f = static_cast<float>(s.output_interval);
    s.total_load_steps = s.load_total + s.displacement_total;
    s.last_step_f = static_cast<float>(s.total_load_steps) - 1.0f;
}

// The model and the optional tables; `pending` is the message a failed
// allocation is reported with.
void read_model(StartupCase& s, const char*& pending)
{
    disp::StaticDisplayModel& m = s.model;
    READ_STRUCT_HEADER_STATIC(m.node_count, m.element_count, m.member_count, m.boundary_count, m.local_count,
                              m.rotation_count);
    int all = m.element_count, added = 0;
    float third = 0.0f;
    READ_SECTIO_HEADER(all, added, third);
    m.section_entry_count = added;
    s.section_entries = added;

    pending = startup_memory_text();
    m.allocate();   // member_sections among them, shape codes 0
    if (recio::opened(disp::STRUCT_UNIT)) {
        std::vector<float> rolls;
        disp::READ_SOLVER_DISPLAY_MODEL(s.files, m, s.axis_keep, s.init_imperfection, s.amp_imperfection, nullptr,
                                        nullptr, &rolls);
        // The solver's own display axes: its factor 0.0174533 for the
        // degrees, not the presenters' 0.0174532.
        if (rolls.size() == std::size_t(std::max(m.member_count, 0))) {
            std::vector<float> lengths(rolls.size(), 0.0f);
            SET_MEMBER_DISPLAY_AXES(m.member_count, m.node_xyz, m.member_axis_matrix,
                                    Vec1<float>(lengths.data(), lengths.size()), m.member_nodes,
                                    Vec1<const float>(rolls.data(), rolls.size()));
        }
    }

    int fibre_status = 0;
    disp::READ_FIBERM_HEADER(s.files, s.fibre_section_count, fibre_status);
    if (fibre_status == 0) disp::READ_FIBERM_DISPLAY(s.files, fibre_status, s.fibre_section_count, m);

    int pass = 0;
    disp::READ_INFO_FILE(s.files, pass, m, s.info_element_records);
    if (pass == 1) disp::READ_INFO_FILE(s.files, pass, m, s.info_element_records);

    disp::NORMALISE_SECTION_NAMES(m.element_all_count(), m.member_sections);
    disp::PARSE_SECTION_SIZES(m.element_all_count(), m.member_sections);

    pass = 0;
    disp::READ_TOKU_D(s.files, pass, m);
    if (pass == 0) {
        pass = 1;
        disp::READ_TOKU_D(s.files, pass, m);
    }
}

}  // namespace

const char* startup_memory_text()
{
    return "Sorry! Memory allocation failure. You should stop this application.";
}

StartupCase load_startup_case()
{
    StartupCase s;
    std::vector<std::int32_t> flags(dyn::KIND_COUNT, 0);
    std::string title(56, ' ');
    int mode = 0;
    const char* pending = startup_memory_text();
    // Without its case the program has nothing to show or run: it says what
    // is missing and which file, and loads nothing.
    if (std::string why = appkit::CaseStartFailure(casehub::Session::handoff_path()); !why.empty()) {
        s.status = 1;
        s.messages.push_back(std::move(why));
        return s;
    }
    try {
        READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, mode);
        s.analysis_type = mode;
        // The case the program was started on, whose start mark it clears
        // as it ends (the hand-off file may name another case by then).
        casehub::Session handed;
        if (mode != 0 && handed.read_handoff().ok()) s.control_path = handed.control_path;
        s.title = title.substr(0, dyn::NAME_WIDTH);
        s.files = display_case_of_registry();
        // Without a hand-off file there is no case folder and no log of a
        // run: code 0 would name the colour file, which must not be replaced.
        if (s.analysis_type != 0) OPEN_MESSAGE_LOG_STATIC(s.analysis_type);
        read_view_data(s);
        read_step_counts(s);
        read_model(s, pending);
    } catch (const std::bad_alloc&) {
        // Nothing after this may read a model that is not whole.
        s.model.reset();
        s.status = 2;
        s.messages.emplace_back(pending);
    } catch (const recio::Error& e) {
        s.model.reset();
        s.status = 1;
        s.messages.emplace_back(e.what());
    }
    (void)recio::try_close(disp::STRUCT_UNIT);
    return s;
}

}  // namespace statsolve::app
