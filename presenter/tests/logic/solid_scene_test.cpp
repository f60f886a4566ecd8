// The response members of the time-step scene through a recording emitter:
// a portal of box-tube, H, pipe, T and special-section members, straight
// while no step is current and curved at a step; face counts per shape,
// vertex order and outward normals of a strip worked by hand, unit normals,
// the materials by shape, and a change of the division count on the same
// work buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "presenter/solid/response_members.h"

using namespace dynview;
using appkit::test::RecordingEmitter;

namespace {

struct Portal {
    std::vector<std::array<float, 22>> records;
    std::vector<SolidMemberInput> members;
    std::vector<dyn::disp::SpecialSectionHeader> headers;
    std::vector<dyn::disp::SpecialSectionPart> parts;
    StationTables tables;
};

// A special section of two rectangles side by side: P1 wide, P2 deep each.
void special_section(Portal& p)
{
    dyn::disp::SpecialSectionHeader h;
    h.words[0] = 2;   // two parameters
    h.words[2] = 2;   // two parts
    h.words[3] = 0;
    p.headers.push_back(h);
    for (float shift : {0.0f, 1.0f}) {
        dyn::disp::SpecialSectionPart part;
        // y: corners 1, 4 at shift P1, corners 2, 3 at (shift + 1) P1;
        // z: corners 1, 2 at 0, corners 3, 4 at P2.
        for (std::size_t c = 0; c < 4; ++c) {
            const float factor = (c == 1 || c == 2) ? shift + 1.0f : shift;
            part.count_y[c] = factor == 0.0f ? 0 : 1;
            part.coeff_y[3 * c] = factor;
            part.index_y[3 * c] = 1;
            part.count_z[c] = (c >= 2) ? 1 : 0;
            part.coeff_z[3 * c] = 1.0f;
            part.index_z[3 * c] = 2;
        }
        p.parts.push_back(part);
    }
}

Portal portal()
{
    Portal p;
    special_section(p);
    p.records.assign(5, {});
    p.records[0][5] = 0.2f, p.records[0][6] = 0.3f;                                     // box tube
    p.records[1][5] = 0.2f, p.records[1][6] = 0.4f, p.records[1][7] = 0.02f, p.records[1][8] = 0.03f;   // H
    p.records[2][3] = 0.3f;                                                             // pipe
    p.records[3][6] = 0.3f, p.records[3][7] = 0.6f, p.records[3][8] = 0.5f, p.records[3][9] = 0.5f,
    p.records[3][10] = 0.12f;                                                           // T
    p.records[4][5] = 0.1f, p.records[4][6] = 0.2f;                                     // special
    const int codes[5] = {2, 3, 1, 6, 101};
    const std::array<float, 9> column{0, 0, -1, 0, 1, 0, 1, 0, 0};   // local x up, z along -x
    const std::array<float, 9> beam{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Point3 nodes[4] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
    const int ends[5][2] = {{0, 1}, {3, 2}, {1, 2}, {1, 2}, {0, 2}};
    for (std::size_t k = 0; k < 5; ++k) {
        SolidMemberInput m;
        m.shape_code = codes[k];
        m.record = p.records[k];
        m.end_i = nodes[ends[k][0]];
        m.end_j = nodes[ends[k][1]];
        m.axes = k < 2 ? column : beam;
        m.length = k < 2 ? 3.0f : 4.0f;
        if (k == 4) {
            m.axes = {0.8f, 0, -0.6f, 0, 1, 0, 0.6f, 0, 0.8f};
            m.length = 5.0f;
        }
        m.end_values[7] = 0.01f;   // end j moves along local y
        p.members.push_back(m);
    }
    return p;
}

ResponseSceneInput scene(const Portal& p, std::int32_t step, std::int32_t divisions)
{
    ResponseSceneInput in;
    in.members = p.members;
    for (std::size_t r = 0; r < 3; ++r) in.view[r][r] = 1.0f;
    in.step = step;
    in.curved = true;
    in.divisions = divisions;
    in.tables = &p.tables;
    in.draw_type = 2;
    in.specials = {p.headers, p.parts};
    return in;
}

std::vector<int> faces_per_material(const RecordingEmitter& r, const std::vector<int>& materials)
{
    std::vector<int> n;
    for (int m : materials) {
        int c = 0;
        for (const auto& f : r.faces) c += f.material == m;
        n.push_back(c);
    }
    return n;
}

}  // namespace

TEST(ResponseMembers, StraightAndCurvedFacesPerShape)
{
    Portal p = portal();
    ResponseWork work;
    const std::vector<int> materials = {2, 3, 1, 6, 100};

    RecordingEmitter straight;
    DrawSolidResponseMembers(straight, scene(p, 0, 4), work);
    EXPECT_EQ(faces_per_material(straight, materials), (std::vector<int>{4, 18, 36, 12, 12}));

    HERMITE_TABLE(4, p.tables);
    RecordingEmitter curved;
    DrawSolidResponseMembers(curved, scene(p, 1, 4), work);
    // Per segment: box 4 sides; H 12 plus 6 ends; pipe 36; T 8 plus 4 ends;
    // special 4 sides a part plus 2 ends a part.
    EXPECT_EQ(faces_per_material(curved, materials), (std::vector<int>{16, 54, 144, 36, 36}));
    for (const auto& f : curved.faces) {
        const double len = std::hypot(f.normal[0], f.normal[1], f.normal[2]);
        EXPECT_NEAR(len, 1.0, 1e-5);
    }

    // More divisions on the same buffers.
    HERMITE_TABLE(30, p.tables);
    RecordingEmitter fine;
    DrawSolidResponseMembers(fine, scene(p, 1, 30), work);
    EXPECT_EQ(faces_per_material(fine, materials), (std::vector<int>{120, 366, 1080, 244, 244}));
}

TEST(ResponseMembers, BoxStripVertexOrderAndNormal)
{
    Portal p = portal();
    p.members.resize(1);
    p.members[0].end_values = {};
    HERMITE_TABLE(4, p.tables);
    ResponseWork work;
    RecordingEmitter r;
    ResponseSceneInput in = scene(p, 1, 4);
    in.scale = 0.5f;
    in.centre = {0, 0, 1};
    DrawSolidResponseMembers(r, in, work);
    ASSERT_EQ(r.faces.size(), 16u);
    // First strip: outline edge (0, 3), i.e. (b, h) and (-b, h) in (y, z),
    // from station 0 to station 1 of the column (local x up, local z along
    // global -x): b = 0.1, h = 0.15, stations 0.75 apart.
    auto world = [&](float x, float y, float z) {
        return Point3{-z * 0.5f, y * 0.5f, (x - 1.0f) * 0.5f};
    };
    const Point3 want[4] = {world(0, 0.1f, 0.15f), world(0, -0.1f, 0.15f), world(0.75f, -0.1f, 0.15f),
                            world(0.75f, 0.1f, 0.15f)};
    const auto& f = r.faces[0];
    ASSERT_EQ(f.v.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(f.v[k][c], want[k][c], 1e-6) << k << " " << c;
    // Outward: local +z, which is global -x.
    EXPECT_NEAR(f.normal[0], -1.0f, 1e-6);
    EXPECT_NEAR(f.normal[1], 0.0f, 1e-6);
    // The four segments of one strip share the first segment's normal.
    for (std::size_t s = 1; s < 4; ++s) EXPECT_EQ(r.faces[s].normal, f.normal);
}

// The beam pipe of the portal (member 3, along x at z = 3) straight and
// curved: every side face's normal points away from the pipe's axis, so
// that its shading does not flip when curved members are switched on.
TEST(ResponseMembers, PipeSidesFaceOutwardStraightAndCurved)
{
    Portal p = portal();
    p.members = {p.members[2]};
    p.members[0].end_values = {};
    HERMITE_TABLE(4, p.tables);
    ResponseWork work;
    for (const std::int32_t step : {0, 1}) {
        SCOPED_TRACE(step);
        RecordingEmitter r;
        DrawSolidResponseMembers(r, scene(p, step, 4), work);
        ASSERT_EQ(r.faces.size(), step == 0 ? 36u : 144u);
        for (const auto& f : r.faces) {
            double cy = 0.0, cz = 0.0;
            for (const Point3& v : f.v) cy += v[1] / double(f.v.size()), cz += (v[2] - 3.0) / double(f.v.size());
            EXPECT_GT(f.normal[1] * cy + f.normal[2] * cz, 0.0) << "a side facing the pipe's axis";
        }
    }
}

// In see-through drawing the straight rectangles and solid circles show
// their sides only, as their curved forms do; the shared frame of the
// static presenter keeps a circle's end faces when it asks for them.
TEST(ResponseMembers, SeeThroughStraightRectanglesAndCirclesHaveNoEndFaces)
{
    Portal p = portal();
    p.records[0][5] = 0.2f, p.records[0][6] = 0.3f;   // a rectangle, 0.2 by 0.3
    p.records[2][3] = 0.3f;                           // a solid circle of diameter 0.3
    p.members[0].shape_code = 4;
    p.members[2].shape_code = 5;
    p.members = {p.members[0], p.members[2]};
    ResponseWork work;
    struct Case { bool transparent, circle_caps; std::size_t faces; };
    for (const Case k : {Case{false, false, 6u + 36u + 2u}, Case{true, false, 4u + 36u},
                         Case{true, true, 4u + 36u + 2u}}) {
        SCOPED_TRACE(testing::Message() << k.transparent << k.circle_caps);
        ResponseSceneInput in = scene(p, 0, 4);
        in.transparent = k.transparent;
        in.see_through_circle_caps = k.circle_caps;
        RecordingEmitter r;
        DrawSolidResponseMembers(r, in, work);
        EXPECT_EQ(r.faces.size(), k.faces);
    }
}

TEST(ResponseMembers, LinesAndMissingSpecialSections)
{
    Portal p = portal();
    p.members[0].shape_code = 0;      // no drawable section: a line
    p.members[1].shape_code = 105;    // a special section the model lacks
    p.members.resize(2);
    HERMITE_TABLE(5, p.tables);
    ResponseWork work;
    RecordingEmitter r;
    DrawSolidResponseMembers(r, scene(p, 2, 5), work);
    EXPECT_TRUE(r.faces.empty());
    ASSERT_EQ(r.lines.size(), 10u);   // five segments each
    EXPECT_EQ(r.lines[0].material, 0);
    EXPECT_EQ(r.lines[4].v[1], r.lines[4].v[1]);
}

TEST(ResponseMembers, StraightDrawingMovesTheEndsByTheirFilteredValues)
{
    Portal p = portal();
    p.members.resize(1);   // the box column from (0, 0, 0) to (0, 0, 3)
    p.members[0].values_i = {0.01f, 0.02f, 0.03f};
    p.members[0].values_j = {0.04f, 0.05f, 0.06f};
    ResponseWork work;
    struct Case { int direction; Point3 di, dj; };
    const Case cases[] = {{0, {0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}}, {2, {0, 0.2f, 0}, {0, 0.5f, 0}},
                          {4, {0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        ResponseSceneInput in = scene(p, 3, 4);
        in.curved = false;
        in.result_magnification = 10.0f;
        in.direction = c.direction;
        RecordingEmitter r;
        DrawSolidResponseMembers(r, in, work);
        ASSERT_EQ(r.faces.size(), 4u);
        // The box tube's first face starts at outline point 0, (b, h) =
        // (0.1, 0.15) at end i: world (-h, b, 0) plus the moved end.
        const Point3 first = r.faces[0].v[0];
        EXPECT_NEAR(first[0], -0.15f + c.di[0], 1e-6);
        EXPECT_NEAR(first[1], 0.1f + c.di[1], 1e-6);
        EXPECT_NEAR(first[2], c.di[2], 1e-6);
        // Its third vertex lies at end j.
        EXPECT_NEAR(r.faces[0].v[2][2], 3.0f + c.dj[2], 1e-6);
    }
}

TEST(ResponseMembers, PlasticZonesInTheMaterialOfTheirState)
{
    Portal p = portal();
    p.members.resize(1);
    const std::vector<std::int32_t> states = {1, 7};
    p.members[0].hinge_class = 1;
    p.members[0].hinge_states = states;
    p.members[0].rigid_zones = {0.1f, 0.1f};
    p.members[0].end_values = {};
    ResponseWork work;
    ResponseSceneInput in = scene(p, 1, 4);
    in.curved = false;
    in.show_plastic_zones = true;
    RecordingEmitter r;
    DrawSolidResponseMembers(r, in, work);
    // The solid, then a zone for each position: state 1 member plastic, and
    // the state 7 the tables do not name in the same material.
    ASSERT_EQ(r.faces.size(), 12u);
    EXPECT_EQ(r.faces[4].material, 8);
    EXPECT_EQ(r.faces[8].material, 8);
    // Straight zone of class 1, position 0: 0.10 ... 0.15 of the flexible
    // 0.8 after the rigid 0.1, i.e. 0.18 ... 0.22 of the 3 m column, drawn
    // 1.2 times as wide and exactly between its ends.
    EXPECT_NEAR(r.faces[4].v[0][2], 0.18f * 3.0f, 1e-5);
    EXPECT_NEAR(r.faces[4].v[2][2], 0.22f * 3.0f, 1e-5);
    EXPECT_NEAR(r.faces[4].v[0][1], 0.12f, 1e-6);
    EXPECT_NEAR(r.faces[8].v[0][2], (0.1f + 0.85f * 0.8f) * 3.0f, 1e-5);

    // Curved: the end zones move to 0.05 ... 0.10 and 0.90 ... 0.95.
    HERMITE_TABLE(4, p.tables);
    in.curved = true;
    RecordingEmitter bent;
    DrawSolidResponseMembers(bent, in, work);
    ASSERT_EQ(bent.faces.size(), 16u + 8u);
    EXPECT_NEAR(bent.faces[16].v[0][2], (0.1f + 0.05f * 0.8f) * 3.0f, 1e-5);
    EXPECT_NEAR(bent.faces[16].v[2][2], (0.1f + 0.10f * 0.8f) * 3.0f, 1e-5);

    // Step 0 shows the undeformed frame without zones.
    in.step = 0;
    RecordingEmitter still;
    DrawSolidResponseMembers(still, in, work);
    EXPECT_EQ(still.faces.size(), 4u);
}
