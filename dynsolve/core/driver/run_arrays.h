// dynsolve/core/driver/run_arrays.h, namespace dyn
// The arrays of a time-history run that the driver owns (Run and
// ALLOC_GROUP_DONE of the run record, run_record.h): the set-up (mode 0)
// allocates them in seven groups, each exactly sized from the counts found so
// far, and the finishing work (mode 99) releases the groups that exist. The
// model records themselves (Node_data, Member_data, Element_data,
// Member_matrix, the static-condensation tables, the load tables) are the
// model's process-wide instances; the groups size and release them too.
//
// Layouts (1-based through Vec1 views of the vectors):
//   NODE_MAXIMA      24 per node;  MEMBER_MAXIMA 36 per member
//   NODE_MASS_COPY   2 per node (segment 1, 2);  NODE_FORCE_SUM 3 per node
//   MEMBER_AXES      9 per member; MEMBER_END_AXES 18 per member (i, j end)
//   NODE_AXES        9 per local system (locod; absent when 0)
//   load_pattern     3 per unknown
//   SKYLINE_DIAG     entries 0 .. n_unknown + 1, in the kernel's order
//                    SKYLINE_ORDER (numeric/skyline_order.h)
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dynsolve/core/step/newmark_step.h"
#include "numeric/factor_reuse.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/beams/condensed_forces.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"

namespace dyn {

struct RunArrays {
    // Group 1: nodes and members.
    std::vector<double> NODE_MAXIMA, MEMBER_MAXIMA;
    std::vector<double> NODE_MASS_COPY, NODE_FORCE_SUM;
    Array1<MemberMatrix> MEMBER_MASS_MATRIX;
    std::vector<double> MEMBER_AXES, MEMBER_END_AXES;
    Array1<MemberMatrix> Member_tangent;
    std::vector<double> NODE_AXES;
    // Group 2: damper matrices and the per-family tables of later element
    // families, kept as their 64-bit words (record words × count).
    // damper_matrix keeps the set-up's matrices (first coefficients);
    // damper_matrix_assembled the ones the iterative method's effective
    // matrix holds, a Maxwell-form damper's with its current coefficient
    // (REFRESH_DAMPER_MATRICES after every step).
    Array1<MemberMatrix> damper_matrix, damper_matrix_assembled;
    std::vector<double> RO_MODEL_TABLE, MSS_DEVICE, DAMPER_DEVICE;
    std::vector<double> ARB_SECTION_RECORD, INTERNAL_ELEMENT_RECORD;
    std::vector<int32_t> ARB_SECTION_RANGES;
    // Group 4: step vectors, one real per unknown.
    std::vector<double> element_work, disp_trial, vel_trial, ddisp, disp_new, vel_new, acc_new;
    std::vector<double> disp_n, vel_n, acc_n, dacc, rhs, rhs_iter, load_pattern, vel_pred, ddisp_pred;
    std::vector<int32_t> SKYLINE_DIAG;
    SkylineOrder SKYLINE_ORDER;   // the kernel's order of the unknowns, set with SKYLINE_DIAG
    // 1 for an unknown that the iterative method's effective matrix gives
    // no mass and no damping (a free rotation of a massless end), 0
    // otherwise; set with that matrix.
    std::vector<int32_t> INERTIA_FREE;
    // Group 5: the skyline matrix and its factor.
    std::vector<double> SKYLINE_MATRIX, SKYLINE_RPIV, SKYLINE_WORK;
    std::vector<int32_t> SKYLINE_FIRST;
    // The tangents the implicit pass's factor in SKYLINE_MATRIX was
    // assembled from, and its segment (numeric/factor_reuse.h): forgotten
    // whenever the storage takes another matrix.
    numeric::FactoredTerms implicit_factored;
    int32_t implicit_segment = 0;
    // The effective matrices the steps have factored (a test counts them).
    int32_t factorisations = 0;
    // The member matrices of the restoring forces summed over the unknowns,
    // built with the effective matrix (newmark_step.h).
    MemberStiffnessSum MEMBER_STIFFNESS_SUM;
    // The elastic beams' tangents in member axes (BEAM_LOCAL_MATRIX), one
    // per member, built with the linear pass's effective matrix: under
    // IANAL 7 no tangent changes, so its steps take the beams' forces from
    // these. Emptied by any step of another pass, whose tangents may move.
    Array1<BeamLocalMatrix> BEAM_LOCAL;

    // The layout the skyline matrix is held in.
    SkylineLayout skyline() const { return SkylineLayout(SKYLINE_DIAG, SKYLINE_ORDER); }

    void reset() { *this = RunArrays{}; }
    bool operator==(const RunArrays&) const = default;
};
// Allocation of the groups from the counts as they stand. Each returns
// false when memory could not be had; the group's flag is then left 0 and
// the arrays it made so far stay for the release.
bool allocate_group1_first();   // NODE_MAXIMA, Member_data, MEMBER_MAXIMA, Element_data, Node_data
bool allocate_group1_rest();    // LOAD_POINT_TABLE .. NODE_AXES; sets ALLOC_GROUP_DONE(1)
bool allocate_scom_models();    // NEW_ELEMENT_TABLE and S_COMP_MODEL from their counts
// The arbitrary members' tables of this run (S_COMP_MODEL and
// Run.INTERNAL_ELEMENT_RECORD) as the element routines take them.
ArbitraryModels arbitrary_models();
bool allocate_group2();         // damper matrices, family tables, wave and load tables
bool allocate_group4();         // step vectors and SKYLINE_DIAG
bool allocate_group5();         // SKYLINE_MATRIX, SKYLINE_RPIV, SKYLINE_FIRST, SKYLINE_WORK

// Releases every array of the groups whose flag is 1, and the first part of
// group 1 (allocated before its flag is set) whenever it exists. The flags
// stay as they are; the next set-up clears them.
void release_run_arrays();

}  // namespace dyn
