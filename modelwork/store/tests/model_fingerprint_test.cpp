// The model's fingerprint follows what the files carry: an edit of any
// record kind changes it, the windows' marks and coordinates do not.
#include <gtest/gtest.h>

#include <functional>

#include "modelwork/store/model_fingerprint.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

TEST(ModelFingerprint, EditsChangeItAndTheWindowsMarksDoNot)
{
    mw::ModelStore base;
    storefix::sample_model(base);
    // The edits below write to entry 0 of these three tables, so each needs entries before the
    // base is fingerprinted and copied.
    base.grid_x_lines.resize(2);
    base.storey_table.resize(2);
    base.grid_nodes.resize(2);
    const std::uint64_t before = mw::model_fingerprint(base);
    struct Case { const char* what; bool changes; std::function<void(mw::ModelStore&)> edit; };
    // The sign of a state decides the outcome: marks such as 2 on node 2 or 3 on member 3 must
    // leave the fingerprint equal, while -1, a deletion, must change it. The added member raises
    // only the count, with no field of a record edited.
    const Case cases[] = {
        {"node drawn elsewhere", false, [](mw::ModelStore& s) { s.node(2).window_x = 123.0f, s.node(2).state = 2; }},
        {"member marked on the linked plane", false, [](mw::ModelStore& s) { s.member(3).state = 3; }},
        {"grid node projected", false, [](mw::ModelStore& s) { s.grid_nodes[0].window[1] = 7, s.grid_nodes[0].state = 1; }},
        {"a weight", true, [](mw::ModelStore& s) { s.node(2).mass[0] = 210.0f; }},
        {"a node deleted", true, [](mw::ModelStore& s) { s.node(4).state = -1; }},
        {"a member's element", true, [](mw::ModelStore& s) { s.member(4).element = 2; }},
        {"a member deleted", true, [](mw::ModelStore& s) { s.member(5).state = -1; }},
        {"an element's name", true, [](mw::ModelStore& s) { s.element(1).name[0] = 'G'; }},
        {"a member added", true, [](mw::ModelStore& s) { ++s.counts.n_member; }},
        {"a span", true, [](mw::ModelStore& s) { s.grid_x_lines[0].span = 450.0f; }},
        {"a storey height", true, [](mw::ModelStore& s) { s.storey_table[0].height = 300.0f; }},
        {"the title", true, [](mw::ModelStore& s) { s.structure_title[1][0] = 'S'; }},
        {"a grid node deleted", true, [](mw::ModelStore& s) { s.grid_nodes[0].state = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each edit starts from a fresh copy. On a shared store the weight edit would already make
        // every later fingerprint differ, and the rows after it would pass without testing their
        // own edit.
        mw::ModelStore s = base;
        c.edit(s);
        // One comparison checks both directions, since rows with changes false require equality.
        EXPECT_EQ(mw::model_fingerprint(s) != before, c.changes);
    }
}

}  // namespace
