// statview/ui/result_loaders.cpp, namespace statview
#include "statview/ui/result_loaders.h"

#include <algorithm>
#include <new>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "presenter/shell/result_fit.h"
#include "presenter/shell/result_values.h"
#include "presenter/shell/step_loading.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "presenter/shell/result_fit_text.h"
#include "presenter/ui/view_glue.h"
#include "statview/shell/step_files.h"
#include "statview/shell/window_dispatch.h"
#include "statview/shell/text_files.h"
#include "statview/ui/program.h"

namespace statview {

namespace {

// Progress dialog kinds: their bars read the same whatever the file.
constexpr int PROGRESS_DISPLACEMENTS = 0;
constexpr int PROGRESS_MEMBER_RESULTS = 1;
constexpr int PROGRESS_NODE_FORCES = 5;
constexpr int PROGRESS_UNBALANCED = 6;

// Sizes `array` for steps x items x values, zero-filled; false when the
// memory is not there (the array then holds nothing).
template <typename T>
bool allocate(std::vector<T>& array, int steps, int items, int values)
{
    try {
        array.assign(step_array_size(steps, items, values), T{});
        return true;
    } catch (const std::bad_alloc&) {
        std::vector<T>().swap(array);
        return false;
    }
}

// Runs the progress dialog over `read`, the file open; the steps read, or
// -1 when the user cancelled.
int run_progress(int kind, int n, dynview::StepReader read)
{
    dynview::CProgressDlg dlg(kind, n, std::move(read));
    if (dlg.do_modal() != ui::IDOK) return -1;
    return dlg.loaded_step_count();
}

}  // namespace

bool fits_model(const Program& p, int kind, const dynview::StepLayout& layout)
{
    const dynview::ResultMisfit fit = dynview::RESULT_FILE_FIT(p.startup.c.session, kind, layout);
    if (!fit.fits()) ui::message_box(dynview::result_misfit_text(fit, ui::language() == ui::Language::japanese));
    return fit.fits();
}

DisplacementLoad load_displacements(Program& p)
{
    const int steps = p.model.n_result_steps;
    const int nodes = p.model.model.node_count;
    StaticResultStore& s = p.store;
    if (!fits_model(p, KIND_DISP_S, dynview::node_step_layout(p.model.model))) return DisplacementLoad::refused;
    // The reads fill the array step by step; whatever way the load ends,
    // the array is whole after it, the steps not read zeros.
    const std::size_t per_step = step_array_size(1, nodes, NODE_VALUES);
    const std::size_t total = step_array_size(steps, nodes, NODE_VALUES);
    if (!dynview::make_step_room(s.step_disp, total)) return DisplacementLoad::no_memory;
    const dynview::DynCase& c = p.startup.c;
    int state = 0;
    std::int32_t ended_at = 0;
    READ_STEP_RECORD_STATIC(c, 1, s.step_disp, state, 0, nodes, ended_at);
    if (state != 0) {
        dynview::end_step_load(s.step_disp, 0, total);
        return DisplacementLoad::not_opened;
    }
    const dynview::ShowableReads reads;
    std::size_t filled = 0;
    const int read = run_progress(PROGRESS_DISPLACEMENTS, steps, [&](int& status, int step) {
        std::int32_t complete = 0;
        const bool reading = status == 1;
        if (reading) dynview::size_for_step(s.step_disp, step, per_step, total);
        READ_STEP_RECORD_STATIC(c, 1, s.step_disp, status, step, nodes, complete);
        if (reading && status != -1) filled = std::max(filled, (std::size_t(step) + 1) * per_step);
    });
    dynview::end_step_load(s.step_disp, filled, total);
    if (read < 0) return DisplacementLoad::cancelled;
    const std::string& path = c.files.path(KIND_DISP_S);
    // A record the reader stopped at is damage, not the end of a run.
    const std::string fault = step_file_fault();
    if (read == 0) {
        // A run that ended before its first stored step stamps its files.
        ui::message_box(fault.empty() ? dynview::no_step_text(path)
                                      : fault + "\nThe file is damaged there: it holds no load step that can be shown.");
        return DisplacementLoad::cancelled;
    }
    // What the pictures cannot show is left out, the first of it noted for
    // the window to say once. The reads tested what they copied; the steps
    // not read hold zeros.
    const std::optional<dynview::LeftOut> out =
        reads.shown(std::size_t(read) * per_step) ? std::nullopt : dynview::leave_out_unshowable(s.step_disp);
    if (out && per_step > 0) {
        const std::size_t step = out->index / per_step, node = out->index % per_step / NODE_VALUES;
        p.unshowable.note(dynview::UnshowableValue{
            path, "load step " + std::to_string(step + 1) + ", node " + std::to_string(node + 1), {},
            double(out->value)});
    }
    s.steps_loaded = read;
    // A run without load factor or work files shows that it stopped early
    // here, where its displacements end before the plan does.
    if (read < p.model.n_result_steps && p.model.n_planned_steps == 0) {
        p.model.n_planned_steps = p.model.n_result_steps;
        p.model.n_result_steps = read;
        p.model.n_result_steps_real = float(read) * p.model.step_scale;
        ui::message_box(fault.empty() ? StaticStoppedRunText(read, p.model.n_planned_steps, p.model.output_interval)
                                      : fault + "\nThe file is damaged there: the windows show the " +
                                            std::to_string(read) + " load steps before it (up to load step " +
                                            std::to_string(SolverLoadStep(read, p.model.output_interval)) + ").");
    }
    return DisplacementLoad::loaded;
}

LoadEnd load_structure_result(Program& p, StructureResult r, int steps)
{
    const dynview::DynCase& c = p.startup.c;
    StaticResultStore& s = p.store;
    const int nodes = p.model.model.node_count;
    const int members = p.model.model.member_count;
    if (r == StructureResult::member_results) {
        const dynview::StepLayout layout{STSP_S_STEP_RECORDS(p.model.model, members), members, "member"};
        if (!fits_model(p, KIND_STSP_S, layout)) return LoadEnd::refused;
        bool ok = allocate(s.spring_code, steps, members, int(SECTION_SLOTS));
        for (auto& a : s.spring_values) ok = ok && allocate(a, steps, members, int(SECTION_SLOTS));
        if (!ok) return LoadEnd::no_memory;
        int state = 0;
        const dyn::disp::StaticDisplayModel& model = p.model.model;
        READ_SPRING_STRESS_STATIC(c, state, 0, members, model, {s.spring_code, s.spring_values});
        if (state != 0) return LoadEnd::failed;
        const int read = run_progress(PROGRESS_MEMBER_RESULTS, steps, [&c, &s, &model, members](int& status, int step) {
            READ_SPRING_STRESS_STATIC(c, status, step, members, model, {s.spring_code, s.spring_values});
        });
        return read < 0 ? LoadEnd::failed : LoadEnd::loaded;
    }
    const bool forces = r == StructureResult::node_forces;
    std::vector<float>& array = forces ? s.step_node_force : s.step_unbalanced;
    float& peak = forces ? s.node_force_peak : s.unbalanced_peak;
    const int selector = forces ? 5 : 6;
    const int all = p.model.n_result_steps;
    if (!fits_model(p, forces ? KIND_NOFC_S : KIND_DISP_L, dynview::node_step_layout(p.model.model)))
        return LoadEnd::refused;
    if (!allocate(array, all, nodes, NODE_VALUES)) return LoadEnd::no_memory;
    int state = 0;
    READ_STEP_RECORD2_STATIC(c, selector, array, state, 0, nodes, peak);
    if (state != 0) return LoadEnd::failed;
    const int read = run_progress(forces ? PROGRESS_NODE_FORCES : PROGRESS_UNBALANCED, all,
                                  [&c, &array, &peak, selector, nodes](int& status, int step) {
                                      READ_STEP_RECORD2_STATIC(c, selector, array, status, step, nodes, peak);
                                  });
    return read < 0 ? LoadEnd::failed : LoadEnd::loaded;
}

}  // namespace statview
