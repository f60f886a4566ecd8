/*
 * Checks how frame sizes turn into line and level counts, which step follows for a new model, and
 * what the zone table holds once a generator has run. The zone tests share one sequence: a fresh
 * store, a cleared zone table, a generated roof or a sized frame, then the registration whose
 * words are compared. A word is addressed by the start of its block plus the zone number, so zones
 * 1 and 2 sit side by side in a block.
 */
#include <gtest/gtest.h>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/new_model.h"
#include "modelwork/generators/roof_generators.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/zone_table.h"

namespace {

TEST(FrameSize, PlaneAndSolidFramesWriteTheGridBlock)
{
    // For a plane frame a chooses the direction and b is the number of spans; for a solid frame a
    // and b are the X and Y spans. Lines are spans + 1 and levels storeys + 1: the first row, 5
    // spans along Y with 0 storeys, gives 6 Y lines, 1 X line and 1 level.
    struct Case { int solid, a, b, storeys; int x_line, y_line, level, plane; };
    const Case cases[] = {
        {0, 1, 5, 0, 1, 6, 1, 2},     // Y-Z plane: spans along Y; 0 storeys, a beam
        {0, 0, 4, 2, 5, 1, 3, 1},
        {1, 3, 2, 4, 4, 3, 5, 0},
    };
    for (const Case& c : cases) {
        mw::ModelCounts counts;
        const mw::GeneratorResult r = c.solid != 0 ? mw::solid_frame_size(counts, c.a, c.b, c.storeys)
                                                   : mw::plane_frame_size(counts, c.a, c.b, c.storeys);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(counts.n_x_line, c.x_line);
        EXPECT_EQ(counts.n_y_line, c.y_line);
        EXPECT_EQ(counts.n_level, c.level);
        EXPECT_EQ(counts.plane_frame_flag, c.plane);
    }
    mw::ModelCounts counts;
    EXPECT_FALSE(mw::plane_frame_size(counts, 0, 0, 1).ok);
    EXPECT_FALSE(mw::plane_frame_size(counts, 0, 101, 1).ok);
    EXPECT_FALSE(mw::solid_frame_size(counts, 2, 2, -1).ok);
    EXPECT_FALSE(mw::solid_frame_size(counts, 2, 0, 1).ok);
    // The four refused calls share one counts, so a zero here shows that none of them wrote the X
    // lines before refusing.
    EXPECT_EQ(counts.n_x_line, 0);
}

TEST(NewModelAction, ByStateAndByWhatTheCaseHolds)
{
    struct Case { int state, nodes, members; mw::NewModelAction action; };
    const Case cases[] = {
        {0, 0, 0, mw::NEW_MODEL_TITLE_AND_WIZARD},
        {0, 12, 20, mw::NEW_MODEL_NOTHING},   // read without its information file: a loaded model
        {0, 0, 3, mw::NEW_MODEL_NOTHING},
        {1, 0, 0, mw::NEW_MODEL_WIZARD},
        {2, 40, 60, mw::NEW_MODEL_REGISTRATION},
        {3, 40, 60, mw::NEW_MODEL_NOTHING},
        {3, 0, 0, mw::NEW_MODEL_NOTHING},
    };
    for (const Case& c : cases) {
        mw::ModelCounts counts;
        counts.model_state = c.state;
        counts.n_node = c.nodes;
        counts.n_member = c.members;
        EXPECT_EQ(mw::new_model_action(counts), c.action) << c.state << " " << c.nodes << " " << c.members;
    }
}

TEST(GeneratedZones, DomeOnALowerStructureAndRoofsAlone)
{
    // A parallel lamella on two storeys: levels 1..2 kind 3, level 3 kind -1.
    mw::ModelStore s = genfix::fresh_store();
    mw::clear_zone_table(s);
    mw::DomeInput in;
    in.ndiv = 4;
    in.H = 200;
    in.D = 1000;
    in.lower = 1;
    in.storeys = 2;
    in.heights[0] = 400;
    in.heights[1] = 350;
    ASSERT_TRUE(mw::generate_dome(s, in).ok);
    ASSERT_TRUE(mw::register_generated_zones(s, mw::zone_pattern_of_shape(mw::SHAPE_PARALLEL_LAMELLA_DOME)));
    const mw::GridZoneTable& z = s.grid_zone_table;
    EXPECT_EQ(mw::zone_count(s), 2);
    EXPECT_EQ(z.words[1], 3);
    EXPECT_EQ(z.words[2], -1);
    EXPECT_EQ(z.words[111], 1);
    EXPECT_EQ(z.words[121], 2);
    EXPECT_EQ(z.words[112], 3);
    EXPECT_EQ(z.words[122], 3);
    EXPECT_EQ(z.words[81], 12);    // the twelve column lines in the dome zone
    // Word 72 is the first line of zone 2: 13, one past the twelve lines, makes its range empty.
    EXPECT_EQ(z.words[72], 13);    // none in the closing zone

    struct Case { int shape; int zones; int first_kind; };
    const Case cases[] = {{mw::SHAPE_NETWORK_DOME, 1, 3}, {mw::SHAPE_SINGLE_VAULT, 1, 0},
                          {mw::SHAPE_HP_SHELL, 1, 2}};
    // The same vault is generated for each shape code, so a different first kind can come only
    // from the zone pattern.
    for (const Case& c : cases) {
        mw::ModelStore t = genfix::fresh_store();
        mw::clear_zone_table(t);
        mw::VaultInput v;
        v.nx = 4; v.ny = 2; v.H = 250; v.Lx = 1000; v.Ly = 600;
        ASSERT_TRUE(mw::generate_single_vault(t, v, 0).ok);
        ASSERT_TRUE(mw::register_generated_zones(t, mw::zone_pattern_of_shape(c.shape)));
        EXPECT_EQ(mw::zone_count(t), c.zones);
        EXPECT_EQ(t.grid_zone_table.words[1], c.first_kind);
        EXPECT_EQ(t.grid_zone_table.words[81], 2);
        EXPECT_EQ(t.grid_zone_table.words[121], 1);
    }

    // A table that cannot take both zones takes neither.
    mw::ModelStore full = s;
    // s already holds two zones, so counting from 2 fills the table to exactly MAX_ZONES.
    for (int k = 2; k < mw::MAX_ZONES; ++k) ASSERT_TRUE(mw::register_zone(full, 0));
    const mw::GridZoneTable before = full.grid_zone_table;
    EXPECT_FALSE(mw::register_generated_zones(full, mw::ZONES_DOME));
    EXPECT_EQ(full.grid_zone_table.words, before.words);
}

TEST(GeneratedZones, AFrameZoneOverEveryLine)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::clear_zone_table(s);
    ASSERT_TRUE(mw::solid_frame_size(s.counts, 3, 2, 4).ok);
    ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    ASSERT_TRUE(mw::register_frame_zone(s));
    EXPECT_EQ(mw::zone_count(s), 1);
    // 3 and 2 spans and 4 storeys give 4 X lines, 3 Y lines and 5 levels, which are the upper ends
    // of zone 1.
    EXPECT_EQ(s.grid_zone_table.words[81], 4);
    EXPECT_EQ(s.grid_zone_table.words[101], 3);
    EXPECT_EQ(s.grid_zone_table.words[121], 5);
}

}  // namespace
