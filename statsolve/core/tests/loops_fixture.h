// A chain of members for the static member-loop tests: members along
// global x (member axes = global axes), node 1 fixed, every further node
// free with six equations; member m joins node m and m + 1, all of one
// elastic section.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/setup/element_setup.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/solver/element_loops.h"
#include "statsolve/core/solver/increment_region.h"

namespace loopfix {

using dyn::ElementData;
using dyn::MemberData;
using dyn::MemberMatrix;

struct Model {
    int n_members = 0, n_eq = 0;
    Array1<dyn::NodeData> nodes;
    Array1<ElementData> elements{1};
    Array1<MemberData> members;
    Array1<MemberMatrix> K;
    Array1<dyn::LinkSpringState> links;
    dyn::SpringFamilyStates two_node;   // types 3, 4, 5, 7, 9
    std::vector<double> axes;
    statsolve::ParameterRecord parameter;
    statsolve::ControlRecord control;
    std::vector<double> end_force;  // 12 x n
    std::vector<double> disp_total, disp_step;

    explicit Model(const std::vector<int>& types)
    {
        n_members = static_cast<int>(types.size());
        n_eq = 6 * n_members;
        nodes.assign(n_members + 1);
        members.assign(n_members);
        K.assign(n_members);
        links.assign(n_members);
        two_node.member.assign(n_members);
        two_node.link.assign(n_members);
        axes.assign(18 * n_members, 0.0);
        end_force.assign(12 * n_members, 0.0);
        disp_total.assign(n_eq, 0.0);
        disp_step.assign(n_eq, 0.0);
        ElementData& e = elements(1);
        e.E = 2.05e3; e.G = 790.0; e.A = 12.0; e.RIX = 30.0; e.RIY = 400.0; e.RIZ = 150.0;
        for (int m = 1; m <= n_members; ++m) {
            for (int k = 0; k < 3; ++k) axes[18 * (m - 1) + 4 * k] = axes[18 * (m - 1) + 9 + 4 * k] = 1.0;
            MemberData& md = members(m);
            md.nm_element = 1;
            md.element_type = types[m - 1];
            md.node_i = m;
            md.node_j = m + 1;
            md.length = 200.0;
            md.preset_word(1) = md.preset_word(2) = 1;
            for (int k = 1; k <= 6; ++k) {
                md.end_unknown(k) = m == 1 ? 0 : 6 * (m - 2) + k;
                md.end_unknown(k + 6) = 6 * (m - 1) + k;
            }
        }
    }
    Vec1<const double> axes_view() const { return Vec1<const double>(axes.data(), axes.size()); }
    Mat1<double> committed() { return Mat1<double>(end_force.data(), 12, n_members); }
    // Each member's elastic matrix into its slot, rigid floors included.
    void build_matrices()
    {
        for (int m = 1; m <= n_members; ++m) {
            int status = 0;
            statsolve::ELASTIC_BEAM_STIFF_STATIC(members(m), elements(1), dyn::mat12(K(m)), status);
            ASSERT_EQ(status, 0);
            dyn::to_node_freedoms(K(m), members(m), m, axes_view(), nodes, parameter);
        }
    }
};

// The model's records as the commit region takes them.
inline statsolve::IncrementModel increment_model(Model& md)
{
    statsolve::IncrementModel im;
    im.control = &md.control;
    im.parameter = &md.parameter;
    im.nodes = &md.nodes;
    im.elements = &md.elements;
    im.members = &md.members;
    im.member_matrix = &md.K;
    im.link_state = &md.links;
    im.two_node = &md.two_node;
    im.member_end_axes = md.axes_view();
    im.end_force_committed = md.committed();
    im.count = md.n_members;
    return im;
}

// One converged increment disp_step of member m as the commit region runs
// it (its stress pass, then its state update at type_analysis), the totals
// advanced by it.
inline void commit_member(Model& md, int m, int type_analysis)
{
    double energy = 0.0;
    statsolve::CAL_STRESS_ONE_STATIC(m, md.members, md.nodes, md.elements, Vec1<const double>(md.disp_total),
                                     Vec1<const double>(md.disp_step), md.axes_view(), md.K, md.links, md.two_node,
                                     energy);
    statsolve::UPDATE_ELEMENT_STATES_STATIC(m, md.control, type_analysis, md.nodes, md.members, md.elements,
                                            Vec1<const double>(md.disp_total), Vec1<const double>(md.disp_step),
                                            md.axes_view(), md.committed(), md.links, md.two_node);
    for (std::size_t k = 0; k < md.disp_total.size(); ++k) md.disp_total[k] += md.disp_step[k];
}

inline std::vector<double> some_increments(int n, double scale)
{
    std::vector<double> d(n);
    for (int i = 0; i < n; ++i) d[i] = scale * std::sin(1.0 + 0.7 * i) * (i % 6 < 3 ? 1.0 : 0.01);
    return d;
}

}  // namespace loopfix
