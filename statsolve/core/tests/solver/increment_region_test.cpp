// The commit region of an increment: the same records whatever the thread
// count, and a tangent pass that sees the converged totals.
#include <gtest/gtest.h>

#include <vector>

#include "statsolve/core/members/static_member_families.h"
#include "statsolve/core/solver/increment_region.h"
#include "statsolve/core/tests/loops_fixture.h"

namespace {

using loopfix::Model;

struct Outcome {
    Model model;
    std::vector<double> disp_total;
    double energy = 0.0;
    int outputs = 0;
};

Outcome commit(int threads)
{
    Outcome o{Model({1, 1, 1, 12}), {}, 0.0, 0};
    Model& md = o.model;
    md.control.type_analysis = 8;   // the beam's tangent depends on its chord
    md.build_matrices();
    md.disp_total = loopfix::some_increments(md.n_eq, 0.3);
    md.disp_step = loopfix::some_increments(md.n_eq, 0.05);
    const statsolve::IncrementModel im = loopfix::increment_model(md);
    int status = -1;
    statsolve::COMMIT_INCREMENT_STATIC(im, Vec1<double>(md.disp_total), Vec1<const double>(md.disp_step), md.n_eq,
                                       o.energy, [&] { ++o.outputs; }, threads, status);
    // Member 4 (type 12) has no section tables in this model: its tangent
    // cannot be formed, it keeps its slot and the region reports it.
    EXPECT_EQ(status, statsolve::CODE_MEMBER_FAMILY_RECORDS);
    statsolve::Member_families.reset();
    o.disp_total = md.disp_total;
    return o;
}

TEST(CommitIncrementStatic, OneAndEightThreadsGiveTheSameRecords)
{
    const Outcome one = commit(1);
    EXPECT_EQ(one.outputs, 1);
    for (int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        const Outcome many = commit(threads);
        EXPECT_EQ(many.outputs, 1);
        EXPECT_EQ(many.disp_total, one.disp_total);
        EXPECT_EQ(many.energy, one.energy);
        EXPECT_EQ(many.model.end_force, one.model.end_force);
        for (int m = 1; m <= one.model.n_members; ++m) {
            EXPECT_EQ(many.model.K(m), one.model.K(m));
            EXPECT_EQ(many.model.members(m), one.model.members(m));
        }
    }
}

TEST(CommitIncrementStatic, TangentIsFormedFromTheUpdatedTotals)
{
    const Outcome o = commit(8);
    // The same tangent formed afterwards, serially, from the final totals.
    Model md = o.model;
    for (int m = 1; m <= md.n_members; ++m) {
        int status = -1;
        statsolve::ELEMENT_STIFFNESS_ALL_STATIC(m, md.control, 8, md.nodes, md.parameter, md.K, md.members,
                                                md.elements, Vec1<const double>(o.disp_total), md.axes_view(),
                                                md.links, md.two_node, status);
        EXPECT_EQ(md.K(m), o.model.K(m));
    }
    EXPECT_GT(o.energy, 0.0);
}

}  // namespace
