// statsolve/core/driver/law_forces.cpp
#include "statsolve/core/driver/law_forces.h"

#include <array>
#include <optional>
#include <vector>

#include "casehub/log_writer.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/beams/member_transforms.h"
#include "structure/iteration/member_trial.h"
#include "statsolve/core/members/static_member_families.h"

namespace statsolve {

namespace {

bool family_law_type(std::int32_t t)
{
    return (t >= 11 && t <= 19) || (t >= 51 && t <= 70);
}

// Everything of member m that its stress pass and state update may write
// outside the member families' tables.
struct SavedMember {
    dyn::MemberData member;
    std::array<double, 12> committed{};
    std::optional<dyn::LinkSpringState> link;
    std::optional<dyn::SpringElementState> element;
    std::optional<dyn::IsolatorState> isolator;

    SavedMember(const IncrementModel& md, int m) : member((*md.members)(m))
    {
        for (int k = 1; k <= 12; ++k) committed[std::size_t(k - 1)] = md.end_force_committed(k, m);
        if (family_law_type(member.element_type)) return;
        const std::size_t at = std::size_t(m);
        if (at <= md.link_state->size()) link = (*md.link_state)(at);
        if (md.two_node && at <= md.two_node->member.size()) element = md.two_node->member(at);
        const std::int32_t r = member.n_model_type;
        if (md.two_node && member.element_type == 5 && r >= 1 && std::size_t(r) <= md.two_node->isolator.size())
            isolator = md.two_node->isolator(std::size_t(r));
    }
    void restore(const IncrementModel& md, int m) const
    {
        (*md.members)(m) = member;
        for (int k = 1; k <= 12; ++k) md.end_force_committed(k, m) = committed[std::size_t(k - 1)];
        if (link) (*md.link_state)(std::size_t(m)) = *link;
        if (element) md.two_node->member(std::size_t(m)) = *element;
        if (isolator) md.two_node->isolator(std::size_t(member.n_model_type)) = *isolator;
    }
};

// The tables of the member families a trial moves (their section records,
// fibre states, histories, model words and the arbitrary members' internal
// and isolator records), taken before the trial pass and put back after
// it. The storage stays from pass to pass, so that a run's passes allocate
// once.
struct FamilyTrial {
    std::vector<std::int32_t> members;
    dyn::MemberCheckpoint start;
    std::int32_t step_error = 0, failed_member = 0, arbitrary_failure = 0;
};
FamilyTrial FAMILY_TRIAL;

dyn::ChainMemberTables NO_CHAINS;
dyn::HingeSectionTables NO_HINGES;

dyn::MemberStates family_states(const IncrementModel& md, dyn::SpringFamilyStates& two_node)
{
    MemberFamilyTables& t = Member_families;
    return {*md.members,
            two_node,
            *md.link_state,
            t.chains ? *t.chains : NO_CHAINS,
            t.hinge ? *t.hinge : NO_HINGES,
            t.arbitrary ? t.arbitrary->internal_states : Vec1<double>(),
            dyn::Arbitrary_isolators};
}

// Takes the family tables of the law members among 1..count; false when
// there are none.
bool hold_family_tables(const IncrementModel& md, dyn::SpringFamilyStates& two_node)
{
    FamilyTrial& f = FAMILY_TRIAL;
    f.members.clear();
    const std::int32_t type_analysis = md.control->type_analysis;
    for (int m = 1; m <= md.count; ++m) {
        const dyn::MemberData& member = (*md.members)(m);
        if (law_member(member, type_analysis) && family_law_type(member.element_type)) f.members.push_back(m);
    }
    if (f.members.empty()) return false;
    f.start.capture(family_states(md, two_node), f.members);
    f.step_error = Member_families.step_error;
    f.failed_member = Member_families.failed_member;
    f.arbitrary_failure = Member_families.arbitrary ? Member_families.arbitrary->failure : 0;
    return true;
}

void put_back_family_tables(const IncrementModel& md, dyn::SpringFamilyStates& two_node)
{
    const FamilyTrial& f = FAMILY_TRIAL;
    dyn::MemberStates live = family_states(md, two_node);
    f.start.restore(live);
    Member_families.step_error = f.step_error;
    Member_families.failed_member = f.failed_member;
    if (Member_families.arbitrary) Member_families.arbitrary->failure = f.arbitrary_failure;
}

// True when the member families' pass of a trial could not form a member
// (the trial of that member then tells nothing of its law); the failure
// is taken back, for the commit to meet it again.
bool family_trial_failed()
{
    const FamilyTrial& f = FAMILY_TRIAL;
    const bool failed = Member_families.step_error != f.step_error ||
                        (Member_families.arbitrary && Member_families.arbitrary->failure != f.arbitrary_failure);
    Member_families.step_error = f.step_error;
    Member_families.failed_member = f.failed_member;
    if (Member_families.arbitrary) Member_families.arbitrary->failure = f.arbitrary_failure;
    return failed;
}

}  // namespace

bool law_member(const dyn::MemberData& md, const std::int32_t& type_analysis)
{
    if (md.inactive != 0 || type_analysis < 9) return false;
    const std::int32_t t = md.element_type;
    if (!dyn::LAW_MEMBER_TYPE(t, type_analysis)) return false;
    // A chain or hinge member that never yields moves on its tangent.
    return t < 11 || t > 19 || md.member_code(5) != -1;
}

namespace {

// Member m's state update of the commit for the increment disp_step.
void trial_update(const IncrementModel& md, dyn::SpringFamilyStates& two_node, int m, Vec1<const double> disp_total,
                  Vec1<const double> disp_step)
{
    double energy = 0.0;
    CAL_STRESS_ONE_STATIC(m, *md.members, *md.nodes, *md.elements, disp_total, disp_step, md.member_end_axes,
                          *md.member_matrix, *md.link_state, two_node, energy);
    UPDATE_ELEMENT_STATES_STATIC(m, *md.control, md.control->type_analysis, *md.nodes, *md.members, *md.elements,
                                 disp_total, disp_step, md.member_end_axes, md.end_force_committed, *md.link_state,
                                 two_node);
}

}  // namespace

void TRIAL_TANGENTS_STATIC(const IncrementModel& md, Vec1<const double> disp_total, Vec1<const double> disp_step,
                           int& status)
{
    status = 0;
    const std::int32_t type_analysis = md.control->type_analysis;
    dyn::SpringFamilyStates none;
    dyn::SpringFamilyStates& two_node = md.two_node ? *md.two_node : none;
    std::vector<double> reached(disp_total.size(), 0.0);
    for (std::size_t i = 1; i <= disp_total.size() && i <= disp_step.size(); ++i)
        reached[i - 1] = disp_total(i) + disp_step(i);
    const casehub::QuietLog quiet;
    const bool families = hold_family_tables(md, two_node);
    for (int m = 1; m <= md.count; ++m) {
        if (!law_member((*md.members)(m), type_analysis)) continue;
        const SavedMember saved(md, m);
        trial_update(md, two_node, m, disp_total, disp_step);
        int s = 0;
        // A family member whose trial failed keeps its slot.
        if (!(family_law_type(saved.member.element_type) && family_trial_failed()))
            ELEMENT_STIFFNESS_ALL_STATIC(m, *md.control, type_analysis, *md.nodes, *md.parameter, *md.member_matrix,
                                         *md.members, *md.elements, Vec1<const double>(reached), md.member_end_axes,
                                         *md.link_state, two_node, s);
        saved.restore(md, m);
        if (s != 0) status = s;
    }
    // No member reads another's records: the tables go back once.
    if (families) put_back_family_tables(md, two_node);
}

void SUBTRACT_LAW_DEFECTS_STATIC(const IncrementModel& md, Vec1<const double> disp_total,
                                 Vec1<const double> disp_step, Vec1<double> vector)
{
    const std::int32_t type_analysis = md.control->type_analysis;
    dyn::SpringFamilyStates none;
    dyn::SpringFamilyStates& two_node = md.two_node ? *md.two_node : none;
    const casehub::QuietLog quiet;
    const bool families = hold_family_tables(md, two_node);
    for (int m = 1; m <= md.count; ++m) {
        const dyn::MemberData& member = (*md.members)(m);
        if (!law_member(member, type_analysis)) continue;
        std::array<double, 12> tangent{};
        int formed = 0;
        if (!ELEMENT_FORCE_ITERATION_STATIC(*md.control, m, *md.nodes, *md.member_matrix, *md.members, *md.elements,
                                            disp_total, disp_step, md.member_end_axes,
                                            Vec1<double>(tangent.data(), 12), formed))
            continue;
        const SavedMember saved(md, m);
        trial_update(md, two_node, m, disp_total, disp_step);
        std::array<double, 12> law{};
        for (int k = 1; k <= 12; ++k)
            law[std::size_t(k - 1)] = md.end_force_committed(k, m) - saved.committed[std::size_t(k - 1)];
        const bool failed = family_law_type(member.element_type) && family_trial_failed();
        saved.restore(md, m);
        // A member its trial could not form keeps the tangent's force.
        if (failed) continue;
        if (md.parameter->rigid_floor_flag == 1) {
            const int ends[2] = {member.node_i, member.node_j};
            for (int e = 0; e < 2; ++e) {
                const dyn::NodeData& node = (*md.nodes)(ends[e]);
                if (node.floor_group != 0)
                    dyn::RIGID_FLOOR_FORCE(2, Vec1<double>(law.data() + 6 * e, 6), node.floor_offset(1),
                                           node.floor_offset(2));
            }
        }
        for (int k = 1; k <= 12; ++k)
            if (member.end_unknown(k) > 0)
                vector(member.end_unknown(k)) -= law[std::size_t(k - 1)] - tangent[std::size_t(k - 1)];
    }
    if (families) put_back_family_tables(md, two_node);
}

}  // namespace statsolve
