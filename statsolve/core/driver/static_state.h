// statsolve/core/driver/static_state.h, namespace statsolve
// What SUBMAIN_STATIC_PA keeps between its calls: the model, the solution
// arrays and the position of the run. Mode 0 fills it, the run calls
// advance it, mode 99 releases it (reset). Calls never overlap (the window
// layer's analysis state sees to it), so nothing here is locked; `running`
// only lets mode 98 refuse to start while a run call computes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/factor_reuse.h"
#include "structure/control/control_record.h"
#include "structure/dampers/link_springs.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/model/model_records.h"
#include "structure/output/result_layout.h"
#include "structure/setup/element_families.h"
#include "platform/num/array.h"
#include "platform/sys/large_pages.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/driver/iteration_schemes.h"
#include "structure/output/result_layout.h"
#include "statsolve/core/results/step_output.h"

namespace statsolve {

struct StaticRunState {
    // The model (Control, Parameter and Model_type_table are the global records).
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> member_matrix;   // tangents in global axes, rigid floors applied
    Array1<dyn::SCompModel> scom;
    Array1<dyn::NewElementEntry> internal;
    Array1<dyn::LinkSpringState> link_state;   // per member: type-2 and type-8 springs
    dyn::LoadPointTable load_table;            // 3 cases x 6 components per node
    // The member families' tables: the section file's chains and hinge
    // histories, the two-node members' states (families.springs), the
    // arbitrary members' view over them; Member_families points here
    // from the set-up on.
    dyn::ElementFamilyTables families;
    dyn::ArbitraryModels arbitrary;
    dyn::ControlRecord family_control;         // the shared routines' switches, from Control
    std::vector<double> member_axes, end_axes, node_axes;   // 9, 18 per member; 9 per system
    std::vector<double> end_force;             // 12 per member, committed, global axes
    std::vector<double> node_envelope;         // 6 per node
    std::vector<double> node_force;            // 3 per node: end forces summed at the nodes
    std::vector<std::int32_t> section_state;   // 5 per member
    std::vector<std::int32_t> model_sections;  // 20: section count of arbitrary model M at M - 50
    std::vector<double> damper_display;        // 2 per member
    // The solution, n_unknown each (case_loads 3 per equation).
    std::vector<double> disp_increment, iter_disp, resid_disp, total_disp, unbalanced_force, unbalanced_force_2,
        case_loads;
    std::vector<double> committed_forces;   // n_unknown: the step's -Σ committed end forces (StepVectors)
    std::vector<double> fallback_disp;      // n_unknown: the iterate a step that does not converge ends at
    std::vector<double> first_disp;         // n_unknown: a step's first iterate
    // The tangent in skyline storage and the decomposition's work.
    std::vector<std::int32_t> skyline_address;  // n_unknown + 2, [0] = 0, in the kernel's order
    dyn::SkylineOrder skyline_order;            // the kernel's order of the unknowns
    // Cleared before each assembly, so left unwritten when it is had.
    sys::UnwrittenStorage<double> skyline_matrix;
    std::vector<double> pivot_inv, sky_work, block_sum;
    std::vector<std::int32_t> first_row;
    // The member matrices the tangent held factored in skyline_matrix was
    // assembled from: a step whose members' matrices are still those solves
    // with it (numeric/factor_reuse.h). factorisations counts the tangents
    // the run assembled and factored.
    numeric::FactoredTerms factored;
    std::int32_t factorisations = 0;
    // The members the output control lists for the section records
    // (list(1) the count, then the members) and the header built from them.
    std::array<std::int32_t, 11> section_list{};
    FibreOutputHeader section_header;
    // Result files: entry i for kind 20 + i, 13 T_Eign.
    Fixed1<std::int32_t, RESULT_ENTRIES> flags, units, kinds;
    // Position and carry of the run.
    std::int32_t analysis_type = 0;
    std::int32_t current_stage = 1;
    std::int32_t decomp_prepared = 0;
    std::int32_t threads = 1;          // mode 0's thread count, kept for the whole run
    // scontl integer 53: the members' strengths are re-set once, on the
    // first step of stage reset_stage + 1 (0: never), through
    // Control.final_step, which the step loop raises for that step alone: a
    // re-set on every step of a run call would take each step's axial force
    // again, and a call's length is the window's choice, not the case's.
    std::int32_t reset_stage = 0;
    std::int32_t log_switch = 0;       // soutcl integer 16: tables on the log
    std::int32_t steel_option = 0, tension_off = 0;   // soutcl integers 21, 22: the section reader's switches
    std::int32_t non_converged = 0;    // steps that ended without convergence
    std::int32_t carried = 0;          // steps that ended at a fallback iterate (SCHEME_CARRIED)
    std::int32_t steps_done = 0;       // steps completed by the run calls
    std::int32_t stopped = 0;          // the code that stopped the run (100, 31, 32, 37, 42, 45, 46);
                                       // every later run call returns it at once
    bool completed = false;            // the run ended by itself: last or an empty stage, or the displacement bound
    // The first member whose plasticity ratio the step's stsp_s records
    // could not hold; the step that wrote it stops the run (SDRV_UNRECORDABLE).
    UnrecordableRatio unrecordable;
    // Why the run failed, for a console when the log could not take it.
    // Kept by reset(), so that it outlives the finish; mode 0 clears it.
    std::string failure;
    // Steps that ended unconverged (non_converged + carried), kept by
    // reset() for the console's last line; mode 0 clears it.
    std::int32_t unconverged_steps = 0;
    SchemeCarry carry;                 // S1, S2, prev_first_alph
    StepWork step_work;
    double prelim_time = 0.0, main_time = 0.0, main_start = 0.0;   // CPU seconds
    std::string case_path;             // 550 bytes
    bool set_up = false;               // mode 0 ran to its end
    std::atomic<bool> running{false};  // a run call computes

    void reset();
    // The layout the tangent is held in.
    dyn::SkylineLayout skyline() const { return dyn::SkylineLayout(skyline_address, skyline_order); }
};
extern StaticRunState Static_run;

}  // namespace statsolve
