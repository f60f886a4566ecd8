// modelwork/members/steel_section.cpp, namespace mw
#include "modelwork/members/steel_section.h"

#include <algorithm>
#include <cmath>

namespace mw {

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;

}  // namespace

double shear_form_factor(double m, double n)
{
    return (6 + 36 * m + 75 * m * m + 45 * m * m * m + 15 * n * n * (m * m + m)) / (5 * (3 * m + 1) * (3 * m + 1));
}

SteelSectionValues steel_section_values(SteelShape shape, const SteelDimensions& dim, const RectTorsion& rect_torsion)
{
    SteelSectionValues v;
    switch (shape) {
    case SteelShape::Pipe: {
        const double r = dim.d / 2, ri = r - dim.t;
        v.a = kPi * (r * r - ri * ri);
        const double mid = r - dim.t / 2;
        v.j = kTwoPi * mid * mid * mid * dim.t;
        v.i1 = v.i2 = kPi / 4 * (r * r * r * r - ri * ri * ri * ri);
        v.as1 = v.as2 = v.a / 2;
        const double inner = 1 - dim.t / r;
        v.zp1 = v.zp2 = (1 - inner * inner * inner) * dim.d * dim.d * dim.d / 6;
        break;
    }
    case SteelShape::Box: {
        const double h = dim.h, b = dim.b, t1 = dim.t1, t2 = dim.t2;
        v.a = b * h - (b - 2 * t1) * (h - 2 * t2);
        v.j = 4 * (b - t1) * (b - t1) * (h - t2) * (h - t2) * ((t1 + t2) / 2) / (2 * ((b - t1) + (h - t2)));
        v.i1 = (b * h * h * h - (b - 2 * t1) * std::pow(h - 2 * t2, 3)) / 12;
        v.i2 = (h * b * b * b - (h - 2 * t2) * std::pow(b - 2 * t1, 3)) / 12;
        v.as1 = v.a / shear_form_factor(b * t2 / (h * t1), b / h);
        v.as2 = v.a / shear_form_factor(h * t1 / (b * t2), h / b);
        v.zp1 = t1 * (h - 2 * t2) * (h - 2 * t2) / 2 + b * t2 * (h - t2);
        v.zp2 = t2 * (b - 2 * t1) * (b - 2 * t1) / 2 + h * t1 * (b - t1);
        break;
    }
    case SteelShape::H: {
        const double h = dim.h, b = dim.b, t1 = dim.t1, t2 = dim.t2;
        v.a = b * h - (h - 2 * t2) * (b - t1);
        v.j = (2 * b * t2 * t2 * t2 + (h - 2 * t2) * t1 * t1 * t1) / 3;
        v.i1 = (b * h * h * h - (b - t1) * std::pow(h - 2 * t2, 3)) / 12;
        v.i2 = (2 * t2 * b * b * b + (h - 2 * t2) * t1 * t1 * t1) / 12;
        v.as1 = v.a / shear_form_factor(2 * b * t2 / (h * t1), b / h);
        v.as2 = v.a / shear_form_factor(h * t1 / (b * t2), h / b);
        v.zp1 = t1 * (h - 2 * t2) * (h - 2 * t2) / 4 + b * t2 * (h - t2);
        v.zp2 = (2 * t2 * b * b + (h - 2 * t2) * t1 * t1) / 4;
        break;
    }
    case SteelShape::Rectangle: {
        const double d = dim.d, b = dim.b;
        v.a = d * b;
        // The thin-strip estimate overstates J of a squat rectangle (by half
        // for a square): the series routine of the sections library is used.
        v.j = rect_torsion ? rect_torsion(std::min(d, b), std::max(d, b)) : 0.0;
        v.i1 = b * d * d * d / 12;
        v.i2 = d * b * b * b / 12;
        v.as1 = v.as2 = v.a / 1.2;
        v.zp1 = b * d * d / 4;
        v.zp2 = d * b * b / 4;
        break;
    }
    }
    return v;
}

}  // namespace mw
