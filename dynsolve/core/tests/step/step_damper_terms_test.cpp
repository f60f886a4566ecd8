// The damper terms of the implicit pass: every kind of damper member puts
// the same matrix into the effective matrix and into the right-hand side
// (the Maxwell form its current alpha, the others their record, type 8
// included), and the Maxwell history force lands in the freedoms of the
// member's axis in node axes. The iterative method's damper records follow
// the Maxwell form's current coefficient.
#include "dynsolve/core/step/damper_terms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "structure/dampers/maxwell_damper.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

namespace {

// One member from node 1 to node 2 with unknowns 1..12 and a full skyline
// profile of 12 columns.
struct OneMember {
    Array1<dyn::MemberData> members{1};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::NodeData> nodes{2};
    Array1<dyn::MemberMatrix> records{1};
    Array1<dyn::DamperState> states{1};
    dyn::ParameterC p;
    std::vector<double> axes;
    std::vector<int32_t> diag{0};
    OneMember(int type, double form, const std::array<double, 9>& L)
    {
        dyn::MemberData& md = members(1);
        md.element_type = type;
        md.nm_element = 1;
        md.n_model_type = 1;
        md.nm_damp = 1;
        md.node_i = 1;
        md.node_j = 2;
        for (int k = 1; k <= 12; ++k) md.end_unknown(k) = k;
        dyn::ElementData& e = elements(1);
        e.coupled_damping = 1;
        e.place(2) = 200.0;   // AK
        e.place(3) = 8.0;     // C0
        e.place(4) = 8.0;
        e.place(13) = form;
        e.NM_TYPE = 1;
        p.memb = 1;
        axes.assign(L.begin(), L.end());
        axes.insert(axes.end(), L.begin(), L.end());
        for (int j = 1; j <= 12; ++j) diag.push_back(diag.back() + j);
        // A record unlike any damper's own matrix, so that its use shows.
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) records(1)(i, j) = 1.0 / (i + j) + (i == j ? 3.0 : 0.0);
    }
};

const std::array<double, 9> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
// Member axis along global Y: local x = Y, local y = -X (column-major Λ).
const std::array<double, 9> kAlongY{0, -1, 0, 1, 0, 0, 0, 0, 1};

TEST(ImplicitDamperTerms, MatrixAndLoadUseTheSameDamping)
{
    struct Row { const char* what; int type; double form; };
    const Row rows[] = {{"Maxwell form", 6, 0.0}, {"Voigt form", 6, 1.0}, {"link spring", 8, 0.0}, {"type 9", 9, 0.0}};
    fixture::LogCapture log{testkit::scratch()};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        OneMember c(r.type, r.form, kIdentity);
        dyn::NewmarkRecord nm;
        nm.dt = 0.01;
        nm.delta_dt = 0.005;
        dyn::SETUP_MAXWELL_DAMPER(c.elements(1), nm, c.states(1), 0);
        std::vector<double> A(static_cast<std::size_t>(c.diag.back()), 0.0), rhs(12, 0.0), vel(12);
        for (int k = 0; k < 12; ++k) vel[std::size_t(k)] = std::cos(0.7 * k + 0.2);
        dyn::ASSEMBLE_COUPLED_DAMPING_IMPLICIT(Vec1<double>(A), c.members, c.elements, 1, Vec1<const double>(c.axes),
                                               c.records, nm, c.diag, c.states, c.nodes, c.p);
        dyn::SUBTRACT_COUPLED_DAMPING_FORCES(Vec1<double>(rhs), c.members, 1, c.records, Vec1<const double>(vel),
                                             c.elements, Vec1<const double>(c.axes), c.states, 1, c.nodes, c.p);
        // rhs = -C v with C = A / (delta dt), from the symmetric skyline.
        auto a = [&](int i, int j) {
            if (i > j) std::swap(i, j);
            return A[std::size_t(c.diag[std::size_t(j)] - j + i - 1)] / nm.delta_dt;
        };
        for (int i = 1; i <= 12; ++i) {
            double ref = 0.0;
            for (int j = 1; j <= 12; ++j) ref -= a(i, j) * vel[std::size_t(j - 1)];
            EXPECT_NEAR(rhs[std::size_t(i - 1)], ref, 1e-12) << "row " << i;
        }
        const bool maxwell = r.type == 6 && r.form == 0.0;
        EXPECT_NEAR(a(1, 1), maxwell ? c.states(1).alpha : c.records(1)(1, 1), 1e-12);
    }
}

TEST(ImplicitDamperTerms, HistoryForceActsAlongTheMemberAxis)
{
    fixture::LogCapture log{testkit::scratch()};
    OneMember c(6, 0.0, kAlongY);
    dyn::NewmarkRecord nm;
    nm.dt = 0.01;
    dyn::SETUP_MAXWELL_DAMPER(c.elements(1), nm, c.states(1), 0);
    dyn::DamperState& s = c.states(1);
    s.F = 5.0;
    s.v_prev = 2.0;
    const double h = s.gamma * 5.0 + s.alpha * 2.0;
    std::vector<double> rhs(12, 0.0), implicit(12, 0.0);
    dyn::DAMPER_ELEMENT_FORCES(Vec1<double>(rhs), c.states, c.elements, c.members, 1, Vec1<const double>(c.axes),
                               c.nodes);
    dyn::SUBTRACT_MAXWELL_DAMPER_FORCES(Vec1<double>(implicit), c.states, c.elements, c.members, 1,
                                        Vec1<const double>(c.axes), c.nodes);
    for (int k = 1; k <= 12; ++k) {
        const double ref = k == 2 ? h : k == 8 ? -h : 0.0;   // -(−h) at the i end's Y, -(+h) at the j end's
        EXPECT_NEAR(rhs[std::size_t(k - 1)], ref, 1e-12) << k;
        EXPECT_EQ(implicit[std::size_t(k - 1)], rhs[std::size_t(k - 1)]);
    }
    // An inactive damper or a Voigt-form one has no force of its own.
    c.members(1).inactive = 1;
    std::vector<double> none(12, 0.0);
    dyn::DAMPER_ELEMENT_FORCES(Vec1<double>(none), c.states, c.elements, c.members, 1, Vec1<const double>(c.axes),
                               c.nodes);
    c.members(1).inactive = 0;
    c.elements(1).place(13) = 1.0;
    dyn::DAMPER_ELEMENT_FORCES(Vec1<double>(none), c.states, c.elements, c.members, 1, Vec1<const double>(c.axes),
                               c.nodes);
    for (double x : none) EXPECT_EQ(x, 0.0);
}

TEST(ImplicitDamperTerms, RecordsFollowTheCurrentCoefficient)
{
    fixture::LogCapture log{testkit::scratch()};
    OneMember c(6, 0.0, kAlongY);
    c.elements(1).place(4) = 1.0;   // C1 below C0: relief lowers alpha
    dyn::NewmarkRecord nm;
    nm.dt = 0.01;
    dyn::SETUP_MAXWELL_DAMPER(c.elements(1), nm, c.states(1), 0);
    dyn::DamperState& s = c.states(1);
    // The pattern of a dashpot x along the member's axis, global Y: the
    // i end's Y is freedom 2, the j end's freedom 8.
    auto expect_pattern = [&](double x) {
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                const bool on = (i == 2 || i == 8) && (j == 2 || j == 8);
                const double ref = !on ? 0.0 : i == j ? x : -x;
                EXPECT_NEAR(c.records(1)(i, j), ref, 1e-12) << i << "," << j;
            }
    };
    struct Step { const char* what; double alpha; bool changed; };
    const Step steps[] = {
        {"a record of another matrix takes the first set", s.set_c0.alpha, true},
        {"the same set again changes nothing", s.set_c0.alpha, false},
        {"relief: the second set", s.set_c1.alpha, true},
        {"back to the first set", s.set_c0.alpha, true},
    };
    ASSERT_GT(s.set_c0.alpha, 1.5 * s.set_c1.alpha);
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        s.alpha = st.alpha;
        bool changed = !st.changed;
        dyn::REFRESH_DAMPER_MATRICES(c.records, c.members, 1, c.elements, Vec1<const double>(c.axes), c.states,
                                     c.nodes, c.p, changed);
        EXPECT_EQ(changed, st.changed);
        expect_pattern(st.alpha);
    }

    // The Voigt form and the other damper types keep their records.
    for (const auto& [type, form] : {std::pair{6, 1.0}, std::pair{7, 0.0}, std::pair{9, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " form " << form);
        OneMember o(type, form, kAlongY);
        const dyn::MemberMatrix before = o.records(1);
        bool changed = true;
        dyn::REFRESH_DAMPER_MATRICES(o.records, o.members, 1, o.elements, Vec1<const double>(o.axes), o.states,
                                     o.nodes, o.p, changed);
        EXPECT_FALSE(changed);
        EXPECT_TRUE(o.records(1) == before);
    }
}

}  // namespace
