// What the RC section dialog stages: the element's values against the
// gross section with its bars transformed by parallel axes, written by
// hand here; the header and records word by word; and the staged section
// run through the fibre generation, whose fibres must give back the
// concrete's B D, the bars' count and area and a zero first moment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/sections/rc_section_records.h"
#include "modelwork/sections/special_sections.h"

namespace {

// A 40 x 60 beam (B x D) with covers of 6, D22 main bars (3.871 cm2) 3 on
// top and bottom and 2 at the sides, two D13 secondary bars (1.267) on
// each side face; SD345 bars, an Fc24 concrete with n = 15 and 12 x 12
// divisions.
mw::RcStagingInput beam(int model)
{
    mw::RcStagingInput in;
    in.model = model;
    in.label = "1";
    in.b = 40;
    in.d = 60;
    in.cover = {6, 6, 6, 6};
    in.main1 = {3, 3, 2, 2};
    in.secondary1 = {0, 0, 2, 2};
    in.main_area = 3.871f;
    in.secondary_area = 1.267f;
    in.hoop_area = 0.7133f;
    in.shear_type = 1;
    in.pitch = 10;
    in.main = {20500, 205, 34.5f, 7900};
    in.secondary = {20500, 205, 29.5f, 7900};
    in.concrete.fc = 2.4f;
    in.concrete.g = 1028.5f;
    in.concrete.modular_ratio = 15;
    in.concrete.div_z = 12;
    in.concrete.div_y = 12;
    in.concrete.unconfined = {2468.3f, 792.69f, -1280, -100.66f, 0.36f, -1.2f, -2.4f, -0.48f, 0.216f, 0.002f, -0.0035f};
    in.concrete.extra = 7;
    in.confined = {2600, 800, -900, -110, 0.36f, -1.3f, -2.6f, -0.52f, 0.216f, 0.0025f, -0.004f};
    in.section_count = 2;
    in.param_count = 5;
    in.part_count = 30;
    return in;
}

TEST(RcSectionStaging, ElementValuesFollowTheTransformedSection)
{
    const mw::RcStaging s = mw::rc_section_staging(beam(11));
    const mw::ElementRecord& e = s.element;
    EXPECT_STREQ(e.name, "G1");
    EXPECT_STREQ(e.description, "□-40X60");
    EXPECT_EQ(e.shape_form, 4);
    EXPECT_EQ(e.refs[0], -3);
    EXPECT_EQ(e.refs[1], -3);
    EXPECT_EQ(e.refs[2], 0);
    // Bars: corners once, 3 + 3 + 2 + 2 - 4 main and 4 secondary.
    EXPECT_EQ(s.bars, 10);
    const double am = 3.871, as = 1.267, as_m = 6 * am, as_s = 4 * as;
    EXPECT_NEAR(e.section[2], (as_m + as_s) * 14 + 40 * 60, 1e-2);
    // Iy about the width axis: the top and bottom bars at 30 - 6 = 24.
    const double iy = 40.0 * 60 * 60 * 60 / 12 + 14 * (2 * 3 * am * 24 * 24);
    EXPECT_NEAR(e.section[4], iy, 1e-5 * iy);
    // Iz: the side faces' bars (two main, two secondary each) at 20 - 6 = 14.
    const double iz = 60.0 * 40 * 40 * 40 / 12 + 14 * (2 * (2 * am + 2 * as) * 14 * 14);
    EXPECT_NEAR(e.section[5], iz, 1e-5 * iz);
    EXPECT_NEAR(e.section[6], 2400 / 1.2, 1e-2);
    EXPECT_NEAR(e.section[10], (2400 - as_m - as_s) * 2.4 + 34.5 * 1.1 * as_m + as_s * 1.1 * 29.5, 1e-1);
    EXPECT_NEAR(e.section[7], 2400 / 1.2, 1e-2);
    EXPECT_EQ(e.section[8], 0);
    EXPECT_EQ(e.section[9], 0);
}

TEST(RcSectionStaging, HeaderAndRecordsByMode)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        mw::RcStagingInput in = beam(12);
        in.mode = mw::RcConcreteMode(mode);
        const mw::RcStaging s = mw::rc_section_staging(in);
        ASSERT_TRUE(s.has_section);
        EXPECT_EQ(s.element.refs[2], -3);
        EXPECT_EQ(s.concrete_fibres, 14 * 14);
        const float* h = s.header.values;
        const float words[21] = {206, 4, 3, 12, 12, 10, 40, 60, 1, 6, 6, 6, 6, 0, 0, 0, 0, 0, 6, 33, 5};
        for (int w = 0; w < 21; ++w) EXPECT_EQ(h[w], words[w]) << "word " << w;
        const float* cover = s.params[0].values;
        const float* core = s.params[3].values;
        const mw::ConcreteModelParams& outside = mode == 1 ? in.confined : in.concrete.unconfined;
        const mw::ConcreteModelParams& inside = mode == 2 ? in.concrete.unconfined : in.confined;
        EXPECT_EQ(cover[11], outside.ak3);
        EXPECT_EQ(cover[14], outside.ak1);
        EXPECT_EQ(cover[18], mode == 1 ? 0.0f : 7.0f);   // the table's carried value
        EXPECT_EQ(cover[19], outside.q3);
        EXPECT_EQ(core[11], inside.ak3);
        EXPECT_EQ(core[19], inside.q3);
        EXPECT_EQ(core[18], mode == 2 ? 7.0f : 0.0f);
        EXPECT_EQ(cover[21], 1028.5f);
        EXPECT_EQ(cover[22], 2400);
        EXPECT_EQ(core[6], 1);      // shear type
        EXPECT_EQ(core[8], 10);     // pitch
        EXPECT_EQ(core[7], 0.7133f);
        const float* main = s.params[1].values;
        EXPECT_EQ(main[0], 10);
        EXPECT_EQ(main[2], 15);
        EXPECT_EQ(main[3], 3);   // bottom
        EXPECT_EQ(main[5], 2);   // left
        EXPECT_EQ(main[13], 34.5f);
        const float* sec = s.params[2].values;
        EXPECT_EQ(sec[2], 2);    // left
        EXPECT_EQ(sec[0], 0);    // bottom
        EXPECT_EQ(sec[4], 6);    // the bottom cover
        EXPECT_EQ(sec[10], 29.5f);
        EXPECT_EQ(sec[22], 3.871f);
        EXPECT_EQ(sec[23], 1.267f);
    }
}

// The staged section generates: the concrete fills B D with no first
// moment, the bars are N_b with the staged areas, symmetric here.
TEST(RcSectionStaging, TheStagedSectionGeneratesItsFibres)
{
    const mw::RcStaging s = mw::rc_section_staging(beam(11));
    mw::ModelCounts counts;
    std::vector<mw::FiberSectionRecord> sections{s.header};
    sections[0].values[18] = 1;
    sections[0].values[19] = 0;
    std::vector<mw::SectionParamRecord> params(s.params, s.params + 4);
    std::vector<mw::FiberPartRecord> parts(std::size_t(s.header.values[0]));
    std::vector<mw::ArbSectionRecord> arb;
    std::vector<std::string> names;
    std::vector<mw::ArbSectionParamRecord> quads;
    counts.n_fiber_section = 1;
    counts.n_section_param = 4;
    counts.n_fiber_part = int(parts.size());
    const auto refused = mw::GENERATE_SPECIAL_SECTIONS(1, {1}, counts, sections, parts, params, arb, names, quads);
    ASSERT_TRUE(refused.empty()) << refused.front().reason;
    double concrete = 0, steel = 0, sy = 0, sz = 0;
    int bars = 0;
    for (int k = 0; k < int(parts.size()); ++k) {
        const float* f = parts[std::size_t(k)].values;
        ASSERT_GT(f[1], 0) << "fibre " << k + 1;
        if (k < s.concrete_fibres) {
            concrete += f[1];
        } else {
            steel += f[1];
            ++bars;
        }
        sy += double(f[1]) * f[2];
        sz += double(f[1]) * f[3];
    }
    EXPECT_NEAR(concrete, 2400, 1e-2);
    EXPECT_EQ(bars, 10);
    EXPECT_NEAR(steel, 6 * 3.871 + 4 * 1.267, 1e-3);
    EXPECT_NEAR(sy, 0, 1e-2);
    EXPECT_NEAR(sz, 0, 1e-2);
}

// A 60 x 80 column (B x D) with the beam's bars round an upright
// H-400x200x8x13 (pattern 2) or a pipe 30 x 1.2 of SS400, n = 15: the
// element's area is the concrete's, the bars' and the steel's, the last
// two 14 times; the staged section generates the concrete B D, the steel's
// plates where the steel stands and the bars.
struct Encased {
    const char* name;
    int shape, pattern;
    double steel_area;
};

TEST(SrcSectionStaging, ValuesRecordsAndFibresOfTheEncasedSteel)
{
    const double h_area = 2 * 20 * 1.3 + (40 - 2 * 1.3) * 0.8;
    const double pipe_area = 3.14159265 / 4 * (30.0 * 30 - 27.6 * 27.6);
    const Encased cases[] = {{"H", 2, 2, h_area}, {"pipe", 0, 0, pipe_area}};
    for (const Encased& c : cases) {
        SCOPED_TRACE(c.name);
        mw::RcStagingInput in = beam(11);
        in.b = 60;
        in.d = 80;
        mw::SrcStagingSteel st;
        st.steel.shape = c.shape;
        st.steel.pattern = c.pattern;
        st.steel.h = c.shape == 0 ? 30 : 40;
        st.steel.b = 20;
        st.steel.tw = c.shape == 0 ? 1.2 : 0.8;
        st.steel.tf = 1.3;
        st.steel.sigma_y = 23.5;
        st.u1 = c.shape == 0 ? 12 : 4;
        st.u2 = 4;
        st.grade = {20500, 205, 23.5f, 7900};
        st.name = "S";
        const mw::RcStaging s = mw::src_section_staging(in, st);
        const double bars = 6 * 3.871 + 4 * 1.267;
        EXPECT_NEAR(s.element.section[2], 4800 + 14 * (bars + c.steel_area), 1e-2);
        EXPECT_EQ(s.element.shape_form, c.shape + 1);
        ASSERT_TRUE(s.has_section);
        const int ns = c.shape == 0 ? 12 : 4 + 2 * 4 + 2;
        EXPECT_EQ(mw::src_steel_fibre_count(st), ns);
        EXPECT_EQ(s.header.values[0], float(14 * 14 + ns + 10));
        EXPECT_EQ(s.header.values[20], 6.0f);
        EXPECT_EQ(s.params[4].values[11], 20500.0f);
        EXPECT_EQ(s.params[4].values[17], 23.5f);
        EXPECT_EQ(s.params[4].values[21], 7900.0f);

        mw::ModelCounts counts;
        std::vector<mw::FiberSectionRecord> sections{s.header};
        sections[0].values[18] = 1;
        sections[0].values[19] = 0;
        std::vector<mw::SectionParamRecord> params(s.params, s.params + 6);
        std::vector<mw::FiberPartRecord> parts(std::size_t(s.header.values[0]));
        std::vector<mw::ArbSectionRecord> arb;
        std::vector<std::string> names;
        std::vector<mw::ArbSectionParamRecord> quads;
        counts.n_fiber_section = 1;
        counts.n_section_param = 6;
        counts.n_fiber_part = int(parts.size());
        const auto refused = mw::GENERATE_SPECIAL_SECTIONS(1, {1}, counts, sections, parts, params, arb, names, quads);
        ASSERT_TRUE(refused.empty()) << refused.front().reason;
        double concrete = 0, rest = 0, sy = 0, sz = 0;
        for (int k = 0; k < int(parts.size()); ++k) {
            const float* f = parts[std::size_t(k)].values;
            ASSERT_GT(f[1], 0) << "fibre " << k + 1;
            (k < 14 * 14 ? concrete : rest) += f[1];
            sy += double(f[1]) * f[2];
            sz += double(f[1]) * f[3];
        }
        EXPECT_NEAR(concrete, 4800, 1e-2);
        EXPECT_NEAR(rest, bars + c.steel_area, 1e-2 * (bars + c.steel_area));
        // The upright H stands its cover of 12.5 above the bottom face:
        // its centre at -40 + 12.5 + 20; the pipe at the centre.
        EXPECT_NEAR(sy, 0, 0.5);
        EXPECT_NEAR(sz, c.shape == 2 ? c.steel_area * -7.5 : 0.0, 0.5);
    }
}

// A circle of radius 30, cover 6: its three counts, "○-30", shape 5, the
// concrete of CountCircleFibres and the header of type 7.
TEST(RcSectionStaging, ACircleKeepsItsThreeCounts)
{
    mw::RcStagingInput in = beam(11);
    in.circle = true;
    in.b = 30;
    in.cover = {6, 0, 0, 0};
    in.main1 = {12, 4, 0, 0};
    in.secondary1 = {};
    const mw::RcStaging s = mw::rc_section_staging(in);
    EXPECT_STREQ(s.element.description, "○-30");
    EXPECT_EQ(s.element.shape_form, 5);
    EXPECT_EQ(s.bars, 16);
    EXPECT_EQ(s.concrete_fibres, mw::CountCircleFibres(12, 12, 30, 6));
    // The face formulas take the counts as they are stored: the 16 bars
    // less the four corners of a rectangle.
    EXPECT_NEAR(s.element.section[2] - 14 * 12 * 3.871, 3.141592 * 900, 2e-2);
    const float* h = s.header.values;
    EXPECT_EQ(h[1], 5);
    EXPECT_EQ(h[3], 4);
    EXPECT_EQ(h[4], 4);
    EXPECT_EQ(h[7], 6);
    EXPECT_EQ(h[8], 0);
    EXPECT_EQ(h[20], 7);
    EXPECT_EQ(s.params[1].values[3], 12);
    EXPECT_EQ(s.params[2].values[0], 4);
    EXPECT_EQ(s.params[2].values[4], 6);
    EXPECT_EQ(s.params[3].values[6], 0);   // neither type nor pitch
    EXPECT_EQ(s.params[3].values[8], 0);
}

// An elastic member takes the values but no section; a spring type (2)
// neither.
TEST(RcSectionStaging, ModelsWithoutSections)
{
    const mw::RcStaging elastic = mw::rc_section_staging(beam(1));
    EXPECT_FALSE(elastic.has_section);
    EXPECT_EQ(elastic.element.refs[0], 0);
    EXPECT_GT(elastic.element.section[2], 2400);
    const mw::RcStaging spring = mw::rc_section_staging(beam(2));
    EXPECT_FALSE(spring.has_section);
    EXPECT_EQ(spring.element.section[2], 0);
}

// A shear wall magnifies Iy and takes J = Iy + Iz.
TEST(RcSectionStaging, AShearWallMagnifiesIy)
{
    mw::RcStagingInput in = beam(1);
    const mw::RcStaging plain = mw::rc_section_staging(in);
    in.shear_wall = true;
    in.iy_factor = 1000;
    const mw::RcStaging wall = mw::rc_section_staging(in);
    EXPECT_NEAR(wall.element.section[4], 1000 * plain.element.section[4], 1e-6 * wall.element.section[4]);
    EXPECT_EQ(wall.element.section[3], wall.element.section[4] + wall.element.section[5]);
}

}  // namespace
