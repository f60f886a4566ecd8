// The analogy hinge internal element: elastic start, first yield of a
// quadratic hinge in pure tension at N = Np, staying plastic on a zero flow,
// the elastic return on unloading, and what a linear analysis leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "structure/arbitrary/arbitrary_analogy.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::m12;

// One hinge: records 1..3 of both tables; kN 1000, kMy 2000, kMz 3000, least
// stiffnesses 1, 2, 3, full-plastic values Np 50, Myp 80, Mzp 90.
struct Hinge {
    std::vector<double> mat = std::vector<double>(3 * 24, 0.0), st = std::vector<double>(3 * 14, 0.0),
                        slot = std::vector<double>(12, 0.0);
    std::array<int32_t, 5> words{};
    dyn::MemberData member = members_fixture::rigid_member(3.0);
    explicit Hinge(int32_t code)
    {
        const double k[3] = {1000, 2000, 3000}, least[3] = {1, 2, 3}, P[3] = {50, 80, 90};
        for (int c = 0; c < 3; ++c) {
            mat[std::size_t(24 * c + 1)] = k[c];
            mat[std::size_t(24 * c + 2)] = least[c];
            mat[std::size_t(24 * c + 4)] = P[c];
        }
        dyn::set_word_int(mat[0], code);
        dyn::set_word_int(slot[0], 1);
    }
    double& force(int c) { return st[std::size_t(14 * c + 4)]; }
    int32_t state() { return dyn::plastic_state(Vec1<double>(st), 1); }
    Mat12 matrix()
    {
        Mat12 K{};
        dyn::ANALOGY_MATRIX(m12(K), 1, Vec1<const double>(mat), Vec1<const double>(slot), Vec1<double>(st));
        return K;
    }
    void step(int IANAL, std::array<double, 12> d, int position = 2)
    {
        dyn::ANALOGY_HINGE_STATE(IANAL, member, 1, Vec1<double>(mat), Vec1<double>(slot), Vec1<double>(st),
                                 Vec1<const double>(d.data(), 12), position, Vec1<int32_t>(words.data(), 5));
    }
};

TEST(AnalogyHinge, StartsElasticWithOnlyItsThreeSprings)
{
    Hinge h(12);
    std::fill(h.st.begin(), h.st.end(), 0.0);
    h.force(0) = 7.0;
    h.slot[1] = 0.3;
    Mat12 K{};
    dyn::ANALOGY_MATRIX_INIT(m12(K), 1, 3, Vec1<const double>(h.mat), Vec1<double>(h.slot), Vec1<double>(h.st));
    EXPECT_EQ(h.force(0), 0.0);
    EXPECT_EQ(h.slot[1], 0.0);
    EXPECT_EQ(at(K, 1, 1), 1000.0);
    EXPECT_EQ(at(K, 1, 7), -1000.0);
    EXPECT_EQ(at(K, 11, 5), -2000.0);
    EXPECT_EQ(at(K, 12, 12), 3000.0);
    for (int r : {2, 3, 4, 8, 9, 10})
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(at(K, r, c), 0.0);
}

TEST(AnalogyHinge, QuadraticHingeYieldsAtNpStaysOnZeroFlowAndReturnsOnUnloading)
{
    members_fixture::Log log;
    Hinge h(12);
    // The force assembly has brought N to Np with this step's elongation.
    h.force(0) = 50.0;
    std::array<double, 12> d{};
    d[6] = 0.05;
    h.step(9, d);
    EXPECT_EQ(h.state(), 2);
    EXPECT_DOUBLE_EQ(h.slot[1], 2.0 / 50.0);   // gradient (2/Np, 0, 0)
    EXPECT_EQ(h.slot[2], 0.0);
    EXPECT_EQ(h.words[1], 2);
    // Plastic: no axial stiffness beyond the least one.
    Mat12 K = h.matrix();
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(at(K, 5, 5), 2000.0);

    // No deformation: the flow is exactly 0 and the hinge stays plastic.
    h.step(9, {});
    EXPECT_EQ(h.state(), 2);

    // Shortening: the flow turns negative, the hinge is elastic again.
    h.force(0) = 40.0;
    d[6] = -0.01;
    h.step(9, d);
    EXPECT_EQ(h.state(), 0);
    EXPECT_EQ(h.words[1], 0);
    EXPECT_EQ(h.slot[1], 0.0);
    K = h.matrix();
    EXPECT_EQ(at(K, 1, 1), 1000.0);
    EXPECT_DOUBLE_EQ(h.slot[8], 0.05 + 0.0 - 0.01);   // accumulated elongation
    // The records of the three steps, in order (the log is read once, at
    // the end).
    const std::string text = log.text();
    const std::size_t first = text.find(" 塑性発生"), kept = text.find(" 塑性継続"),
                      back = text.find(" 弾性復活");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(kept, std::string::npos);
    ASSERT_NE(back, std::string::npos);
    EXPECT_LT(first, kept);
    EXPECT_LT(kept, back);
    EXPECT_NE(text.find(" member:plastic "), std::string::npos);
}

TEST(AnalogyHinge, LinearAnalysisPlaneCodeAndDisplayPositions)
{
    struct Case { int IANAL, plane, position; int32_t word; double rotation_z; };
    const Case cases[] = {
        {8, 0, 2, 0, 0.002},   // no check below 9: elastic whatever the force
        {9, 1, 2, 2, 0.0},     // plane code 1 drops the rotation about z
        {9, 0, 0, -1, 0.002},  // position 0 writes no word
        {9, 0, 6, -1, 0.002},  // nor does 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.IANAL << " " << c.plane << " " << c.position);
        members_fixture::Log log;
        Hinge h(13);
        h.member.plane_axis = c.plane;
        h.words.fill(-1);
        h.force(0) = 60.0;   // beyond Np
        std::array<double, 12> d{};
        d[6] = 0.01;
        d[11] = 0.003;
        d[5] = 0.001;
        h.step(c.IANAL, d, c.position);
        EXPECT_EQ(h.state(), c.IANAL >= 9 ? 2 : 0);
        EXPECT_DOUBLE_EQ(h.slot[10], c.rotation_z);
        EXPECT_EQ(h.words[1], c.word);
        EXPECT_EQ(h.words[0], -1);
    }
}

}  // namespace
