// The solid passes over a small store: what each member, wall, floor and
// joint becomes, checked against hand-placed corners, and the rules that
// pick, skip and grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "modelwork/solid/member_solids.h"
#include "modelwork/solid/solid_passes.h"
#include "modelwork/solid/solid_settings.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/model_tables.h"

namespace {

using appkit::test::RecordingEmitter;
using dyn::disp::Point3;

constexpr float IDENTITY[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// A column: local x up (global z), local y along global y, local z along -x.
constexpr float UPRIGHT[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};

dyn::disp::RowMatrix identity_rows()
{
    dyn::disp::RowMatrix r{};
    for (int k = 0; k < 3; ++k) r[std::size_t(k)][std::size_t(k)] = 1.0f;
    return r;
}

// A store with room for everything the tests add.
struct Model {
    mw::ModelStore s;
    Model()
    {
        mw::init_growth_steps(s.counts);
        mw::alloc_model_arrays(s, 0);
    }
    int node(float x, float y, float z)
    {
        mw::NodeRecord& n = s.node_array[std::size_t(s.counts.n_node++)];
        n.x = x, n.y = y, n.z = z;
        return s.counts.n_node;
    }
    int section(int shape, std::initializer_list<std::pair<int, float>> words)
    {
        mw::FiberSectionRecord& r = s.fiber_section_array[std::size_t(s.counts.n_fiber_section++)];
        r.values[1] = float(shape);
        for (auto [w, v] : words) r.values[w] = v;
        return s.counts.n_fiber_section;
    }
    int element(int type, int ref0 = 0, int ref1 = 0, int ref2 = 0)
    {
        mw::ElementRecord& e = s.element_array[std::size_t(s.counts.n_element++)];
        e.m_type = type;
        e.refs[0] = ref0, e.refs[1] = ref1, e.refs[2] = ref2;
        return s.counts.n_element;
    }
    int member(int i, int j, int element, const float (&dir)[9], int code = 0)
    {
        mw::MemberRecord& m = s.member_array[std::size_t(s.counts.n_member++)];
        m.i_node = i, m.j_node = j, m.element = element, m.code = code, m.state = 1;
        std::copy(dir, dir + 9, m.direction);
        const mw::NodeRecord &a = s.node(i), &b = s.node(j);
        m.clear_length[0] = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
        return s.counts.n_member;
    }
};

mw::SolidFrame frame(const mw::ModelStore& s, int draw_type = 2)
{
    mw::SolidFrame f(s);
    f.scale = 1.0f;
    f.section_scale = 1.0f;
    f.rotation = identity_rows();
    f.member_draw_type = draw_type;
    return f;
}

struct Box {
    Point3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Box bounds(const std::vector<appkit::test::Face>& faces)
{
    Box b;
    for (const auto& f : faces)
        for (const Point3& p : f.v)
            for (int k = 0; k < 3; ++k) {
                b.lo[std::size_t(k)] = std::min(b.lo[std::size_t(k)], p[std::size_t(k)]);
                b.hi[std::size_t(k)] = std::max(b.hi[std::size_t(k)], p[std::size_t(k)]);
            }
    return b;
}

void expect_box(const Box& b, const Point3& lo, const Point3& hi, const char* what)
{
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.lo[std::size_t(k)], lo[std::size_t(k)], 1e-3f) << what << " axis " << k;
        EXPECT_NEAR(b.hi[std::size_t(k)], hi[std::size_t(k)], 1e-3f) << what << " axis " << k;
    }
}

void expect_unit_normals(const std::vector<appkit::test::Face>& faces)
{
    for (const auto& f : faces)
        EXPECT_NEAR(std::hypot(f.normal[0], f.normal[1], f.normal[2]), 1.0f, 1e-5f);
}

// Each member of a portal drawn alone: its material, face count and the box
// its faces fill, from the section's hand sizes.
TEST(SolidMemberPass, PortalMembersBySectionShape)
{
    struct Case {
        const char* what;
        int shape;
        std::initializer_list<std::pair<int, float>> words;
        bool column;
        int draw_type;
        int material, faces;
        Point3 lo, hi;
    };
    const Case cases[] = {
        // Pipe beam of diameter 20 ending at its nodes.
        {"pipe", 1, {{3, 20.0f}}, false, 2, 1, 36, {0, -10, 290}, {400, 10, 310}},
        // Rectangular column 30 x 50, running 25 past both nodes (normal).
        {"box", 4, {{6, 30.0f}, {7, 50.0f}}, true, 0, 4, 6, {-25, -15, -25}, {25, 15, 325}},
        // H column 20 wide, 40 deep, stopping 20 short of both nodes.
        {"H", 3, {{5, 20.0f}, {6, 40.0f}, {7, 2.0f}, {8, 3.0f}}, true, 1, 3, 18, {-20, -10, 20}, {20, 10, 280}},
        // Square pipe 10 x 20 drawn with all six faces.
        {"square pipe", 2, {{5, 10.0f}, {6, 20.0f}}, false, 2, 2, 6, {0, -5, 290}, {400, 5, 310}},
        // Solid circle of radius 30 (a section record holds a radius).
        {"solid circle", 5, {{6, 30.0f}}, false, 2, 5, 36, {0, -30, 270}, {400, 30, 330}},
    };
    for (const Case& c : cases) {
        Model m;
        const int n1 = m.node(0, 0, 0), n2 = m.node(0, 0, 300), n3 = m.node(400, 0, 300);
        const int el = m.element(13, m.section(c.shape, c.words));
        if (c.column) m.member(n1, n2, el, UPRIGHT);
        else m.member(n2, n3, el, IDENTITY);
        RecordingEmitter e;
        mw::DrawMemberSolids(e, frame(m.s, c.draw_type));
        ASSERT_EQ(int(e.faces.size()), c.faces) << c.what;
        for (const auto& f : e.faces) EXPECT_EQ(f.material, c.material) << c.what;
        expect_box(bounds(e.faces), c.lo, c.hi, c.what);
        expect_unit_normals(e.faces);
    }
}

TEST(SolidMemberPass, PipeFacesStandOnTheCircleWithOutwardNormals)
{
    Model m;
    const int el = m.element(13, m.section(1, {{3, 20.0f}}));
    m.member(m.node(0, 0, 0), m.node(100, 0, 0), el, IDENTITY);
    RecordingEmitter e;
    mw::DrawMemberSolids(e, frame(m.s));
    ASSERT_EQ(e.faces.size(), 36u);
    for (const auto& f : e.faces) {
        ASSERT_EQ(f.v.size(), 4u);
        Point3 mid{};
        for (const Point3& p : f.v) {
            EXPECT_NEAR(std::hypot(p[1], p[2]), 10.0f, 1e-4f);
            for (int k = 0; k < 3; ++k) mid[std::size_t(k)] += 0.25f * p[std::size_t(k)];
        }
        EXPECT_NEAR(f.normal[0], 0.0f, 1e-6f);
        // Every side faces away from the axis, or every side towards it:
        // one orientation for the whole pipe.
        EXPECT_GT(std::abs(f.normal[1] * mid[1] + f.normal[2] * mid[2]), 9.0f);
    }
    const float first = e.faces[0].normal[1] * e.faces[0].v[0][1] + e.faces[0].normal[2] * e.faces[0].v[0][2];
    for (const auto& f : e.faces)
        EXPECT_EQ(f.normal[1] * f.v[0][1] + f.normal[2] * f.v[0][2] > 0, first > 0);
}

TEST(SolidMemberPass, SceneTransformScalesAboutTheCentreAndTurns)
{
    Model m;
    const int el = m.element(13, m.section(4, {{6, 10.0f}, {7, 10.0f}}));
    m.member(m.node(100, 0, 0), m.node(200, 0, 0), el, IDENTITY);
    mw::SolidFrame f = frame(m.s);
    f.centre = {100, 0, 0};
    f.scale = 0.01f;
    // Rotation by 90 degrees about z: scene = R^T q, rows of R are (0, 1, 0),
    // (-1, 0, 0), (0, 0, 1), so model x goes to scene y.
    f.rotation = {};
    f.rotation[0] = {0, 1, 0, 0};
    f.rotation[1] = {-1, 0, 0, 0};
    f.rotation[2] = {0, 0, 1, 0};
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    expect_box(bounds(e.faces), {-0.05f, 0.0f, -0.05f}, {0.05f, 1.0f, 0.05f}, "turned");
}

TEST(SolidMemberPass, DrawingShapeRowsForMembersWithoutSection)
{
    Model m;
    const int a = m.node(0, 0, 0), b = m.node(100, 0, 0);
    // Element type 5 has no section: row 5, a pipe of diameter 20.
    m.member(a, b, m.element(5), IDENTITY);
    // An actuator of device kind 2 (semi-active isolator): row 9, a square
    // pipe 10 x 20.
    const int act = m.member(a, b, 0, IDENTITY);
    m.s.member(act).group = 99;
    m.s.member(act).stress_output = 2;
    // Element type 3 with its row set to "その他": a line.
    m.member(a, b, m.element(3), IDENTITY);
    // Element type 4 with a solid circle row of diameter 30: radius 15.
    m.member(a, b, m.element(4), IDENTITY);
    mw::SolidDrawSettings settings = mw::default_solid_draw_settings();
    settings.colours.section_draw_settings[2][0] = 6.0f;
    settings.colours.section_draw_settings[3][0] = 4.0f;
    settings.colours.section_draw_settings[3][6] = 30.0f;
    mw::SolidFrame f = frame(m.s);
    f.shapes = &settings.colours.section_draw_settings;

    EXPECT_EQ(mw::member_shape(m.s, 1, *f.shapes).row, 5);
    EXPECT_EQ(mw::member_shape(m.s, 2, *f.shapes).row, 9);
    EXPECT_EQ(mw::member_shape(m.s, 3, *f.shapes).g, 7);
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    ASSERT_EQ(e.faces.size(), 36u + 6u + 36u);
    EXPECT_EQ(e.faces[0].material, 1);
    EXPECT_EQ(e.faces[36].material, 2);
    EXPECT_EQ(e.faces[42].material, 5);
    const std::vector<appkit::test::Face> circle(e.faces.begin() + 42, e.faces.end());
    expect_box(bounds(circle), {0, -15, -15}, {100, 15, 15}, "circle row");
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_EQ(e.lines[0].material, 0);
    EXPECT_NEAR(e.lines[0].v[1][0], 100.0f, 1e-4f);
}

TEST(SolidMemberPass, CodeOneHundredNamesNoSpecialSection)
{
    Model m;
    const int a = m.node(0, 0, 0), b = m.node(100, 0, 0);
    m.member(a, b, m.element(13, m.section(100, {})), IDENTITY);
    m.member(a, b, m.element(13, m.section(103, {})), IDENTITY);
    const auto& shapes = mw::default_solid_draw_settings().colours.section_draw_settings;
    const mw::MemberShape none = mw::member_shape(m.s, 1, shapes);
    EXPECT_EQ(none.e, 0);
    EXPECT_EQ(none.special, 0);
    const mw::MemberShape third = mw::member_shape(m.s, 2, shapes);
    EXPECT_EQ(third.e, 100);
    EXPECT_EQ(third.special, 3);
    RecordingEmitter e;
    mw::DrawMemberSolids(e, frame(m.s));
    ASSERT_EQ(e.lines.size(), 2u);
    EXPECT_EQ(e.lines[0].material, 0);     // no section: the "その他" line
    EXPECT_EQ(e.lines[1].material, 100);
}

// A special section of one piece: a rectangle 20 wide and 40 deep built
// from two dimensions, corner c at (-gy + sum of its y terms, -gz + sum of
// its z terms).
TEST(SolidMemberPass, SpecialSectionFromItsPieceTable)
{
    Model m;
    const int sec = m.section(102, {{5, 20.0f}, {6, 40.0f}, {16, 10.0f}, {17, 20.0f}});
    m.s.arb_section_array.resize(2);
    m.s.arb_section_params.resize(1);
    m.s.arb_section_array[1].words[0] = 1;
    m.s.arb_section_array[1].words[1] = 2;   // dimensions
    m.s.arb_section_array[1].words[3] = 1;   // pieces
    m.s.arb_section_array[1].words[4] = 0;   // pieces before its own
    m.s.counts.n_arb_section = 2;
    mw::ArbSectionParamRecord& piece = m.s.arb_section_params[0];
    // y terms: corners 0 and 1 + W1; z terms: corners 0 and 3 + W2.
    const int count_y[4] = {1, 1, 0, 0}, count_z[4] = {1, 0, 0, 1};
    for (int c = 0; c < 4; ++c) piece.words[c] = count_y[c], piece.words[28 + c] = count_z[c];
    piece.set_real(4 + 0, 1.0f), piece.words[16 + 0] = 1;
    piece.set_real(4 + 3, 1.0f), piece.words[16 + 3] = 1;
    piece.set_real(32 + 0, 1.0f), piece.words[44 + 0] = 2;
    piece.set_real(32 + 9, 1.0f), piece.words[44 + 9] = 2;
    m.s.counts.n_arb_param = 1;
    const int a = m.node(0, 0, 0), b = m.node(100, 0, 0);
    m.member(a, b, m.element(13, sec), IDENTITY);
    RecordingEmitter e;
    mw::DrawMemberSolids(e, frame(m.s));
    ASSERT_EQ(e.faces.size(), 6u);
    for (const auto& f : e.faces) EXPECT_EQ(f.material, 100);
    expect_box(bounds(e.faces), {0, -10, -20}, {100, 10, 20}, "special");
    // The normal draw type runs W1 = 20 past both ends.
    RecordingEmitter normal;
    mw::DrawMemberSolids(normal, frame(m.s, 0));
    expect_box(bounds(normal.faces), {-20, -10, -20}, {120, 10, 20}, "special, normal");

    // An inactive special section, or pieces beyond the table (however
    // many it claims), draw a line.
    m.s.arb_section_array[1].words[3] = 2000000000;
    RecordingEmitter beyond;
    mw::DrawMemberSolids(beyond, frame(m.s));
    EXPECT_TRUE(beyond.faces.empty());
    EXPECT_EQ(beyond.lines.size(), 1u);
    m.s.arb_section_array[1].words[3] = 1;
    m.s.arb_section_array[1].words[0] = 0;
    RecordingEmitter inactive;
    mw::DrawMemberSolids(inactive, frame(m.s));
    EXPECT_EQ(inactive.lines.size(), 1u);
}

TEST(SolidMemberPass, ArbitraryModelTakesItsFirstPlainSection)
{
    Model m;
    const int plain = m.section(4, {{6, 10.0f}, {7, 10.0f}});
    const int special = m.section(102, {});
    m.s.element_ref_array[0] = 0;
    m.s.element_ref_array[1] = special;
    m.s.element_ref_array[2] = plain;
    m.s.element_ref_array[3] = special;
    m.s.element_ref_array[4] = 99;            // outside the sections: never followed
    m.s.counts.n_element_ref = 5;
    const auto& shapes = mw::default_solid_draw_settings().colours.section_draw_settings;
    const int a = m.node(0, 0, 0), b = m.node(100, 0, 0);
    m.member(a, b, m.element(55, 1, 4), IDENTITY);
    m.member(a, b, m.element(56, 1, 2), IDENTITY);
    m.member(a, b, m.element(57, 5, 1), IDENTITY);
    m.member(a, b, m.element(58, 4, 90), IDENTITY);   // count beyond the list
    EXPECT_EQ(mw::member_shape(m.s, 1, shapes).section, plain);
    EXPECT_EQ(mw::member_shape(m.s, 2, shapes).e, 100);
    EXPECT_EQ(mw::member_shape(m.s, 3, shapes).section, 0);
    // The walk ends at the end of the list; its last reference lies
    // outside the sections and is not followed.
    EXPECT_EQ(mw::member_shape(m.s, 4, shapes).section, 0);
    EXPECT_EQ(mw::member_shape(m.s, 4, shapes).e, 0);
}

TEST(SolidMemberPass, SkipRules)
{
    Model m;
    const int a = m.node(0, 0, 0), b = m.node(100, 0, 0);
    const int el = m.element(13, m.section(4, {{6, 10.0f}, {7, 10.0f}}));
    m.member(a, b, el, IDENTITY);                          // 1 drawn
    m.s.member(m.member(a, b, el, IDENTITY)).state = -1;   // 2 deleted
    m.member(a, b, el, IDENTITY, -51010101);               // 3 floor replacement element
    m.member(a, b, el, IDENTITY, -41010101);               // 4 a wall: the wall pass's
    m.member(a, 57, el, IDENTITY);                         // 5 end node outside the store
    std::vector<int> asked;
    mw::SolidFrame f = frame(m.s);
    f.shows = [&asked](int k) {
        asked.push_back(k);
        return true;
    };
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    EXPECT_EQ(e.faces.size(), 6u);
    EXPECT_EQ(asked, (std::vector<int>{1, 5}));

    // Linked display draws only the members marked 2 or 3.
    f.linked_display = true;
    RecordingEmitter linked;
    mw::DrawMemberSolids(linked, f);
    EXPECT_TRUE(linked.faces.empty());
    m.s.member(1).state = 2;
    mw::DrawMemberSolids(linked, f);
    EXPECT_EQ(linked.faces.size(), 6u);
}

TEST(SolidMemberPass, SeeThroughFibreBarsStandAtThreePositions)
{
    Model m;
    // Three sections, each a rectangle with one bar of area pi (radius 1)
    // at (y, z) = (2, 3): parts base + 1 .. base + 2, the last one the bar.
    for (int k = 0; k < 3; ++k) {
        const int sec = m.section(4, {{0, 2.0f}, {5, 1.0f}, {6, 10.0f}, {7, 10.0f}, {19, float(2 * k)}});
        (void)sec;
        mw::FiberPartRecord& bar = m.s.fiber_part_array[std::size_t(2 * k + 1)];
        bar.values[1] = 3.1415925f, bar.values[2] = 2.0f, bar.values[3] = 3.0f;
    }
    m.s.counts.n_fiber_part = 6;
    const int el = m.element(12, 1, 2, 3);
    m.member(m.node(0, 0, 0), m.node(100, 0, 0), el, IDENTITY);
    mw::SolidFrame f = frame(m.s);
    f.transparent = true;
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    ASSERT_EQ(e.faces.size(), 3u * 8u + 6u);
    // Pieces of 0.1 L: from the face at i inwards, from j inwards, centred
    // at mid-length.
    const Box expect[3] = {{{0, 1, 2}, {10, 3, 4}}, {{90, 1, 2}, {100, 3, 4}}, {{45, 1, 2}, {55, 3, 4}}};
    for (int k = 0; k < 3; ++k) {
        const std::vector<appkit::test::Face> piece(e.faces.begin() + 8 * k, e.faces.begin() + 8 * k + 8);
        for (const auto& p : piece) EXPECT_EQ(p.material, 12);
        expect_box(bounds(piece), expect[k].lo, expect[k].hi, "bar");
    }
    EXPECT_EQ(e.faces.back().material, 4);
}

TEST(SolidMemberPass, SeeThroughHingePlatesAtBothRigidZoneFaces)
{
    Model m;
    const int el = m.element(31, 0, m.section(1, {{3, 20.0f}}));
    const int mem = m.member(m.node(0, 0, 0), m.node(200, 0, 0), el, IDENTITY);
    m.s.member(mem).rigid_zone[0] = 20.0f;
    m.s.member(mem).rigid_zone[1] = 40.0f;
    mw::SolidFrame f = frame(m.s);
    f.transparent = true;
    f.section_scale = 2.0f;
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    // Three plates of four sides at two positions, then the pipe.
    ASSERT_EQ(e.faces.size(), 24u + 36u);
    const std::vector<appkit::test::Face> at_i(e.faces.begin(), e.faces.begin() + 12);
    // The y-z plate spans x = 20 -+ 20, the flat ones 4 c = 8 about t1.
    expect_box(bounds(at_i), {0, -10, -10}, {40, 8, 8}, "hinge at i");
    const std::vector<appkit::test::Face> at_j(e.faces.begin() + 12, e.faces.begin() + 24);
    expect_box(bounds(at_j), {140, -10, -10}, {180, 8, 8}, "hinge at j");
}

// An arbitrary model of a spring of length 0 and two fibre elements of
// half the length each, on a member without rigid zones: the spring's
// plates 0.05 g into the member, bars at fractions 0 and 0.5.
TEST(SolidMemberPass, SeeThroughArbitraryModelBarsAndSpringPlates)
{
    Model m;
    const int fibre = m.section(4, {{0, 1.0f}, {5, 1.0f}, {6, 10.0f}, {7, 10.0f}, {19, 0.0f}});
    const int spring = m.section(0, {{0, 2.0f}});
    mw::FiberPartRecord& bar = m.s.fiber_part_array[0];
    bar.values[1] = 3.1415925f, bar.values[2] = 2.0f, bar.values[3] = 3.0f;
    m.s.counts.n_fiber_part = 1;
    const int refs[3] = {spring, fibre, fibre};
    for (int k = 0; k < 3; ++k) m.s.element_ref_array[std::size_t(k)] = refs[k];
    m.s.counts.n_element_ref = 3;
    mw::AnyModelTable models;
    mw::AnyModelSlot& model = models.models[55 - 51];
    model.number = 55, model.n = 3;
    model.kind[0] = 4, model.kind[1] = 2, model.kind[2] = 2;
    model.length[0] = 0.0f, model.length[1] = 0.5f, model.length[2] = 0.5f;
    m.member(m.node(0, 0, 0), m.node(100, 0, 0), m.element(55, 1, 3), IDENTITY);
    mw::SolidFrame f = frame(m.s);
    f.transparent = true;
    f.arb_models = &models;
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    ASSERT_EQ(e.faces.size(), 16u + 8u + 6u);
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(e.faces[k].material, 12);
    auto part = [&e](std::size_t from, std::size_t n) {
        return bounds(std::vector<appkit::test::Face>(e.faces.begin() + long(from), e.faces.begin() + long(from + n)));
    };
    // Bars: the first piece runs 0.1 L in from its place, the last back.
    expect_box(part(0, 8), {0, 1, 2}, {10, 3, 4}, "first bar piece");
    expect_box(part(8, 8), {40, 1, 2}, {50, 3, 4}, "last bar piece");
    // Springs 1 and 2 of a kind-4 element: directions 1 (a prism along x
    // from -30 to 30 about x = 5) and 5 (across y, from -15 to 15).
    expect_box(part(16, 4), {-25, -2, -2}, {35, 2, 2}, "spring 1");
    expect_box(part(20, 4), {1, -15, -4}, {9, 15, 4}, "spring 2");
    EXPECT_EQ(e.faces.back().material, 4);

    // Without the model table no inner parts.
    f.arb_models = nullptr;
    RecordingEmitter none;
    mw::DrawMemberSolids(none, f);
    EXPECT_EQ(none.faces.size(), 6u);
}

// A spring of length 0 at the end of the model stands at the j end: only a
// spring at the i end (t = 0) moves 0.05 g into the member.
TEST(SolidMemberPass, ASpringAtTheJEndStaysThere)
{
    Model m;
    const int fibre = m.section(4, {{0, 1.0f}, {5, 1.0f}, {6, 10.0f}, {7, 10.0f}, {19, 0.0f}});
    const int spring = m.section(0, {{0, 1.0f}});
    mw::FiberPartRecord& bar = m.s.fiber_part_array[0];
    bar.values[1] = 3.1415925f, bar.values[2] = 2.0f, bar.values[3] = 3.0f;
    m.s.counts.n_fiber_part = 1;
    const int refs[3] = {fibre, fibre, spring};
    for (int k = 0; k < 3; ++k) m.s.element_ref_array[std::size_t(k)] = refs[k];
    m.s.counts.n_element_ref = 3;
    mw::AnyModelTable models;
    mw::AnyModelSlot& model = models.models[55 - 51];
    model.number = 55, model.n = 3;
    model.kind[0] = 2, model.kind[1] = 2, model.kind[2] = 4;
    model.length[0] = 0.5f, model.length[1] = 0.5f, model.length[2] = 0.0f;
    m.member(m.node(0, 0, 0), m.node(100, 0, 0), m.element(55, 1, 3), IDENTITY);
    mw::SolidFrame f = frame(m.s);
    f.transparent = true;
    f.arb_models = &models;
    RecordingEmitter e;
    mw::DrawMemberSolids(e, f);
    ASSERT_EQ(e.faces.size(), 16u + 4u + 6u);
    const auto part = bounds(std::vector<appkit::test::Face>(e.faces.begin() + 16, e.faces.begin() + 20));
    // Direction 1: a prism along x from -30 to 30 about the j end.
    expect_box(part, {70, -2, -2}, {130, 2, 2}, "spring at the j end");
}

TEST(SolidWallPass, WallSlabAndOpening)
{
    Model m;
    const int a = m.node(0, 0, 0), b = m.node(400, 0, 0), c = m.node(0, 0, 300), d = m.node(400, 0, 300);
    const int wall = m.member(a, b, 0, IDENTITY, -41010101);
    m.s.member(wall).wall_corner[0] = a, m.s.member(wall).wall_corner[1] = b;
    m.s.member(wall).wall_corner[2] = c, m.s.member(wall).wall_corner[3] = d;
    // One opening of 100 x 100 offset from the reference node a.
    mw::MemberModelRecord& mm = m.s.member_model_array[0];
    mm.words[1] = 1;
    mm.words[2] = a;
    const float corners[4][3] = {{100, 0, 100}, {200, 0, 100}, {100, 0, 200}, {200, 0, 200}};
    for (int j = 0; j < 4; ++j)
        for (int x = 0; x < 3; ++x) mm.words[25 + 3 * j + x] = std::bit_cast<std::int32_t>(corners[j][x]);
    m.s.counts.n_member_model = 1;
    m.s.member(wall).member_model = 1;
    RecordingEmitter e;
    mw::DrawWalls(e, frame(m.s));
    ASSERT_EQ(e.faces.size(), 4u);
    EXPECT_EQ(e.faces[0].material, 16);
    EXPECT_EQ(e.faces[1].material, 16);
    expect_box(bounds({e.faces[0]}), {100, 0, 100}, {200, 0, 200}, "opening");
    // The wall: corners A and B moved by +M (0, 10 v, 10 u), C and D by
    // minus that, as the display pairs a panel's corners; with u = 1, v = 0
    // and the identity that is 10 along global z.
    EXPECT_EQ(e.faces[2].material, 11);
    const std::vector<appkit::test::Face> slab(e.faces.begin() + 2, e.faces.end());
    expect_box(bounds(slab), {0, 0, 10}, {400, 0, 290}, "wall");
    EXPECT_NEAR(e.faces[2].v[0][2], 10.0f, 1e-4f);
    EXPECT_NEAR(e.faces[2].v[2][2], 290.0f, 1e-4f);
    // Members pass by walls.
    RecordingEmitter members;
    mw::DrawMemberSolids(members, frame(m.s));
    EXPECT_TRUE(members.faces.empty() && members.lines.empty());
}

TEST(SolidFloorPass, SlabFacesAroundTheOffsetAndGrowsForManyCorners)
{
    Model m;
    // A floor of 100 corners on a circle (more points than a fixed
    // 2000-byte buffer holds) and a square one, thickness 20, offset 10.
    const int ring = 100;
    for (int k = 0; k < ring; ++k) {
        const double a = 2.0 * 3.14159265358979 * k / ring;
        m.s.floor_node_list[std::size_t(k)] = m.node(float(100 * std::cos(a)), float(100 * std::sin(a)), 300);
    }
    const int sq[4] = {m.node(0, 0, 0), m.node(10, 0, 0), m.node(10, 10, 0), m.node(0, 10, 0)};
    for (int k = 0; k < 4; ++k) m.s.floor_node_list[std::size_t(ring + k)] = sq[k];
    m.s.counts.n_floor_node = ring + 4;
    m.s.floor_array[0] = {0, ring, 1, 0, 20.0f, 10.0f};
    m.s.floor_array[1] = {ring, 4, 1, 0, 20.0f, 10.0f};
    m.s.floor_array[2] = {ring, 4, -1, 0, 20.0f, 10.0f};   // deleted
    m.s.floor_array[3] = {ring, 2000000000, 1, 0, 20.0f, 10.0f};   // beyond the list
    m.s.counts.n_floor = 4;
    RecordingEmitter e;
    mw::DrawFloors(e, frame(m.s));
    ASSERT_EQ(e.faces.size(), 4u);
    EXPECT_EQ(e.faces[0].v.size(), std::size_t(ring));
    for (const auto& f : e.faces) EXPECT_EQ(f.material, 10);
    EXPECT_NEAR(e.faces[0].v[0][2], 300.0f, 1e-4f);
    EXPECT_NEAR(e.faces[1].v[0][2], 320.0f, 1e-4f);
    expect_box(bounds({e.faces[2], e.faces[3]}), {0, 0, 0}, {10, 10, 20}, "square floor");
}

TEST(SolidJointPass, SpheresOfTheJointRowRadius)
{
    Model m;
    m.node(0, 0, 0);
    m.s.node(m.node(100, 0, 0)).joint_display = 1;
    m.s.node(m.node(200, 0, 0)).joint_display = 2;   // material only
    mw::SolidDrawSettings settings = mw::default_solid_draw_settings();
    mw::SolidFrame f = frame(m.s);
    f.shapes = &settings.colours.section_draw_settings;
    f.scale = 0.5f;
    f.section_scale = 2.0f;
    RecordingEmitter e;
    mw::DrawJoints(e, f);
    ASSERT_EQ(e.spheres.size(), 1u);
    EXPECT_EQ(e.spheres[0].material, 7);
    EXPECT_NEAR(e.spheres[0].v[0][0], 50.0f, 1e-5f);
    EXPECT_NEAR(e.spheres[0].normal[0], 30.0f * 0.5f * 2.0f, 1e-5f);
    // A radius of 0 in the joint row draws 20.
    settings.colours.section_draw_settings[10][1] = 0.0f;
    RecordingEmitter zero;
    mw::DrawJoints(zero, f);
    ASSERT_EQ(zero.spheres.size(), 1u);
    EXPECT_NEAR(zero.spheres[0].normal[0], 20.0f, 1e-5f);
}

TEST(SolidScene, FrameOrderBlendsWallsAfterOpaqueMembers)
{
    Model m;
    const int a = m.node(0, 0, 0), b = m.node(400, 0, 0), c = m.node(0, 0, 300), d = m.node(400, 0, 300);
    m.member(a, b, m.element(13, m.section(4, {{6, 10.0f}, {7, 10.0f}})), IDENTITY);
    const int wall = m.member(a, b, 0, IDENTITY, -41010101);
    std::copy_n(std::begin({a, b, c, d}), 4, m.s.member(wall).wall_corner);
    m.s.node(a).joint_display = 1;
    struct Log : RecordingEmitter {
        std::vector<std::string> steps;
    } e;
    mw::SolidFrameSteps steps{[&e] { e.steps.push_back("blend@" + std::to_string(e.faces.size() + e.spheres.size())); },
                              [&e] { e.steps.push_back("end@" + std::to_string(e.faces.size() + e.spheres.size())); }};
    mw::SolidFrame f = frame(m.s);
    mw::render_solid_scene(e, f, steps);
    EXPECT_EQ(e.steps, (std::vector<std::string>{"blend@6", "end@8"}));
    EXPECT_TRUE(e.spheres.empty());

    f.transparent = true;
    f.joint_drawing = 1;
    Log see;
    mw::SolidFrameSteps steps2{[&see] { see.steps.push_back("blend@" + std::to_string(see.faces.size() + see.spheres.size())); },
                               [&see] { see.steps.push_back("end@" + std::to_string(see.faces.size() + see.spheres.size())); }};
    mw::render_solid_scene(see, f, steps2);
    EXPECT_EQ(see.steps, (std::vector<std::string>{"blend@0", "blend@7", "end@9"}));
}

TEST(SolidSettings, StartValuesByMaterialCode)
{
    const mw::SolidDrawSettings s = mw::default_solid_draw_settings();
    EXPECT_EQ(s.colours.background_colour, (dyn::disp::Rgba{0.52f, 0.62f, 0.62f, 1.0f}));
    EXPECT_EQ(s.colours.solid_light.position, (dyn::disp::Rgba{1, 1, 1, 1}));
    EXPECT_EQ(s.colours.solid_light.diffuse, (dyn::disp::Rgba{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(s.section_draw_scale, 1.0f);
    struct Row { int code; float shininess; dyn::disp::Rgba ad; };
    const Row rows[] = {
        {1, 100, {0.56f, 0, 0.18f, 0.2f}}, {3, 70, {0.73f, 0.1f, 0, 0.2f}}, {7, 70, {0, 0, 0.1f, 1}},
        {8, 70, {0.47f, 0.2f, 0.2f, 1}},   {5, 70, {0, 0.42f, 0.74f, 0.2f}}, {100, 70, {0, 0.3f, 0.4f, 0.2f}},
        {9, 70, {0, 0, 0.2f, 0.078f}},     {10, 70, {0, 0.25f, 0.545f, 0.078f}},
        {16, 70, {0, 0.25f, 0.545f, 0.278f}}, {11, 70, {1, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        const dyn::disp::GlMaterial& m = s.colours.material(mw::material_index_of_code(r.code));
        EXPECT_EQ(m.shininess, r.shininess) << r.code;
        EXPECT_EQ(m.ambient_diffuse, r.ad) << r.code;
    }
    const auto& t = s.colours.section_draw_settings;
    EXPECT_EQ(t[6][3], 20.0f);
    EXPECT_EQ(t[7][0], 1.0f);
    EXPECT_EQ(t[9][6], 20.0f);
    EXPECT_EQ(t[10][0], 7.0f);
    EXPECT_EQ(t[10][1], 30.0f);
}

TEST(MemberSolidGeometry, CircleRowHoldsADiameterSectionARadius)
{
    std::vector<float> p(3 * 72);   // room for both ends
    int n = 0;
    std::array<float, 12> row{};
    row[6] = 30.0f;   // value 7
    mw::OUTLINE_CYLINDER_DIA(n, p, 1.0f, row, 0);
    ASSERT_EQ(n, 36);
    for (int k = 0; k < 36; ++k) EXPECT_NEAR(std::hypot(p[3 * k + 1], p[3 * k + 2]), 15.0f, 1e-4f);
    EXPECT_NEAR(p[0], -15.0f, 1e-6f);
    // Point 9 lies at 90 degrees: (y, z) = (r, 0).
    EXPECT_NEAR(p[3 * 9 + 1], 15.0f, 1e-4f);
    EXPECT_NEAR(p[3 * 9 + 2], 0.0f, 1e-4f);
    mw::OUTLINE_CYLINDER_DIA(n, p, 1.0f, row, 2);
    EXPECT_EQ(p[0], 0.0f);
}

TEST(MemberSolidGeometry, PiecePositionsFollowTheRigidZones)
{
    mw::MemberRecord r;
    EXPECT_EQ(mw::inner_part_positions(r), (std::array<float, 3>{0.0f, 1.0f, 0.5f}));
    r.clear_length[0] = 200.0f;
    r.rigid_zone[0] = 20.0f;
    r.rigid_zone[1] = 40.0f;
    const auto t = mw::inner_part_positions(r);
    EXPECT_FLOAT_EQ(t[0], 0.1f);
    EXPECT_FLOAT_EQ(t[1], 0.8f);
    EXPECT_FLOAT_EQ(t[2], 0.45f);
}

TEST(MemberSolidGeometry, BarOfAreaZeroIsAPointAndMissingPartsArePassedOver)
{
    Model m;
    m.section(4, {{0, 3.0f}, {5, 3.0f}, {19, 0.0f}});
    m.s.fiber_part_array[0].values[2] = 5.0f;   // area 0 at y = 5
    m.s.counts.n_fiber_part = 1;                 // parts 2 and 3 lie outside
    const int el = m.element(11, 1, 1);
    std::vector<float> p;
    int total = 0;
    std::array<int, 3> bars{};
    mw::FIBER_BAR_OUTLINES(total, p, 1.0f, 2, bars, m.s.element(el), m.s);
    EXPECT_EQ(total, 16);
    EXPECT_EQ(bars, (std::array<int, 3>{1, 1, 0}));
    ASSERT_EQ(p.size(), 48u);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(p[3 * std::size_t(k) + 1], 5.0f);

    // Damaged counts far beyond any int: only the parts in the array.
    m.s.fiber_section_array[0].values[0] = 1e30f;
    m.s.fiber_section_array[0].values[5] = 3e30f;
    m.s.fiber_section_array[0].values[19] = -1e30f;
    mw::FIBER_BAR_OUTLINES(total, p, 1.0f, 2, bars, m.s.element(el), m.s);
    EXPECT_EQ(total, 0);
    // A base that is no number reads 0: the one part in the array.
    m.s.fiber_section_array[0].values[19] = std::nanf("");
    mw::FIBER_BAR_OUTLINES(total, p, 1.0f, 2, bars, m.s.element(el), m.s);
    EXPECT_EQ(total, 16);
}

}  // namespace
