// structure/bench/frame_model.h
// The frame whose stiffness the skyline benchmarks factor: 10 x 10 bays,
// 34 storeys of steel members on fixed bases, numbered floor by floor and
// assembled with the elastic member matrices, in skyline storage and with
// the half band that a band solver needs for the same matrix.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/model/model_records.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"

namespace benchframe {

// A 10 x 10 bay, 34-storey steel frame with fixed bases: 3,300 free nodes,
// 19,800 unknowns, numbered floor by floor.
struct Frame {
    std::vector<double> a;          // skyline values
    std::vector<int32_t> diag;
    int n = 0, kd = 0;
};

inline const Frame& frame()
{
    static Frame f = [] {
        const int nx = 10, ny = 10, nz = 34;
        dyn::ParameterC P;
        Array1<dyn::NodeData> nodes;
        Array1<dyn::MemberData> members;
        Array1<dyn::ElementData> elements(2);
        elements(1).E = elements(2).E = 2.05e4;
        elements(1).G = elements(2).G = 7.9e3;
        elements(1).A = 250; elements(1).RIX = 3e4; elements(1).RIY = elements(1).RIZ = 1.6e5;
        elements(2).A = 180; elements(2).RIX = 1e3; elements(2).RIY = 2.4e5; elements(2).RIZ = 1.1e4;
        auto id = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
        for (int k = 0; k <= nz; ++k)
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    dyn::NodeData n;
                    n.x = 600.0 * i; n.y = 700.0 * j; n.z = 400.0 * k;
                    for (int d = 1; d <= 6; ++d) n.dof(d) = k == 0 ? -1 : 0;
                    nodes.vector().push_back(n);
                }
        auto add = [&](int a, int b, int e) {
            dyn::MemberData m;
            m.node_i = a; m.node_j = b; m.nm_element = e; m.element_type = 1;
            members.vector().push_back(m);
        };
        for (int k = 1; k <= nz; ++k)
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    add(id(i, j, k - 1), id(i, j, k), 1);
                    if (i + 1 < nx) add(id(i, j, k), id(i + 1, j, k), 2);
                    if (j + 1 < ny) add(id(i, j, k), id(i, j + 1, k), 2);
                }
        P.node = static_cast<int32_t>(nodes.size());
        P.memb = static_cast<int32_t>(members.size());
        dyn::MEMBER_LENGTHS(members, nodes, P);
        std::vector<double> axes(9 * P.memb), end_axes(18 * P.memb), node_axes(9);
        dyn::SET_MEMBER_AXES(axes, P, nodes, members);
        dyn::COMBINE_NODE_LOCAL_AXES(end_axes, axes, node_axes, P, members);
        dyn::NUMBER_NODE_UNKNOWNS(P, nodes, 0);
        Frame fr;
        fr.n = P.n_unknown;
        fr.diag.assign(fr.n + 2, 0);
        dyn::SET_MEMBER_CONSTRAINTS(P, members, nodes);
        dyn::SKYLINE_STATISTICS(fr.diag, P, members);
        Array1<dyn::MemberMatrix> K(P.memb);
        int status = 0;
        dyn::INIT_ELEMENTS(dyn::ControlRecord{}, dyn::ModelTypeTable{}, elements, members, P, K, status);
        dyn::INITIAL_STIFFNESS(P, K, end_axes, nodes, members);
        fr.a.assign(P.n_skyline, 0.0);
        for (int m = 1; m <= P.memb; ++m) dyn::ASSEMBLE_SKYLINE(fr.a, members(m).end_unknown, fr.diag, 1.0, K(m));
        for (int j = 1; j <= fr.n; ++j) fr.kd = std::max(fr.kd, fr.diag[j] - fr.diag[j - 1] - 1);
        return fr;
    }();
    return f;
}


}  // namespace benchframe
