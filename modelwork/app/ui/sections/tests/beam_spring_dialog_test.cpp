// The beam bending spring dialog: "再計算" gives K = α 4 EI / L (each from
// 4 EI / L) and Mc = My / 3 from the values typed; the multipliers and the
// length are the owner's between openings; the walls' strengths are 1.1
// times their bars'; the kinds pick the pictures and the inputs offered.
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/app/ui/sections/beam_spring_dialog.h"
#include "modelwork/app/ui/members/section_pictures.h"
#include "modelwork/app/ui/sections/beam_spring_pictures.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::Dig_r_o_ss_mage;

// The labels say what the recalculation makes: each stiffness its
// multiplier times k = 4 EI / L.
TEST(BeamSpringDialog, LabelsSayEachStiffnessIsItsMultiplierTimesK)
{
    Dig_r_o_ss_mage d({}, {});
    d.begin_modal();
    std::vector<std::string> labels;
    for (QLabel* l : d.findChildren<QLabel*>()) labels.push_back(ui::from_q(l->text()).value_or(""));
    auto has = [&labels](const std::string& t) { return std::find(labels.begin(), labels.end(), t) != labels.end(); };
    EXPECT_TRUE(has("第二剛性 K_2 =α2×k："));
    EXPECT_TRUE(has("第三剛性 K_3 =α3×k ："));
    EXPECT_TRUE(has("k = 4EI / L（EI：はりの曲げ剛性、L：平均的部材長さ）"));
    EXPECT_FALSE(has("第二剛性 K_2 =α2×K_1："));
}

// The section: the beam in the middle, a T beam's slab to the side named,
// a spandrel wall above and a hanging wall below, flush left, centred or
// flush right; the formula of its yield moment.
TEST(BeamSpringPictures, TheSectionOfTheKindsAndItsFormula)
{
    using appkit::test::Drawn;
    using appkit::test::RecordingCanvas;
    const int w = 220, h = 170;
    // The concrete filled: the beam, the slab and the walls.
    auto fills = [&](int slab, int wall, int section, int variant) {
        RecordingCanvas c;
        mw::members_ui::draw_beam_section(c, slab, wall, section, variant, w, h);
        std::vector<Drawn> out;
        for (const Drawn& d : c.of(Drawn::fill))
            if (d.colour != ui::WHITE) out.push_back(d);
        return out;
    };
    const std::vector<Drawn> plain = fills(2, 0, 0, 0);
    ASSERT_EQ(plain.size(), 1u);
    const Drawn beam = plain[0];
    EXPECT_EQ(beam.x1 + beam.x2, w);   // centred
    // A T beam with its slab to the right: the slab starts at the beam.
    const std::vector<Drawn> right = fills(1, 0, 0, 0);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].x1, beam.x1);
    EXPECT_GT(right[0].x2, beam.x2);
    const std::vector<Drawn> both = fills(1, 0, 2, 0);
    EXPECT_LT(both[0].x1, beam.x1);
    EXPECT_GT(both[0].x2, beam.x2);
    // Both walls, each half the beam's width: above the beam's top and
    // below its bottom, flush with the face of the variant.
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        const std::vector<Drawn> walls = fills(2, 3, 0, variant);
        ASSERT_EQ(walls.size(), 3u);
        const Drawn& above = walls[1];
        const Drawn& below = walls[2];
        EXPECT_EQ(above.y2, beam.y1);
        EXPECT_EQ(below.y1, beam.y2);
        EXPECT_EQ(above.x2 - above.x1, (beam.x2 - beam.x1) / 2);
        if (variant == 1) {
            EXPECT_EQ(above.x1, beam.x1);
        } else if (variant == 3) {
            EXPECT_EQ(above.x2, beam.x2);
        } else {
            EXPECT_NEAR(above.x1 + above.x2, beam.x1 + beam.x2, 1);
        }
        EXPECT_EQ(below.x1, above.x1);
    }
    for (int picture : {2021, 2023, 2024}) {
        RecordingCanvas c;
        mw::secdlg::draw_beam_formula(c, picture, 300, 120);
        const std::vector<Drawn> texts = c.of(Drawn::label);
        ASSERT_GE(texts.size(), 3u) << picture;
        EXPECT_EQ(texts.front().text.substr(0, 4), "My =") << picture;
        EXPECT_EQ(texts.back().text, "Mc = My / 3") << picture;
    }
    RecordingCanvas none;
    mw::secdlg::draw_beam_formula(none, 2013, 300, 120);
    EXPECT_TRUE(none.of(Drawn::label).empty());
}

TEST(BeamSpringDialog, RecalculationFromTheTypedValues)
{
    mw::secdlg::BeamSpringInput in;
    in.ei = 6.0e6;
    mw::BeamBendingSpring kept;
    Dig_r_o_ss_mage d(in, kept);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "はりの曲げばね設定");
    EXPECT_EQ(d.text(1568), "600");
    d.set_text(1672, "300");
    d.set_text(1571, "450");
    d.press(1670);
    // k = 4 EI / L = 40000: K1 = 100 k, K2 = 0.1 k, K3 = 0.001 k.
    EXPECT_EQ(d.text(1558), "4000000");
    EXPECT_EQ(d.text(1559), "4000");
    EXPECT_EQ(d.text(1560), "40");
    EXPECT_EQ(d.text(1671), "100");
    EXPECT_EQ(d.text(1570), "150");
    // A longer member and a new α2, from k again.
    d.set_text(1568, "400");
    d.set_text(1674, "0.2");
    d.press(1670);
    EXPECT_EQ(d.text(1559), "12000");
    EXPECT_EQ(d.text(1558), "6000000");
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.accepted());
    EXPECT_EQ(d.spring().length, 400.0f);
    EXPECT_EQ(d.spring().mc_upper, 150.0f);
    // The owner keeps the spring: the next opening shows its length.
    Dig_r_o_ss_mage again(in, d.spring());
    again.begin_modal();
    EXPECT_EQ(again.text(1568), "400");
    EXPECT_FALSE(again.accepted());
}

TEST(BeamSpringDialog, KindsPickPicturesAndInputs)
{
    struct Case { int slab, wall, section, variant, my_picture, picture; };
    const Case cases[] = {
        {2, 3, 0, 2, 2024, 1991}, {2, 0, 1, 1, 2023, 2013}, {0, 0, 2, 1, 2021, 2015},
        {1, 1, 1, 3, 2024, 2001}, {0, 2, 2, 2, 2024, 1979}, {0, 3, 2, 1, 2024, 1981},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(mw::secdlg::beam_spring_pictures(c.slab, c.wall, c.section, c.variant),
                  std::make_pair(c.my_picture, c.picture));
    }
    mw::secdlg::BeamSpringInput in;
    in.slab_kind = 2;
    in.wall_kind = 3;
    in.wall_variant = 2;
    in.spandrel_strength = 29.5f;
    in.hanging_strength = 34.5f;
    Dig_r_o_ss_mage d(in, {});
    d.begin_modal();
    EXPECT_EQ(d.pictures().second, 1991);
    // The dialog shows the two pictures of its kinds, and only those.
    for (int id : {1991, 2024}) {
        auto* picture = qobject_cast<QLabel*>(d.control(id));
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_FALSE(picture->pixmap().isNull()) << id;
    }
    for (int id : {2013, 2021, 2023, 1990}) EXPECT_FALSE(d.has_control(id)) << id;
    EXPECT_TRUE(d.enabled(1803));
    EXPECT_TRUE(d.enabled(1804));
    EXPECT_FALSE(d.enabled(1787));   // no T slab
    EXPECT_NEAR(std::stod(d.text(1572)), 1.1 * 29.5, 1e-5);
    EXPECT_NEAR(std::stod(d.text(1574)), 1.1 * 34.5, 1e-5);
    // A spandrel wall alone: the hanging wall's inputs are not offered.
    in.wall_kind = 1;
    in.slab_kind = 1;
    Dig_r_o_ss_mage one(in, {});
    one.begin_modal();
    EXPECT_TRUE(one.enabled(1803));
    EXPECT_FALSE(one.enabled(1804));
    EXPECT_FALSE(one.enabled(1785));
    EXPECT_TRUE(one.enabled(1787));
    EXPECT_EQ(one.text(1574), "0");
}

}  // namespace
