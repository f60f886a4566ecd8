// display/graph_scale.h, namespace dyn::disp
// Small routines of the graph windows and the wireframe overlays: the value
// axis of a graph, a curve that keeps its largest magnitude, the window
// points of a mark on a member, member results as ratios of the element's
// capacities, and a text ended after its last non-blank byte.
//
// Member results: five floats per member for the result positions 1..5 from
// the first end (position p of member m at 5 (m - 1) + p - 1 of the span).
// Capacities: the five values Np, Mpy or Mpz of the member's element.
// Display code c: 0 N / Np, 1 My / Mpy, 2 Mz / Mpz, other codes the
// plastic-function value undivided. A position the spans do not hold reads 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/num/array.h"

namespace dyn::disp {

struct ScaleStep { float top; float step; };
// The value-axis table of NICE_SCALE, searched in order.
extern const ScaleStep NICE_SCALE_TABLE[44];

// Mark fractions (start, end) of MEMBER_MARK_POINTS by layout kind 1..4 and
// mark index 0..4; (0, 0) beyond a kind's positions.
extern const float MARK_FRACTIONS[4][5][2];

// Result positions per layout kind 1..4: 2, 4, 3, 5.
inline constexpr int SECTION_POSITION_COUNT[5] = {0, 2, 4, 3, 5};

// NICE_SCALE  The first table entry whose top is at least |v|; above 10000
// the scale of the magnitude itself: top = |v|, step = |v| / 5.
void NICE_SCALE(const float& v, float& top, float& step);

// STORE_TRACK_MAX  series(count) = value (a count outside the series stores
// nothing); maximum = |value| when that is larger.
void STORE_TRACK_MAX(float& maximum, Vec1<float> series, const float& value, const int& count);

// MEMBER_MARK_POINTS  Ends of mark e (from 0) of layout kind k on the window
// segment (x1, y1)-(x2, y2): P1 + u d and P1 + t d. A kind or mark outside the
// table gives P1 twice.
void MEMBER_MARK_POINTS(const int& e, const int& k, const float& x1, const float& y1, const float& x2,
                        const float& y2, float& ax, float& ay, float& bx, float& by);

// MEMBER_RATIO_PAIR  Values at the two end positions ((2, 3) for kind 2,
// else (1, 2)), each limited to +-2; q < 1 swaps them.
void MEMBER_RATIO_PAIR(const int& c, const int& k, float& out1, float& out2, const float& q, const int& m,
                       std::span<const float> n, std::span<const float> my, std::span<const float> mz,
                       std::span<const float> pf, std::span<const float> np, std::span<const float> mpy,
                       std::span<const float> mpz);

// MEMBER_RATIO_TRIPLE  Values at the three main positions ((2, 3, 4) for
// kind 4, else (1, 2, 3)), each limited to +-2; out2 the centre, q < 1 swaps
// out1 and out3.
void MEMBER_RATIO_TRIPLE(const int& c, const int& k, float& out1, float& out2, float& out3, const float& q,
                         const int& m, std::span<const float> n, std::span<const float> my,
                         std::span<const float> mz, std::span<const float> pf, std::span<const float> np,
                         std::span<const float> mpy, std::span<const float> mpz);

// RATIO_TO_PERCENT  50 + 50 N / Np of member i (from 0) at position p,
// truncated and held in 0..100. A capacity of 0 gives 100 or 0 by the sign
// of N, 50 for N = 0.
void RATIO_TO_PERCENT(int& percent, const int& i, std::span<const float> n, const int& p, const float& np);

// MEMBER_END_RATIO2  From the caller's member maxima: V2 two axial values per
// member, V20 twenty (four per position: My pair, Mz pair), V4 one
// plastic-function value per position 1..4; s (0 or 1) picks the pair
// element. c = 0: out1 = V2 / Np (out2 unwritten); 1, 2: My or Mz at the end
// positions over the capacity; other codes V4 at the end positions. A
// capacity of 0 gives the ratio 0.
void MEMBER_END_RATIO2(const int& c, const int& k, float& out1, float& out2, const int& s, const int& m,
                       std::span<const float> v2, std::span<const float> v20, std::span<const float> v4,
                       std::span<const float> np, std::span<const float> mpy, std::span<const float> mpz);

// MEMBER_END_RATIO3  As MEMBER_END_RATIO2 at the three main positions,
// undivided when raw != 0; then mode 1 zeroes values below bound1, mode 2
// above bound1, mode 3 below bound1 or above bound2 (equal values stay),
// on out1 and the current contents of out2, out3.
void MEMBER_END_RATIO3(const int& c, const int& k, float& out1, float& out2, float& out3, const float& bound1,
                       const float& bound2, const int& mode, const int& raw, const int& s, const int& m,
                       std::span<const float> v2, std::span<const float> v20, std::span<const float> v4,
                       std::span<const float> np, std::span<const float> mpy, std::span<const float> mpz);

// LEN_TRIM_TERMINATE  A zero byte after the last non-blank byte of the first
// n bytes when that leaves room inside the field; a full field is unchanged.
// The text is never written beyond its size.
void LEN_TRIM_TERMINATE(std::string& text, const int& n);

}  // namespace dyn::disp
