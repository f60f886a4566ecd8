// Condensation after a step: a chain of two elastic segments condensed
// through the recovery and force routines equals one segment of twice the
// length; F_i' returns F_i; the diagonal case; singular internal matrices.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::c12;
using members_fixture::m12;

// A chain of sub-elements with its map, assembled into the three blocks.
template <class T>
struct Assembled {
    int N, MU;
    std::vector<int32_t> map;
    std::vector<Mat12> S;
    // E is the 12 x 12 end block and C the N x 12 coupling block, both by columns; B holds MU + 1
    // words per internal row. Assembly adds to what is there, so all three must start at zero.
    std::vector<T> E, B, C;
    Assembled(std::vector<int32_t> map_, std::vector<Mat12> S_, int N_)
        : N(N_), map(std::move(map_)), S(std::move(S_)), E(144), B(), C(std::size_t(12) * N_)
    {
        // The bandwidth has to be known before B can be sized, which is why B is left empty in the
        // initialiser list. Six unknowns 1 to 6 on one node give MU = 5.
        dyn::MEMBER_DOF_BANDWIDTH(map, static_cast<int>(S.size()), MU);
        B.assign(std::size_t(MU + 1) * N, T(0));
        for (int s = 1; s <= static_cast<int>(S.size()); ++s) {
            // The two routines take different element types, so the branch not chosen must be
            // discarded at compile time; a plain if would not compile for either T.
            if constexpr (std::is_same_v<T, double>)
                dyn::ASSEMBLE_SUBELEMENT_BAND(s, c12(S[s - 1]), map, Mat1<double>(E.data(), 12, 12), B,
                                              Mat1<double>(C.data(), N, 12), MU, N);
            else
                dyn::ASSEMBLE_SUBELEMENT_BAND_16R(s, c12(S[s - 1]), map, Mat1<quad>(E.data(), 12, 12), B,
                                                  Mat1<quad>(C.data(), N, 12), MU, N);
        }
    }
    // Sub-element s joins map rows s and s + 1, six entries each, so neighbours overlap by one
    // row: s = 1 sees entries 1 to 12, s = 2 entries 7 to 18. The span points into this object's
    // map and ends with it.
    std::span<const int32_t> entries(int s) const { return std::span<const int32_t>(map).subspan(6 * (s - 1), 12); }
};

// Rows 0, 1, 2: end i, six internal unknowns, end j.
std::vector<int32_t> two_segment_map()
{
    // An entry -e stands for end freedom e, a positive entry for an internal unknown and 0 for a
    // freedom that takes no part.
    std::vector<int32_t> map;
    for (int d = 1; d <= 6; ++d) map.push_back(-d);
    for (int d = 1; d <= 6; ++d) map.push_back(d);
    for (int d = 7; d <= 12; ++d) map.push_back(-d);
    return map;
}

Mat12 segment(double L, const dyn::ElementData& e = members_fixture::example_section())
{
    Mat12 K{};
    dyn::ELASTIC_SEGMENT_MATRIX(members_fixture::rigid_member(), e, m12(K), L);
    return K;
}

// One after-step pass (recovery, forces, condensation) of a fresh assembly
// with end increments Ue and internal forces Fi; F_e and F_i' come back.
struct Pass { int error; std::array<double, 12> Fe; std::vector<double> Fi_after, X; };
Pass after_step(const std::vector<int32_t>& map, const std::vector<Mat12>& S, int N,
                const std::array<double, 12>& Ue, const std::vector<double>& Fi)
{
    // The recovery overwrites B with its factor, so the blocks are built anew on each call. The
    // same a.B must then go on to the condensation, which solves with that factor.
    Assembled<double> a(map, S, N);
    Pass p{-1, {}, std::vector<double>(N, 0.0), std::vector<double>(N, 0.0)};
    // Solves B X = Fi - C Ue for the internal increments.
    dyn::RECOVER_INTERNAL_DISP(a.B, Mat1<const double>(a.C.data(), N, 12), Vec1<const double>(Fi), N, N,
                               a.MU, a.MU, p.error, Vec1<const double>(Ue.data(), 12), Vec1<double>(p.X));
    // After a failed decomposition there is no factor to condense with; the caller gets the code
    // and zero forces.
    if (p.error != 0) return p;
    // Each sub-element multiplies its matrix by its own increments, taken from Ue or X by the sign
    // of the map entry. Summed up, Fe = E Ue + Cᵀ X and Fi_after = C Ue + B X, which is Fi again.
    for (int s = 1; s <= static_cast<int>(S.size()); ++s)
        dyn::ASSEMBLE_SUBELEMENT_FORCES(c12(S[s - 1]), a.entries(s), Vec1<const double>(Ue.data(), 12),
                                        Vec1<const double>(p.X), Vec1<double>(p.Fe.data(), 12),
                                        Vec1<double>(p.Fi_after));
    // The condensation takes the internal forces through a writable view. It gets a copy, so that
    // Fi_after keeps the assembled sums for the caller to compare.
    std::vector<double> Fi_copy = p.Fi_after;
    // Subtracts Cᵀ B⁻¹ Fi from Fe. The part of X that came from Fi cancels, and (E - Cᵀ B⁻¹ C) Ue
    // is left, whatever Fi was.
    dyn::CONDENSE_MEMBER_FORCES(a.B, Mat1<const double>(a.C.data(), N, 12), Vec1<double>(Fi_copy),
                                Vec1<double>(p.Fe.data(), 12), N, N, a.MU, a.MU);
    return p;
}

TEST(CondenseMemberForces, TwoSegmentsEqualOneOfDoubleLength)
{
    const Mat12 half = segment(9.5), whole = segment(19.0);
    const std::vector<int32_t> map = two_segment_map();
    const std::vector<double> Fi(6, 0.0);
    for (int k = 1; k <= 12; ++k) {
        std::array<double, 12> Ue{};
        // A unit increment at end freedom k with no internal forces makes Fe column k of the
        // condensed matrix. The inner node carries no load, so the two halves must reproduce the
        // long segment up to rounding.
        Ue[k - 1] = 1.0;
        const Pass p = after_step(map, {half, half}, 6, Ue, Fi);
        ASSERT_EQ(p.error, 0);
        for (int r = 1; r <= 12; ++r)
            EXPECT_NEAR(p.Fe[r - 1], at(whole, r, k), 1e-11 * std::fabs(at(whole, 6, 6))) << r << "," << k;
    }
}

TEST(CondenseMemberForces16R, TwoSegmentsEqualOneOfDoubleLength)
{
    const Mat12 half = segment(9.5), whole = segment(19.0);
    Assembled<quad> a(two_segment_map(), {half, half}, 6);
    std::vector<quad> B = a.B, X(6), Fi(6, quad(0));
    // Column k of E - Cᵀ B⁻¹ C: X = -B⁻¹ C e_k, then E e_k + Cᵀ X.
    for (int k = 1; k <= 12; ++k) {
        std::array<double, 12> Ue{};
        Ue[k - 1] = 1.0;
        // A fresh copy for each column, because the recovery factors the band in place and a.B
        // must stay unfactored for the next k.
        std::vector<quad> b = a.B;
        int error = -1;
        dyn::RECOVER_INTERNAL_DISP_16R(b, Mat1<const quad>(a.C.data(), 6, 12), Vec1<const quad>(Fi), 6, 6,
                                       a.MU, a.MU, error, Vec1<const double>(Ue.data(), 12), Vec1<quad>(X));
        ASSERT_EQ(error, 0);
        for (int r = 1; r <= 12; ++r) {
            // No force routine is used here: E e_k is column k of E, and row r of Cᵀ is column r
            // of C.
            quad f = a.E[(r - 1) + 12 * (k - 1)];
            for (int i = 1; i <= 6; ++i) f = f + a.C[(i - 1) + 6 * (r - 1)] * X[i - 1];
            // The segment matrices are computed in double before they are widened, so the
            // agreement ends at double rounding and not at that of binary128.
            EXPECT_NEAR(num::to_double(f), at(whole, r, k), 1e-14 * std::fabs(at(whole, 6, 6))) << r << "," << k;
        }
    }
}

TEST(CondenseMemberForces16R, CondensingTheCouplingColumnsGivesTheLongSegment)
{
    // F_e = E(:, k), F_i' = C(:, k): F_e - Cᵀ B⁻¹ F_i' is column k of the
    // condensed matrix, on the factor RECOVER_INTERNAL_DISP_16R leaves.
    const Mat12 half = segment(9.5), whole = segment(19.0);
    Assembled<quad> a(two_segment_map(), {half, half}, 6);
    std::vector<quad> X(6), Fi0(6, quad(0));
    // Zero increments and zero forces: the call is made for the factor it leaves in a.B, and X is
    // not used afterwards. All twelve condensations below share this factor.
    std::array<double, 12> Ue{};
    int error = -1;
    dyn::RECOVER_INTERNAL_DISP_16R(a.B, Mat1<const quad>(a.C.data(), 6, 12), Vec1<const quad>(Fi0), 6, 6,
                                   a.MU, a.MU, error, Vec1<const double>(Ue.data(), 12), Vec1<quad>(X));
    ASSERT_EQ(error, 0);
    for (int k = 1; k <= 12; ++k) {
        // Both blocks are stored by columns, so column k starts at 12 (k - 1) in E and at 6 (k -
        // 1) in C.
        std::vector<quad> Fe(a.E.begin() + 12 * (k - 1), a.E.begin() + 12 * k);
        std::vector<quad> Fi(a.C.begin() + 6 * (k - 1), a.C.begin() + 6 * k);
        dyn::CONDENSE_MEMBER_FORCES_16R(a.B, Mat1<const quad>(a.C.data(), 6, 12), Vec1<quad>(Fi),
                                        Vec1<quad>(Fe), 6, 6, a.MU, a.MU);
        for (int r = 1; r <= 12; ++r)
            EXPECT_NEAR(num::to_double(Fe[r - 1]), at(whole, r, k), 1e-14 * std::fabs(at(whole, 6, 6))) << r << "," << k;
    }
}

TEST(RecoverInternalDisp, InternalForcesReturnAndEndForcesAreTheCondensedStiffness)
{
    // Three segments of different sections, random increments and forces.
    dyn::ElementData e2 = members_fixture::example_section();
    // A different middle section and three unequal lengths leave the chain without symmetry, so
    // swapped segments or ends would change the result.
    e2.RIZ = 40.0;
    e2.ASY = 2.0;
    std::vector<int32_t> map;
    for (int d = 1; d <= 6; ++d) map.push_back(-d);
    // Two inner nodes with unknowns 1 to 6 and 7 to 12. The middle segment joins both, so MU = 12
    // - 1 = 11, the widest band BAND_DECOMP accepts for N = 12.
    for (int d = 1; d <= 12; ++d) map.push_back(d);
    for (int d = 7; d <= 12; ++d) map.push_back(-d);
    const std::vector<Mat12> S = {segment(4.0), segment(6.0, e2), segment(5.0)};
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::array<double, 12> Ue{};
    for (double& v : Ue) v = 0.01 * u(rng);
    std::vector<double> Fi(12);
    for (double& v : Fi) v = 100.0 * u(rng);
    const Pass p = after_step(map, S, 12, Ue, Fi);
    ASSERT_EQ(p.error, 0);
    // C Ue + B X must give back the forces the recovery started from. They go up to 100, hence an
    // absolute tolerance of 1e-9.
    for (int r = 0; r < 12; ++r) EXPECT_NEAR(p.Fi_after[r], Fi[r], 1e-9);
    // The condensed stiffness, column by column with no internal forces.
    const std::vector<double> none(12, 0.0);
    for (int r = 1; r <= 12; ++r) {
        double ref = 0.0;
        for (int k = 1; k <= 12; ++k) {
            std::array<double, 12> ek{};
            ek[k - 1] = 1.0;
            // Column k comes from its own pass without internal forces, and the columns are summed
            // with the weights Ue(k). p was computed with random Fi, so agreement also shows that
            // Fi leaves no trace in the condensed end forces.
            ref += after_step(map, S, 12, ek, none).Fe[r - 1] * Ue[k - 1];
        }
        EXPECT_NEAR(p.Fe[r - 1], ref, 1e-8 * (1.0 + std::fabs(ref))) << r;
    }
}

TEST(RecoverInternalDisp, DiagonalInternalMatrixAndItsZeroPivot)
{
    // Two axial springs 3 and 6 in series through one internal unknown (MU = 0).
    auto spring = [](double k) {
        Mat12 K{};
        dyn::SECTION_STIFF_MATRIX(m12(K), 0.0, k, 0, 0, 0, 0, 0);
        return K;
    };
    std::vector<int32_t> map(18, 0);
    // Entries 1, 7 and 13 are the axial freedoms of the three nodes: end freedom 1, unknown 1 and
    // end freedom 7. The zeros drop the other directions.
    map[0] = -1, map[6] = 1, map[12] = -7;
    std::array<double, 12> Ue{};
    Ue[6] = 1.0;
    // BAND_DECOMP refuses MU = 0 with code 3, so a result of 0 here shows that the recovery
    // handles a diagonal matrix by itself. B = 3 + 6 = 9 and C(1, 7) = -6 give X = 6 / 9.
    const Pass p = after_step(map, {spring(3.0), spring(6.0)}, 1, Ue, {0.0});
    ASSERT_EQ(p.error, 0);
    EXPECT_DOUBLE_EQ(p.X[0], 6.0 / 9.0);
    // The second spring is stretched by 1 - 2/3, so its end force is 6 x 1/3 = 2; the first one
    // pulls back with 3 x 2/3 = 2.
    EXPECT_DOUBLE_EQ(p.Fe[6], 2.0);   // 3 x 6 / 9
    EXPECT_DOUBLE_EQ(p.Fe[0], -2.0);

    // The binary128 forms: the reciprocal diagonal serves the condensation
    // of column 7, giving the series stiffness 2 on the end block.
    {
        Assembled<quad> q(map, {spring(3.0), spring(6.0)}, 1);
        std::vector<quad> X(1), Fi0(1);
        int error = -1;
        dyn::RECOVER_INTERNAL_DISP_16R(q.B, Mat1<const quad>(q.C.data(), 1, 12), Vec1<const quad>(Fi0), 1, 1,
                                       0, 0, error, Vec1<const double>(Ue.data(), 12), Vec1<quad>(X));
        ASSERT_EQ(error, 0);
        // In the diagonal case B is left holding reciprocals, not pivots, and the condensation has
        // to be called with the same MU = 0 to read them so.
        EXPECT_TRUE(q.B[0] == quad(1) / quad(9));
        // Words 72 to 83 are column 7 of E, and C[6] is C(1, 7) = -6 as C has a single row. The
        // condensation then gives 6 - 6 x 6 / 9 = 2 at freedom 7 and 0 - 3 x 6 / 9 = -2 at freedom
        // 1.
        std::vector<quad> Fe(q.E.begin() + 72, q.E.begin() + 84), Fi = {q.C[6]};
        dyn::CONDENSE_MEMBER_FORCES_16R(q.B, Mat1<const quad>(q.C.data(), 1, 12), Vec1<quad>(Fi),
                                        Vec1<quad>(Fe), 1, 1, 0, 0);
        EXPECT_NEAR(num::to_double(Fe[6]), 2.0, 1e-30);
        EXPECT_NEAR(num::to_double(Fe[0]), -2.0, 1e-30);
    }

    // Both springs 0: the internal unknown is a mechanism, caught before
    // any reciprocal is formed.
    members_fixture::Log log;
    Assembled<double> a(map, {spring(0.0), spring(0.0)}, 1);
    std::vector<double> X = {123.0}, Fi = {0.0};
    int error = -1;
    dyn::RECOVER_INTERNAL_DISP(a.B, Mat1<const double>(a.C.data(), 1, 12), Vec1<const double>(Fi), 1, 1, 0, 0,
                               error, Vec1<const double>(Ue.data(), 12), Vec1<double>(X));
    EXPECT_EQ(error, dyn::BAND_SINGULAR);
    // The zero pivot is still there, so no reciprocal was written over it.
    EXPECT_EQ(a.B[0], 0.0);
    EXPECT_EQ(log.text(), fixture::list_line(" Stiffness matrix of beams is singular at K =", 1));

    // The binary128 form alike.
    members_fixture::Log log16;
    Assembled<quad> q(map, {spring(0.0), spring(0.0)}, 1);
    std::vector<quad> Xq(1), Fiq(1);
    dyn::RECOVER_INTERNAL_DISP_16R(q.B, Mat1<const quad>(q.C.data(), 1, 12), Vec1<const quad>(Fiq), 1, 1, 0, 0,
                                   error, Vec1<const double>(Ue.data(), 12), Vec1<quad>(Xq));
    EXPECT_EQ(error, dyn::BAND_SINGULAR);
    // Equality with this single line also requires that the line logged by the double run above
    // does not appear in log16.
    EXPECT_EQ(log16.text(), fixture::list_line(" Stiffness matrix of beams is singular at K =", 1));
}

TEST(RecoverInternalDisp, SingularBandAndEmptyChain)
{
    // Segments without bending stiffness about z: the inner v and θz have
    // no stiffness, the decomposition stops at the inner v (unknown 2).
    dyn::ElementData e = members_fixture::example_section();
    e.RIZ = 0.0;
    members_fixture::Log log;
    // The increments can stay zero, since the failure depends on the internal matrix alone.
    std::array<double, 12> Ue{};
    const Pass p = after_step(two_segment_map(), {segment(5.0, e), segment(5.0, e)}, 6, Ue,
                              std::vector<double>(6, 0.0));
    EXPECT_EQ(p.error, dyn::BAND_SINGULAR);
    EXPECT_EQ(log.text(), fixture::list_line(" Stiffness matrix of beams is singular at K =", 2));

    // N = 0: code 0, nothing touched.
    std::vector<double> B, C, X = {5.0}, Fi;
    std::array<double, 12> Fe{};
    Fe[3] = 7.0;
    int error = -1;
    dyn::RECOVER_INTERNAL_DISP(B, Mat1<const double>(C.data(), 0, 12), Vec1<const double>(Fi), 0, 0, 0, 0, error,
                               Vec1<const double>(Ue.data(), 12), Vec1<double>(X.data(), 0));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(X[0], 5.0);
    dyn::CONDENSE_MEMBER_FORCES(B, Mat1<const double>(C.data(), 0, 12), Vec1<double>(Fi.data(), 0),
                                Vec1<double>(Fe.data(), 12), 0, 0, 0, 0);
    EXPECT_EQ(Fe[3], 7.0);
}

TEST(AssembleSubelementForcesT18, SectionRowsCollectTheMoments)
{
    Mat12 S{};
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) S[(r - 1) + 12 * (c - 1)] = r == c ? 2.0 : 0.0;
    std::vector<int32_t> m = {-1, -2, -3, 0, 1, 0, 2, 3, 4, 0, 5, 6};
    std::array<double, 12> Ue{};
    Ue[0] = 1.0;
    std::vector<double> X = {10, 20, 30, 40, 50, 60};
    struct Case { int32_t kind; double my, mz; };
    // Kind 2 collects the moments of rows 5 and 6 in the member words; kind 1 runs through the
    // same rows and leaves both at 0. The end and internal forces must be the same for both.
    for (const Case& c : {Case{2, 20.0, 0.0}, Case{1, 0.0, 0.0}}) {
        dyn::MemberModelWords w;
        std::array<double, 12> Fe{};
        std::vector<double> Fi(6, 0.0);
        dyn::ASSEMBLE_SUBELEMENT_FORCES_T18(c12(S), m, Vec1<const double>(Ue.data(), 12), Vec1<const double>(X),
                                            Vec1<double>(Fe.data(), 12), Vec1<double>(Fi), w, c.kind);
        EXPECT_EQ(w.row_moment(1), c.my);   // row 5: 2 x X(1)
        EXPECT_EQ(w.row_moment(2), c.mz);   // row 6: entry 0, no row formed
        EXPECT_EQ(Fe[0], 2.0);
        EXPECT_EQ(Fi, (std::vector<double>{20, 40, 60, 80, 100, 120}));
    }
}

// Products that need more than a double: S(r, c) = d(c) = 1 + 2^-40, so each
// row is 12 (1 + 2^-39 + 2^-80) exactly, a sum binary128 holds and double
// would round.
TEST(AssembleSubelementForces16R, RowsAreExactInBinary128)
{
    // a² = 1 + 2^-39 + 2^-80 takes 81 bits, more than the 53 of a double. Eleven of them need 84,
    // within the 113 of binary128, so no partial sum is rounded and the results can be compared
    // with ==.
    const double a = 1.0 + std::ldexp(1.0, -40);
    Mat12 S;
    S.fill(a);
    std::vector<int32_t> m = {-1, -2, -3, -4, -5, -6, 1, 2, 3, 0, 4, 5};
    std::array<double, 12> Ue;
    Ue.fill(a);
    std::vector<quad> X(5, quad(a)), Fi(5, quad(0)), Fe(12, quad(0));
    dyn::ASSEMBLE_SUBELEMENT_FORCES_16R_B(c12(S), m, Vec1<const double>(Ue.data(), 12), Vec1<const quad>(X),
                                          Vec1<quad>(Fe), Vec1<quad>(Fi));
    // Column 10 has entry 0: eleven products, not twelve.
    const quad row = quad(11) * (quad(1) + quad(std::ldexp(1.0, -39)) + quad(std::ldexp(1.0, -80)));
    for (int e = 1; e <= 6; ++e) EXPECT_TRUE(Fe[std::size_t(e - 1)] == row) << e;
    // No map entry names end freedoms 7 to 12, so their words keep the zero they started with.
    for (int e = 7; e <= 12; ++e) EXPECT_TRUE(Fe[std::size_t(e - 1)] == quad(0)) << e;
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(Fi[std::size_t(r - 1)] == row) << r;
}

// An analogy hinge (kind 4) adds rows 7, 11 and 12 to the forces N, My, Mz
// of its three component records; a row with map entry 0 adds nothing.
TEST(AssembleSubelementForces16R, AnalogyHingeCollectsItsForces)
{
    Mat12 S{};
    for (int r = 1; r <= 12; ++r) S[std::size_t((r - 1) + 12 * (r - 1))] = 2.0;
    std::array<double, 12> Ue{};
    for (int e = 1; e <= 12; ++e) Ue[std::size_t(e - 1)] = e;
    struct Case { const char* what; int32_t kind; std::vector<int32_t> m; std::array<double, 3> forces; };
    const Case cases[] = {
        {"hinge", 4, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}, {1.0 + 14, 1.0 + 22, 1.0 + 24}},
        {"hinge without N row", 4, {-1, -2, -3, -4, -5, -6, 0, -8, -9, -10, -11, -12}, {1.0, 1.0 + 22, 1.0 + 24}},
        {"elastic element", 1, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}, {1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> records(14 * 4, 0.0);
        for (int q = 2; q <= 4; ++q) records[std::size_t(14 * (q - 1) + 4)] = 1.0;
        // These maps have no positive entry, so Fi may be empty and the view of X below may be a
        // default one.
        std::vector<quad> Fe(12, quad(0)), Fi, FeB(12, quad(0));
        dyn::ASSEMBLE_SUBELEMENT_FORCES_16R(c12(S), c.m, Vec1<const double>(Ue.data(), 12), Vec1<const quad>(),
                                            Vec1<quad>(Fe), Vec1<quad>(Fi), c.kind, Vec1<double>(records), 2);
        for (int q = 2; q <= 4; ++q) EXPECT_EQ(records[std::size_t(14 * (q - 1) + 4)], c.forces[std::size_t(q - 2)]);
        // The last argument, 2, is the first of the three hinge records; record 1 lies before them
        // and must stay untouched.
        EXPECT_EQ(records[4], 0.0);
        dyn::ASSEMBLE_SUBELEMENT_FORCES_16R_B(c12(S), c.m, Vec1<const double>(Ue.data(), 12), Vec1<const quad>(),
                                              Vec1<quad>(FeB), Vec1<quad>(Fi));
        // The form without records must give the same end forces for all three maps, so collecting
        // the hinge forces has no effect on Fe.
        EXPECT_TRUE(Fe == FeB);
    }
}

}  // namespace
