// The solid scene gathered from a loaded case (the example frame) and drawn
// through the recording emitter: the plastic zones fed from the step's
// plastic states, one piece of the member's solid per plastic position in
// the material of its state; and the mode picture, whose members run
// between the nodes moved by the mode vector times the time factor, the
// same solids as the undeformed frame with its nodes moved there by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "platform/testkit/testkit.h"
#include "presenter/shell/startup_load.h"
#include "presenter/solid/solid_frame.h"

namespace {

using namespace dynview;
using appkit::test::RecordingEmitter;
namespace fs = std::filesystem;

struct SolidFrameScene : testing::Test {
    void SetUp() override
    {
        const fs::path dir = testkit::scratch() / "frame3";
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
        std::ostringstream handoff;
        handoff.width(8);
        handoff << 7 << "\n" << (dir / "frame3.ctl").string() << "\n";
        testkit::write_file(dir / "vardosys.xxx", handoff.str());
        setenv("TMP", dir.string().c_str(), 1);
        startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(startup.status, 0);
        ASSERT_GT(startup.store.member_count, 1);
        view.eye = {2000.0f, -3000.0f, 1500.0f};
        view.scale = 60.0f;
        HERMITE_TABLE(MEMBER_DIVISIONS_START, tables);
    }
    void TearDown() override
    {
        int status = 0;
        std::string message;
        if (startup.status == 0) close_startup_case(startup, status, message);
    }
    SolidFrameRequest request() const
    {
        SolidFrameRequest r;
        r.view = &view;
        r.settings = &settings;
        r.sections = &settings.table.section_draw_settings;
        r.tables = &tables;
        r.draw_type = 2;
        return r;
    }
    static RecordingEmitter draw(const DynResultStore& s, const SolidFrameRequest& r)
    {
        SolidFrame frame;
        frame.gather(s, r);
        RecordingEmitter e;
        frame.draw_opaque(e);
        return e;
    }
    // Faces and lines a material got.
    static int marks(const RecordingEmitter& e, int material)
    {
        int n = 0;
        for (const auto& f : e.faces) n += f.material == material;
        for (const auto& l : e.lines) n += l.material == material;
        return n;
    }
    static int items(const RecordingEmitter& e) { return int(e.faces.size() + e.lines.size()); }

    DynStartup startup;
    dyn::disp::ViewParameters view;
    SolidDrawSettings settings = default_draw_settings();
    StationTables tables;
};

TEST_F(SolidFrameScene, PlasticPositionsGetAPieceOfTheirMemberInTheStatesMaterial)
{
    DynResultStore& s = startup.store;
    auto& classes = s.model.element_layout_kind;
    ASSERT_GT(classes.size(), 0u);
    for (std::size_t e = 1; e <= classes.size(); ++e) classes(e) = 1;   // two hinge positions each
    const int members = s.member_count;
    ASSERT_GE(s.model.member_element(1), 1);
    ASSERT_GE(s.model.member_element(2), 1);
    std::vector<float> rest(s.node_step_size(), 0.0f);
    std::vector<std::int32_t> states(5 * std::size_t(members), 0);
    states[0] = 1;        // member 1, end i: member plastic
    states[1] = 12;       // member 1, end j: concrete crushed
    states[5 + 1] = 2;    // member 2, end j: hinge
    states[5 + 2] = 2;    // a third position class 1 does not have

    // Each member alone, without zones: the items of its own solid.
    std::vector<std::int32_t> only(std::size_t(members), 0);
    auto alone = [&](int m) {
        std::fill(only.begin(), only.end(), 0);
        only[std::size_t(m - 1)] = 1;
        SolidFrameRequest r = request();
        r.step = 1;
        r.node_values = rest;
        r.cut = only;
        return items(draw(s, r));
    };
    const int solid1 = alone(1), solid2 = alone(2);
    ASSERT_GT(solid1, 0);
    ASSERT_GT(solid2, 0);

    SolidFrameRequest r = request();
    r.step = 1;
    r.node_values = rest;
    const RecordingEmitter plain = draw(s, r);
    r.hinge_states = states;
    const RecordingEmitter zoned = draw(s, r);
    EXPECT_EQ(marks(zoned, DRAW_KIND_MEMBER_PLASTIC), solid1);
    EXPECT_EQ(marks(zoned, DRAW_KIND_CONCRETE_CRUSH), solid1);
    EXPECT_EQ(marks(zoned, DRAW_KIND_HINGE), solid2);
    EXPECT_EQ(items(zoned), items(plain) + 2 * solid1 + solid2);

    // No zones while no step is current, nor for members without a hinge class.
    r.step = 0;
    EXPECT_EQ(items(draw(s, r)), items(plain));
    r.step = 1;
    for (std::size_t e = 1; e <= classes.size(); ++e) classes(e) = 0;
    EXPECT_EQ(items(draw(s, r)), items(plain));
}

// A floor slab belongs to its member: it shows while the member does and
// goes with it when the cut or the group list leaves the member out.
TEST_F(SolidFrameScene, FloorSlabsGoWithTheirMembers)
{
    DynResultStore& s = startup.store;
    ASSERT_GE(s.model.node_count, 4);
    s.model.floor_nodes = {1, 2, 3, 4};
    dyn::disp::FloorRecord slab;
    slab.first = 0;
    slab.count = 4;
    slab.element = 2;
    slab.thickness = 15.0f;
    s.model.floors = {slab};
    const auto slab_faces = [&](const SolidFrameRequest& r) {
        SolidFrame frame;
        frame.gather(s, r);
        RecordingEmitter e;
        frame.draw_translucent(e);
        return marks(e, DRAW_KIND_FLOOR);
    };
    SolidFrameRequest r = request();
    const int all = slab_faces(r);
    ASSERT_GT(all, 0);
    const int members = s.member_count;
    struct Case {
        int shown_member;   // the one member the cut keeps
        bool slab;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        std::vector<std::int32_t> only(std::size_t(members), 0);
        only[std::size_t(c.shown_member - 1)] = 1;
        r.cut = only;
        EXPECT_EQ(slab_faces(r), c.slab ? all : 0) << c.shown_member;
    }
    r.cut = {};
    // The group list: member 2's group hidden, then shown.
    appkit::PresentationSettings groups;
    groups.group_display = 1;
    const int g = s.model.member_group(2);
    ASSERT_GE(g, 1);
    groups.group_visible.assign(std::size_t(std::max(g, 10)), 1);
    groups.group_visible[std::size_t(g - 1)] = 0;
    r.groups = &groups;
    EXPECT_EQ(slab_faces(r), 0);
    groups.group_visible[std::size_t(g - 1)] = 1;
    EXPECT_EQ(slab_faces(r), all);
}

TEST_F(SolidFrameScene, ModeSolidsStandOnTheNodesMovedByTheModeTimesItsFactor)
{
    const DynResultStore& s = startup.store;
    const int nodes = s.node_count;
    std::vector<float> shape(s.node_step_size());
    for (int k = 0; k < nodes; ++k) {
        shape[3 * std::size_t(k)] = 3.0f * float(k + 1);
        shape[3 * std::size_t(k) + 1] = -2.0f;
        shape[3 * std::size_t(k) + 2] = 0.5f * float(k % 3);
    }
    // The mode's factor at a time: sin(omega t) times the magnification.
    const double omega = 6.0, t = 0.31;
    const float a = 4.0f;
    const float factor = float(std::sin(omega * t)) * a;

    SolidFrameRequest r = request();
    r.step = 7;
    r.node_values = shape;
    r.magnification = factor;
    const RecordingEmitter moved = draw(s, r);

    // The second way: the undeformed frame whose nodes stand where the mode moves them.
    DynResultStore by_hand = s;
    for (int k = 1; k <= nodes; ++k)
        for (std::size_t c = 1; c <= 3; ++c)
            by_hand.model.node_xyz(c, std::size_t(k)) += factor * shape[3 * std::size_t(k - 1) + c - 1];
    const RecordingEmitter still = draw(by_hand, request());

    ASSERT_GT(moved.faces.size() + moved.lines.size(), 0u);
    ASSERT_EQ(moved.faces.size(), still.faces.size());
    ASSERT_EQ(moved.lines.size(), still.lines.size());
    for (std::size_t f = 0; f < moved.faces.size(); ++f) {
        ASSERT_EQ(moved.faces[f].v.size(), still.faces[f].v.size());
        for (std::size_t q = 0; q < moved.faces[f].v.size(); ++q)
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(moved.faces[f].v[q][c], still.faces[f].v[q][c], 1e-3f) << f << " " << q;
    }
    for (std::size_t l = 0; l < moved.lines.size(); ++l)
        for (std::size_t q = 0; q < 2; ++q)
            for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(moved.lines[l].v[q][c], still.lines[l].v[q][c], 1e-3f);
}

// Colours handed to the sink, in order.
struct Colours : CellColourSink {
    std::vector<std::array<float, 3>> seen;
    void cell_colour(const std::array<float, 3>& rgb) override { seen.push_back(rgb); }
};

TEST_F(SolidFrameScene, SeeThroughFibreMembersShowTheirCellsAndBarsInTheStepsStresses)
{
    DynResultStore& s = startup.store;
    auto& model = s.model;
    // Member 1 a fibre member (type 11) of two rectangle sections 40 x 60 of
    // 2 x 3 concrete cells and 2 bars (parts 7 and 8), its values first in
    // the fibre rows; concrete cells in the file.
    const int e = model.member_element(1);
    ASSERT_GE(e, 1);
    dyn::disp::FibreSectionDisplay r{};
    r[0] = 8, r[1] = 4, r[3] = 2, r[4] = 3, r[5] = 2, r[6] = 40.0f, r[7] = 60.0f;
    model.fibre_sections = {r};
    model.element_model_type(std::size_t(e)) = 11;
    model.element_section_no(std::size_t(e)) = 1;
    model.member_output(1) = 0;   // its stresses are in the fibre file
    model.section_refs(1, std::size_t(e)) = 1;
    model.section_refs(2, std::size_t(e)) = 1;
    s.fibre.fibre_part_values.assign(8, {0.0f, 0.0f, 0.0f});
    s.fibre.fibre_part_values[6][0] = s.fibre.fibre_part_values[7][0] = 4.0f;
    s.fibre.fibre_part_limits.assign(8, {100.0f, 100.0f});
    s.fibre.fibre_part_total = 8;
    s.stress_output_17 = 1;
    s.member_fibre_offset = Matrix1<std::int32_t>(4, std::size_t(s.member_count), 0);
    s.member_fibre_offset(4, 1) = 1;   // its sections carry bars
    std::vector<float> row(20, 0.0f);
    row[0] = 50.0f;     // half the tension limit
    row[1] = -50.0f;    // half the compression limit

    SolidFrameRequest q = request();
    q.step = 1;
    std::vector<float> rest(s.node_step_size(), 0.0f);
    q.node_values = rest;
    q.transparent = true;
    q.fibre_values = row;
    {
        SolidFrame f;
        f.gather(s, q);
        ASSERT_EQ(f.members()[0].shape_code, 4);
        EXPECT_EQ(f.members()[0].interior.model_type, 11);
    }
    struct Case {
        bool transparent, shown;
        std::int32_t mode;
        std::size_t colours;
        bool plain_bars;
    };
    // Two sections: 12 cells, 4 bars.
    const Case cases[] = {
        {true, true, 1, 12 + 4, false},
        {true, true, 2, 12, false},
        {true, true, 3, 4, false},
        {true, false, 0, 0, true},
        {false, true, 1, 0, false},   // opaque members hide their interiors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.transparent << " " << c.shown << " " << c.mode);
        q.transparent = c.transparent;
        q.fibre_shown = c.shown;
        q.fibre_mode = c.mode;
        SolidFrame f;
        f.gather(s, q);
        RecordingEmitter rec;
        Colours colours;
        f.draw_opaque(rec, &colours);
        EXPECT_EQ(colours.seen.size(), c.colours);
        EXPECT_EQ(marks(rec, DRAW_KIND_REBAR) > 0, c.plain_bars);
        if (c.mode == 2) {
            // v > 0: ((1 - r) / 2, (1 - r) / 2, 1); v < 0: (1, (1 - r) / 2, (1 - r) / 2); r = 1/2.
            EXPECT_EQ(colours.seen[0], (std::array<float, 3>{0.25f, 0.25f, 1.0f}));
            EXPECT_EQ(colours.seen[1], (std::array<float, 3>{1.0f, 0.25f, 0.25f}));
            EXPECT_EQ(colours.seen[2], (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
        }
    }
    // A member whose stresses are not in the file: plain bars, no cells.
    model.member_output(1) = 1;
    q.transparent = true;
    q.fibre_shown = true;
    q.fibre_mode = 1;
    SolidFrame f;
    f.gather(s, q);
    RecordingEmitter rec;
    Colours colours;
    f.draw_opaque(rec, &colours);
    EXPECT_TRUE(colours.seen.empty());
    EXPECT_GT(marks(rec, DRAW_KIND_REBAR), 0);
    // A mode picture shows no interiors.
    model.member_output(1) = 0;
    q.interiors = false;
    f.gather(s, q);
    Colours none;
    RecordingEmitter bare;
    f.draw_opaque(bare, &none);
    EXPECT_TRUE(none.seen.empty());
    EXPECT_EQ(marks(bare, DRAW_KIND_REBAR), 0);
}

}  // namespace
