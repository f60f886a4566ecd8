// The soil curve dialog's decisions: the checks of "データセット" in their
// order, the table it builds (log10 abscissae whichever scale the points
// are in; a curve straight in log strain stays straight), the scale
// switches, and a reference curve.
#include "quakegen/app/logic/soil_curve_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace qg;
using namespace qg::app;

namespace {

SoilCurveInput three_points()
{
    SoilCurveInput in;
    in.n = 3;
    const float s[] = {0.01f, 0.02f, 0.1f}, g[] = {0.9f, 0.8f, 0.5f}, h[] = {0.02f, 0.04f, 0.1f};
    for (int k = 0; k < 3; ++k) {
        in.strain[k] = s[k];
        in.ratio[k] = g[k];
        in.damping[k] = h[k];
    }
    return in;
}

}  // namespace

TEST(SoilCurveInput, DataSetChecksInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(SoilCurveInput&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"rising strains", [](SoilCurveInput&) {}, ""},
        {"a damping of 0", [](SoilCurveInput& in) { in.damping[1] = 0.0f; }, ""},
        {"falling strains", [](SoilCurveInput& in) { in.strain[1] = 0.001f; },
         "Error! Please input greater value 2 th shear-strain than 1 shear-strain"},
        {"equal strains", [](SoilCurveInput& in) { in.strain[1] = 0.01f; },
         "Error! Please input greater value 2 th shear-strain than 1 shear-strain"},
        {"damping at 2 before ratio at 3",
         [](SoilCurveInput& in) {
             in.damping[1] = -0.1f;
             in.ratio[2] = -0.1f;
         },
         "Error!：Please input non-negative ' 2 th material-damping' value."},
        {"ratio before damping at one point",
         [](SoilCurveInput& in) {
             in.damping[1] = -0.1f;
             in.ratio[1] = -0.1f;
         },
         "Error!：Please input non-negative ' 2 th shear-stiffness-ratio' value."},
        {"count 0", [](SoilCurveInput& in) { in.n = 0; }, "エラー：試供点は1以上9以下の値をセットしてください"},
        {"count 10", [](SoilCurveInput& in) { in.n = 10; }, "エラー：試供点は1以上9以下の値をセットしてください"},
        {"two points", [](SoilCurveInput& in) { in.n = 2; }, "Error! Please input three or more sampling points."},
        {"a strain of 0 in percent", [](SoilCurveInput& in) { in.strain[0] = 0.0f; },
         "Error! Please input positive ' 1 th shear-strain' value."},
        {"a log strain below 0",
         [](SoilCurveInput& in) {
             in.logFlag = 1;
             in.strain[0] = -3.0f;
             in.strain[1] = -2.0f;
             in.strain[2] = -1.0f;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoilCurveInput in = three_points();
        c.change(in);
        const SoilCurveInput before = in;
        EXPECT_EQ(soil_curve_data_set(in), c.message);
        EXPECT_EQ(in.dataSet, c.message.empty() ? 1 : 0);
        if (c.message.empty()) {
            EXPECT_EQ(in.table.n, before.n);
        } else {
            EXPECT_EQ(in.table, before.table);
        }
    }
}

// G/Gmax = 1 − 0.1·(log10 γ + 4): the Akima cubics of a straight line are
// the line itself, so every segment's slope is −0.1 and the curvature 0,
// from percent points and from their logarithms alike.
TEST(SoilCurveInput, TableHasLogAbscissaeInEitherScale)
{
    SoilCurveInput percent;
    percent.referenceCurve = 0;
    apply_reference_curve(percent);
    ASSERT_EQ(percent.n, 9);
    for (int k = 0; k < 9; ++k) {
        percent.ratio[k] = float(1.0 - 0.1 * (std::log10(double(percent.strain[k])) + 4.0));
        percent.damping[k] = 0.02f;
    }
    SoilCurveInput logs = percent;
    soil_curve_to_log(logs);
    EXPECT_EQ(logs.logFlag, 1);
    soil_curve_to_log(logs);   // a second press changes nothing
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(logs.strain[k], -4.0f + 0.5f * float(k), 1e-6f);
    ASSERT_EQ(soil_curve_data_set(percent), "");
    ASSERT_EQ(soil_curve_data_set(logs), "");
    for (const SoilCurveInput* in : {&percent, &logs}) {
        const SoilCurveTable& t = in->table;
        EXPECT_EQ(t.n, 9);
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(t.x[std::size_t(k)], -4.0f + 0.5f * float(k), 1e-6f);
        EXPECT_EQ(t.g[0], 1.0f);
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(t.gB[std::size_t(i)], -0.1f, 1e-4f) << i;
            EXPECT_NEAR(t.gC[std::size_t(i)], 0.0f, 1e-3f) << i;
            EXPECT_NEAR(t.hB[std::size_t(i)], 0.0f, 1e-6f) << i;
            EXPECT_NEAR(t.hA[std::size_t(i)], 0.02f, 1e-7f) << i;
        }
    }
    // The fields keep their scale.
    EXPECT_EQ(percent.strain[0], 0.0001f);
}

TEST(SoilCurveInput, ScaleSwitchesAndFiles)
{
    SoilCurveInput in = three_points();
    soil_curve_to_linear(in);   // already in percent
    EXPECT_EQ(in.strain[2], 0.1f);
    soil_curve_to_log(in);
    EXPECT_NEAR(in.strain[2], -1.0f, 1e-6f);
    soil_curve_to_linear(in);
    EXPECT_NEAR(in.strain[2], 0.1f, 1e-7f);

    // The file record is what the fields hold; a file's points come back
    // with its scale.
    soil_curve_to_log(in);
    const SoilCurveTable r = soil_curve_file_record(in);
    EXPECT_EQ(r.n, 3);
    EXPECT_EQ(r.x[2], in.strain[2]);
    EXPECT_EQ(r.g[1], 0.8f);
    SoilCurveInput back;
    soil_curve_from_file(back, r, 1);
    EXPECT_EQ(back.n, 3);
    EXPECT_EQ(back.scale, 1);
    EXPECT_EQ(back.logFlag, 1);
    EXPECT_EQ(back.strain[2], in.strain[2]);
    EXPECT_EQ(back.damping[1], 0.04f);

    // A reference curve over typed points; a file's points stay.
    back.referenceCurve = 3;
    apply_reference_curve(back);
    EXPECT_EQ(back.n, 9);
    EXPECT_EQ(back.logFlag, 0);
    EXPECT_EQ(back.strain[8], 0.2511f);
    EXPECT_EQ(back.ratio[8], 0.204f);
    SoilCurveInput file = in;
    file.referenceCurve = 4;
    apply_reference_curve(file);
    EXPECT_EQ(file.n, 3);
}
