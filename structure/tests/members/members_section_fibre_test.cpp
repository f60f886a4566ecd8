// Fibre sections: set-up, sums and matrices against closed-form section
// properties and the elastic beam segment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;
using section_fixture::Sections;

// Result of one section set-up: the 12-word section slot and the status. The status starts at -1,
// so a 0 seen by a test was really written by the set-up.
struct Built {
    std::vector<double> slot = std::vector<double>(12, 0.0);
    int status = -1;
};

// Sets up fibres F to F + n - 1 as one section. The slot's index word must hold F before the call;
// the sums are then written through the view into b.slot, where the tests read them as slot[1]
// (area) to slot[8] (mean G).
Built set_up(Sections& s, int F, int n)
{
    Built b;
    Vec1<double> slot(b.slot);
    section_fixture::set_slot_index(slot, F);
    dyn::FIBRE_SECTION_INIT(s.F(), F, n, slot, s.S(), s.histories(), b.status);
    return b;
}

TEST(FibreSectionSums, RectangleAndISectionMatchClosedForm)
{
    // Midpoint fibres miss each strip's own second moment: n strips of
    // depth d lose n w d³/12 against w h³/12, hence the 1/n² tolerance.
    struct Case { const char* name; int ny; };
    const Case cases[] = {{"coarse", 20}, {"fine", 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sections s;
        const double E = 2.05e5, G = 7.9e4, b = 0.3, h = 0.5;
        const int F = s.rectangle(1, E, G, b, h, c.ny, 6);
        const int n = c.ny * 6;
        Built r = set_up(s, F, n);
        ASSERT_EQ(r.status, 0);
        // Relative loss of second moment: 1/400 for 20 strips, 1/6400 for 80.
        const double tol = 1.0 / (c.ny * c.ny);
        EXPECT_NEAR(r.slot[1], b * h, 1e-12);
        EXPECT_NEAR(r.slot[2], E * b * h, 1e-6 * E * b * h);
        // The area and the first moments have no midpoint error, so only rounding is allowed for
        // here.
        EXPECT_NEAR(r.slot[3], 0.0, 1e-9 * E);                        // Σ Et A z
        EXPECT_NEAR(r.slot[4], 0.0, 1e-9 * E);                        // Σ Et A y
        EXPECT_NEAR(r.slot[5], E * b * h * h * h / 12, tol * E * b * h * h * h / 12);   // EIz
        // Only 6 strips lie across the width: the loss is 1/36 = 0.028, just under the 0.03
        // allowed.
        EXPECT_NEAR(r.slot[6], E * h * b * b * b / 12, 0.03 * E * h * b * b * b / 12);  // EIy, 6 strips
        // The product sum of Et A y z vanishes because the rectangle is symmetric about both axes.
        EXPECT_NEAR(r.slot[7], 0.0, 1e-9 * E);
        EXPECT_NEAR(r.slot[8], G, 1e-9 * G);
        // Plastic modulus about z from the A·y words: b h² / 4.
        double Z = 0.0;
        // Absolute values add the two halves, which would otherwise cancel. An even strip count
        // puts no fibre across the axis, so the midpoint sum is exact: 0.3 * 0.25 / 4 = 0.01875.
        for (int f = F; f < F + n; ++f) Z += std::abs(dyn::fibre_slot(s.F(), f, 17));
        EXPECT_NEAR(Z, b * h * h / 4, 1e-12);
    }
    // I-section: flanges B x tf, web tw x hw, fibres through the thickness.
    Sections s;
    const double E = 2.0e5, B = 0.2, tf = 0.012, hw = 0.376, tw = 0.008, H = hw + 2 * tf;
    // Successive rectangles append their fibres, so the F returned here with the total n covers
    // both flanges and the web. The last argument shifts a flange to its centre at y = 0.194, and
    // the third call mirrors it.
    const int F = s.rectangle(1, E, 0.0, B, tf, 12, 20, (H - tf) / 2);
    s.rectangle(1, E, 0.0, tw, hw, 376, 1);
    s.rectangle(1, E, 0.0, B, tf, 12, 20, -(H - tf) / 2);
    const int n = 12 * 20 * 2 + 376;
    Built r = set_up(s, F, n);
    const double A = 2 * B * tf + tw * hw;
    // The enclosing B x H box less the voids on both sides of the web.
    const double Iz = (B * H * H * H - (B - tw) * hw * hw * hw) / 12;
    // The flange pair contributes its area times the distance between flange centres, the web its
    // own rectangle: 0.0009312 + 0.00028275 = 0.00121395.
    const double Zp = B * tf * (H - tf) + tw * hw * hw / 4;
    EXPECT_NEAR(r.slot[1], A, 1e-12);
    EXPECT_NEAR(r.slot[5], E * Iz, 1e-4 * E * Iz);
    double Z = 0.0;
    for (int f = F; f < F + n; ++f) Z += std::abs(dyn::fibre_slot(s.F(), f, 17));
    EXPECT_NEAR(Z, Zp, 1e-9 * Zp);
}

TEST(FibreSectionMatrix, ElasticLimitIsTheElasticBeamSegment)
{
    // A fine rectangle: its fibre matrix and the beam of its exact A, Iy, Iz
    // agree to the discretisation error of the second moments.
    Sections s;
    const double E = 3.0e4, G = 1.25e4, b = 0.4, h = 0.6, L = 2.5;
    // The losses are 1/14400 over the depth and 1/6400 = 1.56e-4 over the width, both under the
    // 2e-4 allowed in the comparison below.
    const int ny = 120, nz = 80;
    const int F = s.rectangle(1, E, G, b, h, ny, nz);
    Built r = set_up(s, F, ny * nz);
    dyn::ElementData e;
    e.E = E;
    e.G = G;
    e.A = b * h;
    // An arbitrary torsion constant: the fibres supply G but no J, so both matrices must take it
    // from e.
    e.RIX = 0.0123;
    e.RIY = h * b * b * b / 12;
    e.RIZ = b * h * h * h / 12;
    dyn::MemberData m = members_fixture::rigid_member(L);
    Mat12 fibre{}, beam{};
    dyn::ControlRecord control;
    std::vector<int32_t> entry{F, ny * nz};
    // The last argument 0 uses the sums already stored in the slot by the set-up; 1, further down,
    // sums the fibres again from their states.
    dyn::FIBRE_ELEMENT_MATRIX(control, m12(fibre), L, m, e, Vec1<const int32_t>(entry), s.F(), Vec1<double>(r.slot),
                              s.S(), 0);
    dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(beam), L);
    for (int c = 1; c <= 12; ++c)
        for (int rr = 1; rr <= 12; ++rr)
            EXPECT_REAL_NEAR_ABS(at(fibre, rr, c), at(beam, rr, c), 2e-4, 1e-9)
                << rr << "," << c;
    // The recompute path reads the section tangents: halve them all and the
    // matrix halves (no floor).
    for (int f = F; f < F + ny * nz; ++f) dyn::state_word(s.S(), f, 12) = E / 2;
    Mat12 half{};
    dyn::FIBRE_ELEMENT_MATRIX(control, m12(half), L, m, e, Vec1<const int32_t>(entry), s.F(), Vec1<double>(r.slot),
                              s.S(), 1);
    EXPECT_NEAR(at(half, 1, 1), at(fibre, 1, 1) / 2, 1e-9 * at(fibre, 1, 1));
    EXPECT_NEAR(at(half, 6, 6), at(fibre, 6, 6) / 2, 1e-9 * at(fibre, 6, 6));
    EXPECT_NEAR(at(half, 4, 4), at(fibre, 4, 4), 1e-9 * at(fibre, 4, 4));   // torsion G J unchanged
}

TEST(FibreSectionSetUp, ResetsStatesAndHistoriesOfEveryKind)
{
    Sections s;
    const int32_t codes[] = {1, 2, 3, 4, 5, 15, 16, 17, 9, 18, 20, 44};
    // Each fibre has its own E = 100 + code, y = 0.1 code and z = -0.2 code with unit area, so a
    // value read from the wrong record cannot match.
    for (int32_t c : codes) s.add(c, 100.0 + c, 1.0, 0.1 * c, -0.2 * c);
    Built r = set_up(s, 1, 12);
    ASSERT_EQ(r.status, 0);
    for (int f = 1; f <= 12; ++f) {
        SCOPED_TRACE(codes[f - 1]);
        int32_t index = 0, second = -1;
        dyn::get_word_pair(dyn::state_word(s.S(), f, 0), index, second);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(s.state(f, 1), 0.0);
        EXPECT_EQ(s.state(f, 4), 0.0);
        // Words 7 and 12 both start from the fibre's initial E, for example 144 for code 44.
        EXPECT_EQ(s.state(f, 7), 100.0 + codes[f - 1]);
        EXPECT_EQ(s.state(f, 12), 100.0 + codes[f - 1]);
        // Word 19 is A y² and word 21 is A y z: for code 5 they are 0.25 and -0.5.
        EXPECT_DOUBLE_EQ(dyn::fibre_slot(s.F(), f, 19), 0.01 * codes[f - 1] * codes[f - 1]);
        EXPECT_DOUBLE_EQ(dyn::fibre_slot(s.F(), f, 21), -0.02 * codes[f - 1] * codes[f - 1]);
    }
    // Steps through a packed history array one record at a time and collects the integer state in
    // each record's first word.
    auto states_of = [](const std::vector<double>& h, int words) {
        std::vector<int32_t> out;
        for (std::size_t w = 0; w < h.size(); w += words) out.push_back(dyn::word_int(h[w]));
        return out;
    };
    // Every history must read -1 after set-up. The expected lengths also check that the arrays
    // hold as many records as the fibres claimed.
    EXPECT_EQ(states_of(s.short_h, dyn::FIBRE_HISTORY_SHORT_WORDS), std::vector<int32_t>(s.n_short, -1));
    EXPECT_EQ(states_of(s.medium_h, dyn::FIBRE_HISTORY_MEDIUM_WORDS), std::vector<int32_t>(2, -1));
    EXPECT_EQ(states_of(s.long_h, dyn::FIBRE_HISTORY_LONG_WORDS), std::vector<int32_t>(s.n_long, -1));
}

TEST(FibreSectionSetUp, SectionWithoutAreaIsRefused)
{
    // The log has to exist before the set-up, or its error message would not be captured.
    members_fixture::Log log;
    Sections s;
    s.add(1, 100.0, 1.0, 0.5, 0.0, 50.0);
    // A negative area cancels the first fibre's, so the total is exactly zero although the section
    // has fibres.
    s.add(1, 100.0, -1.0, -0.5, 0.0, 50.0);
    Built r = set_up(s, 1, 2);
    EXPECT_EQ(r.status, dyn::CODE_SECTION_AREA);
    EXPECT_EQ(r.slot[8], 0.0);   // no 0/0 left in G
    EXPECT_NE(log.text().find(" エラー：ファイバー断面の面積が０"), std::string::npos);
}

TEST(AxialStiffFloor, RaisesSmallAxialStiffness)
{
    // E1 A1 is 100 * 2 = 200. Mode 1 uses that as the floor, mode 2 uses alpha times it, 100. In
    // mode 2 the floor acts on the magnitude and keeps the sign, so -50 becomes -100, while zero
    // goes to the positive side. A value at or above the floor is neither changed nor logged.
    struct Case { int32_t JIKUZERO; double alpha, EA, after; bool logged; };
    const Case cases[] = {
        {0, 0.5, -3.0, -3.0, false},    // off: EA may change sign
        {1, 0.5, 200.0, 200.0, false},  // exactly E1 A1 = 200
        {1, 0.5, 199.0, 200.0, true},   // below: the ratio does not enter
        {2, 0.5, -50.0, -100.0, true},  // half the first fibre's E A
        {2, 0.5, 0.0, 100.0, true},
        {2, 0.5, 150.0, 150.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.JIKUZERO << " " << c.EA);
        members_fixture::Log log;
        dyn::ControlRecord control;
        control.JIKUZERO = c.JIKUZERO;
        control.G_JIKUZERO_ALPH = c.alpha;
        double EA = c.EA;
        dyn::AXIAL_STIFF_FLOOR(control, EA, 100.0, 2.0);
        EXPECT_EQ(EA, c.after);
        EXPECT_EQ(log.text().find(" 軸力剛性") != std::string::npos, c.logged);
    }
}

TEST(FibreMemberSetUps, TypeTwelveEighteenAndFifteen)
{
    Sections s;
    // Three sections of 4 fibres each: i end, centre, j end.
    for (int k = 0; k < 3; ++k) s.rectangle(1, 1000.0 * (k + 1), 400.0, 0.2, 0.2, 2, 2);
    // Pairs of first fibre and count. The fibres were added as i, centre, j, but entries and slots
    // run i, j, centre; with E = 1000, 2000, 3000 a mixed-up order shows in the results.
    std::vector<int32_t> entries{1, 4, 9, 4, 5, 4};   // i end, j end, centre
    std::vector<double> record(120, 1.0);
    Vec1<double> rec(record);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), 1);
    section_fixture::set_slot_index(dyn::section_slot(rec, 2), 9);
    section_fixture::set_slot_index(dyn::section_slot(rec, 3), 5);
    dyn::ControlRecord control;
    dyn::MemberData m = members_fixture::rigid_member(3.0);
    dyn::ElementData e = members_fixture::example_section();
    int status = -1;
    Mat12 K{};
    // The centre goes first, while the record still holds its 1.0 filling; after the i-end call
    // the force vector would be zero and the next check would fail.
    dyn::FIBRE_SECTIONS_INIT_T12(control, 2, m12(K), 1.0, m, e, Vec1<const int32_t>(entries), s.F(), rec, s.S(),
                                 s.histories(), status);
    EXPECT_EQ(record[119], 1.0);   // only the i-end set-up clears the force vector
    // Slots are 12 words long, so slot 3 starts at index 24 and its EA is at 26: 2000 * 0.04 = 80.
    EXPECT_DOUBLE_EQ(record[2 * 12 + 2], 2000.0 * 0.04);   // centre: slot 3 EA
    dyn::FIBRE_SECTIONS_INIT_T12(control, 1, m12(K), 1.0, m, e, Vec1<const int32_t>(entries), s.F(), rec, s.S(),
                                 s.histories(), status);
    for (int w = 85; w <= 120; ++w) EXPECT_EQ(record[w - 1], 0.0);
    // Word 84, just before the cleared range, must survive.
    EXPECT_EQ(record[83], 1.0);
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 1000.0 * 0.04 / 1.0);
    // Type 12 section 3 is the j end: entry 2 and slot 2.
    Mat12 Kj{};
    dyn::FIBRE_SECTIONS_INIT_T12(control, 3, m12(Kj), 1.0, m, e, Vec1<const int32_t>(entries), s.F(), rec, s.S(),
                                 s.histories(), status);
    EXPECT_DOUBLE_EQ(at(Kj, 1, 1), 3000.0 * 0.04);
    Mat12 K11{};
    // Type 11 reaches the j end as section 2, where type 12 calls it section 3; both read entry 2,
    // hence the same 3000 * 0.04 = 120.
    dyn::FIBRE_SECTIONS_T11(control, 2, m12(K11), 1.0, m, e, Vec1<const int32_t>(entries), s.F(), rec, s.S(), 0);
    EXPECT_DOUBLE_EQ(at(K11, 1, 1), 3000.0 * 0.04);

    // Type 18: square section, equal bending sums: axis 2; the last 25
    // reals cleared.
    std::vector<double> r18(74, 1.0);
    Vec1<double> rec18(r18);
    section_fixture::set_slot_index(dyn::section_slot(rec18, 1), 1);
    int axis = 0;
    Mat12 K18{};
    dyn::FIBRE_SECTION_INIT_T18(control, axis, m12(K18), 1.0, m, e, Vec1<const int32_t>(entries), s.F(), rec18,
                                s.S(), s.histories(), status);
    EXPECT_EQ(axis, 2);
    // Index 49 is word 50, the first of the 25 cleared; index 48 is the last word that must stay.
    EXPECT_EQ(r18[49], 0.0);
    EXPECT_EQ(r18[48], 1.0);
    // Type 15: both sections' accumulators cleared, the i-end section over
    // the member length.
    std::vector<double> r15(16, 1.0);
    Vec1<double> rec15(r15);
    section_fixture::set_slot_index(dyn::section_slot(rec15, 1), 1);
    // Word 13 is the index word of the second section, whose fibres start at 9. It lies between
    // the two groups of accumulators, which is why the check below skips it.
    dyn::set_word_pair(rec15(13), 9, 0);
    Mat12 K15{};
    dyn::INIT_MEMBER_T15(control, 0, m12(K15), 3.0, m, e, Vec1<const int32_t>(entries), s.F(), rec15, s.S(),
                         s.histories(), status);
    EXPECT_EQ(status, 0);
    for (int w : {10, 11, 12, 14, 15, 16}) EXPECT_EQ(r15[w - 1], 0.0) << w;
    // EA / L with the member length 3, from the i end's 40: 13.33.
    EXPECT_DOUBLE_EQ(at(K15, 1, 1), 1000.0 * 0.04 / 3.0);
}

TEST(TangentSubelementsT18, DispatchesByKind)
{
    Sections s;
    s.rectangle(1, 1000.0, 400.0, 0.2, 0.2, 2, 2);
    std::vector<double> r18(74, 0.0);
    Vec1<double> rec(r18);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), 1);
    std::vector<int32_t> entry{1, 4};
    dyn::ControlRecord control;
    dyn::MemberData m = members_fixture::rigid_member(3.0);
    // Member reals 3 and 4 are the shear spring stiffnesses at the i and j ends, distinct so the
    // dispatch shows which was taken.
    m.member_real(3) = 55.0;
    m.member_real(4) = 66.0;
    dyn::ElementData e = members_fixture::example_section();
    int axis = 0, status = 0;
    Mat12 K{};
    // Must run before the chain below: the record is all zeros apart from the index, and the
    // section step needs the sums stored here.
    dyn::FIBRE_SECTION_INIT_T18(control, axis, m12(K), 1.0, m, e, Vec1<const int32_t>(entry), s.F(), rec, s.S(),
                                s.histories(), status);
    std::vector<double> lengths{0.0, 0.5, 1.0, 0.0};
    struct Case { int k; int32_t kind; int counter_after; double k11, k22; };
    // The counter goes up only when a section (kind 2) is met, and its value picks the shear
    // spring: 0 gives 55, 1 gives 66. For the section, EA / L = 40 / 0.5 = 80 and 12 EIz / L³ = 12
    // * 0.1 / 0.125 = 9.6. The last row, kind 7, gives a zero matrix and leaves the counter alone.
    const Case cases[] = {
        {1, 3, 0, 0.0, 55.0},                 // shear spring before the section: ks_i
        {2, 2, 1, 1000.0 * 0.04 / 0.5, 12 * (1000.0 * 0.04 * 0.05 * 0.05) / 0.125},  // the section over 0.5
        {3, 1, 1, 2.0e4 * 7.0 / 1.0, 12 * 2.0e4 * 17.0},
        {4, 3, 1, 0.0, 66.0},                 // after it: ks_j
        {4, 7, 1, 0.0, 0.0},
    };
    // Carried from case to case, so the rows depend on their order.
    int counter = 0;
    for (const Case& c : cases) {
        Mat12 T;
        // Filled with 9 beforehand, so the zero entries expected for the springs and for kind 7
        // must actually be written.
        T.fill(9.0);
        dyn::TANGENT_SUBELEMENTS_T18(c.k, counter, c.kind, m12(T), m, Vec1<const double>(lengths), 0, e,
                                     Vec1<const int32_t>(entry), s.F(), rec, s.S());
        EXPECT_EQ(counter, c.counter_after);
        EXPECT_DOUBLE_EQ(at(T, 1, 1), c.k11) << c.k;
        EXPECT_DOUBLE_EQ(at(T, 2, 2), c.k22) << c.k;
    }
}

}  // namespace
