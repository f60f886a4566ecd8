// dynsolve/core/driver/step_members.cpp
#include "dynsolve/core/driver/step_members.h"

#include <algorithm>
#include <vector>

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/step/newmark_step.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/casefiles/message_log.h"
#include "structure/control/control_record.h"
#include "structure/dampers/link_springs.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/elements/spring_family.h"
#include "structure/globals.h"
#include "structure/iteration/damper_loops.h"
#include "structure/iteration/element_loops.h"
#include "structure/iteration/member_trial.h"

namespace dyn {

namespace {

Vec1<const double> c(const std::vector<double>& x) { return Vec1<const double>(x); }

// The law members of the running step and their states at its start. It
// holds nothing a later step reads: every iterative pass takes it afresh,
// and its storage stays for the next so that a step allocates nothing.
struct LawIteration {
    std::vector<int32_t> members;
    MemberCheckpoint start;
};
LawIteration LAW_ITERATION;

MemberStates live_states(ArbitraryModels& arbitrary)
{
    return {Member_data,  Spring_family_states, Link_spring_state,       Chain_tables,
            HINGE_SECTIONS, arbitrary.internal_states, Arbitrary_isolators};
}

// The loops of a step over the members of `only` (null: all of them) on the
// increment Run.ddisp, with velocities vel; the changed tangents first when
// the caller asks. Returns 0 or the output code of a member whose own
// status or arbitrary chain failed; a chain of types 15 to 19 that failed
// leaves HINGE_SECTIONS.step_error instead.
int32_t member_loops(double& energy, Vec1<const double> vel, bool changed_tangents, ArbitraryModels& arbitrary,
                     const std::vector<int32_t>* only)
{
    const ParameterC& p = Parameter_C;
    int member_status = 0;
    int32_t code = 0;
    // On the step that opens the second segment the RC springs re-set from
    // the axial forces the first segment ended with: taken before the
    // forces loop advances them by the step.
    std::vector<double> axial_before;
    if (Control.segment_flag == 1) {
        axial_before.resize(static_cast<std::size_t>(std::max(p.memb, 0)));
        for (int32_t m = 1; m <= p.memb; ++m) axial_before[static_cast<std::size_t>(m - 1)] = Member_data(m).state_block(1);
        arbitrary.axial_before = Vec1<const double>(axial_before.data(), axial_before.size());
    }
    if (changed_tangents)
        ELEMENT_STIFFNESS_CHANGED(Control, Control.IANAL, Node_data, p, Run.Member_tangent, Member_data,
                                  p.memb, Model_type_table, Element_data, c(Run.disp_n), c(Run.MEMBER_END_AXES),
                                  Spring_family_states, &Chain_tables,
                                  &member_status, &arbitrary);
    if (members_failed(member_status, arbitrary, code)) return code;
    // The beams' member-axes matrices hold while every step is linear.
    if (Control.IANAL != 7) Run.BEAM_LOCAL.assign(0);
    const bool local_beams = Run.BEAM_LOCAL.size() == static_cast<std::size_t>(std::max(p.memb, 0));
    ELEMENT_FORCES_ALL(Member_data, Node_data, p.memb, Model_type_table, Element_data, c(Run.disp_n),
                       c(Run.vel_n), c(Run.ddisp), c(Run.MEMBER_END_AXES), Run.Member_tangent, Control,
                       energy, Spring_family_states, local_beams ? &Run.BEAM_LOCAL : nullptr, only);
    DAMPER_LINK_FORCES(Member_data, Node_data, p.memb, Element_data, c(Run.disp_n), vel, c(Run.ddisp),
                       c(Run.MEMBER_END_AXES), Run.Member_tangent, Control.IANAL, Model_type_table.filter_ready,
                       Damper_state, Link_spring_state, energy, only);
    UPDATE_ELEMENT_STATES(Control, Control.IANAL, Node_data, Run.Member_tangent, Member_data, p.memb,
                          Model_type_table, Element_data, c(Run.disp_n), c(Run.ddisp), c(Run.MEMBER_END_AXES),
                          Spring_family_states, &Chain_tables,
                          &member_status, &arbitrary, &energy, local_beams ? &Run.BEAM_LOCAL : nullptr, only);
    members_failed(member_status, arbitrary, code);
    return code;
}

}  // namespace

bool members_failed(int32_t& member_status, const ArbitraryModels& arbitrary, int32_t& error_code)
{
    if (member_status == 0) member_status = arbitrary.failure;
    if (member_status != 0) error_code = member_status;
    return member_status != 0;
}

bool member_chain_failed(int32_t& error_code, int32_t S)
{
    if (HINGE_SECTIONS.step_error == 0) return false;
    error_code = HINGE_SECTIONS.step_error;
    HINGE_SECTIONS.step_error = 0;
    log_format("(A,I8)", " エラー：部材の内部剛性が特異のため解析を中止します。Step:", S);
    return true;
}

bool step_member_forces(double& e_cur, int32_t S, int32_t& error_code)
{
    ArbitraryModels arbitrary = arbitrary_models();
    const int32_t code = member_loops(e_cur, c(Run.vel_new), Control.IRC_NANKA_CL == 1, arbitrary, nullptr);
    if (code != 0) {
        error_code = code;
        return false;
    }
    return !member_chain_failed(error_code, S);
}

bool law_iteration_begin(const int32_t& IANAL)
{
    LawIteration& it = LAW_ITERATION;
    LAW_MEMBERS(Member_data, Parameter_C.memb, IANAL, it.members);
    if (it.members.empty()) return false;
    ArbitraryModels arbitrary = arbitrary_models();
    it.start.capture(live_states(arbitrary), it.members);
    return true;
}

int32_t law_iteration_trial(Vec1<double> rhs_iter)
{
    LawIteration& it = LAW_ITERATION;
    ArbitraryModels arbitrary = arbitrary_models();
    double no_energy = 0.0;
    // The rules' notes (a hinge's yield check writes one at every step it
    // is plastic) belong to the step that commits, which writes them once.
    const QuietLog quiet;
    int32_t code = member_loops(no_energy, c(Run.vel_trial), false, arbitrary, &it.members);
    if (code == 0) code = HINGE_SECTIONS.step_error;
    if (code == 0)
        SUBTRACT_MEMBER_FORCE_DEFECTS(rhs_iter, Member_data, it.start, c(Run.ddisp), Run.Member_tangent, Parameter_C,
                                      Node_data);
    MemberStates live = live_states(arbitrary);
    it.start.restore(live);
    return code;
}

void release_law_iteration() { LAW_ITERATION = LawIteration{}; }

}  // namespace dyn
