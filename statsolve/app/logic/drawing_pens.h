// statsolve/app/logic/drawing_pens.h, namespace statsolve::app
// The solid pens and the font the structure drawings select, as data: the
// window layer creates one pen per entry once, at start-up.
#pragma once

#include <array>
#include <cstdint>

namespace statsolve::app {

struct PenSpec {
    std::uint8_t red = 0, green = 0, blue = 0;
    int width = 1;
    bool operator==(const PenSpec&) const = default;
};

// PenScale101: 101 pens of width 1 from red through white to blue. Index k
// (0..49) is (255, 5k + 5, 5k + 5), index 50 white, index 100 - k (k 0..49)
// (5k + 5, 5k + 5, 255): 0 nearly pure red, 49 and 51 nearly white, 100
// nearly pure blue.
std::array<PenSpec, 101> pen_scale_101();

// NamedPens: one pen for each colour and width the drawings name.
enum NamedPen : int {
    PEN_WHITE_1, PEN_RED_1, PEN_RED_2, PEN_RED_3, PEN_YELLOW_1, PEN_YELLOW_2,
    PEN_BLACK_1, PEN_BLACK_2, PEN_BLACK_3, PEN_BLACK_4, PEN_BLACK_5, PEN_BLACK_6,
    PEN_SKY_BLUE_2,      // (0, 100, 255)
    PEN_SEA_GREEN_2,     // (0, 255, 150)
    PEN_NAVY_1,          // (0, 0, 100)
    PEN_DARK_BLUE_1,     // (0, 0, 220)
    PEN_BLUE_1,          // (0, 0, 255)
    PEN_GREEN_1,         // (0, 220, 0)
    NAMED_PEN_COUNT,
};
const std::array<PenSpec, NAMED_PEN_COUNT>& named_pens();

// FontPGothic48: the drawings' text font.
struct FontSpec {
    int height = 0, width = 0, weight = 0;
    bool italic = false, underline = false, strike_out = false;
    int charset = 0;                    // 128: Shift-JIS
    int pitch_and_family = 0;           // 48: modern family, default pitch
    const char* face = "";
};
const FontSpec& font_pgothic_48();

}  // namespace statsolve::app
