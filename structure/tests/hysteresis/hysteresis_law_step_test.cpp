// The step on a rule's law (STEP_ON_THE_LAW) for a rule whose single call
// knows one branch change at most, on a many-lined skeleton whose breaks
// lie close together: one increment passing many breaks ends on the
// skeleton's closed form while the breaks it passes are within the step's
// count of pieces; beyond that count the rest of the increment is one call
// of the rule, and the end is where that call leaves it. A rule that
// changes its branch at every call still ends its step after a bounded
// number of calls, on the increment's end. The rule's notes at its turns
// are written once per break passed, none from the trials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/hysteresis/law_step.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

namespace {

// Skeleton: slope K0 q^k on branch k, between the breaks k h and (k + 1) h
// (branch 0 from the origin); the breaks are 1e-3 apart.
constexpr double K0 = 1000.0, q = 0.8, h = 1e-3;

double slope(int k) { return K0 * std::pow(q, k); }

// The skeleton's force at x >= 0 in closed form: the slopes' geometric sum
// up to the branch x lies on, and the part of that branch.
double law(double x)
{
    const int k = static_cast<int>(std::floor(x / h));
    return K0 * h * (1.0 - std::pow(q, k)) / (1.0 - q) + slope(k) * (x - k * h);
}

struct Rule {
    int branch = 0;
    double F = 0.0;
    double end = 0.0;   // where the last call ended
};

// The calls of a rule, the trials on copies of its state included.
int calls = 0;

// One call from `at` over `part` (loading only): on the branch it starts
// on, or, where the part passes that branch's end, corrected at that end
// onto the next branch's slope, whatever further breaks the part passes.
// The rule notes each turn on the log.
void once(Rule& r, double at, double part)
{
    ++calls;
    r.end = at + part;
    const double top = (r.branch + 1) * h;
    if (r.end < top) {
        r.F += slope(r.branch) * part;
        return;
    }
    ++r.branch;
    r.F = law(top) + slope(r.branch) * (r.end - top);
    casehub::log_text("turn " + std::to_string(r.branch));
}

bool same(const Rule& a, const Rule& b) { return a.branch == b.branch; }

int lines(const std::string& text)
{
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// From the origin, one increment to the middle of branch B (B breaks
// passed). Up to one break beyond the step's count of pieces the last call
// takes the one break left itself: the end on the closed form, to the
// share of 2^-42 of the increment left at each break; each break noted
// once. Beyond it the rest from the last break the pieces took is one
// call: it turns at the next break and carries that branch's slope to the
// end, its branch one past the pieces' count.
TEST(StepOnTheLaw, ManyBreaksInOneIncrementEndOnTheLawUpToTheCountOfPieces)
{
    const int pieces = dyn::LAW_STEP_PIECES;
    for (const int B : {1, 2, 7, pieces - 1, pieces, pieces + 1, pieces + 2, 3 * pieces}) {
        SCOPED_TRACE(testing::Message() << B << " breaks");
        fixture::reset_all();
        fixture::LogCapture log(fixture::scratch());
        const double dx = (B + 0.5) * h;
        Rule r;
        calls = 0;
        dyn::STEP_ON_THE_LAW(r, 0.0, dx, same, once);
        EXPECT_NEAR(r.end, dx, 1e-15);
        if (B <= pieces + 1) {
            EXPECT_EQ(r.branch, B);
            EXPECT_NEAR(r.F, law(dx), 1e-12 * law(dx));
            EXPECT_EQ(lines(log.text()), B);
        } else {
            const int last = pieces + 1;
            EXPECT_EQ(r.branch, last);
            EXPECT_NEAR(r.F, law(last * h) + slope(last) * (dx - last * h), 1e-12 * law(dx));
            EXPECT_GT(r.F, law(dx) + 1e-3 * K0 * h);   // off the skeleton, as one call leaves it
            EXPECT_EQ(lines(log.text()), last);
        }
        // Each break: the whole rest, a sliver and a bisection to 2^-42 of
        // the rest, then the two pieces taken.
        EXPECT_LE(calls, (std::min(B, pieces) + 1) * 48);
    }
}

// The same skeleton in 40 equal increments from the origin to 30 breaks,
// each increment passing about one: every step's end on the closed form.
TEST(StepOnTheLaw, IncrementsOfAboutABreakEndOnTheLaw)
{
    Rule r;
    double x = 0.0;
    const double dx = 30.0 * h / 40.0;
    for (int i = 0; i < 40; ++i, x += dx) {
        dyn::STEP_ON_THE_LAW(r, x, dx, same, once);
        EXPECT_NEAR(r.F, law(x + dx), 1e-12 * law(x + dx)) << "step " << i + 1;
    }
}

// A rule whose every call leaves another branch: each piece is a sliver
// of the rest, and after the count of pieces the rest is one call, so
// that the step ends on the increment's end after a bounded number of
// calls.
TEST(StepOnTheLaw, ARuleThatTurnsAtEveryCallEndsItsStep)
{
    struct Turning {
        int turns = 0;
        double moved = 0.0, end = 0.0;
    };
    const auto turning_once = [](Turning& t, double at, double part) {
        ++calls;
        ++t.turns;
        t.moved += part;
        t.end = at + part;
    };
    const auto turning_same = [](const Turning& a, const Turning& b) { return a.turns == b.turns; };
    for (const double dx : {0.7, -2.5e-3}) {
        SCOPED_TRACE(dx);
        Turning t;
        calls = 0;
        dyn::STEP_ON_THE_LAW(t, 1.0, dx, turning_same, turning_once);
        // Each piece: the whole rest and its sliver tried, the sliver taken.
        EXPECT_LE(calls, 3 * dyn::LAW_STEP_PIECES + 1);
        EXPECT_EQ(t.turns, dyn::LAW_STEP_PIECES + 1);   // the pieces taken: the slivers and the rest
        EXPECT_NEAR(t.moved, dx, 1e-15);
        EXPECT_NEAR(t.end, 1.0 + dx, 1e-15);
    }
}

}  // namespace

namespace {

// A skeleton of breaks at given places (ascending, from the origin), slope
// slopes[k] on branch k; one call knows one break at most, as `once` above.
// It counts the calls of no length it is given: a rule reads such a call as
// a reversal.
struct Broken {
    std::vector<double> breaks, slopes;
    double law(double x) const
    {
        double F = 0.0, from = 0.0;
        std::size_t k = 0;
        for (; k < breaks.size() && breaks[k] <= x; ++k) {
            F += slopes[k] * (breaks[k] - from);
            from = breaks[k];
        }
        return F + slopes[k] * (x - from);
    }
};

struct BrokenRule {
    std::size_t branch = 0;
    double F = 0.0, end = 0.0;
    int empty_calls = 0;
};

}  // namespace

// Increments whose rest, past a break, is below what the shares near the
// increment's end resolve to a sliver or a break's width (a break at
// 1 - 1e-5 of the increment and another within that rest), increments that
// end exactly on a break, and short equal increments accumulated onto
// a break: every step ends, on the closed form, and no call of no length
// is made.
TEST(StepOnTheLaw, TinyRestsAndIncrementsEndingOnABreakEndOnTheLaw)
{
    struct Row {
        const char* name;
        std::vector<double> breaks;
        double from, to, step;   // equal increments of `step` from `from` (accumulated) up to `to`
    };
    const std::vector<double> slopes = {1000.0, 400.0, 100.0, 30.0, 5.0, 1.0};
    const Row rows[] = {
        {"a break within a rest of 1e-5", {1.0 - 1e-5, 1.0 - 1e-9}, 0.0, 1.0, 1.0},
        {"breaks within rests of 1e-4 to 1e-15", {1.0 - 1e-4, 1.0 - 1e-8, 1.0 - 1e-12, 1.0 - 1e-15}, 0.0, 1.0, 1.0},
        {"a break on the increment's end", {0.5, 1.0}, 0.0, 1.0, 1.0},
        {"breaks on the end and just before it", {0.5, 1.0 - 0x1p-52, 1.0}, 0.0, 1.0, 1.0},
        {"steps of 0.00025 onto breaks at 0.1 and just past it", {0.1, 0.1 + 1e-13, 0.2}, 0.0, 0.2, 0.00025},
        {"steps of 0.0004 onto a break at 0.1", {0.1, 0.1 + 1e-16, 0.3}, 0.0, 0.3, 0.0004},
        {"steps of 0.0007 onto a break at 1.1", {0.1, 1.1, 1.1 + 2e-16}, 1.05, 1.15, 0.0007},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Broken b{row.breaks, slopes};
        BrokenRule r;
        r.F = b.law(row.from);
        while (r.branch < b.breaks.size() && b.breaks[r.branch] <= row.from) ++r.branch;
        r.end = row.from;
        const auto call = [&b](BrokenRule& t, double at, double part) {
            if (part == 0.0) ++t.empty_calls;
            t.end = at + part;
            if (t.branch >= b.breaks.size() || t.end < b.breaks[t.branch]) {
                t.F += b.slopes[t.branch] * part;
                return;
            }
            const double top = b.breaks[t.branch];
            ++t.branch;
            t.F = b.law(top) + b.slopes[t.branch] * (t.end - top);
        };
        const auto same_rule = [](const BrokenRule& a, const BrokenRule& c) { return a.branch == c.branch; };
        double x = row.from;
        int steps = 0;
        while (x < row.to && steps < 1000) {
            const double dx = std::min(row.step, row.to - x);
            dyn::STEP_ON_THE_LAW(r, x, dx, same_rule, call);
            x += dx;
            ++steps;
            ASSERT_NEAR(r.F, b.law(x), 1e-12 * b.law(x)) << "step " << steps << " to " << x;
        }
        EXPECT_NEAR(r.end, row.to, 1e-15);
        EXPECT_EQ(r.empty_calls, 0);
    }
}

// The search for a break ends after its count of halvings where neither
// its width nor the doubles' resolution ends it first (a break at the
// range's lower end, near which the doubles are dense), and where the
// middle rounds onto an end of a range the doubles cannot part further.
TEST(StepOnTheLaw, TheSearchForABreakIsBounded)
{
    struct Row {
        double lo, hi, width;
        int halvings;
    };
    const Row rows[] = {
        {0.0, 1.0, 0.0, dyn::LAW_STEP_HALVINGS},   // the count reached
        {1.0 - 0x1p-40, 1.0, 0.0, 13},             // the middle falls on an end: 2^13 doubles apart
        {0.0, 1.0, 0x1p-10, 10},                   // the width reached
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lo << " " << row.width);
        double lo = row.lo, hi = row.hi;
        int asked = 0;
        // The break at the range's lower end: every middle lies beyond it.
        const int n = dyn::law_step_bisect(lo, hi, row.width, [&](double) {
            ++asked;
            return false;
        });
        EXPECT_EQ(n, row.halvings);
        EXPECT_EQ(asked, row.halvings);
        EXPECT_EQ(lo, row.lo);
        EXPECT_EQ(hi, row.lo + (row.hi - row.lo) * std::ldexp(1.0, -row.halvings));
    }
}
