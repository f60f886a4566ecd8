// Statsolve's solid scene through the kit's recording emitter: a member's
// solid beyond its fibre section, the displaced geometry after the first
// load step, the joints, and the hinge marks with their colours and their
// place on the displaced member.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "appkit/tests/logic/recording_emitter.h"
#include "statsolve/app/logic/solid_scene.h"

namespace {

using namespace statsolve::app;
using appkit::test::Face;
using dyn::disp::Point3;

// The kit's small models as Statsolve's model type.
dyn::disp::StaticDisplayModel as_static(dyn::disp::DisplayModel m)
{
    dyn::disp::StaticDisplayModel s;
    static_cast<dyn::disp::DisplayModel&>(s) = std::move(m);
    return s;
}

struct Scene {
    explicit Scene(dyn::disp::DisplayModel m) : model(as_static(std::move(m))) {}
    dyn::disp::StaticDisplayModel model;
    appkit::SolidSettings settings = appkit::default_solid_settings();
    dyn::disp::ViewParameters view = appkit::opening_view({2000, 2000, 1000}, {0, 0, 150}, 1.0f);
    appkit::DisplaySnapshot step;
    bool statsolve_rules = true;
    appkit::test::RecordingEmitter draw() const
    {
        appkit::SolidScene s = solid_scene(model, settings, view, {0, 0, 150}, appkit::solid_fit_scale(model, view),
                                           step, 10.0f);
        if (!statsolve_rules) s.rules = {};
        appkit::test::RecordingEmitter r;
        appkit::DrawSolidOpaque(r, s);
        appkit::DrawSolidTranslucent(r, s);
        return r;
    }
    // After the first load step, node 2 moved 5 along x (50 drawn).
    void displaced()
    {
        step.drawn_step = 1;
        step.node_on = true;
        step.node = {0, 0, 0, 5, 0, 0};
        step.node.resize(3 * std::size_t(model.node_count), 0.0f);
        step.state.assign(5 * std::size_t(model.member_count), 0);
    }
};

// Member 1 of element 1 of member model `model_type` without a fibre shape
// (code 0), its element's member section of shape `own_shape`.
dyn::disp::DisplayModel element_member(int model_type, int own_shape)
{
    dyn::disp::DisplayModel m = appkit::test::column(0, model_type);
    m.member_sections.resize(1);
    m.member_sections[0].shape = own_shape;
    m.member_sections[0].dims = {0, 0, 20, 40, 2, 3, 0, 0};   // words 11..14: B, D, web, flange
    return m;
}

// A fibre section of shape code `fibre` over its element's own member
// section of shape `own`.
dyn::disp::DisplayModel fibre_over_own(int fibre, int own)
{
    dyn::disp::DisplayModel m = appkit::test::column(fibre, 11);
    m.member_sections.resize(1);
    m.member_sections[0].shape = own;
    return m;
}

Point3 minus(const Point3& a, const Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Where q lies along the segment p1-p2, as a fraction of its length, and
// how far it is from the segment's line.
float along(const Point3& q, const Point3& p1, const Point3& p2)
{
    const Point3 d = minus(p2, p1);
    return dot(minus(q, p1), d) / dot(d, d);
}
float off_axis(const Point3& q, const Point3& p1, const Point3& p2)
{
    const float t = along(q, p1, p2);
    const Point3 d = minus(p2, p1);
    const Point3 foot{p1[0] + t * d[0], p1[1] + t * d[1], p1[2] + t * d[2]};
    const Point3 e = minus(q, foot);
    return std::sqrt(dot(e, e));
}

TEST(StaticSolidScene, RulesFormAndCaption)
{
    const appkit::SolidShapeRules r = solid_shape_rules();
    EXPECT_TRUE(r.element_section_first);
    EXPECT_TRUE(r.fibre_shaped_marks_only);
    EXPECT_EQ(r.row_shapes.count, 5);
    EXPECT_EQ(r.row_shapes.other, 4);
    const appkit::SectionForm f = section_form();
    ASSERT_EQ(f.models.size(), 7u);   // rows 0..6
    EXPECT_STREQ(f.models[5], "制震部材");
    ASSERT_EQ(f.shapes.size(), 5u);
    EXPECT_STREQ(f.shapes[4], "その他");
    EXPECT_EQ(solid_caption(40), "Load No. :    40 ");
    EXPECT_EQ(solid_caption(0), "Load No. :     0 ");
}

TEST(StaticSolidScene, MemberSolidBeyondItsFibreSection)
{
    struct Case {
        const char* what;
        dyn::disp::DisplayModel model;
        float row_shape;        // shape index of row 2 (model type 3)
        bool statsolve_rules;
        std::size_t faces, lines;
        int material;
    };
    const Case cases[] = {
        {"model type 3 takes row 2: a rectangle", element_member(3, 0), 3.0f, true, 6, 0, 4},
        {"its element's own H first", element_member(3, 3), 3.0f, true, 18, 0, 3},
        {"the dynamic rules ignore the element's own", element_member(3, 3), 3.0f, false, 6, 0, 4},
        {"row shape 4 is \"その他\": a line", element_member(3, 0), 4.0f, true, 0, 1, 0},
        {"under the dynamic rules index 4 is a solid circle", element_member(3, 0), 4.0f, false, 38, 0, 5},
        {"a fibre H over its element's own pipe", fibre_over_own(3, 1), 3.0f, true, 18, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.model);
        s.statsolve_rules = c.statsolve_rules;
        s.settings.table.section_draw_settings[2][0] = c.row_shape;
        s.settings.table.section_draw_settings[2][6] = 10.0f;
        s.settings.table.section_draw_settings[2][7] = 20.0f;
        const auto r = s.draw();
        EXPECT_EQ(r.faces.size(), c.faces);
        EXPECT_EQ(r.lines.size(), c.lines);
        for (const Face& f : r.faces) EXPECT_EQ(f.material, c.material);
        for (const Face& f : r.lines) EXPECT_EQ(f.material, c.material);
    }
    // The element's own H has its own width and depth: 20 by 40 from the
    // section's words 11 and 12.
    const std::array<float, 12> words = appkit::member_section_record(element_member(3, 3).member_sections[0]);
    EXPECT_FLOAT_EQ(words[0], 3.0f);
    EXPECT_FLOAT_EQ(words[5], 20.0f);
    EXPECT_FLOAT_EQ(words[6], 40.0f);
    EXPECT_FLOAT_EQ(words[7], 2.0f);
    EXPECT_FLOAT_EQ(words[8], 3.0f);
    // Fibre code 150 asks for special section 50 in the material of code
    // 100; a model without it draws nothing of the member.
    Scene special(appkit::test::column(150));
    const auto r = special.draw();
    EXPECT_EQ(r.current, 100);
    EXPECT_TRUE(r.faces.empty());
}

TEST(StaticSolidScene, InitialGeometryBeforeTheFirstLoadStepDisplacedAfter)
{
    Scene s(appkit::test::column(7));   // drawn as a line
    s.settings.draw_joints = 1;
    s.step.node_on = true;
    s.step.node = {0, 0, 0, 5, 0, 0};
    const auto before = s.draw();
    s.step.drawn_step = 1;
    const auto after = s.draw();
    ASSERT_EQ(before.lines.size(), 1u);
    ASSERT_EQ(after.lines.size(), 1u);
    EXPECT_EQ(after.lines[0].v[0], before.lines[0].v[0]);   // node 1 stays
    const Point3 moved = minus(after.lines[0].v[1], before.lines[0].v[1]);
    EXPECT_GT(dot(moved, moved), 1e-6f);
    ASSERT_EQ(after.spheres.size(), 2u);
    for (int k = 0; k < 3; ++k)   // the joint moves with it
        EXPECT_NEAR(after.spheres[1].v[0][std::size_t(k)], after.lines[0].v[1][std::size_t(k)], 1e-5f);
    // With the joint switch off no spheres.
    s.settings.draw_joints = 0;
    EXPECT_TRUE(s.draw().spheres.empty());
}

TEST(StaticSolidScene, HingeMarksOnTheDisplacedMember)
{
    // The displaced member's ends as a line, in the same view and fit.
    Scene line(appkit::test::column(7));
    line.displaced();
    const auto axis = line.draw();
    ASSERT_EQ(axis.lines.size(), 1u);
    const Point3 p1 = axis.lines[0].v[0], p2 = axis.lines[0].v[1];

    struct Case {
        const char* what;
        dyn::disp::DisplayModel model;
        int pattern, position, state;
        float rigid;
        int material;
        bool solid_piece;
        float from, to;
    };
    const Case cases[] = {
        {"fibre H, state 1", appkit::test::column(3), 1, 0, 1, 0.0f, 8, true, 0.10f, 0.15f},
        {"fibre H, state 11", appkit::test::column(3), 1, 0, 11, 0.0f, 13, true, 0.10f, 0.15f},
        {"fibre H, state 2 at j", appkit::test::column(3), 1, 1, 2, 0.0f, 9, true, 0.85f, 0.90f},
        {"element's solid: a line piece", element_member(3, 0), 1, 0, 1, 0.0f, 8, false, 0.10f, 0.15f},
        // 0.1 + 0.475 x 0.8 and 0.1 + 0.525 x 0.8.
        {"rigid zones 0.1, middle of 3", element_member(3, 0), 3, 1, 13, 0.1f, 15, false, 0.48f, 0.52f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.model);
        s.displaced();
        s.settings.show_plastic_marks = 1;
        s.settings.member_draw_type = dyn::disp::DRAW_CENTROID;
        s.model.element_layout_kind(1) = c.pattern;
        s.model.member_rigid_ratio(1, 1) = s.model.member_rigid_ratio(2, 1) = c.rigid;
        s.step.state[std::size_t(c.position)] = c.state;
        const auto r = s.draw();
        std::vector<Point3> piece, member;
        for (const auto* list : {&r.faces, &r.lines})
            for (const Face& f : *list) {
                const bool of_piece = f.material == c.material && (list == &r.faces) == c.solid_piece;
                (of_piece ? piece : member).insert((of_piece ? piece : member).end(), f.v.begin(), f.v.end());
            }
        ASSERT_FALSE(piece.empty());
        ASSERT_FALSE(member.empty());
        // The section stays square to the undisplaced axis, so each end of
        // the piece is found as the mean of its outline's points, which lie
        // symmetrically about the axis.
        float mid = 0, piece_off = 0, member_off = 0;
        for (const Point3& q : piece) {
            mid += along(q, p1, p2) / float(piece.size());
            piece_off = std::max(piece_off, off_axis(q, p1, p2));
        }
        float lo = 0, hi = 0;
        int below = 0, above = 0;
        for (const Point3& q : piece) {
            const float t = along(q, p1, p2);
            if (t < mid) lo += t, ++below;
            else hi += t, ++above;
        }
        ASSERT_EQ(below, above);
        lo /= float(below), hi /= float(above);
        for (const Point3& q : member) member_off = std::max(member_off, off_axis(q, p1, p2));
        EXPECT_NEAR(lo, c.from, 1e-4f);
        EXPECT_NEAR(hi, c.to, 1e-4f);
        if (c.solid_piece) {
            EXPECT_EQ(piece.size(), member.size());               // the member's own painter
            EXPECT_NEAR(piece_off, 1.2f * member_off, 1e-3f * member_off);
        } else {
            EXPECT_EQ(piece.size(), 2u);
            EXPECT_NEAR(piece_off, 0.0f, 1e-4f);
        }

        // Before the first load step no marks, whatever the setting.
        s.step.drawn_step = 0;
        const auto undrawn = s.draw();
        for (const Face& f : undrawn.faces) EXPECT_NE(f.material, c.material);
        for (const Face& f : undrawn.lines) EXPECT_NE(f.material, c.material);
    }
}

// A wall of 500 by 300 between nodes 1, 2 (its foot) and 3, 4, member 1 of
// element 1 whose member_extra marks it a panel with those corners and no
// openings; its element's section-point pattern 3.
dyn::disp::StaticDisplayModel wall()
{
    dyn::disp::StaticDisplayModel m;
    m.node_count = 4;
    m.element_count = 1;
    m.member_count = 1;
    m.allocate();
    m.node_xyz(1, 2) = m.node_xyz(1, 3) = 500.0f;
    m.node_xyz(3, 3) = m.node_xyz(3, 4) = 300.0f;
    m.member_nodes(1, 1) = 1;
    m.member_nodes(2, 1) = 2;
    m.member_element(1) = 1;
    const float axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int r = 1; r <= 9; ++r) m.member_axis_matrix(r, 1) = axes[r - 1];
    const int extra[6] = {1, 1, 2, 3, 4, 0};
    for (int w = 1; w <= 6; ++w) m.element_display(w, 1) = extra[w - 1];
    m.element_model_type(1) = 3;
    m.element_layout_kind(1) = 3;
    return m;
}

// Plastic states of a wall: 1 at the cross mark (position 1) in colour 8, 2
// at an end in colour 9, a state without a colour of its own (3) in the
// colour then in force; none before the first load step.
TEST(StaticSolidScene, WallPanelMarksAfterTheFirstLoadStep)
{
    Scene s(wall());
    s.settings.show_plastic_marks = 1;
    const auto before = s.draw();
    ASSERT_FALSE(before.faces.empty());
    for (const Face& f : before.faces) EXPECT_EQ(f.material, 11);   // the wall alone

    s.displaced();
    // Faces by material of the scene with the plastic states at positions
    // 0 (end i), 1 (the cross) and 2 (end j).
    const auto faces_of = [&s](std::array<int, 3> states) {
        std::copy(states.begin(), states.end(), s.step.state.begin());
        std::map<int, std::size_t> by_material;
        for (const Face& f : s.draw().faces) ++by_material[f.material];
        return by_material;
    };
    const auto cross = faces_of({0, 1, 0});
    const auto end_i = faces_of({2, 0, 0});
    ASSERT_GT(cross.at(8), 0u);
    ASSERT_GT(end_i.at(9), 0u);
    EXPECT_EQ(cross.size(), 2u);   // the wall and the cross
    EXPECT_EQ(end_i.size(), 2u);
    const auto all = faces_of({2, 1, 3});
    EXPECT_EQ(all.at(11), before.faces.size());
    EXPECT_EQ(all.at(9), end_i.at(9));
    EXPECT_EQ(all.at(8), cross.at(8) + end_i.at(9));   // end j in the cross's colour
    EXPECT_EQ(all.size(), 3u);
    // Marks off: the wall alone again.
    s.settings.show_plastic_marks = 0;
    EXPECT_EQ(s.draw().faces.size(), before.faces.size());
}

// The hinge marks and the member filter follow the window's presentation.
TEST(StaticSolidScene, HingeMarksAndMemberFilterOfThePresentation)
{
    Scene s(appkit::test::column(4));   // a solid rectangle of group 1
    s.displaced();
    s.step.state[0] = 1;
    appkit::PresentationSettings p;
    s.settings = scene_settings(appkit::default_solid_settings(), p);
    EXPECT_EQ(s.draw().faces.size(), 6u);    // the member alone
    p.plastic_hinges = 1;
    s.settings = scene_settings(appkit::default_solid_settings(), p);
    EXPECT_EQ(s.draw().faces.size(), 12u);   // and its mark
    p.group_visible = {0};
    s.settings = scene_settings(appkit::default_solid_settings(), p);
    EXPECT_EQ(s.draw().faces.size(), 12u);   // group flags count only with the switch
    p.group_display = 1;
    s.settings = scene_settings(appkit::default_solid_settings(), p);
    EXPECT_TRUE(s.draw().faces.empty());
    p.group_visible = {1};
    s.settings = scene_settings(appkit::default_solid_settings(), p);
    EXPECT_EQ(s.draw().faces.size(), 12u);
}

}  // namespace
