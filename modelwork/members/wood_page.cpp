// modelwork/members/wood_page.cpp
#include "modelwork/members/wood_page.h"

#include <cstdio>

#include "modelwork/members/any_models.h"

namespace mw {

namespace {

constexpr const char* kNotNumber = "!! 数字以外の文字がセットされています。";

std::string fmt(const char* format, double v)
{
    char buf[64] = {};
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

std::string fmt_int(int v) { return std::to_string(v); }

}  // namespace

int wood_grade_of_index(int species, int grade_index)
{
    const std::vector<std::string> grades = wood_grades_of(species);
    // A position outside the species' list, such as -1 for no selection, gives 0.
    if (grade_index < 0 || std::size_t(grade_index) >= grades.size()) return 0;
    return wood_grade_number(grades[std::size_t(grade_index)]);
}

std::string wood_define_blocks(int count, int species, int grade, const WoodPageTables& t, std::vector<WoodBlockRow>& rows)
{
    if (count < 1) return " !! 断面内ブロック数設定領域に1以上をセットしてください";
    if (count > MAX_WOOD_BLOCKS) return " !! 断面内ブロック数が制限（50）を超えています。変更してください。";
    WoodBlockValues v;
    // species counts from 1 and indexes names by species - 1 below, so the name list must reach
    // that far as well as the value table.
    if (!wood_block_values(t.species, species, grade, v) || std::size_t(species) > t.names.size())
        return " !! 断面内ブロック内断面特性をセットしてください";
    static const char* const kGrades[3] = {"特級", "1級", "2級"};
    const double e = v.modulus;
    std::vector<WoodBlockRow> out;
    for (int m = 1; m <= count; ++m) {
        WoodBlockRow r;
        r[0] = std::to_string(m) + "枚目";
        r[1] = t.names[std::size_t(species - 1)];
        r[2] = kGrades[grade];
        r[3] = fmt_int(v.modulus);
        r[4] = "1";
        // Columns 5 to 7 and 8 to 10 hold two sets of three stiffnesses, and 11 to 14 two
        // strengths, each followed by 1.5 times itself. A modulus of 900 gives 900, 630, 0.09 and
        // then 900, 360, 9.00.
        r[5] = fmt("%.f", e);
        r[6] = fmt("%.f", 0.7 * e);
        r[7] = fmt("%.2f", e / 10000);
        r[8] = fmt("%.f", e);
        r[9] = fmt("%.f", 0.4 * e);
        r[10] = fmt("%.2f", e / 100);
        r[11] = fmt("%.2f", v.first);
        r[12] = fmt("%.2f", 1.5 * v.first);
        r[13] = fmt("%.2f", v.second);
        r[14] = fmt("%.2f", 1.5 * v.second);
        out.push_back(r);
    }
    // The rows are replaced once all of them are built, so a refused call leaves the table as it
    // was.
    rows = std::move(out);
    return {};
}

bool wood_row_chosen(const WoodPageTables& t, WoodBlockRow& row)
{
    // Species and grade are read back from the texts in the row, so the cells must hold names
    // these lookups know. If the lookup fails the row is left unchanged.
    const int species = wood_species_number(row[1]);
    const int grade = wood_grade_number(row[2]);
    WoodBlockValues v;
    if (!wood_block_values(t.species, species, grade, v)) return false;
    const double e = v.modulus;
    row[3] = row[5] = row[8] = fmt_int(v.modulus);
    // The block number and the lamina count in columns 0 and 4 are kept. Derived stiffnesses get
    // two decimals here, so 0.7 of 900 reads 630.00, where wood_define_blocks writes 630.
    row[6] = fmt("%.2f", 0.7 * e);
    row[7] = fmt("%.2f", 0.0001 * e);
    row[9] = fmt("%.2f", 0.4 * e);
    row[10] = fmt("%.2f", 0.01 * e);
    row[11] = fmt("%.2f", v.first);
    row[12] = fmt("%.2f", 1.5 * v.first);
    row[13] = fmt("%.2f", v.second);
    row[14] = fmt("%.2f", 1.5 * v.second);
    return true;
}

void wood_row_edited(WoodBlockRow& row, int col)
{
    double v = 0;
    // Columns 8, 11 and 13 are the ones other cells follow. The column is tested before it is used
    // as an index, and text that is not a number changes nothing.
    if ((col != 8 && col != 11 && col != 13) || !cell_number(row[std::size_t(col)], v)) return;
    if (col == 8) {
        // 900 typed in column 8 gives 360.000000 and 9.000000 in the next two.
        row[9] = fmt("%f", 0.4 * v);
        row[10] = fmt("%f", v / 100);
    } else {
        // Column 11 drives 12, and 13 drives 14.
        row[std::size_t(col + 1)] = fmt("%f", 1.5 * v);
    }
}

std::string wood_page_apply(const WoodPageInput& in, const WoodPageTables& t, WoodPageResult& out)
{
    WoodPageResult r;
    // Section kinds 2 and 20 also get the fibre header and parameter records; for the others
    // has_records stays false.
    const bool records = in.section_kind == 2 || in.section_kind == 20;
    if (in.log) {
        if (!(in.radius > 0)) return " !! 部材断面半径をセットしてください";
        if (in.circumferential < 1) return " !! 断面円周方向の分割数をセットしてください";
        if (in.radial < 1) return " !! 断面半径方向の分割数をセットしてください";
        WoodBlockValues v;
        if (!wood_block_values(t.species, in.species, in.grade, v) || std::size_t(in.species) > t.log_strength.size())
            return " !! 断面内ブロック内断面特性をセットしてください";
        const std::size_t row = std::size_t(in.species - 1);
        const double e = t.species[row].modulus, strength = t.log_strength[row];
        const double radius = in.radius, a = 3.1415926 * radius * radius;
        const double i = 3.1415926 * radius * radius * radius * radius / 4;
        // The torsion constant is twice the bending inertia, as for any solid circle, and 4/3 r³
        // is its plastic modulus. A radius of 10 gives an area of 314, an inertia of 7854 and a
        // modulus of 1333.
        r.values = {float(e), float(e / 15), float(a), float(2 * i), float(i), float(i), float(0.9 * a), float(0.9 * a),
                    0, 0, float(a * strength), float(1.3333333333333333 * radius * radius * radius * strength),
                    float(1.3333333333333333 * radius * radius * radius * strength)};
        r.description = fmt("○-%g", radius);
        r.kei = 5;
        if (records) {
            float* h = r.header.values;
            // One fibre per ring and sector: 4 radial by 8 circumferential divisions make 32.
            h[0] = float(in.radial * in.circumferential);
            h[1] = 5;
            h[2] = 16;
            h[3] = float(in.circumferential);
            h[4] = float(in.radial);
            h[5] = 1;
            h[6] = in.radius;
            h[18] = 1;
            h[19] = float(in.fibre_part_count);
            h[20] = 4;
            SectionParamRecord p;
            for (int k = 0; k <= 6; ++k) p.values[k] = h[k];
            // The log's record follows a block's layout: Et_1..3, Ec_1..3, Pt, Pc.
            const float cells[10] = {float(e), float(0.7 * e), float(e / 10000), float(e), float(0.4 * e), float(e / 100),
                                     v.first, 1.5f * v.first, v.second, 1.5f * v.second};
            p.values[10] = 1;
            // The ten values go to slots 11 to 20, the same places a block's table columns 5 to 14
            // take in the other branch.
            for (int k = 0; k < 10; ++k) p.values[11 + k] = cells[k];
            p.values[21] = float(e / 15);
            p.values[22] = p.values[23] = float(a);
            r.params.push_back(p);
        }
    } else {
        if (!(in.b > 0)) return " !! 断面幅をセットしてください";
        if (!(in.d > 0)) return " !! 断面せいをセットしてください";
        if (in.width_divisions < 1) return " !! 断面幅の分割数をセットしてください";
        if (!in.blocks_defined || in.rows.empty()) return " !! 断面内ブロック内断面特性をセットしてください";
        std::vector<WoodBlock> blocks;
        std::vector<std::array<double, 10>> cells;
        int laminae = 0;
        for (const WoodBlockRow& row : in.rows) {
            double e = 0, n = 0;
            std::array<double, 10> c{};
            if (!cell_number(row[3], e) || !cell_number(row[4], n)) return kNotNumber;
            for (int k = 0; k < 10; ++k)
                if (!cell_number(row[std::size_t(5 + k)], c[std::size_t(k)])) return kNotNumber;
            // The count is cut to a whole number, so 1.9 becomes 1 and 0.5 is refused. This also
            // keeps laminae above zero for the divisions below.
            if (int(n) < 1) return " !! 断面内ブロック内断面特性をセットしてください";
            // blocks and cells grow together, so one index k addresses the same row in both when
            // the records are written.
            blocks.push_back({float(e), int(n)});
            cells.push_back(c);
            laminae += int(n);
        }
        WoodSectionValues v;
        if (!wood_section_values(in.b, in.d, blocks, v)) return " !! 断面内ブロック内断面特性をセットしてください";
        // A rectangular section gets zeros in the three strength slots 10 to 12, which the analogy
        // values then repeat.
        r.values = {v.e01, v.e02, v.area, v.torsion, v.iy, v.iz, v.shear, v.shear, 0, 0, 0, 0, 0};
        char name[64] = {};
        std::snprintf(name, sizeof name, "□-%gX%g", in.b, in.d);
        r.description = name;
        r.kei = t.rectangle_code;
        if (records) {
            float* h = r.header.values;
            // Every lamina is split into the same number of cells across the width: 4 divisions
            // and 10 laminae make 40 fibres.
            h[0] = float(in.width_divisions * laminae);
            h[1] = 4;
            h[2] = 16;
            h[3] = float(in.width_divisions);
            h[4] = float(laminae);
            h[5] = float(blocks.size());
            h[6] = float(in.b);
            h[7] = float(in.d);
            h[18] = 1;
            h[19] = float(in.fibre_part_count);
            h[20] = 4;
            // All laminae share the depth equally, whatever their block. A 12 by 30 section with 4
            // divisions and 10 laminae has cells of 3 by 3, an area of 9.
            const float cell_area = float((in.b / in.width_divisions) * (in.d / laminae));
            for (std::size_t k = 0; k < blocks.size(); ++k) {
                SectionParamRecord p;
                // Slots 0 to 4 are common to all blocks. The block's own lamina count goes to slot
                // 9, while the header's slot 5 holds the number of blocks.
                for (int w = 0; w <= 4; ++w) p.values[w] = h[w];
                p.values[6] = float(in.b);
                p.values[7] = float(in.d);
                p.values[9] = float(blocks[k].laminae);
                for (int w = 0; w < 10; ++w) p.values[11 + w] = float(cells[k][std::size_t(w)]);
                p.values[21] = blocks[k].modulus / 15;
                p.values[22] = p.values[23] = cell_area;
                r.params.push_back(p);
            }
        }
    }
    // Both branches have filled values by now. The products are EA, EIy and EIz, followed by the
    // three strengths.
    r.analogy = {r.values[0] * r.values[2], r.values[0] * r.values[4], r.values[0] * r.values[5], r.values[10],
                 r.values[11], r.values[12]};
    r.has_records = records;
    out = std::move(r);
    return {};
}

}  // namespace mw
