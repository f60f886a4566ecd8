// modelwork/generators/tests/generated_models.h
// One model of every generator, with the elements the user registers after
// the wizard: the fixtures of the tests that write generated models and
// read them back through the solvers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/roof_generators.h"
#include "modelwork/store/model_store.h"
#include "structure/tests/model/solver_model.h"

namespace genfix {

// The elements the user registers after the wizard: a steel pipe for every
// element number the members name.
inline void register_elements(mw::ModelStore& s)
{
    // The elements are sized by the highest number in use, not by how many different ones occur,
    // so a number that no member names still gets a record.
    int highest = 0;
    for (int m = 1; m <= s.counts.n_member; ++m) highest = std::max(highest, s.member(m).element);
    s.counts.n_element = highest;
    // The count is set before this call, and element records are written only once it has returned
    // 0. A failed ASSERT leaves this helper but not the calling test, which would carry on.
    ASSERT_EQ(mw::alloc_model_arrays(s, 1), 0);
    const float pipe[13] = {20500, 7900, 20.1f, 0, 288, 144, 0, 0, 0, 0, 0, 0, 0};
    for (int e = 1; e <= highest; ++e) {
        mw::ElementRecord& r = s.element(e);
        r.m_type = 1;
        std::copy(std::begin(pipe), std::end(pipe), r.section);
    }
    // The title is padded with blanks to the full TITLE_WIDTH.
    s.structure_title = {std::string("generated lattice")};
    s.structure_title[0].resize(mw::TITLE_WIDTH, ' ');
}

// One named recipe. The function fills the store it is handed and returns the generator's result,
// so the caller supplies a fresh store, checks ok, and calls register_elements before writing any
// files.
struct Generated {
    const char* name;
    std::function<mw::GeneratorResult(mw::ModelStore&)> make;
};

// Two storeys of 400 and 350 put the dome's base at 750. Spans and position keep the values
// DomeInput starts with. Support condition 2 brings in isolating joints, whose element number
// register_elements must cover as well.
inline mw::DomeInput dome_on_two_storeys()
{
    mw::DomeInput in;
    in.pattern = mw::DOME_PARALLEL_LAMELLA;
    in.ndiv = 4;
    in.H = 200;
    in.D = 1000;
    in.w[0] = 1;
    in.w[3] = 2;
    in.lower = 1;
    in.storeys = 2;
    in.heights[0] = 400;
    in.heights[1] = 350;
    in.support_condition = 2;
    return in;
}

inline std::vector<Generated> generated_models()
{
    // The paraboloid inputs are filled by position, so reordering the fields of their type would
    // silently change these two models.
    return {
        {"elliptic shell", [](mw::ModelStore& s) { return mw::generate_paraboloid(s, {0, 4, 3, 300, 100, 1000, 800}); }},
        {"diagonal shell", [](mw::ModelStore& s) { return mw::generate_paraboloid(s, {1, 4, 0, 100, 300, 1000, 800}); }},
        {"vault", [](mw::ModelStore& s) {
             mw::VaultInput in;
             in.nx = 4; in.ny = 2; in.H = 250; in.Lx = 1000; in.Ly = 600; in.w_dyn = 1;
             // Both vault entries use this generator; its last argument is 0 here and 1 for the
             // truss vault.
             return mw::generate_single_vault(s, in, 0);
         }},
        {"truss vault", [](mw::ModelStore& s) {
             mw::VaultInput in;
             in.nx = 6; in.ny = 2; in.H = 250; in.Lx = 1000; in.Ly = 600; in.support_position = 1;
             return mw::generate_single_vault(s, in, 1);
         }},
        {"flat grid", [](mw::ModelStore& s) {
             mw::DoubleLayerInput in;
             in.nx = 3; in.ny = 2; in.d = 100; in.Lx = 600; in.Ly = 400; in.support_position = 2;
             return mw::generate_double_layer(s, in);
         }},
        {"double vault", [](mw::ModelStore& s) {
             mw::DoubleLayerInput in;
             // The vault flag makes generate_double_layer build a curved roof, which is why this
             // entry gives a rise H and the flat grid does not.
             in.vault = 1; in.nx = 4; in.ny = 2; in.d = 50; in.H = 200; in.Lx = 1000; in.Ly = 600;
             in.joint_layer = 1; in.roof_joints = 1;
             return mw::generate_double_layer(s, in);
         }},
        {"parallel lamella on two storeys", [](mw::ModelStore& s) { return mw::generate_dome(s, dome_on_two_storeys()); }},
        {"double-layer dome on two storeys", [](mw::ModelStore& s) {
             mw::DomeInput in;
             in.pattern = mw::DOME_DOUBLE_LAYER; in.ndiv = 4; in.H = 300; in.D = 2000; in.chord = 100;
             // Support condition 1 on a lower structure completes the set for this dome, whose own
             // tests use 0 and 2 there.
             in.lower = 1; in.storeys = 2; in.heights[0] = in.heights[1] = 300; in.spans = 2;
             in.span_lengths[0] = in.span_lengths[1] = 500; in.position = 1; in.support_condition = 1;
             return mw::generate_dome(s, in);
         }},
        {"lamella", [](mw::ModelStore& s) {
             mw::DomeInput in;
             in.pattern = mw::DOME_LAMELLA; in.ndiv = 6; in.n = 8; in.H = 200; in.D = 1000; in.support_condition = 1;
             return mw::generate_dome(s, in);
         }},
        {"network", [](mw::ModelStore& s) {
             mw::DomeInput in;
             in.pattern = mw::DOME_NETWORK; in.ndiv = 6; in.n = 12; in.H = 300; in.D = 1000;
             return mw::generate_dome(s, in);
         }},
    };
}

// A solver's model read from the written structure file is the generated
// one: counts, the first and last node, the last member, the supports.
inline void expect_read_back(const mfix::SolverModel& m, const mw::ModelStore& s)
{
    EXPECT_EQ(m.p.node, s.counts.n_node);
    EXPECT_EQ(m.p.memb, s.counts.n_member);
    // The last node depends on the order and the count both having survived; on a lower structure
    // it is a ground node. The model must have at least one node.
    for (int k : {1, s.counts.n_node}) {
        EXPECT_NEAR(m.nodes(k).x, s.node(k).x, 1e-2);
        EXPECT_NEAR(m.nodes(k).y, s.node(k).y, 1e-2);
        EXPECT_NEAR(m.nodes(k).z, s.node(k).z, 1e-2);
    }
    const int last = s.counts.n_member;
    EXPECT_EQ(m.members(last).node_i, s.member(last).i_node);
    EXPECT_EQ(m.members(last).node_j, s.member(last).j_node);
    // Any non-zero component counts, rotations and ties included, so this can exceed the size of
    // supported_nodes, which looks at the first three alone. A pin-jointed dome node with only its
    // rotations held is counted here.
    int restrained = 0;
    for (int k = 1; k <= s.counts.n_node; ++k)
        if (std::any_of(std::begin(s.node(k).fixity), std::end(s.node(k).fixity), [](int f) { return f != 0; }))
            ++restrained;
    EXPECT_EQ(m.p.nrbound, restrained);
}

}  // namespace genfix
