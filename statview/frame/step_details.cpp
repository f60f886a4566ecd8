// statview/frame/step_details.cpp, namespace statview
#include "statview/frame/step_details.h"

#include <algorithm>
#include <vector>

#include "platform/num/array.h"
#include "structure/control/static_control_readers.h"
#include "statview/shell/scontl_stages.h"
#include "statview/shell/text_files.h"

namespace statview {

namespace {

// Case file kinds of the listed inputs.
constexpr int KIND_STRUCT = 1, KIND_SLOAD1 = 3, KIND_SLOAD2 = 4, KIND_INIDIS = 16;

}  // namespace

// Fills `d` from the case's file list first and the "scontl" stages second. Starting from a fresh
// ScontlDetails means nothing of an earlier call survives, and fields not reached below keep their
// defaults.
void READ_SCONTL_DETAILS(const dynview::DynCase& c, ScontlDetails& d)
{
    d = ScontlDetails{};
    const dyn::disp::DisplayCase& files = c.files;
    d.struct_present = files.input_flag(KIND_STRUCT) == 1 ? 1 : 0;
    d.sload1_present = files.input_flag(KIND_SLOAD1) == 1 ? 1 : 0;
    d.sload2_present = files.input_flag(KIND_SLOAD2) == 1 ? 1 : 0;
    d.struct_name = files.name(KIND_STRUCT);
    d.sload1_name = files.name(KIND_SLOAD1);
    d.sload2_name = files.name(KIND_SLOAD2);
    d.inidis_name = files.name(KIND_INIDIS);

    // The stages as written: an interval of 1 cuts no step count.
    ScontlStages st;
    // The names and the three presence flags above are already set here. On this return the counts
    // stay 0, and so does inidis_present even if the file is listed, since its switch is unknown.
    if (read_scontl_stages(1, st) != 0) return;
    d.initial_disp_switch = st.init_imperfection;
    d.initial_disp_coeff = static_cast<float>(st.amp_imperfection);
    d.inidis_present = st.init_imperfection != 0 && files.input_flag(KIND_INIDIS) == 1 ? 1 : 0;
    d.incremental_pattern = st.pattern;
    // The clamped counts bound the two loops below, which index fixed arrays of 12 and 10 entries.
    d.load_stage_count = std::clamp(st.load_count, 0, statsolve::MAX_LOAD_STAGES);
    d.displacement_point_count = std::clamp(st.disp_count, 0, statsolve::MAX_DISP_STAGES);
    for (int i = 1; i <= d.load_stage_count; ++i) {
        // The matrices count from 1 and the arrays from 0: stage 3 gives k = 2, with its S1 ratio
        // in slot 2 and its S2 ratio in slot 14.
        const std::size_t k = static_cast<std::size_t>(i - 1);
        d.stage_steps[k] = st.load_steps[k];
        d.stage_ratios[k] = static_cast<float>(st.load_amps(i, 1));
        d.stage_ratios[12 + k] = static_cast<float>(st.load_amps(i, 2));
    }
    for (int i = 1; i <= d.displacement_point_count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        d.point_rows[k] = {st.disp_stages(i, 1), st.disp_stages(i, 2), st.disp_stages(i, 3)};
        d.point_ratios[k] = static_cast<float>(st.disp_amps[k]);
    }
}

void READ_SCONTL_STEP_DETAILS(const dynview::DynCase& c, ScontlDetails& d, int step, int n_result_steps,
                              StaticResultStore& store)
{
    READ_SCONTL_DETAILS(c, d);
    // The step form reports the structure file as absent, whatever the case lists; its name stays
    // filled.
    d.struct_present = 0;
    if (step < 1 || load_pd_curve(c, n_result_steps, store) != 0) return;
    const std::size_t n = store.pd_curve.size() / 2;
    // The curve holds n S1 values, then n S2 values. With n = 100, step 5 reads entries 4 and 104;
    // a step above n returns with both factors still 0.
    if (static_cast<std::size_t>(step) > n) return;
    // The curve is kept divided by its peak; the factors are the file's.
    const float divisor = store.pd_stats[3] != 0.0f ? store.pd_stats[3] : 1.0f;
    d.s1_factor = store.pd_curve[static_cast<std::size_t>(step - 1)] * divisor;
    d.s2_factor = store.pd_curve[n + static_cast<std::size_t>(step - 1)] * divisor;
}

}  // namespace statview
