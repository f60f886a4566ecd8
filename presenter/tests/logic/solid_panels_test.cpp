// Joints, a wall with an opening and a floor slab through a recording
// emitter: faces and vertex order worked from the corner coordinates, the
// materials of each kind, the opening carried with its wall, plastic marks,
// and the direction filter followed by joints, walls and slabs alike.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "presenter/frame/member_shape.h"
#include "presenter/frame/member_values.h"
#include "presenter/solid/panels.h"
#include "presenter/solid/solid_settings.h"

using namespace dynview;
using appkit::test::RecordingEmitter;

namespace {

struct Model {
    std::vector<float> xyz = {0, 0, 0, 4, 0, 0, 0, 0, 3, 4, 0, 3};
    std::vector<std::int32_t> shown = {1, 0, 1, 1};
    std::vector<WallInput> walls;
    std::vector<OpeningGroup> groups;
    std::vector<Opening> openings;
    std::vector<SlabInput> slabs;
    std::vector<std::int32_t> floor_nodes = {1, 2, 4, 3};
    std::vector<std::int32_t> states = {0, 1};
};

Model model()
{
    Model m;
    WallInput w;
    w.corners = {1, 2, 3, 4};
    // Local x along the wall, local y up, local z towards -y.
    w.axes = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    w.opening_group = 1;
    w.end_i = 1;
    w.end_j = 2;
    w.hinge_class = 1;
    m.walls.push_back(w);
    m.groups.push_back(OpeningGroup{1, 1, 1, 4.0f, 3.0f, 1.0f, 0.0f});
    Opening o;
    o.rectangle = {1.0f, 1.0f, 2.0f, 1.0f};
    o.corners = {Point3{1, 0, 1}, Point3{3, 0, 1}, Point3{1, 0, 2}, Point3{3, 0, 2}};
    m.openings.push_back(o);
    m.slabs.push_back(SlabInput{0, 4, 1, 0.2f, 0.5f});
    m.slabs.push_back(SlabInput{0, 4, -1, 0.2f, 0.5f});
    m.walls[0].hinge_states = m.states;
    return m;
}

PanelSceneInput input(const Model& m)
{
    PanelSceneInput in;
    in.node_xyz = m.xyz;
    in.node_shown = m.shown;
    for (std::size_t r = 0; r < 3; ++r) in.view[r][r] = 1.0f;
    in.section_scale = 0.01f;
    in.walls = m.walls;
    in.groups = m.groups;
    in.openings = m.openings;
    in.slabs = m.slabs;
    in.floor_nodes = m.floor_nodes;
    return in;
}

void expect_point(const Point3& got, const Point3& want)
{
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 1e-6) << "component " << c;
}

}  // namespace

TEST(Panels, UndeformedWallWithOpeningSlabAndJoints)
{
    const Model m = model();
    PanelSceneInput in = input(m);
    in.scale = 0.5f;
    PanelWork work;
    RecordingEmitter r;
    DrawSolidJoints(r, in, work);
    DrawSolidWalls(r, in, work);
    DrawSolidFloors(r, in, work);

    ASSERT_EQ(r.spheres.size(), 3u);   // node 2 is not shown
    EXPECT_EQ(r.spheres[0].material, DRAW_KIND_JOINT);
    EXPECT_FLOAT_EQ(r.spheres[0].normal[0], 10.0f);   // radius 20 x scale 0.5
    expect_point(r.spheres[2].v[0], {2, 0, 1.5f});

    // Opening (2 faces), wall (2), slab (2), in this order.
    ASSERT_EQ(r.faces.size(), 6u);
    EXPECT_EQ(r.faces[0].material, DRAW_KIND_WALL_OPENING);
    EXPECT_EQ(r.faces[2].material, DRAW_KIND_WALL);
    EXPECT_EQ(r.faces[4].material, DRAW_KIND_FLOOR);
    // The opening: corners P1, P2, P4, P3 from the reference node, flat.
    ASSERT_EQ(r.faces[0].v.size(), 4u);
    expect_point(r.faces[0].v[0], {0.5f, 0, 0.5f});
    expect_point(r.faces[0].v[2], {1.5f, 0, 1.0f});
    // The wall, as the display model places its panels: corners 1 and 2
    // offset by the half thickness G = A (0, 0, 10 x 0.01) (towards -y),
    // corners 3 and 4 by -G; the face runs 1, 2, 4, 3 and the second face
    // repeats it.
    expect_point(r.faces[2].v[0], {0, -0.05f, 0});
    expect_point(r.faces[2].v[1], {2, -0.05f, 0});
    expect_point(r.faces[2].v[2], {2, 0.05f, 1.5f});
    expect_point(r.faces[2].v[3], {0, 0.05f, 1.5f});
    for (std::size_t k = 0; k < 4; ++k) expect_point(r.faces[3].v[k], r.faces[2].v[k]);
    // The slab: bottom at level - thickness / 2, nodes 1, 2, 4, 3; top
    // after it; the state -1 slab is skipped.
    expect_point(r.faces[4].v[1], {2, 0, 0.2f});
    expect_point(r.faces[5].v[2], {2, 0, 1.8f});   // node 4 at z = 3
}

TEST(Panels, MovedPanelsFollowOneDirectionFilter)
{
    Model m = model();
    // Every node moves by (0.01, 0.02, 0.03).
    std::vector<float> values(12);
    for (std::size_t k = 0; k < 12; k += 3) values[k] = 0.01f, values[k + 1] = 0.02f, values[k + 2] = 0.03f;
    struct Case { int direction; Point3 d; };
    const Case cases[] = {{0, {0.1f, 0.2f, 0.3f}}, {3, {0, 0, 0.3f}}, {4, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        PanelSceneInput in = input(m);
        in.node_values = values;
        in.magnification = 10.0f;
        in.direction = c.direction;
        in.show_plastic = true;
        PanelWork work;
        RecordingEmitter r;
        DrawSolidJoints(r, in, work);
        DrawSolidWalls(r, in, work);
        DrawSolidFloors(r, in, work);
        expect_point(r.spheres[0].v[0], c.d);
        // Opening, wall, the plastic cross mark of position 1, slab.
        ASSERT_EQ(r.faces.size(), 8u);
        expect_point(r.faces[0].v[0], {1 + c.d[0], c.d[1], 1 + c.d[2]});
        expect_point(r.faces[2].v[0], {c.d[0], -0.1f + c.d[1], c.d[2]});
        EXPECT_EQ(r.faces[4].material, DRAW_KIND_MEMBER_PLASTIC);
        EXPECT_EQ(r.faces[5].material, DRAW_KIND_MEMBER_PLASTIC);
        expect_point(r.faces[6].v[0], {c.d[0], c.d[1], 0.4f + c.d[2]});
    }
}

TEST(Panels, HingeStatesAndZones)
{
    struct Case { std::int32_t state; int kind; };
    const Case cases[] = {{0, -1}, {-3, -1}, {1, 8}, {2, 9}, {3, 15}, {11, 13}, {12, 14}, {13, 15}, {5, 8}};
    for (const Case& c : cases) EXPECT_EQ(hinge_state_kind(c.state), c.kind) << c.state;
    EXPECT_EQ(hinge_position_count(1), 2);
    // The zones the solids mark: position 4 of class 4 from 0.92 of the
    // straight member's flexible length; position 2 of class 3 on a curved
    // member ends at 0.95 (nearer the end than the straight 0.90). Rigid
    // zones of 0.1 at both ends put class 1's first zone (0.10, 0.15) at
    // 0.18 to 0.22 of the member.
    const dynview::Point3 none{}, i_end{0, 0, 0}, j_end{10, 0, 0};
    dynview::Point3 start{}, end{};
    dynview::MEMBER_SEGMENT_ENDS(4, 4, none, none, 1.0f, i_end, j_end, start, end, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(start[0], 9.2f);
    EXPECT_FLOAT_EQ(end[0], 10.0f);
    dynview::MEMBER_SEGMENT_ENDS(0, 1, none, none, 1.0f, i_end, j_end, start, end, 0.1f, 0.1f);
    EXPECT_NEAR(start[0], 1.8f, 1e-5);
    EXPECT_NEAR(end[0], 2.2f, 1e-5);
    dynview::StationTables curved{}, at{};
    dynview::MEMBER_STATION_SHAPE(2, 3, 10, 0, 0.0f, 0.0f, curved);
    dynview::HERMITE_SHAPE(0.95f, 12, at);
    for (int t = 1; t <= 10; ++t) EXPECT_FLOAT_EQ(curved.at(t, 12), at.at(t, 12)) << t;
    EXPECT_EQ(hinge_position_count(4), 5);
    EXPECT_EQ(hinge_position_count(5), 0);
    EXPECT_EQ(material_kind(17), DRAW_KIND_OTHER);
    EXPECT_EQ(material_kind(-1), DRAW_KIND_OTHER);
    EXPECT_EQ(material_kind(100), DRAW_KIND_SPECIAL);
    const SolidDrawSettings stored = default_draw_settings();
    SolidDrawSettings working = stored;
    working.table.material(DRAW_KIND_WALL).shininess = 5.0f;
    EXPECT_EQ(member_draw_material(stored, working, 1, DRAW_KIND_WALL).shininess, 5.0f);
    EXPECT_EQ(member_draw_material(stored, working, 0, DRAW_KIND_WALL).shininess, 70.0f);
    EXPECT_EQ(member_draw_material(stored, working, 2, 101).ambient_diffuse, (dyn::disp::Rgba{0, 0, 0.1f, 1}));
    // Drawing live, every kind takes the working table's material: the
    // plastic states and the wall openings as much as the sections.
    for (int kind : {1, DRAW_KIND_REBAR_YIELD, DRAW_KIND_CONCRETE_CRUSH, DRAW_KIND_YIELD_AND_CRUSH,
                     DRAW_KIND_WALL_OPENING, 100, 0, 55}) {
        SolidDrawSettings edited = stored;
        edited.table.material(material_kind(kind)).shininess = 7.0f;
        EXPECT_EQ(member_draw_material(stored.table, &edited.table, kind).shininess, 7.0f) << kind;
        EXPECT_EQ(&member_draw_material(stored.table, nullptr, kind), &stored.table.material(material_kind(kind)))
            << kind;
    }
    EXPECT_EQ(stored.table.section_draw_settings[8],
              (dyn::disp::SectionDrawSetting{1, 0, 0, 0, 0, 10, 20, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stored.section_scale, 1.0f);
}
