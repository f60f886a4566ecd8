// quakegen/app/logic/soil_curve_input.cpp, namespace qg::app
#include "quakegen/app/logic/soil_curve_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "quakegen/core/soil_curve_file.h"

namespace qg::app {

// Turns the sampling points of a soil curve into the interpolation table a soil layer takes. The
// rows are filled from a reference curve, a file or an existing table, and logFlag goes with them
// to tell whether the strains are percent or log10. soil_curve_data_set checks the rows and fits
// the cubics; in this file it alone writes table and dataSet, so rows changed later leave the last
// good table standing until it runs again.
const char* const MSG_CURVE_POINT_COUNT = "エラー：試供点は1以上9以下の値をセットしてください";
const char* const MSG_CURVE_NOT_SET = "Error!：Please set cubic-spline-coefficient data.";
const char* const MSG_CURVE_FILE_FORMAT = "Error! Please check the format, 'soil curve parameter' file ";

namespace {

std::string numbered(const char* format, int a, int b = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

const char* curve_point_count_refusal(int n)
{
    return n < 1 || n > SOIL_CURVE_POINTS ? MSG_CURVE_POINT_COUNT : nullptr;
}

void apply_reference_curve(SoilCurveInput& in)
{
    // On a false return the count and both scale flags stay as they were, matching the points
    // already held.
    if (!REFERENCE_SOIL_CURVE(in.referenceCurve, in.strain, in.ratio, in.damping)) return;
    in.n = 9;
    in.logFlag = 0;
    in.scale = 0;
}

std::string soil_curve_data_set(SoilCurveInput& in)
{
    const int n = in.n;
    if (const char* m = curve_point_count_refusal(n)) return m;
    for (int k = 1; k <= n; ++k) {
        if (in.ratio[k - 1] < 0)
            return numbered("Error!：Please input non-negative ' %d th shear-stiffness-ratio' value.", k);
        if (in.damping[k - 1] < 0)
            return numbered("Error!：Please input non-negative ' %d th material-damping' value.", k);
    }
    // The negated comparison refuses equal strains and NaN as well as falling ones: 0.1 followed
    // by 0.1 at k = 1 reports the 2nd strain against the 1st.
    for (int k = 1; k <= n - 1; ++k)
        if (!(in.strain[k] > in.strain[k - 1]))
            return numbered("Error! Please input greater value %d th shear-strain than %d shear-strain", k + 1, k);
    // The cubics extend each end by two spacings, and a strain in percent
    // needs a logarithm.
    if (n < 3) return "Error! Please input three or more sampling points.";
    // Testing the first strain is enough, since the loop above has shown the others to be greater.
    // Log rows skip this, as negative values are normal there.
    if (in.logFlag == 0 && !(in.strain[0] > 0))
        return numbered("Error! Please input positive ' %d th shear-strain' value.", 1);
    // Every refusal lies above this line, and the fit fills a copy that is stored only when
    // complete.
    SoilCurveTable t = in.table;
    t.n = n;
    std::copy(in.strain, in.strain + n, t.x.begin());
    std::copy(in.ratio, in.ratio + n, t.g.begin());
    std::copy(in.damping, in.damping + n, t.h.begin());
    const Vec1<const float> x(t.x.data(), t.x.size());
    const auto curve = [&](const std::array<float, 9>& y, std::array<float, 8>& a, std::array<float, 8>& b,
                           std::array<float, 8>& c, std::array<float, 8>& d) {
        const Vec1<const float> Y(y.data(), y.size());
        const Vec1<float> A(a.data(), 8), B(b.data(), 8), C(c.data(), 8), D(d.data(), 8);
        if (in.logFlag == 0) AKIMA_COEFFICIENTS_LOG(n, x, Y, A, B, C, D);
        else AKIMA_COEFFICIENTS(n, x, Y, A, B, C, D);
    };
    curve(t.g, t.gA, t.gB, t.gC, t.gD);
    curve(t.h, t.hA, t.hB, t.hC, t.hD);
    // Must follow both fits: x is a view of t.x, and the logarithmic fit is handed the strains in
    // percent. Afterwards the table holds log10 whichever scale was typed, so 0.01 percent is
    // stored as -2.
    if (in.logFlag == 0)
        for (int k = 0; k < n; ++k) t.x[std::size_t(k)] = std::log10(t.x[std::size_t(k)]);
    in.table = t;
    in.dataSet = 1;
    return {};
}

void soil_curve_to_log(SoilCurveInput& in)
{
    if (in.logFlag != 0) return;
    // The clamp keeps a count outside 0..9 from running past the nine-element row.
    for (int k = 0; k < std::clamp(in.n, 0, SOIL_CURVE_POINTS); ++k) in.strain[k] = std::log10(in.strain[k]);
    in.logFlag = 1;
}

void soil_curve_to_linear(SoilCurveInput& in)
{
    if (in.logFlag != 1) return;
    for (int k = 0; k < std::clamp(in.n, 0, SOIL_CURVE_POINTS); ++k) in.strain[k] = std::pow(10.0f, in.strain[k]);
    in.logFlag = 0;
}

void soil_curve_from_file(SoilCurveInput& in, const SoilCurveTable& read, int logFlag)
{
    in.n = read.n;
    in.scale = in.logFlag = logFlag;
    for (int k = 0; k < std::clamp(read.n, 0, SOIL_CURVE_POINTS); ++k) {
        in.strain[k] = read.x[std::size_t(k)];
        in.ratio[k] = read.g[std::size_t(k)];
        in.damping[k] = read.h[std::size_t(k)];
    }
}

SoilCurveTable soil_curve_file_record(const SoilCurveInput& in)
{
    // Only the count and rows are filled, not the coefficients. The strains keep their present
    // scale, so the record has to be read together with in.logFlag.
    SoilCurveTable t;
    t.n = in.n;
    for (int k = 0; k < std::clamp(in.n, 0, SOIL_CURVE_POINTS); ++k) {
        t.x[std::size_t(k)] = in.strain[k];
        t.g[std::size_t(k)] = in.ratio[k];
        t.h[std::size_t(k)] = in.damping[k];
    }
    return t;
}

void soil_curve_from_table(SoilCurveInput& in, const SoilCurveTable& table)
{
    in.referenceCurve = REFERENCE_CURVE_FILE;
    soil_curve_from_file(in, table, 1);
}

}  // namespace qg::app
