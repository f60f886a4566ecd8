// modelwork/members/src_page.h, namespace mw
// The SRC section page of an arbitrary-type SRC element: a b x D concrete
// rectangle with its bars and one encased steel section (pipe, box or H in
// seven patterns) from the size tables. Its apply takes the element's
// values from the section library's SRC values (the larger face's yield
// moment, the steel added (n - 1) times) and builds the fibre block: one
// header and six parameter records (concrete, main, secondary and shear
// bars, steel, steel position). Units kN, cm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/rc_page.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int kSrcPipe = 0, kSrcBox = 1, kSrcH = 2;

struct SrcPageInput {
    int section_no = 0, section_kind = 0;       // kinds 1, 2, 20
    int shape = kSrcPipe;
    int pattern = 0;                            // H: 1..7, 0 none chosen
    std::vector<std::string> x_row, y_row;      // size rows: 3 name, 8, 19, 20 divisions, pipe 20 D 21 t, else 21..24 B H tw tf
    float b = 0, d = 0;
    std::array<int, 4> main1{}, secondary1{}, main2{};   // top, bottom, left, right
    std::array<float, 4> cover{6, 6, 6, 6};
    int main_choice = -1, secondary_choice = -1, shear_choice = -1;
    double ex = 0, cx = 12.5, ey = 0, cy = 12.5;   // steel offsets and covers
    int shear_type = 0;                         // 0..3
    float pitch = 10;
    int concrete_mode = 2;                      // as the RC page's
    int value_source = 0;                       // steel values: 0 the catalogue's (columns 9..16), 1 from the dimensions
    int fibre_part_count = 0;
};

// The material values the records copy: the steel's and the three rebar
// grades' values 0..10 of the material selection (value 7 the yield
// strength of each: G, E, E2, Fy, E, E2, 0, Fy, 0, Fy, 0 for a bar grade),
// and the concrete's Young's modulus.
struct SrcMaterial {
    std::array<float, 11> steel{};
    std::array<std::array<float, 11>, 3> rebar{};
    float concrete_e = 0;
};

struct SrcPageResult {
    std::array<float, 13> values{};
    std::string description;
    int kei = 0;
    std::array<float, 6> analogy{};
    int concrete_fibres = 0, bars = 0, steel_fibres = 0;
    FiberSectionRecord header;
    std::array<SectionParamRecord, 6> parts{};
    bool has_records = false;
};

// The apply: width, depth, the steel row, an H's pattern and the bar grid
// checked before anything is stored. Bar lists, bar areas, the concrete
// row (6 Fc, 19 n, 20, 21 divisions, the set of SP0) and the rebar kinds
// come from `t` as the RC page reads them.
std::string src_page_apply(const SrcPageInput& in, const RcPageTables& t, const SrcMaterial& m, SrcPageResult& out);

}  // namespace mw
