// modelwork/sections/steel_sections.cpp, namespace mw
#include "modelwork/sections/steel_sections.h"

#include <algorithm>

#include "modelwork/sections/torsion.h"

namespace mw {

namespace {

// Turns a shape and its plate dimensions into section values and fibre records. The geometry is
// worked out once in double; the values function takes it from there, narrows to float and applies
// the yield strength. A catalogue row can supply the same values without any geometry. The two
// fibre functions stand apart from that path: they fill a header by word number, then copy its
// first nine words into the parameter record, so those words must be set before the copy.
constexpr double PI = 3.1415926535;
constexpr double TWO_PI = 6.283185307;

double cube(double x) { return x * x * x; }

}  // namespace

// With m = 0 this gives 6 / 5 = 1.2, the solid rectangle's factor. A square box of uniform wall
// has m = n = 1: 192 / 80 = 2.4. The denominator cannot vanish for m >= 0.
double steel_shear_factor(double m, double n)
{
    const double d = 1 + 3 * m;
    return (6 + 36 * m + 75 * m * m + 45 * m * m * m + 15 * (m + m * m) * n * n) / (5 * d * d);
}

SteelSectionGeometry steel_section_geometry(SteelShape shape, double h, double b, double tw, double tf)
{
    // Factors start at 1, not 0, because the caller divides by them.
    double a = 0, j = 0, iy = 0, iz = 0, ky = 1, kz = 1, zy = 0, zz = 0;
    switch (shape) {
    case SteelShape::pipe: {
        const double r = h / 2, t = tw, ri = r - t;
        a = PI * (r * r - ri * ri);
        // Thin-wall form on the mean radius, while the second moments below are exact. For h = 20,
        // tw = 1 it gives about 5387 against 2 x iy = 5402.
        j = TWO_PI * cube(r - t / 2) * t;
        iy = iz = PI / 4 * (r * r * r * r - ri * ri * ri * ri);
        ky = kz = 2;
        zy = zz = cube(h) / 6 * (1 - cube(1 - t / r));
        break;
    }
    case SteelShape::box:
        a = b * h - (b - 2 * tw) * (h - 2 * tf);
        j = 4 * (b - tw) * (b - tw) * (h - tf) * (h - tf) * ((tw + tf) / 2) / (2 * ((h - tf) + (b - tw)));
        iy = (b * cube(h) - (b - 2 * tw) * cube(h - 2 * tf)) / 12;
        iz = (h * cube(b) - (h - 2 * tf) * cube(b - 2 * tw)) / 12;
        // Box and H ratios divide by tw and tf, so both must be non-zero.
        ky = steel_shear_factor(b * tf / (h * tw), b / h);
        kz = steel_shear_factor(h * tw / (b * tf), h / b);
        // Two side plates give tw x depth^2 / 4 each, hence the / 2. A 20 x 20 box with 1 walls:
        // 162 + 380 = 542.
        zy = tw * (h - 2 * tf) * (h - 2 * tf) / 2 + b * tf * (h - tf);
        zz = tf * (b - 2 * tw) * (b - 2 * tw) / 2 + h * tw * (b - tw);
        break;
    case SteelShape::h_shape:
        a = b * h - (h - 2 * tf) * (b - tw);
        j = (cube(tw) * (h - 2 * tf) + 2 * b * cube(tf)) / 3;
        iy = (b * cube(h) - (b - tw) * cube(h - 2 * tf)) / 12;
        iz = (2 * tf * cube(b) + (h - 2 * tf) * cube(tw)) / 12;
        ky = steel_shear_factor(2 * b * tf / (h * tw), b / h);
        kz = steel_shear_factor(h * tw / (b * tf), h / b);
        zy = (h - 2 * tf) * (h - 2 * tf) * tw / 4 + b * tf * (h - tf);
        zz = (tw * tw * (h - 2 * tf) + 2 * tf * b * b) / 4;
        break;
    case SteelShape::rectangle:
        a = h * b;
        // The thin-strip formula long x short^3 / 3 overstates a stocky
        // rectangle (2.4 times for a square): the series holds for all.
        j = RectTorsionConstant(b, h);
        iy = cube(h) * b / 12;
        iz = cube(b) * h / 12;
        ky = kz = 1.2;
        zy = h * h * b / 4;
        zz = b * b * h / 4;
        break;
    }
    return SteelSectionGeometry{a, j, iy, iz, ky, kz, zy, zz};
}

SteelSectionValues steel_section_values(SteelShape shape, double h, double b, double tw, double tf, double sigma_y)
{
    const SteelSectionGeometry g = steel_section_geometry(shape, h, b, tw, tf);
    const double a = g.a, j = g.j, iy = g.iy, iz = g.iz, ky = g.ky, kz = g.kz, zy = g.zy, zz = g.zz;
    SteelSectionValues v;
    v.area = float(a);
    v.torsion = float(j);
    v.iy = float(iy);
    v.iz = float(iz);
    // Both operands are narrowed before dividing; dividing in double first may change the last
    // digit.
    v.shear_y = float(a) / float(ky);
    v.shear_z = float(a) / float(kz);
    v.axial_strength = float(sigma_y) * v.area;
    v.mp_y = float(sigma_y * zy);
    v.mp_z = float(sigma_y * zz);
    return v;
}

SteelFibreSection steel_fibre_section(SteelShape shape, float h, float b, float tw, float tf, int param_count,
                                      int part_count)
{
    SteelFibreSection out;
    float* f = out.header.values;
    switch (shape) {
    case SteelShape::pipe:
        f[0] = 12;
        f[1] = 1;
        f[3] = h;
        f[4] = tw;
        f[20] = 1;
        break;
    case SteelShape::box:
    case SteelShape::h_shape: {
        const bool box = shape == SteelShape::box;
        f[1] = f[20] = box ? 2.0f : 3.0f;
        f[3] = 4;
        f[4] = 4;
        f[5] = b;
        f[6] = h;
        f[7] = tw;
        f[8] = tf;
        // Reads f[3] and f[4], so they must be set first. With 4 and 4 the box has 20 fibres, the
        // H 14.
        f[0] = box ? 2 * f[4] + 2 * f[3] + 4 : 2 * f[3] + f[4] + 2;
        break;
    }
    case SteelShape::rectangle:
        f[0] = 100;
        f[1] = 4;
        f[3] = 10;
        f[4] = 10;
        // The rectangle's width and height sit one word later than those of box and H.
        f[6] = b;
        f[7] = h;
        f[20] = 9;
        break;
    }
    // The hysteresis number: the plain bilinear rule of steel.
    f[2] = 1;
    f[18] = float(param_count + 1);
    f[19] = float(part_count);
    std::copy(f, f + 9, out.param.values);
    return out;
}

SteelFibreSection arb_steel_fibre_section(int index, const float (&values)[10], const std::array<float, 3>& origin,
                                          int param_count, int part_count)
{
    SteelFibreSection out;
    float* f = out.header.values;
    f[0] = origin[2];
    f[1] = float(101 + index);
    f[2] = 1;   // the plain bilinear rule of steel
    std::copy(values, values + 10, f + 5);
    f[16] = origin[0];
    f[17] = origin[1];
    f[18] = float(param_count + 1);
    f[19] = float(part_count);
    f[20] = 100;
    // Must follow the copy of `values`: words 5..8 of the parameter record are its first four
    // entries.
    std::copy(f, f + 9, out.param.values);
    return out;
}

bool catalogue_section_values(const std::array<double, 8>& catalogue, double sigma_y, SteelSectionValues& out)
{
    for (int k = 0; k < 6; ++k)
        if (!(catalogue[std::size_t(k)] > 0)) return false;
    SteelSectionValues v;
    v.area = float(catalogue[0]);
    v.torsion = float(catalogue[1]);
    v.iy = float(catalogue[2]);
    v.iz = float(catalogue[3]);
    v.shear_y = float(catalogue[6]);
    v.shear_z = float(catalogue[7]);
    v.axial_strength = float(sigma_y * catalogue[0]);
    v.mp_y = float(sigma_y * catalogue[4]);
    v.mp_z = float(sigma_y * catalogue[5]);
    out = v;
    return true;
}

const char* no_catalogue_values_text()
{
    // A string literal: callers must not free or modify it.
    return "!! 鉄骨断面の参照データベースに断面性能の値がありません。「内部計算値を採用」を選択して下さい。";
}

}  // namespace mw
