// statsolve/core/driver/load_stages.cpp
#include "statsolve/core/driver/load_stages.h"

#include "structure/casefiles/message_log.h"

namespace statsolve {

// Turns the flat input arrays of a static run into one table of stages, logs that table and checks
// it. Load stages take the first records and displacement stages follow without a gap, and the
// check relies on this order to find the displacement stages by the two counts alone. The check
// reads the stored records, so the table must be filled first.
StageTable Static_load;

double STAGE_VALUE(const StaticLoadRecord& r, const int& k)
{
    switch (k) {
    case 1: return r.amp_load_static(1);
    case 2: return r.amp_load_static(2);
    case 3: return r.amp_load_static(3);
    case 5: return r.amp_disp;
    default: return 0.0;
    }
}

// The stage's kind and its step count are not carried over; a caller that needs them reads the
// stage record itself.
LoadStepRecord load_step_record(const StaticLoadRecord& r)
{
    LoadStepRecord out;
    out.increment1 = r.amp_load_static(1);
    out.increment2 = r.amp_load_static(2);
    out.word4 = r.amp_load_static(3);
    out.control_node = r.nm_point;
    out.control_dof = r.nm_free;
    out.control_value = r.amp_disp;
    return out;
}

void ECHO_STATIC_LOAD(StageTable& table, const int& n_load, Vec1<const double> load_amps,
                      Vec1<const std::int32_t> load_steps, const int& n_disp, Vec1<const std::int32_t> disp_ints,
                      Vec1<const double> disp_amps, const int& selector)
{
    // A negative count is taken as zero, which keeps the first displacement stage at record 1 when
    // there are no load stages.
    const int loads = n_load < 0 ? 0 : n_load;
    const int disps = n_disp < 0 ? 0 : n_disp;
    for (int k = 1; k <= loads; ++k) {
        // Starting from a fresh record clears what an earlier fill left there and leaves
        // type_analysis at 0, a load stage.
        StaticLoadRecord r;
        r.n_step = load_steps(std::size_t(k));
        r.amp_load_static(1) = load_amps(std::size_t(k));
        // The S2 increments start 12 places on: stage 3 takes S1 from entry 3 and S2 from entry
        // 15.
        r.amp_load_static(2) = load_amps(std::size_t(k + 12));
        table.stage(std::size_t(k)) = r;
    }
    for (int j = 1; j <= disps; ++j) {
        StaticLoadRecord r;
        r.type_analysis = 1;
        // Stage j = 2 reads entries 4, 5 and 6.
        r.n_step = disp_ints(std::size_t(3 * j - 2));
        r.nm_point = disp_ints(std::size_t(3 * j - 1));
        r.nm_free = disp_ints(std::size_t(3 * j));
        r.amp_disp = disp_amps(std::size_t(j));
        // Selector 0 stores the pair 1, 0; selector 1 stores 0, 1; selector 2 stores 1, 1.
        r.amp_load_static(1) = selector == 1 ? 0.0 : 1.0;
        r.amp_load_static(2) = selector >= 1 ? 1.0 : 0.0;
        table.stage(std::size_t(loads + j)) = r;
    }
    dyn::log_format("(/,/,A,I4)", " 構造体 Static_load ", selector);
    for (int k = 1; k <= loads + disps; ++k) {
        const StaticLoadRecord& r = table.stage(std::size_t(k));
        dyn::log_list("type_analysis     ", r.type_analysis);
        dyn::log_list("n_step            ", r.n_step);
        dyn::log_list("amp_load_static(1)", r.amp_load_static(1));
        dyn::log_list("amp_load_static(2)", r.amp_load_static(2));
        dyn::log_list("amp_load_static(3)", r.amp_load_static(3));
        dyn::log_list("nm_point          ", r.nm_point);
        dyn::log_list("nm_free           ", r.nm_free);
        dyn::log_list("amp_disp          ", r.amp_disp);
    }
}

void CHECK_DISP_INCREMENT_NODES(const ParameterRecord& parameter, int& status, const int&, const int& nm_disp,
                                const int& nm_load, const StageTable& table)
{
    status = 0;
    // With 3 load and 2 displacement stages, records 4 and 5 are checked.
    for (int i = nm_load + 1; i <= nm_load + nm_disp; ++i) {
        // Tested before the record is read, since the index would lie outside the table.
        if (i < 1 || i > STAGE_TABLE_SIZE) {
            status = 1;
            continue;
        }
        const StaticLoadRecord& r = table.stage(std::size_t(i));
        if (r.nm_point < 1 || r.nm_point > parameter.node) {
            dyn::log_format("(A,I4,A,I6,A,I4)", " 増分変位法における節点番号が不適切(", i, " )  Number of Point: ",
                            r.nm_point, "  >  ", parameter.node);
            status = 1;
        }
        // Tested even when the node was bad, so one stage can log both errors.
        if (r.nm_free < 1 || r.nm_free > 6) {
            dyn::log_format("(A,I4,A,I6)", " 増分変位法における自由度番号が不適切(", i, " )  Number of freedom: ",
                            r.nm_free);
            status = 1;
        }
    }
}

void CLEAR_MEMBER_END_FORCES(Mat1<double> end_force, const int& count)
{
    // end_force must have at least count columns.
    for (int m = 1; m <= count; ++m)
        for (int k = 1; k <= 12; ++k) end_force(std::size_t(k), std::size_t(m)) = 0.0;
}

}  // namespace statsolve
