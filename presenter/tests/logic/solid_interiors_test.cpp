// Interiors of transparent response members through a recording emitter:
// which of cells, bars and items each fibre-stress mode draws, coloured by
// their stresses or plain in the bar material, on the chord and on the
// deflected member; the colour scale of the cells by hand.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "presenter/solid/member_interiors.h"
#include "presenter/solid/solid_settings.h"

using namespace dynview;
using appkit::test::RecordingEmitter;

namespace {

struct Colours : CellColourSink {
    std::vector<std::array<float, 3>> seen;
    void cell_colour(const std::array<float, 3>& rgb) override { seen.push_back(rgb); }
};

// A rectangle 0.4 x 0.6 of 2 x 3 concrete cells and 2 bars (parts 7, 8).
struct Member {
    std::vector<SectionRecord> sections;
    std::vector<float> parts = std::vector<float>(3 * 8, 0.0f);
    std::vector<std::int32_t> element = {1, 1, 0, 0, 0};
    std::vector<float> values = std::vector<float>(20, 0.0f);
    std::vector<std::array<float, 2>> limits = std::vector<std::array<float, 2>>(20, {100.0f, 100.0f});
    StationTables tables;
    Member()
    {
        SectionRecord r{};
        r[0] = 8, r[1] = 4, r[3] = 2, r[4] = 3, r[5] = 2, r[6] = 0.4f, r[7] = 0.6f, r[19] = 0;
        sections.push_back(r);
        parts[3 * 6] = 0.0004f, parts[3 * 7] = 0.0004f;
        values[0] = 100.0f, values[1] = -50.0f;
        HERMITE_TABLE(4, tables);
    }
    FibreModel model() const { return FibreModel{sections, parts, {}, {}, {}, {}}; }
    MemberInterior interior(std::int32_t type) const
    {
        MemberInterior m;
        m.model_type = type;
        m.shape_code = 4;
        m.element_sections = element;
        m.carries_bars = true;
        m.cell_values = values;
        m.bar_values = values;
        m.item_values = values;
        return m;
    }
    InteriorPlacement placement() const
    {
        InteriorPlacement p;
        p.frame.axes = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        for (std::size_t r = 0; r < 3; ++r) p.frame.view[r][r] = 1.0f;
        p.chord = ChordMember{{4, 0, 0}, {}, {}, 0.0f, 4.0f};
        p.deflected = DeflectedMember{{}, 4.0f, 1.0f, 4, &tables};
        return p;
    }
};

int faces_of(const RecordingEmitter& r, int material)
{
    int n = 0;
    for (const auto& f : r.faces) n += f.material == material;
    return n;
}

}  // namespace

TEST(MemberInteriors, ModesChooseCellsBarsAndItems)
{
    const Member m;
    struct Case {
        bool transparent, shown;
        std::int32_t mode;
        std::size_t faces, colours;
        int plain;
    };
    // Fibre member of two sections: 6 cells each; 2 bars each, 8 sides a bar.
    const Case cases[] = {
        {false, true, 1, 0, 0, 0},          // opaque members hide their interiors
        {true, true, 1, 12 + 32, 12 + 4, 0},
        {true, true, 2, 12, 12, 0},         // cells only
        {true, true, 3, 32, 4, 0},          // bars only
        {true, false, 0, 32, 0, 32},        // display off: plain bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.transparent << " " << c.shown << " " << c.mode);
        InteriorScene scene;
        scene.transparent = c.transparent;
        scene.stress_shown = c.shown;
        scene.stress_mode = c.mode;
        scene.fibre_output_kind = 1;
        scene.limits = m.limits;
        InteriorWork work;
        work.fit(400);
        RecordingEmitter r;
        Colours colours;
        DrawSolidMemberInteriors(r, colours, scene, m.model(), m.interior(11), m.placement(), work);
        EXPECT_EQ(r.faces.size(), c.faces);
        EXPECT_EQ(colours.seen.size(), c.colours);
        EXPECT_EQ(faces_of(r, DRAW_KIND_REBAR), c.plain);
    }
}

TEST(MemberInteriors, CellColoursAndPlacementOnBothDrawings)
{
    const Member m;
    InteriorScene scene;
    scene.transparent = scene.stress_shown = true;
    scene.stress_mode = 2;
    scene.fibre_output_kind = 1;
    scene.limits = m.limits;
    InteriorWork work;
    work.fit(400);
    RecordingEmitter straight, bent;
    Colours cs, cb;
    DrawSolidMemberInteriors(straight, cs, scene, m.model(), m.interior(11), m.placement(), work);
    scene.curved = true;
    DrawSolidMemberInteriors(bent, cb, scene, m.model(), m.interior(11), m.placement(), work);
    ASSERT_EQ(cs.seen.size(), 12u);
    // Stress 100 at its limit: dark blue; -50 of 100: (1, 0.25, 0.25); 0 white.
    EXPECT_EQ(cs.seen[0], (std::array<float, 3>{0, 0, 0.2f}));
    EXPECT_EQ(cs.seen[1], (std::array<float, 3>{1, 0.25f, 0.25f}));
    EXPECT_EQ(cs.seen[2], (std::array<float, 3>{1, 1, 1}));
    // Layers at 1.5 % and 98.5 % of the 4 m member, the same on the undeflected
    // curved drawing.
    ASSERT_EQ(straight.faces.size(), bent.faces.size());
    EXPECT_NEAR(straight.faces[0].v[0][0], 0.06f, 1e-6);
    EXPECT_NEAR(straight.faces[6].v[0][0], 3.94f, 1e-5);
    for (std::size_t k = 0; k < straight.faces.size(); ++k)
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(straight.faces[k].v[0][c], bent.faces[k].v[0][c], 1e-5);
    EXPECT_EQ(value_to_colour(-200.0f, {100, 100}, 1), (std::array<float, 3>{0, 0, 0.2f}));
    EXPECT_EQ(value_to_colour(50.0f, {0, 100}, 0), (std::array<float, 3>{0, 0, 0.2f}));
}

TEST(MemberInteriors, HingeSquaresPlainAndColoured)
{
    Member m;
    m.element = {1, 1, 1, 0, 0};
    InteriorScene scene;
    scene.transparent = true;
    scene.limits = m.limits;
    InteriorWork work;
    work.fit(400);
    RecordingEmitter plain;
    Colours none;
    DrawSolidMemberInteriors(plain, none, scene, m.model(), m.interior(32), m.placement(), work);
    EXPECT_EQ(faces_of(plain, DRAW_KIND_REBAR), 9 * 4);   // nine squares as four-sided prisms
    scene.stress_shown = true;
    scene.stress_mode = 1;
    scene.item_output_flag = 1;
    RecordingEmitter coloured;
    Colours seen;
    DrawSolidMemberInteriors(coloured, seen, scene, m.model(), m.interior(32), m.placement(), work);
    ASSERT_EQ(seen.seen.size(), 9u);
    EXPECT_EQ(seen.seen[1], (std::array<float, 3>{1, 1, 1}));      // square 2 takes cell 2 (0)
    EXPECT_EQ(seen.seen[2], (std::array<float, 3>{1, 0.25f, 0.25f}));   // square 3 takes cell 1
}
