// presenter/section/section_picture.h, namespace dynview
// The section window's picture parts that do not need a window: the fibre
// memory shared by all section windows, picking the fibre nearest to a
// click, the memory's markers, the outline of a pipe fibre's cell, the
// stress arrow of the 3-D picture and the prism's outline edges. The
// drawings decide against the kit's Canvas.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/section_mesh.h"
#include "presenter/section/section_geometry.h"

namespace dynview {

// The remembered fibres: code = member x 10000 + fibre (1 ... 9999), at
// most 50, in the order they were remembered. One for the program.
struct FibreMemory {
    static constexpr std::int32_t CAPACITY = 50;
    std::int32_t count = 0;
    std::array<std::int32_t, CAPACITY> codes{};
    void reset() { *this = FibreMemory{}; }
};
FibreMemory& fibre_memory();

// MemorizeFibre  mode 1 adds: 2 full (unchanged), 1 already there
// (unchanged), 0 appended. Any other mode removes every equal code: 1 when
// the memory is empty or nothing was removed, 0 otherwise.
std::int32_t MemorizeFibre(FibreMemory& memory, std::int32_t mode, std::int32_t code);
// The last code, or 10001 (fibre 1 of member 1) when empty.
std::int32_t GetLastFibreInMemory(const FibreMemory& memory);
void DropLastFibre(FibreMemory& memory);

inline constexpr const char* FULL_MEMORY_TEXT = "Full memory. Memory capacity is 50 fibers.  ";
inline constexpr const char* NOT_IN_MEMORY_TEXT =
    "This point does not exist in the memory. Sorry! System ignore this option. ";

using appkit::WindowPoint;

// A section point in the 2-D picture: (trunc(y s + ox), trunc(oy - z s)).
WindowPoint section_window_point(const SectionPoint& p, float scale, float origin_x, float origin_y);


// Circles of radius 5 in the yellow pen of width 2 at every remembered
// fibre of `member`; window points of fibres 1, 2, ... in `fibres`.
void mark_memorized_fibres(appkit::Canvas& c, const FibreMemory& memory, std::int32_t member,
                           std::span<const WindowPoint> fibres);

// The outline of pipe fibre i (0-based) of F fibres with c points per arc,
// as indices into the ring points (outer ring 0 ... Fc - 1, inner ring
// Fc ... 2Fc - 1): back along the outer arc from (i + 1) c (0 for the last
// fibre) to i c, then forward along the inner arc from (F + i) c to
// (F + i + 1) c (F c for the last fibre).
std::vector<std::int32_t> ring_cell_outline(std::int32_t i, std::int32_t fibres, std::int32_t c);

// The stress arrow of the 3-D picture and the prism's outline edges on the
// screen: the kit's (appkit/logic/section_mesh.h), shared with the builder.
using appkit::StressArrow;
using appkit::draw_outline_edges;
using appkit::stress_arrow;

// The colour map's fit into the window: half sizes (client - 50) / 2 and
// (client - 40) / 2, the origin 25 and 20 pixels in from the left and top
// plus those halves, and the scale at which a picture `width` by `depth`
// touches the plot area in its tighter direction. `shown` is false (the
// picture is not drawn) for a window without plot area or a section of no
// size.
struct PictureFit {
    int half_width = 0, half_height = 0;
    float origin_x = 0, origin_y = 0, scale = 0;
    bool shown = false;
};
PictureFit fit_section_picture(int left, int top, int right, int bottom, float width, float depth);

// The window's background: kind 1 dark (0, 20, 60), any other light
// (160, 200, 160).
using appkit::fill_section_background;

}  // namespace dynview
