// modelwork/members/steel_page.cpp
#include "modelwork/members/steel_page.h"

#include <cstdio>

#include "modelwork/members/any_models.h"

namespace mw {

namespace {

constexpr const char* kNotNumber = "!! 数字以外の文字がセットされています。";

// Catalogue cell `col` as a number; false for a missing or non-number cell.
bool cell(const std::vector<std::string>& row, int col, double& v)
{
    // The length test must come first, since catalogue rows may be shorter than the column asked
    // for.
    return col < int(row.size()) && cell_number(row[std::size_t(col)], v);
}

}  // namespace

// Only the three shapes with a catalogue are searched, so a rectangle, a special section or an
// unknown text gives -1.
int steel_catalogue_of(const std::string& shape_text)
{
    for (int k = 0; k < 3; ++k)
        if (shape_text == kSteelShapeTexts[k]) return k;
    return -1;
}

std::string steel_built_label(int shape, const SteelDimensions& d)
{
    // The zeroed buffer makes an unknown shape return an empty label.
    char buf[96] = {};
    switch (shape) {
    case kShapePipe: std::snprintf(buf, sizeof buf, "○-%.1fX%.1f", d.d * 10, d.t * 10); break;
    case kShapeBox:
        // Dimensions are multiplied by ten and height comes before width, so h 40, b 20, t1 0.9
        // and t2 1.4 print as 400.0X200.0X9.0X14.0.
        std::snprintf(buf, sizeof buf, "□-%.1fX%.1fX%.1fX%.1f", d.h * 10, d.b * 10, d.t1 * 10, d.t2 * 10);
        break;
    case kShapeH:
        std::snprintf(buf, sizeof buf, "Ｈ-%.1fX%.1fX%.1fX%.1f", d.h * 10, d.b * 10, d.t1 * 10, d.t2 * 10);
        break;
    case kShapeRectangle: std::snprintf(buf, sizeof buf, "□-%.1fX%.1f", d.d * 10, d.b * 10); break;
    default: break;
    }
    return buf;
}

std::string steel_special_label(const SteelSpecial& s)
{
    char text[64];
    // The second parameter is used only when the section has more than one; otherwise the label
    // ends in 0.0.
    std::snprintf(text, sizeof text, "TD-%.1f×%.1f", double(s.params[0]) * 10,
                  s.count > 1 ? double(s.params[1]) * 10 : 0.0);
    return text;
}

namespace {

// The special section: its own properties, shear areas by its form
// factors; its fibre header names the section (index + 101) and carries
// its parameters and origin.
std::string special_apply(const SteelPageInput& in, SteelPageResult& out)
{
    const SteelSpecial& s = in.special;
    // A special section exists only as a built-up definition, so both that source and a chosen
    // index are required before its properties are read.
    if (in.dimension_source != 1 || s.index < 0) return "ビルドアップ断面より\n特殊断面形状を決定してください。";
    if (!(s.a > 0)) return kNotNumber;
    SteelPageResult r;
    r.values[2] = s.a;
    r.values[3] = s.j;
    r.values[4] = s.iy;
    r.values[5] = s.iz;
    // A form factor of 0 or less gives a shear area of 0 instead of a division by zero. An area of
    // 120 with a factor of 1.2 gives 100.
    r.values[6] = s.kappa1 > 0 ? s.a / s.kappa1 : 0.0f;
    r.values[7] = s.kappa2 > 0 ? s.a / s.kappa2 : 0.0f;
    r.values[10] = in.f * s.a;
    r.values[11] = in.f * s.zpy;
    r.values[12] = in.f * s.zpz;
    r.kei = kShapeSpecial + 1;
    r.description = in.built_label;
    r.analogy = {in.e * s.a, in.e * s.iy, in.e * s.iz, r.values[10], r.values[11], r.values[12]};
    if (in.section_kind == 2 || in.section_kind == 20) {
        float* f = r.header.values;
        f[0] = s.origin[2];
        f[1] = float(s.index + 101);
        f[2] = 1;
        // The ten parameters occupy words 5 to 14 of the header. The part record copies words 0 to
        // 8 only, so it holds just the first four.
        for (int k = 0; k < 10; ++k) f[5 + k] = s.params[std::size_t(k)];
        f[16] = s.origin[0];
        f[17] = s.origin[1];
        f[18] = 1;
        f[20] = 100;
        for (int k = 0; k <= 8; ++k) r.part.values[k] = f[k];
        r.has_records = true;
    }
    out = r;
    return {};
}

}  // namespace

std::string steel_page_apply(const SteelPageInput& in, const RectTorsion& rect_torsion, SteelPageResult& out)
{
    const int shape = in.shape;
    // The special shape must branch off before the range test, which would refuse it.
    if (shape == kShapeSpecial) return special_apply(in, out);
    // This test also protects the kShapes lookup below, which has four entries.
    if (shape < kShapePipe || shape > kShapeRectangle) return kUnusableShapeMessage;
    const bool built = in.dimension_source == 1;
    // A rectangle has no catalogue: its dimensions and values come only from its built-up definition.
    if (shape == kShapeRectangle && (!built || in.value_source == 0)) return kBuildUpShapeText;

    // Dimensions from the built-up definition or the catalogue row.
    SteelDimensions dim = in.built;
    if (!built) {
        double v[5] = {};
        if (shape == kShapePipe) {
            if (!cell(in.row, 20, v[0]) || !cell(in.row, 21, v[1])) return kNotNumber;
            // The struct is cleared so that no built-up dimension survives beside the catalogue's.
            dim = SteelDimensions{};
            dim.d = v[0];
            dim.t = v[1];
        } else {
            // Columns 21 to 24 hold width, height, web and flange thickness in that order, width
            // first, unlike the labels.
            for (int k = 0; k < 4; ++k)
                if (!cell(in.row, 21 + k, v[k])) return kNotNumber;
            dim = SteelDimensions{};
            dim.b = v[0];
            dim.h = v[1];
            dim.t1 = v[2];
            dim.t2 = v[3];
        }
    }
    static constexpr SteelShape kShapes[4] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape, SteelShape::rectangle};
    // Computed for either value source; with the catalogue's values chosen the whole result is
    // replaced below.
    SteelPageValues s = steel_page_values(kShapes[shape], dim, rect_torsion);
    if (in.value_source == 0) {
        // The catalogue's own values; its shear areas before the form factor.
        double c[8] = {};
        // All eight cells must be numbers. They are read from in.row even when the dimensions came
        // from a built-up definition.
        for (int k = 0; k < 8; ++k)
            if (!cell(in.row, 9 + k, c[k])) return kNotNumber;
        // A pipe keeps the factor 2.0, which halves its tabled shear areas; only box and H
        // sections derive factors from their dimensions.
        double k1 = 2.0, k2 = 2.0;
        if (shape == kShapeBox || shape == kShapeH) {
            const double b = dim.b, h = dim.h, t1 = dim.t1, t2 = dim.t2;
            // The ratio of flange to web area counts both flanges against one web for an H, and
            // for a box one against one. With b 20, h 40, t1 1 and t2 1.5 the H has 60 / 40 = 1.5
            // and the box 0.75.
            const double m1 = (shape == kShapeH ? 2 * b * t2 : b * t2) / (h * t1);
            k1 = steel_shear_factor(m1, b / h);
            k2 = steel_shear_factor(h * t1 / (b * t2), h / b);
        }
        // The struct wants the shear areas before the plastic moduli, the catalogue has them
        // after, hence c[6] and c[7] ahead of c[4] and c[5].
        s = SteelPageValues{c[0], c[1], c[2], c[3], c[6] / k1, c[7] / k2, c[4], c[5]};
    }
    // Tested after both sources, so zero, negative or NaN areas are refused whichever way they
    // arose.
    if (!(s.a > 0)) return kNotNumber;

    SteelPageResult r;
    r.values[2] = float(s.a);
    r.values[3] = float(s.j);
    r.values[4] = float(s.i1);
    r.values[5] = float(s.i2);
    r.values[6] = float(s.as1);
    r.values[7] = float(s.as2);
    r.values[10] = float(in.f * s.a);
    r.values[11] = float(s.zp1 * in.f);
    r.values[12] = float(s.zp2 * in.f);
    r.kei = shape + 1;
    r.description = built ? in.built_label : (in.row.size() > 3 ? in.row[3] : std::string());
    r.analogy = {float(in.e * s.a), float(in.e * s.i1), float(in.e * s.i2), r.values[10], r.values[11], r.values[12]};

    if (in.section_kind == 2 || in.section_kind == 20) {
        float* f = r.header.values;
        if (shape == kShapeRectangle) {
            // The 100 fibres are the product of the 10 by 10 divisions in words 3 and 4; change
            // them together.
            f[0] = 100;
            f[1] = 4;
            f[2] = 1;
            f[3] = f[4] = 10;
            f[5] = float(dim.b);
            f[6] = float(dim.d);
            f[20] = 9;
        } else {
            // Fibre counts come from the catalogue row the name list shows.
            double c8 = 0, c19 = 0, c20 = 0;
            // These cells are needed for built-up sections too, so a row with no numbers in
            // columns 8 and 19 is refused even if the dimensions are complete.
            if (!cell(in.row, 8, c8) || !cell(in.row, 19, c19)) return kNotNumber;
            f[1] = float(shape + 1);
            f[2] = float(c8);
            f[20] = float(shape + 1);
            if (shape == kShapePipe) {
                f[0] = float(c19);
                f[3] = float(dim.d);
                f[4] = float(dim.t);
            } else {
                // Column 20 is a division count only for box and H; a pipe's row has the diameter
                // there, so it is read in this branch alone.
                if (!cell(in.row, 20, c20)) return kNotNumber;
                f[3] = float(c19);
                f[4] = float(c20);
                // Words 3 and 4 must be set first, as the total is formed from them: divisions of
                // 10 and 20 give 64 fibres for a box and 42 for an H.
                f[0] = shape == kShapeBox ? 2 * f[4] + 2 * f[3] + 4 : f[4] + 2 * f[3] + 2;
                f[5] = float(dim.b);
                f[6] = float(dim.h);
                f[7] = float(dim.t1);
                f[8] = float(dim.t2);
            }
        }
        f[18] = 1;
        // The part record repeats the header's first nine words, so this has to follow every
        // branch that fills them. Words 18 and 20 stay in the header only.
        for (int k = 0; k <= 8; ++k) r.part.values[k] = f[k];
        r.has_records = true;
    }
    out = r;
    return {};
}

}  // namespace mw
