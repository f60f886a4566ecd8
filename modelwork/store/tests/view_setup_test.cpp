// The views' starting point: perspective control data, centres, the scale
// that fits the model, and the paths of work files and active-control files.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/store/tests/store_fixture.h"
#include "modelwork/store/view_setup.h"

namespace {

namespace fs = std::filesystem;

TEST(ViewSetup, CentresAndExtent)
{
    // The nodes run from -5 to 15 in x, so that axis, in mode 2, centres on 5. The y axis has mode
    // 0 and must come out 0 whatever centre held before.
    mw::ModelStore s = storefix::with_nodes({{-5, 1, 2}, {15, 3, 2}});
    std::array<float, 3> centre{9, 9, 9};
    mw::MODEL_CENTRE_FROM_NODES(s, {2, 0, 2}, centre);
    EXPECT_EQ(centre, (std::array<float, 3>{5, 0, 2}));
    float scale = -1;
    mw::VIEW_EXTENT(scale, s, centre, 100.0f);
    EXPECT_FLOAT_EQ(scale, 10.0f);   // d = 10 along x

    // Both nodes sit on the centre, so the largest distance is 0 and the scale must be 0, not a
    // division by zero.
    mw::ModelStore flat = storefix::with_nodes({{1, 1, 1}, {1, 1, 1}});
    mw::VIEW_EXTENT(scale, flat, {1, 1, 1}, 100.0f);
    EXPECT_EQ(scale, 0.0f);
    // Without nodes the centre keeps the caller's values, while the scale still gets a fixed
    // fallback.
    mw::ModelStore empty = storefix::with_nodes({});
    std::array<float, 3> untouched{7, 7, 7};
    mw::MODEL_CENTRE_FROM_NODES(empty, {2, 2, 2}, untouched);
    EXPECT_EQ(untouched, (std::array<float, 3>{7, 7, 7}));
    mw::VIEW_EXTENT(scale, empty, {0, 0, 0}, 100.0f);
    EXPECT_FLOAT_EQ(scale, 0.003f);

    // Grid nodes, when there are any, rule both.
    s.grid_nodes.resize(2);
    // Both this count and the vector's size must be set, as the smaller one decides how many grid
    // nodes are used. The two ordinary nodes stay in the store, so the results also show that they
    // are ignored.
    s.counts.grid_node_state = 2;
    s.grid_nodes[0].base[2] = 0;
    s.grid_nodes[1].base[2] = 300;
    // The offset adds to the base: z runs from 0 to 400, the centre is 200, and 100 / 200 gives
    // the scale 0.5.
    s.grid_nodes[1].offset[2] = 100;
    mw::GRID_CENTRE_FROM_NODES(s, {0, 0, 2}, centre);
    EXPECT_EQ(centre, (std::array<float, 3>{0, 0, 200}));
    mw::VIEW_EXTENT(scale, s, centre, 100.0f);
    EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(ViewSetup, PerspectiveControlOfTheExample)
{
    const fs::path dir = testkit::scratch();
    // The test overwrites perscl.dat further down, so it works on a copy of the example.
    fs::copy(fs::path(VARDO_SOURCE_DIR) / "examples/frame3", dir, fs::copy_options::recursive);
    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case((dir / "frame3.ctl").string(), c).ok());
    mw::PerspectiveSettings p;
    int status = -1;
    std::string message;
    mw::READ_PERSPECTIVE_CONTROL(c, p, status, message);
    ASSERT_EQ(status, 0) << message;
    EXPECT_EQ(p.centre_modes, (std::array<int, 3>{2, 2, 2}));
    EXPECT_FLOAT_EQ(p.view_eye[2], 0.0f);
    EXPECT_FLOAT_EQ(p.perspective_scale, 0.3f);   // real 7
    EXPECT_FLOAT_EQ(p.arrow_scale, 1.0f);

    // Two numbers are too few for a valid file. The settings start as a copy of the good ones, so
    // a partial write would show in view_eye.
    testkit::write_file(dir / "perscl.dat", "3 17\n");
    mw::PerspectiveSettings kept = p;
    mw::READ_PERSPECTIVE_CONTROL(c, kept, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(kept.view_eye, p.view_eye);
}

TEST(ViewSetup, WorkAndActiveFilePaths)
{
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"struct", "abc.dat"}, {"mass", "m.longext"}, {"dload1", "plain"}});
    EXPECT_EQ(mw::WORK_FILE_PATH_B(c, -2), c.folder + "MDoutput");
    EXPECT_EQ(mw::WORK_FILE_PATH_B(c, 3), c.folder + "SOUTPUT");
    EXPECT_EQ(mw::WORK_FILE_PATH_B(c, 7), "");
    std::string path, second;
    mw::ACTIVE_FILE_PATHS(c, 1, 1, path, second);
    EXPECT_EQ(path, c.folder + "abc.dat");
    EXPECT_EQ(second, c.folder + "abc__.dat");
    mw::ACTIVE_FILE_PATHS(c, 3, 1, path, second);
    EXPECT_EQ(second, c.folder + "abc___.dat");
    mw::ACTIVE_FILE_PATHS(c, 1, 2, path, second);
    // The extension is cut to three characters, so ".longext" ends as ".lon".
    EXPECT_EQ(second, c.folder + "m__.lon");
    mw::ACTIVE_FILE_PATHS(c, 1, 5, path, second);
    // With no period to insert before, the underscores go at the end.
    EXPECT_EQ(second, c.folder + "plain__");
}

}  // namespace
