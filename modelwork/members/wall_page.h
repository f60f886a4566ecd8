// modelwork/members/wall_page.h, namespace mw
// The RC shear-wall page of an arbitrary-type wall member: a wall b x D x h
// with vertical and horizontal bars at one pitch and arrangement, and
// optional boundary columns with their bars face by face. Its apply gives
// the element the transformed section (rectangular or I-shaped), records
// the wall for the wall springs (the section library's WallSectionBlock,
// whose areas it takes) and builds the fibre block. Units kN, cm.
#pragma once

#include <array>
#include <string>

#include "modelwork/sections/wall_springs.h"
#include "modelwork/store/model_store.h"

namespace mw {

// One boundary column: Dc along the wall, bc across it, the area of one
// main bar and per face (top, bottom, left, right) its bars and cover.
struct WallColumn {
    bool present = true;
    float dc = 0, bc = 0;
    float bar_area = 0;
    int bar_choice = -1;
    std::array<int, 4> bars{};
    std::array<float, 4> cover{6, 6, 6, 6};
};

struct WallPageInput {
    int section_no = 0, section_kind = 0;
    float b = 0, d = 0, h = 0, pitch = 0;
    int arrangement = -1;                      // 0 single, 1 staggered, 2 double
    int shape = 1;                             // 1 rectangular, 0 I-shaped
    int vertical_choice = -1, horizontal_choice = -1;
    float vertical_area = 0, horizontal_area = 0;
    WallColumn left, right;                    // left the tension, right the compression side
    float fc = 0;                              // concrete column 6
    int modular_ratio = 0;                     // its column 19, whole
    float ec = 0, g = 0, sigma_y = 0;          // concrete E and G, the main bars' yield strength
    std::array<float, 11> concrete_set{};      // concrete columns 9, 11, 12, 7, 10, 8, 15, 16, 13, 14, 5
    std::array<float, 4> bar_values{};         // the vertical bars' grade columns 2, 7, 8, 3
    int param_count = 0, fibre_part_count = 0;
};

struct WallPageResult {
    std::array<float, 13> values{};
    std::string description;
    int kei = 6;
    WallSectionBlock wall;
    int horizontal_count = 0;
    float inertia_own = 0, area_own = 0, inertia_other = 0, area_other = 0;
    FiberSectionRecord header;
    std::array<SectionParamRecord, 4> parts{};
    bool has_records = false;
};

// The bar count along a length L at pitch p: L/p single, L/(p/2) staggered, 2 L/p double.
int wall_bar_count(float length, float pitch, int arrangement);

std::string wall_page_apply(const WallPageInput& in, WallPageResult& out);

}  // namespace mw
