// modelwork/sections/fibre_materials.cpp, namespace mw
#include "modelwork/sections/fibre_materials.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace mw {

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;   // {part word, record word}

// Each pair names the destination word in the part first and the source word in the record second.
// No index is checked, and part words missing from the list keep what they held, so clearing is
// left to the caller.
void copy_words(FiberPartRecord& f, const SectionParamRecord& p, Pairs pairs)
{
    for (const auto& [to, from] : pairs) f.values[to] = p.values[from];
}

}  // namespace

void SET_PART_MATERIAL(int h, const SectionParamRecord& p, FiberPartRecord& f)
{
    // An h of 0 or less returns before the clearing, so the part keeps its old rule entirely.
    if (h <= 0) return;
    // The clearing has to come before the copies: each rule fills just some of words 4 to 20, and
    // the rest must not keep values of an earlier rule. An h with no branch below, such as 4 or
    // 10, ends with these words at zero and word 0 unchanged.
    for (int w = 4; w <= 20; ++w) f.values[w] = 0.0f;
    if (h == 1 || h > 40) {
        f.values[0] = 1;
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}});
    } else if (h == 2 || h == 9) {
        f.values[0] = 8;
        // Record words 11 and 14 are each used twice, for part words 4 and 11 and for 13 and 16.
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}, {10, 13}, {11, 11}, {12, 18}, {13, 14}, {14, 15},
                          {15, 16}, {16, 14}, {17, 19}, {18, 20}});
    } else if (h == 3) {
        SET_CONCRETE_MATERIAL(f, p);
    } else if (h == 5) {
        f.values[0] = 5;
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}});
    } else if (h == 6 || h == 7) {
        f.values[0] = 6;
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}, {10, 13}, {11, 18}});
    } else if (h == 8) {
        f.values[0] = 7;
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}, {10, 11}, {11, 14}, {12, 15}, {13, 14}, {14, 19}});
    } else if (h >= 11 && h <= 13) {
        // The selector 1..3 picks one of three alternative areas and values;
        // anything outside that range keeps to the nearest alternative so a
        // stray selector never reads another role's words.
        int k = static_cast<int>(p.values[10] - 0.5f);
        // The cast truncates towards zero: selector 2 gives 1.5 and k = 1, selector 0 gives -0.5
        // and k = 0, and the lower clamp acts from -1 down, where k would be -1.
        if (k < 0) k = 0;
        if (k > 2) k = 2;
        f.values[0] = float(h);
        // Record words 4 to 6 hold the areas and 7 to 9 the matching values, so k = 1 takes words
        // 5 and 8.
        f.values[1] = p.values[4 + k];
        f.values[4] = p.values[7 + k];
    } else if (h == 15) {
        f.values[0] = 15;
        copy_words(f, p, {{4, 11}, {5, 12}, {6, 13}, {7, 21}});
    }
}

// The pairs are those of SET_PART_MATERIAL for the same h with three taken off each source word,
// so a change to one list needs the same change in the other.
void SET_BAR_MATERIAL(int h, FiberPartRecord& f, const SectionParamRecord& p)
{
    if (h <= 0) return;
    if (h == 1 || h > 40) {
        f.values[0] = 1;
        copy_words(f, p, {{4, 8}, {5, 9}, {6, 14}, {7, 18}});
    } else if (h == 2 || h == 9) {
        f.values[0] = 8;
        copy_words(f, p, {{4, 8}, {5, 9}, {6, 14}, {7, 18}, {10, 10}, {11, 8}, {12, 15}, {13, 11}, {14, 12},
                          {15, 13}, {16, 11}, {17, 16}, {18, 17}});
    } else if (h == 15) {
        f.values[0] = 15;
        copy_words(f, p, {{4, 8}, {5, 9}, {6, 10}, {7, 18}});
    }
}

void SET_CONCRETE_MATERIAL(FiberPartRecord& f, const SectionParamRecord& p)
{
    f.values[0] = 3;
    copy_words(f, p, {{4, 14}, {5, 16}, {6, 12}, {7, 21}, {8, 22}, {9, 23}, {10, 11}, {11, 15}, {12, 13},
                      {13, 19}, {14, 20}, {15, 17}});
}

void SET_CONCRETE_MATERIAL_SPLIT(FiberPartRecord& f, const SectionParamRecord& a, const SectionParamRecord& b)
{
    f.values[0] = 3;
    copy_words(f, b, {{4, 14}, {5, 16}, {6, 12}, {7, 21}, {10, 11}, {11, 15}, {12, 13}, {13, 19}, {14, 20},
                      {15, 17}});
    // Words 8 and 9 are the two pairs left out of the list above; with a and b the same record the
    // result equals SET_CONCRETE_MATERIAL.
    copy_words(f, a, {{8, 22}, {9, 23}});
}

void SET_TIMBER_MATERIAL(std::vector<FiberPartRecord>& parts, int p0, const SectionParamRecord& p, int k)
{
    FiberPartRecord& f = parts[std::size_t(p0 + k - 1)];
    f.values[0] = 16;
    copy_words(f, p, {{4, 11}, {5, 12}, {6, 17}, {7, 21}, {8, 22}, {9, 23}, {10, 13}, {11, 18}, {12, 14},
                      {13, 15}, {14, 16}, {15, 19}, {16, 20}});
}

void SET_ISOLATOR_MATERIAL(std::vector<FiberPartRecord>& parts, int p0, const SectionParamRecord& p, int k)
{
    FiberPartRecord& f = parts[std::size_t(p0 + k - 1)];
    f.values[0] = 19;
    copy_words(f, p, {{4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}});
    // Set by hand because nothing is cleared here; words 10 to 20 keep what the part held.
    f.values[9] = 0.0f;
}

}  // namespace mw
