// The static elastic beam, rigid zones, skyline assembly and type-8 set-up
// against closed forms, explicit kinematics and a dense assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/elastic_members.h"

namespace {

using dyn::ElementData;
using dyn::MemberData;
using dyn::MemberMatrix;

// The two second moments differ (400 about y, 150 about z), so swapped bending planes would show
// in the results. A shear area of 0 means shear deformation is left out, not an infinitely soft
// section.
ElementData section(double asy, double asz)
{
    ElementData e;
    e.E = 2.05e3; e.G = 790.0; e.A = 12.0; e.RIX = 30.0; e.RIY = 400.0; e.RIZ = 150.0;
    e.ASY = asy; e.ASZ = asz;
    return e;
}

// Preset words 1 and 2 carry the end flags: 1 keeps the rotational and torsional stiffness of that
// end, 0 pins it.
MemberData member(double L, double a, double b, int flag_i, int flag_j)
{
    MemberData m;
    m.length = L; m.rigid_i = a; m.rigid_j = b;
    m.preset_word(1) = flag_i; m.preset_word(2) = flag_j;
    return m;
}

// A view over the matrix's own storage, so what a routine writes through it lands in k, which must
// outlive the view.
Mat1<double> view(MemberMatrix& k) { return Mat1<double>(k.a.data(), 12, 12); }

// Compares with exact zero, so a rounding residue or a NaN counts as a nonzero term.
int nonzeros(const MemberMatrix& k) { return static_cast<int>(std::count_if(k.a.begin(), k.a.end(), [](double x) { return x != 0.0; })); }

TEST(ElasticBeamStiffStatic, TermsMatchTextbookBeamForEveryEndCondition)
{
    // Clear length 300 - 20 - 30 = 250 cm.
    const double Lc = 250.0;
    struct Case { int fi, fj; double asy, asz; };
    // The last case gives a pinned-pinned member both shear areas, yet it must still reduce to its
    // axial terms.
    const Case cases[] = {{1, 1, 0.0, 0.0}, {1, 1, 0.0, 8.0}, {0, 1, 0.0, 0.0}, {1, 0, 0.0, 0.0}, {0, 0, 5.0, 8.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.fi << c.fj << " Asz " << c.asz);
        const ElementData e = section(c.asy, c.asz);
        const MemberData md = member(300.0, 20.0, 30.0, c.fi, c.fj);
        MemberMatrix K;
        // Starts at a value that is neither success nor refusal, so a routine that never sets it
        // fails the assertion.
        int status = -1;
        statsolve::ELASTIC_BEAM_STIFF_STATIC(md, e, view(K), status);
        ASSERT_EQ(status, 0);
        const double ka = e.E * e.A / Lc;
        EXPECT_NEAR(K(1, 1), ka, 1e-12 * ka);
        EXPECT_NEAR(K(1, 7), -ka, 1e-12 * ka);
        for (int r = 1; r <= 12; ++r)
            for (int s = 1; s <= 12; ++s) EXPECT_EQ(K(r, s), K(s, r));
        const double EIz = e.E * e.RIZ, EIy = e.E * e.RIY;
        if (c.fi == 0 && c.fj == 0) {
            EXPECT_EQ(nonzeros(K), 4);  // a truss: the four axial terms only
            continue;
        }
        if (c.fi == 1 && c.fj == 1) {
            EXPECT_NEAR(K(4, 4), e.G * e.RIX / Lc, 1e-12 * K(4, 4));
            EXPECT_NEAR(K(2, 2), 12 * EIz / std::pow(Lc, 3), 1e-12 * K(2, 2));  // Bernoulli in x-y
            EXPECT_NEAR(K(6, 12), 2 * EIz / Lc, 1e-12 * K(6, 6));
            // With Asz = 8, phi = 12 x 820000 / (790 x 8 x 250²) = 0.0249, which lowers the
            // bending stiffness by about 2.4 %. The x-y plane has no such term here because asy is
            // 0 in both fixed-fixed cases.
            const double phi = c.asz != 0.0 ? 12 * EIy / (e.G * c.asz * Lc * Lc) : 0.0;
            const double cw = EIy / (1 + phi);
            EXPECT_NEAR(K(3, 3), 12 * cw / std::pow(Lc, 3), 1e-12 * K(3, 3));
            EXPECT_NEAR(K(5, 5), (4 + phi) * cw / Lc, 1e-12 * K(5, 5));
            EXPECT_NEAR(K(5, 11), (2 - phi) * cw / Lc, 1e-12 * K(5, 5));
            // The sign is negative because a positive rotation about y moves the x axis toward -z;
            // the matching x-y term is positive.
            EXPECT_NEAR(K(3, 5), -6 * cw / (Lc * Lc), 1e-12 * K(3, 3) * Lc);
            continue;
        }
        // One pinned end: a propped member, fixed-end rotation 3EI/Lc, no torsion.
        const int pinned = c.fi == 0 ? 0 : 6, fixed = 6 - pinned;
        // Torsion needs both ends held, so a single pinned end removes it from both nodes, exactly
        // and not just to rounding.
        EXPECT_EQ(K(4, 4), 0.0);
        EXPECT_EQ(K(10, 10), 0.0);
        for (int r = 1; r <= 12; ++r) {
            // For flags 0, 1 the pinned offset is 0 and columns 5 and 6 must vanish, leaving the
            // moment at freedoms 11 and 12; for flags 1, 0 the roles swap.
            EXPECT_NEAR(K(r, pinned + 5), 0.0, 1e-9);
            EXPECT_NEAR(K(r, pinned + 6), 0.0, 1e-9);
        }
        EXPECT_NEAR(K(fixed + 6, fixed + 6), 3 * EIz / Lc, 1e-9 * EIz / Lc);
        EXPECT_NEAR(K(fixed + 5, fixed + 5), 3 * EIy / Lc, 1e-9 * EIy / Lc);
        // The shear stiffness at node i is the same whichever end is pinned, so this check needs
        // no offset.
        EXPECT_NEAR(K(2, 2), 3 * EIz / std::pow(Lc, 3), 1e-9 * EIz / std::pow(Lc, 3));
    }
}

TEST(ElasticBeamStiffStatic, RigidZonesAsLongAsTheMemberAreRefused)
{
    fixture::LogCapture log(testkit::scratch());
    // The clear lengths are 120 - 40 - 80 = 0, then -20, then NaN. A NaN fails every ordered
    // comparison, so a plain test for Lc <= 0 would let it through.
    for (const double b : {80.0, 100.0, std::nan("")}) {
        MemberMatrix K;
        // Filled beforehand so that the zero count shows the refusal clears the matrix and does
        // not merely leave it alone.
        K.a.fill(7.0);
        int status = 0;
        statsolve::ELASTIC_BEAM_STIFF_STATIC(member(120.0, 40.0, b, 1, 1), section(0, 0), view(K), status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(nonzeros(K), 0);
    }
    EXPECT_NE(log.text().find(" Clear length of member is not positive:"), std::string::npos);
}

// Tᵀ K T from the offset kinematics written out here: the flexible end at
// distance a from node i moves by v' = v + a θz, w' = w - a θy; at j by
// v' = v - b θz, w' = w + b θy.
std::array<double, 144> offset_transfer(const MemberMatrix& K, double a, double b)
{
    std::array<double, 144> T{}, out{};
    auto t = [&](int r, int c) -> double& { return T[(r - 1) + 12 * (c - 1)]; };
    for (int k = 1; k <= 12; ++k) t(k, k) = 1.0;
    t(2, 6) = a; t(3, 5) = -a; t(8, 12) = -b; t(9, 11) = b;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) {
            // Entry (r, c) sums over both indices, with t(p, r) supplying the transpose. For (6,
            // 6) this gives K66 + 2a K26 + a² K22.
            double s = 0.0;
            for (int p = 1; p <= 12; ++p)
                for (int q = 1; q <= 12; ++q) s += t(p, r) * K(p, q) * t(q, c);
            out[(r - 1) + 12 * (c - 1)] = s;
        }
    return out;
}

TEST(RigidZoneMatrixStatic, EqualsOffsetKinematicsAndTouchesOnlyItsEnd)
{
    MemberMatrix K0;
    int status = 0;
    // Built without rigid zones, so the flexible length stays 300 in every case and only the
    // transfer of the ends varies.
    statsolve::ELASTIC_BEAM_STIFF_STATIC(member(300.0, 0.0, 0.0, 1, 1), section(5.0, 8.0), view(K0), status);
    struct Case { double a, b; };
    for (const Case c : {Case{0.0, 0.0}, Case{25.0, 0.0}, Case{0.0, 40.0}, Case{25.0, 40.0}}) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        MemberMatrix K = K0;
        statsolve::RIGID_ZONE_MATRIX_STATIC(view(K), c.a, c.b);
        const auto ref = offset_transfer(K0, c.a, c.b);
        for (int k = 0; k < 144; ++k) EXPECT_REAL_NEAR_ABS(K.a[k], ref[k], 1e-9, 1e-9);
        // Zero offsets must leave the matrix bit for bit, hence equality and no tolerance.
        if (c.a == 0.0 && c.b == 0.0) {
            EXPECT_EQ(K, K0);
        }
        // With no zone at j, only the rows and columns of the rotations at i may change; the
        // rotations at j, 11 and 12, are among the entries that must stay identical.
        if (c.b == 0.0) {
            for (int r = 1; r <= 12; ++r)
                for (int s = 1; s <= 12; ++s) {
                    if (r != 5 && r != 6 && s != 5 && s != 6) {
                        EXPECT_EQ(K(r, s), K0(r, s));
                    }
                }
        }
    }
}

TEST(AssembleSkylineStatic, EqualsDenseAssemblyAndDropsRestrainedFreedoms)
{
    // Two members on five equations; member 2 has restrained (0, -1) ends
    // and one equation twice.
    const int n = 5;
    std::vector<MemberData> md(2);
    // Equations 2, 4 and 5, and also 1, occur in both members, so their contributions have to add
    // up and not overwrite each other.
    const int eq1[12] = {1, 2, 0, 3, 0, 0, 4, 5, 0, 0, 0, 0};
    const int eq2[12] = {4, 0, -1, 5, 0, 0, 2, 2, 0, 0, 0, 1};
    for (int k = 1; k <= 12; ++k) { md[0].end_unknown(k) = eq1[k - 1]; md[1].end_unknown(k) = eq2[k - 1]; }
    Array1<MemberData> members(2);
    members(1) = md[0];
    members(2) = md[1];
    Array1<MemberMatrix> mats(2);
    for (int m = 1; m <= 2; ++m)
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) mats(m)(r, c) = 1.0 + r + c + 0.5 * m * (r == c);  // symmetric
    // Full columns (profile = all rows above the diagonal).
    std::vector<std::int32_t> D(n + 1, 0);
    // D becomes 0, 1, 3, 6, 10, 15: column h ends with its diagonal at zero-based position D[h] -
    // 1.
    for (int h = 1; h <= n; ++h) D[h] = D[h - 1] + h;
    std::vector<double> S(D[n], 0.0);
    statsolve::ASSEMBLE_TANGENT_STATIC(Vec1<double>(S), D, members, 2, mats);
    double dense[6][6] = {};
    for (int m = 1; m <= 2; ++m)
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) {
                // Freedoms 7 and 8 of member 2 share equation 2, so all four of their terms go to
                // its diagonal: 16 + 16 + 16 + 18 = 66, plus 5.5 from member 1, gives 71.5. Adding
                // only one of the two off-diagonal terms would fall short by 16.
                const int p = members(m).end_unknown(r), q = members(m).end_unknown(c);
                if (p > 0 && q > 0) dense[p][q] += mats(m)(r, c);
            }
    // Only the upper triangle is stored. For h = 3 the index runs from 1 + 6 - 3 - 1 = 3 to 5.
    for (int h = 1; h <= n; ++h)
        for (int k = 1; k <= h; ++k) EXPECT_DOUBLE_EQ(S[k + D[h] - h - 1], dense[k][h]) << k << "," << h;
}

TEST(ElemT8InitStatic, MatrixFlagsAndStiffnessFollowTheBehaviourCode)
{
    fixture::LogCapture log(testkit::scratch());
    struct Case { int code; double a, ey, ez; int flag; };
    const double k = 50.0, ka = 900.0;
    // The units digit picks the directions: 1 to 3 act in y, z or both with place 6 along the
    // axis, while 0 and 7 act along the axis alone with place 1. Decades 4 and 6 set both end
    // flags to -1.
    const Case cases[] = {
        {3, ka, k, k, 0},    // decade 0, y and z
        {40, k, 0, 0, -1},   // decade 4, axial only
        {21, ka, k, 0, 0},   // y
        {62, ka, 0, k, -1},  // z, decade 6
        {17, k, 0, 0, 0},    // a digit of 7 acts like 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ElementData e;
        e.NM_TYPE = c.code;
        e.place(1) = k; e.place(2) = 3.0; e.place(3) = 1.0; e.place(4) = 2.0; e.place(6) = ka;
        MemberData md;
        dyn::LinkSpringState state;
        MemberMatrix K;
        // Stale values would be caught by the count of nonzero terms below.
        K.a.fill(9.0);
        statsolve::ELEM_T8_INIT_STATIC(md, e, state, K);
        EXPECT_EQ(md.preset_word(1), c.flag);
        EXPECT_EQ(md.preset_word(2), c.flag);
        const double t[3] = {c.a, c.ey, c.ez};
        for (int d = 1; d <= 3; ++d) {
            EXPECT_EQ(K(d, d), t[d - 1]);
            EXPECT_EQ(K(d + 6, d + 6), t[d - 1]);
            EXPECT_EQ(K(d, d + 6), -t[d - 1]);
            EXPECT_EQ(K(d + 6, d), -t[d - 1]);
        }
        int nz = 0;
        for (double x : K.a) nz += x != 0.0;
        // Each active direction fills two diagonal and two coupling terms, so code 3 gives 12 and
        // code 40 gives 4.
        EXPECT_EQ(nz, 4 * ((c.a != 0) + (c.ey != 0) + (c.ez != 0)));
        const int decade = c.code / 10;
        // In decades 0 and 2 the state's own parameters take place 2 as the third stiffness, so
        // the third branch continues at the slope of the second; the other decades keep the 1.0
        // that was read.
        EXPECT_EQ(state.values.place(3), decade == 0 || decade == 2 ? 3.0 : 1.0);
        EXPECT_EQ(state.values.place(5), decade == 0 || decade == 2 ? 200.0 : 0.0);
        EXPECT_EQ(e.place(3), 1.0);  // the shared element record stays as read
        // The starting tangent is place 1 even for code 62, where only z is active.
        EXPECT_EQ(state.k_first, k);
    }
    EXPECT_NE(log.text().find(" ELEM_T8_INIT"), std::string::npos);
}

}  // namespace
