// A small frame model built in code and carried through the set-up sequence
// of the time-history driver (geometry, rigid floors, numbering, profile,
// element set-up, initial stiffness), for the set-up and step tests.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/members/elastic_beam.h"
#include "structure/model/model_records.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"

namespace dyn_test {

// Nodes and elements are added first, then the members that refer to them, then set_up runs once.
// Numbers handed out are 1-based, as the record arrays are indexed.
struct Model {
    dyn::ParameterC P;
    dyn::ModelTypeTable types;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> K;
    std::vector<double> member_axes, node_axes, end_axes;
    std::vector<int32_t> diag;
    int it_analys = 0;

    // Node with boundary codes (0 free, -1 fixed).
    int node(double x, double y, double z, std::vector<int> codes = {0, 0, 0, 0, 0, 0})
    {
        dyn::NodeData n;
        n.x = x; n.y = y; n.z = z;
        // Needs six codes. A code below -1 ties the freedom to another one as -(10 * node +
        // freedom): -21 follows X of node 2.
        for (int k = 1; k <= 6; ++k) n.dof(k) = codes[k - 1];
        nodes.vector().push_back(n);
        return static_cast<int>(nodes.size());
    }
    int element(double E, double G, double A, double RIX, double RIY, double RIZ, double ASY = 0,
                double ASZ = 0, double AM = 0)
    {
        dyn::ElementData e;
        e.M_TYPE = 1;
        e.E = E; e.G = G; e.A = A; e.RIX = RIX; e.RIY = RIY; e.RIZ = RIZ; e.ASY = ASY; e.ASZ = ASZ;
        e.AM1 = e.AM2 = AM;
        elements.vector().push_back(e);
        return static_cast<int>(elements.size());
    }
    int member(int i, int j, int element_no, double rotation = 0, int type = 1)
    {
        dyn::MemberData m;
        m.node_i = i; m.node_j = j; m.nm_element = element_no; m.element_type = type;
        m.rotation = rotation;
        // The local system is copied now, so a node's local_system must be set before its members
        // are added; a later change would not reach them.
        m.end_system_i = nodes(i).local_system;
        m.end_system_j = nodes(j).local_system;
        members.vector().push_back(m);
        return static_cast<int>(members.size());
    }

    // The set-up sequence up to the initial stiffness; returns the first
    // non-zero status. chains: the section tables of chain members.
    int set_up(dyn::ChainMemberTables* chains = nullptr)
    {
        P.node = static_cast<int32_t>(nodes.size());
        P.memb = static_cast<int32_t>(members.size());
        P.nelem = static_cast<int32_t>(elements.size());
        K.assign(members.size());
        dyn::SET_RIGID_FLOORS(P, nodes);
        dyn::MEMBER_LENGTHS(members, nodes, P);
        member_axes.assign(9 * members.size(), 0.0);
        // Nine values for each of the locod local systems, with room for one even when there are
        // none.
        node_axes.assign(9 * std::max(1, static_cast<int>(P.locod)), 0.0);
        end_axes.assign(18 * members.size(), 0.0);
        dyn::SET_MEMBER_AXES(member_axes, P, nodes, members);
        dyn::SET_NODE_LOCAL_AXES(node_axes, P, nodes);
        dyn::COMBINE_NODE_LOCAL_AXES(end_axes, member_axes, node_axes, P, members);
        // Replaces the boundary codes in dof by unknown numbers, with 0 for a fixed freedom. Since
        // 0 as a code means free, a second set_up on the same model would release its supports.
        dyn::NUMBER_NODE_UNKNOWNS(P, nodes, it_analys);
        int status = 0;
        dyn::CHECK_UNKNOWN_COUNT(P, status);
        // Leaves before diag is sized, so stiffness() and dense() may be used only after a return
        // of 0.
        if (status != 0) return status;
        // diag[0] to diag[n] hold the running column ends, with diag[0] = 0; the profile step
        // leaves the last entry alone.
        diag.assign(P.n_unknown + 2, 0);
        dyn::SET_MEMBER_CONSTRAINTS(P, members, nodes);
        dyn::SKYLINE_STATISTICS(diag, P, members);
        dyn::CLEAR_MEMBER_RESPONSE(members, P.memb);
        dyn::CLEAR_MEMBER_STATE(members, P.memb);
        dyn::SELECT_MEMBER_AXIS(it_analys, P, members, end_axes);
        dyn::ControlRecord control;
        control.IT_ANALYS = it_analys;
        dyn::INIT_ELEMENTS(control, types, elements, members, P, K, status, chains);
        if (status != 0) return status;
        dyn::INITIAL_STIFFNESS(P, K, end_axes, nodes, members);
        return 0;
    }

    // The stiffness alone in skyline storage (factor 1).
    std::vector<double> stiffness() const
    {
        // Starts from zero because members that share unknowns add into the same entries.
        std::vector<double> a(P.n_skyline, 0.0);
        for (int m = 1; m <= P.memb; ++m)
            dyn::ASSEMBLE_SKYLINE(a, members(m).end_unknown, diag, 1.0, K(m));
        return a;
    }
    // The same as a dense n x n matrix (column-major).
    std::vector<double> dense(const std::vector<double>& sky) const
    {
        const int n = P.n_unknown;
        std::vector<double> d(static_cast<std::size_t>(n) * n, 0.0);
        // Column c is diag[c] - diag[c - 1] high and ends on its diagonal at sky[diag[c] - 1].
        // With diag {0, 1, 3}, column 2 covers rows 1 and 2, read from sky[1] and sky[2]. Rows
        // above the profile stay zero.
        for (int c = 1; c <= n; ++c)
            for (int r = c - (diag[c] - diag[c - 1]) + 1; r <= c; ++r) {
                const double v = sky[diag[c] - c + r - 1];
                // Only the upper triangle is stored, so each value is mirrored below the diagonal.
                d[(r - 1) + n * (c - 1)] = d[(c - 1) + n * (r - 1)] = v;
            }
        return d;
    }
};

}  // namespace dyn_test
