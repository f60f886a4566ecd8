// modelwork/sections/wood_sections.cpp, namespace mw
#include "modelwork/sections/wood_sections.h"

#include "modelwork/sections/torsion.h"

#include <cstddef>

namespace mw {

// Computes the elastic values of a laminated timber rectangle and looks up the values of its
// blocks by species and grade. The section part checks all its input before it fills a local
// result, which is copied out only on success. The lookup part turns names into numbers, and
// wood_block_values uses those numbers to pick a table row and a grade's entry in it.
bool wood_section_values(double b, double d, const std::vector<WoodBlock>& blocks, WoodSectionValues& out)
{
    if (!(b > 0) || !(d > 0) || blocks.empty() || blocks.size() > std::size_t(MAX_WOOD_BLOCKS)) return false;
    int total = 0;
    for (const WoodBlock& k : blocks) {
        if (k.laminae < 1) return false;
        total += k.laminae;
    }
    WoodSectionValues v;
    v.area = float(d * b);
    v.iy = float(d * d * d * b / 12);
    v.iz = float(b * b * b * d / 12);
    v.torsion = float(RectTorsionConstant(b, d));
    v.shear = v.area / 1.2f;
    if (blocks.size() == 1) {
        v.e01 = blocks[0].modulus;
    } else {
        // Each lamina about the section's mid-depth, in single precision.
        const float bf = float(b), t = float(d) / float(total);
        float ei = 0;
        int above = 0;
        for (const WoodBlock& k : blocks) {
            for (int w = 0; w < k.laminae; ++w) {
                // Centre of the lamina measured from mid-depth, positive upwards: three laminae in
                // a depth of 30 lie at 10, 0 and -10.
                const float y = float(d) / 2 - t / 2 - t * float(above) - float(w) * t;
                ei += k.modulus * (bf * t * y * y + bf * t * t * t / 12);
            }
            // Moves past the whole block, so the next one starts below its last lamina.
            above += k.laminae;
        }
        v.e01 = 0.95f * ei / float(d * d * d * b / 12);
    }
    v.e02 = v.e01 / 15;
    out = v;
    return true;
}

namespace {

// The position plus one is the species number, and wood_block_values reads the row at that number
// less one, so table rows must keep this order.
const char* const SPECIES[34] = {
    "べいまつ", "ｿ連からまつ", "ﾀﾞﾌﾘｶからまつ", "ｻｻﾞﾝﾊﾟｲﾝ", "ひば", "ひのき", "べいひ", "あかまつ", "くろまつ", "からまつ",
    "つが", "べいつが", "ｱﾗｽｶｲｴﾛｰｼｰﾀﾞｰ", "ﾗｼﾞｱｰﾀﾊﾟｲﾝ", "もみ", "えぞまつ", "とどまつ", "べにまつ", "おうしゅうあかまつ", "すぎ",
    "べいすぎ", "ｽﾌﾟﾙｰｽ", "ﾛｯｼﾞﾎﾟｰﾙﾊﾟｲﾝ", "ﾎﾟﾝﾃﾞﾛｻﾊﾟｲﾝ", "ぶな", "かば", "けやき", "なら", "しおじ", "たも", "はるにれ",
    "いたやかえで", "ｱﾋﾟﾄﾝ", "ﾗﾜﾝ"};
// The position is the grade number, which also indexes `first` and `second` in a table row.
const char* const GRADES[3] = {"特級", "1級", "2級"};

}  // namespace

int wood_species_number(std::string_view name)
{
    for (int k = 0; k < 34; ++k)
        if (name == SPECIES[k]) return k + 1;
    // No species has the number 0, and wood_block_values refuses it.
    return 0;
}

int wood_grade_number(std::string_view text)
{
    for (int k = 0; k < 3; ++k)
        if (text == GRADES[k]) return k;
    return 0;
}

std::vector<std::string> wood_grades_of(int species)
{
    if (species >= 26 && species <= 34) return {GRADES[1], GRADES[2]};
    return {GRADES[0], GRADES[1], GRADES[2]};
}

bool wood_block_values(const std::vector<WoodSpeciesRow>& table, int species, int grade, WoodBlockValues& out)
{
    // Must come before the row is taken, since species - 1 and grade are used as indexes unchecked
    // below.
    if (species < 1 || std::size_t(species) > table.size() || grade < 0 || grade > 2) return false;
    const WoodSpeciesRow& row = table[std::size_t(species - 1)];
    // A species listed without its values has nothing to build with.
    if (!(row.modulus > 0)) return false;
    int e = static_cast<int>(row.modulus);
    // From species 20 on only grade 1 is reduced and grade 2 keeps the full modulus: 1019 gives
    // 919 for grade 1 and 1019 for grade 2.
    if (species < 20 || grade == 1) e -= 100 * grade;
    out = {e, row.first[grade], row.second[grade]};
    return true;
}

}  // namespace mw
