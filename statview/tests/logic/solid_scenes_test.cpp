// Statview's solid scenes on a fibre cantilever run by Statrun:
// the load-step scene draws the frame whose free end moved by the step's
// displacement times the magnification (the same solids as the undeformed
// frame with that node moved by hand), and the undeformed frame at any
// step outside the loaded ones; the mode scene moves the nodes by the mode
// shape times sin(0.1 t) x the mode magnification; the plastic zones come
// from the step's plastic codes only while the window shows its hinges,
// none for a code the material table does not name;
// the member of a followed stress-strain history keeps its solid, every
// other member is a line; see-through fibre members show their cells in
// the colours of the step's fibre stresses while the section-state display
// is on; curved members have a ring per station at the division count in
// force, 10 or 30, and a see-through curved circle keeps its end faces; a wall marks its plastic states, each in its own
// material; a model without members draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "statview/shell/step_files.h"
#include "statview/solid/solid_scenes.h"
#include "statview/tests/logic/data_fixture.h"

using namespace statview;
using appkit::test::RecordingEmitter;

namespace {

constexpr int STEPS = 4;

struct SolidScenes : datafix::DataCase {
    void SetUp() override
    {
        DataCase::SetUp();
        datafix::run_cantilever(dir, STEPS, {"disp_s", "stsp_s"});
        ASSERT_FALSE(HasFatalFailure());
        startup = load();
        ASSERT_EQ(startup.status, 0);
        ASSERT_EQ(startup.m.model.member_count, 1);
        StaticResultStore& s = startup.results;
        const int nodes = startup.m.model.node_count;
        s.step_disp.assign(step_array_size(STEPS, nodes, NODE_VALUES), 0.0f);
        int state = 0;
        READ_STEP_RECORD_STATIC(startup.c, 1, s.step_disp, state, 0, nodes, s.steps_loaded);
        ASSERT_EQ(state, 0);
        for (int k = 0; k < STEPS; ++k) {
            state = 1;
            READ_STEP_RECORD_STATIC(startup.c, 1, s.step_disp, state, k, nodes, s.steps_loaded);
        }
        state = -1;
        READ_STEP_RECORD_STATIC(startup.c, 1, s.step_disp, state, 0, nodes, s.steps_loaded);
        s.disp_loaded = true;
        view.eye = {150.0f, -600.0f, 200.0f};
        view.origin = {150.0f, 0.0f, 0.0f};
        view.scale = 1.0f;
        tables = solid_tables_of(startup.m);
        state_.loaded_steps = STEPS;
        state_.displacement_scale = 50.0f;
        state_.mode_scale = 30.0f;
        state_.draw_type = 2;
    }
    RecordingEmitter draw(const StatModelStore& m, const StaticSolidState& st)
    {
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(m, tables), static_solid_request(m, startup.results, st, view, 0.003f, settings));
        RecordingEmitter e;
        frame.draw_opaque(e);
        return e;
    }
    // The undeformed frame with node 2 moved by `d` by hand.
    RecordingEmitter moved_by_hand(std::array<float, 3> d)
    {
        StatModelStore m = startup.m;
        for (std::size_t k = 0; k < 3; ++k) m.model.node_xyz(k + 1, 2) += d[k];
        StaticSolidState st = state_;
        st.scene = SolidScene::structure;
        return draw(m, st);
    }
    static void expect_same(const RecordingEmitter& a, const RecordingEmitter& b)
    {
        ASSERT_EQ(a.faces.size(), b.faces.size());
        ASSERT_FALSE(a.faces.empty());
        for (std::size_t f = 0; f < a.faces.size(); ++f) {
            ASSERT_EQ(a.faces[f].v.size(), b.faces[f].v.size());
            for (std::size_t k = 0; k < a.faces[f].v.size(); ++k)
                for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(a.faces[f].v[k][c], b.faces[f].v[k][c], 1e-4);
        }
    }
    std::array<float, 3> node2_at(int step) const
    {
        const std::size_t at = std::size_t(step - 1) * 6 + 3;
        const auto& d = startup.results.step_disp;
        return {d[at], d[at + 1], d[at + 2]};
    }

    StatStartup startup;
    StaticSolidTables tables;
    dyn::disp::ViewParameters view;
    dynview::SolidDrawSettings settings = dynview::default_draw_settings();
    StaticSolidState state_;
};

}  // namespace

TEST_F(SolidScenes, LoadStepDrawsTheFrameMovedByTheScaledDisplacements)
{
    const std::array<float, 3> u = node2_at(3);
    ASSERT_LT(u[2], 0.0f);   // the load pushes the free end down
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.current_step = 3;
    const RecordingEmitter at_step = draw(startup.m, st);
    expect_same(at_step, moved_by_hand({50.0f * u[0], 50.0f * u[1], 50.0f * u[2]}));
    // The cantilever's fibre section is a steel pipe: pipe material.
    EXPECT_EQ(at_step.faces.front().material, dynview::DRAW_KIND_PIPE);
}

TEST_F(SolidScenes, AStepOutsideTheLoadedOnesIsTheUndeformedFrame)
{
    const RecordingEmitter undeformed = moved_by_hand({0.0f, 0.0f, 0.0f});
    for (int step : {0, STEPS + 1}) {
        SCOPED_TRACE(step);
        StaticSolidState st = state_;
        st.scene = SolidScene::load_step;
        st.current_step = step;
        expect_same(draw(startup.m, st), undeformed);
    }
}

TEST_F(SolidScenes, ModeFactorIsSinOfATenthOfTheClockTime)
{
    const struct {
        double t;
        float factor;
    } table[] = {{0.0, 0.0f}, {15.70796, 30.0f}, {31.41593, 0.0f}, {47.12389, -30.0f}, {62.83185, 0.0f}};
    for (const auto& row : table) EXPECT_NEAR(static_mode_factor(row.t, 30.0f), row.factor, 1e-3) << row.t;
}

TEST_F(SolidScenes, ModeSceneMovesTheNodesByTheModeShape)
{
    std::vector<float>& mode = startup.results.mode_shape;
    mode = {0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f};
    StaticSolidState st = state_;
    st.scene = SolidScene::mode;
    st.current_step = 1;
    st.clock_time = 15.70796;   // a quarter period: the full magnification
    expect_same(draw(startup.m, st), moved_by_hand({15.0f, 0.0f, 30.0f}));
    st.current_step = 0;        // before the clock's first step: undeformed
    expect_same(draw(startup.m, st), moved_by_hand({0.0f, 0.0f, 0.0f}));
}

TEST_F(SolidScenes, PlasticZonesFollowTheStepsCodesWhileHingesAreShown)
{
    StaticResultStore& r = startup.results;
    r.spring_code.assign(step_array_size(STEPS, 1, SECTION_SLOTS), 0);
    r.spring_code[2 * SECTION_SLOTS + 0] = 12;   // step 3, end i: concrete crushed
    r.spring_loaded = true;
    const auto crushed = [](const RecordingEmitter& e) {
        int n = 0;
        for (const auto& f : e.faces) n += f.material == dynview::DRAW_KIND_CONCRETE_CRUSH;
        return n;
    };
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.current_step = 3;
    EXPECT_EQ(crushed(draw(startup.m, st)), 0);   // hinges not shown
    st.hinge_display = true;
    EXPECT_GT(crushed(draw(startup.m, st)), 0);
    st.current_step = 2;                          // no code at step 2
    EXPECT_EQ(crushed(draw(startup.m, st)), 0);
    st.current_step = 3;
    r.spring_loaded = false;                      // codes not read
    EXPECT_EQ(crushed(draw(startup.m, st)), 0);

    // A code the material table does not name marks no zone; code 1 does.
    r.spring_loaded = true;
    const auto plastic = [](const RecordingEmitter& e) {
        int n = 0;
        for (const auto& f : e.faces) n += f.material == dynview::DRAW_KIND_MEMBER_PLASTIC;
        return n;
    };
    r.spring_code[2 * SECTION_SLOTS + 0] = 5;
    EXPECT_EQ(plastic(draw(startup.m, st)), 0);
    r.spring_code[2 * SECTION_SLOTS + 0] = 1;
    EXPECT_GT(plastic(draw(startup.m, st)), 0);
}

TEST_F(SolidScenes, AFollowedHistoryLeavesOtherMembersAsLines)
{
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.current_step = 2;
    st.only_member = 1;
    RecordingEmitter e = draw(startup.m, st);
    EXPECT_FALSE(e.faces.empty());
    EXPECT_TRUE(e.lines.empty());
    st.only_member = 2;   // another member followed: the cantilever is a line
    e = draw(startup.m, st);
    EXPECT_TRUE(e.faces.empty());
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_EQ(e.lines[0].material, dynview::DRAW_KIND_OTHER);
}

TEST(StaticSolidScene, AModelWithoutMembersDrawsNothing)
{
    const StatModelStore m;
    const StaticResultStore r;
    const StaticSolidTables t = solid_tables_of(m);
    dyn::disp::ViewParameters view;
    const dynview::SolidDrawSettings settings = dynview::default_draw_settings();
    for (SolidScene scene : {SolidScene::structure, SolidScene::load_step, SolidScene::mode}) {
        StaticSolidState st;
        st.scene = scene;
        st.current_step = 1;
        st.joints = true;
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(m, t), static_solid_request(m, r, st, view, 0.003f, settings));
        RecordingEmitter e;
        frame.draw_opaque(e);
        frame.draw_translucent(e);
        EXPECT_TRUE(e.faces.empty() && e.lines.empty() && e.spheres.empty());
    }
}

namespace {

class Colours : public dynview::CellColourSink {
public:
    void cell_colour(const std::array<float, 3>& rgb) override { seen.push_back(rgb); }
    std::vector<std::array<float, 3>> seen;
};

}  // namespace

TEST_F(SolidScenes, SeeThroughFibreCellsTakeTheStepsStressColours)
{
    StaticResultStore& r = startup.results;
    const int F = startup.m.n_fiber_values;
    ASSERT_GT(F, 0);
    // Every fibre at its tension limit at step 2, unstressed at step 1.
    r.fibre_stress_all.assign(std::size_t(STEPS) * std::size_t(F), 0.0f);
    for (int f = 0; f < F; ++f) r.fibre_stress_all[std::size_t(F + f)] = 1.0e6f;
    r.fibre_stress_loaded = true;
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.transparent = true;
    st.fibre_shown = true;
    st.fibre_mode = 1;
    const auto colours_at = [&](int step) {
        st.current_step = step;
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(startup.m, tables),
                     static_solid_request(startup.m, r, st, view, 0.003f, settings));
        RecordingEmitter e;
        Colours sink;
        frame.draw_opaque(e, &sink);
        return sink.seen;
    };
    const auto at_rest = colours_at(1);
    ASSERT_FALSE(at_rest.empty());
    for (const auto& rgb : at_rest) EXPECT_EQ(rgb, (std::array<float, 3>{1.0f, 1.0f, 1.0f}));   // zero: white
    const auto loaded = colours_at(2);
    ASSERT_EQ(loaded.size(), at_rest.size());
    for (const auto& rgb : loaded) EXPECT_EQ(rgb, (std::array<float, 3>{0.0f, 0.0f, 0.2f}));    // beyond the limit
    // The section-state display off: no cell is coloured.
    st.fibre_shown = false;
    EXPECT_TRUE(colours_at(2).empty());
}

TEST_F(SolidScenes, CurvedMembersFollowTheDivisionCountInForce)
{
    StaticResultStore& r = startup.results;
    // End rotations that bow the member at every load step.
    r.step_end_disp.assign(step_array_size(STEPS, 1, END_DISP_VALUES), 0.0f);
    for (int k = 0; k < STEPS; ++k) {
        r.step_end_disp[std::size_t(12 * k + 5)] = 0.01f;
        r.step_end_disp[std::size_t(12 * k + 11)] = -0.01f;
    }
    r.end_disp_loaded = true;
    for (int divisions : {10, 30}) {
        SCOPED_TRACE(divisions);
        dynview::StationTables t;
        dynview::HERMITE_TABLE(divisions, t);
        StaticSolidState st = state_;
        st.scene = SolidScene::load_step;
        st.current_step = 2;
        st.curved = true;
        st.divisions = divisions;
        st.tables = &t;
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(startup.m, tables),
                     static_solid_request(startup.m, r, st, view, 0.003f, settings));
        ASSERT_TRUE(frame.scene().curved);
        RecordingEmitter e;
        e.strips_only = true;
        frame.draw_opaque(e);
        // The pipe's 36 sides, each a strip through every station.
        ASSERT_EQ(e.strips.size(), 36u);
        for (const auto& band : e.strips) EXPECT_EQ(band.v.size(), std::size_t(2 * (divisions + 1)));
    }
    // Without the member end displacements the members stay straight.
    r.end_disp_loaded = false;
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.current_step = 2;
    st.curved = true;
    EXPECT_FALSE(static_solid_request(startup.m, r, st, view, 0.003f, settings).curved);
}

// A solid circle of radius 15 curved at step 2: see-through, its side is
// 36 strips through the stations and its two end faces stay, where the
// dynamic presenter's rule leaves a see-through circle open.
TEST_F(SolidScenes, SeeThroughCurvedCircleKeepsItsEndFaces)
{
    StaticResultStore& r = startup.results;
    r.step_end_disp.assign(step_array_size(STEPS, 1, END_DISP_VALUES), 0.0f);
    for (int k = 0; k < STEPS; ++k) r.step_end_disp[std::size_t(12 * k + 5)] = 0.01f;
    r.end_disp_loaded = true;
    StatModelStore m = startup.m;
    ASSERT_EQ(m.model.fibre_sections.size(), 1u);
    m.model.fibre_sections[0][1] = 5.0f;    // shape: solid circle
    m.model.fibre_sections[0][7] = 15.0f;   // its radius
    dynview::StationTables t;
    dynview::HERMITE_TABLE(10, t);
    StaticSolidState st = state_;
    st.scene = SolidScene::load_step;
    st.current_step = 2;
    st.curved = true;
    st.tables = &t;
    const auto faces = [&](bool transparent, bool caps) {
        st.transparent = transparent;
        dynview::SolidFrameRequest q = static_solid_request(m, r, st, view, 0.003f, settings);
        EXPECT_TRUE(q.see_through_circle_caps);
        q.see_through_circle_caps = caps;
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(m, tables), q);
        RecordingEmitter e;
        e.strips_only = true;
        frame.draw_opaque(e);
        EXPECT_EQ(e.strips.size(), 36u);
        return e.faces.size();
    };
    EXPECT_EQ(faces(false, true), 2u);
    EXPECT_EQ(faces(true, true), 2u);
    EXPECT_EQ(faces(true, false), 0u);   // the other presenter's see-through circle
}

TEST(StaticSolidScene, WallPlasticStatesAreMarkedInTheirOwnMaterials)
{
    // One wall panel on four nodes, its element of three positions.
    StatModelStore m;
    auto& md = m.model;
    md.node_count = 4;
    md.member_count = md.display_member_count = md.element_count = 1;
    md.node_xyz = Matrix1<float>(3, 4, 0.0f);
    const float xz[4][2] = {{0, 0}, {400, 0}, {0, 300}, {400, 300}};
    for (std::size_t n = 1; n <= 4; ++n) md.node_xyz(1, n) = xz[n - 1][0], md.node_xyz(3, n) = xz[n - 1][1];
    md.node_display_flag = Array1<std::int32_t>(4, 0);
    md.member_nodes = Matrix1<std::int32_t>(2, 1, 0);
    md.member_nodes(1, 1) = 1, md.member_nodes(2, 1) = 2;
    md.element_display = Matrix1<std::int32_t>(6, 1, 0);
    const std::int32_t words[6] = {1, 1, 2, 3, 4, 0};
    for (std::size_t k = 0; k < 6; ++k) md.element_display(k + 1, 1) = words[k];
    md.member_axis_matrix = Matrix1<float>(9, 1, 0.0f);
    md.member_axis_matrix(1, 1) = md.member_axis_matrix(5, 1) = md.member_axis_matrix(9, 1) = 1.0f;
    md.member_element = Array1<std::int32_t>(1, 1);
    md.element_layout_kind = Array1<std::int32_t>(1, 3);
    md.element_model_type = Array1<std::int32_t>(1, 1);

    StaticResultStore r;
    r.step_disp.assign(12, 0.5f);
    r.disp_loaded = true;
    r.spring_code = {3, 1, 2, 0, 0};   // end i: state 3, middle: 1, end j: 2
    r.spring_loaded = true;
    const StaticSolidTables t = solid_tables_of(m);
    dyn::disp::ViewParameters view;
    view.eye = {200.0f, -900.0f, 150.0f};
    view.origin = {200.0f, 0.0f, 150.0f};
    view.scale = 1.0f;
    const dynview::SolidDrawSettings settings = dynview::default_draw_settings();
    StaticSolidState st;
    st.scene = SolidScene::load_step;
    st.current_step = 1;
    st.loaded_steps = 1;
    const auto faces_in = [&](bool hinges) {
        st.hinge_display = hinges;
        dynview::SolidFrame frame;
        frame.gather(solid_source_of(m, t), static_solid_request(m, r, st, view, 0.003f, settings));
        RecordingEmitter e;
        frame.draw_translucent(e);
        std::map<int, int> count;
        for (const auto& f : e.faces) ++count[f.material];
        return count;
    };
    std::map<int, int> marked = faces_in(true);
    EXPECT_GT(marked[dynview::DRAW_KIND_WALL], 0);
    EXPECT_GT(marked[dynview::DRAW_KIND_YIELD_AND_CRUSH], 0);   // state 3: its own, not the last set
    EXPECT_GT(marked[dynview::DRAW_KIND_MEMBER_PLASTIC], 0);
    EXPECT_GT(marked[dynview::DRAW_KIND_HINGE], 0);
    std::map<int, int> plain = faces_in(false);
    EXPECT_EQ(plain[dynview::DRAW_KIND_YIELD_AND_CRUSH] + plain[dynview::DRAW_KIND_MEMBER_PLASTIC] +
                  plain[dynview::DRAW_KIND_HINGE],
              0);
    EXPECT_EQ(plain[dynview::DRAW_KIND_WALL], marked[dynview::DRAW_KIND_WALL]);
}
