// The commit region of an increment: the same records whatever the thread
// count, and a tangent pass that sees the converged totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/elastic_members.h"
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

// The region updates a member whose update touches only its own records
// right after its stress pass; the records are those of the stress pass
// over every member followed by the update pass over every member, in
// models where such members (beams, an inactive member) stand before,
// between and after members that keep their own pass (a link spring, a
// member family).
TEST(CommitIncrementStatic, MembersUpdatedAfterTheirStressPassGiveTheRecordsOfTwoPasses)
{
    struct Case { std::vector<int> types; int inactive; std::int32_t analysis; };
    const Case cases[] = {
        {{1, 1, 1}, 0, 9}, {{8, 1, 8, 1}, 3, 9}, {{1, 8, 12, 1}, 1, 8}, {{12, 0, 8}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case of " << c.types.size() << " members at " << c.analysis);
        Model md(c.types);
        md.control.type_analysis = c.analysis;
        md.elements(1).NM_TYPE = 3;
        md.elements(1).place(1) = 40.0;
        md.elements(1).place(6) = 500.0;
        md.build_matrices();
        for (int m = 1; m <= md.n_members; ++m) {
            if (md.members(m).element_type != 8) continue;
            fixture::LogCapture log(testkit::scratch());
            statsolve::ELEM_T8_INIT_STATIC(md.members(m), md.elements(1), md.links(m), md.K(m));
            dyn::to_node_freedoms(md.K(m), md.members(m), m, md.axes_view(), md.nodes, md.parameter);
        }
        if (c.inactive != 0) md.members(c.inactive).inactive = 1;
        for (int m = 1; m <= md.n_members; ++m)
            for (int k = 1; k <= 12; ++k) md.members(m).state_block(k) = 0.5 * k - m;
        md.disp_total = loopfix::some_increments(md.n_eq, 0.3);
        md.disp_step = loopfix::some_increments(md.n_eq, 0.05);
        Model two = md;
        double energy_two = 0.0;
        for (int m = 1; m <= two.n_members; ++m)
            statsolve::CAL_STRESS_ONE_STATIC(m, two.members, two.nodes, two.elements,
                                             Vec1<const double>(two.disp_total), Vec1<const double>(two.disp_step),
                                             two.axes_view(), two.K, two.links, two.two_node, energy_two);
        for (int m = 1; m <= two.n_members; ++m)
            statsolve::UPDATE_ELEMENT_STATES_STATIC(m, two.control, c.analysis, two.nodes, two.members, two.elements,
                                                    Vec1<const double>(two.disp_total),
                                                    Vec1<const double>(two.disp_step), two.axes_view(),
                                                    two.committed(), two.links, two.two_node, &energy_two);
        statsolve::Member_families.reset();
        const statsolve::IncrementModel im = loopfix::increment_model(md);
        double energy = 0.0;
        int status = -1;
        statsolve::COMMIT_INCREMENT_STATIC(im, Vec1<double>(md.disp_total), Vec1<const double>(md.disp_step),
                                           md.n_eq, energy, [] {}, 1, status);
        statsolve::Member_families.reset();
        EXPECT_EQ(energy, energy_two);
        EXPECT_EQ(md.end_force, two.end_force);
        for (int m = 1; m <= md.n_members; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(md.members(m), two.members(m));
            EXPECT_EQ(md.links(m).force, two.links(m).force);
        }
    }
}

}  // namespace
