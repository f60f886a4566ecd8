// statsolve/core/driver/law_forces.cpp
#include "statsolve/core/driver/law_forces.h"

#include <array>
#include <optional>
#include <vector>

#include "casehub/log_writer.h"
#include "structure/beams/member_transforms.h"

namespace statsolve {

namespace {

// Everything of member m that its stress pass and state update may write.
struct SavedMember {
    dyn::MemberData member;
    std::array<double, 12> committed{};
    std::optional<dyn::LinkSpringState> link;
    std::optional<dyn::SpringElementState> element;
    std::optional<dyn::IsolatorState> isolator;

    SavedMember(const IncrementModel& md, int m) : member((*md.members)(m))
    {
        for (int k = 1; k <= 12; ++k) committed[std::size_t(k - 1)] = md.end_force_committed(k, m);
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

}  // namespace

bool law_member(const dyn::MemberData& md, const std::int32_t& type_analysis)
{
    if (md.inactive != 0 || type_analysis < 9) return false;
    switch (md.element_type) {
    case 2: case 3: case 4: case 5: case 8: return true;
    default: return false;
    }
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
    for (int m = 1; m <= md.count; ++m) {
        if (!law_member((*md.members)(m), type_analysis)) continue;
        const SavedMember saved(md, m);
        trial_update(md, two_node, m, disp_total, disp_step);
        int s = 0;
        ELEMENT_STIFFNESS_ALL_STATIC(m, *md.control, type_analysis, *md.nodes, *md.parameter, *md.member_matrix,
                                     *md.members, *md.elements, Vec1<const double>(reached), md.member_end_axes,
                                     *md.link_state, two_node, s);
        saved.restore(md, m);
        if (s != 0) status = s;
    }
}

void SUBTRACT_LAW_DEFECTS_STATIC(const IncrementModel& md, Vec1<const double> disp_total,
                                 Vec1<const double> disp_step, Vec1<double> vector)
{
    const std::int32_t type_analysis = md.control->type_analysis;
    dyn::SpringFamilyStates none;
    dyn::SpringFamilyStates& two_node = md.two_node ? *md.two_node : none;
    const casehub::QuietLog quiet;
    for (int m = 1; m <= md.count; ++m) {
        const dyn::MemberData& member = (*md.members)(m);
        if (!law_member(member, type_analysis)) continue;
        std::array<double, 12> tangent{};
        if (!ELEMENT_FORCE_ONE_STATIC(m, *md.nodes, *md.member_matrix, *md.members, *md.elements, disp_step,
                                      Vec1<double>(tangent.data(), 12)))
            continue;
        const SavedMember saved(md, m);
        trial_update(md, two_node, m, disp_total, disp_step);
        std::array<double, 12> law{};
        for (int k = 1; k <= 12; ++k)
            law[std::size_t(k - 1)] = md.end_force_committed(k, m) - saved.committed[std::size_t(k - 1)];
        saved.restore(md, m);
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
}

}  // namespace statsolve
