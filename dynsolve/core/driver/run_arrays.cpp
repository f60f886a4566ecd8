/*
 * Sizes and frees the arrays of a time-history run from the counts in Parameter_C,
 * Model_type_table and Dynamic_load. The set-up reads more of the model between the allocators,
 * because later groups need counts found only after earlier ones exist. A numbered group that
 * succeeds sets its entry in ALLOC_GROUP_DONE, and release_run_arrays reads those entries to
 * choose what to free. Running out of memory comes back as false, not as an exception.
 */
#include "dynsolve/core/driver/run_arrays.h"

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/step_members.h"

#include "structure/elements/chain_member.h"
#include "structure/elements/spring_family.h"
#include "structure/globals.h"
#include "platform/sys/large_pages.h"

#include <new>
#include <stdexcept>

namespace dyn {

namespace {

// A negative count becomes 0; cast directly, -1 would wrap to the largest size_t.
std::size_t count(int32_t n) { return n > 0 ? std::size_t(n) : 0; }

// Turns the exceptions a vector raises for a size it cannot get into false; others still
// propagate. Nothing is rolled back, so assignments finished before the throw keep their storage.
template <class F> bool guarded(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// Swapping with an empty temporary gives the memory back, where clear() would keep the capacity.
template <class T> void release(std::vector<T>& v) { std::vector<T>().swap(v); }
template <class T> void release(Array1<T>& a) { std::vector<T>().swap(a.vector()); }

}  // namespace

// Sets no flag, as the rest of the group is still to come. Ten nodes give 240 reals in
// NODE_MAXIMA.
bool allocate_group1_first()
{
    const ParameterC& p = Parameter_C;
    return guarded([&] {
        Run.NODE_MAXIMA.assign(24 * count(p.node), 0.0);
        Member_data.assign(count(p.memb));
        Run.MEMBER_MAXIMA.assign(36 * count(p.memb), 0.0);
        Element_data.assign(count(p.nelem));
        Node_data.assign(count(p.node));
    });
}

// size_model calls this between the two READ_SCOM_M passes, once n_S_comp_model holds the number
// the first pass found.
bool allocate_scom_models()
{
    const ParameterC& p = Parameter_C;
    return guarded([&] {
        if (p.nE_New_Element != 0) NEW_ELEMENT_TABLE.assign(count(p.nE_New_Element));
        if (p.n_S_comp_model != 0) S_COMP_MODEL.assign(count(p.n_S_comp_model));
    });
}

// Passes views of the tables as they stand, so it is called after group 2 and the section tables
// are sized.
ArbitraryModels arbitrary_models()
{
    return arbitrary_models_over(S_COMP_MODEL.view(), Chain_tables.sections, Chain_tables.histories(),
                                 Vec1<double>(Run.INTERNAL_ELEMENT_RECORD), NEW_ELEMENT_TABLE.view(), &Control);
}

bool allocate_group1_rest()
{
    const ParameterC& p = Parameter_C;
    const bool ok = guarded([&] {
        LOAD_POINT_TABLE.assign(p.node);
        Run.NODE_MASS_COPY.assign(2 * count(p.node), 0.0);
        Run.NODE_FORCE_SUM.assign(3 * count(p.node), 0.0);
        Run.MEMBER_MASS_MATRIX.assign(count(p.memb));
        Run.MEMBER_AXES.assign(9 * count(p.memb), 0.0);
        Run.MEMBER_END_AXES.assign(18 * count(p.memb), 0.0);
        // Every step sweeps the member matrices and the effective matrix's
        // factor end to end.
        sys::assign_large_page_storage(Member_matrix.vector(), count(p.memb));
        Run.Member_tangent.assign(count(p.memb));
        // Sized by local systems, not nodes: locod 4 gives 36 reals.
        if (p.locod != 0) Run.NODE_AXES.assign(9 * count(p.locod), 0.0);
    });
    if (ok) ALLOC_GROUP_DONE[1] = 1;
    return ok;
}

// Needs the member-type counts left by read_structure; a table whose count is zero is skipped.
bool allocate_group2()
{
    const ModelTypeTable& t = Model_type_table;
    const bool ok = guarded([&] {
        if (t.n_damp_total != 0) {
            Run.damper_matrix.assign(count(t.n_damp_total));
            Run.damper_matrix_assembled.assign(count(t.n_damp_total));
        }
        if (t.n_ro_spring != 0) Run.RO_MODEL_TABLE.assign(27 * count(t.n_ro_spring), 0.0);
        if (t.member_count(5) != 0) Run.MSS_DEVICE.assign(816 * count(t.member_count(5)), 0.0);
        if (t.member_count(6) != 0) Run.DAMPER_DEVICE.assign(70 * count(t.member_count(6)), 0.0);
        if (t.n_internal_element_inelastic != 0)
            Run.ARB_SECTION_RANGES.assign(2 * count(t.n_internal_element_inelastic), 0);
        if (t.n_internal_member_inelastic != 0)
            Run.ARB_SECTION_RECORD.assign(24 * count(t.n_internal_member_inelastic), 0.0);
        if (Parameter_C.n_internal_total != 0)
            Run.INTERNAL_ELEMENT_RECORD.assign(14 * count(Parameter_C.n_internal_total), 0.0);
        if (Dynamic_load.n_load_dynamic != 0) WAVE_TABLE.assign(3, count(Dynamic_load.n_load_dynamic), 0.0);
        if (Dynamic_load.n_load_point != 0)
            LOAD_HISTORY_TABLE.assign(3, count(Dynamic_load.n_load_point), 0.0);
    });
    if (ok) ALLOC_GROUP_DONE[2] = 1;
    return ok;
}

bool allocate_group4()
{
    const std::size_t n = count(Parameter_C.n_unknown);
    const bool ok = guarded([&] {
        for (std::vector<double>* v :
             {&Run.element_work, &Run.disp_trial, &Run.vel_trial, &Run.ddisp, &Run.disp_new,
              &Run.vel_new, &Run.acc_new, &Run.disp_n, &Run.vel_n, &Run.acc_n, &Run.dacc, &Run.rhs,
              &Run.rhs_iter, &Run.vel_pred, &Run.ddisp_pred})
            v->assign(n, 0.0);
        Run.load_pattern.assign(3 * n, 0.0);
        // The index runs from 0 to n + 1, so 100 unknowns take 102 entries.
        Run.SKYLINE_DIAG.assign(n + 2, 0);
    });
    if (ok) ALLOC_GROUP_DONE[4] = 1;
    return ok;
}

// Runs after SKYLINE_STATISTICS. A negative n_skyline would count as 0 here and succeed, so
// number_model refuses it before calling.
bool allocate_group5()
{
    const std::size_t n = count(Parameter_C.n_unknown);
    const bool ok = guarded([&] {
        sys::assign_large_page_storage(Run.SKYLINE_MATRIX, count(Parameter_C.n_skyline));
        Run.SKYLINE_RPIV.assign(n, 0.0);
        Run.SKYLINE_FIRST.assign(n, 0);
        Run.SKYLINE_WORK.assign(n, 0.0);
    });
    // Done even on failure, since the matrix storage may already have been replaced and the
    // recorded tangents would no longer describe it.
    Run.implicit_factored.forget();
    Run.factorisations = 0;
    if (ok) ALLOC_GROUP_DONE[5] = 1;
    return ok;
}

// begin_run calls this before clearing the flags; in the other order the flagged groups would be
// passed over.
void release_run_arrays()
{
    release_law_iteration();
    Chain_tables.reset();
    // The first rows of group 1 exist before its flag is set (the
    // static-condensation step may stop the set-up between them), so they
    // are released whenever they are there.
    release(Run.NODE_MAXIMA);
    release(Member_data);
    release(Run.MEMBER_MAXIMA);
    release(Element_data);
    release(Node_data);
    release(NEW_ELEMENT_TABLE);
    release(S_COMP_MODEL);
    if (ALLOC_GROUP_DONE[1] == 1) {
        LOAD_POINT_TABLE.reset();
        for (std::vector<double>* v : {&Run.NODE_MASS_COPY, &Run.NODE_FORCE_SUM, &Run.MEMBER_AXES,
                                       &Run.MEMBER_END_AXES, &Run.NODE_AXES})
            release(*v);
        release(Run.MEMBER_MASS_MATRIX);
        release(Member_matrix);
        release(Run.Member_tangent);
    }
    if (ALLOC_GROUP_DONE[2] == 1) {
        release(Run.damper_matrix);
        release(Run.damper_matrix_assembled);
        for (std::vector<double>* v : {&Run.RO_MODEL_TABLE, &Run.MSS_DEVICE, &Run.DAMPER_DEVICE,
                                       &Run.ARB_SECTION_RECORD, &Run.INTERNAL_ELEMENT_RECORD})
            release(*v);
        release(Run.ARB_SECTION_RANGES);
        // The ro_models view in these states points into RO_MODEL_TABLE, released just above, and
        // must not outlive it.
        Spring_family_states.reset();
        WAVE_TABLE.clear();
        LOAD_HISTORY_TABLE.clear();
    }
    if (ALLOC_GROUP_DONE[4] == 1) {
        for (std::vector<double>* v :
             {&Run.element_work, &Run.disp_trial, &Run.vel_trial, &Run.ddisp, &Run.disp_new,
              &Run.vel_new, &Run.acc_new, &Run.disp_n, &Run.vel_n, &Run.acc_n, &Run.dacc, &Run.rhs,
              &Run.rhs_iter, &Run.load_pattern, &Run.vel_pred, &Run.ddisp_pred})
            release(*v);
        release(Run.SKYLINE_DIAG);
        // Not sized by allocate_group4, but it holds one entry per unknown and goes with the step
        // vectors.
        release(Run.INERTIA_FREE);
        Run.SKYLINE_ORDER = SkylineOrder{};
    }
    if (ALLOC_GROUP_DONE[5] == 1) {
        release(Run.SKYLINE_MATRIX);
        release(Run.SKYLINE_RPIV);
        release(Run.SKYLINE_FIRST);
        release(Run.SKYLINE_WORK);
        Run.implicit_factored.forget();
        // This sum and BEAM_LOCAL are built with the effective matrix, not by allocate_group5, so
        // they are dropped together with its storage.
        Run.MEMBER_STIFFNESS_SUM = MemberStiffnessSum{};
        release(Run.BEAM_LOCAL);
    }
}

}  // namespace dyn
