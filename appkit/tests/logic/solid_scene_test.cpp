// The solid display through a recording emitter: the painters' faces,
// vertex order and normals by shape, and the scene's choice of painter and
// material per member, joints, plastic marks and the live material table.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/logic/solid_scene.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "display/solid_points.h"

namespace {

using namespace appkit;
using dyn::disp::Point3;

struct Face {
    int material;
    Point3 normal;
    std::vector<Point3> v;
};

class Recorder : public SolidEmitter {
public:
    void material(int index) override { current = index; }
    void face(const Point3& n, std::span<const Point3> v) override { faces.push_back({current, n, {v.begin(), v.end()}}); }
    void thick_line(const Point3& a, const Point3& b) override { lines.push_back({current, {}, {a, b}}); }
    void sphere(const Point3& c, float r) override { spheres.push_back({current, {r, 0, 0}, {c}}); }
    int current = -1;
    std::vector<Face> faces, lines, spheres;
};

// Points numbered by their index: point k = (k, k * k, 1), so a face's
// vertices name the points they were taken from.
std::vector<float> numbered(int count)
{
    std::vector<float> p;
    for (int k = 0; k < count; ++k) p.insert(p.end(), {float(k), float(k * k), 1.0f});
    return p;
}
std::vector<int> ids(const Face& f)
{
    std::vector<int> out;
    for (const Point3& q : f.v) out.push_back(int(q[0]));
    return out;
}

TEST(SolidPainters, PipeCylinderAndSpecialSectionFaces)
{
    Recorder r;
    DrawSolidPipe(r, 36, numbered(72));
    ASSERT_EQ(r.faces.size(), 36u);   // side quads only
    EXPECT_EQ(ids(r.faces[35]), (std::vector<int>{35, 0, 36, 71}));

    Recorder c;
    DrawSolidCylinder(c, 36, numbered(72));
    ASSERT_EQ(c.faces.size(), 38u);
    ASSERT_EQ(c.faces[36].v.size(), 36u);
    EXPECT_EQ(ids(c.faces[36]).front(), 0);
    EXPECT_EQ(ids(c.faces[36]).back(), 35);
    EXPECT_EQ(ids(c.faces[37]).front(), 71);
    EXPECT_EQ(ids(c.faces[37]).back(), 36);

    Recorder s;
    DrawSolidSpecialSection(s, 8, numbered(16));
    ASSERT_EQ(s.faces.size(), 12u);
    EXPECT_EQ(ids(s.faces[1]), (std::vector<int>{11, 10, 9, 8}));

    Recorder h, t;
    DrawSolidHSection(h, numbered(24));
    DrawSolidTSection(t, numbered(16));
    EXPECT_EQ(h.faces.size(), 18u);
    EXPECT_EQ(ids(h.faces[14]), (std::vector<int>{4, 1, 13, 16}));
    EXPECT_EQ(t.faces.size(), 12u);
    // A list too short for its painter draws nothing.
    Recorder none;
    DrawSolidHSection(none, numbered(23));
    DrawSolidPipe(none, 36, numbered(71));
    EXPECT_TRUE(none.faces.empty());
}

TEST(SolidPainters, BoxNormalsFollowTheOutlineTurn)
{
    // A unit cube along x: first end at x = 0, second at x = 1. Seen from
    // outside the first end (from -x) the outline (y, z) runs counter-clockwise.
    const float yz[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (bool outward : {true, false}) {
        SCOPED_TRACE(outward);
        std::vector<float> p;
        for (float x : {0.0f, 1.0f})
            for (int k = 0; k < 4; ++k) {
                const int j = outward ? k : 3 - k;
                p.insert(p.end(), {x, yz[j][0], yz[j][1]});
            }
        Recorder r;
        DrawSolidBox(r, p);
        ASSERT_EQ(r.faces.size(), 6u);
        for (const Face& f : r.faces) {
            Point3 centre{};
            for (const Point3& q : f.v)
                for (int d = 0; d < 3; ++d) centre[d] += q[d] / float(f.v.size());
            const float out = (centre[0] - 0.5f) * f.normal[0] + (centre[1] - 0.5f) * f.normal[1] +
                              (centre[2] - 0.5f) * f.normal[2];
            EXPECT_NEAR(std::abs(out), 0.5f, 1e-6f);
            EXPECT_EQ(out > 0.0f, outward);
        }
    }
}

TEST(SolidPainters, FloorFacesLookBothWaysAndCollinearPointsGiveNoNormal)
{
    std::vector<float> p;
    for (float z : {0.0f, 1.0f})
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}) p.insert(p.end(), {x, y, z});
    Recorder r;
    DrawFloorSlab(r, 4, p);
    ASSERT_EQ(r.faces.size(), 2u);
    EXPECT_FLOAT_EQ(r.faces[0].normal[2], 1.0f);
    EXPECT_FLOAT_EQ(r.faces[1].normal[2], -1.0f);

    Recorder line;
    DrawPanelTrianglePair(line, std::vector<float>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0, 1, 0, 1, 0, 0});
    EXPECT_EQ(line.faces[0].normal, (Point3{0, 0, 0}));
}

using test::column;

struct Scene {
    explicit Scene(dyn::disp::DisplayModel m) : model(std::move(m)) {}
    dyn::disp::DisplayModel model;
    SolidSettings settings = default_solid_settings();
    dyn::disp::ViewParameters view = opening_view({2000, 2000, 1000}, {0, 0, 150}, 1.0f);
    DisplaySnapshot step;
    Recorder draw()
    {
        SolidScene s{model, settings, view, {0, 0, 150}, solid_fit_scale(model, view), step, 10.0f, device_kinds_of(model)};
        Recorder r;
        DrawSolidOpaque(r, s);
        DrawSolidTranslucent(r, s);
        return r;
    }
};

TEST(SolidScene, PainterAndMaterialByShape)
{
    struct Case { int code, model_type; std::size_t faces, lines; int material; };
    const Case cases[] = {
        {3, 11, 18, 0, 3},     // H: OUTLINE_H and the H painter, material 3
        {1, 11, 36, 0, 1},     // steel pipe
        {4, 11, 6, 0, 4},      // solid rectangle
        {7, 11, 0, 1, 0},      // 7..99: a line
        {0, 1, 36, 0, 1},      // member model 1: its setting, a pipe of diameter 20
        {0, 9, 4, 0, 2},       // member model 9: a square pipe of 10 by 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " model " << c.model_type);
        Scene s(column(c.code, c.model_type));
        const Recorder r = s.draw();
        EXPECT_EQ(r.faces.size(), c.faces);
        EXPECT_EQ(r.lines.size(), c.lines);
        for (const Face& f : r.faces) EXPECT_EQ(f.material, c.material);
        for (const Face& f : r.lines) EXPECT_EQ(f.material, c.material);
    }
    // A setting with the shape "その他" (index 6) gives a line of material 0.
    Scene other(column(0, 2));
    other.settings.table.section_draw_settings[1][0] = 6.0f;
    const Recorder r = other.draw();
    EXPECT_TRUE(r.faces.empty());
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].material, 0);
}

// A line column and an actuator beside it (member 2, no element): the
// actuator takes the drawing setting of its controller kind, 1 record 8,
// 2 record 9, 3 and 4 record 10.
TEST(SolidScene, ActuatorMembersDrawnByTheirControllerKind)
{
    struct Case { float kind_field; int record; };
    const Case cases[] = {{1.5f, 7}, {2.5f, 8}, {3.5f, 9}, {4.5f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind_field);
        dyn::disp::DisplayModel m = column(7);
        m.display_member_count = 2;
        m.allocate();
        m.node_xyz(3, 2) = 300.0f;
        m.member_nodes(1, 1) = m.member_nodes(1, 2) = 1;
        m.member_nodes(2, 1) = m.member_nodes(2, 2) = 2;
        m.member_element(1) = 1;
        m.member_device_kind(2) = c.kind_field;
        const float axes[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
        for (int r = 1; r <= 9; ++r) m.member_axis_matrix(r, 1) = m.member_axis_matrix(r, 2) = axes[r - 1];
        m.element_model_type(1) = 11;
        m.element_section_no(1) = 1;
        m.element_layout_kind(1) = 1;
        ASSERT_EQ(device_kinds_of(m).size(), 1u);
        Scene s(std::move(m));
        for (auto& record : s.settings.table.section_draw_settings) record[0] = 6.0f;   // "その他": lines
        s.settings.table.section_draw_settings[std::size_t(c.record)][0] = 3.0f;         // a box, material 4
        const Recorder r = s.draw();
        EXPECT_EQ(r.lines.size(), 1u);   // the column, code 7
        ASSERT_EQ(r.faces.size(), 6u);
        for (const Face& f : r.faces) EXPECT_EQ(f.material, 4);
    }
    // A model without device members hands the scene no kinds.
    EXPECT_TRUE(device_kinds_of(column(7)).empty());
}

TEST(SolidScene, JointsOnlyWhereFlaggedAndAskedFor)
{
    Scene s(column(7));
    EXPECT_TRUE(s.draw().spheres.empty());
    s.settings.draw_joints = 1;
    s.model.node_display_flag(2) = 0;
    const Recorder r = s.draw();
    ASSERT_EQ(r.spheres.size(), 1u);
    EXPECT_EQ(r.spheres[0].material, 7);
    // Radius: record 10 word 1 (30 by default) times the size factor.
    const float size = s.view.scale * solid_fit_scale(s.model, s.view);
    EXPECT_FLOAT_EQ(r.spheres[0].normal[0], 30.0f * size);
    s.settings.table.section_draw_settings[10][1] = 0.0f;
    EXPECT_FLOAT_EQ(s.draw().spheres[0].normal[0], 20.0f * size);
}

TEST(SolidScene, PlasticMarksOnTheDisplacedMember)
{
    Scene s(column(4));
    s.step.drawn_step = 1;
    s.step.node_on = true;
    s.step.node.assign(6, 0.0f);
    s.step.state.assign(5, 0);
    s.step.state[0] = 11;
    s.settings.show_plastic_marks = 1;
    const Recorder r = s.draw();
    ASSERT_EQ(r.faces.size(), 12u);   // the box and its mark, 6 faces each
    for (int k = 6; k < 12; ++k) EXPECT_EQ(r.faces[std::size_t(k)].material, 13);
    // Before the first chunk the marks are not drawn.
    s.step.drawn_step = 0;
    EXPECT_EQ(s.draw().faces.size(), 6u);
    // Hidden groups disappear.
    s.settings.group_visible_flags = {1, 0};
    EXPECT_TRUE(s.draw().faces.empty());
}

TEST(SolidScene, LiveMaterialsWhileTheDialogDrawsDirectly)
{
    const SolidSettings view = default_solid_settings();
    dyn::disp::SolidColourTable live = view.table;
    for (int i : {0, 1, 13, 16}) live.material(i).shininess = 1.0f + float(i);
    EXPECT_EQ(material_in_use(view.table, &live, 1).shininess, 2.0f);
    EXPECT_EQ(material_in_use(view.table, &live, 16).shininess, 1.0f);   // the dialog's entry 0
    EXPECT_EQ(material_in_use(view.table, &live, 13).shininess, 70.0f);  // the view's own
    EXPECT_EQ(material_in_use(view.table, &live, 55).shininess, 1.0f);
    EXPECT_EQ(material_in_use(view.table, nullptr, 1).shininess, 100.0f);
    EXPECT_EQ(material_in_use(view.table, nullptr, 55).shininess, 70.0f);  // entry 0
}

}  // namespace
